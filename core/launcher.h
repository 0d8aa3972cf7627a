#pragma once
// Opening and leaving windows.
//
// Every window but the main window is created on demand by an opener, shown
// modally (QDialog::exec) and released (deleteLater) when it closes. The standard
// launcher:
//   1. create the window through the module table, with the opener as owner, and
//      store it in its form variable;
//   2. (the caller's own steps before showing: LaunchSteps::beforeShow);
//   3. with Clean Screen (HideUnusedForms) on, hide the window to hide (the opener,
//      or the menu window holding the button);
//   4. hand the window its initial place and size (window_geometry.h);
//   5. show it modally;  6. release it;
//   7. with Clean Screen on, show the hidden window again;
//   8. (the caller's own steps after: LaunchSteps::afterClose).
// Modal windows nest; a window's Home closes it and the menu window it came from,
// so the user is back at the main window.
//
// Form variables: one per window, named like the window without its leading T
// ("Lumber", "MiscSelect", "Calc1"); empty until the window is created and empty
// again once it is destroyed.

#include "core/module_table.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace velmar {

// ---- Form variables -------------------------------------------------------------
QWidget *formVariable(const QString &formName);             // null when none or destroyed
void setFormVariable(const QString &formName, QWidget *window);  // null clears it

// The main window (form variable "ClassListMain").
QWidget *mainWindow();

// ---- Launching ------------------------------------------------------------------
// Shows `window` modally and returns its result when it is done (accepted,
// rejected or closed). Unlike QDialog::exec(), hiding the window while it waits
// (Clean Screen, while it has opened another window) does not end the wait: only
// done(), accept(), reject() or closing it does. Every window that may hide
// itself for a window it opens is shown this way.
int runModal(QDialog *window);

struct LaunchSteps {
    // The window to hide while the opened window is shown (Clean Screen); null:
    // hide nothing. launchWindow() defaults it to the opener.
    QWidget *hide = nullptr;
    bool hideBeforeCreate = false;   // hide before creating instead of after
    bool place = true;               // hand the initial place and size
    std::function<void(QDialog *)> beforeShow;   // after creation, before showing
    std::function<void()> afterClose;            // after release and showing again
};

// The standard launcher for a window of the module table. Returns the modal
// result, or -1 when the window is not available (nothing happens then).
int launchWindow(QWidget *opener, const QString &className);
int launchWindow(QWidget *opener, const QString &className, LaunchSteps steps);

// Opens a window of a menu window's button: owner and hidden window are the
// menu window.
int launchFromMenu(QWidget *menuWindow, const QString &className);

// ---- Ways out ---------------------------------------------------------------------
// Home: closes `window` and, when the form variable of its menu window (MiscSelect
// for Misc1, MiscSelect2 for Misc2) is set, that menu window too.
void goHome(QDialog *window, MenuWindow menu);
// Home for a window of the module table: its own menu from the table.
void goHome(QDialog *window);

// The pop-up menu's Exit of `window`, by its variant. Variants that close the main
// window run its close handler (which writes the central settings); the others do
// not. `saveGeometry` runs first for SaveGeometryCloseBoth (the window's own
// deactivation handler).
void exitProgram(QDialog *window, ExitVariant variant, const std::function<void()> &saveGeometry = {});
// The same, with the variant and geometry prefix of the window's table row.
void exitProgram(QDialog *window);

// Ends the application: every modal loop ends with Cancel, the openers finish
// their steps and the main loop returns. Tests replace the ending.
void endApplication();
using ApplicationEnder = std::function<void()>;
void setApplicationEnder(ApplicationEnder ender);   // empty restores the real one

} // namespace velmar
