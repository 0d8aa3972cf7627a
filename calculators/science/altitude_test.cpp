#include "calculators/science/altitude.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

// What the fields show.
std::string text(long double v, int decimals)
{
    return formatFieldValue(v, decimals);
}
std::string pressureText(const AtmosphereFields &f, PressureUnit u)
{
    return text(f.pressure[int(u)], PressureDecimals[int(u)]);
}
std::string altitudeText(const AtmosphereFields &f, AltitudeUnit u)
{
    return text(f.altitude[int(u)], AltitudeDecimals[int(u)]);
}

TEST(Altitude, TenThousandFeet)
{
    const AtmosphereFields f = enterAltitude(AltitudeUnit::Feet, 10000);
    EXPECT_EQ(altitudeText(f, AltitudeUnit::Meters), "3048");
    EXPECT_EQ(altitudeText(f, AltitudeUnit::Kilometers), "3.0480");
    EXPECT_EQ(altitudeText(f, AltitudeUnit::Miles), "1.8939");
    EXPECT_EQ(pressureText(f, PressureUnit::Mb), "696.816");
    // GNU units: 69681.6 Pa = 20.57696 inHg = 10.10646 psi (the rounded factors
    // 0.0002953 and 0.000145038 gave 20.57698 and 10.10648).
    EXPECT_EQ(pressureText(f, PressureUnit::InHg), "20.57696");
    EXPECT_EQ(pressureText(f, PressureUnit::MmHg), "522.7");
    EXPECT_EQ(pressureText(f, PressureUnit::Pa), "69681.6");
    EXPECT_EQ(pressureText(f, PressureUnit::Psi), "10.10646");
    EXPECT_EQ(pressureText(f, PressureUnit::HPa), "696.816");
    EXPECT_EQ(pressureText(f, PressureUnit::Atm), "0.69");
    EXPECT_EQ(text(f.tempC, 1), "-4.8");
    EXPECT_EQ(text(f.tempF, 1), "23.4") << "from the shown -4.8, not from -4.812";
    EXPECT_FALSE(f.cleared);
}

TEST(Altitude, SeaLevel)
{
    const AtmosphereFields f = enterAltitude(AltitudeUnit::Meters, 0);
    EXPECT_EQ(pressureText(f, PressureUnit::Mb), "1013.250");
    EXPECT_EQ(pressureText(f, PressureUnit::Pa), "101325.0");
    EXPECT_EQ(text(f.tempC, 1), "15.0");
    EXPECT_EQ(text(f.tempF, 1), "59.0");
}

