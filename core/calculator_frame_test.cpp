// The calculator dialog frame, tested once for all calculators through a small
// window built on it.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"
#include "core/frame_test_window_testing.h"

#include "core/global.h"
#include "platform/ini_file.h"
#include "core/launcher.h"
#include "core/window_colors.h"
#include "core/window_geometry.h"

#include "platform/color_dialog.h"
#include "platform/incremental_list.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;
using namespace velmar::testing::frame_window;

namespace {

// ---- Components ------------------------------------------------------------------------

TEST_F(Frame, ButtonsMenuAndIdentityFollowTheDesignAndTheModuleTable)
{
    // The class name handed to testOptions picks the row of the module table, and the form name,
    // the geometry prefix and the help context follow from it: TConcrete gives "Concrete" and 75
    // here, while TBloodSugarDlg gives 140 in the help test below.
    FrameOptions frameOptions = testOptions("TConcrete");
    frameOptions.copyHint = "Copy concrete data to clipboard and file";
    frameOptions.exitCaption = "E&xit";
    TestCalculator w(frameOptions);
    EXPECT_EQ(w.objectName(), "Concrete") << "the form name of the table row";
    EXPECT_EQ(w.windowTitle(), "Test Calculator");
    EXPECT_EQ(geometryPrefix(w), "Concrete");
    EXPECT_EQ(helpContext(w), 75);
    EXPECT_EQ(w.designSize(), QSize(511, 317));

    // Ties a button's role in the frame to the name, caption and hint its window gives it. The
    // role can't be read off the name: Home, for example, is called CloseToClassBtn.
    struct Expected {
        FrameButton which;
        const char *name, *caption, *hint;
    };
    // The Copy hint has to match the copyHint set above. The letters marked by & are H, A, M, C, P
    // and L, all different, so an Alt shortcut reaches one button without ambiguity.
    const Expected buttons[] = {
        {FrameButton::Help, "TestHelpBtn", "&Help", "Get help"},
        {FrameButton::Cancel, "TestCloseBtn", "C&ancel", "Exit this window"},
        {FrameButton::Home, "CloseToClassBtn", "Ho&me", "Return to home"},
        {FrameButton::Copy, "TestCopyBtn", "&Copy", "Copy concrete data to clipboard and file"},
        {FrameButton::Print, "TestPrintBtn", "&Print", "Print data"},
        {FrameButton::Clear, "TestClearBtn", "C&lear", "Clear all values"},
    };
    for (const Expected &e : buttons) {
        QPushButton *b = w.button(e.which);
        // ASSERT rather than EXPECT, because the lines after it go through the pointer and a null
        // button would crash the run instead of reporting which one failed.
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->objectName(), e.name);
        EXPECT_EQ(b->text(), e.caption);
        EXPECT_EQ(b->toolTip(), e.hint);
        // Inside a QDialog Qt turns autoDefault on for push buttons by itself, so the frame has to
        // switch it off. Left on, Enter in a number field would press one of these buttons, which
        // could clear the values or close the window.
        EXPECT_FALSE(b->autoDefault()) << e.name << ": Enter in a field must press no button";
        EXPECT_EQ(w.findChild<QPushButton *>(e.name), b);
        EXPECT_LE(b->geometry().bottom(), w.designSize().height()) << "the row stands inside the window";
    }
    EXPECT_EQ(popupMenu(w)->objectName(), "PopupMenu1");
    EXPECT_EQ(w.exitAction()->objectName(), "Exit1");
    EXPECT_EQ(w.exitAction()->text(), "E&xit");
    EXPECT_EQ(popupMenu(w)->actions().size(), 1);

    // An empty object name for the Clear button means the window has none. button() then returns
    // null instead of a hidden button, so code that handles Clear for every calculator has to
    // check the pointer first.
    FrameOptions noClear = testOptions("TResistDlg");
    noClear.clearButton.clear();
    TestCalculator resist(noClear);
    EXPECT_EQ(resist.button(FrameButton::Clear), nullptr);
}

// ---- The design table ---------------------------------------------------------------

constexpr Box PagedBoxes[] = {
    title("PagedTitle", "Paged", {8, 6, 400, 30}),
    panel("PagedPanel", {8, 40, 480, 220}),
    pages("PagedPages", {4, 4, 470, 210}, "PagedPanel"),
    page("FirstSheet", "First", "PagedPages"),
    page("SecondSheet", "Second", "PagedPages"),
    group("ListGroup", " Coloured ", {300, 10, 150, 60}, "FirstSheet", Colour::Navy, Colour::ListColour),
    group("AquaGroup", " Aqua ", {300, 150, 150, 40}, "SecondSheet", Colour::Design, Colour::Aqua),
};
// RowC gives no number of decimals and gets the default of two, which is why the checks below
// expect 2 and a later test reads "5.00". Kind::Result makes it read-only and empty at the start,
// whereas RowA and RowB start at their zero texts, "0" and "0.0000".
constexpr Field RunRows[] = {
    {.name = "RowA", .label = "A :", .decimals = 0, .maxLength = 5, .hint = "Enter A", .unit = "feet"},
    {.name = "RowB", .label = "B :", .decimals = 4, .unit = "inches"},
    {.name = "RowC", .label = "C :", .kind = Kind::Result, .unit = "yards"},
};
// A row's y is top plus its index times step, so the three rows stand at 10, 40 and 70 on the
// sheet. Across, the label covers 4 to 54, the field 60 to 150 and the unit 156 to 216, which puts
// the label before its field and so aligns it right.
constexpr Column PagedColumns[] = {
    {.parent = "FirstSheet", .rows = RunRows, .top = 10, .step = 30, .height = 24, .fieldX = 60, .fieldWidth = 90,
     .labelX = 4, .labelWidth = 50, .unitX = 156, .unitWidth = 60},
};
// A field outside a column brings its own rectangles. The label ends at y 24 and the field begins
// at 28 with the same x, so the label stands above its field and is aligned left, unlike the
// labels of the column.
constexpr Field PagedFields[] = {
    {.name = "Second", .parent = "SecondSheet", .label = "Above", .labelRect = {10, 4, 100, 20},
     .rect = {10, 28, 100, 24}, .decimals = 1},
};
// InGroupNote has no colour and sits in the navy ListGroup, so it shows what a held text inherits.
// BlueNote lies on the sheet outside that group and has its own colour, so it shows where the
// group's colour ends.
constexpr Note PagedNotes[] = {
    {.name = "BlueNote", .text = "A note in blue over two lines.", .rect = {300, 80, 150, 60}, .parent = "FirstSheet",
     .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "InGroupNote", .text = "Held", .rect = {8, 24, 130, 20}, .parent = "ListGroup"},
};
// The table describes how the button looks and where it stands, not what it does. A handler is
// attached after construction through buttonControl, using the same name.
constexpr design::Button PagedButtons[] = {
    {.name = "SolveBtn", .caption = "&Solve", .rect = {300, 150, 75, 25}, .parent = "FirstSheet", .hint = "Solve it"},
};

