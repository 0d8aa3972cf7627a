#include "calculators/construction/tank.h"

#include "calculators/construction/construction_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar::construction {

namespace {

constexpr long double TankNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double TankPi = 3.14159265358979323846264338327950288L;
constexpr long double CubicFeetPerCubicYard = 27;
constexpr long double LitersPerCubicMeter = 1000;
constexpr int SearchSteps = 200;           // halvings of a bisection: far below any shown digit
constexpr int WideningSteps = 20000;       // doublings of the diameter search's upper end

// Names of a page's fields: three dimensions (length, width or diameter,
// height; a vertical page has no length) and three volumes. Imperial
// dimensions are "<X>Feet"/"<X>Inches" pairs.
struct PageNames {
    const char *page;
    bool imperial;
    const char *length;     // null on the vertical pages
    const char *across;     // diameter or width
    const char *height;
    const char *volumes[3]; // cubic feet, cubic yards, US gallons; or cubic metres, litres, UK gallons
};

constexpr PageNames Pages[] = {
    {"VerticalImperialSheet", true, nullptr, "VID", "VIH", {"VICubicFeetEdit", "VICubicYardsEdit", "VIUSGallonsEdit"}},
    {"VerticalMetricSheet", false, nullptr, "VMD", "VMH", {"VMCubicMetersEdit", "VMLitersEdit", "VMUKGallonsEdit"}},
    {"HorizontalImperialSheet", true, "HIL", "HID", "HIH", {"HICubicFeetEdit", "HICubicYardsEdit", "HIUSGallonsEdit"}},
    {"HorizontalMetricSheet", false, "HML", "HMD", "HMH", {"HMCubicMetersEdit", "HMLitersEdit", "HMUKGallonsEdit"}},
    {"RectangularImperialSheet", true, "RIL", "RIW", "RIH", {"RICubicFeetEdit", "RICubicYardsEdit", "RIUSGallonsEdit"}},
    {"RectangularMetricSheet", false, "RML", "RMW", "RMH", {"RMCubicMetersEdit", "RMLitersEdit", "RMUKGallonsEdit"}},
};

const PageNames &namesOf(TankPage page)
{
    return Pages[int(page)];
}

QString name(const char *prefix, const char *suffix)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

// A value for Solve: an empty field counts as 0, a value still to be found.
long double given(const Sheet &s, const QString &field)
{
    return s[field].valueOr(0);
}

// A dimension as the page shows it: feet + inches / 12, or metres.
long double dimension(const Sheet &s, const PageNames &p, const char *prefix)
{
    if (p.imperial)
        return given(s, name(prefix, "FeetEdit")) + given(s, name(prefix, "InchesEdit")) / 12;
    return given(s, name(prefix, "MetersEdit"));
}

void setDimension(Sheet &s, const PageNames &p, const char *prefix, long double value)
{
    if (p.imperial) {
        const FeetAndInches fi = splitFeetAndInches(value);
        s.set(name(prefix, "FeetEdit"), fi.feet);
        s.set(name(prefix, "InchesEdit"), fi.inches);
    } else {
        s.set(name(prefix, "MetersEdit"), value);
    }
}

// The three volume fields from a volume in cubic feet or cubic metres.
void setVolumes(Sheet &s, const PageNames &p, long double volume)
{
    if (p.imperial) {
        s.set(p.volumes[0], volume);
        s.set(p.volumes[1], volume / CubicFeetPerCubicYard);
        s.set(p.volumes[2], volume * TankUSGallonsPerCubicFoot);
    } else {
        s.set(p.volumes[0], volume);
        s.set(p.volumes[1], volume * LitersPerCubicMeter);
        s.set(p.volumes[2], volume / CubicMetersPerUKGallon);
    }
}

// The page's gallons (US or UK) per cubic foot or cubic metre.
long double gallonsPerVolumeUnit(const PageNames &p)
{
    return p.imperial ? TankUSGallonsPerCubicFoot : 1 / CubicMetersPerUKGallon;
}

// The solves of the pages: the error to show, empty when solved, none when too
// little is given to find anything.
using Solved = std::optional<QString>;

Solved solveVertical(Sheet &s, const PageNames &p)
{
    const long double d = dimension(s, p, p.across);
    const long double h = dimension(s, p, p.height);
    const long double v = given(s, QString::fromLatin1(p.volumes[0]));
    if (h != 0 && d != 0) {
        setVolumes(s, p, (d / 2) * (d / 2) * TankPi * h);
    } else if (h != 0 && v != 0) {
        const long double square = v / (TankPi * h);
        if (square >= 0)
            setDimension(s, p, p.across, 2 * std::sqrt(square));
    } else if (d != 0 && v != 0) {
        setDimension(s, p, p.height, v / ((d / 2) * (d / 2) * TankPi));
    } else {
        return std::nullopt;
    }
    return QString();
}

Solved solveRectangular(Sheet &s, const PageNames &p)
{
    const long double dims[3] = {dimension(s, p, p.height), dimension(s, p, p.across), dimension(s, p, p.length)};
    const char *prefixes[3] = {p.height, p.across, p.length};
    const long double v = given(s, QString::fromLatin1(p.volumes[0]));
    int zeros = 0;
    int missing = -1;
    for (int i = 0; i < 3; ++i)
        if (dims[i] == 0 && missing < 0) {
            missing = i;
            ++zeros;
        } else if (dims[i] == 0) {
            ++zeros;
        }
    if (zeros == 0) {
        setVolumes(s, p, dims[0] * dims[1] * dims[2]);
    } else if (zeros == 1 && v != 0) {
        long double others = 1;
        for (int i = 0; i < 3; ++i)
            if (i != missing)
                others *= dims[i];
        setDimension(s, p, prefixes[missing], v / others);
    } else {
        return std::nullopt;
    }
    return QString();
}

// Gallons (US on the imperial page, UK on the metric) in a horizontal cylinder.
long double horizontalGallons(const PageNames &p, long double length, long double diameter, long double height)
{
    const std::optional<long double> area = segmentArea(diameter, height);
    return area ? length * *area * gallonsPerVolumeUnit(p) : TankNaN;
}

// Bisection on a volume that grows with x from lo to hi.
template <class F>
long double bisect(F volumeAt, long double lo, long double hi, long double target)
{
    for (int i = 0; i < SearchSteps && lo < hi; ++i) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        (volumeAt(mid) < target ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

Solved solveHorizontal(Sheet &s, const PageNames &p)
{
    const long double L = dimension(s, p, p.length);
    const long double D = dimension(s, p, p.across);
    const long double H = dimension(s, p, p.height);
    const long double G = given(s, QString::fromLatin1(p.volumes[2]));
    if (D < H && D != 0)
        return QString::fromLatin1(TankHeightAboveDiameter);

    if (L == 0) {
        // The volume grows in proportion with the length.
        if (D == 0 || H == 0 || G == 0)
            return std::nullopt;
        const long double perLength = horizontalGallons(p, 1, D, H);
        if (perLength > 0)
            setDimension(s, p, p.length, G / perLength);
    } else if (D == 0) {
        // No diameter below the liquid height; the volume grows with the diameter.
        if (H == 0 || G == 0)
            return std::nullopt;
        auto volumeAt = [&](long double d) { return horizontalGallons(p, L, d, H); };
        const long double least = volumeAt(H);
        if (G < least - TankTolerance)
            return QString::fromLatin1(TankDiameterBelowHeight);
        if (G <= least) {
            setDimension(s, p, p.across, H);
            return QString();
        }
        long double hi = 2 * H;
        for (int i = 0; i < WideningSteps && std::isfinite(hi) && volumeAt(hi) < G; ++i)
            hi *= 2;
        if (!std::isfinite(hi) || !(volumeAt(hi) >= G))
            return QString::fromLatin1(TankNoDiameter);
        setDimension(s, p, p.across, bisect(volumeAt, H, hi, G));
    } else if (H == 0) {
        // No height above the diameter; the volume grows with the height.
        if (G == 0)
            return std::nullopt;
        auto volumeAt = [&](long double h) { return horizontalGallons(p, L, D, h); };
        const long double full = volumeAt(D);
        if (G > full + TankTolerance)
            return QString::fromLatin1(TankVolumeAboveFull);
        setDimension(s, p, p.height, G >= full ? D : bisect(volumeAt, 0, D, G));
    } else {
        const std::optional<long double> area = segmentArea(D, H);
        if (area)
            setVolumes(s, p, L * *area);
    }
    return QString();
}

} // namespace

std::optional<TankPage> tankPageFromName(const QString &pageName)
{
    for (int i = 0; i < 6; ++i)
        if (pageName == QLatin1String(Pages[i].page))
            return TankPage(i);
    return std::nullopt;
}

const char *tankPageName(TankPage page)
{
    return namesOf(page).page;
}

TankShape tankShape(TankPage page)
{
    switch (page) {
    case TankPage::VerticalImperial:
    case TankPage::VerticalMetric:
        return TankShape::Vertical;
    case TankPage::HorizontalImperial:
    case TankPage::HorizontalMetric:
        return TankShape::Horizontal;
    default:
        return TankShape::Rectangular;
    }
}

std::span<const char *const, 3> tankVolumeFields(TankPage page)
{
    return namesOf(page).volumes;
}

FeetAndInches splitFeetAndInches(long double feet)
{
    const WholeAndPart fi = splitCarried(feet, 12, 2);
    return {fi.whole, fi.part};
}

std::optional<long double> segmentArea(long double diameter, long double height)
{
    if (!(diameter > 0) || !(height >= 0) || height > diameter)
        return std::nullopt;
    const long double e = std::clamp((diameter - 2 * height) / diameter, -1.0L, 1.0L);
    const long double theta = std::acos(e);
    return diameter * diameter / 4 * (theta - e * std::sin(theta));
}

TankMessage solveTank(Sheet &s)
{
    const TankPage page = TankPage(std::clamp(s.index("TankTabPage"), 0, 5));
    const PageNames &p = namesOf(page);
    // A value out of range has had its message; nothing is solved from it.
    for (const char *prefix : {p.length, p.across, p.height}) {
        if (!prefix)
            continue;
        for (const char *suffix : {"FeetEdit", "InchesEdit", "MetersEdit"})
            if (s.contains(name(prefix, suffix)) && s.state(name(prefix, suffix)) == FieldState::Invalid)
                return {};
    }
    for (const char *volume : p.volumes)
        if (s.state(QString::fromLatin1(volume)) == FieldState::Invalid)
            return {};
    Solved solved;
    switch (page) {
    case TankPage::VerticalImperial:
    case TankPage::VerticalMetric:
        solved = solveVertical(s, p);
        break;
    case TankPage::HorizontalImperial:
    case TankPage::HorizontalMetric:
        solved = solveHorizontal(s, p);
        break;
    case TankPage::RectangularImperial:
    case TankPage::RectangularMetric:
        solved = solveRectangular(s, p);
        break;
    }
    // Too little given: the page's own hint says what Solve needs.
    if (!solved)
        return {s.text(QString::fromLatin1(p.page) + QStringLiteral("Hint")), true};
    return {*solved, false};
}

void tankVolumeKeyUp(Sheet &s, const QString &typed)
{
    for (const PageNames &p : Pages) {
        for (int i = 0; i < 3; ++i) {
            if (typed != QLatin1String(p.volumes[i]))
                continue;
            const Number v = s[typed];
            // Each from the field typed in, but on the cylinder pages the
            // imperial cubic feet are written first and the rest follows them.
            const bool cylinderImperial = p.imperial && !QByteArray(p.page).startsWith("Rectangular");
            if (p.imperial) {
                const Number cubicFeet =
                    i == 0 ? v : i == 1 ? v * CubicFeetPerCubicYard : v / TankUSGallonsPerCubicFoot;
                if (i != 0)
                    s.set(p.volumes[0], cubicFeet);
                const Number from = cylinderImperial && i != 0 ? s[p.volumes[0]] : cubicFeet;
                if (i != 1)
                    s.set(p.volumes[1], from / CubicFeetPerCubicYard);
                if (i != 2)
                    s.set(p.volumes[2], from * TankUSGallonsPerCubicFoot);
            } else {
                const Number cubicMeters =
                    i == 0 ? v : i == 1 ? v / LitersPerCubicMeter : v * CubicMetersPerUKGallon;
                if (i != 0)
                    s.set(p.volumes[0], cubicMeters);
                if (i != 1)
                    s.set(p.volumes[1], cubicMeters * LitersPerCubicMeter);
                if (i != 2)
                    s.set(p.volumes[2], cubicMeters / CubicMetersPerUKGallon);
            }
            return;
        }
    }
}

void rectangularMetricLengthKeyUp(Sheet &s)
{
    const PageNames &p = namesOf(TankPage::RectangularMetric);
    const Number l = s["RMLMetersEdit"];
    const Number w = s["RMWMetersEdit"];
    const Number h = s["RMHMetersEdit"];
    if (l && w && h) {
        if (*l != 0 && *w != 0 && *h != 0)
            setVolumes(s, p, *l * *w * *h);
        return;
    }
    // No length to work with: a volume the window computed from the three goes;
    // one the user typed (in any of its units) stays.
    if (std::none_of(std::begin(p.volumes), std::end(p.volumes), [&s](const char *volume) {
            return s.state(QString::fromLatin1(volume)) == FieldState::Typed;
        }))
        setVolumes(s, p, TankNaN);
}

Report tankReport(const FieldTexts &t)
{
    const std::optional<TankPage> page = tankPageFromName(t["TankTabPage"]);
    const PageNames &p = namesOf(page.value_or(TankPage::VerticalImperial));
    const bool vertical = p.length == nullptr;
    const bool rectangular = QByteArray(p.page).startsWith("Rectangular");

    auto dimensionLine = [&](const char *label, const char *prefix) {
        if (p.imperial)
            return QString::fromLatin1(label) + t[name(prefix, "FeetEdit")] + QStringLiteral(" feet ")
                   + t[name(prefix, "InchesEdit")] + QStringLiteral(" inches");
        return QString::fromLatin1(label) + t[name(prefix, "MetersEdit")] + QStringLiteral(" meters");
    };
    const QString shape = vertical ? QStringLiteral("VERTICAL CYLINDRICAL TANK VOLUME")
                          : rectangular ? QStringLiteral("RECTANGULAR TANK VOLUME")
                                        : QStringLiteral("HORIZONTAL CYLINDRICAL TANK VOLUME");
    QStringList lines{QLatin1Char(' ') + shape + (p.imperial ? QStringLiteral(" (Imperial)") : QStringLiteral(" (Metric)"))};
    if (!vertical)
        lines += dimensionLine(" Tank Length (L) : ", p.length);
    lines += dimensionLine(rectangular ? " Tank Width (w) : " : " Tank Diameter (d) : ", p.across);
    lines += dimensionLine(" Liquid Height (h) : ", p.height);
    lines += QStringLiteral(" -- VOLUME --");
    const char *labels[3] = {" Cubic Feet : ", " Cubic Yards : ", " U.S. Gallons : "};
    const char *metricLabels[3] = {" Cubic Meters : ", " Liters : ", " U.K. Gallons : "};
    for (int i = 0; i < 3; ++i)
        lines += QString::fromLatin1(p.imperial ? labels[i] : metricLabels[i]) + t[p.volumes[i]];
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::construction
