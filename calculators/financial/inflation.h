#pragma once
// The Inflation calculator (TInflatForm): what an amount in one year buys in
// another, by the consumer price index of the United States (1800-2004,
// 1967 = 100) or of Australia (1850-2004).

#include "calculators/financial/money_text.h"

#include <span>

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

} // namespace velmar::financial
