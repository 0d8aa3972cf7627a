#pragma once
// Reading the machine's own files (/proc, /sys, /etc, /var/lib) under a root folder.
//
// Every probe reads through a ProbeRoot, so a test can point it at a small
// fixture tree in a temporary folder instead of "/". Every read is bounded: a
// file is read up to a byte limit, a folder listing up to an entry limit. A file
// that is missing or unreadable reads as empty; nothing here throws.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmar::sysinfo {

inline constexpr qint64 DefaultReadLimit = 1 << 20;       // 1 MiB per small file
inline constexpr int DefaultListLimit = 4096;             // entries per folder listing

class ProbeRoot {
public:
    ProbeRoot() = default;
    explicit ProbeRoot(const QString &root);

    const QString &root() const { return m_root; }
    bool isLive() const { return m_root == QStringLiteral("/"); }

    // A copy of this root that reads each file once, for one reading of the
    // machine: a later read of a file gives the bytes of the first (as many as it
    // asks for; a larger limit than the first read's reads the file again). The
    // copies of the copy share what they read; this root reads afresh as before.
    ProbeRoot readingEachFileOnce() const;

    // The real path of an absolute machine path ("/proc/stat").
    QString path(const QString &machinePath) const;

    // The file's bytes, at most `limit` of them; empty when missing.
    QByteArray readBytes(const QString &machinePath, qint64 limit = DefaultReadLimit) const;
    // The file's text (UTF-8, else Windows-1252), at most `limit` bytes read.
    QString readText(const QString &machinePath, qint64 limit = DefaultReadLimit) const;
    // The first line of the file, trimmed (sysfs attributes).
    QString readLine(const QString &machinePath) const;
    // The first line read as an integer (decimal, or hex with 0x); `fallback` when none.
    qint64 readInt(const QString &machinePath, qint64 fallback = 0) const;
    // The file's lines (at most `maxLines`).
    QStringList readLines(const QString &machinePath, int maxLines = 100000,
                          qint64 limit = DefaultReadLimit) const;

    bool exists(const QString &machinePath) const;
    bool isDir(const QString &machinePath) const;
    // Names in a folder, sorted in natural order ("card2" before "card10"),
    // without "." and "..", at most `limit`.
    QStringList list(const QString &machinePath, int limit = DefaultListLimit) const;
    // The last path element of a symbolic link's target ("e1000e" for
    // .../driver -> ../../bus/pci/drivers/e1000e); empty when no link.
    QString linkName(const QString &machinePath) const;
    // The link's target resolved to a machine path (without the root), empty when none.
    QString linkTarget(const QString &machinePath) const;

private:
    struct ReadOnce;
    QByteArray readFile(const QString &machinePath, qint64 limit) const;

    QString m_root = QStringLiteral("/");
    std::shared_ptr<ReadOnce> m_readOnce;
};

// "key: value" / "key=value" helpers for /proc and /etc files.
// The value of the first line whose key (before `separator`, trimmed) equals `key`.
QString keyValue(const QStringList &lines, const QString &key, QChar separator = QLatin1Char(':'));
// An os-release style value with its quotes removed.
QString unquote(const QString &value);

// The size of a memory page and the clock ticks of a second (the units of
// /proc's counts), with the usual values where the system does not tell.
long pageSizeBytes();
long clockTicks();

// A device or proxy address without the user name and password it may carry.
QString withoutCredentials(const QString &uri);

} // namespace velmar::sysinfo
