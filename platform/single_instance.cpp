/*
 * Lets one copy of the program run per folder and passes the command line of later starts to it.
 * An exclusive flock on a file in a private folder decides who is first; a Unix stream socket
 * beside it carries the text. claim() must come first: it either keeps the lock and the listening
 * socket, or sends the command line and reports HandedOver. The first copy then receives
 * hand-overs through watch(), which needs an event loop and emits handOverReceived, or through
 * waitForHandOver(), which blocks. release() undoes all of it and runs from the destructor, from
 * each new claim() and on failures after the lock is taken.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmar {

namespace {

// These texts become the first part of the SingleInstanceError message. Go by the constant's name
// for the step that failed: the wording speaks of mappings and windows, while the code works with
// a folder, a lock and a socket. FailFolder also covers a lock file that can't be opened.
const char *const FailFolder = "OneInstance failed to create file mapping";
const char *const FailLock = "OneInstance failed to map file view";
const char *const FailSocket = "OneInstance failed to create window class";
const char *const FailListen = "OneInstance failed to create window";

const char *const LockName = "VELMAR.lock";
const char *const SocketName = "VELMAR.socket";

// Bytes of one hand-over: the command line and its NUL.
constexpr int HandOverSize = SingleInstanceGuard::MaxCommandLine + 2;
// Connections being read at one time; acceptPending() closes a further one unread, so its command
// line is lost.
constexpr size_t MaxClients = 8;

// True when `path` is a real folder (not a link) of this user that no one else
// may enter.
bool isPrivateFolder(const QByteArray &path)
{
    // lstat doesn't follow a link, so a link to a private folder fails S_ISDIR. The mask 077
    // covers all group and other bits: 0700 passes, 0750 doesn't.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Fails when the encoded path doesn't fit in sun_path with its final NUL. With a 108-byte
// sun_path, 107 bytes fit and 108 don't. The NUL comes from the memset, and claim() relies on it
// when it passes sun_path to unlink.
bool fillAddress(const QString &path, sockaddr_un &addr)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (bytes.size() >= int(sizeof addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Keeps what precedes the first NUL, or everything when the sender was cut off before it: "a b\0c"
// gives "a b". A connection that sent nothing gives an empty line.
QByteArray commandLineFrom(const QByteArray &received)
{
    QByteArray line = received.left(received.indexOf('\0') < 0 ? received.size() : received.indexOf('\0'));
    line.truncate(SingleInstanceGuard::MaxCommandLine);
    return line;
}

// Hands the command line to the running copy without waiting for it: a refused
// or full socket loses the command line, and this copy ends all the same.
void handOver(const QString &socketPath, const QByteArray &commandLine)
{
    sockaddr_un addr;
    if (!fillAddress(socketPath, addr))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0) {
        // At most MaxCommandLine + 1 bytes go out, one fewer than the receiver's limit, so the
        // receiver sees the end of the hand-over by the close below.
        QByteArray bytes = commandLine.left(SingleInstanceGuard::MaxCommandLine);
        bytes.append('\0');
        const char *p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            // Without MSG_NOSIGNAL, a receiver that has already closed would end this process with
            // SIGPIPE instead of giving an error.
            const ssize_t n = ::send(fd, p, size_t(left), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            p += n;
            left -= n;
        }
    }
    ::close(fd);
}

} // namespace

// The text is built twice because the base class is initialised before m_message exists.
// FailFolder with code 13 reads "OneInstance failed to create file mapping, Error #13".
SingleInstanceError::SingleInstanceError(const QString &stepMessage, int code)
    : std::runtime_error(QStringLiteral("%1, Error #%2").arg(stepMessage).arg(code).toStdString())
    , m_message(QStringLiteral("%1, Error #%2").arg(stepMessage).arg(code))
    , m_code(code)
{
}

SingleInstanceGuard::SingleInstanceGuard(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

// XDG_RUNTIME_DIR is taken only if it passes the private folder test. The fallback carries the
// user id, as in /tmp/velmar-1000, so users don't collide; it is neither made nor checked here,
// which claim() does.
QString SingleInstanceGuard::defaultFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    return QDir::tempPath() + QStringLiteral("/velmar-%1").arg(::getuid());
}

// The kernel separates the arguments with NULs: "velmar\0-x\0a.txt\0" becomes "velmar -x a.txt".
// Spaces inside an argument can't be told from separators afterwards. Empty when the file can't be
// opened.
QByteArray SingleInstanceGuard::processCommandLine()
{
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray line = file.readAll();
    while (line.endsWith('\0'))
        line.chop(1);
    line.replace('\0', ' ');
    return line;
}

QString SingleInstanceGuard::socketPath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(SocketName);
}

SingleInstanceGuard::Result SingleInstanceGuard::claim(const QByteArray &commandLine)
{
    release();
    if (m_folder.isEmpty())
        m_folder = defaultFolder();

    // The folder: made when absent, and only used when it is the user's own.
    const QByteArray folder = QFile::encodeName(m_folder);
    // An existing folder is no error here, but it still has to pass the check below. Only the last
    // level is made, so the parent must exist.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw SingleInstanceError(FailFolder, errno);
    if (!isPrivateFolder(folder))
        throw SingleInstanceError(FailFolder, EACCES);

    const QByteArray lockPath = QFile::encodeName(m_folder + QLatin1Char('/') + QLatin1String(LockName));
    // The lock file is never deleted; the flock counts, not the file. O_CLOEXEC keeps a started
    // child program from inheriting the descriptor and holding the lock after this copy ends.
    const int lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0)
        throw SingleInstanceError(FailFolder, errno);

    int rc;
    do {
        rc = ::flock(lockFd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved before close, which may change errno. EWOULDBLOCK means another copy holds the
        // lock; other errors are real failures.
        const int error = errno;
        ::close(lockFd);
        if (error != EWOULDBLOCK)
            throw SingleInstanceError(FailLock, error);
        handOver(socketPath(), commandLine);
        return Result::HandedOver;
    }
    // From here release() owns the descriptor, so the failure paths below give the lock back
    // through it.
    m_lockFd = lockFd;

    // This copy runs: listen for later starts. A socket file left by a copy that
    // was killed is replaced.
    sockaddr_un addr;
    if (!fillAddress(socketPath(), addr)) {
        release();
        throw SingleInstanceError(FailSocket, ENAMETOOLONG);
    }
    const int serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (serverFd < 0) {
        const int error = errno;
        release();
        throw SingleInstanceError(FailSocket, error);
    }
    // Stored before bind so that release() closes it on failure. Removing the old socket file is
    // right only because the lock is held: no running copy can be listening there, and bind would
    // fail on an existing file.
    m_serverFd = serverFd;
    ::unlink(addr.sun_path);
    if (::bind(serverFd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0
        || ::listen(serverFd, 16) != 0) {
        const int error = errno;
        release();
        throw SingleInstanceError(FailListen, error);
    }
    return Result::First;
}

// Does nothing before claim() has returned First, or when already watching.
void SingleInstanceGuard::watch()
{
    if (m_serverFd < 0 || m_serverNotifier)
        return;
    m_serverNotifier = new QSocketNotifier(m_serverFd, QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, [this] { acceptPending(); });
}

void SingleInstanceGuard::acceptPending()
{
    for (;;) {
        const int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;   // EAGAIN: nothing more waiting
        }
        if (m_clients.size() >= MaxClients) {
            ::close(fd);
            continue;
        }
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        m_clients.push_back({fd, {}, notifier});
        // The descriptor is captured rather than an iterator, since m_clients changes as clients
        // come and go; readClient() looks the entry up again.
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readClient(fd); });
        readClient(fd);   // the whole hand-over may be there already
    }
}

void SingleInstanceGuard::readClient(int fd)
{
    auto it = std::find_if(m_clients.begin(), m_clients.end(), [fd](const Client &c) { return c.fd == fd; });
    if (it == m_clients.end())
        return;
    char buffer[HandOverSize];
    for (;;) {
        const qsizetype room = HandOverSize - it->data.size();
        const ssize_t n = room > 0 ? ::recv(fd, buffer, size_t(room), 0) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;   // more to come
        if (n > 0) {
            it->data.append(buffer, n);
            if (it->data.size() < HandOverSize)
                continue;
        }
        // End of the hand-over: the sender closed, sent all it may, or failed.
        const QByteArray data = it->data;
        // The data is copied out and the client removed before the signal, so a receiver finds
        // m_clients consistent and `it` isn't used after the erase.
        closeClient(fd);
        emit handOverReceived(commandLineFrom(data));
        return;
    }
}

void SingleInstanceGuard::closeClient(int fd)
{
    auto it = std::find_if(m_clients.begin(), m_clients.end(), [fd](const Client &c) { return c.fd == fd; });
    if (it == m_clients.end())
        return;
    it->notifier->setEnabled(false);
    // This may run inside the notifier's own activated signal, so it can't be deleted at once;
    // disabling it first stops it from watching a closed descriptor.
    it->notifier->deleteLater();
    ::close(fd);
    m_clients.erase(it);
}

// Takes one hand-over without an event loop. The single deadline covers both the wait for a
// connection and the reading; if it passes while reading, what has arrived is returned. Gives
// nullopt when this copy isn't listening or nobody connects in time.
std::optional<QByteArray> SingleInstanceGuard::waitForHandOver(int timeoutMs)
{
    if (m_serverFd < 0)
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto remaining = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Never negative, because poll takes a negative timeout as waiting without end.
        return int(std::max<long long>(0, ms));
    };

    int fd = -1;
    while (fd < 0) {
        pollfd p{m_serverFd, POLLIN, 0};
        if (::poll(&p, 1, remaining()) <= 0 && remaining() == 0)
            return std::nullopt;
        fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && remaining() == 0)
            return std::nullopt;
    }
    QByteArray data;
    char buffer[HandOverSize];
    while (data.size() < HandOverSize) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, remaining()) <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, size_t(HandOverSize - data.size()), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    ::close(fd);
    return commandLineFrom(data);
}

// Can be called repeatedly, since closed descriptors are reset to -1. The lock goes last: were it
// dropped before the unlink, a new copy could bind its socket and have that file removed.
void SingleInstanceGuard::release()
{
    while (!m_clients.empty())
        closeClient(m_clients.front().fd);
    delete m_serverNotifier;
    m_serverNotifier = nullptr;
    if (m_serverFd >= 0) {
        ::close(m_serverFd);
        m_serverFd = -1;
        // Only the owner removes the socket; it still holds the lock here.
        if (m_lockFd >= 0)
            ::unlink(QFile::encodeName(socketPath()).constData());
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

void bringWindowToFront(QWidget *window)
{
    if (!window)
        return;
    // Clears just the minimised bit, so a window that was maximised before comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace velmar
