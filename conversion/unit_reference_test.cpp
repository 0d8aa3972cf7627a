// Every unit table against its reference file (data/src/units/<table>.tsv): each
// unit's factor against an independent definition, or against the stated ratio
// to another unit of its table; and the check itself on small fixture tables.

#include "conversion/unit_reference_testing.h"
#include "conversion/unit_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

// Joins the faults, one a line, for a failure message.
std::string lines(const std::vector<std::string> &faults)
{
    std::string text;
    for (const std::string &f : faults) {
        text += f + "\n";
    }
    return text;
}

bool mentions(const std::vector<std::string> &faults, const std::string &part)
{
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string &f) { return f.find(part) != std::string::npos; });
}

// A small table of two groups: a foot of its metres, a yard of three feet, a
// second group's unit.
constexpr Unit Fixture[] = {
    {"meter", 1.0L, 1},
    {"foot ", 0.3048L, 1},
    {"yard", 0.9144L, 1},
    {"radian", 1.0L, 2},
};

const std::string FixtureHeader = "unit\tkind\tdefinition\tfactor\ttolerance\tsource\twas\n";

std::string fixtureFile(const std::string &footRow, const std::string &yardRow)
{
    return "# a comment\n" + FixtureHeader + "meter\tref\t1 m\t1\t0\tthe base unit\t\n" + footRow + "\n"
           + yardRow + "\n" + "radian\tnone\t\t\t\tthe other group's base unit\t\n";
}

const std::string GoodFoot = "foot \tref\t0.3048 m\t0.3048\t1e-12\tthe definition\t";
const std::string GoodYard = "yard\tratio\t3 * foot \t\t1e-12\tthree feet\t";

// The reference file of a shipped table, read; nothing when it is missing.
std::optional<ReferenceFile> shippedReferenceFile(const std::string &table)
{
    std::ifstream in(std::string(VELMAR_UNIT_REFERENCE_DIR "/") + table + ".tsv", std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseReferenceFile(text.str());
}

} // namespace

TEST(UnitReferenceCheck, FixtureTableAgreeingWithItsFilePasses)
{
    const ReferenceFile file = parseReferenceFile(fixtureFile(GoodFoot, GoodYard));
    EXPECT_TRUE(file.errors.empty()) << lines(file.errors);
    EXPECT_EQ(file.rows.size(), 4u);
    const std::vector<std::string> faults = checkTableAgainstReference(Fixture, file);
    EXPECT_TRUE(faults.empty()) << lines(faults);
}

