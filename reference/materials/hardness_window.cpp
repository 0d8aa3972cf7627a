#include "reference/materials/hardness_window.h"

#include "reference/materials/hardness.h"

#include "platform/numeric_edit.h"

#include <QLabel>

namespace velmar::materials {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("HardPanel", "Hardness Conversion", {8, 6, 540, 34}),
    group("MetalTypeGroup", " Metal Type ", {8, 46, 540, 54}, nullptr, Colour::Design, Colour::ListColour),
    panel("HardnessGroup", {8, 106, 540, 148}),
};

// Hardness numbers are not negative, and no scale of the window reaches above
// the largest number its tables accept; each scale's own range gives the
// warnings.
const Field Fields[] = {
    {.name = "HardFromEdit", .parent = "HardnessGroup", .rect = {10, 10, 100, 24}, .decimals = 1,
     .hint = "Enter hardness number", .min = 0, .max = double(largestHardnessInput()),
     .what = "The hardness number"},
    {.name = "HardToEdit", .parent = "HardnessGroup", .rect = {10, 90, 100, 24}, .decimals = 0,
     .kind = Kind::Result, .hint = "Converted hardness number", .colour = Colour::Blue},
};

constexpr Note Notes[] = {
    {.name = "ConvertsToText", .text = "Converts to", .rect = {10, 62, 140, 22}, .parent = "HardnessGroup"},
    // The warnings stand only while they say something.
    {.name = "FromWarning", .text = "", .rect = {10, 38, 520, 20}, .parent = "HardnessGroup", .colour = Colour::Red,
     .shownWithText = true},
    {.name = "ToWarning", .text = "", .rect = {10, 118, 520, 20}, .parent = "HardnessGroup", .colour = Colour::Red,
     .shownWithText = true},
};

// The scale lists are made with room for the scales of every metal, so the
// positions saved for any metal are taken; the chosen metal's scales replace
// them before the window shows.
const std::vector<const char *> ScaleRoom(std::size_t(mostHardnessScales()), "");

const Control Controls[] = {
    {.kind = ControlKind::Choice, .name = "MetalTypeCombo", .parent = "MetalTypeGroup", .rect = {10, 20, 520, 26},
     .items = hardnessMetalNames(), .setting = {"Hardness", "MetalType"}},
    {.kind = ControlKind::Choice, .name = "HardFromUnit", .parent = "HardnessGroup", .rect = {118, 10, 412, 24},
     .items = ScaleRoom, .setting = {"Hardness", "FromUnit"}},
    {.kind = ControlKind::Choice, .name = "HardToUnit", .parent = "HardnessGroup", .rect = {118, 90, 412, 24},
     .items = ScaleRoom, .setting = {"Hardness", "ToUnit"}},
};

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
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls},
    .firstFocus = "HardFromEdit",
};

} // namespace

const design::Design &hardnessDesign()
{
    return HardFrame.design;
}

THardDlg::THardDlg(QWidget *owner)
    : CalculatorFrame(owner, HardFrame)
{
    onReport(hardnessReport);
    onChange("MetalTypeCombo", metalTypeChosen);
    onChange({"HardFromUnit", "HardToUnit"}, hardnessCalculate);
    onKeyUp("HardFromEdit", hardnessCalculate);
    run(hardnessOpened);
}

} // namespace velmar::materials
