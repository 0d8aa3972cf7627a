/*
 * Checks the Vapor Transmission window through real key events: conversion while typing, the
 * copied report, the range message and the Tab from a field into its twin. Messages are recorded
 * in env, so a test can tell typing, which must raise none, from leaving or confirming a field,
 * which raises one.
 */
#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/permeability_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TPermeabilityDlg, registerEngineeringWindows)

namespace {

using PermeabilityWindow = CalculatorWindowTest<TPermeabilityDlg>;

TEST_F(PermeabilityWindow, PairsConvertAsTypedAndCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), f("WVTgph"));
    QTest::keyClicks(f("WVTgph"), "10");
    EXPECT_EQ(text("WVTGrPH"), "14.33713");
    pressTab(f("WVTgph"));
    pressTab(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), "0.00001");   // Tab, Tab: the permeance in g/Pa·s·m²
    // 0.00001 x 17478394 = 174.78, shown with the field's one decimal.
    EXPECT_EQ(text("Permeance1Perm"), "174.8");
    window.button(FrameButton::Copy)->click();
    // The permeability pair was left empty, so the report has no block for it.
    EXPECT_EQ(env.clipboardText(), " VAPOR TRANSMISSION\n \n ***** Water Vapor Transmission ***** \n"
                                   " grams per hour per square meter (g/h\u00b7m\u00b2): 10\n"
                                   " grains per hour per square foot (grains/h\u00b7ft\u00b2): 14.33713\n \n"
                                   " ***** Permeance ***** \n"
                                   " grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2): 0.00001\n"
                                   " 1 Perm (inch-pound): 174.8\n \n");
}

TEST_F(PermeabilityWindow, ANegativeValueIsToldAndItsTwinStaysEmpty)
{
    clickAndType(f("Permeability1PermInch"), "6880");
    // 6880 / 6.881257e8 is about 0.000009998, which rounds to 0.00001 at five decimals.
    ASSERT_EQ(text("PermeabilitygPasm"), "0.00001");
    typeInto(f("Permeability1PermInch"), "-6880");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("PermeabilitygPasm"), "");
    // Return confirms the entry without leaving the field, and that is enough to bring up the
    // message.
    QTest::keyClick(f("Permeability1PermInch"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Permeability (perm inch) must be between 0 and 10,000,000.");
    EXPECT_EQ(text("PermeabilitygPasm"), "");
    // A number too long for the field is shown shorter, never cut.
    typeInto(f("Permeability1PermInch"), "9999999.9");
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    EXPECT_FALSE(text("PermeabilitygPasm").isEmpty());
}

TEST_F(PermeabilityWindow, ATabIntoTheTwinKeepsWhatWasTyped)
{
    // The Tab's release in the twin runs the twin's handler: it must not rewrite
    // (or empty) the value just typed, nor swallow its message.
    clickAndType(f("PermeancegPasm"), "-5");
    pressTab(f("PermeancegPasm"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f("Permeance1Perm"));
    EXPECT_EQ(text("PermeancegPasm"), "-5");
    EXPECT_EQ(text("Permeance1Perm"), "");
    // Exactly one message: the twin's handler neither swallows it nor adds a second.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_NE(env.messages.requests[0].text.indexOf("must be between 0 and"), -1)
        << env.messages.requests[0].text.toStdString();
}

} // namespace
