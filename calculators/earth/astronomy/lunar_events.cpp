/*
 * Computes the instants of lunar phases, perigees and apogees, and of equinoxes and solstices,
 * from mean polynomials corrected by sums of periodic terms. For the moon, a date first becomes a
 * count k of events since an epoch; k gives a mean Julian Ephemeris Day, the term tables refine
 * it, and UniversalFromDynamical converts the sum. The near functions do this once, while the
 * previous and following searches repeat it from a displaced start and compare each instant with
 * the date. Nothing is kept between calls.
 */
#include "calculators/earth/astronomy/lunar_events.h"

#include "calculators/earth/astronomy/astronomy_tables.h"

#include <array>
#include <cmath>

namespace velmar::moon {

namespace {

constexpr TDateTime kEventsY2000 = 36526.0;  // 2000-01-01 00:00
constexpr TDateTime kY1999 = 36161.0;  // 1999-01-01 00:00

// The searches below end after two to four steps; the bound only guards
// against dates for which no instant can be computed.
constexpr int kMaxSearchSteps = 12;

// Each row contributes its coefficient, times E to the row's power, times the sine of a
// combination of the angles in degrees. Coefficients are in units of 0.00001 day, so a raw sum of
// 1000 returns 0.01 day.
long double PhaseTermsSum(const std::array<tables::PhaseRow, 25> &rows,
                          const TLunarPhaseElements &el)
{
    long double sum = 0;
    for (const auto &row : rows) {
        long double factor = 1;
        for (int i = 0; i < row.ePower; ++i)
            factor *= el.E;
        sum += row.coefficient * factor
               * SinD(row.m * el.M + row.mp * el.MPrime + row.f * el.F + row.node * el.Omega);
    }
    return sum * 0.00001L;
}

// Instant of the phase in dynamical time (Julian Ephemeris Day).
long double LunarPhaseJDE(TLunarPhase phase, TDateTime d)
{
    const TLunarPhaseElements el = LunarPhaseElements(d, phase);
    const long double k = el.k;
    const long double t = k / 1236.85L;
    long double correction = 0;
    switch (phase) {
    case lpNewMoon: correction = PhaseTermsSum(tables::kNewMoonTerms, el); break;
    case lpFullMoon: correction = PhaseTermsSum(tables::kFullMoonTerms, el); break;
    case lpFirstQuarter:
    case lpLastQuarter: {
        correction = PhaseTermsSum(tables::kQuarterTerms, el);
        const long double w = 0.00306L - 0.00038L * el.E * CosD(el.M) + 0.00026L * CosD(el.MPrime)
                              - 0.00002L * CosD(el.MPrime - el.M)
                              + 0.00002L * CosD(el.MPrime + el.M) + 0.00002L * CosD(2 * el.F);
        // Both quarters use the same table; within this correction only the sign of w tells them
        // apart.
        correction += phase == lpFirstQuarter ? w : -w;
        break;
    }
    }
    const std::array<long double, 14> arguments = {
        299.77L + 0.107408L * k - 0.009173L * t * t,
        251.88L + 0.016321L * k,
        251.83L + 26.651886L * k,
        349.42L + 36.412478L * k,
        84.66L + 18.206239L * k,
        141.74L + 53.303771L * k,
        207.14L + 2.453732L * k,
        154.84L + 7.30686L * k,
        34.52L + 27.261239L * k,
        207.19L + 0.121824L * k,
        291.34L + 1.844379L * k,
        161.72L + 24.198154L * k,
        239.56L + 25.513099L * k,
        331.55L + 3.592518L * k,
    };
    // Paired by index with the arguments above, so both arrays must keep the same order. Their sum
    // applies to each of the phases.
    const std::array<long double, 14> coefficients = {
        0.000325L, 0.000165L, 0.000164L, 0.000126L, 0.000110L, 0.000062L, 0.000060L,
        0.000056L, 0.000047L, 0.000042L, 0.000040L, 0.000037L, 0.000035L, 0.000023L,
    };
    long double planetary = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        planetary += coefficients[i] * SinD(arguments[i]);
    return el.JDE + correction + planetary;
}

long double PerigeeApogeeCount(TDateTime d)
{
    // Years since 1999 times 13.2555 events a year. For 2000-01-01 this is (365 / 365.25 - 0.97) *
    // 13.2555, about 0.39, which rounds to 0.
    return std::nearbyint(((static_cast<long double>(d) - kY1999) / 365.25L - 0.97L) * 13.2555L);
}

// Instant of the perigee (whole k) or apogee (k + 0.5), dynamical time.
long double PerigeeApogeeJDE(long double k, bool apogee)
{
    const long double t = k / 1325.55L;
    const long double t2 = t * t;
    const long double jde = 2451534.6698L + 27.55454988L * k
                            + t2 * (-0.0006886L - 0.000001098L * t + 0.0000000052L * t2);
    const long double d = 171.9179L + 335.9106046L * k
                          + t2 * (-0.010025L - 0.00001156L * t + 0.000000055L * t2);
    const long double m = 347.3477L + 27.1577721L * k + t2 * (-0.0008323L - 0.000001L * t);
    const long double f = 316.6109L + 364.5287911L * k + t2 * (-0.0125131L - 0.0000148L * t);
    long double sum = 0;
    // Generic, so that either table fits whatever its array type. The rate lets a coefficient
    // drift with t.
    const auto add = [&](const auto &rows) {
        for (const auto &row : rows)
            sum += (row.coefficient * 0.0001L + row.rate * 0.00001L * t)
                   * SinD(row.d * d + row.m * m + row.f * f);
    };
    if (apogee)
        add(tables::kApogeeTerms);
    else
        add(tables::kPerigeeTerms);
    return jde + sum;
}

TDateTime FollowingPerigeeApogee(bool apogee, TDateTime d)
{
    // Start two events before the estimate and take the events in turn, so
    // that none is passed over.
    long double k = PerigeeApogeeCount(d) - 2 + (apogee ? 0.5L : 0.0L);
    TDateTime r = 0;
    for (int step = 0; step < kMaxSearchSteps; ++step, k += 1) {
        r = UniversalFromDynamical(PerigeeApogeeJDE(k, apogee));
        // Comparisons with NaN are false, so a NaN date runs to the step bound and returns the
        // last r.
        if (r >= d)
            break;
    }
    return r;
}

}  // namespace

TLunarPhaseElements LunarPhaseElements(TDateTime d, TLunarPhase phase)
{
    TLunarPhaseElements el;
    const long double years = (static_cast<long double>(d) - kEventsY2000) / 36525.0L;
    // Despite its name, years holds Julian centuries, and there are 1236.85 lunations in one.
    // Rounding comes before the phase's quarter is added: day 36891.25 gives 12.37, hence 12, and
    // a phase numbered 2 makes k 12.5.
    el.k = std::nearbyint(years * 1236.85L) + static_cast<int>(phase) / 4.0L;
    const long double k = el.k;
    const long double t = k / 1236.85L;
    const long double t2 = t * t;
    el.JDE = 2451550.09765L + 29.530588853L * k
             + t2 * (0.0001337L - 0.00000015L * t + 0.00000000073L * t2);
    el.M = 2.5534L + 29.10535669L * k - t2 * (0.0000218L + 0.00000011L * t);
    el.MPrime = 201.5643L + 385.81693528L * k
                + t2 * (0.0107438L + 0.00001239L * t - 0.000000058L * t2);
    el.F = 160.7108L + 390.67050274L * k - t2 * (0.0016341L + 0.00000227L * t - 0.000000011L * t2);
    el.Omega = 124.7746L - 1.5637558L * k + t2 * (0.0020691L + 0.00000215L * t);
    // E from the lunation's own time (not the date's), so that one phase
    // gets the same instant whichever date leads to it.
    el.E = 1 - t * (0.002516L + 0.0000074L * t);
    return el;
}

// Takes the phase of the lunation that d rounds to, so the instant may fall on either side of d
// and need not be the closest. The searches below therefore compare it with d.
TDateTime LunarPhaseNear(TLunarPhase phase, TDateTime d)
{
    return UniversalFromDynamical(LunarPhaseJDE(phase, d));
}

TDateTime PreviousLunarPhase(TLunarPhase phase, TDateTime d)
{
    TDateTime t = d + 28;
    TDateTime r = 0;
    // A step of 28 days is shorter than a lunation of about 29.53, so k falls by 0 or 1 each time
    // and no phase is skipped. The negated test below also stops at once for a NaN date.
    for (int step = 0; step < kMaxSearchSteps; ++step, t -= 28) {
        r = LunarPhaseNear(phase, t);
        if (!(r > d))
            break;
    }
    return r;
}

TDateTime FollowingLunarPhase(TLunarPhase phase, TDateTime d)
{
    TDateTime t = d - 28;
    TDateTime r = 0;
    // The same search run forwards. An instant equal to d is accepted in both directions.
    for (int step = 0; step < kMaxSearchSteps; ++step, t += 28) {
        r = LunarPhaseNear(phase, t);
        if (!(r < d))
            break;
    }
    return r;
}

int LunationNumber(TDateTime d)
{
    // Real lunations differ from the mean length by hours, so the quotient is rounded to a whole
    // count. The new moon at the epoch has count 0 and number 1.
    const long double count =
        std::nearbyint((PreviousLunarPhase(lpNewMoon, d) - JulianDayToDateTime(2423436.0L))
                       / 29.530589L);
    // Negated so that NaN also returns 0; the limit keeps the cast within the range of int.
    if (!(std::fabs(count) < 1e8L))
        return 0;
    return static_cast<int>(count) + 1;
}

TDateTime PerigeeApogeeNear(bool apogee, TDateTime d)
{
    // A single estimate without a search, so the result can lie before or after d.
    const long double k = PerigeeApogeeCount(d) + (apogee ? 0.5L : 0.0L);
    return UniversalFromDynamical(PerigeeApogeeJDE(k, apogee));
}

TDateTime FollowingPerigee(TDateTime d) { return FollowingPerigeeApogee(false, d); }
TDateTime FollowingApogee(TDateTime d) { return FollowingPerigeeApogee(true, d); }

long double SeasonStartJDE(int year, TSeasonEvent event)
{
    // Mean instants: coefficients of Y^0..Y^4 for December, March, June and
    // September, first for the years -1000..999, then for 1000..3000.
    static constexpr long double kEarly[4][5] = {
        {1721414.39987L, 365242.88257L, -0.00769L, -0.00933L, -0.00006L},
        {1721139.29189L, 365242.1374L, 0.06134L, 0.00111L, -0.00071L},
        {1721233.25401L, 365241.72562L, -0.05323L, 0.00907L, 0.00025L},
        {1721325.70455L, 365242.49558L, -0.11677L, -0.00297L, 0.00074L},
    };
    static constexpr long double kLate[4][5] = {
        {2451900.05952L, 365242.74049L, -0.06223L, -0.00823L, 0.00032L},
        {2451623.80984L, 365242.37404L, 0.05169L, -0.00411L, -0.00057L},
        {2451716.56767L, 365241.62603L, 0.00325L, 0.00888L, -0.0003L},
        {2451810.21715L, 365242.01767L, -0.11575L, 0.00337L, 0.00078L},
    };
    // Checked before the event, so a year out of range throws even when the event is invalid too.
    if (year < -1000 || year > 3000)
        throw E_OutOfAlgorithRange();
    const int index = static_cast<int>(event);
    if (index < 0 || index > 3)
        return 0;
    const bool early = year <= 999;
    // Thousands of years from year 0 or from 2000: 2026 gives 0.026, and 2000 gives 0, leaving
    // just the first coefficient.
    const long double y = early ? year / 1000.0L : (year - 2000) / 1000.0L;
    const long double *c = early ? kEarly[index] : kLate[index];
    const long double jde0 = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));

    const long double t = (jde0 - 2451545.0L) / 36525.0L;
    const long double w = 35999.373L * t - 2.47L;
    const long double dl = 1 + 0.0334L * CosD(w) + 0.0007L * CosD(2 * w);
    long double s = 0;
    for (const auto &row : tables::kSeasonTerms)
        s += row.a * CosD(row.b + row.c * t);
    return jde0 + 0.00001L * s / dl;
}

TDateTime SeasonStart(int year, TSeasonEvent event)
{
    const long double jde = SeasonStartJDE(year, event);
    // 0 marks an event outside the four known ones and is passed on unconverted.
    if (jde == 0)
        return 0;
    return UniversalFromDynamical(jde);
}

}  // namespace velmar::moon
