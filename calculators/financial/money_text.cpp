#include "calculators/financial/money_text.h"

#include "platform/number_format.h"
#include "popup_calculator/calculator_tape.h"

#include <cmath>

namespace velmar::financial {

QString fixedText(long double value, int precision, int decimals, char separator)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(formatFixed(value, precision, decimals, separator));
}

QString generalText(long double value, int precision, char separator)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(formatGeneral(value, precision, separator));
}

int periodsPerYear(const QString &period)
{
    static const int perYear[] = {1, 360, 365, 12, 4, 2, 52};
    const qsizetype i = PeriodNames.indexOf(period);
    return i < 0 ? 1 : perYear[i];
}

QStringList tapeLines(const TapeCalls &calls)
{
    QStringList lines;
    for (const QStringList &call : calls) {
        auto line = [&call](int i) { return i < call.size() ? call[i] : QString(); };
        lines += tapeLinesToSend(line(0), line(1), line(2), line(3), line(4));
    }
    return lines;
}

Report tapeReport(const TapeCalls &calls)
{
    QStringList lines = tapeLines(calls);
    // A report line that is blank holds one space.
    for (QString &line : lines)
        if (line.isEmpty())
            line = QStringLiteral(" ");
    return Report{.clipboard = lines};
}

QString Solution::text(const QString &name, const QString &otherwise) const
{
    for (const auto &[field, text] : texts)
        if (field == name)
            return text;
    return otherwise;
}

Solution failure(const QString &message, const QString &title)
{
    return Solution{.title = title, .message = message};
}

long double amountOf(const Sheet &s, const char *name)
{
    return s[name].valueOr(0);
}

bool holdsNonsense(const Sheet &s, std::initializer_list<const char *> boxes)
{
    for (const char *box : boxes)
        if (s.state(QString::fromLatin1(box)) == FieldState::Invalid)
            return true;
    return false;
}

void writeSolution(Sheet &s, const Solution &solution)
{
    for (const auto &[name, text] : solution.texts) {
        // In the Solve's own form (general(3), fixed(10, 2) ...) where the box
        // takes the value and the text fits it as a typed one would; a value
        // beyond the box's range, or a longer text, in its decimals (the box
        // shows that shorter where it must).
        long double v = 0;
        if (!Sheet::readNumber(text, s.separator(), v))
            s.clear(name);
        else if (s.range(name).contains(v) && (s.typingLimit(name) == 0 || text.size() <= s.typingLimit(name)))
            s.setShown(name, text);
        else
            s.set(name, v);
    }
}

} // namespace velmar::financial
