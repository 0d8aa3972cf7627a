/*
 * Checks the traffic marking logic the way its window uses it: a value goes into a field of the
 * sheet, the field's handler runs, and the texts then shown are compared with worked figures. The
 * handlers keep flags and a cost anchor from one key to the next, so the order of the keys is part
 * of a test, and a fresh Traffic is needed wherever earlier keys must not count. Derived figures
 * are computed from other figures as rounded for display, which is why many expected values differ
 * slightly from exact arithmetic. The report tests take a snapshot of the texts, add the page and
 * material, and compare the lines produced.
 */
#include "calculators/roads/traffic_marking.h"
#include "calculators/roads/roads_testing.h"
#include "core/field_sheet_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::roads;
using namespace velmar::roads::testing;

namespace {

// The window's sheet and the state of its handlers, typed into as the window
// does: the value into the field, then the field's handler.
class Traffic {
public:
    // The value must be in the sheet before the handler runs, since the handler computes from what
    // the sheet holds.
    void type(const QString &name, long double value)
    {
        s.type(name, value);
        keyUp(name);
    }
    // Takes the text as it stands, so a test can also enter something that is no number, such as
    // "abc" for the specific gravity.
    void type(const QString &name, const QString &text)
    {
        s.type(name, text);
        keyUp(name);
    }
    // The field is marked as being typed in while its handler runs, so that its text is not
    // overwritten by the figure computed for it: 300 typed over a coverage of 320.8 stays 300
    // while the other coverages follow 320.8.
    void keyUp(const QString &name)
    {
        s.typing(name);
        // The specific gravity has a handler of its own; the other fields share one that is told
        // the field's name.
        if (name == QLatin1String("ThermoSpin"))
            logic.gravityChanged(s);
        else
            logic.keyUp(s, name);
        // The mark must not outlast the handler, or an import or a later recalculation would still
        // find this field marked as being typed in.
        s.typing(QString());
    }
    // An import box clicked to `on`.
    void import(const char *box, bool on)
    {
        // The box takes its new state before the handler runs, as with a real click, where the
        // check mark has already changed when the click is reported.
        s.setOn(QString::fromLatin1(box), on);
        logic.importClicked(s, QString::fromLatin1(box));
    }
    // Clear: every input back to its start (the specific gravity kept), every
    // result empty, then the handlers' flags.
    void clear()
    {
        // The gravity has to be read before the sheet is replaced by a new one from the design. It
        // goes back through the sheet's own type, not the one above, so no handler runs on the
        // half-reset state; the logic's flags are reset last.
        const QString gravity = s.text(QStringLiteral("ThermoSpin"));
        s = designSheet(trafficMarkingDesign());
        s.type(QStringLiteral("ThermoSpin"), gravity);
        logic.clear();
    }
    Sheet &fields() { return s; }
    const Sheet &fields() const { return s; }
    FieldTexts texts() const
    {
        FieldTexts t;
        // The hash is held in a named constant so that both ends of the loop belong to the same
        // container. Its order is unspecified, which does no harm because each text is stored
        // under its own field name.
        const QHash<QString, QString> all = velmar::testing::texts(s);
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            t.set(it.key(), it.value());
        return t;
    }

    // The sheet comes from the real design, so the starting values, decimals and ranges under test
    // are those of the window. Both members are public because tests read the logic's flags and
    // anchor directly.
    Sheet s = designSheet(trafficMarkingDesign());
    TrafficMarking logic;
};

// The keys are entered in the order listed, and the shown texts are compared after the last of
// them. A case lists just the fields it is about, as exact text, so "4.0" and "4" are different
// results.
struct Case {
    const char *what;
    std::vector<Key> keys;
    std::vector<Shown> shown;
};

void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        // A new window for each case keeps the flags and the cost anchor of one case from changing
        // what the next one computes.
        Traffic m;
        typeKeys(m, c.keys);
        expectShown(m, c.shown, c.what);
    }
}

} // namespace

