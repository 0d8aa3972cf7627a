#include "calculators/earth/astronomy/astro_time.h"

#include "calculators/earth/astronomy/astronomy_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace velmar::moon {

namespace {

constexpr long double kDegToRad = kPi / 180.0L;
constexpr long double kRadToDeg = 180.0L / kPi;

// Date-time value of 2000-01-01 00:00 and the Julian day of that moment.
constexpr TDateTime kY2000 = 36526.0;
constexpr long double kJulianDayOfY2000 = 2451544.5L;
// Last date-time value without a Julian day: 1582-10-14 00:00.
constexpr TDateTime kLastJulianCalendarDay = -115859.0;
constexpr long double kFirstGregorianJulianDay = 2299160.5L;

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int &year, int &month, int &day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 1970-01-01 is 25569 days after 1899-12-30.
constexpr std::int64_t kUnixEpochDateTime = 25569;

}  // namespace

long double NormalizeDegrees(long double x)
{
    if (!std::isfinite(x))
        return 0;
    // Most angles are within a turn of the range already: what the reduction
    // below gives them, without a division.
    if (x >= 0 && x < 360.0L)
        return x + 0.0L;
    if (x >= -360.0L && x < 0) {
        const long double r = x + 360.0L;
        return r < 360.0L ? r : 0;
    }
    // Ties to even under the default rounding mode (rint, as nearbyint, but
    // without saving and restoring the whole floating-point state each time).
    const long double n = std::rint(x / 360.0L);
    long double r = x - 360.0L * n;
    for (int i = 0; i < 4 && r < 0; ++i)
        r += 360.0L;
    if (r >= 360.0L || r < 0)
        r = 0;
    return r + 0.0L;  // no negative zero
}

namespace {

// An angle of 0..360 degrees as the nearest quarter turn (0 to 3 round the
// circle) and what is left of it (-45 to 45 degrees, in radians): the sine and
// cosine of so small an angle need no reduction by pi/2, which is most of what
// a sine of a larger one takes. The quarter is taken off in degrees, exactly.
struct QuarterTurns {
    int quarters;
    long double rest;
};

QuarterTurns quarterTurns(long double degrees)
{
    // The nearest quarter, a tie to the even one (45 and 225 down, 135 and
    // 315 up).
    const int q = (degrees > 45.0L) + (degrees >= 135.0L) + (degrees > 225.0L) + (degrees >= 315.0L);
    return {q & 3, (degrees - 90.0L * q) * kDegToRad};
}

}  // namespace

long double SinD(long double degrees)
{
    const auto [quarters, rest] = quarterTurns(NormalizeDegrees(degrees));
    const long double s = quarters % 2 == 0 ? std::sin(rest) : std::cos(rest);
    return (quarters >= 2 ? -s : s) + 0.0L;  // no negative zero
}

void SinCosD(long double degrees, long double &sine, long double &cosine)
{
    const auto [quarters, rest] = quarterTurns(NormalizeDegrees(degrees));
    const long double s = std::sin(rest), c = std::cos(rest);
    sine = (quarters % 2 == 0 ? s : c) * (quarters >= 2 ? -1 : 1) + 0.0L;
    cosine = (quarters % 2 == 0 ? c : s) * (quarters == 1 || quarters == 2 ? -1 : 1) + 0.0L;
}

long double CosD(long double degrees)
{
    const auto [quarters, rest] = quarterTurns(NormalizeDegrees(degrees));
    const long double c = quarters % 2 == 0 ? std::cos(rest) : std::sin(rest);
    return (quarters == 1 || quarters == 2 ? -c : c) + 0.0L;
}
long double TanD(long double degrees) { return std::tan(NormalizeDegrees(degrees) * kDegToRad); }
// Rounding can carry a sine or cosine built from other terms a hair past 1.
long double ArcSinD(long double x) { return std::asin(std::clamp(x, -1.0L, 1.0L)) * kRadToDeg; }
long double ArcCosD(long double x) { return std::acos(std::clamp(x, -1.0L, 1.0L)) * kRadToDeg; }
long double ArcTanD(long double x) { return std::atan(x) * kRadToDeg; }
long double ArcTan2D(long double y, long double x) { return std::atan2(y, x) * kRadToDeg; }

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, double second)
{
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month),
                                            static_cast<unsigned>(day));
    return static_cast<double>(days + kUnixEpochDateTime)
           + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

