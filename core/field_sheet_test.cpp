/*
 * Checks, with Google Test, how a sheet of named entries reads, holds, shows and refuses what is
 * put into it. A test builds its sheet by hand or from the constant design tables further down,
 * acts on it as the user would (type, typing, typeWholeNumber, typeSearch) or as a handler would
 * (set, setText, setIndex and the like), then compares state, value, text and the list of written
 * entries. The decimal separator has to be set before a text that depends on it is typed.
 * takeWritten empties the list it returns, so several tests call it first to see only the writes
 * that follow. Each test has its own sheet, so tests can run in any order.
 */
#include "core/field_sheet.h"

#include "core/field_messages.h"
#include "core/field_sheet_testing.h"
#include "platform/field_number.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>
#include <vector>

namespace velmar {
namespace {

TEST(Number, AnEmptyOperandOrAnUndefinedResultGivesNoNumber)
{
    // A default Number is unknown, which is not the same as 0: the table expects 0 / 2 to be a
    // known 0, but none * 2 to be nothing.
    const Number none;
    const Number two = 2;
    // value is compared only where known is true; the 0 in the other rows is a filler.
    struct Case {
        const char *what;
        Number result;
        bool known;
        long double value;
    };
    // In the overflow row each operand may be finite by itself: where long double reaches about
    // 1.19e4932, 1e4000 fits, and only the product, 1e8000, does not. The NaN and infinity rows
    // show that such a value is already refused when a Number is made from it, with no arithmetic
    // involved.
    const Case cases[] = {
        {"2 + 3", two + 3, true, 5},
        {"2 - none", two - none, false, 0},
        {"none * 2", none * two, false, 0},
        {"2 / 0", two / 0, false, 0},
        {"0 / 2", Number(0) / two, true, 0},
        {"-none", -none, false, 0},
        {"overflow", Number(1e4000L) * Number(1e4000L), false, 0},
        {"NaN", Number(std::nanl("")), false, 0},
        {"infinity", Number(INFINITY), false, 0},
    };
    for (const Case &c : cases) {
        // EXPECT rather than ASSERT lets the loop go on after a failing row, and the label tells
        // which row it was.
        EXPECT_EQ(c.result.known(), c.known) << c.what;
        if (c.known) {
            EXPECT_EQ(*c.result, c.value) << c.what;
        }
    }
    // One unknown term makes a running total unknown, so a sum over several fields cannot pass for
    // complete while one of them is empty.
    Number sum = 1;
    sum += none;
    EXPECT_FALSE(sum.known());
    EXPECT_EQ(none.valueOr(7), 7);
}

TEST(Number, ApplyNeedsEveryArgumentAndAFiniteResult)
{
    // The function sees only plain long doubles, so apply has to check the arguments before the
    // call and the result after it: the square root of -1 is NaN and must come out as no number.
    auto root = [](long double x) { return std::sqrt(x); };
    EXPECT_EQ(*apply(root, Number(9)), 3);
    EXPECT_FALSE(apply(root, Number()).known());
    EXPECT_FALSE(apply(root, Number(-1)).known()) << "a root of a negative number is no result";
    auto ratio = [](long double a, long double b) { return a / b; };
    // Plain numbers mix with Number arguments. 0.25 is exact in binary, so the results can be
    // compared for equality.
    EXPECT_EQ(*apply(ratio, Number(1), 4), 0.25L);
    EXPECT_FALSE(apply(ratio, Number(1), 0).known()) << "1/0 is infinite";
}

TEST(Sheet, TypedTextsTakeTheirStateAndValue)
{
    Sheet s = testing::numbers({{"Width", 2}});
    // Set before any text is typed, since the same characters mean different things under another
    // separator: here "12,5" is 12.5 and "." can only group thousands.
    s.setSeparator(QLatin1Char(','));
    struct Case {
        const char *typed;
        FieldState state;
        bool known;
        long double value;
    };
    // "12.500" has a full group of three digits after the point and is 12500; "12.5" has a group
    // of one digit, so it is neither 125 nor 12.5 but invalid. Spaces alone count as empty, not as
    // a wrong number, and 1e5000 is beyond what a long double can hold.
    const Case cases[] = {
        {"12,5", FieldState::Typed, true, 12.5L},
        {"12.500", FieldState::Typed, true, 12500},    // "." groups thousands where "," is the decimal point
        {"12.5", FieldState::Invalid, false, 0},       // never read as another value
        {"1.234,5", FieldState::Typed, true, 1234.5L},
        {"", FieldState::Empty, false, 0},
        {"  ", FieldState::Empty, false, 0},
        {"abc", FieldState::Invalid, false, 0},
        {"1e5000", FieldState::Invalid, false, 0},
        {"-3", FieldState::Typed, true, -3},
    };
    // The rows share one sheet, so each typing must replace all that the row before left: after
    // "1.234,5" the empty text has to drop the value 1234.5 as well as change the state.
    for (const Case &c : cases) {
        s.type(QStringLiteral("Width"), QString::fromLatin1(c.typed));
        EXPECT_EQ(s.state(QStringLiteral("Width")), c.state) << c.typed;
        EXPECT_EQ(s["Width"].known(), c.known) << c.typed;
        if (c.known) {
            EXPECT_EQ(*s["Width"], c.value) << c.typed;
        }
    }
}

TEST(Sheet, AValueOutsideTheRangeIsInvalidAndHasNoValue)
{
    Sheet s;
    s.addNumber(QStringLiteral("Age"), 0, FieldRange{0, 120});
    // 999 reads well as a number and only the range 0 to 120 refuses it, so the reason is
    // OutOfRange and not NotANumber.
    s.type(QStringLiteral("Age"), QStringLiteral("999"));
    EXPECT_EQ(s.state(QStringLiteral("Age")), FieldState::Invalid);
    EXPECT_EQ(s.invalidity(QStringLiteral("Age")), Invalidity::OutOfRange);
    EXPECT_FALSE(s["Age"].known());
    EXPECT_EQ(s.text(QStringLiteral("Age")), "999") << "the field keeps what was typed";
    // A valid text typed over an invalid one is enough to make the field valid again; no clearing
    // is needed in between.
    s.type(QStringLiteral("Age"), QStringLiteral("120"));
    EXPECT_EQ(*s["Age"], 120) << "both ends belong to the range";
    s.type(QStringLiteral("Age"), QStringLiteral("-1"));
    EXPECT_FALSE(s["Age"].known());
}

// More characters typed than the field takes make it invalid (told when it is
// left), however they read; a value a handler or a test writes is no typing.
TEST(Sheet, ATextTypedBeyondTheTypingLimitIsInvalid)
{
    Sheet s;
    s.addNumber(QStringLiteral("Feet"), 0, FieldRange{0, 100000});
    s.setTypingLimit(QStringLiteral("Feet"), 4);
    // 12345 lies within the range 0 to 100000, so only its five characters against the limit of
    // four can make it invalid.
    s.type(QStringLiteral("Feet"), QStringLiteral("12345"));
    EXPECT_EQ(s.invalidity(QStringLiteral("Feet")), Invalidity::TooLong);
    EXPECT_FALSE(s["Feet"].known());
    EXPECT_EQ(s.text(QStringLiteral("Feet")), "12345");
    s.type(QStringLiteral("Feet"), QStringLiteral("1234"));
    EXPECT_EQ(*s["Feet"], 1234);
    // This overload takes a number instead of a text, so the limit of four characters does not
    // apply to 12345.678.
    s.type(QStringLiteral("Feet"), 12345.678L);
    EXPECT_EQ(*s["Feet"], 12345.678L);
    // A text written by a handler is exempt too: five characters, still read as 99999.
    s.setShown(QStringLiteral("Feet"), QStringLiteral("99999"));
    EXPECT_EQ(*s["Feet"], 99999);
}

// A spin box's typed text is read by the one reader: a whole number in its
// range is its number; anything else leaves it invalid with the text typed
// and the last number it took (what a setting keeps).
TEST(Sheet, ATextTypedIntoASpinBoxIsReadAsAFieldsIs)
{
    Sheet s;
    s.setSeparator(QLatin1Char('.'));
    // Starts at 12 with limits 1 and 5000.
    s.addSpin(QStringLiteral("Periods"), 12, 1, 5000);
    struct Case {
        const char *typed;
        Invalidity why;
        // The number the box holds after the row. For a refused text that is the number from the
        // last accepted row, so the order of the rows matters.
        int index;
    };
    // "36" and then "1,000" are taken, and the refused texts after them leave 1000 standing until
    // "7" replaces it. "1,00" fails because its group has two digits. "6000.5" is both a fraction
    // and above 5000, and being no whole number is the reason told. "1e3" is accepted since its
    // value, 1000, is whole, and an empty text is refused rather than treated as an empty field.
    const Case cases[] = {
        {"36", Invalidity::None, 36},       {"1,000", Invalidity::None, 1000},
        {"2,5", Invalidity::NotANumber, 1000}, {"1,00", Invalidity::NotANumber, 1000},
        {"1a5", Invalidity::NotANumber, 1000}, {"-5", Invalidity::OutOfRange, 1000},
        {"0", Invalidity::OutOfRange, 1000},   {"2.5", Invalidity::NotWhole, 1000},
        {"1e-5", Invalidity::NotWhole, 1000},  {"6000.5", Invalidity::NotWhole, 1000},
        {"1e3", Invalidity::None, 1000},       {"1e5", Invalidity::OutOfRange, 1000},
        {"", Invalidity::OutOfRange, 1000},    {"7", Invalidity::None, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        s.typeWholeNumber(QStringLiteral("Periods"), QString::fromLatin1(c.typed));
        const bool invalid = c.why != Invalidity::None;
        EXPECT_EQ(s.state(QStringLiteral("Periods")) == FieldState::Invalid, invalid);
        EXPECT_EQ(s.invalidity(QStringLiteral("Periods")), c.why);
        EXPECT_EQ(s.index(QStringLiteral("Periods")), c.index);
        // An accepted text is rewritten as the plain number, so "1,000" and "1e3" both show as
        // "1000"; a refused one stays as typed.
        EXPECT_EQ(s.text(QStringLiteral("Periods")), invalid ? QString::fromLatin1(c.typed) : QString::number(c.index));
        // The setting follows the last number taken even while the box is invalid, so a half-typed
        // text is not what gets stored.
        EXPECT_EQ(s.settingText(QStringLiteral("Periods")), QString::number(c.index));
    }
    // Makes the box invalid first, so that the checks below show setIndex clearing both the state
    // and the refused text.
    s.typeWholeNumber(QStringLiteral("Periods"), QStringLiteral("2,5"));
    s.setIndex(QStringLiteral("Periods"), 9);
    EXPECT_NE(s.state(QStringLiteral("Periods")), FieldState::Invalid) << "a number set is valid";
    EXPECT_EQ(s.text(QStringLiteral("Periods")), "9");
}

TEST(Sheet, ASpinBoxsLimitsSetByAHandlerKeepItsValueAndReadTypedText)
{
    Sheet s;
    s.setSeparator(QLatin1Char('.'));
    s.addSpin(QStringLiteral("Places"), 5, 0, 6);
    // Narrowing 0..6 to 0..3 moves the 5 down to the nearest allowed number, 3.
    s.setLimits(QStringLiteral("Places"), 0, 3);
    EXPECT_EQ(s.index(QStringLiteral("Places")), 3) << "the value kept within the new limits";
    EXPECT_EQ(s.range(QStringLiteral("Places")).max, 3);
    // 4 was allowed under the first limits, so the refusal shows that typed text is read against
    // the new ones.
    s.typeWholeNumber(QStringLiteral("Places"), QStringLiteral("4"));
    EXPECT_EQ(s.invalidity(QStringLiteral("Places")), Invalidity::OutOfRange);
    // The box is still invalid from the "4" here. 9 lies outside both earlier ranges, so accepting
    // it depends on this call.
    s.setLimits(QStringLiteral("Places"), 2, 9);
    s.typeWholeNumber(QStringLiteral("Places"), QStringLiteral("9"));
    EXPECT_EQ(s.index(QStringLiteral("Places")), 9);
    // A number being typed into the box stands, whatever the limits.
    s.typing(QStringLiteral("Places"));
    // With nobody typing, 9 would be brought down to 4 as the 5 was to 3 above. Doing it now would
    // change the number under the user's hands.
    s.setLimits(QStringLiteral("Places"), 0, 4);
    EXPECT_EQ(s.index(QStringLiteral("Places")), 9);
    EXPECT_TRUE(s.wasWritten(QStringLiteral("Places"))) << "the limits are shown";
}

TEST(Sheet, ALinesCaretStandsWhereSetAndANewTextShowsItAtTheEnd)
{
    Sheet s;
    s.addText(QStringLiteral("Formula"), QStringLiteral("a+b"));
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 3) << "a text starts with the caret at its end";
    // Moves the caret off the end, so that the next two steps can tell a caret that was kept from
    // one that was put back at the end.
    s.setCaret(QStringLiteral("Formula"), 1);
    s.setText(QStringLiteral("Formula"), QStringLiteral("a+b"));
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 1) << "the same text again keeps the caret";
    s.setText(QStringLiteral("Formula"), QStringLiteral("sin(a)+b"));
    // The new text has 8 characters, and the caret goes behind the last of them.
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 8);
    s.setCaret(QStringLiteral("Formula"), 99);
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 8) << "no further than the text's end";
    s.setCaret(QStringLiteral("Formula"), -4);
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 0);
    // The line being typed in keeps the caret the user put.
    s.typing(QStringLiteral("Formula"));
    // Empties the list of written entries, which the calls above have filled, so that wasWritten
    // below speaks only of the setCaret that follows.
    s.takeWritten();
    s.setCaret(QStringLiteral("Formula"), 5);
    // Still 0, where the -4 above left it: the 5 would fit in the 8 characters but is dropped
    // while the user types in the line.
    EXPECT_EQ(s.caret(QStringLiteral("Formula")), 0);
    EXPECT_FALSE(s.wasWritten(QStringLiteral("Formula")));
}