// A gallon of 231 cubic inches at 4 in by 0.015 in covers 231 / 0.06 / 12 = 320.8 ft. The cases
// with one coverage alone show the rounding at each step: 8.5 UK gallons per km gives 16.428,
// shown as 16.4 gallons per mile, and 5280 / 16.4 gives 322.0 ft, where the unrounded rate would
// give 321.4. Changing the order of the conversions or reading unrounded values would therefore
// change these texts.
TEST(TrafficPaintCoverage, WorkedExamples)
{
    runCases({
        {"width 4.0 and 15 mils",
         {{"PinW", 4}, {"PmT", 15}},
         {{"PcmW", "10.16"}, {"PinT", "0.015"}, {"PmmT", "0.38"}, {"Pftpergal", "320.8"}, {"PMeterperUKGal", "117.4"},
          {"Pgalpermile", "16.5"}, {"PGalUKperKm", "8.5"}, {"PLperKm", "38.8"}, {"PlmperL", "25.77"}}},
        // The field typed in keeps the user's text; the others follow 320.8.
        {"a typed coverage is replaced while width and thickness are entered",
         {{"PinW", 4}, {"PmT", 15}, {"Pftpergal", 300}},
         {{"Pftpergal", "300"}, {"Pgalpermile", "16.5"}, {"PGalUKperKm", "8.5"}, {"PlmperL", "25.77"}}},
        {"thickness from width and coverage",
         {{"PinW", 4}, {"Pftpergal", 320.8L}},
         {{"PmT", "15"}, {"PinT", "0.015"}, {"PmmT", "0.38"}}},
        {"width from thickness and coverage",
         {{"PmT", 15}, {"Pftpergal", 320.8L}},
         {{"PinW", "4.0"}, {"PcmW", "10.16"}}},
        {"feet per gallon alone",
         {{"Pftpergal", 320.8L}},
         {{"Pgalpermile", "16.5"}, {"PGalUKperKm", "8.5"}, {"PMeterperUKGal", "117.4"}, {"PLperKm", "38.8"},
          {"PlmperL", "25.77"}, {"PinW", "0.0"}, {"PmT", "0"}}},
        {"UK gallons per km alone",
         {{"PGalUKperKm", 8.5L}},
         {{"Pgalpermile", "16.4"}, {"Pftpergal", "322.0"}, {"PMeterperUKGal", "117.9"}, {"PLperKm", "38.6"},
          {"PlmperL", "25.91"}}},
        {"litres per km alone",
         {{"PLperKm", 38.8L}},
         {{"Pgalpermile", "16.5"}, {"PGalUKperKm", "8.5"}, {"Pftpergal", "320.0"}, {"PMeterperUKGal", "117.1"},
          {"PlmperL", "25.77"}}},
        {"gallons per mile alone",
         {{"Pgalpermile", 16.5L}},
         {{"Pftpergal", "320.0"}, {"PGalUKperKm", "8.5"}, {"PLperKm", "38.8"}, {"PlmperL", "25.77"}}},
        {"metres per litre alone",
         {{"PlmperL", 25.77L}},
         {{"PLperKm", "38.8"}, {"Pgalpermile", "16.5"}, {"Pftpergal", "320.0"}}},
        {"metres per UK gallon alone",
         {{"PMeterperUKGal", 117.4L}},
         {{"PGalUKperKm", "8.5"}, {"Pgalpermile", "16.4"}, {"Pftpergal", "322.0"}}},
        {"0 feet per gallon",
         {{"Pftpergal", 0}},
         {{"Pgalpermile", "0.0"}, {"PGalUKperKm", "0.0"}, {"PMeterperUKGal", "0.0"}, {"PLperKm", "0.0"},
          {"PlmperL", "0.00"}}},
        {"0 litres per km and 0 metres per litre",
         {{"PLperKm", 0}, {"PlmperL", 0}},
         {{"Pgalpermile", "0.0"}, {"Pftpergal", "0.0"}, {"PlmperL", "0"}}},
        {"thickness in millimetres",
         {{"PmmT", 0.38L}},
         {{"PinT", "0.015"}, {"PmT", "15"}}},
        {"thickness in inches, width in centimetres",
         {{"PinT", 0.015L}, {"PcmW", 10.16L}},
         {{"PmT", "15"}, {"PmmT", "0.38"}, {"PinW", "4.0"}, {"Pftpergal", "320.8"}}},
    });
}

// Coverage against GNU units (units "gallon/(4 in * 15 mil)" ft: 320.83333;
// units "4 in * 15 mil * mile" gallon: 16.457143): the shown figures are these,
// rounded to the fields' one decimal.
TEST(TrafficPaintCoverage, AgreesWithGnuUnits)
{
    Traffic m;
    // The field holds the rounded figure, so the tolerance is half a step of one decimal: 320.8 is
    // 0.033 from the exact coverage and 16.5 is 0.043 from the exact rate. The two constants below
    // are not rounded for display and get much closer limits.
    typeKeys(m, {{"PinW", 4}, {"PmT", 15}});
    EXPECT_NEAR(double(*m.fields()["Pftpergal"]), 320.83333, 0.05);
    EXPECT_NEAR(double(*m.fields()["Pgalpermile"]), 16.457143, 0.05);
    // units "gallon/mile" "L/km": 2.3521458 (the window's 2.3520801 is within 3e-5).
    EXPECT_NEAR(double(LitresPerKmPerGallonPerMile), 2.3521458, 1e-4);
    // units "gallon" "ft^3": 0.13368056.
    EXPECT_NEAR(double(GallonCubicFeet), 0.13368056, 1e-7);
}

