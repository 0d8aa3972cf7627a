/*
 * Plays the user at the window: a sheet is built from the design, values are typed one by one with
 * mechanicalKeyUp after each, and the shown texts, states and messages are compared. Cases name a
 * value by its role, which fieldOf turns into the field name of the machine at hand. Because the
 * handler runs between entries, their order is part of a case. The key filter and the piston's
 * roots are tested by direct calls, and the report from the texts of a filled sheet.
 */
#include "calculators/engineering/mechanical_advantage.h"

#include <QtGlobal>

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

using R = MachineRole;

// One step of typing. The role in place of a field name lets one table of cases serve all
// machines.
struct Entry {
    MachineRole role;
    // Fractions are written with an L, as 0.05L, so that they are not rounded to double first.
    long double value;
};

const char *fieldOf(Machine m, MachineRole role)
{
    const MachinePage &p = machinePage(m);
    // The order must follow the values of MachineRole, which serve as the index.
    const char *names[3] = {p.advantage, p.first, p.second};
    return names[int(role)];
}

// Types the values one after another into the machine's page, each followed by
// the page's handler.
void typeAll(Sheet &s, Machine m, std::initializer_list<Entry> entries)
{
    // With N 40 and then n 10, the first run finds a single value and computes nothing; the second
    // gives 4.
    for (const Entry &e : entries)
        typeValue(s, fieldOf(m, e.role), e.value, [m](Sheet &sheet) { mechanicalKeyUp(sheet, m); });
}

Sheet typed(Machine m, std::initializer_list<Entry> entries)
{
    // A new sheet for each call, so no case sees the values of another.
    Sheet s = designSheet(mechanicalAdvantageDesign());
    typeAll(s, m, entries);
    return s;
}

// Compares text, not numbers, which also tells who wrote a value: a typed 40 reads "40", a
// computed 4 reads "4.0000".
QString shown(const Sheet &s, Machine m, MachineRole role)
{
    return s.text(QString::fromLatin1(fieldOf(m, role)));
}

TEST(MechanicalAdvantage, ThirdValueFromTwo)
{
    // Independent values: the screw jack's advantage is the lever circle over the
    // thread's rise, 2 pi x 10 / 0.5 = 125.6637 (bc -l: 125.66370614359172953850).
    const struct {
        const char *name;
        Machine m;
        // The list only refers to its elements; they last as long as `cases`, whose initialiser
        // creates them.
        std::initializer_list<Entry> entries;
        MachineRole result;
        const char *shown;
    } cases[] = {
        {"pulley R, r", Machine::DiffPully, {{R::First, 10}, {R::Second, 8}}, R::Advantage, "10.0000"},
        {"pulley TA, R", Machine::DiffPully, {{R::Advantage, 10}, {R::First, 10}}, R::Second, "8.0000"},
        {"pulley TA, r", Machine::DiffPully, {{R::Advantage, 10}, {R::Second, 8}}, R::First, "10.0000"},
        {"gears", Machine::Gears, {{R::First, 40}, {R::Second, 10}}, R::Advantage, "4.0000"},
        {"gears, then TA 5", Machine::Gears, {{R::First, 40}, {R::Second, 10}, {R::Advantage, 5}}, R::Second, "8.0000"},
        {"incline", Machine::InclPlane, {{R::First, 12}, {R::Second, 3}}, R::Advantage, "4.0000"},
        {"lever", Machine::Lever, {{R::Advantage, 3}, {R::Second, 2}}, R::First, "6.0000"},
        {"piston", Machine::Piston, {{R::First, 3}, {R::Second, 1}}, R::Advantage, "9.0000"},
        {"piston r", Machine::Piston, {{R::Advantage, 9}, {R::First, 3}}, R::Second, "1.0000"},
        {"piston R", Machine::Piston, {{R::Advantage, 9}, {R::Second, 1}}, R::First, "3.0000"},
        {"screw", Machine::Screw, {{R::First, 10}, {R::Second, 0.5L}}, R::Advantage, "125.6637"},
        {"screw h", Machine::Screw, {{R::Advantage, 125.6637L}, {R::First, 10}}, R::Second, "0.5000"},
        {"screw l", Machine::Screw, {{R::Advantage, 125.6637L}, {R::Second, 0.5L}}, R::First, "10.0000"},
        {"wedge", Machine::Wedge, {{R::First, 6}, {R::Second, 1.5L}}, R::Advantage, "4.0000"},
        {"wheel and axle", Machine::WheelAxle, {{R::First, 0.5L}, {R::Second, 0.05L}}, R::Advantage, "10.0000"},
        // A divisor of 0 leaves the value empty.
        {"pulley TA 2", Machine::DiffPully, {{R::Advantage, 2}, {R::Second, 8}}, R::First, ""},
        {"divisor 0", Machine::Gears, {{R::First, 40}, {R::Second, 0}}, R::Advantage, ""},
        {"TA 0", Machine::Lever, {{R::Advantage, 0}, {R::First, 4}}, R::Second, ""},
    };
    // The screw's advantage is typed back rounded to four places; 2 pi x 10 / 125.6637 still shows
    // 0.5000, as the error lies beyond the fourth decimal. In the rows with a divisor of 0 the
    // zero is typed and so counts as entered, unlike the zero a field starts with.
    for (const auto &c : cases) {
        const Sheet s = typed(c.m, c.entries);
        EXPECT_EQ(shown(s, c.m, c.result), c.shown) << c.name;
    }
    // The third entry displaces n, not N. The text without decimals shows that N is still the
    // user's own and was not computed anew.
    EXPECT_EQ(shown(typed(Machine::Gears, {{R::First, 40}, {R::Second, 10}, {R::Advantage, 5}}), Machine::Gears,
                    R::First),
              "40")
        << "N stays as typed";
}

