/*
 * Checks the category table against expected rows written out by hand, then checks the factor
 * lookups built on it. The first tests compare captions, names and list lengths, and a further one
 * examines the unit tables themselves for usable factors and base units. The later ones probe
 * positions at and beyond the ends of the lists, the special kinds of Angle and Temperature, and
 * counting within a group. Finally the unit-factor functions are compared with factorsFor(), both
 * through the table's pointers and by direct calls. The tests share no state and can run in any
 * order.
 */
#include "conversion/conversion_categories.h"

#include "conversion/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

using namespace velmar;

// Adding, removing or renaming anything in a main window row has to be matched here, since the
// expected values are literals and are not derived from the table.
TEST(ConversionCategoriesTest, TheMainWindowCategoriesAndTheirLists)
{
    const struct {
        int id;
        const char *button;
        const char *caption;
        int help;
        const char *list;
        // Counts list items, not units, so Capacity is 380 with its blank item. Custom is 0
        // because its list is not built from a unit table.
        size_t items;
        const char *function;
        const char *windowCaption;
    } rows[] = {
        {1, "AccelButt", "Acceleration", 17, "AccelStList", 12, "AccelToCalc", "Calculation for Acceleration Units"},
        {2, "AngleButt", "Angle", 18, "AngleStList", 20, "AngleToCalc", "Calculation for Angle Units"},
        {3, "AreaButt", "Area", 19, "AreaStList", 142, "AreaToCalc", "Calculation for Area Units"},
        {4, "CapacityButt", "Capacity", 21, "CapacityStList", 380, "CapacityToCalc", "Calculation for Capacity Units"},
        {5, "ConcButt", "Concentration", 22, "ConcentrationStList", 163, "ConcentrationToCalc",
         "Calculation for Concentration Units"},
        {6, "CustomButt", "Custom", 63, "CustomStList", 0, "CustomToCalc", "Calculation for Custom Units"},
        {7, "DensityButt", "Density", 23, "DensityStList", 136, "DensityToCalc", "Calculation for Density Units"},
        {8, "ElecMagButt", "Electricity/Magnetism", 24, "ElecMagStList", 89, "ElecMagToCalc",
         "Calculation for Electricity/Magnetism Units"},
        {9, "EnergyButt", "Energy", 25, "EnergyStList", 56, "EnergyToCalc", "Calculation for Energy Units"},
        {10, "EnergyUnitAreaTimeButt", "Energy/Unit Area Time", 26, "EnergyUATimeStList", 12, "EnergyUATimeToCalc",
         "Calculation for Energy per Unit Area Time Units"},
        {11, "FlowButt", "Flow", 27, "FlowStList", 84, "FlowToCalc", "Calculation for Flow Units"},
        {12, "ForceButt", "Force", 28, "ForceStList", 60, "ForceToCalc", "Calculation for Force Units"},
        {13, "ForceUnitLengthButt", "Force per Unit Length", 30, "ForceULStList", 3, "ForceULToCalc",
         "Calculation for Force per Unit Length Units"},
        {14, "HeatButt", "Heat", 31, "HeatStList", 45, "HeatToCalc", "Calculation for Heat Units"},
        {15, "LengthButt", "Length", 32, "LengthStList", 311, "LengthToCalc", "Calculation for Length Units"},
        {16, "LightButt", "Light", 33, "LightStList", 32, "LightToCalc", "Calculation for Light Units"},
        {17, "MassButt", "Mass", 34, "MassStList", 229, "MassToCalc", "Calculation for Mass Units"},
        {18, "MassUnitAreaButt", "Mass per Unit Area", 35, "MassUAStList", 6, "MassUAToCalc",
         "Calculation for Mass per Unit Area Units"},
        {19, "MassUnitLengthButt", "Mass per Unit Length", 37, "MassULStList", 18, "MassULToCalc",
         "Calculation for Mass per Unit Length Units"},
        {20, "PowerButt", "Power", 42, "PowerStList", 48, "PowerToCalc", "Calculation for Power Units"},
        {21, "PressureButt", "Pressure", 43, "PressureStList", 52, "PressureToCalc", "Calculation for Pressure Units"},
        {22, "RadiationUnitsButt", "Radiation", 44, "RadiationStList", 8, "RadiationToCalc",
         "Calculation for Radiation Units"},
        {23, "TemperatureButt", "Temperature", 46, "TemperatureStList", 5, "TemperatureToCalc",
         "Calculation for Temperature Units"},
        {24, "TimeButt", "Time", 47, "TimeStList", 47, "TimeToCalc", "Calculation for Time Units"},
        {25, "TorqueButt", "Torque", 48, "TorqueStList", 12, "TorqueToCalc", "Calculation for Torque Units"},
        {26, "VelocityButt", "Velocity", 50, "VelocityStList", 58, "VelocityToCalc", "Calculation for Velocity Units"},
        {27, "ViscosityButt", "Viscosity", 51, "ViscosityStList", 25, "ViscosityToCalc",
         "Calculation for Viscosity Units"},
    };
    // The ids for which isMixed() must hold: 2 through the AnglePairs rule and the other nine
    // through Group. Custom (6) is absent because its partner rule does not count as mixed.
    const std::set<int> mixed = {2, 8, 11, 12, 14, 16, 22, 25, 26, 27};
    for (const auto &r : rows) {
        // Adds the id to any failure message below, as the expectations themselves do not say
        // which row they belong to.
        SCOPED_TRACE(r.id);
        const ConversionCategoryInfo *c = conversionCategory(r.id);
        // A fatal check, because the lines after it dereference the pointer; a missing category
        // therefore also ends the test before the remaining rows are tried.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->id, r.id);
        EXPECT_EQ(c->owner, CategoryOwner::MainWindow);
        // The table side is a string_view, so these comparisons look at the characters and not at
        // pointer values.
        EXPECT_EQ(c->buttonName, r.button);
        EXPECT_EQ(c->buttonCaption, r.caption);
        EXPECT_EQ(c->helpContext, r.help);
        EXPECT_EQ(c->listName, r.list);
        EXPECT_EQ(c->factorFunctionName, r.function);
        EXPECT_EQ(c->windowCaption, r.windowCaption);
        EXPECT_EQ(categoryListItems(*c).size(), r.items);
        EXPECT_EQ(c->isMixed(), mixed.count(r.id) == 1);
        // Custom is included here: it has no units, but its row does hold a function,
        // CustomToCalc.
        EXPECT_NE(c->toCalc, nullptr);
    }
}

