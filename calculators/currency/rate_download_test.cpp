// Downloads from a server of the test's own on 127.0.0.1: a good file replaces
// the rates; every failure leaves rates.dta byte for byte as it was.
#include "calculators/currency/rate_download.h"

#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/rates_testing.h"
#include "calculators/currency/shipped_rates.h"

#include "platform/full_disk_testing.h"
#include "platform/gzip_file.h"
#include "platform/http_client_testing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::currency;
using velmar::testing::HttpClientDoubles;
using velmar::testing::LocalHttpServer;
using namespace velmar::currency::testing;

namespace {

QByteArray rateFile(const char *date, const QStringList &currencies)
{
    return rateFileOf(QString::fromLatin1(date), currencies);
}

QString currency(const char *text, const char *rate)
{
    return currencyLine(text, rate);
}

const QByteArray OldRates = rateFile("Rates of 1 March 2024", {currency("Base Land Unit BLU", "1"),
                                                              currency("Two Land Double TLD", "2")});
const QByteArray NewRates = rateFile("Rates of 2 March 2024", {currency("Base Land Unit BLU", "1"),
                                                              currency("Two Land Double TLD", "2.5"),
                                                              currency("Half Land Half HLH", "0.5")});
// The day the tests download on (UTC).
const QDate Today(2024, 3, 5);

// `data` as a gzip stream.
QByteArray gzipped(const QByteArray &data)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.gz");
    return writeGzipFile(path, data, "data", 0) ? readWholeFile(path) : QByteArray();
}

// An answer whose body comes gzip-compressed, as a server may send it.
QByteArray gzipAnswer(const QByteArray &compressed)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Encoding: gzip\r\nContent-Length: "
           + QByteArray::number(compressed.size()) + "\r\nConnection: close\r\n\r\n" + compressed;
}

// The text of `bytes` (UTF-8) in UTF-16, little or big endian, with or without
// a byte order mark.
QByteArray utf16(const QByteArray &bytes, bool littleEndian, bool mark)
{
    QStringEncoder encode(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                          mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encode(QString::fromUtf8(bytes));
}

class RateDownloadTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList questions;     // asked before older rates replace newer ones, or far moved rates are installed
    bool answerOlder = true;
    bool answerMove = true;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray read(const char *name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The Path setting: a folder of rate files by default, or a whole address.
    RateDownloadSettings settings(const LocalHttpServer &server, int timeoutMs = 5000,
                                  const char *path = "/velmar/")
    {
        RateDownloadSettings s;
        s.folder = dir.path();
        s.rateName = QStringLiteral("rates.dta");
        s.basePath = server.url(QString::fromLatin1(path)).toString();
        s.timeoutMs = timeoutMs;
        s.todayUtc = Today;
        // Older rates are installed only with a yes; the questions are kept.
        s.confirmOlder = [this](const QDate &offered, const QDate &inUse) {
            questions << olderRatesQuestion(offered, inUse);
            return answerOlder;
        };
        s.confirmMove = [this](const RateMove &move) {
            questions << movedRatesQuestion(move);
            return answerMove;
        };
        return s;
    }
    // Runs one download and returns how it ended.
    RateDownloadResult run(const RateDownloadSettings &s)
    {
        RateDownload download;
        QSignalSpy spy(&download, &RateDownload::finished);
        QString why;
        EXPECT_TRUE(download.start(s, &why)) << why.toStdString();
        EXPECT_TRUE(download.isRunning());
        EXPECT_TRUE(spy.wait(s.timeoutMs + 5000));
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(download.isRunning());
        return spy.isEmpty() ? RateDownloadResult{} : spy.at(0).at(0).value<RateDownloadResult>();
    }
};

} // namespace

TEST_F(RateDownloadTest, AGoodFileReplacesTheRatesAndKeepsTheOldOnes)
{
    write("rates.dta", OldRates);
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", NewRates));
    const RateDownloadResult r = run(settings(server));
    EXPECT_TRUE(r.updated);
    EXPECT_EQ(r.message, QString());
    EXPECT_EQ(r.infoLine, QStringLiteral("Bytes received: %1 bytes").arg(NewRates.size()));
    EXPECT_EQ(read("rates.dta"), NewRates);
    EXPECT_EQ(read("rates.old"), OldRates);
    EXPECT_EQ(read("rates.bak"), NewRates);
    ASSERT_EQ(server.requestLines.size(), 1);
    EXPECT_EQ(server.requestLines.at(0), "GET /velmar/rates.dta HTTP/1.1");
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"rates.bak", "rates.dta", "rates.old"}));
}

