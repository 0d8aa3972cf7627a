#pragma once
// Small helpers of the chemistry and physics windows.

#include <QString>

class QLabel;
class QRect;
class QWidget;

namespace velmar {

class NumericEdit;

// A window's own key in custom.ini (IniFileName), read and written at once.
QString readOwnSetting(const QString &section, const QString &key, const QString &defaultValue);
// A refused write is left unreported here: it happens while the window is
// deactivated, and the geometry keys written at the same moment report it.
void writeOwnSetting(const QString &section, const QString &key, const QString &value);

// A line in red that tells why results are left empty; empty while all is well.
QLabel *addProblemLine(QWidget *parent, const QString &name, const QRect &rect);

// Sets the field being typed in (which the frame otherwise leaves as typed): an
// entry replaced by its limit.
void overwriteTyped(NumericEdit *edit, long double value);
// The value a field shows; NaN for a field left empty (a result with no value).
long double readShown(const NumericEdit *edit);

} // namespace velmar
