#include "calculators/currency/rate_download.h"

#include "calculators/currency/euro_reference_rates.h"
#include "calculators/currency/exchange_rates.h"

#include "platform/file_utils.h"
#include "platform/http_client.h"

#include <QDir>
#include <QFile>

namespace velmar::currency {

namespace {

QString inFolder(const QString &folder, const QString &name)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(name);
}

// The address earlier versions stored as their default; no server answers it.
const QString UnresolvableRatePath = QStringLiteral("https://rates.velmar.invalid/");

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
    outcome.infoLine = describeHttpResult(result);
    if (result.outcome == HttpOutcome::Aborted) {
        outcome.message = downloadAbortedMessage();
    } else if (result.outcome != HttpOutcome::Ok) {
        QString why = describeHttpResult(result);
        why.remove(QStringLiteral("Failed : "));
        outcome.message = downloadFailedMessage(why);
    } else {
        outcome = install(result.body);
    }
    emit finished(outcome);
}

QByteArray RateDownload::newRateFile(const QByteArray &body, RateDownloadResult &result, QString *problem) const
{
    const qint64 maxBytes = m_settings.maxBytes > 0 ? m_settings.maxBytes : RateFileMaxBytes;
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
        const QString why = rateFileProblem(body, maxBytes);
        if (!why.isEmpty())
            *problem = QStringLiteral("the downloaded file is not a valid rate file (%1)").arg(why);
        return why.isEmpty() ? body : QByteArray();
    }
    // The ECB's euro reference rates, put into the present rate file.
    QString why;
    const auto rates = readEuroReferenceRates(body, &why);
    if (!rates) {
        *problem = QStringLiteral("the answer is not the European Central Bank's euro reference rates (%1)").arg(why);
        return {};
    }
    QStringList current;
    QFile file(inFolder(m_settings.folder, safeRateFileName(m_settings.rateName)));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(maxBytes + 1);
        // A file that is no complete rate file gives way to a new one.
        if (rateFileProblem(bytes, maxBytes).isEmpty())
            current = rateFileLines(bytes);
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
    return bytes;
}

RateDownloadResult RateDownload::install(const QByteArray &body) const
{
    RateDownloadResult r;
    r.bytes = body.size();
    r.infoLine = QStringLiteral("Bytes received: %1 bytes").arg(body.size());
    const QString rateFile = inFolder(m_settings.folder, safeRateFileName(m_settings.rateName));
    const QString received = inFolder(m_settings.folder, QStringLiteral("rates.bak"));
    const QString old = inFolder(m_settings.folder, QStringLiteral("rates.old"));

    // The document as received, for whoever wants to look at it.
    writeFileAtomically(received, body);

    QString problem;
    const QByteArray newFile = newRateFile(body, r, &problem);
    if (!problem.isEmpty()) {
        r.message = downloadFailedMessage(problem);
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
        r.message = downloadFailedMessage(QStringLiteral("cannot write %1").arg(rateFile));
        return r;
    }
    r.updated = true;
    return r;
}

} // namespace velmar::currency
