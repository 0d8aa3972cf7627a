#include "tests/ohms_law/ohms_law_window.h"

#include "tests/ohms_law/ohms_law.h"

namespace velmar::ohms_law {

namespace {

const FrameOptions OhmsLawFrame{
    .className = "TOhmsLawDlg",
    .caption = QStringLiteral("Ohm's Law"),
    .helpButton = QStringLiteral("OhmsLawHelpBtn"),
    .cancelButton = QStringLiteral("OhmsLawCloseBtn"),
    .copyButton = QStringLiteral("OhmsLawCopyBtn"),
    .printButton = QStringLiteral("OhmsLawPrintBtn"),
    .clearButton = QStringLiteral("OhmsLawClearBtn"),
    .design = ohmsLawDesign(),
    .firstFocus = "VoltsEdit",
    .computeButton = "OhmsLawSolveBtn",
};

} // namespace

TOhmsLawDlg::TOhmsLawDlg(QWidget *owner)
    : CalculatorFrame(owner, OhmsLawFrame)
{
    onReport(ohmsLawReport);
    buttonControl("OhmsLawSolveBtn").onCompute(solveOhmsLaw);
}

} // namespace velmar::ohms_law
