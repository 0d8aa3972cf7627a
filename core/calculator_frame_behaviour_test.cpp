// The calculator frame's steps for fields, lines, check boxes and buttons as
// the user works them, tested once for all calculators through a small window:
// what a mouse click, a key or a pick runs, and what the handler and the sheet
// see of it.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr const char *const BehaviourLayouts[] = {"day first", "year first"};
constexpr Item BehaviourShapes[] = {
    {.name = "RoundRadio", .caption = "Round", .rect = {8, 16, 90, 20}},
    {.name = "SquareRadio", .caption = "Square", .rect = {8, 44, 90, 20}},
};
constexpr Field BehaviourFields[] = {
    {.name = "AmountEdit", .rect = {8, 8, 100, 22}, .min = 0, .max = 1000},
    {.name = "TotalEdit", .rect = {120, 8, 100, 22}, .kind = Kind::Result},
    // Stands in the radio group's box, beside its first button; made before it.
    {.name = "SideEdit", .rect = {110, 96, 90, 22}, .min = 0, .max = 100},
};
constexpr Note BehaviourNotes[] = {
    // The second line of the group's last button.
    {.name = "SquareNote", .text = "(or oblong)", .rect = {28, 142, 80, 16}},
    {.name = "OutsideNote", .text = "Outside", .rect = {220, 96, 80, 16}},
};
constexpr Control BehaviourControls[] = {
    {.kind = ControlKind::Check, .name = "WideCheck", .rect = {8, 40, 100, 22}, .caption = "Wide"},
    {.kind = ControlKind::Check, .name = "TallCheck", .rect = {120, 40, 100, 22}, .caption = "Tall"},
    {.kind = ControlKind::Choice, .name = "RateBox", .rect = {230, 8, 100, 24}, .items = BehaviourLayouts},
    {.kind = ControlKind::Radios, .name = "ShapeGroup", .rect = {8, 80, 200, 84}, .buttons = BehaviourShapes},
    {.kind = ControlKind::Line, .name = "DateLine", .rect = {230, 40, 110, 22}},
};
constexpr design::Button BehaviourButtons[] = {
    {.name = "TotalBtn", .caption = "&Total", .rect = {230, 170, 80, 24}},
    {.name = "BackBtn", .caption = "&Back", .rect = {120, 170, 80, 24}},
    {.name = "LayoutBtn", .caption = "La&yout", .rect = {8, 170, 80, 24}},
};

FrameOptions behaviourOptions()
{
    return FrameOptions{.className = "TConcrete",
                        .caption = QStringLiteral("Behaviours"),
                        .helpButton = QStringLiteral("BehaviourHelpBtn"),
                        .cancelButton = QStringLiteral("BehaviourCloseBtn"),
                        .copyButton = QStringLiteral("BehaviourCopyBtn"),
                        .printButton = QStringLiteral("BehaviourPrintBtn"),
                        .design = {.fields = BehaviourFields,
                                   .notes = BehaviourNotes,
                                   .buttons = BehaviourButtons,
                                   .controls = BehaviourControls}};
}

// What each step and handler saw, in the order they ran.
class BehaviourCalculator : public CalculatorFrame {
public:
    BehaviourCalculator()
        : CalculatorFrame(nullptr, behaviourOptions())
    {
        // A click on the wide box ticks both boxes; its Space ticks it alone.
        onMouseClick("WideCheck", [this] {
            seen << QStringLiteral("click");
            run([](Sheet &s) {
                s.setOn("WideCheck", true);
                s.setOn("TallCheck", true);
            });
        });
        onChange("WideCheck", [this](Sheet &s) { seen << "change " + s.text("WideCheck"); });
        onCompute("TotalBtn", [this](Sheet &s) {
            seen << "total " + s.text("RateBox");
            s.set("TotalEdit", s["AmountEdit"] * (s.index("RateBox") + 1));
        });
        computeOnChange({"RateBox"}, "TotalBtn", [this](Sheet &s) { seen << "change " + s.text("RateBox"); });
        // The amount written back, the caret left for the user to go on typing.
        onClick("BackBtn", [this](Sheet &s) {
            s.set("AmountEdit", 0);
            focusControl("AmountEdit", FocusText::Unselected);
        });
        // The date's layout: day first, or year first, each with its mask.
        onClick("LayoutBtn", [](Sheet &s) {
            const bool toYearFirst = s.mask("DateLine") == QLatin1String("99/99/0000;_");
            s.setMask("DateLine", toYearFirst ? QStringLiteral("0000/99/99;_") : QStringLiteral("99/99/0000;_"));
            s.setText("DateLine", QString());
        });
    }
    QStringList seen;
};

