#include "calculators/engineering/permeability_window.h"

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("PermeabilityTitle", "Permeability", {8, 6, 624, 34}),
    panel("Panel2", {8, 46, 624, 322}),
    group("WVTGroup", " Water Vapor Transmission ", {8, 6, 608, 98}, "Panel2"),
    group("PermeanceGroup", " Permeance ", {8, 110, 608, 98}, "Panel2"),
    group("PermeabilityGroup", " Permeability ", {8, 214, 608, 98}, "Panel2"),
};

constexpr Field WVT[] = {
    {.name = "WVTgph", .label = "grams per hour per square meter (g/h\u00b7m\u00b2):", .decimals = 5, .hint = "Enter g/h\u00b7m\u00b2"},
    {.name = "WVTGrPH", .label = "grains per hour per square foot (grains/h\u00b7ft\u00b2):", .decimals = 5,
     .hint = "Enter grains/h\u00b7ft\u00b2"},
};
constexpr Field Permeance[] = {
    {.name = "PermeancegPasm", .label = "grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2):",
     .decimals = 5, .hint = "Enter g/Pa\u00b7s\u00b7m\u00b2"},
    {.name = "Permeance1Perm", .label = "1 Perm (inch-pound):", .decimals = 1, .hint = "Enter Perms"},
};
constexpr Field Permeability[] = {
    {.name = "PermeabilitygPasm", .label = "grams per Pascal per second per meter (g/Pa\u00b7s\u00b7m):", .decimals = 5,
     .hint = "Enter g/Pa\u00b7s\u00b7m"},
    {.name = "Permeability1PermInch", .label = "1 Perm inch:", .decimals = 1, .hint = "Enter Perm inches"},
};

constexpr Column Columns[] = {
    {.parent = "WVTGroup", .rows = WVT, .top = 24, .step = 32, .height = 24, .fieldX = 430, .fieldWidth = 160,
     .labelX = 8, .labelWidth = 414},
    {.parent = "PermeanceGroup", .rows = Permeance, .top = 24, .step = 32, .height = 24, .fieldX = 430,
     .fieldWidth = 160, .labelX = 8, .labelWidth = 414},
    {.parent = "PermeabilityGroup", .rows = Permeability, .top = 24, .step = 32, .height = 24, .fieldX = 430,
     .fieldWidth = 160, .labelX = 8, .labelWidth = 414},
};

const FrameOptions PermeabilityFrame{
    .className = "TPermeabilityDlg",
    .caption = QStringLiteral("Vapor Transmission"),
    .helpButton = QStringLiteral("PermHelpBtn"),
    .cancelButton = QStringLiteral("PermCloseBtn"),
    .copyButton = QStringLiteral("PermCopyBtn"),
    .printButton = QStringLiteral("PermPrintBtn"),
    .clearButton = QStringLiteral("PermClearBtn"),
    .popupMenu = QStringLiteral("PermeabilityPop"),
    .exitItem = QStringLiteral("PermPop"),
    .design = {.boxes = Boxes, .columns = Columns},
    .report = engineering::permeabilityReport,
};

} // namespace

TPermeabilityDlg::TPermeabilityDlg(QWidget *owner)
    : CalculatorFrame(owner, PermeabilityFrame)
{
    using P = engineering::Permeability;
    const std::pair<const char *, void (P::*)(long double)> handlers[] = {
        {"WVTgph", &P::WVTgphKeyUp},
        {"WVTGrPH", &P::WVTGrPHKeyUp},
        {"PermeancegPasm", &P::PermeancegPasmKeyUp},
        {"Permeance1Perm", &P::Permeance1PermKeyUp},
        {"PermeabilitygPasm", &P::PermeabilitygPasmKeyUp},
        {"Permeability1PermInch", &P::Permeability1PermInchKeyUp},
    };
    for (const auto &[name, handler] : handlers)
        m_binding.keyUp(name, [this, handler](long double v) { (m_logic.*handler)(v); });
    onClear([this] { m_binding.pull(); });
}

} // namespace velmar
