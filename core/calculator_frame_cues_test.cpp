// What the calculator frame shows and takes beyond a control's kind, tested
// once for all calculators through a small window: a note's accelerator, the
// clicks of every mouse button in a line and the cursors of a window at work.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr Control CueControls[] = {
    Line{.name = "CodeLine", .rect = {8, 8, 120, 22}},
    Line{.name = "NameLine", .rect = {140, 8, 120, 22}},
    SpinBox{.name = "CountSpin", .rect = {8, 40, 80, 24}, .min = 0, .max = 10, .value = 3},
    Slider{.name = "PitchTrack", .rect = {140, 40, 160, 28}, .min = 1, .max = 5, .value = 3},
};
constexpr Note CueNotes[] = {
    // Names the frame's Clear ("C&lear", Alt+L).
    {.name = "ClearNote", .text = "Press C&lear && start again.", .rect = {8, 80, 300, 24}},
    {.name = "CountLabel", .text = "Co&unt:", .rect = {100, 40, 36, 24}, .buddy = "CountSpin"},
    {.name = "PlainNote", .text = "Ready", .rect = {8, 110, 120, 24}},
};
constexpr design::Button CueButtons[] = {
    {.name = "GoBtn", .caption = "&Go", .rect = {8, 140, 80, 26}},
    {.name = "StopBtn", .caption = "&Stop", .rect = {100, 140, 80, 26}},
};

FrameOptions cueOptions()
{
    return smallWindowOptions(QStringLiteral("Cues"), QStringLiteral("Cue"),
                              {.notes = CueNotes, .buttons = CueButtons, .controls = CueControls}, true);
}

// What the handlers and steps saw, in the order they ran.
class CueCalculator : public CalculatorFrame {
public:
    CueCalculator()
        : CalculatorFrame(nullptr, cueOptions())
    {
        onClear([this](Sheet &) { seen << QStringLiteral("clear"); });
        onMouseClick(
            "CodeLine",
            [this](Qt::MouseButton button) {
                seen << QStringLiteral("click %1").arg(int(button));
                line("CodeLine").selectText();
            },
            Qt::AllButtons);
        // Go starts the work: Go and the line off, Stop on; Stop ends it.
        enableControl("StopBtn", false);
        buttonControl("GoBtn").onClick([this](Sheet &) {
            enableControl("GoBtn", false);
            enableControl("CodeLine", false);
            enableControl("StopBtn", true);
            showBusy(true);
        });
        buttonControl("StopBtn").onClick([this](Sheet &) {
            enableControl("GoBtn", true);
            enableControl("CodeLine", true);
            enableControl("StopBtn", false);
            showBusy(false);
        });
    }
    QStringList seen;
};

using FrameCues = SmallWindowTest;

// What a label shows: its text as the label lays it out, and the places of
// the underlined characters in it.
struct Shown {
    QString text;
    std::vector<int> underlined;
};

Shown shownBy(const QLabel *label)
{
    QTextDocument document;
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    Shown shown{document.toPlainText(), {}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontUnderline())
                for (int i = 0; i < fragment.length(); ++i)
                    shown.underlined.push_back(fragment.position() + i);
        }
    return shown;
}

// ---- A note's accelerator --------------------------------------------------------------------

TEST_F(FrameCues, ANoteShowsItsAcceleratorUnderlinedAndLeavesTheKeyToTheButtonItNames)
{
    CueCalculator w;
    showActive(w);
    auto *note = child<QLabel>(w, "ClearNote");
    Shown shown = shownBy(note);
    EXPECT_EQ(shown.text, "Press Clear & start again.");
    EXPECT_EQ(shown.underlined, std::vector<int>{7});
    // The sheet holds the caption as written.
    w.run([](Sheet &) {});
    EXPECT_EQ(w.sheet().text("ClearNote"), "Press C&lear && start again.");

    // Alt+L is Clear's: the note takes no key.
    child<QLineEdit>(w, "NameLine")->setFocus();
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(w.seen, QStringList{"clear"});

    // A note without "&" and a note with a buddy show their texts as ever
    // (the buddy's label underlines its letter itself).
    EXPECT_EQ(shownBy(child<QLabel>(w, "PlainNote")).text, "Ready");
    EXPECT_EQ(child<QLabel>(w, "CountLabel")->text(), "Co&unt:");
}

