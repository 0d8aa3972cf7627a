#include "calculators/household/ideal_body_weight_window.h"

#include "calculators/household/household_window_support.h"
#include "calculators/household/ideal_body_weight.h"

namespace velmar::household {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Ideal Body Weight", {8, 6, 502, 36}),
    panel("Panel2", {8, 48, 502, 196}),
    group("HeightGroup", " Height ", {8, 8, 236, 122}, "Panel2"),
    group("IdealGroup", " Ideal Body Weight", {256, 8, 236, 90}, "Panel2"),
};

constexpr Column Columns[] = {
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "Label6", .text = "Pounds (lbs.)", .rect = {124, 24, 106, 24}, .parent = "IdealGroup"},
    {.name = "Label7", .text = "Kilograms  (kg)", .rect = {124, 56, 106, 24}, .parent = "IdealGroup"},
    {.name = "SexLabel", .text = "Sex:", .rect = {256, 108, 236, 22}, .parent = "Panel2"},
};

// The two ranges are plain texts the window writes.
constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "IBWlbEdit", .parent = "IdealGroup", .rect = {8, 24, 112, 24},
     .readOnly = true, .colour = Colour::Blue, .align = Align::Right},
    {.kind = ControlKind::Line, .name = "IBWkgEdit", .parent = "IdealGroup", .rect = {8, 56, 112, 24},
     .readOnly = true, .colour = Colour::Blue, .align = Align::Right},
    {.kind = ControlKind::Choice, .name = "Sex", .parent = "Panel2", .rect = {256, 132, 236, 26}, .items = SexNames,
     .hint = "Select sex for calculation", .setting = {"IBW", "Formula"}},
};

const FrameOptions IdealBodyWeightFrame{
    .className = "TIdealBodyWeightDlg",
    .caption = QStringLiteral("Ideal Body Weight"),
    .helpButton = QStringLiteral("IBWHelpBtn"),
    .cancelButton = QStringLiteral("IBWCancelBtn"),
    .copyButton = QStringLiteral("IBWCopyBtn"),
    .printButton = QStringLiteral("IBWPrintBtn"),
    .clearButton = QStringLiteral("IBWClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy ideal body weight data to clipboard and file"),
    .printHint = QStringLiteral("Print ideal body weight data"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls, .checks = HeightChecks},
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

const design::Design &idealBodyWeightDesign()
{
    return IdealBodyWeightFrame.design;
}

TIdealBodyWeightDlg::TIdealBodyWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, IdealBodyWeightFrame)
{
    onReport(idealBodyWeightReport);
    for (const char *name : {"FtEdit", "InEdit", "cmEdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { ibwKeyUp(s, name); });
    onChange("Sex", ibwRecompute);
    onClear(ibwCleared);
}

} // namespace velmar::household
