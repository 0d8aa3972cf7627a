// Build-wide checks of the platform layer.
#include <limits>

// Stops the build on targets whose long double has another mantissa width or too small a range.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Velmar needs the 80-bit extended long double (64-bit mantissa)");
static_assert(std::numeric_limits<long double>::max_exponent10 >= 450,
              "Conversion values up to 1e450 must fit in long double");
