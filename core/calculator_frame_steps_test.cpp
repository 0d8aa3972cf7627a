// The calculator frame's steps beyond the changes of its kinds, tested once for
// all calculators through small windows: what a user's double click, pick,
// key or click runs, and what the handler and the sheet see of it.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr const char *const StepFruits[] = {"apple", "banana", "cherry"};
constexpr Control StepControls[] = {
    List{.name = "FruitList", .rect = {8, 8, 150, 90}, .items = StepFruits},
    MultiList{.name = "BasketList", .rect = {170, 8, 150, 90}, .items = StepFruits},
    Choice{.name = "SizeBox", .rect = {8, 110, 150, 24}, .items = StepFruits, .index = 1},
    // Digits only; a name of small letters.
    Line{.name = "CodeLine", .rect = {8, 140, 100, 22}, .pattern = "[0-9]*"},
    Choice{.name = "NameBox", .rect = {170, 140, 150, 24}, .items = StepFruits, .editable = true,
           .pattern = "[a-z]*"},
    SpinBox{.name = "CountSpin", .rect = {8, 170, 80, 24}, .min = 0, .max = 10, .value = 3},
    // Entries of a height of their own: in two columns, in one.
    List{.name = "GridList", .rect = {330, 8, 150, 50}, .items = StepFruits, .pixels = 12,
         .itemHeight = 20, .columns = 2},
    List{.name = "TallList", .rect = {330, 70, 150, 90}, .items = StepFruits, .pixels = 12,
         .itemHeight = 24},
};
constexpr Note StepNotes[] = {
    {.name = "CountLabel", .text = "Co&unt:", .rect = {100, 200, 80, 24}, .buddy = "CountSpin"},
};
constexpr design::Button StepButtons[] = {
    {.name = "FillBtn", .caption = "&Fill", .rect = {170, 110, 80, 24}},
    {.name = "PickBtn", .caption = "P&ick", .rect = {260, 110, 80, 24}},
    {.name = "NarrowBtn", .caption = "&Narrow", .rect = {100, 170, 80, 24}},
    {.name = "InsertBtn", .caption = "In&sert", .rect = {190, 170, 80, 24}},
};

FrameOptions stepOptions()
{
    return smallWindowOptions(QStringLiteral("Steps"), QStringLiteral("Step"),
                              {.notes = StepNotes, .buttons = StepButtons, .controls = StepControls});
}

// What each handler saw, in the order they ran.
class StepCalculator : public CalculatorFrame {
public:
    StepCalculator()
        : CalculatorFrame(nullptr, stepOptions())
    {
        list("FruitList").onChange([this](Sheet &s) { seen << "change " + s.text("FruitList"); });
        list("FruitList").onActivate([this](Sheet &s) { seen << "activate " + s.text("FruitList"); });
        list("BasketList").onActivate([this](Sheet &s) {
            seen << QStringLiteral("activate basket %1").arg(s.chosen("BasketList").value(0, -1));
        });
        choice("SizeBox").onChange([this](Sheet &s) { seen << "change " + s.text("SizeBox"); });
        choice("SizeBox").onActivate([this](Sheet &s) { seen << "activate " + s.text("SizeBox"); });
        line("CodeLine").onEdit([this](Sheet &s) { seen << "edit " + s.text("CodeLine"); });
        choice("NameBox").onEdit([this](Sheet &s) { seen << "edit " + s.text("NameBox"); });
        buttonControl("FillBtn").onClick([](Sheet &s) {
            s.setText("CodeLine", QStringLiteral("77"));
            s.setEditText("NameBox", QStringLiteral("plum"));
            s.setItems("TallList", {QStringLiteral("kiwi"), QStringLiteral("lime"), QStringLiteral("mango")});
        });
        buttonControl("NarrowBtn").onClick([](Sheet &s) { s.setLimits("CountSpin", 1, 4); });
        // "00" typed in where the code's caret stands, the caret after it.
        buttonControl("InsertBtn").onClick([](Sheet &s) {
            const int at = s.caret("CodeLine");
            s.setText("CodeLine", s.text("CodeLine").insert(at, QStringLiteral("00")));
            s.setCaret("CodeLine", at + 2);
        });
        // A name written and selected, to be typed over.
        buttonControl("PickBtn").onClick([this](Sheet &s) {
            s.setEditText("NameBox", QStringLiteral("fig"));
            choice("NameBox").selectText();
        });
    }
    QStringList seen;

protected:
    // A click on the line of text selects it whole.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("CodeLine")) {
            seen << QStringLiteral("click");
            line("CodeLine").selectText();
        }
        return CalculatorFrame::eventFilter(watched, event);
    }
};

