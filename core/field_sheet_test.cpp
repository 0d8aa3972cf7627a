#include "core/field_sheet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
namespace {

TEST(Number, AnEmptyOperandOrAnUndefinedResultGivesNoNumber)
{
    const Number none;
    const Number two = 2;
    struct Case {
        const char *what;
        Number result;
        bool known;
        long double value;
    };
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
        EXPECT_EQ(c.result.known(), c.known) << c.what;
        if (c.known) {
            EXPECT_EQ(*c.result, c.value) << c.what;
        }
    }
    Number sum = 1;
    sum += none;
    EXPECT_FALSE(sum.known());
    EXPECT_EQ(none.valueOr(7), 7);
}

TEST(Number, ApplyNeedsEveryArgumentAndAFiniteResult)
{
    auto root = [](long double x) { return std::sqrt(x); };
    EXPECT_EQ(*apply(root, Number(9)), 3);
    EXPECT_FALSE(apply(root, Number()).known());
    EXPECT_FALSE(apply(root, Number(-1)).known()) << "a root of a negative number is no result";
    auto ratio = [](long double a, long double b) { return a / b; };
    EXPECT_EQ(*apply(ratio, Number(1), 4), 0.25L);
    EXPECT_FALSE(apply(ratio, Number(1), 0).known()) << "1/0 is infinite";
}

TEST(Sheet, TypedTextsTakeTheirStateAndValue)
{
    Sheet s{{"Width", 2}};
    s.setSeparator(QLatin1Char(','));
    struct Case {
        const char *typed;
        FieldState state;
        bool known;
        long double value;
    };
    const Case cases[] = {
        {"12,5", FieldState::Typed, true, 12.5L},
        {"12.5", FieldState::Typed, true, 12.5L},   // "." too, whatever the user's separator
        {"", FieldState::Empty, false, 0},
        {"  ", FieldState::Empty, false, 0},
        {"abc", FieldState::Invalid, false, 0},
        {"1e5000", FieldState::Invalid, false, 0},
        {"-3", FieldState::Typed, true, -3},
    };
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
    s.type(QStringLiteral("Age"), QStringLiteral("999"));
    EXPECT_EQ(s.state(QStringLiteral("Age")), FieldState::Invalid);
    EXPECT_EQ(s.invalidity(QStringLiteral("Age")), Invalidity::OutOfRange);
    EXPECT_FALSE(s["Age"].known());
    EXPECT_EQ(s.text(QStringLiteral("Age")), "999") << "the field keeps what was typed";
    s.type(QStringLiteral("Age"), QStringLiteral("120"));
    EXPECT_EQ(*s["Age"], 120) << "both ends belong to the range";
    s.type(QStringLiteral("Age"), QStringLiteral("-1"));
    EXPECT_FALSE(s["Age"].known());
}

TEST(Sheet, ComputedValuesAreReadUnroundedUnlessTheWindowFollowsTheRoundedChain)
{
    Sheet s{{"Density", 2}};
    s.setSeparator(QLatin1Char('.'));
    s.set("Density", 4.72734L);
    EXPECT_EQ(s.text(QStringLiteral("Density")), "4.73");
    EXPECT_EQ(*s["Density"], 4.72734L);
    s.setReadsRounded(true);
    EXPECT_EQ(*s["Density"], 4.73L);
    s.set("Density", Number());
    EXPECT_EQ(s.state(QStringLiteral("Density")), FieldState::Empty);
    EXPECT_EQ(s.text(QStringLiteral("Density")), "");
}

TEST(Sheet, TheFieldBeingTypedInIsNeverRewritten)
{
    Sheet s{{"PerHour", 2}, {"Total", 2}};
    s.type(QStringLiteral("PerHour"), QStringLiteral("12"));
    s.typing(QStringLiteral("PerHour"));
    s.set("PerHour", 6);
    s.set("Total", 24);
    EXPECT_EQ(s.text(QStringLiteral("PerHour")), "12");
    EXPECT_EQ(s.takeWritten(), QStringList{QStringLiteral("Total")});
    s.typing(QString());
    s.set("PerHour", 6);
    EXPECT_EQ(*s["PerHour"], 6);
}

TEST(Sheet, WrittenEntriesAreTakenOnceInTheirOrder)
{
    Sheet s{{"A", 0}, {"B", 0}};
    s.addText(QStringLiteral("Verdict"));
    s.addChoice(QStringLiteral("Unit"), {QStringLiteral("feet"), QStringLiteral("metres")});
    s.addCheck(QStringLiteral("Metric"));
    s.addSpin(QStringLiteral("Count"), 5, 1, 10);
    s.setText(QStringLiteral("Verdict"), QStringLiteral("Normal"));
    s.set("B", 1);
    s.setIndex(QStringLiteral("Unit"), 1);
    s.setIndex(QStringLiteral("Count"), 50);
    EXPECT_EQ(s.takeWritten(), (QStringList{"B", "Verdict", "Unit", "Count"}));
    EXPECT_TRUE(s.takeWritten().isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("Unit")), "metres");
    EXPECT_EQ(s.index(QStringLiteral("Count")), 10) << "a spin box keeps to its range";
    s.setIndex(QStringLiteral("Unit"), 7);
    EXPECT_EQ(s.index(QStringLiteral("Unit")), -1);
    EXPECT_EQ(s.text(QStringLiteral("Unit")), "");
    EXPECT_EQ(s.text(QStringLiteral("Metric")), "0");
    s.clear({"B", "Verdict"});
    EXPECT_TRUE(s.isEmpty(QStringLiteral("B")));
    EXPECT_EQ(s.text(QStringLiteral("Verdict")), "");
}

TEST(Sheet, ATypedNumberIsTakenExactly)
{
    Sheet s{{"X", 2}};
    s.type(QStringLiteral("X"), 0.1L);
    EXPECT_EQ(*s["X"], 0.1L);
    EXPECT_TRUE(s.isTyped(QStringLiteral("X")));
}

} // namespace
} // namespace velmar
