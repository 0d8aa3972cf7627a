#pragma once
// Small helpers of the earth windows.

#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace velmar {

// A window's own key in custom.ini (IniFileName), read and written at once. A
// refused write is left unreported here: it happens while the window is
// deactivated, and the geometry keys written at the same moment report it.
QString readEarthSetting(const QString &section, const QString &key, const QString &defaultValue);
void writeEarthSetting(const QString &section, const QString &key, const QString &value);

// Text colour (and optionally background) of a label.
void colourLabel(QLabel *label, const QColor &text, const QColor &background);

} // namespace velmar
