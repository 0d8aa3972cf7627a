// The unit tables of the main window's categories, each checked against its case
// table (unit_table_cases.cpp), and the unit-factor protocol on those tables.

#include "conversion/conversion_categories.h"
#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"
#include "conversion/unit_table_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

// The To place (1-based) of the unit at `toPosition` in the To list the From unit
// offers; 0 when it is not offered.
int toPlace(int id, int fromPosition, int toPosition)
{
    const ConversionCategoryInfo *c = conversionCategory(id);
    const std::vector<int> offered =
        toListPositions(c->units(), fromPosition, c->toListRule == ToListRule::AnglePairs);
    const auto it = std::find(offered.begin(), offered.end(), toPosition);
    return it == offered.end() ? 0 : int(it - offered.begin()) + 1;
}

// Runs one example through the unit-factor protocol as the Calculation window does:
// the factors of the From position and the To place, then the conversion forward,
// and the result back again.
void expectExample(int id, const Example &e)
{
    SCOPED_TRACE(std::string(e.from) + " -> " + e.to);
    const auto units = categoryUnits(id);
    const int from = positionOf(units, e.from);
    const int to = positionOf(units, e.to);
    ASSERT_NE(from, 0) << "no unit named \"" << e.from << "\"";
    ASSERT_NE(to, 0) << "no unit named \"" << e.to << "\"";
    const int place = toPlace(id, from, to);
    ASSERT_NE(place, 0) << "the From unit does not offer the To unit";
    if (e.toPlace) {
        EXPECT_EQ(place, e.toPlace);
    }

    const ConversionFactors factors = factorsFor(id, from, place);
    EXPECT_EQ(factors.kind, id == TemperatureCategory ? KindTemperature : KindFactor);
    const std::optional<long double> result = convert(factors, e.value, Direction::Forward);
    ASSERT_TRUE(result);
    if (e.exact) {
        EXPECT_EQ(*result, e.expected);
    } else {
        EXPECT_TRUE(relativelyNear(*result, e.expected, e.tolerance > 0 ? e.tolerance : 5e-15L));
    }

    const std::optional<long double> back = convert(factors, e.expected, Direction::Back);
    ASSERT_TRUE(back);
    // Back to the From unit, relative to the larger of the two numbers (one may be 0).
    const long double scale = std::max(std::fabs(e.value), std::fabs(e.expected));
    EXPECT_LE(std::fabs(*back - e.value), std::max(e.tolerance, 5e-15L) * scale)
        << "converted back: " << static_cast<double>(*back);
}

class UnitTableTest : public ::testing::TestWithParam<CategoryCase> {};

std::string caseName(const ::testing::TestParamInfo<CategoryCase> &info)
{
    std::string name = categoryTitle(info.param.id);
    const auto notAlnum = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
    name.erase(std::remove_if(name.begin(), name.end(), notAlnum), name.end());
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Categories, UnitTableTest, ::testing::ValuesIn(unitTableCases()), caseName);

// Every name is not empty and used once; every factor is a finite number above 0
// (the scale codes of Temperature too).
TEST_P(UnitTableTest, HasItsCountDistinctNamesAndPositiveFactors)
{
    const CategoryCase &c = GetParam();
    const auto units = categoryUnits(c.id);
    EXPECT_EQ(units.size(), c.count);
    std::set<std::string_view> names;
    for (const Unit &u : units) {
        SCOPED_TRACE(std::string(u.name()));
        EXPECT_NE(u.name().find_first_not_of(' '), std::string_view::npos) << "a name of blanks only";
        EXPECT_TRUE(names.insert(u.name()).second) << "duplicate name";
        EXPECT_TRUE(std::isfinite(u.factor) && u.factor > 0);
    }
}

