// The calculator frame's looks, tested once for all calculators through small
// windows: colour settings, a window's own colours, and the faces, sizes,
// edges and weights of its texts.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"
#include "core/frame_test_window_testing.h"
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
using namespace velmar::testing::frame_window;
using namespace velmar::testing::sheet_window;

namespace {

// ---- Colours ------------------------------------------------------------------------------

TEST_F(Frame, ColourSettingsAreAppliedWhenShown)
{
    TestCalculator w(testOptions("TConcrete"));
    EXPECT_NE(w.palette().color(QPalette::Window), colorFromSetting(ListBackground)) << "not before showing";
    w.show();
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromSetting(ListBackground));
    EXPECT_EQ(w.title->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_EQ(w.title->palette().color(QPalette::WindowText), colorFromSetting(TitleText));
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_TRUE(w.title->autoFillBackground());

    // Settings changed since are taken at the next display.
    ListBackground = 0x123456;
    w.hide();
    w.show();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST_F(Frame, APaintTimeBackgroundReplacesTheShowBackground)
{
    FrameOptions frameOptions = testOptions("TAltitudeDlg");
    frameOptions.paintBackground = &MainBackground;
    TestCalculator w(frameOptions);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromSetting(MainBackground));
    EXPECT_EQ(w.title->palette().color(QPalette::WindowText), colorFromSetting(TitleText));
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
    List{.name = "FoodList", .rect = {200, 8, 150, 60}, .items = LettersFoods,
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

} // namespace
