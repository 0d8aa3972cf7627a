#include "calculators/roads/traffic_marking_window.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>

namespace velmar {

using namespace roads;

namespace {

using namespace design;

// Page coordinates: the pages are 616 x 360; two columns of groups, 300 wide.
constexpr int Left = 4, Right = 312, GroupWidth = 296, Top = 34;
constexpr int RowStep = 23, RowHeight = 21, HeaderHeight = 17;
constexpr int groupHeight(int rows) { return HeaderHeight + rows * RowStep + 4; }

constexpr Box Boxes[] = {
    panel("TMTabPanel", {4, 4, 632, 396}),
    pages("TrafficMarkingPC", {4, 4, 624, 388}, "TMTabPanel"),
    page("Paint", " Paint ", "TrafficMarkingPC"),
    page("Thermo", " Thermoplastic ", "TrafficMarkingPC"),
    page("ProjectTab", "Project Cost", "TrafficMarkingPC"),
    title("PaintTitle", "Traffic Marking with Paint", {4, 2, 608, 28}, "Paint"),
    title("ThermoTitle", "Traffic Marking with Thermoplastic", {4, 2, 608, 28}, "Thermo"),
    title("Panel1", "Project Cost", {4, 2, 608, 28}, "ProjectTab"),
    // Paint: quantities at the left, costs and beads at the right.
    group("PWidthGroup", " Width ", {Left, Top, GroupWidth, groupHeight(2)}, "Paint"),
    group("PThicknessGroup", " Thickness ", {Left, Top + groupHeight(2) + 3, GroupWidth, groupHeight(3)}, "Paint"),
    group("PCoverageGroup", " Coverage ", {Left, Top + groupHeight(2) + groupHeight(3) + 6, GroupWidth, groupHeight(6)},
          "Paint"),
    group("CostGroup", " Cost ", {Right, Top, GroupWidth, groupHeight(7)}, "Paint"),
    group("GroupBox1", " Glass Beads Used ", {Right, Top + groupHeight(7) + 3, GroupWidth, groupHeight(3)}, "Paint"),
    // Thermoplastic, the same way.
    group("TWidthGroup", " Width ", {Left, Top, GroupWidth, groupHeight(2)}, "Thermo"),
    group("TThicknessGroup", " Thickness ", {Left, Top + groupHeight(2) + 3, GroupWidth, groupHeight(3)}, "Thermo"),
    group("TCoverageGroup", " Coverage ", {Left, Top + groupHeight(2) + groupHeight(3) + 6, GroupWidth, groupHeight(4)},
          "Thermo"),
    group("TGravityGroup", " Specific Gravity ",
          {Left, Top + groupHeight(2) + groupHeight(3) + groupHeight(4) + 9, GroupWidth, 46}, "Thermo"),
    group("TCostGroup", " Cost ", {Right, Top, GroupWidth, groupHeight(6)}, "Thermo"),
    group("GroupBox2", " Glass Beads Used ", {Right, Top + groupHeight(6) + 3, GroupWidth, groupHeight(2)}, "Thermo"),
    // Project: lengths in a row of three groups, the cost of the project below.
    group("GroupBox3", " Total Length of Solid Line ", {4, Top, 196, groupHeight(4)}, "ProjectTab"),
    group("GroupBox4", " Total Length of Skip Line ", {204, Top, 196, groupHeight(4)}, "ProjectTab"),
    group("GroupBox5", " Skip Geometry ", {404, Top, 208, 2 * groupHeight(4) + 24}, "ProjectTab"),
    group("GroupBox7", " Length of Line", {4, 16, 200, groupHeight(4)}, "GroupBox5"),
    group("GroupBox6", " Length of Skip ", {4, 20 + groupHeight(4), 200, groupHeight(4)}, "GroupBox5"),
    group("GroupBox8", " Cost of Project ", {4, Top + groupHeight(4) + 4, 396, 200}, "ProjectTab"),
};

// The fields of each group, from the logic's tables.
constexpr auto PWidth = designRows(PaintWidthRows);
constexpr auto PThickness = designRows(PaintThicknessRows);
constexpr auto PCoverage = designRows(PaintCoverageRows);
constexpr auto PCost = [] {
    auto rows = designRows(PaintCostRows);
    rows[1].kind = Kind::Result;   // PCostperFt
    rows[3].kind = Kind::Result;   // PCostperMeter
    return rows;
}();
constexpr auto PBeads = designRows(PaintBeadRows);
constexpr auto TWidth = designRows(ThermoWidthRows);
constexpr auto TThickness = designRows(ThermoThicknessRows);
constexpr auto TCoverage = designRows(ThermoCoverageRows);
constexpr auto TCost = designRows(ThermoCostRows);
constexpr auto TBeads = designRows(ThermoBeadRows);
constexpr auto SolidLine = designRows(SolidLineRows);
constexpr auto SkipLine = designRows(SkipLineRows);
constexpr auto Gap = designRows(GapRows);
constexpr auto Dash = designRows(DashRows);

// A column of a material page's group: label and field side by side.
constexpr Column materialColumn(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = HeaderHeight, .step = RowStep, .height = RowHeight,
            .fieldX = 196, .fieldWidth = 92, .labelX = 6, .labelWidth = 186};
}
// A column of the project page's length groups.
constexpr Column lengthColumn(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = HeaderHeight, .step = RowStep, .height = RowHeight,
            .fieldX = 110, .fieldWidth = 80, .labelX = 2, .labelWidth = 106};
}

