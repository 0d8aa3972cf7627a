#include "calculators/science/hydrometer.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

int pageOf(const char *name)
{
    for (int i = 0; i < HydrometerScaleCount; ++i)
        if (std::string_view(HydrometerScales[i].page) == name)
            return i;
    ADD_FAILURE() << name;
    return 0;
}

std::string scaleText(const HydrometerResult &r)
{
    return formatFieldValue(r.scale, HydrometerScaleDecimals);
}

std::string densityText(int page, const HydrometerResult &r)
{
    return formatFieldValue(r.density, HydrometerScales[page].densityDecimals);
}

TEST(Hydrometer, PagesAndStartValues)
{
    ASSERT_EQ(HydrometerScales.size(), 14u);
    // Each density field starts at the density of reading 0.
    for (int p = 0; p < HydrometerScaleCount; ++p) {
        const HydrometerScale &s = HydrometerScales[p];
        EXPECT_EQ(formatFieldValue(s.density(0), s.densityDecimals), formatFieldValue(s.densityStart, s.densityDecimals))
            << s.page;
        EXPECT_EQ(s.warning == nullptr, !s.warningRange.has_value()) << s.page;
        EXPECT_FALSE(s.scaleLimits && s.warningRange) << s.page << ": limits and warnings never together";
    }
}

TEST(Hydrometer, WorkedExamples)
{
    struct Case {
        const char *page;
        bool density;   // typed into the density field
        long double value;
        const char *scale, *densityShown;
        int warning;    // -1 no warning label, 0 hidden, 1 shown
    };
    const Case cases[] = {
        {"API", false, 150, "100.0", "0.611", -1},
        {"API", true, 0.5L, "100.1", "0.611", -1},
        {"Ammoniameter", false, 45, "45.0", "0.865", 1},
        {"Ammoniameter", true, 0.879L, "40.3", "0.879", 1},
        {"Ammoniameter", true, 0.880L, "40.0", "0.880", 0},
        {"Twaddell", true, 1.6L, "100.0", "1.500", -1},
        {"Twaddell", true, 0.9L, "0.0", "1.000", -1},
        {"Quevenne", false, 30, "30.0", "1.030", 0},
        {"Soxhlet", false, 30, "30.0", "1.030", 0},
        {"Soxhlet", false, 20, "20.0", "1.020", 1},
        {"Soxhlet", false, 35, "35.0", "1.035", 0},   // a bound is inside
        {"NYBOHLactometer", false, 100, "100.0", "1.0290", 0},
        {"Oleometer", false, 60, "60.0", "0.850", 1},
        {"Barkometer", true, 1.1L, "100.0", "1.100", 1},
        {"BaumeAmerican", false, -5, "0.0", "1.000", -1},
        {"BaumeLow", true, 0.5L, "100.2", "0.618", -1},
    };
    for (const Case &c : cases) {
        const int p = pageOf(c.page);
        const HydrometerResult r = c.density ? hydrometerDensityEntered(p, c.value) : hydrometerScaleEntered(p, c.value);
        EXPECT_EQ(scaleText(r), c.scale) << c.page << " " << double(c.value);
        EXPECT_EQ(densityText(p, r), c.densityShown) << c.page << " " << double(c.value);
        EXPECT_EQ(r.warning ? int(*r.warning) : -1, c.warning) << c.page << " " << double(c.value);
    }
}

TEST(Hydrometer, PublishedScaleValues)
{
    // API gravity 141.5/SG - 131.5 (API MPMS 11.1): 10 API is water, 30 API is
    // SG 0.8762. Baume for heavy liquids, U.S. standard 145 - 145/SG: 66 Be
    // sulfuric acid is SG 1.8354 (NIST Circular 19). Bureau of Standards light
    // scale 140/(130 + Be): 10 Be is water. Twaddell 200 (SG - 1): 100 Tw is 1.5.
    struct Case {
        const char *page;
        long double scale;
        const char *density;
    };
    const Case cases[] = {{"API", 10, "1.000"}, {"API", 30, "0.876"}, {"BaumeAmerican", 66, "1.835"},
                          {"Bureau", 10, "1.000"}, {"Twaddell", 100, "1.500"}, {"Bureau", 100, "0.609"}};
    for (const Case &c : cases) {
        const int p = pageOf(c.page);
        EXPECT_EQ(densityText(p, hydrometerScaleEntered(p, c.scale)), c.density) << c.page << " " << double(c.scale);
    }
}

TEST(Hydrometer, ExtremeEntriesStayFinite)
{
    for (int p = 0; p < HydrometerScaleCount; ++p)
        for (long double v : {-1e30L, -1.0L, 0.0L, 1e30L}) {
            const HydrometerResult a = hydrometerScaleEntered(p, v);
            const HydrometerResult b = hydrometerDensityEntered(p, v);
            for (long double x : {a.scale, a.density, b.scale, b.density})
                EXPECT_FALSE(formatFieldValue(x, 4).empty()) << HydrometerScales[p].page << " " << double(v);
        }
}

TEST(Hydrometer, ReportOfTheActivePage)
{
    const Report r = hydrometerReport(0, {{"AmEdit", "45.0"}, {"SpGAmEdit", "0.865"}});
    const QStringList lines = {" Ammoniameter", QString::fromUtf8(" Degrees Ammoniameter, \u00b0Am : 45.0"),
                               " Converts To ", QString::fromUtf8(" Relative Density, 15.5/15.5 \u00b0C : 0.865")};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    const int low = pageOf("BaumeLow");
    EXPECT_EQ(hydrometerReport(low, {{"BeEdit", "10.0"}, {"SpGBeEdit", "1.000"}}).clipboardLines().mid(0, 2),
              QStringList({QString::fromUtf8(" Baum\u00e9 (Lighter)"), " BaumeLow 10.0"}));
}

TEST(Hydrometer, WindowReportFollowsTheActivePage)
{
    const Report r = hydrometerWindowReport({{"HydroPageControl", "Twaddell"}, {"TwEdit", "100.0"}, {"SpGTwEdit", "1.500"},
                                             {"AmEdit", "0.0"}, {"SpGAmEdit", "1.000"}});
    EXPECT_EQ(r.clipboardLines()[0], " Twaddell Density");
    EXPECT_EQ(r.clipboardLines()[1], QString::fromUtf8(" Twaddell Density, \u00b0Tw : 100.0"));
}

} // namespace
