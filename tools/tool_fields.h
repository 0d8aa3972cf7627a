#pragma once
// What the tools' windows share beside their calculator frame: which key
// releases convert a field's text, and the plain message box.

#include <QString>

class QWidget;

namespace velmar::tools {

// The key releases after which a field's text is converted: a key that edits
// it (a character, Backspace, Delete, the V of a paste), Enter, and 0 (the
// field left after a key whose message was held). Tab arriving, Shift, Ctrl
// and the arrows change no text: converting on them would empty the fields
// beside one the user is still to mend.
bool keyEditsText(int key);

// Shows a plain message box with an OK button (the program's title as caption).
void showPlainMessage(QWidget *parent, const QString &text);

} // namespace velmar::tools
