#pragma once
// The user's own currency list of the pop-up calculator's currency window and
// its editor: section "Currency Factors" of custom.ini.
//
//   n      (0 to 49)  the name of the currency at position n
//   nFact             its factor: units of this currency in one unit of the base
//   DropDownItem, DropUpItem   the positions chosen in the currency window
//   RatesDate         the date of the rates the list was taken from
//
// Amount in the target currency = amount x factor(target) / factor(source).
//
// Positions count in the window lists' order, alphabetical without regard to
// case. A section edited by hand need not be in that order, so the entries are
// kept as (name, factor) pairs and sorted together: a name always keeps its own
// factor. Every change rewrites the section whole, in order, numbered from 0.

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::currency {

inline const QString CurrencySection = QStringLiteral("Currency Factors");
inline constexpr int MaxCurrencies = 50;

struct CurrencyEntry {
    QString name;
    QString factor;
    bool operator==(const CurrencyEntry &) const = default;
};
using CurrencyEntries = QList<CurrencyEntry>;

// The pairs of two parallel lists (a missing factor is "1"), sorted by name
// without regard to case; equal names keep their order.
CurrencyEntries sortedCurrencies(const QStringList &names, const QStringList &factors);
QStringList currencyNames(const CurrencyEntries &entries);
QStringList currencyFactors(const CurrencyEntries &entries);

// The position of `name` (found without regard to case), or -1.
int findCurrency(const CurrencyEntries &entries, const QString &name);
// Inserts at the sorted place and returns it.
int insertCurrency(CurrencyEntries &entries, const CurrencyEntry &entry);

// A factor text as a number ("." or "," as its separator); none when it is not
// a number greater than zero.
std::optional<long double> factorValue(const QString &factor);
// The message for a factor that cannot be stored, or empty when it can.
QString factorProblem(const QString &factor);
QString currencyListFullMessage();

// p(f): the factor text's characters, less one for a leading "0", less its
// decimal separators ("1" 1, "0.8" 1, "1.2345" 5, "120" 3).
int factorDigits(const QString &factor);
// The decimals of a conversion between two currencies: the larger p + 2.
int conversionPlaces(const QString &upperFactor, const QString &lowerFactor);

// A conversion of the currency window.
struct CurrencyConversion {
    enum class Outcome {
        Nothing,            // the amount is 0: nothing to do
        Converted,          // `text` is the result
        NotANumber,         // the amount is not a number
        UnusableSource,     // the source currency's factor is empty, 0 or not a number
        UnusableTarget,     // the target currency's factor is empty, negative or not a number
        OutOfRange,         // the result is beyond range
    };
    Outcome outcome = Outcome::Nothing;
    QString text;
};

// `amount` (typed, with `separator`) converted from the source to the target
// currency: amount x factor(target) / factor(source), fixed with `places`
// decimals after rounding to 10 significant digits. A target factor of 0 gives
// 0; a source factor of 0 would divide by zero and is unusable.
CurrencyConversion convertCurrency(const QString &amount, const QString &sourceFactor, const QString &targetFactor,
                                   int places, QChar separator);
// What the window says of a currency whose factor cannot be used.
QString unusableFactorMessage(const QString &name, const QString &factor);

// The currencies of a rate file (the lines of the Exchange Rates window's
// file) as the currency list holds them: the display text as the name, 1 / rate
// with six significant digits as the factor (units per unit of the file's base),
// sorted, at most 50; lines without a rate are passed over.
CurrencyEntries currenciesOfRateFile(const QStringList &rateFileLines);

// True when the two lists hold the same names with the same factors (compared
// as numbers, whatever their decimal separator).
bool sameCurrencies(const CurrencyEntries &a, const CurrencyEntries &b);

// What the window says of the rates its list was taken from: "Factors from the
// rates of 5 September 2022." and, once they are more than a week old on
// `today`, on a second line "These rates are 12 days old."
QString currencyRatesNote(const QDate &ratesDate, const QDate &today);

// The four tape lines of a conversion: the typed amount first.
QStringList currencyTapeLines(const QString &typedAmount, const QString &typedName, const QString &otherAmount,
                              const QString &otherName);

// ---- The section ------------------------------------------------------------------
// The section's list, sorted (at most 50 entries, as the calculator loads it).
CurrencyEntries readCurrencySection(const QString &iniPath, QChar separator);
// Rewrites the section: the entries numbered from 0 in their order, then
// DropDownItem and DropUpItem when given, and the date of the rates the list
// was taken from when the section held one. An empty list leaves no key at all
// (the drop-down items and the date neither). Throws IniWriteError.
void writeCurrencySection(const QString &iniPath, const CurrencyEntries &entries, std::optional<int> dropDownItem,
                          std::optional<int> dropUpItem);
// The stored positions (default 0).
int readDropItem(const QString &iniPath, const QString &key);
// The date of the rate file the list was taken from (key RatesDate, an ISO
// date), when the section holds one. Writing it throws IniWriteError.
inline const QString RatesDateKey = QStringLiteral("RatesDate");
std::optional<QDate> readCurrencyRatesDate(const QString &iniPath);
void writeCurrencyRatesDate(const QString &iniPath, const QDate &date);

} // namespace velmar::currency
