#include "calculators/household/blood_sugar_window.h"

#include "calculators/household/blood_sugar.h"

#include "platform/numeric_edit.h"

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("BloodSugarTitle", "Blood Sugar Level", {8, 6, 484, 36}),
    group("USGroup", " U.S. Blood Sugar Level ", {8, 52, 238, 92}),
    group("EUGroup", " European Blood Sugar Level ", {254, 52, 238, 92}),
};

constexpr Field Fields[] = {
    {.name = "USBSEnter", .parent = "USGroup", .label = "Milligrams per deciliter, mg/dL:",
     .labelRect = {10, 24, 220, 20}, .rect = {10, 52, 150, 24}, .decimals = BloodSugarDecimals,
     .hint = "Enter U.S. blood sugar level"},
    {.name = "EUBSEnter", .parent = "EUGroup", .label = "Millimoles per Liter, mmol/L:",
     .labelRect = {10, 24, 220, 20}, .rect = {10, 52, 150, 24}, .decimals = BloodSugarDecimals,
     .hint = "Enter European blood sugar level"},
};

constexpr Note Notes[] = {
    {.name = "BloodSugarNote", .text = "Enter blood sugar level in one unit to convert to the other unit.",
     .rect = {8, 156, 484, 36}, .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions BloodSugarFrame{
    .className = "TBloodSugarDlg",
    .caption = QStringLiteral("Blood Sugar Converter"),
    .helpButton = QStringLiteral("BloodSugarHelpBtn"),
    .cancelButton = QStringLiteral("BloodSugarCloseBtn"),
    .copyButton = QStringLiteral("BloodSugarCopyBtn"),
    .printButton = QStringLiteral("BloodSugarPrintBtn"),
    .clearButton = QStringLiteral("BloodSugarClearBtn"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = bloodSugarReport,
    .firstFocus = "USBSEnter",
    .focusWhen = FocusWhen::EveryActivation,
};

} // namespace

TBloodSugarDlg::TBloodSugarDlg(QWidget *owner)
    : CalculatorFrame(owner, BloodSugarFrame)
    , USBSEnter(field("USBSEnter"))
    , EUBSEnter(field("EUBSEnter"))
{
    // Every key release converts, whatever the key.
    onKeyUp("USBSEnter", [this] { EUBSEnter->setValue(europeanFromUS(USBSEnter->value())); });
    onKeyUp("EUBSEnter", [this] { USBSEnter->setValue(usFromEuropean(EUBSEnter->value())); });
}

} // namespace velmar