TEST(TrafficPaintCoverage, FlagsStartFreshWithEachWindow)
{
    // In a first window, width and thickness keyed ...
    Traffic first;
    // These two keys set flags in the first window's logic; if the flags were shared between
    // windows, the second window below would start with them.
    typeKeys(first, {{"PinW", 4}, {"PmT", 15}});
    EXPECT_TRUE(first.logic.paintThicknessEntered());
    // ... a new window starts with no flag: 300 ft per gallon and the width
    // give the thickness (case 2), and the width keyed again does so again.
    Traffic m;
    EXPECT_FALSE(m.logic.paintWidthEntered() || m.logic.paintThicknessEntered() || m.logic.paintCoverageEntered());
    // The thickness follows from 19.25 / (4 x 300) = 0.01604 in, shown as 0.016 in and 16 mils.
    typeKeys(m, {{"Pftpergal", 300}, {"PinW", 4}});
    expectShown(m, {{"PmT", "16"}, {"PinT", "0.016"}}, "case 2");
    // If the derived thickness counted as entered, this key would recompute the coverage from 4 in
    // and 0.016 in and show 300.8 instead of the 300 that was typed.
    typeKeys(m, {{"PinW", 4}});
    expectShown(m, {{"Pftpergal", "300"}}, "case 2 again");
}

TEST(TrafficPaintCoverage, ClearEmptiesFieldsAndFlags)
{
    Traffic m;
    // The keys reach the width, thickness, cost and project groups, so the check below covers more
    // than one page and finds both flags and an anchor to reset.
    typeKeys(m, {{"PinW", 4}, {"PmT", 15}, {"PCostperGal", 15}, {"PCTLSoLMi", 1}});
    m.clear();
    // Walking the design instead of a list of names brings a newly added input under this check by
    // itself. The trailing parameter pack takes whatever else forEachField passes along, which is
    // not needed here.
    design::forEachField(trafficMarkingDesign(), [&m](const design::Field &f, auto &&...) {
        const QString name = QString::fromLatin1(f.name);
        // Results are left out because they become empty, not zero, and the specific gravity
        // because it keeps its value. The other inputs must show zero with their own decimals, as
        // 0.0 for a field with one.
        if (f.kind == design::Kind::Input && name != QLatin1String("ThermoSpin")) {
            EXPECT_EQ(m.fields().text(name), Sheet::numberText(0, f.decimals, QLatin1Char('.'))) << f.name;
        }
    });
    EXPECT_EQ(m.fields().text(QStringLiteral("PCTC")), "");
    EXPECT_FALSE(m.logic.paintWidthEntered() || m.logic.paintThicknessEntered() || m.logic.paintCoverageEntered());
    EXPECT_EQ(m.logic.paintAnchor(), TrafficMarking::Anchor::None);
    // The next key computes nothing beyond its own group.
    m.type(QStringLiteral("PinW"), 4);
    // With the flags gone, the width alone converts to centimetres but fixes neither coverage nor
    // thickness, and without an anchor the cost per foot stays empty.
    expectShown(m, {{"PcmW", "10.16"}, {"Pftpergal", "0.0"}, {"PmT", "0"}, {"PCostperFt", ""}}, "after Clear");
}

