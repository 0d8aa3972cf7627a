// Downloads from a server of the test's own on 127.0.0.1: a good file replaces
// the rates; every failure leaves rates.dta byte for byte as it was.
#include "calculators/currency/rate_download.h"

#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/rates_testing.h"

#include "platform/http_client_testing.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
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

class RateDownloadTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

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
                                  const char *path = "/velmar/") const
    {
        RateDownloadSettings s;
        s.folder = dir.path();
        s.rateName = QStringLiteral("rates.dta");
        s.basePath = server.url(QString::fromLatin1(path)).toString();
        s.timeoutMs = timeoutMs;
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
         "the downloaded file is not a valid rate file (line 14 has no rate that is a number greater than zero)"},
        {"a rate that is not a number", LocalHttpServer::response(200, "OK", wordRate),
         "the downloaded file is not a valid rate file (line 14 has no rate that is a number greater than zero)"},
        {"a truncated transfer", LocalHttpServer::response(200, "OK", NewRates.left(100), "text/plain", NewRates.size()),
         "the transfer broke off before the whole file arrived (Connection closed)"},
        {"a file cut at a line end", LocalHttpServer::response(200, "OK", NewRates.left(NewRates.indexOf("Half") - 1)),
         "the downloaded file is not a valid rate file (the file is incomplete (its last line has no line end))"},
        // The ECB's XML.
        {"ECB: cut off mid-file", xmlAnswer(ecb.left(ecb.size() / 2)), notEcb.arg("it breaks off before its end (line 20)")},
        {"ECB: wrong root element", xmlAnswer(ecbWith("gesmes:Envelope", "gesmes:Letter")),
         notEcb.arg("its root element is <gesmes:Letter>, not the <gesmes:Envelope> of the reference rates")},
        {"ECB: a rate that is not a number", xmlAnswer(ecbWith("rate='0.84585'", "rate='n/a'")),
         notEcb.arg("the rate of GBP, \"n/a\", is not a number")},
        {"ECB: a rate of zero", xmlAnswer(ecbWith("rate='138.05'", "rate='0.0'")),
         notEcb.arg("the rate of JPY, 0.0, is not greater than zero")},
        {"ECB: a negative rate", xmlAnswer(ecbWith("rate='1.0163'", "rate='-1.0163'")),
         notEcb.arg("the rate of USD, -1.0163, is not greater than zero")},
        {"ECB: an unknown currency", xmlAnswer(ecbWith("currency='CZK'", "currency='XYZ'")),
         notEcb.arg("\"XYZ\" is not an ISO 4217 currency code")},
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
        {"file:///etc/", "passwd", "", "80", "The download address \"file:///etc/passwd\" is not an http or https address."},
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
    // The name setting cannot lead out of the program folder.
    RateDownloadSettings s;
    s.basePath = QStringLiteral("http://rates.example.org/");
    s.rateName = QStringLiteral("../../etc/passwd");
    EXPECT_EQ(RateDownload::address(s), "http://rates.example.org/passwd");
}
