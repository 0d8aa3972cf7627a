#include "calculators/science/sound_level_window.h"

namespace velmar::science {

namespace {

const FrameOptions &soundFrame()
{
    static const FrameOptions options{
        .className = "TSoundDlg",
        .caption = QStringLiteral("Sound"),
        .helpButton = QStringLiteral("SoundHelp"),
        .cancelButton = QStringLiteral("SoundClose"),
        .copyButton = QStringLiteral("SoundCopy"),
        .printButton = QStringLiteral("SoundPrint"),
        .clearButton = QStringLiteral("SoundClearBtn"),
        .exitCaption = QStringLiteral("&Exit"),
        .design = soundDesign(),
        .firstFocus = "WattsEdit",
    };
    return options;
}

bool soundIgnoredKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control
           || key == Qt::Key_Alt;
}

} // namespace

TSoundDlg::TSoundDlg(QWidget *owner)
    : CalculatorFrame(owner, soundFrame())
{
    onReport(soundReport);
    // Releasing Tab, Shift, Ctrl or Alt computes nothing.
    for (int f = SoundWatts; f < SoundIntensity; ++f)
        onKeyUp(SoundFieldNames[f], [this, f](Sheet &s, const KeyUp &up) {
            if (!soundIgnoredKey(up.key))
                soundTyped(s, m_entries, SoundField(f));
        });
    onClear([this](Sheet &) { m_entries = SoundEntries{}; });
}

} // namespace velmar::science