using FrameSteps = SmallWindowTest;

// ---- Activations -------------------------------------------------------------------------------

TEST_F(FrameSteps, ADoubleClickOnAListEntryActivatesItAfterTheClickChoseIt)
{
    StepCalculator w;
    showActive(w);
    // A double click: its first click, then the second.
    const auto doubleClick = [](QListWidget *list, const QPoint &at) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    const auto activations = [&w] {
        return std::count_if(w.seen.begin(), w.seen.end(), [](const QString &t) { return t.startsWith("activate"); });
    };
    auto *list = child<QListWidget>(w, "FruitList");
    const QPoint cherry = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cherry);
    EXPECT_EQ(w.seen, QStringList{"change cherry"}) << "a single click activates nothing";
    w.seen.clear();
    doubleClick(list, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(w.seen, (QStringList{"change banana", "activate banana"}));
    // The space below the last entry is no entry.
    w.seen.clear();
    doubleClick(list, QPoint(cherry.x(), list->viewport()->height() - 2));
    EXPECT_EQ(activations(), 0) << w.seen.join(", ").toStdString();

    // A list of several choices.
    auto *basket = child<QListWidget>(w, "BasketList");
    doubleClick(basket, basket->visualItemRect(basket->item(2)).center());
    EXPECT_EQ(activations(), 1);
    EXPECT_TRUE(w.seen.value(w.seen.size() - 1).startsWith("activate basket")) << w.seen.join(", ").toStdString();
}

TEST_F(FrameSteps, PickingAChoicesItemActivatesItAlsoWhenItWasChosenAlready)
{
    StepCalculator w;
    showActive(w);
    auto *box = child<QComboBox>(w, "SizeBox");
    auto pick = [box](int index) {
        box->showPopup();
        QAbstractItemView *view = box->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    };
    pick(1);   // the item shown already: no change, but an activation
    EXPECT_EQ(w.seen, QStringList{"activate banana"});
    w.seen.clear();
    pick(2);
    EXPECT_EQ(w.seen, (QStringList{"change cherry", "activate cherry"}));
    // A step of the arrows on the closed box changes it without a pick.
    w.seen.clear();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(w.seen.value(0), "change banana");
}

// ---- Edits -------------------------------------------------------------------------------------

TEST_F(FrameSteps, AnEditOfATextRunsItsHandlerAndAKeyOutsideItsPatternIsRefused)
{
    StepCalculator w;
    showActive(w);
    auto *code = child<QLineEdit>(w, "CodeLine");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("1a2"));
    EXPECT_EQ(code->text(), "12");
    EXPECT_EQ(w.seen, (QStringList{"edit 1", "edit 12"})) << "the refused key edits nothing";
    QTest::keyClick(code, Qt::Key_Backspace);
    EXPECT_EQ(w.seen.value(2), "edit 1");

    auto *name = child<QComboBox>(w, "NameBox");
    name->setFocus();
    name->lineEdit()->clear();
    w.seen.clear();
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Fig"));
    EXPECT_EQ(name->currentText(), "ig");
    EXPECT_EQ(w.seen, (QStringList{"edit i", "edit ig"}));

    // What a handler writes is no edit of the user's.
    w.seen.clear();
    child<QPushButton>(w, "FillBtn")->click();
    EXPECT_EQ(code->text(), "77");
    EXPECT_EQ(name->currentText(), "plum");
    EXPECT_TRUE(w.seen.isEmpty()) << w.seen.join(", ").toStdString();
}

