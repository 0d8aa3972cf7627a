#include "platform/tray_icon.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

QIcon solid(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return QIcon(QPixmap::fromImage(image));
}

QColor centreOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        tray.setIcon(solid(Qt::blue));
        tray.setHint("Velmar");
        tray.setFrameSource([this](const QString &name) {
            asked << name;
            if (name == "RED.ICO")
                return solid(Qt::red);
            if (name == "GREEN.ICO")
                return solid(Qt::green);
            return QIcon();
        });
        for (const char *f : {"red.ico", "Green.ico", "Missing.ico"})
            tray.addFrame(f);
    }
    TrayIcon tray;
    QStringList asked;
};

TEST_F(Tray, KeepsItsStateWithoutANotificationArea)
{
    // The offscreen test platform has no notification area.
    EXPECT_FALSE(TrayIcon::systemTrayAvailable());
    QMenu menu;
    tray.setPopupMenu(&menu);
    tray.setActive(true);
    EXPECT_TRUE(tray.isActive());
    EXPECT_EQ(tray.hint(), "Velmar");
    EXPECT_EQ(tray.popupMenu(), &menu);
    EXPECT_EQ(tray.interval(), TrayIcon::DefaultInterval);
    EXPECT_EQ(centreOf(tray.currentIcon()), QColor(Qt::blue));
}

TEST_F(Tray, AnimationStartsAtTheFirstFrameAndCyclesThroughTheList)
{
    tray.setActive(true);
    tray.setState(TrayIcon::State::Animated);
    EXPECT_TRUE(tray.isAnimating());
    EXPECT_EQ(tray.currentFrame(), 0);
    EXPECT_EQ(centreOf(tray.currentIcon()), QColor(Qt::red));
    EXPECT_EQ(asked.last(), "RED.ICO");   // looked up in capitals

    tray.nextFrame();
    EXPECT_EQ(centreOf(tray.currentIcon()), QColor(Qt::green));
    tray.nextFrame();
    // A name without a picture shows an empty, transparent icon.
    EXPECT_FALSE(tray.currentIcon().isNull());
    EXPECT_EQ(tray.currentIcon().pixmap(16, 16).toImage().pixelColor(8, 8).alpha(), 0);
    tray.nextFrame();
    EXPECT_EQ(tray.currentFrame(), 0);

    // Back to the still picture.
    tray.setState(TrayIcon::State::Enabled);
    EXPECT_FALSE(tray.isAnimating());
    EXPECT_EQ(tray.currentFrame(), -1);
    EXPECT_EQ(centreOf(tray.currentIcon()), QColor(Qt::blue));
}

TEST_F(Tray, RemovingTheIconStopsTheAnimationAndShowingItRestartsIt)
{
    tray.setState(TrayIcon::State::Animated);
    EXPECT_FALSE(tray.isAnimating());   // not shown yet
    tray.setActive(true);
    tray.nextFrame();
    EXPECT_EQ(tray.currentFrame(), 1);
    tray.setActive(false);
    EXPECT_FALSE(tray.isAnimating());
    tray.nextFrame();
    EXPECT_EQ(tray.currentFrame(), -1);
    tray.setActive(true);
    EXPECT_EQ(tray.currentFrame(), 0);
}

TEST_F(Tray, ANewFrameListDoesNotRestartTheCycle)
{
    tray.setActive(true);
    tray.setState(TrayIcon::State::Animated);
    tray.nextFrame();
    tray.clearFrames();
    for (const char *f : {"a", "b", "c", "d", "e"})
        tray.addFrame(f);
    tray.nextFrame();
    EXPECT_EQ(tray.currentFrame(), 2);
    tray.clearFrames();
    tray.addFrame("red.ico");
    tray.addFrame("green.ico");
    tray.nextFrame();   // past the end of the shorter list: wraps to the first
    EXPECT_EQ(tray.currentFrame(), 0);
}

TEST_F(Tray, TheTimerAdvancesFramesAtTheInterval)
{
    tray.setInterval(5);
    tray.setActive(true);
    tray.setState(TrayIcon::State::Animated);
    QSignalSpy changed(&tray, &TrayIcon::frameChanged);
    while (changed.count() < 4 && changed.wait(1000)) {
    }
    ASSERT_GE(changed.count(), 4);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 0);
}

TEST_F(Tray, MouseButtonsAndDoubleClick)
{
    QSignalSpy doubles(&tray, &TrayIcon::doubleClicked);
    EXPECT_EQ(tray.lastButton(), TrayIcon::MouseButton::None);
    tray.handleActivation(TrayIcon::Activation::Context);
    EXPECT_EQ(tray.lastButton(), TrayIcon::MouseButton::Right);
    tray.handleActivation(TrayIcon::Activation::MiddleClick);
    EXPECT_EQ(tray.lastButton(), TrayIcon::MouseButton::Middle);
    tray.handleActivation(TrayIcon::Activation::DoubleClick);
    EXPECT_EQ(tray.lastButton(), TrayIcon::MouseButton::Left);
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(Tray, MinimisingHidesIntoTheTrayOnlyWhileTheIconIsShown)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    tray.setMainWindow(&window);

    window.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());   // icon off: an ordinary minimise

    window.showNormal();
    tray.setActive(true);
    window.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());

    tray.showApplication();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

} // namespace