Report pagedReport(const FieldTexts &t)
{
    // Works from the texts alone, without touching a widget. "RowAUnit" is the name the frame
    // makes from the row name for its unit label, and a page control's text is the name of its
    // active sheet. Each string in clipboard becomes one line ending in a newline.
    return Report{.clipboard = {" PAGE " + t["PagedPages"], " A " + t["RowA"] + " " + t["RowAUnit"]}};
}

// The test window's options with `design` for its table.
FrameOptions optionsWith(const design::Design &design)
{
    // Replaces the whole design and leaves the rest of the test options as they are, including the
    // class name TConcrete, with which the messages of the death tests begin. The design refers to
    // the constexpr tables in place, so a table has to outlive the frame built from it.
    FrameOptions options = testOptions("TConcrete");
    options.design = design;
    return options;
}

FrameOptions pagedOptions()
{
    return optionsWith({.boxes = PagedBoxes, .fields = PagedFields, .columns = PagedColumns, .notes = PagedNotes,
                        .buttons = PagedButtons});
}

// Builds the window from the paged tables and looks the controls up again by name, so a row is
// checked for its name as well as its type, parent, place and text. Positions are relative to the
// parent: RowA at (60, 10) is measured from FirstSheet, not from the window.
TEST_F(Frame, EveryRowOfTheTableBecomesANamedControlAtItsDesignPlace)
{
    CalculatorFrame w(nullptr, pagedOptions());
    EXPECT_EQ(controlAs<QLabel>(w, "PagedTitle")->text(), "Paged");
    EXPECT_EQ(w.control("PagedPanel")->geometry(), QRect(8, 40, 480, 220));
    PageControl *pages = pageControl(w, "PagedPages");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentPage(), w.control("FirstSheet")) << "the first page is active";
    EXPECT_EQ(pages->tabBar()->tabText(1), "Second");
    EXPECT_EQ(controlAs<QGroupBox>(w, "ListGroup")->title(), " Coloured ");

    // The column places its rows one under another.
    struct Row { const char *name; int y; int decimals; const char *label, *unit; };
    // The y values are worked out by hand from top 10 and step 30, and the 2 for RowC is the
    // default number of decimals, since its row names none.
    const Row rows[] = {{"RowA", 10, 0, "A :", "feet"}, {"RowB", 40, 4, "B :", "inches"},
                        {"RowC", 70, 2, "C :", "yards"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        NumericEdit *f = field(w, r.name);
        EXPECT_EQ(f->parentWidget(), w.control("FirstSheet"));
        EXPECT_EQ(f->geometry(), QRect(60, r.y, 90, 24));
        EXPECT_EQ(f->decimals(), r.decimals);
        // An input starts at its start value, a result empty.
        EXPECT_EQ(f->text(), f->isReadOnly() ? QString() : f->zeroText());
        // Label and unit are widgets of their own, named after the row with "Label" or "Unit"
        // added. Other rows of the design must keep clear of these made names, as a name used
        // twice stops the build.
        auto *label = controlAs<QLabel>(w, (QString(r.name) + "Label").toLatin1().constData());
        EXPECT_EQ(label->text(), r.label);
        EXPECT_EQ(label->geometry(), QRect(4, r.y, 50, 24));
        EXPECT_TRUE(label->alignment() & Qt::AlignRight) << "a label before its field stands by it";
        auto *unit = controlAs<QLabel>(w, (QString(r.name) + "Unit").toLatin1().constData());
        EXPECT_EQ(unit->text(), r.unit);
        EXPECT_EQ(unit->geometry(), QRect(156, r.y, 60, 24));
    }
    EXPECT_EQ(field(w, "RowA")->typingLimit(), 5);
    EXPECT_EQ(field(w, "RowA")->toolTip(), "Enter A");
    EXPECT_FALSE(field(w, "RowA")->isReadOnly());
    EXPECT_TRUE(field(w, "RowC")->isReadOnly());
    // Qt::ClickFocus still lets the user click into a result, for instance to select and copy its
    // text, while Tab moves on to the next input.
    EXPECT_EQ(field(w, "RowC")->focusPolicy(), Qt::ClickFocus) << "a result is skipped by Tab";
    EXPECT_TRUE(controlAs<QLabel>(w, "SecondLabel")->alignment() & Qt::AlignLeft) << "a label above its field";
    EXPECT_EQ(field(w, "Second")->parentWidget(), w.control("SecondSheet"));
    EXPECT_TRUE(controlAs<QLabel>(w, "BlueNote")->wordWrap());
    EXPECT_EQ(controlAs<QPushButton>(w, "SolveBtn")->toolTip(), "Solve it");

    // The Tab order (set when the window is first shown): the fields in
    // reading order, page by page, then the row.
    w.show();
    // nextInFocusChain also returns widgets that Tab would pass over, so the second check is a
    // strict one: the result RowC must not stand between RowB and the button in the chain itself,
    // not merely be skipped by its focus policy.
    EXPECT_EQ(field(w, "RowA")->nextInFocusChain(), field(w, "RowB"));
    EXPECT_EQ(field(w, "RowB")->nextInFocusChain(), w.control("SolveBtn"));
}

// A button row of the window's own: the frame's buttons it leaves out are not
// shown. A list row with type-ahead finds the entry typed; a plain one does not.
constexpr const char *HelpAndCancelRow[] = {"TestHelpBtn", "TestCloseBtn"};
// The entries are chosen for the typing test: "c" alone finds cherry at index 2, and it takes "cr"
// to reach cranberry at index 3.
constexpr const char *const Fruits[] = {"apple", "banana", "cherry", "cranberry"};
constexpr Control FruitLists[] = {
    List{.name = "TypedFruit", .rect = {320, 45, 120, 60}, .items = Fruits, .typeAhead = true},
    List{.name = "PlainFruit", .rect = {320, 110, 120, 60}, .items = Fruits},
};