TEST(Sheet, AListOfSeveralKeepsItsCursorApartFromWhatIsChosenUntilItsEntriesChange)
{
    Sheet s;
    const QStringList fruits{QStringLiteral("fig"), QStringLiteral("kiwi"), QStringLiteral("lime")};
    // The last argument lists the entries chosen at the start, here the first one. The cursor is
    // separate from it and starts at -1.
    s.addSelection(QStringLiteral("Basket"), fruits, {0});
    EXPECT_EQ(s.caret(QStringLiteral("Basket")), -1) << "no entry under the cursor at the start";
    s.setCaret(QStringLiteral("Basket"), 2);
    EXPECT_EQ(s.caret(QStringLiteral("Basket")), 2);
    EXPECT_EQ(s.chosen(QStringLiteral("Basket")), QList<int>{0}) << "the cursor chooses nothing";
    EXPECT_TRUE(s.wasWritten(QStringLiteral("Basket")));
    s.setItems(QStringLiteral("Basket"), fruits);
    EXPECT_EQ(s.caret(QStringLiteral("Basket")), 2) << "the same entries keep it";
    s.setItems(QStringLiteral("Basket"), {QStringLiteral("plum")});
    EXPECT_EQ(s.caret(QStringLiteral("Basket")), -1) << "new entries: on none";
    // With "plum" alone, 0 is the only valid position. A cursor outside the entries goes to none,
    // unlike a text line's caret, which is moved to the nearest end.
    for (const int outside : {1, -3}) {
        s.setCaret(QStringLiteral("Basket"), outside);
        EXPECT_EQ(s.caret(QStringLiteral("Basket")), -1) << outside;
    }
}

