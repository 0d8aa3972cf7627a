// The calculator frame on the sheet, tested once for all calculators through a
// small window: its control kinds, what a handler writes and the messages it
// asks for, checks between fields, linked fields, compute buttons and refused
// keys.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include "core/global.h"
#include "core/globals_guard_testing.h"
#include "core/window_colors.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr Box SheetBoxes[] = {
    title("SheetTitle", "On the Sheet", {8, 8, 480, 30}),
};
constexpr Field SheetFields[] = {
    {.name = "AirEdit", .label = "Air temperature :", .labelRect = {8, 44, 130, 22}, .rect = {140, 44, 100, 22},
     .min = -90, .max = 60, .what = "The air temperature"},
    {.name = "DewEdit", .label = "Dew point :", .labelRect = {8, 70, 130, 22}, .rect = {140, 70, 100, 22},
     .min = -90, .max = 60},
    {.name = "SpreadEdit", .rect = {140, 96, 100, 22}, .decimals = 1, .kind = Kind::Result},
    {.name = "DepthEdit", .label = "Depth :", .labelRect = {250, 44, 80, 22}, .rect = {330, 44, 150, 22},
     .min = 0, .max = 11000},
    {.name = "PressureEdit", .label = "Pressure :", .labelRect = {250, 70, 80, 22}, .rect = {330, 70, 150, 22},
     .min = 0, .max = 120000},
    {.name = "PermeanceEdit", .rect = {330, 96, 150, 22}, .decimals = 5, .kind = Kind::Result},
};
constexpr Note SheetNotes[] = {
    {.name = "StatusNote", .text = "", .rect = {8, 124, 480, 20}, .shownWithText = true},
    {.name = "VerdictNote", .text = "", .rect = {8, 146, 480, 20}},
};
constexpr design::Button SheetButtons[] = {
    {.name = "SolveBtn", .caption = "&Solve", .rect = {8, 170, 80, 26}},
    {.name = "FailBtn", .caption = "&Fail", .rect = {100, 170, 80, 26}},
};
constexpr Item SheetSides[] = {
    {.name = "WestItem", .caption = "W"},
    {.name = "EastItem", .caption = "E"},
    {.name = "NorthItem", .caption = "N"},
    {.name = "SouthItem", .caption = "S"},
};
constexpr const char *const SheetFruits[] = {"apple", "banana", "cherry"};
constexpr Control SheetControls[] = {
    {.kind = ControlKind::Radios, .name = "SideGroup", .rect = {8, 200, 200, 60}, .buttons = SheetSides,
     .caption = " Side ", .layout = Layout::TwoColumns},
    {.kind = ControlKind::Line, .name = "CodeLine", .rect = {220, 200, 100, 22}, .setting = {"Sheet", "Code"},
     .accepts = "01", .what = "The code"},
    {.kind = ControlKind::Date, .name = "DayPick", .rect = {8, 270, 200, 24}, .setting = {"Sheet", "Day"}},
    {.kind = ControlKind::Slider, .name = "Level", .rect = {220, 270, 100, 24}, .min = 0, .max = 10, .start = 3},
    {.kind = ControlKind::MultiList, .name = "FruitList", .rect = {330, 200, 150, 90}, .items = SheetFruits,
     .setting = {"Sheet", "Fruits"}},
    // Editable choices: one whose report names the item chosen, one whose
    // report takes the text typed over the list.
    {.kind = ControlKind::Choice, .name = "BasisBox", .rect = {330, 296, 150, 24}, .items = SheetFruits, .start = 1,
     .editable = true, .reportsChosen = true},
    {.kind = ControlKind::Choice, .name = "FormatBox", .rect = {330, 324, 150, 24}, .items = SheetFruits,
     .editable = true},
    // As narrow and low as the smallest spin box of the calculators.
    // In the colours of the Calculation window's edit fields.
    {.kind = ControlKind::Spin, .name = "AfterSpin", .rect = {220, 300, 80, 22}, .min = 1, .max = 5000, .start = 1,
     .colour = Colour::ConversionEditText, .background = Colour::ConversionEditWindow},
};
constexpr Check SheetChecks[] = {
    {.fields = {"DewEdit", "AirEdit"},
     .holds = [](const Sheet &s) { return *s["DewEdit"] <= *s["AirEdit"]; },
     .message = "The dew point cannot be above the air temperature."},
};
constexpr Linked SheetLinks[] = {{.fields = {"DepthEdit", "PressureEdit"}}};

Report sheetReport(const FieldTexts &t)
{
    return Report{.clipboard = {" Air: " + t["AirEdit"], " Side: " + t["SideGroup"] + " " + t["EastItem"],
                                " Day: " + t["DayPick"], " Fruits: " + t["FruitList"], " Level: " + t["Level"],
                                " Basis: " + t["BasisBox"], " Format: " + t["FormatBox"]}};
}

// A small window of the tests: `caption`, the table `design`, the frame's own
// buttons, `computeButton` if it has one, the focus first in `firstFocus`.
FrameOptions smallWindow(const char *caption, const Design &design, const char *computeButton = nullptr,
                         const char *firstFocus = nullptr)
{
    return FrameOptions{.className = "TConcrete",
                        .caption = QString::fromLatin1(caption),
                        .helpButton = "SmallHelpBtn",
                        .cancelButton = "SmallCloseBtn",
                        .copyButton = "SmallCopyBtn",
                        .printButton = "SmallPrintBtn",
                        .clearButton = "SmallClearBtn",
                        .design = design,
                        .firstFocus = firstFocus,
                        .computeButton = computeButton};
}

FrameOptions sheetOptions()
{
    return smallWindow("Sheet Calculator",
                       Design{.boxes = SheetBoxes, .fields = SheetFields, .notes = SheetNotes, .buttons = SheetButtons,
                              .controls = SheetControls, .checks = SheetChecks, .linked = SheetLinks},
                       nullptr, "AirEdit");
}

// The spread of the air temperature over the dew point, a depth and its
// pressure (whichever was typed last), a compute button, and a download that
// fails with a message box.
class SheetCalculator : public CalculatorFrame {
public:
    // `solveFollowsInputs` false: Solve is a plain button, whose results stay
    // whatever changes after it (as a window must not do).
    explicit SheetCalculator(AfterChange afterSolve = AfterChange::Empty, const FrameOptions &options = sheetOptions(),
                             bool solveFollowsInputs = true)
        : CalculatorFrame(nullptr, options)
    {
        onReport(sheetReport);
        onKeyUp({"AirEdit", "DewEdit"}, [this](Sheet &s) {
            s.set("SpreadEdit", s["AirEdit"] - s["DewEdit"]);
            formatSeen = s.text(QStringLiteral("FormatBox"));
            if (s["AirEdit"] && *s["AirEdit"] > 50)
                messages().warning(this, QStringLiteral("Very warm air."));
        });
        onKeyUp({"DepthEdit", "PressureEdit"}, [](Sheet &s) {
            if (s.typedLast(QStringLiteral("DepthEdit")) == QLatin1String("PressureEdit"))
                s.set("DepthEdit", s["PressureEdit"] / 10);
            else
                s.set("PressureEdit", s["DepthEdit"] * 10);
        });
        const auto solve = [this](Sheet &s) {
            ++solves;
            s.set("PermeanceEdit", s["AirEdit"] * Number(1e-9L));
            s.setText(QStringLiteral("VerdictNote"), s["AirEdit"] ? QStringLiteral("Computed") : QString());
            s.setColour(QStringLiteral("VerdictNote"), Colour::Red);
        };
        if (solveFollowsInputs)
            onCompute("SolveBtn", solve, afterSolve);
        else
            onClick("SolveBtn", solve);
        onClick("FailBtn", [this](Sheet &s) {
            s.setText(QStringLiteral("StatusNote"), QStringLiteral("Failed : connection refused"));
            s.setText(QStringLiteral("CodeLine"), QStringLiteral("101"));
            messages().error(this, QStringLiteral("The download failed."));
        });
        onChange("SideGroup", [this](Sheet &s) { chosenSide = s.text(QStringLiteral("SideGroup")); });
    }
    int solves = 0;
    QString chosenSide;
    QString formatSeen;
};

class SheetFrame : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    static NumericEdit *f(const QWidget &w, const char *name) { return field(w, QString::fromLatin1(name)); }
    // The texts of the messages asked for since `from`, one a line.
    std::string messagesSince(std::size_t from) const
    {
        QStringList texts;
        for (std::size_t i = from; i < env.messages.requests.size(); ++i)
            texts.append(env.messages.requests[i].text);
        return texts.join(QLatin1Char('\n')).toStdString();
    }
};

// ---- What a handler writes stands -----------------------------------------------------------

