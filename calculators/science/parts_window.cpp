#include "calculators/science/parts_window.h"

#include "calculators/science/parts.h"

namespace velmar::science {

namespace {

const FrameOptions &partsFrame()
{
    static const FrameOptions options{
        .className = "TPartsDlg",
        .caption = QStringLiteral("Parts"),
        .helpButton = QStringLiteral("FuelBtnHelp"),
        .cancelButton = QStringLiteral("PartsCloseBtn"),
        .copyButton = QStringLiteral("PartsCopyBtn"),
        .printButton = QStringLiteral("PartsPrint"),
        .clearButton = QStringLiteral("PartsClearBtn"),
        .exitCaption = QStringLiteral("E&xit"),
        .design = partsDesign(),
        .firstFocus = "Parts",
        // A Tab into a field gives nothing new: every field is computed from the
        // values typed.
        .keyUp = KeyUpRule::IgnoreTabAndShift,
        .centreOnShow = true,
    };
    return options;
}

} // namespace

TPartsDlg::TPartsDlg(QWidget *owner)
    : CalculatorFrame(owner, partsFrame())
{
    onReport(partsReport);
    for (int f = 0; f < PartsFieldCount; ++f)
        onKeyUp(PartsFieldNames[f], [f](Sheet &s) { partsTyped(s, PartsField(f)); });
}

} // namespace velmar::science
