#include "calculators/earth/astronomy/rise_set.h"

#include "calculators/earth/astronomy/sun_moon_position.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velmar::moon {

namespace {

constexpr long double kSunStandardAltitude = -0.8333L;
constexpr int kMaxCorrections = 6;
constexpr long double kConvergedDays = 0.1L / 86400.0L;

long double WrapStep(long double step)
{
    if (step > 100)
        step -= 360;
    if (step < -100)
        step += 360;
    return step;
}

// Fraction of a day reduced to 0..1.
long double DayFraction(long double m)
{
    m -= std::trunc(m);
    if (m < 0)
        m += 1;
    return m;
}

void BodyPosition(Body body, TSkyPosition &position, TDateTime d)
{
    if (body == Body::Sun)
        SunPosition(position, d);
    else
        MoonPosition(position, d);
}

// Hour angle and altitude above the standard altitude at day fraction m,
// from the positions of the day before, the day and the day after,
// interpolated as the method does.
struct DaySky {
    std::array<TSkyPosition, 3> pos;
    long double theta0 = 0;   // sidereal time at 0h of the day
    long double latitude = 0, longitude = 0;
    // The latitude's sine and cosine, which every altitude of the day takes.
    long double sinLatitude = SinD(latitude), cosLatitude = CosD(latitude);

