#include "core/place_lists.h"

#include "platform/cp1252.h"
#include "platform/file_utils.h"
#include "core/global.h"

#include <QFile>

namespace velmar {

namespace {

const QString FileName = QStringLiteral("LatLong.sto");

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line end closes the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

PlaceLine splitPlaceLine(const QString &fullLine)
{
    const QString line = fullLine.left(PlaceLineLength);
    PlaceLine place;
    const qsizetype blanks = line.indexOf(QStringLiteral("    "));
    if (blanks < 0) {
        place.name = line;
        return place;
    }
    // The name keeps one blank. The digit search starts at the fifth character after
    // the start of the four blanks; the one right after them is not looked at.
    place.name = line.left(blanks + 1);
    qsizetype digit = -1;
    for (qsizetype i = blanks + 5; i < line.size(); ++i) {
        if (line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9')) {
            digit = i;
            break;
        }
    }
    if (digit < 0)
        return place;
    const qsizetype separator = line.indexOf(PlaceRuleSeparator, digit);
    const qsizetype coordsStart = digit - 1;
    if (separator < 0) {
        place.coords = line.mid(coordsStart);
        return place;
    }
    place.coords = line.mid(coordsStart, separator - coordsStart);
    place.rest = line.mid(separator + 1);
    return place;
}

std::optional<PlaceList> loadPlaceList(const QString &programFolder, PlaceListVariant variant, QString *error)
{
    const QString path = findFileNoCase(withTrailingSlash(programFolder), FileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QStringList lines = splitLines(decodeTextBytes(bytes));
    if (variant == PlaceListVariant::WorldTime && !lines.isEmpty())
        lines.removeFirst();
    PlaceList list;
    for (const QString &line : lines) {
        PlaceLine place = splitPlaceLine(line);
        list.names.append(place.name);
        list.coords.append(place.coords);
        list.rests.append(place.rest);
    }
    return list;
}

std::optional<QStringList> loadLocationLists(PlaceListVariant variant, QString *error)
{
    LocationCoords.clear();
    LocationRest.clear();
    const QString folder = ProgramDir.isEmpty() ? executableFolder() : ProgramDir;
    std::optional<PlaceList> list = loadPlaceList(folder, variant, error);
    if (!list)
        return std::nullopt;
    LocationCoords = list->coords;
    LocationRest = list->rests;
    return list->names;
}

} // namespace velmar