constexpr Column Columns[] = {
    materialColumn("PWidthGroup", PWidth),       materialColumn("PThicknessGroup", PThickness),
    materialColumn("PCoverageGroup", PCoverage), materialColumn("CostGroup", PCost),
    materialColumn("GroupBox1", PBeads),         materialColumn("TWidthGroup", TWidth),
    materialColumn("TThicknessGroup", TThickness), materialColumn("TCoverageGroup", TCoverage),
    materialColumn("TCostGroup", TCost),         materialColumn("GroupBox2", TBeads),
    lengthColumn("GroupBox3", SolidLine),        lengthColumn("GroupBox4", SkipLine),
    lengthColumn("GroupBox7", Dash),             lengthColumn("GroupBox6", Gap),
};

// The cost of the project: three rows of labels over field, "@", field ...
// (the labels are notes, their captions follow the import).
constexpr int LabelRow1 = 16, FieldRow1 = 50, LabelRow2 = 78, FieldRow2 = 112, TotalRow = 146;
constexpr int X1 = 6, X2 = 98, X3 = 210, X4 = 302, FieldWidth = 66, LabelHeight = 32;
constexpr Field ProjectFields[] = {
    {.name = "PCCostperGal", .parent = "GroupBox8", .rect = {X1, FieldRow1, FieldWidth, RowHeight}},
    {.name = "PCGalperMi", .parent = "GroupBox8", .rect = {X2, FieldRow1, FieldWidth, RowHeight}},
    {.name = "PCBCperLb", .parent = "GroupBox8", .rect = {X3, FieldRow1, FieldWidth, RowHeight}, .decimals = 3},
    {.name = "PCBLbperGal", .parent = "GroupBox8", .rect = {X4, FieldRow1, FieldWidth, RowHeight}},
    {.name = "PCCostperL", .parent = "GroupBox8", .rect = {X1, FieldRow2, FieldWidth, RowHeight}},
    {.name = "PCLperKm", .parent = "GroupBox8", .rect = {X2, FieldRow2, FieldWidth, RowHeight}},
    {.name = "PCBCperKg", .parent = "GroupBox8", .rect = {X3, FieldRow2, FieldWidth, RowHeight}, .decimals = 3},
    {.name = "PCBKgperL", .parent = "GroupBox8", .rect = {X4, FieldRow2, FieldWidth, RowHeight}, .decimals = 3},
    {.name = "PCTC", .parent = "GroupBox8", .rect = {130, TotalRow, 110, 24}, .kind = Kind::Result},
};

