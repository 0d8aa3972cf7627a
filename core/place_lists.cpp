#include "core/place_lists.h"

#include "platform/cp1252.h"
#include "platform/file_utils.h"
#include "core/file_locations.h"

#include <QFile>

#include <algorithm>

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

namespace {

constexpr QChar DegreeSign = QChar(0xB0);

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Degrees from `pos` up to the next degree sign (first five characters kept),
// then the degree sign and one more character skipped, then the minutes up to
// their mark, one character skipped, and the hemisphere letter.
bool readAngle(const QString &text, qsizetype &pos, int &degrees, int &minutes, QChar &letter)
{
    const qsizetype degree = text.indexOf(DegreeSign, pos);
    if (degree < 0)
        return false;
    bool ok = false;
    degrees = QStringView(text).mid(pos, std::min<qsizetype>(degree - pos, 5)).trimmed().toInt(&ok);
    if (!ok)
        return false;
    pos = degree + 2;
    const qsizetype minutesStart = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    if (pos == minutesStart || pos >= text.size())
        return false;
    minutes = QStringView(text).mid(minutesStart, pos - minutesStart).toInt(&ok);
    if (!ok)
        return false;
    pos += 2;   // the minute mark and one character
    if (pos >= text.size())
        return false;
    letter = text[pos].toUpper();
    ++pos;
    return true;
}

} // namespace

double PlaceCoordinates::latitude() const
{
    const double v = latitudeDegrees + latitudeMinutes / 60.0;
    return northSouth == QLatin1Char('S') ? -v : v;
}

double PlaceCoordinates::longitude() const
{
    const double v = longitudeDegrees + longitudeMinutes / 60.0;
    return eastWest == QLatin1Char('W') ? -v : v;
}

std::optional<PlaceCoordinates> ParsePlaceCoordinates(const QString &coords)
{
    PlaceCoordinates c;
    qsizetype pos = 1;   // the filler character in front of the latitude
    if (!readAngle(coords, pos, c.latitudeDegrees, c.latitudeMinutes, c.northSouth))
        return std::nullopt;
    if (c.northSouth != QLatin1Char('N') && c.northSouth != QLatin1Char('S'))
        return std::nullopt;
    while (pos < coords.size() && !isDigit(coords[pos]))
        ++pos;
    if (!readAngle(coords, pos, c.longitudeDegrees, c.longitudeMinutes, c.eastWest))
        return std::nullopt;
    if (c.eastWest != QLatin1Char('E') && c.eastWest != QLatin1Char('W'))
        return std::nullopt;
    return c;
}

std::optional<TimeZoneInformation> ParsePlaceRule(const QString &rule)
{
    constexpr int RuleLength = 47;
    if (rule.size() < RuleLength)
        return std::nullopt;
    bool ok = true;
    auto field = [&](int column, int width) {
        bool fieldOk = false;
        const int v = QStringView(rule).mid(column - 1, width).trimmed().toInt(&fieldOk);
        ok = ok && fieldOk;
        return v;
    };
    auto change = [&](int column) {
        SystemTime t;
        t.wYear = field(column, 1);
        t.wMonth = field(column + 1, 2);
        t.wDayOfWeek = field(column + 3, 1);
        t.wDay = field(column + 4, 2);
        t.wHour = field(column + 6, 2);
        t.wMinute = field(column + 8, 2);
        t.wSecond = field(column + 10, 2);
        t.wMilliseconds = field(column + 12, 4);
        return t;
    };
    TimeZoneInformation zone;
    zone.Bias = field(1, 5);
    zone.StandardDate = change(6);
    zone.StandardBias = field(22, 5);
    zone.DaylightDate = change(27);
    zone.DaylightBias = field(43, 5);
    if (!ok)
        return std::nullopt;
    return zone;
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
    // The windows that list places read the file at every opening: the same
    // bytes give the same list, split once.
    struct Read {
        QString path;
        QByteArray bytes;
        PlaceList list;
        QString damage;
    };
    static Read lastRead[2];
    Read &last = lastRead[variant == PlaceListVariant::WorldTime ? 1 : 0];
    if (!last.bytes.isNull() && last.path == path && last.bytes == bytes) {
        if (error)
            *error = last.damage;
        return last.list;
    }
    const QString text = decodeTextBytes(bytes);
    const QStringList lines = splitLines(text);
    // A file cut short ends within its last line; a damaged line has no
    // coordinates or no rules. Said once, for the first such line; every line
    // still keeps its entry, so box item i and list entry i stay one place.
    QString damage;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        damage = QStringLiteral("it ends within line %1").arg(lines.size());
    PlaceList list;
    list.names.reserve(lines.size());
    list.coords.reserve(lines.size());
    list.rests.reserve(lines.size());
    // The world-time window leaves the first line out.
    const qsizetype first = variant == PlaceListVariant::WorldTime ? 1 : 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PlaceLine place = splitPlaceLine(lines.at(i));
        if (damage.isEmpty() && !lines.at(i).trimmed().isEmpty()
            && (!ParsePlaceCoordinates(place.coords) || !lines.at(i).contains(PlaceRuleSeparator)))
            damage = QStringLiteral("line %1 is not a place with its coordinates and time-zone rules").arg(i + 1);
        if (i < first)
            continue;
        list.names.append(std::move(place.name));
        list.coords.append(std::move(place.coords));
        list.rests.append(std::move(place.rest));
    }
    const QString message = damage.isEmpty() ? QString() : damagedFileMessage(path, damage);
    if (error)
        *error = message;
    last = Read{path, bytes, list, message};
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