TEST_F(SheetFrame, AHandlerThatOpensAMessageBoxKeepsWhatItSetAndTheSettingsTakeIt)
{
    ActivationTakingMessages boxes;
    SheetCalculator w;
    showActive(w);
    auto *status = w.findChild<QLabel *>(QStringLiteral("StatusNote"));
    EXPECT_FALSE(status->isVisibleTo(&w)) << "shown only while it has a text";

    w.findChild<QPushButton *>(QStringLiteral("FailBtn"))->click();
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "The download failed.");
    // The box took the activation while the handler ran: the texts it had set
    // stand after it, and the settings written then are the handler's.
    EXPECT_EQ(status->text(), "Failed : connection refused");
    EXPECT_TRUE(status->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("CodeLine"))->text(), "101");
    EXPECT_EQ(IniFile(IniFileName).readString(QStringLiteral("Sheet"), QStringLiteral("Code"), QString()), "101");
}

// ---- Typing: the number read, no box under the caret --------------------------------------------

TEST_F(SheetFrame, NoMessageOpensWhileANumberIsTypedAndTheKeysReachTheField)
{
    SheetCalculator w;
    showActive(w);
    NumericEdit *air = f(w, "AirEdit");
    // Out of range (above 60): no box while typing, the results need it.
    typeInto(air, QStringLiteral("70"));
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(air->text(), "70");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0), "The air temperature must be between -90 and 60.");

    // A handler's own message waits until the field is left, then comes once.
    typeInto(air, QStringLiteral("55"));
    EXPECT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "55.0");
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(1), "Very warm air.");
    // Enter tells at once.
    typeInto(air, QStringLiteral("56"));
    QTest::keyClick(air, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(2), "Very warm air.");
}

TEST_F(SheetFrame, ThousandsTypedKeyByKeyAreReadAndATextOfNoShapeIsNoNumber)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "DepthEdit"), QStringLiteral("1,000"));
    EXPECT_EQ(f(w, "PressureEdit")->text(), "10000.00");
    EXPECT_EQ(*w.sheet()["DepthEdit"], 1000);

    NumericEdit *air = f(w, "AirEdit");
    typeInto(air, QStringLiteral("2,5"));
    EXPECT_EQ(air->text(), "2,5");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "") << "never 25 or 2.5";
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0), "'2,5' is not a valid floating point value.");
    EXPECT_EQ(air->text(), "2,5") << "left as typed";
}

// A key a field cannot take goes in all the same, as do the keys after it: no
// box opens under the caret, the results that need the field are empty, and
// the field is told of once when it is left or on Enter.
TEST_F(SheetFrame, AKeyAFieldCannotTakeStaysAndIsToldOnceWhenTheFieldIsLeft)
{
    SheetCalculator w;
    showActive(w);
    NumericEdit *air = f(w, "AirEdit");
    typeInto(air, QStringLiteral("1x2"));
    EXPECT_EQ(air->text(), "1x2");
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    EXPECT_EQ(messagesSince(0), "") << "no box while typing";
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0), "'1x2' is not a valid floating point value.");
    EXPECT_EQ(air->text(), "1x2") << "left as typed";
    air->setFocus(Qt::TabFocusReason);
    pressTab(air);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 1u) << "told once";

    // A line that takes only some characters: the same.
    auto *code = w.findChild<QLineEdit *>(QStringLiteral("CodeLine"));
    typeInto(code, QStringLiteral("1021"));
    EXPECT_EQ(code->text(), "1021");
    EXPECT_EQ(env.messages.requests.size(), 1u) << "no box while typing";
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(messagesSince(1), "\"2\" cannot be typed here: The code takes only 01.");
    pressTab(code);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u) << "told once for a text";
    typeInto(code, QStringLiteral("101"));
    pressTab(code);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u);
}

// A line and a page of text the window rewrites as they are typed in (upper
// case): a letter typed in the middle stays where it was typed and the caret
// after it, not at either end of the text.
constexpr Control RewrittenControls[] = {
    {.kind = ControlKind::Line, .name = "WordLine", .rect = {8, 8, 200, 24}, .windowRewrites = true},
    {.kind = ControlKind::Text, .name = "WordsText", .rect = {8, 40, 200, 60}, .windowRewrites = true},
};

FrameOptions rewritingOptions()
{
    FrameOptions o = sheetOptions();
    o.design = {.controls = RewrittenControls};
    o.firstFocus = nullptr;
    return o;
}

class RewritingWindow : public CalculatorFrame {
public:
    RewritingWindow()
        : CalculatorFrame(nullptr, rewritingOptions())
    {
        for (const char *name : {"WordLine", "WordsText"})
            onKeyUp(name, [text = QString::fromLatin1(name)](Sheet &s) { s.setText(text, s.text(text).toUpper()); });
    }
};

TEST_F(SheetFrame, ALineTheWindowRewritesAsItIsTypedKeepsItsCaret)
{
    RewritingWindow w;
    showActive(w);
    auto *line = w.findChild<QLineEdit *>(QStringLiteral("WordLine"));
    typeInto(line, QStringLiteral("ad"));
    EXPECT_EQ(line->text(), "AD");
    line->setCursorPosition(1);
    QTest::keyClicks(line, QStringLiteral("bc"));
    EXPECT_EQ(line->text(), "ABCD");
    EXPECT_EQ(line->cursorPosition(), 3);

    auto *text = w.findChild<QPlainTextEdit *>(QStringLiteral("WordsText"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("ad"));
    QTextCursor caret = text->textCursor();
    caret.setPosition(1);
    text->setTextCursor(caret);
    QTest::keyClicks(text, QStringLiteral("bc"));
    EXPECT_EQ(text->toPlainText(), "ABCD");
    EXPECT_EQ(text->textCursor().position(), 3);
}

// ---- Checks, linked fields, compute buttons ----------------------------------------------------------

TEST_F(SheetFrame, InputsThatDoNotGoTogetherGiveTheirMessageAndNoResult)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "DewEdit"), QStringLiteral("-10"));
    typeInto(f(w, "AirEdit"), QStringLiteral("-5"));
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "5.0");
    typeInto(f(w, "DewEdit"), QStringLiteral("10"));
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "");
    EXPECT_TRUE(env.messages.requests.empty());
    pressTab(f(w, "DewEdit"));
    QApplication::processEvents();
    EXPECT_EQ(messagesSince(0), "The dew point cannot be above the air temperature.");
    // Told once for the two fields: the other one left as it is says nothing.
    f(w, "AirEdit")->setFocus(Qt::TabFocusReason);
    pressTab(f(w, "AirEdit"));
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 1u);
    // Mended in either, the result comes back.
    typeInto(f(w, "AirEdit"), QStringLiteral("20"));
    EXPECT_EQ(f(w, "SpreadEdit")->text(), "10.0");
}

TEST_F(SheetFrame, LinkedFieldsAreComputedFromTheOneTypedLastAndItIsNeverRewritten)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "DepthEdit"), QStringLiteral("1000"));
    EXPECT_EQ(f(w, "PressureEdit")->text(), "10000.00");
    // Tab into the pressure and on into another field: the depth stays typed.
    pressTab(f(w, "DepthEdit"));
    typeInto(f(w, "AirEdit"), QStringLiteral("45"));
    QTest::keyClick(f(w, "PressureEdit"), Qt::Key_Shift);
    EXPECT_EQ(f(w, "DepthEdit")->text(), "1000");
    typeInto(f(w, "PressureEdit"), QStringLiteral("500"));
    EXPECT_EQ(f(w, "DepthEdit")->text(), "50.00");
}

TEST_F(SheetFrame, AComputedResultNeverStaysBesideInputsItWasNotComputedFrom)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "AirEdit"), QStringLiteral("20"));
    w.findChild<QPushButton *>(QStringLiteral("SolveBtn"))->click();
    // 2E-8 would show as 0.00000 with five decimals: its digits are shown.
    EXPECT_EQ(f(w, "PermeanceEdit")->text(), "2E-8");
    auto *verdict = w.findChild<QLabel *>(QStringLiteral("VerdictNote"));
    EXPECT_EQ(verdict->text(), "Computed");
    EXPECT_EQ(textColorOf(verdict), 0x0000FF) << "the colour the handler gave";
    // An input the result needs cleared: the results go.
    typeInto(f(w, "AirEdit"), QString());
    QTest::keyClick(f(w, "AirEdit"), Qt::Key_Backspace);
    EXPECT_EQ(f(w, "PermeanceEdit")->text(), "");
    EXPECT_EQ(verdict->text(), "");
    // Another change after that touches nothing that is not there.
    typeInto(f(w, "AirEdit"), QStringLiteral("30"));
    EXPECT_EQ(f(w, "PermeanceEdit")->text(), "");
    EXPECT_EQ(w.solves, 1);
}

TEST_F(SheetFrame, AComputeThatFollowsItsInputsRunsAgainAtOnce)
{
    SheetCalculator w(AfterChange::Recompute);
    showActive(w);
    typeInto(f(w, "AirEdit"), QStringLiteral("20"));
    w.findChild<QPushButton *>(QStringLiteral("SolveBtn"))->click();
    typeInto(f(w, "AirEdit"), QStringLiteral("30"));
    EXPECT_EQ(f(w, "PermeanceEdit")->text(), "3E-8");
    // Any input counts; a key that changes nothing computes nothing again.
    const int solves = w.solves;
    typeInto(f(w, "DepthEdit"), QStringLiteral("7"));
    EXPECT_EQ(w.solves, solves + 1);
    QTest::keyClick(f(w, "DepthEdit"), Qt::Key_Shift);
    EXPECT_EQ(w.solves, solves + 1);
}

