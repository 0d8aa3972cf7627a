/*
 * Sets up the Vapor Transmission window by handing the frame its names, captions and design table,
 * then connecting the report and the key handlers to the conversion logic.
 */
#include "calculators/engineering/permeability_window.h"

namespace velmar::engineering {

namespace {

const FrameOptions PermeabilityFrame{
    .className = "TPermeabilityDlg",
    .caption = QStringLiteral("Vapor Transmission"),
    .helpButton = QStringLiteral("PermHelpBtn"),
    .cancelButton = QStringLiteral("PermCloseBtn"),
    .copyButton = QStringLiteral("PermCopyBtn"),
    .printButton = QStringLiteral("PermPrintBtn"),
    .clearButton = QStringLiteral("PermClearBtn"),
    .popupMenu = QStringLiteral("PermeabilityPop"),
    .exitItem = QStringLiteral("PermPop"),
    .design = permeabilityDesign(),
};

} // namespace

TPermeabilityDlg::TPermeabilityDlg(QWidget *owner)
    : CalculatorFrame(owner, PermeabilityFrame)
{
    onReport(permeabilityReport);
    for (const VapourPair &p : VapourPairs)
        for (const char *name : {p.metric, p.inchPound})
            onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { vapourKeyUp(s, field); });
}

} // namespace velmar::engineering
