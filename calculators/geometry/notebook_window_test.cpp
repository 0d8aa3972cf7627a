/*
 * Drives the two notebooks and the symbols window through clicks, keys and resizes, and checks
 * what reaches the clipboard, the printer and the help. The environment records those calls, so
 * the tests read back images, print jobs and help topics instead of using real devices. The
 * records pile up within a test, which is why the expected counts depend on the clicks before
 * them. A recorded print job is painted onto an image afterwards to measure where its ink falls.
 * One test opens the windows by name through the module table; the others work on the fixture's
 * window.
 */
#include "calculators/geometry/geometry_registration.h"
#include "calculators/geometry/notebook_window.h"
#include "calculators/geometry/symbol_chart.h"
#include "calculators/geometry/symbol_window.h"

#include "core/calculator_frame_testing.h"

#include "platform/tab_rows.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabBar>

namespace velmar::geometry {
namespace {

using velmar::testing::CalculatorTestEnvironment;

// The shared window fixture, with the buttons and pictures of these windows.
template <class Window>
class PictureWindowTest : public velmar::testing::CalculatorWindowTest<Window> {
protected:
    // The window's type depends on the template parameter, so both "this->" and the word
    // "template" are needed for the call to parse. An unknown name gives null.
    QPushButton *button(const char *name)
    {
        return this->window.template findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Takes the window at its present size and half again as large, then restores the size so that
    // the checks after it are not affected.
    void shoot(const QString &name)
    {
        saveScreenshot(&this->window, name);
        const QSize size = this->window.size();
        this->window.resize(size * 3 / 2);
        saveScreenshot(&this->window, name + QStringLiteral("_large"));
        this->window.resize(size);
    }
};

// The black pixels of a print job painted on a page of the given size.
QRect paintedArea(const PrintJob &job, const QSize &page)
{
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&image);
        job.paint(painter, QRect(QPoint(0, 0), page));
    }
    QRect area;
    // Looks at every second pixel both ways, a quarter of them, so an edge can be off by a pixel;
    // the callers test against bounds and not exact rectangles. The first dark pixel replaces the
    // null rectangle and later ones widen it. A blank page gives width 0.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 100)
                area |= QRect(x, y, 1, 1);
    return area;
}

using GeometryNotebook = PictureWindowTest<TForm1N>;
using ConstantsNotebook = PictureWindowTest<TConstant1N>;
using SymbolsWindow = PictureWindowTest<TSymbolDlg>;

TEST(PictureWindows, OpenThroughTheModuleTable)
{
    CalculatorTestEnvironment env;
    registerGeometryWindows();
    for (const auto &[name, closer] : {std::pair{"TForm1N", "CalcClose"}, std::pair{"TConstant1N", "CalcClose"},
                                       std::pair{"TSymbolDlg", "SoundClose"}}) {
        bool seen = false;
        // launchWindow() does not return until the window is closed, so the closing click is
        // queued beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr) << name;
            seen = true;
            w->findChild<QPushButton *>(QString::fromLatin1(closer))->click();
        });
        QWidget opener;
        EXPECT_EQ(launchWindow(&opener, QString::fromLatin1(name)), QDialog::Rejected) << name;
        // Shows that the window really stood open as the active modal widget, which the return
        // value alone would not tell.
        EXPECT_TRUE(seen) << name;
    }
    // The registrations are global, so they are removed for the tests that follow.
    clearRegistrations();
}

TEST_F(GeometryNotebook, PagesTurnCopyAndPrint)
{
    EXPECT_EQ(window.windowTitle(), "Geometric Formulae");
    PageControl *book = window.notebook();
    EXPECT_EQ(book->count(), 15);
    EXPECT_EQ(book->currentIndex(), 0);
    shoot(QStringLiteral("Form1N"));
    // Moves off the first page, so that Copy and Print below must follow the current tab to pass.
    book->setCurrentIndex(14);
    EXPECT_STREQ(window.currentPage().tab, "Trigonometry");
    shoot(QStringLiteral("Form1N_trigonometry"));

    // Copy: the page as a monochrome bitmap; convert.txt stays untouched.
    button("BitBtn2")->click();
    ASSERT_EQ(env.clipboard.images.size(), 1u);
    EXPECT_EQ(env.clipboard.images[0].size(), QSize(599, 323));
    EXPECT_EQ(env.clipboard.images[0].depth(), 1);
    // The screenshots resized the window before this, yet the copy has to equal the page's bitmap
    // exactly.
    EXPECT_EQ(env.clipboard.images[0], notebookPageBitmap(geometryPages()[14]));
    EXPECT_FALSE(QFile::exists(env.folder + "convert.txt"));

    // Print: 95 % of the page width, the picture's proportions, top left.
    button("BitBtn1")->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const PrintJob &job = env.prints.printed[0].job;
    ASSERT_TRUE(bool(job.paint));
    // The shorter side is 1200, so the picture is 0.95 × 1200 = 1140 wide and 1140 × 323 / 599, or
    // about 615, high.
    const QRect area = paintedArea(job, QSize(1200, 1600));
    EXPECT_TRUE(QRect(0, 0, 1140, 615).contains(area)) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    // The bounds above would also accept a tiny drawing; this asks for one that fills much of the
    // width.
    EXPECT_GT(area.width(), 800);
    EXPECT_FALSE(window.findChild<QLabel *>("Label1")->isVisible());

    // A plain letter presses its button while a button has the focus; F1 contexts.
    button("BitBtn1")->setFocus();
    // The key goes to the Print button, which has no use for it, and so passes up to the window,
    // where c finds "&Copy". The second image shows that Copy ran.
    QTest::keyClick(button("BitBtn1"), Qt::Key_C);
    EXPECT_EQ(env.clipboard.images.size(), 2u);
    EXPECT_EQ(button("BitBtn1")->property("helpContext").toInt(), 56);
    EXPECT_EQ(button("CalcClose")->property("helpContext").toInt(), 3);
    button("HelpBtn")->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, 61);
}