TEST_P(UnitTableTest, NamesAreSpeltAsListed)
{
    const CategoryCase &c = GetParam();
    const auto units = categoryUnits(c.id);
    for (const auto &[position, name] : c.namesAt) {
        ASSERT_LE(std::size_t(position), units.size()) << name;
        EXPECT_EQ(units[position - 1].name(), name) << "at position " << position;
    }
    std::map<std::size_t, int> trailing;
    for (const Unit &u : units) {
        trailing[u.name().size() - 1 - u.name().find_last_not_of(' ')]++;
        if (c.names.noBlankAtEitherEnd) {
            EXPECT_NE(u.name().front(), ' ') << u.name();
            EXPECT_NE(u.name().back(), ' ') << u.name();
        }
    }
    if (!c.names.trailingBlanks.empty()) {
        const std::vector<std::pair<std::size_t, int>> counted(trailing.begin(), trailing.end());
        EXPECT_EQ(counted, c.names.trailingBlanks);
    }
}

TEST_P(UnitTableTest, BaseUnitsAndNamedFactors)
{
    const CategoryCase &c = GetParam();
    const auto units = categoryUnits(c.id);
    for (const char *name : c.baseUnits) {
        const Unit *u = findUnit(units, name);
        ASSERT_NE(u, nullptr) << name;
        EXPECT_EQ(u->factor, 1.0L) << name;
    }
    if (c.onlyTheseAtFactorOne) {
        std::set<std::string_view> atOne;
        for (const Unit &u : units)
            if (u.factor == 1.0L)
                atOne.insert(u.name());
        EXPECT_EQ(atOne, std::set<std::string_view>(c.baseUnits.begin(), c.baseUnits.end()));
    }
    for (const auto &[name, factor] : c.factors) {
        const Unit *u = findUnit(units, name);
        ASSERT_NE(u, nullptr) << name;
        EXPECT_EQ(u->factor, factor) << name;
    }
}

TEST_P(UnitTableTest, NamesOfOneSizeConvertOneIntoOne)
{
    const CategoryCase &c = GetParam();
    for (const auto &names : c.sameSize)
        for (const char *from : names)
            for (const char *to : names)
                expectExample(c.id, {1, from, to, 1, true});
}

// A mixed list holds exactly its groups, each with its base unit at factor 1; a
// plain list has no groups.
TEST_P(UnitTableTest, GroupsHoldTheirMembersInListOrder)
{
    const CategoryCase &c = GetParam();
    const auto units = categoryUnits(c.id);
    std::map<int, std::vector<int>> expected;
    if (c.groups.empty())
        expected[0] = groupsOf(units)[0];   // every position, all in group 0
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
        expected[int(g) + 1] = c.groups[g].members;
        if (const char *base = c.groups[g].base) {
            const int pos = positionOf(units, base);
            ASSERT_NE(pos, 0) << base;
            EXPECT_EQ(units[pos - 1].group, int(g) + 1) << base;
            EXPECT_EQ(units[pos - 1].factor, 1.0L) << base;
        }
    }
    EXPECT_EQ(groupsOf(units), expected);
    if (c.groups.empty()) {
        EXPECT_EQ(expected[0].size(), units.size()) << "a plain list has only group 0";
    }
}

TEST_P(UnitTableTest, ConvertsTheWorkedExamples)
{
    const CategoryCase &c = GetParam();
    for (const Example &e : c.examples)
        expectExample(c.id, e);
}

TEST_P(UnitTableTest, AgreesWithGnuUnits)
{
    const CategoryCase &c = GetParam();
    for (const Example &e : c.independent)
        expectExample(c.id, e);
}

