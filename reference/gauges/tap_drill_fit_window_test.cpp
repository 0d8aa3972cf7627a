#include "reference/gauges/tap_drill_fit_window.h"
#include "reference/gauges/gauge_registration.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

using namespace velmar;
using namespace velmar::gauges;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TDrillFit, registerGaugeWindows)

namespace {

class TapDrillFitWindow : public CalculatorWindowTest<TDrillFit> {
protected:
    QString bit(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name))->text(); }
    // Tab out of a field, as the user leaves it: its messages come then.
    static void leave(QWidget *field)
    {
        pressTab(field);
        QApplication::processEvents();
    }
    std::vector<QString> messageTexts()
    {
        std::vector<QString> texts;
        for (const MessageRequest &r : env.messages.requests)
            texts.push_back(r.text);
        return texts;
    }
};

} // namespace

TEST_F(TapDrillFitWindow, QuarterTwentyAtSeventyFivePercentFindsDrillSeven)
{
    ASSERT_EQ(QApplication::focusWidget(), f("ODEdit"));
    QTest::keyClicks(f("ODEdit"), "0.25");
    typeInto(f("TpIEdit"), "20");
    typeInto(f("FTEdit"), "75");
    EXPECT_EQ(text("ODmmEdit"), "6.350");
    EXPECT_EQ(text("TpMMEdit"), "0.787");
    EXPECT_EQ(text("FTmmEdit"), "75.00");
    EXPECT_EQ(text("DSEdit"), "0.2013");
    EXPECT_EQ(text("DSmmEdit"), "5.112");   // from the unrounded 0.20125 in
    EXPECT_EQ(text("SmallInEdit"), "0.2010");
    EXPECT_EQ(text("SmallMmEdit"), "5.105");
    EXPECT_EQ(bit("SmallerBit"), "7");
    EXPECT_EQ(text("LargeInEdit"), "0.2031");
    EXPECT_EQ(text("LargeMmEdit"), "5.159");
    EXPECT_EQ(bit("LargerBit"), "13/64");
    EXPECT_TRUE(env.messages.requests.empty());
    saveScreenshot(&window, QStringLiteral("DrillFit_quarter_twenty"));

    window.button(FrameButton::Copy)->click();
    // The fields show what was typed; the window writes the others to their decimals.
    const std::string body = " Imperial \n"
                             "   Outside Diameter, in.: 0.25\n"
                             "   Threads per inch: 20\n"
                             "   % Full Thread: 75\n"
                             "   Drill Size Required, in.: 0.2013\n"
                             "  Metric \n"
                             "   Outside Diameter, mm: 6.350\n"
                             "   Threads per millimeter: 0.787\n"
                             "   % Full Thread: 75.00\n"
                             "   Drill Size Required, mm: 5.112\n"
                             "  Closest Drill Bit Sizes \n"
                             "   Smaller, in.: 0.2010\n"
                             "   Larger, in.: 0.2031\n"
                             "   Smaller, mm: 5.105\n"
                             "   Larger, mm: 5.159\n"
                             "  Drill Bit Designation \n"
                             "   Smaller Bit Designation: 7\n"
                             "   Larger Bit Designation: 13/64\n";
    EXPECT_EQ(env.clipboardText(), " CALCULATE TAP DRILL FIT\n" + body);
    EXPECT_EQ(env.convertTxt(),
              "   \n" + std::string(48, '*') + "\n \n -------- CALCULATE TAP DRILL FIT --------\n" + body);
}

// Typed as a user does: Tab goes down the imperial group, then to the metric one.
TEST_F(TapDrillFitWindow, TabGoesThroughTheImperialGroupFirst)
{
    QTest::keyClicks(f("ODEdit"), "0.25");
    pressTab(f("ODEdit"));
    ASSERT_EQ(QApplication::focusWidget(), f("TpIEdit"));
    QTest::keyClicks(f("TpIEdit"), "20");
    pressTab(f("TpIEdit"));
    ASSERT_EQ(QApplication::focusWidget(), f("FTEdit"));
    QTest::keyClicks(f("FTEdit"), "75");
    EXPECT_EQ(text("DSEdit"), "0.2013");
    pressTab(f("FTEdit"));
    pressTab(f("DSEdit"));
    EXPECT_EQ(QApplication::focusWidget(), f("ODmmEdit"));
    EXPECT_EQ(bit("SmallerBit"), "7");
}

