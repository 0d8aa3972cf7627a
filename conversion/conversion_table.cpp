#include "conversion/conversion_table.h"

#include "platform/file_utils.h"
#include "core/reports.h"

#include <QFile>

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

TableAppendResult appendTableToConvertTxt(const QString &folder, const QString &fromLine,
                                          const QStringList &rows)
{
    QFile file(findFileNoCase(withTrailingSlash(folder), ConvertTxtName));
    const bool existed = file.exists();
    if (!file.open(existed ? QIODevice::Append : QIODevice::WriteOnly))
        return existed ? TableAppendResult::CannotOpen : TableAppendResult::CannotCreate;
    const QByteArray bytes = reportEntryText(tableFileLines(fromLine, rows), TableFrameAsterisks).toUtf8();
    if (file.write(bytes) != bytes.size())
        return TableAppendResult::WriteFailed;
    return TableAppendResult::Written;
}

} // namespace velmar
