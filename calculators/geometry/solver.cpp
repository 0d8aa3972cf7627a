#include "calculators/geometry/solver.h"

#include "platform/field_number.h"
#include "platform/number_format.h"

#include <cmath>

namespace velmar::geometry {

const QString NoResultTitle = QStringLiteral("Information");
const QString NoResultText =
    QStringLiteral("These values give no result: a root of a negative number or a division by zero would be needed.");

FieldRange measureRange(Measure measure)
{
    switch (measure) {
    case Measure::Length: return {0, LargestLength};
    case Measure::Area: return {0, 1e30L};     // LargestLength squared
    case Measure::Volume: return {0, 1e45L};   // and cubed
    case Measure::Angle: return {0, 360};
    }
    return {};
}

QString fieldWhat(const FieldLayout &field)
{
    QString what = QString::fromUtf8(field.label).trimmed();
    if (what.endsWith(QLatin1Char('=')))
        what.chop(1);
    return what.trimmed();
}

QString invalidFieldMessage(const FieldLayout &field, const QString &text, char separator)
{
    if (text.isEmpty())
        return {};
    const std::optional<Real> value = typedNumber(text, separator);
    if (!value)
        return notANumberMessage(fieldWhat(field), text);
    const FieldRange range = measureRange(field.measure);
    if (!range.contains(*value))
        return rangeMessage(fieldWhat(field), range);
    return {};
}

QString resultOutOfRangeText(const FieldLayout &field, Real value, char separator)
{
    return QStringLiteral("These values give no result: %1 would be %2. %3")
        .arg(fieldWhat(field), generalText(value, 15, 0, separator),
             rangeMessage(fieldWhat(field), measureRange(field.measure)));
}

QString generalText(Real value, int precision, int exponentDigits, char separator)
{
    return QString::fromStdString(formatGeneral(value, precision, separator, exponentDigits));
}

SolveContext::SolveContext(std::span<const FieldLayout> fields, const std::vector<std::optional<Real>> &values,
                           int option, char separator)
    : m_fields(fields)
    , m_values(values)
    , m_option(option)
    , m_separator(separator)
{
}

bool SolveContext::known(int field) const
{
    return field >= 0 && field < int(m_values.size()) && m_values[field].has_value();
}

bool SolveContext::all(std::initializer_list<int> fields) const
{
    for (int f : fields)
        if (!known(f))
            return false;
    return true;
}

Real SolveContext::operator[](int field) const
{
    return known(field) ? *m_values[field] : 0;
}

void SolveContext::writeText(int field, const QString &text, Real value)
{
    if (!std::isfinite(value) || text.isEmpty()) {
        m_undefined = true;
        return;
    }
    if (m_outOfRange < 0 && field >= 0 && field < int(m_fields.size())
        && !measureRange(m_fields[field].measure).contains(value)) {
        m_outOfRange = field;
        m_outOfRangeValue = value;
    }
    m_writes.emplace_back(field, text);
}

Real SolveContext::write(int field, Real value, int precision, int exponentDigits)
{
    const QString text = generalText(value, precision, exponentDigits, m_separator);
    writeText(field, text, value);
    if (text.isEmpty())
        return std::nanl("");
    return typedNumber(text, m_separator).value_or(std::nanl(""));
}

SolveResult SolveContext::solved()
{
    if (m_undefined)
        return {Outcome::Undefined, {}, {MessageIcon::Information, NoResultTitle, NoResultText}};
    if (m_outOfRange >= 0)
        return {Outcome::Undefined,
                {},
                {MessageIcon::Information, NoResultTitle,
                 resultOutOfRangeText(m_fields[m_outOfRange], m_outOfRangeValue, m_separator)},
                m_outOfRange};
    return {Outcome::Solved, m_writes, {}};
}

SolveResult SolveContext::refused()
{
    return {Outcome::Refused, m_writes, {}};
}

SolveResult SolveContext::message(MessageIcon icon, const QString &title, const QString &text)
{
    return {Outcome::Message, {}, {icon, title, text}};
}

SolveResult SolveContext::noRule()
{
    return {};
}

SolveResult solvePage(const PageLayout &page, const QStringList &texts, int option, char separator)
{
    std::vector<std::optional<Real>> values(page.fields.size());
    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        const QString text = int(i) < texts.size() ? texts.at(int(i)) : QString();
        if (text.isEmpty())
            continue;
        if (const QString why = invalidFieldMessage(page.fields[i], text, separator); !why.isEmpty())
            return {Outcome::Invalid, {}, {MessageIcon::Warning, QStringLiteral("Error"), why}, int(i)};
        values[i] = typedNumber(text, separator);
    }
    SolveContext c(page.fields, values, option, separator);
    return page.solve(c);
}

TapeCalls tapeCalls(const PageLayout &page, const QStringList &texts, int option)
{
    if (page.tape)
        return page.tape(page, texts, option);
    std::vector<int> order = page.tapeOrder;
    if (order.empty())
        for (std::size_t i = 0; i < page.fields.size(); ++i)
            order.push_back(int(i));
    TapeCalls calls;
    QStringList call{QString::fromUtf8(page.header)};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int f = order[k];
        // The first call carries the header and two pairs; later calls two pairs.
        if (k >= 2 && k % 2 == 0) {
            calls.push_back(call);
            call.clear();
        }
        call << QString::fromUtf8(page.fields[f].label) << (f < texts.size() ? texts.at(f) : QString());
    }
    calls.push_back(call);
    return calls;
}

QStringList tapeLines(const TapeCalls &calls)
{
    QStringList lines;
    for (const QStringList &call : calls) {
        for (int i = 0; i < call.size(); ++i)
            if (i == 0 || !call.at(i).isEmpty())
                lines << call.at(i);
    }
    return lines;
}

QString explanationText(const QStringList &lines)
{
    QStringList words;
    for (const QString &line : lines)
        if (const QString t = line.trimmed(); !t.isEmpty())
            words << t;
    return words.join(QLatin1Char(' '));
}

QString refusalText(const QString &prefix, const PageLayout &page)
{
    return prefix + QString::fromUtf8(page.nameText) + QStringLiteral("!");
}

} // namespace velmar::geometry
