/*
 * Converts temperature readings, which need an offset as well as a factor, and temperature
 * intervals, which need a factor alone, and computes the graph points of both. Scales arrive as
 * codes from 1 to 5 that are checked before any output is written. Readings and intervals number
 * the scales differently, so a code of one kind must not be passed to the functions of the other.
 * No state is kept between calls.
 */
#include "conversion/temperature_conversion.h"

#include <cmath>

namespace velmar {

namespace {

constexpr long double K27315 = 273.15L;
constexpr long double K45967 = 459.67L;
constexpr long double K32 = 32.0L;
constexpr long double K18 = 1.8L;
constexpr long double K08 = 0.8L;
constexpr long double K125 = 1.25L;
constexpr long double K225 = 2.25L;
constexpr long double F59 = 5.0L / 9.0L;   // nearest 80-bit value of 5/9
constexpr long double F49 = 4.0L / 9.0L;   // nearest 80-bit value of 4/9
constexpr long double K4 = 4.0L;
constexpr long double K5 = 5.0L;

bool validCode(int code)
{
    return code >= 1 && code <= 5;
}

} // namespace

int scaleCode(long double factor)
{
    // Compares rather than casts, since converting a NaN or an out-of-range long double to int is
    // undefined; 2.5 matches no code and gives 0.
    for (int code = 1; code <= 5; ++code)
        if (factor == static_cast<long double>(code))
            return code;
    return 0;
}

bool temperatureOnScale(int a, int b, long double t, long double &out)
{
    if (!validCode(a) || !validCode(b))
        return false;
    // The codes form a two-digit key: Celsius to Fahrenheit is case 12, and 100 gives 1.8 * 100 +
    // 32 = 212. With both codes checked above, one of the 25 cases matches and sets out.
    switch (a * 10 + b) {
    case 11: out = t * 1; break;
    case 12: out = K18 * t + K32; break;
    case 13: out = (K18 * t + K32) + K45967; break;
    case 14: out = t * K4 / K5; break;
    case 15: out = t + K27315; break;

    case 21: out = (t - K32) * F59; break;
    case 22: out = t * 1; break;
    case 23: out = t + K45967; break;
    case 24: out = ((t - K32) * F59) * K4 / K5; break;
    case 25: out = (t + K45967) / K18; break;

    case 31: out = ((t - K45967) - K32) * F59; break;
    case 32: out = t - K45967; break;
    case 33: out = t * 1; break;
    case 34: out = (((t - K45967) - K32) * F59) * K4 / K5; break;
    case 35: out = t / K18; break;

    case 41: out = t * K5 / K4; break;
    case 42: out = ((t * K5 / K4) * K18) + K32; break;
    case 43: out = (((t * K5 / K4) * K18) + K32) + K45967; break;
    case 44: out = t * 1; break;
    case 45: out = (t * K5 / K4) + K27315; break;

    case 51: out = t - K27315; break;
    case 52: out = t * K18 - K45967; break;
    case 53: out = t * K18; break;
    case 54: out = (t - K27315) * K08; break;
    case 55: out = t * 1; break;
    }
    return true;
}

long double temperatureFloor(int code)
{
    switch (code) {
    case 1: return -273.16L;
    case 2: return -459.67L;
    case 4: return -218.53L;
    default: return 0;
    }
}

bool temperatureIntervalFactor(int a, int b, long double &factor, bool &copy)
{
    if (!validCode(a) || !validCode(b))
        return false;
    // Rows and columns: 1 Celsius, 2 Fahrenheit, 3 kelvin, 4 Rankine, 5 Reaumur;
    // 0 stands for "copy".
    static constexpr long double table[5][5] = {
        {0, K18, 0, K18, K08},
        {F59, 0, F59, 0, F49},
        {0, K18, 0, K18, K08},
        {F59, 0, F59, 0, F49},
        {K125, K225, K125, K225, 0},
    };
    factor = table[a - 1][b - 1];
    // 0 can mark a copy because no real ratio is 0. Celsius to kelvin reads 0 and leaves with
    // factor 1, so multiplying by it does no harm.
    copy = factor == 0;
    if (copy)
        factor = 1;
    return true;
}

bool convertTemperatureScales(int a, int b, long double v, int pointsPerValue, bool forward,
                              long double &result, GraphPointArray &points)
{
    long double r = 0;
    if (!temperatureOnScale(a, b, v, r))
        return false;
    const long double floorB = temperatureFloor(b);
    // Applies to equal scales too: -300 Celsius to Celsius gives -273.16.
    result = r < floorB ? floorB : r;

    if (pointsPerValue <= 0)
        return true;
    const long double z = temperatureFloor(a);
    // For 20 Celsius and 25 points per value the step is 293.16 / 25 = 11.7264, so point 25 falls
    // on 20 and point 100 on 899.48.
    const long double d = (v - z) / pointsPerValue;
    for (int k = 0; k < GraphPointCount; ++k) {
        const long double in = z + k * d;
        long double other = 0;
        temperatureOnScale(a, b, in, other);
        points[static_cast<std::size_t>(k)] = forward ? GraphPoint{in, other} : GraphPoint{other, in};
    }
    return true;
}

bool convertTemperatureIntervals(int a, int b, long double v, int pointsPerValue, bool forward,
                                 long double &result, GraphPointArray &points)
{
    long double factor = 1;
    bool copy = true;
    if (!temperatureIntervalFactor(a, b, factor, copy))
        return false;
    result = copy ? v : factor * v;

    if (pointsPerValue <= 0)
        return true;
    for (int k = 0; k < GraphPointCount; ++k) {
        // Counting from k + 1 leaves out the zero interval: 10 with 25 points per value starts at
        // 0.4 and reaches 10 at point 24.
        const long double in = (k + 1) * v / pointsPerValue;
        const long double other = copy ? in : factor * in;
        points[static_cast<std::size_t>(k)] = forward ? GraphPoint{in, other} : GraphPoint{other, in};
    }
    return true;
}

} // namespace velmar
