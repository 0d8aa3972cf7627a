#pragma once
// Where the program's files lie: the one place that decides it. The start-up
// code fills these once (setFileLocations); before that they are empty. Kept
// apart from the other shared state so that file readers and their tests need
// nothing but QtCore.
//
// A user's files are kept beside the program where the user can write there (a
// program run from its build folder, an installation for this user). Where the
// program's folder cannot be written (an installation for all users into a
// folder of the administrator's), they are kept in the user's own folders under
// the XDG base directories:
//   settings folder  $XDG_CONFIG_HOME/Velmar (default ~/.config/Velmar):
//                    custom.ini, vcustom.ini, Parser.ini
//   data folder      $XDG_DATA_HOME/Velmar (default ~/.local/share/Velmar):
//                    the rate file (rates.dta or the one named in the settings),
//                    rates.old, rates.bak
// The installed file is the first copy: a user's file that does not exist yet
// starts as a copy of the one beside the program (see userFilePath).
// Reports (convert.txt, the calculator's tape) go to the working folder when it
// can be written, else to the user's documents folder, else to the home folder
// (reportFolder).

#include <QString>

#include <functional>

namespace velmar {

inline QString IniFileName;   // the settings folder + "custom.ini"
inline QString ProgramDir;    // program folder, with a trailing "/"
inline QString WorkDir;       // working folder at start, with a trailing "/"
inline QString HelpFile;      // the application's help file: WorkDir + "pvelmar.hlp"
// The user's own folders, each with a trailing "/"; both empty while the user's
// files are kept beside the program.
inline QString UserSettingsDir;
inline QString UserDataDir;

// Whether files can be made in `folder` (an access() probe). Tests replace it
// through FolderWritableOverride (file_locations_testing.h).
bool folderWritable(const QString &folder);
using FolderWritableCheck = std::function<bool(const QString &folder)>;
// Sets the check folderWritable uses (empty: the real probe) and returns the
// one it replaces.
FolderWritableCheck setFolderWritableCheck(FolderWritableCheck check);

// $XDG_CONFIG_HOME/Velmar/ and $XDG_DATA_HOME/Velmar/, each with the XDG default
// under $HOME when the variable is unset, empty or not an absolute path.
QString xdgSettingsFolder();
QString xdgDataFolder();

// Decides where the files are kept and fills IniFileName, ProgramDir, WorkDir,
// UserSettingsDir and UserDataDir. When the program's folder cannot be written
// the user's folders are made (mode 0700; made earlier with more permissions,
// they are made the user's alone) and used, custom.ini starting from the
// installed copy; when they cannot be made or written either, the files are
// read from beside the program and not written there (userFilesNotice says
// so).
void setFileLocations(const QString &programFolder, const QString &workFolder);

// What the user is told once at start when the user's files cannot be kept as
// they should: the user's folder that cannot be made or written (its path, the
// variable it comes from, why) and where the files are read from instead, or
// the installed files whose first copy into the user's folder failed (read
// from the installed ones, changes not kept). Empty when all is well.
QString userFilesNotice();

// The installed file `name` beside the program (found without regard to case).
QString installedFilePath(const QString &name);

// The folder of custom.ini, vcustom.ini and Parser.ini, and the folder of the
// rate files: the user's folder when one is in use, else the program folder
// (else the executable's folder); with a trailing "/".
QString settingsFolder();
QString dataFolder();

// `name` in `folder` (an existing file found without regard to case). When
// `folder` is one of the user's own folders and holds no such file, the program
// folder's file of that name (the installed copy) is copied there first, so the
// user starts from it; when that copy cannot be made (a full disk), the
// installed file itself, which is then read and never written, until a later
// copy succeeds.
QString userFilePath(const QString &folder, const QString &name);

// Where reports are appended: the working folder (WorkDir, else the current
// folder) when it can be written, else the user's documents folder when there
// is one that can be written, else the home folder; with a trailing "/".
QString reportFolder();

// Where a window's Save dialog starts: the program folder when it can be
// written, else (an installation for all users) the user's documents folder
// when there is one that can be written, else the home folder; with a
// trailing "/".
QString saveFolder();

} // namespace velmar
