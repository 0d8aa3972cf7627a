#include "calculators/currency/currency.h"

#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/rates_testing.h"

#include "platform/ini_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::currency;
using namespace velmar::currency::testing;

TEST(Currency, ConversionsShowTheirDecimalsFromTheFactors)
{
    using Outcome = CurrencyConversion::Outcome;
    struct Case {
        const char *amount;
        const char *source;
        const char *target;
        const char *shown;
        Outcome outcome = Outcome::Converted;
    } cases[] = {
        // Factors 1 and 0.8, 100 typed above: 80 with three decimals.
        {"100", "1", "0.8", "80.000"},
        // Factors 1 and 1.2345: seven decimals.
        {"100", "1", "1.2345", "123.4500000"},
        // bc: 1234.56789 * 1.2345 = 1524.074060205; ten significant digits, zeros after.
        {"1234.56789", "1", "1.2345", "1524.0740600"},
        // bc: 250 / 0.92 = 271.7391304...
        {"250", "0.92", "1", "271.7391"},
        // bc: 123456789 * 151.5 = 18703703533.5: eleven digits before the point.
        {"123456789", "1", "151.5", "1.870370353E10"},
        {"-5", "1", "2", "-10.000"},
        // Digits grouped in threes, as every typed number may be; a comma
        // that groups nothing is no number, never a decimal point.
        {"1,000", "1", "0.8", "800.000"},
        {"12,345.6", "1", "2", "24691.200"},
        {"2,5", "1", "0.8", "", Outcome::NotANumber},
        {"1,00", "1", "0.8", "", Outcome::NotANumber},
        // A currency worth nothing is a valid target.
        {"100", "1", "0", "0.000"},
        // A zero amount does nothing.
        {"0", "1", "0.8", "", Outcome::Nothing},
        {"0.000", "1", "0.8", "", Outcome::Nothing},
        // What cannot be converted empties the target, and says why.
        {"abc", "1", "0.8", "", Outcome::NotANumber},
        {"1e", "1", "0.8", "", Outcome::NotANumber},
        {"1e5000", "1", "0.8", "", Outcome::NotANumber},
        {"100", "0", "0.8", "", Outcome::UnusableSource},
        {"100", "", "0.8", "", Outcome::UnusableSource},
        {"100", "x", "0.8", "", Outcome::UnusableSource},
        {"100", "-1", "0.8", "", Outcome::UnusableSource},
        {"100", "1", "", "", Outcome::UnusableTarget},
        {"100", "1", "-2", "", Outcome::UnusableTarget},
        {"100", "1", "two", "", Outcome::UnusableTarget},
        {"1e4900", "1e-100", "1e100", "", Outcome::OutOfRange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.source + " -> " + c.target);
        const QString source = QString::fromLatin1(c.source);
        const QString target = QString::fromLatin1(c.target);
        const CurrencyConversion r = convertCurrency(QString::fromLatin1(c.amount), source, target,
                                                     conversionPlaces(source, target), QLatin1Char('.'));
        EXPECT_EQ(int(r.outcome), int(c.outcome));
        EXPECT_EQ(r.text.toStdString(), c.shown);
    }
    EXPECT_EQ(unusableFactorMessage("Euro", " 0 "),
              "Euro has no usable factor ('0'), so nothing can be converted from or to it. Press 'Edit' and give it a "
              "factor greater than zero: the units of Euro that equal one unit of the base currency.");
    EXPECT_EQ(unusableFactorMessage("Yen", ""),
              "Yen has no factor, so nothing can be converted from or to it. Press 'Edit' and give it a factor greater "
              "than zero: the units of Yen that equal one unit of the base currency.");
}

TEST(Currency, UsersSeparatorIsReadAndWritten)
{
    // Loaded factors carry the user's separator; typed ones may carry either.
    EXPECT_EQ(convertCurrency("100,5", "1", "0,8", 3, QLatin1Char(',')).text, QString("80,400"));
    EXPECT_EQ(convertCurrency("100,5", "1", "0.8", 3, QLatin1Char(',')).text, QString("80,400"));
    EXPECT_EQ(convertCurrency("1.000,5", "1", "0.8", 3, QLatin1Char(',')).text, QString("800,400"));
    EXPECT_EQ(int(convertCurrency("100.5", "1", "0,8", 3, QLatin1Char(',')).outcome),
              int(CurrencyConversion::Outcome::NotANumber));
}

