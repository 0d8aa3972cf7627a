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
// doubles (http_client_testing.h) so no test reaches a network. The real client
// does its work in the HTTP module (http_module.h), which it loads from beside
// the program on its first request: QtNetwork is not loaded at start.

#include "platform/http_module.h"

#include <QObject>

#include <functional>
#include <memory>

namespace velmar {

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

// The client windows use: the HTTP module's unless a test installed a factory.
// Where the module cannot be loaded, each request ends as a NetworkError that
// names the module file and the reason.
std::unique_ptr<HttpClient> makeHttpClient();

using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;
// Installs a factory for makeHttpClient(); an empty one restores the real client.
void setHttpClientFactory(HttpClientFactory factory);

// True for an absolute http or https address with a host.
bool isFetchableUrl(const QUrl &url);

} // namespace velmar
