/*
 * Turns a picture's paint callback into a print job that sizes the picture once the page rectangle
 * is known.
 */
#include "calculators/geometry/picture_print.h"

#include "core/reports.h"

#include <QPainter>

namespace velmar::geometry {

void printPicture(QWidget *parent, const QString &title, QSize design, double share,
                  const std::function<void(QPainter &painter, const QRectF &target)> &paint)
{
    PrintJob job;
    job.title = title;
    // Captured by value, so the job holds its own copies of the callback and sizes.
    job.paint = [design, share, paint](QPainter &painter, const QRect &pageRect) {
        const QSize size = printedPictureSize(qMin(pageRect.width(), pageRect.height()), design.width(),
                                              design.height(), share);
        paint(painter, QRectF(pageRect.topLeft(), size));
    };
    printReport(parent, job);
}

} // namespace velmar::geometry