TEST_F(FrameCues, ACaptionAHandlerWritesIntoANoteShowsItsAcceleratorToo)
{
    struct Case {
        const char *caption;
        const char *shown;
        std::vector<int> underlined;
    };
    const Case cases[] = {
        {"Sa&ve <now>", "Save <now>", {2}},
        {"R&&D \"first\"", "R&D \"first\"", {}},
        {"&1 to &2", "1 to 2", {0, 5}},
        {"Done", "Done", {}},
    };
    CueCalculator w;
    showActive(w);
    for (const Case &c : cases) {
        w.run([&c](Sheet &s) { s.setText("ClearNote", QString::fromUtf8(c.caption)); });
        const Shown shown = shownBy(child<QLabel>(w, "ClearNote"));
        EXPECT_EQ(shown.text, QString::fromUtf8(c.shown)) << c.caption;
        EXPECT_EQ(shown.underlined, c.underlined) << c.caption;
        w.run([](Sheet &) {});
        EXPECT_EQ(w.sheet().text("ClearNote"), QString::fromUtf8(c.caption));
    }
}

// ---- Every mouse button's click ----------------------------------------------------------------

TEST_F(FrameCues, EveryMouseButtonsClickInALineIsTheWindowsAndTheLineHasNoMenu)
{
    CueCalculator w;
    showActive(w);
    auto *code = child<QLineEdit>(w, "CodeLine");
    code->setText(QStringLiteral("42"));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        w.seen.clear();
        code->deselect();
        clickWith(code, button);
        EXPECT_EQ(w.seen, QStringList{QStringLiteral("click %1").arg(int(button))});
        EXPECT_EQ(code->selectedText(), "42") << "the step selected it";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu of the line's own";
    }

    // Released away from the line: no click.
    w.seen.clear();
    QTest::mousePress(code, Qt::RightButton, {}, code->rect().center());
    QTest::mouseRelease(code, Qt::RightButton, {}, QPoint(code->width() + 20, code->height() / 2));
    EXPECT_TRUE(w.seen.isEmpty()) << w.seen.join(", ").toStdString();

    // A line without the step has its menu.
    auto *name = child<QLineEdit>(w, "NameLine");
    clickWith(name, Qt::RightButton);
    QWidget *menu = QApplication::activePopupWidget();
    EXPECT_NE(menu, nullptr);
    if (menu)
        menu->close();
    EXPECT_TRUE(w.seen.isEmpty());
}

// ---- A window at work ------------------------------------------------------------------------

TEST_F(FrameCues, ABusyWindowShowsTheWaitCursorButTheArrowOnWhatStopsTheWork)
{
    CueCalculator w;
    showActive(w);
    auto *go = child<QPushButton>(w, "GoBtn");
    auto *stop = child<QPushButton>(w, "StopBtn");
    auto *track = child<QSlider>(w, "PitchTrack");
    auto *note = child<QLabel>(w, "PlainNote");
    QTest::mouseClick(go, Qt::LeftButton, {}, go->rect().center());
    ASSERT_TRUE(stop->isEnabled());

    struct Case {
        QWidget *control;
        Qt::CursorShape shape;
    };
    const Case busy[] = {
        {&w, Qt::WaitCursor},
        {note, Qt::WaitCursor},                 // no input
        {go, Qt::WaitCursor},                   // turned off for the work
        {stop, Qt::ArrowCursor},                // stops it
        {w.button(FrameButton::Help), Qt::ArrowCursor},
        {track, Qt::PointingHandCursor},        // its own
    };
    for (const Case &c : busy)
        EXPECT_EQ(c.control->cursor().shape(), c.shape) << c.control->objectName().toStdString();

    // Stop: the usual cursors again, the controls' from the window.
    QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
    ASSERT_TRUE(go->isEnabled());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    for (QWidget *c : {static_cast<QWidget *>(go), static_cast<QWidget *>(stop),
                       static_cast<QWidget *>(w.button(FrameButton::Help))}) {
        EXPECT_FALSE(c->testAttribute(Qt::WA_SetCursor)) << c->objectName().toStdString();
        EXPECT_EQ(c->cursor().shape(), Qt::ArrowCursor) << c->objectName().toStdString();
    }
    EXPECT_EQ(track->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
