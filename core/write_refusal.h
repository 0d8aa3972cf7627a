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

// At start: tells the user once what userFilesNotice says (the user's folder
// that cannot be used, or an installed file read in place of a copy that could
// not be made), and from then on tells once in the run when another copy of
// Velmar held a settings file while a write waited for it.
void tellUserFilesNotices(QWidget *parent);

// The message of a write that waited for another copy of Velmar.
QString settingsHeldMessage(const QString &path);

} // namespace velmar