TEST(UnitReferenceCheck, FaultsAreFound)
{
    const struct {
        const char *what;
        std::string footRow;
        std::string yardRow;
        const char *named;   // a part of the fault's message
    } cases[] = {
        // the foot's factor 10⁶ off its definition, as the catty was
        {"wrong factor", "foot \tref\t0.3048 m\t304800\t1e-12\tthe definition\t", GoodYard,
         "\"foot \": shipped 0.3048, expected 304800"},
        // a reference just outside the tolerance the digits give
        {"outside the tolerance", "foot \tref\t0.3048 m\t0.30481\t1e-5\tthe definition\t", GoodYard,
         "expected 0.30481"},
        // the yard is no longer three of the table's feet
        {"broken ratio", GoodFoot, "yard\tratio\t4 * foot \t\t1e-12\tfour feet\t", "\"yard\": shipped 0.9144, expected 1.2192"},
        {"broken fraction", GoodFoot, "yard\tratio\t10/3 * foot \t\t1e-12\tthree feet\t", "expected 1.016"},
        {"ratio to a missing unit", GoodFoot, "yard\tratio\t3 * foot\t\t1e-12\tthree feet\t",
         "names \"foot\", no unit of the table"},
        {"ratio across groups", GoodFoot, "yard\tratio\t0.9144 * radian\t\t1e-12\tthe radian\t", "of another group"},
        {"ratio to itself", GoodFoot, "yard\tratio\t1 * yard\t\t1e-12\titself\t", "the unit itself"},
        {"row naming no unit", "feet\tref\t0.3048 m\t0.3048\t1e-12\tthe definition\t", GoodYard,
         "\"feet\": no unit of the table"},
        {"unit without a row", "# foot left out", GoodYard, "\"foot \": the unit has no row"},
        {"unit with two rows", GoodFoot + "\n" + GoodFoot, GoodYard, "a second row"},
        {"unknown kind", "foot \tdef\t0.3048 m\t0.3048\t1e-12\tthe definition\t", GoodYard, "kind \"def\""},
        {"ref without factor", "foot \tref\t0.3048 m\t\t1e-12\tthe definition\t", GoodYard, "no positive number"},
        {"ratio without number", GoodFoot, "yard\tratio\tthree * foot \t\t1e-12\tthree feet\t", "a ratio is"},
        {"no tolerance", "foot \tref\t0.3048 m\t0.3048\t\tthe definition\t", GoodYard, "tolerance \"\""},
        {"no source", "foot \tnone\t\t\t\t\t", GoodYard, "names no source"},
        {"short line", "foot \tref\t0.3048", GoodYard, "has 3 fields"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults =
            checkTableAgainstReference(Fixture, parseReferenceFile(fixtureFile(c.footRow, c.yardRow)));
        EXPECT_TRUE(mentions(faults, c.named)) << lines(faults);
    }
}

TEST(UnitReferenceCheck, FileWithoutItsHeaderIsRefused)
{
    const std::vector<std::string> faults = checkTableAgainstReference(
        Fixture, parseReferenceFile("unit\tkind\tdefinition\tfactor\tsource\n" + GoodFoot + "\n"));
    EXPECT_TRUE(mentions(faults, "the header is not")) << lines(faults);
    EXPECT_TRUE(mentions(parseReferenceFile("").errors, "no header line"));
}

// Every table shipped, each with its reference file; a missing file fails.
TEST(UnitReferenceCheck, EveryShippedTableAgreesWithItsReferenceFile)
{
    for (const ReferenceTable &t : referenceTables()) {
        SCOPED_TRACE(t.file);
        const std::optional<ReferenceFile> file = shippedReferenceFile(t.file);
        if (!file) {
            ADD_FAILURE() << "the table has no reference file";
            continue;
        }
        const std::vector<std::string> faults = checkTableAgainstReference(t.units(), *file);
        EXPECT_TRUE(faults.empty()) << lines(faults);
    }
}

// A unit that stands in two tables (the dyne centimeter as energy and as torque,
// the watt per square meter as heat flux and as energy per area and time) has one
// figure in both: every exact row of one definition ships one factor, whichever
// table holds it. The elementary charge is the figure of the coulomb's electronic
// charge and of the electronvolt in joules alike.
TEST(UnitReferenceCheck, OneUnitInSeveralTablesHasOneFigure)
{
    struct Place {
        std::string table;
        std::string unit;
        long double factor;
    };
    std::map<std::string, std::vector<Place>> byDefinition;
    for (const ReferenceTable &t : referenceTables()) {
        const std::optional<ReferenceFile> file = shippedReferenceFile(t.file);
        ASSERT_TRUE(file) << t.file;
        for (const ReferenceRow &row : file->rows) {
            const auto units = t.units();
            const auto unit =
                std::find_if(units.begin(), units.end(), [&](const Unit &u) { return u.name() == row.unit; });
            if (row.kind == "ref" && row.tolerance == 0 && unit != units.end())
                byDefinition[row.definition].push_back({t.file, row.unit, unit->factor});
        }
    }
    const auto &charge = byDefinition["e"];
    const auto &electronvolt = byDefinition["eV"];
    ASSERT_EQ(charge.size(), 1u);
    ASSERT_EQ(electronvolt.size(), 1u);
    EXPECT_EQ(charge.front().factor, electronvolt.front().factor);
    EXPECT_EQ(charge.front().factor, 1.602176634e-19L);

    int shared = 0;
    for (const auto &[definition, places] : byDefinition) {
        for (const Place &p : places) {
            if (p.table == places.front().table)
                continue;
            ++shared;
            EXPECT_EQ(p.factor, places.front().factor)
                << definition << ": \"" << p.unit << "\" of " << p.table << " and \"" << places.front().unit
                << "\" of " << places.front().table;
        }
    }
    EXPECT_GE(shared, 6) << "the units of two tables are found by their definitions";
}
