#include "calculators/household/tire_gear.h"

namespace velmar::household {

namespace tire_gear_design {

using namespace design;

constexpr Box Boxes[] = {
    pages("TirePageControl", {8, 6, 506, 296}),
    page("TireDiameter", "Gear Ratio", "TirePageControl"),
    page("ActualSpeed", "Actual Speed", "TirePageControl"),
    page("MetricTire", "Metric Tire", "TirePageControl"),
    page("CrawlRatio", "Crawl Ratio", "TirePageControl"),
    title("GearRatioPanel", "Gear Ratio", {6, 6, 488, 30}, "TireDiameter"),
    panel("GRPanel", {6, 42, 488, 162}, "TireDiameter"),
    title("ASCPanel", "Actual Speed Calculation", {6, 6, 488, 30}, "ActualSpeed"),
    panel("ASPanel", {6, 42, 488, 140}, "ActualSpeed"),
    title("MTPanel", "Metric Tire Conversion", {6, 6, 488, 30}, "MetricTire"),
    panel("MTFieldPanel", {6, 42, 488, 168}, "MetricTire"),
    group("MTDiameterGroup", " Tire Diameter ", {300, 60, 180, 96}, "MTFieldPanel"),
    title("CRPanel", "Crawl Ratio", {6, 6, 488, 30}, "CrawlRatio"),
    panel("CRFieldPanel", {6, 42, 488, 140}, "CrawlRatio"),
};

// The ranges: the land speed record is 763 mph; the largest tires (of mining
// trucks) stand some 160 inches tall; a drive shaft turns at most some
// thousands of times a minute; gear ratios lie far below 100.
constexpr double MostSpeed = 1000;        // mph, or any speed of Actual Speed
constexpr double MostDiameter = 200;      // inches
constexpr double MostRpm = 20000;
constexpr double MostRatio = 100;

constexpr Field GearRows[] = {
    {.name = "GRMPH", .label = "Miles per Hour, mph:", .decimals = 0, .min = 0, .max = MostSpeed},
    {.name = "GRTDIn", .label = "Tire Diameter, in.:", .decimals = 1, .min = 0, .max = MostDiameter},
    {.name = "GRRPM", .label = "Revolutions per minute, rpm:", .decimals = 0, .min = 0, .max = MostRpm},
    {.name = "GRTR", .label = "Differential Ratio:", .decimals = 2, .min = 0, .max = MostRatio},
};
constexpr Field GearMetricRows[] = {
    {.name = "GRKPH", .label = "Kilometers per hour, kph:", .decimals = 0, .min = 0, .max = MostSpeed * 1.609344},
    {.name = "GRTDCm", .label = "Tire Diameter, cm.:", .decimals = 1, .min = 0, .max = MostDiameter * 2.54},
};
constexpr Field SpeedRows[] = {
    {.name = "ASAS", .label = "Actual Speed:", .decimals = 0, .min = 0, .max = MostSpeed * 1.609344},
    {.name = "ASIS", .label = "Indicated Speed:", .decimals = 0, .min = 0, .max = MostSpeed * 1.609344},
    // Inches or centimetres, as the speeds may be either.
    {.name = "ASOTD", .label = "Old Tire Diameter:", .decimals = 1, .maxLength = 5, .min = 0,
     .max = MostDiameter * 2.54},
    {.name = "ASNTD", .label = "New Tire Diameter:", .decimals = 1, .maxLength = 5, .min = 0,
     .max = MostDiameter * 2.54},
};
constexpr Field CrawlRows[] = {
    {.name = "CRTR", .label = "Transmission Ratio:", .decimals = 2, .min = 0, .max = MostRatio},
    {.name = "CRTCR", .label = "Transfer Case Ratio:", .decimals = 2, .min = 0, .max = MostRatio},
    {.name = "CRAR", .label = "Axle Ratio:", .decimals = 2, .min = 0, .max = MostRatio},
    {.name = "CRCR", .label = "Crawl Ratio:", .decimals = 2, .min = 0, .max = MostRatio * MostRatio * MostRatio},
};
constexpr Column Columns[] = {
    {.parent = "GRPanel", .rows = GearRows, .top = 8, .step = 30, .height = 24, .fieldX = 184, .fieldWidth = 70,
     .labelX = 4, .labelWidth = 176},
    {.parent = "GRPanel", .rows = GearMetricRows, .top = 8, .step = 30, .height = 24, .fieldX = 414,
     .fieldWidth = 66, .labelX = 258, .labelWidth = 152},
    {.parent = "ASPanel", .rows = SpeedRows, .top = 8, .step = 30, .height = 24, .fieldX = 184, .fieldWidth = 80,
     .labelX = 4, .labelWidth = 176},
    {.parent = "CRFieldPanel", .rows = CrawlRows, .top = 8, .step = 30, .height = 24, .fieldX = 184,
     .fieldWidth = 80, .labelX = 4, .labelWidth = 176},
};
constexpr Field Fields[] = {
    // A section width in millimetres (the largest tires are some 1,500 mm
    // wide), an aspect ratio in percent, a rim diameter in inches.
    {.name = "MTSW", .parent = "MTFieldPanel", .rect = {8, 106, 80, 24}, .decimals = 0, .min = 0, .max = 2000,
     .what = "The section width"},
    {.name = "MTAR", .parent = "MTFieldPanel", .rect = {104, 106, 80, 24}, .decimals = 0, .min = 0, .max = 100,
     .what = "The aspect ratio"},
    {.name = "MTRD", .parent = "MTFieldPanel", .rect = {200, 106, 80, 24}, .decimals = 0, .min = 0,
     .max = MostDiameter, .what = "The rim diameter"},
    {.name = "MTTD", .parent = "MTDiameterGroup", .label = "Inches:", .labelRect = {6, 24, 80, 24},
     .rect = {90, 24, 80, 24}, .decimals = 1, .min = 0, .max = MostDiameter, .what = "The tire diameter in inches"},
    {.name = "MTTDcm", .parent = "MTDiameterGroup", .label = "Centimeters:", .labelRect = {6, 58, 80, 24},
     .rect = {90, 58, 80, 24}, .decimals = 1, .min = 0, .max = MostDiameter * 2.54,
     .what = "The tire diameter in centimeters"},
};

constexpr Note Notes[] = {
    {.name = "TDHelpLabel",
     .text = "Enter at least one value in any three areas to calculate the fourth value. Clear between calculations.",
     .rect = {6, 212, 488, 40}, .parent = "TireDiameter", .colour = Colour::Navy},
    {.name = "ASHelpLabel", .text = "Enter any three values to calculate fourth value.",
     .rect = {6, 190, 488, 20}, .parent = "ActualSpeed", .colour = Colour::Navy},
    {.name = "ASHelp2Label",
     .text = "Speed and Tire Diameter can be Imperial or Metric. Clear between calculations.",
     .rect = {6, 212, 488, 20}, .parent = "ActualSpeed", .colour = Colour::Navy},
    {.name = "MTSWLabel", .text = "Section width in centimeters", .rect = {8, 66, 92, 38}, .parent = "MTFieldPanel",
     .align = Align::TopLeft},
    {.name = "MTARLabel", .text = "Aspect ratio", .rect = {104, 66, 92, 38}, .parent = "MTFieldPanel",
     .align = Align::TopLeft},
    {.name = "MTRDLabel", .text = "Rim diameter in inches", .rect = {200, 66, 92, 38}, .parent = "MTFieldPanel",
     .align = Align::TopLeft},
    {.name = "MTExampleLabel", .text = "Example tire size designation:", .rect = {8, 6, 200, 20},
     .parent = "MTFieldPanel"},
    {.name = "MTExample", .text = "P   205 / 75   R   15", .rect = {8, 30, 280, 26}, .parent = "MTFieldPanel",
     .colour = Colour::Blue},
    {.name = "MTHelpLabel",
     .text = "Enter any three values to calculate fourth.\nCalculation of section width, aspect ratio, or rim "
             "diameter rounds calculated value to nearest whole number. Clear between calculations.",
     .rect = {6, 214, 488, 52}, .parent = "MetricTire", .colour = Colour::Navy, .align = Align::TopLeft},
    {.name = "CRHelpLabel", .text = "Enter three known values to calculate fourth.  Clear between calculations.",
     .rect = {6, 190, 488, 36}, .parent = "CrawlRatio", .colour = Colour::Navy},
};

// Each step reads the fields as they show them: a speed typed in km/h
// enters the gear ratio as the whole miles per hour shown, and 41 mph
// shows as 66 km/h (41 x 1.609344).
constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .readsRounded = true};

} // namespace tire_gear_design

const design::Design &tireGearDesign()
{
    return tire_gear_design::Table;
}

} // namespace velmar::household
