#pragma once
// The HTTP module, velmar_http.so beside the program: the HTTP GET of the
// program over QtNetwork (QNetworkAccessManager). QtNetwork and the libraries
// it brings (TLS, Kerberos and GSSAPI, proxy lookup) are loaded with it, on the
// first download, instead of at every start. This header is all that the
// program and the module share: the request, its result, and the transport
// the module makes. None of it needs code of the program's own, so the module
// links Qt alone, and the program reaches it through one entry function.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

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

// What a transport reports, always from the event loop. `finished` comes once
// per get(), last: the receiver may delete the transport in it.
struct HttpEvents {
    std::function<void(int lines)> headerReceived;
    std::function<void(qint64 bytes)> dataReceived;
    std::function<void(const HttpResult &result)> finished;
};

// One request at a time, with the bounds and outcomes HttpClient describes
// (http_client.h). Deleting it ends a running request without a report.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Starts a request for an http or https address (the program checks it);
    // a request still running is aborted first.
    virtual void get(const HttpRequest &request) = 0;
    virtual void abort() = 0;
    virtual bool isRunning() const = 0;
};

// The module's file, and its entry: a new transport that reports to `events`,
// or null when the module was built for another version of this header.
inline constexpr char kHttpModuleFile[] = "velmar_http.so";
inline constexpr char kHttpModuleEntry[] = "velmarMakeHttpTransport";
inline constexpr int kHttpModuleVersion = 1;
using MakeHttpTransport = HttpTransport *(*)(int version, const HttpEvents &events);

} // namespace velmar
