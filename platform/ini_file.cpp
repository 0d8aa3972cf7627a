#include "platform/ini_file.h"

#include "platform/file_utils.h"

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <functional>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velmar {

namespace {

// ---- Encodings ----------------------------------------------------------------------
//
// A settings file is read as UTF-16 when it starts with a UTF-16 byte-order mark,
// else as UTF-8 when it is valid UTF-8 (with or without its byte-order mark),
// else as Windows-1252 (files of older installations). It is written back whole
// in the encoding it was read in, a mark where it had one (one mark, however
// many it started with); a Windows-1252 file that comes to hold a character the
// code page lacks is written whole in UTF-8 instead. Never a mix of two.

enum class Encoding { Utf8, Utf8WithMark, Windows1252, Utf16LE, Utf16BE };

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The encoding of a file's bytes. UTF-8 only when the whole file is: a file
// whose last character is cut short (a Windows-1252 file ending in an accented
// letter) is not.
Encoding encodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    if (QByteArrayView(bytes).isValidUtf8())
        return bytes.startsWith(Utf8Mark) ? Encoding::Utf8WithMark : Encoding::Utf8;
    return Encoding::Windows1252;
}

bool fitsWindows1252(const QString &text)
{
    unsigned char byte = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && !unicodeToWindows1252(c.unicode(), byte))
            return false;
    }
    return true;
}

// The bytes of a file's text; `encoding` becomes UTF-8 where Windows-1252 cannot
// hold the text.
QByteArray encodeSettings(const QString &text, Encoding &encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringEncoder encode(encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                              QStringConverter::Flag::WriteBom);
        return encode(text);
    }
    case Encoding::Windows1252:
        if (fitsWindows1252(text))
            return toWindows1252(text);
        encoding = Encoding::Utf8;
        return text.toUtf8();
    case Encoding::Utf8WithMark:
        return Utf8Mark + text.toUtf8();
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

// ---- Lines ----------------------------------------------------------------------------

// The text with each line ended by a line feed alone. Lines end with LF, CRLF
// or a lone CR: a CR inside a value could not be written back (a written value
// is one line), so it ends the line here too.
QString normalizedBreaks(QString text)
{
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return text;
}

// The same with every leading byte-order mark taken off: one left behind would
// hide the first line's section header, and a rewrite would put it back in front.
QString normalizedText(QString text)
{
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF))
        ++marks;
    text.remove(0, marks);
    return normalizedBreaks(std::move(text));
}

// The lines of a normalized text, each without its line feed (a final line
// break leaves no empty line behind).
std::vector<QString> splitLines(QStringView text)
{
    std::vector<QString> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        lines.push_back(text.mid(from, end - from).toString());
        from = end + 1;
    }
    return lines;
}

