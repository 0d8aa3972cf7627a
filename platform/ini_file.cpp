#include "platform/ini_file.h"

#include "platform/file_utils.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmar {

namespace {

struct Lines {
    std::vector<QString> lines;
};

Lines parse(const QByteArray &bytes)
{
    Lines result;
    QString text = decodeTextBytes(bytes);
    // Strip every leading byte-order mark: one left behind would hide the first
    // line's section header, and a rewrite would put it back in front.
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF))
        ++marks;
    text.remove(0, marks);
    // Lines end with LF, CRLF or a lone CR: a CR inside a value could not be
    // written back (a written value is one line), so it ends the line here too.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = text.split(QLatin1Char('\n'));
    result.lines.reserve(std::size_t(parts.size()));
    for (const QString &line : parts)
        result.lines.push_back(line);
    // A final line break leaves one empty piece behind: not a line of the file.
    if (!result.lines.empty() && result.lines.back().isEmpty())
        result.lines.pop_back();
    return result;
}

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';'));
}

// Key and value of a key line; nullopt for anything else.
std::optional<std::pair<QString, QString>> keyValue(const QString &line)
{
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return std::make_pair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [begin, end) of the body of a section; begin = header line index.
struct SectionRange {
    int header = -1;
    int end = -1;
};

SectionRange findSection(const Lines &l, const QString &section)
{
    SectionRange r;
    const int n = static_cast<int>(l.lines.size());
    for (int i = 0; i < n; ++i) {
        const auto name = sectionName(l.lines[i]);
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (same(*name, section))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = n;
    return r;
}

int findKey(const Lines &l, const SectionRange &r, const QString &key)
{
    if (r.header < 0)
        return -1;
    for (int i = r.header + 1; i < r.end; ++i) {
        const auto kv = keyValue(l.lines[i]);
        if (kv && same(kv->first, key))
            return i;
    }
    return -1;
}

// ---- The file in memory ----------------------------------------------------------
//
// Each settings file is read and parsed once and kept, with an index of its
// sections and keys, for as long as the file on disk stays the same. Every call
// still asks the file system whether it did: the file's identity, size and change
// times are compared with those of the copy (one stat call). A copy taken within
// one tick of the file system's clock after the file's last change could miss a
// second change in that tick, which leaves the times as they were: such a copy is
// read again and compared at each call, until a reading comes after the tick.
// Writes go to the disk at once, as before, and the copy is replaced with what was
// written. So another writer (another IniFile on the same file under another
// spelling of its path, or another program) is always seen.

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// True when the file changed so recently that a second change within the same
// tick of the file system's clock, which would leave its times as they are,
// cannot be ruled out (or the clock is off). File systems that keep fractions
// of a second (ext4, xfs, btrfs, tmpfs) take their times from the kernel's
// coarse clock, whose tick is 10 ms at most: 50 ms covers it. Those that keep
// whole seconds (FAT keeps two) get two seconds.
bool changedRecently(const FileStamp &stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec &t = stamp.changed.tv_sec > stamp.modified.tv_sec
                                || (stamp.changed.tv_sec == stamp.modified.tv_sec
                                    && stamp.changed.tv_nsec > stamp.modified.tv_nsec)
                            ? stamp.changed
                            : stamp.modified;
    const bool fractions = stamp.modified.tv_nsec != 0 || stamp.changed.tv_nsec != 0;
    const long long window = fractions ? 50'000'000LL : 2'000'000'000LL;
    const long long age = (static_cast<long long>(now.tv_sec) - t.tv_sec) * 1'000'000'000LL + (now.tv_nsec - t.tv_nsec);
    return age < window;
}

// A parsed file and its index. A section name (case-folded) leads to its first
// header; a key (case-folded) to its first line within that section's body.
struct ParsedFile {
    FileStamp stamp;
    // The copy was taken when the file's last change was already past the
    // window of changedRecently: it holds what the file holds for as long as
    // the stamp stays the same.
    bool settled = false;
    QByteArray bytes;
    Lines lines;
    struct Section {
        SectionRange range;
        QHash<QString, int> keys;
    };
    QHash<QString, Section> sections;

    void buildIndex()
    {
        sections.clear();
        const int n = static_cast<int>(lines.lines.size());
        Section *current = nullptr;
        for (int i = 0; i < n; ++i) {
            if (const auto name = sectionName(lines.lines[i])) {
                if (current)
                    current->range.end = i;
                current = nullptr;
                const QString folded = name->toCaseFolded();
                if (!sections.contains(folded)) {
                    current = &sections[folded];
                    current->range.header = i;
                }
                continue;
            }
            if (!current)
                continue;
            if (const auto kv = keyValue(lines.lines[i])) {
                const QString folded = kv->first.toCaseFolded();
                if (!current->keys.contains(folded))
                    current->keys.insert(folded, i);
            }
        }
        if (current)
            current->range.end = n;
    }

    const Section *section(const QString &name) const
    {
        const auto it = sections.constFind(name.toCaseFolded());
        return it == sections.constEnd() ? nullptr : &it.value();
    }

    std::optional<QString> value(const QString &sectionName, const QString &key) const
    {
        const Section *s = section(sectionName);
        if (!s)
            return std::nullopt;
        const auto it = s->keys.constFind(key.toCaseFolded());
        if (it == s->keys.constEnd())
            return std::nullopt;
        return keyValue(lines.lines[static_cast<std::size_t>(it.value())])->second;
    }
};

std::mutex cacheMutex;
std::map<QString, std::shared_ptr<const ParsedFile>> cache;

std::shared_ptr<const ParsedFile> makeParsed(const FileStamp &stamp, QByteArray bytes, bool settled)
{
    auto parsed = std::make_shared<ParsedFile>();
    parsed->stamp = stamp;
    parsed->settled = settled;
    parsed->lines = parse(bytes);
    parsed->bytes = std::move(bytes);
    parsed->buildIndex();
    return parsed;
}

// The file as it is on disk now.
std::shared_ptr<const ParsedFile> current(const QString &path)
{
    const FileStamp stamp = stampOf(path);
    std::lock_guard lock(cacheMutex);
    // A handful of settings files are in use at a time; a program that goes
    // through many (the tests, each in its own folder) keeps only the latest.
    if (cache.size() >= 32 && cache.find(path) == cache.end())
        cache.clear();
    auto &entry = cache[path];
    // A copy taken while the file could still change unseen is read again,
    // until a reading comes after that window: from then on one stat a call.
    if (entry && entry->stamp == stamp && (!stamp.exists || entry->settled))
        return entry;
    QByteArray bytes;
    if (stamp.exists) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    const bool settled = !changedRecently(stamp);
    if (entry && entry->bytes == bytes && entry->stamp.exists == stamp.exists) {
        if (!(entry->stamp == stamp) || entry->settled != settled) {
            auto same = std::make_shared<ParsedFile>(*entry);
            same->stamp = stamp;
            same->settled = settled;
            entry = std::move(same);
        }
        return entry;
    }
    entry = makeParsed(stamp, std::move(bytes), settled);
    return entry;
}

QByteArray bytesOf(const Lines &l)
{
    QByteArray bytes;
    for (const QString &line : l.lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

void save(const QString &path, const Lines &l)
{
    QByteArray bytes = bytesOf(l);
    if (!writeFileAtomically(path, bytes)) {
        std::lock_guard lock(cacheMutex);
        cache.erase(path);
        throw IniWriteError(path);
    }
    const FileStamp stamp = stampOf(path);
    auto parsed = makeParsed(stamp, std::move(bytes), !changedRecently(stamp));
    std::lock_guard lock(cacheMutex);
    cache[path] = std::move(parsed);
}

// The text an IniFile works on: its own in memory, or the file's as it is now.
std::shared_ptr<const ParsedFile> document(const QString &path, const std::shared_ptr<const void> &memory)
{
    return memory ? std::static_pointer_cast<const ParsedFile>(memory) : current(path);
}

// Writes the lines: into the memory, or into the file.
void store(const QString &path, std::shared_ptr<const void> &memory, const Lines &l)
{
    if (memory)
        memory = makeParsed(FileStamp{}, bytesOf(l), true);
    else
        save(path, l);
}

} // namespace

IniWriteError::IniWriteError(const QString &path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString())
    , m_message(QStringLiteral("Unable to write to %1").arg(path))
{
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile IniFile::inMemory(const QByteArray &bytes)
{
    IniFile ini{QString()};
    ini.m_memory = makeParsed(FileStamp{}, bytes, true);
    return ini;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto value = document(m_path, m_memory)->value(section, key);
    if (!value)
        return defaultValue.left(MaxValueLength);
    return value->left(MaxValueLength);
}

bool IniFile::parseInteger(const QString &text, int &value)
{
    // [sign] digits, or ["-"] "$"/"0x" hex digits. One sign at most, and only in
    // front: "$-1" and "-$-1" are not numbers. Digits are gathered with a cap, so a
    // long run of them can never overflow.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == QLatin1Char('$')) {
        base = 16;
        i += 1;
    } else if (i + 1 < t.size() && t[i] == QLatin1Char('0')
               && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (base == 16 && i > 0 && t[0] == QLatin1Char('+'))
        return false;
    if (i >= t.size())
        return false;
    constexpr qlonglong cap = 0x100000000LL;   // anything beyond fits no 32-bit pattern
    qlonglong v = 0;
    for (; i < t.size(); ++i) {
        const int d = t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9') ? t[i].unicode() - '0'
                    : base == 16 && t[i] >= QLatin1Char('a') && t[i] <= QLatin1Char('f') ? t[i].unicode() - 'a' + 10
                    : base == 16 && t[i] >= QLatin1Char('A') && t[i] <= QLatin1Char('F') ? t[i].unicode() - 'A' + 10
                    : -1;
        if (d < 0)
            return false;
        v = std::min(v * base + d, cap);
    }
    if (negative)
        v = -v;
    // Hexadecimal values may stand for the bit pattern of a 32-bit integer
    // ("$FFFFFFFF" is -1); decimal values must fit as they are.
    if (v > 0xFFFFFFFFLL || v < -2147483648LL)
        return false;
    if (v > 2147483647LL) {
        if (base != 16)
            return false;
        v -= 0x100000000LL;
    }
    value = static_cast<int>(v);
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto value = document(m_path, m_memory)->value(section, key);
    int v = 0;
    if (value && parseInteger(*value, v))
        return v;
    return defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Lines l = document(m_path, m_memory)->lines;
    // Values are one line each: a line break would start a new key.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString line = key + QLatin1Char('=') + v;
    SectionRange r = findSection(l, section);
    if (r.header < 0) {
        if (!l.lines.empty() && !l.lines.back().trimmed().isEmpty())
            l.lines.push_back(QString());
        l.lines.push_back(QLatin1Char('[') + section + QLatin1Char(']'));
        l.lines.push_back(line);
    } else if (const int i = findKey(l, r, key); i >= 0) {
        l.lines[i] = line;
    } else {
        // After the last non-blank line of the section.
        int at = r.end;
        while (at > r.header + 1 && l.lines[at - 1].trimmed().isEmpty())
            --at;
        l.lines.insert(l.lines.begin() + at, line);
    }
    store(m_path, m_memory, l);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return document(m_path, m_memory)->section(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return document(m_path, m_memory)->value(section, key).has_value();
}

QStringList IniFile::readSection(const QString &section) const
{
    const auto file = document(m_path, m_memory);
    const Lines &l = file->lines;
    const SectionRange r = findSection(l, section);
    QStringList keys;
    if (r.header < 0)
        return keys;
    for (int i = r.header + 1; i < r.end; ++i)
        if (const auto kv = keyValue(l.lines[i]))
            keys << kv->first;
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList names;
    const auto file = document(m_path, m_memory);
    for (const QString &line : file->lines.lines)
        if (const auto name = sectionName(line))
            names << *name;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    Lines l = document(m_path, m_memory)->lines;
    const SectionRange r = findSection(l, section);
    if (r.header < 0)
        return;
    l.lines.erase(l.lines.begin() + r.header, l.lines.begin() + r.end);
    store(m_path, m_memory, l);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Lines l = document(m_path, m_memory)->lines;
    const int i = findKey(l, findSection(l, section), key);
    if (i < 0)
        return;
    l.lines.erase(l.lines.begin() + i);
    store(m_path, m_memory, l);
}

} // namespace velmar
