#include "calculators/financial/inflation.h"

#include <cmath>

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

std::span<const char *const> yearItems(Country country)
{
    struct Years {
        std::vector<std::string> texts;
        std::vector<const char *> items;
        explicit Years(const PriceIndexTable &table)
        {
            for (int y = table.firstYear; y <= table.lastYear(); ++y)
                texts.push_back(std::to_string(y));
            for (const std::string &text : texts)
                items.push_back(text.c_str());
        }
    };
    static const Years us(priceIndex(Country::UnitedStates));
    static const Years australian(priceIndex(Country::Australian));
    return country == Country::Australian ? australian.items : us.items;
}

namespace {

bool australianShown(const Sheet &s)
{
    return countryOf(s.index("CountryCombo")) == Country::Australian;
}

QString fromList(const Sheet &s)
{
    return australianShown(s) ? QStringLiteral("AusFromYearCombo") : QStringLiteral("FromYearCombo");
}

QString toList(const Sheet &s)
{
    return australianShown(s) ? QStringLiteral("AusToYearCombo") : QStringLiteral("ToYearCombo");
}

void resetYears(Sheet &s, const QString &from, const QString &to)
{
    s.setIndex(from, 0);
    s.setIndex(to, int(s.items(to).size()) - 1);
}

} // namespace

void showCountryYears(Sheet &s)
{
    resetYears(s, fromList(s), toList(s));
}

void resetInflationYears(Sheet &s)
{
    resetYears(s, QStringLiteral("FromYearCombo"), QStringLiteral("ToYearCombo"));
    resetYears(s, QStringLiteral("AusFromYearCombo"), QStringLiteral("AusToYearCombo"));
}

bool inflationSolve(Sheet &s, InflationDirection direction)
{
    if (direction == InflationDirection::None)
        return false;
    const bool forPower = direction == InflationDirection::Power;
    const QString source = forPower ? QStringLiteral("DollarEdit") : QStringLiteral("PowerEdit");
    const QString target = forPower ? QStringLiteral("PowerEdit") : QStringLiteral("DollarEdit");
    const Country country = countryOf(s.index("CountryCombo"));
    const int from = s.text(fromList(s)).toInt();
    const int to = s.text(toList(s)).toInt();
    const Number amount = s[source];
    long double result = 0;
    if (!amount) {
        s.clear(target);
        return false;
    }
    // The amount is used as shown, with two decimals (the field rounds it so
    // when it is left); the field itself is the user's and stays as typed.
    const long double shown = std::round(*amount * 100) / 100;
    if (!(forPower ? buyingPower(country, shown, from, to, result) : startingAmount(country, shown, from, to, result))) {
        s.clear(target);
        return false;
    }
    s.set(target, std::round(result * 100) / 100);
    return shown != 0 && s[target].known() && *s[target] != 0;
}

FieldTexts inflationTexts(const Sheet &s)
{
    FieldTexts t = s.reportTexts();
    // The amounts as the solution used them, with two decimals.
    for (const QString &amount : {QStringLiteral("DollarEdit"), QStringLiteral("PowerEdit")})
        if (const Number v = s[amount])
            t.set(amount, Sheet::numberText(std::round(*v * 100) / 100, 2, s.separator()));
    t.set(QStringLiteral("FromYear"), s.text(fromList(s)));
    t.set(QStringLiteral("ToYear"), s.text(toList(s)));
    return t;
}

} // namespace velmar::financial
