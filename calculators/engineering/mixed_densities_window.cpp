#include "calculators/engineering/mixed_densities_window.h"

#include "platform/message_service.h"

namespace velmar::engineering {

namespace {

const FrameOptions MixDenFrame{
    .className = "TMixDenDlg",
    .caption = QStringLiteral("Mixing Densities"),
    .helpButton = QStringLiteral("MixDenHelpBtn"),
    .cancelButton = QStringLiteral("MixDenCloseBtn"),
    .copyButton = QStringLiteral("MixDenCopyBtn"),
    .printButton = QStringLiteral("MixDenPrintBtn"),
    .clearButton = QStringLiteral("MixDenClearBtn"),
    .design = mixedDensitiesDesign(),
    .firstFocus = "Den1Edit",
};

} // namespace

TMixDenDlg::TMixDenDlg(QWidget *owner)
    : CalculatorFrame(owner, MixDenFrame)
{
    onReport(mixedDensitiesReport);
    // The error box waits while a number is typed: it comes once when the field
    // is left or Enter is pressed.
    onKeyUp({"Den1Edit", "Den2Edit", "Per1Edit", "Per2Edit", "ComDenEdit"}, [this](Sheet &s) {
        const QString message = mixedDensitiesKeyUp(s);
        if (!message.isEmpty())
            messages().error(this, message);
    });
    onKeyUp({"Den1Unit", "Den2Unit", "DenComUnit"}, mixedDensitiesUnitKeyUp);
    onClear(mixedDensitiesClear);
}

} // namespace velmar::engineering
