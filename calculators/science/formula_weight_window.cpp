#include "calculators/science/formula_weight_window.h"

#include "calculators/science/formula_weight.h"
#include "calculators/science/science_window_support.h"

#include <QLineEdit>

namespace velmar::science {

namespace {

const FrameOptions FormulaWeightFrame{
    .className = "TFormulaWeight",
    .caption = QStringLiteral("Formula Weight"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("FormulaCloseBtn"),
    .copyButton = QStringLiteral("FormulaCopyBtn"),
    .printButton = QStringLiteral("FormulaPrintBtn"),
    .clearButton = QStringLiteral("FormulaClearBtn"),
    .exitItem = QStringLiteral("ExitPop"),
    .design = formulaWeightDesign(),
    .firstFocus = "FormulaEdit",
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

TFormulaWeight::TFormulaWeight(QWidget *owner)
    : CalculatorFrame(owner, FormulaWeightFrame)
{
    onReport(formulaWeightReport);
    makeFormulaField(control<QLineEdit>("FormulaEdit"));

    onKeyUp("FormulaEdit", [this](Sheet &s) {
        const QString error = formulaTyped(s);
        if (!error.isEmpty())
            showApplicationError(this, error);
    });
    onClear([](Sheet &s) { s.clear({"FormulaEdit", "WtLabel"}); });
}

} // namespace velmar::science
