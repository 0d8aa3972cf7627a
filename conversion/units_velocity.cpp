#include "conversion/unit_table.h"

namespace velmar {

// Velocity: speeds in metres per second, and angular speeds in radians per second.
namespace {
constexpr long double yardPerSecond = 0.9144L;
} // namespace

std::span<const Unit> velocityUnits()
{
    static constexpr Unit units[] = {
        {"benz", 1L, 1},
        {"degrees (angular) per minute", 0.000290888208665721596154L, 2},
        {"degrees (angular) per second", 0.0174532925199432957692L, 2},
        {"centimeter per hour (cm/h)", 1.0L / 360000, 1},
        {"centimeter per minute (cm/min)", 1.0L / 6000, 1},
        {"centimeter per second (cm/s)", 0.01L, 1},
        {"dekameter per hour (dam/h)", 1.0L / 360, 1},
        {"dekameter per minute (dam/min)", 1.0L / 6, 1},
        {"dekameter per second (dam/s)", 10L, 1},
        {"femtometer per hour (fm/h)", 1.0L / 3600000000000000000, 1},
        {"femtometer per minute (fm/min)", 1.0L / 60000000000000000, 1},
        {"femtometer per second (fm/s)", 1e-15L, 1},
        {"foot per hour (ft/h)", 127.0L / 1500000, 1},
        {"foot per minute (ft/min)", 0.00508L, 1},
        {"foot per second (ft/s)", 0.3048L, 1},
        {"furlong per fortnight", 1397.0L / 8400000, 1},
        {"hectometer per hour (hm/h)", 1.0L / 36, 1},
        {"hectometer per minute (hm/min)", 5.0L / 3, 1},
        {"hectometer per second (hm/s)", 100L, 1},
        {"inch per hour (in/h)", 127.0L / 18000000, 1},
        {"inch per minute (in/min)", 127.0L / 300000, 1},
        {"inch per second (in/s)", 0.0254L, 1},
        {"kilometer per hour (km/h)", 5.0L / 18, 1},
        {"kilometer per minute (km/min)", 50.0L / 3, 1},
        {"kilometer per second (km/s)", 1000L, 1},
        {"knot (UK Admiralty)", 4826.0L / 9375, 1},
        {"knot (International)", 463.0L / 900, 1},
        {"kyne", 0.01L, 1},
        {"meter per hour (m/h)", 1.0L / 3600, 1},
        {"meter per minute (m/min)", 1.0L / 60, 1},
        {"meter per second (m/s)", 1L, 1},
        {"micrometer per hour (µm/h)", 1.0L / 3600000000, 1},
        {"micrometer per minute (µm/min)", 1.0L / 60000000, 1},
        {"micrometer per second (µm/s)", 1e-6L, 1},
        {"mil per year", 127.0L / 157788000000000, 1},
        {"mile per hour (mi/h)", 0.44704L, 1},
        {"mile per minute (mi/min)", 26.8224L, 1},
        {"mile per second (mi/s)", 1609.344L, 1},
        {"millimeter per hour (mm/h)", 1.0L / 3600000, 1},
        {"millimeter per minute (mm/min)", 1.0L / 60000, 1},
        {"millimeter per second (mm/s)", 0.001L, 1},
        {"nanometer per hour (nm/h)", 1.0L / 3600000000000, 1},
        {"nanometer per minute (nm/min)", 1.0L / 60000000000, 1},
        {"nanometer per second (nm/s)", 1e-9L, 1},
        {"picometer per hour (pm/h)", 1.0L / 3600000000000000, 1},
        {"picometer per minute (pm/min)", 1.0L / 60000000000000, 1},
        {"picometer per second (pm/s)", 1e-12L, 1},
        {"radian per hour (rad/h)", 1.0L / 3600, 2},
        {"radian per minute (rad/min)", 1.0L / 60, 2},
        {"radian per second (rad/s)", 1L, 2},
        {"revolutions per day (rpd or r/day)", 0.0000727220521664303990385L, 2},
        {"revolutions per hour (rph or r/h)", 0.00174532925199432957692L, 2},
        {"revolutions per minute (rpm or r/min)", 0.104719755119659774615L, 2},
        {"revolutions per second (rps or r/s)", 6.28318530717958647693L, 2},
        {"speed of light", 299792458.0L, 1},
        {"yard per hour (yd/h)", yardPerSecond / 3600, 1},
        {"yard per minute (yd/min)", 0.01524L, 1},
        {"yard per second (yd/s)", yardPerSecond, 1},
    };
    return units;
}

} // namespace velmar