// Whether a line is a section header: "[name]" with blanks around it allowed.
bool isHeader(QStringView line)
{
    const QStringView t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

std::optional<QString> sectionName(QStringView line)
{
    if (!isHeader(line))
        return std::nullopt;
    const QStringView t = line.trimmed();
    return t.mid(1, t.size() - 2).trimmed().toString();
}

bool isComment(QStringView line)
{
    return line.trimmed().startsWith(QLatin1Char(';'));
}

// Key and value of a key line, as parts of it; nullopt for anything else.
std::optional<std::pair<QStringView, QStringView>> keyValueIn(QStringView line)
{
    if (isComment(line) || isHeader(line))
        return std::nullopt;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return std::make_pair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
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
// Writes go to the disk at once (or once for a change set), and the copy is
// replaced with what was written. So another writer (another IniFile on the same
// file under another spelling of its path, or another program) is always seen.
//
// The copy is a list of blocks, one a section (the lines before the first header
// are a block without one), each with an index of its keys (made when first
// needed) and shared between copies until one is changed: a write copies and
// re-indexes one section, not the whole file. A file just read keeps its bytes
// and where its headers stand (SectionIndex): a section is decoded and split
// when it is first looked up, so the sections a start never reads cost the
// search for their headers alone.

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

// A name case-folded. Names are mostly ASCII, folded here by a lower-casing of
// their letters, far cheaper than the general folding (a file of thousands of
// sections folds every name when it is read).
QString caseFolded(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return name.toString().toCaseFolded();
        *out++ = QChar(u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u);
    }
    return folded;
}

// A section or key name asked for, case-folded. Folding makes a string each
// time, and the names asked for are few and asked for again and again (every
// window reads its own): each is folded once.
const QString &foldedName(const QString &name)
{
    thread_local QHash<QString, QString> folded;
    if (const auto it = folded.constFind(name); it != folded.cend())
        return *it;
    if (folded.size() >= 1024)
        folded.clear();
    return *folded.insert(name, caseFolded(name));
}

// Case-folded names and the first place each stands at (a key's line in its
// section, a section's block in the file), in the order of the names and
// looked up by halves: a section of a few keys costs one small list, not a
// hash table, and a copy of it shares the list until one is changed.
class FirstPlaces {
public:
    using Entry = std::pair<QString, int>;

    // From the names in the order of their places: the first place of each.
    void assign(QList<Entry> entries)
    {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.first < b.first; });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry &a, const Entry &b) { return a.first == b.first; }),
                      entries.end());
        m_entries = std::move(entries);
    }
    // The first place of a folded name; -1 for none.
    int find(const QString &folded) const
    {
        const auto it = lowerBound(folded);
        return it != m_entries.cend() && it->first == folded ? it->second : -1;
    }
    // A name at a place after all others: kept where the name is new.
    void append(const QString &folded, int place)
    {
        const auto it = lowerBound(folded);
        if (it == m_entries.cend() || it->first != folded)
            m_entries.insert(it - m_entries.cbegin(), Entry(folded, place));
    }

private:
    QList<Entry>::const_iterator lowerBound(const QString &folded) const
    {
        return std::lower_bound(m_entries.cbegin(), m_entries.cend(), folded,
                                [](const Entry &e, const QString &name) { return e.first < name; });
    }

    QList<Entry> m_entries;
};

// A file's text as read, taken in pieces. A UTF-8 or Windows-1252 file is kept
// as its bytes, where every line break, bracket and blank of a header is a byte
// of its own (UTF-8 puts no byte below 0x80 inside a character), and a piece is
// decoded when it is first asked for; a UTF-16 file is decoded whole.
struct Source {
    QByteArray bytes;
    QString text;   // a UTF-16 file's, decoded and normalized
    bool wide = false;
    bool windows1252 = false;

    // The text [from, to), decoded, each line ended by a line feed alone.
    QString piece(qsizetype from, qsizetype to) const
    {
        if (wide)
            return text.mid(from, to - from);
        const QByteArrayView raw = QByteArrayView(bytes).sliced(from, to - from);
        if (windows1252)
            return normalizedBreaks(fromWindows1252(raw.toByteArray()));
        // A mark at the start of a piece is a character of the line it starts,
        // as it was in the whole file's text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return normalizedBreaks(utf8.decode(raw));
    }
};

// One section: its header line and the lines up to the next header. A block
// read from a file keeps its lines as one piece of the file's text until one of
// them is first asked for, and the index of its keys is made when a key of it
// is first looked up: a large file costs its reading and the sections asked
// for, not the splitting and indexing of every other.
struct Block {
    std::optional<QString> name;   // none: the lines before the first header
    QString folded;                // the name case-folded
    QString header;

    // The lines [from, to) of a file's text (each ended by its line break but
    // perhaps the file's last), split when first asked for.
    void takeLines(std::shared_ptr<const Source> text, qsizetype from, qsizetype to)
    {
        m_text = std::move(text);
        m_from = from;
        m_to = to;
        m_body.clear();
    }
    const std::vector<QString> &body() const
    {
        std::lock_guard lock(linesMutex());
        split();
        return m_body;
    }
    // The lines to change, on a block of its own (ParsedFile::edit).
    std::vector<QString> &editBody()
    {
        body();
        return m_body;
    }
    // The size of the block's lines, each followed by a line feed (for lines
    // not split yet, a bound above it: a byte is at most one unit of text).
    qsizetype textSize() const
    {
        std::lock_guard lock(linesMutex());
        if (m_text)
            return m_to - m_from + 1;
        qsizetype size = 0;
        for (const QString &line : m_body)
            size += line.size() + 1;
        return size;
    }
    void appendTo(QString &text) const
    {
        std::lock_guard lock(linesMutex());
        if (m_text) {
            const QString lines = m_text->piece(m_from, m_to);
            text += lines;
            if (!lines.isEmpty() && !lines.endsWith(QLatin1Char('\n')))
                text += QLatin1Char('\n');
            return;
        }
        for (const QString &line : m_body)
            text += line + QLatin1Char('\n');
    }

