/*
 * Drives the real window with key presses, Tab and clicks, and reads back the fields, the boxes,
 * the recorded messages and the copied text. It covers what the sheet tests cannot: the first
 * focus, the moment a message appears, and what Clear and Copy do. The long test is one session in
 * which each step starts from the values the last one left, so its steps cannot be reordered.
 */
#include "calculators/earth/earth_registration.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/ocean_view_window.h"

#include "core/calculator_frame_testing.h"

#include <QCheckBox>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TOceanDlg, registerEarthWindows)

class OceanWindow : public earth::testing::EnglishLocale, public CalculatorWindowTest<TOceanDlg> {};

TEST_F(OceanWindow, DistanceThenHeight)
{
    EXPECT_EQ(QApplication::focusWidget(), f("ViewIn"));
    QTest::keyClicks(f("ViewIn"), "72");
    EXPECT_EQ(text("ViewFt"), "6.000");
    EXPECT_EQ(text("MDSM"), "3.4660");
    EXPECT_EQ(text("MDFt"), "18300.5");
    EXPECT_EQ(text("MDNM"), "3.0119");
    EXPECT_EQ(text("MDIM"), "3.0119");
    EXPECT_EQ(text("MDM"), "5577.997");
    EXPECT_EQ(text("MDKm"), "5.5780");
    // 100 feet add 14.15 miles to the 3.4660 of the viewer.
    clickAndType(f("ViewedFt"), "100");
    EXPECT_EQ(text("MDSM"), "17.6160");

    // Solving the viewer's height from a distance of 10 miles and an object at 0.
    window.findChild<QCheckBox *>("ViewCk")->click();
    EXPECT_FALSE(window.findChild<QCheckBox *>("MDCk")->isChecked());
    // The object goes back to 0 before the distance is typed, since 10 miles would be too short
    // for an object of 100 feet.
    typeInto(f("ViewedFt"), "0");
    typeInto(f("MDSM"), "10");
    EXPECT_EQ(text("ViewIn"), "599.3");
    EXPECT_EQ(text("ViewFt"), "49.942");
    EXPECT_EQ(text("ViewCm"), "1522.2");
    EXPECT_EQ(text("ViewM"), "15.222");

    // The object raised until its own horizon (14.15 miles at 100 ft) lies beyond
    // the 10 miles: a message, and no height of the earlier object stays on screen.
    typeInto(f("ViewedFt"), "10");
    EXPECT_NE(text("ViewIn"), "");
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClicks(f("ViewedFt"), "0");
    for (const char *name : {"ViewIn", "ViewFt", "ViewCm", "ViewM"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("ViewedFt"));
    // Lets events queued by the change of focus run before the messages are looked at.
    QApplication::processEvents();
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text,
              "The maximum distance is shorter than the other height's own distance to the horizon.");
    for (const char *name : {"ViewIn", "ViewFt", "ViewCm", "ViewM"})
        EXPECT_EQ(text(name), "") << name;
    // A lower object solves the height again: 10 - 1.415 sqrt(1) miles.
    typeInto(f("ViewedFt"), "1");
    // 8.585 / 1.415 = 6.067, squared 36.81 feet, or 441.7 inches.
    EXPECT_EQ(text("ViewIn"), "441.7");

    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("MDSM"), "0.0000");
    EXPECT_TRUE(window.findChild<QCheckBox *>("ViewCk")->isChecked()) << "Clear keeps the box";
}

TEST_F(OceanWindow, NegativeHeightIsToldAndLeavesNoDistance)
{
    QTest::keyClicks(f("ViewIn"), "72");
    EXPECT_EQ(text("MDSM"), "3.4660");
    // A height below the sea has no horizon: its range, and the distance of the
    // earlier height is not left beside it.
    typeInto(f("ViewedFt"), "-5");
    EXPECT_EQ(text("MDSM"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("ViewedFt"));
    QApplication::processEvents();
    // Exactly one message: leaving the field must not tell the same range twice.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Height of viewed object (feet) must be between 0 and 100,000.");
    for (const char *name : {"MDFt", "MDSM", "MDIM", "MDNM", "MDM", "MDKm"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("ViewIn"), "72");
    // A valid height brings the distance back without the viewing height being typed again, which
    // shows that the 72 was still in use.
    typeInto(f("ViewedFt"), "100");
    EXPECT_EQ(text("MDSM"), "17.6160");
}

TEST_F(OceanWindow, LabelsFitAtEverySize)
{
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

TEST_F(OceanWindow, CopyOfSixFeet)
{
    clickAndType(f("ViewM"), "1.7");
    EXPECT_EQ(text("ViewIn"), "66.9");
    // Typing feet replaces the 1.7 metres, so the copy must show 1.829 metres. The object's height
    // was not typed and is reported as 0.
    typeInto(f("ViewFt"), "6");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " OCEAN VIEWING DISTANCE\n \n --- Viewing Height ---\n"
                              " Inches, In.: 72\n Feet, ft.: 6\n Centimeters, cm: 182.9\n Meters, m: 1.829\n"
                              " --- Height of Veiwed Object ---\n"
                              " Inches, In.: 0\n Feet, ft.: 0\n Centimeters, cm: 0\n Meters, m: 0\n"
                              " --- Maximum Distance ---\n"
                              " Feet, ft.: 18300.5\n Statute Miles, mi: 3.466\n U.S. Nautical Miles, mi: 3.0119\n"
                              " International Nautical Miles, mi: 3.0119\n Meters, m: 5577.997\n Kilometers, km: 5.578\n";
    // The clipboard and the convert text must be identical, down to the newline that ends the last
    // line.
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), lines);
}

} // namespace
