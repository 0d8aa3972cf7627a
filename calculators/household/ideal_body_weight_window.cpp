#include "calculators/household/ideal_body_weight_window.h"

#include "calculators/household/ideal_body_weight.h"

namespace velmar::household {

namespace {

const FrameOptions IdealBodyWeightFrame{
    .className = "TIdealBodyWeightDlg",
    .caption = QStringLiteral("Ideal Body Weight"),
    .helpButton = QStringLiteral("IBWHelpBtn"),
    .cancelButton = QStringLiteral("IBWCancelBtn"),
    .copyButton = QStringLiteral("IBWCopyBtn"),
    .printButton = QStringLiteral("IBWPrintBtn"),
    .clearButton = QStringLiteral("IBWClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy ideal body weight data to clipboard and file"),
    .printHint = QStringLiteral("Print ideal body weight data"),
    .design = idealBodyWeightDesign(),
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TIdealBodyWeightDlg::TIdealBodyWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, IdealBodyWeightFrame)
{
    onReport(idealBodyWeightReport);
    for (const char *name : {"FtEdit", "InEdit", "cmEdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { ibwKeyUp(s, name); });
    choice("Sex").onChange(ibwRecompute);
    onClear(ibwCleared);
}

} // namespace velmar::household
