#pragma once
// Modules of the program: files beside the program (velmar_http.so,
// velmar_print.so) that carry what only some commands need, with the Qt
// libraries they bring, so that those are loaded on first use and not at every
// start. Each module offers one entry function.

#include <QString>

namespace velmar {

// The entry function `entry` of the module file `file`, loading the module the
// first time (it then stays loaded). Null when the file is missing, cannot be
// loaded or lacks the entry; `error` (when given) then says which file and why.
void *programModuleEntry(const char *file, const char *entry, QString *error);

// Where modules are looked for: the program's folder unless a test or a
// check of an installed copy names another (empty: the program's folder
// again). Modules already loaded from elsewhere stay loaded.
void setProgramModuleFolder(const QString &folder);

} // namespace velmar
