#include "calculators/currency/rate_download.h"

#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"
#include "calculators/currency/shipped_rates.h"

#include "platform/file_utils.h"
#include "platform/http_client.h"
#include "platform/number_format.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmar::currency {

namespace {

QString inFolder(const QString &folder, const QString &name)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(name);
}

// The address earlier versions stored as their default; no server answers it.
const QString UnresolvableRatePath = QStringLiteral("https://rates.velmar.invalid/");

// Why `path` cannot be written, as a download's failure says it: the program's
// own reason where it keeps from writing there (the user's folder cannot be
// used), else the path.
QString cannotWrite(const QString &path)
{
    const QString why = writeRefusal(path);
    if (why.isEmpty())
        return QStringLiteral("cannot write %1").arg(path);
    return QStringLiteral("cannot write %1: %2").arg(QFileInfo(path).fileName(), why.chopped(why.endsWith('.') ? 1 : 0));
}

// A web page (a provider's error or login page) rather than rates.
bool looksLikeHtml(const QByteArray &bytes)
{
    const QByteArray start = bytes.left(1024).toLower();
    return start.contains("<!doctype html") || start.contains("<html");
}

} // namespace

QString ratePathSetting(const QString &stored)
{
    const QString path = stored.trimmed();
    if (path.isEmpty() || QString::compare(path, UnresolvableRatePath, Qt::CaseInsensitive) == 0)
        return DefaultRatePath;
    return path;
}

QString downloadFailedMessage(const QString &why)
{
    return QStringLiteral("Error occurred during rate download: %1. The exchange rates in use were kept.").arg(why);
}

QString downloadAbortedMessage()
{
    return QStringLiteral("Download of rate file was aborted. The exchange rates in use were kept.");
}

QString olderRatesQuestion(const QDate &offered, const QDate &inUse)
{
    return QStringLiteral("The downloaded rates are of %1, older than the rates in use, which are of %2. Do you wish "
                          "to replace the newer rates with the older ones?")
        .arg(rateDateText(offered), rateDateText(inUse));
}

QString olderRatesKeptMessage(const QDate &offered, const QDate &inUse)
{
    return QStringLiteral("The downloaded rates of %1 were not installed: the exchange rates in use, of %2, were kept.")
        .arg(rateDateText(offered), rateDateText(inUse));
}

namespace {

QString moveFigure(long double value)
{
    return QString::fromStdString(formatGeneral(value, 6, '.'));
}

// The lines of a complete rate file read from `path`, none otherwise.
QStringList completeRateFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(RateFileMaxBytes + 1);
    return rateFileProblem(bytes).isEmpty() ? rateFileLines(bytes) : QStringList();
}

// The shipped rates: the installed file, else the program's copy of it.
QStringList shippedRates(const QString &installed)
{
    const QStringList lines = completeRateFile(installed);
    return lines.isEmpty() ? rateFileLines(shippedRatesCopy()) : lines;
}

} // namespace

