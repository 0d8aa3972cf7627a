#include "calculators/engineering/voc_window.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <iterator>

namespace velmar {

namespace {

using namespace design;
using engineering::VocChoice;

constexpr Box Boxes[] = {
    title("VOCTitlePanel", "Volatile Organic Compounds (VOC) Content", {8, 4, 571, 30}),
    panel("VOCPanel", {8, 38, 571, 388}),
    group("GroupBox1", " Percent Solids of Coating, by wt. ", {6, 4, 276, 50}, "VOCPanel"),
    group("GroupBox2", " Weight per Unit Volume of Coating ", {6, 58, 276, 76}, "VOCPanel"),
    group("GroupBox3", " Weight Percent Exempt Content of Coating", {6, 138, 276, 50}, "VOCPanel"),
    group("GroupBox9", " Weight per Unit Volume of Exempt Reducer ", {6, 192, 276, 76}, "VOCPanel"),
    group("GroupBox6", " Weight Percent Water in Coating ", {288, 4, 277, 50}, "VOCPanel"),
    group("GroupBox7", " Volatile Organic Compound (VOC) Content ", {288, 58, 277, 76}, "VOCPanel"),
    group("GroupBox8", " Hazardous Air Pollutant (HAP) Emissions ", {288, 138, 277, 130}, "VOCPanel"),
    panel("Panel1", {6, 274, 559, 70}, "VOCPanel"),
};

constexpr Column column(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = 20, .step = 26, .height = 22, .fieldX = 170, .fieldWidth = 74,
            .labelX = 2, .labelWidth = 166};
}
constexpr Field Solids[] = {{.name = "SCEdit", .label = "% Solids Content:", .hint = "Enter percent solids of base coating"}};
constexpr Field Coating[] = {
    {.name = "LbpGPtEdit", .label = "Pounds per Gallon:", .hint = "Enter weight per gallon of base coating in pounds"},
    {.name = "KgpLPtEdit", .label = "Kilograms per Liter:", .decimals = 4,
     .hint = "Enter weight per liter of base coating in kilograms"},
};
constexpr Field Exempt[] = {{.name = "PercentECEdit", .label = "% Exempt Content of Coating:",
                             .hint = "Enter weight percent exempt reducer in coating"}};
constexpr Field Reducer[] = {
    {.name = "LbpGERedEdit", .label = "Pounds per Gallon:", .hint = "Enter weight per gallon of exempt reducer in pounds"},
    {.name = "KgpLERedEdit", .label = "Kilograms per Liter:", .decimals = 4,
     .hint = "Enter weight per liter of exempt reducer in kilograms"},
};
constexpr Field Water[] = {{.name = "PercentWatEdit", .label = "% Water in Coating:",
                            .hint = "Enter weight percent of water in coating"}};
constexpr Field Content[] = {
    {.name = "VOClbpGalEdit", .label = "VOC Content, lbs/gal:",
     .hint = "Enter volatile organic compound content of coating in pounds per gallon"},
    {.name = "VOCKgpLEdit", .label = "VOC Content, kg/L:", .decimals = 4,
     .hint = "Enter volatile organic compound content of coating in kilograms per liter"},
};
constexpr Field Emissions[] = {
    {.name = "GUpYEdit", .label = "Gallons Used per Year:", .decimals = 1, .hint = "Enter gallons of coating used per year"},
    {.name = "LUpYEdit", .label = "Liters Used per Year:", .decimals = 1, .hint = "Enter liters of coating used per year"},
    {.name = "LbEpYEdit", .label = "Pounds Emitted per Year:", .decimals = 0,
     .hint = "Read pounds of HAPs emissions per year"},
    {.name = "KgEpYEdit", .label = "Kilograms Emitted per Year:", .decimals = 0,
     .hint = "Read kilograms of HAPs emissions per year"},
};
constexpr Column Columns[] = {
    column("GroupBox1", Solids),  column("GroupBox2", Coating),
    // The long label needs more room than the other rows give; a percentage needs little.
    {.parent = "GroupBox3", .rows = Exempt, .top = 20, .step = 26, .height = 22, .fieldX = 192, .fieldWidth = 52,
     .labelX = 2, .labelWidth = 188},
    column("GroupBox9", Reducer), column("GroupBox6", Water),   column("GroupBox7", Content),
    column("GroupBox8", Emissions),
};

constexpr Note Notes[] = {
    {.name = "VOCNote1",
     .text = "Select parameter to calculate, enter data in remaining groups, then 'Solve'.  HAP is always calculated "
             "if gallons or liters are entered.",
     .rect = {6, 4, 420, 40}, .parent = "Panel1", .colour = Colour::Blue},
    {.name = "VOCNote2", .text = "See Help for complete instructions", .rect = {6, 46, 420, 18}, .parent = "Panel1"},
};

constexpr Button Buttons[] = {
    {.name = "VOCSolve", .caption = "Sol&ve", .rect = {460, 20, 84, 30}, .parent = "Panel1",
     .hint = "Perform the calculation"},
};

const FrameOptions VocFrame{
    .className = "TVOCDlg",
    .caption = QStringLiteral("Volatile Organic Compounds"),
    .helpButton = QStringLiteral("VOCHelpBtn"),
    .cancelButton = QStringLiteral("VOCCloseBtn"),
    .homeButton = QStringLiteral("VOCCloseToClassBtn"),
    .copyButton = QStringLiteral("VOCCopyBtn"),
    .printButton = QStringLiteral("VOCPrint"),
    .clearButton = QStringLiteral("VOCClearBtn"),
    .popupMenu = QStringLiteral("VOCPopUp"),
    .copyHint = QStringLiteral("Copy data to clipboard and to file"),
    .printHint = QStringLiteral("Print data"),
    .helpHint = QStringLiteral("Get Help"),
    .clearHint = QStringLiteral("Clear all data"),
    // The yearly usage and emissions stay when the coating's data are cleared.
    .keptOnClear = {QStringLiteral("GUpYEdit"), QStringLiteral("LUpYEdit"), QStringLiteral("LbEpYEdit"),
                    QStringLiteral("KgEpYEdit")},
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes, .buttons = Buttons},
    .report = engineering::vocReport,
};