// Costs start from width 4.0 in and 15 mils (F 320.8, R 25.77, M 117.4).
TEST(TrafficPaintCosts, WorkedExamples)
{
    const std::vector<Key> line = {{"PinW", 4}, {"PmT", 15}};
    // The extra keys go after width and thickness, so the coverage is known before the first price
    // is entered.
    auto with = [&](std::vector<Key> more) {
        std::vector<Key> keys = line;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // A cost per foot is the price per gallon plus the beads per gallon times their price, over
    // the coverage: (15 + 6 x 1.2) / 320.8 = 0.069. Without a coverage the costs of line are 0.000
    // instead of a division by zero. Each way back starts from the rounded cost, so 15 per gallon
    // returns from 0.047 per foot as 0.047 x 320.8 = 15.078.
    runCases({
        {"15 per US gallon, no beads",
         with({{"PCostperGal", 15}}),
         {{"PCostperUKGal", "18.014"}, {"PCostperFt", "0.047"}, {"PCostperLiter", "3.963"}, {"PCostperMeter", "0.154"}}},
        {"then Tab into the cost per foot (0.047 x 320.8)",
         with({{"PCostperGal", 15}, {"PCostperFt", 0.047L}}),
         {{"PCostperGal", "15.078"}, {"PCostperUKGal", "18.108"}, {"PCostperLiter", "3.983"},
          {"PCostperMeter", "0.154"}}},
        {"beads, then 15 per US gallon",
         with({{"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperGal", 15}}),
         {{"PBLbperUKGal", "7.2"}, {"PBKgperL", "0.7"}, {"PBCostperKg", "2.646"}, {"PCostperUKGal", "18.014"},
          {"PCostperFt", "0.069"}, {"PCostperLiter", "3.963"}, {"PCostperMeter", "0.226"}}},
        // The bead cost is in the cost per metre once; the cost per foot is that
        // cost per metre, not it plus the beads again (0.092).
        {"then 4 per litre",
         with({{"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperGal", 15}, {"PCostperLiter", 4}}),
         {{"PCostperMeter", "0.227"}, {"PCostperFt", "0.069"}, {"PCostperGal", "15.141"}, {"PCostperUKGal", "18.184"}}},
        // Recomputing from the litre anchor gives what keying the litre price gave.
        {"then the width again",
         with({{"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperGal", 15}, {"PCostperLiter", 4}, {"PinW", 4}}),
         {{"PCostperMeter", "0.227"}, {"PCostperFt", "0.069"}, {"PCostperGal", "15.141"}, {"PCostperUKGal", "18.184"},
          {"PCostperLiter", "4"}}},
        // A price derived from a cost of line has the bead share taken out:
        // 0.069 x 320.8 - 7.2.
        {"beads, then a cost per foot",
         with({{"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperFt", 0.069L}}),
         {{"PCostperGal", "14.935"}, {"PCostperMeter", "0.226"}}},
        {"beads, then a cost per metre",
         with({{"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperMeter", 0.226L}}),
         {{"PCostperFt", "0.069"}, {"PCostperLiter", "3.972"}}},
        {"UK gallon price",
         with({{"PCostperUKGal", 18.014L}}),
         {{"PCostperGal", "15.000"}, {"PCostperFt", "0.047"}}},
        {"no coverage: 15 per gallon",
         {{"PCostperGal", 15}},
         {{"PCostperUKGal", "18.014"}, {"PCostperLiter", "3.963"}, {"PCostperFt", "0.000"}, {"PCostperMeter", "0.000"}}},
        {"no coverage: then Tab into the cost per foot",
         {{"PCostperGal", 15}, {"PCostperFt", 0}},
         {{"PCostperGal", "0.000"}, {"PCostperUKGal", "0.000"}, {"PCostperLiter", "0.000"}, {"PCostperMeter", "0.000"}}},
        {"no cost keyed: a new width changes no cost",
         {{"PCostperLiter", 0}, {"PBCostperLb", 0}},   // keys in other groups only
         {{"PCostperFt", "0.000"}}},
        {"bead conversions: kilograms per litre and UK gallons",
         {{"PBKgperL", 0.7L}},
         {{"PBLbperUSGal", "5.8"}, {"PBLbperUKGal", "7.0"}}},
        {"bead pounds per UK gallon",
         {{"PBLbperUKGal", 7.2L}},
         {{"PBLbperUSGal", "6.0"}, {"PBKgperL", "0.7"}}},
        {"bead cost per kilogram",
         {{"PBCostperKg", 2.646L}},
         {{"PBCostperLb", "1.200"}}},
    });
}

// An independent check of the cost of line: (15 + 6 x 1.2) per gallon over the
// 320.83 ft a gallon covers (bc -l: 22.2 / 320.8333 = .0692), and per metre
// (15 / 3.785306 + 2.6455 x 0.7190) / 25.773 (bc -l: .2275).
TEST(TrafficPaintCosts, CostOfLineAgreesWithASecondFormula)
{
    Traffic m;
    typeKeys(m, {{"PinW", 4}, {"PmT", 15}, {"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}, {"PCostperGal", 15}});
    // The shown 0.069 is 0.0002 from the exact cost, well within the limit for three decimals.
    EXPECT_NEAR(double(*m.fields()["PCostperFt"]), 0.0692, 0.0006);
    // The limit is wider here because the logic multiplies by the beads as shown, 0.7 kg per litre
    // instead of 0.7190: (3.963 + 2.646 x 0.7) / 25.77 = 0.2257, shown as 0.226, which is 0.0015
    // from the second formula.
    EXPECT_NEAR(double(*m.fields()["PCostperMeter"]), 0.2275, 0.0016);
}

TEST(TrafficPaintCosts, AnchorIsKeptUntilClear)
{
    Traffic m;
    // The cost is keyed while no coverage is known, so no price can follow from it yet; what
    // matters is that the logic remembers which cost was entered.
    typeKeys(m, {{"PCostperFt", 0.05L}});
    EXPECT_EQ(m.logic.paintAnchor(), TrafficMarking::Anchor::Foot);
    // Now the kept cost per foot gives the price: 0.05 x 320.8 = 16.040. Had the price per gallon
    // been the anchor, the cost per foot would have been recomputed instead.
    typeKeys(m, {{"PinW", 4}, {"PmT", 15}});   // recomputes from the cost per foot
    expectShown(m, {{"PCostperGal", "16.040"}}, "foot anchor after coverage");
    m.clear();
    EXPECT_EQ(m.logic.paintAnchor(), TrafficMarking::Anchor::None);
}

TEST(TrafficThermoplastic, WorkedExamples)
{
    // Pounds per mile are width x thickness x gravity x a constant: 4 x 0.090 x 2.15 x 2289.0252 =
    // 1771.7, and 5280 / 1771.7 = 2.98 ft per pound. Entering 2.98 goes back through 5280 / 2.98
    // and so shows 1771.8. With beads the cost per foot is (0.35 + 0.1 x 0.5) / 2.98 = 0.134.
    runCases({
        {"4.0 in, 90 mils at 2.15",
         {{"TinW", 4}, {"TmT", 90}},
         {{"TcmW", "10.16"}, {"TinT", "0.090"}, {"TmmT", "2.29"}, {"Tlbpermile", "1771.7"}, {"Tftperlb", "2.98"},
          {"TKgperKm", "499.4"}, {"TLMperKg", "2.00"}}},
        {"pounds per mile alone",
         {{"Tlbpermile", 1771.7L}},
         {{"Tftperlb", "2.98"}, {"TKgperKm", "499.4"}, {"TLMperKg", "2.00"}}},
        {"thickness from width and feet per pound",
         {{"TinW", 4}, {"Tftperlb", 2.98L}},
         {{"Tlbpermile", "1771.8"}, {"TmT", "90"}, {"TinT", "0.090"}, {"TmmT", "2.29"}}},
        {"width from thickness and coverage",
         {{"TmT", 90}, {"Tlbpermile", 1771.7L}},
         {{"TinW", "4.0"}, {"TcmW", "10.16"}}},
        {"kilograms per km alone",
         {{"TKgperKm", 499.4L}},
         {{"Tlbpermile", "1771.9"}, {"Tftperlb", "2.98"}, {"TLMperKg", "2.00"}}},
        {"metres per kilogram alone",
         {{"TLMperKg", 2}},
         {{"TKgperKm", "500.0"}, {"Tlbpermile", "1774.0"}, {"Tftperlb", "2.98"}}},
        {"beads and a price per pound",
         {{"TinW", 4}, {"TmT", 90}, {"TBLbperLb", 0.1L}, {"TBCostperLb", 0.5L}, {"TCostperLb", 0.35L}},
         {{"TBKgperKg", "0.1"}, {"TBCostperKg", "1.102"}, {"TCostperKg", "0.772"}, {"TCostperFt", "0.134"},
          {"TCostperMeter", "0.441"}}},
        {"a price per kilogram",
         {{"TinW", 4}, {"TmT", 90}, {"TCostperKg", 0.772L}},
         {{"TCostperLb", "0.350"}, {"TCostperFt", "0.117"}, {"TCostperMeter", "0.386"}}},
        // The bead share (0.1 x 0.5) is taken out of the derived price: 0.134 x 2.98 - 0.05.
        {"beads, then a cost per foot",
         {{"TinW", 4}, {"TmT", 90}, {"TBLbperLb", 0.1L}, {"TBCostperLb", 0.5L}, {"TCostperFt", 0.134L}},
         {{"TCostperLb", "0.349"}, {"TCostperMeter", "0.440"}}},
        {"a cost per metre",
         {{"TinW", 4}, {"TmT", 90}, {"TCostperMeter", 0.441L}},
         {{"TCostperKg", "0.882"}, {"TCostperFt", "0.134"}}},
        {"bead kilograms per kilogram, cost per kilogram",
         {{"TBKgperKg", 0.2L}, {"TBCostperKg", 1.102L}},
         {{"TBLbperLb", "0.2"}, {"TBCostperLb", "0.500"}}},
    });
}

// units "4 in * 90 mil * mile * 2.15 * 1 g/cm^3" lb: 1771.7055; in kg/km 499.35384;
// units "in*in*mile*1 g/cm^3" lb: 2289.0252; units "lb/mile" "kg/km": 0.28184923.
TEST(TrafficThermoplastic, AgreesWithGnuUnits)
{
    Traffic m;
    typeKeys(m, {{"TinW", 4}, {"TmT", 90}});
    // Both coverages are shown with one decimal, hence 0.05; the shown 499.4 is 0.046 from the
    // exact figure. The constants are compared unrounded.
    EXPECT_NEAR(double(*m.fields()["Tlbpermile"]), 1771.7055, 0.05);
    EXPECT_NEAR(double(*m.fields()["TKgperKm"]), 499.35384, 0.05);
    EXPECT_NEAR(double(PoundsPerMileInchSquare), 2289.0252, 1e-4);
    EXPECT_NEAR(double(KgPerKmPerPoundPerMile), 0.28184923, 1e-7);
}

TEST(TrafficThermoplastic, SpecificGravity)
{
    Traffic m;
    EXPECT_EQ(m.fields().text(QStringLiteral("ThermoSpin")), "2.15");
    typeKeys(m, {{"TinW", 4}, {"TmT", 90}});
    // The weight follows the gravity in proportion, 4 x 0.090 x 2.00 x 2289.0252 = 1648.1, with
    // width and thickness still those keyed before.
    m.type(QStringLiteral("ThermoSpin"), 2.00L);
    expectShown(m, {{"Tlbpermile", "1648.1"}, {"Tftperlb", "3.20"}, {"TKgperKm", "464.5"}, {"TLMperKg", "2.15"}},
                "gravity 2.00");
    // A gravity outside 2.0 .. 2.75 gives no coverage.
    for (const char *wrong : {"3", "1", "-5", "abc"}) {
        // The first wrong value follows a valid 2.00, so it shows that the old coverage is removed
        // and not left standing. The thickness must stay, because it was entered and does not
        // depend on the gravity.
        m.type(QStringLiteral("ThermoSpin"), QString::fromLatin1(wrong));
        expectShown(m, {{"Tlbpermile", ""}, {"Tftperlb", ""}, {"TLMperKg", ""}, {"TmT", "90"}}, wrong);
    }
}

TEST(TrafficProject, LengthConversions)
{
    // One length is entered in each case and the other units of its group follow. The names differ
    // by one letter: PCLSkL with a unit is the dash, PCLSk with a unit is the gap, so a slip there
    // tests the wrong group.
    runCases({
        {"100 m of solid line",
         {{"PCTLSoLM", 100}},
         {{"PCTLSoLFt", "328.08"}, {"PCTLSoLKm", "0.100"}, {"PCTLSoLMi", "0.062"}}},
        {"1 km of skip line",
         {{"PCTLSkLKm", 1}},
         {{"PCTLSkLFt", "3280.84"}, {"PCTLSkLM", "1000.00"}, {"PCTLSkLMi", "0.621"}}},
        {"1 mile of solid line",
         {{"PCTLSoLMi", 1}},
         {{"PCTLSoLFt", "5280.00"}, {"PCTLSoLM", "1609.34"}, {"PCTLSoLKm", "1.609"}}},
        {"5280 ft of skip line",
         {{"PCTLSkLFt", 5280}},
         {{"PCTLSkLMi", "1.000"}, {"PCTLSkLM", "1609.34"}, {"PCTLSkLKm", "1.609"}}},
        {"120 in dash",
         {{"PCLSkLIn", 120}},
         {{"PCLSkLFt", "10.000"}, {"PCLSkLM", "3.048"}, {"PCLSkLCm", "304.80"}}},
        {"30 ft gap",
         {{"PCLSkFt", 30}},
         {{"PCLSkIn", "360.00"}, {"PCLSkM", "9.144"}, {"PCLSkCm", "914.40"}}},
        {"9.144 m gap",
         {{"PCLSkM", 9.144L}},
         {{"PCLSkFt", "30.000"}, {"PCLSkIn", "360.00"}, {"PCLSkCm", "914.40"}}},
        {"304.8 cm dash",
         {{"PCLSkLCm", 304.8L}},
         {{"PCLSkLFt", "10.000"}, {"PCLSkLIn", "120.00"}, {"PCLSkLM", "3.048"}}},
    });
}

// 1 mile solid + 2 miles skip at 10 ft dash, 30 ft gap = 1.5 painted miles;
// 16.5 gal/mile x (15 + 6 x 1.2) (bc -l: 1.5 * 16.5 * 22.2 = 549.45).
TEST(TrafficProject, TotalCost)
{
    const std::vector<Key> costs = {
        {"PCCostperGal", 15}, {"PCGalperMi", 16.5L}, {"PCBCperLb", 1.2L}, {"PCBLbperGal", 6}};
    // The prices go in first, so that the total can be checked as 0.00 before any length is known.
    // The result is a standard string, which a failed comparison prints readably.
    auto total = [&](std::vector<Key> lengths) {
        Traffic m;
        typeKeys(m, costs);
        EXPECT_EQ(m.fields().text(QStringLiteral("PCTC")), QStringLiteral("0.00")) << "no length yet";
        typeKeys(m, lengths);
        return m.fields().text(QStringLiteral("PCTC")).toStdString();
    };
    // The dash and gap give the painted share of the skip line: 10 / (10 + 30) = 0.25, so 2 miles
    // count as 0.5 and the total covers 1.5 miles.
    EXPECT_EQ(total({{"PCTLSoLMi", 1}, {"PCTLSkLMi", 2}, {"PCLSkLFt", 10}, {"PCLSkFt", 30}}), "549.45");
    // Without a gap the share is 10 / 10 = 1, so all 3 miles are painted: 3 x 366.30.
    EXPECT_EQ(total({{"PCTLSoLMi", 1}, {"PCTLSkLMi", 2}, {"PCLSkLFt", 10}, {"PCLSkFt", 0}}), "1098.90");
    // With dash and gap both 0 the share would be 0 / 0; the skip line then counts for nothing and
    // the solid mile alone is priced.
    EXPECT_EQ(total({{"PCTLSoLMi", 1}, {"PCTLSkLMi", 2}, {"PCLSkLFt", 0}, {"PCLSkFt", 0}}), "366.30");
    // Lengths in metres count through their miles (0.062 mi x 16.5 x 22.2).
    EXPECT_EQ(total({{"PCTLSoLM", 100}}), "22.71");

    // A price or rate of the first row typed afterwards is in the total at once
    // (bc -l: 1.5 * 16.5 * (20 + 6 * 1.2) = 673.20; 1.5 * 10 * 27.2 = 408.00;
    // 1.5 * 10 * (20 + 8 * 1.2) = 444.00; 1.5 * 10 * (20 + 8 * 0.5) = 360.00).
    Traffic m;
    typeKeys(m, costs);
    typeKeys(m, {{"PCTLSoLMi", 1}, {"PCTLSkLMi", 2}, {"PCLSkLFt", 10}, {"PCLSkFt", 30}});
    // The changes add up in one window, so their order matters: 408.00 already contains the price
    // of 20 from the step before, and 360.00 contains the three earlier changes.
    const std::vector<std::pair<Key, const char *>> changes = {
        {{"PCCostperGal", 20}, "673.20"}, {{"PCGalperMi", 10}, "408.00"},
        {{"PCBLbperGal", 8}, "444.00"},   {{"PCBCperLb", 0.5L}, "360.00"},
        {{"PCCostperL", 99}, "360.00"},   // the second row is shown, not priced
    };
    for (const auto &[key, expected] : changes) {
        typeKeys(m, {key});
        EXPECT_EQ(m.fields().text(QStringLiteral("PCTC")), QString::fromLatin1(expected)) << key.field;
    }
}

TEST(TrafficProject, ImportsAndCaptions)
{
    Traffic m;
    // Both material pages are filled before the first import, so the later switch to the other
    // material has figures to fetch.
    typeKeys(m, {{"PinW", 4}, {"PmT", 15}, {"PCostperGal", 15}, {"PBLbperUSGal", 6}, {"PBCostperLb", 1.2L}});
    typeKeys(m, {{"TinW", 4}, {"TmT", 90}, {"TBLbperLb", 0.1L}, {"TBCostperLb", 0.5L}, {"TCostperLb", 0.35L}});
    m.import("PaintCk", true);
    EXPECT_EQ(m.logic.projectMaterial(), ProjectMaterial::Paint);
    // An imported figure takes the decimals of the project field, not of its source: 3.963 per
    // litre becomes 3.96 and 16.5 becomes 16.50.
    expectShown(m,
                {{"PCCostperGal", "15.00"}, {"PCGalperMi", "16.50"}, {"PCBCperLb", "1.200"}, {"PCBLbperGal", "6.00"},
                 {"PCCostperL", "3.96"}, {"PCLperKm", "38.80"}, {"PCBCperKg", "2.646"}, {"PCBKgperL", "0.700"}},
                "paint import");
    // The length is typed once and survives both imports: this mile is also the one priced with
    // thermoplastic below.
    typeKeys(m, {{"PCTLSoLMi", 1}});
    expectShown(m, {{"PCTC", "366.30"}}, "paint total");

    // The paint box is still on here, so this click must also switch it off and replace the
    // material, the captions and all eight figures.
    m.import("ThermoCK", true);
    EXPECT_FALSE(m.fields().isOn(QStringLiteral("PaintCk"))) << "one box at a time";
    EXPECT_EQ(m.fields().text(QStringLiteral("Label61")), "Thermoplastic");
    EXPECT_EQ(m.logic.projectMaterial(), ProjectMaterial::Thermoplastic);
    // 1 mile x 1771.7 lb x (0.35 + 0.1 x 0.5).
    expectShown(m,
                {{"PCCostperGal", "0.35"}, {"PCGalperMi", "1771.70"}, {"PCBCperLb", "0.500"}, {"PCBLbperGal", "0.10"},
                 {"PCCostperL", "0.77"}, {"PCLperKm", "499.40"}, {"PCBCperKg", "1.102"}, {"PCBKgperL", "0.100"},
                 {"PCTC", "708.68"}},
                "thermoplastic import");
    // The captions are C strings, so their characters are compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(projectCaptions(ProjectMaterial::Thermoplastic).material, "Thermoplastic");
    EXPECT_STREQ(projectCaptions(ProjectMaterial::Thermoplastic).label54, "Thermo cost per lb.");
    EXPECT_STREQ(projectCaptions(ProjectMaterial::Paint).label59, "liters per km + bead cost per kg");

    // The paint box went off with the second import, so now neither is on. The figures return to
    // zero, and the total is recomputed to 0.00 although a mile of line is still entered.
    m.import("ThermoCK", false);
    expectShown(m, {{"PCCostperGal", "0.00"}, {"PCBKgperL", "0.000"}, {"PCTC", "0.00"}}, "clearing branch");
}

namespace {

// The report takes its page from the text under TrafficMarkingPC and the material's name from the
// one under Label61. Setting both by hand lets a test ask for any page without clicking through a
// window.
FieldTexts openingTexts(const char *page, const char *material = "Paint")
{
    Traffic m;
    FieldTexts t = m.texts();
    t.set(QStringLiteral("TrafficMarkingPC"), QString::fromLatin1(page));
    t.set(QStringLiteral("Label61"), QString::fromLatin1(material));
    return t;
}

} // namespace

TEST(TrafficReport, PaintPageRightAfterOpening)
{
    // Nothing has been computed yet, so inputs print their zeros with the field's decimals while
    // the costs per foot and per metre, which are results, end after the colon.
    const Report r = trafficMarkingReport(openingTexts("Paint"));
    const QStringList expected = {
        " TRAFFIC MARKING WITH PAINT", " *** Width ***", " Inches (in.): 0.0", " Centimeters (cm): 0.00",
        " *** Thickness ***", " Inches (in.): 0.000", " mils: 0", " millimeters (mm): 0.00", " *** Coverage ***",
        " Gallons (US) per mile: 0.0", " Gallons (UK) per kilometer: 0.0", " Lineal feet per US gallon: 0.0",
        " Lineal meters per UK gallon: 0.0", " Liters per kilometer: 0.0", " Lineal meters per liter: 0.00",
        " *** Bead Usage ***", " Lb. per US Gal.: 0.0", " Lb. per UK Gal.: 0.0", " Kg. per Liter: 0.0",
        " *** Cost ***", " Cost per US Gallon: 0.000", " Cost per UK Gallon: 0.000", " Bead Cost per Pound: 0.000",
        " Bead Cost per Kilogram: 0.000", " Cost per Foot: ", " Cost per Liter: 0.000",
        " Cost per Meter: "};
    EXPECT_EQ(r.clipboardLines(), expected);
    EXPECT_EQ(r.clipboardLines().size(), 27);
    // The converted entry is the same text with the standard lead-in lines in front; the clipboard
    // and the text file go without them.
    EXPECT_EQ(r.convertTxtEntry(), leadInLines(LeadIn::Standard) + expected);
    EXPECT_EQ(r.textFileLines(), expected);
}

TEST(TrafficReport, ThermoplasticPage)
{
    Traffic m;
    typeKeys(m, {{"TinW", 4}, {"TmT", 90}});
    FieldTexts t = m.texts();
    t.set(QStringLiteral("TrafficMarkingPC"), QStringLiteral("Thermo"));
    t.set(QStringLiteral("Label61"), QStringLiteral("Paint"));
    const QStringList lines = trafficMarkingReport(t).clipboardLines();
    // A wrong count has to stop the test here, because the lines below are read by index and would
    // lie outside the list.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], " TRAFFIC MARKING WITH THERMOPLASTIC");
    // The report copies the text of the field, so the typed width prints as 4 and not as 4.0.
    EXPECT_EQ(lines[2], " Inches (in.): 4");
    EXPECT_EQ(lines[6], " mils: 90");
    EXPECT_EQ(lines[9], " Pounds per mile: 1771.7");
    EXPECT_EQ(lines[12], " Lineal meters per kilogram: 2.00");
    EXPECT_EQ(lines[15], " Kg per Kg: 0.0");
    EXPECT_EQ(lines[22], " Cost per Meter: 0.000");
}

TEST(TrafficReport, ProjectPageByMaterial)
{
    // The page has the same 33 lines for both materials, so the shared positions are checked in
    // one loop; the wording that depends on the material is checked after it.
    for (const char *material : {"Paint", "Thermoplastic"}) {
        const QStringList lines = trafficMarkingReport(openingTexts("ProjectTab", material)).clipboardLines();
        const QString c = QString::fromLatin1(material);
        ASSERT_EQ(lines.size(), 33) << material;
        EXPECT_EQ(lines[0], " " + c + "SRIPING PROJECT COST");
        EXPECT_EQ(lines[1], " *** Total Length of Solid Line ***");
        EXPECT_EQ(lines[3], " Miles, mi.: 0.000");
        EXPECT_EQ(lines[7], " Feet, ft.: 0.00");
        EXPECT_EQ(lines[12], "   --- Length of Line ---");
        EXPECT_EQ(lines[13], "   Feet, ft.: 0.000");
        EXPECT_EQ(lines[20], "   fMeters, m: 0.000");
        EXPECT_EQ(lines[22], " *** Cost of Project ***");
        EXPECT_EQ(lines[31], " ");
        // The total is a result and nothing has been entered, so the line ends after the colon
        // where the inputs show a zero.
        EXPECT_EQ(lines[32], " Total Cost for " + c + " Project: ");
    }
    const QStringList paint = trafficMarkingReport(openingTexts("ProjectTab", "Paint")).clipboardLines();
    EXPECT_EQ(paint[23], " Paint cost per gallon: 0.00");
    EXPECT_EQ(paint[26], " Pounds of beads used per gallon 0.00");
    EXPECT_EQ(paint[30], " Kilograms of beads used per liter: 0.000");
    const QStringList thermo = trafficMarkingReport(openingTexts("ProjectTab", "Thermoplastic")).clipboardLines();
    EXPECT_EQ(thermo[23], " Thermoplastic cost per pound: 0.00");
    EXPECT_EQ(thermo[28], " Thermoplastic kilograms per kilogram: 0.00");
    EXPECT_EQ(thermo[30], " Kilograms of beads used per kilogram of thermoplasic: 0.000");
}