class FrameBehaviours : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    template <class T>
    static T *child(const QWidget &w, const char *name)
    {
        auto *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// ---- A click apart from the keys ----------------------------------------------------------------

TEST_F(FrameBehaviours, AMouseClickOnACheckBoxRunsTheWindowsStepWhereSpaceTicksTheBoxAlone)
{
    BehaviourCalculator w;
    showActive(w);
    auto *wide = child<QCheckBox>(w, "WideCheck");
    auto *tall = child<QCheckBox>(w, "TallCheck");
    QTest::mouseClick(wide, Qt::LeftButton, {}, wide->rect().center());
    EXPECT_EQ(w.seen, QStringList{"click"}) << "the box did not tick itself as well";
    EXPECT_TRUE(wide->isChecked());
    EXPECT_TRUE(tall->isChecked());
    EXPECT_FALSE(wide->isDown());

    // Released outside the box: no click, by the box or the step.
    w.seen.clear();
    QTest::mousePress(wide, Qt::LeftButton, {}, wide->rect().center());
    QTest::mouseRelease(wide, Qt::LeftButton, {}, QPoint(wide->width() + 20, wide->height() / 2));
    EXPECT_TRUE(w.seen.isEmpty()) << w.seen.join(", ").toStdString();
    EXPECT_TRUE(wide->isChecked());

    // Space toggles the box alone and runs its change.
    w.seen.clear();
    wide->setFocus();
    QTest::keyClick(wide, Qt::Key_Space);
    EXPECT_EQ(w.seen, QStringList{"change 0"});
    EXPECT_FALSE(wide->isChecked());
    EXPECT_TRUE(tall->isChecked());
    w.run([](Sheet &) {});
    EXPECT_FALSE(w.sheet().isOn("WideCheck"));
}

// ---- A change that computes -------------------------------------------------------------------

TEST_F(FrameBehaviours, AChoiceChangedByTheUserComputesAfterItsHandlerAsTheButtonDoes)
{
    BehaviourCalculator w;
    showActive(w);
    typeInto(field(w, "AmountEdit"), "12");
    auto *rate = child<QComboBox>(w, "RateBox");
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Down);
    EXPECT_EQ(w.seen, (QStringList{"change year first", "total year first"}));
    EXPECT_EQ(field(w, "TotalEdit")->text(), "24.00");
    // The result goes with a change of its input, as after a click.
    typeInto(field(w, "AmountEdit"), "5");
    EXPECT_EQ(field(w, "TotalEdit")->text(), "");

    // An input that holds no number is told of, as the button tells it.
    typeInto(field(w, "AmountEdit"), "5000");
    w.seen.clear();
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Up);
    EXPECT_EQ(w.seen, (QStringList{"change day first", "total day first"}));
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(field(w, "TotalEdit")->text(), "");

    // A handler's write of the choice computes nothing.
    w.seen.clear();
    w.run([](Sheet &s) { s.setIndex("RateBox", 1); });
    EXPECT_EQ(rate->currentIndex(), 1);
    EXPECT_TRUE(w.seen.isEmpty()) << w.seen.join(", ").toStdString();
}

// ---- Focus without a selection -----------------------------------------------------------------