std::optional<RateMove> farthestMove(const QStringList &inUse, const QStringList &offered, const QStringList &compared)
{
    struct Currency {
        QString text;
        QString unit;
        long double present = 0;
        long double offered = 0;
        long double logMove = 0;   // the change of its rate, before a fixed point is chosen
    };
    const auto unitOf = [](const QString &line) {
        const QString code = currencyCodeOfLine(line);
        return code.isEmpty() ? line.left(CurrencyTextWidth).simplified() : code;
    };
    QHash<QString, long double> present;
    for (int i = FirstCurrencyLine; i < inUse.size(); ++i) {
        const auto rate = rateOfLine(inUse.at(i));
        const QString unit = unitOf(inUse.at(i));
        if (rate && !unit.isEmpty() && !present.contains(unit))
            present.insert(unit, *rate);
    }
    std::vector<Currency> common;
    for (int i = FirstCurrencyLine; i < offered.size(); ++i) {
        const QString unit = unitOf(offered.at(i));
        const auto rate = rateOfLine(offered.at(i));
        if (!rate || !present.contains(unit)
            || std::any_of(common.begin(), common.end(), [&](const Currency &c) { return c.unit == unit; }))
            continue;
        const long double old = present.value(unit);
        common.push_back({offered.at(i).left(CurrencyTextWidth).simplified(), unit, old, *rate,
                          std::log(*rate) - std::log(old)});
    }
    const auto counts = [&](const Currency &c) { return compared.isEmpty() || compared.contains(c.unit); };
    std::vector<const Currency *> both;
    for (const Currency &c : common)
        if (counts(c))
            both.push_back(&c);
    if (both.size() < 2)
        return std::nullopt;

    // The fixed point every move is measured against. Where both files state
    // the same base (a currency of rate 1 in each), that base: whatever the
    // download did to the other currencies, it did not move the base. Where
    // they do not, the currency whose rate changed least. Never the middle of
    // all moves: when half the currencies move together, the middle moves with
    // them.
    const Currency *fixed = nullptr;
    for (const Currency &c : common)
        if (c.present == 1 && c.offered == 1) {
            fixed = &c;
            break;
        }
    if (!fixed)
        fixed = *std::min_element(both.begin(), both.end(), [](const Currency *a, const Currency *b) {
            return std::fabs(a->logMove) < std::fabs(b->logMove);
        });
    const auto apart = [fixed](const Currency &c) { return std::fabs(c.logMove - fixed->logMove); };
    const Currency *farthest
        = *std::max_element(both.begin(), both.end(), [&](const Currency *a, const Currency *b) {
              return apart(*a) < apart(*b);
          });
    // A thousand times, give or take the last digits of the figures.
    if (apart(*farthest) < std::log(ImplausibleMove) - 1e-9L)
        return std::nullopt;

    // What the user is told. Where most currencies moved far together, it is
    // the fixed point that moved against them (a base whose own figure is
    // wrong): it is named, counted against the euro where the euro is among
    // them, else against the one in the middle of them. Otherwise the currency
    // that moved farthest is named, counted against the euro where the euro
    // stayed with the fixed point, else against the fixed point.
    const long double far = std::log(ImplausibleMove) / 2;
    std::vector<const Currency *> movedFar;
    for (const Currency *c : both)
        if (apart(*c) >= far)
            movedFar.push_back(c);
    const Currency *named = farthest;
    const Currency *against = fixed;
    const auto euroAmong = [&](const std::vector<const Currency *> &group, auto stays) -> const Currency * {
        for (const Currency *c : group)
            if (c->unit == QLatin1String("EUR") && stays(*c))
                return c;
        return nullptr;
    };
    if (2 * movedFar.size() > both.size()) {
        named = fixed;
        std::sort(movedFar.begin(), movedFar.end(),
                  [](const Currency *a, const Currency *b) { return a->logMove < b->logMove; });
        against = movedFar[(movedFar.size() - 1) / 2];
        if (const Currency *euro = euroAmong(movedFar, [&](const Currency &c) {
                return std::fabs(c.logMove - against->logMove) < far;
            }))
            against = euro;
    } else if (const Currency *euro = euroAmong(both, [&](const Currency &c) { return apart(c) < far; })) {
        against = euro;
    }
    return RateMove{named->text, named->unit, against->unit, against->present / named->present,
                    against->offered / named->offered};
}

namespace {

// Where the figures a download is compared with come from.
QString comparedRates(const RateMove &move)
{
    return move.shipped ? QStringLiteral("the rates Velmar ships") : QStringLiteral("the rates in use");
}

} // namespace

QString movedRatesQuestion(const RateMove &move)
{
    return QStringLiteral("The downloaded rates move %1 a thousand times or more: one %2 buys %3 %4 in %6 and %5 %4 "
                          "in the downloaded rates. Rates that move so far are most likely wrong. Do you wish to "
                          "install them?")
        .arg(move.currency, move.against, moveFigure(move.present), move.unit, moveFigure(move.offered),
             comparedRates(move));
}

QString movedRatesKeptMessage(const RateMove &move)
{
    return QStringLiteral("The downloaded rates, in which one %1 buys %2 %3 (%4 %3 in %5), were not installed: %6")
        .arg(move.against, moveFigure(move.offered), move.unit, moveFigure(move.present), comparedRates(move),
             move.shipped ? QStringLiteral("the rate file was left as it was.")
                          : QStringLiteral("the exchange rates in use were kept."));
}

