#pragma once
// The program's start: settings, splash, main window.

#include <QString>

#include <memory>

namespace velmar {

class SingleInstanceGuard;
class TClassListMain;

struct StartupFolders {
    QString programFolder;   // the executable's folder (custom.ini, data files)
    QString currentFolder;   // the current folder at start (the working folder)
};

// Lets the heap keep the memory the program frees, for what it allocates next,
// instead of handing it back to the system at once: a window closed and opened
// again (its controls, the images it is painted into) reuses pages the process
// already has rather than having fresh ones faulted in. The heap the start
// uses is made present at once. Called first in main, before anything is
// allocated.
void keepFreedMemory();

// Runs the start in order: the settings file's path, SplashStat and
// MinimizeOnStart; the splash for more than 500 ms when it is on and the start is
// not minimised; the remaining central settings; ProgramDir; the title; the main
// window (which closes the splash). When MinimizeOnStart is on, the tray icon is
// switched on (RemoveIcon false, both switch items "&Deactivate") and the main
// window stays hidden; otherwise the main window is shown.
std::unique_ptr<TClassListMain> startVelmar(const StartupFolders &folders);

// Fills the factory slots of the module table from every subsystem library.
void registerAllWindows();
// Declares every folder's windows in the module table, without filling their
// slots (what the menu windows and Go to offer, whatever is registered).
void declareProgramWindows();

// Receives the hand-overs of later starts on the event loop: each brings this copy
// to the front, the modal window that is open or else the main window (restored
// from the task bar or the tray). The handed-over command line is not used.
void bringToFrontOnHandOver(SingleInstanceGuard &guard, TClassListMain *mainWindow);

} // namespace velmar