TEST_F(FrameBehaviours, AFieldTakenUpAgainHasTheFocusWithNothingSelected)
{
    BehaviourCalculator w;
    showActive(w);
    auto *amount = field(w, "AmountEdit");
    auto *back = child<QPushButton>(w, "BackBtn");
    // Entered as ever, the zero it shows stands selected to be typed over.
    back->setFocus();
    w.focusControl("AmountEdit");
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_EQ(amount->selectedText(), amount->text());
    ASSERT_FALSE(amount->text().isEmpty());

    // From a handler, once what it wrote is shown: nothing selected.
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_FALSE(amount->hasSelectedText()) << amount->selectedText().toStdString();
    QTest::keyClicks(amount, "7");
    EXPECT_TRUE(amount->text().endsWith(QLatin1Char('7'))) << "typed on, not over: " << amount->text().toStdString();

    // At once, and on a field that has the focus already.
    amount->selectAll();
    w.focusControl("AmountEdit", CalculatorFrame::FocusText::Unselected);
    EXPECT_FALSE(amount->hasSelectedText());
    back->setFocus();
    w.focusControl("AmountEdit", CalculatorFrame::FocusText::Unselected);
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_FALSE(amount->hasSelectedText());
}

// ---- Stacking over radio groups ------------------------------------------------------------------

TEST_F(FrameBehaviours, FieldsAndNotesInARadioGroupsBoxStandAboveIt)
{
    BehaviourCalculator w;
    showActive(w);
    for (const char *name : {"SideEdit", "SquareNote"}) {
        QWidget *entry = child<QWidget>(w, name);
        EXPECT_EQ(w.childAt(entry->geometry().center()), entry) << name;
    }
    // The buttons still take their clicks.
    auto *square = child<QWidget>(w, "SquareRadio");
    EXPECT_EQ(w.childAt(square->mapTo(&w, square->rect().center())), square);
}

// ---- Lines with an edit mask ---------------------------------------------------------------------

TEST_F(FrameBehaviours, ALinesMaskFromAHandlerLaysOutWhatIsTypedAndTheSheetHoldsItAsShown)
{
    BehaviourCalculator w;
    showActive(w);
    auto *date = child<QLineEdit>(w, "DateLine");
    auto *layout = child<QPushButton>(w, "LayoutBtn");
    QTest::mouseClick(layout, Qt::LeftButton, {}, layout->rect().center());
    EXPECT_EQ(date->inputMask(), "99/99/0000;_");
    date->setFocus();
    date->home(false);
    QTest::keyClicks(date, "3");
    QTest::keyClick(date, Qt::Key_Right);
    QTest::keyClicks(date, "122024");
    EXPECT_EQ(date->displayText(), "3_/12/2024");
    w.run([](Sheet &) {});
    EXPECT_EQ(w.sheet().text("DateLine"), "3 /12/2024") << "every position in place, a blank one a space";
    EXPECT_EQ(w.shownTexts()["DateLine"], "3 /12/2024");

    // A text written lays out the same way.
    w.run([](Sheet &s) { s.setText("DateLine", QStringLiteral(" 7/  /1999")); });
    EXPECT_EQ(date->displayText(), "_7/__/1999");

    // The other layout: the mask changed, the line emptied.
    QTest::mouseClick(layout, Qt::LeftButton, {}, layout->rect().center());
    EXPECT_EQ(date->inputMask(), "0000/99/99;_");
    EXPECT_EQ(date->displayText(), "____/__/__");
    date->setFocus();
    date->home(false);
    QTest::keyClicks(date, "19990704");
    w.run([](Sheet &) {});
    EXPECT_EQ(w.sheet().text("DateLine"), "1999/07/04");
}

TEST(FrameBehavioursDeathTest, AStepOnAControlOfAnotherKindStopsWithItsName)
{
    CalculatorTestEnvironment env;
    EXPECT_DEATH(
        {
            BehaviourCalculator w;
            w.focusControl("WideCheck", CalculatorFrame::FocusText::Unselected);
        },
        "\"WideCheck\" holds no text to select");
    EXPECT_DEATH(
        {
            BehaviourCalculator w;
            w.computeOnChange({"AmountEdit"}, "TotalBtn");
        },
        "\"AmountEdit\" is no choice, list or box that computes when changed");
    EXPECT_DEATH(
        {
            BehaviourCalculator w;
            w.computeOnChange({"RateBox"}, "BackBtn");
        },
        "\"BackBtn\" is no compute button");
}

} // namespace
