#include "calculators/household/household_registration.h"
#include "calculators/household/lean_body_weight_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::health;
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

    // The weight set to 0, then a key released in the lean weight (clicked into).
    typeInto(f("kgEdit"), "0");
    QTest::mouseClick(f("LBWkgEdit"), Qt::LeftButton);
    QTest::keyClick(f("LBWkgEdit"), Qt::Key_Right);
    EXPECT_EQ(text("kgEdit"), "69.9");

    // A lean weight no man of 175 cm has: the message, and no weight.
    typeInto(f("lbEdit"), "0");
    typeInto(f("kgEdit"), "100");
    EXPECT_EQ(text("LBWkgEdit"), "68.2");   // 110 - 128 x 100² / 175²
    typeInto(f("kgEdit"), "0");
    window.findChild<QComboBox *>("Sex")->setCurrentIndex(1);   // women: at most 1.07² x 175² / 592 = 59.2 kg
    QTest::mouseClick(f("LBWkgEdit"), Qt::LeftButton);
    QTest::keyClick(f("LBWkgEdit"), Qt::Key_Right);
    EXPECT_EQ(window.findChild<QLabel *>("NoSolutionLabel")->text(), LbwNoWeightText);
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
