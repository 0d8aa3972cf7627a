#pragma once
// Single-instance guard: only one copy of the program runs for a user at a time.
//
// The running copy holds an exclusive lock on a file in a folder private to the
// user and listens on a local socket beside it. A second start finds the lock
// taken, connects to the socket, hands over its command line (at most 1022
// characters and a NUL byte), and ends; the running copy receives the command
// line and comes to the front. The lock belongs to the open file, so a copy that
// dies in any way, even by SIGKILL, leaves nothing that blocks the next start:
// the kernel drops the lock, and the next first copy replaces the stale socket.
//
// claim() uses the operating system only, so it can run before the application
// object exists, as the first thing of main(). watch() starts receiving
// hand-overs on the event loop once the application exists.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace velmar {

// A failing step of the guard. Its text is "<step message>, Error #<code>" with
// the system's error code.
class SingleInstanceError : public std::runtime_error {
public:
    SingleInstanceError(const QString &stepMessage, int code);
    QString message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code;
};

class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxCommandLine = 1022;

    enum class Result {
        First,        // no other copy runs: this copy owns the guard and goes on
        HandedOver,   // another copy runs: the command line went to it; end now
    };

    // `folder`: where the lock and the socket live; empty means the user's
    // private runtime folder (see defaultFolder()).
    explicit SingleInstanceGuard(QString folder = QString(), QObject *parent = nullptr);
    ~SingleInstanceGuard() override;
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // Takes the guard, or hands `commandLine` to the copy that holds it. Throws
    // SingleInstanceError when a step fails (everything taken is released first).
    // A second copy that finds the running copy not yet listening ends all the
    // same, its command line lost.
    Result claim(const QByteArray &commandLine);

    bool isOwner() const { return m_lockFd >= 0; }
    QString folder() const { return m_folder; }
    QString socketPath() const;

    // Receive hand-overs on the event loop (needs the application object). Each
    // complete hand-over emits handOverReceived.
    void watch();

    // Blocking wait for one hand-over, without an event loop; nullopt when none
    // came within `timeoutMs`.
    std::optional<QByteArray> waitForHandOver(int timeoutMs);

    // The user's private folder for the guard: $XDG_RUNTIME_DIR when it is a
    // folder of the user's own that no one else may enter, else a folder
    // "velmar-<uid>" in the temporary folder, made and checked likewise.
    static QString defaultFolder();

    // This process's command line as one string: its arguments joined by blanks,
    // read from the system, so it is at hand before main() has its arguments.
    static QByteArray processCommandLine();

signals:
    void handOverReceived(const QByteArray &commandLine);

private:
    void release();
    void acceptPending();
    void readClient(int fd);
    void closeClient(int fd);

    QString m_folder;
    int m_lockFd = -1;
    int m_serverFd = -1;
    QSocketNotifier *m_serverNotifier = nullptr;
    struct Client {
        int fd;
        QByteArray data;
        QSocketNotifier *notifier;
    };
    std::vector<Client> m_clients;
};

// Restores a window from its minimised state, shows it and brings it to the
// front, as a hand-over asks of the running copy.
void bringWindowToFront(QWidget *window);

} // namespace velmar
