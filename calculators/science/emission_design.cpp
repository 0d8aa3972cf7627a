#include "calculators/science/emission.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace emission_design {

using namespace design;

constexpr Box Boxes[] = {
    title("EmissionTitle", "Emission Factors for Atmospheric Pollutants", {8, 6, 596, 36}),
    panel("EmissionPanel2", {8, 48, 596, 226}),
    // The four groups in black on aqua.
    group("FormulaEditGroup", "Chemical Formula of Air Pollutant", {8, 6, 286, 56}, "EmissionPanel2",
          Colour::Black, Colour::Aqua),
    group("ForWtGroup", "Molecular Weight of Pollutant", {302, 6, 286, 56}, "EmissionPanel2",
          Colour::Black, Colour::Aqua),
    group("WtGroup", " Weight Concentration ", {8, 68, 286, 150}, "EmissionPanel2", Colour::Black,
          Colour::Aqua),
    group("ResultsGroup", " Volume Concentration @ 20 \u00b0C", {302, 68, 286, 150}, "EmissionPanel2",
          Colour::Black, Colour::Aqua),
};

constexpr Field Fields[] = {
    {.name = "ForWtEdit", .parent = "ForWtGroup", .rect = {60, 22, 166, 26}, .decimals = ForWtDecimals,
     .min = LightestMolecule, .max = HeaviestMolecule, .what = "The molecular weight", .face = Face::Chemical,
     .align = Align::Centre},
    {.name = "WtConcEdit", .parent = "WtGroup", .rect = {10, 26, 180, 26}, .decimals = WtConcDecimals, .min = 0,
     .max = MostConcentration, .what = "The weight concentration", .face = Face::Chemical},
};
// Each volume unit up to the whole (100 % by volume).
constexpr Field VolumeRows[] = {
    {.name = "pphEdit", .decimals = PphDecimals, .unit = "parts per hundred (pph)", .min = 0, .max = 100,
     .what = "Parts per hundred (pph)", .face = Face::Chemical},
    {.name = "pptEdit", .decimals = PptDecimals, .unit = "parts per thousand (ppt)", .min = 0, .max = 1e3,
     .what = "Parts per thousand (ppt)", .face = Face::Chemical},
    {.name = "ppmEdit", .decimals = PpmDecimals, .unit = "parts per million (ppm)", .min = 0, .max = 1e6,
     .what = "Parts per million (ppm)", .face = Face::Chemical},
    {.name = "ppbEdit", .decimals = PpbDecimals, .unit = "parts per billion (ppb)", .min = 0, .max = 1e9,
     .what = "Parts per billion (ppb)", .face = Face::Chemical},
};
constexpr Column Columns[] = {
    {.parent = "ResultsGroup", .rows = VolumeRows, .top = 24, .step = 30, .height = 26, .fieldX = 8,
     .fieldWidth = 120, .unitX = 134, .unitWidth = 148},
};

const Control Controls[] = {
    Line{.name = "FormulaEdit", .parent = "FormulaEditGroup", .rect = {10, 22, 266, 26},
         .windowRewrites = true, .face = Face::Chemical},
    Choice{.name = "WtConcCombo", .parent = "WtGroup", .rect = {10, 62, 266, 26},
           .items = EmissionUnitTexts, .index = EmissionStartUnit, .face = Face::Chemical},
};

// The concentration by weight and by volume in four units: the one typed is
// never rewritten from another (a Tab arriving in one recomputes from it).
constexpr Linked Concentrations[] = {
    {.fields = {"WtConcEdit", "pphEdit", "pptEdit", "ppmEdit", "ppbEdit"}},
};

constexpr Design EmissionDesign{.boxes = Boxes, .fields = Fields, .columns = Columns, .controls = Controls,
                                .linked = Concentrations};

} // namespace emission_design

const design::Design &emissionDesign()
{
    return emission_design::EmissionDesign;
}

} // namespace velmar::science
