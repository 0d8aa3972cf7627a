#include "calculators/financial/financial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar::financial {
namespace {

FinancialProblem problem(FinancialType type, FinancialUnknown unknown, const char *period, int years,
                         long double pv, long double fv, long double rate, long double payment, bool continuous = false)
{
    FinancialProblem p;
    p.type = type;
    p.unknown = unknown;
    p.period = QString::fromLatin1(period);
    p.years = years;
    p.presentValue = pv;
    p.futureValue = fv;
    p.ratePercent = rate;
    p.payment = payment;
    p.continuous = continuous;
    return p;
}

using T = FinancialType;
using U = FinancialUnknown;

// Expected figures from bc -l on the annuity formulas (scale 40).
TEST(Financial, WorkedExamples)
{
    struct Case {
        const char *what;
        FinancialProblem p;
        const char *field;
        const char *text;
        bool tape;
    } cases[] = {
        {"ordinary PV", problem(T::OrdinaryAnnuity, U::PresentValue, "Monthly", 30, 0, 0, 6, 1000), "APVEnter",
         "166791.61", true},
        {"annuity due PV", problem(T::AnnuityDue, U::PresentValue, "Monthly", 30, 0, 0, 6, 1000), "APVEnter",
         "167625.57", true},
        {"ordinary FV", problem(T::OrdinaryAnnuity, U::FutureValue, "Monthly", 30, 0, 0, 6, 1000), "AFVEnter",
         "1004515.04", true},
        {"annuity due FV", problem(T::AnnuityDue, U::FutureValue, "Monthly", 30, 0, 0, 6, 1000), "AFVEnter",
         "1009537.62", true},
        // The rate search on the present value: 6.00, and no tape.
        {"rate on PV", problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 30, 166791.61L, 0, 0, 1000), "AIREnter",
         "6.00", false},
        {"rate on FV", problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 30, 0, 1004515.04L, 0, 1000),
         "AIREnter", "6.00", true},
        {"due rate on PV", problem(T::AnnuityDue, U::InterestRate, "Monthly", 30, 167625.57L, 0, 0, 1000), "AIREnter",
         "6.00", false},
        {"payment from PV", problem(T::OrdinaryAnnuity, U::Payment, "Monthly", 30, 166791.61L, 0, 6, 0), "APayEnter",
         "1000.00", true},
        {"payment from FV wins", problem(T::OrdinaryAnnuity, U::Payment, "Monthly", 30, 5, 1004515.04L, 6, 0),
         "APayEnter", "1000.00", true},
        // Continuous: i = e^(0.06/12) - 1 per month (bc: 166523.2196), searched back to 6.00.
        {"continuous PV", problem(T::OrdinaryAnnuity, U::PresentValue, "Monthly", 30, 0, 0, 6, 1000, true),
         "APVEnter", "166523.22", true},
        {"continuous rate on PV",
         problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 30, 166523.22L, 0, 0, 1000, true), "AIREnter",
         "6.00", false},
        // Compound interest: 1000 doubles in 10 years monthly: 12 (2^(1/120) - 1) = 6.9515 % (bc),
        // continuously 100 ln 2 / 10 = 6.93 %.
        {"compound rate discrete", problem(T::CompoundInterest, U::InterestRate, "Monthly", 10, 1000, 2000, 0, 0),
         "AIREnter", "6.9515", true},
        {"compound rate continuous",
         problem(T::CompoundInterest, U::InterestRate, "Monthly", 10, 1000, 2000, 0, 0, true), "AIREnter", "6.93",
         true},
        {"compound FV", problem(T::CompoundInterest, U::FutureValue, "Semi-Annual", 10, 1000, 0, 8, 0), "AFVEnter",
         "2191.12", true},
        {"compound PV", problem(T::CompoundInterest, U::PresentValue, "Semi-Annual", 10, 0, 2191.12L, 8, 0),
         "APVEnter", "1000.00", true},
        // e^0.05 * 1000 after a year, compounded continuously, whatever the list says.
        {"compound continuous FV", problem(T::CompoundInterest, U::FutureValue, "Monthly", 1, 1000, 0, 5, 0, true),
         "AFVEnter", "1051.27", true},
        // Ordinary annuity, Annual, 1 year, on the present value: P / (1 + i) = 100 / 110 at 10 %.
        {"ordinary 1 year on PV", problem(T::OrdinaryAnnuity, U::InterestRate, "Annual", 1, 100, 0, 0, 110),
         "AIREnter", "10.00", false},
    };
    for (const Case &c : cases) {
        const Solution s = solveFinancial(c.p);
        EXPECT_FALSE(s.failed()) << c.what << ": " << s.message.toStdString();
        EXPECT_EQ(s.text(QString::fromLatin1(c.field)).toStdString(), c.text) << c.what;
        EXPECT_EQ(s.tape, c.tape) << c.what;
    }
}

