#include "calculators/geometry/solver.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::geometry {

const QString NoResultTitle = QStringLiteral("Information");
const QString NoResultText =
    QStringLiteral("These values give no result: a root of a negative number or a division by zero would be needed.");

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
    if (field >= 0 && field < int(m_fields.size()) && m_fields[field].radius && value < 0)
        m_negativeRadius = true;
    m_writes.emplace_back(field, text);
}

Real SolveContext::write(int field, Real value, int precision, int exponentDigits)
{
    const QString text = generalText(value, precision, exponentDigits, m_separator);
    writeText(field, text, value);
    if (text.isEmpty())
        return std::nanl("");
    Real readBack = 0;
    if (parseNumber(text.toStdString(), m_separator, readBack) != ParseStatus::Ok)
        return std::nanl("");
    return readBack;
}

SolveResult SolveContext::solved()
{
    if (m_undefined)
        return {Outcome::Undefined, {}, {MessageIcon::Information, NoResultTitle, NoResultText}};
    if (m_negativeRadius)
        return refused();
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

QString notANumberText(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}

SolveResult solvePage(const PageLayout &page, const QStringList &texts, int option, char separator)
{
    std::vector<std::optional<Real>> values(page.fields.size());
    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        const QString text = int(i) < texts.size() ? texts.at(int(i)) : QString();
        if (text.isEmpty())
            continue;
        Real v = 0;
        if (parseNumber(text.toStdString(), separator, v) != ParseStatus::Ok)
            return {Outcome::NotANumber, {}, {MessageIcon::Error, QStringLiteral("Error"), notANumberText(text)}};
        values[i] = v;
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
