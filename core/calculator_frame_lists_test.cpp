// The calculator frame's steps of lists and choices, tested once for all
// calculators through a small window: lists scrolled together, a type-ahead
// list's search on the sheet, the cursor of a list of several choices, entries
// an opener gives, entries in columns of their own widths, and a control sized
// to what it shows.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include "platform/incremental_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>

using namespace velmar;
using namespace velmar::testing;

namespace frame_lists {

using namespace velmar::design;

constexpr const char *const Terms[] = {"ampere",  "becquerel", "candela", "coulomb", "farad",   "gray",
                                       "henry",   "hertz",     "joule",   "kelvin",  "lumen",   "lux",
                                       "metre",   "mole",      "newton",  "ohm",     "pascal",  "radian",
                                       "second",  "siemens",   "sievert", "tesla",   "volt",    "watt"};
constexpr const char *const Symbols[] = {"A",  "Bq", "cd", "C",  "F",  "Gy", "H", "Hz", "J", "K", "lm", "lx",
                                         "m",  "mol", "N", "Ohm (a name wider than its list)", "Pa", "rad", "s",
                                         "S",  "Sv", "T", "V", "W"};
constexpr const char *const Fruits[] = {"apple", "apricot", "banana", "cherry", "fig",   "grape",  "lemon",
                                        "lime",  "mango",   "melon",  "olive",  "peach", "pear",   "plum"};
// Three narrow entries, then wide ones: the first column is narrow.
constexpr const char *const Places[] = {"Ayr",         "Bo",          "Cork",
                                        "Dunedin Bay", "Edinburgh",   "Fredericton",
                                        "Gothenburg",  "Halifax Town", "Invercargill"};

constexpr Control ListControls[] = {
    // Rows side by side (the second with an entry wider than it), each finding typed letters.
    List{.name = "TermList", .rect = {8, 8, 150, 64}, .items = Terms, .typeAhead = true},
    List{.name = "SymbolList", .rect = {160, 8, 80, 64}, .items = Symbols, .typeAhead = true},
    // Its search shown by the window: quiet, and Esc chooses no entry.
    List{.name = "FruitList", .rect = {8, 80, 150, 64}, .items = Fruits, .typeAhead = true,
         .quiet = true, .escapeClears = true},
    MultiList{.name = "BasketList", .rect = {250, 8, 150, 90}, .items = Fruits, .opensEmpty = true},
    // Filled by the opener.
    Choice{.name = "PlaceBox", .rect = {250, 110, 150, 24}},
    List{.name = "PlaceList", .rect = {8, 150, 300, 64}, .items = Places,
         .columns = FittedColumns},
    // A choice that takes typing too.
    Choice{.name = "FruitBox", .rect = {250, 140, 150, 24}, .items = Fruits, .editable = true},
};
constexpr Note ListNotes[] = {
    {.name = "Display", .text = "Pair", .rect = {320, 150, 60, 24}, .wraps = false},
};
constexpr design::Button ListButtons[] = {
    {.name = "ForgetBtn", .caption = "&Forget", .rect = {410, 8, 80, 24}},
    {.name = "CursorBtn", .caption = "C&ursor", .rect = {410, 40, 80, 24}},
    {.name = "RefillBtn", .caption = "&Refill", .rect = {410, 72, 80, 24}},
    {.name = "LongBtn", .caption = "&Long", .rect = {410, 104, 80, 24}},
};

FrameOptions listOptions()
{
    return smallWindowOptions(QStringLiteral("Lists"), QStringLiteral("List"),
                              {.notes = ListNotes, .buttons = ListButtons, .controls = ListControls});
}

// What each handler saw, in the order they ran.
class ListCalculator : public CalculatorFrame {
public:
    ListCalculator()
        : CalculatorFrame(nullptr, listOptions())
    {
        list("TermList").scrollWith(list("SymbolList"));
        list("FruitList").onEdit([this](Sheet &s) {
            seen << QStringLiteral("search \"%1\" at %2").arg(s.search("FruitList"), s.text("FruitList"));
        });
        buttonControl("ForgetBtn").onClick([](Sheet &s) { s.forgetSearch("FruitList"); });
        list("BasketList").onChange([this](Sheet &s) {
            seen << QStringLiteral("cursor %1 chosen %2").arg(s.caret("BasketList")).arg(s.chosen("BasketList").size());
        });
        buttonControl("CursorBtn").onClick([](Sheet &s) { s.setCaret("BasketList", 2); });
        choice("PlaceBox").onEntries([this](Sheet &s) {
            seen << QStringLiteral("entries %1 at %2").arg(s.items("PlaceBox").join(',')).arg(s.index("PlaceBox"));
        });
        list("PlaceList").onEntries([this](Sheet &s) {
            seen << QStringLiteral("entries %1 at %2").arg(s.items("PlaceList").size()).arg(s.text("PlaceList"));
        });
        buttonControl("RefillBtn").onClick([](Sheet &s) {
            s.setItems("PlaceBox", {QStringLiteral("Lima")}, 0);
            s.setItems("PlaceList", {QStringLiteral("Quito")}, 0);
        });
        buttonControl("LongBtn").onClick(
            [](Sheet &s) { s.setText("Display", QStringLiteral("A pair far wider than its place")); });
    }
    QStringList seen;
};

class FrameLists : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
    ListCalculator w;

