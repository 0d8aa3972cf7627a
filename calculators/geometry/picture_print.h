#pragma once
// The Print command of the reference pictures, at the size picture_size.h
// gives.

#include "calculators/geometry/picture_size.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace velmar::geometry {

// The Print command of a picture window: the print dialog, print files (a ".txt"
// file receives no picture) and the picture of design size `design` painted at
// printedPictureSize() at the top left corner of the printable page.
void printPicture(QWidget *parent, const QString &title, QSize design, double share,
                  const std::function<void(QPainter &painter, const QRectF &target)> &paint);

} // namespace velmar::geometry
