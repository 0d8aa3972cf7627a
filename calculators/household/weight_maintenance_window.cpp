#include "calculators/household/weight_maintenance_window.h"

#include "calculators/household/health_window.h"

#include <QComboBox>

namespace velmar::health {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("WeightPanel", "Weight Maintenance", {8, 6, 538, 36}),
    panel("Panel2", {8, 48, 538, 342}),
    group("WeightGroup", " Weight ", {8, 8, 256, 90}, "Panel2"),
    group("HeightGroup", " Height ", {272, 8, 256, 122}, "Panel2"),
    group("AgeGroup", " Age ", {8, 106, 256, 60}, "Panel2"),
    group("BMRGroup", " Basal Metabolic Rate ", {272, 138, 256, 60}, "Panel2"),
    group("MaintenanceGroup", " Weight Maintenance ", {8, 206, 520, 92}, "Panel2"),
};

constexpr Field WeightRows[] = {
    {.name = "LbEdit", .label = "Pounds, lbs.:", .decimals = 0, .maxLength = 3},
    {.name = "KgEdit", .label = "Kilograms, Kg.:", .decimals = 0, .maxLength = 3},
};
constexpr Field HeightRows[] = {
    {.name = "FtEdit", .label = "Feet, ft.:", .decimals = 0, .maxLength = 1},
    {.name = "InEdit", .label = "Inches, in.:", .decimals = 0, .maxLength = 2},
    {.name = "CmEdit", .label = "Centimeters, cm.:", .decimals = 1, .maxLength = 5},
};
constexpr Field Fields[] = {
    {.name = "YearsEdit", .parent = "AgeGroup", .label = "Years, yr.:", .labelRect = {8, 24, 120, 24},
     .rect = {132, 24, 100, 24}, .decimals = 0, .maxLength = 3},
    {.name = "BMREdit", .parent = "BMRGroup", .label = "BMR :", .labelRect = {8, 24, 120, 24},
     .rect = {132, 24, 100, 24}, .decimals = 0, .maxLength = 5},
    {.name = "CalEdit", .parent = "MaintenanceGroup", .rect = {240, 58, 70, 24}, .decimals = 0,
     .kind = Kind::Result, .maxLength = 4, .unit = "Calories", .unitRect = {314, 58, 60, 24}},
    {.name = "KJEdit", .parent = "MaintenanceGroup", .rect = {380, 58, 70, 24}, .decimals = 0,
     .kind = Kind::Result, .maxLength = 4, .unit = "kilojoules", .unitRect = {454, 58, 62, 24}},
};
constexpr Column Columns[] = {
    {.parent = "WeightGroup", .rows = WeightRows, .top = 24, .step = 32, .height = 24, .fieldX = 132,
     .fieldWidth = 100, .labelX = 8, .labelWidth = 120},
    {.parent = "HeightGroup", .rows = HeightRows, .top = 24, .step = 32, .height = 24, .fieldX = 132,
     .fieldWidth = 100, .labelX = 8, .labelWidth = 120},
};

constexpr Note Notes[] = {
    {.name = "ALLabel", .text = "Activity Level:", .rect = {8, 24, 100, 24}, .parent = "MaintenanceGroup"},
    {.name = "DailyLabel", .text = "Daily requirement to maintain weight:", .rect = {8, 58, 228, 24},
     .parent = "MaintenanceGroup"},
    {.name = "WeightHelp",
     .text = "Enter data for any three green groups to calculate the fourth.  Optionally, select an Activity "
             "Level to calculate maintenance Calories required.",
     .rect = {8, 302, 520, 34}, .parent = "Panel2", .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions WeightFrame{
    .className = "TWeightDlg",
    .caption = QStringLiteral("Weight Maintenance"),
    .helpButton = QStringLiteral("WeightHelpBtn"),
    .cancelButton = QStringLiteral("WeightCancelBtn"),
    .copyButton = QStringLiteral("WeightCopyBtn"),
    .printButton = QStringLiteral("WeightPrintBtn"),
    .clearButton = QStringLiteral("WeightClearBtn"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy weight maintenance data to clipboard and file"),
    .printHint = QStringLiteral("Print weight maintenance data"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = weightMaintenanceReport,
    .firstFocus = "LbEdit",
    .focusWhen = FocusWhen::EveryActivation,
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

} // namespace

TWeightDlg::TWeightDlg(QWidget *owner)
    : CalculatorFrame(owner, WeightFrame)
{
    QStringList levels;
    for (const ActivityLevel &level : ActivityLevels)
        levels.append(QString::fromLatin1(level.name));
    ALCombo = addComboBox(control("MaintenanceGroup"), "ALCombo", QRect(112, 24, 400, 24), levels,
                          QStringLiteral("Enter Acitivity Level"));
    QWidget::setTabOrder(control("BMREdit"), ALCombo);   // last of the design, before the buttons
    m_logic.setActivity(ALCombo->currentIndex());

    bindFieldKeyUps(*this, m_logic, [] {});
    bindChoice(*this, ALCombo, m_logic, &WeightMaintenance::setActivity, [] {});
    bindClear(*this, m_logic, [] {});
}

} // namespace velmar::health
