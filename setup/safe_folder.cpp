#include "setup/safe_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <limits>
#include <utility>

namespace velmar::setup {

namespace {

// Links followed in one walk at most: more means they lead round in a circle.
constexpr int MaxLinksFollowed = 40;
constexpr qint64 ReadBlock = 65536;

std::optional<std::vector<uid_t>> &linkOwnerOverride()
{
    static std::optional<std::vector<uid_t>> owners;
    return owners;
}

bool isTrustedLinkOwner(uid_t uid)
{
    for (const uid_t owner : trustedLinkOwners()) {
        if (owner == uid)
            return true;
    }
    return false;
}

// A descriptor that is closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

// The name as the file system has it, when it names one entry of a folder.
std::optional<QByteArray> entryName(const QString &name)
{
    const QByteArray bytes = QFile::encodeName(name);
    if (bytes.isEmpty() || bytes == "." || bytes == ".." || bytes.contains('/') || bytes.contains('\0'))
        return std::nullopt;
    return bytes;
}

int openRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The target of the link that an O_PATH descriptor holds.
std::optional<QByteArray> linkTarget(int linkFd)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(linkFd, "", buffer.data(), std::size_t(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return std::nullopt;
    buffer.truncate(n);
    return buffer;
}

// Puts the parts of `path` in front of those still to walk.
void prependParts(std::deque<QByteArray> &parts, const QByteArray &path)
{
    const QList<QByteArray> pieces = path.split('/');
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        if (!it->isEmpty() && *it != ".")
            parts.push_front(*it);
    }
}

QByteArray joinedPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

struct Walk {
    Descriptor folder;   // O_PATH descriptor of the folder reached
    FolderError error = FolderError::None;
    QByteArray where;    // the path walked to, or where the walk stopped
};

Walk stopped(FolderError error, const QByteArray &where)
{
    Walk w;
    w.error = error;
    w.where = where;
    return w;
}

// Walks `path` from the folder `start` (an absolute path from the root), one part
// at a time, never letting the system follow a link: a link is looked at (through
// a descriptor of the link itself, so it cannot be swapped meanwhile) and followed
// only when its owner is trusted. `where` is the path of `start`, for messages.
Walk walkFolder(int start, QByteArray where, const QByteArray &path, bool create, mode_t createMode = 0777)
{
    Walk w;
    std::deque<QByteArray> parts;
    prependParts(parts, path);
    if (path.startsWith('/')) {
        w.folder.reset(openRoot());
        where = "/";
    } else {
        w.folder.reset(::openat(start, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (w.folder.get() < 0)
        return stopped(FolderError::Other, where);
    int links = 0;
    while (!parts.empty()) {
        const QByteArray part = parts.front();
        parts.pop_front();
        const QByteArray here = joinedPath(where, part);
        Descriptor next;
        for (int attempt = 0;; ++attempt) {
            next.reset(::openat(w.folder.get(), part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (next.get() >= 0)
                break;
            if (errno == ENOENT && create && part != ".." && attempt < 4) {
                if (::mkdirat(w.folder.get(), part.constData(), createMode) == 0 || errno == EEXIST)
                    continue;
                return stopped(FolderError::CannotCreate, here);
            }
            return stopped(errno == ENOENT ? FolderError::Missing : FolderError::Other, here);
        }
        struct stat st {};
        if (::fstat(next.get(), &st) != 0)
            return stopped(FolderError::Other, here);
        if (S_ISDIR(st.st_mode)) {
            w.folder = std::move(next);
            where = here;
            continue;
        }
        if (!S_ISLNK(st.st_mode))
            return stopped(FolderError::NotAFolder, here);
        if (!isTrustedLinkOwner(st.st_uid))
            return stopped(FolderError::UntrustedLink, here);
        if (++links > MaxLinksFollowed)
            return stopped(FolderError::TooManyLinks, here);
        const auto target = linkTarget(next.get());
        if (!target)
            return stopped(FolderError::Other, here);
        if (target->startsWith('/')) {
            w.folder.reset(openRoot());
            if (w.folder.get() < 0)
                return stopped(FolderError::Other, here);
            where = "/";
        }
        prependParts(parts, *target);
    }
    w.where = where;
    return w;
}

// A descriptor of the regular file `name` in the folder, opened for reading
// without following a link (a link of a trusted owner is followed when `follow`
// is set). Nothing that could block (a pipe, a device) is kept.
int openRegularFile(int folder, const QByteArray &name, bool follow, int depth)
{
    Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno != ELOOP || !follow || depth >= MaxLinksFollowed)
            return -1;
        const Descriptor link(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (link.get() < 0 || ::fstat(link.get(), &st) != 0 || !S_ISLNK(st.st_mode) || !isTrustedLinkOwner(st.st_uid))
            return -1;
        const auto target = linkTarget(link.get());
        if (!target || target->endsWith('/'))
            return -1;
        const qsizetype cut = target->lastIndexOf('/');
        const QByteArray leaf = target->mid(cut + 1);
        if (leaf == "." || leaf == "..")
            return -1;
        const QByteArray way = cut < 0 ? QByteArray(".") : cut == 0 ? QByteArray("/") : target->left(cut);
        const Walk w = walkFolder(folder, QByteArray(), way, false);
        if (w.error != FolderError::None)
            return -1;
        return openRegularFile(w.folder.get(), leaf, follow, depth + 1);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return -1;
    return fd.release();
}

// Reads from the descriptor until its end or `limit` bytes; false on a read error.
template <typename Sink>
bool readAll(int fd, qint64 limit, Sink &&sink)
{
    QByteArray block(ReadBlock, '\0');
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), std::size_t(block.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        total += got;
        if (total > limit)
            return false;
        sink(block.constData(), qint64(got));
    }
}

} // namespace

std::vector<uid_t> trustedLinkOwners()
{
    if (linkOwnerOverride())
        return *linkOwnerOverride();
    const uid_t self = ::geteuid();
    if (self == 0)
        return {0};
    return {0, self};
}

TrustedLinkOwnersOverride::TrustedLinkOwnersOverride(std::vector<uid_t> owners)
    : m_previous(linkOwnerOverride())
{
    linkOwnerOverride() = std::move(owners);
}

TrustedLinkOwnersOverride::~TrustedLinkOwnersOverride()
{
    linkOwnerOverride() = m_previous;
}

SafeFolder::~SafeFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

SafeFolder::SafeFolder(SafeFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
    , m_error(other.m_error)
    , m_errorPath(std::move(other.m_errorPath))
{
}

SafeFolder &SafeFolder::operator=(SafeFolder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_error = other.m_error;
        m_errorPath = std::move(other.m_errorPath);
    }
    return *this;
}

SafeFolder SafeFolder::walked(int start, const QString &shownPath, const QString &base, const QString &way,
                              bool create, mode_t createMode)
{
    SafeFolder result;
    result.m_path = shownPath;
    const QByteArray encoded = QFile::encodeName(way);
    if (encoded.isEmpty() || encoded.contains('\0')) {
        result.m_error = FolderError::Missing;
        result.m_errorPath = shownPath;
        return result;
    }
    Walk w = walkFolder(start, QFile::encodeName(base), encoded, create, createMode);
    if (w.error != FolderError::None) {
        result.m_error = w.error;
        result.m_errorPath = QDir::cleanPath(QFile::decodeName(w.where));
        return result;
    }
    result.m_fd = w.folder.release();
    return result;
}

SafeFolder SafeFolder::open(const QString &path, bool create, mode_t createMode)
{
    return walked(AT_FDCWD, path, QString(), path, create, createMode);
}

SafeFolder SafeFolder::folder(const QString &relativePath, bool create) const
{
    if (m_fd < 0) {
        SafeFolder result;
        result.m_path = filePath(relativePath);
        result.m_error = m_error;
        result.m_errorPath = m_errorPath;
        return result;
    }
    return walked(m_fd, filePath(relativePath), m_path, relativePath, create);
}

QString SafeFolder::filePath(const QString &name) const
{
    return m_path.endsWith(QLatin1Char('/')) ? m_path + name : m_path + QLatin1Char('/') + name;
}

EntryKind SafeFolder::kind(const QString &name) const
{
    const auto entry = entryName(name);
    if (m_fd < 0 || !entry)
        return EntryKind::Missing;
    struct stat st {};
    if (::fstatat(m_fd, entry->constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    return EntryKind::Other;
}

QStringList SafeFolder::entries() const
{
    QStringList names;
    if (m_fd < 0)
        return names;
    Descriptor listing(::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing.get() < 0)
        return names;
    DIR *dir = ::fdopendir(listing.get());
    if (!dir)
        return names;
    listing.release();
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

QString SafeFolder::findNoCase(const QString &name) const
{
    if (kind(name) != EntryKind::Missing)
        return name;
    const QStringList names = entries();
    for (const QString &entry : names) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

int SafeFolder::openForReading(const QString &name, bool followTrustedLink) const
{
    const auto entry = entryName(name);
    if (m_fd < 0 || !entry)
        return -1;
    return openRegularFile(m_fd, *entry, followTrustedLink, 0);
}

std::optional<QByteArray> SafeFolder::readFile(const QString &name, qint64 maxSize) const
{
    const Descriptor fd(openForReading(name));
    if (fd.get() < 0)
        return std::nullopt;
    QByteArray bytes;
    if (!readAll(fd.get(), maxSize, [&](const char *data, qint64 n) { bytes.append(data, n); }))
        return std::nullopt;
    return bytes;
}

std::optional<FileDigest> SafeFolder::digest(const QString &name) const
{
    const Descriptor fd(openForReading(name));
    if (fd.get() < 0)
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    FileDigest d;
    d.size = 0;
    const bool read = readAll(fd.get(), std::numeric_limits<qint64>::max(), [&](const char *data, qint64 n) {
        hash.addData(QByteArrayView(data, n));
        d.size += n;
    });
    if (!read)
        return std::nullopt;
    d.sha256 = hash.result();
    return d;
}

bool SafeFolder::writeFile(const QString &name, const QByteArray &bytes, mode_t mode) const
{
    NewFile file(*this, name, mode);
    return file.isOpen() && file.write(bytes.constData(), bytes.size()) && file.commit();
}

bool SafeFolder::remove(const QString &name) const
{
    const auto entry = entryName(name);
    if (m_fd < 0 || !entry)
        return false;
    switch (kind(name)) {
    case EntryKind::Missing:
        return true;
    case EntryKind::Folder:
        return false;
    default:
        return ::unlinkat(m_fd, entry->constData(), 0) == 0 || errno == ENOENT;
    }
}

bool SafeFolder::removeFolder(const QString &name) const
{
    const auto entry = entryName(name);
    return m_fd >= 0 && entry && ::unlinkat(m_fd, entry->constData(), AT_REMOVEDIR) == 0;
}

NewFile::NewFile(const SafeFolder &folder, const QString &name, mode_t mode)
    : m_dirFd(folder.descriptor())
    , m_mode(mode)
    , m_hash(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256))
{
    const auto entry = entryName(name);
    if (m_dirFd < 0 || !entry)
        return;
    m_name = *entry;
    // Hidden, beside the file, and never an existing entry (a link included).
    const QByteArray stem = "." + m_name.left(200) + ".";
    for (int attempt = 0; attempt < 64 && m_fd < 0; ++attempt) {
        const QByteArray candidate = stem + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        m_fd = ::openat(m_dirFd, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return;
    }
}

NewFile::~NewFile()
{
    cancel();
}

bool NewFile::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return false;
    m_hash->addData(QByteArrayView(data, size));
    m_size += size;
    while (size > 0) {
        const ssize_t put = ::write(m_fd, data, std::size_t(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        size -= put;
    }
    return true;
}

bool NewFile::commit(std::optional<std::time_t> modified)
{
    if (m_fd < 0)
        return false;
    // The mode and time are kept where the file system can hold them.
    ::fchmod(m_fd, m_mode);
    if (modified) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {*modified, 0}};
        ::futimens(m_fd, times);
    }
    bool ok = ::fdatasync(m_fd) == 0;
    ok = ::close(std::exchange(m_fd, -1)) == 0 && ok;
    if (ok && ::renameat(m_dirFd, m_temporary.constData(), m_dirFd, m_name.constData()) == 0) {
        m_temporary.clear();
        return true;
    }
    cancel();
    return false;
}

void NewFile::cancel()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlinkat(m_dirFd, m_temporary.constData(), 0);
    m_temporary.clear();
}

FileDigest NewFile::digest() const
{
    return {m_size, m_hash->result()};
}

QString digestHex(const QByteArray &sha256)
{
    return QString::fromLatin1(sha256.toHex());
}

std::optional<QByteArray> digestFromHex(const QString &hex)
{
    static const QString digits = QStringLiteral("0123456789abcdef");
    if (hex.size() != 64)
        return std::nullopt;
    for (const QChar c : hex) {
        if (!digits.contains(c.toLower()))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}

} // namespace velmar::setup
