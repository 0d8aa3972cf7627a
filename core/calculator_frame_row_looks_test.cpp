// The looks a design row asks of its control, tested once for all calculators
// through a small window: what the user sees and does with a flat radio group,
// a text of whole lines, a track bar, a button with a face of its own colour,
// a note framed by a line and a frame button that never takes the focus.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace velmar;
using namespace velmar::testing;

namespace {

using namespace velmar::design;

constexpr Item AspectSides[] = {{.name = "LeftRadio", .caption = "Left", .rect = {4, 4, 70, 18}},
                              {.name = "RightRadio", .caption = "Right", .rect = {80, 4, 70, 18}}};
// The same buttons in a group that is not flat.
constexpr Item AspectEnds[] = {{.name = "TopRadio", .caption = "Left", .rect = {4, 4, 70, 18}},
                               {.name = "BottomRadio", .caption = "Right", .rect = {80, 4, 70, 18}}};
constexpr Control AspectControls[] = {
    RadioGroup{.name = "SideGroup", .rect = {8, 8, 160, 30}, .buttons = AspectSides, .index = 0,
               .qt = {{"flat", true}}},
    RadioGroup{.name = "EndGroup", .rect = {180, 8, 160, 30}, .buttons = AspectEnds, .index = 0},
    Text{.name = "ListingText", .rect = {8, 60, 160, 80}, .wraps = false},
    Text{.name = "WrappedText", .rect = {180, 60, 160, 80}},
    Slider{.name = "PitchTrack", .rect = {8, 150, 160, 28}, .min = 1, .max = 5, .value = 3},
};
constexpr Note AspectNotes[] = {
    {.name = "LinedNote", .text = "Framed", .rect = {180, 150, 80, 24}, .colour = Colour::Navy, .edge = Edge::Line},
};
constexpr design::Button AspectButtons[] = {
    {.name = "SwatchBtn", .caption = "", .rect = {8, 186, 90, 14}, .colour = Colour::Black,
     .background = Colour::rgb(255, 128, 0), .edge = Edge::Line},
    {.name = "FaceBtn", .caption = "Site", .rect = {110, 186, 90, 26}, .colour = Colour::White,
     .background = Colour::rgb(0, 0, 128)},
    {.name = "PlainBtn", .caption = "Plain", .rect = {210, 186, 90, 26}},
};
// Print never takes the focus; Cancel takes another caption and keeps its focus.
constexpr ButtonCaption AspectCaptions[] = {{FrameButton::Print, nullptr, Focus::None},
                                          {FrameButton::Cancel, "Cl&ose"}};

FrameOptions aspectOptions()
{
    FrameOptions options = smallWindowOptions(QStringLiteral("Looks"), QStringLiteral("Look"),
                                              {.notes = AspectNotes, .buttons = AspectButtons, .controls = AspectControls});
    options.captions = AspectCaptions;
    return options;
}

// What the handlers saw, in the order they ran.
class AspectCalculator : public CalculatorFrame {
public:
    AspectCalculator()
        : CalculatorFrame(nullptr, aspectOptions())
    {
        radioGroup("SideGroup").onChange(
            [this](Sheet &s) { seen << QStringLiteral("side %1").arg(s.index("SideGroup")); });
        slider("PitchTrack").onChange(
            [this](Sheet &s) { seen << QStringLiteral("pitch %1").arg(s.index("PitchTrack")); });
        // The swatch's caption turns navy, and back.
        buttonControl("SwatchBtn").onClick([this](Sheet &s) {
            seen << QStringLiteral("swatch");
            s.setColour("SwatchBtn", s.colour("SwatchBtn") == Colour::Navy ? Colour::Design : Colour::Navy);
        });
        onButton(FrameButton::Print, [this] { seen << QStringLiteral("print"); });
    }
    QStringList seen;
};

template <class T>
T *namedChild(const QWidget &w, const char *name)
{
    auto *c = w.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QImage pictureOf(QWidget *w)
{
    return w->grab().toImage();
}

// The colour at a fraction of a picture's width and height (the same place at
// any scale).
QColor colourAt(const QImage &picture, double x, double y)
{
    return picture.pixelColor(std::min(picture.width() - 1, int(x * picture.width())),
                              std::min(picture.height() - 1, int(y * picture.height())));
}

class FrameLooks : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
};

TEST_F(FrameLooks, AFlatRadioGroupIsDrawnFlatAndItsButtonsStillChoose)
{
    // Drawn in a style that draws a flat group otherwise (some draw both
    // alike): the same buttons in a box of the same size, flat or not.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(style);
    AspectCalculator w;
    showActive(w);
    QImage pictures[2];
    for (const int i : {0, 1}) {
        auto *group = namedChild<QGroupBox>(w, i == 0 ? "SideGroup" : "EndGroup");
        group->setStyle(style.get());
        pictures[i] = pictureOf(group);
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    EXPECT_NE(pictures[0], pictures[1]) << "the flat one is drawn as such";
    auto *right = namedChild<QRadioButton>(w, "RightRadio");
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(6, right->height() / 2));
    EXPECT_EQ(w.seen, QStringList{"side 1"});
    EXPECT_EQ(w.sheet().index("SideGroup"), 1);
}

TEST_F(FrameLooks, ATextOfWholeLinesScrollsSidewaysWhereAWrappedOneBreaksTheLine)
{
    AspectCalculator w;
    showActive(w);
    const QString line = QStringLiteral("a line far longer than the box is wide, typed key by key");
    const struct {
        const char *name;
        bool wraps;
    } texts[] = {{"ListingText", false}, {"WrappedText", true}};
    for (const auto &t : texts) {
        auto *text = namedChild<QPlainTextEdit>(w, t.name);
        text->setFocus();
        QTest::keyClicks(text, line);
        ASSERT_EQ(text->toPlainText(), line);
        const int lines = text->document()->firstBlock().layout()->lineCount();
        EXPECT_EQ(lines > 1, t.wraps) << t.name << ": " << lines << " lines";
        EXPECT_EQ(text->horizontalScrollBar()->maximum() > 0, !t.wraps) << t.name;
        EXPECT_EQ(text->verticalScrollBar()->isVisible(), !t.wraps)
            << t.name << ": the bar stands whatever the text's length";
    }
}

TEST_F(FrameLooks, ATrackBarShowsATickAtEachStepAndTheHandAlsoWhileTheWindowWaits)
{
    AspectCalculator w;
    showActive(w);
    auto *track = namedChild<QSlider>(w, "PitchTrack");
    EXPECT_EQ(track->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(track->tickInterval(), 1);
    w.setCursor(Qt::WaitCursor);
    EXPECT_EQ(track->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(namedChild<QPushButton>(w, "PlainBtn")->cursor().shape(), Qt::WaitCursor) << "others show the window's";
    track->setFocus();
    QTest::keyClick(track, Qt::Key_Right);
    EXPECT_EQ(w.seen, QStringList{"pitch 4"});
}

TEST_F(FrameLooks, AButtonsFaceIsShadedFromItsBackgroundAndASwatchIsFlatWithinALine)
{
    AspectCalculator w;
    showActive(w);
    auto *face = namedChild<QPushButton>(w, "FaceBtn");
    auto *swatch = namedChild<QPushButton>(w, "SwatchBtn");
    // The style shades the face from its colour: navy's shades, where a plain
    // button has the style's grey.
    const QImage facePicture = pictureOf(face);
    const QImage plain = pictureOf(namedChild<QPushButton>(w, "PlainBtn"));
    for (const double y : {0.2, 0.8}) {
        const QColor shade = colourAt(facePicture, 0.1, y);
        EXPECT_GT(shade.blue(), 2 * std::max(shade.red(), shade.green())) << shade.name().toStdString();
        EXPECT_NE(shade, colourAt(plain, 0.1, y));
    }

    // The swatch: flat, its colour to the edge of a thin dark grey line; a
    // dotted black one once Tab brings the focus to it.
    QImage picture = pictureOf(swatch);
    for (const double y : {0.3, 0.5, 0.7})
        EXPECT_EQ(colourAt(picture, 0.5, y), QColor(255, 128, 0)) << y;
    EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), QColor(0x40, 0x40, 0x40));
    namedChild<QPushButton>(w, "FaceBtn")->setFocus();
    QTest::keyClick(face, Qt::Key_Backtab);
    ASSERT_TRUE(swatch->hasFocus());
    picture = pictureOf(swatch);
    int black = 0;
    for (int x = 0; x < picture.width(); ++x)
        black += picture.pixelColor(x, 0) == QColor(Qt::black);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, picture.width()) << "dotted";
    // A handler's caption colour shows on the swatch, and the design's again after it.
    const auto sheet = [swatch] { return swatch->styleSheet().toStdString(); };
    EXPECT_NE(sheet().find("color: #000000"), std::string::npos) << sheet();
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_EQ(w.seen, QStringList{"swatch"});
    EXPECT_NE(sheet().find("color: #000080"), std::string::npos) << sheet();
    EXPECT_NE(sheet().find("background-color: #ff8000"), std::string::npos) << sheet();
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_NE(sheet().find("color: #000000"), std::string::npos) << sheet();
}

