#include "calculators/engineering/own_cost_window.h"

namespace velmar::engineering {

namespace {

// Tab runs down the left column and then the right one, group by group, and
// ends at the operating cost, not across the two columns row by row.
constexpr const char *OwnCostTabOrder[] = {"DPEdit",      "RVDPEdit",  "RVPerCentEdit",  "RVEdit",      "AIREdit",
                                           "IntHEdit",    "IntULEdit", "IntPerCentEdit", "InsCostEdit", "InsHEdit",
                                           "TaxCostEdit", "TaxHEdit",  "OCEdit"};

const FrameOptions OwnCostFrame{
    .className = "TOwnCostDlg",
    .caption = QStringLiteral("Cost of Ownership"),
    .helpButton = QStringLiteral("OwnCostHelpBtn"),
    .cancelButton = QStringLiteral("OwnCostCloseBtn"),
    .copyButton = QStringLiteral("OwnCostCopyBtn"),
    .printButton = QStringLiteral("OwnCostPrintBtn"),
    .clearButton = QStringLiteral("OwnCostClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy calculated results to clipboard and file"),
    .printHint = QStringLiteral("Print calculated results to default printer"),
    .design = ownCostDesign(),
    .firstFocus = "DPEdit",
    .tabOrder = OwnCostTabOrder,
};

} // namespace

TOwnCostDlg::TOwnCostDlg(QWidget *owner)
    : CalculatorFrame(owner, OwnCostFrame)
{
    onReport(ownCostReport);
    for (const char *name : OwnCostTabOrder)
        onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { ownCostKeyUp(s, field); });
    // The basis changes only the wording: labels, group captions and hints.
    choice("OwnKind").onChange(ownKindChosen);
    run(ownKindChosen);   // the basis kept from the last time
}

} // namespace velmar::engineering