TEST_F(TapDrillFitWindow, WorkedExamplesOfTheOtherRules)
{
    // Percentage of thread from the drill size, in both groups.
    typeInto(f("ODEdit"), "0.25");
    typeInto(f("TpIEdit"), "20");
    typeInto(f("DSEdit"), "0.2");
    EXPECT_EQ(text("FTEdit"), "76.92");
    EXPECT_EQ(text("FTmmEdit"), "76.92");
    EXPECT_EQ(bit("SmallerBit"), "8");
    EXPECT_EQ(bit("LargerBit"), "7");

    // Threads from the percentage, after Clear.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(bit("SmallerBit"), "");
    typeInto(f("ODEdit"), "0.25");
    typeInto(f("FTEdit"), "75");
    typeInto(f("DSEdit"), "0.2");
    EXPECT_EQ(text("TpIEdit"), "19.5");
    EXPECT_EQ(text("TpMMEdit"), "0.768");

    // In the metric group: 6.35 mm, 0.787 threads per mm, 60 % give 0.2110 in.
    window.button(FrameButton::Clear)->click();
    typeInto(f("ODmmEdit"), "6.35");
    typeInto(f("TpMMEdit"), "0.7874");
    typeInto(f("FTmmEdit"), "60");
    EXPECT_EQ(text("ODEdit"), "0.2500");
    EXPECT_EQ(text("TpIEdit"), "20.0");
    EXPECT_EQ(text("DSEdit"), "0.2110");
    EXPECT_EQ(text("DSmmEdit"), "5.359");
}

TEST_F(TapDrillFitWindow, OutsideDiameterEqualToTheDrillChangesNothing)
{
    typeInto(f("ODEdit"), "0.25");
    typeInto(f("DSEdit"), "0.25");
    typeInto(f("FTEdit"), "75");
    EXPECT_EQ(text("TpIEdit"), "0.0");
    EXPECT_EQ(text("SmallInEdit"), "");
    EXPECT_EQ(bit("LargerBit"), "");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(TapDrillFitWindow, KeypadDigitsCountAsTyped)
{
    typeInto(f("ODEdit"), "");
    QTest::keyClicks(f("ODEdit"), "0.25", Qt::KeypadModifier);
    typeInto(f("TpIEdit"), "");
    QTest::keyClicks(f("TpIEdit"), "20", Qt::KeypadModifier);
    typeInto(f("FTEdit"), "");
    QTest::keyClicks(f("FTEdit"), "75", Qt::KeypadModifier);
    EXPECT_TRUE(window.entered().diameter);
    EXPECT_TRUE(window.entered().threads);
    EXPECT_TRUE(window.entered().fullThread);
    EXPECT_FALSE(window.entered().drillSize);
    EXPECT_EQ(text("DSEdit"), "0.2013");
    EXPECT_EQ(bit("SmallerBit"), "7");
}

TEST_F(TapDrillFitWindow, ANegativeDrillSizeIsRefused)
{
    typeInto(f("ODEdit"), "0.25");
    typeInto(f("TpIEdit"), "20");
    typeInto(f("FTEdit"), "75");
    ASSERT_EQ(bit("SmallerBit"), "7");
    // A thread deeper than the screw leaves no drill: one message, not one a key,
    // and no figure.
    typeInto(f("TpIEdit"), "1");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("DSEdit"), "");
    leave(f("TpIEdit"));
    ASSERT_EQ(env.messages.requests.size(), 1u);
    const MessageRequest &r = env.messages.requests.back();
    EXPECT_EQ(r.title, "Tap Drill Sizing");
    EXPECT_EQ(r.text, "The drill size would come out negative. Check the values entered.");
    EXPECT_EQ(text("DSEdit"), "");
    EXPECT_EQ(text("DSmmEdit"), "");
    EXPECT_EQ(text("SmallInEdit"), "");
    EXPECT_EQ(text("LargeInEdit"), "");
    EXPECT_EQ(bit("SmallerBit"), "");
    EXPECT_EQ(bit("LargerBit"), "");
    // A good value brings the drills back; the next refusal says so again.
    typeInto(f("TpIEdit"), "20");
    typeInto(f("FTEdit"), "60");
    EXPECT_EQ(text("DSEdit"), "0.2110");
    EXPECT_EQ(bit("LargerBit"), "3");
    typeInto(f("TpIEdit"), "1");
    leave(f("TpIEdit"));
    EXPECT_EQ(env.messages.requests.size(), 2u);

    // A thread count that would come out negative: the drill larger than the screw.
    window.button(FrameButton::Clear)->click();
    env.messages.requests.clear();
    typeInto(f("DSEdit"), "0.3");
    typeInto(f("FTEdit"), "75");
    typeInto(f("ODEdit"), "0.25");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    leave(f("ODEdit"));
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The threads per inch would come out negative. Check the values entered.");
    EXPECT_EQ(text("TpIEdit"), "");
    EXPECT_EQ(text("TpMMEdit"), "");
}