    int find(const QString &key) const { return keys().find(foldedName(key)); }
    // After lines were added or removed: the index is made again when needed.
    void reindex() { m_keys.reset(); }

private:
    static std::mutex &linesMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    void split() const
    {
        if (!m_text)
            return;
        m_body = splitLines(m_text->piece(m_from, m_to));
        m_text.reset();
    }
    const FirstPlaces &keys() const
    {
        static std::mutex indexMutex;
        std::lock_guard lock(indexMutex);
        if (!m_keys) {
            const std::vector<QString> &lines = body();
            QList<FirstPlaces::Entry> entries;
            for (int i = 0; i < static_cast<int>(lines.size()); ++i)
                if (const auto kv = keyValueIn(lines[static_cast<std::size_t>(i)]))
                    entries.emplace_back(caseFolded(kv->first), i);
            auto keys = std::make_shared<FirstPlaces>();
            keys->assign(std::move(entries));
            m_keys = std::move(keys);
        }
        return *m_keys;
    }

    mutable std::vector<QString> m_body;
    // The lines not split yet: a piece of the file's text.
    mutable std::shared_ptr<const Source> m_text;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    // case-folded key -> its first line in the body; shared by copies
    mutable std::shared_ptr<const FirstPlaces> m_keys;
};

// A name's hash, the same for the folded name asked for and for an ASCII
// name's bytes lowered in the file.
template <typename Unit>
quint32 nameHash(const Unit *name, qsizetype size, bool lower)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        char16_t u = static_cast<char16_t>(name[i]);
        if (lower && u >= 'A' && u <= 'Z')
            u = char16_t(u + ('a' - 'A'));
        hash = (hash ^ u) * 16777619u;
    }
    return hash;
}

quint32 nameHash(const QString &folded)
{
    return nameHash(folded.utf16(), folded.size(), false);
}

