#include "calculators/science/air_properties.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

std::string shown(const AirState &s, AirField f)
{
    return formatFieldValue(s.value[f], AirDecimals[f]);
}

AirState typeIn(std::initializer_list<std::pair<AirField, long double>> entries, AirOutcome *last = nullptr)
{
    AirState s;
    for (const auto &[field, value] : entries) {
        s.value[field] = value;
        const AirOutcome o = airKeyUp(s, field);
        if (last)
            *last = o;
    }
    return s;
}

TEST(AirProperties, SeaLevelWorkedExample)
{
    const AirState s = typeIn({{AirAFt, 0}, {AirSftpersec, 100}, {AirRLFt, 1}});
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
        EXPECT_EQ(shown(s, field), text) << AirFieldNames[field];
    EXPECT_EQ(s.turbulent, "0.00487  ");
    // Dynamic pressure 0.7 p M^2 in both units: 0.7 * 2116.22 * (100/1116.44948)^2 =
    // 11.884494 lb/ft2 = 569.03266 N/m2 (bc -l, GNU units).
    EXPECT_EQ(shown(s, AirDPlbperft), "11.88449");
    EXPECT_EQ(shown(s, AirDPNperm), "569.03266");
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
    for (const Row &row : rows) {
        AtmosphereRatios r;
        ASSERT_TRUE(standardAtmosphere(row.feet, r));
        EXPECT_NEAR(double(518.67L * r.theta / 1.8L), row.kelvin, 0.1) << double(row.feet);
        EXPECT_NEAR(double(2116.22L * r.delta * 47.880259), row.pascals, row.pascals * 0.003) << double(row.feet);
        EXPECT_NEAR(double(0.00237689L * r.sigma * 515.3788L), row.density, row.density * 0.003) << double(row.feet);
    }
    AtmosphereRatios r;
    EXPECT_FALSE(standardAtmosphere(232940, r));
    EXPECT_FALSE(standardAtmosphere(1e9L, r));
}

TEST(AirProperties, BandsAndTrueAirspeed)
{
    AirState s = typeIn({{AirSftpersec, 500}, {AirRLFt, 1}, {AirAFt, 36089}});
    EXPECT_EQ(shown(s, AirRankine), "389.970");
    EXPECT_EQ(shown(s, AirCelsius), "-56.500");
    EXPECT_EQ(shown(s, AirKelvin), "216.650");
    s = typeIn({{AirSftpersec, 500}, {AirRLFt, 1}, {AirAFt, 10000}});
    EXPECT_EQ(shown(s, AirTAftpers), "600.0000");
    s = typeIn({{AirSftpersec, 500}, {AirRLFt, 1}, {AirAFt, 9999}});
    EXPECT_EQ(shown(s, AirTAftpers), "590.0000");
    s = typeIn({{AirSftpersec, 500}, {AirRLFt, 1}, {AirAFt, -500}});
    EXPECT_EQ(shown(s, AirTAftpers), "490.0000");   // a negative altitude gives k = -1
}

TEST(AirProperties, UnitGroups)
{
    AirState s = typeIn({{AirSftpersec, 100}});
    EXPECT_EQ(shown(s, AirSmpers), "30.48000");
    EXPECT_EQ(shown(s, AirSKmperHr), "109.72800");
    EXPECT_EQ(shown(s, AirSMiperHr), "68.18182");
    EXPECT_EQ(shown(s, AirSKnot), "59.24838");   // GNU units: 59.24838013
    // Independent: GNU units, 1 mile = 1609.344 m, 1 knot = 0.51444444 m/s.
    s = typeIn({{AirRLMi, 1}});
    EXPECT_EQ(shown(s, AirRLm), "1609.3440");
    EXPECT_EQ(shown(s, AirRLFt), "5280.0000");
    s = typeIn({{AirSKnot, 1}});
    EXPECT_EQ(shown(s, AirSmpers), "0.51444");
    // The knot is 1852 m/h: 1000 knots = 514.444444 m/s (the factor
    // 1.94384466037535 gave 514.44440).
    s = typeIn({{AirSKnot, 1000}});
    EXPECT_EQ(shown(s, AirSmpers), "514.44444");
    s = typeIn({{AirSmpers, 1000}});
    EXPECT_EQ(shown(s, AirSKnot), "1943.84449");   // 1943.844492
    s = typeIn({{AirAKm, 11}});
    EXPECT_EQ(shown(s, AirAFt), "36089.2388");
}

