#include "calculators/engineering/conductors_window.h"

namespace velmar::engineering {

namespace {

const FrameOptions ResConFrame{
    .className = "TResConDlg",
    .caption = QStringLiteral("Resistance/Conductance Calculation"),
    .helpButton = QStringLiteral("ResConHelp"),
    .cancelButton = QStringLiteral("ResConClose"),
    .copyButton = QStringLiteral("ResConCopy"),
    .printButton = QStringLiteral("ResConPrint"),
    .clearButton = QStringLiteral("ResConClearBtn"),
    .popupMenu = QStringLiteral("ResConPop"),
    .exitItem = QStringLiteral("ResConExit"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy result to clipboard and file"),
    .printHint = QStringLiteral("Print resistance/conductance result"),
    .design = conductorsDesign(),
};

} // namespace

TResConDlg::TResConDlg(QWidget *owner)
    : CalculatorFrame(owner, ResConFrame)
{
    onReport(conductorsReport);
    choice("ConductorDropDown").onChange(conductorMaterialPicked);
    choice("GaugeCombo").onChange(conductorGaugePicked);
    for (const char *name : {"ResistivityEdit", "CirMilEdit", "SqInEdit", "ResMeterEdit", "ResFeetEdit",
                             "ResInchEdit", "ResEdit", "ConEdit"})
        onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { conductorKeyUp(s, field); });
    onClear(conductorsClear);
    run(conductorsClear);
    // The resistivity usually comes from the material list: Tab goes past it,
    // a click still reaches it.
}

} // namespace velmar::engineering