TEST(Sheet, NewItemsChooseTheIndexGivenOrNoneWhereItIsNoItem)
{
    Sheet s;
    s.addChoice(QStringLiteral("Unit"), {QStringLiteral("ft")}, 0);
    s.addSelection(QStringLiteral("Basket"), {QStringLiteral("fig")}, {0});
    const QStringList three{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const struct {
        // The index handed to setItems, and below it the index expected afterwards, -1 meaning
        // nothing chosen. 3 is the first index past the three items.
        int index;
        int chosen;
    } cases[] = {{2, 2}, {0, 0}, {3, -1}, {-1, -1}, {-7, -1}};
    for (const auto &c : cases) {
        // Puts a text of the user's into the choice before each row, so the text checked below
        // must come from setItems and cannot be left over.
        s.setEditText(QStringLiteral("Unit"), QStringLiteral("typed over"));
        s.setItems(QStringLiteral("Unit"), three, c.index);
        EXPECT_EQ(s.index(QStringLiteral("Unit")), c.chosen) << c.index;
        // The shown text follows the choice: index 2 gives "c", and an index that is no item gives
        // an empty text.
        EXPECT_EQ(s.text(QStringLiteral("Unit")), c.chosen < 0 ? QString() : three.at(c.chosen)) << c.index;
        s.setItems(QStringLiteral("Basket"), three, c.index);
        // (Compared as vectors: Qt's own comparison of two empty lists hands
        // memcmp a null pointer.)
        const QList<int> chosen = s.chosen(QStringLiteral("Basket"));
        EXPECT_EQ(std::vector<int>(chosen.begin(), chosen.end()),
                  c.chosen < 0 ? std::vector<int>{} : std::vector<int>{c.chosen})
            << c.index;
    }
    // Both entries were written in each of the five rounds, yet each is listed once.
    EXPECT_EQ(s.takeWritten(), (QStringList{QStringLiteral("Unit"), QStringLiteral("Basket")}));
}

TEST(Sheet, ASpinBoxTakesOnlyASettingWithinItsLimits)
{
    Sheet s;
    s.addSpin(QStringLiteral("Places"), 2, 0, 6);
    s.setLimits(QStringLiteral("Places"), 4, 1);   // reversed: the box takes 4 alone
    EXPECT_EQ(s.index(QStringLiteral("Places")), 4);
    // "3" lies between 1 and 4 and would pass if reversed limits were swapped; it is refused
    // because the lower limit, 4, wins. "5" is above that and "x" is no number.
    for (const char *stored : {"3", "5", "x"})
        EXPECT_FALSE(s.takeSetting(QStringLiteral("Places"), QString::fromLatin1(stored))) << stored;
    s.setLimits(QStringLiteral("Places"), 1, 5);
    // The same "5" refused a moment ago is taken now, so what counts is the limits at the time of
    // the call.
    EXPECT_TRUE(s.takeSetting(QStringLiteral("Places"), QStringLiteral("5")));
    EXPECT_EQ(s.settingText(QStringLiteral("Places")), "5");
}

TEST(Sheet, ATypeAheadListsSearchIsReadAndForgotten)
{
    Sheet s;
    s.addChoice(QStringLiteral("Terms"), {QStringLiteral("degree"), QStringLiteral("metre")}, 0);
    EXPECT_EQ(s.search(QStringLiteral("Terms")), "");
    // "me" matches the start of "metre", the second entry, yet the chosen index is still 0 at the
    // end: typing a search chooses nothing by itself.
    s.typeSearch(QStringLiteral("Terms"), QStringLiteral("me"));
    EXPECT_EQ(s.search(QStringLiteral("Terms")), "me");
    EXPECT_FALSE(s.wasWritten(QStringLiteral("Terms"))) << "what the user typed is no change to show";
    s.forgetSearch(QStringLiteral("Terms"));
    EXPECT_EQ(s.search(QStringLiteral("Terms")), "");
    EXPECT_TRUE(s.wasWritten(QStringLiteral("Terms"))) << "the list is told to forget it";
    EXPECT_EQ(s.index(QStringLiteral("Terms")), 0) << "the entry chosen stays";
}

// Every window tells a number it cannot take in the same words, whatever the
// range's ends (both, one, a fraction, a huge one), and a text too long.
TEST(FieldMessages, RangeAndNotANumberReadTheSameEverywhere)
{
    // An infinite end stands for no limit on that side, and the message then names only the other
    // end.
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(rangeMessage(QStringLiteral("Angle (θ)"), {0, 360}), "Angle (θ) must be between 0 and 360.");
    EXPECT_EQ(rangeMessage(QStringLiteral("The temperature"), {-273.15L, inf}),
              "The temperature must be at least -273.15.");
    EXPECT_EQ(rangeMessage(QStringLiteral("Volume (V)"), {-inf, 1e45L}), "Volume (V) must be at most 1e+45.");
    EXPECT_EQ(rangeMessage(QStringLiteral("Radius (r)"), {0, 1e15L}), "Radius (r) must be between 0 and 1e+15.");
    // What is no number is named by the field's label, says what it takes in
    // one sentence (an example with the user's decimal separator) and quotes
    // what was typed.
    const QString point = QString(QLatin1Char(userDecimalSeparator()));
    // The quoted text has lost the spaces around it, so " 123-4 " is quoted as "123-4". The
    // expected sentence is built with the user's separator to hold in whatever locale the test
    // runs.
    EXPECT_EQ(notANumberMessage(QStringLiteral("Width (feet)"), QStringLiteral(" 123-4 ")),
              "Width (feet) must be a number, such as 1234" + point + "5: \"123-4\" is not one.");
    // A spin box's: a whole number, with the range where that is broken too.
    EXPECT_EQ(notAWholeNumberMessage(QStringLiteral("Decimal places"), QStringLiteral("2.5"), {0, 10}, false),
              "Decimal places must be a whole number: \"2.5\" is not one.");
    EXPECT_EQ(notAWholeNumberMessage(QStringLiteral("Days"), QStringLiteral("100000.5"), {-9999, 99999}, true),
              "Days must be a whole number " + rangeMessage(QString(), {-9999, 99999}).mid(9).chopped(1)
                  + ": \"100000.5\" is not one.");
    EXPECT_EQ(tooLongMessage(QStringLiteral("Height (h)"), 15), "Height (h) takes at most 15 characters.");
}

TEST(Sheet, ComputedValuesAreReadUnroundedUnlessTheWindowFollowsTheRoundedChain)
{
    Sheet s = testing::numbers({{"Density", 2}});
    s.setSeparator(QLatin1Char('.'));
    // The 2 given above is the number of decimals shown: 4.72734 appears as 4.73, while the value
    // behind it keeps its digits.
    s.set("Density", 4.72734L);
    EXPECT_EQ(s.text(QStringLiteral("Density")), "4.73");
    EXPECT_EQ(*s["Density"], 4.72734L);
    // Works on the value already set: the next read gives 4.73 with no new call of set.
    s.setReadsRounded(true);
    EXPECT_EQ(*s["Density"], 4.73L);
    // A value below the last decimal shows its significant digits and reads
    // back as it shows, not as 0 (a resistance whose reciprocal is a
    // conductance of about 3.1868E10 S).
    s.set("Density", 3.1379051e-11L);
    long double shown = 0;
    // The expected value is read back from the shown text, so the test does not depend on how many
    // digits are shown. ASSERT, because shown means nothing if the reading fails.
    ASSERT_TRUE(Sheet::readNumber(s.text(QStringLiteral("Density")), QLatin1Char('.'), shown));
    EXPECT_EQ(*s["Density"], shown);
    // Shown to a few digits: within 1 % of 1 / 3.1379051E-11 (bc -l).
    EXPECT_NEAR(double(1 / *s["Density"]), 3.18684e10, 3.2e8);
    // An unknown result empties the field; the previous number must not stay there looking like
    // the current one.
    s.set("Density", Number());
    EXPECT_EQ(s.state(QStringLiteral("Density")), FieldState::Empty);
    EXPECT_EQ(s.text(QStringLiteral("Density")), "");
}

TEST(Sheet, TheFieldBeingTypedInIsNeverRewritten)
{
    Sheet s = testing::numbers({{"PerHour", 2}, {"Total", 2}});
    s.type(QStringLiteral("PerHour"), QStringLiteral("12"));
    // Names the field the user is in. Until this is lifted, set on that field has no effect, while
    // other fields are written as usual.
    s.typing(QStringLiteral("PerHour"));
    s.set("PerHour", 6);
    s.set("Total", 24);
    EXPECT_EQ(s.text(QStringLiteral("PerHour")), "12");
    // PerHour is missing from the list: neither the user's typing nor the refused write is a
    // change the window has to show.
    EXPECT_EQ(s.takeWritten(), QStringList{QStringLiteral("Total")});
    // An empty name means that no field is being typed in, and the same call of set now goes
    // through.
    s.typing(QString());
    s.set("PerHour", 6);
    EXPECT_EQ(*s["PerHour"], 6);
}

TEST(Sheet, WrittenEntriesAreTakenOnceInTheirOrder)
{
    Sheet s = testing::numbers({{"A", 0}, {"B", 0}});
    s.addText(QStringLiteral("Verdict"));
    s.addChoice(QStringLiteral("Unit"), {QStringLiteral("feet"), QStringLiteral("metres")});
    s.addCheck(QStringLiteral("Metric"));
    s.addSpin(QStringLiteral("Count"), 5, 1, 10);
    // Verdict is written before B, but takeWritten below lists B first: the order is that in which
    // the entries were added to the sheet, not that of the writes.
    s.setText(QStringLiteral("Verdict"), QStringLiteral("Normal"));
    s.set("B", 1);
    s.setIndex(QStringLiteral("Unit"), 1);
    s.setIndex(QStringLiteral("Count"), 50);
    EXPECT_EQ(s.takeWritten(), (QStringList{"B", "Verdict", "Unit", "Count"}));
    EXPECT_TRUE(s.takeWritten().isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("Unit")), "metres");
    EXPECT_EQ(s.index(QStringLiteral("Count")), 10) << "a spin box keeps to its range";
    // The choice has two entries, so 7 is none of them and nothing is chosen. The spin box above
    // was instead brought from 50 to its upper limit, 10.
    s.setIndex(QStringLiteral("Unit"), 7);
    EXPECT_EQ(s.index(QStringLiteral("Unit")), -1);
    EXPECT_EQ(s.text(QStringLiteral("Unit")), "");
    // A check box has a text too, "0" while it is not ticked.
    EXPECT_EQ(s.text(QStringLiteral("Metric")), "0");
    s.clear({"B", "Verdict"});
    EXPECT_TRUE(s.isEmpty(QStringLiteral("B")));
    EXPECT_EQ(s.text(QStringLiteral("Verdict")), "");
}

