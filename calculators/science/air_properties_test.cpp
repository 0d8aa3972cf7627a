/*
 * Checks the air properties logic without a window: a sheet is made from the design table, texts
 * are typed into it, and the displayed texts are compared. The cases cover a worked example at sea
 * level, the atmosphere function against published figures, unit conversion within each group,
 * limits and unusable inputs, and the report. Most comparisons are on text, so they pin the
 * rounding and the number of decimals as well as the value. The order of the typed entries
 * matters, because a later entry replaces an earlier one of the same group.
 */
#include "calculators/science/air_properties.h"
#include "calculators/science/science_testing.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::science;

namespace {

std::string airPropertiesShown(const Sheet &s, AirField f)
{
    return s.text(QString::fromLatin1(AirFieldNames[f])).toStdString();
}

// The turbulent coefficient has no AirField of its own, so the loops over the enum miss it and it
// has to be read by name.
std::string turbulent(const Sheet &s)
{
    return s.text(QStringLiteral("TCf")).toStdString();
}

// The window's sheet, the texts typed into the fields one after another.
Sheet airPropertiesTypeIn(std::initializer_list<std::pair<AirField, const char *>> entries)
{
    // Each call starts from a new sheet, so nothing carries over from an earlier case in the same
    // test.
    Sheet s = openingSheet(airPropertiesDesign());
    // The handler must be told which field was typed in, since that field decides the unit. The
    // init-capture copies it out of the structured binding.
    for (const auto &[field, text] : entries)
        typeOn(s, AirFieldNames[field], QString::fromLatin1(text), [f = field](Sheet &sheet) { airTyped(sheet, f); });
    return s;
}

TEST(AirProperties, SeaLevelWorkedExample)
{
    // At altitude 0 the true airspeed equals the typed speed, 100 ft/s or 30.48 m/s, and the Mach
    // number is 100 / 1116.449 = 0.0896.
    const Sheet s = airPropertiesTypeIn({{AirAFt, "0"}, {AirSftpersec, "100"}, {AirRLFt, "1"}});
    const std::pair<AirField, const char *> expected[] = {
        {AirCelsius, "15.000"}, {AirFahrenheit, "59.000"}, {AirKelvin, "288.150"}, {AirRankine, "518.670"},
        {AirDKgperm, "1.22500"}, {AirDSlperFt, "0.00238"}, {AirPpsi, "14.70"}, {AirPlbperft, "2116.22"},
        // 2116.22 lb/ft2 = 101325.16 Pa and 1116.449 ft/s = 340.294 m/s (GNU units; the
        // 1976 atmosphere's sea-level speed of sound is 340.294 m/s); the factors
        // 1/0.020885 and 1/3.2808 gave 101327.27 and 340.298.
        {AirPNperm, "101325.16"}, {AirSSmpers, "340.294"}, {AirSSftpers, "1116.449"},
        {AirVNsperm, "0.000017894"}, {AirVPas, "0.000017894"}, {AirVlbsperft, "0.000000374"},
        {AirMN, "0.0896"}, {AirRN, "636009"}, {AirLCf, "0.00167"}, {AirCCp, "-83"}, {AirVCp, "-178"},
        {AirTAftpers, "100.0000"}, {AirTAmpers, "30.4800"}};
    for (const auto &[field, text] : expected)
        EXPECT_EQ(airPropertiesShown(s, field), text) << AirFieldNames[field];
    // The two trailing spaces are part of the displayed text, so a comparison without them fails.
    EXPECT_EQ(turbulent(s), "0.00487  ");
    // Dynamic pressure 0.7 p M^2 in both units: 0.7 * 2116.22 * (100/1116.44948)^2 =
    // 11.884494 lb/ft2 = 569.03266 N/m2 (bc -l, GNU units).
    EXPECT_EQ(airPropertiesShown(s, AirDPlbperft), "11.88449");
    EXPECT_EQ(airPropertiesShown(s, AirDPNperm), "569.03266");
}

TEST(AirProperties, AgreesWithTheStandardAtmosphere1976)
{
    // U.S. Standard Atmosphere 1976, metric tables at the geopotential band
    // limits: temperature K, pressure Pa, density kg/m3.
    struct Row {
        long double feet;
        double kelvin, pascals, density;
    };
    const Row rows[] = {
        {0, 288.15, 101325, 1.2250},       {36089, 216.65, 22632, 0.36392},
        {65617, 216.65, 5474.9, 0.088035}, {104987, 228.65, 868.02, 0.013225},
        {154199, 270.65, 110.91, 0.0014275}, {167323, 270.65, 66.939, 0.00086160},
        {232939, 214.65, 3.9564, 0.000064211},
    };
    // The function gives ratios to sea level, so each is multiplied by its sea-level value and
    // converted to metric: 518.67 °R / 1.8 is 288.15 K. Temperature has a fixed tolerance of 0.1
    // K; pressure and density have a relative one of 0.3 %, because pressure alone runs from
    // 101325 down to 3.9564 Pa.
    for (const Row &row : rows) {
        AtmosphereRatios r;
        // The ratios mean something only after a true result, so a refusal ends the test here.
        ASSERT_TRUE(standardAtmosphere(row.feet, r));
        EXPECT_NEAR(double(518.67L * r.theta / 1.8L), row.kelvin, 0.1) << double(row.feet);
        EXPECT_NEAR(double(2116.22L * r.delta * 47.880259), row.pascals, row.pascals * 0.003) << double(row.feet);
        EXPECT_NEAR(double(0.00237689L * r.sigma * 515.3788L), row.density, row.density * 0.003) << double(row.feet);
    }
    AtmosphereRatios r;
    // One foot above the last row is already refused. This limit lies above the window's own top
    // of 229658.7927 ft, so the window's range is the one a user meets first.
    EXPECT_FALSE(standardAtmosphere(232940, r));
    EXPECT_FALSE(standardAtmosphere(1e9L, r));
}

TEST(AirProperties, BandsAndTrueAirspeed)
{
    // Speed and length go in first, so the altitude entry finds all it needs.
    Sheet s = airPropertiesTypeIn({{AirSftpersec, "500"}, {AirRLFt, "1"}, {AirAFt, "36089"}});
    EXPECT_EQ(airPropertiesShown(s, AirRankine), "389.970");
    EXPECT_EQ(airPropertiesShown(s, AirCelsius), "-56.500");
    EXPECT_EQ(airPropertiesShown(s, AirKelvin), "216.650");
    s = airPropertiesTypeIn({{AirSftpersec, "500"}, {AirRLFt, "1"}, {AirAFt, "10000"}});
    // The expected speeds fit 2 % per whole thousand feet, counted downwards: 10000 ft gives 500 *
    // 1.20 = 600, while 9999 ft counts as nine thousands and gives 500 * 1.18 = 590.
    EXPECT_EQ(airPropertiesShown(s, AirTAftpers), "600.0000");
    s = airPropertiesTypeIn({{AirSftpersec, "500"}, {AirRLFt, "1"}, {AirAFt, "9999"}});
    EXPECT_EQ(airPropertiesShown(s, AirTAftpers), "590.0000");
    s = airPropertiesTypeIn({{AirSftpersec, "500"}, {AirRLFt, "1"}, {AirAFt, "-500"}});
    EXPECT_EQ(airPropertiesShown(s, AirTAftpers), "490.0000");   // a negative altitude gives k = -1
}

TEST(AirProperties, UnitGroups)
{
    // One typed speed is enough to fill its group: 100 ft/s is 30.48 m/s, times 3.6 is 109.728
    // km/h, and 100 * 3600 / 5280 is 68.18182 mi/h.
    Sheet s = airPropertiesTypeIn({{AirSftpersec, "100"}});
    EXPECT_EQ(airPropertiesShown(s, AirSmpers), "30.48000");
    EXPECT_EQ(airPropertiesShown(s, AirSKmperHr), "109.72800");
    EXPECT_EQ(airPropertiesShown(s, AirSMiperHr), "68.18182");
    EXPECT_EQ(airPropertiesShown(s, AirSKnot), "59.24838");   // GNU units: 59.24838013
    // Independent: GNU units, 1 mile = 1609.344 m, 1 knot = 0.51444444 m/s.
    s = airPropertiesTypeIn({{AirRLMi, "0.5"}});
    EXPECT_EQ(airPropertiesShown(s, AirRLm), "804.6720");
    EXPECT_EQ(airPropertiesShown(s, AirRLFt), "2640.0000");
    s = airPropertiesTypeIn({{AirSKnot, "1"}});
    EXPECT_EQ(airPropertiesShown(s, AirSmpers), "0.51444");
    // The knot is 1852 m/h: 1000 knots = 514.444444 m/s (the factor
    // 1.94384466037535 gave 514.44440).
    s = airPropertiesTypeIn({{AirSKnot, "1000"}});
    EXPECT_EQ(airPropertiesShown(s, AirSmpers), "514.44444");
    s = airPropertiesTypeIn({{AirSmpers, "1000"}});
    EXPECT_EQ(airPropertiesShown(s, AirSKnot), "1943.84449");   // 1943.844492
    s = airPropertiesTypeIn({{AirAKm, "11"}});
    // 11000 / 0.3048, the top of the lowest layer in feet.
    EXPECT_EQ(airPropertiesShown(s, AirAFt), "36089.2388");
}

TEST(AirProperties, LimitsAndUndefinedInputs)
{
    // 70,000 m is the top (229658.7927 ft); above it, in any unit, no results.
    Sheet s = airPropertiesTypeIn({{AirSftpersec, "100"}, {AirRLFt, "1"}, {AirAM, "70000"}});
    EXPECT_EQ(airPropertiesShown(s, AirAFt), "229658.7927");
    EXPECT_NE(airPropertiesShown(s, AirRankine), "");
    // Each altitude unit goes past the top once, and metres also go below the bottom. The first
    // element is spelled as std::pair because the list's type is deduced from it.
    for (auto [field, text] : {std::pair{AirAM, "70001"}, {AirAFt, "232940"}, {AirAKm, "80"}, {AirAMi, "50"},
                               {AirAM, "-6000"}}) {
        s = airPropertiesTypeIn({{AirSftpersec, "100"}, {AirRLFt, "1"}, {field, text}});
        EXPECT_EQ(s.state(QString::fromLatin1(AirFieldNames[field])), FieldState::Invalid) << text;
        // Results sit together at the end of the enum, so a newly added one is covered as long as
        // it goes before AirFieldCount.
        for (int f = AirFirstResult; f < AirFieldCount; ++f)
            EXPECT_EQ(airPropertiesShown(s, AirField(f)), "") << AirFieldNames[f] << " after " << text;
        EXPECT_EQ(turbulent(s), "");
    }
    const Sheet fresh = airPropertiesTypeIn({});
    // The top as shown; the double bound lies at or just above it, so that the
    // figure typed is inside.
    EXPECT_NEAR(double(fresh.range(QStringLiteral("AFt")).max), 229658.7927, 1e-9);
    EXPECT_TRUE(fresh.range(QStringLiteral("AFt")).contains(229658.7927L));
    EXPECT_EQ(fresh.range(QStringLiteral("AM")).min, -5000);

    // No speed, no length, negative or emptied ones: no results.
    for (auto [field, text] : {std::pair{AirSftpersec, "0"}, {AirRLFt, "0"}, {AirSmpers, "-100"}, {AirRLm, "-1"},
                               {AirSKnot, ""}}) {
        // The first three entries already give a full set of results, so this proves that the
        // fourth removes them and not merely that none appeared.
        s = airPropertiesTypeIn({{AirSftpersec, "100"}, {AirRLFt, "1"}, {AirAFt, "0"}, {field, text}});
        EXPECT_EQ(airPropertiesShown(s, AirRankine), "") << text;
        EXPECT_EQ(airPropertiesShown(s, AirMN), "") << text;
    }

    // A Reynolds number of 1 or less has no turbulent coefficient.
    s = airPropertiesTypeIn({{AirAFt, "0"}, {AirSftpersec, "0.001"}, {AirRLFt, "0.001"}});
    // The Reynolds number scales with speed and length: 636009 * (0.001 / 100) * 0.001 is about
    // 0.0064, well below 1.
    EXPECT_EQ(turbulent(s), "N/A  ");
}

TEST(AirProperties, Report)
{
    FieldTexts t;
    // A trailing zero shows that the report trims numbers, 1.50 to 1.5, while the turbulent text
    // passes unchanged with its spaces.
    for (int f = 0; f < AirFieldCount; ++f)
        t.set(AirFieldNames[f], "1.50");
    t.set("TCf", "0.00487  ");
    const Report r = airPropertiesReport(t);
    // Five headings, 13 inputs, 23 results and the turbulent coefficient make 42 lines. The
    // indexes below shift if a line is inserted.
    ASSERT_EQ(r.clipboardLines().size(), 42);
    EXPECT_EQ(r.clipboardLines()[0], " AIR PROPERTIES");
    EXPECT_EQ(r.clipboardLines()[2], " Meters (m): 1.5");
    EXPECT_EQ(r.clipboardLines()[31], " Air Viscosity (Pa-s): 1.5");
    EXPECT_EQ(r.fileLines()[31], " Air Viscosity (Pa-s): 1.5");
    EXPECT_EQ(r.clipboardLines()[38], " Turbulent Cf: 0.00487  ");
    EXPECT_EQ(r.clipboardLines()[41], " True Airspeed (ft/s): 1.5");
    EXPECT_EQ(r.printerLines(), r.clipboardLines());
    QStringList entry = r.fileLines();
    // Has to come before the next statement, which overwrites a line of entry.
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + entry);
    entry[31] = r.clipboardLines()[31];
    EXPECT_EQ(entry, r.clipboardLines()) << "the file differs only in the viscosity line";
}

} // namespace
