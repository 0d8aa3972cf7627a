#pragma once
// The conversion table's logic, without widgets: the From line, and the texts
// that its Copy and Print produce from the rows the Calculation window collected.

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// The From line shown on activation: the From value text, a blank and the From
// unit's name; nothing (the line stays as it was) when no From unit is chosen.
std::optional<QString> tableFromLine(bool fromUnitChosen, const QString &fromValueText,
                                     const QString &fromUnitName);

// Copy and Print act only with a From line and at least one row.
bool tableHasReport(const QString &fromLine, const QStringList &rows);

// The clipboard text: the From line, "Converts To " (with its trailing blank) and
// the rows, one a line.
QString tableClipboardText(const QString &fromLine, const QStringList &rows);

// The lines of the convert.txt entry, after its frame of 35 asterisks: the From
// line, "Converts To" (no trailing blank) and the rows.
QStringList tableFileLines(const QString &fromLine, const QStringList &rows);

// The printed lines: the From line, a line holding one blank, "Converts To", a
// line holding one blank, the rows.
QStringList tablePrintLines(const QString &fromLine, const QStringList &rows);

} // namespace velmar
