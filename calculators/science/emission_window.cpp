#include "calculators/science/emission_window.h"

#include "calculators/science/science_window_support.h"

namespace velmar::science {

namespace {

const FrameOptions EmissionFrame{
    .className = "TEmissionDlg",
    .caption = QStringLiteral("Emission Calculation"),
    .helpButton = QStringLiteral("EmissionHelpBtn"),
    .cancelButton = QStringLiteral("EmissionCloseBtn"),
    .copyButton = QStringLiteral("EmissionCopyBtn"),
    .printButton = QStringLiteral("EmissonPrintBtn"),
    .clearButton = QStringLiteral("EmissionClearBtn"),
    .popupMenu = QStringLiteral("EmissionPop"),
    .design = emissionDesign(),
    .firstFocus = "FormulaEdit",
    .centreOnShow = true,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

TEmissionDlg::TEmissionDlg(QWidget *owner)
    : CalculatorFrame(owner, EmissionFrame)
{
    onReport(emissionReport);
    onKeyUp("FormulaEdit", [this](Sheet &s) {
        enterFormulaGlyph(s, QStringLiteral("FormulaEdit"));
        const QString error = emissionFormulaTyped(s);
        if (!error.isEmpty())
            showApplicationError(this, error);
    });
    onKeyUp("ForWtEdit", emissionWeightTyped);
    onKeyUp("WtConcEdit", emissionConcentrationTyped);
    for (int i = 0; i < 4; ++i)
        onKeyUp(VolumeFields[std::size_t(i)], [i](Sheet &s) { emissionVolumeTyped(s, VolumeField(i)); });
    choice("WtConcCombo").onChange(emissionUnitChosen);
    // Clear: the formula emptied and the first unit chosen.
    onClear([](Sheet &s) {
        s.clear("FormulaEdit");
        s.setIndex("WtConcCombo", 0);
    });
}

} // namespace velmar::science
