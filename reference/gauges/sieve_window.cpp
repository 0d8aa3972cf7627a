#include "reference/gauges/sieve_window.h"

#include "reference/gauges/sieves.h"

namespace velmar::gauges {

namespace {

const FrameOptions SieveFrame{
    .className = "TSieveDlg",
    .caption = QStringLiteral("Sieve Sizes"),
    .helpButton = QStringLiteral("SieveHelpBtn"),
    .cancelButton = QStringLiteral("HumidCloseBtn"),
    .homeButton = QStringLiteral("HumidCloseToClassBtn"),
    .copyButton = QStringLiteral("SieveCopyBtn"),
    .printButton = QStringLiteral("HumidPrint"),
    .exitItem = QStringLiteral("SieveExitPopUp"),
    .printHint = QStringLiteral("Print all sieve data"),
    .design = sieveDesign(),
    .firstFocus = "SieveList",
    .altOnlyAccelerators = false,
    .reportFont = QStringLiteral("Courier New"),
};

} // namespace

TSieveDlg::TSieveDlg(QWidget *owner)
    : CalculatorFrame(owner, SieveFrame)
{
    onReport(sieveReport);
}

} // namespace velmar::gauges