CalendarMoment DecodeDateTime(TDateTime d)
{
    CalendarMoment result;
    // Beyond about +-25 million years the value has no meaning as a date.
    if (!std::isfinite(d) || std::fabs(d) > 1e10)
        return result;
    const auto seconds = static_cast<std::int64_t>(std::llround(d * 86400.0));
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilFromDays(days - kUnixEpochDateTime, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<double>(rest % 60);
    return result;
}

long double DateTimeToJulianDay(TDateTime d)
{
    if (!std::isfinite(d) || d <= kLastJulianCalendarDay)
        return 0;
    return static_cast<long double>(d) + (kJulianDayOfY2000 - kY2000);
}

TDateTime JulianDayToDateTime(long double jd)
{
    if (!std::isfinite(jd) || jd < kFirstGregorianJulianDay)
        return 0;
    return static_cast<TDateTime>(kY2000 + (jd - kJulianDayOfY2000));
}

long double DeltaTSeconds(long double y)
{
    if (!std::isfinite(y))
        return 0;
    auto poly = [](long double t, std::initializer_list<long double> c) {
        long double sum = 0;
        for (auto it = std::rbegin(c); it != std::rend(c); ++it)
            sum = sum * t + *it;
        return sum;
    };
    const auto parabola = [](long double year) {
        const long double u = (year - 1820.0L) / 100.0L;
        return -20.0L + 32.0L * u * u;
    };
    if (y < -500)
        return parabola(y);
    if (y < 500)
        return poly(y / 100.0L, {10583.6L, -1014.41L, 33.78311L, -5.952053L, -0.1798452L,
                                 0.022174192L, 0.0090316521L});
    if (y < 1600)
        return poly((y - 1000.0L) / 100.0L, {1574.2L, -556.01L, 71.23472L, 0.319781L,
                                             -0.8503463L, -0.005050998L, 0.0083572073L});
    if (y < 1700)
        return poly(y - 1600.0L, {120.0L, -0.9808L, -0.01532L, 1.0L / 7129.0L});
    if (y < 1800)
        return poly(y - 1700.0L, {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000.0L});
    if (y < 1860)
        return poly(y - 1800.0L, {13.72L, -0.332447L, 0.0068612L, 0.0041116L, -0.00037436L,
                                  0.0000121272L, -0.0000001699L, 0.000000000875L});
    if (y < 1900)
        return poly(y - 1860.0L, {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L,
                                  1.0L / 233174.0L});
    if (y < 1920)
        return poly(y - 1900.0L, {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L});
    if (y < 1941)
        return poly(y - 1920.0L, {21.20L, 0.84493L, -0.076100L, 0.0020936L});
    if (y < 1961)
        return poly(y - 1950.0L, {29.07L, 0.407L, -1.0L / 233.0L, 1.0L / 2547.0L});
    if (y < 1986)
        return poly(y - 1975.0L, {45.45L, 1.067L, -1.0L / 260.0L, -1.0L / 718.0L});
    if (y < 2005)
        return poly(y - 2000.0L, {63.86L, 0.3345L, -0.060374L, 0.0017275L, 0.000651814L,
                                  0.00002373599L});
    if (y < 2050)
        return poly(y - 2000.0L, {62.92L, 0.32217L, 0.005589L});
    if (y < 2150)
        return parabola(y) - 0.5628L * (2150.0L - y);
    return parabola(y);
}

long double DeltaTDays(TDateTime d)
{
    if (!std::isfinite(d))
        return 0;
    const long double year = 2000.0L + (static_cast<long double>(d) - kY2000) / 365.2425L;
    return DeltaTSeconds(year) / 86400.0L;
}

long double JulianEphemerisDay(TDateTime d)
{
    const long double jd = DateTimeToJulianDay(d);
    if (jd == 0)
        return 0;
    return jd + DeltaTDays(d);
}

TDateTime UniversalFromDynamical(long double jde)
{
    const TDateTime td = JulianDayToDateTime(jde);
    if (td == 0)
        return 0;
    return static_cast<TDateTime>(td - DeltaTDays(td));
}

long double GreenwichSiderealDegrees(TDateTime d)
{
    const long double jd = DateTimeToJulianDay(d);
    const long double t = (jd - 2451545.0L) / 36525.0L;
    return NormalizeDegrees(280.46061837L + 360.98564736629L * (jd - 2451545.0L)
                            + t * t * (0.000387933L - t / 38710000.0L));
}

NutationValues NutationAt(long double jde)
{
    const long double t = (jde - 2451545.0L) / 36525.0L;
    const long double t2 = t * t, t3 = t2 * t;
    const long double node = NormalizeDegrees(125.04452L - 1934.136261L * t + 0.0020708L * t2
                                              + t3 / 450000.0L);
    const long double d = NormalizeDegrees(297.85036L + 445267.11148L * t - 0.0019142L * t2
                                           + t3 / 189474.0L);
    const long double m = NormalizeDegrees(357.52772L + 35999.05034L * t - 0.0001603L * t2
                                           - t3 / 300000.0L);
    const long double mp = NormalizeDegrees(134.96298L + 477198.867398L * t + 0.0086972L * t2
                                            + t3 / 56250.0L);
    const long double f = NormalizeDegrees(93.27191L + 483202.017538L * t - 0.0036825L * t2
                                           + t3 / 327270.0L);
    long double dpsi = 0, deps = 0;
    for (const auto &row : tables::kNutation) {
        const long double a = row.d * d + row.m * m + row.mp * mp + row.f * f + row.node * node;
        long double sine = 0, cosine = 0;
        SinCosD(a, sine, cosine);
        dpsi += sine * (row.sine + row.sineRate * t * 0.1L);
        deps += cosine * (row.cosine + row.cosineRate * t * 0.1L);
    }
    NutationValues result;
    result.longitude = dpsi * 0.0001L / 3600.0L;
    result.obliquity = deps * 0.0001L / 3600.0L;
    result.meanObliquity = (84381.448L - 46.815L * t - 0.00059L * t2 + 0.001813L * t3) / 3600.0L;
    result.trueObliquity = result.meanObliquity + result.obliquity;
    return result;
}

void ApplyNutationAt(TSkyPosition &position, long double jde)
{
    const NutationValues n = NutationAt(jde);
    const long double eps = n.trueObliquity;
    const long double lambda = NormalizeDegrees(position.EclipticLongitude + n.longitude);
    const long double beta = position.EclipticLatitude;
    position.EclipticLongitude = lambda;
    position.RightAscension =
        ArcTan2D(SinD(lambda) * CosD(eps) - TanD(beta) * SinD(eps), CosD(lambda));
    position.Declination = ArcSinD(SinD(beta) * CosD(eps) + CosD(beta) * SinD(eps) * SinD(lambda));
}

void ApplyNutation(TSkyPosition &position, TDateTime d)
{
    ApplyNutationAt(position, JulianEphemerisDay(d));
}

}  // namespace velmar::moon
