// The calculator frame's grid of text cells and the typed-text rule of a
// line, tested once for all calculators through a small window: what the
// grid shows and which row is current are on the sheet, the user moves the
// row with the mouse and the arrows, Tab leaves it, and its cells take no
// typing; a line's rule rewrites or refuses what the user types, telling a
// refusal where its row gives a message.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace frame_grid_typed {

using namespace velmar::design;

// A mark: "A", "B" or "C", a "+" after it; the first letter in upper case.
bool markTyped(QString &text, int &, const QString &)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    static const QStringList marks{"A", "A+", "B", "B+", "C", "C+"};
    return text.isEmpty() || marks.contains(text);
}

// A code of digits and single blanks: a doubled blank closes up (the caret
// with it), anything else typed at the end is refused; deleting is taken.
bool codeTyped(QString &text, int &caret, const QString &before)
{
    if (text.size() < before.size())
        return true;
    const qsizetype at = text.indexOf(QStringLiteral("  "));
    if (at >= 0) {
        text.remove(at, 1);
        caret = std::min(caret - 1, int(text.size()));
    }
    return text.isEmpty() || text.back().isDigit() || text.back() == QLatin1Char(' ');
}

constexpr Control GridControls[] = {
    Line{.name = "MarkEdit", .rect = {8, 8, 60, 24}, .maxLength = 2, .hint = "Type a mark",
         .refusal = "That is no mark.", .typed = markTyped},
    Line{.name = "CodeEdit", .rect = {80, 8, 120, 24}, .typed = codeTyped},
    Grid{.name = "MarkGrid", .rect = {8, 40, 229, 112}, .rows = 5, .hint = "The marks given",
         .itemHeight = 20, .columns = 3},
    Line{.name = "AfterEdit", .rect = {8, 160, 60, 24}},
    Line{.name = "DigitsEdit", .rect = {80, 160, 60, 24}, .maxLength = 4, .pattern = "[0-9]*",
         .what = "The code"},
};
constexpr design::Button GridButtons[] = {
    {.name = "AddBtn", .caption = "&Add", .rect = {250, 192, 80, 24}},
    {.name = "TakeBtn", .caption = "&Take", .rect = {250, 224, 80, 24}},
};

FrameOptions gridOptions()
{
    return smallWindowOptions(QStringLiteral("Marks"), QStringLiteral("Mark"),
                              {.buttons = GridButtons, .controls = GridControls});
}

// Add writes the mark typed into the grid's next row; Take and a change of
// the current row tell what the handlers see of the grid.
class GridCalculator : public CalculatorFrame {
public:
    GridCalculator()
        : CalculatorFrame(nullptr, gridOptions())
    {
        buttonControl("AddBtn").onClick([this](Sheet &s) {
            s.setCell("MarkGrid", added, 0, s.text("MarkEdit"));
            s.setCell("MarkGrid", added, 1, QString::number(added + 1));
            s.setCell("MarkGrid", added, 2, QStringLiteral("kept"));
            ++added;
        });
        buttonControl("TakeBtn").onClick([this](Sheet &s) {
            const int row = s.index("MarkGrid");
            seen << QStringLiteral("take %1: %2 %3").arg(row).arg(s.cell("MarkGrid", row, 0), s.cell("MarkGrid", row, 1));
        });
        grid("MarkGrid").onChange([this](Sheet &s) { seen << QStringLiteral("row %1").arg(s.index("MarkGrid")); });
    }
    int added = 0;
    QStringList seen;
};

class FrameGridTyped : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
    GridCalculator w;

    void SetUp() override { showActive(w); }

    template <class T>
    T *child(const char *name)
    {
        auto *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QTableWidget *grid() { return child<QTableWidget>("MarkGrid"); }
    QLineEdit *line(const char *name) { return child<QLineEdit>(name); }
    // Types a mark and adds it with the button, as the user does.
    void add(const QString &mark)
    {
        line("MarkEdit")->setFocus();
        line("MarkEdit")->selectAll();
        QTest::keyClicks(line("MarkEdit"), mark);
        child<QPushButton>("AddBtn")->click();
    }
    QRect rowRect(int row) { return grid()->visualRect(grid()->model()->index(row, 1)); }
};

