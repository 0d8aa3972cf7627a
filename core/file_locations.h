#pragma once
// Where the program's files lie. The start-up code fills these once; before that
// they are empty. Kept apart from the other shared state so that file readers
// and their tests need nothing but QtCore.

#include <QString>

namespace velmar {

inline QString IniFileName;   // program folder + "custom.ini"
inline QString ProgramDir;    // program folder, with a trailing "/"
inline QString WorkDir;       // working folder at start, with a trailing "/"
inline QString HelpFile;      // the application's help file: WorkDir + "pvelmar.hlp"

} // namespace velmar