// ---- The frame's own buttons ----------------------------------------------------------------

TEST_F(FrameSteps, AFrameButtonRunsTheWindowsStepInPlaceOfItsOwnAndTakesTheWindowsCaption)
{
    constexpr ButtonCaption Captions[] = {{FrameButton::Cancel, "Cl&ose"}};
    FrameOptions o = stepOptions();
    o.captions = Captions;
    CalculatorFrame w(nullptr, o);
    w.onReport([](const FieldTexts &) { return Report{.clipboard = {" Steps"}}; });
    int asked = 0;
    w.onButton(FrameButton::Copy, [&] {
        // A question first; the frame's Copy on the second time.
        if (++asked == 2)
            w.copyClicked();
    });
    showActive(w);
    EXPECT_EQ(w.button(FrameButton::Cancel)->text(), "Cl&ose");
    EXPECT_EQ(w.button(FrameButton::Print)->text(), "&Print") << "the others keep the frame's captions";

    w.button(FrameButton::Copy)->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(env.clipboard.content.isEmpty()) << "the frame's own Copy did not run";
    // Its accelerator runs the window's step too.
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(asked, 2);
    EXPECT_NE(env.clipboardText().find("Steps"), std::string::npos) << "the step ran the frame's Copy";
    // The Cancel recaptioned is still Cancel, on the letter of its caption.
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!w.isVisible());
}

// ---- Selections --------------------------------------------------------------------------------

TEST_F(FrameSteps, TheWindowSeesAClickOnALineAndSelectsItsTextAtOnceOrAfterAHandlersWrite)
{
    StepCalculator w;
    showActive(w);
    auto *code = child<QLineEdit>(w, "CodeLine");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("2468"));
    w.seen.clear();
    QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(5, code->height() / 2));
    EXPECT_EQ(w.seen, QStringList{"click"}) << "the window's eventFilter sees the line's events";
    EXPECT_EQ(code->selectedText(), "2468");

    // From a handler: what it wrote is selected, not what stood before.
    auto *name = child<QComboBox>(w, "NameBox");
    child<QPushButton>(w, "PickBtn")->click();
    EXPECT_EQ(name->currentText(), "fig");
    EXPECT_EQ(name->lineEdit()->selectedText(), "fig");
    name->setFocus();
    QTest::keyClicks(name->lineEdit(), QStringLiteral("kiwi"));
    EXPECT_EQ(name->currentText(), "kiwi") << "typed over the selection";
}

// ---- Carets ------------------------------------------------------------------------------------

TEST_F(FrameSteps, AHandlerReadsWhereTheCaretOfALineStandsAndPutsItElsewhere)
{
    StepCalculator w;
    showActive(w);
    auto *code = child<QLineEdit>(w, "CodeLine");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("1234"));
    QTest::keyClick(code, Qt::Key_Home);
    QTest::keyClick(code, Qt::Key_Right);
    child<QPushButton>(w, "InsertBtn")->click();
    EXPECT_EQ(code->text(), "100234");
    EXPECT_EQ(code->cursorPosition(), 3);
    // A text written without a caret shows it at its end, as ever.
    child<QPushButton>(w, "FillBtn")->click();
    EXPECT_EQ(code->text(), "77");
    EXPECT_EQ(code->cursorPosition(), 2);
}

// ---- Limits ------------------------------------------------------------------------------------

TEST_F(FrameSteps, ASpinBoxStepsAndReadsWithinTheLimitsAHandlerGaveIt)
{
    StepCalculator w;
    showActive(w);
    auto *count = child<QSpinBox>(w, "CountSpin");
    child<QPushButton>(w, "NarrowBtn")->click();
    count->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(count, Qt::Key_Up);
    EXPECT_EQ(count->value(), 4) << "the arrows stop at the new greatest value";
    w.run([](Sheet &) {});
    EXPECT_EQ(w.sheet().index("CountSpin"), 4);
    EXPECT_EQ(w.sheet().range("CountSpin").min, 1);
}

