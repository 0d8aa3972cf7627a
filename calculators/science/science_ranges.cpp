#include "calculators/science/science_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar::science {

std::pair<double, double> outwardRange(long double a, long double b, int decimals)
{
    const long double scale = std::pow(10.0L, decimals);
    const long double low = std::floor(std::min(a, b) * scale) / scale;
    const long double high = std::ceil(std::max(a, b) * scale) / scale;
    // Outward still as doubles: 0.88 as a double lies above 0.88 as typed (an
    // 80-bit number), which would then be refused at the very end of the range.
    double lowBound = double(low), highBound = double(high);
    if (lowBound > low)
        lowBound = std::nextafter(lowBound, -std::numeric_limits<double>::infinity());
    if (highBound < high)
        highBound = std::nextafter(highBound, std::numeric_limits<double>::infinity());
    return {lowBound, highBound};
}

} // namespace velmar::science
