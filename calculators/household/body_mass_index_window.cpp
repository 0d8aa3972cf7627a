#include "calculators/household/body_mass_index_window.h"

#include "calculators/household/body_mass_index.h"
#include "calculators/household/household_window_support.h"

#include "platform/message_service.h"


namespace velmar::household {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Body Mass Index", {8, 6, 502, 36}),
    panel("Panel1", {8, 48, 502, 248}),
    group("WeightGroup", " Body Weight ", {8, 8, 236, 90}, "Panel1"),
    group("HeightGroup", " Body Height ", {256, 8, 236, 122}, "Panel1"),
    group("IndexGroup", " Body Mass Index ", {8, 106, 236, 60}, "Panel1"),
};

constexpr Field BmiWeightRows[] = {
    {.name = "LbEdit", .label = "Pounds (lb.):", .decimals = 0, .min = LeastPounds, .max = MostPounds,
     .what = "Weight in pounds"},
    {.name = "KgEdit", .label = "Kilograms (kg):", .decimals = 1, .min = LeastKilograms, .max = MostKilograms,
     .what = "Weight in kilograms"},
};
constexpr Field Fields[] = {
    {.name = "BMIEdit", .parent = "IndexGroup", .label = "Body Mass Index (BMI):", .labelRect = {8, 24, 144, 24},
     .rect = {156, 24, 68, 24}, .decimals = 1, .min = 0, .max = MostIndex, .what = "Body mass index"},
};
constexpr Column Columns[] = {
    labelledColumn("WeightGroup", BmiWeightRows),
    labelledColumn("HeightGroup", HeightRows),
};

constexpr Note Notes[] = {
    {.name = "BMIRankLabel", .text = "BMI Ranking:", .rect = {256, 140, 236, 22}, .parent = "Panel1"},
    // No ranking before an index is known.
    // The ranking in its colour (the handler's), bold on white in a sunken panel.
    {.name = "BMIRank", .text = "", .rect = {256, 164, 236, 30}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre, .bold = true, .background = Colour::White, .edge = Edge::Sunken},
    {.name = "Label1", .text = "", .rect = {8, 208, 484, 26}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre, .bold = true},
};

const FrameOptions BodyMassIndexFrame{
    .className = "TBodyMassIndexDlg",
    .caption = QStringLiteral("Body Mass Index"),
    .helpButton = QStringLiteral("BMIHelpBtn"),
    .cancelButton = QStringLiteral("BMICancelBtn"),
    .copyButton = QStringLiteral("BMICopyBtn"),
    .printButton = QStringLiteral("BMIPrintBtn"),
    .clearButton = QStringLiteral("BMIClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy body mass index data to clipboard and file"),
    .printHint = QStringLiteral("Print body mass index data"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .checks = HeightChecks},
    .firstFocus = "LbEdit",
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

const design::Design &bodyMassIndexDesign()
{
    return BodyMassIndexFrame.design;
}

TBodyMassIndexDlg::TBodyMassIndexDlg(QWidget *owner)
    : CalculatorFrame(owner, BodyMassIndexFrame)
{
    onReport(bodyMassIndexReport);
    // An index beyond the field's range, found from a weight and a height each
    // in range, is told (once the field is left, not while it is typed).
    for (const char *name : {"LbEdit", "KgEdit", "FtEdit", "InEdit", "cmEdit", "BMIEdit"})
        onKeyUp(name, [this, name = QString::fromLatin1(name)](Sheet &s) {
            if (const QString message = bmiKeyUp(s, name); !message.isEmpty())
                messages().warning(this, message, windowTitle());
        });
    onClear(bmiCleared);
}

} // namespace velmar::household