// ---- Entries of a list ------------------------------------------------------------------------

TEST_F(FrameSteps, ListEntriesTakeTheirRowsHeightAndColumnsAndGrowWithTheWindow)
{
    StepCalculator w;
    showActive(w);
    auto *grid = child<QListWidget>(w, "GridList");
    EXPECT_EQ(grid->gridSize(), QSize((grid->width() - 4) / 2, 20));
    // apple and banana in the first column, cherry at the top of the second.
    const QRect apple = grid->visualItemRect(grid->item(0));
    const QRect cherry = grid->visualItemRect(grid->item(2));
    EXPECT_EQ(cherry.top(), apple.top());
    EXPECT_GT(cherry.left(), apple.left());

    auto *tall = child<QListWidget>(w, "TallList");
    EXPECT_EQ(tall->visualItemRect(tall->item(0)).height(), 24);
    child<QPushButton>(w, "FillBtn")->click();
    ASSERT_EQ(tall->count(), 3);
    EXPECT_EQ(tall->visualItemRect(tall->item(2)).height(), 24) << "the entries a handler writes too";

    // At double size the lettering and the entries are twice as high.
    w.resize(w.designSize() * 2);
    ASSERT_EQ(tall->font().pixelSize(), 24);
    EXPECT_EQ(tall->visualItemRect(tall->item(0)).height(), 48);
    EXPECT_EQ(grid->gridSize(), QSize((grid->width() - 4) / 2, 40));
}

// ---- Layouts the window computes --------------------------------------------------------------

TEST_F(FrameSteps, AControlPlacedByTheWindowScalesFromItsPlaceAndItsLetteringIsMeasurable)
{
    CalculatorFrame w(nullptr, stepOptions());
    // As a window lays out its columns when it is made: at design coordinates.
    const QRect list = w.controlRect("FruitList");
    w.placeControl("CountSpin", QRect(list.right() + 12, 170, 60, 24));
    EXPECT_EQ(w.controlFont("GridList").pixelSize(), 12);
    showActive(w);
    EXPECT_EQ(w.controlRect("CountSpin"), QRect(list.right() + 12, 170, 60, 24));
    w.resize(w.designSize() * 2);
    EXPECT_EQ(w.controlRect("CountSpin"), QRect((list.right() + 12) * 2, 340, 120, 48));
    EXPECT_EQ(w.controlFont("GridList").pixelSize(), 24);
}

// ---- Buddies -----------------------------------------------------------------------------------

TEST_F(FrameSteps, ANoteLabelsItsControlAndItsAcceleratorGivesThatTheFocus)
{
    StepCalculator w;
    showActive(w);
    auto *label = child<QLabel>(w, "CountLabel");
    auto *count = child<QSpinBox>(w, "CountSpin");
    EXPECT_EQ(label->buddy(), count);
    child<QListWidget>(w, "FruitList")->setFocus();
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(count->hasFocus());
}

TEST(FrameStepsDeathTest, AStepOnAControlOfAnotherKindStopsWithItsName)
{
    CalculatorTestEnvironment env;
    constexpr Field Fields[] = {{.name = "PlainEdit", .rect = {8, 8, 80, 22}}};
    FrameOptions o = stepOptions();
    o.design = {.fields = Fields};
    EXPECT_DEATH(
        {
            CalculatorFrame w(nullptr, o);
            w.list("PlainEdit").onActivate([](Sheet &) {});
        },
        "the control \"PlainEdit\" is a numeric field, not a list");
    // A choice that takes no typing has no text to edit or select.
    EXPECT_DEATH(
        {
            CalculatorFrame w(nullptr, stepOptions());
            w.choice("SizeBox").onEdit([](Sheet &) {});
        },
        "\"SizeBox\" is no line of text or editable choice");
    EXPECT_DEATH(
        {
            CalculatorFrame w(nullptr, stepOptions());
            w.choice("SizeBox").selectText();
        },
        "\"SizeBox\" holds no text to select");
}