TEST(MechanicalAdvantage, PulleyRadiiThatDoNotGoTogetherAndNegativePistonAdvantage)
{
    // Equal radii, and a small radius above the large one (2R / (R - r) would be
    // 2 x 8 / (8 - 10) = -8): both radii are invalid with the message naming them,
    // and no advantage follows.
    const struct {
        const char *name;
        long double big, small;
        const char *message;
    } conflicts[] = {
        {"equal", 5, 5, PulleyMessage},
        {"r above R", 8, 10, PulleyOrderMessage},
        {"r 2.5 above R 2", 2, 2.5L, PulleyOrderMessage},
        {"R 0, r typed", 0, 3, PulleyOrderMessage},
    };
    // The conflict arises with the second entry. The handler then finds both radii entered but
    // without values, and writes an empty advantage.
    for (const auto &c : conflicts) {
        const Sheet s = typed(Machine::DiffPully, {{R::First, c.big}, {R::Second, c.small}});
        for (const char *radius : {"DPBigR", "DPLittleR"}) {
            // Conflict sets a broken check apart from a figure outside its own range: R 0 and r 3
            // are each allowed alone.
            EXPECT_EQ(s.invalidity(radius), Invalidity::Conflict) << c.name << ": " << radius;
            EXPECT_EQ(s.conflictMessage(radius), c.message) << c.name << ": " << radius;
        }
        // Empty, not "0.0000": the starting zero must go as well, since the advantage is the value
        // due to follow.
        EXPECT_EQ(shown(s, Machine::DiffPully, R::Advantage), "") << c.name << ": nothing computed";
    }
    // An advantage of 2 or less gives no radius (r = R - 2R / TA would be -10 for
    // TA 1 and R 10; R = r TA / (TA - 2) -8 for TA 1 and r 8).
    for (const long double ta : {1.0L, 2.0L}) {
        // `known` is the radius typed beside the advantage, so both secondFrom and firstFrom would
        // be due. For TA 2 and R 10 the arithmetic alone would give r = 10 - 20 / 2 = 0; it is the
        // check on DPTA that keeps the field empty.
        for (const MachineRole known : {R::First, R::Second}) {
            const Sheet p = typed(Machine::DiffPully, {{R::Advantage, ta}, {known, known == R::First ? 10.0L : 8.0L}});
            EXPECT_EQ(p.conflictMessage("DPTA"), PulleyAdvantageMessage) << double(ta);
            EXPECT_EQ(shown(p, Machine::DiffPully, known == R::First ? R::Second : R::First), "") << double(ta);
        }
    }
    // Both 0 is no pulley yet; mended radii compute again.
    Sheet s = typed(Machine::DiffPully, {{R::First, 0}, {R::Second, 0}});
    // Equal radii are let through here by the `big == 0` term of pulleyRadiiDiffer.
    EXPECT_EQ(s.invalidity("DPBigR"), Invalidity::None);
    // Goes on with the same sheet, to show that a conflict can come and go: R 10 with r 12 breaks
    // the order.
    typeAll(s, Machine::DiffPully, {{R::First, 10}, {R::Second, 12}});
    EXPECT_EQ(shown(s, Machine::DiffPully, R::Advantage), "");
    // Only r is typed again, yet R must lose its conflict too and count as a value once more: 20 /
    // (10 - 8) = 10.
    typeAll(s, Machine::DiffPully, {{R::Second, 8}});
    EXPECT_EQ(s.invalidity("DPBigR"), Invalidity::None);
    EXPECT_EQ(shown(s, Machine::DiffPully, R::Advantage), "10.0000");

    // An advantage below 0 has no real piston radius.
    EXPECT_FALSE(std::isfinite(double(secondFrom(Machine::Piston, -4, 2))));
    // Called directly, because the field's minimum of 0 stops a negative advantage before the
    // handler could use it. Here the root would be of 2 x 2 x -4 = -16.
    EXPECT_FALSE(std::isfinite(double(firstFrom(Machine::Piston, -4, 2))));
}

