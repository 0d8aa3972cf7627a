#include "calculators/earth/water_pressure.h"

#include "calculators/earth/earth_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::earth::testing;

namespace {

TEST(WaterPressure, UnescoCheckValue)
{
    // UNESCO 1983 (Fofonoff and Millard), check value: 10000 dbar at 30 degrees
    // latitude is 9712.653 m.
    EXPECT_NEAR(double(depthFromPressure(10000, latitudeTerm(30, 0))), 9712.653, 5e-4);
    EXPECT_EQ(fieldText(depthFromPressure(10000, latitudeTerm(30, 0)), 1), "9712.7");
    EXPECT_EQ(fieldText(depthFromPressure(100, latitudeTerm(0, 0)), 1), "99.4");
    EXPECT_EQ(fieldText(depthFromPressure(1000, latitudeTerm(45, 0)), 1), "989.5");
    EXPECT_EQ(latitudeTerm(45, 30), latitudeTerm(45.5L, 0));
    EXPECT_EQ(latitudeTerm(-30, 0), latitudeTerm(30, 0)) << "the sign of the latitude does not matter";
}

TEST(WaterPressure, PressureFromDepthSearch)
{
    struct Case {
        long double metres, latitude;
        const char *decibars;
    };
    const Case cases[] = {
        {1000, 45, "1010.60"},
        {10, 45, "10.10"},
        {-10, 45, "-10.10"},
        {9712.7L, 30, "10000.00"},   // back to the check value's pressure
        {99.4L, 0, "100.00"},
    };
    for (const Case &c : cases) {
        const std::optional<long double> p = pressureFromDepth(c.metres, latitudeTerm(c.latitude, 0));
        ASSERT_TRUE(p.has_value()) << double(c.metres);
        EXPECT_EQ(fieldText(*p, 2), c.decibars) << double(c.metres);
        EXPECT_LT(std::fabs(double(depthFromPressure(*p, latitudeTerm(c.latitude, 0)) - c.metres)), 0.05);
    }
}

TEST(WaterPressure, SearchOutsideItsRangeEndsWithAMessage)
{
    const long double x = latitudeTerm(0, 0);
    EXPECT_FALSE(pressureFromDepth(-1500, x).has_value());
    EXPECT_FALSE(pressureFromDepth(90000, x).has_value()) << "above the formula's maximum (about 87,261 m)";
    EXPECT_FALSE(pressureFromDepth(1e30L, x).has_value());
    EXPECT_GT(double(deepestSearchDepth(x)), 86000);
    EXPECT_LT(double(deepestSearchDepth(x)), 87261);
    // The deepest depth the search accepts is found, and quickly.
    EXPECT_TRUE(pressureFromDepth(deepestSearchDepth(x), x).has_value());
    EXPECT_TRUE(pressureFromDepth(LowestSearchDepth, latitudeTerm(90, 0)).has_value());
}

TEST(WaterPressure, PressureTable)
{
    // One atmosphere: 10.13 dbar shown (101.325 x 0.1).
    const auto atm = pressuresFrom(7, 1);
    EXPECT_EQ(fieldText(atm[DecibarIndex], 2), "10.13");
    EXPECT_EQ(fieldText(atm[0], 5), "29.92126");
    EXPECT_EQ(fieldText(atm[1], 1), "760.0");
    EXPECT_EQ(fieldText(atm[5], 5), "14.69595");
    EXPECT_EQ(fieldText(atm[4], 1), "101325.0");
    // GNU units: 1 atm = 29.921252 inHg = 14.695949 psi; 1 inHg = 3386.389 Pa;
    // 1 mmHg = 133.32239 Pa. The window's factors agree to their digits.
    EXPECT_NEAR(double(pressuresFrom(0, 1)[4]), 3386.389, 0.01);
    EXPECT_NEAR(double(pressuresFrom(1, 1)[4]), 133.32239, 1e-4);
    EXPECT_NEAR(double(pressuresFrom(5, 1)[4]), 6894.757, 1e-3);
    // Every row gives the typed value back in its own column and is consistent
    // in pascals within the factors' rounding (5e-5 relative).
    for (int typed = 0; typed < PressureUnitCount; ++typed) {
        const auto row = pressuresFrom(typed, 3);
        EXPECT_EQ(double(row[typed]), 3.0) << typed;
        const double pa = double(row[4]);
        EXPECT_NEAR(double(row[2]) * 10000 / pa, 1, 5e-5) << typed;
        EXPECT_NEAR(double(row[3]) * 100 / pa, 1, 5e-5) << typed;
        EXPECT_NEAR(double(row[6]) * 100 / pa, 1, 5e-5) << typed;
        EXPECT_NEAR(double(row[7]) * 101325 / pa, 1, 5e-5) << typed;
    }
    const auto fromDb = pressuresFromDecibars(10);
    EXPECT_EQ(double(fromDb[4]), 100000.0);
    EXPECT_EQ(double(fromDb[3]), 1000.0);
}

TEST(WaterPressure, DepthsAndLatitude)
{
    const Depths feet = depthsFrom(DepthUnit::Feet, 6);
    EXPECT_EQ(fieldText(feet.metres, 1), "1.8");
    EXPECT_EQ(fieldText(feet.fathoms, 2), "1.00");
    const Depths metres = depthsFrom(DepthUnit::Metres, 100);
    EXPECT_EQ(fieldText(metres.feet, 1), "328.1");
    EXPECT_EQ(fieldText(metres.fathoms, 2), "54.68");   // GNU units: 100 m = 54.680665 fathom
    const Depths fathoms = depthsFrom(DepthUnit::Fathoms, 1);
    EXPECT_EQ(fieldText(fathoms.feet, 1), "6.0");
    EXPECT_EQ(fieldText(fathoms.metres, 1), "1.8");
    struct Case {
        long double decimal, degrees, minutes;
    };
    for (const Case &c : {Case{45.99L, 45, 59}, Case{-33.5L, -33, 30}, Case{45.5L, 45, 30}, Case{0, 0, 0}}) {
        const DegreesMinutes dm = splitLatitude(c.decimal);
        EXPECT_EQ(double(dm.degrees), double(c.degrees));
        EXPECT_EQ(fieldText(dm.minutes, 0), QString::number(double(c.minutes)));
    }
}

TEST(WaterPressure, TheWindowsChainOfShownValues)
{
    // One atmosphere: 10.13 dbar shown, and the depth is that of 10.13 dbar.
    Sheet s = openSheet(waterPressureDesign());
    typeKey(s, "PreAtm", "1", [](Sheet &s) { pressureTyped(s, 7); });
    EXPECT_EQ(s.text("PreDb"), "10.13");
    EXPECT_EQ(s.text("PreInHg"), "29.92126");
    EXPECT_EQ(s.text("DMeters"), "10.1");
    EXPECT_EQ(s.text("DFeet"), "33.1") << "10.1 m as shown x 3.2808399";
    EXPECT_EQ(s.text("DFathoms"), "5.52");
    // A depth gives the pressure, the other pressures from the decibars as shown.
    typeKey(s, "FromLatDeg", "45", [](Sheet &s) { latitudeTyped(s, WaterBasis::Pressure); });
    EXPECT_EQ(s.text("LatDegDecimal"), "45.000");
    typeKey(s, "DMeters", "1000", [](Sheet &s) { depthTyped(s, DepthUnit::Metres); });
    EXPECT_EQ(s.text("PreDb"), "1010.60");
    EXPECT_EQ(s.text("PrePa"), "10106000.0");
    EXPECT_EQ(s.text("DFeet"), "3280.8");
    // The decimal latitude: 45.99 shows 45 degrees 59 minutes; the minutes as
    // shown give the decimal latitude back as 45.983.
    const auto decimalTyped = [](Sheet &s) { decimalLatitudeTyped(s, WaterBasis::Depth); };
    typeKey(s, "LatDegDecimal", "45.99", decimalTyped);
    EXPECT_EQ(s.text("FromLatDeg"), "45");
    EXPECT_EQ(s.text("FromLatMin"), "59");
    EXPECT_EQ(s.text("DMeters"), "1000") << "the depth typed stays";
    latitudeTyped(s, WaterBasis::Depth);
    EXPECT_EQ(s.text("LatDegDecimal"), "45.983");
    typeKey(s, "LatDegDecimal", "-33.5", decimalTyped);
    EXPECT_EQ(s.text("FromLatDeg"), "-33");
    EXPECT_EQ(s.text("FromLatMin"), "30") << "33 degrees 30 minutes south";
    // Degrees south and minutes typed: the minutes go further south, and the
    // pressure is that of 10.5 degrees either side of the equator.
    typeKey(s, "FromLatDeg", "-10", [](Sheet &s) { latitudeTyped(s, WaterBasis::Depth); });
    typeKey(s, "FromLatMin", "30", [](Sheet &s) { latitudeTyped(s, WaterBasis::Depth); });
    EXPECT_EQ(s.text("LatDegDecimal"), "-10.500");
    const QString south = s.text("PreDb");
    typeKey(s, "FromLatDeg", "10", [](Sheet &s) { latitudeTyped(s, WaterBasis::Depth); });
    EXPECT_EQ(s.text("LatDegDecimal"), "10.500");
    EXPECT_EQ(s.text("PreDb"), south);
    EXPECT_DOUBLE_EQ(double(latitudeTerm(-10, 30)), double(latitudeTerm(10, 30)));
    EXPECT_NE(double(latitudeTerm(-10, 30)), double(latitudeTerm(-9, 30)));
}

// A latitude changed works from whichever of depth and pressure was typed
// last, and never rewrites it. Independent check of the pressures: the
// Saunders-Fofonoff depth of UNESCO 1983 (Technical Papers in Marine Science
// 44) evaluated with bc -l from the pressures shown gives back the depth
// within the window's search step of 0.05 m: 1010.60 dbar at 45 degrees is
// 999.963 m, 1008.00 dbar at 0 degrees 1000.035 m; 1008.10 dbar at 45 degrees
// is 997.496 m, at 0 degrees 1000.134 m.
TEST(WaterPressure, ALatitudeWorksFromTheOneTypedLast)
{
    Sheet s = openSheet(waterPressureDesign());
    typeKey(s, "DMeters", "1000", [](Sheet &s) { depthTyped(s, DepthUnit::Metres); });
    EXPECT_EQ(s.text("PreDb"), "1008.00") << "at latitude 0";
    typeKey(s, "FromLatDeg", "45", [](Sheet &s) { latitudeTyped(s, WaterBasis::Depth); });
    EXPECT_EQ(s.text("DMeters"), "1000");
    EXPECT_EQ(s.text("PreDb"), "1010.60");
    // A pressure typed then: the depth follows the latitude instead.
    typeKey(s, "PreDb", "1008.10", [](Sheet &s) { pressureTyped(s, 2); });
    EXPECT_EQ(s.text("DMeters"), "997.5");
    typeKey(s, "FromLatDeg", "0", [](Sheet &s) { latitudeTyped(s, WaterBasis::Pressure); });
    EXPECT_EQ(s.text("PreDb"), "1008.10");
    EXPECT_EQ(s.text("DMeters"), "1000.1");
}

TEST(WaterPressure, OutOfRangeInputLeavesNoFigure)
{
    Sheet s = openSheet(waterPressureDesign());
    typeKey(s, "PreDb", "100", [](Sheet &s) { pressureTyped(s, 2); });
    EXPECT_EQ(s.text("DMeters"), "99.4");
    // A negative pressure: the other pressures and the depth are emptied.
    typeKey(s, "PreDb", "-5", [](Sheet &s) { pressureTyped(s, 2); });
    EXPECT_EQ(s.invalidity("PreDb"), Invalidity::OutOfRange);
    for (const char *name : {"PreMb", "PrePa", "DMeters", "DFeet", "DFathoms"})
        EXPECT_EQ(s.text(name), "") << name;
    // A depth below the deepest sea: no pressure; the depth typed stays.
    typeKey(s, "DMeters", "12000", [](Sheet &s) { depthTyped(s, DepthUnit::Metres); });
    EXPECT_EQ(s.text("DMeters"), "12000");
    EXPECT_EQ(s.text("DFeet"), "");
    EXPECT_EQ(s.text("PrePa"), "");
    EXPECT_EQ(s.text("PreDb"), "-5") << "what was typed stays to be mended";
    // A depth of 0 leaves the pressures as they are.
    typeKey(s, "PreDb", "100", [](Sheet &s) { pressureTyped(s, 2); });
    typeKey(s, "DFeet", "0", [](Sheet &s) { depthTyped(s, DepthUnit::Feet); });
    EXPECT_EQ(s.text("PreDb"), "100");
    EXPECT_EQ(s.text("PrePa"), "1000000.0");
}

TEST(WaterPressure, Report)
{
    const FieldTexts t{{"PreInHg", "0.00000"}, {"PreMmHg", "0.0"}, {"PreDb", "10000.00"}, {"PreMb", "0.000"},
                       {"PrePa", "0.0"}, {"PrePsi", "0.00000"}, {"PreHpa", "0.000"}, {"PreAtm", "0.0000"},
                       {"FromLatDeg", "30"}, {"FromLatMin", "0"}, {"LatDegDecimal", "30.000"},
                       {"DFeet", "31865.8"}, {"DMeters", "9712.7"}, {"DFathoms", "5310.97"}};
    const Report r = waterPressureReport(t);
    const QStringList lines = r.clipboardLines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], " WATER PRESSURE (SEA WATER)");
    EXPECT_EQ(lines[2], " 0.00000 inches of mercury, \"Hg");
    EXPECT_EQ(lines[4], " 10000.00 decibars, db");
    EXPECT_EQ(lines[11], QString::fromUtf8(" Degrees/Minutes: 30° 0’ "));
    EXPECT_EQ(lines[12], " Decimal: 30.000");
    EXPECT_EQ(lines[16], " 5310.97 fathoms, fath");
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace
