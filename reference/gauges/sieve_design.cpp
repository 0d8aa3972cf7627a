#include "reference/gauges/sieves.h"

namespace velmar::gauges {

namespace sieve_design {

using namespace design;

constexpr Box Boxes[] = {
    title("SievePanel", "U. S. Standard Sieve Sizes", {8, 6, 579, 30}),
};

constexpr Note Notes[] = {
    {.name = "SieveStdLabel", .text = "Standard Designation", .rect = {12, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveAltLabel", .text = "Alternate Designation", .rect = {122, 40, 100, 30}, .align = Align::Centre},
    {.name = "Label1", .text = "Tyler Designation", .rect = {232, 40, 90, 30}, .align = Align::Centre},
    {.name = "SieveSizeLabel", .text = "Sieve Opening, in.", .rect = {350, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveWireLabel", .text = "Wire Diameter, mm", .rect = {456, 40, 100, 30}, .align = Align::Centre},
    {.name = "SieveFootnote", .text = "*  Not included in standard series", .rect = {8, 256, 579, 20}},
};

// Highlighting a line does nothing: the list starts with none highlighted.
constexpr Control Controls[] = {
    // Lines in a face whose columns line up.
    List{.name = "SieveList", .rect = {8, 72, 579, 180}, .items = SieveListEntries,
         .opensEmpty = true, .colour = Colour::Black, .background = Colour::ListColour, .face = Face::CourierNew,
         .itemHeight = 25},
};

constexpr Design Table{.boxes = Boxes, .notes = Notes, .controls = Controls};

} // namespace sieve_design

const design::Design &sieveDesign()
{
    return sieve_design::Table;
}

} // namespace velmar::gauges
