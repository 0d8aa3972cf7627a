#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/ventilation_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TVentilationDlg, registerEngineeringWindows)

namespace {

class VentilationWindow : public CalculatorWindowTest<TVentilationDlg> {
protected:
    void typeRoom()
    {
        clickAndType(f("LenFt"), "20");
        clickAndType(f("WidFt"), "15");
        clickAndType(f("HeiFt"), "8");
    }
};

TEST_F(VentilationWindow, RoomOfTwentyByFifteenByEight)
{
    ASSERT_EQ(QApplication::focusWidget(), f("TACperHr"));
    QTest::keyClicks(f("TACperHr"), "6");
    EXPECT_EQ(text("VolFt"), "0.0") << "the room's dimensions start at 0";
    typeRoom();
    clickAndType(f("CFM"), "100");
    EXPECT_EQ(text("VolFt"), "2400.0");
    EXPECT_EQ(text("VolM"), "67.960");
    EXPECT_EQ(text("TACperDay"), "144.0");
    EXPECT_EQ(text("SAHReqCFt"), "240.0");
    EXPECT_EQ(text("NAHR"), "2.40");
    // The triangular cross section names the base and halves the volume at once.
    QTest::mouseClick(window.findChild<QRadioButton *>("CSGroupTriangular"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QLabel *>("WidFtLabel")->text(), "Base in feet, ft.:");
    EXPECT_EQ(window.findChild<QGroupBox *>("GroupBox1")->title(), "Space to Ventilate - Triangular Cross Section ");
    EXPECT_EQ(text("VolFt"), "1200.0");
    window.button(FrameButton::Copy)->click();
    EXPECT_NE(env.clipboardText().find(" Cross Section of Ventilated Area: Triangular Cross Section\n"),
              std::string::npos);
}

TEST_F(VentilationWindow, ANegativeRoomIsToldAndHasNoVolume)
{
    typeRoom();
    clickAndType(f("TACperHr"), "6");
    ASSERT_EQ(text("VolFt"), "2400.0");
    typeInto(f("LenFt"), "-20");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    for (const char *result : {"LenM", "VolFt", "VolM", "VACperHrCFt", "VACperHrCM", "SAHReqCFt", "SAHReqCM"})
        EXPECT_EQ(text(result), "") << result << " while -20 is typed";
    pressTab(f("LenFt"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Length in feet must be between 0 and 10,000.");
    EXPECT_EQ(text("LenFt"), "-20") << "the Tab into its twin in metres does not rewrite it";
    for (const char *result : {"LenM", "VolFt", "VolM", "VACperHrCFt", "VACperHrCM", "SAHReqCFt", "SAHReqCM"})
        EXPECT_EQ(text(result), "") << result;
    EXPECT_EQ(text("WidFt"), "15");
    EXPECT_EQ(text("TCAC"), "10.0") << "the time for one change does not need the room";
}

TEST_F(VentilationWindow, PerHourTakesTwelveAfterSelectAllAndAfterBackspaces)
{
    typeRoom();
    clickAndType(f("TACperHr"), "6");
    window.button(FrameButton::Clear)->click();
    typeRoom();
    // Stepped to 6.00, the field shows what the window wrote.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(f("TACperHr"), Qt::Key_Up);
    ASSERT_EQ(text("TACperHr"), "6.00");
    // Ctrl+A, then 12: the field holds 12 and the rest follows it.
    f("TACperHr")->setFocus();
    QTest::keyClick(f("TACperHr"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f("TACperHr"), "12");
    EXPECT_EQ(text("TACperHr"), "12");
    EXPECT_EQ(text("TACperDay"), "288.0");
    EXPECT_EQ(text("VACperHrCFt"), "28800.0");
    // End and fourteen Backspaces empty it; 12 then stands as typed.
    QTest::keyClicks(f("TACperHr"), ".5");
    QTest::keyClick(f("TACperHr"), Qt::Key_End);
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(f("TACperHr"), Qt::Key_Backspace);
    EXPECT_EQ(text("TACperHr"), "");
    EXPECT_EQ(text("TACperDay"), "");
    EXPECT_EQ(text("VACperHrCFt"), "");
    QTest::keyClicks(f("TACperHr"), "12");
    EXPECT_EQ(text("TACperHr"), "12");
    EXPECT_EQ(text("TACperMin"), "0.20");
    EXPECT_EQ(text("VACperHrCFt"), "28800.0");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(VentilationWindow, ArrowsStepTheRatesWithinTheirLimits)
{
    clickAndType(f("TACperHr"), "6");
    controlAs<QPushButton>(window, "TACperHrTop")->click();
    EXPECT_EQ(text("TACperHr"), "6.10");
    EXPECT_EQ(text("TACperDay"), "146.4");
    QTest::keyClick(f("TACperHr"), Qt::Key_Down);
    EXPECT_EQ(text("TACperHr"), "6.00");
    controlAs<QPushButton>(window, "TACperMinBottom")->click();   // 0.10 per minute less 1 stops at 0
    EXPECT_EQ(text("TACperMin"), "0.00");
    EXPECT_EQ(text("TACperHr"), "0.00");
    controlAs<QPushButton>(window, "TACperMinTop")->click();
    EXPECT_EQ(text("TACperMin"), "1.00");
    EXPECT_EQ(text("TACperHr"), "60.00");
    EXPECT_EQ(QApplication::focusWidget(), f("TACperHr")) << "the arrows take no focus";
    // Above the limit a typed rate is told, and nothing follows from it.
    typeInto(f("TACperHr"), "7000");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("TACperDay"), "");
    QTest::keyClick(f("TACperHr"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Target air changes per hour must be between 0 and 6,000.");
    EXPECT_EQ(text("TACperHr"), "7000");
    EXPECT_EQ(text("TACperDay"), "");
}

TEST_F(VentilationWindow, FiguresTooLongForTheirFieldsAreShownShorterNotCut)
{
    for (const char *name : {"LenFt", "WidFt", "HeiFt"})
        typeInto(f(name), "10000");
    typeInto(f("TACperDay"), "144000");
    // 10,000 ft cubed is 1e12 ft3; 144,000 changes a day move 6e15 ft3 an hour.
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    EXPECT_TRUE(text("VACperHrCFt").contains('E')) << text("VACperHrCFt").toStdString();
    EXPECT_EQ(f("VACperHrCFt")->setValueText(), "6000000000000000.0");
    window.button(FrameButton::Copy)->click();
    EXPECT_NE(env.clipboardText().find(" Volume of air changed per hour, ft³: 6E15\n"), std::string::npos)
        << "the report gives the whole figure";
}

} // namespace

namespace {

// At double size and under dark colours the window still shows every label and
// figure whole (and saves both pictures for whoever looks at them).
TEST(VentilationWindowLook, DoubleSizeAndDarkColours)
{
    CalculatorTestEnvironment env;
    ListBackground = 0x202020;
    ListColor = 0x383838;
    TitleText = 0xF0F0F0;
    TVentilationDlg window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto &[name, typed] : {std::pair{"LenFt", "20"}, std::pair{"WidFt", "15"}, std::pair{"HeiFt", "8"},
                                      std::pair{"TACperHr", "6"}, std::pair{"CFM", "100"}})
        typeInto(field(window, name), typed);
    window.resize(window.size() * 2);
    QApplication::processEvents();
    saveScreenshot(&window, QStringLiteral("VentilationDlg_double_dark"));
    EXPECT_EQ(fieldsCutShort(window).join(", ").toStdString(), "");
    EXPECT_EQ(field(window, "VolM")->text(), "67.960");
    EXPECT_EQ(labelsCutShort(window).join(", ").toStdString(), "");
}

} // namespace
