#include "platform/ini_file.h"

#include "platform/file_utils.h"

#include <QFile>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace velmar {

namespace {

struct Lines {
    std::vector<QString> lines;
};

Lines load(const QString &path)
{
    Lines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString text = decodeTextBytes(file.readAll());
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (QString line : parts) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        result.lines.push_back(line);
    }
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

std::optional<QString> lookup(const QString &path, const QString &section, const QString &key)
{
    const Lines l = load(path);
    const SectionRange r = findSection(l, section);
    const int i = findKey(l, r, key);
    if (i < 0)
        return std::nullopt;
    return keyValue(l.lines[i])->second;
}

void save(const QString &path, const Lines &l)
{
    QByteArray bytes;
    for (const QString &line : l.lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (!writeFileAtomically(path, bytes))
        throw IniWriteError(path);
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

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto value = lookup(m_path, section, key);
    if (!value)
        return defaultValue.left(MaxValueLength);
    return value->left(MaxValueLength);
}

bool IniFile::parseInteger(const QString &text, int &value)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$'))) {
        v = t.mid(1).toLongLong(&ok, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        v = t.mid(2).toLongLong(&ok, 16);
    } else if (t.startsWith(QLatin1String("-$")) || t.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
        v = -t.mid(t.indexOf(QLatin1Char('$')) >= 0 ? 2 : 3).toLongLong(&ok, 16);
    } else {
        v = t.toLongLong(&ok, 10);
    }
    if (!ok)
        return false;
    // Hexadecimal values may stand for the bit pattern of a 32-bit integer
    // ("$FFFFFFFF" is -1); decimal values must fit as they are.
    if (v > 0xFFFFFFFFLL || v < -2147483648LL)
        return false;
    if (v > 2147483647LL) {
        if (!t.contains(QLatin1Char('$')) && !t.contains(QLatin1String("0x"), Qt::CaseInsensitive))
            return false;
        v -= 0x100000000LL;
    }
    value = static_cast<int>(v);
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto value = lookup(m_path, section, key);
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
    Lines l = load(m_path);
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
    save(m_path, l);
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
    return findSection(load(m_path), section).header >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return lookup(m_path, section, key).has_value();
}

QStringList IniFile::readSection(const QString &section) const
{
    const Lines l = load(m_path);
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
    for (const QString &line : load(m_path).lines)
        if (const auto name = sectionName(line))
            names << *name;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    Lines l = load(m_path);
    const SectionRange r = findSection(l, section);
    if (r.header < 0)
        return;
    l.lines.erase(l.lines.begin() + r.header, l.lines.begin() + r.end);
    save(m_path, l);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Lines l = load(m_path);
    const int i = findKey(l, findSection(l, section), key);
    if (i < 0)
        return;
    l.lines.erase(l.lines.begin() + i);
    save(m_path, l);
}

} // namespace velmar
