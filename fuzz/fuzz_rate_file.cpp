// The rate file of the Exchange Rates window (rates.dta), from memory: any
// bytes are a complete rate file or refused with a reason. An accepted file has
// two currencies or more, each with a rate that a double holds, above 0 and
// within the span of currencies in use, so that every conversion by its rates
// is a finite number; its lines write back unchanged, and the currency list the
// pop-up calculator takes from it has usable factors.

#include "fuzz/fuzz_support.h"

#include "calculators/currency/currency.h"
#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"

#include <cmath>

using namespace velmar;
using namespace velmar::currency;

namespace {

bool usableRate(long double rate)
{
    const double d = static_cast<double>(rate);
    return std::isfinite(d) && d > 0 && rate >= MinRate && rate <= MaxRate;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString problem = rateFileProblem(bytes);
    const QStringList lines = rateFileLines(bytes);
    const QStringList texts = currencyTexts(lines);
    // Whatever the file, a rate read from it is one that can be trusted.
    for (int i = 0; i < texts.size() && i < 64; ++i)
        if (const auto rate = rateAt(lines, i))
            fuzz::check(usableRate(*rate), "a rate read is within its span", std::to_string(double(*rate)));
    // Dates of any date line are read or not, never a crash.
    (void)ratesDateProblem(rateFileDate(rateDate(lines)).value_or(QDate()), QDate(2024, 3, 5));
    if (!problem.isEmpty())
        return 0;

    fuzz::check(texts.size() >= 2, "an accepted file has two currencies");
    fuzz::check(!rateDate(lines).trimmed().isEmpty(), "an accepted file has a date line");
    for (int i = 0; i < texts.size(); ++i) {
        const auto rate = rateAt(lines, i);
        fuzz::check(rate.has_value() && usableRate(*rate), "every currency of an accepted file has a usable rate",
                    texts.at(i).toStdString());
    }
    // The largest amount between the two rates furthest apart stays finite.
    long double lowest = MaxRate, highest = MinRate;
    for (int i = 0; i < texts.size(); ++i) {
        lowest = std::min(lowest, *rateAt(lines, i));
        highest = std::max(highest, *rateAt(lines, i));
    }
    const auto widest = convertByRates(ExRateAmountMax, highest, lowest);
    fuzz::check(widest && std::isfinite(static_cast<double>(*widest)), "conversions are finite in a double");
    // Save Rates writes what was read; the result is as valid.
    const QByteArray saved = rateFileBytes(lines);
    fuzz::check(rateFileLines(saved) == lines, "saved lines read back the same");
    fuzz::check(rateFileProblem(saved).isEmpty() || saved.size() > RateFileMaxBytes, "a saved file stays valid",
                rateFileProblem(saved).toStdString());
    // The pop-up calculator's list from the file: factors it can use.
    for (const CurrencyEntry &entry : currenciesOfRateFile(lines)) {
        const auto factor = factorValue(entry.factor);
        fuzz::check(factor && std::isfinite(static_cast<double>(*factor)) && *factor > 0,
                    "a factor taken from the rates is a number above 0", entry.factor.toStdString());
    }
    return 0;
}
