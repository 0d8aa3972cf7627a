#include "calculators/currency/currency.h"

#include "platform/ini_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::currency;

TEST(Currency, ConversionsShowTheirDecimalsFromTheFactors)
{
    struct Case {
        const char *amount;
        const char *source;
        const char *target;
        const char *shown;   // empty: no conversion ("" empties the target)
        bool nothing = false;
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
        // A zero amount does nothing; what cannot be converted empties the target.
        {"0", "1", "0.8", "", true},
        {"0.000", "1", "0.8", "", true},
        {"abc", "1", "0.8", ""},
        {"1e", "1", "0.8", ""},
        {"100", "0", "0.8", ""},
        {"100", "1", "0", ""},
        {"100", "x", "0.8", ""},
        {"100", "1", "-2", ""},
        {"1e4000", "1", "1e4000", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.source + " -> " + c.target);
        const QString source = QString::fromLatin1(c.source);
        const QString target = QString::fromLatin1(c.target);
        const auto r = convertCurrency(QString::fromLatin1(c.amount), source, target, conversionPlaces(source, target),
                                       QLatin1Char('.'));
        ASSERT_EQ(r.has_value(), !c.nothing);
        if (r) {
            EXPECT_EQ(r->toStdString(), c.shown);
        }
    }
}

TEST(Currency, UsersSeparatorIsReadAndWritten)
{
    // Loaded factors carry the user's separator; typed ones may carry either.
    EXPECT_EQ(convertCurrency("100,5", "1", "0,8", 3, QLatin1Char(',')), QString("80,400"));
    EXPECT_EQ(convertCurrency("100,5", "1", "0.8", 3, QLatin1Char(',')), QString("80,400"));
    EXPECT_EQ(convertCurrency("100.5", "1", "0,8", 3, QLatin1Char(',')), QString(""));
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
    const CurrencyEntries read = readCurrencySection(ini, QLatin1Char('.'));
    EXPECT_EQ(read, (CurrencyEntries{{"Dollar", "1"}, {"Euro", "0.92"}, {"Yen", "151.5"}}));
    EXPECT_EQ(readDropItem(ini, "DropDownItem"), 1);
    EXPECT_EQ(readDropItem(ini, "DropUpItem"), 0);

    writeCurrencySection(ini, read, 2, std::nullopt);
    const IniFile f(ini);
    EXPECT_EQ(f.readSection(CurrencySection),
              (QStringList{"0", "0Fact", "1", "1Fact", "2", "2Fact", "DropDownItem"}));
    EXPECT_EQ(f.readString(CurrencySection, "0", ""), "Dollar");
    EXPECT_EQ(f.readString(CurrencySection, "2Fact", ""), "151.5");
    EXPECT_EQ(f.readInteger(CurrencySection, "DropDownItem", -1), 2);

    // No currencies: no keys at all.
    writeCurrencySection(ini, {}, 0, 0);
    EXPECT_FALSE(IniFile(ini).sectionExists(CurrencySection));
}

TEST(Currency, TapeLinesStartWithTheTypedAmount)
{
    EXPECT_EQ(currencyTapeLines("100", "Dollar", "80.000", "Euro"),
              (QStringList{"--- Currency Conversion ---", "100 Dollar", "Converts To", "80.000 Euro"}));
}
