#pragma once
// Test support (tests only): rate files made in a test, the shipped sample, and
// a real file of the ECB's euro reference rates.

#include "calculators/currency/exchange_rates.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace velmar::currency::testing {

// The sample rates.dta of the data folder.
inline QByteArray shippedRates()
{
    QFile f(QStringLiteral(VELMAR_DATA_DIR "/rates.dta"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The European Central Bank's daily euro reference rates of 8 July 2022, as it
// published them.
inline QByteArray ecbRates()
{
    QFile f(QStringLiteral(VELMAR_CURRENCY_TEST_DATA "/eurofxref-daily-2022-07-08.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A currency line: the display text padded to 35 characters, then the rate.
inline QString currencyLine(const char *text, const char *rate)
{
    return QStringLiteral("%1%2").arg(QString::fromLatin1(text), -CurrencyTextWidth).arg(QString::fromLatin1(rate));
}

// A rate file: the signature, ten lines of free text, the date line, the currencies.
inline QByteArray rateFileOf(const QString &date, const QStringList &currencies)
{
    QStringList lines{RateFileSignature};
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("free text %1").arg(i);
    lines << date << currencies;
    return rateFileBytes(lines);
}

inline QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace velmar::currency::testing
