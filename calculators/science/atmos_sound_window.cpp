/*
 * Builds the window from the shared design and connects it to the logic: a key released in an
 * input field recomputes through atmosTyped, and the copy, print and file output comes from
 * atmosSoundReport.
 */
#include "calculators/science/atmos_sound_window.h"

#include "calculators/science/atmos_sound.h"

namespace velmar::science {

namespace {

const FrameOptions AtmosSoundFrame{
    .className = "TAtmosSoundDlg",
    .caption = QStringLiteral("Atmospheric Sound Absorption"),
    .helpButton = QStringLiteral("AtmosSoundHelpBtn"),
    .cancelButton = QStringLiteral("AtmosSoundCloseBtn"),
    .copyButton = QStringLiteral("AtmosSoundCopyBtn"),
    .printButton = QStringLiteral("AtmosSoundPrintBtn"),
    .clearButton = QStringLiteral("AtmosSoundClearBtn"),
    .popupMenu = QStringLiteral("AtmosSoundPop"),
    .clearHint = QStringLiteral("Clear all values."),
    .design = atmosSoundDesign(),
    .firstFocus = "Pascals",
    .altOnlyAccelerators = false,
    .centreOnShow = true,
};

} // namespace

TAtmosSoundDlg::TAtmosSoundDlg(QWidget *owner)
    : CalculatorFrame(owner, AtmosSoundFrame)
{
    onReport(atmosSoundReport);
    // Releasing Tab in the field Tab went to computes nothing.
    for (int f = AtmosPascals; f <= AtmosMHz; ++f)
        onKeyUp(AtmosFieldNames[f], [f](Sheet &s, const KeyUp &up) {
            // The field entered by Tab shows a rounded value. Computing from it could disturb what
            // was typed: 20 C shows as 293.2 K, which converts back to 20.1 C.
            if (up.key != Qt::Key_Tab && up.key != Qt::Key_Backtab)
                atmosTyped(s, AtmosField(f));
        });
}

} // namespace velmar::science
