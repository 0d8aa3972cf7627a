#include "calculators/earth/chirps_window.h"

#include "calculators/earth/chirps.h"

namespace velmar::earth {

namespace {

const FrameOptions ChirpFrame{
    .className = "TChirpDlg",
    .caption = QStringLiteral("Chirping Crickets"),
    .helpButton = QStringLiteral("PaintHelpBtn"),
    .cancelButton = QStringLiteral("PaintCloseBtn"),
    .copyButton = QStringLiteral("PaintCopyBtn"),
    .printButton = QStringLiteral("PaintPrintBtn"),
    .clearButton = QString(),
    .design = chirpDesign(),
    .firstFocus = "ChirpSpin",
};

} // namespace

TChirpDlg::TChirpDlg(QWidget *owner)
    : CalculatorFrame(owner, ChirpFrame)
{
    onReport(chirpReport);
    spinBox("ChirpSpin").onChange(chirpCountChanged);
}

} // namespace velmar::earth
