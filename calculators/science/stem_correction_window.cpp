#include "calculators/science/stem_correction_window.h"

#include "calculators/science/stem_correction.h"

namespace velmar::science {

namespace {

const FrameOptions TempCorrFrame{
    .className = "TTempCorrDlg",
    .caption = QStringLiteral("Emergent Stem Correction"),
    .helpButton = QStringLiteral("TempCorrHelpBtn"),
    .cancelButton = QStringLiteral("TempCorrClose"),
    .copyButton = QStringLiteral("TempCorrCopy"),
    .printButton = QStringLiteral("TempCorrPrint"),
    .clearButton = QStringLiteral("TempCorrClear"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = stemCorrectionDesign(),
    .firstFocus = "DALEdit",
    .centreOnShow = true,
};

} // namespace

TTempCorrDlg::TTempCorrDlg(QWidget *owner)
    : CalculatorFrame(owner, TempCorrFrame)
{
    onReport(stemCorrectionReport);
    onKeyUp({"DALEdit", "ATREdit", "ATSEdit"}, stemTyped);
    choice("TempCorrDropDown").onChange(stemTyped);
}

} // namespace velmar::science