QString transferFailure(const HttpResult &result)
{
    // The network layer unpacks a compressed answer and names no reason when
    // that fails (damaged data, or a "bomb" that would unpack to gigabytes).
    if (result.outcome == HttpOutcome::NetworkError && result.reason.contains(QLatin1String("Decompression failed")))
        return QStringLiteral("the server's compressed answer could not be unpacked (it is damaged, or it would "
                              "unpack to far more than a rate file may hold)");
    QString why = describeHttpResult(result);
    why.remove(QStringLiteral("Failed : "));
    return why;
}

RateDownload::RateDownload(QObject *parent)
    : QObject(parent)
{
}

RateDownload::~RateDownload() = default;

QString RateDownload::address(const RateDownloadSettings &settings)
{
    const QString path = settings.basePath.trimmed();
    // A folder address takes the rate file's name; any other is the file's own.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path + safeRateFileName(settings.rateName);
    return path;
}

bool RateDownload::start(const RateDownloadSettings &settings, QString *why)
{
    if (isRunning()) {
        if (why)
            *why = QStringLiteral("A download is already running.");
        return false;
    }
    const QUrl url(address(settings), QUrl::StrictMode);
    if (!isFetchableUrl(url)) {
        if (why)
            *why = QStringLiteral("The download address \"%1\" is not an http or https address.").arg(address(settings));
        return false;
    }
    HttpRequest request;
    request.url = url;
    request.proxyHost = settings.proxyHost.trimmed();
    if (!request.proxyHost.isEmpty()) {
        bool ok = false;
        const uint port = settings.proxyPort.trimmed().toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            if (why)
                *why = QStringLiteral("The proxy port \"%1\" is not a port number.").arg(settings.proxyPort);
            return false;
        }
        request.proxyPort = quint16(port);
    }
    request.maxBytes = settings.maxBytes > 0 ? settings.maxBytes : RateFileMaxBytes;
    request.timeoutMs = settings.timeoutMs > 0 ? settings.timeoutMs : RateDownloadTimeoutMs;

    m_settings = settings;
    m_client = makeHttpClient();
    connect(m_client.get(), &HttpClient::headerReceived, this, &RateDownload::headerReceived);
    connect(m_client.get(), &HttpClient::dataReceived, this, &RateDownload::dataReceived);
    connect(m_client.get(), &HttpClient::finished, this, [this](const HttpResult &r) { received(r); });
    m_client->get(request);
    return true;
}

void RateDownload::abort()
{
    if (m_client)
        m_client->abort();
}

bool RateDownload::isRunning() const
{
    return m_client && m_client->isRunning();
}

void RateDownload::received(const HttpResult &result)
{
    // The client goes once the event loop is back: this runs inside its signal.
    if (m_client)
        m_client.release()->deleteLater();

    RateDownloadResult outcome;
    outcome.infoLine = result.outcome == HttpOutcome::Ok || result.outcome == HttpOutcome::HttpError
                           ? describeHttpResult(result)
                           : QStringLiteral("Failed : ") + transferFailure(result);
    if (result.outcome == HttpOutcome::Aborted) {
        outcome.message = downloadAbortedMessage();
    } else if (result.outcome != HttpOutcome::Ok) {
        outcome.message = downloadFailedMessage(transferFailure(result));
    } else {
        outcome = install(result.body);
    }
    emit finished(outcome);
}

