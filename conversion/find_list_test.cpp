#include "conversion/find_list.h"

#include "platform/cp1252.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace velmar;

// The 32 blocks with their first and last lines in FindDlg.sto.
TEST(FindListTest, BlocksAndLineRanges)
{
    const struct {
        const char *title;
        int first, last, categoryId;
    } expected[] = {
        {"Acceleration", 1, 12, 1},          {"Angle", 13, 32, 2},
        {"Area", 33, 174, 3},                {"Capacity", 175, 553, 4},
        {"Concentration", 554, 716, 5},      {"Density", 717, 852, 7},
        {"Electricity/Magnetism", 853, 941, 8}, {"Energy", 942, 997, 9},
        {"Energy per Unit Area Time", 998, 1009, 10}, {"Flow", 1010, 1093, 11},
        {"Force", 1094, 1153, 12},           {"Force per Unit Length", 1154, 1156, 13},
        {"Heat", 1157, 1201, 14},            {"Length", 1202, 1512, 15},
        {"Light", 1513, 1544, 16},           {"Mass", 1545, 1773, 17},
        {"Mass per Unit Area", 1774, 1779, 18}, {"Mass per Unit Length", 1780, 1797, 19},
        {"Power", 1798, 1845, 20},           {"Pressure", 1846, 1897, 21},
        {"Radiation", 1898, 1905, 22},       {"Temperature", 1906, 1910, 23},
        {"Time", 1911, 1957, 24},            {"Torque", 1958, 1969, 25},
        {"Velocity", 1970, 2027, 26},        {"Viscosity", 2028, 2052, 27},
        {"Data Rate", 2053, 2080, 28},       {"Data Size", 2081, 2117, 29},
        {"Metric Prefix", 2118, 2137, 30},   {"Numbers by Name", 2138, 2229, 31},
        {"Paper", 2230, 2238, 32},           {"Temperature Interval", 2239, 2243, 33},
    };
    ASSERT_EQ(findBlocks().size(), 32u);
    for (int code = 1; code <= 32; ++code) {
        SCOPED_TRACE(code);
        const auto &e = expected[code - 1];
        const FindBlock *b = findBlock(code);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->title, e.title);
        EXPECT_EQ(b->categoryId, e.categoryId);
        EXPECT_EQ(static_cast<int>(b->units().size()), e.last - e.first + 1);
        const FindTag first = findTagOfLine(e.first);
        const FindTag last = findTagOfLine(e.last);
        EXPECT_EQ(first.code, code);
        EXPECT_EQ(first.position, 1);
        EXPECT_EQ(last.code, code);
        EXPECT_EQ(last.position, e.last - e.first + 1);
    }
    EXPECT_EQ(findTagOfLine(0).code, 0);
    EXPECT_EQ(findTagOfLine(2244).code, 0);
    EXPECT_EQ(findBlock(0), nullptr);
    EXPECT_EQ(findBlock(33), nullptr);
}

TEST(FindListTest, LinesFollowTheListsWithThreeFindSpellings)
{
    const auto lines = findListLines();
    ASSERT_EQ(lines.size(), 2243u);
    EXPECT_EQ(lines.front(), "celo");
    EXPECT_EQ(lines.back(), "degree Réaumur (°Ré) (interval)");
    // The Capacity block ends with its 379th unit; the list's blank item is not a line.
    EXPECT_EQ(lines[552], "zak (Netherland)");
    EXPECT_EQ(lines[553], findBlock(5)->units()[0].name());

    // Every line is its list's unit at the same place, but for three spellings.
    int mismatches = 0;
    std::size_t i = 0;
    for (const FindBlock &b : findBlocks()) {
        for (const Unit &u : b.units()) {
            if (lines[i] != u.name()) {
                ++mismatches;
                SCOPED_TRACE(lines[i]);
                EXPECT_TRUE((b.code == 3 && u.name() == "avanzada (Spanish)" && lines[i] == "avenzada (Spanish)")
                            || (b.code == 7 && u.name() == "microohm centimeter" && lines[i] == "microohm centimeter ")
                            || (b.code == 16 && u.name() == "mo (Japanese) (mass) "
                                && lines[i] == "mo (Japanese) (mass)"));
            }
            ++i;
        }
    }
    EXPECT_EQ(mismatches, 3);
}

// The build writes FindDlg.sto beside the programs from these tables.
TEST(FindListTest, TheBuiltFileMatchesTheTables)
{
    const auto text = readTextFile(QCoreApplication::applicationDirPath() + QStringLiteral("/FindDlg.sto"));
    ASSERT_TRUE(text.has_value()) << "FindDlg.sto is missing beside the test program";
    EXPECT_EQ(text->toUtf8().toStdString(), findListFileText());
    EXPECT_EQ(text->count(QLatin1Char('\n')), 2243);
    EXPECT_FALSE(text->contains(QLatin1Char('\r')));
}