// A result in a form of the window's own: shown as written, read as its value,
// refused outside the range, dropped for the field being typed in.
TEST(Sheet, AResultShownInAFormOfItsOwn)
{
    Sheet s;
    s.addNumber(QStringLiteral("Rate"), 4, {0, 100});
    s.addNumber(QStringLiteral("Other"), 2, {0, 100});
    // Empties the list of written entries so that the check after setShown sees that write alone.
    s.takeWritten();
    s.setShown(QStringLiteral("Rate"), QStringLiteral("12.7"));
    EXPECT_EQ(s.takeWritten(), QStringList{QStringLiteral("Rate")});
    EXPECT_EQ(s.text(QStringLiteral("Rate")), "12.7");
    EXPECT_EQ(*s["Rate"], 12.7L);
    // The text is readable, but 250 is above 100: a result written in its own form passes the same
    // range check as a typed one.
    s.setShown(QStringLiteral("Rate"), QStringLiteral("250"));
    EXPECT_FALSE(s["Rate"].known());
    EXPECT_EQ(s.invalidity(QStringLiteral("Rate")), Invalidity::OutOfRange);
    s.type(QStringLiteral("Other"), QStringLiteral("5"));
    s.typing(QStringLiteral("Other"));
    s.setShown(QStringLiteral("Other"), QStringLiteral("7"));
    EXPECT_EQ(s.text(QStringLiteral("Other")), "5");
}

