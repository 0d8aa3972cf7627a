#pragma once
// The Color Selection submenu of the main window's Preferences menu: "Color
// &Schemes" with the seven schemes, a separator, and the element submenus. Each
// item's objectName is its component name; its command runs on `parent`.

#include <functional>

class QMenu;
class QWidget;

namespace velmar {

class MainWindowPaint;

// `mainWindow` gives the main window's paint target when a command runs (it may
// give null, then only the settings change and are saved).
QMenu *createColorSelectionMenu(QWidget *parent, std::function<MainWindowPaint *()> mainWindow);

} // namespace velmar
