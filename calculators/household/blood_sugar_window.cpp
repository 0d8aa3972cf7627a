#include "calculators/household/blood_sugar_window.h"

#include "calculators/household/blood_sugar.h"

namespace velmar::household {

// [docs: window]
namespace {

const FrameOptions BloodSugarFrame{
    .className = "TBloodSugarDlg",
    .caption = QStringLiteral("Blood Sugar Converter"),
    .helpButton = QStringLiteral("BloodSugarHelpBtn"),
    .cancelButton = QStringLiteral("BloodSugarCloseBtn"),
    .copyButton = QStringLiteral("BloodSugarCopyBtn"),
    .printButton = QStringLiteral("BloodSugarPrintBtn"),
    .clearButton = QStringLiteral("BloodSugarClearBtn"),
    .design = bloodSugarDesign(),
    .firstFocus = "USBSEnter",
};

} // namespace

TBloodSugarDlg::TBloodSugarDlg(QWidget *owner)
    : CalculatorFrame(owner, BloodSugarFrame)
{
    onReport(bloodSugarReport);
    // Every key release converts, whatever the key.
    onKeyUp("USBSEnter", usTyped);
    onKeyUp("EUBSEnter", europeanTyped);
}
// [docs end]

} // namespace velmar::household
