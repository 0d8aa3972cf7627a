// The calculator frame on the sheet, tested once for all calculators through a
// small window: its control kinds, what a handler writes and the messages it
// asks for, checks between fields, linked fields and compute buttons.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"
#include "core/sheet_test_window_testing.h"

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
using namespace velmar::testing::sheet_window;

namespace {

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
    CheckBox{.name = "WidthCk", .rect = {8, 44, 120, 22}, .caption = "Width"},
    CheckBox{.name = "LengthCk", .rect = {8, 70, 120, 22}, .ticked = true, .caption = "Length"},
    CheckBox{.name = "DepthCk", .rect = {8, 96, 120, 22}, .caption = "Depth"},
    // Not of the run: the rule leaves it alone.
    CheckBox{.name = "RoundCk", .rect = {8, 122, 120, 22}, .caption = "Round"},
};
constexpr OneTicked SolveForRuns[] = {{.boxes = {"WidthCk", "LengthCk", "DepthCk"}}};

class SolveForCalculator : public CalculatorFrame {
public:
    SolveForCalculator()
        : CalculatorFrame(nullptr,
                          smallWindow("Solve For", Design{.controls = SolveForBoxes, .oneTicked = SolveForRuns}))
    {
        // The window's own handler sees the run as the rule has left it.
        checkBox("WidthCk").onClick([this](Sheet &s) { seenByHandler = ticked(s); });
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
            if (velmar::testing::controlAs<QCheckBox>(*this, box)->isChecked())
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

// Closing a window writes its settings and its place in one write of the
// settings file; closing it again unchanged writes nothing.
TEST_F(SheetFrame, ClosingWritesTheSettingsAndThePlaceInOneWrite)
{
    SheetCalculator w;
    showActive(w);
    w.setGeometry(70, 80, 520, 330);
    w.findChild<QListWidget *>(QStringLiteral("FruitList"))->item(1)->setSelected(true);
    const QString fruits = w.report().clipboardLines().filter(QStringLiteral("Fruits")).join(QString());
    quint64 before = IniFile::writeCount();
    w.reject();
    QApplication::processEvents();
    EXPECT_EQ(IniFile::writeCount() - before, 1u);
    const IniFile ini(IniFileName);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Location"), QStringLiteral("ConcreteWidth"), 0), 520);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Location"), QStringLiteral("ConcreteLeft"), 0), w.x());
    EXPECT_TRUE(ini.readString(QStringLiteral("Sheet"), QStringLiteral("Fruits"), QString()).contains('1')) << fruits.toStdString();

    showActive(w);
    before = IniFile::writeCount();
    w.reject();
    QApplication::processEvents();
    EXPECT_EQ(IniFile::writeCount() - before, 0u);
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

} // namespace
