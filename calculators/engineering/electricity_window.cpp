#include "calculators/engineering/electricity_window.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("ElecTitle", "Electrical Calculations", {8, 4, 582, 30}),
    panel("ElecTabPanel", {8, 38, 582, 226}),
    pages("ElecPageControl", {4, 4, 574, 186}, "ElecTabPanel"),
    page("EnergyCost", "Energy Cost", "ElecPageControl"),
    page("EMF", "Ohm's Law", "ElecPageControl"),
    page("HPDC", "Horsepower (Direct Current)", "ElecPageControl"),
    page("HPSP", "Horsepower (Single Phase)", "ElecPageControl"),
    page("HPTP", "Horsepower (Two Phase)", "ElecPageControl"),
    page("HPThP", "Horsepower (Three Phase)", "ElecPageControl"),
};

constexpr Field Energy[] = {
    {.name = "HoursUsedEnter", .label = "Hours of electrical use (h):"},
    {.name = "KWUsedEnter", .label = "Kilowatts of electricity used (kW):"},
    {.name = "CostPerKWHEnter", .label = "Cost per Kilowatt-Hour, cents:", .decimals = 4},
    {.name = "CostforUsedEnter", .label = "Cost for Electricity Used, dollars:"},
};
constexpr Field Ohm[] = {
    {.name = "VoltsEnter", .label = "Volts (Electromotive force):", .decimals = 9},
    {.name = "AmpsEnter", .label = "Amperes (current):", .decimals = 9},
    {.name = "OhmsEnter", .label = "Ohms (Resistance):", .decimals = 9},
    {.name = "WattsEnter", .label = "Watts (Power):", .decimals = 9},
};
constexpr Field DirectCurrent[] = {
    {.name = "HPDCEffEnter", .label = "Percent Efficiency (%EFF):", .decimals = 4, .maxValue = 100},
    {.name = "HPDCVoltsEnter", .label = "Volts (V):", .decimals = 4},
    {.name = "HPDCAmpsEnter", .label = "Amperes (A):", .decimals = 4},
    {.name = "HPDCHPEnter", .label = "Horsepower (HP):", .decimals = 4},
};
#define VELMAR_PHASE_FIELDS(P)                                                         \
    {.name = P "EffEnter", .label = "Percent Efficiency (%EFF):", .decimals = 4},      \
        {.name = P "PFEnter", .label = "Power Factor (PF):", .decimals = 4},           \
        {.name = P "VoltsEnter", .label = "Volts (V):", .decimals = 4},                \
        {.name = P "AmpsEnter", .label = "Amperes (A):", .decimals = 4},               \
        {.name = P "HPEnter", .label = "Horsepower (HP):", .decimals = 4},
constexpr Field SinglePhase[] = {VELMAR_PHASE_FIELDS("HPSP")};
constexpr Field TwoPhase[] = {VELMAR_PHASE_FIELDS("HPTP")};
constexpr Field ThreePhase[] = {VELMAR_PHASE_FIELDS("HPThP")};
#undef VELMAR_PHASE_FIELDS

constexpr Column column(const char *page, std::span<const Field> rows)
{
    return {.parent = page, .rows = rows, .top = 6, .step = 25, .height = 22, .fieldX = 250, .fieldWidth = 150,
            .labelX = 8, .labelWidth = 236};
}
constexpr Column Columns[] = {
    column("EnergyCost", Energy), column("EMF", Ohm),        column("HPDC", DirectCurrent),
    column("HPSP", SinglePhase),  column("HPTP", TwoPhase),  column("HPThP", ThreePhase),
};

constexpr Note Notes[] = {
    {.name = "EnergyCostHelpLabel", .text = "Enter any three known values, then 'Solve'.", .rect = {8, 134, 400, 20},
     .parent = "EnergyCost", .colour = Colour::Blue},
    {.name = "OhmHelpLabel", .text = "Enter any two known values, then 'Solve'.", .rect = {8, 134, 400, 20},
     .parent = "EMF", .colour = Colour::Blue},
    {.name = "HPDCHelpLabel", .text = "Enter any three known values, then 'solve'.", .rect = {8, 134, 400, 20},
     .parent = "HPDC", .colour = Colour::Blue},
    {.name = "HPSPHelpLabel", .text = "Enter any four known values, then 'Solve'.", .rect = {410, 6, 150, 40},
     .parent = "HPSP", .colour = Colour::Blue},
    {.name = "HPTPHelpLabel", .text = "Enter any four known values, then 'Solve'.", .rect = {410, 6, 150, 40},
     .parent = "HPTP", .colour = Colour::Blue},
    {.name = "HPThPHelpLabel", .text = "Enter any four known values, then 'Solve'.", .rect = {410, 6, 150, 40},
     .parent = "HPThP", .colour = Colour::Blue},
};

