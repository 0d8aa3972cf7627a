#pragma once
// The Investment window's problem (TInvestForm): the starting amount needed for
// a target, the target reached from a starting amount, or the periodic amount
// that grows a starting amount into a target, at an expected annual return
// compounded at one of thirteen frequencies, less tax, deflated by inflation.

#include "calculators/financial/money_text.h"

namespace velmar::financial {

enum class InvestmentUnknown { StartingAmount, TargetAmount, PeriodicAmount, Nothing };

// The IntComp list (PeriodDropDownBox holds its first eleven entries).
inline constexpr const char *CompoundingItems[] = {
    "Daily",     "Semiweekly", "Weekly", "Biweekly", "Semimonthly", "Monthly",   "Bimonthly",
    "Quarterly", "Semiannual", "Annual", "Biannual", "Simple",      "Continuous",
};
inline const QStringList CompoundingNames(std::begin(CompoundingItems), std::end(CompoundingItems));
inline constexpr int HowOftenCount = 11;
inline constexpr int DefaultCompounding = 8;   // "Semiannual"
inline constexpr const char *TermUnitItems[] = {"Days", "Weeks", "Months", "Years"};
inline const QStringList TermUnitNames(std::begin(TermUnitItems), std::end(TermUnitItems));

inline const QString NeedTargetAmount = QStringLiteral("You must enter a value in the \"Target Amount\" field.");
inline const QString NeedStartingAmount = QStringLiteral("You must enter a value in the \"Starting Amount\" field.");
inline const QString NeedStartingAndTarget =
    QStringLiteral("You must enter values in the \"Starting Amount\" and \"Target Amount\" fields.");
inline const QString NeedReturn =
    QStringLiteral("You must enter a value in the \"% Annual return on Investment (expected)\" field");
inline const QString NeedReturnTitle = QStringLiteral("ERROR");
inline const QString TaxTakesAllReturn =
    QStringLiteral("The tax rate leaves no return to compound: enter a tax rate below 100 %.");

// The compounding position kept in settings: positions outside the list give the default.
int compoundingPosition(int setting);

// Days per compounding period T and periods per year q of a list entry for a
// year of `daysInYear` (365 or 366) days.
struct Frequency {
    long double daysPerPeriod;
    double perYear;
};
Frequency frequency(int position, int daysInYear);

// The year length of the DaysInYear text: 366 only for exactly "366".
int daysInYear(const QString &text);

struct InvestmentProblem {
    InvestmentUnknown unknown = InvestmentUnknown::TargetAmount;
    int compounding = DefaultCompounding;   // IntComp position
    int howOften = 6;                        // PeriodDropDownBox position
    int term = 1;                            // N
    int termUnit = 3;                        // TypePeriod position
    int daysInYear = 365;
    long double start = 0;
    long double target = 0;
    long double returnPercent = 0;
    long double amount = 0;
    long double taxPercent = 0;
    long double inflationPercent = 0;
    char separator = '.';
};

// Texts written: StartEnter, TargetEnter, AmountEnter, FutureShow, InterestShow
// as the Solve writes them; the tape always follows a successful Solve
// (nothing at all when there is nothing to solve).
Solution solveInvestment(const InvestmentProblem &p);

// The tape lines of the window's fields (the boxes, NumberPeriodsSpin,
// TypePeriod, IntComp, PeriodDropDownBox).
TapeCalls investmentTape(const FieldTexts &t);
Report investmentReport(const FieldTexts &t);

// ---- On the window's sheet ------------------------------------------------------------------

// The problem of the window's sheet: the value to solve from InvestStartGroup
// or PeriodicGroup (its one choice, PeriodicRadio), the lists, the term and the
// boxes (an empty box counts as 0).
InvestmentProblem investmentProblem(const Sheet &s);
// The boxes that hold "0" rather than nothing: each of them that is empty gets it.
inline constexpr const char *InvestmentZeroBoxes[] = {"ReturnEnter", "AmountEnter", "TaxEnter", "InflationEnter"};
void investmentZeros(Sheet &s);

// The window's design table.
const design::Design &investmentDesign();

} // namespace velmar::financial