TEST_F(Frame, AButtonRowOfItsOwnHidesTheOtherFrameButtonsAndAListRowCanFindTypedEntries)
{
    FrameOptions options = testOptions("TConcrete");
    // Only the controls table is replaced, so the test window's other design rows stay. The names
    // in buttonRow are the object names of the frame's buttons, and they decide both which buttons
    // are shown and their order from left to right.
    options.design.controls = FruitLists;
    options.buttonRow = HelpAndCancelRow;
    CalculatorFrame w(nullptr, options);
    showActive(w);
    for (FrameButton b : {FrameButton::Help, FrameButton::Cancel})
        EXPECT_TRUE(w.button(b)->isVisible()) << w.button(b)->objectName().toStdString();
    // The buttons left out of the row still exist and button() still returns them; they are
    // hidden, not removed. This differs from an empty button name in the options, which gives a
    // null pointer.
    for (FrameButton b : {FrameButton::Clear, FrameButton::Print, FrameButton::Copy, FrameButton::Home})
        EXPECT_FALSE(w.button(b)->isVisible()) << w.button(b)->objectName().toStdString();
    EXPECT_LT(w.button(FrameButton::Help)->x(), w.button(FrameButton::Cancel)->x());

    auto *typed = qobject_cast<IncrementalListBox *>(w.control("TypedFruit"));
    ASSERT_NE(typed, nullptr);
    typed->setFocus();
    QTest::keyClicks(typed, "cr");
    // Index 3 proves that the two key presses are taken together. If the second letter began a new
    // search, "r" would match no entry and cranberry would not be reached.
    EXPECT_EQ(typed->currentRow(), 3);
    EXPECT_EQ(qobject_cast<IncrementalListBox *>(w.control("PlainFruit")), nullptr);
}

// A design button of the row with a wider rectangle keeps its width, so its
// caption is not cut; the gaps of the row stay equal and the row fits.
constexpr const char *RowWithAWideButton[] = {"WideBtn", "TestHelpBtn", "TestCloseBtn"};
// The corner (0, 0) in the rectangle is not where the button ends up, since the row sets its
// place. What counts is the width of 120, which is more than the frame's own buttons get.
constexpr Button WideButtons[] = {
    {.name = "WideBtn", .caption = "C&lear Selections", .rect = {0, 0, 120, 25}},
};

TEST_F(Frame, ARowButtonOfTheDesignKeepsAWiderWidth)
{
    FrameOptions options = testOptions("TConcrete");
    options.design.buttons = WideButtons;
    options.buttonRow = RowWithAWideButton;
    CalculatorFrame w(nullptr, options);
    showActive(w);
    auto *wide = controlAs<QPushButton>(w, "WideBtn");
    QPushButton *help = w.button(FrameButton::Help);
    QPushButton *close = w.button(FrameButton::Cancel);
    EXPECT_EQ(wide->width(), 120);
    EXPECT_EQ(help->width(), CalculatorFrame::ButtonWidth);
    EXPECT_EQ(close->width(), CalculatorFrame::ButtonWidth);
    // Measured without the ampersand, which marks the shortcut and is not drawn as a character.
    EXPECT_GE(wide->width(), wide->fontMetrics().horizontalAdvance(QStringLiteral("Clear Selections")));
    // QRect::right() is x + width - 1, so both gaps come out one larger than the empty space. With
    // the wide button at x 20, right() is 139; a next button at 160 gives a gap of 21 for 20 free
    // pixels. The left margin has no such extra pixel, hence gap1 - 1 below. The tolerance of 1
    // allows for rounding to whole pixels.
    const int gap1 = help->x() - wide->geometry().right();
    const int gap2 = close->x() - help->geometry().right();
    EXPECT_NEAR(gap1, gap2, 1);
    EXPECT_NEAR(wide->x(), gap1 - 1, 1);
    EXPECT_LE(close->geometry().right(), w.width());
    EXPECT_EQ(wide->y(), help->y());
}

// Looks a row asks beyond its colours and lettering: hints of panels and
// notes, alignment, lines that do not wrap or labels that do, controls Tab
// passes by, buttons that repeat, choices whose list shows fewer entries.
constexpr Box LookBoxes[] = {
    hinted(panel("HintedPanel", {8, 8, 300, 160}), "Shows the data"),
};
// Order matters here: ClickField stands between LeftField and LastField, so pressing Tab in
// LeftField shows whether the field taken by a click is passed over. RightField names no alignment
// and shows the default of a number field, LeftField overrides it.
constexpr Field LookFields[] = {
    {.name = "RightField", .parent = "HintedPanel", .rect = {10, 10, 100, 22}},
    {.name = "LeftField", .parent = "HintedPanel", .rect = {10, 40, 100, 22}, .align = Align::Left},
    {.name = "ClickField", .parent = "HintedPanel", .label = "A label of several words", .labelRect = {120, 70, 60, 40},
     .rect = {10, 70, 100, 22}, .focus = Focus::Click, .wraps = true},
    {.name = "LastField", .parent = "HintedPanel", .rect = {10, 120, 100, 22}},
};
// Both notes get the same 60 by 60 place and a text too long for its width, so the difference
// between them comes from wraps alone.
constexpr Note LookNotes[] = {
    {.name = "WrappedNote", .text = "Several words that wrap", .rect = {320, 8, 60, 60}},
    {.name = "OneLineNote", .text = "Several words on one line", .rect = {320, 70, 60, 60}, .align = Align::BottomCentre,
     .hint = "Read it", .wraps = false, .qt = {{"indent", 4}}},
};
constexpr Button LookButtons[] = {
    {.name = "ArrowBtn", .caption = "+", .rect = {320, 140, 20, 20}, .focus = Focus::None,
     .qt = {{"autoRepeat", true}}},
    {.name = "PlainBtn", .caption = "=", .rect = {350, 140, 20, 20}},
};
// Twelve entries, more than the 4 that ShortList asks for and more than the 10 a QComboBox shows
// by default, so both limits matter for this list.
constexpr const char *const Letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
constexpr Control LookControls[] = {
    Choice{.name = "ShortList", .rect = {400, 8, 80, 24}, .items = Letters,
           .qt = {{"maxVisibleItems", 4}}},
    Choice{.name = "LongList", .rect = {400, 40, 80, 24}, .items = Letters},
    Line{.name = "RightLine", .rect = {400, 72, 80, 24}, .align = Align::Right},
    Line{.name = "PlainLine", .rect = {400, 104, 80, 24}},
    Line{.name = "NoFocusLine", .rect = {400, 136, 80, 24}, .readOnly = true,
         .focus = Focus::None},
};

