#include "conversion/unit_table.h"

namespace velmar {

namespace {
constexpr long double CubicYardPerSecond = 0.7645548600036L;
constexpr long double MillionUKGallonsPerSecond = 4546.087L;
} // namespace

// Flow: volume flow (m³/s), volume and mass per energy, permeability, permeance and
// mass flow (kg/s), each group with its own base unit. The per-day, per-hour and
// per-minute rates of the cubic yard, the million U.K. gallons and the kilogram are
// divided down from their per-second rates.
std::span<const Unit> flowUnits()
{
    static constexpr Unit units[] = {
        {"acre-foot per day", 0.01427639675L, 1},
        {"acre-foot per hour", 0.342633522L, 1},
        {"acre-foot per minute", 20.558011L, 1},
        {"acre-foot per second", 1233.4807L, 1},
        {"cubic centimeter per day (cm³/day)", 1.157407407407E-11L, 1},
        {"cubic centimeter per hour (cm³/h)", 2.7777777777778E-10L, 1},
        {"cubic centimeter per minute (cm³/min)", 1.666666666667E-8L, 1},
        {"cubic centimeter per second (cm³/s)", 0.000001L, 1},
        {"cubic foot per day (ft³/day)", 3.27741280864198E-7L, 1},
        {"cubic foot per hour (ft³/h)", 0.00000786579074074074L, 1},
        {"cubic foot per minute (ft³/min)", 0.000471947444444444L, 1},
        {"cubic foot per second (ft³/s)", 0.0283168466666667L, 1},
        {"cubic inch per day (in³/day)", 1.8966506944E-10L, 1},
        {"cubic inch per hour (in³/h)", 4.55196166667E-9L, 1},
        {"cubic inch per minute (in³/min)", 2.731177E-7L, 1},
        {"cubic inch per second (in³/s)", 0.000016387062L, 1},
        {"cubic meter per day (m³/day)", 0.0000115740740740741L, 1},
        {"cubic meter per hour (m³/h)", 0.000277777777777778L, 1},
        {"cubic meter per joule (m³/J)", 1L, 2},
        {"cubic meter per minute (m³/min)", 0.0166666666666667L, 1},
        {"cubic meter per second (m³/s)", 1L, 1},
        {"cubic yard per day (yd³/day)", CubicYardPerSecond / 86400, 1},
        {"cubic yard per hour (yd³/h)", 0.000212376350001L, 1},
        {"cubic yard per minute (yd³/min)", 0.01274258100006L, 1},
        {"cubic yard per second (yd³/s)", CubicYardPerSecond, 1},
        {"gallon (U.K.) per day (gal/day)", 5.2616667E-8L, 1},
        {"gallon (U.K.) per hour (gal/h)", 0.000001262800008L, 1},
        {"gallon (U.K.) per minute (gal/min)", 0.00007576800048L, 1},
        {"gallon (U.K.) per second (gal/s)", 0.0045460800288L, 1},
        {"gallon (U.S. liquid) per horsepower-hour (gal/hp•h) (sp. fuel consump.)", 1.410089E-9L, 2},
        {"gallon (U.S. liquid) per day (gal/day)", 4.381264E-8L, 1},
        {"gallon (U.S. liquid) per hour (gal/h)", 0.00000105150336L, 1},
        {"gallon (U.S. liquid) per minute (gal/min)", 0.0000630902016L, 1},
        {"gallon (U.S. liquid) per second (gal/s)", 0.003785412096L, 1},
        {"kilogram per joule (kg/J)", 1L, 3},
        {"kilogram per pascal second meter (kg/Pa•s•m)", 1L, 4},
        {"kilogram per pascal second square meter (kg/Pa•s•m²)", 1L, 5},
        {"kilogram per day (kg/day)", 1.0L / 86400, 6},
        {"kilogram per hour (kg/h)", 1.0L / 3600, 6},
        {"kilogram per minute (kg/min)", 1.0L / 60, 6},
        {"kilogram per second (kg/s)", 1L, 6},
        {"liter per day (L/day)", 1.15740740740741E-8L, 1},
        {"liter per hour (L/h)", 2.77777777777778E-7L, 1},
        {"liter per minute (L/min)", 0.0000166666666666667L, 1},
        {"liter per second (L/s)", 0.001L, 1},
        {"million gallons (U.K.) per day", MillionUKGallonsPerSecond / 86400, 1},
        {"million gallons (U.K.) per hour", MillionUKGallonsPerSecond / 3600, 1},
        {"million gallons (U.K.) per minute", MillionUKGallonsPerSecond / 60, 1},
        {"million gallons (U.K.) per second", MillionUKGallonsPerSecond, 1},
        {"million gallons (U.S.) per day", 0.05098243981481L, 1},
        {"million gallons (U.S.) per hour", 1.2235785555556L, 1},
        {"million gallons (U.S.) per minute", 73.414713333333L, 1},
        {"million gallons (U.S.) per second", 4404.8828L, 1},
        {"miner's inches", 0.0007079205L, 1},
        {"perm (0°C)", 5.72135E-11L, 5},
        {"perm (23°C)", 5.74525E-11L, 5},
        {"perm•inches (0°C)", 1.45322E-12L, 4},
        {"perm•inches (23°C)", 1.45929E-12L, 4},
        {"ploma d'aigua (Catalan, water only)", 0.000025L, 1},
        {"pound per day (lb/day)", 0.0000052499125L, 6},
        {"pound per hour (lb/h)", 0.0001259979L, 6},
        {"pound per minute (lb/min)", 0.007559874L, 6},
        {"pound per second (lb/s)", 0.45359244L, 6},
        {"pound per horsepower hour (lb/hp•h) (sp. fuel consumption)", 1.689659E-7L, 3},
        {"pound water per day (17°C) (lb/day)", 5.256320075E-9L, 1},
        {"pound water per hour (17°C) (lb/h)", 1.261516818E-7L, 1},
        {"pound water per minute (17°C) (lb/min)", 0.000007569100908L, 1},
        {"pound water per second (17°C) (lb/s)", 0.00045414605448L, 1},
        {"pound water per day (4°C) (lb/day)", 5.24983905E-9L, 1},
        {"pound water per hour (4°C) (lb/h)", 1.259961372E-7L, 1},
        {"pound water per minute (4°C) (lb/min)", 0.000007559768232L, 1},
        {"pound water per second (4°C) (lb/s)", 0.00045358609392L, 1},
        {"ton (long) per day  (ton/day)", 0.011759802L, 6},
        {"ton (long) per hour (ton/h)", 0.282235248L, 6},
        {"ton (long) per minute (ton/min)", 16.93411488L, 6},
        {"ton (long) per second (ton/s)", 1016.0468928L, 6},
        {"ton (short) per day (ton/day)", 0.010499823L, 6},
        {"ton (short) per hour (ton/h)", 0.251995752L, 6},
        {"ton (short) per minute (ton/min)", 15.11974512L, 6},
        {"ton (short) per second (ton/s)", 907.1847072L, 6},
        {"tonne (metric) per day (ton/day)", 0.0115740740740741L, 6},
        {"tonne (metric) per hour (ton/h)", 0.277777777777778L, 6},
        {"tonne (metric) per minute (ton/min)", 16.6666666666667L, 6},
        {"tonne (metric) per second (ton/s)", 1000L, 6},
    };
    return units;
}

} // namespace velmar