// Every tab in sight, whole, on rows over the pages, no row holding more tabs
// than the notebook's tabs per row; the pages start under the rows and the
// sheet fills its page; a click or the arrow keys turn the pages, and the row of
// the current tab stands next to the pages.
template <class Window>
void checkTabRows(Window &window, int tabsPerRow)
{
    // Works on a shown window of either notebook. It leaves the last page current, so callers
    // choose their page again afterwards.
    PageControl *book = window.notebook();
    TabRows *rows = window.tabRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->objectName(), "TabbedNotebook1TabRows");
    EXPECT_EQ(rows->parentWidget(), book);
    EXPECT_FALSE(book->tabBar()->isVisible()) << "the one scrolling row is replaced by the rows";
    EXPECT_EQ(book->tabBar()->objectName(), "TabbedNotebook1Tabs");
    EXPECT_EQ(rows->tabsPerRow(), tabsPerRow);
    // The design size and one about half again as large, since the rows' font and height change
    // with the window.
    for (const QSize size : {QSize(630, 449), QSize(945, 673)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        // Lets the resize and the placing of the pages finish before anything is measured.
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        EXPECT_TRUE(rows->isVisible());
        // Rounds up: 15 tabs at 15 to a row give (15 + 14) / 15 = 1, and 8 tabs at 16 give (8 +
        // 15) / 16 = 1. More rows are allowed, where wide captions need them.
        EXPECT_GE(rows->rowCount(), (book->count() + tabsPerRow - 1) / tabsPerRow);
        EXPECT_EQ(rows->width(), book->width());
        EXPECT_EQ(rows->height(), rows->heightForWidth(book->width()));
        const QFontMetrics metrics(rows->font());
        QList<int> perRow(rows->rowCount(), 0);
        for (int i = 0; i < book->count(); ++i) {
            const QRect r = rows->tabRect(i);
            const std::string tab = book->tabBar()->tabText(i).toStdString();
            EXPECT_TRUE(rows->rect().contains(r)) << tab;
            // A tab at least as wide as its caption can show it uncut.
            EXPECT_GE(r.width(), metrics.horizontalAdvance(book->tabBar()->tabText(i))) << tab;
            // Must hold before the row number is used as an index on the next line.
            ASSERT_GE(rows->rowOf(i), 0) << tab;
            ++perRow[rows->rowOf(i)];
        }
        for (const int n : perRow)
            EXPECT_LE(n, tabsPerRow);
        QWidget *page = book->currentPage();
        ASSERT_TRUE(page);
        // The page begins where the rows end and takes the rest of the notebook's height, with
        // neither gap nor overlap.
        EXPECT_EQ(page->geometry(), QRect(0, rows->height(), book->width(), book->height() - rows->height()));
        const auto *sheet = page->findChild<NotebookSheet *>();
        ASSERT_TRUE(sheet);
        // Both rectangles are in the page's own coordinates, so the sheet starts at 0, 0.
        EXPECT_EQ(sheet->geometry(), page->rect());
        EXPECT_TRUE(sheet->isVisible());
    }
    window.resize(630, 449);
    QCoreApplication::processEvents();

    // A click on the first tab of the top row.
    const int top = [&] {
        for (int i = 0; i < book->count(); ++i)
            if (rows->rowOf(i) == 0)
                return i;
        return -1;
    }();
    ASSERT_GE(top, 0);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(top).center());
    EXPECT_EQ(book->currentIndex(), top);
    EXPECT_TRUE(book->page(top)->isVisible());
    // The click has brought the tab's row down next to the pages. With a single row, row 0 is both
    // top and bottom and this holds anyway.
    EXPECT_EQ(rows->rowOf(top), rows->rowCount() - 1);
    EXPECT_EQ(QString::fromUtf8(window.currentPage().tab), book->tabBar()->tabText(top));

    // From the keyboard: the rows take the focus as the tab bar did, Right and
    // Left turn the pages, stopping at the ends; the buttons follow in the Tab order.
    book->setCurrentIndex(0);
    rows->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(rows->hasFocus());
    QTest::keyClick(rows, Qt::Key_Right);
    EXPECT_EQ(book->currentIndex(), 1);
    EXPECT_TRUE(book->page(1)->isVisible());
    EXPECT_FALSE(book->page(0)->isVisible());
    // From page 1 the first Left reaches page 0 and the second must stay there, not wrap round to
    // the last page.
    QTest::keyClick(rows, Qt::Key_Left);
    QTest::keyClick(rows, Qt::Key_Left);
    EXPECT_EQ(book->currentIndex(), 0);
    // Two presses more than there are tabs: with 15 pages, 17 presses where 14 reach the end, so
    // the rest must leave the last page in place.
    for (int i = 0; i < book->count() + 2; ++i)
        QTest::keyClick(rows, Qt::Key_Right);
    EXPECT_EQ(book->currentIndex(), book->count() - 1);
    EXPECT_EQ(rows->rowOf(book->count() - 1), rows->rowCount() - 1);
    // Skips widgets the Tab key does not stop at. The focus chain is a ring that includes the rows
    // themselves, so the walk comes to an end.
    QWidget *next = rows->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, window.template findChild<QPushButton *>("BitBtn1")) << "the buttons follow the tabs";
}