    void SetUp() override { showActive(w); }

    template <class T = QListWidget>
    T *child(const char *name)
    {
        auto *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// ---- Lists scrolled together ---------------------------------------------------------------------

TEST_F(FrameLists, ListsScrolledTogetherKeepTheirRowsLevelWhicheverTheUserMoves)
{
    auto *terms = child("TermList");
    auto *symbols = child("SymbolList");
    terms->setFocus();
    QTest::keyClick(terms, Qt::Key_End);
    ASSERT_GT(terms->verticalScrollBar()->value(), 0);
    EXPECT_EQ(symbols->verticalScrollBar()->value(), terms->verticalScrollBar()->value());
    EXPECT_EQ(symbols->visualItemRect(symbols->item(23)).top(), terms->visualItemRect(terms->item(23)).top());

    // A type-ahead find in the other scrolls both, and so does its Home.
    symbols->setFocus();
    QTest::keyClicks(symbols, QStringLiteral("m"));
    EXPECT_EQ(symbols->currentRow(), 12);
    EXPECT_EQ(symbols->visualItemRect(symbols->item(12)).top(), 0);
    EXPECT_EQ(terms->visualItemRect(terms->item(12)).top(), 0);
    QTest::keyClick(symbols, Qt::Key_Home);
    EXPECT_EQ(terms->verticalScrollBar()->value(), 0);
    // No scroll bar across the foot takes a row's height from one list only.
    EXPECT_FALSE(symbols->horizontalScrollBar()->isVisible());
}

// ---- Type-ahead lists ----------------------------------------------------------------------------

TEST_F(FrameLists, ATypeAheadListsSearchIsOnTheSheetAndItsFoundEntryStandsAtItsTop)
{
    auto *fruits = child<IncrementalListBox>("FruitList");
    fruits->setFocus();
    QTest::keyClicks(fruits, QStringLiteral("me"));
    EXPECT_EQ(w.seen, (QStringList{"search \"m\" at mango", "search \"me\" at melon"}));
    EXPECT_EQ(fruits->visualItemRect(fruits->currentItem()).top(), 0) << "the entry found stands at the top";
    QTest::keyClick(fruits, Qt::Key_Backspace);
    EXPECT_EQ(w.seen.value(2), "search \"m\" at mango");

    // A handler forgets the search: the next letter starts a new one.
    child<QPushButton>("ForgetBtn")->click();
    EXPECT_EQ(fruits->searchString(), "");
    QTest::keyClicks(fruits, QStringLiteral("l"));
    EXPECT_EQ(fruits->currentItem()->text(), "lemon") << "not \"ml\"";

    // Esc in a list whose row says so: no entry chosen, the search forgotten
    // (at its release), the window open.
    w.seen.clear();
    QTest::keyClick(fruits, Qt::Key_Escape);
    EXPECT_EQ(fruits->currentRow(), -1);
    EXPECT_EQ(w.seen, QStringList{"search \"\" at "});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fruits->beepsOnNoMatch()) << "a quiet row";

    // Otherwise Esc goes on to the window: its Cancel.
    auto *terms = child<IncrementalListBox>("TermList");
    EXPECT_TRUE(terms->beepsOnNoMatch());
    terms->setFocus();
    QTest::keyClick(terms, Qt::Key_Escape);
    EXPECT_EQ(terms->currentRow(), 0) << "the entry stays chosen";
    EXPECT_FALSE(w.isVisible());
}

// ---- The cursor of a list of several choices -----------------------------------------------------

TEST_F(FrameLists, AHandlerMovesTheCursorOfAListOfSeveralWithoutChoosingAndReadsWhereTheUserLeftIt)
{
    auto *basket = child("BasketList");
    child<QPushButton>("CursorBtn")->click();
    EXPECT_EQ(basket->currentRow(), 2);
    EXPECT_TRUE(basket->selectedItems().isEmpty()) << "the entry under the cursor is not chosen";
    basket->setFocus();
    QTest::keyClick(basket, Qt::Key_Space);
    EXPECT_EQ(w.seen, QStringList{"cursor 2 chosen 1"});
    QTest::mouseClick(basket->viewport(), Qt::LeftButton, {}, basket->visualItemRect(basket->item(0)).center());
    EXPECT_EQ(w.seen.value(1), "cursor 0 chosen 2");
    child<QPushButton>("CursorBtn")->click();
    EXPECT_EQ(basket->currentRow(), 2);
    EXPECT_EQ(basket->selectedItems().size(), 2) << "moving the cursor keeps what is chosen";
}

// ---- Entries an opener gives ---------------------------------------------------------------------

TEST_F(FrameLists, EntriesTheOpenerGivesReachTheHandlerOnTheSheetAndAHandlersOwnDoNot)
{
    // The opener fills the window's place box and list after making it.
    child<QComboBox>("PlaceBox")->addItems({QStringLiteral("Oslo"), QStringLiteral("Rome")});
    child("PlaceList")->addItems({QStringLiteral("Oslo"), QStringLiteral("Rome")});
    EXPECT_EQ(w.seen, (QStringList{"entries Oslo,Rome at 0", "entries 11 at Ayr"}));
    EXPECT_EQ(w.sheet().items("PlaceBox"), (QStringList{"Oslo", "Rome"}));

    child<QPushButton>("RefillBtn")->click();
    EXPECT_EQ(child<QComboBox>("PlaceBox")->currentText(), "Lima");
    EXPECT_EQ(child("PlaceList")->count(), 1);
    EXPECT_EQ(w.seen.size(), 2) << w.seen.join(", ").toStdString();
}

// ---- Entries in columns of their own widths ------------------------------------------------------

TEST_F(FrameLists, AListInFittedColumnsMakesEachColumnAsWideAsItsEntriesAndScrollsSideways)
{
    auto *places = child("PlaceList");
    const int rowHeight = places->visualItemRect(places->item(0)).height();
    ASSERT_GT(rowHeight, 0);
    std::set<int> columns;
    for (int i = 0; i < places->count(); ++i)
        columns.insert(places->visualItemRect(places->item(i)).left());
    ASSERT_GE(columns.size(), 2u) << "the entries wrap into columns";
    // The first column holds the narrow entries: the second stands close to it,
    // not at half the width as columns of one width would.
    const int second = *std::next(columns.begin());
    const QFontMetrics metrics(places->font());
    EXPECT_LT(second, metrics.horizontalAdvance(QStringLiteral("Dunedin Bay")));
    EXPECT_LT(second, places->viewport()->width() / 2);
    EXPECT_TRUE(places->horizontalScrollBar()->isVisible()) << "its bar stands at the foot always";
}

// ---- A control sized to what it shows ------------------------------------------------------------

TEST_F(FrameLists, AControlsFittedSizeHoldsWhatItShowsWhole)
{
    const QRect place = w.controlRect("Display");
    const QSize shortFit = w.fittedSize("Display");
    EXPECT_LT(shortFit.width(), place.width());
    child<QPushButton>("LongBtn")->click();
    const QSize fit = w.fittedSize("Display");
    auto *display = child<QLabel>("Display");
    EXPECT_GE(fit.width(), QFontMetrics(display->font()).horizontalAdvance(display->text()));
    EXPECT_GT(fit.width(), place.width());
    w.placeControl("Display", QRect(place.topLeft(), fit));
    EXPECT_EQ(display->size(), fit);
}

// ---- Entries laid out as one size -----------------------------------------------------------------

// Where every entry is a line narrower than its list, the list lays its
// entries out as of one size (measuring one, not each); an entry wider than
// the list, of two lines, or a list in columns keeps each entry's own size,
// which decides the list's scroll bars and the height of its rows.
TEST_F(FrameLists, AListWhoseEntriesAreLinesNarrowerThanItLaysThemOutAsOfOneSize)
{
    EXPECT_TRUE(child("TermList")->uniformItemSizes());
    EXPECT_TRUE(child("FruitList")->uniformItemSizes());
    EXPECT_TRUE(child("BasketList")->uniformItemSizes());
    EXPECT_FALSE(child("SymbolList")->uniformItemSizes()) << "an entry is wider than the list";
    EXPECT_FALSE(child("PlaceList")->uniformItemSizes()) << "entries in columns of their own widths";

    const struct {
        const char *entry;
        bool uniform;
    } added[] = {
        {"weber", true},
        {"a unit of two\nlines", false},
    };
    for (const auto &a : added) {
        SCOPED_TRACE(a.entry);
        auto *terms = child("TermList");
        terms->addItem(QString::fromLatin1(a.entry));
        EXPECT_EQ(terms->uniformItemSizes(), a.uniform);
    }

    // An entry grown wider than the list, and the lettering made larger.
    auto *fruits = child("FruitList");
    fruits->item(3)->setText(QStringLiteral("cherry, the sweet one from the orchard on the hill"));
    EXPECT_FALSE(fruits->uniformItemSizes());
    auto *basket = child("BasketList");
    QFont large = basket->font();
    large.setPixelSize(60);
    basket->setFont(large);
    EXPECT_FALSE(basket->uniformItemSizes());
}

// ---- A choice that takes typing ------------------------------------------------------------------

// It completes what is typed with the first entry that begins so, whatever
// the case; its drop-down list is made when it first drops down (a window of
// a few dozen such boxes would make them all at its opening).
TEST_F(FrameLists, AChoiceThatTakesTypingCompletesItAndMakesItsListWhenFirstOpened)
{
    auto *box = child<QComboBox>("FruitBox");
    ASSERT_TRUE(box->isEditable());
    EXPECT_EQ(box->findChild<QAbstractItemView *>(), nullptr) << "no drop-down list before it drops down";

    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("MAN"));
    EXPECT_EQ(box->currentText().toLower(), "mango");
    EXPECT_EQ(box->lineEdit()->selectedText(), "go") << "the completed part is selected";

    box->showPopup();
    QAbstractItemView *list = box->view();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list->model()->rowCount(), 14);
    box->hidePopup();
}

TEST(FrameListsDeathTest, AListOrChoiceAskedOfAnotherKindStopsWithItsNameAndKind)
{
    CalculatorTestEnvironment env;
    EXPECT_DEATH(
        {
            ListCalculator w;
            w.list("PlaceBox");
        },
        "the control \"PlaceBox\" is a choice, not a list");
    EXPECT_DEATH(
        {
            ListCalculator w;
            w.choice("PlaceList");
        },
        "the control \"PlaceList\" is a list, not a choice");
    EXPECT_DEATH(
        {
            ListCalculator w;
            w.list("NoSuchList");
        },
        "the window has no control named \"NoSuchList\"");
}

} // namespace frame_lists
