#include "calculators/engineering/engineering_fields.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmar::engineering {

namespace {

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

} // namespace

QString fieldText(long double v, int decimals, QChar separator, bool exponentWhenTiny)
{
    if (!std::isfinite(v))
        return {};
    const char sep = char(separator.toLatin1());
    if (exponentWhenTiny && v != 0) {
        long double back = 0;
        if (parseNumber(formatFieldValue(v, decimals, '.'), '.', back) == ParseStatus::Ok && back == 0)
            return QString::fromStdString(formatGeneral(v, 6, sep));
    }
    return QString::fromStdString(formatFieldValue(v, decimals, sep));
}

bool readFieldText(const QString &text, long double &value)
{
    const std::string s = text.toStdString();
    if (parseNumber(s, '.', value) == ParseStatus::Ok)
        return true;
    return parseNumber(s, userDecimalSeparator(), value) == ParseStatus::Ok;
}

QString reportNumber(const QString &shownText)
{
    long double v = 0;
    if (shownText.trimmed().isEmpty() || !readFieldText(shownText, v))
        return shownText.trimmed().isEmpty() ? QString() : shownText;
    return QString::fromStdString(formatReportNumber(v, userDecimalSeparator()));
}

Fields::Fields(std::initializer_list<std::pair<const char *, int>> namesAndDecimals)
{
    for (const auto &[name, decimals] : namesAndDecimals)
        m_fields.push_back(Field{QString::fromLatin1(name), decimals, 0, false});
    m_written.assign(m_fields.size(), false);
}

const Fields::Field &Fields::find(const QString &name) const
{
    for (const Field &f : m_fields)
        if (f.name == name)
            return f;
    throw std::logic_error("no numeric field " + name.toStdString());
}

Fields::Field &Fields::find(const QString &name)
{
    return const_cast<Field &>(static_cast<const Fields *>(this)->find(name));
}

void Fields::setExponentWhenTiny(const QString &name)
{
    find(name).exponentWhenTiny = true;
}

bool Fields::isEmpty(const QString &name) const
{
    const long double v = find(name).value;
    return v != v;
}

QString Fields::text(const QString &name, QChar separator) const
{
    const Field &f = find(name);
    return fieldText(f.value, f.decimals, separator, f.exponentWhenTiny);
}

void Fields::set(const QString &name, long double value)
{
    Field &f = find(name);
    if (f.exponentWhenTiny && std::isfinite(value)) {
        long double back = 0;
        f.value = readFieldText(fieldText(value, f.decimals, QLatin1Char('.'), true), back) ? back : NaN;
    } else {
        f.value = shownValue(value, f.decimals);
    }
    m_written[std::size_t(&f - m_fields.data())] = true;
}

void Fields::setTyped(const QString &name, long double value)
{
    Field &f = find(name);
    f.value = value;
    // The field shows what was typed; an earlier write in the same handler is void.
    m_written[std::size_t(&f - m_fields.data())] = false;
}

void Fields::setAll(long double value)
{
    for (const Field &f : m_fields)
        set(f.name, value);
}

QStringList Fields::takeWritten()
{
    QStringList names;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_written[i]) {
            names << m_fields[i].name;
            m_written[i] = false;
        }
    return names;
}

FieldTexts Fields::texts(QChar separator) const
{
    FieldTexts t;
    for (const Field &f : m_fields)
        t.set(f.name, text(f.name, separator));
    return t;
}

} // namespace velmar::engineering
