#include "calculators/financial/investment.h"

#include <gtest/gtest.h>

namespace velmar::financial {
namespace {

using InvestU = InvestmentUnknown;

InvestmentProblem investment(InvestU unknown, const char *compounding, int term, const char *unit, long double start,
                             long double target, long double returnPercent)
{
    InvestmentProblem p;
    p.unknown = unknown;
    p.compounding = int(CompoundingNames.indexOf(QString::fromLatin1(compounding)));
    p.term = term;
    p.termUnit = int(TermUnitNames.indexOf(QString::fromLatin1(unit)));
    p.start = start;
    p.target = target;
    p.returnPercent = returnPercent;
    return p;
}

// Figures from bc -l: 1000 * 1.04^20 = 2191.1231; / 1.015^20 = 1626.8418;
// (10000 - 1000 * 1.005^60) / ((1.005^60 - 1) / 0.005) = 123.9952; 1000 e^0.08 * 10 ...
TEST(Investment, WorkedExamples)
{
    auto withInflation = [](InvestmentProblem p, long double inflation) {
        p.inflationPercent = inflation;
        return p;
    };
    auto periodic = [](InvestmentProblem p, int howOften) {
        p.howOften = howOften;
        return p;
    };
    auto withTax = [](InvestmentProblem p, long double tax) {
        p.taxPercent = tax;
        return p;
    };
    auto withAmount = [](InvestmentProblem p, long double amount) {
        p.amount = amount;
        return p;
    };
    struct Case {
        const char *what;
        InvestmentProblem p;
        QList<QPair<QString, QString>> texts;
    } cases[] = {
        {"target, semiannual 10 years", investment(InvestU::TargetAmount, "Semiannual", 10, "Years", 1000, 0, 8),
         {{"TargetEnter", "2191.12"}, {"FutureShow", "2191.12"}, {"InterestShow", "1191.12"}}},
        {"with 3 % inflation",
         withInflation(investment(InvestU::TargetAmount, "Semiannual", 10, "Years", 1000, 0, 8), 3),
         {{"TargetEnter", "2191.12"}, {"FutureShow", "1626.84"}, {"InterestShow", "1191.12"}}},
        {"start from the target", investment(InvestU::StartingAmount, "Semiannual", 10, "Years", 0, 2191.12L, 8),
         {{"StartEnter", "1000.00"}, {"FutureShow", "2191.12"}, {"InterestShow", "1191.12"}}},
        // Six months within one annual period: simple interest, not deflated.
        {"short term", withInflation(investment(InvestU::TargetAmount, "Annual", 6, "Months", 1000, 0, 8), 3),
         {{"InterestShow", "40.00"}, {"TargetEnter", "1040.00"}, {"FutureShow", "1040.00"}}},
        {"short term start", investment(InvestU::StartingAmount, "Annual", 6, "Months", 0, 1040, 8),
         {{"StartEnter", "1000.00"}, {"InterestShow", "40.00"}, {"FutureShow", "1040.00"}}},
        // Simple interest whatever the term: 1000 * 0.08 * 10.
        {"simple", investment(InvestU::TargetAmount, "Simple", 10, "Years", 1000, 0, 8),
         {{"InterestShow", "800.00"}, {"TargetEnter", "1800.00"}, {"FutureShow", "1800.00"}}},
        // Continuous: 1000 e^0.8 = 2225.5409 (bc).
        {"continuous", investment(InvestU::TargetAmount, "Continuous", 10, "Years", 1000, 0, 8),
         {{"TargetEnter", "2225.54"}, {"FutureShow", "2225.54"}, {"InterestShow", "1225.54"}}},
        {"periodic amount",
         periodic(investment(InvestU::PeriodicAmount, "Semiannual", 5, "Years", 1000, 10000, 6), 5),
         {{"AmountEnter", "124.00"}, {"FutureShow", "10000.00"}}},
        // Tax of 25 % on 8 %: 6 %, 1000 * 1.03^20 = 1806.1112.
        {"tax", withTax(investment(InvestU::TargetAmount, "Semiannual", 10, "Years", 1000, 0, 8), 25),
         {{"TargetEnter", "1806.11"}, {"FutureShow", "1806.11"}, {"InterestShow", "806.11"}}},
        // Deposits of 100 each half year besides: + 100 (1.04^20 - 1) / 0.04 = 2977.8078.
        {"with deposits", withAmount(investment(InvestU::TargetAmount, "Semiannual", 10, "Years", 1000, 0, 8), 100),
         {{"TargetEnter", "5168.93"}, {"FutureShow", "5168.93"}, {"InterestShow", "4168.93"}}},
    };
    for (const Case &c : cases) {
        const Solution s = solveInvestment(c.p);
        ASSERT_FALSE(s.failed()) << c.what << ": " << s.message.toStdString();
        EXPECT_TRUE(s.tape) << c.what;
        for (const auto &[box, text] : c.texts)
            EXPECT_EQ(s.text(box).toStdString(), text.toStdString()) << c.what << " " << box.toStdString();
        EXPECT_EQ(s.texts.size(), c.texts.size()) << c.what;
    }
}

TEST(Investment, FrequenciesAndYearLength)
{
    EXPECT_EQ(CompoundingNames.size(), 13);
    EXPECT_EQ(CompoundingNames[DefaultCompounding], QStringLiteral("Semiannual"));
    EXPECT_EQ(daysInYear(QStringLiteral("366")), 366);
    for (const char *text : {"365", "366 ", "367", "", "abc"})
        EXPECT_EQ(daysInYear(QString::fromLatin1(text)), 365) << text;
    const struct {
        int position, year;
        double days, perYear;
    } cases[] = {
        {0, 365, 1, 365},      {0, 366, 1, 366},      {1, 365, 3.5, 365 / 3.5}, {2, 366, 7, 366 / 7.0},
        {4, 365, 365 / 24.0, 24}, {4, 366, 15.25, 24}, {5, 366, 30.5, 12},       {6, 366, 61, 6},
        {7, 365, 91.25, 4},    {8, 366, 183, 2},      {9, 366, 366, 1},         {10, 365, 730, 0.5},
        {11, 365, 0.1, 1},     {12, 366, 0.1, 1},
    };
    for (const auto &c : cases) {
        const Frequency f = frequency(c.position, c.year);
        EXPECT_DOUBLE_EQ(double(f.daysPerPeriod), c.days) << c.position;
        EXPECT_DOUBLE_EQ(f.perYear, c.perYear) << c.position;
    }
    // A setting outside the list selects the default entry.
    for (int setting : {-1, 13, 99})
        EXPECT_EQ(compoundingPosition(setting), DefaultCompounding) << setting;
    EXPECT_EQ(compoundingPosition(12), 12);
}

TEST(Investment, Errors)
{
    auto withTax = [](InvestmentProblem p, long double tax) {
        p.taxPercent = tax;
        return p;
    };
    const struct {
        InvestmentProblem p;
        QString message, title;
    } cases[] = {
        {investment(InvestU::StartingAmount, "Annual", 1, "Years", 5, 0, 8), NeedTargetAmount, ErrorTitle},
        {investment(InvestU::TargetAmount, "Annual", 1, "Years", 0, 5, 8), NeedStartingAmount, ErrorTitle},
        {investment(InvestU::PeriodicAmount, "Annual", 1, "Years", 5, 0, 8), NeedStartingAndTarget, ErrorTitle},
        {investment(InvestU::PeriodicAmount, "Annual", 1, "Years", 0, 5, 8), NeedStartingAndTarget, ErrorTitle},
        // The amount is tested before the return.
        {investment(InvestU::TargetAmount, "Annual", 1, "Years", 0, 0, 0), NeedStartingAmount, ErrorTitle},
        {investment(InvestU::TargetAmount, "Annual", 3, "Years", 1000, 0, 0), NeedReturn, NeedReturnTitle},
        // A tax of 100 % leaves nothing to compound (0 / 0 otherwise).
        {withTax(investment(InvestU::TargetAmount, "Monthly", 3, "Years", 1000, 0, 8), 100), TaxTakesAllReturn, ErrorTitle},
        {withTax(investment(InvestU::PeriodicAmount, "Monthly", 3, "Years", 1000, 2000, 8), 100), TaxTakesAllReturn,
         ErrorTitle},
        // A tax so high that the return after it is -100 % a period or below.
        {withTax(investment(InvestU::TargetAmount, "Monthly", 3, "Years", 1000, 0, 8), 20000), NoResultMessage, ErrorTitle},
    };
    for (const auto &c : cases) {
        const Solution s = solveInvestment(c.p);
        EXPECT_EQ(s.message, c.message);
        EXPECT_EQ(s.title, c.title);
        EXPECT_TRUE(s.texts.isEmpty());
        EXPECT_FALSE(s.tape);
    }
    // Nothing chosen to solve: nothing at all.
    const Solution none = solveInvestment(investment(InvestU::Nothing, "Annual", 1, "Years", 1, 1, 1));
    EXPECT_FALSE(none.failed());
    EXPECT_FALSE(none.tape);
}

TEST(Investment, TapeLines)
{
    const FieldTexts t{{"StartEnter", "1000"},   {"TargetEnter", "2191.12"},        {"FutureShow", "2191.12"},
                       {"InterestShow", "1191.12"}, {"NumberPeriodsSpin", "10"},     {"TypePeriod", "Years"},
                       {"ReturnEnter", "8"},     {"IntComp", "Semiannual"},         {"AmountEnter", "0"},
                       {"PeriodDropDownBox", "Bimonthly"}, {"TaxEnter", "0"},       {"InflationEnter", "0"}};
    const QStringList lines = {"------ Investment ------",
                               "Starting amount: 1000",
                               "Target amount: 2191.12",
                               "Future value: 2191.12",
                               "Interest earned: 1191.12",
                               "Number of Periods: 10 Years",
                               "% Return on Investment (expected): 8",
                               "Interest compounding: Semiannual",
                               "Investment  Amount: 0",
                               "How Often?: Bimonthly",
                               "Tax rate (%): 0",
                               "Inflation rate (%): 0"};
    EXPECT_EQ(tapeLines(investmentTape(t)), lines);
    EXPECT_EQ(investmentReport(t).clipboardLines(), lines);
}

// The window's sheet as it opens (target amount to solve, "Semiannual",
// "Bimonthly", "Years", the rate boxes "0") and Solves from it. Independent
// figures from python: 1000 * 1.04^20 = 2191.1231, deflated by 1.015^20:
// 1626.8441; the periodic amount (10000 - 1000 * 1.005^60) / ((1.005^60 - 1) / 0.005)
// = 123.9952.
TEST(Investment, SolvesOnTheSheet)
{
    Sheet s = designSheet(investmentDesign());
    investmentZeros(s);
    EXPECT_EQ(s.text("ReturnEnter"), "0");
    EXPECT_TRUE(s.isEmpty("StartEnter"));
    EXPECT_EQ(s.text("IntComp"), "Semiannual");
    EXPECT_EQ(s.text("PeriodDropDownBox"), "Bimonthly");
    EXPECT_EQ(s.text("TypePeriod"), "Years");
    EXPECT_EQ(investmentProblem(s).unknown, InvestmentUnknown::TargetAmount);

    s.type("StartEnter", "1000");
    s.type("ReturnEnter", "8");
    s.type("InflationEnter", "3");
    s.setIndex("NumberPeriodsSpin", 10);
    writeSolution(s, solveInvestment(investmentProblem(s)));
    EXPECT_EQ(s.text("TargetEnter"), "2191.12");
    EXPECT_EQ(s.text("FutureShow"), "1626.84");
    EXPECT_EQ(s.text("InterestShow"), "1191.12");

    s.setIndex("InvestStartGroup", -1);
    s.setIndex("PeriodicGroup", 0);
    s.type("TargetEnter", "10000");
    s.type("ReturnEnter", "6");
    s.type("InflationEnter", "0");
    s.setIndex("NumberPeriodsSpin", 5);
    s.setIndex("PeriodDropDownBox", CompoundingNames.indexOf("Monthly"));
    EXPECT_EQ(investmentProblem(s).unknown, InvestmentUnknown::PeriodicAmount);
    writeSolution(s, solveInvestment(investmentProblem(s)));
    EXPECT_EQ(s.text("AmountEnter"), "124.00");

    // No choice made: nothing to solve.
    s.setIndex("PeriodicGroup", -1);
    EXPECT_EQ(investmentProblem(s).unknown, InvestmentUnknown::Nothing);
}

} // namespace
} // namespace velmar::financial
