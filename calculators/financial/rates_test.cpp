#include "calculators/financial/rates.h"

#include <gtest/gtest.h>

namespace velmar::financial {
namespace {

// Effective rates from bc -l: (1 + 0.12/12)^12 - 1 = 12.68250 %, (1 + 0.05/4)^4 - 1 = 5.09453 %,
// 12 ((1.126825)^(1/12) - 1) = 11.99999730 %.
TEST(Interest, WorkedExamples)
{
    using U = InterestUnknown;
    const struct {
        U unknown;
        long double nominal, actual;
        const char *period, *field, *text;
    } cases[] = {
        {U::ActualRate, 12, 0, "Monthly", "ActualRateEnter", "12.7"},
        {U::NominalRate, 0, 12.6825L, "Monthly", "NominalRateEnter", "12"},
        {U::ActualRate, 5, 0, "Quarterly", "ActualRateEnter", "5.09"},
        {U::ActualRate, 10, 0, "Annual", "ActualRateEnter", "10"},
        // Daily counts are 360 and 365 whatever the year: (1 + 0.1/365)^365 = 10.5156 %.
        {U::ActualRate, 10, 0, "Day (365)", "ActualRateEnter", "10.5"},
        {U::NominalRate, 0, 10.5156L, "Day (365)", "NominalRateEnter", "10"},
    };
    for (const auto &c : cases) {
        const Solution s = solveInterest(c.unknown, c.nominal, c.actual, QString::fromLatin1(c.period));
        ASSERT_FALSE(s.failed()) << c.period;
        EXPECT_EQ(s.text(QString::fromLatin1(c.field)).toStdString(), c.text) << c.period;
        EXPECT_TRUE(s.tape);
    }
    EXPECT_NEAR(double(actualRate(12, 12)), 12.6825030132, 1e-9);
    EXPECT_NEAR(double(nominalRate(12.6825L, 12)), 11.9999972992, 1e-9);
    EXPECT_NEAR(double(actualRate(10, 360)), 10.5155571428, 1e-9);   // bc -l
}

TEST(Interest, Errors)
{
    EXPECT_EQ(solveInterest(InterestUnknown::ActualRate, 0, 5, QStringLiteral("Monthly")).message, NeedNominalRate);
    EXPECT_EQ(solveInterest(InterestUnknown::NominalRate, 5, 0, QStringLiteral("Monthly")).message, NeedActualRate);
    // A rate of -100 % a period or below has no real counterpart.
    EXPECT_EQ(solveInterest(InterestUnknown::ActualRate, -1200, 0, QStringLiteral("Monthly")).message, NoResultMessage);
    EXPECT_EQ(solveInterest(InterestUnknown::NominalRate, 0, -100, QStringLiteral("Monthly")).message, NoResultMessage);
}

TEST(Interest, TapeLines)
{
    const FieldTexts t{{"NominalRateEnter", "12"}, {"PeriodDropDown", "Monthly"}, {"ActualRateEnter", "12.7"}};
    EXPECT_EQ(tapeLines(interestTape(t)),
              QStringList({"Nominal Rate (%): 12", "Compounding Period: Monthly", "Actual Rate (%): 12.7", ""}));
    EXPECT_EQ(interestReport(t).clipboardLines().last(), QStringLiteral(" "));
}

TEST(Dividend, WorkedExamplesAndErrors)
{
    using U = DividendUnknown;
    const struct {
        U unknown;
        long double d, p, y;
        const char *field, *text, *message;
    } cases[] = {
        {U::Yield, 2, 50, 0, "YieldEnter", "4", ""},
        {U::Dividend, 0, 50, 4, "DivEnter", "2.00", ""},
        {U::Price, 2, 0, 4, "PriceEnter", "50.00", ""},
        {U::Yield, 2, 3, 0, "YieldEnter", "66.66666667", ""},
        {U::Dividend, 0, 50, 0, "", "", "Yield\" and \"Price per Share"},
        {U::Price, 2, 0, 0, "", "", "Yield\" and \"Dividend"},
        {U::Yield, 0, 50, 0, "", "", "Dividend\" and \"Price per Share"},
    };
    for (const auto &c : cases) {
        const Solution s = solveDividend(c.unknown, c.d, c.p, c.y);
        if (*c.message) {
            EXPECT_TRUE(s.message.contains(QString::fromLatin1(c.message))) << s.message.toStdString();
            EXPECT_EQ(s.title, ErrorTitle);
            EXPECT_FALSE(s.tape);
            EXPECT_TRUE(s.texts.isEmpty());
        } else {
            EXPECT_EQ(s.text(QString::fromLatin1(c.field)).toStdString(), c.text);
            EXPECT_TRUE(s.tape);
        }
    }
    const FieldTexts t{{"DivEnter", "2"}, {"PriceEnter", "50"}, {"YieldEnter", "4"}};
    EXPECT_EQ(dividendReport(t).clipboardLines(),
              QStringList({"------ Dividend ------", "Dividend: 2", "Price per Share: 50", "Yield (%): 4"}));
}

TEST(Pricing, WorkedExamplesAndErrors)
{
    using U = PricingUnknown;
    const struct {
        U unknown;
        long double c, s, m;
        const char *field, *text;
        QString message;
    } cases[] = {
        {U::Cost, 0, 100, 25, "CostEnter", "75.00", {}},
        {U::SellingPrice, 75, 0, 25, "SellEnter", "100.00", {}},
        {U::Margin, 75, 100, 0, "ProfitEnter", "25.000", {}},
        {U::Margin, 120, 100, 0, "ProfitEnter", "-20.000", {}},
        {U::Cost, 0, 100, 0, "", "", NeedSellingPriceAndMargin},
        {U::SellingPrice, 75, 0, 0, "", "", NeedCostAndMargin},
        {U::Margin, 0, 100, 0, "", "", NeedSellingPriceAndCost},
        {U::SellingPrice, 75, 0, 100, "", "", MarginOf100},
    };
    for (const auto &c : cases) {
        const Solution s = solvePricing(c.unknown, c.c, c.s, c.m);
        EXPECT_EQ(s.message, c.message);
        if (c.message.isEmpty()) {
            EXPECT_EQ(s.text(QString::fromLatin1(c.field)).toStdString(), c.text);
            EXPECT_TRUE(s.tape);
        } else {
            EXPECT_TRUE(s.texts.isEmpty());
            EXPECT_FALSE(s.tape);
        }
    }
    const FieldTexts t{{"CostEnter", "75.00"}, {"SellEnter", "100"}, {"ProfitEnter", "25"}};
    EXPECT_EQ(pricingReport(t).clipboardLines(), QStringList({"------ Profit/Loss ------", "Cost: 75.00",
                                                              "Selling Price: 100", "Profit Margin (%): 25"}));
}

// The three windows' sheets, typed into and solved as the windows do: the
// value to solve from the radio group, the Solve's text in its own form in the
// box where it fits the box as a typed one would, else in the box's decimals
// (the yield's seven characters). Independent figures from python:
// (1.0125^4 - 1) * 100 = 5.094534 %, 4 * (1.06^(1/4) - 1) * 100 = 5.869538 %,
// 2 / 3 * 100 = 66.66666667 %, 80 / (1 - 0.2) = 100.
TEST(RateWindows, SolvesOnTheirSheets)
{
    const struct Case {
        const design::Design &design;
        Solution (*solve)(const Sheet &);
        const char *group;
        int choice;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *solved, *shown;
        long double value;
    } cases[] = {
        {interestDesign(), interestSolve, "InterestGroup", 1, {{"NominalRateEnter", "5"}}, "ActualRateEnter", "5.09", 5.09L},
        {interestDesign(), interestSolve, "InterestGroup", 0, {{"ActualRateEnter", "6"}}, "NominalRateEnter", "5.87", 5.87L},
        {dividendDesign(), dividendSolve, "DividendGroup", 2, {{"DivEnter", "2"}, {"PriceEnter", "3"}}, "YieldEnter",
         "66.6667", 66.66666667L},
        {pricingDesign(), pricingSolve, "ProfitGroup", 1, {{"CostEnter", "80"}, {"ProfitEnter", "20"}}, "SellEnter",
         "100.00", 100},
    };
    for (const Case &c : cases) {
        Sheet s = designSheet(c.design);
        s.setIndex(QString::fromLatin1(c.group), c.choice);
        if (c.group == std::string("InterestGroup"))
            s.setIndex(QStringLiteral("PeriodDropDown"), PeriodNames.indexOf(QStringLiteral("Quarterly")));
        for (const auto &[box, text] : c.typed)
            s.type(QString::fromLatin1(box), QString::fromLatin1(text));
        const Solution solved = c.solve(s);
        ASSERT_FALSE(solved.failed()) << c.solved << ": " << solved.message.toStdString();
        writeSolution(s, solved);
        EXPECT_EQ(s.text(QString::fromLatin1(c.solved)).toStdString(), c.shown);
        EXPECT_NEAR(double(*s[c.solved]), double(c.value), 1e-9) << c.solved;
    }
}

// The boxes open empty and take no negative amount; a solved figure beyond a
// box's range is shown in the box's decimals rather than refused.
TEST(RateWindows, RangesOfTheBoxes)
{
    Sheet s = designSheet(pricingDesign());
    for (const char *box : {"CostEnter", "SellEnter", "ProfitEnter"})
        EXPECT_TRUE(s.isEmpty(QString::fromLatin1(box))) << box;
    s.type("CostEnter", "-5");
    EXPECT_TRUE(holdsNonsense(s, {"CostEnter"}));
    s.type("ProfitEnter", "101");
    EXPECT_TRUE(holdsNonsense(s, {"ProfitEnter"}));
    s.type("ProfitEnter", "-20");
    EXPECT_FALSE(holdsNonsense(s, {"ProfitEnter"}));   // a loss

    s.type("CostEnter", "5000");
    s.type("SellEnter", "1");
    s.setIndex("ProfitGroup", int(PricingUnknown::Margin));
    writeSolution(s, pricingSolve(s));
    EXPECT_EQ(s.text("ProfitEnter").toStdString(), "-499900.000");   // a margin below -1000 %
    EXPECT_EQ(s.state("ProfitEnter"), FieldState::Computed);
    EXPECT_TRUE(s["ProfitEnter"].known());
}

} // namespace
} // namespace velmar::financial
