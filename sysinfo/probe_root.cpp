/*
 * Reads files, folders and links below a root folder that stands in for the machine's "/". The
 * read calls build on one another: readInt uses readLine, which like readLines uses readText,
 * which decodes what readBytes returns. readBytes answers from the shared store of a read-once
 * copy where it can and otherwise goes to readFile. Callers pass machine paths, which path() turns
 * into real ones just before the system is asked. The free functions at the end pick values out of
 * text that was read and tell the units of the kernel's counts.
 */
#include "sysinfo/probe_root.h"

#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <mutex>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace velmar::sysinfo {

namespace {

// "card2" before "card10": runs of digits compare by their value.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the runs without their leading zeros: longer is larger.
            qsizetype si = i, sj = j;
            // The last digit of a run stays even when it is a zero, so "000" is compared as "0"
            // and no run becomes empty.
            while (si + 1 < ei && a[si] == QLatin1Char('0'))
                ++si;
            while (sj + 1 < ej && b[sj] == QLatin1Char('0'))
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            // Runs of equal length order the same as text and as numbers, so nothing is converted
            // and a long run cannot overflow.
            const int c = QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj));
            if (c != 0)
                return c < 0;
            // Equal values with different zeros still need a fixed order: "card2" comes before
            // "card02".
            if (ei - i != ej - j)
                return ei - i < ej - j;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one name is used up here, so the one with less left sorts first; equal names give
    // false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

} // namespace

// The files a reading has read: their bytes and the limit they were read with.
struct ProbeRoot::ReadOnce {
    struct File {
        QByteArray bytes;
        qint64 limit = 0;
    };
    // Guards `files`, which the copies of one read-once root share. It is held for the lookup and
    // the insert, not while a file is read.
    std::mutex mutex;
    QHash<QString, File> files;
};

ProbeRoot::ProbeRoot(const QString &root)
    : m_root(root.isEmpty() ? QStringLiteral("/") : root)
{
}

// The copy takes over the root folder but gets a new store, even when this root already has one.
ProbeRoot ProbeRoot::readingEachFileOnce() const
{
    ProbeRoot once(m_root);
    once.m_readOnce = std::make_shared<ReadOnce>();
    return once;
}

QString ProbeRoot::path(const QString &machinePath) const
{
    if (isLive())
        return machinePath;
    QString rel = machinePath;
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    QString base = m_root;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + rel;
}

QByteArray ProbeRoot::readBytes(const QString &machinePath, qint64 limit) const
{
    if (m_readOnce) {
        const std::lock_guard lock(m_readOnce->mutex);
        const auto it = m_readOnce->files.constFind(machinePath);
        // Read whole (shorter than its limit), or up to a limit as large as this one.
        if (it != m_readOnce->files.constEnd() && (it->bytes.size() < it->limit || limit <= it->limit))
            return it->bytes.left(limit);
    }
    // Reached when the file is new to the store or was cut at a smaller limit. With 100 bytes
    // stored for a limit of 4096 the file is known to be whole, so a later 1 MiB request does not
    // come here.
    QByteArray out = readFile(machinePath, limit);
    if (m_readOnce) {
        const std::lock_guard lock(m_readOnce->mutex);
        m_readOnce->files.insert(machinePath, {out, limit});
    }
    return out;
}

QByteArray ProbeRoot::readFile(const QString &machinePath, qint64 limit) const
{
    // Read with the system's calls: a reading reads a few hundred small files,
    // and QFile asks the system for each file's status twice besides.
    const QByteArray name = QFile::encodeName(path(machinePath));
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {};
    // sysfs and procfs files report a size of 0 or 4096, so read until the end
    // or the limit rather than trusting the size. (A folder reads as empty.)
    QByteArray out;
    char buffer[16384];
    while (out.size() < limit) {
        const qint64 want = std::min<qint64>(sizeof buffer, limit - out.size());
        const ssize_t got = ::read(fd, buffer, std::size_t(want));
        if (got < 0 && errno == EINTR)
            continue;
        // An error ends the loop as the end of the file does; the bytes read until then are
        // returned.
        if (got <= 0)
            break;
        out.append(buffer, qsizetype(got));
    }
    ::close(fd);
    return out;
}