// The six lists of the menu windows: plain categories owned by "Miscellaneous I"
// (28, 29) and "Miscellaneous II" (30 to 33).
TEST(ConversionCategoriesTest, TheMenuWindowCategoriesAndTheirLists)
{
    const struct {
        int id;
        CategoryOwner owner;
        const char *button;
        const char *caption;
        int help;
        const char *list;
        size_t items;
        // The first and last names pin both ends of the list, which catches a lost or misplaced
        // end item that a bare count could miss.
        const char *first;
        const char *last;
        const char *windowCaption;
    } rows[] = {
        {28, CategoryOwner::MiscSelect, "DataRateBtn", "Data Transfer Rate", 66, "DataRateStList", 28, "bit/second",
         "T4 line", "Calculation for Data Rate Units"},
        {29, CategoryOwner::MiscSelect, "DataSizeBtn", "Data Size", 66, "DataSizeStList", 37, "bit", "Zip disk",
         "Calculation for Data Size Units"},
        {30, CategoryOwner::MiscSelect2, "MetPrefixBtn", "Metric Prefix", 110, "MetPrefixStList", 20, "Atto (a)",
         "Zetta (Z)", "Calculation for Metric Prefixes"},
        {31, CategoryOwner::MiscSelect2, "NumberNameBtn", "Numbers by Name", 110, "NumNameStList", 92, "Arahb", "Unit",
         "Calculation for Numbers by Name"},
        {32, CategoryOwner::MiscSelect2, "PaperBtn", "Paper", 110, "PaperStList", 9, "Bale", "Sheet",
         "Calculation for Paper Units"},
        {33, CategoryOwner::MiscSelect2, "TempIntBtn", "Temperature Interval", 110, "TempIntStList", 5,
         "degree Celsius (°C) (interval)", "degree Réaumur (°Ré) (interval)", "Calculation for Temperature Interval"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.id);
        const ConversionCategoryInfo *c = conversionCategory(r.id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->owner, r.owner);
        EXPECT_EQ(c->buttonName, r.button);
        EXPECT_EQ(c->buttonCaption, r.caption);
        EXPECT_EQ(c->helpContext, r.help);
        EXPECT_EQ(c->listName, r.list);
        EXPECT_EQ(c->windowCaption, r.windowCaption);
        // All six lists use the WholeList rule, so every item is offered as a target whatever the
        // From unit is.
        EXPECT_FALSE(c->isMixed());
        const auto items = categoryListItems(*c);
        // Must be fatal: front() and back() below are undefined on an empty vector.
        ASSERT_EQ(items.size(), r.items);
        EXPECT_EQ(items.front(), r.first);
        EXPECT_EQ(items.back(), r.last);
        EXPECT_NE(c->toCalc, nullptr);
    }
}