constexpr Note Notes[] = {
    {.name = "Label54", .text = "Paint cost per gal.", .rect = {X1, LabelRow1, 88, LabelHeight}, .parent = "GroupBox8"},
    {.name = "Label55", .text = "@", .rect = {X1 + FieldWidth + 4, FieldRow1, 16, RowHeight}, .parent = "GroupBox8"},
    {.name = "Label56", .text = "gal. per mile + bead cost per lb.", .rect = {X2, LabelRow1, 190, LabelHeight},
     .parent = "GroupBox8"},
    {.name = "Label62", .text = "@", .rect = {X3 + FieldWidth + 4, FieldRow1, 16, RowHeight}, .parent = "GroupBox8"},
    {.name = "Label63", .text = "lb. per gal.", .rect = {X4, LabelRow1, 88, LabelHeight}, .parent = "GroupBox8"},
    {.name = "Label58", .text = "Paint cost per liter", .rect = {X1, LabelRow2, 88, LabelHeight}, .parent = "GroupBox8"},
    {.name = "Label60", .text = "@", .rect = {X1 + FieldWidth + 4, FieldRow2, 16, RowHeight}, .parent = "GroupBox8"},
    {.name = "Label59", .text = "liters per km + bead cost per kg", .rect = {X2, LabelRow2, 190, LabelHeight},
     .parent = "GroupBox8"},
    {.name = "Label64", .text = "@", .rect = {X3 + FieldWidth + 4, FieldRow2, 16, RowHeight}, .parent = "GroupBox8"},
    {.name = "Label65", .text = "kg per L", .rect = {X4, LabelRow2, 88, LabelHeight}, .parent = "GroupBox8"},
    {.name = "Label61", .text = "Paint", .rect = {6, TotalRow, 120, 24}, .parent = "GroupBox8", .align = Align::Right},
    {.name = "Label57", .text = "Total Cost for Project", .rect = {130, TotalRow + 24, 200, 20}, .parent = "GroupBox8"},
    {.name = "Label66", .text = "Paint", .rect = {246, TotalRow, 140, 24}, .parent = "GroupBox8"},
};

const FrameOptions TrafficFrame{
    .className = "TTrafficMarkDlg",
    .caption = QStringLiteral("Traffic Marking"),
    .helpButton = QStringLiteral("TMHelpBtn"),
    .cancelButton = QStringLiteral("TMCloseBtn"),
    .homeButton = QStringLiteral("TMCloseToClassBtn"),
    .copyButton = QStringLiteral("TMCopyBtn"),
    .printButton = QStringLiteral("TMPrint"),
    .clearButton = QStringLiteral("TMClearBtn"),
    .exitItem = QStringLiteral("ExitMenu"),
    .copyHint = QStringLiteral("Copy data to clipboard and to file"),
    .printHint = QStringLiteral("Print data"),
    .helpHint = QStringLiteral("Get Help"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = {.boxes = Boxes, .fields = ProjectFields, .columns = Columns, .notes = Notes},
    .report = trafficMarkingReport,
    .firstFocus = "PinW",
};

} // namespace

TTrafficMarkDlg::TTrafficMarkDlg(QWidget *owner)
    : CalculatorFrame(owner, TrafficFrame)
    , m_sync(this, &m_logic.fields())
{
    // Every key release in a field runs its handler, Tab included.
    m_sync.keyUps([this](const QString &name) { m_logic.keyUp(name); });
    onClear([this] {
        m_logic.clear();
        PaintCk->setChecked(false);
        ThermoCK->setChecked(false);
    });

    for (const char *name : {"PWidthGroup", "PThicknessGroup", "PCoverageGroup", "GroupBox1", "TWidthGroup",
                             "TThicknessGroup", "TCoverageGroup", "TGravityGroup", "GroupBox2", "GroupBox4",
                             "GroupBox5", "GroupBox6", "GroupBox7"})
        colourGroupCaption(control(name), "maroon");
    for (const char *name : {"CostGroup", "TCostGroup", "GroupBox3"})
        colourGroupCaption(control(name), "green");
    colourGroupCaption(control("GroupBox8"), "blue");

    // The navy line between the quantities and the costs of the material pages.
    for (const char *page : {"Paint", "Thermo"}) {
        auto *line = new QFrame(control(page));
        line->setObjectName(QStringLiteral("%1Splitter").arg(QLatin1String(page)));
        line->setGeometry(Right - 5, Top, 2, 322);
        line->setStyleSheet(QStringLiteral("background: navy"));
    }

    buildGravity();
    buildProjectLabels();

    // Tab goes through the groups of a page in turn.
    QStringList order;
    for (const auto &group : TrafficFieldGroups)
        for (const TrafficFieldRow &row : group) {
            if (QLatin1String(row.name) == QLatin1String("PCostperFt") || QLatin1String(row.name) == QLatin1String("PCostperMeter")
                || QLatin1String(row.name) == QLatin1String("PCTC"))
                continue;   // read-only: Tab passes them
            order << QString::fromLatin1(row.name);
            if (QLatin1String(row.name) == QLatin1String("TLMperKg"))
                order << QStringLiteral("ThermoSpin");
        }
    order << QStringLiteral("PaintCk") << QStringLiteral("ThermoCK");
    setTabChain(this, order);
}

