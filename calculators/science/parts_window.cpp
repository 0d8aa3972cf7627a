#include "calculators/science/parts_window.h"

#include "calculators/science/parts.h"

#include "calculators/science/science_window_support.h"
#include "platform/numeric_edit.h"

#include <QFrame>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("PartsTitle", "Concentration by Parts", {8, 6, 624, 36}),
    panel("Panel1", {8, 48, 624, 322}),
};

constexpr Field Fields[] = {
    {.name = "Parts", .parent = "Panel1", .rect = {16, 12, 150, 24}, .decimals = 5, .unit = "parts per",
     .unitRect = {172, 12, 70, 24}},
    {.name = "Per", .parent = "Panel1", .rect = {246, 12, 150, 24}, .decimals = 4},
    {.name = "PerCent", .parent = "Panel1", .rect = {16, 44, 150, 24}, .decimals = 9, .unit = "%",
     .unitRect = {172, 44, 30, 24}},
};

constexpr Field LeftUnits[] = {
    {.name = "PPH", .decimals = 9, .maxLength = 16, .unit = "parts per hundred"},
    {.name = "PPT", .decimals = 9, .maxLength = 16, .unit = "parts per thousand"},
    {.name = "PPTT", .decimals = 9, .maxLength = 16, .unit = "parts per ten thousand"},
    {.name = "PPHT", .decimals = 9, .maxLength = 16, .unit = "parts per hundred thousand"},
    {.name = "PPM", .decimals = 9, .maxLength = 16, .unit = "parts per million"},
    {.name = "PPTM", .decimals = 9, .maxLength = 16, .unit = "parts per ten million"},
    {.name = "PPHM", .decimals = 8, .maxLength = 16, .unit = "parts per hundred million"},
};
constexpr Field RightUnits[] = {
    {.name = "PPB", .decimals = 7, .maxLength = 16, .unit = "parts per billion"},
    {.name = "PPTB", .decimals = 6, .maxLength = 16, .unit = "parts per ten billion"},
    {.name = "PPHB", .decimals = 5, .maxLength = 16, .unit = "parts per hundred billion"},
    {.name = "PPTr", .decimals = 4, .maxLength = 16, .unit = "parts per trillion"},
    {.name = "PPTTr", .decimals = 3, .maxLength = 16, .unit = "parts per ten trillion"},
    {.name = "PPHTr", .decimals = 2, .maxLength = 16, .unit = "parts per hundred trillion"},
};
constexpr Column Columns[] = {
    {.parent = "Panel1", .rows = LeftUnits, .top = 92, .step = 32, .height = 24, .fieldX = 12, .fieldWidth = 132,
     .unitX = 148, .unitWidth = 164},
    {.parent = "Panel1", .rows = RightUnits, .top = 92, .step = 32, .height = 24, .fieldX = 318, .fieldWidth = 132,
     .unitX = 454, .unitWidth = 166},
};

const FrameOptions PartsFrame{
    .className = "TPartsDlg",
    .caption = QStringLiteral("Parts"),
    .helpButton = QStringLiteral("FuelBtnHelp"),
    .cancelButton = QStringLiteral("PartsCloseBtn"),
    .copyButton = QStringLiteral("PartsCopyBtn"),
    .printButton = QStringLiteral("PartsPrint"),
    .clearButton = QStringLiteral("PartsClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns},
    .report = partsReport,
    .firstFocus = "Parts",
    .labels = LabelColour::ConversionText,
    .centreOnShow = true,
};

} // namespace

TPartsDlg::TPartsDlg(QWidget *owner)
    : CalculatorFrame(owner, PartsFrame)
{
    // The line under the ratio and the percentage.
    auto *divider = new QFrame(control("Panel1"));
    divider->setObjectName(QStringLiteral("PartsDivider"));
    divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    divider->setGeometry(8, 78, 608, 4);

    for (int f = 0; f < PartsFieldCount; ++f)
        onKeyUp(PartsFieldNames[f], [this, f] { keyUp(f); });
}

void TPartsDlg::keyUp(int edited)
{
    PartsValues shown;
    for (int f = 0; f < PartsFieldCount; ++f)
        shown[f] = readShown(field(PartsFieldNames[f]));
    const PartsValues v = partsKeyUp(shown, PartsField(edited));
    for (int f = 0; f < PartsFieldCount; ++f)
        if (f != edited && v[f] != shown[f])
            field(PartsFieldNames[f])->setValue(v[f]);
}

} // namespace velmar
