#include "reference/materials/thermal_expansion_window.h"

#include "reference/materials/thermal_expansion.h"

namespace velmar::materials {

namespace {

// The report of the texts shown: pairs after the first count while their
// condition label holds a text.
Report expansionWindowReport(const FieldTexts &t)
{
    QList<ExpansionPair> pairs = {{t["EL1"], t["EE1"]}};
    for (int k = 1; k < MaxExpansionPairs; ++k) {
        const QString condition = t[QString::fromLatin1(ExpansionConditionNames[k])];
        if (!condition.isEmpty())
            pairs.append({condition, t[QString::fromLatin1(ExpansionCoefficientNames[k])]});
    }
    return thermalExpansionReport(t["L1"], t["L2"], pairs);
}

const FrameOptions ExpansionFrame{
    .className = "TCoeffExpDlg",
    .caption = QStringLiteral("Thermal Expansion Coefficient"),
    .helpButton = QStringLiteral("CoeffExpHelp"),
    .cancelButton = QStringLiteral("CoeffExpCloseBtn"),
    .homeButton = QStringLiteral("CloseToClassBtn"),
    .copyButton = QStringLiteral("CoeffExpCopyBtn"),
    .printButton = QStringLiteral("CoeffExpPrint"),
    .popupMenu = QStringLiteral("CoeffExpPop"),
    .exitItem = QStringLiteral("Exit"),
    .copyHint = QStringLiteral("Copy result to clipboard and file"),
    .printHint = QStringLiteral("Print result"),
    .design = thermalExpansionDesign(),
    .firstFocus = "CoeffExpListBox",
    .altOnlyAccelerators = false,
    .clipboard = ClipboardForm::ChemicalRichText,
    .reportFont = QStringLiteral("Chemical"),
};

} // namespace

TCoeffExpDlg::TCoeffExpDlg(QWidget *owner)
    : CalculatorFrame(owner, ExpansionFrame)
{
    onReport(expansionWindowReport);

    // Pair 1 always stands; pairs 2 to 6 while the material has them.
    onShown([this](const Sheet &s) {
        for (int k = 1; k < MaxExpansionPairs; ++k) {
            const bool shown = !s.text(QString::fromLatin1(ExpansionConditionNames[k])).isEmpty();
            showControl(ExpansionConditionNames[k], shown);
            showControl(ExpansionCoefficientNames[k], shown);
        }
    });

    // A type chosen from the box, even the one chosen before typing into it.
    choice("ExpCombo").onActivate(expansionTypeChosen);
    choice("ExpCombo").onEdit(expansionTypeTyped);
    list("CoeffExpListBox").onChange(expansionMaterialChosen);
    run(expansionTypeChosen);
}

} // namespace velmar::materials