TEST(MechanicalAdvantage, AnInclineNoHigherThanItIsLong)
{
    // The length runs along the slope: a height of 5 on a length of 3 is no
    // incline (l / h would be 0.6), and an advantage below 1 would give one.
    const Sheet steep = typed(Machine::InclPlane, {{R::First, 3}, {R::Second, 5}});
    // Both sides are marked, although it was the height, typed last, that broke the check.
    for (const char *side : {"IPL", "IPH"}) {
        EXPECT_EQ(steep.invalidity(side), Invalidity::Conflict) << side;
        EXPECT_EQ(steep.conflictMessage(side), InclineHeightMessage) << side;
    }
    EXPECT_EQ(shown(steep, Machine::InclPlane, R::Advantage), "");
    // Here the advantage itself is refused, so the length of 10 stays valid and only the height is
    // left without a value.
    const Sheet below = typed(Machine::InclPlane, {{R::Advantage, 0.5L}, {R::First, 10}});
    EXPECT_EQ(below.conflictMessage("IPTA"), InclineAdvantageMessage);
    EXPECT_EQ(shown(below, Machine::InclPlane, R::Second), "") << "no height of 20 on a length of 10";
    // A vertical lift (h = l) is the least: an advantage of 1.
    EXPECT_EQ(shown(typed(Machine::InclPlane, {{R::First, 5}, {R::Second, 5}}), Machine::InclPlane, R::Advantage),
              "1.0000");
    // The bound of 1 belongs to the range, unlike the pulley's 2: 5 / 1 = 5.
    EXPECT_EQ(shown(typed(Machine::InclPlane, {{R::Advantage, 1}, {R::First, 5}}), Machine::InclPlane, R::Second),
              "5.0000");
}

TEST(MechanicalAdvantage, WhatWasNotTypedFollowsOrIsEmpty)
{
    {   // Values typed count as entered; the window's starting zeros do not.
        Sheet s = designSheet(mechanicalAdvantageDesign());
        // A single entry fits no branch of the handler, and the two fields not typed keep their
        // zeros because it leaves a 0 alone.
        typeAll(s, Machine::Gears, {{R::First, 40}});
        EXPECT_EQ(shown(s, Machine::Gears, R::First), "40");
        expectShown(s, {{"GTA", "0.0000"}, {"GLittleN", "0.0000"}}, "one value gives nothing yet");
        expectShown(s, {{"LTA", "0.0000"}}, "other pages keep their values");
    }
    {   // A value emptied empties what followed from it, and nothing typed.
        Sheet s = typed(Machine::Gears, {{R::First, 40}, {R::Second, 10}});
        ASSERT_EQ(shown(s, Machine::Gears, R::Advantage), "4.0000");
        // An emptied field no longer counts as entered, so only n is left and nothing can follow.
        // The advantage of 4 is not 0 and is therefore cleared.
        typeText(s, "GBigN", QString(), [](Sheet &sheet) { mechanicalKeyUp(sheet, Machine::Gears); });
        expectEmpty(s, {"GTA"});
        expectShown(s, {{"GLittleN", "10"}});
    }
    {   // A value out of range counts as entered but has no value: what needs it is empty.
        Sheet s = typed(Machine::Lever, {{R::First, 6}, {R::Second, 2}});
        // -2 lies below the row's minimum of 0. Were the field treated as not entered, the handler
        // would empty it, and the user would lose the figure to be corrected.
        typeAll(s, Machine::Lever, {{R::Second, -2}});
        EXPECT_EQ(s.state("LL2"), FieldState::Invalid);
        expectEmpty(s, {"LTA"});
        expectShown(s, {{"LL1", "6"}});
    }
}

