#include "reference/gauges/drills.h"

namespace velmar::gauges {

namespace drill_design {

using namespace design;

constexpr Box Boxes[] = {
    title("DrillTitle", "Twist Drill Size", {106, 44, 405, 36}),
    hinted(panel("DrillPanel1", {106, 86, 200, 222}), "Display data in Imperial units"),
    hinted(panel("DrillPanel2", {311, 86, 200, 222}), "Display data in metric units"),
};

// The value rows of the two panels: captions and value labels.
struct DrillRow {
    const char *inchCaption;
    const char *mmCaption;
    const char *inches;
    const char *millimetres;
};
constexpr DrillRow Rows[] = {
    {"Diameter,\nInches", "Diameter,\nMillimeters", "InDiaEnter", "mmDiaEnter"},
    {"Area, \nSquare inches", "Area,\n Square millimeters", "InAreaEnter", "mmAreaEnter"},
    {"Tap Drill for Screw Size", "Tap Drill for Screw Size", "inTapDrillEnter", "mmTapDrillEnter"},
};
constexpr const char *CaptionNames[][2] = {
    {"InDiaCaption", "mmDiaCaption"}, {"InAreaCaption", "mmAreaCaption"}, {"inTapDrillCaption", "mmTapDrillCaption"}};

constexpr int rowY(int i)
{
    return 30 + i * 62;
}

constexpr std::array<Note, 6 + 4 * 3> makeNotes()
{
    std::array<Note, 6 + 4 * 3> notes{{
        {.name = "Label1", .text = "Screw Size", .rect = {106, 8, 76, 24}, .align = Align::Right,
         .buddy = "ScrewSizeCombo"},
        {.name = "DrillPanel", .text = "Drill Size\nNumber\nLetter\nFraction", .rect = {8, 8, 90, 72},
         .colour = Colour::Black, .align = Align::Centre, .background = Colour::White, .edge = Edge::Raised},
        // The ends of the title show the drill chosen.
        {.name = "DrillLabel1", .text = "", .rect = {8, 6, 100, 24}, .parent = "DrillTitle", .bold = true},
        {.name = "DrillLabel2", .text = "", .rect = {297, 6, 100, 24}, .parent = "DrillTitle", .align = Align::Right,
         .bold = true},
        {.name = "DrillSAEPanel", .text = "SAE", .rect = {4, 4, 192, 22}, .parent = "DrillPanel1",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
        {.name = "DrillMetricPanel", .text = "Metric", .rect = {4, 4, 192, 22}, .parent = "DrillPanel2",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
    }};
    int n = 6;
    for (int i = 0; i < 3; ++i) {
        // The captions stand at the foot of their place, over their values.
        notes[n++] = {.name = CaptionNames[i][0], .text = Rows[i].inchCaption, .rect = {4, rowY(i), 192, 32},
                      .parent = "DrillPanel1", .align = Align::BottomCentre, .pixels = 12};
        notes[n++] = {.name = CaptionNames[i][1], .text = Rows[i].mmCaption, .rect = {4, rowY(i), 192, 32},
                      .parent = "DrillPanel2", .align = Align::BottomCentre, .pixels = 12};
        // The values: black on white in a sunken edge, each on its line.
        notes[n++] = {.name = Rows[i].inches, .text = "", .rect = {30, rowY(i) + 34, 140, 24},
                      .parent = "DrillPanel1", .colour = Colour::Black, .align = Align::Centre,
                      .background = Colour::White, .edge = Edge::Sunken, .wraps = false};
        notes[n++] = {.name = Rows[i].millimetres, .text = "", .rect = {30, rowY(i) + 34, 140, 24},
                      .parent = "DrillPanel2", .colour = Colour::Black, .align = Align::Centre,
                      .background = Colour::White, .edge = Edge::Sunken, .wraps = false};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

constexpr Button Buttons[] = {
    {.name = "CalcTapBtn", .caption = "&Tap Drill Fit", .rect = {381, 8, 130, 30},
     .hint = "Calculate fit of tap drill"},
    // Hidden: it runs what a click in the list runs.
    {.name = "DrillOK", .caption = "&OK", .rect = {8, 8, 75, 30}},
};

// The texts of the screw-size list, in its order.
const std::array<const char *, ScrewSizeCount> ScrewSizeTexts = [] {
    std::array<const char *, ScrewSizeCount> texts{};
    for (int i = 0; i < ScrewSizeCount; ++i)
        texts[i] = ScrewSizes[i].text;
    return texts;
}();

constexpr Control Controls[] = {
    // The screw sizes in lime on black.
    Choice{.name = "ScrewSizeCombo", .rect = {188, 8, 140, 24}, .items = ScrewSizeTexts,
           .hint = "Select screw size.", .colour = Colour::Lime, .background = Colour::Black},
    List{.name = "DrillList", .rect = {8, 84, 90, 224}, .items = DrillDesignations,
         .hint = "Select the drill size.", .colour = Colour::Black, .background = Colour::ListColour},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls};

} // namespace drill_design

const design::Design &drillDesign()
{
    return drill_design::Table;
}

} // namespace velmar::gauges
