#include "app/about_boxes.h"

#include "core/calculator_launch.h"
#include "core/global.h"
#include "core/module_table.h"
#include "core/settings.h"
#include "core/window_geometry.h"

#include "platform/ini_file.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace velmar;

namespace {

template <typename Box>
void whenShown(std::function<void(Box *)> drive)
{
    QTimer::singleShot(0, [drive] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            whenShown<Box>(drive);
            return;
        }
        drive(box);
    });
}

class AboutBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFileLocations(dir.path(), dir.path());
        CenterAll = false;
        HideUnusedForms = true;
    }
    void TearDown() override { setUrlOpener({}); }
    QTemporaryDir dir;
};

TEST_F(AboutBoxes, MainBoxShowsTheVersionAndOpensAtItsSavedPlace)
{
    IniFile(IniFileName).writeInteger("Location", "AboutSITop", 120);
    IniFile(IniFileName).writeInteger("Location", "AboutSILeft", 200);
    QPoint shownAt;
    QString version, product, caption;
    bool currentWhileShown = false;
    whenShown<TAboutSi>([&](TAboutSi *box) {
        shownAt = box->pos();
        version = box->VersionLabel->text();
        product = box->findChild<QLabel *>("ProductName")->text();
        caption = box->windowTitle();
        currentWhileShown = currentMainAboutBox() == box;
        box->move(33, 44);
        box->OKButton->click();
    });
    About1Click(nullptr);
    EXPECT_EQ(shownAt, QPoint(200, 120));
    EXPECT_EQ(version, "Version 10.0s");
    EXPECT_EQ(product, "Velmar");
    EXPECT_EQ(caption, "About Velmar");
    EXPECT_TRUE(currentWhileShown);
    EXPECT_EQ(currentMainAboutBox(), nullptr);
    // OK keeps the place and the close writes it.
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger("Location", "AboutSITop", -1), 44);
    EXPECT_EQ(ini.readInteger("Location", "AboutSILeft", -1), 33);
    EXPECT_EQ(windowGeometry("AboutSI").top, 44);
}

TEST_F(AboutBoxes, ClosingAnyWayWritesThePlaceAndCenterAllCentres)
{
    CenterAll = true;
    QPoint shownAt;
    QSize size;
    whenShown<TAboutSi>([&](TAboutSi *box) {
        shownAt = box->pos();
        size = box->size();
        box->close();
    });
    About1Click(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(size, QSize(298, 301));
    EXPECT_EQ(shownAt, QPoint((screen.width() - 298) / 2, (screen.height() - 301) / 2));
    EXPECT_EQ(IniFile(IniFileName).readInteger("Location", "AboutSILeft", -1), shownAt.x());
}

TEST_F(AboutBoxes, TheWebButtonOpensTheMakersSite)
{
    QUrl opened;
    setUrlOpener([&](const QUrl &url) { opened = url; });
    TAboutSi box(nullptr);
    box.WebButton->click();
    EXPECT_EQ(opened, QUrl(MakerWebAddress));
    EXPECT_TRUE(box.WebButton->font().underline());
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.OKButton->text(), "&OK");
    EXPECT_EQ(box.findChild<QFrame *>("Panel1")->size(), QSize(281, 249));
}

TEST_F(AboutBoxes, CalculatorBoxHidesTheCalculatorUnderCleanScreenAndGivesEqualsTheFocus)
{
    IniFile(IniFileName).writeInteger("Location", "AboutCalTop", 50);
    IniFile(IniFileName).writeInteger("Location", "AboutCalLeft", 60);
    QWidget calculator;
    auto *equals = new QPushButton("=", &calculator);
    auto *other = new QPushButton("C", &calculator);
    calculator.show();
    other->setFocus();

    bool calculatorVisibleMeanwhile = true;
    QPoint shownAt;
    QString name, description;
    whenShown<TAboutCal>([&](TAboutCal *box) {
        calculatorVisibleMeanwhile = calculator.isVisible();
        shownAt = box->pos();
        name = box->findChild<QLabel *>("ProductName")->text();
        description = box->findChild<QLabel *>("Description")->text();
        box->move(70, 80);
        box->OKButton->click();
    });
    registerAboutAndDecimalWindows();
    showCalculatorAboutBox(&calculator, equals);   // the calculator's About button
    EXPECT_FALSE(calculatorVisibleMeanwhile);
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_EQ(calculator.focusWidget(), equals);
    EXPECT_EQ(shownAt, QPoint(60, 50));
    EXPECT_EQ(name, "Velnoxa");
    EXPECT_EQ(description,
              "The Financial/Scientific/Geometry Calculator featuring integrated help and scrolling tape.");
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger("Location", "AboutCalTop", -1), 80);
    EXPECT_EQ(ini.readInteger("Location", "AboutCalLeft", -1), 70);
}

TEST_F(AboutBoxes, RegisteredInTheModuleTable)
{
    registerAboutAndDecimalWindows();
    for (const char *name : {"TAboutSi", "TAboutCal", "TDecimalSelect"})
        EXPECT_TRUE(isAvailable(name)) << name;
    QDialog *box = createWindow("TAboutCal", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "About Velnoxa");
    EXPECT_EQ(box->size(), QSize(298, 242));
    delete box;
}

} // namespace
