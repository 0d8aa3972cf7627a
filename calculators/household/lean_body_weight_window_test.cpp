#include "calculators/household/household_registration.h"
#include "calculators/household/lean_body_weight_window.h"
#include "calculators/household/lean_body_weight.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TLeanBodyWeightDlg, registerHouseholdWindows)

using LeanBodyWeightWindow = CalculatorWindowTest<TLeanBodyWeightDlg>;

TEST_F(LeanBodyWeightWindow, ManAndWomanAndTheWeightSearch)
{
    typeInto(f("kgEdit"), "70");
    typeInto(f("cmEdit"), "175");
    EXPECT_EQ(text("LBWkgEdit"), "56.5");
    EXPECT_EQ(text("LBWlbEdit"), "125");
    auto *sex = window.findChild<QComboBox *>("Sex");
    sex->setCurrentIndex(1);
    EXPECT_EQ(text("LBWkgEdit"), "51.2");
    EXPECT_EQ(text("LBWlbEdit"), "113");
    sex->setCurrentIndex(0);

    // The weight set to 0 takes its lean weight with it; the lean weight typed
    // then gives the weight back.
    typeInto(f("kgEdit"), "0");
    EXPECT_EQ(text("LBWkgEdit"), "");
    typeInto(f("LBWkgEdit"), "56.5");
    EXPECT_EQ(text("kgEdit"), "69.9");
    EXPECT_EQ(text("LBWlbEdit"), "125");

    // A lean weight no woman of 175 cm has (at most 1.07² x 175² / 592 = 59.2 kg):
    // the message, and no weight.
    sex->setCurrentIndex(1);
    typeInto(f("LBWkgEdit"), "65");
    EXPECT_EQ(window.findChild<QLabel *>("NoSolutionLabel")->text(), LbwNoWeightText);
    EXPECT_EQ(text("kgEdit"), "");

    // A lean weight beyond any body's: its range's message.
    typeInto(f("LBWkgEdit"), "800");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("kgEdit"), "");
    pressTab(f("LBWkgEdit"));
    QApplication::processEvents();   // the range is told once the focus has moved
    ASSERT_EQ(env.messages.requests.size(), 1u) << "told when the field is left";
    EXPECT_EQ(env.messages.requests.back().text.toStdString(),
              "Lean body weight in kilograms must be between 0 and 700.");
}

// 2.5 lb at 175 cm: the formula would give 3 lb of lean weight; the window
// shows none and says why.
TEST_F(LeanBodyWeightWindow, NoLeanWeightAboveTheWholeWeight)
{
    typeInto(f("cmEdit"), "175");
    typeInto(f("kgEdit"), "1.1");
    EXPECT_EQ(window.findChild<QLabel *>("NoSolutionLabel")->text(), LbwAboveWeightText);
    EXPECT_EQ(text("LBWkgEdit"), "0.0");
    EXPECT_EQ(text("LBWlbEdit"), "0");
    saveScreenshot(&window, "LeanBodyWeightDlg_lean_above_weight");
    typeInto(f("kgEdit"), "70");
    EXPECT_EQ(window.findChild<QLabel *>("NoSolutionLabel")->text(), "");
    EXPECT_EQ(text("LBWkgEdit"), "56.5");
}

TEST_F(LeanBodyWeightWindow, CopyOfALeanWeight)
{
    typeInto(f("kgEdit"), "70");
    typeInto(f("cmEdit"), "175");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " LEAN BODY WEIGHT\n"
                                   " \n"
                                   " Male\n"
                                   " *** Weight ***\n"
                                   "    154 Pounds (lbs.)\n"
                                   "    70 Kilograms (kg)\n"
                                   " \n"
                                   " *** Height ***\n"
                                   "    5 feet (ft.) 9 inches (in.)\n"
                                   "    175 centimeters (cm) \n"
                                   " \n"
                                   " Lean Body Weight = 125 Pounds (lbs.)\n"
                                   " Lean Body Weight = 56.5 Kilograms  (kg)\n");
}

} // namespace
