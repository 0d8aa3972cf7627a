#include "platform/http_client.h"

#include "platform/program_modules.h"

#include <QTimer>

namespace velmar {

namespace {

HttpClientFactory &installedFactory()
{
    static HttpClientFactory factory;
    return factory;
}

// The client of the HTTP module, loaded with its first request.
class ModuleHttpClient : public HttpClient {
public:
    ~ModuleHttpClient() override = default;

    void get(const HttpRequest &request) override
    {
        if (m_transport && m_transport->isRunning())
            m_transport->abort();
        QString failure;
        if (!isFetchableUrl(request.url))
            failure = QStringLiteral("the address \"%1\" is not an http or https address").arg(request.url.toString());
        else if (!m_transport && !makeTransport(failure))
            failure = QStringLiteral("the download module %1").arg(failure);
        if (!failure.isEmpty()) {
            // Reported from the event loop, as every other end is.
            QTimer::singleShot(0, this, [this, failure] {
                emit finished({HttpOutcome::NetworkError, 0, failure, {}});
            });
            return;
        }
        m_transport->get(request);
    }

    void abort() override
    {
        if (m_transport)
            m_transport->abort();
    }
    bool isRunning() const override { return m_transport && m_transport->isRunning(); }

private:
    bool makeTransport(QString &failure)
    {
        const auto make = reinterpret_cast<MakeHttpTransport>(
            programModuleEntry(kHttpModuleFile, kHttpModuleEntry, &failure));
        if (!make)
            return false;
        HttpEvents events;
        events.headerReceived = [this](int lines) { emit headerReceived(lines); };
        events.dataReceived = [this](qint64 bytes) { emit dataReceived(bytes); };
        events.finished = [this](const HttpResult &result) { emit finished(result); };
        m_transport.reset(make(kHttpModuleVersion, events));
        if (!m_transport)
            failure = QStringLiteral("%1 is of another version").arg(QLatin1String(kHttpModuleFile));
        return m_transport != nullptr;
    }

    std::unique_ptr<HttpTransport> m_transport;
};

} // namespace

QString describeHttpResult(const HttpResult &result)
{
    switch (result.outcome) {
    case HttpOutcome::Ok:
        return QStringLiteral("%1 bytes received").arg(result.body.size());
    case HttpOutcome::HttpError:
        return QStringLiteral("Failed : %1 %2").arg(result.status).arg(result.reason).trimmed();
    default:
        return QStringLiteral("Failed : ") + result.reason;
    }
}

bool isFetchableUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

std::unique_ptr<HttpClient> makeHttpClient()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<ModuleHttpClient>();
}

void setHttpClientFactory(HttpClientFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace velmar