// Guards the data itself: a mistyped factor of zero, a negative or non-finite one, a group without
// a base unit, or a lost entry shows up here without listing the units one by one.
TEST(ConversionCategoriesTest, EveryMainWindowTableIsSound)
{
    // The 26 unit lists of the main window (Custom is built by the user).
    int units = 0;
    for (int id = 1; id <= 27; ++id) {
        // Custom's units pointer is null, so it has to be skipped before the assertion and the
        // call below.
        if (id == CustomCategory)
            continue;
        const ConversionCategoryInfo *category = conversionCategory(id);
        ASSERT_NE(category, nullptr) << id;
        ASSERT_NE(category->units, nullptr) << id;
        const auto table = category->units();
        // Added before the Temperature exit further down, so its five entries are part of the
        // total even though its base unit is not checked.
        units += static_cast<int>(table.size());
        std::map<int, bool> groupHasBase;
        for (const Unit &u : table) {
            EXPECT_TRUE(std::isfinite(static_cast<double>(u.factor)) && u.factor > 0)
                << category->buttonCaption << ": " << u.name();
            // The map creates a missing group as false, and the "or" keeps a base once found, so
            // the base unit may stand anywhere in its group. Comparing exactly is sound because 1
            // has an exact floating-point form.
            groupHasBase[u.group] = groupHasBase[u.group] || u.factor == 1.0L;
        }
        // Every category and every group has its base unit of factor 1, except
        // the scale codes of Temperature and the two paired units of Angle.
        if (id == TemperatureCategory)
            continue;
        for (const auto &[group, hasBase] : groupHasBase) {
            // Only Angle's groups above 1 are let off; its remaining units must still have a base,
            // and position 17 has the factor 1.0.
            if (id == AngleCategory && group > 1)
                continue;
            EXPECT_TRUE(hasBase) << category->buttonCaption << " group " << group;
        }
    }
    // Agrees with the list lengths of the first test: they add up to 2053, less Capacity's blank
    // item, which is not a unit. A change to any main window table needs both numbers updated.
    EXPECT_EQ(units, 2052);
}

TEST(ConversionCategoriesTest, OtherIdsAreEmpty)
{
    // Covers both sides of the valid range 1 to 33: 0 and 34 are the nearest ids outside it, and
    // -1 would be a huge index if it were cast before being checked.
    for (int id : {-1, 0, 34, 255})
        EXPECT_EQ(conversionCategory(id), nullptr) << id;
}

// The Capacity list ends with a blank item that is no unit: the From list shows it,
// but as a position it is outside the factor table.
TEST(ConversionCategoriesTest, CapacityBlankItemIsOutsideTheTable)
{
    const ConversionCategoryInfo *capacity = conversionCategory(CapacityCategory);
    ASSERT_TRUE(capacity);
    const auto items = categoryListItems(*capacity);
    // Fatal because the two lines below index the vector without bounds checking.
    ASSERT_EQ(items.size(), 380u);
    // The vector counts from 0 and list positions from 1, so index 378 is position 379, the last
    // real unit.
    EXPECT_EQ(items[378], "zak (Netherland)");
    EXPECT_EQ(items[379], " ");
    EXPECT_EQ(categoryUnitCount(*capacity), 379);

    // cubic meter -> liter
    EXPECT_EQ(factorsFor(CapacityCategory, 103, 216), (ConversionFactors{KindFactor, 1.0L, 0.001L}));
    // Position 380 is the blank item: selectable in the list, yet both factors stay empty while
    // the kind is still KindFactor.
    EXPECT_EQ(factorsFor(CapacityCategory, 380, 380), (ConversionFactors{KindFactor, std::nullopt, std::nullopt}));
}

// A position outside the table gives no factor, but the kind is always given.
TEST(ConversionCategoriesTest, PositionsOutsideTheTableGiveNoFactor)
{
    // The two sides are looked up independently, so a bad From position does not suppress the To
    // factor. The parentheses around the expected value are needed because the macro would
    // otherwise split it at the commas inside the braces.
    EXPECT_EQ(factorsFor(AccelerationCategory, 0, 3), (ConversionFactors{KindFactor, std::nullopt, 0.3048L}));
    EXPECT_EQ(factorsFor(AccelerationCategory, 4, 0), (ConversionFactors{KindFactor, 9.80665L, std::nullopt}));
    // Acceleration has 12 units, so 13 is the first position past the end.
    EXPECT_EQ(factorsFor(AccelerationCategory, 13, 13), (ConversionFactors{KindFactor, std::nullopt, std::nullopt}));
    EXPECT_EQ(factorsFor(AccelerationCategory, -1, -1), (ConversionFactors{KindFactor, std::nullopt, std::nullopt}));
    // Custom's factor is the user's text; an unknown id has nothing.
    EXPECT_EQ(factorsFor(CustomCategory, 0, 1), ConversionFactors{});
    // An unknown id differs from a bad position: the whole result is empty, with not even
    // KindFactor set.
    EXPECT_EQ(factorsFor(34, 1, 1), ConversionFactors{});
}

