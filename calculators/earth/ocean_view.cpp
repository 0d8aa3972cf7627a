#include "calculators/earth/ocean_view.h"

#include "platform/number_format.h"

#include <cmath>
#include <span>

namespace velmar::earth {

namespace {

bool inOceanGroup(const QString &field, std::span<const char *const> names)
{
    for (const char *name : names)
        if (field == QLatin1String(name))
            return true;
    return false;
}

// The other fields of a height group from the field typed: inches first, and
// the others from the inches as shown where the window takes that way.
void oceanHeightTyped(Sheet &s, const char *const f[4], const QString &typed)
{
    if (typed == QLatin1String(f[0])) {
        const Number in = s[f[0]];
        s.set(f[1], in / 12);
        s.set(f[2], in * 2.54L);
        s.set(f[3], in * 0.0254L);
    } else if (typed == QLatin1String(f[1])) {
        s.set(f[0], s[f[1]] * 12);
        s.set(f[2], s[f[0]] * 2.54L);
        s.set(f[3], s[f[0]] * 0.0254L);
    } else if (typed == QLatin1String(f[2])) {
        const Number cm = s[f[2]];
        s.set(f[0], cm / 2.54L);
        s.set(f[1], s[f[0]] / 12);
        s.set(f[3], cm / 100);
    } else {
        const Number m = s[f[3]];
        s.set(f[0], m / 0.0254L);
        s.set(f[1], s[f[0]] / 12);
        s.set(f[2], m * 100);
    }
}

// Every distance field from the statute miles as shown, but `except`.
void distancesFromMiles(Sheet &s, const QString &except = QString())
{
    const Number sm = s["MDSM"];
    const std::pair<const char *, Number> fields[] = {
        {"MDFt", sm * 5280},         {"MDNM", sm * NauticalPerStatute}, {"MDIM", sm * NauticalPerStatute},
        {"MDM", sm * MetresPerMile}, {"MDKm", sm * KilometresPerMile},
    };
    for (const auto &[name, value] : fields)
        if (except != QLatin1String(name))
            s.set(name, value);
}

void oceanDistanceTyped(Sheet &s, const QString &typed)
{
    const Number v = s[typed];
    if (typed == QLatin1String("MDSM")) {
        distancesFromMiles(s, typed);
        return;
    }
    if (typed == QLatin1String("MDFt"))
        s.set("MDSM", v * MilesPerFoot);
    else if (typed == QLatin1String("MDIM") || typed == QLatin1String("MDNM"))
        s.set("MDSM", v / NauticalPerStatute);
    else if (typed == QLatin1String("MDM"))
        s.set("MDSM", v / MetresPerMile);
    else
        s.set("MDSM", v / KilometresPerMile);
    distancesFromMiles(s, typed);
    // Metres and kilometres follow each other directly.
    if (typed == QLatin1String("MDM"))
        s.set("MDKm", v / 1000);
    else if (typed == QLatin1String("MDKm"))
        s.set("MDM", v * 1000);
}

Number horizonOf(const Number &inches)
{
    return apply([](long double in) { return horizonMiles(in).value_or(NAN); }, inches);
}

// The group whose box is ticked, from the other two.
QString oceanSolve(Sheet &s)
{
    // Both horizons are taken before a height is written.
    const Number a = horizonOf(s["ViewIn"]);
    const Number b = horizonOf(s["ViewedIn"]);
    if (s.isOn("MDCk")) {
        s.set("MDSM", a + b);
        distancesFromMiles(s);
    }
    QString message;
    auto solve = [&](const char *box, const char *const f[4], const Number &other) {
        if (!s.isOn(QString::fromLatin1(box)))
            return;
        const Number total = s["MDSM"];
        const Number in = apply([](long double t, long double o) { return heightForDistance(t, o).value_or(NAN); },
                                total, other);
        if (total.known() && other.known() && !in.known())
            message = DistanceTooShortMessage;
        s.set(f[0], in);
        s.set(f[1], s[f[0]] / 12);
        s.set(f[2], s[f[0]] * 2.54L);
        s.set(f[3], s[f[0]] * 0.0254L);
    };
    solve("ViewCk", ViewFields, b);
    solve("ViewedCk", ViewedFields, a);
    return message;
}

// A field's shown number in the shortest general form ("2.00" gives 2).
QString oceanGeneralForm(const QString &shown)
{
    const char separator = userDecimalSeparator();
    long double v = 0;
    if (!Sheet::readNumber(shown, QLatin1Char(separator), v))
        return shown;
    return QString::fromStdString(formatReportNumber(v, separator));
}

} // namespace

std::optional<long double> horizonMiles(long double inches)
{
    if (inches < 0)
        return std::nullopt;
    return HorizonFactor * std::sqrt(inches / 12);
}

std::optional<long double> heightForDistance(long double totalMiles, long double otherMiles)
{
    const long double own = totalMiles - otherMiles;
    if (own < 0)
        return std::nullopt;
    const long double r = own / HorizonFactor;
    return r * r * 12;
}

QString oceanKeyUp(Sheet &s, const QString &field)
{
    if (inOceanGroup(field, ViewFields))
        oceanHeightTyped(s, ViewFields, field);
    else if (inOceanGroup(field, ViewedFields))
        oceanHeightTyped(s, ViewedFields, field);
    else
        oceanDistanceTyped(s, field);
    return oceanSolve(s);
}

void oceanBoxClicked(Sheet &s, const QString &box)
{
    for (const char *name : OceanBoxes)
        s.setOn(QString::fromLatin1(name), box == QLatin1String(name));
}

Report oceanReport(const FieldTexts &t)
{
    auto n = [&](const char *name) { return oceanGeneralForm(t[name]); };
    const QStringList lines = {
        QStringLiteral(" OCEAN VIEWING DISTANCE"),
        QStringLiteral(" "),
        QStringLiteral(" --- Viewing Height ---"),
        QStringLiteral(" Inches, In.: ") + n("ViewIn"),
        QStringLiteral(" Feet, ft.: ") + n("ViewFt"),
        QStringLiteral(" Centimeters, cm: ") + n("ViewCm"),
        QStringLiteral(" Meters, m: ") + n("ViewM"),
        QStringLiteral(" --- Height of Veiwed Object ---"),
        QStringLiteral(" Inches, In.: ") + n("ViewedIn"),
        QStringLiteral(" Feet, ft.: ") + n("ViewedFt"),
        QStringLiteral(" Centimeters, cm: ") + n("ViewedCm"),
        QStringLiteral(" Meters, m: ") + n("ViewedM"),
        QStringLiteral(" --- Maximum Distance ---"),
        QStringLiteral(" Feet, ft.: ") + n("MDFt"),
        QStringLiteral(" Statute Miles, mi: ") + n("MDSM"),
        QStringLiteral(" U.S. Nautical Miles, mi: ") + n("MDNM"),
        QStringLiteral(" International Nautical Miles, mi: ") + n("MDIM"),
        QStringLiteral(" Meters, m: ") + n("MDM"),
        QStringLiteral(" Kilometers, km: ") + n("MDKm"),
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::earth