TEST_F(GeometryNotebook, TabsOnRowsOfFifteenAtMost)
{
    checkTabRows(window, 15);
    // Page 7 lies in the middle of the 15.
    window.notebook()->setCurrentIndex(7);
    shoot(QStringLiteral("Form1N_tab_rows"));
}

TEST_F(ConstantsNotebook, TabsOnRowsOfSixteenAtMost)
{
    // Eight tabs under a limit of 16, so this run covers a row that is not full.
    checkTabRows(window, 16);
    window.notebook()->setCurrentIndex(0);
    shoot(QStringLiteral("Constant1N_expansion"));
    // The page as Copy puts it on the clipboard.
    saveScreenshot(notebookPageBitmap(constantPages()[0]), QStringLiteral("CoeffExIm_bitmap"));
    saveScreenshot(notebookPageBitmap(geometryPages()[0]), QStringLiteral("CircleIm_bitmap"));
}

TEST_F(ConstantsNotebook, PiPage)
{
    EXPECT_EQ(window.windowTitle(), "Constants");
    EXPECT_EQ(window.notebook()->count(), 8);
    window.notebook()->setCurrentIndex(7);
    shoot(QStringLiteral("Constant1N"));
    window.notebook()->setCurrentIndex(5);
    shoot(QStringLiteral("Constant1N_physical"));
    // Back from page 5, so the copy must follow the latest turn of the pages.
    window.notebook()->setCurrentIndex(7);
    button("BitBtn2")->click();
    ASSERT_EQ(env.clipboard.images.size(), 1u);
    EXPECT_EQ(env.clipboard.images[0], notebookPageBitmap(constantPages()[7]));
    button("HelpBtn")->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, 62);
}

TEST_F(SymbolsWindow, ScrollsCopiesAndPrints)
{
    EXPECT_EQ(window.windowTitle(), "Electrical Symbols");
    shoot(QStringLiteral("SymbolDlg"));
    // At the laid-out size: the viewing panel 318 high, the chart 2000.
    window.resize(510, 450);
    QApplication::processEvents();
    QScrollBar *bar = window.scrollBar();
    EXPECT_EQ(window.viewingPanel()->height(), 318);
    EXPECT_EQ(bar->minimum(), 0);
    // The panel hides 2000 - 318 = 1682 pixels of the chart. At 8 pixels a step that is 210.25
    // steps, so 211 is the first whole number that brings the bottom into view.
    EXPECT_EQ(bar->maximum(), 211);
    EXPECT_EQ(bar->pageStep(), 27);
    bar->setValue(211);
    // 211 × 8 = 1688, which is 6 pixels more than the hidden 1682.
    EXPECT_EQ(window.image()->y(), -1688);
    saveScreenshot(&window, QStringLiteral("SymbolDlg_bottom"));
    // A value other than 0, so that the return to the top below can be seen.
    bar->setValue(100);
    // A re-layout brings the chart back to the top.
    window.resize(600, 520);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.image()->y(), 0);
    EXPECT_GT(bar->maximum(), 0);

    button("SoundCopy")->click();
    ASSERT_EQ(env.clipboard.images.size(), 1u);
    // The full chart, although the panel shows just a part of it and the window has been resized.
    EXPECT_EQ(env.clipboard.images[0].size(), QSize(450, 2000));
    EXPECT_EQ(env.clipboard.images[0].depth(), 1);
    EXPECT_FALSE(QFile::exists(env.folder + "convert.txt"));

    button("SoundPrint")->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QRect area = paintedArea(env.prints.printed[0].job, QSize(1000, 1500));
    // The bounds keep the chart's proportions: 1245 × 450 / 2000 is about 280.
    EXPECT_TRUE(QRect(0, 0, 280, 1245).contains(area)) << area.width() << "x" << area.height();
    // Asks for ink over much of the height, so a small drawing in the corner does not pass.
    EXPECT_GT(area.height(), 1000);

    button("SoundHelp")->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, 96);
}

} // namespace
} // namespace velmar::geometry
