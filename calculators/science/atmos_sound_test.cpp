/*
 * Tests the sound absorption logic without a window. Most cases type texts into a sheet built from
 * the window's design, let atmosTyped recompute after each entry, and read back what the fields
 * show. The comparison with the standard calls absorptionDbPerMetre directly, and the report test
 * starts from fixed texts, so a failure there does not depend on the typing path.
 */
#include "calculators/science/atmos_sound.h"
#include "calculators/science/science_testing.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::science;

namespace {

std::string atmosSoundShown(const Sheet &s, AtmosField f)
{
    // Reads the text and not the number, so the rounding to the field's decimals is tested too.
    return s.text(QString::fromLatin1(AtmosFieldNames[f])).toStdString();
}

// Types the texts into the fields in order, each followed by its key release.
Sheet atmosSoundTypeIn(std::initializer_list<std::pair<AtmosField, const char *>> entries)
{
    // Every call starts from a fresh sheet, so no value carries over from one case to the next.
    Sheet s = openingSheet(atmosSoundDesign());
    // The field is used twice: its name says where the text goes, and its enum value tells
    // atmosTyped which unit was the source of the change.
    for (const auto &[field, text] : entries)
        typeOn(s, AtmosFieldNames[field], QString::fromLatin1(text), [f = field](Sheet &sheet) { atmosTyped(sheet, f); });
    return s;
}

TEST(AtmosSound, WorkedExamples)
{
    // A null perMi means the mile figure is not checked for that case.
    struct Case {
        const char *kelvin, *atm, *rh, *hz;
        const char *perKm, *perMi;
    };
    // The cases move one condition or more away from the first: half the pressure, dry air, colder
    // air at a higher frequency, and 0 Hz. The last must show a zero, not an empty field, because
    // silence at 0 Hz is a valid result.
    const Case cases[] = {
        // Per international mile of 1.609344 km, from the unrounded dB/km (python3:
        // 4.98875076717 * 1.609344 = 8.0286161146; the nautical-sized mile of
        // 1.85204 km gave 9.23937396).
        {"293.2", "1", "70", "1000", "4.98875077", "8.02861611"},
        {"293.2", "0.5", "70", "1000", "5.03286232", "8.09960678"},
        {"293.2", "1", "0", "1000", "1.53112330", nullptr},
        {"273.2", "1", "50", "4000", "71.41575338", nullptr},
        {"293.2", "1", "70", "0", "0.00000000", "0.00000000"},
    };
    for (const Case &c : cases) {
        const Sheet v = atmosSoundTypeIn({{AtmosKelvin, c.kelvin}, {AtmosStandardAtm, c.atm}, {AtmosRH, c.rh}, {AtmosHz, c.hz}});
        EXPECT_EQ(atmosSoundShown(v, AtmosDbPerKm), c.perKm) << c.kelvin << " " << c.atm << " " << c.rh;
        if (c.perMi) {
            EXPECT_EQ(atmosSoundShown(v, AtmosDbPerMi), c.perMi);
        }
    }
    // 20 degrees Celsius is 293.15 K, taken unrounded (the field shows 293.2).
    const Sheet c = atmosSoundTypeIn({{AtmosCelsius, "20"}, {AtmosStandardAtm, "1"}, {AtmosRH, "70"}, {AtmosHz, "1000"}});
    // 293.15 has two decimals and the field has one, hence 293.2 here although the calculation
    // keeps 293.15.
    EXPECT_EQ(atmosSoundShown(c, AtmosKelvin), "293.2");
    // Compares the stored number, since the shown text would hide small differences. The factor
    // 1000 takes dB per metre to dB per kilometre, and the tolerance is far too tight for a
    // temperature that had been rounded to 293.2.
    EXPECT_NEAR(double(*c["dBperKm"]), double(absorptionDbPerMetre(293.15L, 1, 70, 1000)) * 1000, 1e-12);
}

TEST(AtmosSound, AgreesWithTheStandardsTable)
{
    // ISO 9613-2, Table 2: attenuation coefficients in dB/km at the exact
    // octave-band mid-frequencies 1000 x 10^(3k/10) Hz (101.325 kPa), rounded to
    // 0.1 dB/km (to 3 figures above 100).
    struct Row {
        long double celsius, rh;
        // One figure for each of the eight frequencies in hz, lowest first.
        double perKm[8];
    };
    const Row rows[] = {
        {10, 70, {0.1, 0.4, 1.0, 1.9, 3.7, 9.7, 32.8, 117}},
        {20, 70, {0.1, 0.3, 1.1, 2.8, 5.0, 9.0, 22.9, 76.6}},
        {30, 70, {0.1, 0.3, 1.0, 3.1, 7.4, 12.7, 23.1, 59.3}},
        {15, 50, {0.1, 0.5, 1.2, 2.2, 4.2, 10.8, 36.2, 129}},
    };
    long double hz[8];
    // Index 4 is 1000 Hz exactly; index 0 gives 1000 * 10^-1.2, about 63.1 Hz, and index 7 gives
    // 1000 * 10^0.9, about 7943 Hz.
    for (int i = 0; i < 8; ++i)
        hz[i] = 1000 * std::pow(10.0L, 3 * (i - 4) / 10.0L);
    for (const Row &row : rows)
        for (int i = 0; i < 8; ++i) {
            const double a = double(absorptionDbPerMetre(273.15L + row.celsius, 1, row.rh, hz[i])) * 1000;
            // Half a unit of the last printed digit: 0.5 for 117 and 129, which are whole numbers,
            // and 0.05 for the rest. The extra 1e-9 absorbs floating-point error when a value lies
            // right on the rounding edge.
            const double tolerance = row.perKm[i] >= 100 ? 0.5 : 0.05 + 1e-9;
            EXPECT_NEAR(a, row.perKm[i], tolerance) << double(row.celsius) << " C, " << double(row.rh) << " %, "
                                                    << double(hz[i]) << " Hz";
        }
}

TEST(AtmosSound, UnitGroups)
{
    Sheet v = atmosSoundTypeIn({{AtmosStandardAtm, "1"}});
    // The standard atmosphere is missing from this list because it is the unit typed in.
    const std::pair<AtmosField, const char *> pressure[] = {
        {AtmosPascals, "101325.00"}, {AtmosPSI, "14.70"}, {AtmosNewton, "101325.00"},
        {AtmosMetricAtm, "1.033227"}, {AtmosBar, "1.013250"}};   // GNU units: 101325 Pa = 1.033227453 at
    for (const auto &[f, text] : pressure)
        EXPECT_EQ(atmosSoundShown(v, f), text) << AtmosFieldNames[f];

    v = atmosSoundTypeIn({{AtmosCelsius, "20"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosFahrenheit), "68.0");
    // 293.15 * 1.8 = 527.67 shows as 527.7. Going through the rounded 293.2 would give 527.76 and
    // show 527.8, so this line also guards the unrounded conversion.
    EXPECT_EQ(atmosSoundShown(v, AtmosRankine), "527.7");
    EXPECT_EQ(atmosSoundShown(v, AtmosKelvin), "293.2");

    v = atmosSoundTypeIn({{AtmosHz, "1000"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosGHz), "0.000001000");
    EXPECT_EQ(atmosSoundShown(v, AtmosMHz), "0.001000");

    // Independent: GNU units, 1 psi = 6894.7573 Pa, 212 F = 373.15 K = 671.67 R.
    v = atmosSoundTypeIn({{AtmosPSI, "1"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosPascals), "6894.76");
    v = atmosSoundTypeIn({{AtmosFahrenheit, "212"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosCelsius), "100.0");
    EXPECT_EQ(atmosSoundShown(v, AtmosRankine), "671.7");
    // 1 metric atmosphere = 1 kgf/cm2 = 98066.5 Pa = 14.22334 psi (GNU units).
    v = atmosSoundTypeIn({{AtmosMetricAtm, "1"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosPascals), "98066.50");
    EXPECT_EQ(atmosSoundShown(v, AtmosPSI), "14.22");
    EXPECT_EQ(atmosSoundShown(v, AtmosStandardAtm), "0.967841");   // 98066.5 / 101325 = 0.9678411
    v = atmosSoundTypeIn({{AtmosPSI, "20"}});
    EXPECT_EQ(atmosSoundShown(v, AtmosPascals), "137895.15");      // 137895.1459
    v = atmosSoundTypeIn({{AtmosMHz, "0.5"}});
    // Typing in megahertz must fill both other units, upwards to hertz and downwards to gigahertz.
    EXPECT_EQ(atmosSoundShown(v, AtmosHz), "500000.0");
    EXPECT_EQ(atmosSoundShown(v, AtmosGHz), "0.000500000");
}

TEST(AtmosSound, NoAttenuationFromNonsense)
{
    // No temperature, no pressure, a pressure or temperature out of range or
    // emptied: no figure, and an earlier one does not stay.
    struct Case {
        // The aggregate initialisation of cases keeps the lists' backing arrays alive as long as
        // cases itself. A Case copied out of it would still point into those arrays.
        std::initializer_list<std::pair<AtmosField, const char *>> entries;
    };
    // The last entry of each case is the one that must leave no figure. 0 K lies within the Kelvin
    // field's range and still gives none; in the fifth case the second frequency replaces the
    // first.
    const Case cases[] = {
        {{{AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosKelvin, "0"}}},
        {{{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosCelsius, "-300"}}},
        {{{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosPascals, "-5"}}},
        {{{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosRH, "120"}}},
        {{{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosHz, "1e300"}}},
        {{{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosHz, "1000"}, {AtmosBar, ""}}},
    };
    for (const Case &c : cases) {
        const Sheet v = atmosSoundTypeIn(c.entries);
        // Empty, and not 0.00000000, which is the genuine answer for 0 Hz.
        EXPECT_EQ(atmosSoundShown(v, AtmosDbPerKm), "");
        EXPECT_EQ(atmosSoundShown(v, AtmosDbPerMi), "");
    }
    // The top of the range, 1 MHz, still gives a figure.
    const Sheet top = atmosSoundTypeIn({{AtmosKelvin, "293.2"}, {AtmosStandardAtm, "1"}, {AtmosRH, "70"}, {AtmosMHz, "1"}});
    // Wide bounds on purpose: they check that a figure of the right size appears at the limit, not
    // its digits.
    EXPECT_GT(*top["dBperKm"], 100000);
    EXPECT_LT(*top["dBperKm"], 200000);
}

TEST(AtmosSound, Report)
{
    FieldTexts t;
    // The texts stand in the order of the AtmosField values, one for each field up to
    // AtmosFieldCount, because the loop pairs them by index. A new field needs its text at the
    // same position.
    const char *texts[] = {"101325.00", "14.70", "101325.00", "1.000000", "1.033227", "1.013250", "20.0", "68.0",
                           "293.2", "527.7", "70.00", "1000.0", "0.000001000", "0.001000", "4.98875077", "8.02861611"};
    for (int f = 0; f < AtmosFieldCount; ++f)
        t.set(AtmosFieldNames[f], texts[f]);
    const Report r = atmosSoundReport(t);
    // The report drops trailing zeros (14.70 becomes 14.7) and writes 0.000001000 as 1E-6. It also
    // puts humidity before temperature, unlike the order of the fields.
    const QStringList lines = {
        " ATMOSPHERIC SOUND ABSORPTION CALCULATION", " --- Air Pressure --- ", " Pascals (Pa): 101325",
        " Pounds per square inch (psi): 14.7", QString::fromUtf8(" Newtons per square meter (N/m\u00b2): 101325"),
        " Standard Atmospheres (atm): 1", " Metric Atmospheres (atm): 1.033227", " Bars (b): 1.01325",
        " --- Relative Humidity --- ", " Relative Humidity, %: 70", " --- Air Temperature (Ambient Degrees) --- ",
        QString::fromUtf8(" Celsius (\u00b0C): 20"), QString::fromUtf8(" Fahrenheit (\u00b0F): 68"),
        QString::fromUtf8(" Kelvin (\u00b0K): 293.2"), QString::fromUtf8(" Rankine (\u00b0R): 527.7"),
        " --- Frequency of Sound --- ", " Hertz (Hz): 1000", " Gigahertz (GHz): 1E-6", " Megahertz (MHz): 0.001",
        " --- Sound Absorption (Attenuation) --- ", " Decibels per kilometer (dB/km): 4.98875077",
        " Decibels per international mile (dB/mi.): 8.02861611"};
    EXPECT_EQ(r.clipboardLines(), lines);
    // The file and the printer get three lines ahead of the report, a row of 48 stars between two
    // blanks; the clipboard gets the bare lines.
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), QStringList({" ", QString(48, '*'), " "}) + lines);
}

} // namespace
