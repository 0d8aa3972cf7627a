/*
 * Checks the colour code model and its report with no window involved. Each test feeds palette
 * button numbers to ColourCode::pick() and compares the texts and band colours it then returns.
 * Resistor and capacitor readings come from the same picks, so the tests look at both sides
 * together and at the places where they differ. The last two tests cover number formatting and the
 * four layouts of the report, which is built from the display texts alone.
 */
#include "calculators/engineering/colour_code.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

// Buttons by palette: figures 1-10 / 11-20 (black..white), multipliers 21-32
// (black .. violet, silver, gold, grey, white), tolerances 33-41 (N, black,
// silver, orange, green, grey, gold, brown, red), temperature 43-52.
ColourCode picked(std::initializer_list<int> buttons)
{
    // Starts from an unpicked object on each call, so no band carries over from one table row to
    // the next.
    ColourCode c;
    for (int b : buttons)
        c.pick(b);
    return c;
}

TEST(ColourCode, ButtonsAndPalettes)
{
    // The numbers run from 1 to 52 with 42 left out, which makes 51 buttons. A lookup of 42 must
    // therefore give nullptr rather than a neighbour.
    ASSERT_EQ(colourButtons().size(), 51u);
    EXPECT_EQ(colourButton(42), nullptr);
    EXPECT_EQ(colourButton(5)->colour, colours::Yellow);
    EXPECT_EQ(colourButton(30)->colour, colours::Gold);
    EXPECT_EQ(colourButton(33)->palette, Palette::Tolerance);
    EXPECT_EQ(colourButton(52)->colour, colours::White);
    EXPECT_EQ(colourButton(52)->palette, Palette::Temperature);
}

TEST(ColourCode, ValuesAndTolerances)
{
    // Independent values: standard readings of IEC 60062 (yellow-violet-red-gold
    // 4.7 kOhm 5 %, brown-black-orange 10 kOhm 20 %, red-red-brown-silver
    // 220 Ohm 10 %, grey multiplier 10^8, white 10^9).
    const struct {
        // Buttons stand in the order first figure, second figure, multiplier, tolerance. Yellow 5
        // gives 4, violet 18 gives 7 and red 23 gives a factor of 100, hence 4,700. A row with
        // three buttons leaves the tolerance unpicked, which reads "0" and not empty. The
        // capacitor has its own multipliers: yellow counts as 1 (47), grey as 0.01 (0.47) and
        // white as 0.1 (1).
        const char *name;
        std::initializer_list<int> buttons;
        const char *rValue, *rTol, *cValue, *cTol;
    } cases[] = {
        {"yellow violet red gold", {5, 18, 23, 39}, "4,700", "5", "4,700", "20"},
        {"yellow multiplier", {5, 18, 25, 39}, "470,000", "5", "47", "20"},
        {"brown black orange, no band", {2, 11, 24, 33}, "10,000", "20", "10,000", "20"},
        {"red red brown silver", {3, 13, 22, 35}, "220", "10", "220", "20"},
        {"brown black silver multiplier", {2, 11, 29}, "0.1", "0", "10", "0"},
        {"grey multiplier", {5, 18, 31}, "4,700,000,000", "0", "0.47", "0"},
        {"white multiplier", {2, 11, 32}, "10,000,000,000", "0", "1", "0"},
        {"brown tolerance", {2, 11, 22, 40}, "100", "1", "100", "1"},
        {"red tolerance", {2, 11, 22, 41}, "100", "2", "100", "2"},
        {"orange tolerance", {2, 11, 22, 36}, "100", "0.05", "100", "10"},
        {"green tolerance", {2, 11, 22, 37}, "100", "0.5", "100", "5"},
        {"grey tolerance", {2, 11, 22, 38}, "100", "0.01", "100", "0.25"},
        // Below 10 pF the capacitor's tolerance band means picofarads.
        {"5 pF black", {1, 16, 21, 34}, "5", "20", "5", "2.0"},
        {"5 pF green", {1, 16, 21, 37}, "5", "0.5", "5", "0.5"},
        {"5 pF grey", {1, 16, 21, 38}, "5", "0.01", "5", "0.25"},
        {"5 pF brown", {1, 16, 21, 40}, "5", "1", "5", "0.1"},
        {"5 pF orange", {1, 16, 21, 36}, "5", "0.05", "5", "1.0"},
    };
    // The row's name is appended to a failure, since the line number is the same for the whole
    // table.
    for (const auto &c : cases) {
        const ColourCode code = picked(c.buttons);
        EXPECT_EQ(code.RValue(), c.rValue) << c.name;
        EXPECT_EQ(code.RTol(), c.rTol) << c.name;
        EXPECT_EQ(code.CValue(), c.cValue) << c.name;
        EXPECT_EQ(code.CTol(), c.cTol) << c.name;
    }
}

