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
    RateDownloadSettings settings(const LocalHttpServer &server, int timeoutMs = 5000) const
    {
        RateDownloadSettings s;
        s.folder = dir.path();
        s.rateName = QStringLiteral("rates.dta");
        s.basePath = server.url(QStringLiteral("/velmar/")).toString();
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

TEST_F(RateDownloadTest, EveryFailureLeavesTheRatesByteForByteAndSaysWhy)
{
    QByteArray zeroRate = NewRates;
    zeroRate.replace("2.5\n", "0\n");
    QByteArray wordRate = NewRates;
    wordRate.replace("2.5\n", "2.5abc\n");
    const QString kept = QStringLiteral(". The exchange rates in use were kept.");
    struct Case {
        const char *what;
        QByteArray raw;   // the server's answer; empty: none at all
        QString message;
        QString infoLine;
    } cases[] = {
        {"an HTML error page with status 200",
         LocalHttpServer::response(200, "OK", "<html><body><h1>Sorry</h1></body></html>\n", "text/html"),
         "Error occurred during rate download: the downloaded file is not a valid rate file (its first line is not "
         "the rate file signature)" + kept,
         QStringLiteral("Bytes received: 41 bytes")},
        {"404", LocalHttpServer::response(404, "Not Found", "<html>Not Found</html>", "text/html"),
         "Error occurred during rate download: 404 Not Found" + kept, "Failed : 404 Not Found"},
        {"no signature line", LocalHttpServer::response(200, "OK", NewRates.mid(NewRates.indexOf('\n') + 1)),
         "Error occurred during rate download: the downloaded file is not a valid rate file (its first line is not "
         "the rate file signature)" + kept,
         {}},
        {"a rate of 0", LocalHttpServer::response(200, "OK", zeroRate),
         "Error occurred during rate download: the downloaded file is not a valid rate file (line 14 has no rate "
         "that is a number greater than zero)" + kept,
         {}},
        {"a rate that is not a number", LocalHttpServer::response(200, "OK", wordRate),
         "Error occurred during rate download: the downloaded file is not a valid rate file (line 14 has no rate "
         "that is a number greater than zero)" + kept,
         {}},
        {"a truncated transfer", LocalHttpServer::response(200, "OK", NewRates.left(100), "text/plain", NewRates.size()),
         "Error occurred during rate download: the transfer broke off before the whole file arrived (Connection "
         "closed)" + kept,
         {}},
        {"a file cut at a line end", LocalHttpServer::response(200, "OK", NewRates.left(NewRates.indexOf("Half") - 1)),
         "Error occurred during rate download: the downloaded file is not a valid rate file (the file is incomplete "
         "(its last line has no line end))" + kept,
         {}},
        {"a file over the size cap", LocalHttpServer::response(200, "OK", NewRates + QByteArray(RateFileMaxBytes, ' ')),
         QStringLiteral("Error occurred during rate download: the file is larger than %1 bytes").arg(RateFileMaxBytes)
             + kept,
         QStringLiteral("Failed : the file is larger than %1 bytes").arg(RateFileMaxBytes)},
        {"a server that never answers", {},
         "Error occurred during rate download: no answer within 1 seconds" + kept, "Failed : no answer within 1 seconds"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write("rates.dta", OldRates);
        QFile::remove(path("rates.old"));
        LocalHttpServer server;
        server.respondWith(c.raw);
        const RateDownloadResult r = run(settings(server, c.raw.isEmpty() ? 300 : 5000));
        EXPECT_FALSE(r.updated);
        EXPECT_EQ(read("rates.dta"), OldRates);
        EXPECT_FALSE(QFile::exists(path("rates.old")));
        EXPECT_EQ(r.message.toStdString(), c.message.toStdString());
        EXPECT_TRUE(r.message.endsWith(kept)) << r.message.toStdString();
        EXPECT_FALSE(r.message.contains("updated"));
        if (!c.infoLine.isEmpty()) {
            EXPECT_EQ(r.infoLine.toStdString(), c.infoLine.toStdString());
        }
    }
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