// The conformance battery's check of computed results: a result left beside
// an emptied input that it was computed from is caught; results emptied with
// their inputs, and a compute that then finds what was emptied, pass.
TEST_F(SheetFrame, TheBatteryCatchesAResultLeftBesideAnEmptiedInput)
{
    FrameOptions options = sheetOptions();
    options.computeButton = "SolveBtn";
    {
        SheetCalculator stale(AfterChange::Empty, options, false);
        showActive(stale);
        EXPECT_NONFATAL_FAILURE(checkComputedResults(stale, env), "PermeanceEdit showed -4E-8, a compute shows");
    }
    SheetCalculator following(AfterChange::Empty, options);
    showActive(following);
    checkComputedResults(following, env);
    EXPECT_GT(following.solves, 0);
}

TEST_F(SheetFrame, TheComputeButtonTellsOfAnInvalidInputFirst)
{
    SheetCalculator w;
    showActive(w);
    typeInto(f(w, "AirEdit"), QStringLiteral("70"));
    w.findChild<QPushButton *>(QStringLiteral("SolveBtn"))->click();
    EXPECT_EQ(messagesSince(0), "The air temperature must be between -90 and 60.");
    EXPECT_EQ(f(w, "PermeanceEdit")->text(), "");
    EXPECT_EQ(w.solves, 1);
}

// ---- Check boxes of which one at most is ticked ------------------------------------------------------

constexpr Control SolveForBoxes[] = {
    {.kind = ControlKind::Check, .name = "WidthCk", .rect = {8, 44, 120, 22}, .caption = "Width"},
    {.kind = ControlKind::Check, .name = "LengthCk", .rect = {8, 70, 120, 22}, .start = 1, .caption = "Length"},
    {.kind = ControlKind::Check, .name = "DepthCk", .rect = {8, 96, 120, 22}, .caption = "Depth"},
    // Not of the run: the rule leaves it alone.
    {.kind = ControlKind::Check, .name = "RoundCk", .rect = {8, 122, 120, 22}, .caption = "Round"},
};
constexpr OneTicked SolveForRuns[] = {{.boxes = {"WidthCk", "LengthCk", "DepthCk"}}};

class SolveForCalculator : public CalculatorFrame {
public:
    SolveForCalculator()
        : CalculatorFrame(nullptr,
                          smallWindow("Solve For", Design{.controls = SolveForBoxes, .oneTicked = SolveForRuns}))
    {
        // The window's own handler sees the run as the rule has left it.
        onClick("WidthCk", [this](Sheet &s) { seenByHandler = ticked(s); });
    }
    static QString ticked(const Sheet &s)
    {
        QString on;
        for (const char *box : {"WidthCk", "LengthCk", "DepthCk", "RoundCk"})
            if (s.isOn(QString::fromLatin1(box)))
                on += QString::fromLatin1(box).chopped(2) + QLatin1Char(' ');
        return on.trimmed();
    }
    QString shown() const
    {
        QString on;
        for (const char *box : {"WidthCk", "LengthCk", "DepthCk", "RoundCk"})
            if (control<QCheckBox>(box)->isChecked())
                on += QString::fromLatin1(box).chopped(2) + QLatin1Char(' ');
        return on.trimmed();
    }
    QString seenByHandler;
};

TEST_F(SheetFrame, AClickTicksABoxOfItsRunAloneAndACharacterTypedOnOneClearsTheRun)
{
    SolveForCalculator w;
    showActive(w);
    auto *width = w.findChild<QCheckBox *>(QStringLiteral("WidthCk"));
    auto *depth = w.findChild<QCheckBox *>(QStringLiteral("DepthCk"));
    auto *round = w.findChild<QCheckBox *>(QStringLiteral("RoundCk"));
    ASSERT_EQ(w.shown(), "Length") << "the start";
    QTest::mouseClick(round, Qt::LeftButton, {}, QPoint(6, round->height() / 2));

    QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(6, width->height() / 2));
    EXPECT_EQ(w.shown(), "Width Round");
    EXPECT_EQ(SolveForCalculator::ticked(w.sheet()), "Width Round");
    EXPECT_EQ(w.seenByHandler, "Width Round");
    // A click on the ticked box keeps it ticked.
    QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(6, width->height() / 2));
    EXPECT_EQ(w.shown(), "Width Round");

    // A letter typed on a box of the run leaves none of the run ticked; Space
    // ticks the box alone, whether it was ticked or not.
    depth->setFocus(Qt::TabFocusReason);
    QTest::keyClick(depth, Qt::Key_X);
    EXPECT_EQ(w.shown(), "Round");
    EXPECT_EQ(SolveForCalculator::ticked(w.sheet()), "Round");
    QTest::keyClick(depth, Qt::Key_Space);
    EXPECT_EQ(w.shown(), "Depth Round");
    QTest::keyClick(depth, Qt::Key_Space);
    EXPECT_EQ(w.shown(), "Depth Round");
    EXPECT_EQ(SolveForCalculator::ticked(w.sheet()), "Depth Round");
    // A key with Alt is an accelerator, and a key that types no character (an
    // arrow) is no choice: the run stays.
    QTest::keyClick(depth, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(depth, Qt::Key_Up);
    EXPECT_EQ(w.shown(), "Depth Round");
    // A box outside the run takes its keys as every box does.
    round->setFocus(Qt::TabFocusReason);
    QTest::keyClick(round, Qt::Key_X);
    EXPECT_EQ(w.shown(), "Depth Round");
}

// ---- Control kinds ---------------------------------------------------------------------------------

TEST_F(SheetFrame, RadioGroupsStandInTheirLayoutAndEveryKindReportsFromTheSheet)
{
    IniFile(IniFileName).writeString(QStringLiteral("Sheet"), QStringLiteral("Day"), QStringLiteral("2001-02-03"));
    IniFile(IniFileName).writeString(QStringLiteral("Sheet"), QStringLiteral("Fruits"), QStringLiteral("0,2"));
    SheetCalculator w;
    showActive(w);
    auto *west = w.findChild<QRadioButton *>(QStringLiteral("WestItem"));
    auto *east = w.findChild<QRadioButton *>(QStringLiteral("EastItem"));
    auto *north = w.findChild<QRadioButton *>(QStringLiteral("NorthItem"));
    // Two columns, filled row by row.
    EXPECT_EQ(east->y(), west->y());
    EXPECT_GT(east->x(), west->x() + west->width() / 2);
    EXPECT_EQ(north->x(), west->x());
    EXPECT_GT(north->y(), west->y());
    EXPECT_TRUE(west->isChecked()) << "the start choice";

    // One click chooses.
    QTest::mouseClick(east, Qt::LeftButton, {}, QPoint(6, east->height() / 2));
    EXPECT_EQ(w.chosenSide, "E");
    EXPECT_EQ(w.findChild<QDateEdit *>(QStringLiteral("DayPick"))->date(), QDate(2001, 2, 3)) << "read at creation";
    w.findChild<QSlider *>(QStringLiteral("Level"))->setValue(7);
    typeInto(f(w, "AirEdit"), QStringLiteral("12.5"));
    EXPECT_EQ(w.report().clipboardLines(),
              (QStringList{" Air: 12.5", " Side: E 1", " Day: Saturday, 3 February 2001", " Fruits: apple, cherry",
                           " Level: 7", " Basis: banana", " Format: apple"}));

    // Settings are written when the window loses the activation.
    w.findChild<QListWidget *>(QStringLiteral("FruitList"))->item(1)->setSelected(true);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    EXPECT_EQ(IniFile(IniFileName).readString(QStringLiteral("Sheet"), QStringLiteral("Fruits"), QString()), "0,1,2");
    EXPECT_EQ(IniFile(IniFileName).readString(QStringLiteral("Sheet"), QStringLiteral("Day"), QString()), "2001-02-03");
}

TEST_F(SheetFrame, TextTypedOverAnEditableChoiceReachesTheHandlersAndTheReportAsTheWindowAsks)
{
    SheetCalculator w;
    showActive(w);
    auto typeOver = [](QComboBox *box, const QString &text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    };
    auto *basis = w.findChild<QComboBox *>(QStringLiteral("BasisBox"));
    auto *format = w.findChild<QComboBox *>(QStringLiteral("FormatBox"));
    typeOver(basis, QStringLiteral("Weekly"));
    typeOver(format, QStringLiteral("plum"));
    EXPECT_EQ(basis->count(), 3) << "typed text adds no item";
    EXPECT_EQ(basis->currentIndex(), 1);
    typeInto(f(w, "AirEdit"), QStringLiteral("1"));
    EXPECT_EQ(w.formatSeen, "plum") << "a handler reads the text the box shows";
    EXPECT_EQ(w.sheet().chosenText(QStringLiteral("BasisBox")), "banana");
    const QStringList lines = w.report().clipboardLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[5], " Basis: banana") << "the item chosen, not the text typed over it";
    EXPECT_EQ(lines[6], " Format: plum");
    // Typing an item's text chooses it.
    typeOver(basis, QStringLiteral("cherry"));
    EXPECT_EQ(w.report().clipboardLines().value(5), " Basis: cherry");
}

