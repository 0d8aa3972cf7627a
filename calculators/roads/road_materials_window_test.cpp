#include "calculators/roads/road_materials_window.h"
#include "calculators/roads/roads_registration.h"

#include "calculators/roads/roads_window_testing.h"
#include "core/calculator_frame_testing.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QComboBox>

using namespace velmar;
using namespace velmar::roads;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TRoadMatDlg, registerRoadWindows)

class RoadMaterialsWindow : public CalculatorWindowTest<TRoadMatDlg> {
protected:
    QCheckBox *box(const char *name) { return window.findChild<QCheckBox *>(QLatin1String(name)); }
    QComboBox *list(const char *name) { return window.findChild<QComboBox *>(QLatin1String(name)); }
    void click(QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void solve() { window.findChild<QPushButton *>(QStringLiteral("RoadMatSolve"))->click(); }
};

TEST_F(RoadMaterialsWindow, LabelsFitAtEverySize)
{
    EXPECT_EQ(labelsCutShort(window), QStringList());
}

TEST_F(RoadMaterialsWindow, AsphaltThroughTheKeysAndSolve)
{
    typeInto(f("AsFW"), "10");
    typeInto(f("AsFL"), "100");
    typeInto(f("AsIT"), "2");
    EXPECT_EQ(text("AsCT"), "5.08");
    EXPECT_TRUE(box("AsMCk")->isChecked());
    solve();
    EXPECT_EQ(text("AsTlA"), "11.16");
    EXPECT_EQ(text("AsTsA"), "12.50");
    EXPECT_EQ(text("AsMA"), "11.34");
    // Ticking the length clears the amount's box; Solve gives the length back.
    click(box("AsLCk"));
    EXPECT_TRUE(box("AsLCk")->isChecked());
    EXPECT_FALSE(box("AsMCk")->isChecked());
    solve();
    EXPECT_EQ(text("AsFL"), "99.99");
    EXPECT_EQ(text("AsCL"), "3047.70");
    // A width of 0 with the thickness ticked: the message, nothing changes.
    click(box("AsTCk"));
    typeInto(f("AsFW"), "0");
    solve();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Width, density, or length cannot equal 0!");
    EXPECT_EQ(text("AsIT"), "2");
    // A letter on a check box leaves no group ticked: Solve finds nothing and
    // says what it needs.
    box("AsTCk")->setFocus();
    QTest::keyClick(box("AsTCk"), Qt::Key_X);
    for (const char *name : {"AsWCk", "AsTCk", "AsLCk", "AsMCk", "AsDCk"})
        EXPECT_FALSE(box(name)->isChecked()) << name;
    solve();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text,
              "Select group to calculate, then enter data in remaining groups and press 'Solve'.");
    EXPECT_EQ(text("AsIT"), "2");
}

