#include "platform/file_utils.h"

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velmar {

QString decodeTextBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

namespace {

// Writes all of `bytes` to `fd`; false on any failure (a full disk included).
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

constexpr int RandomSuffixLength = 6;

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < RandomSuffixLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

QStringList &privateFolders()
{
    static QStringList folders;
    return folders;
}

WriteRefusal &refusalCheck()
{
    static WriteRefusal check;
    return check;
}

bool inPrivateFolder(const QString &absolutePath)
{
    const QString folder = withTrailingSlash(QFileInfo(absolutePath).absolutePath());
    return std::any_of(privateFolders().cbegin(), privateFolders().cend(),
                       [&](const QString &f) { return withTrailingSlash(QDir::cleanPath(f)) == folder; });
}

} // namespace

bool isTemporaryFileName(const QString &name)
{
    // The prefix, a file name (one character at least, no line break), "-" and
    // exactly RandomSuffixLength letters or digits: checked by hand, as the
    // start checks every name of three folders.
    const qsizetype dash = name.size() - RandomSuffixLength - 1;
    if (dash <= TemporaryFilePrefix.size() || !name.startsWith(TemporaryFilePrefix) || name[dash] != u'-')
        return false;
    if (QStringView(name).mid(TemporaryFilePrefix.size(), dash - TemporaryFilePrefix.size()).contains(u'\n'))
        return false;
    for (qsizetype i = dash + 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

void setPrivateFolders(const QStringList &folders)
{
    privateFolders() = folders;
}

WriteRefusal setWriteRefusal(WriteRefusal refusal)
{
    WriteRefusal old = std::move(refusalCheck());
    refusalCheck() = std::move(refusal);
    return old;
}

QString writeRefusal(const QString &path)
{
    const WriteRefusal &check = refusalCheck();
    return check ? check(path) : QString();
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QString target = path;
    const QFileInfo asGiven(path);
    if (asGiven.isSymLink() && !asGiven.symLinkTarget().isEmpty())
        target = asGiven.symLinkTarget();
    const QFileInfo info(target);
    if (!writeRefusal(info.absoluteFilePath()).isEmpty() || !writeRefusal(path).isEmpty()) {
        errno = EPERM;
        return false;
    }
    const QByteArray finalName = QFile::encodeName(info.absoluteFilePath());
    struct stat old {};
    const bool existed = ::stat(finalName.constData(), &old) == 0;
    // In a private folder the file is its owner's alone, whoever made it before.
    const mode_t keep = inPrivateFolder(info.absoluteFilePath()) ? 0700 : 07777;

    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + TemporaryFilePrefix + info.fileName()
                                      + QLatin1Char('-') + randomSuffix());
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666 & keep);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && existed)
        ok = ::fchmod(fd, old.st_mode & keep) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.constData(), finalName.constData()) == 0;
    if (!ok) {
        const int why = errno;
        ::unlink(temporary.constData());
        errno = why;
    }
    return ok;
}

QString damagedFileMessage(const QString &path, const QString &what)
{
    return QStringLiteral("The file %1 is damaged: %2.").arg(QDir::toNativeSeparators(path), what);
}

int removeInterruptedWrites(const QString &folder)
{
    const QDir dir(folder);
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    // Listed whole and unsorted (a name filter costs a pattern matched against
    // every name): the names are checked here.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : entries) {
        // Only names exactly as writeFileAtomically makes them (a user may name
        // a file anything).
        if (!isTemporaryFileName(name))
            continue;
        const QFileInfo info(dir.filePath(name));
        if (info.isFile() && !info.isSymLink() && info.lastModified().toUTC() < settled
            && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

bool appendTextToFile(const QString &path, const QString &text)
{
    // Unbuffered: bytes a failed write kept back in a buffer would be written
    // again when the file closes, after it has been cut back.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) == bytes.size())
        return true;
    // What did reach the file (a full disk takes part of it) goes again: the
    // file ends as it was, not with half a report.
    file.resize(before);
    return false;
}

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

QString findFileInFolders(const QStringList &folders, const QString &name)
{
    QString first;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = findFileNoCase(folder, name);
        if (QFileInfo(path).isFile())
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first;
}

QString withTrailingSlash(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString executableFolder()
{
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

void makePagesPresent(void *block, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    if (page == 0 || block == nullptr)
        return;
    const quintptr from = (quintptr(block) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(block) + bytes) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace velmar