constexpr Button Buttons[] = {
    {.name = "ElecSolve", .caption = "Sol&ve", .rect = {490, 194, 84, 28}, .parent = "ElecTabPanel",
     .hint = "Perform the calculation"},
};

const FrameOptions ElectricityFrame{
    .className = "TElectricityDlg",
    .caption = QStringLiteral("Electrical Calculations"),
    .helpButton = QStringLiteral("ElecHelp"),
    .cancelButton = QStringLiteral("ElecCancel"),
    .homeButton = QStringLiteral("ElecClass"),
    .copyButton = QStringLiteral("CopyButton"),
    .printButton = QStringLiteral("ElecPrint"),
    .clearButton = QStringLiteral("ElecClear"),
    .popupMenu = QStringLiteral("ElecPopUpMenu"),
    .copyHint = QStringLiteral("Copy electrical calculations to clipboard and file"),
    .printHint = QStringLiteral("Print electrical calculations"),
    .clearHint = QStringLiteral("Clear all entered values"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons},
    .report = engineering::electricityReport,
    .firstFocus = "HoursUsedEnter",
};

// The field that gets the focus when a page is shown.
constexpr const char *FirstFields[] = {"HoursUsedEnter", "VoltsEnter", "HPDCVoltsEnter",
                                       "HPSPVoltsEnter", "HPTPVoltsEnter", "HPThPVoltsEnter"};

} // namespace

TElectricityDlg::TElectricityDlg(QWidget *owner)
    : CalculatorFrame(owner, ElectricityFrame)
    , ElecPageControl(pageControl("ElecPageControl"))
{
    // Nothing is computed while typing; the logic follows the fields for Clear.
    for (const auto &f : m_logic.fields().fields()) {
        const QByteArray name = f.name.toLatin1();
        onKeyUp(name.constData(), [this] { m_binding.pull(); });
    }
    control<QPushButton>("ElecSolve")->setDefault(true);
    onClick("ElecSolve", [this] { m_binding.run([this] { m_logic.solve(activePage()); }); });
    connect(ElecPageControl, &PageControl::currentChanged, this, [this](int index) { ElecPageControlChange(index); });
    // Clear sets the fields of the page in front to 0; the other pages keep
    // their values.
    replaceClear([this] { ElecClearClick(); });
    // A horsepower page starts at its volts, below the efficiency, and Tab then
    // reaches every field of the page before the buttons.
    const char *const horsepowerTabOrders[][5] = {
        {"HPDCVoltsEnter", "HPDCEffEnter", "HPDCAmpsEnter", "HPDCHPEnter", nullptr},
        {"HPSPVoltsEnter", "HPSPAmpsEnter", "HPSPHPEnter", "HPSPEffEnter", "HPSPPFEnter"},
        {"HPTPVoltsEnter", "HPTPAmpsEnter", "HPTPHPEnter", "HPTPEffEnter", "HPTPPFEnter"},
        {"HPThPVoltsEnter", "HPThPAmpsEnter", "HPThPHPEnter", "HPThPEffEnter", "HPThPPFEnter"},
    };
    for (const auto &order : horsepowerTabOrders)
        for (std::size_t i = 1; i < std::size(order) && order[i]; ++i)
            QWidget::setTabOrder(field(order[i - 1]), field(order[i]));
}

engineering::ElecPage TElectricityDlg::activePage() const
{
    return engineering::ElecPage(std::clamp(ElecPageControl->currentIndex(), 0, 5));
}

void TElectricityDlg::ElecClearClick()
{
    for (const QString &name : engineering::Electricity::pageFields(activePage()))
        field(name.toLatin1().constData())->setValue(0);
    m_binding.pull();
}

void TElectricityDlg::ElecPageControlChange(int index)
{
    if (index >= 0 && index < 6)
        field(FirstFields[index])->setFocus();
}

} // namespace velmar
