#include "calculators/geometry/geometry_registration.h"
#include "calculators/geometry/notebook_window.h"
#include "calculators/geometry/symbol_chart.h"
#include "calculators/geometry/symbol_window.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QScrollBar>

namespace velmar::geometry {
namespace {

using velmar::testing::CalculatorTestEnvironment;

template <class Window>
class PictureWindowTest : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
    Window window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QPushButton *button(const char *name) { return window.template findChild<QPushButton *>(QString::fromLatin1(name)); }
    void shoot(const QString &name)
    {
        saveScreenshot(&window, name);
        const QSize size = window.size();
        window.resize(size * 3 / 2);
        saveScreenshot(&window, name + QStringLiteral("_large"));
        window.resize(size);
    }
};

// The black pixels of a print job painted on a page of the given size.
QRect paintedArea(const PrintJob &job, const QSize &page)
{
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        job.paint(painter, QRect(QPoint(0, 0), page));
    }
    QRect area;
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
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr) << name;
            seen = true;
            w->findChild<QPushButton *>(QString::fromLatin1(closer))->click();
        });
        QWidget opener;
        EXPECT_EQ(launchWindow(&opener, QString::fromLatin1(name)), QDialog::Rejected) << name;
        EXPECT_TRUE(seen) << name;
    }
    clearRegistrations();
}

TEST_F(GeometryNotebook, PagesTurnCopyAndPrint)
{
    EXPECT_EQ(window.windowTitle(), "Geometric Formulae");
    PageControl *book = window.notebook();
    EXPECT_EQ(book->count(), 15);
    EXPECT_EQ(book->currentIndex(), 0);
    shoot(QStringLiteral("Form1N"));
    book->setCurrentIndex(14);
    EXPECT_STREQ(window.currentPage().tab, "Trigonometry");
    shoot(QStringLiteral("Form1N_trigonometry"));

    // Copy: the page as a monochrome bitmap; convert.txt stays untouched.
    button("BitBtn2")->click();
    ASSERT_EQ(env.clipboard.images.size(), 1u);
    EXPECT_EQ(env.clipboard.images[0].size(), QSize(599, 323));
    EXPECT_EQ(env.clipboard.images[0].depth(), 1);
    EXPECT_EQ(env.clipboard.images[0], notebookPageBitmap(geometryPages()[14]));
    EXPECT_FALSE(QFile::exists(env.folder + "convert.txt"));

    // Print: 95 % of the page width, the picture's proportions, top left.
    button("BitBtn1")->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const PrintJob &job = env.prints.printed[0].job;
    ASSERT_TRUE(bool(job.paint));
    const QRect area = paintedArea(job, QSize(1200, 1600));
    EXPECT_TRUE(QRect(0, 0, 1140, 615).contains(area)) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_GT(area.width(), 800);
    EXPECT_FALSE(window.findChild<QLabel *>("Label1")->isVisible());

    // A plain letter presses its button while a button has the focus; F1 contexts.
    button("BitBtn1")->setFocus();
    QTest::keyClick(button("BitBtn1"), Qt::Key_C);
    EXPECT_EQ(env.clipboard.images.size(), 2u);
    EXPECT_EQ(button("BitBtn1")->property("helpContext").toInt(), 56);
    EXPECT_EQ(button("CalcClose")->property("helpContext").toInt(), 3);
    button("HelpBtn")->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, 61);
}

TEST_F(ConstantsNotebook, PiPage)
{
    EXPECT_EQ(window.windowTitle(), "Constants");
    EXPECT_EQ(window.notebook()->count(), 8);
    window.notebook()->setCurrentIndex(7);
    shoot(QStringLiteral("Constant1N"));
    window.notebook()->setCurrentIndex(5);
    shoot(QStringLiteral("Constant1N_physical"));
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
    EXPECT_EQ(bar->maximum(), 211);
    EXPECT_EQ(bar->pageStep(), 27);
    bar->setValue(211);
    EXPECT_EQ(window.image()->y(), -1688);
    saveScreenshot(&window, QStringLiteral("SymbolDlg_bottom"));
    bar->setValue(100);
    // A re-layout brings the chart back to the top.
    window.resize(600, 520);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.image()->y(), 0);
    EXPECT_GT(bar->maximum(), 0);

    button("SoundCopy")->click();
    ASSERT_EQ(env.clipboard.images.size(), 1u);
    EXPECT_EQ(env.clipboard.images[0].size(), QSize(450, 2000));
    EXPECT_EQ(env.clipboard.images[0].depth(), 1);
    EXPECT_FALSE(QFile::exists(env.folder + "convert.txt"));

    button("SoundPrint")->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QRect area = paintedArea(env.prints.printed[0].job, QSize(1000, 1500));
    EXPECT_TRUE(QRect(0, 0, 280, 1245).contains(area)) << area.width() << "x" << area.height();
    EXPECT_GT(area.height(), 1000);

    button("SoundHelp")->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].second, 96);
}

} // namespace
} // namespace velmar::geometry
