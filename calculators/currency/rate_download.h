#pragma once
// Downloading a new rate file without ever putting the user's rates at risk.
//
//   1. the address is the Path setting + the rate file's name when Path ends
//      with "/", else Path itself (by default the European Central Bank's
//      daily euro reference rates); only http and https addresses are fetched;
//   2. the document is received (at most RateFileMaxBytes, within the time
//      limit) and kept as "rates.bak" beside the rate file;
//   3. it is checked whole: a rate file (its signature, date line, every
//      currency line and rate: rateFileProblem), or the ECB's XML
//      (readEuroReferenceRates), whose rates then go into the present rate
//      file in its own base (applyEuroReferenceRates); either must be dated
//      between the euro's first reference rates and tomorrow (UTC);
//   4. rates that would move a currency a thousand times or more against the
//      rates in use, or the shipped rates where none are usable (confirmMove), or rates older than those in use
//      (confirmOlder), replace them only when the user says so;
//   5. only then the rate file is copied to "rates.old" and replaced at once
//      (a new file written beside it and renamed over it).
// Any failure, refusal or abort leaves the rate file as it was, byte for byte,
// and says why.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velmar {
class HttpClient;
struct HttpResult;
}

namespace velmar::currency {

// The default download address: the ECB's daily euro foreign exchange
// reference rates.
inline const QString DefaultRatePath = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");

// The Path setting in use: the stored one, or the default when it is empty or
// the address that earlier versions stored, which names no server.
QString ratePathSetting(const QString &stored);

// The currency a download moves the farthest against the rates it is compared
// with (the rates in use, or the shipped ones where none are in use): how many
// units of it one unit of `against` buys in those rates and in the rates
// received.
struct RateMove {
    QString currency;      // its text in the rate file ("United States Dollar USD")
    QString unit;          // its ISO 4217 code, or its text where the line has none
    QString against;       // the same of the currency it is counted against
    long double present = 0;
    long double offered = 0;
    bool shipped = false;  // compared with the rates Velmar ships: no rates were in use
};

// A move of a thousand times or more is asked about.
inline constexpr long double ImplausibleMove = 1000;

// The currency that the rate file `offered` moves the farthest against the
// rate file `inUse` (both their lines), when that is a thousand times or more;
// none otherwise, or when the two have fewer than two currencies in common.
// Currencies are matched by their ISO 4217 code, else by their text; only
// those of `compared` count (all when it is empty). Every move is measured
// against a fixed point: the base both files state (a currency of rate 1 in
// each), else the currency whose rate changed least. Where most currencies
// moved far together it is the fixed point that is named (a base whose own
// rate is wrong); otherwise the currency that moved farthest.
std::optional<RateMove> farthestMove(const QStringList &inUse, const QStringList &offered,
                                     const QStringList &compared = {});

struct RateDownloadSettings {
    QString folder;       // the program folder, with or without a trailing "/"
    QString rateName;     // the rate file's name (RateName)
    QString basePath;     // the Path setting (RatePath): a folder address ending with "/", or a whole address
    QString proxyHost;    // empty: a direct connection
    QString proxyPort = QStringLiteral("80");
    qint64 maxBytes = 0;  // 0: RateFileMaxBytes
    int timeoutMs = 0;    // 0: RateDownloadTimeoutMs
    QDate todayUtc;       // invalid: the clock's
    // The rate file installed beside the program: where no usable rates are in
    // use, a download is compared with it, or, when it too is missing or
    // damaged, with the copy of its figures the program keeps.
    QString installedRates;
    // Asked before rates dated `offered` replace those in use, dated `inUse`
    // (later); true installs them. Without it older rates are not installed.
    std::function<bool(const QDate &offered, const QDate &inUse)> confirmOlder;
    // Asked before rates that move a currency a thousand times or more replace
    // those in use; true installs them. Without it such rates are not installed.
    std::function<bool(const RateMove &move)> confirmMove;
};

struct RateDownloadResult {
    bool updated = false;   // the rate file was replaced by a checked new one
    QString infoLine;       // for the window's InfoLabel
    QString message;        // why it failed (empty when updated)
    bool declined = false;  // the user kept the rates in use (message says so)
    qint64 bytes = 0;       // bytes received
    QDate ratesDate;        // the date of the rates received, once checked
    // When the answer was the ECB's reference rates: the codes of the
    // currencies they updated and the file's currencies they do not publish.
    bool referenceRates = false;
    QStringList updatedCodes;
    QStringList keptCodes;
};

class RateDownload : public QObject {
    Q_OBJECT
public:
    explicit RateDownload(QObject *parent = nullptr);
    ~RateDownload() override;

    // Starts the download. False, with the reason in `why`, when it cannot start
    // (an address that is not http/https, a proxy port that is no port number);
    // nothing has been touched then.
    bool start(const RateDownloadSettings &settings, QString *why);
    // Ends a running download; finished() reports it aborted.
    void abort();
    bool isRunning() const;

    // The address a download with these settings fetches.
    static QString address(const RateDownloadSettings &settings);

signals:
    void headerReceived(int lines);
    void dataReceived(qint64 bytes);
    void finished(const velmar::currency::RateDownloadResult &result);

private:
    void received(const HttpResult &result);
    RateDownloadResult install(const QByteArray &body) const;
    // The rate file to install for `body` over the rate file `current` (its
    // lines; empty when there is no complete one), or why there is none.
    // `compared`: the currencies the new rates give (empty: all of the file).
    QByteArray newRateFile(const QByteArray &body, const QStringList &current, RateDownloadResult &result,
                           QString *problem, QStringList *compared) const;

    std::unique_ptr<HttpClient> m_client;
    RateDownloadSettings m_settings;
};

// The messages of a failed download (the rates in use are always kept).
QString downloadFailedMessage(const QString &why);
QString downloadAbortedMessage();
// The question before older rates replace newer ones, and what is said when
// the answer is No.
QString olderRatesQuestion(const QDate &offered, const QDate &inUse);
QString olderRatesKeptMessage(const QDate &offered, const QDate &inUse);
// The question before rates that move a currency a thousand times or more are
// installed, and what is said when the answer is No.
QString movedRatesQuestion(const RateMove &move);
QString movedRatesKeptMessage(const RateMove &move);
// The reason of a failed transfer as the user reads it.
QString transferFailure(const HttpResult &result);

} // namespace velmar::currency