// ---- Fields, lines, check boxes and buttons as the user works them ------------------------------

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
    CheckBox{.name = "WideCheck", .rect = {8, 40, 100, 22}, .caption = "Wide"},
    CheckBox{.name = "TallCheck", .rect = {120, 40, 100, 22}, .caption = "Tall"},
    Choice{.name = "RateBox", .rect = {230, 8, 100, 24}, .items = BehaviourLayouts},
    RadioGroup{.name = "ShapeGroup", .rect = {8, 80, 200, 84}, .buttons = BehaviourShapes},
    Line{.name = "DateLine", .rect = {230, 40, 110, 22}},
};
constexpr design::Button BehaviourButtons[] = {
    {.name = "TotalBtn", .caption = "&Total", .rect = {230, 170, 80, 24}},
    {.name = "BackBtn", .caption = "&Back", .rect = {120, 170, 80, 24}},
    {.name = "LayoutBtn", .caption = "La&yout", .rect = {8, 170, 80, 24}},
};

FrameOptions behaviourOptions()
{
    return smallWindowOptions(QStringLiteral("Behaviours"), QStringLiteral("Behaviour"),
                              {.fields = BehaviourFields, .notes = BehaviourNotes, .buttons = BehaviourButtons,
                               .controls = BehaviourControls});
}

// What each step and handler saw, in the order they ran.
class BehaviourCalculator : public CalculatorFrame {
public:
    BehaviourCalculator()
        : CalculatorFrame(nullptr, behaviourOptions())
    {
        // A click on the wide box ticks both boxes; its Space ticks it alone.
        onMouseClick("WideCheck", [this](Qt::MouseButton) {
            seen << QStringLiteral("click");
            run([](Sheet &s) {
                s.setOn("WideCheck", true);
                s.setOn("TallCheck", true);
            });
        });
        checkBox("WideCheck").onChange([this](Sheet &s) { seen << "change " + s.text("WideCheck"); });
        buttonControl("TotalBtn").onCompute([this](Sheet &s) {
            seen << "total " + s.text("RateBox");
            s.set("TotalEdit", s["AmountEdit"] * (s.index("RateBox") + 1));
        });
        choice("RateBox").computeOnChange(buttonControl("TotalBtn"),
                                          [this](Sheet &s) { seen << "change " + s.text("RateBox"); });
        // The amount written back, the caret left for the user to go on typing.
        buttonControl("BackBtn").onClick([this](Sheet &s) {
            s.set("AmountEdit", 0);
            focusControl("AmountEdit", FocusText::Unselected);
        });
        // The date's layout: day first, or year first, each with its mask.
        buttonControl("LayoutBtn").onClick([](Sheet &s) {
            const bool toYearFirst = s.mask("DateLine") == QLatin1String("99/99/0000;_");
            s.setMask("DateLine", toYearFirst ? QStringLiteral("0000/99/99;_") : QStringLiteral("99/99/0000;_"));
            s.setText("DateLine", QString());
        });
    }
    QStringList seen;
};

// ---- A click apart from the keys ----------------------------------------------------------------

TEST_F(FrameSteps, AMouseClickOnACheckBoxRunsTheWindowsStepWhereSpaceTicksTheBoxAlone)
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

TEST_F(FrameSteps, AChoiceChangedByTheUserComputesAfterItsHandlerAsTheButtonDoes)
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

TEST_F(FrameSteps, AFieldTakenUpAgainHasTheFocusWithNothingSelected)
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

TEST_F(FrameSteps, FieldsAndNotesInARadioGroupsBoxStandAboveIt)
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

TEST_F(FrameSteps, ALinesMaskFromAHandlerLaysOutWhatIsTypedAndTheSheetHoldsItAsShown)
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

TEST(FrameStepsDeathTest, AStepForFieldsAndBoxesOnAControlOfAnotherKindStopsWithItsName)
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
            w.choice("RateBox").computeOnChange(w.buttonControl("BackBtn"));
        },
        "\"BackBtn\" is no compute button");
}

} // namespace