// Pressures of the 1976 standard atmosphere (kPa) at geopotential altitudes (m);
// the window's formulas hold them to about 0.02%.
TEST(Altitude, AgreesWithTheStandardAtmosphere1976)
{
    struct Case {
        long double meters;
        long double kPa;
        double celsius;
    };
    const Case cases[] = {
        {0, 101.325L, 15.0},
        {1000, 89.875L, 8.5},
        {5000, 54.022L, -17.5},
        {11000, 22.632L, -56.5},
        {15000, 12.045L, -56.5},
        {20000, 5.4748L, -56.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(double(c.meters));
        const AtmosphereFields f = enterAltitude(AltitudeUnit::Meters, c.meters);
        const long double kPa = f.pressure[int(PressureUnit::Pa)] / 1000;
        EXPECT_NEAR(double(kPa), double(c.kPa), double(c.kPa) * 0.0002 + 0.005);
        EXPECT_NEAR(double(f.tempC), c.celsius, 0.1);

        // And back: the pressure gives the altitude again (to the whole feet shown).
        const AtmosphereFields back = enterPressure(PressureUnit::Pa, c.kPa * 1000);
        EXPECT_NEAR(double(back.altitude[int(AltitudeUnit::Meters)]), double(c.meters), 2.0 + double(c.meters) * 0.0005);
    }
}

TEST(Altitude, ThePressureLawsMeetAt36089Feet)
{
    EXPECT_EQ(text(pressureAtAltitude(36089.24L), 3), "226.320");
    EXPECT_NEAR(double(pressureAtAltitude(36089.23L)), double(pressureAtAltitude(36089.25L)), 0.001);
    // 226.32 mb and above use the power law, lower ones the exponential; both agree there.
    EXPECT_NEAR(double(altitudeOfPressure(226.32L)), 36089.24, 1.0);
    EXPECT_NEAR(double(altitudeOfPressure(226.3199L)), 36089.24, 1.0);
    EXPECT_GT(altitudeOfPressure(100), 36089.24L);
    EXPECT_LT(altitudeOfPressure(500), 36089.24L);
}

TEST(Altitude, TemperatureLayers)
{
    struct Case {
        long double feet, km;
        const char *celsius;
    };
    const Case cases[] = {
        {0, 0, "15.0"},
        {36089.24L, 11, "-56.5"},
        {40000, 12.192L, "-56.5"},
        {65616.7L, 20, "-56.5"},
        {65616.8L, 20.0000L, "-56.5"},
        {98425, 30, "-46.5"},   // one degree per kilometre above 20 km
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(temperatureAt(c.feet, c.km), 1), c.celsius) << double(c.feet);
}

TEST(Altitude, APressureEntryChainsThroughTheShownMillibars)
{
    // 20 inHg: the millibars shown (677.278) decide the altitude, not the exact value.
    const AtmosphereFields f = enterPressure(PressureUnit::InHg, 20);
    EXPECT_EQ(pressureText(f, PressureUnit::InHg), "20.00000");
    EXPECT_EQ(pressureText(f, PressureUnit::Mb), "677.278");
    const long double feet = std::round(altitudeOfPressure(677.278L));
    EXPECT_EQ(f.altitude[int(AltitudeUnit::Feet)], feet);
    EXPECT_EQ(altitudeText(f, AltitudeUnit::Meters), text(feet * 0.3048L, 0)) << "metres from the shown feet";

    // Every entry unit converts by its row.
    struct Case {
        PressureUnit unit;
        long double v;
        const char *mb;
    };
    const Case cases[] = {
        {PressureUnit::MmHg, 760, "1013.250"},
        {PressureUnit::Mb, 1013.25L, "1013.250"},
        {PressureUnit::Pa, 101325, "1013.250"},
        {PressureUnit::Psi, 14.69595L, "1013.250"},
        {PressureUnit::HPa, 500, "500.000"},
        {PressureUnit::Atm, 1, "1013.250"},
    };
    for (const Case &c : cases) {
        const AtmosphereFields g = enterPressure(c.unit, c.v);
        EXPECT_EQ(pressureText(g, PressureUnit::Mb), c.mb) << int(c.unit);
    }
    const AtmosphereFields atm = enterPressure(PressureUnit::Atm, 1);
    EXPECT_EQ(pressureText(atm, PressureUnit::InHg), "29.92126");
    EXPECT_EQ(pressureText(atm, PressureUnit::MmHg), "760.0");
    EXPECT_EQ(pressureText(atm, PressureUnit::Psi), "14.69595");
    EXPECT_EQ(altitudeText(atm, AltitudeUnit::Feet), "0");
    EXPECT_EQ(text(atm.tempC, 1), "15.0");
}

// Each entry unit against GNU units 2.22 (units -t -d 10 "<v> <unit>" <unit>).
TEST(Altitude, PressureUnitsAgreeWithGnuUnits)
{
    struct Case {
        PressureUnit from;
        long double v;
        PressureUnit to;
        const char *shown;
    };
    const Case cases[] = {
        {PressureUnit::MmHg, 760, PressureUnit::InHg, "29.92126"},     // 29.92125984
        {PressureUnit::MmHg, 100, PressureUnit::InHg, "3.93701"},      // 3.937007874
        {PressureUnit::Psi, 14.7L, PressureUnit::MmHg, "760.2"},       // 760.2094005
        {PressureUnit::Psi, 100, PressureUnit::MmHg, "5171.5"},        // 5171.49252
        {PressureUnit::Psi, 14.7L, PressureUnit::InHg, "29.92950"},    // 29.92950396
        {PressureUnit::Psi, 14.7L, PressureUnit::Pa, "101352.9"},      // 101352.9322
        {PressureUnit::Atm, 1, PressureUnit::Psi, "14.69595"},         // 14.69594878
        {PressureUnit::Pa, 101325, PressureUnit::Psi, "14.69595"},
        {PressureUnit::Pa, 101325, PressureUnit::InHg, "29.92126"},    // 29.92125984
        {PressureUnit::Mb, 1013.25L, PressureUnit::InHg, "29.92126"},
        {PressureUnit::InHg, 30, PressureUnit::MmHg, "762.0"},
        {PressureUnit::InHg, 30, PressureUnit::Psi, "14.73462"},       // 14.73462442
        {PressureUnit::InHg, 30, PressureUnit::Atm, "1.00"},
        {PressureUnit::MmHg, 500, PressureUnit::Psi, "9.66839"},       // 9.668388
    };
    for (const Case &c : cases) {
        const AtmosphereFields f = enterPressure(c.from, c.v);
        EXPECT_EQ(pressureText(f, c.to), c.shown) << int(c.from) << " " << double(c.v) << " -> " << int(c.to);
    }
    // Station pressure: 30 inHg = 1015.917 mbar (1015.916592).
    EXPECT_EQ(text(enterStationPressure(StationPressureUnit::InHg, 30)[2], 3), "1015.917");
}

TEST(Altitude, ZeroPressureClearsEveryField)
{
    const AtmosphereFields f = enterPressure(PressureUnit::Pa, 0);
    EXPECT_TRUE(f.cleared);
    for (long double p : f.pressure)
        EXPECT_EQ(p, 0);
    for (long double a : f.altitude)
        EXPECT_EQ(a, 0);
    EXPECT_EQ(f.tempC, 0);
    EXPECT_EQ(f.tempF, 0);
    // A pressure so small that its millibars show as 0.000 also clears.
    EXPECT_TRUE(enterPressure(PressureUnit::Pa, 0.01L).cleared);
}

TEST(Altitude, ANegativePressureGivesNoAltitude)
{
    const AtmosphereFields f = enterPressure(PressureUnit::Mb, -5);
    EXPECT_FALSE(f.cleared);
    EXPECT_EQ(pressureText(f, PressureUnit::Pa), "-500.0");
    for (long double a : f.altitude)
        EXPECT_FALSE(std::isfinite(a)) << "shown as an empty field";
    EXPECT_FALSE(std::isfinite(f.tempC));
    EXPECT_EQ(text(f.altitude[0], 0), "") << "never nan or inf";
}

TEST(Altitude, ExtremeAltitudesNeverGiveNanOrInf)
{
    for (long double feet : {-1e300L, -1e6L, 1e6L, 1e300L}) {
        const AtmosphereFields f = enterAltitude(AltitudeUnit::Feet, feet);
        for (long double p : f.pressure) {
            const std::string t = text(p, 3);
            EXPECT_EQ(t.find("nan"), std::string::npos);
            EXPECT_EQ(t.find("inf"), std::string::npos);
        }
    }
    EXPECT_EQ(enterAltitude(AltitudeUnit::Feet, 1e6L).pressure[int(PressureUnit::Mb)], 0);
}

TEST(Altitude, StationFields)
{
    const auto fromInHg = enterStationPressure(StationPressureUnit::InHg, 29.92126L);
    EXPECT_EQ(text(fromInHg[1], 3), "1013.250");
    EXPECT_EQ(text(fromInHg[2], 3), "1013.250");
    EXPECT_EQ(fromInHg[0], 29.92126L);
    const auto fromMb = enterStationPressure(StationPressureUnit::Mb, 1000);
    EXPECT_EQ(text(fromMb[0], 5), "29.52998");   // GNU units: 1000 mbar = 29.5299833 inHg
    EXPECT_EQ(fromMb[1], 1000);

    const auto fromFeet = enterStationAltitude(StationAltitudeUnit::Feet, 1000);
    EXPECT_EQ(text(fromFeet[1], 0), "305");
    EXPECT_EQ(text(fromFeet[2], 4), "0.1894");
    const auto fromMiles = enterStationAltitude(StationAltitudeUnit::Miles, 1);
    EXPECT_EQ(text(fromMiles[0], 0), "5280");
    EXPECT_EQ(text(fromMiles[1], 0), "1609");
    const auto fromMeters = enterStationAltitude(StationAltitudeUnit::Meters, 100);
    EXPECT_EQ(text(fromMeters[0], 0), "328");
}

TEST(Altitude, AltimeterSetting)
{
    EXPECT_EQ(text(altimeterSetting(1000, 0), 3), "1000.000") << "at sea level the station pressure itself";
    EXPECT_EQ(text(altimeterSetting(1000, 100), 3), "1011.945");
    // A station at 305 m reading its standard pressure gives about standard sea-level pressure.
    const long double standardAt305 = pressureAtAltitude(1000.66L);
    EXPECT_NEAR(double(altimeterSetting(standardAt305, 305)), 1013.25, 0.2);
    EXPECT_EQ(text(altimeterSetting(0.3L, 500), 3), "0.300");
    EXPECT_NEAR(double(altimeterSetting(0.3L, 500)), 0.3 + 0.3 * 0.0000333, 1e-12);
    EXPECT_EQ(altimeterSetting(0, 1000), 0);
    // Where the formula has no value the field stays empty.
    EXPECT_EQ(text(altimeterSetting(1000, -1e9L), 3), "");
}

TEST(Altitude, ReportLines)
{
    const FieldTexts t{{"PreInHg", "20.57698"}, {"PreMmHg", "522.7"}, {"PreMb", "696.816"}, {"PrePa", "69681.6"},
                       {"PrePsi", "10.10648"}, {"PreHpa", "696.816"}, {"PreAtm", "0.69"}, {"AltFt", "10000"},
                       {"AltMet", "3048"}, {"AltMil", "1.8939"}, {"AltKil", "3.0480"}, {"TempF", "23.4"},
                       {"TempC", "-4.8"}, {"PreCorrInHg", "29.53000"}, {"PreCorrHPa", "1000.000"},
                       {"PreCorrMb", "1000.000"}, {"AltCorrFt", "328"}, {"AltCorrM", "100"},
                       {"AltCorrMil", "0.0621"}, {"AltSet", "1011.945"}};
    const QStringList expected = {
        " -------- ALTITUDE/PRESSURE --------",
        " Atmospheric Pressure",
        " 20.57698 inches of mercury, \"Hg",
        " 522.7 millimeters of mercury, mm Hg",
        " 696.816 millibars, mb",
        " 69681.6 Pascals, Pa",
        " 10.10648 pounds per square inch, psi",
        " 696.816 hectoPascals, hPa",
        " 0.69 atmospheres, atm",
        " Altitude",
        " 10000 feet, ft",
        " 3048 meters, m",
        " 1.8939 miles, mi",
        " 3.0480 kilometers, km",
        " Calculated Air Temperature",
        " 23.4 degrees Fahrenheit, °F",
        " -4.8 degrees Celsius, °C",
        " Altimeter Setting",
        "      Station Pressure",
        " 29.53000 inches of mercury, \"Hg",
        " 1000.000 hectoPascals, hPa",
        " 1000.000 millibars, mb",
        "      Altitude of Station",
        " 328 feet, ft",
        " 100 meters, m",
        " 0.0621 miles, mi",
        " 10000 feet, ft",
        " 3048 meters, m",
        " Altimeter Setting: 1011.945 millibars, mb",
    };
    const Report r = altitudeReport(t);
    EXPECT_EQ(r.clipboardLines(), expected);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + expected);
    QStringList printed = expected;
    printed[0] = " ALTITUDE/PRESSURE";
    EXPECT_EQ(r.printerLines(), printed);
    EXPECT_EQ(r.textFileLines(), printed);
}

} // namespace
