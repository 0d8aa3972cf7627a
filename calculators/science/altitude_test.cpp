#include "calculators/science/altitude.h"
#include "calculators/science/science_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::science;

namespace {

// The window's sheet as it opens.
Sheet altitudeSheet()
{
    Sheet s = openingSheet(altitudeDesign());
    return s;
}

void typeAltitude(Sheet &s, AltitudeUnit unit, const QString &text)
{
    typeOn(s, AltitudeFields[int(unit)], text, [unit](Sheet &sheet) { altitudeTyped(sheet, unit); });
}

void typePressure(Sheet &s, PressureUnit unit, const QString &text)
{
    typeOn(s, PressureFields[int(unit)], text, [unit](Sheet &sheet) { pressureTyped(sheet, unit); });
}

std::string altitudeShown(const Sheet &s, const char *name)
{
    return s.text(QString::fromLatin1(name)).toStdString();
}

TEST(Altitude, TenThousandFeet)
{
    Sheet s = altitudeSheet();
    typeAltitude(s, AltitudeUnit::Feet, "10000");
    EXPECT_EQ(altitudeShown(s, "AltMet"), "3048");
    EXPECT_EQ(altitudeShown(s, "AltKil"), "3.0480");
    EXPECT_EQ(altitudeShown(s, "AltMil"), "1.8939");
    // The 1976 standard atmosphere at 3048 geopotential metres: 69681.66 Pa.
    EXPECT_EQ(altitudeShown(s, "PrePa"), "69681.7");
    EXPECT_EQ(altitudeShown(s, "PreMb"), "696.817");
    EXPECT_EQ(altitudeShown(s, "PreHpa"), "696.817");
    // GNU units, from the unrounded 69681.66 Pa: 20.576983 inHg, 522.65536 mmHg,
    // 10.10647 psi, 0.68770452 atm. (From the 69681.6 Pa shown it gives 20.57696.)
    EXPECT_EQ(altitudeShown(s, "PreInHg"), "20.57698");
    EXPECT_EQ(altitudeShown(s, "PreMmHg"), "522.7");
    EXPECT_EQ(altitudeShown(s, "PrePsi"), "10.10647");
    EXPECT_EQ(altitudeShown(s, "PreAtm"), "0.69");
    EXPECT_EQ(altitudeShown(s, "TempC"), "-4.8");
    EXPECT_EQ(altitudeShown(s, "TempF"), "23.4") << "from the shown -4.8, not from -4.812 (23.3)";
    EXPECT_EQ(altitudeShown(s, "AltFt"), "10000") << "the field typed in keeps its text";
}

TEST(Altitude, SeaLevelAndTheLayers)
{
    Sheet s = altitudeSheet();
    typeAltitude(s, AltitudeUnit::Meters, "0");
    EXPECT_EQ(altitudeShown(s, "PreMb"), "1013.250");
    EXPECT_EQ(altitudeShown(s, "PrePa"), "101325.0");
    EXPECT_EQ(altitudeShown(s, "TempC"), "15.0");
    EXPECT_EQ(altitudeShown(s, "TempF"), "59.0");
    // Between 11 and 20 km the temperature is -56.5; above 20 km it rises a
    // degree per kilometre.
    typeAltitude(s, AltitudeUnit::Kilometers, "15");
    EXPECT_EQ(altitudeShown(s, "TempC"), "-56.5");
    typeAltitude(s, AltitudeUnit::Kilometers, "30");
    EXPECT_EQ(altitudeShown(s, "TempC"), "-46.5");
}

// The pressures of the U.S. Standard Atmosphere 1976 at the bases of its layers
// and at 1 km and 5 km (geopotential metres, pascals as the standard tabulates
// them); the window shows them to its 0.1 Pa, up to 20 km.
TEST(Altitude, AgreesWithTheStandardAtmosphere1976)
{
    struct Case {
        const char *meters;
        double pascals;
        double celsius;
    };
    const Case cases[] = {
        {"0", 101325.0, 15.0},     {"1000", 89874.6, 8.5},   {"5000", 54019.9, -17.5},
        {"11000", 22632.1, -56.5}, {"15000", 12044.6, -56.5}, {"20000", 5474.89, -56.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meters);
        Sheet s = altitudeSheet();
        typeAltitude(s, AltitudeUnit::Meters, QString::fromLatin1(c.meters));
        EXPECT_NEAR(double(*s["PrePa"]), c.pascals, 0.1);
        EXPECT_NEAR(double(*s["TempC"]), c.celsius, 0.05);
        // And back: the pressure gives the altitude again.
        typePressure(s, PressureUnit::Pa, QString::number(c.pascals, 'f', 2));
        EXPECT_NEAR(double(*s["AltMet"]), QString::fromLatin1(c.meters).toDouble(), 0.5);
    }
    // Above 20 km the isothermal layer's law is carried on: at 32 km it gives
    // 825.2 Pa where the standard has 868.02 (5 % less).
    Sheet s = altitudeSheet();
    typeAltitude(s, AltitudeUnit::Meters, "32000");
    EXPECT_NEAR(double(*s["PrePa"]), 825.2, 0.1);
    // The exponent of the lowest layer from the standard's constants.
    EXPECT_NEAR(double(PressureExponent), 5.2558761, 1e-7);
}

TEST(Altitude, ThePressureLawsMeetAt11Kilometres)
{
    EXPECT_NEAR(double(pressureAtAltitude(36089.24L)), 226.3206, 0.0001);
    EXPECT_NEAR(double(pressureAtAltitude(36089.23L)), double(pressureAtAltitude(36089.25L)), 0.001);
    EXPECT_NEAR(double(altitudeOfPressure(226.3207L)), 36089.24, 0.5);
    EXPECT_NEAR(double(altitudeOfPressure(226.3205L)), 36089.24, 0.5);
    EXPECT_GT(altitudeOfPressure(100), 36089.24L);
    EXPECT_LT(altitudeOfPressure(500), 36089.24L);
    EXPECT_FALSE(std::isfinite(altitudeOfPressure(0)));
    EXPECT_FALSE(std::isfinite(altitudeOfPressure(-5)));
}

TEST(Altitude, EveryPressureUnitAgreesWithGnuUnits)
{
    // units -t -d 10 "<v> <unit>" <unit>
    struct Case {
        PressureUnit from;
        const char *typed;
        const char *to;
        const char *shown;
    };
    const Case cases[] = {
        {PressureUnit::MmHg, "760", "PreInHg", "29.92126"},      // 29.92125984
        {PressureUnit::MmHg, "100", "PreInHg", "3.93701"},       // 3.937007874
        {PressureUnit::Psi, "14.7", "PreMmHg", "760.2"},         // 760.2094005
        {PressureUnit::Psi, "14.7", "PrePa", "101352.9"},        // 101352.9322
        {PressureUnit::Atm, "1", "PrePsi", "14.69595"},          // 14.69594878
        {PressureUnit::Pa, "101325", "PreInHg", "29.92126"},
        {PressureUnit::Mb, "1013.25", "PreAtm", "1.00"},
        {PressureUnit::InHg, "30", "PreMmHg", "762.0"},
        {PressureUnit::InHg, "30", "PrePsi", "14.73462"},        // 14.73462442
        {PressureUnit::HPa, "500", "PreMb", "500.000"},
        {PressureUnit::MmHg, "500", "PrePsi", "9.66839"},        // 9.668388
    };
    for (const Case &c : cases) {
        Sheet s = altitudeSheet();
        typePressure(s, c.from, QString::fromLatin1(c.typed));
        EXPECT_EQ(altitudeShown(s, c.to), c.shown) << c.typed << " in " << int(c.from);
    }
    // 29.92 inHg is 1013.207 mb, 1.17 ft above sea level (shown as 1).
    Sheet s = altitudeSheet();
    typePressure(s, PressureUnit::InHg, "29.92");
    EXPECT_EQ(altitudeShown(s, "PreMb"), "1013.207");
    EXPECT_EQ(altitudeShown(s, "AltFt"), "1");
    EXPECT_EQ(altitudeShown(s, "PreInHg"), "29.92");
}

TEST(Altitude, PressuresOutsideTheRangeGiveNoAltitude)
{
    // The range of every pressure field is the pressures from 32 km down to -5 km.
    const Sheet fresh = altitudeSheet();
    const FieldRange mb = fresh.range(QStringLiteral("PreMb"));
    EXPECT_NEAR(double(mb.min), 8.252, 0.001);
    EXPECT_NEAR(double(mb.max), 1776.870, 0.001);
    const FieldRange feet = fresh.range(QStringLiteral("AltFt"));
    EXPECT_EQ(feet.min, -16405);
    EXPECT_EQ(feet.max, 104987);

    for (const char *typed : {"0", "-5", "5000", "1e300"}) {
        Sheet s = altitudeSheet();
        typeAltitude(s, AltitudeUnit::Feet, "10000");
        typePressure(s, PressureUnit::Mb, QString::fromLatin1(typed));
        EXPECT_EQ(s.state(QStringLiteral("PreMb")), FieldState::Invalid) << typed;
        for (const char *name : {"PreInHg", "PrePa", "AltFt", "AltMet", "TempC", "TempF"})
            EXPECT_EQ(altitudeShown(s, name), "") << name << " after " << typed;
    }
    // An emptied altitude empties what it gave.
    Sheet s = altitudeSheet();
    typeAltitude(s, AltitudeUnit::Feet, "10000");
    typeAltitude(s, AltitudeUnit::Feet, "");
    EXPECT_EQ(altitudeShown(s, "PrePa"), "");
    EXPECT_EQ(altitudeShown(s, "TempF"), "");
}

TEST(Altitude, StationAndAltimeterSetting)
{
    Sheet s = altitudeSheet();
    typeOn(s, "PreCorrMb", "1000", [](Sheet &sheet) { stationPressureTyped(sheet, StationPressureUnit::Mb); });
    EXPECT_EQ(altitudeShown(s, "PreCorrInHg"), "29.52998");   // GNU units: 1000 mbar = 29.5299833 inHg
    EXPECT_EQ(altitudeShown(s, "AltSet"), "1000.000") << "at 0 m the station pressure itself";
    typeOn(s, "AltCorrFt", "328", [](Sheet &sheet) { stationAltitudeTyped(sheet, StationAltitudeUnit::Feet); });
    EXPECT_EQ(altitudeShown(s, "AltCorrM"), "100");
    EXPECT_EQ(altitudeShown(s, "AltCorrMil"), "0.0621");
    // From the whole metres shown (99.97 m gives 1011.942).
    EXPECT_EQ(altitudeShown(s, "AltSet"), "1011.945");
    typeOn(s, "AltCorrMil", "1", [](Sheet &sheet) { stationAltitudeTyped(sheet, StationAltitudeUnit::Miles); });
    EXPECT_EQ(altitudeShown(s, "AltCorrFt"), "5280");
    EXPECT_EQ(altitudeShown(s, "AltCorrM"), "1609");

    // A station at 305 m reading the standard pressure there gives about the
    // standard sea-level pressure.
    EXPECT_NEAR(double(altimeterSetting(pressureAtAltitude(1000.66L), 305)), 1013.25, 0.2);
    EXPECT_NEAR(double(altimeterSetting(0.3L, 500)), 0.3 + 0.3 * 0.0000333, 1e-12);
    EXPECT_FALSE(std::isfinite(altimeterSetting(1000, -1e9L))) << "no value: the field stays empty";
}

TEST(Altitude, ReportLines)
{
    const FieldTexts t{{"PreInHg", "20.57698"}, {"PreMmHg", "522.7"}, {"PreMb", "696.817"}, {"PrePa", "69681.7"},
                       {"PrePsi", "10.10647"}, {"PreHpa", "696.817"}, {"PreAtm", "0.69"}, {"AltFt", "10000"},
                       {"AltMet", "3048"}, {"AltMil", "1.8939"}, {"AltKil", "3.0480"}, {"TempF", "23.4"},
                       {"TempC", "-4.8"}, {"PreCorrInHg", "29.53000"}, {"PreCorrHPa", "1000.000"},
                       {"PreCorrMb", "1000.000"}, {"AltCorrFt", "328"}, {"AltCorrM", "100"},
                       {"AltCorrMil", "0.0621"}, {"AltSet", "1011.945"}};
    const QStringList expected = {
        " -------- ALTITUDE/PRESSURE --------",
        " Atmospheric Pressure",
        " 20.57698 inches of mercury, \"Hg",
        " 522.7 millimeters of mercury, mm Hg",
        " 696.817 millibars, mb",
        " 69681.7 Pascals, Pa",
        " 10.10647 pounds per square inch, psi",
        " 696.817 hectoPascals, hPa",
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
}

} // namespace
