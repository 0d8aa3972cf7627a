#include "calculators/earth/map_scale.h"

namespace velmar::earth {

namespace map_scale_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Map Scale", {8, 6, 493, 30}),
    group("ScaleGroup", " Map Scale ", {8, 40, 493, 58}),
    group("MeasuredGroup", " Measured Distance on Map ", {8, 102, 493, 112}),
    group("DistanceGroup", " Distance Data ", {8, 218, 493, 186}),
};

constexpr Field Fields[] = {
    {.name = "Scale", .parent = "ScaleGroup", .label = "1 :", .labelRect = {340, 22, 30, 24},
     .rect = {372, 22, 112, 24}, .decimals = 0, .hint = "Enter User Defined map scale", .min = 0,
     .max = MostScale, .what = "The map scale", .align = Align::Left},
    {.name = "InEdit", .parent = "MeasuredGroup", .label = "Inches, In:", .labelRect = {6, 20, 106, 24},
     .rect = {114, 20, 80, 24}, .decimals = 2, .hint = "Enter inches measured on map in decimal notation",
     .min = 0, .max = MostMapInches, .what = "Inches measured on the map"},
    {.name = "CmEdit", .parent = "MeasuredGroup", .label = "Centimeters, cm:", .labelRect = {200, 20, 108, 24},
     .rect = {310, 20, 80, 24}, .decimals = 2, .hint = "Enter centimeters measured on map",
     .min = 0, .max = MostMapCentimetres, .what = "Centimeters measured on the map"},
};

constexpr Field LeftResults[] = {
    {.name = "SM", .label = "Statute Miles, mi.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in statute miles"},
    {.name = "NM", .label = "Nautical Miles, mi.:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in nautical miles"},
    {.name = "Km", .label = "Kilometers, km:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read distance in kilometers"},
};
constexpr Field RightResults[] = {
    {.name = "SMperIn", .label = "Statute miles per inch, mi/in:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read statute miles per inch of scale"},
    {.name = "NMperIn", .label = "Nautical miles per inch, mi/in:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read nautical miles per inch of scale"},
    {.name = "KmperCm", .label = "Kilometers per centimeter, km,/cm:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read kilometers per centimeter of scale"},
};

// The map lengths of a mile and a kilometre, written with 4 decimals.
constexpr Field LengthResults[] = {
    {.name = "IntoSM", .label = "Inches equal to 1 statute mile:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read scale inches equal to one statute mile"},
    {.name = "IntoNM", .label = "Inches equal to 1 nautical mile:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read scale inches equal to one nautical mile"},
    {.name = "CmtoKm", .label = "Centimeters equal to 1 kilometer:", .decimals = 4, .kind = Kind::Result,
     .hint = "Read scale centimeters equal to one kilometer"},
};

constexpr Column Columns[] = {
    {.parent = "DistanceGroup", .rows = LeftResults, .top = 20, .step = 28, .height = 24, .fieldX = 116,
     .fieldWidth = 72, .labelX = 0, .labelWidth = 114},
    {.parent = "DistanceGroup", .rows = RightResults, .top = 20, .step = 28, .height = 24, .fieldX = 410,
     .fieldWidth = 76, .labelX = 190, .labelWidth = 218},
    {.parent = "DistanceGroup", .rows = LengthResults, .top = 104, .step = 28, .height = 24, .fieldX = 298,
     .fieldWidth = 186, .labelX = 4, .labelWidth = 290},
};

constexpr Note Notes[] = {
    {.name = "RemainderLabel", .text = "(remainder)", .rect = {396, 50, 90, 24}, .parent = "MeasuredGroup"},
};

constexpr Control Controls[] = {
    Choice{.name = "ScaleBox", .parent = "ScaleGroup", .rect = {8, 22, 326, 24},
           .items = MapSeriesItems, .hint = "Select map scale", .editable = true},
    Line{.name = "FInEdit", .parent = "MeasuredGroup",
         .label = "Fractional Notation Inches, In:", .labelRect = {6, 50, 190, 24}, .rect = {200, 50, 190, 24},
         .hint = "Enter inches measured on map in fractional notation"},
    Choice{.name = "FracSelect", .parent = "MeasuredGroup",
           .label = "Calculate fractional values to the nearest:", .labelRect = {6, 80, 280, 24},
           .rect = {290, 80, 100, 24}, .items = FractionItems, .index = 1,
           .hint = "Select the format of fractional notation"},
};

// The examples read each field as it is shown (the distances per inch from
// the distances shown).
constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .controls = Controls,
                       .readsRounded = true};

} // namespace map_scale_design

const design::Design &mapScaleDesign()
{
    return map_scale_design::Table;
}

} // namespace velmar::earth