template <typename Unit>
bool isAsciiBlank(Unit u)
{
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// The sections of a file as it was read: where each header and its lines
// stand in the text, and a table of their names' hashes. Reading a file finds
// its headers and no more; a section's block (its name, header and lines) is
// made when the section is first looked up, and the blocks made are kept here,
// shared by every copy of the file, until the file is changed (ParsedFile).
class SectionIndex {
public:
    // Finds the headers of `text` from `start` (past any byte-order marks).
    SectionIndex(std::shared_ptr<const Source> text, qsizetype start)
        : m_text(std::move(text))
        , m_start(start)
    {
        if (m_text->wide)
            findHeaders(reinterpret_cast<const char16_t *>(m_text->text.utf16()), m_text->text.size());
        else
            findHeaders(m_text->bytes.constData(), m_text->bytes.size());
        std::size_t tableSize = 8;
        while (tableSize < 2 * m_spans.size())
            tableSize *= 2;
        m_slots.assign(tableSize, -1);
        // In file order along each chain: the first section of a name is met first.
        for (int i = 0; i < static_cast<int>(m_spans.size()); ++i) {
            std::size_t at = m_spans[static_cast<std::size_t>(i)].hash & (tableSize - 1);
            while (m_slots[at] >= 0)
                at = (at + 1) & (tableSize - 1);
            m_slots[at] = i;
        }
    }

    // Blocks: the lines before the first header, then one a section.
    int count() const { return static_cast<int>(m_spans.size()) + 1; }

    std::shared_ptr<const Block> block(int i) const
    {
        std::lock_guard lock(m_mutex);
        if (m_made.empty())
            m_made.resize(static_cast<std::size_t>(count()));
        auto &made = m_made[static_cast<std::size_t>(i)];
        if (!made) {
            auto block = std::make_shared<Block>();
            if (i == 0) {
                block->takeLines(m_text, m_start, m_spans.empty() ? end() : m_spans.front().line);
            } else {
                const Span &span = m_spans[static_cast<std::size_t>(i - 1)];
                block->header = m_text->piece(span.line, span.lineEnd);
                block->name = sectionName(block->header);
                block->folded = caseFolded(*block->name);
                block->takeLines(m_text, span.body,
                                 i < static_cast<int>(m_spans.size()) ? m_spans[static_cast<std::size_t>(i)].line : end());
            }
            made = std::move(block);
        }
        return made;
    }

    // The first block of a case-folded section name; -1 for none.
    int find(const QString &folded) const
    {
        const quint32 hash = nameHash(folded);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask; m_slots[at] >= 0; at = (at + 1) & mask) {
            const int i = m_slots[at];
            if (m_spans[static_cast<std::size_t>(i)].hash == hash && block(i + 1)->folded == folded)
                return i + 1;
        }
        return -1;
    }

private:
    // A header line [line, lineEnd), its section's lines from `body`, and the
    // hash of its folded name.
    struct Span {
        qsizetype line;
        qsizetype lineEnd;
        qsizetype body;
        quint32 hash;
    };

    qsizetype end() const { return m_text->wide ? m_text->text.size() : m_text->bytes.size(); }

    // A header is a line that, blanks taken off, is "[name]"; lines end at LF,
    // CR or CRLF. Only the lines holding a "[" are looked at.
    template <typename Unit>
    void findHeaders(const Unit *text, qsizetype size)
    {
        const auto isBreak = [](Unit u) { return u == '\n' || u == '\r'; };
        for (qsizetype at = m_start; at < size;) {
            const Unit *bracket = nullptr;
            if constexpr (sizeof(Unit) == 1)
                bracket = static_cast<const Unit *>(std::memchr(text + at, '[', static_cast<std::size_t>(size - at)));
            else if (const Unit *found = std::find(text + at, text + size, Unit('[')); found != text + size)
                bracket = found;
            if (!bracket)
                break;
            qsizetype from = bracket - text;
            while (from > m_start && !isBreak(text[from - 1]))
                --from;
            qsizetype lineEnd = bracket - text;
            while (lineEnd < size && !isBreak(text[lineEnd]))
                ++lineEnd;
            if (const auto hash = headerHash(text, from, lineEnd)) {
                qsizetype body = lineEnd;
                if (body < size)
                    body += text[body] == '\r' && body + 1 < size && text[body + 1] == '\n' ? 2 : 1;
                m_spans.push_back({from, lineEnd, body, *hash});
            }
            at = lineEnd;
        }
    }

    // The hash of the folded name of the header [from, to); nullopt for a line
    // that is no header. An ASCII line is looked at in place.
    template <typename Unit>
    std::optional<quint32> headerHash(const Unit *text, qsizetype from, qsizetype to) const
    {
        if (std::any_of(text + from, text + to, [](Unit u) { return static_cast<char16_t>(u) >= 0x80; })) {
            const std::optional<QString> name = sectionName(m_text->piece(from, to));
            if (!name)
                return std::nullopt;
            return nameHash(caseFolded(*name));
        }
        while (from < to && isAsciiBlank(text[from]))
            ++from;
        while (to > from && isAsciiBlank(text[to - 1]))
            --to;
        if (to - from < 2 || text[from] != '[' || text[to - 1] != ']')
            return std::nullopt;
        ++from;
        --to;
        while (from < to && isAsciiBlank(text[from]))
            ++from;
        while (to > from && isAsciiBlank(text[to - 1]))
            --to;
        return nameHash(text + from, to - from, true);
    }

    std::shared_ptr<const Source> m_text;
    qsizetype m_start = 0;
    std::vector<Span> m_spans;
    std::vector<int> m_slots;   // open addressing by hash: a span, or -1
    mutable std::mutex m_mutex;
    mutable std::vector<std::shared_ptr<const Block>> m_made;
};

