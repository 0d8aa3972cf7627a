#include "sysinfo/device_names.h"

#include "platform/cp1252.h"
#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>


namespace velmar::sysinfo {

namespace {

QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether the plain bytes `a` spell `b`, of plain characters, ignoring case.
bool sameIgnoringCase(QByteArrayView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(char16_t(a[i])) != asciiLower(b[i].unicode()))
            return false;
    return true;
}

// The length of the UTF-8 text of `bytes`, as QStringDecoder reads them whole:
// all of them where they are UTF-8, less a sequence cut short at their end
// (which the decoder keeps for bytes to come, and so leaves out); -1 where they
// are no UTF-8.
qsizetype utf8Length(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return bytes.size();
    // The start of the last sequence, if it is cut short: a leading byte
    // followed by fewer bytes than it needs, all of them of the sequence.
    qsizetype start = bytes.size();
    while (start > 0 && bytes.size() - start < 3 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0 || static_cast<unsigned char>(bytes[start - 1]) < 0xC0)
        return -1;
    --start;
    if (!bytes.first(start).isValidUtf8())
        return -1;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tail = utf8.decode(bytes.sliced(start));
    return tail.isEmpty() && !utf8.hasError() ? start : -1;
}

} // namespace

NameList::NameList(const QString &text)
    : NameList(text.toUtf8(), true)
{
}

NameList::NameList(std::initializer_list<QString> lines)
    : NameList(QStringList(lines))
{
}

NameList::NameList(const QStringList &lines)
    : NameList(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))
{
}

NameList NameList::fromBytes(const QByteArray &bytes)
{
    return NameList(bytes, false);
}

NameList NameList::ofFile(const QString &path)
{
    NameList list;
    list.m_lines = std::make_shared<Lines>();
    list.m_lines->path = path;
    return list;
}

NameList::NameList(const QByteArray &bytes, bool text)
    : m_text(text)
{
    if (!bytes.isEmpty()) {
        m_lines = std::make_shared<Lines>();
        m_lines->bytes = bytes;
    }
}

namespace {

// The bytes of an open file, at most `max`. A list is some hundreds of pages of
// memory, and each page the read writes first would cost a fault of its own:
// the system is asked to make them all at once beforehand (where it cannot,
// the read makes them as before).
QByteArray readWhole(QFile &file, qint64 max)
{
    const qint64 size = file.size();
    if (size <= 0 || size > max)   // (a file that does not tell its size, or too long a one)
        return file.read(max);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    makePagesPresent(bytes.data(), std::size_t(bytes.size()));
    const qint64 got = file.read(bytes.data(), size);
    if (got <= 0)
        return QByteArray();
    bytes.truncate(qsizetype(got));   // a file cut short while it was read
    return bytes;
}

} // namespace

const NameList::Lines &NameList::found() const
{
    if (!m_lines) {
        static const Lines none;
        return none;
    }
    std::call_once(m_lines->found, [this] {
        Lines &found = *m_lines;
        if (!found.path.isEmpty()) {
            QFile file(found.path);
            if (file.open(QIODevice::ReadOnly))
                found.bytes = readWhole(file, MaxNameListBytes);
        }
        const QByteArray &bytes = found.bytes;
        qsizetype skip = 0;
        qsizetype size = bytes.size();
        if (m_text) {
            found.encoding = Encoding::Utf8;
        } else if (const qsizetype length = utf8Length(bytes); length >= 0) {
            found.encoding = Encoding::Utf8;
            size = length;
            // A byte-order mark at the start is no part of the text where the
            // decoder leaves it out.
            static const QByteArrayView bom("\xEF\xBB\xBF");
            if (bytes.startsWith(bom) && QString(QStringDecoder(QStringDecoder::Utf8).decode(bom)).isEmpty())
                skip = bom.size();
        } else {
            found.encoding = Encoding::Windows1252;
        }
        // The start of each piece between the "\n"s, as many pieces as the list
        // may hold and one more, then the end of the last piece and its "\n"
        // plus one. (Both encodings keep a "\n" and a "\r" of their own byte: no
        // byte of a longer UTF-8 sequence is below 0x80.)
        QList<quint32> starts;
        starts.reserve(qMin(size / 24, qsizetype(MaxNameListLines)) + 2);
        starts.push_back(quint32(skip));
        bool cut = false;
        // A "\n" at `at`: false once the pieces are more than the list may hold.
        const auto newline = [&](qsizetype at) {
            starts.push_back(quint32(at + 1));
            cut = starts.size() > qsizetype(MaxNameListLines) + 1;
            return !cut;
        };
        const char *const begin = bytes.constData();
        const char *const end = begin + size;
        const auto next = [&](const char *from) {
            return from < end ? static_cast<const char *>(std::memchr(from, '\n', std::size_t(end - from))) : nullptr;
        };
        const char *at = next(begin + skip);
        while (at && newline(at - begin))
            at = next(at + 1);
        if (!cut)
            starts.push_back(quint32(size + 1));
        found.starts = std::move(starts);
        qsizetype count = found.starts.size() - 1;
        if (!cut && lineBytes(found, count - 1).isEmpty())
            --count;
        count = qMin(count, qsizetype(MaxNameListLines));
        found.starts.resize(count + 1);
        if (count == 0)
            found.starts.clear();
    });
    return *m_lines;
}

