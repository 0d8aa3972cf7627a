// Unit tables of Power, Pressure, Radiation and Temperature.

#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velmar {
namespace {

using namespace velmar::testing;

struct Category {
    const char *name;
    std::span<const Unit> units;
};

const Category power{"Power", powerUnits()};
const Category pressure{"Pressure", pressureUnits()};
const Category radiation{"Radiation", radiationUnits()};
const Category temperature{"Temperature", temperatureUnits()};

TEST(PowerPressureRadiationUnits, ListsHaveTheirSizeDistinctNamesAndPositiveFactors)
{
    const struct {
        Category category;
        size_t count;
    } cases[] = {{power, 48}, {pressure, 52}, {radiation, 8}, {temperature, 5}};

    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        EXPECT_EQ(c.category.units.size(), c.count);
        expectDistinctNamesAndPositiveFactors(c.category.units);
    }
}

TEST(PowerPressureRadiationUnits, PowerPressureAndTemperatureArePlain)
{
    for (const Category &category : {power, pressure, temperature}) {
        SCOPED_TRACE(category.name);
        for (const Unit &unit : category.units)
            EXPECT_EQ(unit.group, 0) << unit.name;
    }
}

TEST(PowerPressureRadiationUnits, RadiationFallsIntoFourPairs)
{
    const std::map<int, std::vector<int>> expected{{1, {1, 3}}, {2, {2, 8}}, {3, {4, 6}}, {4, {5, 7}}};
    EXPECT_EQ(groupsOf(radiation.units), expected);

    EXPECT_EQ(toListPositions(radiation.units, 3), (std::vector<int>{1, 3}));
    EXPECT_EQ(toListPositions(radiation.units, 8), (std::vector<int>{2, 8}));
}

TEST(PowerPressureRadiationUnits, TemperatureHoldsTheScaleCodes)
{
    const char *names[] = {"degree Celsius (°C)", "degree Fahrenheit (°F)", "degree Rankine (°R)",
                           "degree Réaumur (°Ré)", "kelvin (K)"};
    for (int code = 1; code <= 5; ++code) {
        const Unit *unit = findUnit(temperature.units, names[code - 1]);
        ASSERT_NE(unit, nullptr) << names[code - 1];
        EXPECT_EQ(unit - temperature.units.data() + 1, code) << names[code - 1];
        EXPECT_EQ(unit->factor, static_cast<long double>(code)) << names[code - 1];
    }

    int kind = 0;
    long double fromFactor = 0, toFactor = 0;
    scaleToCalc(temperature.units, KindTemperature, 1, 5, {kind, fromFactor, toFactor});
    EXPECT_EQ(kind, KindTemperature);
    EXPECT_EQ(fromFactor, 1.0L);
    EXPECT_EQ(toFactor, 5.0L);
}

TEST(PowerPressureRadiationUnits, ConvertsTheWorkedExamples)
{
    const struct {
        const Category &category;
        long double value;
        const char *from;
        const char *to;
        long double expected;
    } cases[] = {
        {power, 1, "kilowatt (kW)", "watt (W) (power)", 1000},
        {power, 1, "horsepower (550 [ft•lbf]/s) (hp)", "joule per second (J/s)", 745.6999L},
        {power, 1, "foot poundal per second", "foot poundal per hour", 3600},
        {power, 1, "foot poundal per second", "foot poundal per minute", 60},
        {power, 1, "foot pound per second ([ft•lb]/s)", "foot pound per hour ([ft•lb]/h)", 3600},
        {power, 1, "foot pound per second ([ft•lb]/s)", "foot pound per minute ([ft•lb]/min)", 60},
        {power, 7.5L, "cheval-vapuer", "cheval-vapuer", 7.5L},
        {pressure, 1, "atmosphere, standard (atm)", "bar (b)", 1.01325L},
        {pressure, 1, "millimeter of mercury (0°C)", "torr (mmHg, 0°C)", 1},
        {pressure, 1, "meter of water (15.56°C)", "millimeter of water (15.56°C)", 1000},
        {pressure, 1, "pound-force per square inch (lbf/in²)", "pascal (Pa)", 6894.75744000144L},
        {radiation, 1, "curie", "bequerel (Bq)", 3.7e10L},
        {radiation, 1, "rad", "gray (Gy)", 0.01L},
        {radiation, 1, "rem", "sievert (Sv)", 0.01L},
        {radiation, 1, "roentgen", "coulomb per kilogram (C/kg)", 0.000258L},
        {radiation, 2, "rad", "rad", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        expectConversion(c.category.units, c.value, c.from, c.to, c.expected);
    }
}

TEST(PowerPressureRadiationUnits, NamesOfOneSizeConvertOneIntoOne)
{
    const struct {
        const Category &category;
        std::vector<const char *> names;
    } cases[] = {
        {power, {"joule per second (J/s)", "watt (W) (power)"}},
        {pressure, {"atmosphere, technical (= 1 kgf/cm²) (atm)", "kilogram-force per square centimeter (kgf/cm²)"}},
        {pressure, {"barad", "barrie", "baryes", "dyne per square centimeter (dyne/cm²)", "microbar"}},
        {pressure, {"hectopascal (hPa)", "millibar (mb)"}},
        {pressure, {"kilonewton per square meter (kN/m²)", "kilopascal (kPa)"}},
        {pressure, {"megapascal (MPa)", "newton per square millimeter (N/mm²)"}},
        {pressure, {"millimeter of mercury (0°C)", "torr (mmHg, 0°C)"}},
        {pressure, {"newton per square meter (N/m²)", "pascal (Pa)"}},
        {pressure, {"pound-force per square inch (lbf/in²)", "pounds per square inch (psi) (lb/in²)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.name);
        for (const char *from : c.names)
            for (const char *to : c.names)
                expectConversion(c.category.units, 1, from, to, 1);
    }
}

TEST(PowerPressureRadiationUnits, RadiationToPositionCountsWithinThePair)
{
    int kind = 0;
    long double fromFactor = 0, toFactor = 0;
    const FactorResult out{kind, fromFactor, toFactor};

    unitToCalc(radiation.units, 6, 1, out);   // "rad" into the first of its pair, "gray (Gy)"
    EXPECT_EQ(kind, KindFactor);
    EXPECT_TRUE(relativelyNear(1 * fromFactor / toFactor, 0.01L)) << "rad -> gray";

    toFactor = 42;
    unitToCalc(radiation.units, 6, 3, out);   // a pair has no third member
    EXPECT_EQ(toFactor, 42);

    fromFactor = 7;
    unitToCalc(radiation.units, 0, 1, out);   // no From unit: neither factor changes
    EXPECT_EQ(fromFactor, 7);
    EXPECT_EQ(toFactor, 42);

    unitToCalc(radiation.units, 1, 2, out);   // "bequerel (Bq)" into "curie"
    EXPECT_EQ(fromFactor, 1);
    EXPECT_EQ(toFactor, 3.7e10L);
}

} // namespace
} // namespace velmar
