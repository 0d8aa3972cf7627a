#include "conversion/unit_table.h"

namespace velmar {

// Heat: eleven quantities (conductivity, heat per area, conductance, heat per mass,
// heat capacity, heat per volume, heat flux, heat flow, thermal resistance,
// resistivity and diffusivity), each group with its own base unit.
std::span<const Unit> heatUnits()
{
    static constexpr Unit units[] = {
        {"BTU (International Table)•ft / (h•ft²•°F) (thermal conductivity)", 52752792631.0L / 30480000000, 1},
        {"BTU (thermochemical)•ft / (h•ft²•°F) (thermal conducitvity)", 23722880951.0L / 13716000000, 1},
        {"BTU (International Table)•in / (h•ft²•°F) (thermal conductivity)", 52752792631.0L / 365760000000, 1},
        {"BTU (thermochemical)•in / (h•ft²•°F) (thermal conductivity)", 23722880951.0L / 164592000000, 1},
        {"BTU (International Table)•in / (s•ft²•°F) (thermal conductivity)", 52752792631.0L / 101600000, 1},
        {"BTU (thermochemical)•in / (s•ft²•°F) (thermal conductivity)", 23722880951.0L / 45720000, 1},
        {"BTU (International Table) / ft²", 52752792631.0L / 4645152, 2},
        {"BTU (thermochemical) / ft²", 118614404755.0L / 10451592, 2},
        {"BTU (International Table) / (h•ft²•°F) (thermal conductance)", 52752792631.0L / 9290304000, 3},
        {"BTU (thermochemical) / (h•ft²•°F) (thermal conductance)", 23722880951.0L / 4180636800, 3},
        {"BTU (International Table) / (s•ft²•°F)", 52752792631.0L / 2580640, 3},
        {"BTU (thermochemical) / (s•ft²•°F)", 23722880951.0L / 1161288, 3},
        {"BTU (International Table) / lb", 2326L, 4},
        {"BTU (thermochemical) / lb", 20920.0L / 9, 4},
        {"BTU (International Table) / (lb•°F) (heat capacity)", 4186.8L, 5},
        {"BTU (thermochemical) / (lb•°F) (heat capacity)", 4184L, 5},
        {"BTU (International Table) / ft³", 32970495394375.0L / 884901456, 6},
        {"BTU (thermochemical) / ft³", 74134002971875.0L / 1991028276, 6},
        {"cal (thermochemical) / (cm•s•°C)", 418.4L, 1},
        {"cal (thermochemical) / cm²", 41840L, 2},
        {"cal (thermochemical) / (cm²•min)", 2092.0L / 3, 7},
        {"cal (thermochemical) / (cm²•s)", 41840L, 7},
        {"cal (International Table) / g", 4186.8L, 4},
        {"cal (thermochemical) / g", 4184L, 4},
        {"cal (International Table) / (g•°C)", 4186.8L, 5},
        {"cal (thermochemical) / (g•°C)", 4184L, 5},
        {"cal (thermochemical) / min", 523.0L / 7500, 8},
        {"cal (thermochemical) / s", 4.184L, 8},
        {"clo", 0.155L, 9},
        {"°F•h•ft² / BTU (International Table) (thermal resistance)", 9290304000.0L / 52752792631, 9},
        {"°F•h•ft² / BTU (thermochemical) (thermal resistance)", 4180636800.0L / 23722880951, 9},
        {"°F•h•ft² / (BTU [International Table]•in) (thermal resistivity)", 365760000000.0L / 52752792631, 10},
        {"°F•h•ft² / (BTU [thermochemical]•in) (thermal resistivity)", 164592000000.0L / 23722880951, 10},
        {"ft² / h (thermal diffusivity)", 0.0000258064L, 11},
        {"joule per cubic meter (J/m³)", 1L, 6},
        {"joule per kilogram (J/kg)", 1L, 4},
        {"joule per kilogram kelvin (J/kg•K)", 1L, 5},
        {"joule per square meter (J/m²)", 1L, 2},
        {"kelvin meter per watt (K•m/W)", 1L, 10},
        {"kelvin square meter per watt (K•m²/W)", 1L, 9},
        {"square meter per second (m²/s) (heat)", 1L, 11},
        {"watt (W) (heat)", 1L, 8},
        {"watt per meter kelvin (W/[m•K])", 1L, 1},
        {"watt per square meter (W/m²)", 1L, 7},
        {"watt per square meter kelvin (W[m²•K])", 1L, 3},
    };
    return units;
}

} // namespace velmar
