#include "calculators/earth/chirps_window.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/earth_registration.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QSpinBox>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TChirpDlg, registerEarthWindows)

using ChirpWindow = CalculatorWindowTest<TChirpDlg>;

TEST_F(ChirpWindow, ArrowKeysStepTheCount)
{
    auto *spin = window.findChild<QSpinBox *>("ChirpSpin");
    auto *warning = window.findChild<QLabel *>("WarningLabel");
    EXPECT_EQ(QApplication::focusWidget(), spin);
    EXPECT_EQ(text("DF"), "") << "no figure before the count is changed";
    EXPECT_FALSE(warning->isVisible());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(text("DF"), "45");
    EXPECT_EQ(text("DRm"), "6");
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 0) << "the count stays at 0";
    EXPECT_EQ(text("DF"), "40");
    EXPECT_EQ(text("DK"), "278");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), "Crickets don't chirp below 40 Fahrenheit! Their wings are too stiff.");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_FALSE(warning->isVisible());
    spin->setValue(100);
    EXPECT_EQ(warning->text(), "Who are you kidding? Crickets don't chirp at 140 Fahrenheit!");
    EXPECT_EQ(text("DR"), "600");

    // A count typed counts as the arrows' does: 30 chirps are 70 Fahrenheit.
    spin->selectAll();
    QTest::keyClicks(spin, "30");
    EXPECT_EQ(spin->value(), 30);
    EXPECT_EQ(text("DF"), "70");
    EXPECT_FALSE(warning->isVisible());
}

TEST_F(ChirpWindow, CopyOfFiftyChirps)
{
    window.findChild<QSpinBox *>("ChirpSpin")->setValue(50);
    window.button(FrameButton::Copy)->click();
    const std::string body = " 50 Cricket chirps per 15 seconds\n"
                             " Converts To\n"
                             " 90 degrees Fahrenheit, \u00b0F\n"
                             " 32 degrees Celsius, \u00b0C\n"
                             " 305 kelvin, K\n"
                             " 550 degrees Rankine, \u00b0R\n"
                             " 26 degrees R\u00e9aumur, \u00b0R\u00e9\n";
    EXPECT_EQ(env.clipboardText(), " TEMPERATURE FROM CRICKET CHIRPS\n" + body);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n -------- TEMPERATURE FROM CRICKET CHIRPS --------\n" + body);

    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    ASSERT_EQ(printed.size(), 8) << "no frame lines on paper";
    EXPECT_EQ(printed[0], " TEMPERATURE FROM CRICKET CHIRPS");
    EXPECT_EQ(printed[7], QString::fromUtf8(" 26 degrees Réaumur, °Ré"));
}

} // namespace