TEST_F(RoadMaterialsWindow, WhatSolveFoundStaysWhileAnotherGroupIsTickedAndGoesWithItsInputs)
{
    typeInto(f("AsFW"), "10");
    typeInto(f("AsFL"), "100");
    typeInto(f("AsIT"), "2");
    solve();
    ASSERT_EQ(text("AsTlA"), "11.16");
    // Ticking what to solve next, by mouse or by Space, changes no figure.
    click(box("AsDCk"));
    EXPECT_EQ(text("AsTlA"), "11.16");
    EXPECT_EQ(text("AsTsA"), "12.50");
    box("AsLCk")->setFocus();
    QTest::keyClick(box("AsLCk"), Qt::Key_Space);
    ASSERT_TRUE(box("AsLCk")->isChecked());
    EXPECT_EQ(text("AsMA"), "11.34");
    solve();
    EXPECT_EQ(text("AsFL"), "99.99");
    EXPECT_EQ(text("AsML"), "30.48");
    // A thickness typed after it: the length found from 2 inches goes at the
    // first key, in every unit; the amount it was found from stays.
    typeInto(f("AsIT"), "3");
    for (const char *name : {"AsFL", "AsIL", "AsML", "AsCL"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("AsTlA"), "11.16");
    saveScreenshot(&window, QStringLiteral("RoadMatDlg_length_gone_with_thickness"));
    // 11.16 long tons x 2240 x 12 / (3 in x 10 ft x 150 lb/ft3) = 66.6624 ft.
    solve();
    EXPECT_EQ(text("AsFL"), "66.66");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(RoadMaterialsWindow, ANumberOutsideItsGroupsRangeIsToldAndComputesNothing)
{
    typeInto(f("AsFW"), "3");
    EXPECT_EQ(text("AsIW"), "36.00");
    // A negative width: the group's other fields empty at once, told when the field is left.
    typeInto(f("AsFW"), "-2");
    EXPECT_EQ(text("AsIW"), "");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    pressTab(f("AsFW"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Width of Placement (Feet, ft.) must be between 0 and 1,000.");
    EXPECT_EQ(text("AsFW"), "-2") << "what was typed stays to be mended";
    EXPECT_EQ(text("AsIW"), "");
    EXPECT_EQ(text("AsCW"), "");
    // Solve with it leaves the amount empty.
    solve();
    EXPECT_EQ(text("AsTlA"), "");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "one message for one mistake";
    // Mended, the group follows again.
    typeInto(f("AsFW"), "12");
    EXPECT_EQ(text("AsIW"), "144.00");
    // Too long a road: 2,000,000 ft gives no length at once, and is told on Enter.
    typeInto(f("AsFL"), "2000000");
    EXPECT_EQ(text("AsML"), "");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box under the caret";
    QTest::keyClick(f("AsFL"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Length of Placement (Feet, ft.) must be between 0 and 1,000,000.");
    EXPECT_EQ(text("AsML"), "");
}

// A field the user empties names the quantity to find: its group empties with
// it, the figures of the last Solve stay, and Solve with that group ticked finds
// it back (bc -l: 11.16 long tons x 2240 x 12 / (100 ft x 10 ft x 150 lb/ft3)
// = 1.99987 in). A field changed to another value takes the Solve's figures
// with it, as before.
TEST_F(RoadMaterialsWindow, AnEmptiedFieldIsFoundBackAndTheFiguresStay)
{
    typeInto(f("AsFW"), "10");
    typeInto(f("AsFL"), "100");
    typeInto(f("AsIT"), "2");
    QTest::keyClick(f("AsIT"), Qt::Key_Return);
    ASSERT_EQ(text("AsTlA"), "11.16");
    emptyByKeys(f("AsCT"));
    for (const char *name : {"AsFT", "AsIT", "AsMT", "AsCT"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("AsTlA"), "11.16") << "the amount still describes the placement";
    EXPECT_EQ(text("AsTsA"), "12.50");
    EXPECT_EQ(text("AsFW"), "10");
    // Enter solves for the amount still ticked, which needs the thickness:
    // the hint says so, and the amount stays.
    QTest::keyClick(f("AsCT"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "Select group to calculate, then enter data in remaining groups and press 'Solve'.");
    EXPECT_EQ(text("AsTlA"), "11.16");
    // The thickness ticked, Solve finds it back from the amount.
    click(box("AsTCk"));
    solve();
    EXPECT_EQ(text("AsIT"), "2.00");
    EXPECT_EQ(text("AsCT"), "5.08");
    EXPECT_EQ(text("AsTlA"), "11.16");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    // Another length: the thickness found from the old one goes.
    typeInto(f("AsFL"), "200");
    EXPECT_EQ(text("AsIT"), "");
    EXPECT_EQ(text("AsTlA"), "11.16") << "the amount it was found from stays";
}

TEST_F(RoadMaterialsWindow, AggregateListsAndExactCopy)
{
    PageControl::showPageOf(list("AgType"));
    list("AgType")->setCurrentIndex(5);
    emit list("AgType")->activated(5);
    list("AgSize")->setCurrentIndex(3);
    emit list("AgSize")->activated(3);
    EXPECT_EQ(text("AgPpCF"), "124.0");
    EXPECT_EQ(text("AgPpCY"), "3348.00");
    EXPECT_EQ(text("AgKpCM"), "1986.3");
    list("AgSize")->setCurrentIndex(4);
    emit list("AgSize")->activated(4);
    EXPECT_EQ(list("AgType")->currentText(), "Custom");

    // Clear: lists to their first entries, densities with them.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(list("AgType")->currentText(), "Granite");
    EXPECT_EQ(list("AgSize")->currentText(), "Base/Crusher Run");
    EXPECT_EQ(text("AgPpCF"), "145.0");
    EXPECT_EQ(text("AsPpCY"), "4050.0");

    typeInto(f("AgFW"), "12");
    typeInto(f("AgFL"), "100");
    typeInto(f("AgIT"), "6");
    solve();
    window.button(FrameButton::Copy)->click();
    const std::string expected =
        " AGGREGATE CALCULATION\n Aggregate type: Granite\n Aggregate size: Base/Crusher Run\n"
        " Aggregate pounds per cubic foot:  145.0\n Aggregate pounds per cubic yard: 3915.00\n"
        " Aggregate kilograms per cubic meter: 2322.7\n Width of placment, feet: 12\n"
        " Width of placment, inches: 144.00\n Width of placement, meters: 3.66\n"
        " Width of placement, centimeters: 365.76\n Thickness of placement, feet: 0.50\n"
        " Thickness of placement, inches: 6\n Thickness of placement, meters: 0.15\n"
        " Thickness of placement, centimeters: 15.24\n Length of placement, feet: 100\n"
        " Length of placement, inches: 1200.00\n Length of placement, meters: 30.48\n"
        " Length of placement, centimeters: 3048.00\n Aggregate required, long tons: 38.84\n"
        " Aggregate required, short tons: 43.50\n Aggregate required, megagrams: 39.46\n"
        " Aggregate required, metric tons: 39.46\n";
    EXPECT_EQ(env.clipboardText(), expected);
    // No lead-in: two Copies follow each other directly.
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.convertTxt(), expected + expected);
}

TEST_F(RoadMaterialsWindow, CutbackAndPictures)
{
    typeInto(f("CEFL"), "1000");
    typeInto(f("CEFW"), "12");
    typeInto(f("CEGpSY"), "0.1");
    solve();
    EXPECT_EQ(text("CEG"), "133.33");
    EXPECT_EQ(text("CEL"), "504.71");
    // Untouched pages.
    EXPECT_EQ(text("AsTlA"), "0.00");
    roads::testing::savePagePictures(window, "RoadMatTabs", QStringLiteral("RoadMatDlg"));
    EXPECT_EQ(f("AsFW")->property("helpContext").toInt(), 137);
}
