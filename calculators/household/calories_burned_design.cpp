#include "calculators/household/calories_burned.h"
#include "calculators/household/body_measures.h"

namespace velmar::household {

namespace calories_burned_design {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel1", "Caloric Consumption", {8, 6, 515, 36}),
    panel("Panel2", {8, 48, 515, 328}),
    group("TypeGroup", " Type of Exercise ", {8, 8, 497, 58}, "Panel2"),
    group("WeightGroup", " Your Weight ", {8, 74, 245, 154}, "Panel2"),
    group("TimeGroup", " Exercise Time ", {261, 74, 244, 90}, "Panel2"),
    group("EnergyGroup", " Energy Consumption ", {261, 172, 244, 90}, "Panel2"),
};

constexpr Field WeightRows[] = {
    {.name = "PoundEdit", .decimals = 1, .unit = "pounds, lbs (avdp.)", .min = LeastPounds, .max = MostExercisePounds,
     .what = "Weight in pounds"},
    {.name = "KiloEdit", .decimals = 2, .unit = "kilograms, kg", .min = LeastKilograms, .max = MostKilograms,
     .what = "Weight in kilograms"},
    {.name = "OunceEdit", .decimals = 0, .unit = "ounces, oz (avdp.)", .min = LeastPounds * 16,
     .max = MostExercisePounds * 16,
     .what = "Weight in ounces"},
    {.name = "GramEdit", .decimals = 1, .unit = "grams, g", .min = LeastKilograms * 1000, .max = MostKilograms * 1000,
     .what = "Weight in grams"},
};
constexpr Field TimeRows[] = {
    {.name = "HoursEdit", .decimals = 2, .unit = "hours, hr", .min = 0, .max = MostExerciseMinutes / 60,
     .what = "Exercise time in hours"},
    {.name = "MinutesEdit", .decimals = 0, .unit = "minutes, min", .min = 0, .max = MostExerciseMinutes,
     .what = "Exercise time in minutes"},
};
constexpr Field EnergyRows[] = {
    {.name = "CalEdit", .decimals = 0, .unit = "Calories (burned), Cal", .min = 0, .max = MostCalories,
     .what = "Calories burned"},
    {.name = "kJEdit", .decimals = 0, .unit = "kilojoules (burned), kJ", .min = 0, .max = MostCalories * 4.184,
     .what = "Kilojoules burned"},
};
constexpr Column Columns[] = {
    {.parent = "WeightGroup", .rows = WeightRows, .top = 24, .step = 32, .height = 24, .fieldX = 8,
     .fieldWidth = 92, .unitX = 106, .unitWidth = 134},
    {.parent = "TimeGroup", .rows = TimeRows, .top = 24, .step = 32, .height = 24, .fieldX = 8, .fieldWidth = 80,
     .unitX = 94, .unitWidth = 146},
    {.parent = "EnergyGroup", .rows = EnergyRows, .top = 24, .step = 32, .height = 24, .fieldX = 8,
     .fieldWidth = 80, .unitX = 94, .unitWidth = 146},
};

constexpr Note Notes[] = {
    {.name = "NoActivityLabel", .text = "", .rect = {261, 270, 244, 50}, .parent = "Panel2",
     .colour = Colour::Red, .align = Align::Centre, .bold = true},
};

constexpr Item CalcTypes[] = {
    {.name = "CalcType0", .caption = "Weight", .rect = {12, 20, 220, 20}},
    {.name = "CalcType1", .caption = "Time", .rect = {12, 40, 220, 20}},
    {.name = "CalcType2", .caption = "Energy Consumed", .rect = {12, 60, 220, 20}},
};

} // namespace calories_burned_design

// The activities' names are a table of the logic's, not constant here: the
// table is made on first use.
const design::Design &caloriesBurnedDesign()
{
    using namespace calories_burned_design;
    static const Control controls[] = {
        Choice{.name = "TypeBox", .parent = "TypeGroup", .rect = {8, 22, 480, 26},
               .items = activityNames(), .hint = "Select exercise type", .editable = true, .qt = {{"maxVisibleItems", 15}}},
        // "Energy Consumed" is chosen when the window opens; a change of the
        // type computes nothing until the next key.
        RadioGroup{.name = "CalcTypeGroup", .parent = "Panel2", .rect = {8, 236, 245, 84},
                   .buttons = CalcTypes, .index = int(CalcType::Energy), .caption = " Calculation Type ",
                   .hint = "Select item to calculate"},
    };
    static const Design table{.boxes = Boxes, .columns = Columns, .notes = Notes, .controls = controls};
    return table;
}

} // namespace velmar::household
