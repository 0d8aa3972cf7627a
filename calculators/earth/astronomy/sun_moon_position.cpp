/*
 * Computes where the sun and moon stand in the sky from polynomial and periodic series, and
 * derives parallax, phase and apparent size from those places. The `At` routines take an ephemeris
 * day and do the work; their date-time counterparts convert the date and pass it on. Each fills
 * ecliptic longitude, latitude and distance first and hands the position to the nutation step
 * last. The topocentric shift then edits such a position in place, while the phase and diameter
 * functions compute fresh positions on every call and keep no state.
 */
#include "calculators/earth/astronomy/sun_moon_position.h"

#include "calculators/earth/astronomy/astronomy_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmar::moon {

namespace {

// Factor of a periodic term whose argument contains the sun's mean anomaly:
// the decreasing eccentricity of the earth's orbit.
long double EccentricityFactor(int mMultiplier, long double e)
{
    // The sign of the multiplier does not affect the scaling, so -2 gives e squared just as 2
    // does; a term without the sun's anomaly (0) stays unscaled.
    switch (std::abs(mMultiplier)) {
    case 1: return e;
    case 2: return e * e;
    default: return 1;
    }
}

}  // namespace

void SunPositionAt(TSkyPosition &position, long double jde)
{
    // Julian centuries from J2000.0; the polynomials below are in degrees, so at t = 0 `l0` is
    // 280.46645.
    const long double t = (jde - 2451545.0L) / 36525.0L;
    const long double t2 = t * t;
    const long double l0 = 280.46645L + 36000.76983L * t + 0.0003032L * t2;
    const long double e = 0.016708617L - 0.000042037L * t - 0.0000001236L * t2;
    const long double m = 357.5291L + 35999.0503L * t - 0.0001559L * t2 - 0.00000048L * t2 * t;
    const long double c = (1.9146L - 0.004817L * t - 0.000014L * t2) * SinD(m)
                          + (0.019993L - 0.000101L * t) * SinD(2 * m) + 0.00029L * SinD(3 * m);
    const long double trueLongitude = NormalizeDegrees(l0 + c);
    const long double nu = m + c;
    // Ellipse equation with the true anomaly `nu`, in kilometres. With `nu` = 0 and t = 0 it gives
    // about 0.98329 astronomical units, the yearly minimum.
    const long double distance =
        1.000001018L * (1 - e * e) / (1 + e * CosD(nu)) * kAstronomicalUnitKm;
    // Aberration (20.4898" at one astronomical unit) once; the nutation step
    // adds the full nutation in longitude.
    position.EclipticLongitude =
        NormalizeDegrees(trueLongitude - (20.4898L / 3600.0L) / (distance / kAstronomicalUnitKm));
    position.EclipticLatitude = 0;
    position.Distance = distance;
    // Must come last, as it works on the ecliptic place set above. Right ascension and declination
    // are not written here, so callers that read them depend on this call.
    ApplyNutationAt(position, jde);
}

void SunPosition(TSkyPosition &position, TDateTime d)
{
    SunPositionAt(position, JulianEphemerisDay(d));
}

void MoonPositionAt(TSkyPosition &position, long double jde)
{
    const long double t = (jde - 2451545.0L) / 36525.0L;
    const long double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const long double d = 297.8502042L + 445267.1115168L * t - 0.00163L * t2 + t3 / 545868.0L
                          - t4 / 113065000.0L;
    const long double m = 357.5291092L + 35999.0502909L * t - 0.0001536L * t2 + t3 / 24490000.0L;
    const long double mp = 134.9634114L + 477198.8676313L * t + 0.008997L * t2 + t3 / 69699.0L
                           - t4 / 14712000.0L;
    const long double f = 93.2720993L + 483202.0175273L * t - 0.0034029L * t2 - t3 / 3526000.0L
                          + t4 / 863310000.0L;
    const long double e = 1 - 0.002516L * t - 0.0000074L * t2;
    const long double lp = 218.3164591L + 481267.88134236L * t - 0.0013268L * t2
                           + t3 / 538841.0L - t4 / 65194000.0L;
    const long double a1 = 119.75L + 131.849L * t;
    const long double a2 = 53.09L + 479264.29L * t;
    const long double a3 = 313.45L + 481266.484L * t;

    // `sumL` and `sumB` gather millionths of a degree and `sumR` thousandths of a kilometre, hence
    // the divisors further down.
    long double sumL = 0, sumR = 0, sumB = 0;
    for (const auto &row : tables::kMoonLongitudeDistance) {
        const long double arg = row.d * d + row.m * m + row.mp * mp + row.f * f;
        const long double factor = EccentricityFactor(row.m, e);
        long double sine = 0, cosine = 0;
        SinCosD(arg, sine, cosine);
        sumL += row.longitude * factor * sine;
        sumR += row.distance * factor * cosine;
    }
    for (const auto &row : tables::kMoonLatitude) {
        const long double arg = row.d * d + row.m * m + row.mp * mp + row.f * f;
        sumB += row.latitude * EccentricityFactor(row.m, e) * SinD(arg);
    }
    // Additive terms outside the tables, not scaled by eccentricity; 3958 adds at most 0.003958
    // degrees.
    sumL += 3958 * SinD(a1) + 1962 * SinD(lp - f) + 318 * SinD(a2);
    sumB += -2235 * SinD(lp) + 382 * SinD(a3) + 175 * SinD(a1 - f) + 175 * SinD(a1 + f)
            + 127 * SinD(lp - mp) - 115 * SinD(lp + mp);

    position.Distance = 385000.56L + sumR / 1000.0L;
    position.EclipticLongitude = lp + sumL / 1000000.0L;
    position.EclipticLatitude = sumB / 1000000.0L;
    ApplyNutationAt(position, jde);
}

