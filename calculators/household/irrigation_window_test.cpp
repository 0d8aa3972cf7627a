#include "calculators/household/irrigation_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TIrrigDlg, registerHouseholdWindows)

using IrrigationWindow = CalculatorWindowTest<TIrrigDlg>;

TEST_F(IrrigationWindow, SolveForTheTimeAndBackForTheRate)
{
    ASSERT_EQ(QApplication::focusWidget(), f("GPHEdit"));
    typeInto(f("LPHEdit"), "1000");
    EXPECT_EQ(text("GPHEdit"), "264.17");
    EXPECT_EQ(text("LPSEdit"), "0.28");
    typeInto(f("AEdit"), "1");
    EXPECT_EQ(text("SFEdit"), "43560.00");
    typeInto(f("SFEdit"), "10000");
    typeInto(f("CWEdit"), "2.54");
    EXPECT_EQ(text("IWEdit"), "1.00");
    // Shift and Tab change nothing.
    QTest::keyClick(f("CWEdit"), Qt::Key_Shift);
    EXPECT_EQ(text("IWEdit"), "1.00");
    // Enter solves, as the Solve button does.
    QTest::keyClick(f("CWEdit"), Qt::Key_Return);
    EXPECT_EQ(text("IHEdit"), "23.60");
    EXPECT_EQ(text("ISEdit"), "84950.54");
    saveScreenshot(&window, "IrrigDlg_solved");

    // A rate of 0 (not known): the time found from the old rate goes with it.
    typeInto(f("LPHEdit"), "0");
    EXPECT_EQ(text("IHEdit"), "");
    EXPECT_EQ(text("ISEdit"), "");
    // The time typed, Solve finds the rate back.
    typeInto(f("ISEdit"), "84950.54");
    window.findChild<QPushButton *>("IrrigateSolveBtn")->click();
    EXPECT_EQ(text("LPHEdit"), "1000.00");
    EXPECT_EQ(text("GUKPHEdit"), "219.97");
    // Another area: the rate found goes, the typed time and depth stay.
    typeInto(f("SFEdit"), "20000");
    EXPECT_EQ(text("LPHEdit"), "");
    EXPECT_EQ(text("GUKPHEdit"), "");
    EXPECT_EQ(text("ISEdit"), "84950.54");
    EXPECT_EQ(text("CWEdit"), "2.54");
    // Twice the area in the same time: twice the rate (GNU units: 20000 ft² x 2.54 cm
    // in 84950.54 s is 2000 L/h).
    window.findChild<QPushButton *>("IrrigateSolveBtn")->click();
    EXPECT_EQ(text("LPHEdit"), "2000.00");

    window.button(FrameButton::Copy)->click();
    const std::string clip = env.clipboardText();
    EXPECT_EQ(clip.substr(0, clip.find('\n', 60)), " IRRIGATION CALCULATION\n"
                                                   " --- Rate of Water Delivery --- \n"
                                                   " Gallons (US) per hour: 528.34");
    EXPECT_NE(clip.find(" Liters per hour: 2000\n"), std::string::npos);
    EXPECT_NE(clip.find(" --- Irrigation Time --- \n Hours: 23.6\n Minutes: 1415.84\n Seconds: 84950.54\n"),
              std::string::npos);
}

// The area emptied (in any of its units) is the one to find: the other units
// empty with it, the time found stays, and Solve finds the area back from the
// rate, the depth and that time (bc -l: 84950.54 s / 3600 x 1000 L/h / 28.316846592
// L/ft³ / (2.54 cm x 0.032808399 ft/cm) = 10000.00002 ft²).
TEST_F(IrrigationWindow, AnEmptiedAreaIsFoundBackAndTheTimeStays)
{
    typeInto(f("LPHEdit"), "1000");
    typeInto(f("SFEdit"), "10000");
    typeInto(f("CWEdit"), "2.54");
    QTest::keyClick(f("CWEdit"), Qt::Key_Return);
    ASSERT_EQ(text("ISEdit"), "84950.54");
    emptyByKeys(f("SMEdit"));
    for (const char *name : {"AEdit", "HEdit", "SFEdit", "SMEdit"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("ISEdit"), "84950.54") << "the time stays beside the emptied area";
    EXPECT_EQ(text("IHEdit"), "23.60");
    EXPECT_EQ(text("LPHEdit"), "1000");
    window.findChild<QPushButton *>("IrrigateSolveBtn")->click();
    EXPECT_EQ(text("SFEdit"), "10000.00");
    EXPECT_EQ(text("SMEdit"), "929.03");
    EXPECT_EQ(text("ISEdit"), "84950.54");
    EXPECT_TRUE(env.messages.requests.empty());
    // A depth changed to another value takes the area found from it.
    typeInto(f("CWEdit"), "5.08");
    EXPECT_EQ(text("SFEdit"), "");
    EXPECT_EQ(text("ISEdit"), "84950.54");
}

// 100,000 m³ an hour is 26,417,205.24 US gallons an hour (GNU units): too long
// for its field, which shows it shorter, whole; the report takes every digit.
TEST_F(IrrigationWindow, FiguresTooLongForTheirFieldsAreShownShorter)
{
    typeInto(f("CMPHEdit"), "100000");
    NumericEdit *gallons = f("GPHEdit");
    EXPECT_EQ(gallons->setValueText(), "26417205.24");
    EXPECT_NE(gallons->text(), gallons->setValueText()) << "shown shorter";
    EXPECT_LE(gallons->fontMetrics().horizontalAdvance(gallons->text()), gallons->textWidthAvailable());
    long double shown = 0;
    ASSERT_TRUE(NumericEdit::parseValue(gallons->text(), gallons->decimalSeparator(), shown));
    EXPECT_NEAR(double(shown), 26417205.24, 26417205.24 * 1e-3) << gallons->text().toStdString();
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    window.button(FrameButton::Copy)->click();
    EXPECT_NE(env.clipboardText().find(" Gallons (US) per hour: 26417205.24\n"), std::string::npos);
}

TEST_F(IrrigationWindow, AnAreaBeyondAnyIrrigationGetsAMessageAndNoFigures)
{
    typeInto(f("HEdit"), "5000000");
    EXPECT_EQ(text("AEdit"), "");
    EXPECT_EQ(text("SFEdit"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("HEdit"), Qt::Key_Return);
    EXPECT_EQ(text("AEdit"), "");
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told on Enter";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(), "Hectares must be between 0 and 1,000,000.");
}

} // namespace
