#include "platform/page_control.h"

#include "platform/elastic_form.h"
#include "platform/tab_rows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Where the controls end up in a height: `rects` given, `fitted` expected.
struct FitCase {
    const char *what;
    QList<QRect> rects;
    int height;
    QList<QRect> fitted;
};

TEST(FitToHeight, NarrowsTheGapsFirstThenTheControls)
{
    const FitCase cases[] = {
        {"fits: unchanged", {{0, 10, 50, 20}, {0, 40, 50, 20}}, 60, {{0, 10, 50, 20}, {0, 40, 50, 20}}},
        {"nothing to fit", {}, 10, {}},
        // 12 more than the 60 (less the gap of 2 kept below): the gaps of 10 and
        // 10 above the two rows give 6 each, down to 4, from 8 they could give.
        {"gaps give their shares", {{0, 10, 50, 20}, {0, 40, 50, 20}}, 50, {{0, 4, 50, 20}, {0, 28, 50, 20}}},
        // A gap of 2 or less gives nothing; the larger one gives all.
        {"small gaps stay", {{0, 2, 50, 20}, {0, 40, 50, 20}}, 52, {{0, 2, 50, 20}, {0, 30, 50, 20}}},
        // Side by side: one band, both move by the same. 10 needed from gaps of
        // 10 and 15 (8 and 13 to give): 4 and 6.
        {"side by side move together",
         {{0, 10, 50, 20}, {60, 15, 50, 20}, {0, 50, 50, 20}},
         62,
         {{0, 6, 50, 20}, {60, 11, 50, 20}, {0, 40, 50, 20}}},
        // Not enough gap (4 spare for 24 needed): the gaps at 2, the rows lower,
        // in proportion: 40 of height for 60 tall rows.
        {"controls made lower", {{0, 4, 50, 30}, {0, 36, 50, 30}}, 46, {{0, 2, 50, 20}, {0, 24, 50, 20}}},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QRect> out = fitToHeight(c.rects, c.height);
        EXPECT_EQ(out, c.fitted);
        for (const QRect &r : out)
            EXPECT_LE(r.y() + r.height(), c.height);
    }
}

// Whatever the rectangles and the height, the result stays inside the height,
// keeps the order from top to bottom and never makes two controls overlap that
// did not.
TEST(FitToHeight, NeverOverlapsOrLeavesTheHeight)
{
    std::srand(3);
    for (int n = 0; n < 2000; ++n) {
        QList<QRect> rects;
        const int count = 1 + std::rand() % 8;
        int y = std::rand() % 20;
        for (int i = 0; i < count; ++i) {
            rects.append(QRect(std::rand() % 2 * 100, y, 80, 10 + std::rand() % 30));
            y += std::rand() % 40;
        }
        const int height = 20 + std::rand() % 200;
        const QList<QRect> out = fitToHeight(rects, height);
        ASSERT_EQ(out.size(), rects.size());
        for (qsizetype i = 0; i < out.size(); ++i) {
            EXPECT_GE(out[i].y(), 0);
            EXPECT_LE(out[i].y() + out[i].height(), std::max(height, int(rects[i].y() + rects[i].height())));
            for (qsizetype j = 0; j < i; ++j) {
                if (!rects[i].intersects(rects[j])) {
                    EXPECT_FALSE(out[i].intersects(out[j]));
                }
                if (rects[j].y() + rects[j].height() <= rects[i].y()) {
                    EXPECT_LE(out[j].y() + out[j].height(), out[i].y());
                }
            }
        }
    }
}

const QStringList HydrometerTabs = {
    "Ammoniameter", "API", "Barkometer", "Baumé American (Heavy)", "Baumé (Bureau of Standards)",
    "Baumé Gerlach (Heavy)", "Baumé Holland (Heavy)", "Baumé (Light)", "Baumé Rational (Heavy)",
    "Lactometer (NY Board of Health)", "Lactometer (Quevenne)", "Lactometer (Soxhlet)", "Oleometer", "Twaddell"};

// A window with a page control of many tabs whose pages hold a column of
// labelled fields, scaled by its ElasticForm.
struct PagesWindow {
    QWidget window;
    PageControl *pages;
    ElasticForm *elastic;

    explicit PagesWindow(const QStringList &tabs = HydrometerTabs)
    {
        window.resize(523, 300);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(13);
        window.setFont(font);
        pages = new PageControl(&window, QStringLiteral("HydroPageControl"), QRect(8, 8, 507, 258));
        for (const QString &tab : tabs) {
            QWidget *page = pages->addPage(tab + QStringLiteral("Page"), tab);
            auto *title = new QLabel(tab, page);
            title->setGeometry(12, 8, 480, 32);
            for (int row = 0; row < 2; ++row) {
                auto *label = new QLabel(QStringLiteral("Value:"), page);
                label->setGeometry(12, 60 + row * 40, 200, 22);
                auto *edit = new QLineEdit(page);
                edit->setGeometry(220, 60 + row * 40, 130, 22);
            }
            auto *note = new QLabel(QStringLiteral("A note under the fields."), page);
            note->setGeometry(12, 160, 480, 30);
        }
        elastic = new ElasticForm(&window);
        window.show();
        QApplication::processEvents();
    }

