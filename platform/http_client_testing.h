#pragma once
// Test support for HTTP (tests only).
//
// HttpClientDouble: a client that records its requests and ends them when the
// test says so; HttpClientDoubles installs a factory of them for its lifetime.
//
//   HttpClientDoubles http;
//   ... the window starts a download ...
//   ASSERT_TRUE(http.last() && http.last()->isRunning());
//   http.last()->finish({HttpOutcome::Ok, 200, "OK", body});
//
// LocalHttpServer: a small server on 127.0.0.1 (any free port) that answers each
// request with the raw response bytes it was given (for its path, or for every
// path), sends only the start of them and then nothing more (a slow server), or
// never answers at all.
//
//   LocalHttpServer server;
//   server.respondWith(LocalHttpServer::response(200, "OK", body));
//   server.respondTo("/moved", LocalHttpServer::redirect("/rates.dta"));
//   request.url = server.url("/rates.dta");

#include "platform/http_client.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace velmar::testing {

class HttpClientDouble : public HttpClient {
public:
    void get(const HttpRequest &request) override
    {
        if (m_running)
            abort();
        requests.push_back(request);
        m_running = true;
    }
    void abort() override
    {
        if (m_running)
            finish({HttpOutcome::Aborted, 404, QStringLiteral("Connection aborted on request"), {}});
    }
    bool isRunning() const override { return m_running; }

    // Ends the running request with `result`, as the network would.
    void finish(const HttpResult &result)
    {
        m_running = false;
        emit finished(result);
    }
    void sendData(qint64 bytes) { emit dataReceived(bytes); }

    std::vector<HttpRequest> requests;

private:
    bool m_running = false;
};

class HttpClientDoubles {
public:
    HttpClientDoubles()
    {
        setHttpClientFactory([this] {
            auto client = std::make_unique<HttpClientDouble>();
            m_clients.push_back(client.get());
            return client;
        });
    }
    ~HttpClientDoubles() { setHttpClientFactory({}); }
    HttpClientDoubles(const HttpClientDoubles &) = delete;
    HttpClientDoubles &operator=(const HttpClientDoubles &) = delete;

    // The client made last (null when none was made or it is gone).
    HttpClientDouble *last() const { return m_clients.empty() ? nullptr : m_clients.back().data(); }
    int made() const { return int(m_clients.size()); }

private:
    std::vector<QPointer<HttpClientDouble>> m_clients;
};

class LocalHttpServer : public QTcpServer {
public:
    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                m_sockets.push_back(socket);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    // A complete response: status line, Content-Length (unless `contentLength`
    // says another, to send less than announced), the body.
    static QByteArray response(int status, const QByteArray &reason, const QByteArray &body,
                               const QByteArray &contentType = "text/plain", qint64 contentLength = -1)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType
               + "\r\nContent-Length: " + QByteArray::number(contentLength < 0 ? body.size() : contentLength)
               + "\r\nConnection: close\r\n\r\n" + body;
    }

    // A redirect to `location` (a path of this server or a whole address).
    static QByteArray redirect(const QByteArray &location, int status = 302)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " Found\r\nLocation: " + location
               + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    // What every request gets; empty: no answer at all (the connection stays open).
    void respondWith(const QByteArray &raw) { m_raw = raw; }
    // What a request for `path` gets, in place of respondWith's answer.
    void respondTo(const QByteArray &path, const QByteArray &raw) { m_byPath.insert(path, raw); }
    // Sends only the first `bytes` of each answer and then keeps the connection
    // open without a word (-1: the whole answer).
    void stallAfter(qint64 bytes) { m_stallAfter = bytes; }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    // The request lines received ("GET /rates.dta HTTP/1.1").
    QList<QByteArray> requestLines;

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &received = m_received[socket];
        received += socket->readAll();
        if (!received.contains("\r\n\r\n") || m_answered.contains(socket))
            return;
        m_answered.append(socket);
        const QByteArray requestLine = received.left(received.indexOf("\r\n"));
        requestLines.append(requestLine);
        const QByteArray path = requestLine.split(' ').value(1);
        const QByteArray raw = m_byPath.value(path, m_raw);
        if (raw.isEmpty())
            return;
        if (m_stallAfter >= 0) {
            socket->write(raw.left(m_stallAfter));
            return;
        }
        socket->write(raw);
        socket->disconnectFromHost();
    }

    QByteArray m_raw;
    QHash<QByteArray, QByteArray> m_byPath;
    qint64 m_stallAfter = -1;
    std::vector<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket *, QByteArray> m_received;
    QList<QTcpSocket *> m_answered;
};

} // namespace velmar::testing
