#pragma once
// The uninstall record: the user's own INI file in the configuration folder,
// section [Velmar], with the values setup writes at the end of an installation
// and reads at its next start to find the prior installation.

#include "setup/setup_environment.h"

#include <QString>

namespace velmar::setup {

struct UninstallRecord {
    QString DisplayName;
    QString InstallDir;
    QString UninstallString;
    QString IconName;
    QString ShellDirectory;
    QString DesktopDirectory;
    QString PriorInstallLoc;
    QString PriorUser;
};

inline const QString RecordSection = QStringLiteral("Velmar");

// <configHome>/Velmar/uninstall.ini
QString uninstallRecordPath(const SetupEnvironment &env);

// Missing file or values read as empty.
UninstallRecord readUninstallRecord(const SetupEnvironment &env);

// Writes all eight values. Throws IniWriteError when the file cannot be written.
void writeUninstallRecord(const SetupEnvironment &env, const UninstallRecord &record);

// Removes the record file, and its folder when that is left empty.
bool removeUninstallRecord(const SetupEnvironment &env);

// True for a name that can stand for one file in a folder: not empty, no "/",
// not "." or "..", no control characters.
bool isBareFileName(const QString &name);

} // namespace velmar::setup
