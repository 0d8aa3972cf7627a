#include "calculators/household/body_measures.h"

#include <cmath>

namespace velmar::household {

long double roundHalfEven(long double value)
{
    // nearbyint rounds in the current rounding mode, which is to-nearest-even
    // unless someone changed it.
    return std::nearbyintl(value);
}

FeetInches carryInches(long double feet, long double roundedInches)
{
    if (roundedInches >= InchesPerFoot)
        return {feet + 1, roundedInches - InchesPerFoot};
    if (roundedInches <= -InchesPerFoot)
        return {feet - 1, roundedInches + InchesPerFoot};
    return {feet, roundedInches};
}

FeetInches feetInchesFromCentimeters(long double centimeters)
{
    const long double x = centimeters / CentimetersPerFoot;
    if (!std::isfinite(x))
        return {x, x};
    const long double feet = std::trunc(x);
    return carryInches(feet, roundHalfEven((x - feet) * InchesPerFoot));
}

long double centimetersFromFeetInches(long double feet, long double inches)
{
    return (inches / InchesPerFoot + feet) * CentimetersPerFoot;
}

void showFeetInches(Sheet &s)
{
    const Number cm = s["cmEdit"];
    const FeetInches fi = feetInchesFromCentimeters(*cm);
    s.set("FtEdit", cm ? Number(fi.feet) : Number());
    s.set("InEdit", cm ? Number(fi.inches) : Number());
}

bool heightKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("FtEdit") || field == QLatin1String("InEdit"))
        s.set("cmEdit", apply(centimetersFromFeetInches, s["FtEdit"], s["InEdit"]));
    else if (field == QLatin1String("cmEdit"))
        showFeetInches(s);
    else
        return false;
    return true;
}

bool weightKeyUp(Sheet &s, const QString &field, const char *pounds, const char *kilograms)
{
    if (field == QLatin1String(pounds))
        s.set(kilograms, s[pounds] * KilogramsPerPound);
    else if (field == QLatin1String(kilograms))
        s.set(pounds, s[kilograms] / KilogramsPerPound);
    else
        return false;
    return true;
}

bool entered(const Sheet &s, std::initializer_list<const char *> typedIn, const char *value)
{
    bool typed = false;
    for (const char *name : typedIn)
        typed = typed || s.isTyped(QString::fromLatin1(name));
    const Number v = s[value];
    return typed && v && *v != 0;
}

void emptyComputed(Sheet &s, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QString n = QString::fromLatin1(name);
        if (s.state(n) == FieldState::Computed && s[n] && *s[n] != 0)
            s.clear(n);
    }
}

QStringList weightReportLines(const FieldTexts &t, const char *pounds, const char *kilograms, int indent)
{
    const QString blanks(indent, QLatin1Char(' '));
    return {QStringLiteral(" *** Weight ***"), blanks + t[pounds] + QStringLiteral(" Pounds (lbs.)"),
            blanks + t[kilograms] + QStringLiteral(" Kilograms (kg)")};
}

QStringList heightReportLines(const FieldTexts &t, bool capitalised)
{
    return {QStringLiteral(" *** Height ***"),
            QStringLiteral("    ") + t["FtEdit"] + (capitalised ? QStringLiteral(" Feet (ft.) ") : QStringLiteral(" feet (ft.) "))
                + t["InEdit"] + (capitalised ? QStringLiteral(" Inches (in.)") : QStringLiteral(" inches (in.)")),
            QStringLiteral("    ") + t["cmEdit"] + QStringLiteral(" centimeters (cm) ")};
}

} // namespace velmar::household