struct ParsedFile {
    FileStamp stamp;
    // The copy was taken when the file's last change was already past the
    // window of changedRecently: it holds what the file holds for as long as
    // the stamp stays the same.
    bool settled = false;
    // Changed in memory by a change set and not yet written.
    bool pending = false;
    QByteArray bytes;
    Encoding encoding = Encoding::Utf8;
    // The sections as read, while the copy is unchanged; dropped when it is
    // first changed, its blocks (made then) going to `blocks`.
    std::shared_ptr<const SectionIndex> read;
    std::vector<std::shared_ptr<const Block>> blocks;
    // case-folded section name -> its first block, in `blocks`
    QHash<QString, int> sections;

    int blockCount() const { return read ? read->count() : static_cast<int>(blocks.size()); }
    // The block at `i`, kept for as long as this copy.
    const Block &blockAt(int i) const { return read ? *read->block(i) : *blocks[static_cast<std::size_t>(i)]; }

    // Ready to be changed: every block made (their lines still unsplit) and
    // indexed by name here.
    void makeBlocks()
    {
        if (!read)
            return;
        blocks.reserve(static_cast<std::size_t>(read->count()));
        for (int i = 0; i < read->count(); ++i)
            blocks.push_back(read->block(i));
        read.reset();
        indexSections();
    }

    void indexSections()
    {
        sections.clear();
        sections.reserve(static_cast<qsizetype>(blocks.size()));
        // From the last block to the first, each replacing a later one of the
        // same name: the first block of a name is what stays, at one look-up a
        // section.
        for (int i = static_cast<int>(blocks.size()) - 1; i >= 0; --i)
            if (const auto &name = blocks[static_cast<std::size_t>(i)]->name)
                sections.insert(caseFolded(*name), i);
    }

    // A section's block, unless an earlier block holds that section.
    void addSection(const QString &folded, int i)
    {
        if (!sections.contains(folded))
            sections.insert(folded, i);
    }

    int sectionIndex(const QString &name) const
    {
        return read ? read->find(foldedName(name)) : sections.value(foldedName(name), -1);
    }

    const Block *section(const QString &name) const
    {
        const int i = sectionIndex(name);
        return i < 0 ? nullptr : &blockAt(i);
    }

    std::optional<QString> value(const QString &sectionName, const QString &key) const
    {
        const Block *s = section(sectionName);
        if (!s)
            return std::nullopt;
        const int i = s->find(key);
        if (i < 0)
            return std::nullopt;
        return keyValueIn(s->body()[static_cast<std::size_t>(i)])->second.toString();
    }

    // A block to change in place: a copy of its own from now on, its lines split.
    Block &edit(int i)
    {
        makeBlocks();
        blocks[static_cast<std::size_t>(i)]->body();
        auto copy = std::make_shared<Block>(*blocks[static_cast<std::size_t>(i)]);
        Block &block = *copy;
        blocks[static_cast<std::size_t>(i)] = std::move(copy);
        return block;
    }

    QString text() const
    {
        qsizetype size = 0;
        for (int i = 0; i < blockCount(); ++i)
            size += blockAt(i).header.size() + 1 + blockAt(i).textSize();
        QString text;
        text.reserve(size);
        for (int i = 0; i < blockCount(); ++i) {
            const Block &b = blockAt(i);
            if (b.name)
                text += b.header + QLatin1Char('\n');
            b.appendTo(text);
        }
        return text;
    }
};

std::shared_ptr<ParsedFile> makeParsed(const FileStamp &stamp, QByteArray bytes, bool settled)
{
    auto parsed = std::make_shared<ParsedFile>();
    parsed->stamp = stamp;
    parsed->settled = settled;
    parsed->encoding = encodingOf(bytes);
    auto text = std::make_shared<Source>();
    qsizetype start = 0;
    switch (parsed->encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder decode(parsed->encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text->text = normalizedText(decode(QByteArrayView(bytes).sliced(2)));
        text->wide = true;
        break;
    }
    case Encoding::Utf8WithMark:
        while (QByteArrayView(bytes).sliced(start).startsWith(Utf8Mark))
            start += Utf8Mark.size();
        text->bytes = bytes;
        break;
    case Encoding::Utf8:
        text->bytes = bytes;
        break;
    case Encoding::Windows1252:
        text->bytes = bytes;
        text->windows1252 = true;
        break;
    }
    parsed->bytes = std::move(bytes);
    parsed->read = std::make_shared<const SectionIndex>(std::move(text), start);
    return parsed;
}

