#include "calculators/household/blood_sugar_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"
#include "core/launcher.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

class BloodSugarWindow : public CalculatorWindowTest<TBloodSugarDlg> {
protected:
    NumericEdit *us() { return field(window, "USBSEnter"); }
    NumericEdit *eu() { return field(window, "EUBSEnter"); }
};

TEST_F(BloodSugarWindow, OpensWithTheUSFieldFocused)
{
    EXPECT_EQ(window.objectName(), "BloodSugarDlg");
    EXPECT_EQ(window.windowTitle(), "Blood Sugar Converter");
    ASSERT_NE(us(), nullptr);
    ASSERT_NE(eu(), nullptr);
    EXPECT_EQ(us()->text(), "0.00000");
    EXPECT_EQ(us()->toolTip(), "Enter U.S. blood sugar level");
    EXPECT_EQ(eu()->toolTip(), "Enter European blood sugar level");
    EXPECT_EQ(QApplication::focusWidget(), us());
}

TEST_F(BloodSugarWindow, EveryKeyReleaseConvertsIntoTheOtherField)
{
    typeInto(us(), "9");
    EXPECT_EQ(eu()->text(), "0.50000");
    QTest::keyClicks(us(), "0");
    EXPECT_EQ(eu()->text(), "5.00000");
    typeInto(eu(), "5.5");
    EXPECT_EQ(us()->text(), "99.00000");

    // From the shown, rounded value: 100 gives 5.55556, and a key release in the
    // European field (here an arrow key) gives 100.00008 back.
    typeInto(us(), "100");
    EXPECT_EQ(eu()->text(), "5.55556");
    eu()->setFocus();
    QTest::keyClick(eu(), Qt::Key_Left);
    EXPECT_EQ(us()->text(), "100.00008");
    QTest::keyRelease(us(), Qt::Key_Tab);
    EXPECT_EQ(eu()->text(), "5.55556") << "the release of Tab converts too";
}

TEST_F(BloodSugarWindow, MinusTogglesTheSignAndLettersAreRefused)
{
    typeInto(us(), "36");
    QTest::keyClicks(us(), "-");
    EXPECT_EQ(us()->text(), "-36");
    EXPECT_EQ(eu()->text(), "-2.00000");
    QTest::keyClicks(us(), "x");
    EXPECT_EQ(us()->text(), "-36");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(BloodSugarWindow, ClearThenCopyReportsZeroes)
{
    typeInto(us(), "90");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(us()->text(), "0.00000");
    EXPECT_EQ(eu()->text(), "0.00000");
    window.button(FrameButton::Copy)->click();
    const std::string data = " \n"
                             " -- U.S. Blood Sugar Level --\n"
                             " Milligrams per deciliter, mg/dL: 0.00000\n"
                             " -- European Blood Sugar Level --\n"
                             " Millimoles per liter, mmole/L 0.00000\n";
    EXPECT_EQ(env.clipboardText(), " BLOOD SUGAR LEVEL\n" + data);
    EXPECT_EQ(env.convertTxt(), " -------- BLOOD SUGAR LEVEL --------\n" + data) << "no frame lines";
}

TEST_F(BloodSugarWindow, CopyAndPrintAConversion)
{
    typeInto(us(), "90");
    window.button(FrameButton::Copy)->click();
    const std::string data = " \n"
                             " -- U.S. Blood Sugar Level --\n"
                             " Milligrams per deciliter, mg/dL: 90\n"
                             " -- European Blood Sugar Level --\n"
                             " Millimoles per liter, mmole/L 5.00000\n";
    EXPECT_EQ(env.clipboardText(), " BLOOD SUGAR LEVEL\n" + data);
    EXPECT_EQ(env.convertTxt(), " -------- BLOOD SUGAR LEVEL --------\n" + data);

    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = env.folder + "sugar.txt";
    window.button(FrameButton::Print)->click();
    EXPECT_EQ(CalculatorTestEnvironment::readFile(env.folder + "sugar.txt"), " BLOOD SUGAR LEVEL\n" + data);
}

TEST_F(BloodSugarWindow, AnEmptiedFieldShowsTheConversionErrorAndFocusReturns)
{
    typeInto(us(), "90");
    // Deleting every digit leaves 0, never an empty field.
    typeInto(eu(), "");
    QTest::keyClick(eu(), Qt::Key_Backspace);
    EXPECT_EQ(eu()->text(), "0");
    EXPECT_TRUE(env.messages.requests.empty());
    typeInto(us(), "90");
    // A field emptied by code stops the conversion in the error box.
    eu()->setText("");
    QTest::keyClick(eu(), Qt::Key_Shift);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "'' is not a valid floating point value.");
    EXPECT_EQ(us()->text(), "90") << "nothing converted";

    // The window's activation step focuses the U.S. field again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(QApplication::focusWidget(), us());
}

TEST_F(BloodSugarWindow, Screenshot)
{
    typeInto(us(), "90");
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(500, 267));
    EXPECT_EQ(picture.pixelColor(2, picture.height() - 2), colorFromSetting(ListBackground));
    saveScreenshot(&window, "blood_sugar");
}

TEST(BloodSugarRegistration, OpensThroughTheModuleTableAndHomeReturnsToTheMainWindow)
{
    CalculatorTestEnvironment env;
    registerHouseholdWindows();
    ASSERT_TRUE(isAvailable("TBloodSugarDlg"));
    QDialog menu;
    menu.setObjectName("MiscSelect");
    setFormVariable("MiscSelect", &menu);
    QString converted;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TBloodSugarDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        typeInto(field(*w, "USBSEnter"), "90");
        converted = field(*w, "EUBSEnter")->text();
        w->button(FrameButton::Home)->click();
    });
    menu.show();
    EXPECT_EQ(launchFromMenu(&menu, "TBloodSugarDlg"), QDialog::Rejected);
    EXPECT_EQ(converted, "5.00000");
    EXPECT_FALSE(menu.isVisible()) << "Home closed the menu window it came from";
    clearRegistrations();
}

} // namespace
