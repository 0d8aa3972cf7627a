#pragma once
// The main window: the thirty-three large buttons of the conversion categories
// and modules, the speed buttons, the clock, the status bar with the hints, the
// main menu with the preferences and its pop-up twin, and the tray icon. Closing
// it ends the program and writes the central settings back.

#include "core/calculator_launch.h"
#include "core/window_colors.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <QKeySequence>

#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace velmar {

class ElasticForm;
class HotButtonHighlighter;
class TrayController;

class TClassListMain : public QMainWindow {
    Q_OBJECT
public:
    // `currentFolder` is the working folder at start (the first place WorkDir is
    // looked for).
    explicit TClassListMain(const QString &currentFolder, QWidget *parent = nullptr);
    ~TClassListMain() override;

    // Brings the menus and the look in line with the settings (also run at every
    // paint, so a setting changed elsewhere shows at once).
    void FormPaint();
    // Runs when the window becomes active: maximised state, focus, convert.txt check.
    void FormActivate();
    // Geometry capture into the ClassListMain variables (nothing is written).
    void captureGeometry();
    // Enables the buttons and items whose windows are registered.
    void updateAvailability();

    ElasticForm *elasticForm() const { return ElasticFormMain; }
    // The tray icon with its menu and the System Tray submenu.
    TrayController *tray() const { return m_tray; }
    HotButtonHighlighter *hotButtons() const { return m_hotButtons; }

public slots:
    // Commands
    void SpeedButton2Click();          // Exit
    void SpeedButton1Click();          // help, context 2
    void SpeedButton6Click();          // minimise the application
    void HelpMainClick();              // help, context 65
    void WebUpgradeItemClick();
    void ToPrinter1Click();            // print the last conversion
    void Tofile1Click();               // append the last conversion to convert.txt
    void Printersetup1Click();
    void Custom1Click();               // custom conversion set-up
    void FindMenuClick();              // Find a unit
    void GoTo1Click();                 // Go to a module
    void RestoreDefaultWindowSizesClick();
    void MaximizeAllWindows1Click();
    void Preferences1Click();          // the Preferences menu opens
    void calculator1mClick();          // pop-up calculator (also Calculator2Click)
    void Calculator3Click();           // pop-up calculator from the tray menu
    void About1Click();                // main about box (also the tray's "About")
    void DecimalsClick();              // decimal-places dialog
    void HotButtonsClick();
    void AppOnActivate();              // the application becomes active
    void MiscButtClick();
    void Misc2ButtClick();
    void VolumeUnitTimeButtClick();    // Constants
    void WorkButtClick();              // Geometry
    void ElementsClick();
    void PeriodicTableButtClick();
    void Timer1Timer();
    void KillTimeTimer();
    void ElasticFormMainAfterResize();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Switch {
        QAction *main = nullptr;
        QAction *pop = nullptr;
        bool *setting = nullptr;
    };
    void buildControls();
    void buildMenus();
    void buildTray();
    CalculatorLaunchFlags calculatorFlags();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {});
    void addSwitch(const char *mainName, QMenu *mainMenu, const QString &mainCaption, const char *popName,
                   QMenu *popMenu, const QString &popCaption, const QKeySequence &key, bool *setting,
                   void (TClassListMain::*after)() = nullptr);
    void linkSwitch(QAction *main, QAction *pop, bool *setting, void (TClassListMain::*after)() = nullptr);
    void setSwitchChecked(bool *setting, bool on);
    void layoutSpeedButtons();
    void applyTimeLabelTop();
    void applyColors();
    void showClockLabels(bool show);
    void showSpeedButtons(bool show);
    void placeAtStart();
    void largeButtonClick(int index);
    void showHelp(int context);
    void ShowDateClick();
    void ShowSpeedButtonsClick();
    void DeleteFileConClick();
    void HintMenuClick();

    // Controls
    QWidget *ClientArea = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QFrame *Panel1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *KillTime = nullptr;
    ElasticForm *ElasticFormMain = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *DecimalPlacesItem = nullptr;
    QAction *HotButtonsMenu = nullptr;
    QAction *HotButtonsPop = nullptr;
    std::vector<QPushButton *> m_buttons;
    std::vector<Switch> m_switches;
    TrayController *m_tray = nullptr;
    HotButtonHighlighter *m_hotButtons = nullptr;
    // What the colour commands repaint at once.
    std::unique_ptr<MainWindowColorTarget> m_colors;

    bool m_painting = false;
    // The convert.txt question is asked once per activation by the user: the
    // activation that follows the question's own box does not ask again.
    bool m_askingConvertTxt = false;
    bool m_deactivatedByOwnBox = false;
};

} // namespace velmar
