#include "calculators/household/health_fields.h"

#include "platform/number_format.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace velmar::health {

long double roundHalfEven(long double value)
{
    // nearbyint rounds in the current rounding mode, which is to-nearest-even
    // unless someone changed it.
    return std::nearbyintl(value);
}

ShownFields::ShownFields(std::initializer_list<std::pair<const char *, int>> fieldsAndDecimals)
{
    for (const auto &[name, decimals] : fieldsAndDecimals)
        m_fields.push_back(Field{QString::fromLatin1(name), decimals, 0, false});
}

const ShownFields::Field &ShownFields::find(const QString &name) const
{
    for (const Field &f : m_fields)
        if (f.name == name)
            return f;
    qFatal("ShownFields: no field named \"%s\"", qPrintable(name));
}

ShownFields::Field &ShownFields::find(const QString &name)
{
    return const_cast<Field &>(std::as_const(*this).find(name));
}

QString ShownFields::text(const QString &name) const
{
    const Field &f = find(name);
    return f.empty ? QString() : QString::fromStdString(formatFieldValue(f.value, f.decimals));
}

void ShownFields::set(const QString &name, long double value)
{
    Field &f = find(name);
    if (name == m_typing)
        return;
    const long double shown = shownValue(value, f.decimals);
    f.empty = std::isnan(shown);
    f.value = f.empty ? 0 : shown;
    if (!m_written.contains(name))
        m_written.append(name);
}

void ShownFields::setAllToZero()
{
    for (Field &f : m_fields)
        set(f.name, 0);
}

void ShownFields::beginKeyUp(const QString &name, long double typed)
{
    m_typing.clear();
    set(name, typed);
    m_written.removeAll(name);
    m_typing = name;
}

QStringList ShownFields::takeWritten()
{
    QStringList inOrder;
    for (const Field &f : m_fields)
        if (m_written.contains(f.name))
            inOrder.append(f.name);
    m_written.clear();
    return inOrder;
}

FieldTexts ShownFields::texts() const
{
    FieldTexts t;
    for (const Field &f : m_fields)
        t.set(f.name, text(f.name));
    return t;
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

void showFeetInches(ShownFields &f)
{
    const FeetInches fi = feetInchesFromCentimeters(f["cmEdit"]);
    f.set("FtEdit", fi.feet);
    f.set("InEdit", fi.inches);
}

bool heightKeyUp(ShownFields &f, const QString &field)
{
    if (field == QLatin1String("FtEdit") || field == QLatin1String("InEdit"))
        f.set("cmEdit", centimetersFromFeetInches(f["FtEdit"], f["InEdit"]));
    else if (field == QLatin1String("cmEdit"))
        showFeetInches(f);
    else
        return false;
    return true;
}

bool weightKeyUp(ShownFields &f, const QString &field, const QString &pounds, const QString &kilograms)
{
    if (field == pounds)
        f.set(kilograms, f[pounds] * KilogramsPerPound);
    else if (field == kilograms)
        f.set(pounds, f[kilograms] / KilogramsPerPound);
    else
        return false;
    return true;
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

} // namespace velmar::health
