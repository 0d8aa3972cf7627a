#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/mixed_densities_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"
#include "core/window_colors.h"

#include <QLineEdit>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TMixDenDlg, registerEngineeringWindows)

namespace {

using MixDenWindow = CalculatorWindowTest<TMixDenDlg>;

TEST_F(MixDenWindow, MixtureOfEqualWeightsAndCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), f("Den1Edit"));
    QTest::keyClicks(f("Den1Edit"), "1");
    pressTab(f("Den1Edit"));
    QTest::keyClicks(QApplication::focusWidget(), "g/cm3");   // the unit, Tab after the density
    clickAndType(f("Den2Edit"), "0.8");
    clickAndType(f("Per1Edit"), "50");
    clickAndType(f("Per2Edit"), "50");
    EXPECT_EQ(text("ComDenEdit"), "0.889");
    EXPECT_EQ(window.findChild<QLineEdit *>("DenComUnit")->text(), "g/cm3");
    const QLabel *status = window.findChild<QLabel *>("Label13");
    EXPECT_EQ(status->text(), "Total of percent concentrations should equal 100 and now equals 100 percent.");
    // Colours as asked (shown in a readable shade of them on the grey panel).
    constexpr int Green = 0x008000, Red = 0x0000FF, Blue = 0xFF0000, Navy = 0x800000;
    EXPECT_EQ(textColorOf(status), Green);
    // The concentrations' group and fields turn green with it; the other groups keep theirs.
    EXPECT_EQ(textColorOf(window.findChild<QWidget *>("ConcGroup")), Green);
    EXPECT_EQ(textColorOf(f("Per2Edit")), Green);
    EXPECT_EQ(textColorOf(window.findChild<QWidget *>("DensityGroup")), Blue);
    EXPECT_EQ(textColorOf(window.findChild<QWidget *>("ComDenGroup")), Navy);
    QTest::keyClick(f("Per2Edit"), Qt::Key_End);
    QTest::keyClicks(f("Per2Edit"), "4");
    EXPECT_EQ(textColorOf(status), Red) << "504 percent";
    EXPECT_EQ(textColorOf(f("Per1Edit")), Red);
    QTest::keyClick(f("Per2Edit"), Qt::Key_Backspace);
    EXPECT_EQ(textColorOf(window.findChild<QWidget *>("ConcGroup")), Green);
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " MIXED DENSITIES\n Density of Material No. 1 = 1 g/cm3\n"
                                   " Density of Material No. 2 = 0.8 g/cm3\n Concentration of Material No. 1 = 50%\n"
                                   " Concentration of Material No. 2 = 50%\n Density of Mixture = 0.889 g/cm3\n");
}

TEST_F(MixDenWindow, APercentageAboveAHundredIsToldAndGivesNoMixture)
{
    clickAndType(f("Den1Edit"), "1");
    clickAndType(f("Den2Edit"), "0.8");
    clickAndType(f("Per1Edit"), "50");
    clickAndType(f("Per2Edit"), "50");
    ASSERT_EQ(text("ComDenEdit"), "0.889");
    typeInto(f("Per2Edit"), "500");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("ComDenEdit"), "") << "no mixture from 500 % while it is typed";
    pressTab(f("Per2Edit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The percentage of material no. 2 must be between 0 and 100.");
    EXPECT_EQ(text("ComDenEdit"), "");
    constexpr int Red = 0x0000FF;
    EXPECT_EQ(textColorOf(window.findChild<QLabel *>("Label13")), Red);
    EXPECT_EQ(textColorOf(window.findChild<QWidget *>("ConcGroup")), Red);
    EXPECT_EQ(textColorOf(f("Per1Edit")), Red);
}

TEST_F(MixDenWindow, MissingDensityIsToldOnceWhenTheFieldIsLeft)
{
    clickAndType(f("Per1Edit"), "50");
    clickAndType(f("Per2Edit"), "50");
    clickAndType(f("ComDenEdit"), "0.9");
    QTest::keyClicks(f("ComDenEdit"), "5");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the mixture is typed";
    EXPECT_EQ(text("ComDenEdit"), "0.95") << "every key reached the field";
    pressTab(f("ComDenEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "Cannot calculate individual densities from % and mixed density. The possible results are infinite!");
    EXPECT_EQ(text("Den1Edit"), "0.000") << "no density made up";
}

TEST_F(MixDenWindow, TabTakesEachDensityWithItsUnit)
{
    f("Den1Edit")->setFocus();
    for (const char *name : {"Den1Unit", "Den2Edit", "Den2Unit", "Per1Edit", "Per2Edit", "ComDenEdit", "DenComUnit"}) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    pressTab(QApplication::focusWidget());
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget())) << "the buttons after the mixture's unit";
}

} // namespace
