#include "calculators/science/atmos_sound.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

std::string shown(const AtmosValues &v, AtmosField f)
{
    return formatFieldValue(v[f], AtmosDecimals[f]);
}

// Types the values into the fields in order, each followed by its key release.
AtmosValues typeIn(std::initializer_list<std::pair<AtmosField, long double>> entries)
{
    AtmosValues v{};
    for (const auto &[field, value] : entries) {
        v[field] = value;
        atmosKeyUp(v, field);
    }
    return v;
}

TEST(AtmosSound, WorkedExamples)
{
    struct Case {
        long double kelvin, atm, rh, hz;
        const char *perKm, *perMi;
    };
    const Case cases[] = {
        // Per international mile of 1.609344 km (bc -l: 4.98875077 * 1.609344 =
        // 8.028616119; the nautical-sized mile of 1.85204 km gave 9.23937396).
        {293.2L, 1, 70, 1000, "4.98875077", "8.02861612"},
        {293.2L, 0.5L, 70, 1000, "5.03286232", "8.09960678"},
        {293.2L, 1, 0, 1000, "1.53112330", nullptr},
        {273.2L, 1, 50, 4000, "71.41575338", nullptr},
        {293.2L, 1, 70, 0, "0.00000000", "0.00000000"},
    };
    for (const Case &c : cases) {
        const AtmosValues v = typeIn({{AtmosKelvin, c.kelvin}, {AtmosStandardAtm, c.atm}, {AtmosRH, c.rh}, {AtmosHz, c.hz}});
        EXPECT_EQ(shown(v, AtmosDbPerKm), c.perKm) << double(c.kelvin) << " " << double(c.atm) << " " << double(c.rh);
        if (c.perMi) {
            EXPECT_EQ(shown(v, AtmosDbPerMi), c.perMi);
        }
    }
}

TEST(AtmosSound, AgreesWithTheStandardsTable)
{
    // ISO 9613-2, Table 2: attenuation coefficients in dB/km at the exact
    // octave-band mid-frequencies 1000 x 10^(3k/10) Hz (101.325 kPa), rounded to
    // 0.1 dB/km (to 3 figures above 100).
    struct Row {
        long double celsius, rh;
        double perKm[8];
    };
    const Row rows[] = {
        {10, 70, {0.1, 0.4, 1.0, 1.9, 3.7, 9.7, 32.8, 117}},
        {20, 70, {0.1, 0.3, 1.1, 2.8, 5.0, 9.0, 22.9, 76.6}},
        {30, 70, {0.1, 0.3, 1.0, 3.1, 7.4, 12.7, 23.1, 59.3}},
        {15, 50, {0.1, 0.5, 1.2, 2.2, 4.2, 10.8, 36.2, 129}},
    };
    long double hz[8];
    for (int i = 0; i < 8; ++i)
        hz[i] = 1000 * std::pow(10.0L, 3 * (i - 4) / 10.0L);
    for (const Row &row : rows)
        for (int i = 0; i < 8; ++i) {
            const double a = double(absorptionDbPerMetre(273.15L + row.celsius, 1, row.rh, hz[i])) * 1000;
            const double tolerance = row.perKm[i] >= 100 ? 0.5 : 0.05 + 1e-9;
            EXPECT_NEAR(a, row.perKm[i], tolerance) << double(row.celsius) << " C, " << double(row.rh) << " %, "
                                                    << double(hz[i]) << " Hz";
        }
}

