#include "calculators/construction/lumber_window.h"

#include "core/design_builder.h"

namespace velmar::construction {

namespace {

const FrameOptions &lumberFrame()
{
    static const FrameOptions options{
        .className = "TLumber",
        .caption = QStringLiteral("Lumber"),
        .helpButton = QStringLiteral("LumberHelpBtn"),
        .cancelButton = QStringLiteral("LumberCloseBtn"),
        .copyButton = QStringLiteral("LumberCopyBtn"),
        .printButton = QStringLiteral("LumberPrint"),
        .clearButton = QStringLiteral("LumberClearBtn"),
        .exitItem = QStringLiteral("LumberExit"),
        .design = lumberTable().design(),
        .tabOrder = lumberTable().tabOrder,
    };
    return options;
}

} // namespace

TLumber::TLumber(QWidget *owner)
    : CalculatorFrame(owner, lumberFrame())
{
    onReport(lumberReport);
    for (const char *name : BoardFeetInputs)
        onKeyUp(name, [typed = QString::fromLatin1(name)](Sheet &s) { boardFeetKeyUp(s, typed); });
    // The cost pages: every key recomputes its size and the page's total.
    for (LumberPage page : {LumberPage::Imperial, LumberPage::Metric})
        for (int i = 1; i <= LumberSizes; ++i)
            for (char row : {'L', 'C', 'T', 'N'})
                onKeyUp(lumberCostField(page, row, i).toLatin1().constData(),
                        [page, i, row](Sheet &s, const KeyUp &up) { lumberCostKeyUp(s, page, i, row, up.key); });
    onClear(lumberTotals);
    run(lumberTotals);
}

} // namespace velmar::construction
