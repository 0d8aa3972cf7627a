#include "platform/tab_rows.h"

#include <QApplication>
#include <QMap>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QStringList Captions = {"Machine", "Linux",    "Processor", "Memory",   "Display", "Network",
                              "Drives",  "Printers", "Sound",     "USB",      "Devices", "Storage",
                              "Ports",   "Battery",  "Software",  "Internet", "Startup"};

// A tab widget with the captions, its rows above it, at `width`.
struct Fixture {
    QWidget window;
    QTabWidget *pages;
    TabRows *rows;

    explicit Fixture(const QStringList &captions = Captions, int width = 300)
    {
        pages = new QTabWidget(&window);
        for (const QString &c : captions)
            pages->addTab(new QWidget, c);
        rows = new TabRows(pages, &window);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        rows->setFont(f);
        window.resize(width, 300);
        place();
        window.show();
        QCoreApplication::processEvents();
    }
    void place()
    {
        const int h = rows->heightForWidth(window.width());
        rows->setGeometry(0, 0, window.width(), h);
        pages->setGeometry(0, h, window.width(), window.height() - h);
    }
    // The tab's natural width: its caption and the style's margins.
    int natural(int index) const
    {
        struct Bar : QTabBar {
            using QTabBar::tabSizeHint;
        } bar;
        bar.setFont(rows->font());
        bar.addTab(pages->tabText(index));
        return bar.tabSizeHint(0).width();
    }
};

// At every width: each tab once, whole and inside, none overlapping; the rows
// filled greedily in tab order (a row's first tab would not have fitted on the
// row before); more than one row filled to the full width, one row left at its
// natural widths; the height is rows times the row height.
TEST(TabRows, WrapsGreedilyAndFillsTheWidth)
{
    for (const int width : {120, 250, 300, 420, 640, 2000}) {
        SCOPED_TRACE(width);
        Fixture t(Captions, width);
        TabRows *rows = t.rows;
        EXPECT_FALSE(t.pages->tabBar()->isVisible()) << "the scrolling tab bar is replaced by the rows";
        const QFontMetrics metrics(rows->font());
        QRect all;
        QList<QList<int>> byRow(rows->rowCount());
        for (int i = 0; i < t.pages->count(); ++i) {
            const QRect r = rows->tabRect(i);
            EXPECT_TRUE(rows->rect().contains(r)) << i;
            EXPECT_GE(r.width(), metrics.horizontalAdvance(Captions[i])) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(rows->tabRect(j))) << i << " and " << j;
            all |= r;
            ASSERT_GE(rows->rowOf(i), 0);
            byRow[rows->rowOf(i)].append(i);
        }
        EXPECT_EQ(rows->height(), rows->heightForWidth(width));
        EXPECT_EQ(rows->height() % rows->rowCount(), 0);
        if (rows->rowCount() > 1) {
            EXPECT_EQ(all, rows->rect()) << "the rows are filled to the full width";
        } else {
            EXPECT_EQ(rows->tabRect(Captions.size() - 1).right() + 1, [&] {
                int sum = 0;
                for (int i = 0; i < Captions.size(); ++i)
                    sum += t.natural(i);
                return sum;
            }()) << "one row keeps its natural widths";
        }
        // Each row holds a run of tabs in order, and the rows above the
        // current one follow each other in tab order.
        int previous = -1;
        for (int r = 0; r < rows->rowCount(); ++r) {
            for (int k = 1; k < byRow[r].size(); ++k)
                EXPECT_EQ(byRow[r][k], byRow[r][k - 1] + 1) << "row " << r;
            if (r + 1 < rows->rowCount()) {
                EXPECT_GT(byRow[r].first(), previous) << "row " << r;
                previous = byRow[r].last();
            }
        }
        // Greedy: a row's tabs fit the width, and the next row's first would not have.
        for (int r = 0; r < rows->rowCount(); ++r) {
            int sum = 0;
            for (int i : byRow[r])
                sum += t.natural(i);
            if (byRow[r].size() > 1) {
                EXPECT_LE(sum, width) << "row " << r;
            }
            const int next = byRow[r].last() + 1;
            if (next < Captions.size() && rows->rowOf(next) != r) {
                EXPECT_GT(sum + t.natural(next), width) << "row " << r;
            }
        }
    }
}

TEST(TabRows, NarrowerGivesMoreRows)
{
    int before = 0;
    for (const int width : {2000, 640, 300, 120}) {
        Fixture t(Captions, width);
        EXPECT_GE(t.rows->rowCount(), before) << width;
        before = t.rows->rowCount();
    }
    EXPECT_EQ(Fixture(Captions, 4000).rows->rowCount(), 1);
    EXPECT_EQ(Fixture(Captions, 40).rows->rowCount(), Captions.size()) << "one tab a row, never none";
    EXPECT_EQ(Fixture(QStringList{}, 300).rows->rowCount(), 0);
    EXPECT_EQ(Fixture(QStringList{}, 300).rows->heightForWidth(300), 0);
}

