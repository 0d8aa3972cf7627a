#pragma once
// The size a reference picture is printed at: a share of the page extent E (the
// shorter side of the sheet: the page width in portrait, its height in
// landscape), keeping the picture's proportions, placed at the top-left corner.

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace velmar::geometry {

// x = E / pictureWidth; W = round(x * pictureWidth * share), H = round(x *
// pictureHeight * share), each held to 0..65535 (16-bit unsigned).
QSize printedPictureSize(int pageExtent, int pictureWidth, int pictureHeight, double share);

inline constexpr double NotebookPrintShare = 0.95;
inline constexpr double SymbolChartPrintShare = 0.28;

// The Print command of a picture window: the print dialog, print files (a ".txt"
// file receives no picture) and the picture of design size `design` painted at
// printedPictureSize() at the top left corner of the printable page.
void printPicture(QWidget *parent, const QString &title, QSize design, double share,
                  const std::function<void(QPainter &painter, const QRectF &target)> &paint);

} // namespace velmar::geometry
