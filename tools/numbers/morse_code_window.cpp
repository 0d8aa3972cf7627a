#include "tools/numbers/morse_code_window.h"

#include "tools/numbers/morse_code.h"
#include "tools/numbers/morse_player.h"
#include "tools/numbers/morse_sound.h"

#include "core/global.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace velmar::numbers {

namespace {

using namespace design;

const QString MorseSoundSection = QStringLiteral("MorseSound");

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
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons},
    .report = morseReport,
    .firstFocus = "MorseFrom",
    .focusWhen = FocusWhen::EveryActivation,
    .buttonRow = ButtonRow,
};

QPlainTextEdit *makeTextBox(QWidget *parent, const char *name, const char *hint)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(8, 22, 560, 82);
    box->setToolTip(QString::fromUtf8(hint));
    box->setTabChangesFocus(true);
    return box;
}

QSlider *makeTrack(QWidget *parent, const char *name, int x, int position, const char *hint)
{
    auto *track = new QSlider(Qt::Horizontal, parent);
    track->setObjectName(QString::fromLatin1(name));
    track->setGeometry(x, 308, 160, 28);
    track->setRange(1, 11);
    track->setPageStep(1);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(1);
    track->setValue(std::clamp(position, 1, 11));
    track->setToolTip(QString::fromUtf8(hint));
    track->setCursor(Qt::PointingHandCursor);
    return track;
}

void setCaret(QPlainTextEdit *box, int position)
{
    QTextCursor c = box->textCursor();
    c.setPosition(std::clamp(position, 0, int(box->toPlainText().size())));
    box->setTextCursor(c);
}

} // namespace

TMorseDlg::TMorseDlg(QWidget *owner)
    : CalculatorFrame(owner, MorseFrame)
{
    MorseFrom = makeTextBox(control("FromGroup"), "MorseFrom", "Enter text to convert to Morse code");
    MorseTo = makeTextBox(control("ToGroup"), "MorseTo", "Enter Morse code to convert to text");
    // Dots and dashes large and in fixed pitch, so each sign reads clearly.
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPixelSize(16);
    codeFont.setBold(true);
    MorseTo->setFont(codeFont);
    QFont textFont = MorseFrom->font();
    textFont.setPixelSize(16);
    MorseFrom->setFont(textFont);

    const IniFile ini(IniFileName);
    MorseSpeedTrack = makeTrack(this, "MorseSpeedTrack", 30, ini.readInteger(MorseSoundSection, QStringLiteral("Frequency"), 6),
                                "Adjust the frequency or tone of playback");
    MorseDurationTrack = makeTrack(this, "MorseDurationTrack", 216, ini.readInteger(MorseSoundSection, QStringLiteral("Speed"), 6),
                                   "Adjust the speed of playback");
    MorseVolumeTrack = makeTrack(this, "MorseVolumeTrack", 402, ini.readInteger(MorseSoundSection, QStringLiteral("Volume"), 6),
                                 "Adjust the volume of playback");

    // Stop stands in Play's place while it is hidden.
    QWidget *stop = control("MorseStopBtn");
    stop->setGeometry(control("MorsePlayBtn")->geometry());
    stop->hide();
    stop->setEnabled(false);

    setTabOrder(MorseFrom, MorseTo);
    setTabOrder(MorseTo, MorseSpeedTrack);
    setTabOrder(MorseSpeedTrack, MorseDurationTrack);
    setTabOrder(MorseDurationTrack, MorseVolumeTrack);

    onKeyUp("MorseFrom", [this] { MorseFromKeyUp(); });
    onKeyUp("MorseTo", [this] { MorseToKeyUp(); });
    onClick("MorsePlayBtn", [this] { MorsePlayBtnClick(); });
    onClick("MorseStopBtn", [this] { MorseStopBtnClick(); });
    onClick("SaveWav", [this] { SaveWavClick(); });
    replaceClear([this] {
        MorseFrom->clear();
        MorseTo->clear();
        MorseFrom->setFocus();
    });
}