TEST_F(Frame, LooksARowAsksBeyondItsColoursReachItsControl)
{
    CalculatorFrame w(nullptr, optionsWith({.boxes = LookBoxes, .fields = LookFields, .notes = LookNotes,
                                            .buttons = LookButtons, .controls = LookControls}));
    showActive(w);
    EXPECT_EQ(w.control("HintedPanel")->toolTip(), "Shows the data");

    // Alignment: a row's own, else its kind's.
    struct Aligned { const char *name; Qt::Alignment horizontal; };
    const Aligned aligned[] = {{"RightField", Qt::AlignRight}, {"LeftField", Qt::AlignLeft},
                               {"RightLine", Qt::AlignRight}, {"PlainLine", Qt::AlignLeft}};
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // with a purely horizontal value fail.
    for (const Aligned &a : aligned)
        EXPECT_EQ(controlAs<QLineEdit>(w, a.name)->alignment() & Qt::AlignHorizontal_Mask, a.horizontal) << a.name;

    // Notes wrap at their width unless they stand on one line; a field's label
    // wraps where its row asks.
    auto *wrapped = controlAs<QLabel>(w, "WrappedNote");
    auto *oneLine = controlAs<QLabel>(w, "OneLineNote");
    EXPECT_TRUE(wrapped->wordWrap());
    EXPECT_FALSE(oneLine->wordWrap());
    // The size hint is the width the text wants without breaking. Being wider than the label shows
    // that the text was really too long for its place, so the note staying on one line is not just
    // a matter of a short text.
    EXPECT_GT(oneLine->sizeHint().width(), oneLine->width()) << "its text stands on one line, wider than its place";
    EXPECT_GT(wrapped->heightForWidth(wrapped->width()), 2 * wrapped->fontMetrics().height())
        << "a wrapped note breaks into lines at its width";
    EXPECT_EQ(oneLine->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(oneLine->toolTip(), "Read it");
    EXPECT_EQ(oneLine->indent(), 4);
    // -1 is QLabel's default and means that the label works out the indent itself. A row that
    // names no indent must leave that value alone, not write a 0 over it.
    EXPECT_EQ(wrapped->indent(), -1) << "the label's own indent";
    EXPECT_TRUE(controlAs<QLabel>(w, "ClickFieldLabel")->wordWrap());

    // Tab passes by a field taken by a click only; a click still takes it.
    field(w, "LeftField")->setFocus();
    // A real key press is sent instead of asking for the next widget in the chain, because the
    // focus policy takes effect only when Qt looks for the next widget that accepts Tab.
    QTest::keyClick(field(w, "LeftField"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "LastField"));
    QTest::mouseClick(field(w, "ClickField"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "ClickField"));

    // A button that takes no focus leaves it where it was, and repeats while held.
    auto *arrow = controlAs<QPushButton>(w, "ArrowBtn");
    // Depends on the step before it: ClickField has the focus from the mouse click, and clicking
    // the arrow must leave it there. A + or - button beside a field can then change the value
    // while the user stays in the field.
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "ClickField"));
    EXPECT_TRUE(arrow->autoRepeat());
    EXPECT_FALSE(controlAs<QPushButton>(w, "PlainBtn")->autoRepeat());
    EXPECT_EQ(w.control("NoFocusLine")->focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(controlAs<QComboBox>(w, "ShortList")->maxVisibleItems(), 4);
    EXPECT_EQ(controlAs<QComboBox>(w, "LongList")->maxVisibleItems(), 10) << "the toolkit's";
}

// Qt properties a row sets by their own names, on every kind of row, after
// the frame has built the control: what the frame set itself is overridden
// (a result field's focus by a click, a note's wrapping).
constexpr Box QtBoxes[] = {
    {.kind = BoxKind::Group, .name = "FlatGroup", .caption = "Flat", .rect = {8, 8, 200, 100}, .qt = {{"flat", true}}},
};
// A result field normally gets Qt::ClickFocus from the frame. The row's property is applied
// afterwards and wins, but it replaces just that one setting: the field stays read-only because
// the row says nothing about it.
constexpr Field QtFields[] = {
    {.name = "ResultField", .parent = "FlatGroup", .rect = {10, 30, 100, 22}, .kind = Kind::Result,
     .qt = {{"focusPolicy", "NoFocus"}, {"placeholderText", "none yet"}}},
};
constexpr Note QtNotes[] = {
    {.name = "MarginNote", .text = "Margin", .rect = {220, 8, 80, 24},
     .wraps = false, .qt = {{"margin", 3}, {"openExternalLinks", true}, {"indent", 6}}},
};
constexpr Button QtButtons[] = {
    {.name = "CheckableBtn", .caption = "On", .rect = {220, 40, 40, 24}, .qt = {{"checkable", true}}},
};
// Values of three sorts occur in these tables, and each must reach a property of its own type:
// numbers such as singleStep, booleans such as keyboardTracking, and texts, which for an
// enumeration like focusPolicy are the key's name.
constexpr Control QtControls[] = {
    SpinBox{.name = "StepSpin", .rect = {220, 72, 60, 24}, .min = 0, .max = 100,
            .qt = {{"singleStep", 5}, {"keyboardTracking", false}}},
};

TEST_F(Frame, ARowsQtPropertiesAreSetByTheirOwnNamesOverWhatTheFrameSet)
{
    CalculatorFrame w(nullptr, optionsWith({.boxes = QtBoxes, .fields = QtFields, .notes = QtNotes,
                                            .buttons = QtButtons, .controls = QtControls}));
    showActive(w);
    EXPECT_TRUE(controlAs<QGroupBox>(w, "FlatGroup")->isFlat());

    QLineEdit *result = field(w, "ResultField");
    EXPECT_EQ(result->focusPolicy(), Qt::NoFocus) << "an enumeration by its key, over the frame's click focus";
    EXPECT_TRUE(result->isReadOnly()) << "what the row does not name stays the frame's";
    EXPECT_EQ(result->placeholderText(), "none yet");

    auto *note = controlAs<QLabel>(w, "MarginNote");
    EXPECT_FALSE(note->wordWrap());
    EXPECT_EQ(note->margin(), 3);
    EXPECT_TRUE(note->openExternalLinks());
    EXPECT_EQ(note->indent(), 6) << "the third of a row's properties is set too";

    EXPECT_TRUE(controlAs<QPushButton>(w, "CheckableBtn")->isCheckable());

    auto *spin = controlAs<QSpinBox>(w, "StepSpin");
    EXPECT_EQ(spin->singleStep(), 5);
    EXPECT_FALSE(spin->keyboardTracking());
}

