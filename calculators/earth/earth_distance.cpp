#include "calculators/earth/earth_distance.h"

#include "core/place_lists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmar::earth {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

long double square(long double x)
{
    return x * x;
}

// arcsin of an argument that rounding may carry a little beyond ±1 (antipodes).
long double safeAsin(long double x)
{
    return std::asin(std::clamp(x, -1.0L, 1.0L));
}

// West counts positive, east negative; south negative.
long double longitudeOf(const EarthPoint &p)
{
    const long double v = p.longitudeDegrees + p.longitudeMinutes / 60;
    return p.east ? -v : v;
}
long double latitudeOf(const EarthPoint &p)
{
    const long double v = p.latitudeDegrees + p.latitudeMinutes / 60;
    return p.north ? v : -v;
}

} // namespace

EarthRoute earthRoute(const EarthPoint &from, const EarthPoint &to)
{
    const long double lambda1 = longitudeOf(from), phi1 = latitudeOf(from);
    const long double lambda2 = longitudeOf(to), phi2 = latitudeOf(to);
    const long double k = EarthDegreesToRadians;

    // Distance: central angle on the sphere, radius of curvature of the ellipsoid
    // at the mean latitude in the direction of travel.
    // Longitudes 360 degrees apart name one meridian.
    long double dLongitude = std::fmod(lambda1 - lambda2, 360.0L);
    if (dLongitude > 180)
        dLongitude -= 360;
    else if (dLongitude <= -180)
        dLongitude += 360;
    const long double dLambda = dLongitude * k;
    const long double dPhi = (phi1 - phi2) * k;
    const long double phiM = (phi1 + phi2) / 2 * k;
    const long double w = 1 - EarthESquared * square(std::sin(phiM));
    const long double M = EarthEquatorialRadius * (1 - EarthESquared) / std::pow(w, 1.5L);
    const long double N = EarthEquatorialRadius / std::sqrt(w);
    const long double h = square(std::sin(dPhi / 2)) + std::cos(phi1 * k) * std::cos(phi2 * k) * square(std::sin(dLambda / 2));
    const long double c = 2 * safeAsin(std::sqrt(std::max(0.0L, h)));
    const long double sinC = std::sin(c);
    // Antipodal points (sin c = 0 with c = pi) have no one direction: take the meridian.
    const long double sinAlpha = (c == 0 || std::fabs(sinC) < 1e-18L) ? 0 : std::sin(dLambda) * std::cos(phi2 * k) / sinC;
    const long double alpha = safeAsin(sinAlpha);
    const long double denominator = M * square(std::sin(alpha)) + N * square(std::cos(alpha));
    const long double R = denominator > 0 ? M * N / denominator : 0;
    EarthRoute route;
    route.metres = c * R;

    // Heading, with the full value of pi / 180.
    const long double r = Pi / 180;
    const long double l1 = lambda1 * r, f1 = phi1 * r, l2 = lambda2 * r, f2 = phi2 * r;
    long double theta = 0;
    const long double hs = square(std::sin((f2 - f1) / 2)) + std::cos(f1) * std::cos(f2) * square(std::sin((l2 - l1) / 2));
    if ((lambda1 == lambda2 && phi1 == phi2) || hs < 1e-30L) {
        theta = 0;   // one point (also one point described with longitudes 360 degrees apart)
    } else if (std::cos(f1) < EarthPoleThreshold) {
        theta = f1 > 0 ? Pi : 2 * Pi;
    } else {
        // The initial course of the great circle, clockwise from north. (Taking the
        // angular distance from the ellipsoidal distance as nautical miles of arc,
        // and the course from its arc cosine, made due-north routes at middle and
        // high latitudes head 350 degrees and more; the arc tangent form is exact
        // on meridians.) Longitudes count west positive here.
        const long double eastward = l1 - l2;
        theta = std::atan2(std::sin(eastward) * std::cos(f2),
                           std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(eastward));
        if (theta < 0)
            theta += 2 * Pi;
        // Towards a pole the cosine of its latitude is not quite 0 in floating
        // point: a course a billionth of a degree off north is north, not 2E-18.
        if (theta < 1e-11L || theta > 2 * Pi - 1e-11L)
            theta = 0;
    }
    route.heading = theta * 180 / Pi;
    return route;
}

long double earthDistanceInUnit(long double metres, int unit)
{
    switch (unit) {
    case 1: return metres * MetresToStatuteMiles;
    case 2: return metres * MetresToNauticalMiles;
    default: return metres / 1000;
    }
}

QString earthUnitName(int unit)
{
    switch (unit) {
    case 1: return QStringLiteral("Miles");
    case 2: return QStringLiteral("Nautical Miles");
    default: return QStringLiteral("Kilometers");
    }
}

QString earthGroupCaption(bool from)
{
    return QStringLiteral(" `") + (from ? QStringLiteral("From") : QStringLiteral("To")) + QChar(0xB4) +
           QStringLiteral(" Location ");
}