    long double HourAngle(long double m) const;   // -180..180
    long double Altitude(long double m) const;
};

// f(m) for m in 0..1 crossing zero: each crossing with its direction.
struct Crossing {
    long double m;
    bool upward;
};

constexpr int kScanSteps = 288;   // five minutes
// A sample nearer zero than this between two farther ones may hide a graze:
// the body touching the horizon between two samples and turning back.
constexpr long double kGrazeCheck = 1.0L;

template <class F>
long double Bisect(const F &f, long double lo, long double hi, long double flo)
{
    while (hi - lo > kConvergedDays) {
        const long double mid = (lo + hi) / 2;
        const long double fmid = f(mid);
        if ((fmid < 0) == (flo < 0)) {
            lo = mid;
            flo = fmid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

// The extremum of f between lo and hi (f turning there), by golden section.
template <class F>
long double Extremum(const F &f, long double lo, long double hi, bool maximum)
{
    constexpr long double kGolden = 0.6180339887498948482L;
    const auto better = [&](long double a, long double b) { return maximum ? a > b : a < b; };
    long double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    long double f1 = f(x1), f2 = f(x2);
    while (hi - lo > kConvergedDays) {
        if (better(f1, f2)) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = f(x2);
        }
    }
    return (lo + hi) / 2;
}

// Every zero of f within the day, in order, each to a tenth of a second:
// the sign changes between five-minute samples, and the pairs of zeros of a
// graze between two samples. `fBefore` is f at the end of the day before (its
// own interpolation), so that a crossing exactly at midnight is not lost.
template <class F, class Found>
void ForEachCrossing(const F &f, std::optional<long double> fBefore, const Found &found)
{
    long double m0 = 0, f0 = f(0);
    if (fBefore && ((*fBefore < 0) != (f0 < 0)))
        found(Crossing{0, f0 >= 0});
    // The sample before m0, once there is one.
    bool havePrev = false;
    long double mPrev = 0, fPrev = 0;
    for (int i = 1; i <= kScanSteps; ++i) {
        const long double m1 = static_cast<long double>(i) / kScanSteps;
        const long double f1 = f(m1);
        if ((f0 < 0) != (f1 < 0)) {
            const long double at = Bisect(f, m0, m1, f0);
            if (at < 1)
                found(Crossing{at, f0 < 0});
        } else if (havePrev && (fPrev < 0) == (f0 < 0) && std::fabs(f0) < kGrazeCheck
                   && std::fabs(f0) < std::fabs(fPrev) && std::fabs(f0) < std::fabs(f1)) {
            // f0 is the sample nearest zero between two of the same sign:
            // look whether f crosses zero and comes back around it.
            const bool maximum = f0 < 0;
            const long double top = Extremum(f, mPrev, m1, maximum);
            if (top > mPrev && top < m1 && (f(top) < 0) != (f0 < 0)) {
                // Both crossings of the graze; the part before m0 was not yet
                // reported, since fPrev and f0 had the same sign.
                const long double first = Bisect(f, mPrev, top, fPrev);
                const long double second = Bisect(f, top, m1, f(top));
                if (first < 1)
                    found(Crossing{first, maximum});
                if (second < 1)
                    found(Crossing{second, !maximum});
                // Samples after m1 start afresh.
                havePrev = false;
                m0 = m1;
                f0 = f1;
                continue;
            }
        }
        havePrev = true;
        mPrev = m0;
        fPrev = f0;
        m0 = m1;
        f0 = f1;
    }
}

}  // namespace

long double InterpolateThree(long double y1, long double y2, long double y3, long double n)
{
    const long double a = WrapStep(y2 - y1);
    const long double b = WrapStep(y3 - y2);
    return y2 + n / 2 * (a + b + n * (b - a));
}

namespace {

long double DaySky::HourAngle(long double m) const
{
    const long double theta = theta0 + 360.985647L * m;
    const long double alpha =
        InterpolateThree(pos[0].RightAscension, pos[1].RightAscension, pos[2].RightAscension, m);
    long double hourAngle = NormalizeDegrees(theta - longitude - alpha);
    if (hourAngle > 180)
        hourAngle -= 360;
    return hourAngle;
}

long double DaySky::Altitude(long double m) const
{
    const long double delta = InterpolateThree(pos[0].Declination, pos[1].Declination, pos[2].Declination, m);
    long double sinDelta = 0, cosDelta = 0;
    SinCosD(delta, sinDelta, cosDelta);
    return ArcSinD(sinLatitude * sinDelta + cosLatitude * cosDelta * CosD(HourAngle(m)));
}

long double MoonParallax(const TSkyPosition &moon)
{
    return ArcSinD(SinD(8.794L / 3600.0L) / (moon.Distance / kAstronomicalUnitKm));
}

// Standard altitude of the moon: refraction and semidiameter less its
// parallax, which is why its positions are geocentric.
long double MoonStandardAltitude(long double parallax)
{
    return 0.7275L * parallax - 0.5666666666666667L;
}

// Whether the body stays above (true) or below (false) the standard altitude
// h0 all day, whatever its hour angle: its altitude lies between
// |latitude + declination| - 90 and 90 - |latitude - declination|. Nothing
// when it may cross. The margin covers the declination's curve between the
// three days and the change of the moon's h0 within the day.
std::optional<bool> StaysOnOneSide(const DaySky &sky, long double h0)
{
    constexpr long double kMargin = 1.0L;
    long double lowest = 90, highest = -90;
    for (const long double m : {0.0L, 0.5L, 1.0L}) {
        const long double delta =
            InterpolateThree(sky.pos[0].Declination, sky.pos[1].Declination, sky.pos[2].Declination, m);
        highest = std::max(highest, 90 - std::fabs(sky.latitude - delta));
        lowest = std::min(lowest, std::fabs(sky.latitude + delta) - 90);
    }
    if (lowest > h0 + kMargin)
        return true;
    if (highest < h0 - kMargin)
        return false;
    return std::nullopt;
}

}  // namespace

TDateTime RiseTransitSet(Body body, TRiseSetEvent event, TDateTime d,
                         long double latitude, long double longitude)
{
    if (!std::isfinite(d))
        throw E_NoRiseSet();

    // Standard altitude: refraction and semidiameter; for the moon also its
    // parallax, which is why its positions below are geocentric.
    long double h0 = kSunStandardAltitude;
    if (body == Body::Moon) {
        TSkyPosition now;
        MoonPosition(now, d);
        h0 = MoonStandardAltitude(MoonParallax(now));
    }

    const TDateTime d0 = std::floor(d);
    const long double theta0 = GreenwichSiderealDegrees(d0);
    std::array<TSkyPosition, 3> pos;
    for (int i = 0; i < 3; ++i)
        BodyPosition(body, pos[i], d0 - 1 + i);

    const long double cosH0 =
        (SinD(h0) - SinD(latitude) * SinD(pos[1].Declination))
        / (CosD(latitude) * CosD(pos[1].Declination));
    // Also false for a non-number (a pole, where the cosine of the latitude
    // is 0): no rise or set can be computed there.
    const bool crossesAtMidnightDeclination = cosH0 >= -1 && cosH0 <= 1;
    if (!crossesAtMidnightDeclination) {
        // The body stays above or below the horizon with the declination it
        // has at 0h. The moon's declination changes by up to several degrees
        // a day, so at high latitudes it can still graze the horizon later in
        // the day (setting and rising again within an hour). Look for that
        // before giving up.
        if (!std::isfinite(cosH0))
            throw E_NoRiseSet();
        const DaySky sky{pos, theta0, latitude, longitude};
        std::optional<long double> rise, set;
        ForEachCrossing([&](long double m) { return sky.Altitude(m) - h0; }, std::nullopt,
                        [&](const Crossing &c) {
                            std::optional<long double> &first = c.upward ? rise : set;
                            if (!first)
                                first = c.m;
                        });
        if (event == rsRise && rise)
            return static_cast<TDateTime>(d0 + *rise);
        if (event == rsSet && set)
            return static_cast<TDateTime>(d0 + *set);
        if (event != rsTransit || !(rise || set))
            throw E_NoRiseSet();
    }
    const long double bigH0 = crossesAtMidnightDeclination ? ArcCosD(cosH0) : 0;

    long double m;
    const long double transit = (pos[1].RightAscension + longitude - theta0) / 360.0L;
    switch (event) {
    case rsTransit: m = DayFraction(transit); break;
    case rsRise: m = DayFraction(transit - bigH0 / 360.0L); break;
    case rsSet: m = DayFraction(transit + bigH0 / 360.0L); break;
    default: return 0;
    }

    // Correct m from the interpolated place at that moment. The correction is
    // repeated until it is below a tenth of a second: a single one can leave
    // the moon's events several minutes off when the event lies near the
    // day's edge.
    for (int pass = 0; pass < kMaxCorrections; ++pass) {
        const long double theta = theta0 + 360.985647L * m;
        const long double alpha = InterpolateThree(pos[0].RightAscension, pos[1].RightAscension,
                                                   pos[2].RightAscension, m);
        const long double delta =
            InterpolateThree(pos[0].Declination, pos[1].Declination, pos[2].Declination, m);
        long double hourAngle = NormalizeDegrees(theta - longitude - alpha);
        if (hourAngle > 180)
            hourAngle -= 360;
        long double dm = 0;
        if (event == rsTransit) {
            dm = -hourAngle / 360.0L;
        } else {
            const long double h = ArcSinD(SinD(latitude) * SinD(delta)
                                          + CosD(latitude) * CosD(delta) * CosD(hourAngle));
            const long double denominator =
                360.0L * CosD(delta) * CosD(latitude) * SinD(hourAngle);
            if (denominator != 0)
                dm = (h - h0) / denominator;
        }
        if (!std::isfinite(dm))
            break;
        // After the first correction, a step of more than a quarter day means
        // the event is not there to be found (a body that only just reaches
        // the horizon): keep what the first correction gave.
        if (pass > 0 && std::fabs(dm) > 0.25L)
            break;
        m += dm;
        if (std::fabs(dm) < kConvergedDays)
            break;
    }
    return static_cast<TDateTime>(d0 + m);
}

TDateTime SunRiseTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Sun, rsRise, d, lat, lon);
}
TDateTime SunSetTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Sun, rsSet, d, lat, lon);
}
TDateTime SunTransitTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Sun, rsTransit, d, lat, lon);
}
TDateTime MoonRiseTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Moon, rsRise, d, lat, lon);
}
TDateTime MoonSetTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Moon, rsSet, d, lat, lon);
}
TDateTime MoonTransitTime(TDateTime d, long double lat, long double lon)
{
    return RiseTransitSet(Body::Moon, rsTransit, d, lat, lon);
}