// A most number of tabs to a row: rows of at most that many tabs, still no
// wider than the control; none at all (0) lets the captions decide alone.
TEST(TabRows, MostTabsPerRow)
{
    const struct {
        int perRow, width, rows;
    } cases[] = {{5, 4000, 4}, {17, 4000, 1}, {16, 4000, 2}, {1, 4000, 17}, {0, 4000, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.perRow);
        Fixture t(Captions, c.width);
        t.rows->setTabsPerRow(c.perRow);
        t.place();
        EXPECT_EQ(t.rows->rowCount(), c.rows);
        for (int i = 0; i < Captions.size(); ++i)
            EXPECT_GE(t.rows->tabRect(i).width(), t.natural(i)) << "whole at " << i;
    }
    // Where the width runs out first, the width decides.
    Fixture narrow(Captions, 300);
    const int byWidth = narrow.rows->rowCount();
    narrow.rows->setTabsPerRow(15);
    narrow.place();
    EXPECT_EQ(narrow.rows->rowCount(), byWidth);
    for (int r = 0; r < narrow.rows->rowCount(); ++r) {
        int tabs = 0;
        for (int i = 0; i < Captions.size(); ++i)
            tabs += narrow.rows->rowOf(i) == r;
        EXPECT_LE(tabs, 15);
    }
    // A caption wider than the control: its tab stays inside.
    Fixture tiny(QStringList{QStringLiteral("A caption far too long for the control")}, 60);
    EXPECT_EQ(tiny.rows->rowCount(), 1);
    EXPECT_TRUE(tiny.rows->rect().contains(tiny.rows->tabRect(0)));
}

// A click makes the tab current and moves its row next to the pages; the
// tab widget follows.
TEST(TabRows, ClickMakesCurrentAndBringsTheRowDown)
{
    Fixture t(Captions, 300);
    ASSERT_GT(t.rows->rowCount(), 2);
    EXPECT_EQ(t.rows->rowOf(0), t.rows->rowCount() - 1);
    const int top = [&] {
        for (int i = 0; i < t.pages->count(); ++i)
            if (t.rows->rowOf(i) == 0)
                return i;
        return -1;
    }();
    ASSERT_GT(top, 0);
    QTest::mouseClick(t.rows, Qt::LeftButton, {}, t.rows->tabRect(top).center());
    EXPECT_EQ(t.pages->currentIndex(), top);
    EXPECT_EQ(t.rows->rowOf(top), t.rows->rowCount() - 1);
    EXPECT_EQ(t.rows->rowOf(0), 0) << "the other rows stand in tab order, the first one back on top";
    // A click beside every tab changes nothing.
    QTest::mouseClick(t.rows, Qt::LeftButton, {}, QPoint(t.rows->width() + 5, 2));
    EXPECT_EQ(t.pages->currentIndex(), top);
    // The tab widget's own turn moves the rows too.
    t.pages->setCurrentIndex(Captions.size() - 1);
    EXPECT_EQ(t.rows->rowOf(Captions.size() - 1), t.rows->rowCount() - 1);
}

// The tab under the mouse, and only that one, is drawn highlighted (styles that
// show it draw it from the tab's mouse-over state); leaving the rows takes the
// highlight away.
TEST(TabRows, TheTabUnderTheMouseIsHighlighted)
{
    // Records, per caption, whether the style was asked to draw the tab as under
    // the mouse.
    struct Recorder : QProxyStyle {
        QMap<QString, bool> mouseOver;
        void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const override
        {
            if (element == CE_TabBarTab)
                if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option))
                    const_cast<Recorder *>(this)->mouseOver[tab->text] = tab->state & State_MouseOver;
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    };
    Fixture t(Captions, 300);
    auto *recorder = new Recorder;
    t.rows->setStyle(recorder);
    const auto highlighted = [&] {
        recorder->mouseOver.clear();
        t.rows->repaint();
        QStringList on;
        for (auto it = recorder->mouseOver.cbegin(); it != recorder->mouseOver.cend(); ++it)
            if (it.value())
                on << it.key();
        EXPECT_EQ(recorder->mouseOver.size(), Captions.size());
        return on;
    };
    EXPECT_EQ(highlighted(), QStringList());
    QTest::mouseMove(t.rows, t.rows->tabRect(2).center());
    EXPECT_EQ(t.rows->hoveredTab(), 2);
    EXPECT_EQ(highlighted(), QStringList{Captions[2]});
    QTest::mouseMove(t.rows, t.rows->tabRect(5).center());
    EXPECT_EQ(highlighted(), QStringList{Captions[5]});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(t.rows, &leave);
    EXPECT_EQ(t.rows->hoveredTab(), -1);
    EXPECT_EQ(highlighted(), QStringList());
    t.rows->setStyle(nullptr);
    delete recorder;
}