TEST(AtmosSound, UnitGroups)
{
    AtmosValues v = typeIn({{AtmosStandardAtm, 1}});
    const std::pair<AtmosField, const char *> pressure[] = {
        {AtmosPascals, "101325.00"}, {AtmosPSI, "14.70"}, {AtmosNewton, "101325.00"},
        {AtmosMetricAtm, "1.033227"}, {AtmosBar, "1.013250"}};   // GNU units: 101325 Pa = 1.033227453 at
    for (const auto &[f, text] : pressure)
        EXPECT_EQ(shown(v, f), text) << AtmosFieldNames[f];

    v = typeIn({{AtmosCelsius, 20}});
    EXPECT_EQ(shown(v, AtmosFahrenheit), "68.0");
    EXPECT_EQ(shown(v, AtmosRankine), "527.7");
    EXPECT_EQ(shown(v, AtmosKelvin), "293.2");

    v = typeIn({{AtmosHz, 1000}});
    EXPECT_EQ(shown(v, AtmosGHz), "0.000001000");
    EXPECT_EQ(shown(v, AtmosMHz), "0.001000");

    // Independent: GNU units, 1 psi = 6894.7573 Pa, 212 F = 373.15 K = 671.67 R.
    v = typeIn({{AtmosPSI, 1}});
    EXPECT_EQ(shown(v, AtmosPascals), "6894.76");
    v = typeIn({{AtmosFahrenheit, 212}});
    EXPECT_EQ(shown(v, AtmosCelsius), "100.0");
    EXPECT_EQ(shown(v, AtmosRankine), "671.7");
    // 1 metric atmosphere = 1 kgf/cm2 = 98066.5 Pa = 14.22334 psi (GNU units).
    v = typeIn({{AtmosMetricAtm, 1}});
    EXPECT_EQ(shown(v, AtmosPascals), "98066.50");
    EXPECT_EQ(shown(v, AtmosPSI), "14.22");
    EXPECT_EQ(shown(v, AtmosStandardAtm), "0.967841");   // 98066.5 / 101325 = 0.9678411
    v = typeIn({{AtmosPSI, 1000}});
    EXPECT_EQ(shown(v, AtmosPascals), "6894757.29");     // 6894757.293
    v = typeIn({{AtmosMHz, 2}});
    EXPECT_EQ(shown(v, AtmosHz), "2000000.0");
    EXPECT_EQ(shown(v, AtmosGHz), "0.002000000");
}

TEST(AtmosSound, UndefinedInputsEmptyTheResults)
{
    struct Case {
        std::initializer_list<std::pair<AtmosField, long double>> entries;
        const char *problem;
    };
    const Case cases[] = {
        {{{AtmosStandardAtm, 1}, {AtmosHz, 1000}}, "The air temperature must be above absolute zero (0 \u00b0K)."},
        {{{AtmosCelsius, -300}, {AtmosStandardAtm, 1}}, "The air temperature must be above absolute zero (0 \u00b0K)."},
        {{{AtmosKelvin, 293.2L}, {AtmosHz, 1000}}, "The air pressure must be greater than zero."},
        {{{AtmosKelvin, 293.2L}, {AtmosPascals, -5}}, "The air pressure must be greater than zero."},
    };
    for (const Case &c : cases) {
        AtmosValues v{};
        v[AtmosDbPerKm] = 4.2L;   // an earlier result must not stay
        QString problem;
        for (const auto &[field, value] : c.entries) {
            v[field] = value;
            problem = atmosKeyUp(v, field);
        }
        EXPECT_EQ(problem, QString::fromUtf8(c.problem));
        EXPECT_TRUE(std::isnan(v[AtmosDbPerKm]));
        EXPECT_TRUE(std::isnan(v[AtmosDbPerMi]));
    }
}

TEST(AtmosSound, Report)
{
    FieldTexts t;
    const char *texts[] = {"101325.00", "14.70", "101325.00", "1.000000", "1.033227", "1.013250", "20.0", "68.0",
                           "293.2", "527.7", "70.00", "1000.0", "0.000001000", "0.001000", "4.98875077", "8.02861612"};
    for (int f = 0; f < AtmosFieldCount; ++f)
        t.set(AtmosFieldNames[f], texts[f]);
    const Report r = atmosSoundReport(t);
    const QStringList lines = {
        " ATMOSPHERIC SOUND ABSORPTION CALCULATION", " --- Air Pressure --- ", " Pascals (Pa): 101325",
        " Pounds per square inch (psi): 14.7", QString::fromUtf8(" Newtons per square meter (N/m\u00b2): 101325"),
        " Standard Atmospheres (atm): 1", " Metric Atmospheres (atm): 1.033227", " Bars (b): 1.01325",
        " --- Relative Humidity --- ", " Relative Humidity, %: 70", " --- Air Temperature (Ambient Degrees) --- ",
        QString::fromUtf8(" Celsius (\u00b0C): 20"), QString::fromUtf8(" Fahrenheit (\u00b0F): 68"),
        QString::fromUtf8(" Kelvin (\u00b0K): 293.2"), QString::fromUtf8(" Rankine (\u00b0R): 527.7"),
        " --- Frequency of Sound --- ", " Hertz (Hz): 1000", " Gigahertz (GHz): 1E-6", " Megahertz (MHz): 0.001",
        " --- Sound Absorption (Attenuation) --- ", " Decibels per kilometer (dB/km): 4.98875077",
        " Decibels per international mile (dB/mi.): 8.02861612"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), QStringList({" ", QString(48, '*'), " "}) + lines);
}

} // namespace
