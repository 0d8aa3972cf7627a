/*
 * Drives a real hardness window as a user would, choosing from its lists, typing numbers and
 * pressing its buttons, then reads the result, the warnings, the clipboard, the printout and the
 * saved settings. The fixture supplies the window and the recording environment that the tests
 * share. Each test chooses the metal first, because that choice replaces the scales and resets the
 * number; scales follow, and the number is typed last.
 */
#include "reference/materials/hardness_window.h"
#include "reference/materials/material_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::materials;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(THardDlg, registerMaterialWindows)

using HardnessWindow = CalculatorWindowTest<THardDlg>;

QComboBox *box(QWidget &w, const char *name)
{
    // The name must be the object name of a combo box in the window, since findChild gives null
    // otherwise.
    return w.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Chooses `text` in a drop-down list as the user does (the list's activation).
void choose(QComboBox *list, const char *text)
{
    const int i = list->findText(QString::fromUtf8(text));
    // findText gives -1 for a scale the current metal lacks. The assertion then leaves this helper
    // only, and the calling test goes on.
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is sent by hand.
    emit list->activated(i);
}

bool warningsShown(QWidget &w)
{
    // True needs both labels visible, so false means "not both" rather than "neither". isVisible
    // also depends on the window being shown.
    return w.findChild<QLabel *>("FromWarning")->isVisible() && w.findChild<QLabel *>("ToWarning")->isVisible();
}

TEST_F(HardnessWindow, SteelRockwellC40TypedWithTheKeypadToBrinellAndCopied)
{
    ASSERT_EQ(QApplication::focusWidget(), f("HardFromEdit"));
    choose(box(window, "MetalTypeCombo"), "Steel (Non Austenitic to Rockwell C)");
    EXPECT_EQ(text("HardFromEdit"), "0.0");
    choose(box(window, "HardFromUnit"), "Rockwell C hardness");
    choose(box(window, "HardToUnit"), "Brinell hardness (10 mm steel ball, 3000 kgf)");
    f("HardFromEdit")->setFocus();
    // With the whole text selected, the first key replaces 0.0 instead of adding to it.
    f("HardFromEdit")->selectAll();
    // The conversion runs at each key release, so the number passes through 4, below the start of
    // the scale at HRC 20, before it becomes 40.
    QTest::keyClick(f("HardFromEdit"), Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(f("HardFromEdit"), Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(text("HardToEdit"), "372");   // ASTM E140: HB 371
    EXPECT_FALSE(warningsShown(window));
    choose(box(window, "HardToUnit"), "Vickers hardness");
    EXPECT_EQ(text("HardToEdit"), "391");   // ASTM E140: HV 392
    choose(box(window, "HardToUnit"), "Rockwell D hardness");
    EXPECT_EQ(text("HardToEdit"), "55");
    saveScreenshot(&window, "HardDlg_steel");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " METAL HARDNESS\n"
                              " Metal Type: Steel (Non Austenitic to Rockwell C)\n"
                              " ------- \n"
                              " 40 Rockwell C hardness\n"
                              " Converts To\n"
                              " 55 Rockwell D hardness\n";
    EXPECT_EQ(env.clipboardText(), lines);
    // Copy also writes a text entry, in which three header lines precede the same six report
    // lines.
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n" + lines);
    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = linesPaintedBy(env.prints.printed[0].job);
    // The printout has the report lines without that header, so index 5 is the result.
    ASSERT_EQ(printed.size(), 6);
    EXPECT_EQ(printed[5], " 55 Rockwell D hardness");
}

// Out of range: both warnings, and the result of the previous number is not left
// standing (nor copied) as the result of this one.
TEST_F(HardnessWindow, OutOfRangeShowsBothWarningsAndEmptiesTheResult)
{
    choose(box(window, "MetalTypeCombo"), "Cartridge Brass");
    choose(box(window, "HardFromUnit"), "Brinell hardness (10-mm steel ball, 500 kgf)");
    choose(box(window, "HardToUnit"), "Vickers hardness");
    // 42 is the lowest Brinell number this scale accepts: 1.19007 × 42 − 5.60725 = 44.38, shown as
    // 44. The 41.9 below falls just outside.
    typeInto(f("HardFromEdit"), "42");
    EXPECT_EQ(text("HardToEdit"), "44");
    typeInto(f("HardFromEdit"), "41.9");
    EXPECT_TRUE(warningsShown(window));
    EXPECT_EQ(text("HardToEdit"), "");
    window.button(FrameButton::Copy)->click();
    // The report keeps its separators around an empty result, hence the two spaces before the last
    // scale's name.
    EXPECT_EQ(env.clipboardText(), " METAL HARDNESS\n"
                                   " Metal Type: Cartridge Brass\n"
                                   " ------- \n"
                                   " 41.9 Brinell hardness (10-mm steel ball, 500 kgf)\n"
                                   " Converts To\n"
                                   "  Vickers hardness\n");
    // Vickers 45 lies below the start of the Rockwell B scale (HV 61)
    choose(box(window, "HardFromUnit"), "Vickers hardness");
    choose(box(window, "HardToUnit"), "Rockwell B hardness");
    // A number that converts comes first, so that 45 has a result to empty.
    typeInto(f("HardFromEdit"), "100");
    EXPECT_FALSE(warningsShown(window));
    EXPECT_NE(text("HardToEdit"), "");
    typeInto(f("HardFromEdit"), "45");
    EXPECT_TRUE(warningsShown(window));
    EXPECT_EQ(text("HardToEdit"), "");
    window.button(FrameButton::Clear)->click();
    EXPECT_TRUE(warningsShown(window));   // Clear leaves the warnings
    choose(box(window, "HardToUnit"), "Brinell hardness (10-mm steel ball, 500 kgf)");
    choose(box(window, "HardFromUnit"), "Brinell hardness (10-mm steel ball, 500 kgf)");
    choose(box(window, "HardToUnit"), "Vickers hardness");
    typeInto(f("HardFromEdit"), "169");
    EXPECT_FALSE(warningsShown(window));
    // 169 is the top of the input range: 1.19007 × 169 − 5.60725 = 195.51, rounded to 196.
    EXPECT_EQ(text("HardToEdit"), "196");
    // Above every scale of the window: a message and no result, whatever the scales.
    const std::size_t before = env.messages.requests.size();
    typeInto(f("HardFromEdit"), "2000");
    EXPECT_EQ(env.messages.requests.size(), before) << "no box while the number is typed";
    EXPECT_EQ(text("HardToEdit"), "");
    pressTab(f("HardFromEdit"));
    // Lets events queued on leaving the field run before the messages are counted.
    QApplication::processEvents();
    // This check must be fatal, because back() needs at least one request.
    ASSERT_GT(env.messages.requests.size(), before);
    EXPECT_EQ(env.messages.requests.back().text, "The hardness number must be between 0 and 1,000.");
    EXPECT_EQ(text("HardToEdit"), "");
    // A number beyond the window's own limits brings the message instead of the two scale
    // warnings.
    EXPECT_FALSE(warningsShown(window));
}

// Activation keeps the choices and the typed number; the choices are saved at
// deactivation and come back in the next window.
TEST_F(HardnessWindow, ActivationKeepsTheChoicesAndTheyAreSaved)
{
    choose(box(window, "MetalTypeCombo"), "Wrought Aluminum");
    choose(box(window, "HardToUnit"), "Vickers hardness");
    // The source scale is still the first in the list, Brinell, so 100 gives 116.60, shown as 117.
    typeInto(f("HardFromEdit"), "100");
    EXPECT_EQ(text("HardToEdit"), "117");
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives from the window system later, so the test waits until the other window
    // has it and this one has been deactivated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(box(window, "MetalTypeCombo")->currentText(), "Wrought Aluminum");
    EXPECT_EQ(box(window, "HardToUnit")->currentText(), "Vickers hardness");
    EXPECT_EQ(text("HardFromEdit"), "100");
    EXPECT_EQ(text("HardToEdit"), "117");
    const IniFile ini(IniFileName);
    // The saved values are list positions counted from 0: the last of ten metals is 9 and the last
    // of its eight scales is 7. The default -1 is no valid position, so a missing key fails.
    EXPECT_EQ(ini.readInteger("Hardness", "MetalType", -1), 9);
    EXPECT_EQ(ini.readInteger("Hardness", "FromUnit", -1), 0);
    EXPECT_EQ(ini.readInteger("Hardness", "ToUnit", -1), 7);
    THardDlg again;
    // The second window isn't shown, so its constructor alone must bring the choices back.
    EXPECT_EQ(box(again, "MetalTypeCombo")->currentText(), "Wrought Aluminum");
    EXPECT_EQ(box(again, "HardToUnit")->currentText(), "Vickers hardness");
}

} // namespace
