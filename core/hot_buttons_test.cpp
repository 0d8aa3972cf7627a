#include "core/hot_buttons.h"

#include "core/global.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

class HotButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HotButtons = true;
        MainButtonText = 0x000000;
        MainButtonTextHilite = 0xFF0000;
        panel = new QWidget(&window);
        panel->setGeometry(9, 40, 300, 120);
        for (const char *caption : {"Length", "Light", "Mass"}) {
            auto *b = new QPushButton(caption, panel);
            b->setGeometry(10, 10 + 30 * int(buttons.size()), 180, 26);
            buttons.append(b);
        }
        highlighter = new HotButtonHighlighter(&window, buttons, busy);
        highlighter->addBackground(panel);
    }
    void move(QWidget *over)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &event);
    }
    bool isHighlighted(int i) const
    {
        const QAbstractButton *b = buttons[i];
        return b->palette().color(QPalette::ButtonText) == QColor(0, 0, 255) && b->font().bold()
               && b->font().italic();
    }
    bool isNormal(int i) const
    {
        const QAbstractButton *b = buttons[i];
        return b->palette().color(QPalette::ButtonText) == QColor(0, 0, 0) && b->font().bold()
               && !b->font().italic();
    }

    QWidget window;
    QWidget *panel = nullptr;
    QList<QAbstractButton *> buttons;
    bool busy = false;
    HotButtonHighlighter *highlighter = nullptr;
};

TEST_F(HotButtonsTest, TwoMovesWithinOneTickChangeTheHighlightOnce)
{
    QTimer killTime;   // the main window's KillTime
    killTime.setInterval(HotButtonHighlighter::TickMilliseconds);
    QObject::connect(&killTime, &QTimer::timeout, [this] { busy = false; });
    killTime.start();

    move(buttons[0]);
    move(buttons[1]);
    EXPECT_EQ(highlighter->highlighted(), 1);
    EXPECT_TRUE(isHighlighted(0));
    EXPECT_TRUE(isNormal(1));
    EXPECT_TRUE(busy);

    // After the next tick the next movement highlights the new button.
    QSignalSpy tick(&killTime, &QTimer::timeout);
    ASSERT_TRUE(tick.wait(1000));
    EXPECT_FALSE(busy);
    move(buttons[1]);
    EXPECT_EQ(highlighter->highlighted(), 2);
    EXPECT_TRUE(isNormal(0));
    EXPECT_TRUE(isHighlighted(1));
}

TEST_F(HotButtonsTest, TheBackgroundSetsEveryCaptionBackAndStartsTheThrottle)
{
    move(buttons[2]);
    busy = false;
    move(panel);
    EXPECT_EQ(highlighter->highlighted(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(isNormal(i)) << i;
    EXPECT_TRUE(busy);

    busy = false;
    move(buttons[0]);
    busy = false;
    move(&window);
    EXPECT_EQ(highlighter->highlighted(), 0);
    EXPECT_TRUE(isNormal(0));
}

TEST_F(HotButtonsTest, SwitchedOffNothingChangesAndTheLastHighlightStays)
{
    QAction menuItem("Hot &Buttons"), popItem("Hot Buttons");
    menuItem.setCheckable(true);
    menuItem.setChecked(true);
    popItem.setCheckable(true);
    popItem.setChecked(true);

    move(buttons[1]);
    busy = false;
    menuItem.toggle();   // as a click on a checkable item does before its handler
    HotButtonsClick(&menuItem, &popItem);
    EXPECT_FALSE(HotButtons);
    EXPECT_FALSE(menuItem.isChecked());
    EXPECT_FALSE(popItem.isChecked());

    move(buttons[0]);
    move(panel);
    EXPECT_EQ(highlighter->highlighted(), 2);
    EXPECT_TRUE(isHighlighted(1));
    EXPECT_FALSE(busy);

    HotButtonsClick(&menuItem, &popItem);
    EXPECT_TRUE(HotButtons);
    EXPECT_TRUE(menuItem.isChecked());
    EXPECT_TRUE(popItem.isChecked());
}

TEST_F(HotButtonsTest, TheHighlightColourIsReadAtEachChange)
{
    MainButtonTextHilite = 0x00FF00;
    move(buttons[0]);
    EXPECT_EQ(buttons[0]->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
}

} // namespace
