// The European Central Bank's euro reference rates (XML, as the download
// receives them), from memory: any bytes are read or refused with a reason.
// What is read has a date and rates that a double holds, above 0 and within the
// span of currencies in use, each of a known currency once; put into the
// shipped rate file, or into none, it makes a complete rate file or is refused
// for a rate out of span, never a broken file.

#include "fuzz/fuzz_support.h"

#include "calculators/currency/currency_codes.h"
#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"

#include <QFile>
#include <QSet>

#include <cmath>

using namespace velmar;
using namespace velmar::currency;

namespace {

// The sample rate file the program ships.
const QStringList &shippedRates()
{
    static const QStringList lines = [] {
        QFile f(QStringLiteral(VELMAR_DATA_DIR "/rates.dta"));
        if (!f.open(QIODevice::ReadOnly))
            fuzz::fail("the shipped rates.dta cannot be read");
        return rateFileLines(f.readAll());
    }();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString why;
    const auto rates = readEuroReferenceRates(bytes, &why);
    if (!rates) {
        fuzz::check(!why.isEmpty(), "a refusal says why");
        return 0;
    }
    fuzz::check(looksLikeXml(bytes), "what is read was known as XML");
    fuzz::check(rates->date.isValid(), "the rates have a date");
    fuzz::check(!rates->rates.isEmpty(), "there are rates");
    QSet<QString> codes;
    for (const EuroRate &r : rates->rates) {
        const double d = static_cast<double>(r.perEuro);
        fuzz::check(std::isfinite(d) && d > 0 && r.perEuro >= MinUnitsPerEuro && r.perEuro <= MaxUnitsPerEuro,
                    "a rate read is within its span", std::to_string(d));
        fuzz::check(r.code != QLatin1String("EUR") && findCurrencyCode(r.code.toStdString()) != nullptr,
                    "a rate is of a known currency other than the euro", r.code.toStdString());
        fuzz::check(!codes.contains(r.code), "a currency once", r.code.toStdString());
        codes.insert(r.code);
    }
    for (const QStringList &current : {shippedRates(), QStringList()}) {
        const RateFileUpdate update = applyEuroReferenceRates(current, *rates, QStringLiteral("http://fuzz.invalid/"));
        if (!update.problem.isEmpty())
            continue;
        const QString problem = rateFileProblem(rateFileBytes(update.lines));
        fuzz::check(problem.isEmpty() || problem.contains(QLatin1String("lies outside the plausible range")),
                    "the rates make a complete rate file", problem.toStdString());
        // The date as the download lets it through (4-digit years) is read back from the date line.
        if (rates->date >= FirstEuroRatesDay && rates->date.year() <= 9999)
            fuzz::check(rateFileDate(rateDate(update.lines)) == rates->date, "the file takes the rates' date");
    }
    return 0;
}