    // Every tab whole on the rows, the rows over the pages, and every control of
    // every page inside it, none over another, in their order.
    void checkLayout() const
    {
        TabRows *rows = pages->tabRows();
        ASSERT_TRUE(rows);
        EXPECT_FALSE(pages->tabBar()->isVisible());
        EXPECT_TRUE(rows->isVisible());
        const QFontMetrics metrics(rows->font());
        for (int i = 0; i < pages->count(); ++i) {
            const QRect r = rows->tabRect(i);
            EXPECT_TRUE(rows->rect().contains(r)) << i;
            EXPECT_GT(r.width(), metrics.horizontalAdvance(pages->tabBar()->tabText(i))) << i;
        }
        EXPECT_EQ(rows->geometry(), QRect(0, 0, pages->width(), rows->height()));
        for (int p = 0; p < pages->count(); ++p) {
            QWidget *page = pages->page(p);
            EXPECT_EQ(page->geometry(), QRect(0, rows->height(), pages->width(), pages->height() - rows->height()));
            const auto controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                EXPECT_TRUE(page->rect().contains(controls[i]->geometry())) << p << " " << i;
                EXPECT_GT(controls[i]->height(), 0);
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry())) << p << " " << i;
            }
        }
    }
};

TEST(PageControl, TabsStandOnRowsEveryCaptionWhole)
{
    PagesWindow w;
    ASSERT_TRUE(w.pages->tabRows());
    EXPECT_GT(w.pages->tabRows()->rowCount(), 2);
    EXPECT_EQ(w.pages->tabRows()->height(), w.pages->tabRows()->rowCount() * PageControl::DefaultTabHeight);
    w.checkLayout();

    // At double size and at three quarters, the same; the rows as high as the
    // one row of tabs at that scale.
    for (const int quarters : {8, 3, 4}) {
        SCOPED_TRACE(quarters);
        w.window.resize(523 * quarters / 4, 300 * quarters / 4);
        QApplication::processEvents();
        w.checkLayout();
        EXPECT_EQ(w.pages->tabRows()->height(),
                  w.pages->tabRows()->rowCount() * qRound(PageControl::DefaultTabHeight * quarters / 4.0));
    }
}

TEST(PageControl, AFewTabsKeepTheDesignPlaces)
{
    PagesWindow w({"Imperial", "Metric"});
    EXPECT_EQ(w.pages->tabRows()->rowCount(), 1);
    EXPECT_EQ(w.pages->page(0)->geometry(), QRect(0, 24, 507, 234));
    const auto controls = w.pages->page(1)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(controls.first()->geometry(), QRect(12, 8, 480, 32));
    EXPECT_EQ(controls.last()->geometry(), QRect(12, 160, 480, 30));
}

// A click on a tab of the rows, or Left and Right on them, turns the pages.
TEST(PageControl, TheRowsTurnThePages)
{
    PagesWindow w;
    TabRows *rows = w.pages->tabRows();
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(9).center());
    EXPECT_EQ(w.pages->currentIndex(), 9);
    EXPECT_TRUE(w.pages->page(9)->isVisible());
    EXPECT_FALSE(w.pages->page(0)->isVisible());
    w.checkLayout();   // the current tab's row moved next to the pages

    // From the keyboard: Tab reaches the rows as it reached the tab bar.
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.pages->page(9)->findChild<QLineEdit *>()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), rows);
    QTest::keyClick(rows, Qt::Key_Right);
    EXPECT_EQ(w.pages->currentIndex(), 10);
    QTest::keyClick(rows, Qt::Key_Left);
    QTest::keyClick(rows, Qt::Key_Left);
    EXPECT_EQ(w.pages->currentIndex(), 8);
}

// A window that puts rows of its own on the tab bar lays the pages out itself:
// the control's rows step aside.
TEST(PageControl, RowsOfTheWindowsOwnTakeOver)
{
    QWidget window;
    auto *pages = new PageControl(&window, QStringLiteral("Book"), QRect(0, 0, 300, 200));
    pages->addPage(QStringLiteral("OnePage"), QStringLiteral("One"));
    TabRows *own = pages->tabRows();
    ASSERT_TRUE(own);
    auto *rows = new TabRows(pages->tabBar(), pages);
    rows->setObjectName(QStringLiteral("BookTabRows"));
    EXPECT_EQ(pages->tabRows(), nullptr);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(own->isVisible());
    EXPECT_EQ(window.findChild<TabRows *>(QStringLiteral("BookTabRows")), rows);
    EXPECT_EQ(pages->page(0)->geometry(), QRect(0, 24, 300, 176)) << "the pages stay where the window puts them";
}

} // namespace
