#include "calculators/household/lean_body_weight_window.h"

#include "calculators/household/lean_body_weight.h"

#include "platform/numeric_edit.h"

namespace velmar::household {

namespace {

const FrameOptions LeanBodyWeightFrame{
    .className = "TLeanBodyWeightDlg",
    .caption = QStringLiteral("Lean Body Weight"),
    .helpButton = QStringLiteral("LBWHelpBtn"),
    .cancelButton = QStringLiteral("LBWCancelBtn"),
    .copyButton = QStringLiteral("LBWCopyBtn"),
    .printButton = QStringLiteral("LBWPrintBtn"),
    .clearButton = QStringLiteral("LBWClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy lean body weight data to clipboard and file"),
    .printHint = QStringLiteral("Print lean body weight data"),
    .design = leanBodyWeightDesign(),
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TLeanBodyWeightDlg::TLeanBodyWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, LeanBodyWeightFrame)
{
    onReport(leanBodyWeightReport);
    for (const char *name : {"FtEdit", "InEdit", "cmEdit", "lbEdit", "kgEdit", "LBWlbEdit", "LBWkgEdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { lbwKeyUp(s, name); });
    choice("Sex").onChange(lbwRecompute);
    onClear(lbwCleared);
}

} // namespace velmar::household
