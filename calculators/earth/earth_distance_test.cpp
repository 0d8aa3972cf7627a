#include "calculators/earth/earth_distance.h"
#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velmar;
using namespace velmar::earth;

namespace {

EarthPoint point(long double latDeg, long double latMin, bool north, long double longDeg, long double longMin, bool east)
{
    return EarthPoint{longDeg, longMin, east, latDeg, latMin, north};
}

const EarthPoint Paris = point(48, 52, true, 2, 20, true);
const EarthPoint NewYork = point(40, 42, true, 74, 0, false);

// Independent: Vincenty's inverse solution on the WGS 84 ellipsoid (T. Vincenty,
// Survey Review 23, 1975), distance in metres and initial bearing in degrees.
struct Geodesic {
    double metres;
    double bearing;
};
Geodesic vincenty(double lat1, double lon1, double lat2, double lon2)
{
    const double a = 6378137.0, f = 1 / 298.257223563, b = a * (1 - f);
    const double r = std::numbers::pi / 180;
    const double L = (lon2 - lon1) * r;
    const double U1 = std::atan((1 - f) * std::tan(lat1 * r)), U2 = std::atan((1 - f) * std::tan(lat2 * r));
    double lambda = L, sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    for (int i = 0; i < 200; ++i) {
        const double sinL = std::sin(lambda), cosL = std::cos(lambda);
        sinSigma = std::hypot(std::cos(U2) * sinL, std::cos(U1) * std::sin(U2) - std::sin(U1) * std::cos(U2) * cosL);
        cosSigma = std::sin(U1) * std::sin(U2) + std::cos(U1) * std::cos(U2) * cosL;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = std::cos(U1) * std::cos(U2) * sinL / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        cos2SigmaM = cosSigma - 2 * std::sin(U1) * std::sin(U2) / cos2Alpha;
        const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double previous = lambda;
        lambda = L + (1 - C) * f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        if (std::fabs(lambda - previous) < 1e-13)
            break;
    }
    const double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    const double dSigma = B * sinSigma *
                          (cos2SigmaM + B / 4 * (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                                                 B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                                                     (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    const double bearing = std::atan2(std::cos(U2) * std::sin(lambda),
                                      std::cos(U1) * std::sin(U2) - std::sin(U1) * std::cos(U2) * std::cos(lambda));
    return {b * A * (sigma - dSigma), std::fmod(bearing / r + 360, 360)};
}

// Independent: haversine on the mean earth sphere (IUGG mean radius 6371.0088 km).
double haversineKm(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180;
    const double h = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2 * 6371.0088 * std::asin(std::sqrt(h));
}

TEST(EarthDistance, ParisToNewYork)
{
    const EarthRoute route = earthRoute(Paris, NewYork);
    // What the window shows (0 decimals, 1 decimal).
    EXPECT_NEAR(double(earthDistanceInUnit(route.metres, 0)), 5848, 2.5);
    EXPECT_NEAR(double(route.heading), 291.8, 0.05);
    // Independent figures: the ellipsoid (Vincenty) and the sphere (haversine).
    const double lat1 = 48 + 52 / 60.0, lon1 = 2 + 20 / 60.0, lat2 = 40.7, lon2 = -74;
    const Geodesic g = vincenty(lat1, lon1, lat2, lon2);
    EXPECT_NEAR(double(route.metres) / g.metres, 1.0, 0.002) << g.metres;
    EXPECT_NEAR(double(route.heading), g.bearing, 0.3);
    EXPECT_NEAR(double(route.metres) / 1000 / haversineKm(lat1, lon1, lat2, lon2), 1.0, 0.004);
    // Back the other way: the radius is taken in the direction of travel at the
    // start, so the distance differs by a few kilometres.
    const EarthRoute back = earthRoute(NewYork, Paris);
    EXPECT_NEAR(double(back.metres) / g.metres, 1.0, 0.002);
    EXPECT_NEAR(double(back.heading), vincenty(lat2, lon2, lat1, lon1).bearing, 0.3);
}

TEST(EarthDistance, Units)
{
    const long double m = 100000;
    EXPECT_DOUBLE_EQ(double(earthDistanceInUnit(m, 0)), 100.0);
    EXPECT_DOUBLE_EQ(double(earthDistanceInUnit(m, 1)), 62.13712);
    EXPECT_DOUBLE_EQ(double(earthDistanceInUnit(m, 2)), 53.99568);
    EXPECT_EQ(earthUnitName(0), "Kilometers");
    EXPECT_EQ(earthUnitName(1), "Miles");
    EXPECT_EQ(earthUnitName(2), "Nautical Miles");
    // GNU units: 1 km = 0.62137119 mi = 0.53995680 nmi.
    EXPECT_NEAR(double(MetresToStatuteMiles) * 1000, 0.62137119, 1e-7);
    EXPECT_NEAR(double(MetresToNauticalMiles) * 1000, 0.53995680, 1e-7);
}

TEST(EarthDistance, EdgeCases)
{
    struct Case {
        const char *what;
        EarthPoint from, to;
        long double km;        // -1: not checked
        long double heading;
    };
    const Case cases[] = {
        {"same point", Paris, Paris, 0, 0},
        {"north pole", point(90, 0, true, 10, 0, true), point(40, 0, true, 10, 0, true), -1, 180},
        {"south pole", point(90, 0, false, 10, 0, true), point(40, 0, true, 10, 0, true), -1, 360},
        {"due east on the equator", point(0, 0, true, 0, 0, true), point(0, 0, true, 1, 0, true), 111.317625, 90},
        {"due west on the equator", point(0, 0, true, 0, 0, true), point(0, 0, true, 1, 0, false), 111.317625, 270},
        {"due north", point(10, 0, true, 20, 0, true), point(30, 0, true, 20, 0, true), -1, 0},
        {"due south", point(30, 0, true, 20, 0, false), point(10, 0, false, 20, 0, false), -1, 180},
        {"to the north pole", Paris, point(90, 0, true, 0, 0, true), -1, 0},
        {"to the south pole", Paris, point(90, 0, false, 0, 0, true), -1, 180},
    };
    for (const Case &c : cases) {
        const EarthRoute r = earthRoute(c.from, c.to);
        if (c.km >= 0) {
            EXPECT_NEAR(double(r.metres / 1000), double(c.km), 5e-5) << c.what;
        }
        EXPECT_NEAR(double(r.heading), double(c.heading), 1e-9) << c.what;
        // Shown with significant digits where it would round to 0.0: never a
        // figure like 2E-18 for due north.
        EXPECT_TRUE(r.heading == 0 || r.heading > 1e-6) << c.what << ": " << double(r.heading);
        EXPECT_TRUE(std::isfinite(double(r.metres)) && std::isfinite(double(r.heading))) << c.what;
    }
    // 0.017453 x 6378137 = 111317.625 m: a little less than with pi / 180 (bc -l: 111319.49).
    EXPECT_NEAR(double(earthRoute(point(0, 0, true, 0, 0, true), point(0, 0, true, 1, 0, true)).metres), 111317.625061, 1e-5);
}

TEST(EarthDistance, UndefinedCasesStayFinite)
{
    // Antipodes, and one point described with longitudes 360 degrees apart.
    const EarthRoute antipodes = earthRoute(point(0, 0, true, 0, 0, true), point(0, 0, true, 180, 0, true));
    EXPECT_TRUE(std::isfinite(double(antipodes.metres)));
    EXPECT_NEAR(double(antipodes.metres / 1000), 20037.5, 30);   // half the equator, about 20,037.5 km
    EXPECT_TRUE(std::isfinite(double(antipodes.heading)));
    const EarthRoute same = earthRoute(point(10, 0, true, 0, 0, true), point(10, 0, true, 360, 0, true));
    EXPECT_NEAR(double(same.metres), 0, 1e-3);
    EXPECT_TRUE(std::isfinite(double(same.heading)));
    // Along meridians between many latitudes: north is 0, south 180, never NaN.
    for (int lat = -85; lat <= 85; lat += 17) {
        EXPECT_DOUBLE_EQ(double(earthRoute(point(std::abs(lat), 0, lat >= 0, 5, 0, true),
                                           point(std::abs(lat + 3), 0, lat + 3 >= 0, 5, 0, true)).heading), 0) << lat;
        EXPECT_NEAR(double(earthRoute(point(std::abs(lat + 3), 0, lat + 3 >= 0, 5, 0, true),
                                      point(std::abs(lat), 0, lat >= 0, 5, 0, true)).heading), 180, 1e-9) << lat;
    }
}

TEST(EarthDistance, Report)
{
    const FieldTexts t{{"FromGroup", earthPastedCaption(true, "Paris, France ")},
                       {"FromLongDeg", "2"}, {"FromLongMin", "20"}, {"FromLongRadio", "E"},
                       {"FromLatDeg", "48"}, {"FromLatMin", "52"}, {"FromLatRadio", "N"},
                       {"ToGroup", earthGroupCaption(false)},
                       {"ToLongDeg", "74"}, {"ToLongMin", "0"}, {"ToLongRadio", "W"},
                       {"ToLatDeg", "40"}, {"ToLatMin", "42"}, {"ToLatRadio", "N"},
                       {"DistanceEdit", "5848"}, {"DistLabel", "Kilometers"}, {"HeadingEdit", "291.8"}};
    const Report r = earthDistanceReport(t);
    const QStringList body = {
        " From Paris, France ",
        QString::fromUtf8("Longitude: 2° 20’ East"),
        QString::fromUtf8("Latitude: 48° 52’ North"),
        QString::fromUtf8(" `To´ Location "),
        QString::fromUtf8("Longitude: 74° 0’ West"),
        QString::fromUtf8("Latitude: 40° 42’ North"),
        "Distance: 5848 Kilometers",
        "Heading: 291.8 degrees",
    };
    EXPECT_EQ(r.clipboardLines(), QStringList{" EARTH DISTANCES AND HEADING"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", "EARTH DISTANCE AND HEADING", " "}) + body);
    EXPECT_EQ(r.printerLines(), QStringList({"EARTH DISTANCE AND HEADING", " "}) + body);
}

} // namespace
