#include "calculators/roads/traffic_marking.h"

#include "core/design_builder.h"

#include <utility>
#include <vector>

namespace velmar::roads {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace traffic_marking_design {

using namespace design;

// Page coordinates: the pages are 616 x 360; two columns of groups, 300 wide.
constexpr int Left = 4, Right = 312, GroupWidth = 296, Top = 34;
constexpr int RowStep = 23, RowHeight = 21, HeaderHeight = 17;
constexpr int groupHeight(int rows) { return HeaderHeight + rows * RowStep + 4; }

// Captions of quantities maroon, of costs green.
constexpr Box maroonGroup(const char *name, const char *caption, Rect rect, const char *parent)
{
    return group(name, caption, rect, parent, Colour::Maroon);
}
constexpr Box greenGroup(const char *name, const char *caption, Rect rect, const char *parent)
{
    return group(name, caption, rect, parent, Colour::Green);
}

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
    maroonGroup("PWidthGroup", " Width ", {Left, Top, GroupWidth, groupHeight(2)}, "Paint"),
    maroonGroup("PThicknessGroup", " Thickness ", {Left, Top + groupHeight(2) + 3, GroupWidth, groupHeight(3)},
                "Paint"),
    maroonGroup("PCoverageGroup", " Coverage ",
                {Left, Top + groupHeight(2) + groupHeight(3) + 6, GroupWidth, groupHeight(6)}, "Paint"),
    greenGroup("CostGroup", " Cost ", {Right, Top, GroupWidth, groupHeight(7)}, "Paint"),
    maroonGroup("GroupBox1", " Glass Beads Used ", {Right, Top + groupHeight(7) + 3, GroupWidth, groupHeight(3)},
                "Paint"),
    // Thermoplastic, the same way.
    maroonGroup("TWidthGroup", " Width ", {Left, Top, GroupWidth, groupHeight(2)}, "Thermo"),
    maroonGroup("TThicknessGroup", " Thickness ", {Left, Top + groupHeight(2) + 3, GroupWidth, groupHeight(3)},
                "Thermo"),
    maroonGroup("TCoverageGroup", " Coverage ",
                {Left, Top + groupHeight(2) + groupHeight(3) + 6, GroupWidth, groupHeight(4)}, "Thermo"),
    maroonGroup("TGravityGroup", " Specific Gravity ",
                {Left, Top + groupHeight(2) + groupHeight(3) + groupHeight(4) + 9, GroupWidth, 46}, "Thermo"),
    greenGroup("TCostGroup", " Cost ", {Right, Top, GroupWidth, groupHeight(6)}, "Thermo"),
    maroonGroup("GroupBox2", " Glass Beads Used ", {Right, Top + groupHeight(6) + 3, GroupWidth, groupHeight(2)},
                "Thermo"),
    // Project: lengths in a row of three groups, the cost of the project below.
    greenGroup("GroupBox3", " Total Length of Solid Line ", {4, Top, 196, groupHeight(4)}, "ProjectTab"),
    maroonGroup("GroupBox4", " Total Length of Skip Line ", {204, Top, 196, groupHeight(4)}, "ProjectTab"),
    // The skip geometry's groups stand one inside the other; the style tints
    // each inside, and maroon on the doubly tinted inside does not read under
    // every scheme, so they take the window's text colour.
    group("GroupBox5", " Skip Geometry ", {404, Top, 208, 2 * groupHeight(4) + 24}, "ProjectTab"),
    group("GroupBox7", " Length of Line", {4, 16, 200, groupHeight(4)}, "GroupBox5"),
    group("GroupBox6", " Length of Skip ", {4, 20 + groupHeight(4), 200, groupHeight(4)}, "GroupBox5"),
    group("GroupBox8", " Cost of Project ", {4, Top + groupHeight(4) + 4, 396, 200}, "ProjectTab", Colour::Blue),
};

// The groups of fields and their captions (for the fields' names in messages).
struct FieldGroup {
    const char *box;
    const char *caption;
    std::span<const TrafficFieldRow> rows;
    bool material;   // a group of a material page (else of the project page)
};
constexpr FieldGroup FieldGroups[] = {
    {"PWidthGroup", "Paint width", PaintWidthRows, true},
    {"PThicknessGroup", "Paint thickness", PaintThicknessRows, true},
    {"PCoverageGroup", "Paint coverage", PaintCoverageRows, true},
    {"CostGroup", "Paint cost", PaintCostRows, true},
    {"GroupBox1", "Glass beads used with paint", PaintBeadRows, true},
    {"TWidthGroup", "Thermoplastic width", ThermoWidthRows, true},
    {"TThicknessGroup", "Thermoplastic thickness", ThermoThicknessRows, true},
    {"TCoverageGroup", "Thermoplastic coverage", ThermoCoverageRows, true},
    {"TCostGroup", "Thermoplastic cost", ThermoCostRows, true},
    {"GroupBox2", "Glass beads used with thermoplastic", ThermoBeadRows, true},
    {"GroupBox3", "Total length of solid line", SolidLineRows, false},
    {"GroupBox4", "Total length of skip line", SkipLineRows, false},
    {"GroupBox7", "Length of line", DashRows, false},
    {"GroupBox6", "Length of skip", GapRows, false},
};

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

// The cost of the project: three rows of labels over field, "@", field ...
// (the labels are notes, their captions follow the import).
constexpr int LabelRow1 = 16, FieldRow1 = 50, LabelRow2 = 78, FieldRow2 = 112, TotalRow = 146;
constexpr int X1 = 6, X2 = 98, X3 = 210, X4 = 302, FieldWidth = 66, LabelHeight = 32;
// The project's cost group, as the import fills it.
struct ProjectPlace {
    const char *name;
    Rect rect;
};
constexpr ProjectPlace ProjectPlaces[] = {
    {"PCCostperGal", {X1, FieldRow1, FieldWidth, RowHeight}}, {"PCGalperMi", {X2, FieldRow1, FieldWidth, RowHeight}},
    {"PCBCperLb", {X3, FieldRow1, FieldWidth, RowHeight}},    {"PCBLbperGal", {X4, FieldRow1, FieldWidth, RowHeight}},
    {"PCCostperL", {X1, FieldRow2, FieldWidth, RowHeight}},   {"PCLperKm", {X2, FieldRow2, FieldWidth, RowHeight}},
    {"PCBCperKg", {X3, FieldRow2, FieldWidth, RowHeight}},    {"PCBKgperL", {X4, FieldRow2, FieldWidth, RowHeight}},
    {"PCTC", {130, TotalRow, 110, 24}},
};

// The specific gravity of thermoplastic, kept in custom.ini.
constexpr Field Gravity[] = {
    {.name = "ThermoSpin", .parent = "TGravityGroup", .rect = {196, HeaderHeight, 92, RowHeight + 2},
     .hint = "Enter specific gravity of thermoplastic", .min = GravityMinimum, .max = GravityMaximum,
     .start = GravityDefault, .setting = {GravitySection, GravityKey}, .what = "The specific gravity"},
};

constexpr Control ImportBoxes[] = {
    CheckBox{.name = "PaintCk", .parent = "ProjectTab", .rect = {412, Top + 2 * groupHeight(4) + 32, 200, 22},
             .caption = "Import Paint Data", .hint = "Check to import data from paint page"},
    CheckBox{.name = "ThermoCK", .parent = "ProjectTab", .rect = {412, Top + 2 * groupHeight(4) + 58, 200, 22},
             .caption = "Import Thermoplastic Data", .hint = "Check to import data from thermoplastic page"},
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
    // The total and the material's name in bold green.
    {.name = "Label61", .text = "Paint", .rect = {6, TotalRow, 120, 24}, .parent = "GroupBox8",
     .colour = Colour::Green, .align = Align::Right, .bold = true},
    {.name = "Label57", .text = "Total Cost for Project", .rect = {130, TotalRow + 24, 200, 20},
     .parent = "GroupBox8", .colour = Colour::Green, .bold = true},
    {.name = "Label66", .text = "Paint", .rect = {246, TotalRow, 140, 24}, .parent = "GroupBox8",
     .colour = Colour::Green, .bold = true},
    // The navy line between the quantities and the costs of the material pages.
    {.name = "PaintSplitter", .text = "", .rect = {Right - 5, Top, 2, 322}, .parent = "Paint",
     .background = Colour::Navy},
    {.name = "ThermoSplitter", .text = "", .rect = {Right - 5, Top, 2, 322}, .parent = "Thermo",
     .background = Colour::Navy},
};

// The project's figures by what they are (their labels follow the material imported).
constexpr std::pair<const char *, const char *> ProjectNames[] = {
    {"PCCostperGal", "cost per gallon or pound"},       {"PCGalperMi", "gallons or pounds per mile"},
    {"PCBCperLb", "bead cost per pound"},               {"PCBLbperGal", "pounds of beads per gallon or pound"},
    {"PCCostperL", "cost per liter or kilogram"},       {"PCLperKm", "liters or kilograms per kilometer"},
    {"PCBCperKg", "bead cost per kilogram"},            {"PCBKgperL", "kilograms of beads per liter or kilogram"},
};

Field rowOf(Builder &d, const TrafficFieldRow &row, const QString &caption)
{
    QString label = QString::fromLatin1(row.label ? row.label : "").trimmed();
    for (const auto &[name, what] : ProjectNames)
        if (QLatin1String(name) == QLatin1String(row.name))
            label = QString::fromLatin1(what);
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    Field f{.name = row.name, .label = row.label, .decimals = row.decimals,
            .kind = trafficComputedAlone(row.name) ? Kind::Result : Kind::Input};
    if (f.kind == Kind::Input) {
        f.min = 0;
        f.max = row.most;
        f.what = d.text(caption + QStringLiteral(", ") + label.trimmed());
        d.tabOrder.push_back(row.name);
    }
    return f;
}

} // namespace traffic_marking_design