TEST_F(Frame, ColoursOfTheTableAndOfItsLabelsAreAppliedWhenShown)
{
    FrameOptions options = pagedOptions();
    // The label colour of the whole design applies to the labels and units made for fields, here
    // RowALabel and RowBUnit. It does not override notes with a colour of their own, as BlueNote
    // shows, nor the group colour that InGroupNote takes.
    options.design.labelColour = Colour::ConversionText;
    // The setting is global and holds blue, green and red from the high byte to the low one, so
    // 0x0000FF is pure red. It is set before the window is built and shown, so that the window
    // takes this value.
    ConversionText = 0x0000FF;   // red
    CalculatorFrame w(nullptr, options);
    w.show();
    EXPECT_EQ(w.control("ListGroup")->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_EQ(w.control("RowALabel")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(w.control("RowBUnit")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(w.control("BlueNote")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // A group's colour is its caption's and that of what it holds.
    EXPECT_EQ(w.control("ListGroup")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(w.control("InGroupNote")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(w.control("BlueNote")->palette().color(QPalette::WindowText), QColor(Qt::blue)) << "outside the group";
    EXPECT_EQ(w.control("AquaGroup")->palette().color(QPalette::Window), QColor(0, 255, 255));
    // Setting the Window colour in the palette is not enough by itself: without autoFillBackground
    // Qt would not fill the group's area with it.
    EXPECT_TRUE(w.control("AquaGroup")->autoFillBackground());
}

constexpr Box CaptionBoxes[] = {
    group("MaroonGroup", " Quantities ", {8, 8, 240, 90}, nullptr, Colour::Maroon),
    group("PlainGroup", " Costs ", {260, 8, 240, 90}),
};
// The row mixes two sources of colour: labelColour is Teal for its label and unit, while the field
// has no colour and falls back to the Maroon of the group that holds it.
constexpr Field CaptionFields[] = {
    {.name = "WidthEdit", .parent = "MaroonGroup", .label = "Width :", .labelRect = {10, 64, 60, 20},
     .rect = {74, 64, 80, 20}, .unit = "ft", .unitRect = {158, 64, 30, 20}, .labelColour = Colour::Teal},
};
constexpr Note CaptionNotes[] = {
    {.name = "InsideNote", .text = "Held by the group", .rect = {10, 40, 200, 20}, .parent = "MaroonGroup"},
};

// The pixels of the colour `colour` (0x00BBGGRR) in a strip of a widget's picture.
int pixelsOf(const QImage &picture, const QRect &strip, int colour)
{
    // The colour number keeps red in its low byte, so 0x000080 becomes QColor(128, 0, 0).
    // Comparing rgb() values below leaves transparency out of it.
    const QColor wanted = colorFromNumber(colour);
    int count = 0;
    // bottom() and right() of a QRect belong to the rectangle, hence <= here. The strip may reach
    // past the picture's lower or right edge, where it is cut off, but it must not start at
    // negative coordinates, as these are not checked. An empty strip gives 0.
    for (int y = strip.top(); y <= strip.bottom() && y < picture.height(); ++y)
        for (int x = strip.left(); x <= strip.right() && x < picture.width(); ++x)
            count += picture.pixelColor(x, y).rgb() == wanted.rgb();
    return count;
}

TEST_F(Frame, AGroupAndAFieldsLabelTakeTheirColours)
{
    CalculatorFrame w(nullptr, FrameOptions{.className = "TConcrete",
                                            .caption = "Captions",
                                            .helpButton = "CapHelpBtn",
                                            .cancelButton = "CapCloseBtn",
                                            .copyButton = "CapCopyBtn",
                                            .printButton = "CapPrintBtn",
                                            .clearButton = "CapClearBtn",
                                            .design = {.boxes = CaptionBoxes, .fields = CaptionFields, .notes = CaptionNotes}});
    showActive(w);
    QWidget *maroon = w.control("MaroonGroup");
    QWidget *plain = w.control("PlainGroup");
    // The frame may adjust a text colour so that it can be read on its background. The expected
    // value therefore goes through the same function with the colour behind the group, instead of
    // being fixed as maroon.
    const int shown = legibleTextColor(0x000080, colorBehind(maroon));
    // Covers just the caption line at the top of the group, so the coloured texts inside it are
    // not counted. Both groups are 240 by 90, so the same strip serves for both pictures.
    const QRect captionStrip(0, 0, maroon->width(), maroon->fontMetrics().height() + 2);
    // Smoothed letters are drawn in many blended shades, so the test asks for at least one pixel
    // of the exact colour and not for a certain number.
    EXPECT_GT(pixelsOf(maroon->grab().toImage(), captionStrip, shown), 0) << "the caption in maroon";
    EXPECT_EQ(pixelsOf(plain->grab().toImage(), captionStrip, shown), 0) << "a group without a colour";
    // The texts the group holds that have no colour of their own take its colour.
    EXPECT_EQ(textColorOf(w.control("InsideNote")), textColorOf(maroon));
    EXPECT_NE(textColorOf(maroon), textColorOf(plain));
    // A field's label and unit take the label colour; the field, with no colour
    // of its own, takes the group's.
    EXPECT_EQ(textColorOf(w.control("WidthEditLabel")), 0x808000);
    EXPECT_EQ(textColorOf(w.control("WidthEditUnit")), 0x808000);
    EXPECT_EQ(w.control("WidthEdit")->palette().color(QPalette::Text), QColor(0x80, 0, 0));
    EXPECT_NE(w.control("WidthEdit")->palette().color(QPalette::Text), plain->palette().color(QPalette::Text));
}

TEST_F(Frame, TheReportTakesTheShownTextsByName)
{
    CalculatorFrame w(nullptr, pagedOptions());
    w.onReport(pagedReport);
    showActive(w);
    typeInto(field(w, "RowA"), "12");
    const FieldTexts t = w.shownTexts();
    EXPECT_EQ(t["RowA"], "12");
    // RowB was never typed into, so the report gets its start value with four decimals, and not an
    // empty text.
    EXPECT_EQ(t["RowB"], "0.0000");
    EXPECT_EQ(t["PagedTitle"], "Paged");
    EXPECT_EQ(t["PagedPages"], "FirstSheet") << "a page control gives its active page";
    // After this RowA lies on a page that is not in front, and the copy below still has to contain
    // its 12: the texts are taken by name, whatever page is showing. The report is made when Copy
    // is pressed, so it names SecondSheet and not the page active earlier.
    pageControl(w, "PagedPages")->setCurrentIndex(1);
    w.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " PAGE SecondSheet\n A 12 feet\n");
}

TEST_F(Frame, ButtonsOfTheTableRunTheirHandlersOnTheSheet)
{
    CalculatorFrame w(nullptr, pagedOptions());
    showActive(w);
    int solved = 0;
    // The handler works on the Sheet, reading and writing fields by name, and not on the widgets.
    // It captures solved by reference, which holds as long as the click happens within this test.
    // With 4 in RowA it writes 5 to RowC, which shows as "5.00".
    w.buttonControl("SolveBtn").onClick([&](Sheet &s) {
        ++solved;
        s.set("RowC", s["RowA"] + Number(1));
    });
    typeInto(field(w, "RowA"), "4");
    controlAs<QPushButton>(w, "SolveBtn")->click();
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(field(w, "RowC")->text(), "5.00");
    // The handler ran without a message box being asked for, so the input was accepted as it
    // stood.
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(Frame, ControlsAddedInCodeAfterTheTableScaleToo)
{
    class WithList : public TestCalculator {
    public:
        explicit WithList(const FrameOptions &s)
            : TestCalculator(s)
        {
            // Runs after the base constructor has built the whole table, so the frame cannot have
            // known of this label at that point. It must pick it up later, before the first
            // scaling.
            extra = new QLabel("extra", panel);
            extra->setGeometry(150, 10, 100, 20);
        }
        QLabel *extra;
    };
    WithList w(testOptions("TConcrete"));
    // The window has twice its design size before it is ever shown. The label's rectangle still
    // has to be taken as design coordinates, so (150, 10, 100, 20) becomes (300, 20, 200, 40) and
    // is not mistaken for an already scaled one.
    w.resize(w.designSize() * 2);   // as the opener does before showing
    w.show();
    EXPECT_EQ(w.extra->geometry(), QRect(300, 20, 200, 40));
    EXPECT_EQ(w.input->geometry(), QRect(20, 20, 200, 44));
}

// Uses plain TEST with an environment of its own in place of the Frame fixture. GoogleTest runs
// suites whose name ends in DeathTest before the others, and EXPECT_DEATH runs its statement in a
// child process, so the stop does not end the test program.
TEST(FrameDeathTest, AnUnknownNameStopsWithTheName)
{
    CalculatorTestEnvironment env;
    EXPECT_DEATH(
        {
            CalculatorFrame w(nullptr, testOptions("TConcrete"));
            field(w, "InEdt");
        },
        "TConcrete: the window has no control named \"InEdt\"");
    // TestTitle does exist in the test window, so this is the second way a lookup can stop: the
    // name is found but the widget is of another type.
    EXPECT_DEATH(
        {
            CalculatorFrame w(nullptr, testOptions("TConcrete"));
            field(w, "TestTitle");
        },
        "the control \"TestTitle\" is not a velmar::NumericEdit");
}

// A design that gives one name to two widgets stops with that name: a name the
// table gives twice, a row named as a label that another row made before it,
// and a row whose name a label made after it takes.
constexpr Field TwiceFields[] = {{.name = "Twice", .rect = {8, 8, 80, 22}}, {.name = "Twice", .rect = {8, 40, 80, 22}}};
// Without a row called LenLabel this table already creates a widget of that name: the frame names
// the label "Len" + "Label". The note and the panel below collide with it from either side, one
// made after the label and the other before it.
constexpr Field LabelledFields[] = {{.name = "Len", .label = "Length :", .rect = {80, 8, 80, 22}}};
constexpr Note LabelNamedNotes[] = {{.name = "LenLabel", .text = "Note", .rect = {8, 60, 80, 20}}};
constexpr Box LabelNamedBoxes[] = {panel("LenLabel", {8, 60, 80, 20})};

TEST(FrameDeathTest, ANameGivenToTwoWidgetsStopsWithTheName)
{
    CalculatorTestEnvironment env;
    const struct {
        const char *what;
        Design design;
    } cases[] = {
        {"two fields", {.fields = TwiceFields}},
        {"a note named as a field's label", {.fields = LabelledFields, .notes = LabelNamedNotes}},
        {"a panel named as a field's label made after it", {.boxes = LabelNamedBoxes, .fields = LabelledFields}},
    };
    for (const auto &c : cases) {
        FrameOptions o = testOptions("TConcrete");
        o.design = c.design;
        // The design points to the table itself, so comparing addresses tells which case this is.
        // The first case repeats a row's own name, the other two both run into the generated
        // "LenLabel".
        const char *name = c.design.fields.data() == TwiceFields ? "Twice" : "LenLabel";
        EXPECT_DEATH({ CalculatorFrame w(nullptr, o); },
                     std::string("TConcrete: the design names \"") + name + "\" twice")
            << c.what;
    }
}

TEST(FrameDeathTest, AQtPropertyTheWidgetLacksOrCannotTakeStopsTheBuildNamingIt)
{
    CalculatorTestEnvironment env;
    // Misspelt (Qt's names begin in lower case): setProperty alone would keep
    // it as a dynamic property that does nothing.
    constexpr Control Misspelt[] = {Choice{.name = "CurFrom", .rect = {8, 8, 80, 24},
                                           .qt = {{"MaxVisibleItems", 12}}}};
    // autoRepeat is a genuine Qt property, used for a button further up, but a QLabel has none.
    // The check therefore has to ask the widget's own class and not just whether Qt knows the
    // name.
    constexpr Note NotAButton[] = {{.name = "Plain", .text = "x", .rect = {8, 8, 80, 24},
                                    .qt = {{"autoRepeat", true}}}};
    // The property exists this time, but "twelve" cannot be converted to an integer. The message
    // must blame the value and not the name.
    constexpr Control NotANumber[] = {Choice{.name = "CurTo", .rect = {8, 8, 80, 24},
                                             .qt = {{"maxVisibleItems", "twelve"}}}};
    constexpr Note NoValue[] = {{.name = "Plain", .text = "x", .rect = {8, 8, 80, 24}, .qt = {{"wordWrap"}}}};
    // "Sometimes" is not a key of Qt::FocusPolicy, while "NoFocus" in an earlier table is. An
    // unknown key has to stop the build like any other value that does not fit.
    constexpr Field NoSuchKey[] = {{.name = "InEdt", .rect = {8, 8, 80, 22}, .qt = {{"focusPolicy", "Sometimes"}}}};
    struct Refused {
        const char *what;
        Design design;
        const char *message;
    };
    // The expected messages are regular expressions searched for in the error output, so a part of
    // the message is enough and literal parentheses need the double backslash.
    const Refused refused[] = {
        {"misspelt", {.controls = Misspelt},
         "TConcrete: \"CurFrom\" \\(a QComboBox\\) has no Qt property \"MaxVisibleItems\""},
        {"another kind's", {.notes = NotAButton}, "\"Plain\" \\(a QLabel\\) has no Qt property \"autoRepeat\""},
        {"a text for a number", {.controls = NotANumber},
         "the Qt property \"maxVisibleItems\" of \"CurTo\" \\(a QComboBox\\) does not take the value"},
        // It would set the property to false unseen.
        {"no value", {.notes = NoValue}, "the Qt property \"wordWrap\" of \"Plain\""},
        {"a key its enumeration lacks", {.fields = NoSuchKey}, "the Qt property \"focusPolicy\" of \"InEdt\""},
    };
    for (const Refused &r : refused) {
        // Built outside EXPECT_DEATH, so the statement that must stop consists of the frame's
        // constructor alone.
        const FrameOptions options = optionsWith(r.design);
        EXPECT_DEATH({ CalculatorFrame w(nullptr, options); }, r.message) << r.what;
    }
}

// ---- Help -------------------------------------------------------------------------------

TEST_F(Frame, HelpOpensTheWindowsContextAndF1TheFocusedControls)
{
    // TBloodSugarDlg is used for its help context of 140, which cannot be mixed up with the 137
    // given to the panel later on.
    TestCalculator w(testOptions("TBloodSugarDlg"));
    showActive(w);
    w.button(FrameButton::Help)->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].first, HelpFile);
    EXPECT_EQ(env.help.shown[0].second, 140);

    w.input->setFocus();
    QTest::keyClick(w.input, Qt::Key_F1);
    ASSERT_EQ(env.help.shown.size(), 2u);
    EXPECT_EQ(env.help.shown[1].second, 140) << "a control without its own context takes the window's";

    // Gives the panel a context while the window is already open. F1 starts at the focused control
    // and goes up through its parents: the input has no context, the panel has 137, so the search
    // ends there before it reaches the window's 140.
    w.helpFor({"TestPanel"}, 137);
    QTest::keyClick(w.input, Qt::Key_F1);
    ASSERT_EQ(env.help.shown.size(), 3u);
    EXPECT_EQ(env.help.shown[2].second, 137) << "the nearest parent with a context";
}

// ---- Cancel, Esc, Home, Exit ------------------------------------------------------------

TEST_F(Frame, CancelAndEscCloseTheWindow)
{
    {
        TestCalculator w(testOptions("TConcrete"));
        showActive(w);
        w.button(FrameButton::Cancel)->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    {
        TestCalculator w(testOptions("TConcrete"));
        showActive(w);
        w.input->setFocus();
        QTest::keyClick(w.input, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << "Esc presses Cancel, also from a field";
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
}

TEST_F(Frame, HomeClosesTheWindowAndItsMenuWindowOnly)
{
    // Stand for the two menu windows from which calculators are opened. The frame finds them
    // through the form variables, so setting a variable to null is how the test says that a menu
    // window is not open.
    QDialog misc1, misc2;
    setFormVariable("MiscSelect", &misc1);
    setFormVariable("MiscSelect2", &misc2);
    misc1.show();
    misc2.show();

    TestCalculator w(testOptions("TConcrete"));   // listed in Miscellaneous I
    w.show();
    w.button(FrameButton::Home)->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(misc1.isVisible()) << "Home returns to the main window";
    EXPECT_TRUE(misc2.isVisible()) << "the other menu window is not the one it came from";

    // Opened through Go to: the menu variable is empty and Home closes only the window.
    setFormVariable("MiscSelect2", nullptr);
    TestCalculator paint(testOptions("TPaintDlg"));   // listed in Miscellaneous II
    paint.show();
    paint.button(FrameButton::Home)->click();
    EXPECT_FALSE(paint.isVisible());
    // misc2 is still on screen but no longer registered. Home must go by the form variable and
    // leave the window alone.
    EXPECT_TRUE(misc2.isVisible());
}

TEST_F(Frame, HomeRunsTheWindowsStepsBeforeTheWindowCloses)
{
    TestCalculator w(testOptions("TConcrete"));
    showActive(w);
    int homes = 0;
    bool openWhenRun = false;
    // The handler records whether the window is visible at the moment it runs. Looking after the
    // click would be too late, as the window is closed by then and the order could no longer be
    // told.
    w.onHome([&] {
        ++homes;
        openWhenRun = w.isVisible();
    });
    QPushButton *home = w.button(FrameButton::Home);
    QTest::mousePress(home, Qt::LeftButton);
    // The release at (-20, -20) is outside the button, which Qt treats as a press called off, so
    // no click is reported. The steps must hang on the click and not on the press, or they would
    // run although the window stays open.
    QTest::mouseRelease(home, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(homes, 0) << "a press let go beside the button is no Home";
    EXPECT_TRUE(w.isVisible());
    home->click();
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(openWhenRun);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Frame, LeavingAFieldRunsItsHandlerOnTheSheet)
{
    TestCalculator w(testOptions("TConcrete"));
    showActive(w);
    QStringList seen;
    // The handler notes the text at the time the field is left. Comparing the list with a single
    // "3" below checks two things at once: the value was already in the sheet, and the handler did
    // not run twice for one Tab.
    w.numberField("InEdit").onLeft([&seen](Sheet &s) { seen << s.text("InEdit"); });
    w.input->setFocus();
    QTest::keyClicks(w.input, "3");
    EXPECT_TRUE(seen.isEmpty()) << "typing is no leaving";
    QTest::keyClick(w.input, Qt::Key_Tab);
    EXPECT_EQ(seen, QStringList{"3"}) << "once, with what the field held";
}

TEST_F(Frame, ExitVariantsEndTheProgramTheirWay)
{
    // Describes one way out of the program: which windows the Exit entry closes and whether the
    // geometry is stored first. The class name alone selects the way; the options are otherwise
    // made the same for all four rows.
    struct Case {
        const char *className;
        bool closesWindow;
        bool closesMain;
        bool savesGeometryFirst;
    };
    const Case cases[] = {
        {"TBloodSugarDlg", false, false, false},   // end at once
        {"TConcrete", true, true, false},          // close, close the main window, end
        {"TPaintDlg", true, true, true},           // save the geometry, then as above
        {"TMoonShine", false, true, false},        // close the main window, end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        // Clears the keys an earlier round may have written. Without this a stored Left could look
        // as if the current variant had saved it.
        QFile::remove(IniFileName);
        QWidget main;
        setFormVariable("ClassListMain", &main);
        main.show();
        // The counter belongs to the environment and runs on through all four cases, so the check
        // compares with its value before this round.
        const int endsBefore = env.applicationEnds;

        TestCalculator w(testOptions(c.className));
        w.show();
        // Moves the window to a place that can be recognised in the ini file: for the variant that
        // saves, Left must read 40.
        w.move(40, 50);
        w.exitAction()->trigger();

        EXPECT_EQ(env.applicationEnds, endsBefore + 1) << "every variant asks the application to end";
        EXPECT_EQ(!w.isVisible(), c.closesWindow);
        EXPECT_EQ(!main.isVisible(), c.closesMain);
        const QString prefix = geometryPrefix(w);
        EXPECT_EQ(IniFile(IniFileName).valueExists("Location", prefix + "Left"), c.savesGeometryFirst);
        if (c.savesGeometryFirst) {
            EXPECT_EQ(readIni("Location", prefix + "Left"), 40);
        }
        // main is destroyed at the end of this round, so the form variable is emptied first and
        // does not keep a pointer to it.
        setFormVariable("ClassListMain", nullptr);
    }
}

TEST_F(Frame, ThePopupMenuIsTheWindowsContextMenu)
{
    TestCalculator w(testOptions("TConcrete"));
    showActive(w);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    // sendEvent returns after the event has been handled, so the menu has to open without waiting
    // for a choice. A menu that blocked would hold the test here, and the check on the next line
    // would not be reached.
    QApplication::sendEvent(&w, &event);
    EXPECT_TRUE(popupMenu(w)->isVisible());
    // An open popup takes the mouse and keyboard input, so it is closed before the window goes
    // away.
    popupMenu(w)->close();
}

// ---- Geometry ---------------------------------------------------------------------------

TEST_F(Frame, GeometryKeysAreReadAtCreationAndWrittenAtDeactivation)
{
    writeIni("Location", "ConcreteTop", 33);
    writeIni("Location", "ConcreteLeft", 44);
    writeIni("Location", "ConcreteHeight", 400);
    writeIni("Location", "ConcreteWidth", 600);
    // Creating the window is what loads the keys, so they have to be written before this line.
    // windowGeometry then gives the loaded values without the window being shown or placed.
    TestCalculator w(testOptions("TConcrete"));
    const WindowGeometry g = windowGeometry("Concrete");
    EXPECT_EQ(g.top, 33);
    EXPECT_EQ(g.left, 44);
    EXPECT_EQ(g.height, 400);
    EXPECT_EQ(g.width, 600);
    EXPECT_FALSE(g.max);

    showActive(w);
    w.setGeometry(70, 80, 520, 330);
    // Sent by hand so that the test does not depend on the window system really moving the
    // activation to another window.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    // Compared with y() and x() and not with 80 and 70: setGeometry places the area inside the
    // window frame, while x() and y() include the frame, so the numbers can differ by its
    // thickness. Width and height leave the frame out and are compared directly.
    EXPECT_EQ(readIni("Location", "ConcreteTop"), w.y());
    EXPECT_EQ(readIni("Location", "ConcreteLeft"), w.x());
    EXPECT_EQ(readIni("Location", "ConcreteHeight"), 330);
    EXPECT_EQ(readIni("Location", "ConcreteWidth"), 520);
    EXPECT_EQ(readIni("Location", "ConcreteMax"), 0);

    // Left maximised: Max is stored and the normal place and size stay.
    w.showMaximized();
    QApplication::sendEvent(&w, &deactivate);
    EXPECT_EQ(readIni("Location", "ConcreteMax"), 1);
    // Still 520, the width from before maximising. If the maximised size were stored instead, the
    // window would have no normal size to go back to at its next opening.
    EXPECT_EQ(readIni("Location", "ConcreteWidth"), 520);
}

TEST_F(Frame, WithoutKeysTheWindowOpensAtTheDefaultsAndAMaximisedOneReopensMaximised)
{
    {
        TestCalculator w(testOptions("TConcrete"));
        // With no keys in the ini file the place is the corner (0, 0) and the size is the design
        // size of 511 by 317.
        const WindowGeometry g = windowGeometry("Concrete");
        EXPECT_EQ(g.top, 0);
        EXPECT_EQ(g.left, 0);
        EXPECT_EQ(g.height, 317);
        EXPECT_EQ(g.width, 511);
        EXPECT_FALSE(g.max);
    }
    writeIni("Location", "ConcreteMax", 1);
    TestCalculator w(testOptions("TConcrete"));
    placeWindow(&w, "Concrete");
    w.show();
    // Waits and tries again, since the window system may report the maximised state some time
    // after show().
    QTRY_VERIFY(w.isMaximized());
}

TEST_F(Frame, ControlsScaleWithTheWindow)
{
    TestCalculator w(testOptions("TConcrete"));
    w.show();
    const QRect design = w.input->geometry();
    const QRect panel = w.panel->geometry();
    w.resize(w.designSize() * 2);
    EXPECT_EQ(w.panel->geometry(), QRect(panel.topLeft() * 2, panel.size() * 2));
    EXPECT_EQ(w.input->geometry(), QRect(design.topLeft() * 2, design.size() * 2));
    // Taken while the window is at double size. After shrinking back, twice the new corner must
    // equal this one, which shows that scaling starts from the design place and that no error
    // builds up from one resize to the next.
    const QRect copy = w.button(FrameButton::Copy)->geometry();
    w.resize(w.designSize());
    EXPECT_EQ(w.button(FrameButton::Copy)->geometry().topLeft() * 2, copy.topLeft());
}

TEST_F(Frame, AWindowThatCentresItselfIgnoresTheSavedPlace)
{
    writeIni("Location", "AltTop", 5);
    writeIni("Location", "AltLeft", 7);
    FrameOptions frameOptions = testOptions("TAltitudeDlg");
    frameOptions.centreOnShow = true;
    TestCalculator w(frameOptions);
    // The order is the one an opener uses: place first, then show. Centring has to happen at show
    // time, because it must override the position (7, 5) that this call has just set.
    placeWindow(&w, "Alt");   // CenterAll is off: the saved place
    w.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.x(), (screen.width() - w.width()) / 2);
    EXPECT_EQ(w.y(), (screen.height() - w.height()) / 2);
    EXPECT_EQ(w.size(), QSize(589, 440)) << "the size stays the saved one";

    TestCalculator placed(testOptions("TAltitudeDlg"));
    placeWindow(&placed, "Alt");
    placed.show();
    // x comes from AltLeft and y from AltTop, so the saved 7 and 5 appear as the point (7, 5). Two
    // different numbers make a swap of the two keys visible.
    EXPECT_EQ(placed.pos(), QPoint(7, 5)) << "without the option the opener's place holds";
}

} // namespace
