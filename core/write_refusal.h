#pragma once
// Writes the program makes by itself -- a window's size and place when it is
// left, the settings when the program ends, the font notice's choice -- go to
// custom.ini in the program's folder. When that folder cannot be written (a
// read-only installation), the user is told once in a run where Velmar cannot
// write, not with a box at every window change and at Exit. Nothing already in
// the file is lost: a refused write leaves the file as it was.

#include <QString>

class QWidget;

namespace velmar {

class IniWriteError;

// Shows the refusal ("Unable to write to <path>") the first time for that file
// in this run; later refusals of the same file are silent. True when a box was
// shown.
bool reportRefusedSettingsWrite(QWidget *parent, const IniWriteError &error, const QString &path);

} // namespace velmar
