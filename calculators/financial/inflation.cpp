#include "calculators/financial/inflation.h"

namespace velmar::financial {

Country countryOf(int position)
{
    return position == 1 ? Country::Australian : Country::UnitedStates;
}

bool buyingPower(Country country, long double amount, int fromYear, int toYear, long double &result)
{
    const PriceIndexTable &table = priceIndex(country);
    if (!table.has(fromYear) || !table.has(toYear))
        return false;
    result = amount * table.at(toYear) / table.at(fromYear);
    return true;
}

bool startingAmount(Country country, long double amount, int fromYear, int toYear, long double &result)
{
    const PriceIndexTable &table = priceIndex(country);
    if (!table.has(fromYear) || !table.has(toYear))
        return false;
    result = amount / (static_cast<long double>(table.at(toYear)) / table.at(fromYear));
    return true;
}

TapeCalls inflationTape(const FieldTexts &t)
{
    const bool australian = t["CountryCombo"] == CountryNames[1];
    return {
        {QStringLiteral(" "),
         australian ? QStringLiteral("- Australian Inflation -") : QStringLiteral("- U. S. Inflation -"),
         (australian ? QStringLiteral("Australian Amount = $") : QStringLiteral("United States Amount = $"))
             + t["DollarEdit"],
         QStringLiteral("in ") + t["FromYear"], QStringLiteral("has the buying power of")},
        {QStringLiteral("$") + t["PowerEdit"], QStringLiteral("in ") + t["ToYear"]},
    };
}

Report inflationReport(const FieldTexts &t)
{
    return tapeReport(inflationTape(t));
}

} // namespace velmar::financial