// Without a From unit (position 0) the From factor is absent; the To factor too in a
// mixed list (it counts within the From unit's group), while a plain list (and
// Angle, whose ordinary units offer units 1 to 18) still takes the factor of To
// position 2.
TEST_P(UnitTableTest, NoFromUnitGivesNoFromFactor)
{
    const CategoryCase &c = GetParam();
    const ConversionCategoryInfo *info = conversionCategory(c.id);
    const ConversionFactors f = factorsFor(c.id, 0, 2);
    EXPECT_EQ(f.kind, c.id == TemperatureCategory ? KindTemperature : KindFactor);
    EXPECT_FALSE(f.from);
    if (info->toListRule == ToListRule::Group) {
        EXPECT_FALSE(f.to);
    } else {
        EXPECT_EQ(f.to, categoryUnits(c.id)[1].factor);
    }
    EXPECT_FALSE(convert(f, 1, Direction::Forward)) << "nothing to convert with";
}

// Names of one size share one factor; every other factor is unique. A wrong digit in
// one member of such a set, or a factor typed twice by mistake, breaks the partition.
TEST(UnitTablesTest, SharedFactorsAreExactlyTheKnownSynonyms)
{
    for (const CategoryCase &c : unitTableCases()) {
        if (!c.synonyms)
            continue;
        SCOPED_TRACE(categoryTitle(c.id));
        EXPECT_EQ(sharedFactorSets(categoryUnits(c.id), c.synonymsAcrossGroups), *c.synonyms);
    }
}

TEST(UnitTablesTest, TheCasesCoverEveryUnitCategoryOfTheMainWindow)
{
    std::set<int> covered;
    std::size_t units = 0;
    for (const CategoryCase &c : unitTableCases()) {
        EXPECT_TRUE(covered.insert(c.id).second) << categoryTitle(c.id) << " twice";
        units += c.count;
    }
    std::set<int> expected;
    for (int id = AccelerationCategory; id <= ViscosityCategory; ++id)
        if (id != CustomCategory)
            expected.insert(id);
    EXPECT_EQ(covered, expected);
    EXPECT_EQ(units, 2052u);
}

namespace {

// A From unit and a To place as the Calculation window hands them to the
// unit-factor function, and what it answers.
struct ProtocolCase {
    int id;
    int from;                    // position in the list
    int to;                      // place in the To list the From unit offers
    int kind;
    const char *fromUnit;        // the unit whose factor From gets
    const char *toUnit;          // the unit whose factor To gets; null: none
    std::vector<int> offered;    // the positions the From unit offers, in list order
    long double value = 0;       // with `result`: value converts into result
    long double result = 0;
};

} // namespace

