#include "reference/gauges/gauge_file.h"

#include "core/global.h"
#include "platform/file_utils.h"
#include "platform/number_format.h"

#include <QFile>

namespace velmar::gauges {

namespace {

// The lines of the file (CR LF or LF), read at once and closed again.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GaugeFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QString text = decodeTextBytes(file.readAll());
    file.close();
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the line end of the last line opens no line
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// Line n (1-based); empty past the end.
QString lineAt(const QStringList &lines, int n)
{
    return n >= 1 && n <= lines.size() ? lines.at(n - 1) : QString();
}

} // namespace

GaugeFileError::GaugeFileError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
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

QStringList readGaugeRecord(const QString &path, int k, QChar decimalSeparator)
{
    const QStringList lines = readLines(path);
    QStringList record;
    const int first = gaugeRecordFirstLine(k);
    for (int i = 0; i < GaugeRecordLines; ++i) {
        QString line = lineAt(lines, first + i);
        if (decimalSeparator == QLatin1Char(','))
            line.replace(QLatin1Char('.'), QLatin1Char(','));
        record.append(line);
    }
    return record;
}

DrillRecord readDrillRecord(const QString &path, int j)
{
    const QStringList lines = readLines(path);
    const int first = GaugeSectionLines + DrillRecordLines * j + 1;
    return {lineAt(lines, first), lineAt(lines, first + 1), lineAt(lines, first + 2)};
}

bool parseDiameter(const QString &line, long double &inches)
{
    QString text = line.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::string s = text.toStdString();
    return parseNumber(s, '.', inches) == ParseStatus::Ok;
}

ClosestDrills closestDrills(const QString &path, long double size)
{
    const QStringList lines = readLines(path);
    ClosestDrills found;
    // Every record is looked at once: the scan ends with the file.
    for (int first = GaugeSectionLines + 1; first + 1 <= lines.size(); first += DrillRecordLines) {
        long double d = 0;
        if (!parseDiameter(lineAt(lines, first + 1), d))
            continue;
        const QString designation = lineAt(lines, first);
        if (d <= size) {
            found.smaller = d;
            found.smallerBit = designation;
        }
        if (d >= size) {
            found.largerFound = true;
            found.larger = d;
            found.largerBit = designation;
            break;
        }
    }
    return found;
}

} // namespace velmar::gauges
