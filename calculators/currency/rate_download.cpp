#include "calculators/currency/rate_download.h"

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

} // namespace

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
    return settings.basePath.trimmed() + safeRateFileName(settings.rateName);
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

    const QString problem = rateFileProblem(body, m_settings.maxBytes > 0 ? m_settings.maxBytes : RateFileMaxBytes);
    if (!problem.isEmpty()) {
        r.message = downloadFailedMessage(QStringLiteral("the downloaded file is not a valid rate file (%1)").arg(problem));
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
    if (!writeFileAtomically(rateFile, body)) {
        r.message = downloadFailedMessage(QStringLiteral("cannot write %1").arg(rateFile));
        return r;
    }
    r.updated = true;
    return r;
}

} // namespace velmar::currency
