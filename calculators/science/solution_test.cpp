/*
 * Checks the arithmetic, warnings, sheet behaviour and reports of the four aqueous-solution
 * problems without opening a window. The solve functions are first called directly with plain
 * numbers, and the returned SolutionSolve is checked for its result and flags. The same problems
 * are then driven through a Sheet opened from solutionDesign(): fields are typed, solutionSolved
 * writes the result and returns the warning text, and the fields are read back as text. The report
 * tests supply their field texts by hand, so they depend on neither a sheet nor a solve.
 */
#include "calculators/science/solution.h"
#include "calculators/science/science_testing.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::science;

namespace {

// A solve that leaves the result field alone yields a marker instead of a number, so a row
// expecting a figure fails visibly rather than comparing whatever s.result holds.
std::string text(const SolutionSolve &s, int decimals)
{
    return s.setResult ? formatFieldValue(s.result, decimals) : "(unchanged)";
}

TEST(Solution, WorkedExamples)
{
    struct Case {
        const char *what;
        SolutionSolve solve;
        // Decimals the result is rounded to before comparing; 100 x 1.05 x 10 / (1.3 x 40) = 20.19
        // is expected as 20.2 with one decimal.
        int decimals;
        const char *expected;
    };
    const Case cases[] = {
        {"concentrate imperial", solveConcentrate(true, 10, 5, 100, 100, 8.5L), 2, "47.22"},
        {"concentrate metric", solveConcentrate(false, 10, 5, 100, 100, 1.02L), 2, "5.67"},
        {"concentrate no amount", solveConcentrate(true, 10, 5, 0, 100, 8.5L), 2, "0.00"},
        {"diluting imperial", solveDiluting(true, 10, 50, 10, 1.2L), 2, "48.00"},
        {"diluting metric", solveDiluting(false, 10, 50, 10, 1.2L), 2, "48.00"},
        {"amount imperial", solveAmountNeeded(true, 100, 1.05L, 1.3L, 10, 40), 1, "20.2"},
        {"amount metric", solveAmountNeeded(false, 100, 1.05L, 1.3L, 10, 40), 1, "20.2"},
        {"amount equal gravities", solveAmountNeeded(true, 100, 1.2L, 1.2L, 10, 40), 1, "25.0"},
        {"make-up imperial", solveMakeUp(true, 10, 100, 20), 1, "4.8"},
        {"make-up metric", solveMakeUp(false, 10, 100, 20), 1, "40.1"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(text(c.solve, c.decimals), c.expected) << c.what;
        // A zero amount of weak solution and equal gravities are ordinary input, so they too must
        // come back without a warning.
        EXPECT_TRUE(c.solve.warning.isEmpty()) << c.what;
    }
}

TEST(Solution, AgreesWithAMassBalance)
{
    // Independent: x pounds of pure solute raise W pounds of a 5 % solution to
    // 10 % when (0.05 W + x) / (W + x) = 0.10, so x = W / 18; 100 gal at 8.5 lb/gal
    // is W = 850 lb.
    EXPECT_NEAR(double(solveConcentrate(true, 10, 5, 100, 100, 8.5L).result), 850.0 / 18, 0.005);
    // Metric: 100 L at 1.02 kg/L is 102 kg; x = 102 / 18 kg.
    EXPECT_NEAR(double(solveConcentrate(false, 10, 5, 100, 100, 1.02L).result), 102.0 / 18, 0.005);
    // 10 kg of solute made up to 20 %: 50 kg of solution, 40 kg of water, 40 L at
    // 8.33 lb/gal (0.998 kg/L).
    EXPECT_NEAR(double(solveMakeUp(false, 10, 100, 20).result), 40 * 8.345404 / 8.33, 0.05);
}

// Covers three outcomes that callers must tell apart: a warning beside a usable number, a warning
// with the result field emptied, and a refusal that leaves the result unset. A refusal may also
// ask for the page to be cleared, as the gravity, strength and negative make-up rows do, while the
// two zero-entry refusals do not.
TEST(Solution, WarningsAndRefusals)
{
    struct Case {
        const char *what;
        SolutionSolve solve;
        const char *warning;
        bool setResult;
        // True where the solve does write to the result field but writes NaN, which stands for an
        // empty field. This happens when the formula would divide by zero, as with a solute of 10
        // % and a desired strength of 10 %.
        bool emptied;
        bool clearPage;
    };
    const Case cases[] = {
        {"concentrate negative", solveConcentrate(true, 5, 10, 100, 100, 8.5L),
         "Negative results indicate that you have made invalid entries!  For instance, be sure your \"Strength of "
         "solute\" entry is greater than the \"Solution strength desired\" entry or the \"Solution strength "
         "desired\" entry is greater than the \"Strength of weak solution\" entry.",
         true, false, false},
        {"concentrate undefined", solveConcentrate(true, 10, 5, 100, 10, 8.5L),
         "\"Strength of solute\" cannot equal \"Solution strength desired\"!", true, true, false},
        {"diluting negative", solveDiluting(true, 10, 10, 50, 1.2L),
         "Negative results indicate that you must remove solution (i.e., evaporate or boil off) in order to achieve "
         "desired strength.",
         true, false, false},
        {"diluting undefined", solveDiluting(true, 10, 50, 0, 1.2L),
         "\"Strength of Weak Solution\" cannot equal zero!", true, true, false},
        {"amount zero", solveAmountNeeded(true, 100, 0, 1.3L, 10, 40), "Entries cannot equal zero!", false, false, false},
        {"amount gravity", solveAmountNeeded(true, 100, 1.4L, 1.3L, 10, 40),
         "Specific gravity of weak solution should be less than specific gravity of strong solution.", false, false,
         true},
        {"amount strength", solveAmountNeeded(true, 100, 1.05L, 1.3L, 50, 40),
         "Strength of weak solution should be less than strength of strong solution!", false, false, true},
        {"make-up zero", solveMakeUp(true, 10, 100, 0), "\"Solution strength desired\" cannot equal zero!", false,
         false, false},
        {"make-up negative", solveMakeUp(true, 10, 10, 20),
         "A negative results indicates data entered will not give a valid solution, i.e., \"Pounds of solute\" too "
         "low or \"Strength of solute\" lower than \"Solution strength desired\"!",
         false, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.solve.warning, QString::fromUtf8(c.warning)) << c.what;
        EXPECT_EQ(c.solve.setResult, c.setResult) << c.what;
        // NaN is looked at just for rows expected to set a result; for a refusal the content of
        // result is not part of what is checked.
        EXPECT_EQ(c.setResult && std::isnan(c.solve.result), c.emptied) << c.what;
        EXPECT_EQ(c.solve.clearPage, c.clearPage) << c.what;
    }
    // A negative result is still shown on the first two pages.
    EXPECT_EQ(formatFieldValue(solveDiluting(true, 10, 10, 50, 1.2L).result, 2), "-9.60");
}

// The window's sheet with the page `page` in front, the fields typed in.
Sheet solutionSheet(int page, bool imperial, std::initializer_list<std::pair<const char *, const char *>> typed)
{
    Sheet s = openingSheet(solutionDesign());
    // The page index picks the problem that Solve works on: 0 is concentrating, 2 the amount
    // needed and 3 the make-up in the tests below. Page and unit system are chosen before any
    // typing.
    s.setIndex(QStringLiteral("Solutions"), page);
    s.setIndex(QStringLiteral("TypeCombo"), imperial ? 0 : 1);
    // Fields are typed in the order of the list, which matters to tests where the last field typed
    // is the one in conflict.
    for (const auto &[name, text] : typed)
        s.type(QString::fromLatin1(name), QString::fromLatin1(text));
    return s;
}

// Follows solutionSolved through a first solve, unusable input, a conflict that is then mended,
// and a change of units. An empty return value means there is nothing to tell the user; it does
// not mean that a result was found, so each solve is followed by a look at the result field.
TEST(Solution, SolveOnTheSheet)
{
    Sheet s = solutionSheet(0, true, {{"SolStDes", "10"}, {"WeakSolSt", "5"}, {"AmtWeakSol", "100"}, {"WPGSol", "8.5"}});
    EXPECT_EQ(s.text(QStringLiteral("StSolute")), "100.00") << "the purity starts at 100 %";
    EXPECT_EQ(s.text(QStringLiteral("SolToAdd")), "") << "no result before Solve";
    EXPECT_EQ(solutionSolved(s), "");
    EXPECT_EQ(s.text(QStringLiteral("SolToAdd")), "47.22");
    // An input emptied or out of range: no result, no warning.
    s.type(QStringLiteral("WPGSol"), QStringLiteral("60"));
    EXPECT_EQ(solutionSolved(s), "");
    // The earlier 47.22 must be gone: a solve without usable input has to empty the result, or an
    // old figure would stand beside inputs it does not belong to.
    EXPECT_EQ(s.text(QStringLiteral("SolToAdd")), "");
    s.type(QStringLiteral("WPGSol"), QString());
    EXPECT_EQ(solutionSolved(s), "");
    EXPECT_EQ(s.text(QStringLiteral("SolToAdd")), "");

    // A weak gravity above the strong one: the two do not go together, so
    // Solve finds nothing, and what was typed stays to be mended.
    Sheet amount = solutionSheet(2, true, {{"GalWeakSol", "100"}, {"SpGWeakSol", "1.4"}, {"SpGStrSol", "1.3"},
                                          {"StWeakSol", "10"}, {"StStrongSol", "40"}});
    EXPECT_EQ(amount.conflictMessage(QStringLiteral("SpGWeakSol")), WeakGravityMessage);
    // Called directly, solveAmountNeeded answers gravities of 1.4 and 1.3 with a warning and
    // clearPage. On the sheet the conflict is already reported at the field, so Solve stays silent
    // and the page keeps its entries.
    EXPECT_EQ(solutionSolved(amount), "");
    EXPECT_EQ(amount.text(QStringLiteral("GalWeakSol")), "100");
    EXPECT_EQ(amount.text(QStringLiteral("GalStrongNeeded")), "");
    amount.type(QStringLiteral("SpGWeakSol"), QStringLiteral("1.05"));
    // Mending the one field is enough, since the other four entries were kept.
    EXPECT_EQ(solutionSolved(amount), "");
    EXPECT_EQ(amount.text(QStringLiteral("GalStrongNeeded")), "20.2");

    // Metric make-up, then the other unit system: the labels follow, every page
    // starts afresh.
    Sheet makeUp = solutionSheet(3, false, {{"LbSolute", "10"}, {"SolStrDes", "20"}});
    EXPECT_EQ(solutionSolved(makeUp), "");
    EXPECT_EQ(makeUp.text(QStringLiteral("SoluToAdd")), "40.1");
    makeUp.setIndex(QStringLiteral("TypeCombo"), 0);
    // The handler is called by hand here, after the index it reads has been changed.
    solutionUnitsChosen(makeUp);
    EXPECT_EQ(makeUp.text(QStringLiteral("LbsToAddLabel")), "Pounds of solute to dissolve:");
    EXPECT_EQ(makeUp.text(QStringLiteral("SoluToAdd")), "");
    EXPECT_EQ(makeUp.text(QStringLiteral("LbSolute")), "0.0");
    // Starting afresh means the design's opening values, so the purity returns to 100 and not to
    // 0.
    EXPECT_EQ(makeUp.text(QStringLiteral("StrSolute")), "100.00");
}

// The limits are tried from both sides. Solute strength must lie strictly above the desired
// strength, because their difference is the divisor, hence 40 fails and 39.99 passes against 40.
// Elsewhere equality is allowed: a desired strength equal to the weak one simply needs no solute.
TEST(Solution, InputsThatDoNotGoTogetherGiveNoResult)
{
    // Each pair typed on its page: the first value a conflict, the second one
    // that goes with the other field (equal where the formula allows it).
    const struct {
        int page;
        const char *field, *other, *otherValue, *bad, *good, *message;
    } cases[] = {
        {0, "SolStDes", "StSolute", "40", "40", "39.99", SoluteWeakerMessage},
        {0, "SolStDes", "StSolute", "40", "60", "10", SoluteWeakerMessage},
        {0, "WeakSolSt", "SolStDes", "10", "10.01", "10", DesiredBelowWeakMessage},
        {2, "SpGWeakSol", "SpGStrSol", "1.3", "1.301", "1.3", WeakGravityMessage},
        {2, "StWeakSol", "StStrongSol", "40", "50", "40", WeakStrengthMessage},
        {3, "SolStrDes", "StrSolute", "80", "80.01", "80", SoluteBelowDesiredMessage},
    };
    for (const auto &c : cases) {
        // The partner field goes in first, so the conflict arises while the field under test is
        // being typed.
        Sheet s = solutionSheet(c.page, true, {{c.other, c.otherValue}, {c.field, c.bad}});
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(s.invalidity(field), Invalidity::Conflict) << c.field << " " << c.bad;
        EXPECT_EQ(s.conflictMessage(field), c.message) << c.field;
        // The conflict also has to name the partner field, since either of the two entries could
        // be the wrong one.
        EXPECT_TRUE(s.conflictFields(field).contains(QString::fromLatin1(c.other))) << c.field;
        s.type(field, QString::fromLatin1(c.good));
        EXPECT_EQ(s.invalidity(field), Invalidity::None) << c.field << " " << c.good;
    }
    // A field still at its start of 0 is not entered yet: no conflict while
    // the page is filled in from the top.
    Sheet amount = solutionSheet(2, true, {{"SpGWeakSol", "1.05"}, {"StWeakSol", "10"}});
    EXPECT_EQ(amount.invalidity(QStringLiteral("SpGWeakSol")), Invalidity::None);
    EXPECT_EQ(amount.invalidity(QStringLiteral("StWeakSol")), Invalidity::None);
}

TEST(Solution, Reports)
{
    // The texts carry the padding decimals of the fields; the report drops them, so "1.200"
    // becomes 1.2 and "10.0" becomes 10. The volume captions are taken from the label fields,
    // which is how the unit system reaches the report.
    FieldTexts t{{"GallonsStrongLabel", "Liters of strong solution:"}, {"GalStrong", "10.0"},
                 {"StrongSolStr", "50.00"}, {"WeakSolStr", "10.00"}, {"SpGStrong", "1.200"},
                 {"GalToAddLabel", "Liters to add:"}, {"GalToAdd", "48.00"}};
    const Report r = solutionReport(SolutionPage::Diluting, t);
    const QStringList lines = {" DILUTING AQUEOUS SOLUTIONS - WATER TO ADD", " Liters of strong solution: 10",
                               " Strength of Strong Solution, %: 50", " Strength of Weak Solution, %: 10",
                               " Specific Gravity of Strong Solution: 1.2", " Liters to add: 48"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    // The text-file entry puts a blank line, 48 stars and another blank line ahead of the same
    // lines.
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);

    const Report m = solutionReport(SolutionPage::MakeUp, {{"LbsToAddLabel", "Pounds of solute to dissolve:"},
                                                           {"LbSolute", "10.0"}, {"StrSolute", "100.00"},
                                                           {"SolStrDes", "20.00"},
                                                           {"SolutionToAddLabel", "Water to add, gallons:"},
                                                           {"SoluToAdd", "4.8"}});
    EXPECT_EQ(m.clipboardLines(),
              QStringList({" PREPARING AQUEOUS SOLUTIONS - WATER TO ADD", " Pounds of solute to dissolve: 10",
                           " Strength of solute, %: 100", " Solution strength desired, %: 20",
                           " Water to add, gallons: 4.8"}));
}

// The page is picked by the text under "Solutions", here "Dilution2", which selects the
// amount-needed layout without a SolutionPage being passed.
TEST(Solution, WindowReportFollowsTheActivePage)
{
    const Report r = solutionWindowReport({{"Solutions", "Dilution2"}, {"GalsofWeakLabel", "Gallons of weaker solution wanted:"},
                                           {"GalWeakSol", "100.0"}, {"SpGWeakSol", "1.050"}, {"SpGStrSol", "1.300"},
                                           {"StWeakSol", "10.00"}, {"StStrongSol", "40.00"},
                                           {"StrongToDiluteLabel", "Gallons of strong solution to dilute:"},
                                           {"GalStrongNeeded", "20.2"}});
    EXPECT_EQ(r.clipboardLines(),
              QStringList({" DILUTING AQUEOUS SOLUTIONS - AMOUNT NEEDED", " Gallons of weaker solution wanted: 100",
                           " Specific Gravity of weak solution: 1.05", " Specific Gravity of strong solution: 1.3",
                           " Strength of weak solution, %: 10", " Strength of strong solution, %: 40",
                           " Gallons of strong solution to dilute: 20.2"}));
}

} // namespace