void MoonPosition(TSkyPosition &position, TDateTime d)
{
    MoonPositionAt(position, JulianEphemerisDay(d));
}

void ToTopocentric(TSkyPosition &position, TDateTime d, long double latitude,
                   long double longitude, long double height)
{
    // The constant is the square of 0.99664719, the earth's polar to equatorial axis ratio.
    const long double u = ArcTanD(0.9933056213348961L * TanD(latitude));
    const long double rhoSin =
        0.99664719L * SinD(u) + (height / kEarthEquatorialRadiusM) * SinD(latitude);
    const long double rhoCos = CosD(u) + (height / kEarthEquatorialRadiusM) * CosD(latitude);

    long double distance = position.Distance;
    // The negated test also catches a non-number. The fallback is the moon's distance, so a
    // position of the sun must arrive with its distance set.
    if (!(distance > 0))
        distance = MoonDistanceKm(d);
    // At 385000.56 km this comes to about 0.95 degrees.
    const long double parallax =
        ArcSinD(SinD(8.794L / 3600.0L) / (distance / kAstronomicalUnitKm));
    position.HorizontalParallax = parallax;

    // Copies of the geocentric place, since both fields are overwritten below. A second call on
    // the same position would apply the shift again.
    const long double alpha = position.RightAscension;
    const long double delta = position.Declination;
    const long double hourAngle = GreenwichSiderealDegrees(d) - longitude - alpha;
    const long double sinPi = SinD(parallax);
    const long double denominator = CosD(delta) - rhoCos * sinPi * CosD(hourAngle);
    // Negative for an hour angle between 0 and 180, which moves the body towards the horizon. The
    // sum on the next line is not reduced to 0..360.
    const long double deltaAlpha = ArcTan2D(-rhoCos * sinPi * SinD(hourAngle), denominator);
    position.RightAscension = alpha + deltaAlpha;
    position.Declination =
        ArcTan2D((SinD(delta) - rhoSin * sinPi) * CosD(deltaAlpha), denominator);
}

long double MoonPhaseAngle(TDateTime d)
{
    const long double jde = JulianEphemerisDay(d);
    TSkyPosition sun, moonPos;
    SunPositionAt(sun, jde);
    MoonPositionAt(moonPos, jde);
    // Rounding can push the product just past 1 in size, where `acos` would return a non-number;
    // the clamp prevents that.
    const long double psi = std::acos(std::clamp(
        CosD(moonPos.EclipticLatitude) * CosD(moonPos.EclipticLongitude - sun.EclipticLongitude),
        -1.0L, 1.0L));
    // tan i = R sin psi / (distance - R cos psi), taken in 0..180 (about 180
    // at new moon, 0 at full moon) without dividing.
    const long double i = std::atan2(sun.Distance * std::sin(psi),
                                     moonPos.Distance - sun.Distance * std::cos(psi));
    long double degrees = i * 180.0L / kPi;
    // A moon more than 180 degrees ahead of the sun is waning and gets a negative angle: a
    // difference of 270 gives about -89.85.
    if (NormalizeDegrees(moonPos.EclipticLongitude - sun.EclipticLongitude) > 180.0L)
        degrees = -degrees;
    return degrees;
}

long double MoonIlluminatedFraction(TDateTime d)
{
    // The cosine drops the sign, so waxing and waning give equal fractions: 0 yields 1, 180 yields
    // 0.
    return (1 + CosD(MoonPhaseAngle(d))) / 2;
}

long double SunDistanceAU(TDateTime d)
{
    TSkyPosition sun;
    SunPosition(sun, d);
    return sun.Distance / kAstronomicalUnitKm;
}

long double MoonDistanceKm(TDateTime d)
{
    TSkyPosition moonPos;
    MoonPosition(moonPos, d);
    return moonPos.Distance;
}

long double SunApparentDiameter(TDateTime d)
{
    // Seconds of arc: the semidiameter at one astronomical unit, scaled by distance and doubled,
    // so 1919.26 at exactly 1.
    return 959.63L / SunDistanceAU(d) * 2;
}

long double MoonApparentDiameter(TDateTime d)
{
    // Also seconds of arc, with the distance in kilometres: 385000.56 gives about 1862.2.
    return 358473400.0L / MoonDistanceKm(d) * 2;
}

}  // namespace velmar::moon