// With the focus, Left and Right step through the tabs and stop at the ends;
// without a focus policy the rows never take the focus.
TEST(TabRows, KeyboardStepsThroughTheTabs)
{
    Fixture t(Captions, 300);
    EXPECT_EQ(t.rows->focusPolicy(), Qt::NoFocus);
    t.rows->setFocusPolicy(Qt::StrongFocus);
    t.rows->setFocus();
    struct Step {
        Qt::Key key;
        int current;
    } steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                 {Qt::Key_Up, 1},   {Qt::Key_Left, 0},  {Qt::Key_Left, 0}};
    for (const Step &s : steps) {
        QTest::keyClick(t.rows, s.key);
        EXPECT_EQ(t.pages->currentIndex(), s.current);
    }
    t.pages->setCurrentIndex(Captions.size() - 2);
    QTest::keyClick(t.rows, Qt::Key_Right);
    QTest::keyClick(t.rows, Qt::Key_Right);
    EXPECT_EQ(t.pages->currentIndex(), Captions.size() - 1);
    EXPECT_EQ(t.rows->rowOf(Captions.size() - 1), t.rows->rowCount() - 1);
    // A disabled tab is stepped over.
    t.pages->setTabEnabled(Captions.size() - 2, false);
    QTest::keyClick(t.rows, Qt::Key_Left);
    EXPECT_EQ(t.pages->currentIndex(), Captions.size() - 3);
}

// A larger font makes larger tabs: more rows, taller rows.
TEST(TabRows, FontChangeLaysOutAgain)
{
    Fixture t(Captions, 420);
    const int rows = t.rows->rowCount();
    const int height = t.rows->heightForWidth(420);
    QFont f = t.rows->font();
    f.setPixelSize(24);
    t.rows->setFont(f);
    EXPECT_GT(t.rows->rowCount(), rows);
    EXPECT_GT(t.rows->heightForWidth(420), height);
    for (int i = 0; i < Captions.size(); ++i)
        EXPECT_GE(t.rows->tabRect(i).width(), QFontMetrics(f).horizontalAdvance(Captions[i])) << i;
}

// Over a bare tab bar (a page control of our own): the bar holds the tabs and
// the current index; renamed tabs are laid out again on request.
TEST(TabRows, OverABareTabBar)
{
    QWidget window;
    auto *bar = new QTabBar(&window);
    for (const QString &c : Captions)
        bar->addTab(c);
    TabRows rows(bar, &window);
    rows.resize(300, rows.heightForWidth(300));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(rows.tabBar(), bar);
    QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.tabRect(3).center());
    EXPECT_EQ(bar->currentIndex(), 3);
    const int before = rows.tabRect(5).width();
    bar->setTabText(5, Captions[5] + QStringLiteral(" and a much longer caption"));
    rows.updateTabs();
    EXPECT_GT(rows.tabRect(5).width(), before);
    EXPECT_TRUE(rows.rect().contains(rows.tabRect(5)));
}

// A fixed row height gives every row that height; the rows' height follows.
TEST(TabRows, RowsOfAGivenHeight)
{
    Fixture t(Captions, 300);
    t.rows->setRowHeight(31);
    t.place();
    for (int i = 0; i < Captions.size(); ++i)
        EXPECT_EQ(t.rows->tabRect(i).height(), 31) << i;
    EXPECT_EQ(t.rows->heightForWidth(300), t.rows->rowCount() * 31);
}

// The captions stay readable on the tabs' faces: white text on silver (a colour
// scheme's window under a dark desktop palette) is drawn dark instead.
TEST(TabRows, CaptionsStandOutFromTheTabs)
{
    Fixture t(QStringList{QStringLiteral("MMMMMM"), QStringLiteral("WWWWWW")}, 300);
    QPalette palette = t.rows->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    t.rows->setPalette(palette);
    const QImage image = t.rows->grab().toImage();
    const QRect tab = t.rows->tabRect(1);
    int dark = 0;
    for (int y = tab.top(); y <= tab.bottom(); ++y)
        for (int x = tab.left(); x <= tab.right(); ++x)
            if (qGray(image.pixel(x, y)) < 0x50)
                ++dark;
    EXPECT_GT(dark, 20) << "the caption is drawn in a colour that reads on silver";
}

} // namespace
