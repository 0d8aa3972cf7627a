/*
 * Drives the real window with mouse and keyboard events and reads the results from its controls,
 * the clipboard and the faked print and message services in env. The tests follow the path from a
 * swatch to the displays and bands, then the Tab order, then printing to a file and to a printer.
 * Answers for the dialogs have to be set before Print is clicked, because the fakes reply at once.
 */
#include "calculators/engineering/colour_code_window.h"
#include "calculators/engineering/engineering_registration.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

#include <QMessageBox>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TResistDlg, registerEngineeringWindows)

namespace {

using ResistWindow = CalculatorWindowTest<TResistDlg>;

TEST_F(ResistWindow, YellowVioletRedGold)
{
    ASSERT_EQ(QApplication::focusWidget(), window.control("ColorButton1"));
    EXPECT_EQ(controlAs<QLabel>(window, "RValue")->text(), "") << "nothing before the first pick";
    // Real clicks are sent, so the test passes through the window's handlers and not straight to
    // ColourCode.
    for (const char *button : {"ColorButton5", "ColorButton18", "ColorButton23", "ColorButton39"})
        QTest::mouseClick(controlAs<QPushButton>(window, button), Qt::LeftButton);
    EXPECT_EQ(controlAs<QLabel>(window, "RValue")->text(), "4,700");
    EXPECT_EQ(controlAs<QLabel>(window, "RTol")->text(), "5");
    EXPECT_EQ(controlAs<QLabel>(window, "CTol")->text(), "20");
    // Bands are coloured through the Window role of their palette, so the colour can be read back
    // without rendering anything.
    EXPECT_EQ(window.control("R1")->palette().color(QPalette::Window), QColor(255, 255, 0)) << "the yellow band";
    EXPECT_EQ(window.control("R4")->palette().color(QPalette::Window), QColor(251, 218, 30)) << "the gold band";
    // The displays: bold lime on black, the temperature coefficient red.
    EXPECT_EQ(window.control("RValue")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(window.control("RValue")->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(window.control("RValue")->font().bold());
    EXPECT_EQ(window.control("CCoValue")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // No temperature swatch was clicked, so the last line ends after its colon. A black pick would
    // have put 0 there.
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " RESISTOR/CAPACITOR VALUES \n Resistor value: 4,700 Ohms \u00b1 5 (% Tolerance)\n"
                                   " Capacitor value: 4,700 pF \u00b1 20 (% Tolerance)\n"
                                   " Capacitor temperature coefficient (ppm/\u00baC): \n");
}

TEST_F(ResistWindow, TabRunsPaletteByPaletteWithTheGreyToleranceLast)
{
    // Starts at green, just before the exception: 38 is passed over and comes after 41, then the
    // next palette begins at 43.
    window.control("ColorButton37")->setFocus();
    QStringList order;
    // Each key goes to the widget that has the focus at that moment, so the five presses walk on
    // from one another.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(' ').toStdString(), "ColorButton39 ColorButton40 ColorButton41 ColorButton38 ColorButton43");
    // Space on a focused button picks it, as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(controlAs<QLabel>(window, "CCoValue")->text(), "0");
}

TEST_F(ResistWindow, PrintAsksForThePictureOnlyAfterTheTargetIsKnown)
{
    // The second flag of the dialog answer sends the job to a file, whose name comes from the
    // faked file dialog.
    const QString file = env.folder + QStringLiteral("resistor.txt");
    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = file;
    window.button(FrameButton::Print)->click();
    EXPECT_TRUE(env.messages.requests.empty()) << "a text file gets the text without the question";
    // The title has 25 characters; with the line break and the space that opens the resistor line
    // that makes 27.
    EXPECT_EQ(CalculatorTestEnvironment::readFile(file).substr(0, 27), "RESISTOR/CAPACITOR VALUES\n ");

    env.prints.dialogAnswer = {true, false};
    // The counts are running totals, as the list of printed jobs is not emptied between answers:
    // Cancel adds none, No the first, Yes the second. The order of the rows therefore matters.
    const std::pair<QMessageBox::StandardButton, int> answers[] = {
        {QMessageBox::Cancel, 0}, {QMessageBox::No, 1}, {QMessageBox::Yes, 2}};
    for (const auto &[answer, printed] : answers) {
        env.messages.answer(answer);
        window.button(FrameButton::Print)->click();
        EXPECT_EQ(env.prints.printed.size(), std::size_t(printed)) << answer;
    }
    // One question for each of the three printer runs; the earlier file run added none.
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_TRUE(env.messages.requests[0].text.startsWith("Do you wish to print the graphic version"));
    EXPECT_FALSE(bool(env.prints.printed[0].job.paint)) << "No prints the text";
    EXPECT_EQ(env.prints.printed[0].job.font.pointSize(), 10);
    EXPECT_TRUE(bool(env.prints.printed[1].job.paint)) << "Yes prints the picture";
}

TEST_F(ResistWindow, PrintNeverTakesTheFocus)
{
    // Round the whole Tab order: the swatches and the frame's buttons, but not Print.
    window.control("ColorButton1")->setFocus();
    // 80 presses are enough to pass the 51 swatches and reach the frame's buttons behind them.
    QSet<QWidget *> reached;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(reached.contains(window.button(FrameButton::Copy)));
    EXPECT_TRUE(reached.contains(window.button(FrameButton::Cancel)));
    EXPECT_FALSE(reached.contains(window.button(FrameButton::Print)));
    // Its accelerator still prints, the focus staying on the swatch.
    env.prints.dialogAnswer = {false, false};
    // The focus is put on a known swatch first, so that any move caused by the shortcut would
    // show.
    window.control("ColorButton7")->setFocus();
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    // Waits with the event loop running, since the shortcut need not be handled before keyClick()
    // returns.
    QTRY_COMPARE(env.prints.dialogCount, 1);
    EXPECT_EQ(QApplication::focusWidget(), window.control("ColorButton7"));
}

} // namespace