TEST_F(FrameLooks, ANoteWithALineEdgeIsFramedInItsTextColour)
{
    AspectCalculator w;
    showActive(w);
    const QImage picture = pictureOf(namedChild<QLabel>(w, "LinedNote"));
    EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), QColor(0, 0, 128));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() / 2), QColor(0, 0, 128));
}

TEST_F(FrameLooks, AFrameButtonWithoutFocusIsPassedByTabAndStillClicks)
{
    AspectCalculator w;
    showActive(w);
    auto *print = w.button(FrameButton::Print);
    EXPECT_EQ(print->text(), "&Print") << "no caption of the window's: the frame's";
    EXPECT_EQ(w.button(FrameButton::Cancel)->text(), "Cl&ose");
    // Round the whole Tab order: every frame button but Print takes the focus.
    QSet<QWidget *> reached;
    namedChild<QPushButton>(w, "PlainBtn")->setFocus();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_FALSE(reached.contains(print));
    EXPECT_TRUE(reached.contains(w.button(FrameButton::Cancel)));
    EXPECT_TRUE(reached.contains(w.button(FrameButton::Copy)));
    QWidget *before = QApplication::focusWidget();
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(w.seen, QStringList{"print"});
    EXPECT_EQ(QApplication::focusWidget(), before) << "the click leaves the focus where it was";
}

TEST(FrameLookColours, AColourOfItsOwnIsItsNumberAsTheSettingsWriteIt)
{
    const struct {
        Colour colour;
        int number;
    } cases[] = {
        {Colour::rgb(0, 0, 0), 0x000000},       {Colour::rgb(255, 0, 0), 0x0000FF},
        {Colour::rgb(0, 96, 0), 0x006000},      {Colour::rgb(251, 218, 30), 0x1EDAFB},
        {Colour::rgb(255, 255, 255), 0xFFFFFF}, {Colour::Red, 0x0000FF},
        {Colour::Design, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colourNumber(c.colour), c.number) << std::hex << c.number;
    // Black asked is no "the window's own".
    EXPECT_FALSE(Colour::rgb(0, 0, 0) == Colour::Design);
    EXPECT_TRUE(Colour::rgb(0, 96, 0) == Colour::rgb(0, 96, 0));
}

} // namespace