TEST(Sheet, ATypedNumberIsTakenExactly)
{
    Sheet s = testing::numbers({{"X", 2}});
    // The number keeps its full precision although the field shows two decimals. Where long double
    // is wider than double, 0.1L and 0.1 differ, so a detour through double would fail here.
    s.type(QStringLiteral("X"), 0.1L);
    EXPECT_EQ(*s["X"], 0.1L);
    EXPECT_TRUE(s.isTyped(QStringLiteral("X")));
}

// ---- A design's sheet: every kind of control, checks and linked fields -------------------

using namespace design;

constexpr Box KindBoxes[] = {
    title("KindTitle", "Kinds", {0, 0, 300, 30}),
    group("KindGroup", " Group ", {0, 40, 300, 200}),
    pages("KindPages", {0, 250, 300, 100}),
    page("FirstPage", "First", "KindPages"),
    page("SecondPage", "Second", "KindPages"),
};
// A label and a unit become entries of their own, named after the field with "Label" or "Unit"
// added, as the report test reads them. SpreadEdit is a result, so it opens empty where the inputs
// open at 0.
constexpr Field KindFields[] = {
    {.name = "AirEdit", .label = "Air temperature :", .hint = "Enter the air temperature", .unit = "°C",
     .min = -90, .max = 60},
    {.name = "DewEdit", .label = "Dew point :", .min = -90, .max = 60},
    {.name = "DepthEdit", .min = 0, .max = 11000},
    {.name = "PressureEdit", .min = 0, .max = 120000},
    {.name = "SpreadEdit", .decimals = 1, .kind = Kind::Result},
};
constexpr const char *const KindFruits[] = {"apple", "banana", "cherry"};
constexpr Item Sides[] = {{.name = "WestItem", .caption = "W"}, {.name = "EastItem", .caption = "E"}};
// The starting indices and the slider's value differ from 0, so a start that was ignored would
// show up in the tests: index 1 gives "E", index 2 gives "cherry", and the slider gives 4.
constexpr Control KindControls[] = {
    RadioGroup{.name = "SideGroup", .rect = {0, 0, 100, 40}, .buttons = Sides, .index = 1,
               .layout = Layout::Row},
    MultiList{.name = "FruitList", .items = KindFruits, .index = 2},
    Date{.name = "DayPick", .label = "Day :"},
    Time{.name = "TimePick"},
    Slider{.name = "Level", .min = 0, .max = 10, .value = 4},
    Text{.name = "Notes"},
    Grid{.name = "MarkGrid", .rows = 3, .index = 1, .columns = 2},
};
// The condition reads both fields without asking whether they are known. It may do so because a
// check runs only when every field it names holds a value.
constexpr Check KindChecks[] = {
    {.fields = {"DewEdit", "AirEdit"},
     .holds = [](const Sheet &s) { return *s["DewEdit"] <= *s["AirEdit"]; },
     .message = "The dew point cannot be above the air temperature."},
};
// Of the fields linked here, the one typed last counts as the input, and writes to it by a handler
// are dropped.
constexpr Linked KindLinks[] = {{.fields = {"DepthEdit", "PressureEdit"}}};
constexpr Design KindDesign{.boxes = KindBoxes, .fields = KindFields, .controls = KindControls,
                            .checks = KindChecks, .linked = KindLinks};

