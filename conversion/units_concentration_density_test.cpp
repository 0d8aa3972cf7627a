#include "conversion/unit_table.h"
#include "conversion/unit_table_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace velmar;
using namespace velmar::testing;

using Table = std::span<const Unit> (*)();

TEST(ConcentrationDensityUnitsTest, ListsHaveTheirLengthsAndDistinctNames)
{
    const struct {
        const char *category;
        Table table;
        size_t count;
    } lists[] = {
        {"Concentration", concentrationUnits, 163},
        {"Density", densityUnits, 136},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.category);
        const auto units = l.table();
        EXPECT_EQ(units.size(), l.count);
        expectDistinctNamesAndPositiveFactors(units);
        for (const Unit &u : units) {
            SCOPED_TRACE(std::string(u.name));
            EXPECT_NE(u.name.front(), ' ');
            EXPECT_NE(u.name.back(), ' ');
            EXPECT_EQ(u.group, 0);
        }
    }
}

// Exactly these units have the base factor 1.
TEST(ConcentrationDensityUnitsTest, BaseFactorIsSharedByTheKnownUnitsOnly)
{
    const struct {
        Table table;
        std::set<std::string_view> base;
    } cases[] = {
        {concentrationUnits,
         {"gram per kiloliter (g/kL)", "kilogram per metaliter (kg/ML)", "microgram per milliliter (µg/mL)",
          "milligram per liter (mg/L)", "nanogram per microliter (ng/µL)", "parts per million (ppm, wt/vol)"}},
        {densityUnits,
         {"gram per cubic decimeter (g/dm³)", "kilogram per cubic meter (kg/m³)",
          "milligram per cubic centimeter (mg/cm³)"}},
    };
    for (const auto &c : cases) {
        std::set<std::string_view> base;
        for (const Unit &u : c.table())
            if (u.factor == 1.0L)
                base.insert(u.name);
        EXPECT_EQ(base, c.base);
    }
}

TEST(ConcentrationDensityUnitsTest, FactorsFollowTheMassPerVolumeRule)
{
    expectConversions({
        {concentrationUnits, 1, "grain per attoliter (grains/aL)", "milligram per liter (mg/L)", 6.479891E+19L},
        {concentrationUnits, 1, "gram per liter (g/L)", "milligram per liter (mg/L)", 1000},
        {concentrationUnits, 1, "pound per teraliter (lb/TL)", "milligram per liter (mg/L)", 4.5359237E-7L},
        {densityUnits, 1, "grain per cubic attometer (grain/am³)", "kilogram per cubic meter (kg/m³)",
         6.479891E+49L},
        {densityUnits, 1, "ounce (Avdp.) per cubic centimeter (oz/cm³)", "kilogram per cubic meter (kg/m³)",
         28349.523L},
        {densityUnits, 1, "ton (short) per cubic dekameter (ton/dam³)", "kilogram per cubic meter (kg/m³)",
         0.90718474L},
        // Position 76 is spelt without the point but weighs the same ounce.
        {densityUnits, 1, "ounce (Avdp) per cubic attometer (oz/am³)", "kilogram per cubic meter (kg/m³)",
         2.8349523E+52L},
        {densityUnits, 1, "milligram per cubic exameter (mg/Em³)", "kilogram per cubic meter (kg/m³)", 1E-60L},
        {densityUnits, 1, "gram per cubic attometer (g/am³)", "kilogram per cubic meter (kg/m³)", 1E+51L},
    });
}

TEST(ConcentrationDensityUnitsTest, ConvertsTheWorkedExamples)
{
    expectConversions({
        {concentrationUnits, 1, "percent (%, wt/vol)", "milligram per liter (mg/L)", 10000},
        {concentrationUnits, 1, "parts per million (ppm, wt/vol)", "milligram per liter (mg/L)", 1, true},
        {concentrationUnits, 1, "gram per pint (U.K.) (g/pt)", "milligram per pint (U.K.) (mg/pt)", 1000},
        {concentrationUnits, 1, "kilogram per metaliter (kg/ML)", "milligram per liter (mg/L)", 1, true},
        {concentrationUnits, 1, "gram per gallon (U.S.) (g/gal)", "milligram per liter (mg/L)", 264.1794L},
        {densityUnits, 1, "gram per cubic centimeter (g/cm³)", "kilogram per cubic meter (kg/m³)", 1000},
        {densityUnits, 1, "pound per cubic foot (lbs/ft³)", "kilogram per cubic meter (kg/m³)", 16.0184628L},
        {densityUnits, 16, "ounce (Avdp.) per cubic meter (oz/m³)", "pound per cubic meter (lbs/m³)",
         0.999999995590755L},
        {densityUnits, 1, "kilogram per cubic inch (kg/in³)", "gram per cubic inch (g/in³)", 1000},
        {densityUnits, 1, "grain per cubic inch (grain/in³)", "grain per cubic foot (grain/ft³)", 1728},
        {densityUnits, 1, "gram per cubic attometer (g/am³)", "milligram per cubic exameter (mg/Em³)", 1E+111L},
        {densityUnits, 1, "kilogram per cubic foot (kg/ft³)", "kilogram per cubic meter (kg/m³)", 35.3146689L},
    });
}
