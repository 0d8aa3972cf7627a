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

namespace velmar::numbers {

namespace {

// Play (and Stop in its place) stands in the button row.
constexpr const char *MorseButtonRow[] = {"MorsePlayBtn",    "MorseClearBtn", "MorsePrintBtn", "MorseCopyBtn",
                                          "CloseToClassBtn", "MorseCloseBtn", "MorseHelpBtn"};

const FrameOptions MorseFrame{
    .className = "TMorseDlg",
    .caption = QStringLiteral("Morse Code"),
    .helpButton = QStringLiteral("MorseHelpBtn"),
    .cancelButton = QStringLiteral("MorseCloseBtn"),
    .copyButton = QStringLiteral("MorseCopyBtn"),
    .printButton = QStringLiteral("MorsePrintBtn"),
    .clearButton = QStringLiteral("MorseClearBtn"),
    .design = morseDesign(),
    .firstFocus = "MorseFrom",
    .focusWhen = FocusWhen::EveryActivation,
    .buttonRow = MorseButtonRow,
};

constexpr const char *Tracks[] = {"MorseSpeedTrack", "MorseDurationTrack", "MorseVolumeTrack"};

MorseSound soundOf(const Sheet &s)
{
    return {s.index(QString::fromLatin1(Tracks[0])), s.index(QString::fromLatin1(Tracks[1])),
            s.index(QString::fromLatin1(Tracks[2]))};
}

} // namespace

TMorseDlg::TMorseDlg(QWidget *owner)
    : CalculatorFrame(owner, MorseFrame)
{
    onReport(morseReport);

    // Stop stands in Play's place (shown while a sound plays).
    placeControl("MorseStopBtn", controlRect("MorsePlayBtn"));
    showControl("MorseStopBtn", false);
    enableControl("MorseStopBtn", false);

    onKeyUp("MorseFrom", morseTextTyped);
    onKeyUp("MorseTo", [this](Sheet &s) {
        if (const QString message = morseCodeTyped(s); !message.isEmpty())
            messages().show(this, {.kind = MessageKind::Information, .title = QStringLiteral("Velmar"),
                                   .text = message, .buttons = QMessageBox::Ok});
    });
    buttonControl("MorsePlayBtn").onClick([this](Sheet &s) { play(s); });
    buttonControl("MorseStopBtn").onClick([](Sheet &) { morsePlayer().stop(); });
    buttonControl("SaveWav").onClick([this](Sheet &s) { saveWave(s); });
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
    // The wait cursor, but the arrow on Stop while it plays.
    showBusy(busy);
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
    QString name = services().fileDialogs->getSaveFileName(this, QStringLiteral("Save Morse to Wave File"), saveFolder(),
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
