#pragma once
// The Inflation calculator (TInflatForm): what an amount in one year buys in
// another, by the consumer price index of the United States (1800-2004,
// 1967 = 100) or of Australia (1850-2004).

#include "calculators/financial/money_text.h"

#include <span>
#include <string>
#include <vector>

namespace velmar::financial {

struct PriceIndexTable {
    int firstYear;
    std::span<const double> values;   // one a year from firstYear

    int lastYear() const { return firstYear + int(values.size()) - 1; }
    bool has(int year) const { return year >= firstYear && year <= lastYear(); }
    double at(int year) const { return values[std::size_t(year - firstYear)]; }
};

enum class Country { UnitedStates, Australian };
inline const QStringList CountryNames = {QStringLiteral("United States"), QStringLiteral("Australian")};

const PriceIndexTable &priceIndex(Country country);
// The country of the CPI/Country setting and of a list position: 0 the United
// States; 1 Australia; any other value the first entry.
Country countryOf(int position);

// The ending amount that `amount` in `fromYear` buys in `toYear`, and the
// starting amount worth `amount` in `toYear`; false for a year not in the table.
bool buyingPower(Country country, long double amount, int fromYear, int toYear, long double &result);
bool startingAmount(Country country, long double amount, int fromYear, int toYear, long double &result);

// The seven tape lines of a solution: CountryCombo, DollarEdit, PowerEdit and
// the chosen years (FromYear, ToYear: the lists of the country shown).
TapeCalls inflationTape(const FieldTexts &t);
Report inflationReport(const FieldTexts &t);

// ---- On the window's sheet ------------------------------------------------------------------
// CountryCombo; the year lists FromYearCombo and ToYearCombo (United States),
// AusFromYearCombo and AusToYearCombo (Australia), of which the country's are
// shown; the amounts DollarEdit and PowerEdit.

// The years of a country's lists, first to last.
std::span<const char *const> yearItems(Country country);

// Which amount a solution computes: none before an amount was typed, the
// ending amount (after the starting amount or year changed) or the starting
// amount (after the ending amount or year changed).
enum class InflationDirection { None, Power, Dollar };

// The year lists of the chosen country at their first and last year.
void showCountryYears(Sheet &s);
// The Year lists of both countries at their first and last year (Clear).
void resetInflationYears(Sheet &s);
// A solution in `direction`: the amount it starts from is taken with two
// decimals (as the field shows it once left), and the other one computed; an empty starting amount, or one
// holding nonsense, empties the other. True when both amounts are then known
// and not 0 (the tape may get the lines).
bool inflationSolve(Sheet &s, InflationDirection direction);
// The texts of the tape: the sheet's, the amounts with two decimals, and
// FromYear and ToYear the chosen country's years.
FieldTexts inflationTexts(const Sheet &s);

// The window's design table.
const design::Design &inflationDesign();

} // namespace velmar::financial
