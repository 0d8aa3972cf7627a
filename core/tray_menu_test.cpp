#include "core/tray_menu.h"

#include "core/global.h"
#include "core/tray_animation.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

class TrayMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings of a first start without custom.ini.
        AnimateIcon = false;
        WhichAnimation = 1;
        RemoveIcon = true;
        window.resize(300, 200);
    }
    void expectTicks(const TrayController &c, std::array<bool, 4> ticks)
    {
        const char *tray[] = {"AnimateIcon", "Animate2Icon", "Animate3Icon", "Animate4Icon"};
        const char *main[] = {"AnimateMain", "Animate2Main", "Animate3Main", "Animate4Main"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.isAnimationTicked(i + 1), ticks[size_t(i)]) << i + 1;
            EXPECT_EQ(c.trayMenu()->findChild<QAction *>(tray[i])->isChecked(), ticks[size_t(i)]) << tray[i];
            EXPECT_EQ(c.systemTrayMenu()->findChild<QAction *>(main[i])->isChecked(), ticks[size_t(i)]) << main[i];
        }
    }
    void expectSwitch(const TrayController &c, const QString &caption)
    {
        EXPECT_EQ(c.switchCaption(), caption);
        EXPECT_EQ(c.trayMenu()->findChild<QAction *>("RemoveIcon")->text(), caption);
        EXPECT_EQ(c.systemTrayMenu()->findChild<QAction *>("RemoveMain")->text(), caption);
    }
    QWidget window;
};

TEST_F(TrayMenus, FirstStartClearsTheDesignTickAndLeavesTheIconOff)
{
    TrayController tray(&window);
    expectTicks(tray, {true, false, false, false});   // design
    tray.setUp();
    expectTicks(tray, {false, false, false, false});
    expectSwitch(tray, "A&ctivate");
    EXPECT_FALSE(tray.trayIcon()->isActive());
    EXPECT_EQ(tray.trayIcon()->state(), TrayIcon::State::Enabled);
    EXPECT_EQ(tray.trayIcon()->hint(), "Velmar");
    EXPECT_EQ(tray.trayIcon()->interval(), 1000);
    EXPECT_EQ(tray.trayIcon()->frames().size(), 11);

    QStringList items;
    for (QAction *a : tray.trayMenu()->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Animation I", "Animation II", "Animation III", "Animation IV", "Calculator",
                                  "A&ctivate", "-", "Help", "About", "-", "Exit"}));
    EXPECT_EQ(tray.systemTrayMenu()->title(), "S&ystem Tray");
    EXPECT_EQ(tray.systemTrayMenu()->findChild<QAction *>("Animate3Main")->statusTip(),
              "Select tray animation #3.");
}

TEST_F(TrayMenus, ChoosingAnAnimationSwitchesTheIconOnAndAnimatesIt)
{
    TrayController tray(&window);
    tray.setUp();
    tray.trayMenu()->findChild<QAction *>("Animate3Icon")->trigger();
    EXPECT_TRUE(AnimateIcon);
    EXPECT_EQ(WhichAnimation, 3);
    EXPECT_FALSE(RemoveIcon);
    expectTicks(tray, {false, false, true, false});
    expectSwitch(tray, "&Deactivate");
    EXPECT_TRUE(tray.trayIcon()->isActive());
    EXPECT_TRUE(tray.trayIcon()->isAnimating());
    EXPECT_EQ(tray.trayIcon()->interval(), 250);
    EXPECT_EQ(tray.trayIcon()->frames().size(), 18);

    // Another animation, from the Preferences submenu: switches at once.
    tray.systemTrayMenu()->findChild<QAction *>("Animate2Main")->trigger();
    EXPECT_EQ(WhichAnimation, 2);
    expectTicks(tray, {false, true, false, false});
    EXPECT_EQ(tray.trayIcon()->interval(), 100);
    EXPECT_EQ(tray.trayIcon()->frames().size(), 20);

    // The running one again: still picture, icon stays, WhichAnimation kept.
    tray.chooseAnimation(2);
    EXPECT_FALSE(AnimateIcon);
    EXPECT_EQ(WhichAnimation, 2);
    EXPECT_TRUE(tray.trayIcon()->isActive());
    EXPECT_EQ(tray.trayIcon()->state(), TrayIcon::State::Enabled);
    expectTicks(tray, {false, false, false, false});
}

