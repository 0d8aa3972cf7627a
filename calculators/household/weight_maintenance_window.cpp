#include "calculators/household/weight_maintenance_window.h"

#include "calculators/household/body_measures.h"
#include "calculators/household/weight_maintenance.h"

namespace velmar::household {

namespace {

const FrameOptions WeightFrame{
    .className = "TWeightDlg",
    .caption = QStringLiteral("Weight Maintenance"),
    .helpButton = QStringLiteral("WeightHelpBtn"),
    .cancelButton = QStringLiteral("WeightCancelBtn"),
    .copyButton = QStringLiteral("WeightCopyBtn"),
    .printButton = QStringLiteral("WeightPrintBtn"),
    .clearButton = QStringLiteral("WeightClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy weight maintenance data to clipboard and file"),
    .printHint = QStringLiteral("Print weight maintenance data"),
    .design = weightMaintenanceDesign(),
    .firstFocus = "LbEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TWeightDlg::TWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, WeightFrame)
{
    onReport(weightMaintenanceReport);
    for (const char *name : {"LbEdit", "KgEdit", "FtEdit", "InEdit", "CmEdit", "YearsEdit", "BMREdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { maintenanceKeyUp(s, name); });
    choice("ALCombo").onChange(maintenanceRecompute);
}

} // namespace velmar::household