TEST_F(SheetFrame, ASpinBoxShowsItsArrowsAtNormalAndDoubleSize)
{
    SheetCalculator w;
    showActive(w);
    auto *spin = w.findChild<QSpinBox *>(QStringLiteral("AfterSpin"));
    for (int scale : {1, 2}) {
        w.resize(w.designSize() * scale);
        QApplication::processEvents();
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = spin->rect();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                             | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        for (QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
            EXPECT_FALSE(r.isEmpty()) << "scale " << scale;
            EXPECT_TRUE(spin->rect().contains(r)) << "scale " << scale;
        }
        // A click on the up arrow steps the value.
        const int before = spin->value();
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
        EXPECT_EQ(spin->value(), before + 1) << "scale " << scale;
    }
}

// A control may take the colour settings of the Calculation window's edit
// fields (the Date Finder's amounts), as they stand when the window is shown.
TEST_F(SheetFrame, AControlTakesTheEditFieldColourSettings)
{
    const int savedWindow = ConversionEditWindow, savedText = ConversionEditText;
    const auto restore = qScopeGuard([=] {
        ConversionEditWindow = savedWindow;
        ConversionEditText = savedText;
    });
    ConversionEditWindow = 0x402010;
    ConversionEditText = 0xE0FFFF;
    SheetCalculator w;
    showActive(w);
    auto *spin = w.findChild<QSpinBox *>(QStringLiteral("AfterSpin"));
    EXPECT_EQ(spin->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x40));
    EXPECT_EQ(spin->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xE0));
    EXPECT_NE(w.findChild<QLineEdit *>(QStringLiteral("CodeLine"))->palette().color(QPalette::Base),
              QColor(0x10, 0x20, 0x40))
        << "only where the table asks for it";
}

// Colour settings a window names of its own (the reference windows' data
// sheets), as backgrounds of notes and of a panel, each shown in the setting's
// colour as it stands when the window opens.
constexpr Colour DataSheetColours[] = {
    Colour::setting(&ConversionBackground), Colour::setting(&TitleText),        Colour::setting(&DataBack),
    Colour::setting(&DataValueBack),        Colour::setting(&DataText),         Colour::setting(&MatDenBack),
    Colour::setting(&MatDenTitleBack),      Colour::setting(&MatDenTitleText),  Colour::setting(&MatDenHeaderBack),
    Colour::setting(&MatDenHeaderText),     Colour::setting(&MatDenUnitLabelText), Colour::setting(&MatDenValueText),
    Colour::setting(&PropertiesBack),       Colour::setting(&PropertiesText),
};
constexpr auto DataSheetNotes = [] {
    std::array<Note, std::size(DataSheetColours)> notes{};
    for (std::size_t i = 0; i < notes.size(); ++i)
        notes[i] = {.name = "", .text = "Aa", .rect = {8, 8 + int(i) * 22, 100, 20},
                    .background = DataSheetColours[i]};
    return notes;
}();
constexpr Box DataSheetBoxes[] = {panel("HeaderPanel", {120, 8, 100, 30}, nullptr, Colour::setting(&MatDenHeaderBack)),
                                  panel("ListPanel", {120, 48, 100, 30})};

TEST_F(SheetFrame, AWindowsOwnColourSettingsAreTableColours)
{
    GlobalsGuard keep;
    int *const settings[] = {&ConversionBackground, &TitleText,        &DataBack,         &DataValueBack,
                             &DataText,             &MatDenBack,       &MatDenTitleBack,  &MatDenTitleText,
                             &MatDenHeaderBack,     &MatDenHeaderText, &MatDenUnitLabelText, &MatDenValueText,
                             &PropertiesBack,       &PropertiesText};
    static_assert(std::size(settings) == std::size(DataSheetColours));
    // Distinct colours, as colour numbers (blue, green, red from the top byte).
    for (std::size_t i = 0; i < std::size(settings); ++i)
        *settings[i] = 0x102030 + int(i) * 0x010203;
    ListColor = 0x00FFFF;
    std::array<Note, std::size(DataSheetColours)> notes = DataSheetNotes;
    std::array<std::string, std::size(DataSheetColours)> names;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        names[i] = "Note" + std::to_string(i);
        notes[i].name = names[i].c_str();
    }
    CalculatorFrame w(nullptr, smallWindow("Data Sheet", Design{.boxes = DataSheetBoxes, .notes = notes}));
    showActive(w);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        auto *note = w.findChild<QLabel *>(QString::fromStdString(names[i]));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->autoFillBackground()) << names[i];
        EXPECT_EQ(note->palette().color(QPalette::Window), colorFromSetting(*settings[i])) << names[i];
    }
    EXPECT_EQ(w.findChild<QFrame *>(QStringLiteral("HeaderPanel"))->palette().color(QPalette::Window),
              colorFromSetting(MatDenHeaderBack));
    EXPECT_EQ(w.findChild<QFrame *>(QStringLiteral("ListPanel"))->palette().color(QPalette::Window),
              colorFromSetting(ListColor))
        << "a panel without a background of its own stays on the list colour";
}

// A total in a coloured group, written at every key as in the cost pages of
// Lumber.
constexpr Box TotalBoxes[] = {group("TotalGroup", "Total", {8, 8, 240, 48}, nullptr, Colour::Maroon)};
constexpr Field TotalFields[] = {
    {.name = "CountEdit", .label = "Count :", .labelRect = {8, 64, 80, 22}, .rect = {90, 64, 100, 22},
     .decimals = 0, .min = 0, .max = 1000},
};
constexpr Note TotalNotes[] = {
    {.name = "TotalNote", .text = "", .rect = {8, 18, 224, 20}, .parent = "TotalGroup", .colour = Colour::Black,
     .align = Align::Right, .bold = true, .background = Colour::White},
};

class TotalCalculator : public CalculatorFrame {
public:
    TotalCalculator()
        : CalculatorFrame(nullptr,
                          smallWindow("Total", Design{.boxes = TotalBoxes, .fields = TotalFields, .notes = TotalNotes}))
    {
        onKeyUp("CountEdit", [](Sheet &s) {
            s.setText(QStringLiteral("TotalNote"), s["CountEdit"] ? QString::number(double(*s["CountEdit"] * 2), 'f', 2)
                                                                  : QString());
        });
    }
};