std::mutex cacheMutex;
std::map<QString, std::shared_ptr<const ParsedFile>> cache;
// Open change sets, and the changes they made to each file, in order.
int changeSetDepth = 0;
std::vector<std::pair<QString, std::vector<std::function<void(ParsedFile &)>>>> pendingChanges;
std::atomic<quint64> writesDone{0};

using Change = std::function<void(ParsedFile &)>;

// The file as it is on disk now, or, unless `onDisk`, as a change set has
// changed it.
std::shared_ptr<const ParsedFile> current(const QString &path, bool onDisk = false)
{
    std::unique_lock lock(cacheMutex);
    if (const auto it = cache.find(path); it != cache.end() && it->second->pending) {
        if (!onDisk)
            return it->second;
        cache.erase(it);
    }
    lock.unlock();
    const FileStamp stamp = stampOf(path);
    lock.lock();
    // A handful of settings files are in use at a time; a program that goes
    // through many (the tests, each in its own folder) keeps only the latest
    // (and those waiting to be written).
    if (cache.size() >= 32 && cache.find(path) == cache.end())
        std::erase_if(cache, [](const auto &entry) { return !entry.second->pending; });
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

// ---- Between processes ---------------------------------------------------------------
//
// Two copies of the program may share one settings file (two users of one
// installation, one user logged in twice). Each write reads the file, changes
// it and renames a new one over it; without a lock one copy's rename could
// carry the file as it was before the other's change, and that change would be
// lost. So every write holds an exclusive lock on a lock file beside the file
// (the file itself is replaced at each write and cannot carry the lock), reads
// the file again under it, applies its changes and writes.
//
// The lock file is named by the program alone (".velmar-lock-" + the file's
// name, beside the file), so no file of the user's is taken for it. The copy
// that made it removes it when its write is done, so it is seen only while a
// write runs; a lock file the copy did not make (left by a copy that was
// stopped, or made by another) is never removed. A writer that got the lock on
// a lock file that has since been removed (its maker was done with it) takes
// the new one instead.
//
// A lock that cannot be had (a folder the user cannot write, where the write
// fails anyway) does not stop the write, nor does one that another copy keeps
// longer than lockWait: the write waits that long at most, the window's
// painting and timers going on meanwhile, then writes all the same, and the
// lock-busy notice is told.

std::atomic<int> lockWaitMs{1500};
std::function<void(const QString &)> lockBusyNotice;
std::mutex noticeMutex;

// A short pause in the wait for the lock: on the program's main thread the
// window goes on answering (painting, timers; no user input, which could start
// another write midway).
void pauseForLock()
{
    using namespace std::chrono;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    std::this_thread::sleep_for(milliseconds(2));
}

class WriteLock {
public:
    explicit WriteLock(const QString &path)
    {
        using namespace std::chrono;
        if (path.isEmpty())
            return;
        const QFileInfo file(path);
        m_lockPath = QFile::encodeName(file.absolutePath() + QStringLiteral("/.velmar-lock-") + file.fileName());
        const auto giveUp = steady_clock::now() + milliseconds(lockWaitMs.load());
        while (true) {
            // Opened for reading, which the lock needs no more than: another
            // user's lock file can be locked too. Never through a link.
            bool made = true;
            int fd = ::open(m_lockPath.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0 && errno == EEXIST) {
                made = false;
                fd = ::open(m_lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                // Its maker removed it between the two opens: make it anew.
                if (fd < 0 && errno == ENOENT && steady_clock::now() <= giveUp)
                    continue;
            }
            if (fd < 0)
                return;
            struct stat held {};
            if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
                ::close(fd);
                return;
            }
            while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR) {
                    ::close(fd);
                    return;
                }
                if (steady_clock::now() > giveUp) {
                    ::close(fd);
                    m_heldElsewhere = true;
                    return;
                }
                pauseForLock();
            }
            struct stat named {};
            if (::lstat(m_lockPath.constData(), &named) == 0 && held.st_dev == named.st_dev
                && held.st_ino == named.st_ino) {
                m_fd = fd;
                m_made = made;
                return;
            }
            ::close(fd);
        }
    }
    ~WriteLock()
    {
        if (m_fd < 0)
            return;
        if (m_made)
            ::unlink(m_lockPath.constData());
        ::close(m_fd);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    // Another copy held the lock longer than the wait allows.
    bool heldElsewhere() const { return m_heldElsewhere; }

private:
    QByteArray m_lockPath;
    int m_fd = -1;
    bool m_made = false;
    bool m_heldElsewhere = false;
};

