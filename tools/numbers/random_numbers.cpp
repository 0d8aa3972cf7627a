#include "tools/numbers/random_numbers.h"

#include "platform/number_format.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace velmar::numbers {

namespace {

std::function<std::uint32_t()> &seedSource()
{
    static std::function<std::uint32_t()> source;
    return source;
}

long long powerOfTen(int places)
{
    long long p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

// 10^places x value, rounded to a whole number; kept well inside 64 bits.
long long scaledWhole(long double value, int places)
{
    constexpr long double Limit = 1e15L;
    long double v = value * static_cast<long double>(powerOfTen(places));
    if (!std::isfinite(v))
        v = v < 0 ? -Limit : Limit;
    v = std::clamp(v, -Limit, Limit);
    return std::llround(v);
}

} // namespace

void RandomGenerator::seed(std::uint32_t s)
{
    if (s == 0)
        s = 0xFFFFFFFFu;
    std::uint32_t words[5];
    for (std::uint32_t &w : words) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        w = s;
    }
    for (int i = 0; i < 4; ++i)
        m_x[i] = words[i];
    m_carry = words[4];
    for (int i = 0; i < 19; ++i)
        next();
}

double RandomGenerator::next()
{
    const std::uint64_t sum = std::uint64_t(2111111111u) * m_x[3] + std::uint64_t(1492u) * m_x[2]
                            + std::uint64_t(1776u) * m_x[1] + std::uint64_t(5115u) * m_x[0] + m_carry;
    m_x[3] = m_x[2];
    m_x[2] = m_x[1];
    m_x[1] = m_x[0];
    m_x[0] = static_cast<std::uint32_t>(sum);
    m_carry = static_cast<std::uint32_t>(sum >> 32);
    return m_x[0] * (1.0 / 4294967296.0);
}

long long RandomGenerator::inRange(long long lo, long long hi)
{
    if (hi <= lo)
        return lo;
    const long long span = hi - lo;
    long long k = static_cast<long long>(next() * static_cast<double>(span));
    return lo + std::min(k, span - 1);
}

