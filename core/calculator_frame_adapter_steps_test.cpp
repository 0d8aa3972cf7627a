// The frame's steps taken through a control's kind: a click of a check box runs
// its handler, and a step asked of a control whose kind has none (a click of a
// field, a field's leaving of a check box) stops the window with the control's
// name and kind rather than crashing later.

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
    {.kind = ControlKind::Check, .name = "RoundCk", .rect = {8, 40, 120, 22}, .caption = "Round"},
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
    w.onClick("RoundCk", [&seen](Sheet &s) { seen << "round " + s.text("RoundCk"); });
    w.show();
    auto *box = w.findChild<QCheckBox *>(QStringLiteral("RoundCk"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"round 1", "round 0"}));
}

TEST(FrameAdapterStepsDeathTest, AStepTheControlsKindHasNotStopsWithItsNameAndKind)
{
    CalculatorTestEnvironment env;
    struct Case {
        const char *computeButton;
        std::function<void(CalculatorFrame &)> step;
        const char *message;
    };
    const Case cases[] = {
        {nullptr, [](CalculatorFrame &w) { w.onClick("AmountEdt", [](Sheet &) {}); },
         "TConcrete: the control \"AmountEdt\" is a numeric field, not a button or check box"},
        {nullptr, [](CalculatorFrame &w) { w.onCompute("AmountEdt", [](Sheet &) {}); },
         "the control \"AmountEdt\" is a numeric field, not a button"},
        {nullptr, [](CalculatorFrame &w) { w.onLeft("RoundCk", [](Sheet &) {}); },
         "the control \"RoundCk\" is a check box, not a numeric field"},
        {nullptr, [](CalculatorFrame &w) { w.onClick("NoSuchBtn", [](Sheet &) {}); },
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