void TTrafficMarkDlg::buildGravity()
{
    ThermoSpin = new QDoubleSpinBox(control("TGravityGroup"));
    ThermoSpin->setObjectName(QStringLiteral("ThermoSpin"));
    ThermoSpin->setGeometry(196, HeaderHeight, 92, RowHeight + 2);
    ThermoSpin->setRange(double(GravityMinimum), double(GravityMaximum));
    ThermoSpin->setSingleStep(0.01);
    ThermoSpin->setDecimals(2);
    ThermoSpin->setToolTip(QStringLiteral("Enter specific gravity of thermoplastic"));
    // The setting: read now, written with every change (so it is there when the
    // window loses the focus, and the next window starts with it).
    const QString stored = readRoadSetting(QString::fromLatin1(GravitySection), QString::fromLatin1(GravityKey),
                                           QStringLiteral("2.15"));
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    m_logic.setGravityQuietly(ok ? value : double(GravityDefault));
    ThermoSpin->setValue(double(m_logic.gravity()));
    connect(ThermoSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        guarded([&] { m_sync.run([&] { m_logic.setGravity(value); }); });
        writeRoadSetting(QString::fromLatin1(GravitySection), QString::fromLatin1(GravityKey),
                         QString::number(double(m_logic.gravity()), 'f', 2));
    });
}

void TTrafficMarkDlg::buildProjectLabels()
{
    PaintCk = new QCheckBox(QStringLiteral("Import Paint Data"), control("ProjectTab"));
    PaintCk->setObjectName(QStringLiteral("PaintCk"));
    PaintCk->setToolTip(QStringLiteral("Check to import data from paint page"));
    PaintCk->setGeometry(412, Top + 2 * groupHeight(4) + 32, 200, 22);
    ThermoCK = new QCheckBox(QStringLiteral("Import Thermoplastic Data"), control("ProjectTab"));
    ThermoCK->setObjectName(QStringLiteral("ThermoCK"));
    ThermoCK->setToolTip(QStringLiteral("Check to import data from thermoplastic page"));
    ThermoCK->setGeometry(412, Top + 2 * groupHeight(4) + 58, 200, 22);
    for (QCheckBox *box : {PaintCk, ThermoCK})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { guarded([&] { importClicked(box, checked); }); });

    // The total and the material's name in bold green.
    for (const char *name : {"Label61", "Label57", "Label66", "PCTC"})
        control(name)->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
}

void TTrafficMarkDlg::importClicked(QCheckBox *box, bool checked)
{
    // At most one box is ticked: the other is cleared without running its handler.
    (box == PaintCk ? ThermoCK : PaintCk)->setChecked(false);
    m_sync.run([&] {
        if (!checked)
            m_logic.clearProjectRates();
        else if (box == PaintCk)
            m_logic.importPaint();
        else
            m_logic.importThermoplastic();
    });
    if (checked)
        showCaptions();
}

void TTrafficMarkDlg::showCaptions()
{
    const ProjectCaptions c = projectCaptions(m_logic.projectMaterial());
    const struct {
        const char *label, *text;
    } captions[] = {{"Label54", c.label54}, {"Label56", c.label56}, {"Label63", c.label63}, {"Label58", c.label58},
                    {"Label59", c.label59}, {"Label65", c.label65}, {"Label61", c.material}, {"Label66", c.material}};
    for (const auto &x : captions)
        control<QLabel>(x.label)->setText(QString::fromLatin1(x.text));
}

} // namespace velmar
