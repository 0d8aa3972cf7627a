#include "calculators/roads/road_materials.h"

#include "core/design_builder.h"

#include <vector>

namespace velmar::roads {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace road_materials_design {

using namespace design;

// Page coordinates (pages 624 x 366): a left column (density, aggregate type,
// the hint) and a grid of two by two groups at the right.
constexpr int R1 = 200, R2 = 412, GroupWidth = 208, T1 = 34, T2 = 158, GroupHeight = 118, TallHeight = 150;
constexpr int RowStep = 23, RowHeight = 21, HeaderHeight = 17;
constexpr Rect HintRect = {4, 290, 190, 70};
constexpr const char *Hint = "Select group to calculate, then enter data in remaining groups and press 'Solve'.";

constexpr Box Boxes[] = {
    panel("RoadTabPanel", {4, 4, 632, 398}),
    pages("RoadMatTabs", {4, 4, 624, 390}, "RoadTabPanel"),
    page("AsphaltMix", "Asphalt Mix", "RoadMatTabs"),
    page("TabSheet2", "Aggregate", "RoadMatTabs"),
    page("CutbackEmulsion", "Cutback/Emulsion", "RoadMatTabs"),
    title("AsphaltMixTitlePanel", "Asphalt Mix Calculation", {4, 2, 616, 28}, "AsphaltMix"),
    title("AggregateTitlePanel", "Aggregate Calculation", {4, 2, 616, 28}, "TabSheet2"),
    title("CutEmulTitlePanel", "Cutback or Emulsion Calculation", {4, 2, 616, 28}, "CutbackEmulsion"),
    group("MixDensityGroup", " Density of Mix  ", {4, T1, 190, 150}, "AsphaltMix"),
    group("MixWidthGroup", " Width of Placement ", {R1, T1, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixThicknessGroup", " Thickness of Placement ", {R2, T1, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixLengthGroup", " Length of Placement ", {R1, T2, GroupWidth, GroupHeight}, "AsphaltMix"),
    group("MixRequiredGroup", " Amount of Asphalt Mix Required ", {R2, T2, GroupWidth, GroupHeight}, "AsphaltMix"),
    panel("Panel1", HintRect, "AsphaltMix"),
    group("AgKindGroup", " Aggregate Type", {4, T1, 190, 76}, "TabSheet2"),
    group("AgDensityGroup", " Density of Aggregate ", {4, T1 + 80, 190, 150}, "TabSheet2"),
    group("AgWidthGroup", " Width of Placement ", {R1, T1, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgThicknessGroup", " Thickness of Placement ", {R2, T1, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgLengthGroup", " Length of Placement ", {R1, T2, GroupWidth, GroupHeight}, "TabSheet2"),
    group("AgRequiredGroup", " Amount of Aggregate Required ", {R2, T2, GroupWidth, GroupHeight}, "TabSheet2"),
    panel("Panel2", HintRect, "TabSheet2"),
    group("CELengthGroup", " Length of Application ", {R1, T1, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    group("CEWidthGroup", " Width of Application ", {R2, T1, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    group("CERateGroup", " Rate of Application ", {R1, T2, GroupWidth, TallHeight}, "CutbackEmulsion"),
    group("CEMaterialGroup", " Amount of Material Required ", {R2, T2, GroupWidth, GroupHeight}, "CutbackEmulsion"),
    panel("Panel3", HintRect, "CutbackEmulsion"),
};

constexpr Note Notes[] = {
    {.name = "Label53", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel1", .align = Align::TopLeft},
    {.name = "Label54", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel2", .align = Align::TopLeft},
    {.name = "Label55", .text = Hint, .rect = {4, 4, 176, 62}, .parent = "Panel3", .align = Align::TopLeft},
};

// The group boxes' widths, for the check box at each group's top right.
constexpr int DensityGroupWidth = 190;

constexpr Column sideBySide(const char *parent, std::span<const Field> rows)
{
    return {.parent = parent, .rows = rows, .top = HeaderHeight, .step = RowStep, .height = RowHeight,
            .fieldX = 106, .fieldWidth = 76, .labelX = 1, .labelWidth = 103};
}

// A design row of field i of a group: its name, label, decimals and hint from
// the logic's table, its range from the group's, and its name in messages:
// the group's caption and the field's unit ("Width of Placement (Feet, ft.)").
Field rowOf(const RoadGroup &g, int i, Builder &b)
{
    const RoadField &f = g.fields[std::size_t(i)];
    QString unit = QString::fromLatin1(f.label).trimmed();
    if (unit.endsWith(QLatin1Char(':')))
        unit.chop(1);
    return {.name = f.name, .label = f.label, .decimals = f.decimals, .hint = f.hint, .min = 0,
            .max = double(mostOf(g, i)), .start = 0,
            .what = b.text(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(g.caption).trimmed(), unit))};
}

constexpr design::Button Buttons[] = {
    // In the button row, between Copy and Home.
    {.name = "RoadMatSolve", .caption = "Sol&ve", .rect = {0, 0, 75, 30}, .hint = "Perform the calculation"},
};
constexpr const char *ListsGroup = "AgKindGroup";
constexpr Control Lists[] = {
    Choice{.name = "AgType", .parent = ListsGroup, .rect = {6, 18, 172, 24},
           .items = AggregateTypes, .hint = "Select the aggregate type", .editable = true},
    Choice{.name = "AgSize", .parent = ListsGroup, .rect = {6, 46, 172, 24},
           .items = AggregateSizes, .hint = "Select the agregate size", .editable = true},
};

} // namespace road_materials_design

// The table: fields from the logic's groups, side by side in the placement and
// amount groups, each label over its field in the density and rate groups; a
// check box at the top right of every group.
const design::Builder &roadMaterialsTable()
{
    using namespace road_materials_design;
    using namespace design;
    static const Builder d = [] {
        Builder r;
        std::vector<std::span<const Field>> columnRows;
        for (const RoadGroup &g : RoadGroups) {
            const bool stackedGroup = g.kind == GroupKind::Density || g.kind == GroupKind::Rate;
            std::vector<Field> rows;
            for (int i = 0; i < int(g.fields.size()); ++i) {
                Field f = rowOf(g, i, r);
                if (stackedGroup) {
                    f.parent = g.name;
                    f.labelRect = {6, HeaderHeight + 1 + i * 42, 172, 18};
                    f.rect = {6, HeaderHeight + 19 + i * 42, 100, RowHeight};
                    r.fields.push_back(f);
                } else {
                    rows.push_back(f);
                }
            }
            if (!stackedGroup)
                columnRows.push_back(r.rows(std::move(rows)));
            const int width = g.kind == GroupKind::Density ? DensityGroupWidth : GroupWidth;
            r.controls.push_back(CheckBox{.name = g.checkBox, .parent = g.name,
                                          .rect = {width - 22, HeaderHeight, 18, RowHeight},
                                          // The amount group of each page is the one ticked at the start.
                                          .ticked = g.kind == GroupKind::Amount || g.kind == GroupKind::Material,
                                          .hint = "Select group to calculate"});
            // Tab: the groups of each page in turn, each group's check box after
            // its fields, the lists before the aggregate density.
            if (QLatin1String(g.name) == QLatin1String("AgDensityGroup"))
                r.tabOrder.insert(r.tabOrder.end(), {"AgType", "AgSize"});
            for (const RoadField &f : g.fields) {
                r.tabOrder.push_back(f.name);
                r.unknowns.push_back({.field = f.name, .choice = g.checkBox});
            }
            r.tabOrder.push_back(g.checkBox);
        }
        r.controls.insert(r.controls.end(), std::begin(Lists), std::end(Lists));
        // The boxes of a page make one choice: the group Solve computes.
        for (RoadPage page : {RoadPage::Asphalt, RoadPage::Aggregate, RoadPage::Cutback}) {
            OneTicked run;
            int i = 0;
            for (const RoadGroup &g : RoadGroups)
                if (g.page == page)
                    run.boxes[i++] = g.checkBox;
            r.oneTicked.push_back(run);
        }
        std::size_t column = 0;
        for (const RoadGroup &g : RoadGroups)
            if (g.kind != GroupKind::Density && g.kind != GroupKind::Rate)
                r.columns.push_back(sideBySide(g.name, columnRows[column++]));
        // The quantities Solve finds, one a group in all its units, chosen by the
        // group's box: a group the user empties is one to find next, and the
        // figures of the last Solve stay beside it (r.unknowns, filled above).
        r.finish({.boxes = Boxes,
                  .notes = Notes,
                  .buttons = Buttons,
                  .readsRounded = true,
                  .labelColour = Colour::ConversionText});
        return r;
    }();
    return d;
}

const design::Design &roadMaterialsDesign()
{
    return roadMaterialsTable().design();
}

} // namespace velmar::roads
