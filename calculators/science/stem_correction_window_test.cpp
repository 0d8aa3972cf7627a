#include "calculators/science/stem_correction_window.h"
#include "calculators/science/science_registration.h"

#include "calculators/science/science_testing.h"
#include "core/calculator_frame_testing.h"

#include "platform/ini_file.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TTempCorrDlg, registerScienceWindows)

using TempCorrWindow = CalculatorWindowTest<TTempCorrDlg>;

TEST_F(TempCorrWindow, CorrectionOnBothScalesAndTheScaleKept)
{
    auto *scale = window.findChild<QComboBox *>("TempCorrDropDown");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->currentText(), "Celsius") << "no key in custom.ini";
    ASSERT_EQ(QApplication::focusWidget(), f("DALEdit"));
    QTest::keyClicks(f("DALEdit"), "50");
    pressTab(f("DALEdit"));
    QTest::keyClicks(QApplication::focusWidget(), "100");
    pressTab(f("ATREdit"));
    QTest::keyClicks(QApplication::focusWidget(), "30");
    EXPECT_EQ(text("SCEdit"), "0.560");
    EXPECT_EQ(text("TTEdit"), "100.560");
    scale->setFocus();
    QTest::keyClick(scale, Qt::Key_Down);
    EXPECT_EQ(scale->currentText(), "Fahrenheit");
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

    window.close();   // closing stores the scale
    EXPECT_EQ(IniFile(IniFileName).readString("Temperature Correction", "TempCorrUnits", ""), "1");
    TTempCorrDlg again;
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    EXPECT_EQ(again.findChild<QComboBox *>("TempCorrDropDown")->currentText(), "Fahrenheit");
}

TEST_F(TempCorrWindow, AReadingBeyondMercurysRangeIsTold)
{
    typeInto(f("DALEdit"), "50");
    typeInto(f("ATREdit"), "100");
    typeInto(f("ATSEdit"), "30");
    typeInto(f("ATREdit"), "800");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("TTEdit"), "");
    pressTab(f("ATREdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "Actual temperature reading of thermometer must be between -38.8 and 674.");
    EXPECT_EQ(text("SCEdit"), "");
    EXPECT_EQ(text("TTEdit"), "");
}

} // namespace