// Gives each test a fresh sheet and fixes the separator at ".", so the expected texts do not
// depend on the user's locale.
Sheet kindSheet()
{
    Sheet s = designSheet(KindDesign);
    s.setSeparator(QLatin1Char('.'));
    return s;
}

TEST(DesignSheet, EveryKindIsOnTheSheetWithTheTextsAReportTakes)
{
    const Sheet s = kindSheet();
    const FieldTexts t = s.reportTexts();
    // The pages entry reports the name of its current page, "FirstPage", and not the caption
    // "First". A radio group reports the caption of the chosen button, while each button also has
    // its own "0" or "1".
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"KindTitle", "Kinds"},   {"KindGroup", " Group "},   {"KindPages", "FirstPage"},
        {"AirEdit", "0.00"},      {"AirEditLabel", "Air temperature :"}, {"AirEditUnit", "°C"},
        {"SpreadEdit", ""},       {"SideGroup", "E"},        {"WestItem", "0"},
        {"EastItem", "1"},        {"FruitList", "cherry"},   {"DayPickLabel", "Day :"},
        {"Level", "4"},           {"Notes", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(t[c.name].toStdString(), c.text) << c.name;
    EXPECT_TRUE(s.date(QStringLiteral("DayPick")).isValid()) << "a date starts at the day the window opens";
    // In the long form of the tests' locale (the C locale).
    EXPECT_EQ(s.text(QStringLiteral("DayPick")), QLocale::c().toString(s.date(QStringLiteral("DayPick")), "dddd, d MMMM yyyy"));
}

// A hint is the design's until a handler gives one of its own, which the window
// then shows; names are plain strings, whichever kind of string a caller has.
TEST(DesignSheet, AHandlerGivesAHintOfItsOwn)
{
    Sheet s = kindSheet();
    // Building the sheet may leave written entries behind; emptying the list lets the check below
    // see only the entry whose hint changed.
    s.takeWritten();
    EXPECT_EQ(s.hint("AirEdit"), "Enter the air temperature");
    EXPECT_FALSE(s.hintChanged("AirEdit"));
    EXPECT_EQ(s.hint("DewEdit"), "");
    s.setHint(QLatin1String("DewEdit"), QStringLiteral("Enter the dew point in degrees Celsius"));
    EXPECT_EQ(s.hint(QStringLiteral("DewEdit")), "Enter the dew point in degrees Celsius");
    EXPECT_TRUE(s.hintChanged(u"DewEdit"));
    EXPECT_FALSE(s.hintChanged("AirEdit"));
    EXPECT_EQ(s.takeWritten(), QStringList{"DewEdit"}) << "a new hint is shown as a written entry is";
    EXPECT_EQ(s.text("DewEdit"), "0.00") << "its value stays";
}

TEST(DesignSheet, ListsOfSeveralDatesAndTimesAreHeldAsPlainData)
{
    Sheet s = kindSheet();
    // Of the indices 2, 0, 7 and 0, the 7 is beyond the three items, the second 0 is a repeat, and
    // the rest are sorted, which leaves 0 and 2.
    s.setChosen(QStringLiteral("FruitList"), {2, 0, 7, 0});
    EXPECT_EQ(s.chosen(QStringLiteral("FruitList")), (QList<int>{0, 2})) << "in order, each once, none beyond the items";
    EXPECT_EQ(s.text(QStringLiteral("FruitList")), "apple, cherry");
    s.setDate(QStringLiteral("DayPick"), QDate(2024, 2, 29));
    s.setTime(QStringLiteral("TimePick"), QTime(7, 5, 9));
    EXPECT_EQ(s.text(QStringLiteral("DayPick")), "Thursday, 29 February 2024");
    EXPECT_EQ(s.text(QStringLiteral("TimePick")), "07:05:09");
    s.setIndex(QStringLiteral("Level"), 40);
    EXPECT_EQ(s.index(QStringLiteral("Level")), 10) << "a slider keeps to its range";
}

