#include "calculators/science/stem_correction_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TTempCorrDlg, registerScienceWindows)

using TempCorrWindow = CalculatorWindowTest<TTempCorrDlg>;

TEST_F(TempCorrWindow, CorrectionOnBothScalesAndTheScaleKept)
{
    auto *scale = window.findChild<QComboBox *>("TempCorrDropDown");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->currentText(), "Celsius") << "no key in custom.ini";
    typeInto(f("DALEdit"), "50");
    typeInto(f("ATREdit"), "100");
    typeInto(f("ATSEdit"), "30");
    EXPECT_EQ(text("SCEdit"), "0.560");
    EXPECT_EQ(text("TTEdit"), "100.560");
    scale->setCurrentIndex(1);
    EXPECT_EQ(text("SCEdit"), "0.315");
    EXPECT_EQ(text("TTEdit"), "100.315");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " EMERGENT STEM CORRECTION\n Temperature scale: Fahrenheit\n"
                              " Degrees of mercury above liquid level: 50\n"
                              " Actual temperature reading of thermometer: 100\n"
                              " Average temperature of emergent stem: 30\n Stem correction: 0.315\n"
                              " True temperature after correction: 100.315\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), "   \n" + stars() + "\n \n" + lines);

    window.close();   // deactivation stores the scale
    TTempCorrDlg again;
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    EXPECT_EQ(again.findChild<QComboBox *>("TempCorrDropDown")->currentText(), "Fahrenheit");
}

} // namespace
