#include "calculators/science/emission_window.h"
#include "calculators/science/science_registration.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TEmissionDlg, registerScienceWindows)

using EmissionWindow = CalculatorWindowTest<TEmissionDlg>;

TEST_F(EmissionWindow, SulfurDioxideBothWays)
{
    auto *units = window.findChild<QComboBox *>("WtConcCombo");
    EXPECT_EQ(units->currentText(), QString::fromUtf8("microgram per cubic meter (\u00b5g/m\u00f3)"));
    typeInto(window.findChild<QLineEdit *>("FormulaEdit"), "SO2");
    EXPECT_EQ(text("ForWtEdit"), "64.058800");
    units->setCurrentIndex(7);   // milligrams per cubic metre
    typeInto(f("WtConcEdit"), "1");
    EXPECT_EQ(text("ppbEdit"), "375.28");
    EXPECT_EQ(text("ppmEdit"), "0.37528");

    window.button(FrameButton::Copy)->click();
    const std::string body = " Weight concentration: \n"
                             " 1 milligrams per cubic meter (mg/m\u00b3)\n"
                             " Chemical formula of air pollutant: SO\u2082\n"
                             " Molecular weight of pollutant: 64.0588\n"
                             " Volume concentration @ 20 \u00b0C: \n"
                             " Parts per hundred (pph): 0.000037528\n"
                             " Parts per thousand (ppt): 0.00037528\n"
                             " Parts per million (ppm): 0.37528\n"
                             " Parts per billion (ppb): 375.28\n";
    EXPECT_EQ(env.clipboardText(), " EMISSION FACTORS for ATMOSPHERIC POLLUTANTS\n" + body)
        << "the plain twin of the Chemical text";

    typeInto(f("ppbEdit"), "100");
    EXPECT_EQ(text("ppmEdit"), "0.10000");
    EXPECT_EQ(text("WtConcEdit"), "0.266467554");

    // A weight typed by hand empties the formula and survives picking a unit.
    typeInto(f("ForWtEdit"), "46.0055");
    EXPECT_EQ(window.findChild<QLineEdit *>("FormulaEdit")->text(), "");
    units->setCurrentIndex(3);
    emit units->activated(3);
    EXPECT_EQ(text("ForWtEdit"), "46.0055");

}

} // namespace