TEST(ColourCode, CapacitorToleranceFollowsTheValueRange)
{
    // The tolerance picked at 5 pF shows in picofarads; once the value reaches
    // 10 pF or more the same band shows its percentage again.
    ColourCode code = picked({1, 16, 21, 34});
    EXPECT_EQ(code.CTol(), "2.0");
    // A second pick in the same palette replaces the first, so 05 becomes 15. The tolerance is not
    // picked again, so CTol() has to follow the present value and not the one at the time of the
    // pick.
    code.pick(2);   // first figure brown: 15 pF
    EXPECT_EQ(code.CValue(), "15");
    EXPECT_EQ(code.CTol(), "20");
    // Back at 5 pF the picofarad reading returns, which shows that the tolerance band itself was
    // kept.
    code.pick(1);
    EXPECT_EQ(code.CTol(), "2.0");
}

TEST(ColourCode, BandsAndDisplays)
{
    ColourCode code;
    EXPECT_TRUE(code.RValue().isEmpty());
    EXPECT_TRUE(code.CTol().isEmpty());
    EXPECT_EQ(code.band("R1"), colours::Body);
    code.pick(5);
    // Bands not yet picked count as figure 0 and multiplier 1: yellow alone reads 4, 0, times 1.
    EXPECT_EQ(code.RValue(), "40") << "the first pick fills the displays";
    EXPECT_EQ(code.RTol(), "0");
    EXPECT_EQ(code.band("R1"), colours::Yellow);
    // One figure pick paints both drawings. The names are shifted by one because C1 is the
    // temperature band.
    EXPECT_EQ(code.band("C2"), colours::Yellow);
    code.pick(25);   // yellow multiplier: the capacitor has none, its band is black
    EXPECT_EQ(code.band("R3"), colours::Yellow);
    EXPECT_EQ(code.band("C4"), colours::Black);
    code.pick(33);   // "N": no fourth resistor band
    EXPECT_FALSE(code.resistorToleranceBandShown());
    EXPECT_EQ(code.band("C5"), colours::Black);
    EXPECT_EQ(code.RTol(), "20");
    EXPECT_EQ(code.CTol(), "20");
    code.pick(39);
    EXPECT_TRUE(code.resistorToleranceBandShown());
    EXPECT_EQ(code.band("R4"), colours::Gold);
    // Kept to show that a temperature pick leaves the resistor alone.
    const QString before = code.RValue();
    code.pick(44);   // temperature coefficient: only C1 and its text
    EXPECT_EQ(code.band("C1"), colours::Brown);
    EXPECT_EQ(code.CCoValue(), "-30");
    EXPECT_EQ(code.RValue(), before);
    code.pick(52);
    EXPECT_EQ(code.CCoValue(), "+500");
}

TEST(ColourCode, ValueFormat)
{
    EXPECT_EQ(formatBandValue(4700), "4,700");
    EXPECT_EQ(formatBandValue(0.1L), "0.1");
    EXPECT_EQ(formatBandValue(0), "0");
    // Rounding to two decimals comes before grouping: 999.999 becomes 1000.00, gains its comma and
    // loses the empty decimals. In the next case .125 rounds up to 13, with the separators passed
    // in.
    EXPECT_EQ(formatBandValue(999.999L), "1,000");
    EXPECT_EQ(formatBandValue(1234567.125L, QChar(0xa0), QLatin1Char(',')), QString("1\u00a0234\u00a0567,13"));
}

TEST(ColourCode, ReportLines)
{
    const ColourCode code = picked({5, 18, 23, 39, 43});
    const Report r = colourCodeReport({{"RValue", code.RValue()}, {"RTol", code.RTol()}, {"CValue", code.CValue()},
                                       {"CTol", code.CTol()}, {"CCoValue", code.CCoValue()}});
    const QString resistor = " Resistor value: 4,700 Ohms \u00b1 5 (% Tolerance)";
    const QString capacitor = " Capacitor value: 4,700 pF \u00b1 20 (% Tolerance)";
    const QString coefficient = " Capacitor temperature coefficient (ppm/\u00baC): 0";
    EXPECT_EQ(r.clipboardLines(), (QStringList{" RESISTOR/CAPACITOR VALUES ", resistor, capacitor, coefficient}));
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, '*'), " ", " RESISTOR/CAPACITOR VALUES ", resistor,
                                                " ", capacitor, coefficient}));
    // Printer and text file share one form: the title loses its outer spaces, while the value
    // lines keep their leading one.
    const QStringList text = {"RESISTOR/CAPACITOR VALUES", resistor, " ", capacitor, coefficient};
    EXPECT_EQ(r.printerLines(), text);
    EXPECT_EQ(r.textFileLines(), text);
}

} // namespace