qsizetype NameList::lineCount() const
{
    const Lines &lines = found();
    return lines.starts.isEmpty() ? 0 : lines.starts.size() - 1;
}

QByteArrayView NameList::lineBytes(const Lines &lines, qsizetype i)
{
    const qsizetype start = lines.starts[i];
    qsizetype end = qsizetype(lines.starts[i + 1]) - 1;
    if (end > start && lines.bytes[end - 1] == '\r')
        --end;
    return QByteArrayView(lines.bytes).sliced(start, end - start);
}

QString NameList::decoded(const Lines &lines, qsizetype i)
{
    const QByteArrayView bytes = lineBytes(lines, i);
    if (lines.encoding == Encoding::Windows1252)
        return fromWindows1252(bytes.toByteArray());
    // A mark at the start of a line is a character of the text (the first
    // line starts after the one the decoding leaves out).
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8.decode(bytes));
}

QString NameList::line(qsizetype i) const
{
    return decoded(found(), i);
}

QStringList NameList::lines() const
{
    const Lines &lines = found();
    QStringList result;
    result.reserve(lineCount());
    for (qsizetype i = 0; i < lineCount(); ++i)
        result.append(decoded(lines, i));
    return result;
}

qsizetype NameList::indexOfLineStartingWith(QStringView prefix, qsizetype from) const
{
    const qsizetype n = prefix.size();
    const qsizetype count = lineCount();
    if (n == 0)
        return from < count ? from : -1;
    const Lines &lines = found();
    if (!isAscii(prefix)) {
        for (qsizetype i = from; i < count; ++i)
            if (decoded(lines, i).startsWith(prefix))
                return i;
        return -1;
    }
    // Plain characters start a line's text where their bytes start its bytes,
    // in either encoding. Compared with the pieces between the "\n"s first,
    // then with the line (its "\r" cut) only where a piece starts with the
    // prefix.
    const QByteArray key = prefix.toLatin1();
    const char *bytes = lines.bytes.constData();
    const quint32 *starts = lines.starts.constData();
    for (qsizetype i = from; i < count; ++i) {
        const char *p = bytes + starts[i];
        if (qsizetype(starts[i + 1] - 1 - starts[i]) < n || p[0] != key[0])
            continue;
        if (std::memcmp(p + 1, key.constData() + 1, std::size_t(n - 1)) == 0 && lineBytes(lines, i).size() >= n)
            return i;
    }
    return -1;
}

qsizetype NameList::indexOfName(QStringView name) const
{
    const qsizetype n = name.size();
    const bool plainName = isAscii(name);
    const Lines &lines = found();
    for (qsizetype i = 0, count = lineCount(); i < count; ++i) {
        const QByteArrayView bytes = lineBytes(lines, i);
        const qsizetype equals = bytes.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArrayView head = bytes.first(equals);
        if (plainName && isAscii(head)) {
            if (equals == n && sameIgnoringCase(head, name))
                return i;
            continue;
        }
        // Other characters are compared as Qt compares them, in the line's text.
        const QString text = decoded(lines, i);
        if (text.size() > n && text[n] == QLatin1Char('=') && !QStringView(text).first(n).contains(u'=')
            && QStringView(text).first(n).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

NameList loadNameList(const QStringList &folders, const QString &fileName)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = findFileNoCase(folder, fileName);
        QFile file(path);
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
            return NameList::ofFile(path);
    }
    return {};
}

void lookupPciNames(const NameList &lines, int vendorId, int deviceId, QString &vendorName,
                    QString &deviceName)
{
    vendorName.clear();
    deviceName.clear();
    if (lines.isEmpty())
        return;
    qsizetype start = 0;
    if (vendorId != 0) {
        const QString key = QStringLiteral("V\t") + hex4(vendorId) + QLatin1Char('\t');
        const qsizetype i = lines.indexOfLineStartingWith(key);
        if (i >= 0) {
            vendorName = lines.line(i).mid(key.size(), 255);
            start = i;
        }
    }
    if (deviceId != 0) {
        const QString key = QStringLiteral("D\t") + hex4(deviceId) + QLatin1Char('\t');
        const qsizetype i = lines.indexOfLineStartingWith(key, start);
        if (i >= 0)
            deviceName = lines.line(i).mid(key.size(), 255);
    }
}

namespace {

// The value of the first name=value line whose name equals `name`, ignoring case.
bool findValue(const NameList &lines, const QString &name, QString &value)
{
    const qsizetype i = lines.indexOfName(name);
    if (i < 0)
        return false;
    value = lines.line(i).mid(name.size() + 1);
    return true;
}

} // namespace

QString lookupUsbName(const NameList &lines, int vendorId, int productId)
{
    QString name;
    if (lines.isEmpty())
        return name;
    QString key = vendorId != 0 ? hex4(vendorId) : QString();
    findValue(lines, key, name);
    if (productId != 0) {
        key += QLatin1Char(':') + hex4(productId);
        findValue(lines, key, name);
    }
    return name;
}

QString lookupMonitorName(const NameList &lines, const QString &model)
{
    QString name;
    if (lines.isEmpty() || model.isEmpty())
        return name;
    findValue(lines, model.toUpper(), name);
    return name;
}

} // namespace velmar::sysinfo