TEST(Financial, DayCountsNeverDependOnTheYear)
{
    EXPECT_EQ(periodsPerYear(QStringLiteral("Day (360)")), 360);
    EXPECT_EQ(periodsPerYear(QStringLiteral("Day (365)")), 365);
    EXPECT_EQ(periodsPerYear(QStringLiteral("Weekly")), 52);
    // 100 at 3.6 % for a year of 360 daily periods: 100 (1.0001)^360 = 103.6653 (bc).
    const Solution s =
        solveFinancial(problem(T::CompoundInterest, U::FutureValue, "Day (360)", 1, 100, 0, 3.6L, 0));
    EXPECT_EQ(s.text(QStringLiteral("AFVEnter")), QStringLiteral("103.67"));
}

// A second formula: the present value as the sum of each discounted payment.
TEST(Financial, PresentValueIsTheSumOfDiscountedPayments)
{
    for (const auto &[period, m] : {std::pair{"Monthly", 12}, {"Quarterly", 4}, {"Weekly", 52}, {"Annual", 1}}) {
        for (bool due : {false, true}) {
            const long double i = 0.07L / m;
            long double sum = 0;
            for (int k = 1; k <= 5 * m; ++k)
                sum += 250 * std::pow(1 + i, -(due ? k - 1 : k));
            const Solution s = solveFinancial(
                problem(due ? T::AnnuityDue : T::OrdinaryAnnuity, U::PresentValue, period, 5, 0, 0, 7, 250));
            EXPECT_NEAR(s.text(QStringLiteral("APVEnter")).toDouble(), double(sum), 0.005) << period << due;
        }
    }
}

