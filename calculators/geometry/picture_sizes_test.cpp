// The size the reference pictures are printed at, and the symbol chart's
// sections and scroll range.
#include "calculators/geometry/picture_size.h"
#include "calculators/geometry/symbol_chart_table.h"

#include <gtest/gtest.h>

using namespace velmar::geometry;

namespace {

TEST(PicturePrint, SizesOnThePage)
{
    // 4800 pixels: 4800 × 0.95 and 323/599 of it (4560 × 2459); the chart 28 % wide.
    EXPECT_EQ(printedPictureSize(4800, 599, 323, NotebookPrintShare), QSize(4560, 2459));
    EXPECT_EQ(printedPictureSize(4800, 450, 2000, SymbolChartPrintShare), QSize(1344, 5973));
    EXPECT_EQ(printedPictureSize(0, 599, 323, NotebookPrintShare), QSize(0, 0));
    // Beyond 16 bits the size is held at the largest value, not wrapped.
    EXPECT_EQ(printedPictureSize(100000, 450, 2000, SymbolChartPrintShare).height(), 65535);
}

TEST(SymbolChart, ScrollRange)
{
    struct Case {
        int image, panel, maximum, largeChange;
    } cases[] = {
        {2000, 318, 211, 27},   // the laid-out size
        {300, 318, 0, 0},       // no taller than the panel
        {318, 318, 0, 0},
        {319, 318, 1, 1},       // 1 to 8 pixels more: one position
        {326, 318, 1, 1},
        {327, 318, 2, 1},
    };
    for (const Case &c : cases) {
        const int maximum = chartScrollMaximum(c.image, c.panel);
        EXPECT_EQ(maximum, c.maximum) << c.image << " " << c.panel;
        EXPECT_EQ(chartScrollLargeChange(maximum), c.largeChange) << c.image;
    }
}

TEST(SymbolChart, SectionsAndNames)
{
    EXPECT_EQ(symbolChartSections(), (QStringList{"Ceiling and Wall Outlets", "Convenience Outlets", "Switch Outlets",
                                                  "Control Switches and Contacts", "Conductors", "Components"}));
    QStringList names = symbolChartNames();
    for (const char *name : {"Drop cord", "Exit light", "Clock outlet", "Range outlet", "Three way switch",
                             "Remote control switch", "Limit switch", "Three-pole circuit breaker", "Home run to panel",
                             "Concealed in floor", "Current transformer", "Ground", "Battery", "Motor", "Generator",
                             "Isolating switch"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(names.removeDuplicates(), 0);
}

} // namespace