// ---- The grid --------------------------------------------------------------------------------------

TEST_F(FrameGridTyped, AGridShowsTheCellsAHandlerWritesAndItsRowsAsTheRowAsks)
{
    QTableWidget *g = grid();
    EXPECT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->columnCount(), 3);
    EXPECT_TRUE(g->horizontalHeader()->isHidden()) << "no fixed row";
    EXPECT_TRUE(g->verticalHeader()->isHidden()) << "no fixed column";
    EXPECT_EQ(g->rowHeight(3), 20);
    EXPECT_EQ(g->toolTip(), "The marks given");
    EXPECT_EQ(g->currentRow(), 0);

    add("a");
    add("b+");
    ASSERT_NE(g->item(1, 0), nullptr);
    EXPECT_EQ(g->item(0, 0)->text(), "A");
    EXPECT_EQ(g->item(1, 0)->text(), "B+");
    EXPECT_EQ(g->item(1, 1)->text(), "2");
    EXPECT_EQ(w.sheet().cell("MarkGrid", 1, 2), "kept");
    EXPECT_EQ(w.sheet().cell("MarkGrid", 4, 2), "") << "a row not written is empty";
    EXPECT_TRUE(w.seen.isEmpty()) << "a handler's write moves no row: " << w.seen.join('|').toStdString();
}

TEST_F(FrameGridTyped, AClickAndTheArrowsMoveTheWholeRowAndTheSheetSeesIt)
{
    add("a");
    add("b");
    add("c");
    QTableWidget *g = grid();

    // A click on the second row's middle cell: the row is current and chosen whole.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowRect(1).center());
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(g->selectionModel()->isRowSelected(1, {})) << "the whole row";
    EXPECT_EQ(w.seen, QStringList{"row 1"});
    child<QPushButton>("TakeBtn")->click();
    EXPECT_EQ(w.seen.value(1), "take 1: B 2");

    // The arrows move the row, one at a time.
    w.seen.clear();
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(w.seen, (QStringList{"row 2", "row 3", "row 2"}));
    child<QPushButton>("TakeBtn")->click();
    EXPECT_EQ(w.seen.value(3), "take 2: C 3");
    // Sideways the row stays.
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_TRUE(g->selectionModel()->isRowSelected(2, {}));
}

TEST_F(FrameGridTyped, TabLeavesTheGridAndItsCellsTakeNoTyping)
{
    add("a");
    QTableWidget *g = grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowRect(0).center());
    ASSERT_EQ(QApplication::focusWidget(), g);

    // Letters, F2, Enter and a double click change no cell.
    QTest::keyClicks(g, QStringLiteral("zz"));
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClick(g, Qt::Key_Return);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, rowRect(0).center());
    EXPECT_EQ(g->item(0, 0)->text(), "A");
    EXPECT_EQ(g->item(0, 1)->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), g) << "no editor opened in a cell";

    // Tab goes on to the next control, not to the next cell; Shift+Tab comes back.
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), line("AfterEdit"));
    QTest::keyClick(line("AfterEdit"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(g->currentRow(), 0);
}

// ---- A line's typed-text rule ---------------------------------------------------------------------

TEST_F(FrameGridTyped, ALinesRuleRewritesWhatIsTypedAndRefusesWhatItDoesNotTakeTellingAtOnce)
{
    QLineEdit *mark = line("MarkEdit");
    mark->setFocus();
    QTest::keyClicks(mark, QStringLiteral("b"));
    EXPECT_EQ(mark->text(), "B") << "rewritten as typed";
    QTest::keyClicks(mark, QStringLiteral("+"));
    EXPECT_EQ(mark->text(), "B+");
    EXPECT_TRUE(env.messages.requests.empty());

    // A key past the line's most characters is told of too.
    QTest::keyClicks(mark, QStringLiteral("+"));
    EXPECT_EQ(mark->text(), "B+");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "That is no mark.");
    env.messages.requests.clear();

    // Refused: the text stays, the message comes at once (the key is gone).
    QTest::keyClick(mark, Qt::Key_Backspace);
    QTest::keyClicks(mark, QStringLiteral("x"));
    EXPECT_EQ(mark->text(), "B");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "That is no mark.");

    // Deleting that would leave no mark is refused too.
    mark->setCursorPosition(1);
    QTest::keyClicks(mark, QStringLiteral("+"));
    mark->setCursorPosition(1);
    QTest::keyClick(mark, Qt::Key_Backspace);
    EXPECT_EQ(mark->text(), "B+") << "\"+\" alone is no mark";
    EXPECT_EQ(env.messages.requests.size(), 2u);
}