TEST(Financial, Errors)
{
    struct Case {
        FinancialProblem p;
        QString message;
        QString rateText;   // "-": the rate box is not written
    } cases[] = {
        {problem(T::CompoundInterest, U::PresentValue, "Annual", 1, 0, 100, 0, 0), NeedFutureValueAndRate, "-"},
        {problem(T::CompoundInterest, U::FutureValue, "Annual", 1, 100, 0, 0, 0), NeedPresentValueAndRate, "-"},
        {problem(T::CompoundInterest, U::InterestRate, "Annual", 1, 0, 100, 0, 0), NeedPresentAndFutureValue, "-"},
        {problem(T::CompoundInterest, U::Payment, "Annual", 1, 1, 100, 5, 0), PaymentForCompoundRefused, "-"},
        // A rate of zero in any spelling reads as 0 and is refused.
        {problem(T::OrdinaryAnnuity, U::PresentValue, "Monthly", 1, 0, 0, 0, 100), NeedRateAndPayment, "-"},
        {problem(T::OrdinaryAnnuity, U::FutureValue, "Monthly", 1, 0, 0, 5, 0), NeedRateAndPayment, "-"},
        {problem(T::OrdinaryAnnuity, U::Payment, "Monthly", 1, 100, 0, 0, 0), NeedRate, "-"},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 100, 0, 0, 0), NeedPayment, "-"},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Annual", 1, 0, 100, 0, 100), OrdinaryOneYearRefused, "0"},
        {problem(T::AnnuityDue, U::InterestRate, "Annual", 1, 100, 0, 0, 100), DueOneYearRefused, "0"},
        // Payments adding up to more than the present value need a negative rate.
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 1300, 0, 0, 100), NegativeRate, "0"},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 1300, 0, 0, 100, true), NegativeRate, ""},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 0, 1000, 0, 100), NegativeRate, "0"},
        // A present value of 1 for 12 payments of 100 needs far more than 200 %.
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 1, 0, 0, 100), RateAbove200, ""},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 1, 0, 0, 100, true), RateAbove200, "0"},
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, 0, 1e9L, 0, 100), RateAbove200, ""},
        // A future value below a single payment (the unbounded case of a plain search).
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 30, 0, 10, 0, 50, true), NegativeRate, ""},
        // Signs that no rate reconciles.
        {problem(T::OrdinaryAnnuity, U::InterestRate, "Monthly", 1, -500, 0, 0, 100), NegativeRate, "0"},
        {problem(T::CompoundInterest, U::InterestRate, "Annual", 1, -100, 100, 0, 0), NoResultMessage, "-"},
        // A rate of -100 % a period or below.
        {problem(T::OrdinaryAnnuity, U::PresentValue, "Annual", 3, 0, 0, -100, 100), NoResultMessage, "-"},
        {problem(T::CompoundInterest, U::FutureValue, "Annual", 3, 100, 0, -150, 0), NoResultMessage, "-"},
        // Beyond the range of numbers.
        {problem(T::CompoundInterest, U::FutureValue, "Annual", 500, 1e4900L, 0, 190, 0), NoResultMessage, "-"},
    };
    for (const Case &c : cases) {
        const Solution s = solveFinancial(c.p);
        EXPECT_EQ(s.message.toStdString(), c.message.toStdString());
        EXPECT_EQ(s.title, ErrorTitle);
        EXPECT_FALSE(s.tape) << c.message.toStdString();
        if (c.rateText == QLatin1String("-"))
            EXPECT_TRUE(s.texts.isEmpty()) << c.message.toStdString();
        else
            EXPECT_EQ(s.text(QStringLiteral("AIREnter"), QStringLiteral("unwritten")), c.rateText)
                << c.message.toStdString();
    }
}

TEST(Financial, SolvesWithNothingToComputeStillWriteTheTape)
{
    for (U u : {U::Payment, U::InterestRate}) {
        const Solution s = solveFinancial(problem(T::OrdinaryAnnuity, u, "Monthly", 2, 0, 0, 0, 0));
        EXPECT_FALSE(s.failed());
        EXPECT_TRUE(s.texts.isEmpty());
        EXPECT_TRUE(s.tape);
    }
}

TEST(Financial, TapeLines)
{
    FieldTexts t{{"FinSelectGroup", "1"},      {"AnnuityGroup", "0"},  {"PaymentChoice", "Payment:"},
                 {"FinPeriodLabel", " Payment  Periods:"}, {"FinDropDownBox", "Monthly"}, {"APVEnter", "166791.61"},
                 {"AFVEnter", ""},             {"AIREnter", "6"},       {"APayEnter", "1000"}};
    const QStringList annuity = {"------ Ordinary Annuity ------", " Payment  Periods: Monthly",
                                 "Present Value: 166791.61",      "Future Value: ",
                                 "Interest Rate (%): 6",          "Payment: 1000"};
    EXPECT_EQ(tapeLines(financialTape(t)), annuity);
    EXPECT_EQ(financialReport(t).clipboardLines(), annuity);
    EXPECT_EQ(financialReport(t).convertTxtEntry().mid(3), annuity);

    t.set(QStringLiteral("FinSelectGroup"), QStringLiteral("2"));
    t.set(QStringLiteral("PaymentChoice"), QStringLiteral("Payment $:"));
    EXPECT_EQ(tapeLines(financialTape(t)).first(), QStringLiteral("------ Annuity Due ------"));
    EXPECT_EQ(tapeLines(financialTape(t)).last(), QStringLiteral("Payment $: 1000"));

    // Compound interest: the solved value last.
    t.set(QStringLiteral("FinSelectGroup"), QStringLiteral("0"));
    t.set(QStringLiteral("FinPeriodLabel"), QStringLiteral("Compounding Period:"));
    const QStringList head = {"------ Compound Interest ------", "Compounding Period: Monthly"};
    const QString pv = "Present Value: 166791.61", fv = "Future Value: ", rate = "Interest Rate (%): 6";
    EXPECT_EQ(tapeLines(financialTape(t)), (head + QStringList{fv, rate, pv}));
    t.set(QStringLiteral("AnnuityGroup"), QStringLiteral("1"));
    EXPECT_EQ(tapeLines(financialTape(t)), (head + QStringList{pv, rate, fv}));
    t.set(QStringLiteral("AnnuityGroup"), QStringLiteral("2"));
    EXPECT_EQ(tapeLines(financialTape(t)), (head + QStringList{pv, fv, rate}));
}

