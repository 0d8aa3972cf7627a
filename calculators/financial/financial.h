#pragma once
// The Financial window's problems (TFinancialForm): compound interest, ordinary
// annuity and annuity due, solved for the present value, the future value, the
// interest rate or the payment.
//
// Per-period rate i: discrete r / m; continuous e^(r/m) - 1 (a nominal rate
// compounded continuously, so (1 + i)^(m * years) = e^(r * years)). n = m * years.
// A(i) = (1 - (1 + i)^-n) / i, S(i) = ((1 + i)^n - 1) / i, d(i) = 1 (ordinary)
// or 1 + i (due). A field holding 0 counts as not entered.

#include "calculators/financial/money_text.h"

namespace velmar::financial {

enum class FinancialType { CompoundInterest, OrdinaryAnnuity, AnnuityDue };
enum class FinancialUnknown { PresentValue, FutureValue, InterestRate, Payment };

inline constexpr const char *FinancialTypeItems[] = {"Compound Interest", "Ordinary Annuity", "Annuity Due"};
inline const QStringList FinancialTypeNames(std::begin(FinancialTypeItems), std::end(FinancialTypeItems));
inline const QString PaymentChoiceAtOpen = QStringLiteral("Payment:");
inline const QString PaymentChoiceAfterCompound = QStringLiteral("Payment $:");
inline const QString AnnuityPeriodCaption = QStringLiteral(" Payment  Periods:");
inline const QString CompoundPeriodCaption = QStringLiteral("Compounding Period:");

inline const QString NeedFutureValueAndRate =
    QStringLiteral("You must enter values in the \"Future Value\" and \"Interest rate\" fields");
inline const QString NeedPresentValueAndRate =
    QStringLiteral("You must enter values in the \"Present Value\" and \"Interest rate\" fields");
inline const QString NeedPresentAndFutureValue =
    QStringLiteral("You must enter values in the \"Present Value\" and \"Future Value\" fields");
inline const QString NeedRateAndPayment =
    QStringLiteral("You must enter values in the \"Interest rate\" and \"Payment\" fields");
inline const QString NeedRate = QStringLiteral("You must enter a value in \"Interest Rate\" field.");
inline const QString NeedPayment = QStringLiteral("You must enter a value in \"Payment\" field.");
inline const QString OrdinaryOneYearRefused =
    QStringLiteral("Cannot calculate ordinary annuity interest rate for an annual payment period and one year term "
                   "from Future Value.");
inline const QString DueOneYearRefused =
    QStringLiteral("Cannot calculate annuity due interest rate for an annual payment period and one year term "
                   "from Present Value.");
inline const QString NegativeRate = QStringLiteral("Calculates to a negative interest rate!");
inline const QString RateAbove200 = QStringLiteral("Data calculates to an interest rate greater than 200%!");
inline const QString PaymentForCompoundRefused =
    QStringLiteral("Cannot calculate \"Payment\" for a \"Compound Interest\" calculation type.");

struct FinancialProblem {
    FinancialType type = FinancialType::OrdinaryAnnuity;
    FinancialUnknown unknown = FinancialUnknown::PresentValue;
    bool continuous = false;
    QString period = QStringLiteral("Annual");
    int years = 1;
    // The values of APVEnter, AFVEnter, AIREnter (percent a year) and APayEnter.
    long double presentValue = 0;
    long double futureValue = 0;
    long double ratePercent = 0;
    long double payment = 0;
    char separator = '.';
};

// The per-period rate of a nominal annual rate (a fraction).
long double perPeriodRate(long double annualRate, int periodsPerYear, bool continuous);
// A(i) * d(i) and S(i) * d(i) for n periods (the limits n and n at i = 0).
long double presentValueFactor(long double i, long double n, bool due);
long double futureValueFactor(long double i, long double n, bool due);

// Solves the problem: the field texts written (APVEnter, AFVEnter, AIREnter,
// APayEnter) and whether the tape gets the lines, or the message.
Solution solveFinancial(const FinancialProblem &p);

// The tape lines of the window's fields: FinSelectGroup ("0".."2", the
// calculation type), AnnuityGroup ("0".."3", the value solved), PaymentChoice
// (the fourth choice's text), FinPeriodLabel, FinDropDownBox and the four boxes.
TapeCalls financialTape(const FieldTexts &t);
Report financialReport(const FieldTexts &t);

// ---- On the window's sheet ------------------------------------------------------------------
// FinSelectGroup (the calculation type), AnnuityGroup (the value to solve; its
// fourth choice the payment), RateType (discrete, continuous), FinPeriodLabel,
// FinDropDownBox, YearEdit and the four boxes.

FinancialProblem financialProblem(const Sheet &s);
// The texts of the tape: the sheet's, the two groups by their index and the
// payment choice's text as PaymentChoice.
FieldTexts financialTexts(const Sheet &s);
// A new calculation type: the period caption; compound interest solves no
// payment (the future value instead) and, with a continuous rate, only an
// annual period; back from compound interest the payment choice reads
// "Payment $:".
void financialTypeChosen(Sheet &s);
// A new rate type: a continuous compound interest takes the annual period.
void financialRateTypeChosen(Sheet &s);
// Whether the period list takes a choice (not so for a continuous compound interest).
bool financialPeriodFree(const Sheet &s);
// Whether the type is compound interest (no payment box, no payment choice).
bool financialCompound(const Sheet &s);

// The window's design table.
const design::Design &financialDesign();

} // namespace velmar::financial
