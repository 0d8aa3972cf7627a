#include "calculators/earth/meteorology.h"

namespace velmar::earth {

namespace meteorology_design {

using namespace design;

constexpr Box Boxes[] = {
    panel("HumidTabPanel", {8, 6, 509, 298}),
    pages("MetroPageControl", {4, 4, 501, 290}, "HumidTabPanel"),
    page("CloudBase", "CloudBase", "MetroPageControl"),
    page("DewPoint", "Dew Point", "MetroPageControl"),
    page("HeatIndex", "Heat Index", "MetroPageControl"),
    page("Humidity", "Humidity", "MetroPageControl"),
    page("WindChill", "Wind Chill", "MetroPageControl"),
    title("Panel2", "Cloud Base Height", {6, 4, 483, 26}, "CloudBase"),
    group("CBDPGroup", " Dew Point Temperature ", {6, 74, 238, 84}, "CloudBase"),
    group("CBSTGroup", " Surface Air Temperature ", {250, 74, 239, 84}, "CloudBase"),
    group("CBCBHGroup", " Cloud Base Height ", {6, 162, 483, 84}, "CloudBase"),
    title("DewPanel", "Dew Point", {6, 4, 483, 26}, "DewPoint"),
    title("HeatIndexPanel", "Heat Index", {6, 4, 483, 26}, "HeatIndex"),
    title("HumidityTitlePanel", "Relative Humidity", {6, 4, 483, 26}, "Humidity"),
    title("WindChillTitlePanel", "Wind Chill", {6, 4, 483, 26}, "WindChill"),
    panel("Panel1", {6, 196, 483, 52}, "WindChill"),
};

// Cloud Base.
constexpr Field DewRowsCB[] = {
    {.name = "CBDPCEnter", .label = "Dew Point, \u00b0C:", .decimals = 1,
     .hint = "Enter dew point temperature in Celsius",
     .min = ColdestAirC, .max = 100, .start = StartDewPointC, .what = "The dew point (\u00b0C)"},
    {.name = "CBDPFEnter", .label = "Dew Point, \u00b0F:", .decimals = 1,
     .hint = "Enter dew point temperature in Fahrenheit",
     .min = ColdestAirF, .max = 100, .start = StartDewPointF, .what = "The dew point (\u00b0F)"},
};
constexpr Field AirRowsCB[] = {
    {.name = "CBATCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1,
     .hint = "Enter surface air temperature in degrees Celsius",
     .min = ColdestAirC, .max = HottestAirC, .start = StartAirC, .what = "The surface air temperature (\u00b0C)"},
    {.name = "CBATFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1,
     .hint = "Enter surface air temperature in Fahrenheit",
     .min = ColdestAirF, .max = 100, .start = StartAirF, .what = "The surface air temperature (\u00b0F)"},
};
// No cloud forms below the ground: the dew point is at most the air temperature.
// [docs: checks]
constexpr Check Checks[] = {
    {.fields = {"CBDPCEnter", "CBATCEnter"},
     .holds = [](const Sheet &s) { return *s["CBDPCEnter"] <= *s["CBATCEnter"]; },
     .message = "The dew point (Dew Point, \u00b0C) cannot be above the air temperature (Air temperature, \u00b0C)."},
    {.fields = {"CBDPFEnter", "CBATFEnter"},
     .holds = [](const Sheet &s) { return *s["CBDPFEnter"] <= *s["CBATFEnter"]; },
     .message = "The dew point (Dew Point, \u00b0F) cannot be above the air temperature (Air temperature, \u00b0F)."},
};
// [docs end]
constexpr Field HeightLeftCB[] = {
    {.name = "CBMEnter", .label = "Meters, m:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cloud base height in meters"},
    {.name = "CBKmEnter", .label = "Kilometers, km:", .decimals = 2, .kind = Kind::Result,
     .hint = "Read cloud base height in kilometers"},
};
constexpr Field HeightRightCB[] = {
    {.name = "CBFtEnter", .label = "Feet, ft.:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cloud base height in feet"},
    {.name = "CBMiEnter", .label = "Miles, mi.:", .decimals = 2, .kind = Kind::Result,
     .hint = "Read cloud base height in miles"},
};

// Dew Point.
constexpr Field DewInputs[] = {
    {.name = "DewHumidityEnter", .label = "Relative Humidity, %:", .decimals = 1,
     .hint = "Enter % relative humidity",
     .min = LeastDewHumidity, .max = 100, .start = StartHumidity, .what = "The relative humidity"},
    {.name = "AirTempCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1,
     .hint = "Enter air temperature in Celsius",
     .min = 0, .max = 100, .start = StartAirC, .what = "The air temperature (\u00b0C)"},
    {.name = "AirTempFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1,
     .hint = "Enter air temperature in Fahrenheit",
     .min = 32, .max = 212, .start = StartAirF, .what = "The air temperature (\u00b0F)"},
};
constexpr Field DewResults[] = {
    {.name = "DewPointCEnter", .label = "Dew Point, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read dew point in degrees Celsius"},
    {.name = "DewPointFEnter", .label = "Dew Point, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read dew point in degrees Fahrenheit"},
};

// Heat Index.
constexpr Field HeatInputs[] = {
    {.name = "HeatIndexHumidityEnter", .label = "Relative Humidity, %:", .decimals = 1, .maxLength = 5, .hint = "Enter % relative humidity",
     .min = 0, .max = 100, .start = StartHeatHumidity, .what = "The relative humidity"},
    {.name = "HeatIndexTempCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1,
     .hint = "Enter air temperature in Celsius",
     .min = StartHeatC, .max = 50, .start = StartHeatC, .what = "The air temperature (\u00b0C)"},
    {.name = "HeatIndexTempFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1,
     .hint = "Enter air temperature in Fahrenheit",
     .min = StartHeatF, .max = 140, .start = StartHeatF, .what = "The air temperature (\u00b0F)"},
};
constexpr Field HeatResults[] = {
    {.name = "HeatIndexCEnter", .label = "Heat Index, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read heat index in degrees Celsius"},
    {.name = "HeatIndexFEnter", .label = "Heat Index, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read heat index in degrees Fahrenheit"},
    {.name = "SSIndexCEnter", .label = "Summer Simmer Index, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read summer simmer index in degrees Celsius"},
    {.name = "SSIndexFEnter", .label = "Summer Simmer Index, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read summer simmer index in degrees Fahrenheit"},
};

// Humidity.
constexpr Field HumidityRows[] = {
    {.name = "DryBulbEnter", .label = "Dry Bulb Temperature:", .decimals = 1, .maxLength = 5,
     .hint = "Enter dry bulb temperature", .min = ColdestAirC, .max = 200, .what = "The dry bulb temperature"},
    {.name = "WetBulbEnter", .label = "Wet Bulb Temperature:", .decimals = 1, .maxLength = 5,
     .hint = "Enter wet bulb temperature", .min = ColdestAirC, .max = 100, .what = "The wet bulb temperature"},
    {.name = "HumidityEnter", .label = "Percent Relative Humidity:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read percent relative humidity"},
};

constexpr Field Fields[] = {
    // Three decimals whatever the unit: the decimals of a field do not follow a
    // unit choice, and inches of mercury need three.
    {.name = "PressureEnter", .parent = "Humidity", .rect = {330, 108, 100, 24}, .decimals = 3, .maxLength = 8,
     .hint = "Enter barometric pressure", .min = 0, .max = MostPressure, .start = StartHectopascals,
     .what = "Barometric pressure"},
    // Whole numbers typed (the Tab check of the window's inputs cannot reach the
    // text box inside a spin box, so they are fields), in the spin fields' limits.
    {.name = "WindSpeedEnter", .parent = "WindChill", .label = "Wind Speed :", .labelRect = {6, 76, 120, 24},
     .rect = {130, 76, 66, 24}, .decimals = 0, .maxLength = 2, .hint = "Set wind speed", .min = 0, .max = 100,
     .start = StartWindSpeed, .what = "The wind speed"},
    {.name = "WindTempEnter", .parent = "WindChill", .label = "Temperature :", .labelRect = {6, 106, 120, 24},
     .rect = {130, 106, 66, 24}, .decimals = 0, .maxLength = 3, .hint = "Set temperature", .min = -50, .max = 100,
     .start = StartWindTemperature, .what = "The temperature"},
    {.name = "WindChillEnter", .parent = "WindChill", .label = "Wind Chill :", .labelRect = {6, 136, 120, 24},
     .rect = {130, 136, 90, 24}, .decimals = 1, .kind = Kind::Result, .hint = "Read wind chill temperature"},
};

constexpr Column Columns[] = {
    {.parent = "CBDPGroup", .rows = DewRowsCB, .top = 22, .step = 28, .height = 24, .fieldX = 144, .fieldWidth = 86,
     .labelX = 2, .labelWidth = 140},
    {.parent = "CBSTGroup", .rows = AirRowsCB, .top = 22, .step = 28, .height = 24, .fieldX = 144, .fieldWidth = 86,
     .labelX = 2, .labelWidth = 140},
    {.parent = "CBCBHGroup", .rows = HeightLeftCB, .top = 22, .step = 28, .height = 24, .fieldX = 130,
     .fieldWidth = 96, .labelX = 2, .labelWidth = 126},
    {.parent = "CBCBHGroup", .rows = HeightRightCB, .top = 22, .step = 28, .height = 24, .fieldX = 376,
     .fieldWidth = 96, .labelX = 240, .labelWidth = 134},
    {.parent = "DewPoint", .rows = DewInputs, .top = 100, .step = 30, .height = 24, .fieldX = 156, .fieldWidth = 80,
     .labelX = 4, .labelWidth = 150},
    {.parent = "DewPoint", .rows = DewResults, .top = 100, .step = 30, .height = 24, .fieldX = 400, .fieldWidth = 86,
     .labelX = 244, .labelWidth = 154},
    {.parent = "HeatIndex", .rows = HeatInputs, .top = 84, .step = 30, .height = 24, .fieldX = 146, .fieldWidth = 76,
     .labelX = 2, .labelWidth = 142},
    {.parent = "HeatIndex", .rows = HeatResults, .top = 84, .step = 30, .height = 24, .fieldX = 410, .fieldWidth = 76,
     .labelX = 226, .labelWidth = 182},
    {.parent = "Humidity", .rows = HumidityRows, .top = 138, .step = 30, .height = 24, .fieldX = 330,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 320},
};

constexpr Note Notes[] = {
    {.name = "Label12",
     .text = "Enter dew point and air temperature to calculate approximate base height of cumulus clouds",
     .rect = {6, 34, 483, 36}, .parent = "CloudBase", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "DewPointHelpLabel",
     .text = "Enter the % relative humidity and the air temperature in either degrees Celsius or degrees "
             "Fahrenheit to calculate the dew point in degrees Celsius AND degrees Fahrenheit.",
     .rect = {6, 34, 483, 54}, .parent = "DewPoint", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label3", .text = "Note: 'Clear' sets to non-zero default values.", .rect = {6, 200, 483, 20},
     .parent = "DewPoint", .colour = Colour::Navy, .align = Align::Centre},
    {.name = "Label1",
     .text = "Enter % relative humidity and either air temperature to calculate the Heat Index and Summer Simmer "
             "Index in degrees Celsius AND degrees Fahrenheit.",
     .rect = {6, 34, 483, 44}, .parent = "HeatIndex", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label2",
     .text = "Note:  'Clear' resets to default values of 0.0% relative humidity and 80.0 \u00b0F air temperature.",
     .rect = {6, 210, 483, 36}, .parent = "HeatIndex", .colour = Colour::Navy, .align = Align::Centre},
    {.name = "RelativeHumidityHelpLabel",
     .text = "Select temperature units and enter barometric pressure, then enter wet bulb and dry bulb "
             "temperatures to calculate % relative humidity.",
     .rect = {6, 34, 483, 36}, .parent = "Humidity", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "HumidityBPressLabel", .text = "Barometric Pressure, hectoPascal (hPa)", .rect = {6, 108, 320, 24},
     .parent = "Humidity", .align = Align::Right},
    // Stands only beside a humidity outside 0 to 100 %.
    {.name = "HumidityWarningLabel", .text = "", .rect = {60, 230, 370, 20}, .parent = "Humidity",
     .colour = Colour::Red, .align = Align::Centre, .background = Colour::Yellow, .shownWithText = true},
    {.name = "WindChillHelp",
     .text = "Enter wind speed (miles per hour or kilometers per hour) and temperature to calculate wind chill "
             "in selected temperature units.",
     .rect = {6, 34, 483, 36}, .parent = "WindChill", .colour = Colour::Navy, .align = Align::Centre},
    {.name = "Caution", .text = "Caution", .rect = {4, 4, 475, 20}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre},
    {.name = "Caution2", .text = "Caution2", .rect = {4, 26, 475, 20}, .parent = "Panel1", .colour = Colour::Red,
     .align = Align::Centre},
};

constexpr const char *TemperatureUnits[] = {"Celsius", "Fahrenheit"};
constexpr const char *SpeedUnits[] = {"Kilometers per hour", "Miles per hour"};
constexpr const char *UnitsSection = "HumidUnits";

constexpr Control Controls[] = {
    Choice{.name = "TempUnits", .parent = "Humidity", .label = "Temperature Units:",
           .labelRect = {6, 78, 320, 24}, .rect = {330, 78, 130, 24}, .items = TemperatureUnits,
           .hint = "Select unit for temperature", .setting = {UnitsSection, "HumidTempUnits"}},
    Choice{.name = "WindTempUnits", .parent = "WindChill", .label = "Temperature Units:",
           .labelRect = {202, 76, 124, 24}, .rect = {330, 76, 159, 24}, .items = TemperatureUnits,
           .hint = "Select unit for temperature", .setting = {UnitsSection, "TempUnits"}},
    Choice{.name = "WindSpeedUnits", .parent = "WindChill", .label = "Wind Speed Units:",
           .labelRect = {202, 106, 124, 24}, .rect = {330, 106, 159, 24}, .items = SpeedUnits, .hint = "Select wind speed",
           .setting = {UnitsSection, "WindSpeedUnits"}, .editable = true},
};

// The heat index comes from the Fahrenheit temperature as shown (32.2 °C
// shows 90.0 °F, and the indices are those of 90.0); the cloud base's miles
// from its feet as shown.
constexpr Design Table{.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes, .controls = Controls,
                       .readsRounded = true, .checks = Checks};

} // namespace meteorology_design

const design::Design &meteorologyDesign()
{
    return meteorology_design::Table;
}

} // namespace velmar::earth
