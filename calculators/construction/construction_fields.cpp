#include "calculators/construction/construction_fields.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmar::construction {

namespace {
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
}

QString fieldText(long double v, int decimals, QChar separator)
{
    if (!std::isfinite(v))
        return {};
    return QString::fromStdString(formatFieldValue(v, decimals, separator.toLatin1()));
}

QString generalText(const QString &shown)
{
    const char sep = userDecimalSeparator();
    long double v = 0;
    if (parseNumber(shown.toStdString(), sep, v) != ParseStatus::Ok)
        return shown;
    return QString::fromStdString(formatReportNumber(v, sep));
}

WholeAndPart splitCarried(long double value, long double partsPerWhole, int partDecimals)
{
    if (!std::isfinite(value))
        return {NaN, NaN};
    const long double scale = std::pow(10.0L, partDecimals);
    const long double sign = value < 0 ? -1 : 1;
    const long double steps = std::round(std::fabs(value) * partsPerWhole * scale);
    const long double whole = std::floor(steps / (partsPerWhole * scale));
    return {sign * whole + 0, sign * (steps - whole * partsPerWhole * scale) / scale + 0};
}

ConstructionSheet::ConstructionSheet(std::initializer_list<std::pair<const char *, int>> namesAndDecimals)
{
    for (const auto &[name, decimals] : namesAndDecimals)
        add(QString::fromLatin1(name), decimals);
}

void ConstructionSheet::add(const QString &name, int decimals, long double value)
{
    m_index.insert(name, int(m_fields.size()));
    m_fields.push_back({name, decimals, shownValue(value, decimals), false});
}

QString ConstructionSheet::text(const QString &name, QChar separator) const
{
    const Field &f = find(name);
    return fieldText(f.value, f.decimals, separator);
}

void ConstructionSheet::set(const QString &name, long double value)
{
    Field &f = find(name);
    f.value = shownValue(value, f.decimals);
    f.written = true;
}

void ConstructionSheet::setTyped(const QString &name, long double value)
{
    find(name).value = value;
}

void ConstructionSheet::setAll(long double value)
{
    for (Field &f : m_fields)
        set(f.name, value);
}

QStringList ConstructionSheet::takeWritten()
{
    QStringList written;
    for (Field &f : m_fields)
        if (std::exchange(f.written, false))
            written.append(f.name);
    return written;
}

QStringList ConstructionSheet::names() const
{
    QStringList all;
    for (const Field &f : m_fields)
        all.append(f.name);
    return all;
}

const ConstructionSheet::Field &ConstructionSheet::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    if (it != m_index.cend())
        return m_fields[*it];
    throw std::logic_error("no field " + name.toStdString());
}

ConstructionSheet::Field &ConstructionSheet::find(const QString &name)
{
    return const_cast<Field &>(std::as_const(*this).find(name));
}

} // namespace velmar::construction
