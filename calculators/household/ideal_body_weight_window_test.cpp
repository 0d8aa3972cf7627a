#include "calculators/household/household_registration.h"
#include "calculators/household/ideal_body_weight_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TIdealBodyWeightDlg, registerHouseholdWindows)

using IdealBodyWeightWindow = CalculatorWindowTest<TIdealBodyWeightDlg>;

TEST_F(IdealBodyWeightWindow, RangesFor180Centimetres)
{
    auto range = [this](const char *name) { return window.findChild<QLineEdit *>(name)->text(); };
    EXPECT_EQ(range("IBWkgEdit"), "") << "no range before a height";
    typeInto(f("cmEdit"), "180");
    EXPECT_EQ(range("IBWkgEdit"), "67.1 - 85.5");
    EXPECT_EQ(range("IBWlbEdit"), "147.9 - 188.6");
    saveScreenshot(&window, "IdealBodyWeightDlg_180");
    window.findChild<QComboBox *>("Sex")->setCurrentIndex(1);
    EXPECT_EQ(range("IBWkgEdit"), "63.8 - 83.6");
    EXPECT_EQ(range("IBWlbEdit"), "140.7 - 184.3");
    // The height deleted: no range.
    typeInto(f("cmEdit"), "");
    QTest::keyClick(f("cmEdit"), Qt::Key_Backspace);
    EXPECT_EQ(range("IBWkgEdit"), "");
    EXPECT_EQ(range("IBWlbEdit"), "");
    typeInto(f("cmEdit"), "180");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(range("IBWkgEdit"), "");
    EXPECT_EQ(range("IBWlbEdit"), "");
}

TEST_F(IdealBodyWeightWindow, ANegativeHeightGetsAMessageAndNoRange)
{
    auto range = [this](const char *name) { return window.findChild<QLineEdit *>(name)->text(); };
    typeInto(f("cmEdit"), "180");
    typeInto(f("cmEdit"), "-180");
    EXPECT_EQ(range("IBWkgEdit"), "");
    EXPECT_EQ(range("IBWlbEdit"), "");
    EXPECT_EQ(text("FtEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("cmEdit"));
    QApplication::processEvents();   // the range is told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "Height in centimeters must be between 28 and 300.");
    EXPECT_EQ(range("IBWkgEdit"), "");
}

// Below the least length of the growth charts (28 cm): 10 inches, or 25 cm,
// is no person's height; each gets its message when left, and no range.
TEST_F(IdealBodyWeightWindow, ATenInchPersonGetsAMessageAndNoRange)
{
    auto range = [this](const char *name) { return window.findChild<QLineEdit *>(name)->text(); };
    typeInto(f("FtEdit"), "0");
    typeInto(f("InEdit"), "10");
    EXPECT_EQ(range("IBWlbEdit"), "") << "no 2.9 - 3.8 lb";
    EXPECT_EQ(text("cmEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("InEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "The height in feet and inches (Feet, Inches) must be at least 28 centimeters (11 inches), the least "
              "length of the growth charts.");
    typeInto(f("FtEdit"), "1");
    EXPECT_EQ(text("cmEdit"), "56") << "1 ft 10 in is 55.88 cm";
    EXPECT_NE(range("IBWlbEdit"), "");

    typeInto(f("cmEdit"), "25");
    pressTab(f("cmEdit"));
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "Height in centimeters must be between 28 and 300.");
    EXPECT_EQ(range("IBWlbEdit"), "");
    EXPECT_EQ(range("IBWkgEdit"), "");
}

TEST_F(IdealBodyWeightWindow, CopyOfARange)
{
    typeInto(f("cmEdit"), "180");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " IDEAL BODY WEIGHT\n"
                                   " \n"
                                   " Male\n"
                                   " \n"
                                   " *** Height ***\n"
                                   "    5 feet (ft.) 11 inches (in.)\n"
                                   "    180 centimeters (cm) \n"
                                   " \n"
                                   " Ideal Body Weight = 147.9 - 188.6 Pounds (lbs.)\n"
                                   " Ideal Body Weight = 67.1 - 85.5 Kilograms  (kg)\n");
}

} // namespace

namespace {

// With "," as the user's decimal separator the ranges show "," as the numeric
// fields beside them do.
TEST(IdealBodyWeightWindowLocale, RangesShowTheUsersSeparator)
{
    CalculatorTestEnvironment env;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    TIdealBodyWeightDlg window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    typeInto(field(window, "cmEdit"), "180");
    EXPECT_EQ(window.findChild<QLineEdit *>("IBWkgEdit")->text(), "67,1 - 85,5");
    EXPECT_EQ(window.findChild<QLineEdit *>("IBWlbEdit")->text(), "147,9 - 188,6");
}

} // namespace