// Writes the file with `changes` applied to it as it is on disk (the caller
// holds the lock); throws IniWriteError, and forgets the copy, when the file
// cannot be written whole.
void saveLocked(const QString &path, const std::vector<Change> &changes)
{
    auto file = std::make_shared<ParsedFile>(*current(path, true));
    for (const Change &change : changes)
        change(*file);
    QByteArray bytes = encodeSettings(file->text(), file->encoding);
    if (!writeFileAtomically(path, bytes)) {
        std::lock_guard guard(cacheMutex);
        cache.erase(path);
        throw IniWriteError(path);
    }
    ++writesDone;
    file->stamp = stampOf(path);
    file->settled = !changedRecently(file->stamp);
    file->pending = false;
    file->bytes = std::move(bytes);
    std::lock_guard guard(cacheMutex);
    cache[path] = std::move(file);
}

// The same under the lock between processes; tells the lock-busy notice when
// another copy kept the lock too long.
void save(const QString &path, const std::vector<Change> &changes)
{
    {
        const WriteLock lock(path);
        saveLocked(path, changes);
        if (!lock.heldElsewhere())
            return;
    }
    std::function<void(const QString &)> notice;
    {
        std::lock_guard guard(noticeMutex);
        notice = lockBusyNotice;
    }
    if (notice)
        notice(path);
}

// The text an IniFile works on: its own in memory, or the file's as it is now.
std::shared_ptr<const ParsedFile> document(const QString &path, const std::shared_ptr<const void> &memory)
{
    return memory ? std::static_pointer_cast<const ParsedFile>(memory) : current(path);
}

// Makes a change: to the text in memory, to the copy a change set keeps (to be
// made again on the file when the set ends), or to the file at once.
void change(const QString &path, std::shared_ptr<const void> &memory, Change change)
{
    if (memory) {
        auto file = std::make_shared<ParsedFile>(*std::static_pointer_cast<const ParsedFile>(memory));
        change(*file);
        memory = std::move(file);
        return;
    }
    {
        std::unique_lock lock(cacheMutex);
        if (changeSetDepth > 0) {
            lock.unlock();
            auto file = std::make_shared<ParsedFile>(*current(path));
            change(*file);
            file->pending = true;
            lock.lock();
            cache[path] = std::move(file);
            auto it = std::find_if(pendingChanges.begin(), pendingChanges.end(),
                                   [&](const auto &entry) { return entry.first == path; });
            if (it == pendingChanges.end())
                it = pendingChanges.insert(pendingChanges.end(), {path, {}});
            it->second.push_back(std::move(change));
            return;
        }
    }
    save(path, {std::move(change)});
}

// Writes every file a change set changed; throws IniWriteError for the first
// that could not be written, after trying them all.
void writePending()
{
    std::vector<std::pair<QString, std::vector<Change>>> files;
    {
        std::lock_guard lock(cacheMutex);
        files.swap(pendingChanges);
    }
    std::optional<IniWriteError> refused;
    for (const auto &[path, changes] : files) {
        try {
            save(path, changes);
        } catch (const IniWriteError &e) {
            if (!refused)
                refused = e;
        }
    }
    if (refused)
        throw *refused;
}

// ---- Changes -------------------------------------------------------------------------