// A grid's cells are texts by row and column; its current row is its index.
TEST(DesignSheet, AGridHoldsItsCellsAndItsCurrentRow)
{
    Sheet s = kindSheet();
    EXPECT_EQ(s.index("MarkGrid"), 1) << "the row's start";
    // A grid's text is the current row's cells joined by tabs, so a row of two empty cells is a
    // single tab and not an empty text.
    EXPECT_EQ(s.text("MarkGrid"), "\t") << "two empty cells";
    s.setCell("MarkGrid", 1, 0, "B+");
    s.setCell("MarkGrid", 1, 1, "3.3");
    // Written to row 2 while row 1 is current, so it must not appear in the text until the index
    // moves there.
    s.setCell("MarkGrid", 2, 1, "4");
    EXPECT_EQ(s.cell("MarkGrid", 1, 1), "3.3");
    EXPECT_EQ(s.text("MarkGrid"), "B+\t3.3") << "the current row's cells, for a report";
    EXPECT_EQ(s.cell("MarkGrid", 3, 0), "") << "no such row";
    EXPECT_EQ(s.cell("MarkGrid", 0, 2), "") << "no such column";
    s.setIndex("MarkGrid", 2);
    EXPECT_EQ(s.text("MarkGrid"), "\t4");
    // The rows are 0 to 2. With no current row the text is truly empty, without the tab that an
    // empty row would give.
    s.setIndex("MarkGrid", 3);
    EXPECT_EQ(s.index("MarkGrid"), -1) << "a row beyond the grid: none is current";
    EXPECT_EQ(s.text("MarkGrid"), "");
    s.clear("MarkGrid");
    // Clearing empties the cells of every row that was filled, although no row was current when
    // clear was called.
    EXPECT_EQ(s.cell("MarkGrid", 1, 0), "");
    EXPECT_EQ(s.cell("MarkGrid", 2, 1), "");
    EXPECT_EQ(s.settingText("MarkGrid"), "") << "a grid keeps no setting";
    EXPECT_FALSE(s.takeSetting("MarkGrid", "1"));
}

TEST(DesignSheet, SettingsKeepEveryKindAndRefuseWhatItCannotHold)
{
    Sheet s = kindSheet();
    s.setSeparator(QLatin1Char(','));
    // With "," as the separator this reads as 1234.5, a proper number that only the range, up to
    // 60, refuses.
    s.type(QStringLiteral("AirEdit"), QStringLiteral("1.234,5"));
    s.set("DewEdit", -3.25L);
    s.setChosen(QStringLiteral("FruitList"), {0, 1});
    s.setDate(QStringLiteral("DayPick"), QDate(1999, 12, 31));
    s.setTime(QStringLiteral("TimePick"), QTime(23, 59, 58));
    s.setIndex(QStringLiteral("SideGroup"), 0);
    // Numbers are kept with "." whatever the user's separator.
    const struct {
        const char *name;
        const char *setting;
    } kept[] = {
        {"AirEdit", ""},   // out of range (1234.5 > 60): nothing is kept
        {"DewEdit", "-3.25"}, {"FruitList", "0,1"},    {"DayPick", "1999-12-31"},
        {"TimePick", "23:59:58"}, {"SideGroup", "0"}, {"Level", "4"},
    };
    for (const auto &k : kept)
        EXPECT_EQ(s.settingText(QString::fromLatin1(k.name)).toStdString(), k.setting) << k.name;

    // This second sheet reads with "." while the first used ",". The settings must pass between
    // the two unchanged, as they would if the user's locale changed between runs.
    Sheet back = kindSheet();
    for (const auto &k : kept) {
        // A row with an empty setting kept nothing, so there is nothing to hand back.
        if (*k.setting) {
            EXPECT_TRUE(back.takeSetting(QString::fromLatin1(k.name), QString::fromLatin1(k.setting))) << k.name;
        }
    }
    EXPECT_EQ(*back["DewEdit"], -3.25L);
    EXPECT_EQ(back.date(QStringLiteral("DayPick")), QDate(1999, 12, 31));
    EXPECT_EQ(back.chosen(QStringLiteral("FruitList")), (QList<int>{0, 1}));
    // A setting is taken whole or not at all: "0,9" is refused though 0 is a valid item, where
    // setChosen would just drop the 9. In the same way "11" is refused for the slider, where
    // setIndex would bring it down to 10.
    const std::pair<const char *, const char *> refused[] = {{"DewEdit", "99"},     {"DewEdit", "abc"},
                                                             {"SideGroup", "2"},    {"FruitList", "0,9"},
                                                             {"DayPick", "1999-13-01"}, {"Level", "11"}};
    for (const auto &[name, stored] : refused)
        EXPECT_FALSE(back.takeSetting(QString::fromLatin1(name), QString::fromLatin1(stored))) << name << " " << stored;
    EXPECT_EQ(*back["DewEdit"], -3.25L) << "a refused setting leaves the entry";
}