TEST(Currency, TheShippedRatesGiveTheFirstList)
{
    // The sample rate file: 50 currencies in U.S. dollars. A factor is the
    // units of the currency in one dollar, 1 / rate (bc -l: 1 / 0.0071684216428661
    // = 139.50072..., 1 / 0.99109457265249 = 1.00898544..., 1 / 1.1483879047529
    // = 0.87078590..., 1 / 0.0071191241433089 = 140.46671...).
    const CurrencyEntries list = currenciesOfRateFile(rateFileLines(shippedRates()));
    ASSERT_EQ(list.size(), 50);
    EXPECT_EQ(list.first(), (CurrencyEntry{"Argentina Peso ARS", "139.501"}));
    EXPECT_EQ(list.at(findCurrency(list, "Euro Area Euro EUR")).factor, "1.00899");
    EXPECT_EQ(list.at(findCurrency(list, "United Kingdom Pound GBP")).factor, "0.870786");
    EXPECT_EQ(list.at(findCurrency(list, "Japan Yen JPY")).factor, "140.467");
    EXPECT_EQ(list.at(findCurrency(list, "United States Dollar USD")).factor, "1");
    EXPECT_EQ(currencyNames(list), currencyNames(sortedCurrencies(currencyNames(list), currencyFactors(list))));
    for (const CurrencyEntry &e : list)
        EXPECT_EQ(factorProblem(e.factor), QString()) << e.name.toStdString();
    // Lines without a rate are passed over; a file of one currency makes no list.
    EXPECT_TRUE(currenciesOfRateFile({}).isEmpty());
    const QStringList broken = rateFileLines(rateFileOf("x", {currencyLine("Good Land Coin GLC", "2"),
                                                              currencyLine("Bad Land Coin BLC", "-1"),
                                                              currencyLine("Zero Land Coin ZLC", "0")}));
    EXPECT_EQ(currenciesOfRateFile(broken), (CurrencyEntries{{"Good Land Coin GLC", "0.5"}}));
}

