#include "tools/numbers/morse_code_window.h"

#include "tools/numbers/morse_code.h"
#include "tools/numbers/morse_player.h"
#include "tools/numbers/morse_sound.h"

#include "core/global.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QSlider>

namespace velmar::numbers {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("MorseTitlePanel", "Morse Code", {8, 6, 432, 36}),
    group("FromGroup", " Enter Text to Translate ", {8, 50, 576, 112}),
    group("ToGroup", " Enter Morse Code to Translate ", {8, 168, 576, 112}),
};

constexpr Note Notes[] = {
    {.name = "FrequencyLabel", .text = "Frequency", .rect = {30, 288, 160, 18}, .align = Align::Centre},
    {.name = "FrequencyLow", .text = "L", .rect = {30, 338, 20, 16}},
    {.name = "FrequencyHigh", .text = "H", .rect = {170, 338, 20, 16}, .align = Align::Right},
    {.name = "SpeedLabel", .text = "Speed", .rect = {216, 288, 160, 18}, .align = Align::Centre},
    {.name = "SpeedSlow", .text = "S", .rect = {216, 338, 20, 16}},
    {.name = "SpeedFast", .text = "F", .rect = {356, 338, 20, 16}, .align = Align::Right},
    {.name = "VolumeLabel", .text = "Volume", .rect = {402, 288, 160, 18}, .align = Align::Centre},
    {.name = "VolumeLow", .text = "L", .rect = {402, 338, 20, 16}},
    {.name = "VolumeHigh", .text = "H", .rect = {542, 338, 20, 16}, .align = Align::Right},
};

constexpr Button Buttons[] = {
    {.name = "SaveWav", .caption = "C&reate Wav File", .rect = {448, 8, 136, 32},
     .hint = "Save Morse code to wav file"},
    {.name = "MorsePlayBtn", .caption = "Pla&y", .hint = "Play the morse code"},
    {.name = "MorseStopBtn", .caption = "&Stop", .hint = "Stop playback"},
};

// The text box and the code box take what has a code, and tell of any other
// key with a message when they are left; the window shows the text in upper
// case as it is typed.
constexpr Control Controls[] = {
    {.kind = ControlKind::Text, .name = "MorseFrom", .parent = "FromGroup", .rect = {8, 22, 560, 82},
     .hint = "Enter text to convert to Morse code", .accepts = MorseTextCharacters,
     .refusal = "The text takes the letters A to Z, the digits, blanks and . , : ? ' - / \\ [ ] \" @ \u00C4 "
                "\u00C0 \u00C9 \u00D6 \u00DC ! only: nothing else has a Morse code.",
     .windowRewrites = true, .pixels = 16},
    {.kind = ControlKind::Text, .name = "MorseTo", .parent = "ToGroup", .rect = {8, 22, 560, 82},
     .hint = "Enter Morse code to convert to text", .accepts = MorseCodeCharacters,
     .refusal = "Morse code takes dots (.), dashes (-) and blanks only.", .windowRewrites = true, .bold = true,
     .face = Face::FixedPitch, .pixels = 16},
    {.kind = ControlKind::Slider, .name = "MorseSpeedTrack", .rect = {30, 308, 160, 28}, .min = 1, .max = 11,
     .start = 6, .hint = "Adjust the frequency or tone of playback", .setting = {"MorseSound", "Frequency"}},
    {.kind = ControlKind::Slider, .name = "MorseDurationTrack", .rect = {216, 308, 160, 28}, .min = 1, .max = 11,
     .start = 6, .hint = "Adjust the speed of playback", .setting = {"MorseSound", "Speed"}},
    {.kind = ControlKind::Slider, .name = "MorseVolumeTrack", .rect = {402, 308, 160, 28}, .min = 1, .max = 11,
     .start = 6, .hint = "Adjust the volume of playback", .setting = {"MorseSound", "Volume"}},
};

// Play (and Stop in its place) stands in the button row.
constexpr const char *ButtonRow[] = {"MorsePlayBtn",    "MorseClearBtn", "MorsePrintBtn", "MorseCopyBtn",
                                     "CloseToClassBtn", "MorseCloseBtn", "MorseHelpBtn"};

const FrameOptions MorseFrame{
    .className = "TMorseDlg",
    .caption = QStringLiteral("Morse Code"),
    .helpButton = QStringLiteral("MorseHelpBtn"),
    .cancelButton = QStringLiteral("MorseCloseBtn"),
    .copyButton = QStringLiteral("MorseCopyBtn"),
    .printButton = QStringLiteral("MorsePrintBtn"),
    .clearButton = QStringLiteral("MorseClearBtn"),
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls},
    .firstFocus = "MorseFrom",
    .focusWhen = FocusWhen::EveryActivation,
    .buttonRow = ButtonRow,
};