TEST(AirProperties, LimitsAndUndefinedInputs)
{
    AirOutcome o;
    AirState s = typeIn({{AirSftpersec, 100}, {AirRLFt, 1}, {AirAM, 70001}}, &o);
    EXPECT_EQ(o.message, "The Air Properties calculator is accurate to only 70,000 meters.");
    EXPECT_EQ(shown(s, AirAM), "70000.0000");
    EXPECT_EQ(shown(s, AirAFt), "229658.7927");
    EXPECT_FALSE(std::isnan(s.value[AirRankine]));
    typeIn({{AirAM, 70000}}, &o);
    EXPECT_TRUE(o.message.isEmpty());

    // Above the top band through the feet, kilometre or mile fields: refused.
    for (auto [field, value] : {std::pair{AirAFt, 232940.0L}, {AirAKm, 80.0L}, {AirAMi, 50.0L}}) {
        s = typeIn({{AirSftpersec, 100}, {AirRLFt, 1}, {field, value}}, &o);
        EXPECT_EQ(o.message, "The Air Properties calculator is accurate to only 232,940 feet (71 km).");
        for (int f = AirFirstResult; f < AirFieldCount; ++f)
            EXPECT_TRUE(std::isnan(s.value[f])) << AirFieldNames[f];
        EXPECT_TRUE(s.turbulent.isEmpty());
    }

    // No speed, no length, or negative ones: no results, and why.
    for (auto [speed, length] : {std::pair{0.0L, 1.0L}, {100.0L, 0.0L}, {-100.0L, 1.0L}, {100.0L, -1.0L}}) {
        s = typeIn({{AirSftpersec, 100}, {AirRLFt, 1}, {AirAFt, 0}});
        s.value[AirSftpersec] = speed;
        s.value[AirRLFt] = length;
        o = airKeyUp(s, AirAFt);
        EXPECT_EQ(o.problem, AirNoSpeedOrLength);
        EXPECT_TRUE(std::isnan(s.value[AirRankine]));
    }

    // A Reynolds number of 1 or less has no turbulent coefficient.
    s = typeIn({{AirAFt, 0}, {AirSftpersec, 0.001L}, {AirRLFt, 0.001L}});
    EXPECT_EQ(s.turbulent, "N/A  ");
}

TEST(AirProperties, Report)
{
    FieldTexts t;
    for (int f = 0; f < AirFieldCount; ++f)
        t.set(AirFieldNames[f], "1.50");
    t.set("TCf", "0.00487  ");
    const Report r = airPropertiesReport(t);
    ASSERT_EQ(r.clipboardLines().size(), 42);
    EXPECT_EQ(r.clipboardLines()[0], " AIR PROPERTIES");
    EXPECT_EQ(r.clipboardLines()[2], " Meters (m): 1.5");
    EXPECT_EQ(r.clipboardLines()[31], " Air Visosity (Pa-s): 1.5");
    EXPECT_EQ(r.fileLines()[31], " Air Viscosity (Pa-s): 1.5");
    EXPECT_EQ(r.clipboardLines()[38], " Turbulent Cf: 0.00487  ");
    EXPECT_EQ(r.clipboardLines()[41], " True Airspeed (ft/s): 1.5");
    EXPECT_EQ(r.printerLines(), r.clipboardLines());
    QStringList entry = r.fileLines();
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + entry);
    entry[31] = r.clipboardLines()[31];
    EXPECT_EQ(entry, r.clipboardLines()) << "the file differs only in the viscosity line";
}

} // namespace