void setValue(ParsedFile &file, const QString &section, const QString &key, const QString &value)
{
    // Values are one line each: a line break would start a new key.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString line = key + QLatin1Char('=') + v;
    file.makeBlocks();
    if (const int s = file.sectionIndex(section); s < 0) {
        // A new section at the end, after a blank line.
        const int last = static_cast<int>(file.blocks.size()) - 1;
        const Block &end = *file.blocks.back();
        if (!end.body().empty() ? !end.body().back().trimmed().isEmpty() : end.name.has_value())
            file.edit(last).editBody().push_back(QString());
        auto block = std::make_shared<Block>();
        block->name = section;
        block->folded = caseFolded(section);
        block->header = QLatin1Char('[') + section + QLatin1Char(']');
        block->editBody().push_back(std::move(line));
        file.blocks.push_back(std::move(block));
        file.addSection(caseFolded(section), last + 1);
    } else if (const int i = file.blocks[static_cast<std::size_t>(s)]->find(key); i >= 0) {
        file.edit(s).editBody()[static_cast<std::size_t>(i)] = std::move(line);
    } else {
        // After the last non-blank line of the section.
        Block &block = file.edit(s);
        std::vector<QString> &body = block.editBody();
        auto at = body.end();
        while (at != body.begin() && (at - 1)->trimmed().isEmpty())
            --at;
        body.insert(at, std::move(line));
        block.reindex();
    }
}

void removeSection(ParsedFile &file, const QString &section)
{
    file.makeBlocks();
    const int s = file.sectionIndex(section);
    if (s < 0)
        return;
    file.blocks.erase(file.blocks.begin() + s);
    file.indexSections();
}

void removeKey(ParsedFile &file, const QString &section, const QString &key)
{
    file.makeBlocks();
    const int s = file.sectionIndex(section);
    const int i = s < 0 ? -1 : file.blocks[static_cast<std::size_t>(s)]->find(key);
    if (i < 0)
        return;
    Block &block = file.edit(s);
    block.editBody().erase(block.editBody().begin() + i);
    block.reindex();
}

} // namespace

namespace {

// "Unable to write to <path>", or, where the program keeps from writing the file
// (an installed file read in place of the user's own), the file's name and why.
QString refusedWriteMessage(const QString &path)
{
    const QString why = writeRefusal(path);
    if (why.isEmpty())
        return QStringLiteral("Unable to write to %1").arg(path);
    return QStringLiteral("Unable to write to %1: %2").arg(QFileInfo(path).fileName(), why);
}

} // namespace

IniWriteError::IniWriteError(const QString &path)
    : std::runtime_error(refusedWriteMessage(path).toStdString())
    , m_message(refusedWriteMessage(path))
{
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile IniFile::inMemory(const QByteArray &bytes)
{
    IniFile ini{QString()};
    ini.m_memory = std::shared_ptr<const ParsedFile>(makeParsed(FileStamp{}, bytes, true));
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
    change(m_path, m_memory, [section, key, value](ParsedFile &file) { setValue(file, section, key, value); });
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
    QStringList keys;
    if (const Block *block = document(m_path, m_memory)->section(section)) {
        for (const QString &line : block->body())
            if (const auto kv = keyValueIn(line))
                keys << kv->first.toString();
    }
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList names;
    const auto file = document(m_path, m_memory);
    for (int i = 0; i < file->blockCount(); ++i)
        if (const auto &name = file->blockAt(i).name)
            names << *name;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    if (!document(m_path, m_memory)->section(section))
        return;
    change(m_path, m_memory, [section](ParsedFile &file) { removeSection(file, section); });
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    if (!document(m_path, m_memory)->value(section, key))
        return;
    change(m_path, m_memory, [section, key](ParsedFile &file) { removeKey(file, section, key); });
}

int IniFile::setLockWait(int ms)
{
    return lockWaitMs.exchange(ms);
}

IniFile::LockBusyNotice IniFile::setLockBusyNotice(LockBusyNotice notice)
{
    std::lock_guard guard(noticeMutex);
    std::swap(notice, lockBusyNotice);
    return notice;
}

quint64 IniFile::writeCount()
{
    return writesDone;
}

IniFile::ChangeSet::ChangeSet()
{
    std::lock_guard lock(cacheMutex);
    ++changeSetDepth;
}

IniFile::ChangeSet::~ChangeSet()
{
    if (m_open) {
        try {
            end();
        } catch (const IniWriteError &) {
            // Left without commit(): an exception is already on its way.
        }
    }
}

void IniFile::ChangeSet::commit()
{
    if (m_open)
        end();
}

void IniFile::ChangeSet::end()
{
    m_open = false;
    {
        std::lock_guard lock(cacheMutex);
        if (--changeSetDepth > 0)
            return;
    }
    writePending();
}

} // namespace velmar