// The table: the fields from the logic's groups with their ranges, named in
// messages by their group and label ("Paint width, Inches (in.)"); Tab goes
// through the groups of a page in turn.
const design::Builder &trafficMarkingTable()
{
    using namespace traffic_marking_design;
    using namespace design;
    static const Builder table = [] {
        Builder d;
        for (const FieldGroup &g : FieldGroups) {
            std::vector<Field> rows;
            for (const TrafficFieldRow &row : g.rows)
                rows.push_back(rowOf(d, row, QString::fromLatin1(g.caption)));
            const std::span<const Field> kept = d.rows(std::move(rows));
            d.columns.push_back(g.material ? materialColumn(g.box, kept) : lengthColumn(g.box, kept));
            if (QLatin1String(g.box) == QLatin1String("TCoverageGroup"))
                d.tabOrder.push_back("ThermoSpin");
        }
        for (const ProjectPlace &place : ProjectPlaces)
            for (const TrafficFieldRow &row : ProjectCostRows)
                if (QLatin1String(row.name) == QLatin1String(place.name)) {
                    Field f = rowOf(d, row, QStringLiteral("Cost of project"));
                    f.parent = "GroupBox8";
                    f.rect = place.rect;
                    // The total in bold green, as the words around it.
                    if (f.kind == Kind::Result) {
                        f.colour = Colour::Green;
                        f.bold = true;
                    }
                    d.fields.push_back(f);
                }
        d.tabOrder.push_back("PaintCk");
        d.tabOrder.push_back("ThermoCK");
        // The window's printed examples read every figure back as it is shown.
        d.finish({.boxes = Boxes, .fields = Gravity, .notes = Notes, .controls = ImportBoxes, .readsRounded = true});
        return d;
    }();
    return table;
}

const design::Design &trafficMarkingDesign()
{
    return trafficMarkingTable().design();
}

} // namespace velmar::roads
