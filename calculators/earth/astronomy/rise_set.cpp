#include "calculators/earth/astronomy/rise_set.h"

#include "calculators/earth/astronomy/sun_moon_position.h"

#include <array>
#include <cmath>
#include <optional>

namespace moon {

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

struct HorizonCrossings {
    std::optional<long double> rise;   // first upward crossing, day fraction
    std::optional<long double> set;    // first downward crossing
};

// Altitude above the standard altitude h0 at day fraction m, from the
// interpolated positions the method uses.
long double AltitudeAboveStandard(const std::array<TSkyPosition, 3> &pos, long double theta0,
                                  long double latitude, long double longitude, long double h0,
                                  long double m);

// The crossings of the standard altitude within the day, found by stepping
// through the day in five-minute steps and halving each bracketing step down
// to a tenth of a second: a fixed number of evaluations, whatever the place.
HorizonCrossings FindHorizonCrossings(const std::array<TSkyPosition, 3> &pos, long double theta0,
                                      long double latitude, long double longitude, long double h0)
{
    constexpr int kSteps = 288;
    HorizonCrossings found;
    auto f = [&](long double m) { return AltitudeAboveStandard(pos, theta0, latitude, longitude, h0, m); };
    long double m0 = 0;
    long double f0 = f(m0);
    for (int i = 1; i <= kSteps && !(found.rise && found.set); ++i) {
        const long double m1 = static_cast<long double>(i) / kSteps;
        const long double f1 = f(m1);
        if ((f0 < 0) != (f1 < 0)) {
            long double lo = m0, hi = m1, flo = f0;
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
            const long double at = (lo + hi) / 2;
            if (at < 1) {
                if (f0 < 0 && !found.rise)
                    found.rise = at;
                else if (f0 >= 0 && !found.set)
                    found.set = at;
            }
        }
        m0 = m1;
        f0 = f1;
    }
    return found;
}

}  // namespace

long double InterpolateThree(long double y1, long double y2, long double y3, long double n)
{
    const long double a = WrapStep(y2 - y1);
    const long double b = WrapStep(y3 - y2);
    return y2 + n / 2 * (a + b + n * (b - a));
}

namespace {

long double AltitudeAboveStandard(const std::array<TSkyPosition, 3> &pos, long double theta0,
                                  long double latitude, long double longitude, long double h0,
                                  long double m)
{
    const long double theta = theta0 + 360.985647L * m;
    const long double alpha =
        InterpolateThree(pos[0].RightAscension, pos[1].RightAscension, pos[2].RightAscension, m);
    const long double delta = InterpolateThree(pos[0].Declination, pos[1].Declination, pos[2].Declination, m);
    const long double hourAngle = theta - longitude - alpha;
    return ArcSinD(SinD(latitude) * SinD(delta) + CosD(latitude) * CosD(delta) * CosD(hourAngle)) - h0;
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
        const long double parallax =
            ArcSinD(SinD(8.794L / 3600.0L) / (now.Distance / kAstronomicalUnitKm));
        h0 = 0.7275L * parallax - 0.5666666666666667L;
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
        const HorizonCrossings crossings = FindHorizonCrossings(pos, theta0, latitude, longitude, h0);
        if (event == rsRise && crossings.rise)
            return static_cast<TDateTime>(d0 + *crossings.rise);
        if (event == rsSet && crossings.set)
            return static_cast<TDateTime>(d0 + *crossings.set);
        if (event != rsTransit || !(crossings.rise || crossings.set))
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

}  // namespace moon
