#include "calculators/household/irrigation_window.h"

#include "calculators/household/irrigation.h"
#include "core/invalid_fields.h"
#include "platform/message_service.h"

namespace velmar::household {

namespace {

const FrameOptions &irrigationFrame()
{
    static const FrameOptions options{
        .className = "TIrrigDlg",
        .caption = QStringLiteral("Irrigation"),
        .helpButton = QStringLiteral("IrrigateHelpBtn"),
        .cancelButton = QStringLiteral("IrrigateCloseBtn"),
        .copyButton = QStringLiteral("IrrigateCopyBtn"),
        .printButton = QStringLiteral("IrrigatePrintBtn"),
        .clearButton = QStringLiteral("ClearEmAll"),
        .clearHint = QStringLiteral("Clear all values."),
        .design = irrigationDesign(),
        .firstFocus = "GPHEdit",
        .keyUp = KeyUpRule::IgnoreTabAndShift,
        .computeButton = "IrrigateSolveBtn",
    };
    return options;
}

} // namespace

TIrrigDlg::TIrrigDlg(QWidget *owner)
    : CalculatorFrame(owner, irrigationFrame())
{
    onReport(irrigationReport);
    for (const design::Column &c : irrigationDesign().columns)
        for (const design::Field &f : c.rows)
            onKeyUp(f.name, [name = QString::fromLatin1(f.name)](Sheet &s) { irrigationKeyUp(s, name); });
    // Too little known to find the fourth quantity: the hint says what Solve
    // needs (a field holding nonsense has had its own message).
    buttonControl("IrrigateSolveBtn").onCompute([this](Sheet &s) {
        if (!irrigationSolve(s) && !holdsInvalidField(s))
            messages().information(this, s.text("HintLabel"), windowTitle());
    });
}

} // namespace velmar::household
