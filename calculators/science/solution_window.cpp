#include "calculators/science/solution_window.h"

#include "calculators/science/solution.h"

#include "platform/message_service.h"

#include <algorithm>

namespace velmar::science {

namespace {

const FrameOptions SolutionFrame{
    .className = "TSolutionDlg",
    .caption = QStringLiteral("Dilution/Concentration"),
    .helpButton = QStringLiteral("SolHelp"),
    .cancelButton = QStringLiteral("SolCancel"),
    .homeButton = QStringLiteral("SolClass"),
    .copyButton = QStringLiteral("SolCopy"),
    .printButton = QStringLiteral("SolPrint"),
    .clearButton = QStringLiteral("SolClear"),
    .popupMenu = QStringLiteral("SolPopUpMenu"),
    .design = solutionDesign(),
    .firstFocus = "SolStDes",
    .centreOnShow = true,
    .computeButton = "SolSolve",
};

} // namespace

TSolutionDlg::TSolutionDlg(QWidget *owner)
    : CalculatorFrame(owner, SolutionFrame)
{
    onReport(solutionWindowReport);

    // What Solve found goes as soon as an input it was solved from changes.
    buttonControl("SolSolve").onCompute(
        [this](Sheet &s) {
            const QString warning = solutionSolved(s);
            if (!warning.isEmpty())
                messages().warning(this, warning);
        },
        AfterChange::Empty);
    choice("TypeCombo").onChange(solutionUnitsChosen);
    // Clear starts the page in front afresh; the other pages keep their values.
    onClear([](Sheet &s) { solutionPageCleared(s, std::clamp(s.index("Solutions"), 0, 3)); },
            ClearRule::WindowOwn);
    // The labels of the unit system kept in custom.ini.
    run(solutionLabelsShown);
}

} // namespace velmar::science