constexpr const char *Tracks[] = {"MorseSpeedTrack", "MorseDurationTrack", "MorseVolumeTrack"};

MorseSound soundOf(const Sheet &s)
{
    return {s.index(QString::fromLatin1(Tracks[0])), s.index(QString::fromLatin1(Tracks[1])),
            s.index(QString::fromLatin1(Tracks[2]))};
}

} // namespace

const design::Design &morseDesign()
{
    return MorseFrame.design;
}

TMorseDlg::TMorseDlg(QWidget *owner)
    : CalculatorFrame(owner, MorseFrame)
{
    onReport(morseReport);
    for (const char *name : Tracks) {
        auto *track = control<QSlider>(name);
        track->setTickPosition(QSlider::TicksBelow);
        track->setTickInterval(1);
        track->setCursor(Qt::PointingHandCursor);
    }

    // Stop stands in Play's place (shown while a sound plays), with the arrow
    // while the window shows the wait cursor.
    placeControl("MorseStopBtn", controlRect("MorsePlayBtn"));
    control("MorseStopBtn")->setCursor(Qt::ArrowCursor);
    showControl("MorseStopBtn", false);
    enableControl("MorseStopBtn", false);

    onKeyUp("MorseFrom", morseTextTyped);
    onKeyUp("MorseTo", [this](Sheet &s) {
        if (const QString message = morseCodeTyped(s); !message.isEmpty())
            messages().show(this, {.kind = MessageKind::Information, .title = QStringLiteral("Velmar"),
                                   .text = message, .buttons = QMessageBox::Ok});
    });
    onClick("MorsePlayBtn", [this](Sheet &s) { play(s); });
    onClick("MorseStopBtn", [](Sheet &) { morsePlayer().stop(); });
    onClick("SaveWav", [this](Sheet &s) { saveWave(s); });
    onClear([](Sheet &s) {
        s.setText("MorseFrom", QString());
        s.setText("MorseTo", QString());
    });
    onClear([this](Sheet &) { focusControl("MorseFrom"); });
}

TMorseDlg::~TMorseDlg()
{
    if (m_playing)
        morsePlayer().stop();
}

MorseSound TMorseDlg::sound() const
{
    return soundOf(sheet());
}

void TMorseDlg::setBusy(bool busy, bool playing)
{
    for (const char *name : {"MorseHelpBtn", "MorseCloseBtn", "CloseToClassBtn", "MorseCopyBtn", "MorsePrintBtn",
                             "MorseClearBtn", "MorseFrom", "MorseTo", "SaveWav"})
        enableControl(name, !busy);
    exitAction()->setEnabled(!busy);
    showControl("MorsePlayBtn", !playing);
    enableControl("MorsePlayBtn", !busy);
    showControl("MorseStopBtn", playing);
    enableControl("MorseStopBtn", playing);
    for (const char *track : Tracks)
        enableControl(track, !busy || playing);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void TMorseDlg::play(const Sheet &sheet)
{
    const MorseSound s = soundOf(sheet);
    if (const auto tooHigh = morseToneTooHigh(morseToneHertz(s))) {
        messages().error(this, QString::fromStdString(*tooHigh));
        return;
    }
    QString why;
    if (!morsePlayer().available(why)) {
        messages().error(this, why);
        return;
    }
    const std::vector<std::uint8_t> samples =
        morseCodeSamples(sheet.text("MorseTo").toStdString(), s);
    if (samples.empty())
        return;
    m_playing = true;
    setBusy(true, true);
    QPointer<TMorseDlg> self(this);
    morsePlayer().play(samples, [self](const QString &error) {
        if (!self)
            return;
        self->m_playing = false;
        self->setBusy(false, false);
        if (!error.isEmpty())
            messages().error(self, error);
    });
}

void TMorseDlg::saveWave(const Sheet &sheet)
{
    const MorseSound s = soundOf(sheet);
    if (const auto tooHigh = morseToneTooHigh(morseToneHertz(s))) {
        messages().error(this, QString::fromStdString(*tooHigh));
        return;
    }
    setBusy(true, false);
    QString filter = QStringLiteral("Wav files (*.wav)");
    QString name = services().fileDialogs->getSaveFileName(this, QStringLiteral("Save Morse to Wave File"), ProgramDir,
                                                            QStringLiteral("Wav files (*.wav)"), &filter);
    if (!name.isEmpty()) {
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".wav");
        std::string error;
        if (!writeWaveFile(name.toStdString(), morseCodeSamples(sheet.text("MorseTo").toStdString(), s),
                           error))
            showApplicationError(this, QString::fromStdString(error));
    }
    setBusy(false, false);
}

} // namespace velmar::numbers