TEST_F(TrayMenus, AnimationIIIHas17FramesAfterARestart)
{
    {
        TrayController before(&window);
        before.setUp();
        before.chooseAnimation(3);
        EXPECT_EQ(before.trayIcon()->frames().size(), 18);
    }
    TrayController after(&window);   // the settings as written at close
    after.setUp();
    EXPECT_EQ(after.trayIcon()->frames().size(), 17);
    EXPECT_EQ(after.trayIcon()->interval(), 250);
    EXPECT_TRUE(after.trayIcon()->isAnimating());
    expectTicks(after, {false, false, true, false});
    expectSwitch(after, "&Deactivate");
}

TEST_F(TrayMenus, AnAnimationNumberOutsideOneToFourKeepsTheDesignAnimation)
{
    // The first animation with its design tick, not the nearest number's.
    for (const int stored : {0, 5, 7}) {
        AnimateIcon = true;
        WhichAnimation = stored;
        TrayController tray(&window);
        tray.setUp();
        EXPECT_EQ(tray.trayIcon()->state(), TrayIcon::State::Animated) << stored;
        EXPECT_EQ(tray.trayIcon()->interval(), 1000) << stored;
        EXPECT_EQ(tray.trayIcon()->frames(), trayAnimation(1, false).frames) << stored;
        expectTicks(tray, {true, false, false, false});
    }
}

TEST_F(TrayMenus, DeactivateAndActivate)
{
    RemoveIcon = false;
    window.show();
    TrayController tray(&window);
    tray.setUp();
    EXPECT_TRUE(tray.trayIcon()->isActive());
    expectSwitch(tray, "&Deactivate");

    tray.RemoveIconClick();
    EXPECT_TRUE(RemoveIcon);
    EXPECT_FALSE(tray.trayIcon()->isActive());
    expectSwitch(tray, "A&ctivate");
    EXPECT_TRUE(window.isVisible());

    tray.systemTrayMenu()->findChild<QAction *>("RemoveMain")->trigger();
    EXPECT_FALSE(RemoveIcon);
    EXPECT_TRUE(tray.trayIcon()->isActive());
    expectSwitch(tray, "&Deactivate");
}

TEST_F(TrayMenus, DeactivateWhileLivingInTheTrayLeavesTheProgramMinimised)
{
    MinimizeOnStart = true;
    TrayController tray(&window);
    tray.setUp();
    tray.startMinimized();   // RemoveIcon was true: the icon is shown anyway
    EXPECT_FALSE(RemoveIcon);
    EXPECT_TRUE(tray.trayIcon()->isActive());
    expectSwitch(tray, "&Deactivate");
    ASSERT_FALSE(window.isVisible());

    tray.RemoveIconClick();
    EXPECT_TRUE(RemoveIcon);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(window.size(), QSize(640, 457));
    MinimizeOnStart = false;
}

TEST_F(TrayMenus, OnlyALeftDoubleClickBringsTheProgramBack)
{
    RemoveIcon = false;
    TrayController tray(&window);
    tray.setUp();
    tray.trayIcon()->handleActivation(TrayIcon::Activation::Context);
    tray.TrayIconDblClick();   // the last button was the right one
    EXPECT_FALSE(window.isVisible());
    tray.trayIcon()->handleActivation(TrayIcon::Activation::DoubleClick);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TrayMenus, CommandItemsAskTheMainWindow)
{
    TrayController tray(&window);
    QSignalSpy calculator(&tray, &TrayController::calculatorRequested);
    QSignalSpy help(&tray, &TrayController::helpRequested);
    QSignalSpy about(&tray, &TrayController::aboutRequested);
    QSignalSpy exit(&tray, &TrayController::exitRequested);
    for (const char *name : {"Calculator3", "TrayHelp", "About2", "Exit3"})
        tray.trayMenu()->findChild<QAction *>(name)->trigger();
    EXPECT_EQ(calculator.count(), 1);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(exit.count(), 1);
}

} // namespace