TEST(Currency, DecimalsFollowTheFactorTexts)
{
    struct Case {
        const char *factor;
        int p;
    } cases[] = {{"1", 1}, {"0.8", 1}, {"1.2345", 5}, {"120", 3}, {"0,92", 2}, {"151.5", 4}, {"", 0}, {"0", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(factorDigits(QString::fromLatin1(c.factor)), c.p) << c.factor;
    EXPECT_EQ(conversionPlaces("1", "0.8"), 3);
    EXPECT_EQ(conversionPlaces("1.2345", "1"), 7);
    EXPECT_EQ(conversionPlaces(QString(200, '1'), "1"), 30) << "bounded";
}

TEST(Currency, FactorsMustBeNumbersGreaterThanZero)
{
    for (const char *good : {"1", "0.92", "151,5", "1e3", " 2 "})
        EXPECT_EQ(factorProblem(QString::fromLatin1(good)), QString()) << good;
    for (const char *bad : {"0", "0.0", "-1", "abc", "", "1e", "1,2.3", "1e99999"})
        EXPECT_EQ(factorProblem(QString::fromLatin1(bad)),
                  QStringLiteral("'%1' is not a valid factor. Enter a number greater than zero: the units of this "
                                 "currency that equal one unit of the base currency.")
                      .arg(QString::fromLatin1(bad).trimmed()))
            << bad;
    EXPECT_EQ(currencyListFullMessage(),
              "The currency list is full: it holds at most 50 currencies. Delete a currency before adding another.");
}

TEST(Currency, NamesKeepTheirOwnFactorsInListOrder)
{
    // A section written by hand out of order.
    const CurrencyEntries sorted =
        sortedCurrencies({"Yen", "euro", "Dollar", "Pound"}, {"151.5", "0.92", "1"});
    const CurrencyEntries expected = {{"Dollar", "1"}, {"euro", "0.92"}, {"Pound", "1"}, {"Yen", "151.5"}};
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(currencyNames(sorted), (QStringList{"Dollar", "euro", "Pound", "Yen"}));
    EXPECT_EQ(currencyFactors(sorted), (QStringList{"1", "0.92", "1", "151.5"}));

    EXPECT_EQ(findCurrency(sorted, "EURO"), 1);
    EXPECT_EQ(findCurrency(sorted, "yen"), 3);
    EXPECT_EQ(findCurrency(sorted, "Franc"), -1);

    CurrencyEntries list = sorted;
    EXPECT_EQ(insertCurrency(list, {"Austral", "2"}), 0);
    EXPECT_EQ(insertCurrency(list, {"Rupee", "83"}), 4);
    EXPECT_EQ(insertCurrency(list, {"zloty", "4"}), 6);
    EXPECT_EQ(currencyNames(list), (QStringList{"Austral", "Dollar", "euro", "Pound", "Rupee", "Yen", "zloty"}));
}

TEST(Currency, TheSectionIsRewrittenInOrderAndReadBackByName)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("custom.ini");
    {
        IniFile f(ini);
        // Hand-edited: unsorted, a gap, a factor with ",".
        f.writeString(CurrencySection, "0", "Yen");
        f.writeString(CurrencySection, "0Fact", "151,5");
        f.writeString(CurrencySection, "1", "Euro");
        f.writeString(CurrencySection, "1Fact", "0.92");
        f.writeString(CurrencySection, "4", "Dollar");
        f.writeInteger(CurrencySection, "DropDownItem", 1);
    }
    EXPECT_EQ(readCurrencyRatesDate(ini), std::nullopt);
    writeCurrencyRatesDate(ini, QDate(2022, 9, 5));
    const CurrencyEntries read = readCurrencySection(ini, QLatin1Char('.'));
    EXPECT_EQ(read, (CurrencyEntries{{"Dollar", "1"}, {"Euro", "0.92"}, {"Yen", "151.5"}}));
    EXPECT_EQ(readDropItem(ini, "DropDownItem"), 1);
    EXPECT_EQ(readDropItem(ini, "DropUpItem"), 0);

    writeCurrencySection(ini, read, 2, std::nullopt);
    const IniFile f(ini);
    EXPECT_EQ(f.readSection(CurrencySection),
              (QStringList{"0", "0Fact", "1", "1Fact", "2", "2Fact", "DropDownItem", "RatesDate"}));
    EXPECT_EQ(f.readString(CurrencySection, "0", ""), "Dollar");
    EXPECT_EQ(f.readString(CurrencySection, "2Fact", ""), "151.5");
    EXPECT_EQ(f.readInteger(CurrencySection, "DropDownItem", -1), 2);
    // The date of the rates the list came from stays with it.
    EXPECT_EQ(readCurrencyRatesDate(ini), QDate(2022, 9, 5));

    // No currencies: no keys at all, the date neither.
    writeCurrencySection(ini, {}, 0, 0);
    EXPECT_FALSE(IniFile(ini).sectionExists(CurrencySection));
    EXPECT_EQ(readCurrencyRatesDate(ini), std::nullopt);
}

TEST(Currency, TheRatesDateAndTheirAgeAsTheWindowSaysThem)
{
    const QDate shipped(2022, 9, 5);
    EXPECT_EQ(currencyRatesNote(shipped, QDate(2022, 9, 12)), "Factors from the rates of 5 September 2022.");
    EXPECT_EQ(currencyRatesNote(shipped, QDate(2022, 9, 13)),
              "Factors from the rates of 5 September 2022.\nThese rates are 8 days old.");
    // 5 September 2022 to 14 December 2026 (date -d arithmetic): 1561 days.
    EXPECT_EQ(currencyRatesNote(shipped, QDate(2026, 12, 14)),
              "Factors from the rates of 5 September 2022.\nThese rates are 1561 days old.");
    EXPECT_EQ(currencyRatesNote(QDate(), QDate(2024, 3, 5)), "");
    // Lists compare by names and factor values, whatever the separator.
    EXPECT_TRUE(sameCurrencies({{"Euro", "0.92"}, {"Yen", "151.5"}}, {{"Euro", "0,92"}, {"Yen", "151.50"}}));
    EXPECT_FALSE(sameCurrencies({{"Euro", "0.92"}}, {{"Euro", "0.93"}}));
    EXPECT_FALSE(sameCurrencies({{"Euro", "0.92"}}, {{"Euro", "0.92"}, {"Yen", "151.5"}}));
}

TEST(Currency, TapeLinesStartWithTheTypedAmount)
{
    EXPECT_EQ(currencyTapeLines("100", "Dollar", "80.000", "Euro"),
              (QStringList{"--- Currency Conversion ---", "100 Dollar", "Converts To", "80.000 Euro"}));
}