TEST_F(FrameGridTyped, ALinesRuleClosesUpADoubledBlankAndRefusesAStrayCharacterSilently)
{
    QLineEdit *code = line("CodeEdit");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("12 "));
    QTest::keyClick(code, Qt::Key_Space);
    EXPECT_EQ(code->text(), "12 ") << "the doubled blank closes up";
    EXPECT_EQ(code->cursorPosition(), 3);
    QTest::keyClicks(code, QStringLiteral("7x."));
    EXPECT_EQ(code->text(), "12 7") << "a letter and a point typed at the end are refused";
    // Deleting is always taken, even where it leaves a stray character at the end.
    code->setText(QStringLiteral("12a7"));
    code->end(false);
    QTest::keyClick(code, Qt::Key_Backspace);
    EXPECT_EQ(code->text(), "12a");
    EXPECT_TRUE(env.messages.requests.empty()) << "a line without a refusal message tells nothing";
}

// A line's most characters cut nothing: a paste or keys past them are kept
// whole (a shorter number than the one copied would be taken for it), no box
// opens while it is typed, and the line tells once, when it is left or on
// Enter, how many characters it takes; the line's other rules still hold.
TEST_F(FrameGridTyped, ALineKeepsAPasteOrKeysPastItsLengthAndTellsOnLeaving)
{
    QLineEdit *digits = line("DigitsEdit");
    digits->setFocus();
    const auto paste = [&](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(digits, QKeySequence::Paste);
    };
    paste(QStringLiteral("12345"));
    EXPECT_EQ(digits->text(), "12345") << "not cut to 1234, nor refused";
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while typing";
    EXPECT_TRUE(w.sheet().isTooLong(QStringLiteral("DigitsEdit")));
    pressTab(digits);
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The code takes at most 4 characters.");
    digits->setFocus(Qt::TabFocusReason);
    pressTab(digits);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 1u) << "once for a text";

    // Keys past the limit go in too, and Enter tells of them.
    digits->setFocus();
    digits->selectAll();
    QTest::keyClicks(digits, QStringLiteral("987654"));
    EXPECT_EQ(digits->text(), "987654");
    EXPECT_EQ(env.messages.requests.size(), 1u);
    QTest::keyClick(digits, Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "The code takes at most 4 characters.");
    // Mended, nothing more is told; the line's pattern still refuses a letter.
    QTest::keyClick(digits, Qt::Key_Backspace);
    QTest::keyClick(digits, Qt::Key_Backspace);
    EXPECT_FALSE(w.sheet().isTooLong(QStringLiteral("DigitsEdit")));
    pressTab(digits);
    QApplication::processEvents();
    EXPECT_EQ(env.messages.requests.size(), 2u);
    digits->setFocus();
    digits->selectAll();
    paste(QStringLiteral("7a"));
    EXPECT_EQ(digits->text(), "9876") << "the line's pattern still refuses a letter";
    // The typed-text rule of a line with a limit keeps telling a refused change.
    line("MarkEdit")->setFocus();
    QTest::keyClicks(line("MarkEdit"), QStringLiteral("a"));
    QGuiApplication::clipboard()->setText(QStringLiteral("+++"));
    QTest::keySequence(line("MarkEdit"), QKeySequence::Paste);
    EXPECT_EQ(line("MarkEdit")->text(), "A");
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_EQ(env.messages.requests[2].text, "That is no mark.");
}

} // namespace frame_grid_typed
