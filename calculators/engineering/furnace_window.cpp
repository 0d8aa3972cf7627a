#include "calculators/engineering/furnace_window.h"

#include "platform/numeric_edit.h"

namespace velmar::engineering {

namespace {

const FrameOptions FurnaceFrame{
    .className = "TFurnaceDlg",
    .caption = QStringLiteral("Furnace Efficiency"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CloseBtn"),
    .copyButton = QStringLiteral("CopyBtn"),
    .printButton = QStringLiteral("PrintBtn"),
    .clearButton = QStringLiteral("ClearBtn"),
    .popupMenu = QStringLiteral("FurnacePop"),
    .clearHint = QStringLiteral("Clear all values."),
    .design = furnaceDesign(),
    .firstFocus = "CHDpercent",
    .altOnlyAccelerators = false,
};

} // namespace

TFurnaceDlg::TFurnaceDlg(QWidget *owner)
    : CalculatorFrame(owner, FurnaceFrame)
{
    onReport(furnaceReport);
    onKeyUp("CHDahc", furnaceAnnualTyped);
    onKeyUp("CHDmhc", furnaceMonthlyTyped);
    onKeyUp({"CHDpercent", "NFDpercent", "NFDtotalcost"}, furnaceCalc);
    // Clear starts again at the existing furnace's efficiency.
    onClear([this](Sheet &) { focusControl("CHDpercent"); });
}

} // namespace velmar::engineering
