#include "calculators/geometry/picture_print.h"

#include "core/reports.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmar::geometry {

namespace {

int sixteenBits(double v)
{
    // A size beyond 16 bits is held at the largest value rather than wrapped.
    return int(std::clamp(std::llround(v), 0LL, 65535LL));
}

} // namespace

QSize printedPictureSize(int pageExtent, int pictureWidth, int pictureHeight, double share)
{
    if (pictureWidth <= 0 || pageExtent <= 0)
        return {0, 0};
    const double x = double(pageExtent) / pictureWidth;
    return {sixteenBits(x * pictureWidth * share), sixteenBits(x * pictureHeight * share)};
}

void printPicture(QWidget *parent, const QString &title, QSize design, double share,
                  const std::function<void(QPainter &painter, const QRectF &target)> &paint)
{
    PrintJob job;
    job.title = title;
    job.paint = [design, share, paint](QPainter &painter, const QRect &pageRect) {
        const QSize size = printedPictureSize(qMin(pageRect.width(), pageRect.height()), design.width(),
                                              design.height(), share);
        paint(painter, QRectF(pageRect.topLeft(), size));
    };
    printReport(parent, job);
}

} // namespace velmar::geometry
