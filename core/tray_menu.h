#pragma once
// The main window's tray icon with its menus: the tray's own pop-up menu
// (PopupMenu2) and the "S&ystem Tray" submenu of Preferences (SystemTray1). The
// two items of each animation, and the two switch items ("&Deactivate" /
// "A&ctivate"), are kept in the same state. The handlers change the settings
// AnimateIcon, WhichAnimation and RemoveIcon of global.h; they are written when
// the main window closes.

#include "platform/tray_icon.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace velmar {

class TrayController : public QObject {
    Q_OBJECT
public:
    static inline const QString DeactivateCaption = QStringLiteral("&Deactivate");
    static inline const QString ActivateCaption = QStringLiteral("A&ctivate");

    // Builds the icon and both menus in their design state (Animation I ticked,
    // "&Deactivate", the icon off). `mainWindow` is ClassListMain.
    explicit TrayController(QWidget *mainWindow);

    TrayIcon *trayIcon() const { return m_tray; }
    QMenu *trayMenu() const { return m_trayMenu; }             // PopupMenu2
    QMenu *systemTrayMenu() const { return m_systemTrayMenu; } // SystemTray1, for Preferences

    // Set-up from AnimateIcon, WhichAnimation and RemoveIcon, as the main window's
    // creation does it.
    void setUp();
    // Start minimised to the tray: RemoveIcon false, "&Deactivate", the icon shown.
    // The caller leaves the main window hidden.
    void startMinimized();

    // Menu handlers: an animation item of either menu (1 to 4), the switch item,
    // a double click on the icon.
    void chooseAnimation(int number);
    void RemoveIconClick();
    void TrayIconDblClick();

    bool isAnimationTicked(int number) const;
    QString switchCaption() const { return m_switchCaption; }

signals:
    void calculatorRequested();   // "Calculator" (Calculator3Click)
    void helpRequested();         // "Help": help context 65
    void aboutRequested();        // "About" (About1Click)
    void exitRequested();         // "Exit" (Exit3Click): end the program at once

private:
    void setTick(int number, bool ticked);
    void setSwitchCaption(const QString &caption);
    void loadAnimation(int number, bool chosenFromMenu);

    QPointer<QWidget> m_mainWindow;
    TrayIcon *m_tray;
    QMenu *m_trayMenu;
    QMenu *m_systemTrayMenu;
    std::array<QAction *, 4> m_trayItems{};
    std::array<QAction *, 4> m_mainItems{};
    std::array<bool, 4> m_ticked{true, false, false, false};
    QAction *m_traySwitch = nullptr;
    QAction *m_mainSwitch = nullptr;
    QString m_switchCaption = DeactivateCaption;
};

} // namespace velmar
