#include "conversion/conversion_table.h"

namespace velmar {

std::optional<QString> tableFromLine(bool fromUnitChosen, const QString &fromValueText,
                                     const QString &fromUnitName)
{
    if (!fromUnitChosen)
        return std::nullopt;
    return fromValueText + QLatin1Char(' ') + fromUnitName;
}

bool tableHasReport(const QString &fromLine, const QStringList &rows)
{
    return !fromLine.isEmpty() && !rows.isEmpty();
}

QString tableClipboardText(const QString &fromLine, const QStringList &rows)
{
    QStringList lines{fromLine, QStringLiteral("Converts To ")};
    lines += rows;
    return lines.join(QLatin1Char('\n'));
}

QStringList tableFileLines(const QString &fromLine, const QStringList &rows)
{
    QStringList lines{fromLine, QStringLiteral("Converts To")};
    lines += rows;
    return lines;
}

QStringList tablePrintLines(const QString &fromLine, const QStringList &rows)
{
    QStringList lines{fromLine, QStringLiteral(" "), QStringLiteral("Converts To"), QStringLiteral(" ")};
    lines += rows;
    return lines;
}

} // namespace velmar
