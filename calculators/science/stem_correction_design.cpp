#include "calculators/science/stem_correction.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace stem_correction_design {

using namespace design;

constexpr Box Boxes[] = {
    title("TempCorrTitle", "Thermometer Emergent Stem Correction", {8, 6, 508, 36}),
    panel("Panel1", {8, 48, 508, 300}),
};

constexpr Field Rows[] = {
    {.name = "DALEdit", .label = "Degrees of mercury above liquid level:", .decimals = StemInputDecimals,
     .hint = "How many degrees out of bath?", .min = 0, .max = StemLongestColumn},
    {.name = "ATREdit", .label = "Actual temperature reading of thermometer:", .decimals = StemInputDecimals,
     .hint = "What does the thermometer actually read?", .min = StemLowestReading, .max = StemHighestReading},
    {.name = "ATSEdit", .label = "Average temperature of emergent stem:", .decimals = StemInputDecimals,
     .hint = "What is temperature of air around emergent part?", .min = StemLowestReading,
     .max = StemHighestReading},
    {.name = "SCEdit", .label = "Stem correction:", .decimals = StemResultDecimals, .kind = Kind::Result,
     .hint = "Actual temperature correction"},
    {.name = "TTEdit", .label = "True temperature after correction:", .decimals = StemResultDecimals,
     .kind = Kind::Result, .hint = "Actual temperature after correction"},
};
constexpr Column Columns[] = {
    {.parent = "Panel1", .rows = Rows, .top = 84, .step = 34, .height = 24, .fieldX = 330, .fieldWidth = 150,
     .labelX = 10, .labelWidth = 314},
};

constexpr Note Notes[] = {
    {.name = "Label5", .text = "Select temperature scale and enter first three values.", .rect = {10, 12, 486, 22},
     .parent = "Panel1", .align = Align::Centre},
    {.name = "Label6", .text = "Calculation is performed as data is entered.", .rect = {10, 262, 486, 24},
     .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
};

constexpr Control Controls[] = {
    Choice{.name = "TempCorrDropDown", .parent = "Panel1", .rect = {175, 44, 160, 26},
           .items = StemScales, .hint = "Set the temperature scale of thermometer",
           .setting = {"Temperature Correction", "TempCorrUnits"}},
};

constexpr Design StemCorrectionDesign{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = Controls};

} // namespace stem_correction_design

const design::Design &stemCorrectionDesign()
{
    return stem_correction_design::StemCorrectionDesign;
}

} // namespace velmar::science