QString ProbeRoot::readText(const QString &machinePath, qint64 limit) const
{
    return decodeTextBytes(readBytes(machinePath, limit));
}

QString ProbeRoot::readLine(const QString &machinePath) const
{
    const QString text = readText(machinePath, 64 * 1024);
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return (end < 0 ? text : text.left(end)).trimmed();
}

qint64 ProbeRoot::readInt(const QString &machinePath, qint64 fallback) const
{
    const QString line = readLine(machinePath);
    if (line.isEmpty())
        return fallback;
    bool ok = false;
    qint64 value = 0;
    // Hex takes the whole rest of the line, decimal only the first word: "0x1F" gives 31 and "4096
    // kB" gives 4096.
    if (line.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = line.mid(2).toLongLong(&ok, 16);
    else
        value = line.section(QLatin1Char(' '), 0, 0).toLongLong(&ok, 10);
    return ok ? value : fallback;
}

QStringList ProbeRoot::readLines(const QString &machinePath, int maxLines, qint64 limit) const
{
    QStringList lines = readText(machinePath, limit).split(QLatin1Char('\n'));
    // A final line break leaves one empty piece after the split, which is no line. An empty file
    // also splits into one empty piece and so gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.size() > maxLines)
        lines.resize(maxLines);
    return lines;
}

bool ProbeRoot::exists(const QString &machinePath) const
{
    return QFileInfo::exists(path(machinePath));
}

bool ProbeRoot::isDir(const QString &machinePath) const
{
    return QFileInfo(path(machinePath)).isDir();
}

QStringList ProbeRoot::list(const QString &machinePath, int limit) const
{
    QDir dir(path(machinePath));
    if (!dir.exists())
        return {};
    QStringList names = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::NoSort);
    // Sorted before the cut, so a limited listing keeps the first names in natural order.
    std::sort(names.begin(), names.end(), naturalLess);
    if (names.size() > limit)
        names.resize(limit);
    return names;
}

QString ProbeRoot::linkName(const QString &machinePath) const
{
    const QFileInfo info(path(machinePath));
    if (!info.isSymLink())
        return {};
    return QFileInfo(info.symLinkTarget()).fileName();
}

QString ProbeRoot::linkTarget(const QString &machinePath) const
{
    const QFileInfo info(path(machinePath));
    // exists() follows links, so a link whose target is gone gives an empty result. A path that is
    // no link resolves to itself.
    if (!info.exists())
        return {};
    QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return {};
    if (!isLive()) {
        // The root may itself be reached through a link, so it is resolved too before it is
        // compared with the resolved target.
        const QString base = QFileInfo(m_root).canonicalFilePath();
        if (!target.startsWith(base))
            return {};
        target = target.mid(base.size());
        // With a root that resolves to "/", cutting off the base takes the leading slash along,
        // and it is put back here.
        if (!target.startsWith(QLatin1Char('/')))
            target.prepend(QLatin1Char('/'));
    }
    return target;
}

QString keyValue(const QStringList &lines, const QString &key, QChar separator)
{
    for (const QString &line : lines) {
        // Only the first separator splits, so a value may contain more of them.
        const qsizetype at = line.indexOf(separator);
        if (at < 0)
            continue;
        if (line.left(at).trimmed() == key)
            return line.mid(at + 1).trimmed();
    }
    return {};
}

QString unquote(const QString &value)
{
    QString v = value.trimmed();
    // Takes off one matching pair; a single quote character alone stays as it is.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

long pageSizeBytes()
{
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? size : 4096;
}

long clockTicks()
{
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? ticks : 100;
}

QString withoutCredentials(const QString &uri)
{
    const qsizetype scheme = uri.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return uri;
    const qsizetype hostStart = scheme + 3;
    const qsizetype slash = uri.indexOf(QLatin1Char('/'), hostStart);
    const qsizetype at = uri.lastIndexOf(QLatin1Char('@'), slash < 0 ? -1 : slash);
    if (at >= hostStart && (slash < 0 || at < slash))
        return uri.left(hostStart) + uri.mid(at + 1);
    return uri;
}

} // namespace velmar::sysinfo
