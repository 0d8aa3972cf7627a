#pragma once
// The program's start: settings, splash, main window.

#include <QString>

#include <memory>

namespace velmar {

class TClassListMain;

struct StartupFolders {
    QString programFolder;   // the executable's folder (custom.ini, data files)
    QString currentFolder;   // the current folder at start (the working folder)
};

// Runs the start in order: the settings file's path, SplashStat and
// MinimizeOnStart; the splash for more than 500 ms when it is on and the start is
// not minimised; the remaining central settings; ProgramDir; the title; the main
// window (which closes the splash). When MinimizeOnStart is on, the tray icon is
// switched on (RemoveIcon false, both switch items "&Deactivate") and the main
// window stays hidden; otherwise the main window is shown.
std::unique_ptr<TClassListMain> startVelmar(const StartupFolders &folders);

// Fills the factory slots of the module table from every subsystem library.
void registerAllWindows();

} // namespace velmar