// Out of range: the window's own message at once, and no figure from it.
TEST_F(TapDrillFitWindow, SizesOverThreeInchesAreRefused)
{
    typeInto(f("ODEdit"), "3.5");
    EXPECT_TRUE(messageTexts().empty()) << "no box while the number is typed";
    EXPECT_EQ(text("ODmmEdit"), "");
    leave(f("ODEdit"));
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{"Tap Drill sizing not supported over 3 inches.  See 'Help' for more info."});
    EXPECT_EQ(text("ODEdit"), "3.5");
    EXPECT_EQ(text("ODmmEdit"), "");
    env.messages.requests.clear();
    typeInto(f("DSmmEdit"), "80");
    EXPECT_TRUE(messageTexts().empty()) << "no box while the number is typed";
    leave(f("DSmmEdit"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{
                                  "Tap Drill sizing not supported over 76.2 millimeters.  See 'Help' for more info."});
    EXPECT_EQ(text("DSEdit"), "");
    env.messages.requests.clear();
    typeInto(f("FTEdit"), "150");
    EXPECT_TRUE(messageTexts().empty()) << "no box while the number is typed";
    leave(f("FTEdit"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{"% Full Thread must be between 0 and 100."});
    EXPECT_EQ(text("FTmmEdit"), "");
}

TEST_F(TapDrillFitWindow, ClearForgetsWhatWasTyped)
{
    typeInto(f("ODEdit"), "0.25");
    typeInto(f("TpIEdit"), "20");
    window.button(FrameButton::Clear)->click();
    EXPECT_FALSE(window.entered().diameter);
    EXPECT_FALSE(window.entered().threads);
    // With the flags gone, typing the percentage alone solves nothing.
    typeInto(f("FTEdit"), "75");
    EXPECT_EQ(text("DSEdit"), "0.0000");
}

TEST_F(TapDrillFitWindow, TheNoteNamesClearWithItsAcceleratorAndAltLClears)
{
    QTextDocument shown;
    shown.setHtml(window.findChild<QLabel *>(QStringLiteral("Label9"))->text());
    EXPECT_TRUE(shown.toPlainText().endsWith(QStringLiteral("Clear between calculations.")))
        << shown.toPlainText().toStdString();
    const int letter = int(shown.toPlainText().lastIndexOf(QStringLiteral("Clear"))) + 1;
    QTextCursor under(&shown);
    under.setPosition(letter + 1);
    EXPECT_TRUE(under.charFormat().fontUnderline()) << "the l of Clear";
    under.setPosition(letter);
    EXPECT_FALSE(under.charFormat().fontUnderline()) << "the C of Clear";

    // Alt+L is Clear's alone.
    typeInto(f("ODEdit"), "0.25");
    ASSERT_TRUE(window.entered().diameter);
    QTest::keyClick(f("ODEdit"), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(!window.entered().diameter);
}

TEST(TapDrillFitFlags, EachNewWindowStartsWithNoValuesTyped)
{
    CalculatorTestEnvironment env;
    {
        TDrillFit first;
        first.show();
        typeInto(field(first, "ODEdit"), "0.25");
        typeInto(field(first, "TpIEdit"), "20");
        ASSERT_TRUE(first.entered().diameter);
    }
    TDrillFit second;
    second.show();
    EXPECT_FALSE(second.entered().diameter);
    EXPECT_FALSE(second.entered().threads);
    // The same keys give the same result as in a fresh run: FT alone solves nothing.
    typeInto(field(second, "FTEdit"), "75");
    EXPECT_EQ(field(second, "DSEdit")->text(), "0.0000");
}