// Paint events a widget takes while a key is handled: a window whose readable
// shades are worked out again draws its containers then.
class PaintsDuringKeys : public QObject {
public:
    explicit PaintsDuringKeys(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A handler that writes a coloured text at every key leaves the colours alone
// while they stay what they were: the window's readable shades are not worked
// out again (a window of many coloured texts, such as Lumber's cost pages,
// would redo them at every key), and the text keeps its colour.
TEST_F(SheetFrame, ATextWrittenInTheColourItHasLeavesTheColoursAlone)
{
    TotalCalculator w;
    showActive(w);
    auto *count = f(w, "CountEdit");
    auto *total = w.findChild<QLabel *>(QStringLiteral("TotalNote"));
    count->setFocus();
    QTest::keyClick(count, Qt::Key_1);
    QCoreApplication::processEvents();
    ASSERT_EQ(total->text(), QStringLiteral("2.00"));
    const QColor shown = total->palette().color(QPalette::WindowText);

    PaintsDuringKeys paints(w.findChild<QGroupBox *>(QStringLiteral("TotalGroup")));
    for (const auto &[key, text] : {std::pair{Qt::Key_2, "2"}, std::pair{Qt::Key_7, "7"}}) {
        // Sent straight to the field: nothing but the key's own handling runs.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(count, &press);
        QCoreApplication::sendEvent(count, &release);
        EXPECT_EQ(paints.count, 0) << "after " << text;
        QCoreApplication::processEvents();
        paints.count = 0;
    }
    EXPECT_EQ(total->text(), QStringLiteral("254.00"));
    EXPECT_EQ(total->palette().color(QPalette::WindowText), shown);

    // Emptied and written again: hidden text back, in its colour.
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(total->text(), QString());
    QTest::keyClick(count, Qt::Key_4);
    EXPECT_EQ(total->text(), QStringLiteral("8.00"));
    EXPECT_EQ(total->palette().color(QPalette::WindowText), shown);
}

// ---- Faces, sizes and weights ---------------------------------------------------------------

constexpr Box LettersBoxes[] = {
    {.kind = BoxKind::Group, .name = "SmallGroup", .caption = "Small", .rect = {200, 80, 280, 70}, .pixels = 11},
    {.kind = BoxKind::Pages, .name = "LettersPages", .rect = {360, 8, 130, 60}, .pixels = 12},
    page("FirstPage", "First", "LettersPages"),
    rule("LettersRule", {8, 150, 340, 4}),
};
constexpr Button LettersButtons[] = {
    {.name = "LinkBut", .caption = "&Download", .rect = {200, 156, 150, 26}, .colour = Colour::Blue, .bold = true,
     .italic = true, .underline = true},
};
constexpr Field LettersFields[] = {
    {.name = "DaysEdit", .label = "Days :", .labelRect = {8, 8, 80, 22}, .rect = {90, 8, 100, 22}, .decimals = 0,
     .min = 0, .max = 400, .face = Face::CourierNew, .pixels = 15},
};
constexpr Field LettersRates[] = {
    {.name = "RateEdit", .label = "Liters per second:", .min = 0, .max = 100},
};
constexpr Column LettersColumns[] = {
    {.parent = "SmallGroup", .rows = LettersRates, .top = 16, .step = 24, .height = 20, .fieldX = 200,
     .fieldWidth = 60, .labelX = 4, .labelWidth = 190, .labelPixels = 10},
};
constexpr const char *const LettersFoods[] = {"apple", "bread"};
constexpr Control LettersControls[] = {
    {.kind = ControlKind::List, .name = "FoodList", .rect = {200, 8, 150, 60}, .items = LettersFoods,
     .colour = Colour::Black, .background = Colour::ListColour, .face = Face::FixedPitch},
};
constexpr Note LettersNotes[] = {
    {.name = "NumeralNote", .text = "MMXXVI", .rect = {8, 40, 180, 26}, .face = Face::TimesNewRoman, .pixels = 17,
     .edge = Edge::Sunken},
    {.name = "VolumeNote", .text = "Volume", .rect = {8, 70, 180, 22}, .colour = Colour::MainButtonText,
     .underline = true},
    {.name = "ScreenNote", .text = "A", .rect = {8, 96, 180, 22}, .face = Face::Terminal, .edge = Edge::Raised},
    {.name = "SlantNote", .text = "(Press 'ESC' to clear.)", .rect = {190, 96, 180, 22}, .italic = true},
    {.name = "DueNote", .text = "", .rect = {8, 122, 340, 22}, .colour = Colour::Blue},
    {.name = "SmallNote", .text = "Liters per hour:", .rect = {4, 42, 140, 20}, .parent = "SmallGroup"},
};

// A verdict that turns red and bold past 280 days, as Due Date's does.
class LettersCalculator : public CalculatorFrame {
public:
    LettersCalculator()
        : CalculatorFrame(nullptr, smallWindow("Letters", {.boxes = LettersBoxes, .fields = LettersFields,
                                                           .columns = LettersColumns, .notes = LettersNotes,
                                                           .buttons = LettersButtons, .controls = LettersControls}))
    {
        onKeyUp("DaysEdit", [](Sheet &s) {
            const QString note = QStringLiteral("DueNote");
            const bool overdue = s["DaysEdit"] && *s["DaysEdit"] > 280;
            s.setText(note, overdue ? QStringLiteral("You may be overdue.") : QStringLiteral("On time."));
            s.setColour(note, overdue ? Colour::Red : Colour::Blue);
            s.setBold(note, overdue);
            // A button's caption changes colour as a note's does.
            s.setColour(QStringLiteral("LinkBut"), overdue ? Colour::Red : Colour::Design);
        });
    }
};

// Every entry draws its text in the face, size and weight of its row (sizes
// grow with the window; a group's are those of what it holds, a column's those
// of its labels, a page control's those of its tabs), a note stands in its edge
// and its slant, a button in its caption's colour and lettering, the colour
// settings of buttons and lists are shown where the table names them, and a
// weight or colour a handler gives is shown by the control.
TEST_F(SheetFrame, TextsTakeTheFacesSizesEdgesAndWeightsTheyAskFor)
{
    const int savedButtonText = MainButtonText;
    const auto restore = qScopeGuard([=] { MainButtonText = savedButtonText; });
    MainButtonText = 0x000080;   // maroon
    ListColor = 0xE0FFFF;        // light yellow
    LettersCalculator w;
    showActive(w);

    const QString sans = QFontInfo(w.font()).family();
    enum class Kind { Sans, Serif, Fixed };
    struct Case {
        const char *name;
        Kind kind;
        int pixels;   // at the design size; 0: the window's
        bool underline;
        QFrame::Shadow edge;   // of a note; Plain: none
        bool italic = false;
    };
    const Case cases[] = {
        {"DaysEdit", Kind::Fixed, 15, false, QFrame::Plain},
        {"FoodList", Kind::Fixed, 0, false, QFrame::Plain},
        {"NumeralNote", Kind::Serif, 17, false, QFrame::Sunken},
        {"VolumeNote", Kind::Sans, 0, true, QFrame::Plain},
        {"ScreenNote", Kind::Fixed, 0, false, QFrame::Raised},
        {"SlantNote", Kind::Sans, 0, false, QFrame::Plain, true},
        {"SmallGroup", Kind::Sans, 11, false, QFrame::Plain},
        {"SmallNote", Kind::Sans, 11, false, QFrame::Plain},   // in its group's size
        {"RateEditLabel", Kind::Sans, 10, false, QFrame::Plain},   // its column's
        {"RateEdit", Kind::Sans, 11, false, QFrame::Plain},
        {"LinkBut", Kind::Sans, 0, true, QFrame::Plain, true},
    };
    for (int scale : {1, 2}) {
        w.resize(w.designSize() * scale);
        QApplication::processEvents();
        const int windowPixels = w.findChild<QLabel *>(QStringLiteral("DaysEditLabel"))->font().pixelSize();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            auto *control = w.findChild<QWidget *>(QString::fromLatin1(c.name));
            ASSERT_NE(control, nullptr);
            const QFontInfo shown(control->font());
            // A fixed-pitch face lines columns up.
            EXPECT_EQ(drawsInFixedPitch(control->font()), c.kind == Kind::Fixed) << shown.family().toStdString();
            EXPECT_EQ(shown.family() == sans, c.kind == Kind::Sans) << shown.family().toStdString();
            EXPECT_EQ(control->font().pixelSize(), c.pixels ? c.pixels * scale : windowPixels);
            EXPECT_EQ(control->font().underline(), c.underline);
            EXPECT_EQ(QFontInfo(control->font()).italic(), c.italic);
            if (auto *label = qobject_cast<QLabel *>(control)) {
                EXPECT_EQ(label->frameShadow(), c.edge);
                EXPECT_EQ(label->frameShape(), c.edge == QFrame::Plain ? QFrame::NoFrame : QFrame::Panel);
            }
        }
        EXPECT_EQ(w.findChild<PageControl *>(QStringLiteral("LettersPages"))->tabBar()->font().pixelSize(), 12 * scale);
    }
    auto *rule = w.findChild<QFrame *>(QStringLiteral("LettersRule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->frameShape(), QFrame::HLine);
    EXPECT_EQ(rule->frameShadow(), QFrame::Sunken);
    auto *link = w.findChild<QPushButton *>(QStringLiteral("LinkBut"));
    EXPECT_TRUE(QFontInfo(link->font()).bold());
    EXPECT_EQ(textColorOf(link), 0xFF0000) << "blue";
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("VolumeNote"))->palette().color(QPalette::WindowText),
              QColor(0x80, 0, 0));
    auto *list = w.findChild<QListWidget *>(QStringLiteral("FoodList"));
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));

    // The handler's weight, both ways, at double size too.
    auto *days = f(w, "DaysEdit");
    auto *due = w.findChild<QLabel *>(QStringLiteral("DueNote"));
    typeInto(days, "300");
    EXPECT_EQ(due->text(), QStringLiteral("You may be overdue."));
    EXPECT_TRUE(QFontInfo(due->font()).bold());
    const auto windowPixels = [&w] { return w.findChild<QLabel *>(QStringLiteral("DaysEditLabel"))->font().pixelSize(); };
    EXPECT_EQ(due->font().pixelSize(), windowPixels()) << "the weight changes, not the size";
    EXPECT_EQ(textColorOf(link), 0x0000FF) << "red (shown in a readable shade of it)";
    QTest::keyClick(days, Qt::Key_Backspace);
    EXPECT_EQ(due->text(), QStringLiteral("On time."));
    EXPECT_FALSE(QFontInfo(due->font()).bold());
    EXPECT_EQ(textColorOf(link), 0xFF0000) << "back to the design's blue";
    QTest::keyClick(days, Qt::Key_1);
    EXPECT_TRUE(QFontInfo(due->font()).bold());
    w.resize(w.designSize());
    QApplication::processEvents();
    EXPECT_TRUE(QFontInfo(due->font()).bold()) << "kept when the window is scaled";
    EXPECT_EQ(due->font().pixelSize(), windowPixels());

    // A font the window sets after its table reaches what a row does not ask for.
    LettersCalculator slanted;
    QFont italic = slanted.font();
    italic.setItalic(true);
    slanted.setFont(italic);
    const QFont numeral = slanted.findChild<QLabel *>(QStringLiteral("NumeralNote"))->font();
    EXPECT_TRUE(numeral.italic());
    EXPECT_EQ(numeral.pixelSize(), 17);
    EXPECT_NE(QFontInfo(numeral).family(), sans);

    // The window's own size of lettering, in its table, reaches every text
    // that asks for none; a row's own size stays.
    CalculatorFrame small(nullptr, smallWindow("Small", {.fields = LettersFields, .pixels = 11}));
    const QFont label = small.findChild<QLabel *>(QStringLiteral("DaysEditLabel"))->font();
    EXPECT_EQ(label.pixelSize(), 11);
    EXPECT_EQ(f(small, "DaysEdit")->font().pixelSize(), 15);
}

