#include "calculators/engineering/furnace_window.h"

#include "platform/numeric_edit.h"

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("FurnaceTitlePanel", "Furnace Efficiency", {8, 6, 536, 34}),
    group("GroupBox1", " Current Heating Data ", {8, 48, 536, 100}),
    group("GroupBox2", " New Furnace Data ", {8, 154, 536, 74}),
    group("GroupBox3", " Savings and Payback Period ", {8, 234, 536, 124}),
};

constexpr Field Current[] = {
    {.name = "CHDpercent", .label = " % Efficiency of existing furnace:", .decimals = 1},
    {.name = "CHDahc", .label = "Annual heating cost for existing furnace:"},
    {.name = "CHDmhc", .label = "Average monthly heating cost for existing furnace:"},
};
constexpr Field New[] = {
    {.name = "NFDpercent", .label = " % Efficiency of replacement furnace:"},
    {.name = "NFDtotalcost", .label = " Total cost for furnace upgrade:"},
};
constexpr Field Savings[] = {
    {.name = "SPPsavpermo", .label = "Estimated savings per month:", .kind = Kind::Result},
    {.name = "SPPsavperyr", .label = "Estimated annual savings:", .kind = Kind::Result},
    {.name = "SPPpaymo", .label = "Payback period in months:", .decimals = 1, .kind = Kind::Result},
    {.name = "SPPpayyr", .label = "Payback period in years:", .decimals = 1, .kind = Kind::Result},
};

constexpr Column Columns[] = {
    {.parent = "GroupBox1", .rows = Current, .top = 20, .step = 26, .height = 22, .fieldX = 380, .fieldWidth = 140,
     .labelX = 8, .labelWidth = 364},
    {.parent = "GroupBox2", .rows = New, .top = 20, .step = 26, .height = 22, .fieldX = 380, .fieldWidth = 140,
     .labelX = 8, .labelWidth = 364},
    {.parent = "GroupBox3", .rows = Savings, .top = 20, .step = 26, .height = 22, .fieldX = 380, .fieldWidth = 140,
     .labelX = 8, .labelWidth = 364},
};

const FrameOptions FurnaceFrame{
    .className = "TFurnaceDlg",
    .caption = QStringLiteral("Furnace Efficiency"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CloseBtn"),
    .copyButton = QStringLiteral("CopyBtn"),
    .printButton = QStringLiteral("PrintBtn"),
    .clearButton = QStringLiteral("ClearBtn"),
    .popupMenu = QStringLiteral("FurnacePop"),
    .clearHint = QStringLiteral("Clear all values."),
    .design = {.boxes = Boxes, .columns = Columns},
    .report = engineering::furnaceReport,
    .firstFocus = "CHDpercent",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

} // namespace

TFurnaceDlg::TFurnaceDlg(QWidget *owner)
    : CalculatorFrame(owner, FurnaceFrame)
{
    m_binding.keyUp("CHDahc", [this](long double v) { m_logic.CHDahcKeyUp(v); });
    m_binding.keyUp("CHDmhc", [this](long double v) { m_logic.CHDmhcKeyUp(v); });
    for (const char *name : {"CHDpercent", "NFDpercent", "NFDtotalcost"})
        m_binding.keyUp(name, [this, name](long double v) { m_logic.plainKeyUp(QString::fromLatin1(name), v); });
    // Clear starts again at the existing furnace's efficiency.
    onClear([this] {
        m_binding.pull();
        field("CHDpercent")->setFocus();
    });
}

} // namespace velmar
