#include "calculators/roads/shown_fields.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmar::roads {

namespace {
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
}

long double quotient(long double a, long double b)
{
    if (b == 0 || !std::isfinite(b))
        return 0;
    const long double q = a / b;
    return std::isfinite(q) ? q : 0;
}

QString shownText(long double v, int decimals, QChar separator)
{
    if (!std::isfinite(v))
        return {};
    return QString::fromStdString(formatFieldValue(v, decimals, char(separator.toLatin1())));
}

ShownFields::ShownFields(std::initializer_list<std::pair<const char *, int>> namesAndDecimals)
{
    for (const auto &[name, decimals] : namesAndDecimals)
        add(QString::fromLatin1(name), decimals);
}

void ShownFields::add(const QString &name, int decimals)
{
    if (m_index.contains(name))
        throw std::logic_error("numeric field added twice: " + name.toStdString());
    m_index.insert(name, int(m_fields.size()));
    m_fields.push_back(Field{name, decimals, 0, false});
}

const ShownFields::Field &ShownFields::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        throw std::logic_error("no numeric field " + name.toStdString());
    return m_fields[std::size_t(*it)];
}

ShownFields::Field &ShownFields::find(const QString &name)
{
    return const_cast<Field &>(static_cast<const ShownFields *>(this)->find(name));
}

QString ShownFields::text(const QString &name, QChar separator) const
{
    const Field &f = find(name);
    return shownText(f.value, f.decimals, separator);
}

void ShownFields::set(const QString &name, long double value)
{
    Field &f = find(name);
    f.value = shownValue(value, f.decimals);
    f.written = true;
}

void ShownFields::setTyped(const QString &name, long double value)
{
    Field &f = find(name);
    f.value = value;
    f.written = false;
}

QStringList ShownFields::takeWritten()
{
    QStringList written;
    for (Field &f : m_fields)
        if (f.written) {
            written << f.name;
            f.written = false;
        }
    return written;
}

QStringList ShownFields::names() const
{
    QStringList all;
    for (const Field &f : m_fields)
        all << f.name;
    return all;
}

FieldTexts ShownFields::texts(QChar separator) const
{
    FieldTexts t;
    for (const Field &f : m_fields)
        t.set(f.name, text(f.name, separator));
    return t;
}

} // namespace velmar::roads
