#include "calculators/construction/construction_registration.h"
#include "calculators/construction/roof_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::construction;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TRoofDlg, registerConstructionWindows)

class RoofWindow : public CalculatorWindowTest<TRoofDlg> {
protected:
    QLineEdit *edit(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
};

TEST_F(RoofWindow, SixInTwelveThroughTheKeysAndItsCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), f("RiIn"));
    QTest::keyClicks(f("RiIn"), "6");
    clickAndType(f("RuIn"), "12");
    EXPECT_EQ(text("AfHDecDeg"), "26.57");
    EXPECT_EQ(text("AfHDeg"), "26");
    EXPECT_EQ(text("AfHMin"), "34");
    EXPECT_EQ(text("AfVDecDeg"), "63.43");
    EXPECT_EQ(text("AfVDeg"), "63");
    EXPECT_EQ(text("AfVMin"), "26");
    EXPECT_EQ(edit("RiFrIn")->text(), "6 0/64 (0.000000)");
    EXPECT_EQ(edit("RuFrIn")->text(), "0 0/64 (0.000000)");
    EXPECT_EQ(text("RuFrFt"), "1");

    window.button(FrameButton::Copy)->click();
    const std::string lines = " ANGLE/PITCH OF ROOF\n"
                              " \n"
                              " Rise in inches, in.: 6\n"
                              " Rise in feet, ft.: 0.5\n"
                              " Rise in centimeters, cm: 15.24\n"
                              " Rise in meters, m: 0.15\n"
                              " Rise in fractional notation: 0 feet6 0/64 (0.000000) inches\n"
                              " Run in inches, in.: 12\n"
                              " Run in feet, ft.: 1\n"
                              " Run in centimeters, cm: 30.48\n"
                              " Run in meters, m: 0.3\n"
                              " Run in fractional notation: 1 feet0 0/64 (0.000000) inches\n"
                              " Angle from Horizontal, degrees decimal: 26.57\n"
                              " Angle from Horizontal, degrees, \u00B0: 26\n"
                              " Angle from Horizontal, minutes, ': 34\n"
                              " Angle from Vertical, degrees decimal: 63.43\n"
                              " Angle from Vertical, degrees, \u00B0: 63\n"
                              " Angle from Vertical, minutes, ': 26\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), lines);
}

TEST_F(RoofWindow, FractionTypedAndTabbedInto)
{
    typeInto(f("RiIn"), "30.37");
    EXPECT_EQ(text("RiFrFt"), "2");
    EXPECT_EQ(edit("RiFrIn")->text(), "6 23/64 (0.010625)");
    window.findChild<QComboBox *>("FracSelect")->setCurrentIndex(6);   // 1/2
    typeInto(f("RiIn"), "30.37");
    EXPECT_EQ(edit("RiFrIn")->text(), "6 0/2 (0.370000)");

    // Tab into the whole feet strips the remainder and takes the fraction.
    window.findChild<QComboBox *>("FracSelect")->setCurrentIndex(1);   // 1/64
    typeInto(f("RiIn"), "30.37");
    f("RiFrFt")->setFocus();
    QTest::keyRelease(f("RiFrFt"), Qt::Key_Tab);
    EXPECT_EQ(edit("RiFrIn")->text(), "6 23/64");
    EXPECT_EQ(text("RiIn"), "30.36");

    // A letter typed at the end goes again; 6 3/4 with 2 feet is 30.75 in.
    edit("RiFrIn")->setFocus();
    edit("RiFrIn")->clear();
    QTest::keyClicks(edit("RiFrIn"), "6 3/4x");
    EXPECT_EQ(edit("RiFrIn")->text(), "6 3/4");
    EXPECT_EQ(text("RiIn"), "30.75");
    EXPECT_EQ(text("RiFt"), "2.56");
}

TEST_F(RoofWindow, APrecisionTypedAndEnteredAddsNoItem)
{
    auto *select = window.findChild<QComboBox *>("FracSelect");
    select->setFocus();
    select->lineEdit()->selectAll();
    QTest::keyClicks(select->lineEdit(), "1/3");
    QTest::keyClick(select->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(select->count(), 7);
    EXPECT_EQ(select->findText("1/3"), -1);
}

TEST_F(RoofWindow, NinetyDegreesWithARunGivesAMessage)
{
    typeInto(f("RuIn"), "12");
    typeInto(f("AfHDecDeg"), "90");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("RiIn"), "");
    // Told when the field is left, and still no rise.
    pressTab(f("AfHDecDeg"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The rise of a roof at 90 degrees from horizontal cannot be calculated.");
    EXPECT_EQ(text("RiIn"), "");
}

TEST_F(RoofWindow, ANegativeRiseIsToldAndGivesNoAngle)
{
    QTest::keyClicks(f("RiIn"), "6");
    clickAndType(f("RuIn"), "12");
    EXPECT_EQ(text("AfHDecDeg"), "26.57");
    typeInto(f("RiIn"), "-6");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box under the caret";
    EXPECT_EQ(text("AfHDecDeg"), "");
    EXPECT_EQ(text("AfVMin"), "");
    EXPECT_EQ(text("RiFt"), "");
    EXPECT_EQ(edit("RiFrIn")->text(), "");
    EXPECT_EQ(text("RuIn"), "12") << "the run typed stays";
    QTest::keyClick(f("RiIn"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Rise (inches) must be between 0 and 12,000.");
    EXPECT_EQ(text("AfHDecDeg"), "");
    // Minutes beyond the degree are told too, when the field is left.
    typeInto(f("AfHMin"), "75");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    pressTab(f("AfHMin"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Angle from horizontal (minutes) must be between 0 and 60.");
    EXPECT_EQ(text("AfHMin"), "75") << "the Tab into the empty decimal degrees rewrites nothing";
}

TEST_F(RoofWindow, ClearEmptiesTheFractions)
{
    typeInto(f("RiIn"), "6");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(edit("RiFrIn")->text(), "");
    EXPECT_EQ(text("RiIn"), "0.00");
    typeInto(f("RuIn"), "12");
    EXPECT_EQ(text("AfHDecDeg"), "0.00") << "the rise entered before Clear no longer counts";
}

} // namespace
