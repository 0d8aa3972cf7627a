#include "calculators/engineering/conductors_window.h"

#include "platform/numeric_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("ResConTitle", "Resistance/Conductance", {8, 4, 611, 30}),
    panel("ResConPanel", {8, 38, 611, 338}),
    group("ConTypeGroup", " Conductor Type ", {6, 46, 296, 132}, "ResConPanel"),
    group("CrossSectionGroup", " Cross Sectional Area ", {6, 182, 296, 148}, "ResConPanel"),
    group("ResConLengthGroup", " Conductor Length ", {308, 46, 296, 132}, "ResConPanel"),
    group("ResisGroup", " Resistance/Conductance ", {308, 182, 296, 104}, "ResConPanel"),
};

constexpr Field Fields[] = {
    {.name = "ResistivityEdit", .parent = "ConTypeGroup", .label = "Conductor resistivity:",
     .labelRect = {6, 74, 150, 18}, .rect = {6, 96, 130, 22}, .decimals = 4, .unit = "\u00d710\u207b\u2078 ohm-meter",
     .unitRect = {140, 96, 150, 22}},
    {.name = "CirMilEdit", .parent = "CrossSectionGroup", .rect = {6, 86, 150, 22}, .decimals = 3,
     .unit = "Circular mils", .unitRect = {162, 86, 126, 22}},
    {.name = "SqInEdit", .parent = "CrossSectionGroup", .rect = {6, 114, 150, 22}, .decimals = 9,
     .unit = "sq. inches", .unitRect = {162, 114, 126, 22}},
};

constexpr Field Lengths[] = {
    {.name = "ResMeterEdit", .decimals = 4, .unit = "meters"},
    {.name = "ResFeetEdit", .decimals = 4, .unit = "feet"},
    {.name = "ResInchEdit", .decimals = 4, .unit = "inches"},
};
constexpr Field Resistance[] = {
    {.name = "ResEdit", .label = "Resistance:", .decimals = 8, .unit = "ohms"},
    {.name = "ConEdit", .label = "Conductance:", .decimals = 8, .unit = "siemens"},
};

constexpr Column Columns[] = {
    {.parent = "ResConLengthGroup", .rows = Lengths, .top = 24, .step = 32, .height = 22, .fieldX = 60,
     .fieldWidth = 150, .unitX = 216, .unitWidth = 74},
    {.parent = "ResisGroup", .rows = Resistance, .top = 24, .step = 32, .height = 22, .fieldX = 90,
     .fieldWidth = 130, .labelX = 4, .labelWidth = 82, .unitX = 226, .unitWidth = 64},
};

constexpr Note Notes[] = {
    {.name = "ResConNote1", .text = "Enter any three known values to calculate fourth value.",
     .rect = {8, 4, 595, 18}, .parent = "ResConPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "ResConNote2", .text = "Clear entries between calculations.", .rect = {8, 24, 595, 18},
     .parent = "ResConPanel", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "MaterialHeading", .text = "Select conductor type:", .rect = {6, 20, 280, 18}, .parent = "ConTypeGroup"},
    {.name = "GaugeHeading", .text = "Select wire gauge:", .rect = {6, 20, 280, 18}, .parent = "CrossSectionGroup"},
};

const FrameOptions ResConFrame{
    .className = "TResConDlg",
    .caption = QStringLiteral("Resistance/Conductance Calculation"),
    .helpButton = QStringLiteral("ResConHelp"),
    .cancelButton = QStringLiteral("ResConClose"),
    .copyButton = QStringLiteral("ResConCopy"),
    .printButton = QStringLiteral("ResConPrint"),
    .clearButton = QStringLiteral("ResConClearBtn"),
    .popupMenu = QStringLiteral("ResConPop"),
    .exitItem = QStringLiteral("ResConExit"),
    .exitCaption = QStringLiteral("E&xit"),
    .copyHint = QStringLiteral("Copy result to clipboard and file"),
    .printHint = QStringLiteral("Print resistance/conductance result"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = engineering::conductorsReport,
};

// A pick-only list that can also show a text that is none of its items.
QComboBox *makeList(QWidget *parent, const char *name, const QRect &rect)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setGeometry(rect);
    return list;
}

} // namespace

TResConDlg::TResConDlg(QWidget *owner)
    : CalculatorFrame(owner, ResConFrame)
{
    ConductorDropDown = makeList(control("ConTypeGroup"), "ConductorDropDown", QRect(6, 42, 282, 24));
    for (const auto &m : engineering::conductorMaterials())
        ConductorDropDown->addItem(QString::fromLatin1(m.name));
    GaugeCombo = makeList(control("CrossSectionGroup"), "GaugeCombo", QRect(6, 42, 150, 24));
    for (const auto &g : engineering::wireGauges())
        GaugeCombo->addItem(QString::fromLatin1(g.name));
    auto *awg = new QLabel(QStringLiteral("A.W.G."), control("CrossSectionGroup"));
    awg->setObjectName(QStringLiteral("GaugeUnit"));
    awg->setGeometry(162, 42, 80, 24);
    showLists();
    // The resistivity usually comes from the material list: Tab goes past it,
    // a click still reaches it.
    field("ResistivityEdit")->setFocusPolicy(Qt::ClickFocus);

    connect(ConductorDropDown, &QComboBox::activated, this, [this](int index) {
        guarded([&] { m_binding.run([&] { m_logic.pickMaterial(index); }); });
        showLists();
    });
    connect(GaugeCombo, &QComboBox::activated, this, [this](int index) {
        guarded([&] { m_binding.run([&] { m_logic.pickGauge(index); }); });
        showLists();
    });

    using C = engineering::Conductors;
    const std::pair<const char *, void (C::*)(long double)> handlers[] = {
        {"ResistivityEdit", &C::ResistivityEditKeyUp}, {"CirMilEdit", &C::CirMilEditKeyUp},
        {"SqInEdit", &C::SqInEditKeyUp},               {"ResMeterEdit", &C::ResMeterEditKeyUp},
        {"ResFeetEdit", &C::ResFeetEditKeyUp},         {"ResInchEdit", &C::ResInchEditKeyUp},
        {"ResEdit", &C::ResEditKeyUp},                 {"ConEdit", &C::ConEditKeyUp},
    };
    for (const auto &[name, handler] : handlers) {
        const char *fieldName = name;
        const auto keyUp = handler;
        onKeyRelease(fieldName, [this, fieldName, keyUp](int key) {
            long double v = 0;
            if (!C::keyRuns(key, field(fieldName)->tryValue(v) ? v : 0))
                return;
            m_binding.run([&] { (m_logic.*keyUp)(m_logic.fields()[QString::fromLatin1(fieldName)]); });
            showLists();
        });
    }
    onClear([this] {
        m_logic.clear();
        m_binding.pull();
        showLists();
    });
}

void TResConDlg::showLists()
{
    const QSignalBlocker a(ConductorDropDown), b(GaugeCombo);
    const auto show = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text);
        list->setCurrentIndex(index);
        list->setEditText(text);
    };
    show(ConductorDropDown, m_logic.materialText());
    show(GaugeCombo, m_logic.gaugeText());
}

} // namespace velmar
