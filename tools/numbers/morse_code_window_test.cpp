#include "tools/numbers/morse_code_window.h"
#include "tools/numbers/morse_player.h"
#include "tools/numbers/morse_sound.h"
#include "tools/numbers/number_tool_registration.h"

#include "core/calculator_frame_testing.h"
#include "tools/tool_window_testing.h"
#include "platform/ini_file.h"

#include <QPlainTextEdit>
#include <QSlider>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TMorseDlg, registerNumberToolWindows)

// A sound output that records what it was asked to play and finishes when told.
class PlayerDouble : public MorsePlayer {
public:
    PlayerDouble() { setMorsePlayer(this); }
    ~PlayerDouble() override { setMorsePlayer(nullptr); }
    bool available(QString &why) override
    {
        if (!device)
            why = NoSoundOutputMessage;
        return device;
    }
    void play(const std::vector<std::uint8_t> &s, std::function<void(const QString &)> done) override
    {
        played.push_back(s);
        finished = std::move(done);
    }
    void stop() override { finish(); }
    void finish()
    {
        if (auto f = std::move(finished)) {
            finished = nullptr;
            f(QString());
        }
    }
    bool device = true;
    std::vector<std::vector<std::uint8_t>> played;
    std::function<void(const QString &)> finished;
};

class MorseWindow : public CalculatorWindowTest<TMorseDlg> {
protected:
    QPlainTextEdit *box(const char *name) { return window.findChild<QPlainTextEdit *>(name); }
    QString textOf(const char *name) { return box(name)->toPlainText(); }
    QWidget *named(const char *name) { return window.findChild<QWidget *>(name); }
    PlayerDouble player;
};

