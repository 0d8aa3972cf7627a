#pragma once
// The uninstall record: the user's own INI file in the configuration folder,
// section [Velmar], with the values setup writes at the end of an installation
// and reads at its next start to find the prior installation.

#include "setup/setup_environment.h"

#include <QByteArray>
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

// The record's text: an INI file whose section [Velmar] holds the eight values
// (names and section matched without regard to case, the first of a key counting).
UninstallRecord parseUninstallRecord(const QByteArray &bytes);
QByteArray uninstallRecordBytes(const UninstallRecord &record);

// Missing file or values read as empty; so does a link in place of the file.
UninstallRecord readUninstallRecord(const SetupEnvironment &env);

// Writes all eight values, replacing the file (and a link in its place). Throws
// IniWriteError when the file cannot be written.
void writeUninstallRecord(const SetupEnvironment &env, const UninstallRecord &record);

// Removes the record file (a link in its place is left), and its folder when that
// is left empty.
bool removeUninstallRecord(const SetupEnvironment &env);

// True for a name that can stand for one file in a folder: not empty, no "/",
// not "." or "..", no control characters.
bool isBareFileName(const QString &name);

} // namespace velmar::setup