TEST(ConversionCategoriesTest, AngleKindsAndTemperatureCodes)
{
    // To 1 is not the first unit of the Angle list here; it is the only item offered to unit 19,
    // its partner 20. Both directions use the same 0.9, and the kind, multiply or divide, makes
    // one the inverse of the other.
    EXPECT_EQ(factorsFor(AngleCategory, 19, 1), (ConversionFactors{KindMultiply, 0.9L, std::nullopt}));
    EXPECT_EQ(factorsFor(AngleCategory, 20, 1), (ConversionFactors{KindDivide, 0.9L, std::nullopt}));
    // Units 1 to 18 behave like an ordinary category, with a factor on each side: 2π for unit 2
    // and 1.0 for unit 17.
    EXPECT_EQ(factorsFor(AngleCategory, 2, 17), (ConversionFactors{KindFactor, 6.28318530717958647693L, 1.0L}));
    // The numbers are the scale codes of the chosen units and not multipliers, so they must not be
    // divided like factors.
    EXPECT_EQ(factorsFor(TemperatureCategory, 2, 5), (ConversionFactors{KindTemperature, 2.0L, 5.0L}));
    EXPECT_EQ(factorsFor(TemperatureIntervalCategory, 3, 5),
              (ConversionFactors{KindTemperatureInterval, 3.0L, 5.0L}));
}

// In a mixed category the to-position counts within the From unit's group.
TEST(ConversionCategoriesTest, MixedCategoryToPositionCountsWithinTheGroup)
{
    // Expected factors are read from the table, so this test depends on how positions are resolved
    // and not on the values. Index 67 is position 68.
    const auto units = elecMagUnits();
    // "oersted" (68) is the eighth of the field-strength group.
    EXPECT_EQ(factorsFor(ElecMagCategory, 68, 8).to, units[67].factor);
    // From 68 counts in the whole list and To 8 in the group, yet both reach the same unit, so the
    // factors must be equal. Taking 8 as a whole-list position would give units[7] instead.
    EXPECT_EQ(factorsFor(ElecMagCategory, 68, 8).from, units[67].factor);
    // The group's first member: 2 "abampere per centimeter".
    EXPECT_EQ(factorsFor(ElecMagCategory, 68, 1).to, units[1].factor);
    // The group has nine members.
    EXPECT_FALSE(factorsFor(ElecMagCategory, 68, 10).to);
}

// Each category's unit-factor function answers as factorsFor() does for its own
// category.
TEST(ConversionCategoriesTest, UnitFactorFunctionsAnswerWhatFactorsForGives)
{
    // Runs to LastCategoryId, so a category added later is covered without editing the loop. A
    // function forwarding the wrong id, or a row pointing at another category's function, would
    // show up as a mismatch.
    for (int id = 1; id <= LastCategoryId; ++id) {
        if (id == CustomCategory)
            continue;
        const ConversionCategoryInfo *c = conversionCategory(id);
        ASSERT_TRUE(c && c->toCalc) << id;
        SCOPED_TRACE(std::string(c->factorFunctionName));
        const int n = categoryUnitCount(*c);
        // From runs over every unit and one position beyond each end.
        for (int from = 0; from <= n + 1; ++from) {
            // To is sampled at the edges to keep the work small: Capacity needs 381 × 5 = 1905
            // pairs, not 381 × 381. The assertion is fatal, so one wrong function does not report
            // every pair.
            for (int to : {0, 1, 2, n, n + 1})
                ASSERT_EQ(c->toCalc(from, to), factorsFor(id, from, to)) << from << ", " << to;
        }
    }
}

// The kind always; a factor only for a position in the table (or, for Angle's
// paired units, only the From factor).
TEST(ConversionCategoriesTest, FactorFunctionsGiveAFactorOnlyForAUnit)
{
    // The calls below use the functions by name and compare with literals, so they would still
    // catch an error that the previous test misses because both of its sides share it.
    const auto none = std::nullopt;
    EXPECT_EQ(AccelToCalc(0, 3), (ConversionFactors{KindFactor, none, 0.3048L}));
    EXPECT_EQ(AccelToCalc(4, 0), (ConversionFactors{KindFactor, 9.80665L, none}));
    EXPECT_EQ(AngleToCalc(19, 1), (ConversionFactors{KindMultiply, 0.9L, none}));
    EXPECT_EQ(TemperatureToCalc(2, 5), (ConversionFactors{KindTemperature, 2.0L, 5.0L}));
}