TEST_F(MorseWindow, TextToCodeAndBack)
{
    ASSERT_EQ(QApplication::focusWidget(), box("MorseFrom"));
    QTest::keyClicks(box("MorseFrom"), "sos");
    EXPECT_EQ(textOf("MorseFrom"), "SOS");
    EXPECT_EQ(textOf("MorseTo"), "... --- ... ");
    saveScreenshot(&window, QStringLiteral("MorseDlg_sos"));
    // = and # have no code: the box shows only what has one, and says so with
    // its message when it is left, never with a box under the caret.
    QTest::keyClicks(box("MorseFrom"), "=#");
    EXPECT_EQ(textOf("MorseFrom"), "SOS");
    EXPECT_EQ(textOf("MorseTo"), "... --- ... ");
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClick(box("MorseFrom"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_TRUE(env.messages.requests[0].text.contains(QStringLiteral("nothing else has a Morse code")))
        << env.messages.requests[0].text.toStdString();
    env.messages.requests.clear();
    box("MorseFrom")->setFocus();

    // Typed in the middle, a letter is upper-cased where it was typed and the
    // caret stays after it.
    QTextCursor caret = box("MorseFrom")->textCursor();
    caret.setPosition(1);
    box("MorseFrom")->setTextCursor(caret);
    QTest::keyClicks(box("MorseFrom"), "e");
    EXPECT_EQ(textOf("MorseFrom"), "SEOS");
    EXPECT_EQ(box("MorseFrom")->textCursor().position(), 2);
    EXPECT_EQ(textOf("MorseTo"), "... . --- ... ");
    box("MorseFrom")->selectAll();
    QTest::keyClicks(box("MorseFrom"), "sos");

    box("MorseTo")->clear();
    box("MorseTo")->setFocus();
    QTest::keyClicks(box("MorseTo"), "... ---");
    EXPECT_EQ(textOf("MorseFrom"), "S");
    QTest::keyClicks(box("MorseTo"), " ... ");
    EXPECT_EQ(textOf("MorseFrom"), "SOS");
    QTest::keyClicks(box("MorseTo"), "x");
    EXPECT_EQ(textOf("MorseTo"), "... --- ... ") << "a letter has no place in the code";
    EXPECT_TRUE(env.messages.requests.empty());
    QTest::keyClick(box("MorseTo"), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Morse code takes dots (.), dashes (-) and blanks only.");
    env.messages.requests.clear();
    box("MorseTo")->setFocus();

    // A code without a character: told when the box is left (no box under
    // the caret), and the text box keeps what it had.
    QTest::keyClicks(box("MorseTo"), "....... ");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(textOf("MorseFrom"), "SOS");
    pressTab(box("MorseTo"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "The ....... sequence you entered is not valid code!  Please correct...");
    EXPECT_EQ(textOf("MorseFrom"), "SOS");
}

TEST_F(MorseWindow, CopyAndClear)
{
    QTest::keyClicks(box("MorseFrom"), "a b");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " TEXT TO/FROM MORSE CODE\nA B\n  \n MORSE CODE TO/FROM TEXT\n.-  -... \n");
    EXPECT_EQ(env.convertTxt(), " TEXT TO/FROM MORSE CODE\nA B\n \n MORSE CODE TO/FROM TEXT\n.-  -... \n");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(textOf("MorseFrom"), "");
    EXPECT_EQ(textOf("MorseTo"), "");
}

TEST_F(MorseWindow, PlayAndStop)
{
    QTest::keyClicks(box("MorseFrom"), "e");
    named("MorsePlayBtn")->setFocus();
    static_cast<QPushButton *>(named("MorsePlayBtn"))->click();
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0], morseCodeSamples(". ", window.sound()));
    // While it sounds: Stop in Play's place, the window's other commands off.
    EXPECT_TRUE(named("MorseStopBtn")->isVisible());
    EXPECT_FALSE(named("MorsePlayBtn")->isVisible());
    EXPECT_FALSE(window.button(FrameButton::Cancel)->isEnabled());
    EXPECT_FALSE(window.exitAction()->isEnabled());
    EXPECT_FALSE(box("MorseFrom")->isEnabled());
    // The wait cursor over the window, but the arrow on Stop and the hand on
    // the track bars, which still steer the sound.
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(named("SpeedLabel")->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(window.button(FrameButton::Cancel)->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(named("MorseStopBtn")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(named("MorseVolumeTrack")->cursor().shape(), Qt::PointingHandCursor);
    static_cast<QPushButton *>(named("MorseStopBtn"))->click();
    EXPECT_FALSE(window.isPlaying());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(named("MorsePlayBtn")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(named("MorsePlayBtn")->isVisible());
    EXPECT_FALSE(named("MorseStopBtn")->isVisible());
    EXPECT_TRUE(window.button(FrameButton::Cancel)->isEnabled());
    EXPECT_TRUE(box("MorseFrom")->isEnabled());
}

TEST_F(MorseWindow, NoSoundDevice)
{
    player.device = false;
    QTest::keyClicks(box("MorseFrom"), "e");
    static_cast<QPushButton *>(named("MorsePlayBtn"))->click();
    EXPECT_TRUE(player.played.empty());
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, NoSoundOutputMessage);
    EXPECT_TRUE(window.button(FrameButton::Cancel)->isEnabled());
}

TEST_F(MorseWindow, WaveFile)
{
    window.findChild<QSlider *>("MorseDurationTrack")->setValue(11);   // dot 30 ms
    QTest::keyClicks(box("MorseFrom"), "sos");
    env.fileDialogs.saveName = env.folder + "sos";
    static_cast<QPushButton *>(named("SaveWav"))->click();
    ASSERT_EQ(env.fileDialogs.requests.size(), 1u);
    EXPECT_EQ(env.fileDialogs.requests[0].title, "Save Morse to Wave File");
    QFile f(env.folder + "sos.wav");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    // S O S at 330 samples a unit: 5 + 3 + 11 + 3 + 5 + 3 units.
    EXPECT_EQ(bytes.size(), 44 + 330 * 30);
    EXPECT_TRUE(window.button(FrameButton::Cancel)->isEnabled());
}

// Under a dark colour scheme and at double size: the window takes the
// scheme's colours and no caption is cut.
using MorseWindowLooks = tools::DarkSchemeWindowTest<TMorseDlg>;
TEST_F(MorseWindowLooks, DarkSchemeAtDoubleSize)
{
    QTest::keyClicks(window.findChild<QPlainTextEdit *>("MorseFrom"), "sos");
    EXPECT_EQ(window.findChild<QPlainTextEdit *>("MorseTo")->toPlainText(), "... --- ... ");
    lookAtDoubleSize(QStringLiteral("MorseDlg_dark_double"));
}

TEST(MorseSettings, TrackPositionsReadAndWritten)
{
    CalculatorTestEnvironment env;
    {
        IniFile ini(IniFileName);
        ini.writeInteger("MorseSound", "Frequency", 2);
        ini.writeInteger("MorseSound", "Speed", 9);
        ini.writeInteger("MorseSound", "Volume", 11);
    }
    TMorseDlg window;
    EXPECT_EQ(window.findChild<QSlider *>("MorseSpeedTrack")->value(), 2);
    EXPECT_EQ(window.findChild<QSlider *>("MorseDurationTrack")->value(), 9);
    EXPECT_EQ(window.findChild<QSlider *>("MorseVolumeTrack")->value(), 11);
    // The stored speed sets the lengths at once: position 9 is a dot of 60 ms.
    EXPECT_EQ(morseDotMilliseconds(window.sound()), 60);

    window.findChild<QSlider *>("MorseVolumeTrack")->setValue(3);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(IniFile(IniFileName).readInteger("MorseSound", "Volume", 0), 3);
    EXPECT_EQ(IniFile(IniFileName).readInteger("MorseSound", "Speed", 0), 9);
}

} // namespace