TEST(Financial, NumberTexts)
{
    EXPECT_EQ(fixedText(166791.6143L, 10, 2), "166791.61");
    EXPECT_EQ(fixedText(6, 8, 4), "6.0000");
    EXPECT_EQ(fixedText(1234.5L, 10, 2, ','), "1234,50");
    // More than ten digits before the point: exponent form.
    EXPECT_EQ(fixedText(123456789012.0L, 10, 2), "1.23456789E11");
    EXPECT_EQ(fixedText(NAN, 10, 2), "");
    EXPECT_EQ(generalText(12.6825L, 3), "12.7");
    EXPECT_EQ(generalText(11.99999L, 3), "12");
    EXPECT_EQ(generalText(0.00005L, 3), "5E-5");
}

// The window's sheet: the switches of the calculation and rate types, and a
// Solve read from it. Independent figures from python: the spreadsheet
// PV(0.5 %, 360, -1000) = 166791.6144 and FV(0.5 %, 120, 0, -1000) = 1819.3967.
TEST(Financial, TheSheetOfTheWindow)
{
    Sheet s = designSheet(financialDesign());
    EXPECT_EQ(FinancialType(s.index("FinSelectGroup")), FinancialType::OrdinaryAnnuity);
    EXPECT_EQ(s.index("YearEdit"), 1);
    s.setIndex("FinDropDownBox", PeriodNames.indexOf("Monthly"));
    s.setIndex("YearEdit", 30);
    s.type("AIREnter", "6");
    s.type("APayEnter", "1000");
    writeSolution(s, solveFinancial(financialProblem(s)));
    EXPECT_EQ(s.text("APVEnter"), "166791.61");
    EXPECT_EQ(financialTexts(s)["PaymentChoice"], "Payment:");

    // Compound interest: the future value instead of the payment, the
    // compounding caption; a continuous rate takes the annual period.
    s.setIndex("AnnuityGroup", int(FinancialUnknown::Payment));
    s.setIndex("FinSelectGroup", int(FinancialType::CompoundInterest));
    financialTypeChosen(s);
    EXPECT_EQ(FinancialUnknown(s.index("AnnuityGroup")), FinancialUnknown::FutureValue);
    EXPECT_EQ(s.text("FinPeriodLabel"), CompoundPeriodCaption);
    EXPECT_TRUE(financialPeriodFree(s));
    s.setIndex("RateType", 1);
    financialRateTypeChosen(s);
    EXPECT_EQ(s.text("FinDropDownBox"), "Annual");
    EXPECT_FALSE(financialPeriodFree(s));
    s.setIndex("RateType", 0);
    s.setIndex("FinDropDownBox", PeriodNames.indexOf("Monthly"));
    s.setIndex("YearEdit", 10);
    s.type("APVEnter", "1000");
    writeSolution(s, solveFinancial(financialProblem(s)));
    EXPECT_EQ(s.text("AFVEnter"), "1819.40");

    // Back to an annuity: the payment choice reads "Payment $:".
    s.setIndex("FinSelectGroup", int(FinancialType::AnnuityDue));
    financialTypeChosen(s);
    EXPECT_EQ(s.text("FinPeriodLabel"), AnnuityPeriodCaption);
    EXPECT_EQ(financialTexts(s)["PaymentChoice"], PaymentChoiceAfterCompound);
    EXPECT_EQ(financialTexts(s)["FinSelectGroup"], "2");
}

} // namespace
} // namespace velmar::financial