QString earthPastedCaption(bool from, const QString &placeName)
{
    return (from ? QStringLiteral(" From ") : QStringLiteral(" To ")) + placeName;
}

namespace {

struct SideFields {
    const char *longDeg, *longMin, *longRadio, *latDeg, *latMin, *latRadio;
};
constexpr SideFields FromSide{"FromLongDeg", "FromLongMin", "FromLongRadio", "FromLatDeg", "FromLatMin", "FromLatRadio"};
constexpr SideFields ToSide{"ToLongDeg", "ToLongMin", "ToLongRadio", "ToLatDeg", "ToLatMin", "ToLatRadio"};

bool pointOf(const Sheet &s, const SideFields &f, EarthPoint &p)
{
    const Number longDeg = s[f.longDeg], longMin = s[f.longMin], latDeg = s[f.latDeg], latMin = s[f.latMin];
    if (!longDeg.known() || !longMin.known() || !latDeg.known() || !latMin.known())
        return false;
    p = {*longDeg, *longMin, s.index(QString::fromLatin1(f.longRadio)) == 0, *latDeg, *latMin,
         s.index(QString::fromLatin1(f.latRadio)) == 0};
    return true;
}

} // namespace

void earthDistanceCompute(Sheet &s)
{
    EarthPoint from, to;
    const int unit = s.index("UnitCombo");
    if (unit >= 0 && unit < EarthUnitCount)
        s.setText("DistLabel", earthUnitName(unit));
    if (!pointOf(s, FromSide, from) || !pointOf(s, ToSide, to)) {
        s.clear({"DistanceEdit", "HeadingEdit"});
        return;
    }
    const EarthRoute route = earthRoute(from, to);
    s.set("HeadingEdit", route.heading);
    s.set("DistanceEdit", unit >= 0 && unit < EarthUnitCount ? Number(earthDistanceInUnit(route.metres, unit)) : Number());
}

bool earthPaste(Sheet &s, bool from, const QString &coordinates)
{
    const std::optional<PlaceCoordinates> c = ParsePlaceCoordinates(coordinates);
    if (!c)
        return false;
    const SideFields &f = from ? FromSide : ToSide;
    s.set(f.longDeg, c->longitudeDegrees);
    s.set(f.longMin, c->longitudeMinutes);
    s.set(f.latDeg, c->latitudeDegrees);
    s.set(f.latMin, c->latitudeMinutes);
    s.setIndex(QString::fromLatin1(f.latRadio), c->northSouth == QLatin1Char('N') ? 0 : 1);
    s.setIndex(QString::fromLatin1(f.longRadio), c->eastWest == QLatin1Char('E') ? 0 : 1);
    earthDistanceCompute(s);
    return true;
}

void earthDistanceCleared(Sheet &s)
{
    for (const char *radio : {"FromLongRadio", "FromLatRadio", "ToLongRadio", "ToLatRadio"})
        s.setIndex(QString::fromLatin1(radio), 0);
}

Report earthDistanceReport(const FieldTexts &t)
{
    const QChar degree(0xB0), minute(0x2019);
    auto longitude = [&](const char *deg, const char *min, const char *radio) {
        return QStringLiteral("Longitude: ") + t[deg] + degree + QLatin1Char(' ') + t[min] + minute + QLatin1Char(' ') +
               (t[radio] == QLatin1String("W") ? QStringLiteral("West") : QStringLiteral("East"));
    };
    auto latitude = [&](const char *deg, const char *min, const char *radio) {
        return QStringLiteral("Latitude: ") + t[deg] + degree + QLatin1Char(' ') + t[min] + minute + QLatin1Char(' ') +
               (t[radio] == QLatin1String("S") ? QStringLiteral("South") : QStringLiteral("North"));
    };
    const QStringList body = {
        t["FromGroup"],
        longitude("FromLongDeg", "FromLongMin", "FromLongRadio"),
        latitude("FromLatDeg", "FromLatMin", "FromLatRadio"),
        t["ToGroup"],
        longitude("ToLongDeg", "ToLongMin", "ToLongRadio"),
        latitude("ToLatDeg", "ToLatMin", "ToLatRadio"),
        QStringLiteral("Distance: ") + t["DistanceEdit"] + QLatin1Char(' ') + t["DistLabel"],
        QStringLiteral("Heading: ") + t["HeadingEdit"] + QStringLiteral(" degrees"),
    };
    const QStringList titled = QStringList{QStringLiteral("EARTH DISTANCE AND HEADING"), QStringLiteral(" ")} + body;
    return Report{.clipboard = QStringList{QStringLiteral(" EARTH DISTANCES AND HEADING")} + body,
                  .file = titled,
                  .printer = titled,
                  .leadIn = LeadIn::Standard};
}

} // namespace velmar::earth
