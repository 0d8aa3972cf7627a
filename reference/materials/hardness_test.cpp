#include "reference/materials/hardness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace velmar;
using namespace velmar::materials;

namespace {

int metalIndex(const char *name)
{
    const auto metals = hardnessMetals();
    for (int i = 0; i < int(metals.size()); ++i)
        if (QString::fromUtf8(metals[i].name) == QString::fromUtf8(name))
            return i;
    return -1;
}

int scaleIndex(int metal, const char *name)
{
    const auto scales = hardnessMetals()[metal].scales;
    for (int i = 0; i < int(scales.size()); ++i)
        if (QString::fromUtf8(scales[i].name) == QString::fromUtf8(name))
            return i;
    return -1;
}

struct Case {
    const char *metal;
    const char *from;
    const char *to;
    double x;
    bool warning;
    double value;   // unrounded result (when no warning)
    const char *shown;
};

// Worked examples and edge cases. The expected grid values come from solving
// the linear formulas by hand (bc -l): 1.19007·y − 5.60725 = 100 gives
// y = 88.7404, first grid value 88.75; (40 + 32.0806) / 1.30193 = 55.3644,
// grid value 55.37; (100 − 3.76211) / 0.825368 = 116.59998, grid value 116.60.
TEST(HardnessConversion, WorkedExamplesAndLimits)
{
    const Case cases[] = {
        {"Cartridge Brass", "Vickers hardness", "Brinell hardness (10-mm steel ball, 500 kgf)", 100, false, 88.75, "89"},
        {"Cartridge Brass", "Brinell hardness (10-mm steel ball, 500 kgf)", "Vickers hardness", 42, false, 44.37569, "44"},
        {"Cartridge Brass", "Brinell hardness (10-mm steel ball, 500 kgf)", "Vickers hardness", 169, false,
         -5.60725 + 1.19007 * 169, "196"},
        {"Cartridge Brass", "Brinell hardness (10-mm steel ball, 500 kgf)", "Vickers hardness", 41.9, true, 0, ""},
        {"Cartridge Brass", "Brinell hardness (10-mm steel ball, 500 kgf)", "Vickers hardness", 169.1, true, 0, ""},
        // the same scale on both sides copies the number, even out of range
        {"Cartridge Brass", "Vickers hardness", "Vickers hardness", 500, false, 500, "500"},
        {"White Iron (Alloyed)", "Rockwell C hardness", "Rockwell C hardness", -3, false, -3, "-3"},
        {"Steel (Non Austenitic to Rockwell C)", "Rockwell C hardness", "Rockwell D hardness", 40, false, 55.37, "55"},
        {"Steel (Non Austenitic to Rockwell C)", "Rockwell C hardness",
         "Brinell hardness (10 mm carbide ball, 3000 kgf)", 60, true, 0, ""},
        {"Wrought Aluminum", "Brinell hardness (10 mm steel ball, 500 kgf)", "Vickers hardness", 100, false, 116.60,
         "117"},
        // a reference value past the result range of the reference scale
        {"Steel (Non Austenitic to Rockwell B)", "Rockwell A hardness", "Rockwell B hardness", 61.6, true, 0, ""},
        // a reference value below where the target scale begins: Vickers 45 of
        // brass is under Rockwell B 10 (the start of its scale, about HV 61), and
        // Brinell 77 of a nickel alloy under Rockwell D 21 (about HV 145); no
        // clamped 10 or 21 is shown
        {"Cartridge Brass", "Vickers hardness", "Rockwell B hardness", 45, true, 0, ""},
        {"Nickel Alloy", "Brinell hardness (10-mm steel ball, 3000 kgf)", "Rockwell D hardness", 77, true, 0, ""},
        // ... while one within the step below the start is found there: Rockwell B
        // 9.99 and 10 of brass are HV 60.8446 and 60.8497
        {"Cartridge Brass", "Vickers hardness", "Rockwell B hardness", 60.847, false, 10, "10"},
        {"Cartridge Brass", "Vickers hardness", "Rockwell B hardness", 60.84, true, 0, ""},
        // copper Rockwell 30T at the top of its range is where the other copper
        // scales end, near HV 130 (bc -l with x² coefficient 1.85833e-6)
        {"Copper (102 - 142)", "Rockwell 30T hardness, 0.040 in. strip", "Vickers hardness (1 kgf)", 69.5, false,
         131.01397926107943, "131"},
        // steel Scleroscope 80 is HRC 59.5 (bc -l); Scleroscope 20 and 45N 10 lie
        // below HRC 20, where the table's scales begin
        {"Steel (Non Austenitic to Rockwell C)", "Scleroscope hardness", "Rockwell C hardness", 80, false, 59.51658,
         "60"},
        {"Steel (Non Austenitic to Rockwell C)", "Scleroscope hardness", "Vickers hardness", 20, true, 0, ""},
        {"Steel (Non Austenitic to Rockwell C)", "Rockwell 45N hardness", "Vickers hardness", 10, true, 0, ""},
    };
    for (const Case &c : cases) {
        const int m = metalIndex(c.metal);
        ASSERT_GE(m, 0) << c.metal;
        const int f = scaleIndex(m, c.from), t = scaleIndex(m, c.to);
        ASSERT_GE(f, 0) << c.from;
        ASSERT_GE(t, 0) << c.to;
        const HardnessResult r = convertHardness(m, f, t, c.x);
        EXPECT_EQ(r.warning, c.warning) << c.metal << ": " << c.from << " " << c.x << " to " << c.to;
        if (!c.warning) {
            EXPECT_NEAR(double(r.value), c.value, 1e-9) << c.metal << ": " << c.to;
            EXPECT_EQ(QString::number(std::round(double(r.value))), QString::fromLatin1(c.shown));
        }
    }
}

// HRC 40 of a non-austenitic steel on every scale of its table, against the
// published conversion table ASTM E140 (Table 1, non-austenitic steels):
// HB 371 (steel and carbide ball), HV 392, HK 402, HRA 70.5. The window shows
// whole numbers; they agree within 2.
TEST(HardnessConversion, SteelRockwellC40AgreesWithTheE140Table)
{
    const int m = metalIndex("Steel (Non Austenitic to Rockwell C)");
    const int from = scaleIndex(m, "Rockwell C hardness");
    const struct {
        const char *scale;
        double published;
    } rows[] = {
        {"Brinell hardness (10 mm steel ball, 3000 kgf)", 371},
        {"Brinell hardness (10 mm carbide ball, 3000 kgf)", 371},
        {"Vickers hardness", 392},
        {"Knoop hardness (500 gf)", 402},
        {"Rockwell A hardness", 70.5},
    };
    for (const auto &row : rows) {
        const HardnessResult r = convertHardness(m, from, scaleIndex(m, row.scale), 40);
        ASSERT_FALSE(r.warning) << row.scale;
        EXPECT_NEAR(double(r.value), row.published, 2.0) << row.scale;
    }
}

// Every scale of every table, with numbers across its input range: a number on
// the scale goes to the reference scale and back onto the scale's grid, landing
// within one grid step above where it started, and that grid value is the first
// one whose reference value reaches it (the one below falls short).
TEST(HardnessConversion, EveryRowRoundTripsThroughItsReferenceScaleWithinOneStep)
{
    for (int m = 0; m < HardnessMetalCount; ++m) {
        const auto scales = hardnessMetals()[m].scales;
        int reference = -1;
        for (int i = 0; i < int(scales.size()); ++i)
            if (scales[i].formula == HardnessFormula::Reference)
                reference = i;
        ASSERT_GE(reference, 0);
        for (int t = 0; t < int(scales.size()); ++t) {
            const HardnessScale &s = scales[t];
            if (t == reference)
                continue;
            int checked = 0;
            for (int k = 0; k <= 40; ++k) {
                // halfway between two grid values, so float noise at a grid value decides nothing
                const long double x0 = s.inputLow + (s.inputHigh - s.inputLow) * k / 40;
                const long double x = s.searchStart + (std::floor((x0 - s.searchStart) / s.step) + 0.5L) * s.step;
                if (x < s.inputLow || x > s.inputHigh || x < s.searchStart)
                    continue;
                const HardnessResult there = convertHardness(m, t, reference, x);
                if (there.warning)
                    continue;
                const HardnessResult back = convertHardness(m, reference, t, there.value);
                if (back.warning)
                    continue;
                ++checked;
                EXPECT_GE(double(back.value), double(x) - 1e-9) << scales[t].name << " x=" << double(x);
                EXPECT_LT(double(back.value), double(x + s.step) + 1e-9) << hardnessMetals()[m].name << ": "
                                                                          << s.name << " x=" << double(x);
                long double below = 0;
                if (back.value - s.step >= s.searchStart && referenceValue(s, back.value - s.step, below)) {
                    EXPECT_LT(double(below), double(there.value)) << s.name;
                }
            }
            EXPECT_GT(checked, 0) << hardnessMetals()[m].name << ": " << s.name;
        }
    }
}

// The scales of one metal describe the same range of hardness: the two ends of
// every scale's input range lie, on the reference scale, within 5 % of the
// reference scale's own input range. This cross-checks each row's formula and
// range against the other rows of its table.
TEST(HardnessTables, EveryInputRangeSpansTheReferenceRange)
{
    for (const HardnessMetal &metal : hardnessMetals()) {
        const HardnessScale *reference = nullptr;
        for (const HardnessScale &s : metal.scales)
            if (s.formula == HardnessFormula::Reference)
                reference = &s;
        ASSERT_NE(reference, nullptr) << metal.name;
        const long double low = reference->inputLow * 0.95L, high = reference->inputHigh * 1.05L;
        for (const HardnessScale &s : metal.scales) {
            long double atLow = 0, atHigh = 0;
            ASSERT_TRUE(referenceValue(s, s.inputLow, atLow) && referenceValue(s, s.inputHigh, atHigh)) << s.name;
            EXPECT_GE(double(atLow), double(low)) << metal.name << ": " << s.name << " at " << double(s.inputLow);
            EXPECT_LE(double(atHigh), double(high)) << metal.name << ": " << s.name << " at " << double(s.inputHigh);
        }
    }
}

// Every formula rises over its input range, so a search finds one answer.
TEST(HardnessTables, FormulasRiseOverTheirInputRanges)
{
    for (const HardnessMetal &metal : hardnessMetals())
        for (const HardnessScale &s : metal.scales) {
            long double previous = -1e30L;
            for (int k = 0; k <= 200; ++k) {
                const long double x = s.inputLow + (s.inputHigh - s.inputLow) * k / 200;
                long double v = 0;
                ASSERT_TRUE(referenceValue(s, x, v)) << metal.name << ": " << s.name;
                EXPECT_GT(v, previous) << metal.name << ": " << s.name << " at " << double(x);
                previous = v;
            }
        }
}

TEST(HardnessTables, ListsOfTheTenMetals)
{
    const struct {
        const char *metal;
        int scales;
        const char *first;
        const char *last;
    } rows[] = {
        {"Cartridge Brass", 7, "Brinell hardness (10-mm steel ball, 500 kgf)", "Vickers hardness"},
        {"Copper (102 - 142)", 12, "Brinell hardness (2-mm steel ball, 20 kgf, 0.040 in. strip)", "Vickers hardness (1 kgf)"},
        {"High-Nickel Alloy", 17, "Brinell hardness (10-mm steel ball, 3000 kgf)", "Vickers hardness"},
        {"Nickel Alloy", 17, "Brinell hardness (10-mm steel ball, 3000 kgf)", "Vickers hardness"},
        {"Stainless Steel Sheet (Austenitic to Rockwell B)", 5, "Rockwell A hardness", "Rockwell 45T hardness"},
        {"Stainless Steel Sheet (Austenitic to Rockwell C)", 5, "Rockwell A hardness", "Rockwell 45N hardness"},
        {"Steel (Non Austenitic to Rockwell B)", 8, "Brinell hardness (10 mm steel ball, 3000 kgf)", "Vickers hardness"},
        {"Steel (Non Austenitic to Rockwell C)", 11, "Brinell hardness (10 mm steel ball, 3000 kgf)", "Vickers hardness"},
        {"White Iron (Alloyed)", 3, "Brinell hardness (10 mm tungsten carbide ball, 3000 kgf)", "Vickers hardness"},
        {"Wrought Aluminum", 8, "Brinell hardness (10 mm steel ball, 500 kgf)", "Vickers hardness"},
    };
    ASSERT_EQ(hardnessMetals().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const HardnessMetal &m = hardnessMetals()[i];
        EXPECT_STREQ(m.name, rows[i].metal);
        ASSERT_EQ(int(m.scales.size()), rows[i].scales) << m.name;
        EXPECT_STREQ(m.scales.front().name, rows[i].first);
        EXPECT_STREQ(m.scales.back().name, rows[i].last);
    }
}

TEST(HardnessConversion, BadPositionsAndSearchesPastTheFormulaWarn)
{
    EXPECT_TRUE(convertHardness(-1, 0, 1, 50).warning);
    EXPECT_TRUE(convertHardness(10, 0, 1, 50).warning);
    EXPECT_TRUE(convertHardness(0, 0, 7, 50).warning);
    // A reference value no Rockwell B number of brass reaches: the search stops
    // at the end of the formula instead of running on.
    const HardnessScale &rockwellB = hardnessMetals()[0].scales[1];
    EXPECT_TRUE(searchScale(rockwellB, 1e9L).warning);
}

TEST(HardnessReport, SixLines)
{
    const Report r = hardnessReport({{"MetalTypeCombo", "Cartridge Brass"},
                                     {"HardFromEdit", "100.0"},
                                     {"HardFromUnit", "Vickers hardness"},
                                     {"HardToEdit", "89"},
                                     {"HardToUnit", "Brinell hardness (10-mm steel ball, 500 kgf)"}});
    const QStringList lines = {" METAL HARDNESS",
                               " Metal Type: Cartridge Brass",
                               " ------- ",
                               " 100.0 Vickers hardness",
                               " Converts To",
                               " 89 Brinell hardness (10-mm steel ball, 500 kgf)"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace

// The handlers on the window's own sheet.
TEST(HardnessSheet, ConvertsWarnsAndEmpties)
{
    Sheet s = designSheet(hardnessDesign());
    hardnessOpened(s);
    ASSERT_EQ(s.items("MetalTypeCombo").first(), "Cartridge Brass");
    EXPECT_EQ(s.items("HardFromUnit").size(), 7);
    EXPECT_EQ(s.text("HardToEdit"), "") << "no result before any input";
    // Cartridge brass, Vickers 100 to Brinell: 88.80, shown as 89.
    s.setIndex("HardFromUnit", 6);
    s.setIndex("HardToUnit", 0);
    s.type("HardFromEdit", 100);
    hardnessCalculate(s);
    EXPECT_EQ(s.text("HardToEdit"), "89");
    EXPECT_EQ(s.text("FromWarning"), "");
    // Outside the Vickers scale (45 to 196): both warnings, no result.
    s.type("HardFromEdit", 200);
    hardnessCalculate(s);
    EXPECT_EQ(s.text("HardToEdit"), "");
    EXPECT_FALSE(s.text("FromWarning").isEmpty());
    EXPECT_FALSE(s.text("ToWarning").isEmpty());
    // Empty, or outside the window's range: no result and no warning.
    for (const char *typed : {"", "-5", "1e300"}) {
        s.type("HardFromEdit", QString::fromLatin1(typed));
        hardnessCalculate(s);
        EXPECT_EQ(s.text("HardToEdit"), "") << typed;
        EXPECT_EQ(s.text("FromWarning"), "") << typed;
    }
    // Another metal: its scales, the first chosen, the number back to 0.
    s.type("HardFromEdit", 100);
    s.setIndex("MetalTypeCombo", 7);
    metalTypeChosen(s);
    EXPECT_EQ(s.items("HardFromUnit").size(), 11);
    EXPECT_EQ(s.index("HardToUnit"), 0);
    EXPECT_EQ(s.text("HardFromEdit"), "0.0");
    EXPECT_EQ(largestHardnessInput(), 1000);
}