FollowingEvents FollowingRiseTransitSet(Body body, TDateTime after, long double latitude,
                                        long double longitude, int maxDays)
{
    FollowingEvents found;
    if (!std::isfinite(after) || !std::isfinite(static_cast<double>(latitude))
        || !std::isfinite(static_cast<double>(longitude)))
        return found;
    const TDateTime first = std::floor(after);
    DaySky sky{{}, 0, latitude, longitude};
    for (int i = 0; i < 3; ++i)
        BodyPosition(body, sky.pos[i], first - 1 + i);
    std::optional<long double> altitudeBefore, hourAngleBefore;
    // Each day is scanned with its own interpolation, from 0h to 24h.
    for (int day = 0; day <= maxDays && !(found.rise && found.set && found.transit); ++day) {
        const TDateTime d0 = first + day;
        if (day > 0) {
            sky.pos[0] = sky.pos[1];
            sky.pos[1] = sky.pos[2];
            BodyPosition(body, sky.pos[2], d0 + 1);
        }
        sky.theta0 = GreenwichSiderealDegrees(d0);
        long double parallax[3] = {0, 0, 0};
        if (body == Body::Moon)
            for (int i = 0; i < 3; ++i)
                parallax[i] = MoonParallax(sky.pos[i]);
        const auto standardAltitude = [&](long double m) {
            return body == Body::Sun
                       ? kSunStandardAltitude
                       : MoonStandardAltitude(InterpolateThree(parallax[0], parallax[1], parallax[2], m));
        };
        const auto aboveStandard = [&](long double m) { return sky.Altitude(m) - standardAltitude(m); };
        const auto take = [&](std::optional<TDateTime> &slot, long double m) {
            const TDateTime t = static_cast<TDateTime>(d0 + m);
            if (!slot && t >= after)
                slot = t;
        };
        if (!(found.rise && found.set)) {
            const std::optional<bool> above = StaysOnOneSide(sky, standardAltitude(0.5L));
            if (above) {
                // No crossing can come this day: only the side is kept.
                altitudeBefore = *above ? 1.0L : -1.0L;
            } else {
                ForEachCrossing(aboveStandard, altitudeBefore,
                                [&](const Crossing &c) { take(c.upward ? found.rise : found.set, c.m); });
                altitudeBefore = aboveStandard(1);
            }
        }
        if (!found.transit) {
            // Upper culmination: the hour angle passing 0 upwards. Its jump
            // from +180 to -180 (the lower culmination) is no crossing.
            ForEachCrossing([&](long double m) { return sky.HourAngle(m); }, hourAngleBefore,
                            [&](const Crossing &c) {
                                if (c.upward && std::fabs(sky.HourAngle(c.m)) < 1)
                                    take(found.transit, c.m);
                            });
            hourAngleBefore = sky.HourAngle(1);
        }
    }
    return found;
}

}  // namespace velmar::moon