TMorseDlg::~TMorseDlg()
{
    if (m_playing)
        morsePlayer().stop();
}

MorseSound TMorseDlg::sound() const
{
    return {MorseSpeedTrack->value(), MorseDurationTrack->value(), MorseVolumeTrack->value()};
}

void TMorseDlg::MorseFromKeyUp()
{
    const MorseFromText r = textToMorse(MorseFrom->toPlainText(), MorseFrom->textCursor().position());
    MorseTo->setPlainText(r.code);
    if (MorseFrom->toPlainText() != r.text) {
        MorseFrom->setPlainText(r.text);
        setCaret(MorseFrom, r.caret);
    }
}

void TMorseDlg::MorseToKeyUp()
{
    const QString code = MorseTo->toPlainText();
    if (code.isEmpty())
        return;
    const TextFromMorse r = morseToText(code);
    if (r.removeAt >= 0) {
        const int caret = MorseTo->textCursor().position();
        MorseTo->setPlainText(QString(code).remove(r.removeAt, 1));
        setCaret(MorseTo, caret > r.removeAt ? caret - 1 : caret);
        return;
    }
    if (!r.message.isEmpty()) {
        messages().show(this, {.kind = MessageKind::Information, .title = QStringLiteral("Velmar"), .text = r.message,
                               .buttons = QMessageBox::Ok});
        return;
    }
    MorseFrom->setPlainText(r.text);
}

void TMorseDlg::setBusy(bool busy, bool playing)
{
    for (FrameButton b : {FrameButton::Help, FrameButton::Cancel, FrameButton::Home, FrameButton::Copy,
                          FrameButton::Print, FrameButton::Clear})
        button(b)->setEnabled(!busy);
    MorseFrom->setEnabled(!busy);
    MorseTo->setEnabled(!busy);
    exitAction()->setEnabled(!busy);
    control("SaveWav")->setEnabled(!busy);
    QWidget *play = control("MorsePlayBtn");
    QWidget *stop = control("MorseStopBtn");
    play->setVisible(!playing);
    play->setEnabled(!busy);
    stop->setVisible(playing);
    stop->setEnabled(playing);
    for (QSlider *track : {MorseSpeedTrack, MorseDurationTrack, MorseVolumeTrack})
        track->setEnabled(!busy || playing);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    stop->setCursor(Qt::ArrowCursor);
}

void TMorseDlg::MorsePlayBtnClick()
{
    const MorseSound s = sound();
    if (const auto tooHigh = morseToneTooHigh(morseToneHertz(s))) {
        messages().error(this, QString::fromStdString(*tooHigh));
        return;
    }
    QString why;
    if (!morsePlayer().available(why)) {
        messages().error(this, why);
        return;
    }
    const std::vector<std::uint8_t> samples = morseCodeSamples(MorseTo->toPlainText().toStdString(), s);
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

void TMorseDlg::MorseStopBtnClick()
{
    morsePlayer().stop();
}

void TMorseDlg::SaveWavClick()
{
    const MorseSound s = sound();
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
        if (!writeWaveFile(name.toStdString(), morseCodeSamples(MorseTo->toPlainText().toStdString(), s), error))
            showApplicationError(this, QString::fromStdString(error));
    }
    setBusy(false, false);
}

bool TMorseDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        try {
            IniFile ini(IniFileName);
            ini.writeInteger(MorseSoundSection, QStringLiteral("Frequency"), MorseSpeedTrack->value());
            ini.writeInteger(MorseSoundSection, QStringLiteral("Speed"), MorseDurationTrack->value());
            ini.writeInteger(MorseSoundSection, QStringLiteral("Volume"), MorseVolumeTrack->value());
        } catch (const IniWriteError &) {
            // The geometry written at the same moment has reported it already.
        }
    }
    return CalculatorFrame::event(event);
}

} // namespace velmar::numbers