// A spin box whose handler writes a result at every change and warns above 100.
constexpr Control CountControls[] = {
    {.kind = ControlKind::Spin, .name = "CountSpin", .rect = {90, 10, 80, 22}, .min = 1, .max = 5000, .start = 1,
     .what = "The count"},
};
constexpr Field CountFields[] = {
    {.name = "TwiceEdit", .rect = {90, 40, 100, 22}, .decimals = 0, .kind = Kind::Result},
    {.name = "OtherEdit", .rect = {90, 70, 100, 22}, .min = 0, .max = 10},
};

class CountCalculator : public CalculatorFrame {
public:
    CountCalculator()
        : CalculatorFrame(nullptr, smallWindow("Count", Design{.fields = CountFields, .controls = CountControls},
                                               nullptr, "CountSpin"))
    {
        onChange("CountSpin", [this](Sheet &s) {
            const int count = s.index(QStringLiteral("CountSpin"));
            s.set("TwiceEdit", Number(2 * count));
            if (count > 100)
                messages().warning(this, QStringLiteral("More than 100."));
        });
    }
};

// A number typed into a spin box counts at every key, as in a field, but a
// message waits until the box is left or Enter is pressed: no box opens under
// the caret and takes the digits that follow. A step of the arrows tells at once.
TEST_F(SheetFrame, ASpinBoxHoldsItsMessagesWhileANumberIsTypedAndTellsOnLeaving)
{
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<QSpinBox *>(QStringLiteral("CountSpin"));
    auto *twice = f(w, "TwiceEdit");
    auto *other = f(w, "OtherEdit");
    const auto warnings = [this] {
        return std::count_if(env.messages.requests.begin(), env.messages.requests.end(),
                             [](const MessageRequest &r) { return r.text == QLatin1String("More than 100."); });
    };
    spin->setFocus();
    spin->selectAll();
    for (const auto &[key, value, result] : {std::tuple{Qt::Key_2, 2, "4"}, std::tuple{Qt::Key_5, 25, "50"},
                                            std::tuple{Qt::Key_0, 250, "500"}}) {
        QTest::keyClick(spin, key);
        EXPECT_EQ(spin->value(), value);
        EXPECT_EQ(twice->text(), QString::fromLatin1(result));
        EXPECT_EQ(warnings(), 0) << "while typing " << value;
    }
    QTest::keyClick(spin, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(warnings(), 1) << "on leaving";
    EXPECT_EQ(spin->value(), 250);

    // Enter tells of a number typed; a number that needs no message tells nothing on leaving.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("300"));
    EXPECT_EQ(warnings(), 1);
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(warnings(), 2) << "on Enter";
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("50"));
    QTest::keyClick(spin, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(twice->text(), QStringLiteral("100"));

    // The arrows step: told at once.
    spin->setFocus();
    spin->setValue(100);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 101);
    EXPECT_EQ(warnings(), 3);
}

// A time whose handler writes a result at every change and warns of a time
// past the half hour.
constexpr Control AlarmControls[] = {
    {.kind = ControlKind::Time, .name = "AlarmPick", .rect = {90, 10, 160, 22}},
};
constexpr Field AlarmFields[] = {
    {.name = "MinuteEdit", .rect = {90, 40, 100, 22}, .decimals = 0, .kind = Kind::Result},
    {.name = "NextEdit", .rect = {90, 70, 100, 22}, .min = 0, .max = 10},
};

class AlarmCalculator : public CalculatorFrame {
public:
    AlarmCalculator()
        : CalculatorFrame(nullptr, smallWindow("Alarm", Design{.fields = AlarmFields, .controls = AlarmControls},
                                               nullptr, "AlarmPick"))
    {
        onChange("AlarmPick", [this](Sheet &s) {
            const int minute = s.time(QStringLiteral("AlarmPick")).minute();
            s.set("MinuteEdit", Number(minute));
            if (minute > 30)
                messages().warning(this, QStringLiteral("Past the half hour."));
        });
    }
};

// A time is typed key by key as a spin box is: its handler runs as the time
// changes, its message waits until the box is left, and a step of the
// arrows tells at once.
TEST_F(SheetFrame, ATimeTypedKeyByKeyHoldsItsMessagesUntilItIsLeft)
{
    AlarmCalculator w;
    showActive(w);
    auto *alarm = w.findChild<QTimeEdit *>(QStringLiteral("AlarmPick"));
    const auto warnings = [this] {
        return std::count_if(env.messages.requests.begin(), env.messages.requests.end(),
                             [](const MessageRequest &r) { return r.text == QLatin1String("Past the half hour."); });
    };
    alarm->setFocus();
    alarm->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(alarm, QStringLiteral("45"));
    EXPECT_EQ(alarm->time().minute(), 45);
    EXPECT_EQ(f(w, "MinuteEdit")->text(), QStringLiteral("45")) << "the handler ran as it was typed";
    EXPECT_EQ(warnings(), 0) << "while typing";
    // (Tab in a time goes to its next part: the box is left by a click elsewhere.)
    QTest::mouseClick(f(w, "NextEdit"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f(w, "NextEdit")->hasFocus());
    EXPECT_EQ(warnings(), 1) << "on leaving";

    alarm->setFocus();
    alarm->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(alarm, Qt::Key_Down);
    EXPECT_EQ(alarm->time().minute(), 44);
    EXPECT_EQ(warnings(), 2) << "a step";
}

// A spin box reads what is typed with the one reader of numbers and the
// fields' rules: "1,000" is a thousand; "2,5" and "1,00" are no number, "-5"
// and "0" lie below its range. The text stays as typed (never 25, 100 or 5),
// what the box's handler wrote from its last number goes, and the box is told
// of once it is left or Enter is pressed, never while it is typed in.
TEST_F(SheetFrame, ASpinBoxReadsTypedTextAsAFieldDoes)
{
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<NumericSpinBox *>(QStringLiteral("CountSpin"));
    ASSERT_NE(spin, nullptr);
    auto *twice = f(w, "TwiceEdit");
    struct Case {
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"2,5", "'2,5' is not a valid floating point value."},
        {"1,00", "'1,00' is not a valid floating point value."},
        {"-5", "The count must be between 1 and "},
        {"0", "The count must be between 1 and "},
        {"1a5", "'1a5' is not a valid floating point value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        spin->setFocus(Qt::TabFocusReason);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("7"));
        EXPECT_EQ(twice->text(), "14");
        spin->selectAll();
        const std::size_t before = env.messages.requests.size();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.typed)) << "the text typed stays";
        EXPECT_EQ(twice->text(), "") << "nothing computed from the number before";
        EXPECT_EQ(env.messages.requests.size(), before) << "no box while typing";
        pressTab(spin);
        QApplication::processEvents();
        ASSERT_EQ(env.messages.requests.size(), before + 1);
        EXPECT_TRUE(env.messages.requests.back().text.startsWith(QString::fromLatin1(c.message)))
            << env.messages.requests.back().text.toStdString();
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.typed)) << "left as typed";
        EXPECT_EQ(twice->text(), "");
    }

    // Enter tells too; a thousand typed with its group separator is a thousand.
    spin->setFocus(Qt::TabFocusReason);
    spin->selectAll();
    const std::size_t before = env.messages.requests.size();
    QTest::keyClicks(spin, QStringLiteral("2,5"));
    QTest::keyClick(spin, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), before + 1);
    EXPECT_EQ(spin->text(), "2,5");
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("1,000"));
    EXPECT_EQ(spin->value(), 1000);
    EXPECT_EQ(twice->text(), "2000");
    // The arrows step from the last number held.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("x"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1001);
    EXPECT_EQ(twice->text(), "2002");
}

// A field, a spin box that counts at every key and one that counts once it is
// left (as Date Finder's amounts do), whose sum a compute button writes.
constexpr Field TallyFields[] = {
    {.name = "ValueEdit", .rect = {90, 10, 100, 22}, .decimals = 0, .min = 0, .max = 1000, .what = "The value"},
    {.name = "SumEdit", .rect = {90, 100, 100, 22}, .decimals = 0, .kind = Kind::Result},
};
constexpr Control TallyControls[] = {
    {.kind = ControlKind::Spin, .name = "CountSpin", .rect = {90, 40, 80, 22}, .min = 1, .max = 5000, .start = 1,
     .what = "The count"},
    {.kind = ControlKind::Spin, .name = "AmountSpin", .rect = {90, 70, 80, 22}, .min = -999, .max = 9999,
     .countsWhenLeft = true, .what = "The amount"},
};
constexpr design::Button TallyButtons[] = {{.name = "SumBtn", .caption = "&Sum", .rect = {200, 10, 80, 26}}};

