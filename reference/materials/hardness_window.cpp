/*
 * Wires the hardness window: the frame gets a table of control names and the sheet design, and the
 * constructor attaches the conversion, metal and report functions to the controls.
 */
#include "reference/materials/hardness_window.h"

#include "reference/materials/hardness.h"

#include "platform/numeric_edit.h"

#include <QLabel>

namespace velmar::materials {

namespace {

const FrameOptions HardFrame{
    .className = "THardDlg",
    .caption = QStringLiteral("Hardness"),
    .helpButton = QStringLiteral("HardHelpBtn"),
    .cancelButton = QStringLiteral("HardCancelBtn"),
    .homeButton = QStringLiteral("CloseToClassBtn"),
    .copyButton = QStringLiteral("HardCopyBtn"),
    .printButton = QStringLiteral("HardPrintBtn"),
    .clearButton = QStringLiteral("HardDlgClearBtn"),
    .popupMenu = QStringLiteral("HardPop"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = hardnessDesign(),
    .firstFocus = "HardFromEdit",
};

} // namespace

THardDlg::THardDlg(QWidget *owner)
    : CalculatorFrame(owner, HardFrame)
{
    onReport(hardnessReport);
    // A new metal brings its own scales, so this handler refills both unit lists and puts the
    // number back to 0.0.
    choice("MetalTypeCombo").onChange(metalTypeChosen);
    for (const char *name : {"HardFromUnit", "HardToUnit"})
        choice(name).onChange(hardnessCalculate);
    onKeyUp("HardFromEdit", hardnessCalculate);
    run(hardnessOpened);
}

} // namespace velmar::materials
