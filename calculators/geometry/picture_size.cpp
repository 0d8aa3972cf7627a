#include "calculators/geometry/picture_size.h"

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

} // namespace velmar::geometry