// The six check boxes, in the order of VocChoice, with their groups and hints.
struct Choice {
    const char *name, *group, *hint;
};
constexpr Choice Choices[] = {
    {"VOCCk", "GroupBox7", "Select to calculate volatile organic compound (VOC) content of paint"},
    {"SolidsCk", "GroupBox1", "Select to calculate percent solids of base paint"},
    {"WpGBPCk", "GroupBox2", "Select to calculate weight per gallon/liter of base paint"},
    {"WpGERedCk", "GroupBox9", "Select to calculate weight per unit volume of exempt reducer"},
    {"NECCk", "GroupBox3", "Select to calculate percent exempt content of coating"},
    {"WinPCk", "GroupBox6", "Select to calculate water in paint or added to paint"},
};

} // namespace

TVOCDlg::TVOCDlg(QWidget *owner)
    : CalculatorFrame(owner, VocFrame)
{
    for (int i = 0; i < 6; ++i) {
        auto *box = new QCheckBox(control(Choices[i].group));
        box->setObjectName(QString::fromLatin1(Choices[i].name));
        box->setToolTip(QString::fromLatin1(Choices[i].hint));
        box->setGeometry(250, 20, 22, 22);
        box->setStyleSheet(QStringLiteral("QCheckBox { color: maroon; }"));
        // A click makes the box the only choice (a click on the chosen one keeps it).
        connect(box, &QCheckBox::clicked, this, [this, i] {
            m_logic.setChoice(VocChoice(i));
            showChoice();
        });
        // A character typed on a box clears every choice first; Space then checks
        // the box itself, any other character leaves none chosen.
        box->installEventFilter(this);
        m_boxes << box;
    }
    showChoice();
    // Each group shows its caption, labels and fields in its own colour.
    const std::pair<const char *, QColor> colours[] = {
        {"GroupBox3", Qt::blue},           {"GroupBox9", Qt::blue},        {"GroupBox6", QColor(0, 128, 0)},
        {"GroupBox7", QColor(128, 0, 0)}, {"GroupBox8", QColor(0, 128, 128)},
    };
    for (const auto &[group, colour] : colours) {
        QWidget *box = control(group);
        QPalette p = box->palette();
        p.setColor(QPalette::WindowText, colour);
        p.setColor(QPalette::Text, group == QLatin1String("GroupBox8") ? QColor(128, 0, 0) : colour);
        box->setPalette(p);
    }

    using V = engineering::Voc;
    const std::pair<const char *, void (V::*)(long double)> twins[] = {
        {"LbpGPtEdit", &V::LbpGPtEditKeyUp},   {"KgpLPtEdit", &V::KgpLPtEditKeyUp},
        {"LbpGERedEdit", &V::LbpGERedEditKeyUp}, {"KgpLERedEdit", &V::KgpLERedEditKeyUp},
        {"VOClbpGalEdit", &V::VOClbpGalEditKeyUp}, {"VOCKgpLEdit", &V::VOCKgpLEditKeyUp},
        {"GUpYEdit", &V::GUpYEditKeyUp},       {"LUpYEdit", &V::LUpYEditKeyUp},
    };
    for (const auto &[name, handler] : twins)
        m_binding.keyUp(name, [this, handler](long double v) { (m_logic.*handler)(v); });
    for (const char *name : {"SCEdit", "PercentECEdit", "PercentWatEdit"})
        onKeyUp(name, [this] { m_binding.pull(); });
    m_binding.keyUp("LbEpYEdit", [this](long double v) { showMessages(m_logic.LbEpYEditKeyUp(v)); });
    m_binding.keyUp("KgEpYEdit", [this](long double v) { showMessages(m_logic.KgEpYEditKeyUp(v)); });
    onClick("VOCSolve", [this] {
        QStringList shown;
        m_binding.run([&] { shown = m_logic.solve(); });
        showMessages(shown);
    });
    // Clear sets the coating's fields to 0; the yearly fields and the choice stay.
    onClear([this] { m_binding.pull(); });
    // Tab runs down the coating's column and then the other one, not across the
    // two columns row by row.
    const char *tabOrder[] = {"SCEdit",         "LbpGPtEdit",    "KgpLPtEdit",  "PercentECEdit", "LbpGERedEdit",
                              "KgpLERedEdit",   "PercentWatEdit", "VOClbpGalEdit", "VOCKgpLEdit", "GUpYEdit",
                              "LUpYEdit",       "LbEpYEdit",     "KgEpYEdit"};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(field(tabOrder[i - 1]), field(tabOrder[i]));
}

void TVOCDlg::showChoice()
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(int(m_logic.choice()) == i);
}

bool TVOCDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_boxes.contains(qobject_cast<QCheckBox *>(watched))) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && !(key->modifiers() & Qt::AltModifier)) {
            m_logic.setChoice(engineering::VocChoice::None);
            showChoice();
        }
    }
    return CalculatorFrame::eventFilter(watched, event);
}

void TVOCDlg::showMessages(const QStringList &shown)
{
    for (const QString &m : shown)
        messages().information(this, m, QStringLiteral("Velmar"));
}

} // namespace velmar