TEST(DesignSheet, InputsThatDoNotGoTogetherAreInvalidWhileTheyDisagree)
{
    Sheet s = kindSheet();
    s.type(QStringLiteral("AirEdit"), QStringLiteral("-5"));
    // 10 <= -5 does not hold, so the check breaks although each number is within its own range of
    // -90 to 60.
    s.type(QStringLiteral("DewEdit"), QStringLiteral("10"));
    // The typed fields of the broken check have no value: results need them.
    EXPECT_EQ(s.invalidity(QStringLiteral("DewEdit")), Invalidity::Conflict);
    EXPECT_EQ(s.invalidity(QStringLiteral("AirEdit")), Invalidity::Conflict);
    EXPECT_FALSE((s["AirEdit"] - s["DewEdit"]).known());
    EXPECT_EQ(s.conflictMessage(QStringLiteral("DewEdit")), "The dew point cannot be above the air temperature.");
    // The fields come in the order the check names them, whichever of them is asked about.
    EXPECT_EQ(s.conflictFields(QStringLiteral("AirEdit")), (QStringList{"DewEdit", "AirEdit"}));
    EXPECT_EQ(s.text(QStringLiteral("DewEdit")), "10") << "what was typed stays";
    // Mended in either field, both hold their values again.
    s.type(QStringLiteral("AirEdit"), QStringLiteral("20"));
    EXPECT_EQ(*(s["AirEdit"] - s["DewEdit"]), 10);
    EXPECT_EQ(s.invalidity(QStringLiteral("DewEdit")), Invalidity::None);
    // A check is asked only when every field it names holds a value.
    s.type(QStringLiteral("AirEdit"), QString());
    EXPECT_EQ(*s["DewEdit"], 10);

    // A saved setting taken into a field in conflict mends it: no message is
    // left behind for either field.
    s.type(QStringLiteral("AirEdit"), QStringLiteral("-5"));
    ASSERT_EQ(s.invalidity(QStringLiteral("AirEdit")), Invalidity::Conflict);
    ASSERT_TRUE(s.takeSetting(QStringLiteral("AirEdit"), QStringLiteral("25")));
    EXPECT_EQ(*s["AirEdit"], 25);
    for (const char *field : {"AirEdit", "DewEdit"}) {
        EXPECT_EQ(s.invalidity(QString::fromLatin1(field)), Invalidity::None) << field;
        EXPECT_EQ(s.conflictMessage(QString::fromLatin1(field)), QString()) << field;
        EXPECT_TRUE(s.conflictFields(QString::fromLatin1(field)).isEmpty()) << field;
    }
}

TEST(DesignSheet, OfLinkedFieldsTheOneTypedLastIsKnownAndNeverRewritten)
{
    Sheet s = kindSheet();
    // Stands in for a window's handler and computes whichever field was not typed last. With
    // nothing typed it would take the second branch, so the tests type a field before running it.
    auto follow = [](Sheet &sheet) {
        // Pressure from depth or depth from pressure, whichever was typed last.
        if (sheet.typedLast(QStringLiteral("DepthEdit")) == QLatin1String("DepthEdit"))
            sheet.set("PressureEdit", sheet["DepthEdit"] * 10);
        else
            sheet.set("DepthEdit", sheet["PressureEdit"] / 10);
    };
    EXPECT_EQ(s.typedLast(QStringLiteral("PressureEdit")), "");
    // Types the text and then runs the handler: 1,000 is read as 1000, and ten times that gives
    // the 10000 checked below.
    testing::typeAndRun(s, "DepthEdit", "1,000", follow);
    EXPECT_EQ(s.typedLast(QStringLiteral("PressureEdit")), "DepthEdit");
    EXPECT_EQ(*s["PressureEdit"], 10000);
    // Another field typed (the latitude of a window) leaves the depth the one typed.
    testing::typeAndRun(s, "AirEdit", "45", follow);
    EXPECT_EQ(s.text(QStringLiteral("DepthEdit")), "1,000");
    // Even a handler that computes the wrong way cannot rewrite it.
    s.set("DepthEdit", 997.4L);
    EXPECT_EQ(s.text(QStringLiteral("DepthEdit")), "1,000");
    // Typing the pressure swaps the roles: the depth, protected until now, is rewritten as 500 /
    // 10 = 50.
    testing::typeAndRun(s, "PressureEdit", "500", follow);
    EXPECT_EQ(*s["DepthEdit"], 50);
    s.forgetTyping();
    EXPECT_EQ(s.typedLast(QStringLiteral("DepthEdit")), "");
}

// What each input opens with (and Clear brings back): its start, 0 without one,
// and nothing where the row says it opens empty, where the start lies outside
// the range, or where a Solve finds the field; a choice opens with its start
// chosen or, said so, with nothing chosen.
constexpr design::Field OpeningFields[] = {
    {.name = "Plain"},
    {.name = "Started", .start = 5},
    {.name = "OutOfRange", .min = 1, .max = 10},
    {.name = "Emptied", .start = 5, .opensEmpty = true},
    {.name = "Found"},
    {.name = "FoundStarted", .start = 3},
    {.name = "FoundWith"},
    {.name = "Shown", .kind = design::Kind::Result, .start = 4},
};
// The field named by .with opens empty too, as FoundWith does. FoundStarted is also one to be
// found but has a start of its own, so it opens with 3.
constexpr design::Unknown OpeningUnknowns[] = {{.field = "Found"}, {.field = "FoundStarted", .with = "FoundWith"}};
constexpr const char *OpeningItems[] = {"One", "Two"};
constexpr design::Control OpeningControls[] = {
    design::Choice{.name = "Chosen", .items = OpeningItems, .index = 1},
    design::Choice{.name = "NoneChosen", .items = OpeningItems, .index = 1, .opensEmpty = true},
};

TEST(DesignSheet, WhatEachInputOpensWith)
{
    const Sheet s = designSheet(design::Design{.fields = OpeningFields, .controls = OpeningControls,
                                               .unknowns = OpeningUnknowns});
    struct Case {
        const char *field;
        const char *shown;
    };
    // OutOfRange has no start, and the 0 it would otherwise open with lies below its minimum of 1,
    // so it opens empty. Shown has a start of 4 but is a result, and a result opens with nothing.
    const Case cases[] = {
        {"Plain", "0.00"}, {"Started", "5.00"},      {"OutOfRange", ""}, {"Emptied", ""},
        {"Found", ""},     {"FoundStarted", "3.00"}, {"FoundWith", ""},  {"Shown", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.text(c.field).toStdString(), c.shown) << c.field;
    EXPECT_EQ(s.index("Chosen"), 1);
    // opensEmpty wins over the index of 1 given in the same row; Chosen, with the same index and
    // without it, opens on "Two".
    EXPECT_EQ(s.index("NoneChosen"), -1) << "nothing chosen";
}

} // namespace
} // namespace velmar
