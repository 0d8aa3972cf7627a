#include "reference/gauges/gauge_columns.h"
#include "reference/gauges/gauges.h"

namespace velmar::gauges {

namespace gauge_design {

using namespace design;
using namespace gauge_columns;

constexpr Box Boxes[] = {
    panel("Panel1", {8, 8, 84, 28}),
    title("GaugeTitle", "Wire and Sheet Gauge", {100, 8, 466, 36}),
    hinted(panel("GagePanel", {100, 50, 466, 126}), "Display thickness in Imperial units"),
    hinted(panel("GaugePanel2", {100, 182, 466, 126}), "Display thickness in metric units"),
};

constexpr int columnX(int i)
{
    return ColumnMargin + i * (ColumnWidth + ColumnGap);
}

// The headings, the title's two ends, then a caption and a value label per
// column and panel.
constexpr std::array<Note, 5 + 4 * ColumnCount> makeNotes()
{
    std::array<Note, 5 + 4 * ColumnCount> notes{{
        {.name = "GaugeHeading", .text = "Gauge", .rect = {2, 2, 80, 24}, .parent = "Panel1", .align = Align::Centre},
        // The ends of the title show the gauge chosen.
        {.name = "GaugeLabel1", .text = "", .rect = {8, 6, 100, 24}, .parent = "GaugeTitle", .bold = true},
        {.name = "GaugeLabel2", .text = "", .rect = {358, 6, 100, 24}, .parent = "GaugeTitle", .align = Align::Right,
         .bold = true},
        {.name = "GaugeInchPanel", .text = "Inches", .rect = {4, 4, 458, 22}, .parent = "GagePanel",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
        {.name = "GaugeCentPanel", .text = "Centimeters", .rect = {4, 4, 458, 22}, .parent = "GaugePanel2",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
    }};
    int n = 5;
    for (int i = 0; i < ColumnCount; ++i) {
        const GaugeColumn &c = Columns[i];
        // The captions stand at the foot of their place, over their values.
        notes[n++] = {.name = c.inchCaption, .text = c.caption, .rect = {columnX(i), 30, ColumnWidth, 54},
                      .parent = "GagePanel", .align = Align::BottomCentre, .pixels = 12};
        notes[n++] = {.name = c.centimetreCaption, .text = c.caption, .rect = {columnX(i), 30, ColumnWidth, 54},
                      .parent = "GaugePanel2", .align = Align::BottomCentre, .pixels = 12};
        // The values: black on white in a sunken edge, each on its line.
        notes[n++] = {.name = c.inches, .text = "", .rect = {columnX(i), 90, ColumnWidth, 26}, .parent = "GagePanel",
                      .colour = Colour::Black, .align = Align::Centre, .background = Colour::White,
                      .edge = Edge::Sunken, .wraps = false};
        notes[n++] = {.name = c.centimetres, .text = "", .rect = {columnX(i), 90, ColumnWidth, 26},
                      .parent = "GaugePanel2", .colour = Colour::Black, .align = Align::Centre,
                      .background = Colour::White, .edge = Edge::Sunken, .wraps = false};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

constexpr Button Buttons[] = {
    // Hidden: it runs what a click in the list runs.
    {.name = "GaugeOK", .caption = "&OK", .rect = {8, 8, 75, 30}},
};

constexpr Control Controls[] = {
    List{.name = "GaugeList", .rect = {8, 40, 84, 268}, .items = GaugeNames,
         .hint = "Select the gauge", .colour = Colour::Black, .background = Colour::ListColour},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace gauge_design

const design::Design &gaugeDesign()
{
    return gauge_design::Table;
}

} // namespace velmar::gauges