std::uint32_t randomSeed()
{
    if (seedSource())
        return seedSource()();
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void setRandomSeedSource(std::function<std::uint32_t()> source)
{
    seedSource() = std::move(source);
}

int randomCellsPerLine(int length)
{
    constexpr int PerLine[] = {36, 36, 18, 12, 9, 7, 6, 5, 5, 4};
    return length >= 0 && length < int(std::size(PerLine)) ? PerLine[length] : 36;
}

QString randomCell(const QString &number, int length)
{
    QString cell = number.startsWith(QLatin1Char('-')) ? number : QLatin1Char(' ') + number;
    const int width = 2 * length;
    if (cell.size() < width)
        cell += QString(width - cell.size(), QLatin1Char(' '));
    return cell;
}

QStringList randomLines(const QStringList &cells, int perLine)
{
    QStringList lines;
    if (perLine < 1)
        perLine = 1;
    QString line;
    int inLine = 0;
    for (const QString &cell : cells) {
        line += cell;
        if (++inLine == perLine) {
            lines.append(line);
            line.clear();
            inLine = 0;
        }
    }
    if (inLine > 0)
        lines.append(line);
    return lines;
}

QString randomNumberText(long long k, int places, char decimalSeparator)
{
    const bool negative = k < 0;
    QString digits = QString::number(negative ? -k : k);
    if (places > 0) {
        if (digits.size() <= places)
            digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
        QString whole = digits.left(digits.size() - places);
        QString decimals = digits.right(places);
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        digits = decimals.isEmpty() ? whole : whole + QLatin1Char(decimalSeparator) + decimals;
    }
    if (negative && digits != QLatin1String("0"))
        digits.prepend(QLatin1Char('-'));
    return digits;
}

RandomRange randomRange(const RandomRequest &request)
{
    return {scaledWhole(request.minimum, request.places), scaledWhole(request.maximum, request.places)};
}

QString randomLimitMessage(const RandomRequest &request)
{
    const long double limit = maximumLimitForPlaces(request.places);
    const QLocale locale;
    for (const auto &[value, what] : {std::pair(request.minimum, "Minimum random value"),
                                      std::pair(request.maximum, "Maximum random value")})
        if (!(value >= -limit && value <= limit))
            return QStringLiteral("%1 must be between %2 and %3.")
                .arg(QLatin1String(what), locale.toString(-qlonglong(limit)), locale.toString(qlonglong(limit)));
    return {};
}

RandomRefusal randomRefusal(const RandomRequest &request)
{
    if (!randomLimitMessage(request).isEmpty())
        return RandomRefusal::BeyondLimit;
    if (request.maximum < request.minimum)
        return RandomRefusal::MaximumBelowMinimum;
    const RandomRange range = randomRange(request);
    if (range.hi < range.lo)
        return RandomRefusal::MaximumBelowMinimum;
    if (request.unique && request.count > range.size())
        return RandomRefusal::TooManyUnique;
    return RandomRefusal::None;
}

QStringList drawRandomNumbers(const RandomRequest &request, RandomGenerator &generator, char decimalSeparator)
{
    QStringList numbers;
    if (randomRefusal(request) != RandomRefusal::None || request.count <= 0)
        return numbers;
    const RandomRange range = randomRange(request);
    std::set<long long> drawn;
    for (int i = 0; i < request.count; ++i) {
        long long k;
        if (request.unique) {
            // The j-th of the values not drawn yet: every draw places a number.
            const long long free = range.size() - static_cast<long long>(drawn.size());
            k = range.lo + generator.inRange(0, free);
            for (long long used : drawn)
                if (used <= k)
                    ++k;
                else
                    break;
            drawn.insert(k);
        } else {
            k = generator.inRange(range.lo, range.hi + 1);
        }
        numbers.append(randomNumberText(k, request.places, decimalSeparator));
    }
    return numbers;
}

QStringList sortRandomCells(const QStringList &cells, int places, char decimalSeparator)
{
    struct Keyed {
        long long key;
        QString cell;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(cells.size());
    for (const QString &cell : cells) {
        long double v = 0;
        if (parseNumber(cell.trimmed().toStdString(), decimalSeparator, v) != ParseStatus::Ok)
            v = 0;
        keyed.push_back({scaledWhole(v, places), cell});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    QStringList sorted;
    for (const Keyed &k : keyed)
        sorted.append(k.cell);
    return sorted;
}

int placesLimitForMaximum(long double maximum, int current)
{
    int limit = current;
    constexpr long double Thresholds[] = {999, 9999, 99999, 999999, 9999999, 99999999, 999999999};
    for (int i = 0; i < int(std::size(Thresholds)); ++i)
        if (maximum >= Thresholds[i])
            limit = 6 - i;
    return limit;
}

long double maximumLimitForPlaces(int places)
{
    places = std::clamp(places, 0, 6);
    return static_cast<long double>(powerOfTen(9 - places) - 1);
}

Report randomReport(const RandomReportTexts &t)
{
    const QStringList six = {
        QStringLiteral("Minimum random value: ") + t.minimum,
        QStringLiteral("Maximum random value: ") + t.maximum,
        QStringLiteral("Number to generate: ") + t.count,
        QStringLiteral("Decimal places: ") + t.places,
        t.unique ? QStringLiteral("Unique Numbers: Yes") : QStringLiteral("Unique Numbers: No"),
        t.sorted ? QStringLiteral("Sorted: Yes") : QStringLiteral("Sorted: No"),
    };
    QStringList data;
    for (const QString &line : t.data)
        if (!line.isEmpty())
            data.append(line);
    const QStringList blanks = {QStringLiteral(" "), QStringLiteral(" ")};
    const QStringList titled = QStringList{QStringLiteral("RANDOM NUMBER GENERATION"), QStringLiteral(" ")} + six
                             + blanks + data;
    return Report{
        .clipboard = QStringList{QStringLiteral(" RANDOM NUMBER GENERATION")} + six + blanks + data,
        .file = titled,
        .printer = titled,
        .leadIn = LeadIn::Standard,
    };
}

// ---- The window's sheet -------------------------------------------------------------

namespace {

constexpr int RandomFieldLength = 9;

// A field's number: empty counts as 0, a number outside the range as typed.
std::optional<long double> requestedValue(const Sheet &s, const char *name)
{
    const QString field = QString::fromLatin1(name);
    if (s.isEmpty(field))
        return 0;
    if (const Number n = s[field])
        return *n;
    long double v = 0;
    if (Sheet::readNumber(s.text(field), s.separator(), v))
        return v;
    return std::nullopt;
}

} // namespace

std::optional<RandomRequest> randomRequest(const Sheet &s)
{
    const auto minimum = requestedValue(s, "RandMin");
    const auto maximum = requestedValue(s, "RandMax");
    if (!minimum || !maximum)
        return std::nullopt;
    return RandomRequest{.minimum = *minimum, .maximum = *maximum, .count = s.index("GenNumber"),
                         .places = s.index("Places"), .unique = s.isOn("Unique")};
}

int randomMaximumLength(const Sheet &s)
{
    const QString name = QStringLiteral("RandMax");
    if (const Number v = s[name])
        return int(Sheet::numberText(*v, s.index("Places"), s.separator()).size());
    return int(s.text(name).size());
}

QStringList randomListLines(const Sheet &s, const QStringList &cells)
{
    return randomLines(cells, randomCellsPerLine(randomMaximumLength(s)));
}

bool randomPlacesChanged(Sheet &s)
{
    const int places = s.index("Places");
    bool restarted = false;
    for (const char *name : {"RandMax", "RandMin"}) {
        const Number v = s[name];
        if (!v)
            continue;
        const QString shown = Sheet::numberText(*v, places, s.separator());
        long double rounded = 0;
        if (shown.size() > RandomFieldLength || !Sheet::readNumber(shown, s.separator(), rounded)) {
            s.set(name, 0);
            restarted = true;
        } else {
            s.set(name, rounded);   // as the field shows it with the new decimals
        }
    }
    return restarted;
}

} // namespace velmar::numbers