class TallyCalculator : public CalculatorFrame {
public:
    TallyCalculator()
        : CalculatorFrame(nullptr, smallWindow("Tally",
                                               Design{.fields = TallyFields, .buttons = TallyButtons,
                                                      .controls = TallyControls},
                                               "SumBtn", "ValueEdit"))
    {
        onChange({"CountSpin", "AmountSpin"}, [](Sheet &s) { s.clear("SumEdit"); });
        onCompute("SumBtn", [](Sheet &s) {
            s.set("SumEdit", s["ValueEdit"] + Number(s.index(QStringLiteral("CountSpin")))
                                 + Number(s.index(QStringLiteral("AmountSpin"))));
        });
    }
};

// Every input that holds a text that is no number (a field, a spin box, one
// that counts once it is left) keeps every key, says nothing while typed in,
// and is told once for that text: when it is left, on Enter or on the compute
// button, whatever was told before it (its emptying, another bad text); the
// same text left again says nothing, and a number in between starts over.
TEST_F(SheetFrame, EachBadTextIsToldOnceWhenItsInputIsLeftOrEnteredOrComputed)
{
    TallyCalculator w;
    showActive(w);
    NumericEdit *sum = f(w, "SumEdit");
    auto *button = w.findChild<QPushButton *>(QStringLiteral("SumBtn"));
    ASSERT_NE(button, nullptr);
    enum class Leave { Tab, Enter, Compute };
    // `typed` null: the input entered and left again as it stands.
    const struct {
        const char *typed;
        Leave leave;
        int told;   // messages it brings
    } steps[] = {
        {"1a5", Leave::Tab, 1},   {nullptr, Leave::Tab, 0},     {"$3", Leave::Tab, 1},
        {"2,5", Leave::Enter, 1}, {nullptr, Leave::Compute, 0}, {"123x", Leave::Compute, 1},
        {nullptr, Leave::Enter, 0}, {"7", Leave::Tab, 0},       {"1a5", Leave::Compute, 1},
        {"$1,200", Leave::Tab, 1},
    };
    for (const char *name : {"ValueEdit", "CountSpin", "AmountSpin"}) {
        auto *input = w.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(input, nullptr) << name;
        const auto shown = [input] {
            if (auto *spin = qobject_cast<QSpinBox *>(input))
                return spin->text();
            return static_cast<QLineEdit *>(input)->text();
        };
        // Emptied and left first, as the user clears a box before typing.
        emptyByKeys(input);
        pressTab(input);
        QApplication::processEvents();
        QString typed;
        for (const auto &step : steps) {
            SCOPED_TRACE(std::string(name) + " typed " + (step.typed ? step.typed : "nothing more"));
            const std::size_t before = env.messages.requests.size();
            if (step.typed) {
                typed = QString::fromLatin1(step.typed);
                typeInto(input, typed);
            } else {
                input->setFocus(Qt::TabFocusReason);
            }
            EXPECT_EQ(shown(), typed) << "every key kept";
            EXPECT_EQ(env.messages.requests.size(), before) << "no box while typing";
            switch (step.leave) {
            case Leave::Tab:
                pressTab(input);
                break;
            case Leave::Enter:
                QTest::keyClick(input, Qt::Key_Return);
                break;
            case Leave::Compute:
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
            QApplication::processEvents();
            if (input->hasFocus()) {
                pressTab(input);
                QApplication::processEvents();
            }
            ASSERT_EQ(env.messages.requests.size(), before + step.told) << messagesSince(before);
            if (step.told == 0)
                continue;
            EXPECT_EQ(messagesSince(before), "'" + typed.toStdString() + "' is not a valid floating point value.");
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(env.messages.requests.size(), before + 1) << "the compute tells no more";
            EXPECT_EQ(sum->text(), "") << "nothing computed beside a text that is no number";
        }
        typeInto(input, QStringLiteral("7"));
        pressTab(input);
        QApplication::processEvents();
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(sum->text(), "21") << "7 + 7 + 7, once every input holds a number again";
}

// Where "," is the decimal separator (German), "2,5" typed key by key is two
// and a half and "1.000" a thousand, in a field and in a spin box alike; "1,5"
// in a box of whole numbers is a number, but none it takes.
TEST_F(SheetFrame, InAGermanLocaleTheCommaIsTheDecimalSeparatorAndThePointGroups)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
    {
        SheetCalculator w;
        showActive(w);
        typeInto(f(w, "AirEdit"), QStringLiteral("2,5"));
        EXPECT_EQ(*w.sheet()["AirEdit"], 2.5L);
        EXPECT_EQ(f(w, "SpreadEdit")->text(), "2,5");
        typeInto(f(w, "DepthEdit"), QStringLiteral("1.000"));
        EXPECT_EQ(*w.sheet()["DepthEdit"], 1000);
        EXPECT_EQ(f(w, "PressureEdit")->text(), "10000,00");
        pressTab(f(w, "DepthEdit"));
        QApplication::processEvents();
        EXPECT_EQ(messagesSince(0), "");
    }
    CountCalculator w;
    showActive(w);
    auto *spin = w.findChild<NumericSpinBox *>(QStringLiteral("CountSpin"));
    typeInto(spin, QStringLiteral("1.000"));
    EXPECT_EQ(spin->value(), 1000);
    EXPECT_EQ(f(w, "TwiceEdit")->text(), "2000");
    typeInto(spin, QStringLiteral("1,5"));
    EXPECT_EQ(spin->text(), "1,5");
    EXPECT_EQ(f(w, "TwiceEdit")->text(), "");
    pressTab(spin);
    QApplication::processEvents();
    EXPECT_TRUE(QString::fromStdString(messagesSince(0)).startsWith(QStringLiteral("The count must be between 1 and")))
        << messagesSince(0);
}

// ---- A compute that solves for one of its fields ---------------------------------------------------

constexpr Field SolverFields[] = {
    {.name = "PriceEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .start = -1},
    {.name = "CountEdit", .rect = {140, 36, 100, 22}, .decimals = 0, .min = 1, .max = 1000, .start = -1},
    {.name = "TotalEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e6, .start = -1},
    {.name = "TaxEdit", .rect = {140, 88, 100, 22}, .kind = Kind::Result},
};
constexpr Item SolverChoices[] = {
    {.name = "PriceItem", .caption = "Price:", .rect = {8, 10, 120, 20}},
    {.name = "CountItem", .caption = "Count:", .rect = {8, 36, 120, 20}},
    {.name = "TotalItem", .caption = "Total:", .rect = {8, 62, 120, 20}},
};
constexpr Control SolverControls[] = {
    {.kind = ControlKind::Radios, .name = "UnknownGroup", .rect = {0, 0, 130, 90}, .buttons = SolverChoices,
     .start = 2},
    {.kind = ControlKind::Spin, .name = "TaxSpin", .rect = {140, 114, 60, 22}, .min = 0, .max = 50, .start = 10},
    {.kind = ControlKind::Check, .name = "HalfCheck", .rect = {210, 114, 100, 22}, .caption = "Half"},
};
constexpr design::Button SolverButtons[] = {{.name = "SolveBtn", .caption = "&Solve", .rect = {8, 140, 80, 26}}};
constexpr Note SolverNotes[] = {{.name = "SolvesNote", .text = "", .rect = {100, 140, 200, 22}}};
constexpr Unknown SolverUnknowns[] = {
    {.field = "PriceEdit", .choice = "PriceItem"},
    {.field = "CountEdit", .choice = "CountItem"},
    {.field = "TotalEdit", .choice = "TotalItem"},
};

// Price times count is the total; the Solve finds the one chosen, and the tax
// on the total. A new tax rate brings the tax up to date (the Solve again); the
// half box halves the tax alone; the note names what the Solve finds.
void solvePriceCountTotal(Sheet &s)
{
    switch (s.index(QStringLiteral("UnknownGroup"))) {
    case 0: s.set("PriceEdit", s["TotalEdit"] / s["CountEdit"]); break;
    case 1: s.set("CountEdit", s["TotalEdit"] / s["PriceEdit"]); break;
    default: s.set("TotalEdit", s["PriceEdit"] * s["CountEdit"]); break;
    }
    s.set("TaxEdit", s["TotalEdit"] * Number(s.index(QStringLiteral("TaxSpin"))) / 100);
}

class SolverCalculator : public CalculatorFrame {
public:
    SolverCalculator()
        : CalculatorFrame(nullptr, smallWindow("Solver",
                                               Design{.fields = SolverFields, .notes = SolverNotes,
                                                      .buttons = SolverButtons, .controls = SolverControls,
                                                      .unknowns = SolverUnknowns},
                                               "SolveBtn"))
    {
        onCompute("SolveBtn", solvePriceCountTotal);
        onChange("TaxSpin", solvePriceCountTotal);
        onChange("HalfCheck", [](Sheet &s) { s.set("TaxEdit", s["TaxEdit"] / 2); });
        onChange("UnknownGroup", [](Sheet &s) {
            s.setText(QStringLiteral("SolvesNote"), QStringLiteral("Solves for ") + s.text(QStringLiteral("UnknownGroup")));
        });
    }
};

TEST_F(SheetFrame, ASolveForOneOfItsFieldsKeepsItsResultOnlyWhileItsInputsStand)
{
    SolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    auto choose = [&w](const char *item) {
        auto *radio = w.findChild<QRadioButton *>(QString::fromLatin1(item));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked()) << item;
    };
    typeInto(f(w, "PriceEdit"), QStringLiteral("2.5"));
    typeInto(f(w, "CountEdit"), QStringLiteral("4"));
    solve->click();
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");

    // Choosing what to solve next changes no value: the figures stay, and the
    // count solved back from them is the one typed.
    choose("CountItem");
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("SolvesNote"))->text(), "Solves for Count:");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    // The solved field emptied names it the unknown: the tax found beside it
    // stays, and a Solve brings the count back.
    emptyField(f(w, "CountEdit"));
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");

    // A new tax rate whose handler brings every result up to date: they stay,
    // as it wrote them.
    auto *tax = w.findChild<QSpinBox *>(QStringLiteral("TaxSpin"));
    tax->setFocus();
    QTest::keyClick(tax, Qt::Key_Up);
    EXPECT_EQ(tax->value(), 11);
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.10");

    // A handler that writes only part of them leaves none standing.
    QTest::mouseClick(w.findChild<QCheckBox *>(QStringLiteral("HalfCheck")), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "");

    // An input typed after a Solve: what it found from the old value goes.
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    typeInto(f(w, "PriceEdit"), QStringLiteral("5"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "");

    // An input emptied names the unknown: the figures stay beside it, and the
    // Solve for it, once chosen, finds it back.
    solve->click();
    ASSERT_EQ(f(w, "CountEdit")->text(), "2");
    emptyField(f(w, "PriceEdit"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "2");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    choose("PriceItem");
    solve->click();
    EXPECT_EQ(f(w, "PriceEdit")->text(), "5.00");
    EXPECT_EQ(f(w, "CountEdit")->text(), "2");
}

// The same solve chosen by a run of check boxes of which one at most is ticked.
constexpr Field BoxSolverFields[] = {
    {.name = "PriceEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .start = -1},
    {.name = "CountEdit", .rect = {140, 36, 100, 22}, .decimals = 0, .min = 1, .max = 1000, .start = -1},
    {.name = "TotalEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e6, .start = -1},
};
constexpr Control BoxSolverBoxes[] = {
    {.kind = ControlKind::Check, .name = "PriceCk", .rect = {8, 10, 120, 20}, .caption = "Price"},
    {.kind = ControlKind::Check, .name = "CountCk", .rect = {8, 36, 120, 20}, .caption = "Count"},
    {.kind = ControlKind::Check, .name = "TotalCk", .rect = {8, 62, 120, 20}, .start = 1, .caption = "Total"},
};
constexpr OneTicked BoxSolverRuns[] = {{.boxes = {"PriceCk", "CountCk", "TotalCk"}}};
constexpr Unknown BoxSolverUnknowns[] = {
    {.field = "PriceEdit", .choice = "PriceCk"},
    {.field = "CountEdit", .choice = "CountCk"},
    {.field = "TotalEdit", .choice = "TotalCk"},
};

class BoxSolverCalculator : public CalculatorFrame {
public:
    // `solveFollowsInputs` false: Solve is a plain button, whose figures stay
    // whatever changes after it (as a window must not do).
    explicit BoxSolverCalculator(bool solveFollowsInputs = true)
        : CalculatorFrame(nullptr, smallWindow("Box Solver",
                                               Design{.fields = BoxSolverFields, .buttons = SolverButtons,
                                                      .controls = BoxSolverBoxes, .unknowns = BoxSolverUnknowns,
                                                      .oneTicked = BoxSolverRuns},
                                               "SolveBtn"))
    {
        const auto solve = [](Sheet &s) {
            if (s.isOn(QStringLiteral("PriceCk")))
                s.set("PriceEdit", s["TotalEdit"] / s["CountEdit"]);
            else if (s.isOn(QStringLiteral("CountCk")))
                s.set("CountEdit", s["TotalEdit"] / s["PriceEdit"]);
            else if (s.isOn(QStringLiteral("TotalCk")))
                s.set("TotalEdit", s["PriceEdit"] * s["CountEdit"]);
        };
        if (solveFollowsInputs)
            onCompute("SolveBtn", solve);
        else
            onClick("SolveBtn", solve);
    }
};

TEST_F(SheetFrame, ASolveChosenByATickedBoxKeepsItsResultWhileOnlyTheChoiceChanges)
{
    BoxSolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    auto box = [&w](const char *name) { return w.findChild<QCheckBox *>(QString::fromLatin1(name)); };
    typeInto(f(w, "PriceEdit"), QStringLiteral("2.5"));
    typeInto(f(w, "CountEdit"), QStringLiteral("4"));
    solve->click();
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");

    // Ticking another box chooses what to solve next: the figures stay, by
    // mouse and by Space alike.
    QTest::mouseClick(box("CountCk"), Qt::LeftButton, {}, QPoint(6, box("CountCk")->height() / 2));
    ASSERT_TRUE(box("CountCk")->isChecked());
    EXPECT_FALSE(box("TotalCk")->isChecked());
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    box("PriceCk")->setFocus();
    QTest::keyClick(box("PriceCk"), Qt::Key_Space);
    ASSERT_TRUE(box("PriceCk")->isChecked());
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    // The count solved back from the figures is the one typed.
    QTest::mouseClick(box("CountCk"), Qt::LeftButton, {}, QPoint(6, box("CountCk")->height() / 2));
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");

    // An input typed after the Solve: the count found from the old price goes.
    typeInto(f(w, "PriceEdit"), QStringLiteral("5"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");

    // The battery passes it, and catches a Solve whose figures stay beside an
    // emptied input.
    checkSolvedFields(w, env);
    BoxSolverCalculator stale(false);
    showActive(stale);
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        checkSolvedFields(stale, env);
    }
    QStringList caught;
    for (int i = 0; i < failures.size(); ++i)
        caught << QString::fromUtf8(failures.GetTestPartResult(i).message()).section(QLatin1Char('\n'), -2);
    EXPECT_TRUE(caught.join(QLatin1Char('|')).contains(QStringLiteral("figures of the Solve for TotalEdit beside a changed PriceEdit")))
        << caught.join(QLatin1Char('|')).toStdString();
}

// A length in feet and inches, a width and the area: the Solve finds the one
// left empty (the area when none is).
constexpr Field AreaSolverFields[] = {
    {.name = "FeetEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .start = -1},
    {.name = "InchesEdit", .rect = {250, 10, 60, 22}, .min = 0, .max = 12, .start = -1},
    {.name = "WidthEdit", .rect = {140, 36, 100, 22}, .min = 0, .max = 1000, .start = -1},
    {.name = "AreaEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e5, .start = -1},
};
constexpr Unknown AreaSolverUnknowns[] = {
    {.field = "FeetEdit", .with = "InchesEdit"},
    {.field = "WidthEdit"},
    {.field = "AreaEdit"},
};

void solveLengthWidthArea(Sheet &s)
{
    const long double length = s["FeetEdit"].valueOr(0) + s["InchesEdit"].valueOr(0) / 12;
    const long double width = s["WidthEdit"].valueOr(0), area = s["AreaEdit"].valueOr(0);
    if (length != 0 && width != 0) {
        s.set("AreaEdit", length * width);
    } else if (width != 0 && area != 0) {
        const long double feet = std::trunc(area / width);
        s.set("FeetEdit", feet);
        s.set("InchesEdit", (area / width - feet) * 12);
    } else if (length != 0 && area != 0) {
        s.set("WidthEdit", area / length);
    }
}

class AreaSolverCalculator : public CalculatorFrame {
public:
    AreaSolverCalculator()
        : CalculatorFrame(nullptr, smallWindow("Area Solver",
                                               Design{.fields = AreaSolverFields, .buttons = SolverButtons,
                                                      .unknowns = AreaSolverUnknowns},
                                               "SolveBtn"))
    {
        onCompute("SolveBtn", solveLengthWidthArea);
    }
};

TEST_F(SheetFrame, AQuantityInTwoFieldsLeftEmptyIsSolvedWithBoth)
{
    AreaSolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    typeInto(f(w, "FeetEdit"), QStringLiteral("10"));
    typeInto(f(w, "InchesEdit"), QStringLiteral("6"));
    typeInto(f(w, "WidthEdit"), QStringLiteral("2"));
    solve->click();
    EXPECT_EQ(f(w, "AreaEdit")->text(), "21.00");
    // An area typed, the length emptied: the length in feet and inches.
    typeInto(f(w, "AreaEdit"), QStringLiteral("43"));
    emptyField(f(w, "FeetEdit"));
    emptyField(f(w, "InchesEdit"));
    solve->click();
    EXPECT_EQ(f(w, "FeetEdit")->text(), "21.00");
    EXPECT_EQ(f(w, "InchesEdit")->text(), "6.00");
    typeInto(f(w, "WidthEdit"), QStringLiteral("3"));
    EXPECT_EQ(f(w, "FeetEdit")->text(), "") << "found from the old width";
    EXPECT_EQ(f(w, "InchesEdit")->text(), "");
    checkSolvedFields(w, env);
}

} // namespace
