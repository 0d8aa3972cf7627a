// The handles of the table's controls by kind: a click of a check box runs its
// handler, and a handle of a kind asked of a control of another kind (a
// button's of a field, a field's of a check box) stops the window as it is
// built, with the control's name and kind, rather than crashing later.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr Field AdapterFields[] = {{.name = "AmountEdt", .rect = {8, 8, 80, 22}}};
constexpr Control AdapterControls[] = {
    CheckBox{.name = "RoundCk", .rect = {8, 40, 120, 22}, .caption = "Round"},
};
constexpr design::Button AdapterButtons[] = {{.name = "GoBtn", .caption = "&Go", .rect = {100, 8, 80, 24}}};

FrameOptions adapterOptions(const char *computeButton = nullptr)
{
    FrameOptions o{.className = "TConcrete",
                   .caption = QStringLiteral("Adapter steps"),
                   .design = {.fields = AdapterFields, .buttons = AdapterButtons, .controls = AdapterControls}};
    o.computeButton = computeButton;
    return o;
}

TEST(FrameAdapterStepsTest, AClickOfACheckBoxRunsItsHandlerOnTheSheet)
{
    CalculatorTestEnvironment env;
    CalculatorFrame w(nullptr, adapterOptions("GoBtn"));
    QStringList seen;
    w.checkBox("RoundCk").onClick([&seen](Sheet &s) { seen << "round " + s.text("RoundCk"); });
    w.show();
    auto *box = w.findChild<QCheckBox *>(QStringLiteral("RoundCk"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"round 1", "round 0"}));
}

TEST(FrameAdapterStepsDeathTest, AHandleOfAnotherKindStopsWithTheControlsNameAndKind)
{
    CalculatorTestEnvironment env;
    struct Case {
        const char *computeButton;
        std::function<void(CalculatorFrame &)> step;
        const char *message;
    };
    const Case cases[] = {
        {nullptr, [](CalculatorFrame &w) { w.buttonControl("AmountEdt"); },
         "TConcrete: the control \"AmountEdt\" is a numeric field, not a button"},
        {nullptr, [](CalculatorFrame &w) { w.checkBox("GoBtn"); },
         "the control \"GoBtn\" is a button, not a check box"},
        {nullptr, [](CalculatorFrame &w) { w.numberField("RoundCk"); },
         "the control \"RoundCk\" is a check box, not a numeric field"},
        {nullptr, [](CalculatorFrame &w) { w.radioGroup("RoundCk"); },
         "the control \"RoundCk\" is a check box, not a radio group"},
        {nullptr, [](CalculatorFrame &w) { w.spinBox("AmountEdt"); },
         "the control \"AmountEdt\" is a numeric field, not a spin box"},
        {nullptr, [](CalculatorFrame &w) { w.line("AmountEdt"); },
         "the control \"AmountEdt\" is a numeric field, not a line of text"},
        {nullptr, [](CalculatorFrame &w) { w.pages("GoBtn"); },
         "the control \"GoBtn\" is a button, not a page control"},
        {nullptr, [](CalculatorFrame &w) { w.buttonControl("NoSuchBtn"); },
         "TConcrete: the window has no control named \"NoSuchBtn\""},
        // The default button of the window is a button, not a check box.
        {"RoundCk", [](CalculatorFrame &) {}, "the control \"RoundCk\" is a check box, not a button"},
    };
    for (const Case &c : cases)
        EXPECT_DEATH(
            {
                CalculatorFrame w(nullptr, adapterOptions(c.computeButton));
                c.step(w);
            },
            c.message)
            << c.message;
}

} // namespace
