#pragma once
// HTTP GET for the few windows that fetch a file (the exchange rates).
//
// One request at a time, asynchronous: get() returns at once and the window's
// event loop keeps running; finished() reports the end exactly once per get(),
// whatever ended it. Every request is bounded:
//   - only "http" and "https" addresses are fetched;
//   - a body longer than maxBytes ends the request (TooLarge); a Content-Length
//     beyond it ends it before the body comes;
//   - a request that has not ended after timeoutMs ends (TimedOut);
//   - abort() ends it (Aborted).
// A final status of 400 or more is an HttpError with the status and reason
// phrase; a transfer that breaks off (connection lost, body shorter than its
// Content-Length), more than maxRedirects redirects or a redirect from https to
// http is a NetworkError. Only an Ok result carries a body.
//
// Windows make their client with makeHttpClient(); tests install a factory of
// doubles (http_client_testing.h) so no test reaches a network.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace velmar {

struct HttpRequest {
    QUrl url;
    QString proxyHost;          // empty: a direct connection
    quint16 proxyPort = 80;
    qint64 maxBytes = 1024 * 1024;
    int timeoutMs = 60000;
    int maxRedirects = 5;       // followed only to addresses at least as safe
    QString userAgent = QStringLiteral("Mozilla/3.0 (compatible)");
};

enum class HttpOutcome {
    Ok,             // status below 400, the whole body received
    HttpError,      // the server answered with status 400 or more
    NetworkError,   // no connection, a refused address or a broken transfer
    TooLarge,       // the body would pass maxBytes
    TimedOut,       // not done within timeoutMs
    Aborted,        // abort() ended it
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    int status = 0;     // the HTTP status when one was received, else 0
    QString reason;     // the reason phrase, or what went wrong
    QByteArray body;    // the document (Ok only)
};

// One line for the user: "Failed : 404 Not Found", "Failed : the file is larger
// than 262144 bytes", "Failed : no answer within 30 seconds", ...
QString describeHttpResult(const HttpResult &result);

class HttpClient : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HttpClient() override = default;

    // Starts a request; a request still running is aborted first.
    virtual void get(const HttpRequest &request) = 0;
    // Ends the running request (finished() reports Aborted); nothing when none runs.
    virtual void abort() = 0;
    virtual bool isRunning() const = 0;

signals:
    // The response's header has arrived, with this many header lines.
    void headerReceived(int lines);
    // Bytes of the document received so far.
    void dataReceived(qint64 bytes);
    // The request has ended.
    void finished(const velmar::HttpResult &result);
};

// The client windows use: QNetworkAccessManager unless a test installed a factory.
std::unique_ptr<HttpClient> makeHttpClient();

using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;
// Installs a factory for makeHttpClient(); an empty one restores the real client.
void setHttpClientFactory(HttpClientFactory factory);

// True for an absolute http or https address with a host.
bool isFetchableUrl(const QUrl &url);

} // namespace velmar
