#pragma once
// F1 in every window of the program. The context is the focused control's
// "helpContext" property (or a parent's, up to its window), else the window's
// own context from the module table, else that of the window it was opened
// from. Windows with an F1 of their own (the main window's shortcut, the
// calculator frame's shortcut, Find and Go to) keep theirs.

class QWidget;

namespace velmar {

// The help context F1 opens with `focus` focused; 0 when none applies.
int helpContextFor(QWidget *focus);

// Makes F1 open the program's help file (HelpFile) at helpContextFor().
void installProgramHelpKey();

} // namespace velmar