// A good download meets a full disk: the rate file, its previous copy and the
// last download stay byte for byte, and the message says the rates in use were
// kept. A file under and one over the 16 kB that a save holds back in memory.
TEST_F(RateDownloadTest, AFullDiskKeepsAllThreeRateFilesAndSaysSo)
{
    QStringList many{currencyLine("Base Land Unit BLU", "1")};
    for (int i = 0; i < 600; ++i) {
        const QString code = QString(QChar(u'A' + i / 26 % 26)) + QChar(u'A' + i % 26) + QLatin1Char('Q');
        many << currencyLine(qPrintable(QStringLiteral("Land of Money %1").arg(code)), "1.25");
    }
    const QByteArray large = rateFile("Rates of 2 March 2024", many);
    ASSERT_GT(large.size(), 16 * 1024);
    ASSERT_EQ(rateFileProblem(large).toStdString(), "");
    for (const QByteArray &offered : {NewRates, large}) {
        SCOPED_TRACE(offered.size());
        write("rates.dta", OldRates);
        write("rates.old", "the rates before those\n");
        write("rates.bak", "the last download\n");
        LocalHttpServer server;
        server.respondWith(LocalHttpServer::response(200, "OK", offered));
        RateDownloadResult r;
        {
            const velmar::testing::FileSizeLimit full(rlim_t(offered.size() / 2));
            r = run(settings(server));
        }
        EXPECT_FALSE(r.updated);
        EXPECT_EQ(r.message, downloadFailedMessage(QStringLiteral("cannot write %1").arg(path("rates.bak"))));
        EXPECT_EQ(read("rates.dta"), OldRates);
        EXPECT_EQ(read("rates.old"), "the rates before those\n");
        EXPECT_EQ(read("rates.bak"), "the last download\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"rates.bak", "rates.dta", "rates.old"}));
    }
}

TEST_F(RateDownloadTest, AGoodFileIsInstalledAlsoWhenThereWereNoRates)
{
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", NewRates));
    EXPECT_TRUE(run(settings(server)).updated);
    EXPECT_EQ(read("rates.dta"), NewRates);
    EXPECT_FALSE(QFile::exists(path("rates.old")));
}

constexpr const char *EcbAddress = "/stats/eurofxref/eurofxref-daily.xml";

TEST_F(RateDownloadTest, TheEcbRatesUpdateTheCurrenciesTheyCoverAndKeepTheOthers)
{
    const QByteArray shipped = shippedRates();
    write("rates.dta", shipped);
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    const RateDownloadResult r = run(settings(server, 5000, EcbAddress));
    ASSERT_TRUE(r.updated) << r.message.toStdString();
    EXPECT_EQ(server.requestLines, QList<QByteArray>{"GET /stats/eurofxref/eurofxref-daily.xml HTTP/1.1"});
    EXPECT_TRUE(r.referenceRates);
    EXPECT_EQ(r.ratesDate, QDate(2022, 7, 8));
    // The file is older than the shipped rates: it was installed on a yes.
    EXPECT_EQ(questions, QStringList{"The downloaded rates are of 8 July 2022, older than the rates in use, which "
                                     "are of 5 September 2022. Do you wish to replace the newer rates with the older "
                                     "ones?"});
    EXPECT_EQ(r.updatedCodes.size(), 31);
    EXPECT_EQ(r.keptCodes.size(), 19);
    EXPECT_EQ(read("rates.old"), shipped);
    EXPECT_EQ(read("rates.bak"), ecbRates());

    const QByteArray installed = read("rates.dta");
    EXPECT_EQ(rateFileProblem(installed), QString());
    const QStringList before = rateFileLines(shipped);
    const QStringList after = rateFileLines(installed);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(rateDate(after), "Rates of 8 July 2022 (value in U.S. dollars)");
    // Same currencies in the same places; the 19 the ECB does not publish keep
    // their lines, and so their rates, byte for byte; so does the base, the
    // dollar, at 1; every other line has a new rate.
    EXPECT_EQ(currencyTexts(after), currencyTexts(before));
    int unchanged = 0;
    for (int i = FirstCurrencyLine; i < after.size(); ++i) {
        const QString code = after.at(i).mid(31, 3);
        const bool same = r.keptCodes.contains(code) || code == QLatin1String("USD");
        EXPECT_EQ(after.at(i) == before.at(i), same) << after.at(i).toStdString();
        unchanged += same ? 1 : 0;
    }
    EXPECT_EQ(unchanged, 20);

    // 100 USD in EUR and 100 GBP in JPY as the ECB's figures give them
    // (1.0163 USD, 0.84585 GBP, 138.05 JPY per euro; by hand with bc -l:
    // 100 / 1.0163 = 98.39614287119944898, 100 x 138.05 / 0.84585 = 16320.86067269610451).
    const QStringList texts = currencyTexts(after);
    const auto position = [&](const char *code) {
        for (int i = 0; i < texts.size(); ++i)
            if (texts.at(i).contains(QLatin1String(code)))
                return i;
        return -1;
    };
    const auto usdInEur = convertByRates(100, rateAt(after, position("USD")), rateAt(after, position("EUR")));
    const auto gbpInJpy = convertByRates(100, rateAt(after, position("GBP")), rateAt(after, position("JPY")));
    ASSERT_TRUE(usdInEur && gbpInJpy);
    EXPECT_NEAR(double(*usdInEur), 98.39614287119944898, 1e-11);
    EXPECT_NEAR(double(*gbpInJpy), 16320.86067269610451, 1e-9);
    // A kept currency converts as before: 100 ARS in USD at 0.0071684216428661.
    EXPECT_EQ(rateAt(after, position("ARS")), rateAt(before, position("ARS")));
}

TEST_F(RateDownloadTest, TheEcbRatesWithoutARateFileMakeOneInEuros)
{
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    const RateDownloadResult r = run(settings(server, 5000, EcbAddress));
    ASSERT_TRUE(r.updated) << r.message.toStdString();
    const QStringList lines = rateFileLines(read("rates.dta"));
    EXPECT_EQ(rateFileProblem(read("rates.dta")), QString());
    EXPECT_EQ(rateDate(lines), "Rates of 8 July 2022 (value in euros)");
    EXPECT_EQ(currencyTexts(lines).size(), 32);
    EXPECT_FALSE(QFile::exists(path("rates.old")));
}

TEST_F(RateDownloadTest, ARedirectToTheRatesIsFollowed)
{
    write("rates.dta", shippedRates());
    LocalHttpServer server;
    server.respondTo("/old/eurofxref-daily.xml", LocalHttpServer::redirect(EcbAddress, 301));
    server.respondTo(EcbAddress, LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    const RateDownloadResult r = run(settings(server, 5000, "/old/eurofxref-daily.xml"));
    EXPECT_TRUE(r.updated) << r.message.toStdString();
    EXPECT_EQ(rateDate(rateFileLines(read("rates.dta"))), "Rates of 8 July 2022 (value in U.S. dollars)");
}

TEST_F(RateDownloadTest, EveryFailureLeavesTheRatesByteForByteAndSaysWhy)
{
    const QByteArray oldRates = shippedRates();
    QByteArray zeroRate = NewRates;
    zeroRate.replace("2.5\n", "0\n");
    QByteArray wordRate = NewRates;
    wordRate.replace("2.5\n", "2.5abc\n");
    const QByteArray ecb = ecbRates();
    const auto ecbWith = [&](const char *from, const char *to) {
        QByteArray xml = ecb;
        EXPECT_TRUE(xml.contains(from)) << from;
        return xml.replace(from, to);
    };
    const auto xmlAnswer = [](const QByteArray &xml) { return LocalHttpServer::response(200, "OK", xml, "text/xml"); };
    const QString notEcb = QStringLiteral("the answer is not the European Central Bank's euro reference rates (%1)");
    const QString kept = QStringLiteral(". The exchange rates in use were kept.");
    const auto withRate = [](const char *rate) {
        QByteArray file = NewRates;
        return file.replace("2.5\n", QByteArray(rate) + '\n');
    };
    const QString outOfSpan = QStringLiteral(
        "the downloaded file is not a valid rate file (the rate of Two Land Double TLD (line 14), %1, lies outside "
        "the plausible range of 1e-9 to 1e6 (the value of one unit in the base currency))");
    const QString ecbOutOfSpan =
        notEcb.arg("the rate of JPY (line 10), %1, lies outside the plausible range of 1e-6 to 1e9 units per euro");
    const auto datedNew = [](const char *dateLine) {
        QByteArray file = NewRates;
        return file.replace("Rates of 2 March 2024", dateLine);
    };
    const QString unpackFailed = QStringLiteral("the server's compressed answer could not be unpacked (it is "
                                                "damaged, or it would unpack to far more than a rate file may hold)");
    QByteArray pesoBase = oldRates;
    pesoBase.replace("United States Dollar           USD 1\n", "United States Dollar           USD 2\n");
    pesoBase.replace("ARS 0.0071684216428661", "ARS 1");
    struct Case {
        const char *what;
        QByteArray raw;   // the server's answer; empty: none at all
        QString why;      // what the message names
        QString infoLine = {};
        qint64 stallAfter = -1;
        QByteArray rates = {};   // the rate file in use, when not the shipped one
    } cases[] = {
        // Rate files of our own format.
        {"an HTML error page with status 200",
         LocalHttpServer::response(200, "OK", "<!DOCTYPE html>\n<html><body><h1>Sorry</h1></body></html>\n", "text/html"),
         "the server sent a web page (HTML), not exchange rates", QStringLiteral("Bytes received: 57 bytes")},
        {"404", LocalHttpServer::response(404, "Not Found", "<html>Not Found</html>", "text/html"), "404 Not Found",
         "Failed : 404 Not Found"},
        {"an empty answer", LocalHttpServer::response(200, "OK", ""), "the server sent an empty file"},
        {"no signature line", LocalHttpServer::response(200, "OK", NewRates.mid(NewRates.indexOf('\n') + 1)),
         "the downloaded file is not a valid rate file (its first line is not the rate file signature)"},
        {"a rate of 0", LocalHttpServer::response(200, "OK", zeroRate),
         "the downloaded file is not a valid rate file (the rate of Two Land Double TLD (line 14), 0, is not greater "
         "than zero)"},
        {"a rate that is not a number", LocalHttpServer::response(200, "OK", wordRate),
         "the downloaded file is not a valid rate file (the rate of Two Land Double TLD (line 14), \"2.5abc\", is "
         "not a number)"},
        // Rates a long double holds but no currency has (one unit of the base
        // buys at most 1e9 and at least 1e-6 units of a currency).
        {"a rate of 1e400", LocalHttpServer::response(200, "OK", withRate("1e400")), outOfSpan.arg("1e400")},
        {"a rate of 1e-400", LocalHttpServer::response(200, "OK", withRate("1e-400")), outOfSpan.arg("1e-400")},
        {"a rate of 1e10", LocalHttpServer::response(200, "OK", withRate("1e10")), outOfSpan.arg("1e10")},
        {"a rate of 1e-10", LocalHttpServer::response(200, "OK", withRate("1e-10")), outOfSpan.arg("1e-10")},
        {"a rate beyond every number type", LocalHttpServer::response(200, "OK", withRate("1e99999")),
         outOfSpan.arg("1e99999")},
        {"a date still to come", LocalHttpServer::response(200, "OK", datedNew("Rates of 8 July 2099")),
         "the rates are dated 8 July 2099, a day that has not come yet"},
        {"a date before the euro", LocalHttpServer::response(200, "OK", datedNew("Rates of 8 July 1901")),
         "the rates are dated 8 July 1901, before the first euro reference rates of 4 January 1999"},
        {"a date line without a date", LocalHttpServer::response(200, "OK", datedNew("Rates of a later day")),
         "the rates name no date (their date line holds none)"},
        {"a rate file in UTF-16", LocalHttpServer::response(200, "OK", utf16(NewRates, true, true)),
         "the downloaded file is not a valid rate file (it is not 8-bit text (it holds zero bytes, as UTF-16 text "
         "does))"},
        {"a truncated transfer", LocalHttpServer::response(200, "OK", NewRates.left(100), "text/plain", NewRates.size()),
         "the transfer broke off before the whole file arrived (Connection closed)"},
        {"a file cut at a line end", LocalHttpServer::response(200, "OK", NewRates.left(NewRates.indexOf("Half") - 1)),
         "the downloaded file is not a valid rate file (the file is incomplete (its last line has no line end))"},
        // The ECB's XML.
        {"ECB: cut off mid-file", xmlAnswer(ecb.left(ecb.size() / 2)), notEcb.arg("it breaks off before its end (line 20)")},
        {"ECB: wrong root element", xmlAnswer(ecbWith("gesmes:Envelope", "gesmes:Letter")),
         notEcb.arg("its root element is <gesmes:Letter>, not the <gesmes:Envelope> of the reference rates")},
        {"ECB: a rate that is not a number", xmlAnswer(ecbWith("rate='0.84585'", "rate='n/a'")),
         notEcb.arg("the rate of GBP (line 14), \"n/a\", is not a number")},
        {"ECB: a rate of zero", xmlAnswer(ecbWith("rate='138.05'", "rate='0.0'")),
         notEcb.arg("the rate of JPY (line 10), 0.0, is not greater than zero")},
        {"ECB: a negative rate", xmlAnswer(ecbWith("rate='1.0163'", "rate='-1.0163'")),
         notEcb.arg("the rate of USD (line 9), -1.0163, is not greater than zero")},
        {"ECB: an unknown currency", xmlAnswer(ecbWith("currency='CZK'", "currency='XYZ'")),
         notEcb.arg("\"XYZ\" is not an ISO 4217 currency code")},
        {"ECB: a rate of 1e400", xmlAnswer(ecbWith("rate='138.05'", "rate='1e400'")), ecbOutOfSpan.arg("1e400")},
        {"ECB: a rate of 1e-400", xmlAnswer(ecbWith("rate='138.05'", "rate='1e-400'")), ecbOutOfSpan.arg("1e-400")},
        {"ECB: a rate of 1e10", xmlAnswer(ecbWith("rate='138.05'", "rate='1e10'")), ecbOutOfSpan.arg("1e10")},
        {"ECB: a rate of 1e-7", xmlAnswer(ecbWith("rate='138.05'", "rate='1e-7'")), ecbOutOfSpan.arg("1e-7")},
        {"ECB: a date still to come", xmlAnswer(ecbWith("time='2022-07-08'", "time='2099-07-08'")),
         "the rates are dated 8 July 2099, a day that has not come yet"},
        {"ECB: a date before the euro", xmlAnswer(ecbWith("time='2022-07-08'", "time='1901-07-08'")),
         "the rates are dated 8 July 1901, before the first euro reference rates of 4 January 1999"},
        {"ECB: UTF-16 cut off mid-file", xmlAnswer(utf16(ecb.left(ecb.size() / 2), true, true)),
         notEcb.arg("it breaks off before its end (line 20)")},
        // Rates each plausible per euro that put the currencies' values in the
        // base (US dollars) out of range: the base's own rate is named, not
        // the first currency of the file (AUD) or the smallest (IDR).
        {"ECB: a US dollar of 1e9 per euro", xmlAnswer(ecbWith("rate='1.0163'", "rate='1e9'")),
         "the rate of USD (line 9), 1000000000 units per euro, does not fit the "
         "other rates: it would move 30 of the 30 currencies compared a thousand times or more from their present "
         "values in USD"},
        {"ECB: a US dollar of 1e-6 per euro", xmlAnswer(ecbWith("rate='1.0163'", "rate='1e-6'")),
         "the rate of USD (line 9), 1E-6 units per euro, does not fit the "
         "other rates: it would move 30 of the 30 currencies compared a thousand times or more from their present "
         "values in USD"},
        // One currency alone out of range is named itself.
        {"ECB: a yen of 1e-6 per euro", xmlAnswer(ecbWith("rate='138.05'", "rate='1e-6'")),
         "the rate of JPY (line 10), 1E-6 units per euro, would make its value "
         "1016300 USD, outside the plausible range of 1e-9 to 1e6 (the value of one unit in the base currency)"},
        {"ECB: the base of the rate file not published", xmlAnswer(ecb),
         "the source does not publish ARS, the base currency of the rate file", {}, -1, pesoBase},
        // Whatever the content.
        {"a 2 MB answer", xmlAnswer(ecb + QByteArray(2 * 1024 * 1024, ' ')),
         QStringLiteral("the file is larger than %1 bytes").arg(RateFileMaxBytes),
         QStringLiteral("Failed : the file is larger than %1 bytes").arg(RateFileMaxBytes)},
        {"a server that never answers", {}, "no answer within 1 seconds", "Failed : no answer within 1 seconds"},
        {"a slow server that stops half-way", xmlAnswer(ecb), "no answer within 1 seconds", {}, 800},
        {"a redirect loop", LocalHttpServer::redirect("/velmar/rates.dta"),
         "the server sent more than 5 redirects (a redirect loop)"},
        {"a gzip bomb (50 MB of blanks in 50 KB)", gzipAnswer(gzipped(QByteArray(50 * 1024 * 1024, ' '))),
         unpackFailed, QStringLiteral("Failed : ") + unpackFailed},
        {"damaged gzip data", gzipAnswer(QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + "not deflate data"),
         unpackFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray inUse = c.rates.isEmpty() ? oldRates : c.rates;
        write("rates.dta", inUse);
        QFile::remove(path("rates.old"));
        LocalHttpServer server;
        server.respondWith(c.raw);
        server.stallAfter(c.stallAfter);
        const bool slow = c.raw.isEmpty() || c.stallAfter >= 0;
        const RateDownloadResult r = run(settings(server, slow ? 300 : 5000));
        EXPECT_FALSE(r.updated);
        EXPECT_EQ(read("rates.dta"), inUse);
        EXPECT_FALSE(QFile::exists(path("rates.old")));
        EXPECT_EQ(r.message.toStdString(), ("Error occurred during rate download: " + c.why + kept).toStdString());
        if (!c.infoLine.isEmpty()) {
            EXPECT_EQ(r.infoLine.toStdString(), c.infoLine.toStdString());
        }
    }
}

// The ECB's file is read as XML whatever its encoding and whatever blanks come
// before it: each copy gives the same rates as the file itself.
TEST_F(RateDownloadTest, TheEcbFileIsKnownByItsContentInAnyEncodingAndAfterBlanks)
{
    const QByteArray ecb = ecbRates();
    const auto installedFrom = [&](const QByteArray &body) {
        QFile::remove(path("rates.dta"));
        LocalHttpServer server;
        server.respondWith(LocalHttpServer::response(200, "OK", body, "text/xml"));
        const RateDownloadResult r = run(settings(server, 5000, EcbAddress));
        EXPECT_TRUE(r.updated) << r.message.toStdString();
        // The date line and the currencies (the free text names the server).
        return rateFileLines(read("rates.dta")).mid(RateDateLine);
    };
    const QStringList expected = installedFrom(ecb);
    ASSERT_EQ(expected.value(0), "Rates of 8 July 2022 (value in euros)");
    ASSERT_EQ(expected.size(), 33);
    struct Case {
        const char *what;
        QByteArray body;
    } cases[] = {
        {"UTF-16, little endian, with a byte order mark", utf16(ecb, true, true)},
        {"UTF-16, big endian, with a byte order mark", utf16(ecb, false, true)},
        {"UTF-16, little endian, without a byte order mark", utf16(ecb, true, false)},
        {"UTF-16 after 80 blanks", utf16(QByteArray(80, ' ') + ecb, true, true)},
        {"a UTF-8 byte order mark and 100 blanks", "\xEF\xBB\xBF" + QByteArray(100, ' ') + ecb},
        {"70 empty lines", QByteArray(70, '\n') + ecb},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(looksLikeXml(c.body));
        EXPECT_EQ(installedFrom(c.body), expected);
    }
    // A fault after blanks is told by its own line.
    QString why;
    EXPECT_FALSE(readEuroReferenceRates(QByteArray(5, '\n') + ecb.left(ecb.size() / 2), &why));
    EXPECT_EQ(why, "it breaks off before its end (line 25)");
}

// Older rates than those in use replace them only after a yes to a question
// naming both dates; the same day or a newer one asks nothing.
TEST_F(RateDownloadTest, OlderRatesReplaceNewerOnesOnlyWhenTheUserSaysYes)
{
    const QString older = QStringLiteral("The downloaded rates are of 1 March 2024, older than the rates in use, which "
                                         "are of 2 March 2024. Do you wish to replace the newer rates with the older "
                                         "ones?");
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", OldRates));

    write("rates.dta", NewRates);
    answerOlder = false;
    RateDownloadResult r = run(settings(server));
    EXPECT_FALSE(r.updated);
    EXPECT_TRUE(r.declined);
    EXPECT_EQ(r.message, "The downloaded rates of 1 March 2024 were not installed: the exchange rates in use, of 2 "
                         "March 2024, were kept.");
    EXPECT_EQ(questions, QStringList{older});
    EXPECT_EQ(read("rates.dta"), NewRates);
    EXPECT_FALSE(QFile::exists(path("rates.old")));

    answerOlder = true;
    r = run(settings(server));
    EXPECT_TRUE(r.updated);
    EXPECT_EQ(questions, (QStringList{older, older}));
    EXPECT_EQ(read("rates.dta"), OldRates);
    EXPECT_EQ(read("rates.old"), NewRates);

    // The real file of 8 July 2022 over the shipped rates of 5 September 2022: No keeps them.
    const QByteArray shipped = shippedRates();
    write("rates.dta", shipped);
    QFile::remove(path("rates.old"));
    server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    answerOlder = false;
    r = run(settings(server, 5000, EcbAddress));
    EXPECT_FALSE(r.updated);
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(questions.last(), "The downloaded rates are of 8 July 2022, older than the rates in use, which are of 5 "
                                "September 2022. Do you wish to replace the newer rates with the older ones?");
    EXPECT_EQ(read("rates.dta"), shipped);
    EXPECT_FALSE(QFile::exists(path("rates.old")));

    // Rates of the same day, or newer ones, are installed without a question.
    const QByteArray sameDay = rateFile("Rates of 1 March 2024", {currencyLine("Base Land Unit BLU", "1"),
                                                                  currencyLine("Two Land Double TLD", "3")});
    for (const QByteArray &offered : {NewRates, sameDay}) {
        write("rates.dta", OldRates);
        server.respondWith(LocalHttpServer::response(200, "OK", offered));
        EXPECT_TRUE(run(settings(server)).updated);
        EXPECT_EQ(read("rates.dta"), offered);
    }
    EXPECT_EQ(questions.size(), 3);
}

TEST_F(RateDownloadTest, TheDefaultAddressIsTheEcbAndAFolderTakesTheFileName)
{
    EXPECT_EQ(DefaultRatePath, "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    // No setting, an empty one or the address earlier versions stored: the ECB.
    for (const char *stored : {"", "  ", "https://rates.velmar.invalid/", "HTTPS://RATES.VELMAR.INVALID/"})
        EXPECT_EQ(ratePathSetting(QString::fromLatin1(stored)), DefaultRatePath) << stored;
    EXPECT_EQ(ratePathSetting(" http://rates.example.org/velmar/ "), "http://rates.example.org/velmar/");
    RateDownloadSettings s;
    s.rateName = QStringLiteral("rates.dta");
    s.basePath = DefaultRatePath;
    EXPECT_EQ(RateDownload::address(s), DefaultRatePath);
    s.basePath = QStringLiteral("http://rates.example.org/velmar/");
    EXPECT_EQ(RateDownload::address(s), "http://rates.example.org/velmar/rates.dta");
}

TEST_F(RateDownloadTest, AnAbortedDownloadInstallsNothing)
{
    write("rates.dta", OldRates);
    HttpClientDoubles http;
    RateDownload download;
    QSignalSpy spy(&download, &RateDownload::finished);
    RateDownloadSettings s;
    s.folder = dir.path();
    s.rateName = QStringLiteral("rates.dta");
    s.basePath = QStringLiteral("https://rates.example.org/v/");
    ASSERT_TRUE(download.start(s, nullptr));
    ASSERT_TRUE(http.last());
    EXPECT_EQ(http.last()->requests.at(0).url.toString(), "https://rates.example.org/v/rates.dta");
    EXPECT_EQ(http.last()->requests.at(0).maxBytes, RateFileMaxBytes);
    EXPECT_EQ(http.last()->requests.at(0).timeoutMs, RateDownloadTimeoutMs);
    download.abort();
    ASSERT_EQ(spy.count(), 1);
    const auto r = spy.at(0).at(0).value<RateDownloadResult>();
    EXPECT_FALSE(r.updated);
    EXPECT_EQ(r.message, "Download of rate file was aborted. The exchange rates in use were kept.");
    EXPECT_EQ(read("rates.dta"), OldRates);
    EXPECT_FALSE(QFile::exists(path("rates.bak")));
}

TEST_F(RateDownloadTest, AddressesThatAreNotHttpAndBadPortsAreRefusedBeforeAnythingHappens)
{
    write("rates.dta", OldRates);
    HttpClientDoubles http;
    struct Case {
        const char *base;
        const char *name;
        const char *proxyHost;
        const char *proxyPort;
        const char *why;
    } cases[] = {
        {"file:///etc/", "other.dta", "", "80",
         "The download address \"file:///etc/other.dta\" is not an http or https address."},
        {"ftp://rates.example.org/", "rates.dta", "", "80",
         "The download address \"ftp://rates.example.org/rates.dta\" is not an http or https address."},
        {"", "rates.dta", "", "80", "The download address \"rates.dta\" is not an http or https address."},
        {"http://rates.example.org/", "rates.dta", "proxy.example.org", "eighty",
         "The proxy port \"eighty\" is not a port number."},
        {"http://rates.example.org/", "rates.dta", "proxy.example.org", "70000",
         "The proxy port \"70000\" is not a port number."},
    };
    for (const Case &c : cases) {
        RateDownload download;
        RateDownloadSettings s;
        s.folder = dir.path();
        s.basePath = QString::fromLatin1(c.base);
        s.rateName = QString::fromLatin1(c.name);
        s.proxyHost = QString::fromLatin1(c.proxyHost);
        s.proxyPort = QString::fromLatin1(c.proxyPort);
        QString why;
        EXPECT_FALSE(download.start(s, &why));
        EXPECT_EQ(why.toStdString(), c.why);
    }
    EXPECT_EQ(http.made(), 0);
    EXPECT_EQ(read("rates.dta"), OldRates);
    // The name setting cannot lead out of the program folder: a name that is
    // no rate file's gives rates.dta.
    RateDownloadSettings s;
    s.basePath = QStringLiteral("http://rates.example.org/");
    s.rateName = QStringLiteral("../../etc/passwd");
    EXPECT_EQ(RateDownload::address(s), "http://rates.example.org/rates.dta");
}


// Rates that move a currency a thousand times or more against the rates in use
// are installed only after a yes to a question naming the currency and both
// rates; No keeps the rate files byte for byte. The rates in use are the real
// ECB rates of 8 July 2022 (1.0163 USD and 138.05 JPY per euro).
TEST_F(RateDownloadTest, RatesThatMoveACurrencyAThousandTimesAreInstalledOnlyOnAYes)
{
    const QByteArray ecb = ecbRates();
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", ecb, "text/xml"));
    ASSERT_TRUE(run(settings(server, 5000, EcbAddress)).updated);
    const QByteArray inUse = read("rates.dta");
    ASSERT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();

    const auto ecbWith = [&](const char *from, const char *to) {
        QByteArray xml = ecb;
        EXPECT_TRUE(xml.contains(from)) << from;
        return xml.replace(from, to);
    };
    const QString usd = QStringLiteral("US Dollar USD");
    const QString jpy = QStringLiteral("Yen JPY");
    struct Case {
        const char *what;
        QByteArray offered;
        QString currency;
        QString question;
        QString kept;
    } cases[] = {
        {"a US dollar of 100000 per euro", ecbWith("rate='1.0163'", "rate='100000'"), usd,
         "one EUR buys 1.0163 USD in the rates in use and 100000 USD in the downloaded rates",
         "one EUR buys 100000 USD (1.0163 USD in the rates in use)"},
        {"a US dollar of 0.001 per euro", ecbWith("rate='1.0163'", "rate='0.001'"), usd,
         "one EUR buys 1.0163 USD in the rates in use and 0.001 USD in the downloaded rates",
         "one EUR buys 0.001 USD (1.0163 USD in the rates in use)"},
        {"a yen of 1e9 per euro", ecbWith("rate='138.05'", "rate='1e9'"), jpy,
         "one EUR buys 138.05 JPY in the rates in use and 1E9 JPY in the downloaded rates",
         "one EUR buys 1E9 JPY (138.05 JPY in the rates in use)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.respondWith(LocalHttpServer::response(200, "OK", c.offered, "text/xml"));
        const QString question = "The downloaded rates move " + c.currency + " a thousand times or more: " + c.question
                                 + ". Rates that move so far are most likely wrong. Do you wish to install them?";
        for (const bool yes : {false, true}) {
            write("rates.dta", inUse);
            QFile::remove(path("rates.old"));
            questions.clear();
            answerMove = yes;
            const RateDownloadResult r = run(settings(server, 5000, EcbAddress));
            EXPECT_EQ(questions, QStringList{question});
            EXPECT_EQ(r.updated, yes);
            if (yes) {
                EXPECT_EQ(read("rates.old"), inUse);
                EXPECT_NE(read("rates.dta"), inUse);
                continue;
            }
            EXPECT_TRUE(r.declined);
            EXPECT_EQ(r.message, "The downloaded rates, in which " + c.kept
                                     + ", were not installed: the exchange rates in use were kept.");
            EXPECT_EQ(read("rates.dta"), inUse);
            EXPECT_FALSE(QFile::exists(path("rates.old")));
        }
    }
}

// The measure of a move: against a fixed point (the common base, else the
// currency that changed least), so a new base currency is no move, a base
// currency whose rate is wrong is named itself, and a thousand times is the
// threshold.
TEST_F(RateDownloadTest, AMoveIsMeasuredAgainstAFixedPoint)
{
    const auto lines = [](const QStringList &currencies) {
        return rateFileLines(rateFileOf(QStringLiteral("Rates of 1 March 2024"), currencies));
    };
    const QStringList inDollars = lines({currencyLine("Euro Area Euro                 EUR", "0.99109457"),
                                         currencyLine("Japan Yen                      JPY", "0.0072"),
                                         currencyLine("United States Dollar           USD", "1"),
                                         currencyLine("Swiss Franc                    CHF", "1.02")});
    // The same rates counted in euros: one euro is 0.99109457 dollars.
    const QStringList inEuros = lines({currencyLine("Euro Area Euro                 EUR", "1"),
                                       currencyLine("Japan Yen                      JPY", "0.00726467"),
                                       currencyLine("United States Dollar           USD", "1.00898543"),
                                       currencyLine("Swiss Franc                    CHF", "1.02916911")});
    EXPECT_FALSE(farthestMove(inDollars, inEuros)) << "a new base moves nothing";
    EXPECT_FALSE(farthestMove(inDollars, inDollars));
    // The dollar, base of the file, at 1e-5 euro: every other currency moves
    // 1e5 times in dollars, and the dollar is named.
    const QStringList cheapDollar = lines({currencyLine("Euro Area Euro                 EUR", "100000"),
                                           currencyLine("Japan Yen                      JPY", "726.467"),
                                           currencyLine("United States Dollar           USD", "1"),
                                           currencyLine("Swiss Franc                    CHF", "102916.911")});
    const auto move = farthestMove(inDollars, cheapDollar);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->currency, "United States Dollar USD");
    EXPECT_EQ(move->unit, "USD");
    EXPECT_EQ(move->against, "EUR");
    EXPECT_NEAR(double(move->present), 0.99109457, 1e-12);
    EXPECT_NEAR(double(move->offered), 100000, 1e-6);
    // Just under and at a thousand times; currencies without a code by their text.
    const QStringList plain = lines({currencyLine("Base Land Unit", "1"), currencyLine("Two Land Double", "2")});
    EXPECT_FALSE(farthestMove(plain, lines({currencyLine("Base Land Unit", "1"), currencyLine("Two Land Double", "1998")})));
    const auto far = farthestMove(plain, lines({currencyLine("Base Land Unit", "1"), currencyLine("Two Land Double", "2000")}));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->unit, "Two Land Double");
    EXPECT_EQ(far->against, "Base Land Unit");
    // A new base, and in it the old base's rate, or half the rates, a thousand
    // times off.
    const auto named = [&](const QStringList &offered) {
        const auto m = farthestMove(inDollars, offered);
        return m ? m->unit + " against " + m->against : QString("none");
    };
    EXPECT_EQ(named(lines({currencyLine("Euro Area Euro                 EUR", "1"),
                           currencyLine("Japan Yen                      JPY", "0.00726467"),
                           currencyLine("United States Dollar           USD", "1008.98543"),
                           currencyLine("Swiss Franc                    CHF", "1.02916911")})),
              "USD against EUR");
    EXPECT_EQ(named(lines({currencyLine("Euro Area Euro                 EUR", "1"),
                           currencyLine("Japan Yen                      JPY", "7.26467"),
                           currencyLine("United States Dollar           USD", "1.00898543"),
                           currencyLine("Swiss Franc                    CHF", "2058.33822")})),
              "CHF against EUR");
    // Only the currencies compared count (those the download gave): a move of
    // one left out is none; the base both files state stays the fixed point
    // also where it is not among them, so the cheap dollar is still named.
    const QStringList dearYen = lines({currencyLine("Euro Area Euro                 EUR", "0.99109457"),
                                       currencyLine("Japan Yen                      JPY", "7.2"),
                                       currencyLine("United States Dollar           USD", "1"),
                                       currencyLine("Swiss Franc                    CHF", "1.02")});
    EXPECT_TRUE(farthestMove(inDollars, dearYen));
    EXPECT_FALSE(farthestMove(inDollars, dearYen, {"EUR", "CHF"}));
    const auto base = farthestMove(inDollars, cheapDollar, {"EUR", "JPY", "CHF"});
    ASSERT_TRUE(base);
    EXPECT_EQ(base->unit, "USD");
    // One in common is no comparison.
    EXPECT_FALSE(farthestMove(plain, lines({currencyLine("Base Land Unit", "1"), currencyLine("Other", "2000")})));
}

namespace {

// The ECB's file of 8 July 2022 with the rates of `codes` (all: every one)
// multiplied by `factor`, written with ten significant digits.
QByteArray ecbScaled(const QStringList &codes, double factor)
{
    QString xml = QString::fromUtf8(ecbRates());
    static const QRegularExpression cube(QStringLiteral("currency='([A-Z]{3})' rate='([0-9.]+)'"));
    QString out;
    qsizetype at = 0;
    for (auto it = cube.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out += xml.mid(at, m.capturedStart() - at);
        const bool scaled = codes.isEmpty() || codes.contains(m.captured(1));
        out += QStringLiteral("currency='%1' rate='%2'")
                   .arg(m.captured(1), scaled ? QString::number(m.captured(2).toDouble() * factor, 'g', 10)
                                              : m.captured(2));
        at = m.capturedEnd();
    }
    return (out + xml.mid(at)).toUtf8();
}

// The codes of the ECB's file in its order.
QStringList ecbCodes()
{
    QStringList codes;
    static const QRegularExpression cube(QStringLiteral("currency='([A-Z]{3})'"));
    for (auto it = cube.globalMatch(QString::fromUtf8(ecbRates())); it.hasNext();)
        codes << it.next().captured(1);
    return codes;
}

} // namespace

// A fault of the source is asked about whatever the rates in use: against the
// shipped rates (a few per cent from the ECB's, as on any first download) as
// against rates equal to the ECB's. Moves are measured against the base both
// files state, which no fault of the source moves, not against the middle of
// all moves, which moves with half the currencies.
TEST_F(RateDownloadTest, FaultsOfTheSourceAreAskedAboutAgainstAFixedPoint)
{
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
    const QByteArray shipped = shippedRates();
    ASSERT_TRUE(run(settings(server, 5000, EcbAddress)).updated);
    const QByteArray served = read("rates.dta");   // the ECB's own figures, in euros
    questions.clear();
    const QStringList codes = ecbCodes();
    ASSERT_EQ(codes.size(), 31);
    struct Case {
        const char *what;
        QByteArray offered;
    } cases[] = {
        {"the US dollar at a thousandth", ecbScaled({"USD"}, 0.001)},
        {"16 of 31 rates a thousand times", ecbScaled(codes.mid(0, 16), 1000)},
        {"15 of 31 rates a thousand times", ecbScaled(codes.mid(16), 1000)},
        {"every rate a ten-thousandth (the euro ten thousand times dearer)", ecbScaled({}, 0.0001)},
    };
    answerMove = false;
    for (const Case &c : cases) {
        for (const QByteArray &inUse : {shipped, served}) {
            SCOPED_TRACE(std::string(c.what) + (inUse == shipped ? " against the shipped rates" : " against the served"));
            server.respondWith(LocalHttpServer::response(200, "OK", c.offered, "text/xml"));
            write("rates.dta", inUse);
            QFile::remove(path("rates.old"));
            questions.clear();
            const RateDownloadResult r = run(settings(server, 5000, EcbAddress));
            ASSERT_EQ(questions.size(), 1) << questions.join('\n').toStdString();
            EXPECT_TRUE(questions.at(0).startsWith("The downloaded rates move ")) << questions.at(0).toStdString();
            EXPECT_FALSE(r.updated);
            EXPECT_TRUE(r.declined);
            EXPECT_EQ(read("rates.dta"), inUse);
            EXPECT_FALSE(QFile::exists(path("rates.old")));
        }
    }
    // The dollar, base of the shipped file, is the one named: against the
    // euro, which every other currency moved with.
    server.respondWith(LocalHttpServer::response(200, "OK", cases[0].offered, "text/xml"));
    write("rates.dta", shipped);
    questions.clear();
    run(settings(server, 5000, EcbAddress));
    EXPECT_EQ(questions, QStringList{"The downloaded rates move United States Dollar USD a thousand times or more: "
                                     "one EUR buys 0.991095 USD in the rates in use and 0.0010163 USD in the "
                                     "downloaded rates. Rates that move so far are most likely wrong. Do you wish to "
                                     "install them?"});
}

// Without usable rates in use (none, or a damaged file) a download is compared
// with the rates the distribution ships: the installed rates.dta beside the
// program, or, when that is missing or damaged too, the program's copy of its
// figures. No leaves the rate file as it was.
TEST_F(RateDownloadTest, WithoutRatesInUseTheShippedRatesAreTheMeasure)
{
    EXPECT_EQ(shippedRatesCopy(), shippedRates()) << "the program's copy is the shipped file";
    QTemporaryDir program;
    const QString installed = program.filePath("rates.dta");
    LocalHttpServer server;
    const QByteArray dearDollar = ecbScaled({"USD"}, 100000 / 1.0163);
    const QByteArray damaged = "VELMAR EXCHANGE RATE DATA\nnot a rate file\n";
    struct Case {
        const char *what;
        std::optional<QByteArray> inUse;       // none: no rate file
        std::optional<QByteArray> installed;   // none: no installed file
    } cases[] = {
        {"no rate file, the installed one", std::nullopt, shippedRates()},
        {"a damaged rate file, the installed one", damaged, shippedRates()},
        {"no rate file, none installed", std::nullopt, std::nullopt},
        {"a damaged rate file, a damaged installed one", damaged, damaged},
    };
    answerMove = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path("rates.dta"));
        QFile::remove(installed);
        if (c.inUse)
            write("rates.dta", *c.inUse);
        if (c.installed) {
            ASSERT_TRUE(writeWholeFile(installed, *c.installed));
        }
        questions.clear();
        server.respondWith(LocalHttpServer::response(200, "OK", dearDollar, "text/xml"));
        RateDownloadSettings s = settings(server, 5000, EcbAddress);
        s.installedRates = installed;
        const RateDownloadResult r = run(s);
        EXPECT_EQ(questions, QStringList{"The downloaded rates move US Dollar USD a thousand times or more: one EUR "
                                         "buys 0.991095 USD in the rates Velmar ships and 100000 USD in the "
                                         "downloaded rates. Rates that move so far are most likely wrong. Do you "
                                         "wish to install them?"});
        EXPECT_FALSE(r.updated);
        EXPECT_EQ(r.message, "The downloaded rates, in which one EUR buys 100000 USD (0.991095 USD in the rates "
                             "Velmar ships), were not installed: the rate file was left as it was.");
        EXPECT_EQ(QFile::exists(path("rates.dta")), c.inUse.has_value());
        if (c.inUse) {
            EXPECT_EQ(read("rates.dta"), *c.inUse);
        }

        // The ECB's own figures are no move: installed unasked.
        questions.clear();
        server.respondWith(LocalHttpServer::response(200, "OK", ecbRates(), "text/xml"));
        QFile::remove(path("rates.dta"));
        EXPECT_TRUE(run(s).updated);
        EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
    }
}

// A Name setting that differs from the rate file's name only in case names
// that file: the download replaces it rather than making a second one.
TEST_F(RateDownloadTest, ANameInAnotherCaseReplacesTheRateFile)
{
    write("rates.dta", OldRates);
    LocalHttpServer server;
    server.respondWith(LocalHttpServer::response(200, "OK", NewRates));
    RateDownloadSettings s = settings(server);
    s.rateName = QStringLiteral("rates.DTA");
    s.basePath = server.url("/velmar/rates.dta").toString();
    const RateDownloadResult r = run(s);
    ASSERT_TRUE(r.updated) << r.message.toStdString();
    EXPECT_EQ(read("rates.dta"), NewRates);
    EXPECT_EQ(read("rates.old"), OldRates);
    EXPECT_EQ(QDir(dir.path()).entryList({"rates.*"}, QDir::Files), (QStringList{"rates.bak", "rates.dta", "rates.old"}));
}
