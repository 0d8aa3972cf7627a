#include "reference/gauges/gauge_file.h"

#include "core/file_locations.h"
#include "platform/file_utils.h"
#include "platform/number_format.h"

#include <QFile>

#include <algorithm>
#include <charconv>

namespace velmar::gauges {

namespace {

void appendNumber(QString &text, int n)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(QLatin1String(digits, int(end - digits)));
}

// Throws the message of a file cut short when line `last` is not whole:
// "... before the end of <record> <number> (lines <first> to <last>)", or of
// the drill section where no record is named. (Made in one string: a file cut
// short is told of at every read.)
void needWhole(const GaugeFile &file, int last, const char *record = nullptr, int number = 0, int first = 0)
{
    if (last <= file.wholeLines)
        return;
    QString what;
    what.reserve(96);
    what.append(file.wholeLines == file.lineCount() ? QLatin1String("it ends after line ")
                                                    : QLatin1String("it ends within line "));
    appendNumber(what, file.lineCount());
    what.append(QLatin1String(", before the end of "));
    if (record) {
        what.append(QLatin1String(record));
        what.append(QLatin1Char(' '));
        appendNumber(what, number);
        what.append(QLatin1String(" (lines "));
        appendNumber(what, first);
        what.append(QLatin1String(" to "));
        appendNumber(what, last);
        what.append(QLatin1Char(')'));
    } else {
        what.append(QLatin1String("the drill section"));
    }
    throw GaugeFileError(damagedFileMessage(file.path, what));
}

} // namespace

GaugeFileError::GaugeFileError(const QString &message)
    : m_message(message)
{
}

const char *GaugeFileError::what() const noexcept
{
    if (m_what.isNull())
        m_what = m_message.toUtf8();
    return m_what.constData();
}

QString gaugeFilePath()
{
    const QString folder = ProgramDir.isEmpty() ? executableFolder() : ProgramDir;
    return findFileNoCase(folder, GaugeFileName);
}

int gaugeRecordFirstLine(int k)
{
    return k == 0 ? 1 : 13 * k + 2;
}

QStringView GaugeFile::line(int n) const
{
    if (n < 1 || n > lineCount())
        return {};
    const auto [start, length] = lineSpans[std::size_t(n - 1)];
    return QStringView(text).mid(start, length);
}

GaugeFile gaugeFileOf(const QString &path, const QByteArray &bytes)
{
    // The lines are found in the text, not copied out of it: the file is read
    // once, and its thousand lines cost no string each.
    GaugeFile file;
    file.path = path;
    file.text = decodeTextBytes(bytes);
    const QStringView text(file.text);
    file.lineSpans.reserve(std::size_t(text.count(QLatin1Char('\n'))) + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // The line end of the last line opens no line.
        if (end < 0 && start == text.size())
            break;
        qsizetype length = (end < 0 ? text.size() : end) - start;
        if (length > 0 && text[start + length - 1] == QLatin1Char('\r'))
            --length;
        file.lineSpans.emplace_back(start, length);
        if (end < 0) {
            file.wholeLines = file.lineCount() - 1;   // the last line has no line end
            return file;
        }
        start = end + 1;
    }
    file.wholeLines = file.lineCount();
    return file;
}

GaugeFile readGaugeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GaugeFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return gaugeFileOf(path, file.readAll());
}

QStringList gaugeRecord(const GaugeFile &file, int k, QChar decimalSeparator)
{
    const int first = gaugeRecordFirstLine(k);
    needWhole(file, first + GaugeRecordLines - 1, "gauge record", k, first);
    QStringList record;
    record.reserve(GaugeRecordLines);
    for (int i = 0; i < GaugeRecordLines; ++i) {
        QString line = file.line(first + i).toString();
        if (decimalSeparator == QLatin1Char(','))
            line.replace(QLatin1Char('.'), QLatin1Char(','));
        record.append(line);
    }
    return record;
}

QStringList readGaugeRecord(const QString &path, int k, QChar decimalSeparator)
{
    return gaugeRecord(readGaugeFile(path), k, decimalSeparator);
}

DrillRecord drillRecord(const GaugeFile &file, int j)
{
    const int first = GaugeSectionLines + DrillRecordLines * j + 1;
    needWhole(file, first + DrillRecordLines - 1, "drill record", j, first);
    return {file.line(first).toString(), file.line(first + 1).toString(), file.line(first + 2).toString()};
}

DrillRecord readDrillRecord(const QString &path, int j)
{
    return drillRecord(readGaugeFile(path), j);
}

int drillRecordCount(const GaugeFile &file)
{
    return std::max(0, (file.wholeLines - GaugeSectionLines) / DrillRecordLines);
}

bool parseDiameter(QStringView line, long double &inches)
{
    // The file's "." or the user's ",": one "," at most in a number, so
    // whichever is there is the separator.
    line = line.trimmed();
    return parseNumber(line, line.contains(QLatin1Char(',')) ? ',' : '.', inches) == ParseStatus::Ok;
}

ClosestDrills closestDrills(const GaugeFile &file, long double size)
{
    ClosestDrills found;
    // Every whole record is looked at once: the scan ends with the file.
    const int records = drillRecordCount(file);
    int smaller = 0;   // the line of the designation of the smaller drill, 0 for none
    for (int j = 0; j < records; ++j) {
        const int first = GaugeSectionLines + DrillRecordLines * j + 1;
        long double d = 0;
        if (!parseDiameter(file.line(first + 1), d))
            continue;
        if (d <= size) {
            found.smaller = d;
            smaller = first;
        }
        if (d >= size) {
            found.smallerBit = file.line(smaller).toString();
            found.largerFound = true;
            found.larger = d;
            found.largerBit = file.line(first).toString();
            return found;
        }
    }
    found.smallerBit = file.line(smaller).toString();
    // The end: a file cut short may have lost the drill asked for.
    const int end = GaugeSectionLines + DrillRecordLines * records;
    if (file.lineCount() > end || records == 0)
        needWhole(file, end + DrillRecordLines);
    return found;
}

ClosestDrills closestDrills(const QString &path, long double size)
{
    return closestDrills(readGaugeFile(path), size);
}

} // namespace velmar::gauges
