#include "conversion/unit_table.h"

namespace velmar {

namespace {
constexpr long double CubicYardPerSecond = 0.764554857984L;
constexpr long double MillionUKGallonsPerSecond = 4546.09L;
} // namespace

// Flow: volume flow (m³/s), volume and mass per energy, permeability, permeance and
// mass flow (kg/s), each group with its own base unit. The per-day, per-hour and
// per-minute rates of the cubic yard, the million U.K. gallons and the kilogram are
// divided down from their per-second rates.
std::span<const Unit> flowUnits()
{
    static constexpr Unit units[] = {
        {"acre-foot per day", 0.0142764101568L, 1},
        {"acre-foot per hour", 0.3426338437632L, 1},
        {"acre-foot per minute", 20.558030625792L, 1},
        {"acre-foot per second", 1233.48183754752L, 1},
        {"cubic centimeter per day (cm³/day)", 1.0L / 86400000000, 1},
        {"cubic centimeter per hour (cm³/h)", 1.0L / 3600000000, 1},
        {"cubic centimeter per minute (cm³/min)", 1.0L / 60000000, 1},
        {"cubic centimeter per second (cm³/s)", 0.000001L, 1},
        {"cubic foot per day (ft³/day)", 3.2774128E-07L, 1},
        {"cubic foot per hour (ft³/h)", 7.86579072E-06L, 1},
        {"cubic foot per minute (ft³/min)", 0.0004719474432L, 1},
        {"cubic foot per second (ft³/s)", 0.028316846592L, 1},
        {"cubic inch per day (in³/day)", 2048383.0L / 10800000000000000, 1},
        {"cubic inch per hour (in³/h)", 2048383.0L / 450000000000000, 1},
        {"cubic inch per minute (in³/min)", 2048383.0L / 7500000000000, 1},
        {"cubic inch per second (in³/s)", 1.6387064E-05L, 1},
        {"cubic meter per day (m³/day)", 1.0L / 86400, 1},
        {"cubic meter per hour (m³/h)", 1.0L / 3600, 1},
        {"cubic meter per joule (m³/J)", 1L, 2},
        {"cubic meter per minute (m³/min)", 1.0L / 60, 1},
        {"cubic meter per second (m³/s)", 1L, 1},
        {"cubic yard per day (yd³/day)", CubicYardPerSecond / 86400, 1},
        {"cubic yard per hour (yd³/h)", 0.00021237634944L, 1},
        {"cubic yard per minute (yd³/min)", 0.0127425809664L, 1},
        {"cubic yard per second (yd³/s)", CubicYardPerSecond, 1},
        {"gallon (U.K.) per day (gal/day)", 454609.0L / 8640000000000, 1},
        {"gallon (U.K.) per hour (gal/h)", 454609.0L / 360000000000, 1},
        {"gallon (U.K.) per minute (gal/min)", 454609.0L / 6000000000, 1},
        {"gallon (U.K.) per second (gal/s)", 0.00454609L, 1},
        {"gallon (U.S. liquid) per horsepower-hour (gal/hp•h) (sp. fuel consump.)", 16129.0L / 11438284153527, 2},
        {"gallon (U.S. liquid) per day (gal/day)", 157725491.0L / 3600000000000000, 1},
        {"gallon (U.S. liquid) per hour (gal/h)", 157725491.0L / 150000000000000, 1},
        {"gallon (U.S. liquid) per minute (gal/min)", 6.30901964E-05L, 1},
        {"gallon (U.S. liquid) per second (gal/s)", 0.003785411784L, 1},
        {"kilogram per joule (kg/J)", 1L, 3},
        {"kilogram per pascal second meter (kg/Pa•s•m)", 1L, 4},
        {"kilogram per pascal second square meter (kg/Pa•s•m²)", 1L, 5},
        {"kilogram per day (kg/day)", 1.0L / 86400, 6},
        {"kilogram per hour (kg/h)", 1.0L / 3600, 6},
        {"kilogram per minute (kg/min)", 1.0L / 60, 6},
        {"kilogram per second (kg/s)", 1L, 6},
        {"liter per day (L/day)", 1.0L / 86400000, 1},
        {"liter per hour (L/h)", 1.0L / 3600000, 1},
        {"liter per minute (L/min)", 1.0L / 60000, 1},
        {"liter per second (L/s)", 0.001L, 1},
        {"million gallons (U.K.) per day", MillionUKGallonsPerSecond / 86400, 1},
        {"million gallons (U.K.) per hour", MillionUKGallonsPerSecond / 3600, 1},
        {"million gallons (U.K.) per minute", MillionUKGallonsPerSecond / 60, 1},
        {"million gallons (U.K.) per second", MillionUKGallonsPerSecond, 1},
        {"million gallons (U.S.) per day", 157725491.0L / 3600000000, 1},
        {"million gallons (U.S.) per hour", 157725491.0L / 150000000, 1},
        {"million gallons (U.S.) per minute", 63.0901964L, 1},
        {"million gallons (U.S.) per second", 3785.411784L, 1},
        {"miner's inches", 0.0007079211648L, 1},
        {"perm (0°C)", 5.72134946709451013937703e-11L, 5},
        {"perm (23°C)", 5.74525E-11L, 5},
        {"perm•inches (0°C)", 6479891.0L / 4458979832728046976, 4},
        {"perm•inches (23°C)", 1.45929E-12L, 4},
        {"ploma d'aigua (Catalan, water only)", 0.000025L, 1},
        {"pound per day (lb/day)", 45359237.0L / 8640000000000, 6},
        {"pound per hour (lb/h)", 45359237.0L / 360000000000, 6},
        {"pound per minute (lb/min)", 45359237.0L / 6000000000, 6},
        {"pound per second (lb/s)", 0.45359237L, 6},
        {"pound per horsepower hour (lb/hp•h) (sp. fuel consumption)", 1250.0L / 7397940627, 3},
        {"pound water per day (17°C) (lb/day)", 45359237.0L / 8629409260800000, 1},
        {"pound water per hour (17°C) (lb/h)", 45359237.0L / 359558719200000, 1},
        {"pound water per minute (17°C) (lb/min)", 45359237.0L / 5992645320000, 1},
        {"pound water per second (17°C) (lb/s)", 45359237.0L / 99877422000, 1},
        {"pound water per day (4°C) (lb/day)", 45359237.0L / 8639757993600000, 1},
        {"pound water per hour (4°C) (lb/h)", 45359237.0L / 359989916400000, 1},
        {"pound water per minute (4°C) (lb/min)", 45359237.0L / 5999831940000, 1},
        {"pound water per second (4°C) (lb/s)", 45359237.0L / 99997199000, 1},
        {"ton (long) per day  (ton/day)", 317514659.0L / 27000000000, 6},
        {"ton (long) per hour (ton/h)", 317514659.0L / 1125000000, 6},
        {"ton (long) per minute (ton/min)", 317514659.0L / 18750000, 6},
        {"ton (long) per second (ton/s)", 1016.0469088L, 6},
        {"ton (short) per day (ton/day)", 45359237.0L / 4320000000, 6},
        {"ton (short) per hour (ton/h)", 45359237.0L / 180000000, 6},
        {"ton (short) per minute (ton/min)", 45359237.0L / 3000000, 6},
        {"ton (short) per second (ton/s)", 907.18474L, 6},
        {"tonne (metric) per day (ton/day)", 5.0L / 432, 6},
        {"tonne (metric) per hour (ton/h)", 5.0L / 18, 6},
        {"tonne (metric) per minute (ton/min)", 50.0L / 3, 6},
        {"tonne (metric) per second (ton/s)", 1000L, 6},
    };
    return units;
}

} // namespace velmar