TEST(MechanicalAdvantage, PagesKeepTheirOwnValues)
{
    Sheet s = designSheet(mechanicalAdvantageDesign());
    // Leaves the gears half filled while the lever is worked out. The 10 typed later must still
    // find the 40, which holds only if a handler run touches the three fields of its own machine
    // and no others.
    typeAll(s, Machine::Gears, {{R::First, 40}});
    typeAll(s, Machine::Lever, {{R::First, 6}, {R::Second, 2}});
    expectShown(s, {{"LTA", "3.0000"}, {"GBigN", "40"}});
    typeAll(s, Machine::Gears, {{R::Second, 10}});
    expectShown(s, {{"GTA", "4.0000"}, {"LTA", "3.0000"}});
}

TEST(MechanicalAdvantage, EntryKeys)
{
    const struct {
        int key;
        bool keypad;
        QChar separator;
        bool runs;
    } cases[] = {
        {Qt::Key_5, false, '.', true},         {Qt::Key_5, true, '.', true},
        {Qt::Key_Backspace, false, '.', true}, {Qt::Key_Insert, false, '.', true},
        {Qt::Key_Period, true, '.', true},     {Qt::Key_Period, false, '.', false},
        {Qt::Key_Minus, false, '.', false},    {Qt::Key_Tab, false, '.', false},
        {Qt::Key_Shift, false, '.', false},    {Qt::Key_Delete, false, '.', true},
        {Qt::Key_Delete, false, ',', false},
    };
    // The digit runs with and without the keypad flag and the point only with it, while Delete
    // turns on the separator.
    for (const auto &c : cases)
        EXPECT_EQ(mechanicalEntryKey(c.key, c.keypad, c.separator), c.runs) << c.key << " keypad " << c.keypad;
}

TEST(MechanicalAdvantage, ReportLines)
{
    const Sheet gears = typed(Machine::Gears, {{R::First, 40}, {R::Second, 10}});
    FieldTexts t = gears.reportTexts();
    // The overload without a machine takes the page from this text, so it must be set before the
    // report is made.
    t.set("TAControl", "Gears");
    const Report r = mechanicalAdvantageReport(t);
    // The computed advantage shows "4.0000" in its field but is reported as 4.
    const QStringList lines = {" THEORETICAL ADVANTAGE", " --- Gears --- ", " Theoretical Advantage: 4 : 1",
                               " Number gear teeth on large gear, N: 40", " Number of gear teeth on small gear, n: 10"};
    EXPECT_EQ(r.clipboardLines(), lines);
    // Only this form puts a lead-in before the lines: 48 asterisks between two lines of a single
    // space. Clipboard and printer get the lines bare.
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);

    // Given the machine outright, the report needs no page name. 0.5 / 0.05 is reported as 10,
    // without " : 1" for this machine.
    const Sheet wheel = typed(Machine::WheelAxle, {{R::First, 0.5L}, {R::Second, 0.05L}});
    EXPECT_EQ(mechanicalAdvantageReport(Machine::WheelAxle, wheel.reportTexts()).clipboardLines(),
              (QStringList{" THEORETICAL ADVANTAGE", " --- Wheel and Axle --- ", " Theoretical Advantage: 10",
                           " Length of lever, l: 0.5", " Radius of axle, r: 0.05"}));
    const Sheet piston = typed(Machine::Piston, {{R::First, 3}, {R::Second, 1}});
    // Index 4 is the last of the five lines, the one with the second dimension.
    EXPECT_EQ(mechanicalAdvantageReport(Machine::Piston, piston.reportTexts()).clipboardLines()[4],
              " Radius of small pisotn, r: 1");
    // The last row of the table, so the search has to run to its end; a miss would give DiffPully.
    EXPECT_EQ(machineFromPage("WheelAxle"), Machine::WheelAxle);
}

} // namespace
