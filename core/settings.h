#pragma once
// Reading and writing the central settings of custom.ini.

#include <QString>

namespace velmar {

// custom.ini beside the program: the executable's folder + "custom.ini".
QString settingsFilePath(const QString &programFolder);

// Fills IniFileName, ProgramDir and WorkDir from the program's folder and the
// present working folder.
void setFileLocations(const QString &programFolder, const QString &workFolder);

// Reads SplashStat and MinimizeOnStart (the first two settings, read before the
// splash window), then the rest, from IniFileName, with their defaults.
void readStartSettings();
void readRemainingSettings();
inline void readCentralSettings()
{
    readStartSettings();
    readRemainingSettings();
}

// Writes every central setting back, in the order they are read. Throws
// IniWriteError at the first refused write: the keys after it are not written.
void writeCentralSettings();

// Writes the forty-two colours and the sixteen custom colours to section Colors.
void saveColors();

} // namespace velmar
