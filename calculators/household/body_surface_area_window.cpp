#include "calculators/household/body_surface_area_window.h"

#include "calculators/household/body_surface_area.h"

namespace velmar::household {

namespace {

const FrameOptions BodySurfaceAreaFrame{
    .className = "TBodySurfaceAreaDlg",
    .caption = QStringLiteral("Body Surface Area"),
    .helpButton = QStringLiteral("BSAHelpBtn"),
    .cancelButton = QStringLiteral("BSACancelBtn"),
    .copyButton = QStringLiteral("BSACopyBtn"),
    .printButton = QStringLiteral("BSAPrintBtn"),
    .clearButton = QStringLiteral("BSAClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy body surface area data to clipboard and file"),
    .printHint = QStringLiteral("Print body surface area data"),
    .design = bodySurfaceAreaDesign(),
    .firstFocus = "FtEdit",   // the first field in reading order
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TBodySurfaceAreaDlg::TBodySurfaceAreaDlg(QWidget *owner)
    : CalculatorFrame(owner, BodySurfaceAreaFrame)
{
    onReport(bodySurfaceAreaReport);
    for (const char *name : {"FtEdit", "InEdit", "cmEdit", "lbEdit", "kgEdit", "BSAftEdit", "BSAmEdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { bsaKeyUp(s, name); });
    choice("Formula").onChange(bsaRecompute);
    onClear(bsaCleared);
}

} // namespace velmar::household