// In a mixed category the To place counts within the From unit's group; a place
// beyond the group gives no To factor. Angle's paired units multiply or divide by
// their one factor whatever the To unit.
TEST(UnitFactorProtocolTest, ToPlacesCountWithinTheFromUnitsGroup)
{
    const char *gallonPerHpHour = "gallon (U.S. liquid) per horsepower-hour (gal/hp•h) (sp. fuel consump.)";
    const ProtocolCase cases[] = {
        // "oersted" is the eighth of the nine field-strength units.
        {ElecMagCategory, 68, 8, KindFactor, "oersted", "oersted", {2, 3, 14, 15, 16, 43, 61, 68, 69}},
        {ElecMagCategory, 67, 1, KindFactor, "nanofarad (nF)", "abfarad", {5, 22, 27, 32, 33, 49, 54, 67, 75, 79}},
        // "tesla (T)" heads a group of three: place 4 gives no To factor.
        {ElecMagCategory, 85, 4, KindFactor, "tesla (T)", nullptr, {40, 41, 85}},
        // From "cubic meter per joule (m³/J)" only one other unit is offered.
        {FlowCategory, 19, 2, KindFactor, "cubic meter per joule (m³/J)", gallonPerHpHour, {19, 30}},
        {ForceCategory, 34, 2, KindFactor, "newton per kilogram (N/kg)",
         "pound-force per pound (thrust/weight [mass] ratio) (lbf/lb)", {34, 42}},
        // "newton (N)" heads a group of 58: places 59 and 60 give nothing, 58 is the list's last unit.
        {ForceCategory, 33, 59, KindFactor, "newton (N)", nullptr, {}},
        {ForceCategory, 33, 60, KindFactor, "newton (N)", nullptr, {}},
        {ForceCategory, 33, 58, KindFactor, "newton (N)", "zettanewton (ZN)", {}},
        // Heat: place 5 in the group of five after From 9 is position 45.
        {HeatCategory, 9, 5, KindFactor, "BTU (International Table) / (h•ft²•°F) (thermal conductance)",
         "watt per square meter kelvin (W[m²•K])", {9, 10, 11, 12, 45}},
        {HeatCategory, 34, 2, KindFactor, "ft² / h (thermal diffusivity)", "square meter per second (m²/s) (heat)",
         {34, 41}},
        {LightCategory, 2, 9, KindFactor, "bougie decimales", nullptr, {2, 7, 8, 9, 10, 14, 15, 18}},
        {RadiationCategory, 6, 1, KindFactor, "rad", "gray (Gy)", {4, 6}, 1, 0.01L},
        {RadiationCategory, 6, 3, KindFactor, "rad", nullptr, {4, 6}},
        {RadiationCategory, 1, 2, KindFactor, "bequerel (Bq)", "curie", {1, 3}},
        {RadiationCategory, 3, 1, KindFactor, "curie", "bequerel (Bq)", {1, 3}},
        {RadiationCategory, 8, 1, KindFactor, "roentgen", "coulomb per kilogram (C/kg)", {2, 8}},
        // Its group has three members, so place 4 changes nothing.
        {TorqueCategory, 10, 4, KindFactor, "foot pound per inch (lbf•ft/in)", nullptr, {10, 11, 12}},
        {VelocityCategory, 53, 5, KindFactor, "revolutions per minute (rpm or r/min)", "radian per second (rad/s)",
         joined({{2, 3}, positions(48, 54)}), 1, 0.104719755119659774615L},
        {ViscosityCategory, 15, 11, KindFactor, "pascal second (Pa•s)", "slug per foot-second (slug/[ft•s])",
         {2, 4, 5, 15, 16, 17, 18, 19, 20, 21, 23}, 47.880258980335843L, 1},
        // Angle: units 1 to 18 offer units 1 to 18; the pair offer each other.
        {AngleCategory, 13, 17, KindFactor, "second (\")", "radian (rad)", positions(1, 18)},
        {AngleCategory, 19, 1, KindMultiply, "grade (to degrees)", nullptr, {20}, 100, 90},
        {AngleCategory, 20, 1, KindDivide, "degree (to angular)", nullptr, {19}, 90, 100},
        // Temperature: the scale codes of the two positions.
        {TemperatureCategory, 1, 5, KindTemperature, "degree Celsius (°C)", "kelvin (K)", positions(1, 5), 0,
         273.15L},
    };
    for (const ProtocolCase &c : cases) {
        SCOPED_TRACE(categoryTitle(c.id) + ": " + c.fromUnit + ", place " + std::to_string(c.to));
        const auto units = categoryUnits(c.id);
        ASSERT_EQ(units[c.from - 1].name(), c.fromUnit);
        const ConversionFactors f = factorsFor(c.id, c.from, c.to);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.from, units[c.from - 1].factor);
        if (c.toUnit) {
            const Unit *to = findUnit(units, c.toUnit);
            ASSERT_NE(to, nullptr);
            EXPECT_EQ(f.to, to->factor);
        } else {
            EXPECT_FALSE(f.to);
        }
        if (!c.offered.empty()) {
            const ConversionCategoryInfo *info = conversionCategory(c.id);
            EXPECT_EQ(toListPositions(units, c.from, info->toListRule == ToListRule::AnglePairs), c.offered);
        }
        if (c.result != 0) {
            const std::optional<long double> result = convert(f, c.value, Direction::Forward);
            ASSERT_TRUE(result);
            EXPECT_TRUE(relativelyNear(*result, c.result));
        }
    }
}