QByteArray RateDownload::newRateFile(const QByteArray &body, const QStringList &current, RateDownloadResult &result,
                                     QString *problem, QStringList *compared) const
{
    const qint64 maxBytes = m_settings.maxBytes > 0 ? m_settings.maxBytes : RateFileMaxBytes;
    const QDate today = m_settings.todayUtc.isValid() ? m_settings.todayUtc : QDateTime::currentDateTimeUtc().date();
    if (body.isEmpty()) {
        *problem = QStringLiteral("the server sent an empty file");
        return {};
    }
    if (!body.startsWith(RateFileSignature.toUtf8()) && looksLikeHtml(body)) {
        *problem = QStringLiteral("the server sent a web page (HTML), not exchange rates");
        return {};
    }
    if (!looksLikeXml(body)) {
        // A rate file of our own format, installed as it came.
        if (const QString why = rateFileProblem(body, maxBytes); !why.isEmpty()) {
            *problem = QStringLiteral("the downloaded file is not a valid rate file (%1)").arg(why);
            return {};
        }
        const auto date = rateFileDate(rateDate(rateFileLines(body)));
        if (const QString why = ratesDateProblem(date.value_or(QDate()), today); !why.isEmpty()) {
            *problem = why;
            return {};
        }
        result.ratesDate = *date;
        return body;
    }
    // The ECB's euro reference rates, put into the present rate file.
    QString why;
    const auto rates = readEuroReferenceRates(body, &why);
    if (!rates) {
        *problem = QStringLiteral("the answer is not the European Central Bank's euro reference rates (%1)").arg(why);
        return {};
    }
    if (const QString wrong = ratesDateProblem(rates->date, today); !wrong.isEmpty()) {
        *problem = wrong;
        return {};
    }
    const RateFileUpdate update = applyEuroReferenceRates(current, *rates, address(m_settings));
    if (!update.problem.isEmpty()) {
        *problem = update.problem;
        return {};
    }
    const QByteArray bytes = rateFileBytes(update.lines);
    // What is installed is always a complete rate file.
    if (const QString made = rateFileProblem(bytes, maxBytes); !made.isEmpty()) {
        *problem = QStringLiteral("the rates do not make a valid rate file (%1)").arg(made);
        return {};
    }
    result.referenceRates = true;
    result.ratesDate = rates->date;
    result.updatedCodes = update.updated;
    result.keptCodes = update.kept;
    *compared = update.updated;
    return bytes;
}

RateDownloadResult RateDownload::install(const QByteArray &body) const
{
    RateDownloadResult r;
    r.bytes = body.size();
    r.infoLine = QStringLiteral("Bytes received: %1 bytes").arg(body.size());
    // The rate file in use, whatever the case of its name ("rates.DTA" is rates.dta).
    const QString rateFile = findFileNoCase(m_settings.folder, safeRateFileName(m_settings.rateName));
    const QString received = inFolder(m_settings.folder, QStringLiteral("rates.bak"));
    const QString old = inFolder(m_settings.folder, QStringLiteral("rates.old"));

    // The document as received, for whoever wants to look at it. Where even
    // that cannot be written (a full disk), nothing else is tried: the rate
    // files stay as they are.
    if (!writeFileAtomically(received, body)) {
        r.message = downloadFailedMessage(cannotWrite(received));
        return r;
    }

    // The rates in use, when they make a complete rate file.
    const QStringList current = completeRateFile(rateFile);

    QString problem;
    QStringList compared;
    const QByteArray newFile = newRateFile(body, current, r, &problem, &compared);
    if (!problem.isEmpty()) {
        r.message = downloadFailedMessage(problem);
        return r;
    }
    // Rates that move a currency a thousand times are far more likely a fault
    // of the source than the currency's: not installed unasked. Without rates
    // in use, the rates the distribution ships are the measure.
    const QStringList reference = current.isEmpty() ? shippedRates(m_settings.installedRates) : current;
    if (auto move = farthestMove(reference, rateFileLines(newFile), compared)) {
        move->shipped = current.isEmpty();
        if (!(m_settings.confirmMove && m_settings.confirmMove(*move))) {
            r.declined = true;
            r.message = movedRatesKeptMessage(*move);
            return r;
        }
    }
    // Older rates do not replace newer ones unasked.
    const auto inUseDate = rateFileDate(rateDate(current));
    if (inUseDate && r.ratesDate < *inUseDate
        && !(m_settings.confirmOlder && m_settings.confirmOlder(r.ratesDate, *inUseDate))) {
        r.declined = true;
        r.message = olderRatesKeptMessage(r.ratesDate, *inUseDate);
        return r;
    }
    // The previous rates stay at hand as rates.old.
    if (QFile::exists(rateFile)) {
        QFile current(rateFile);
        if (!current.open(QIODevice::ReadOnly) || !writeFileAtomically(old, current.readAll())) {
            r.message = downloadFailedMessage(QStringLiteral("cannot keep the present rates as %1").arg(old));
            return r;
        }
    }
    if (!writeFileAtomically(rateFile, newFile)) {
        r.message = downloadFailedMessage(cannotWrite(rateFile));
        return r;
    }
    r.updated = true;
    return r;
}

} // namespace velmar::currency
