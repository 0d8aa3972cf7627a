#include "conversion/conversion_graph.h"

#include "platform/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

// The points of a linear conversion typed into the From field, as the
// Calculation window fills them: point 0 stays (0, 0).
GraphPointArray linearPoints(long double value, long double factor, int pointsPerValue = 25)
{
    GraphPointArray points{};
    for (int k = 1; k <= 100; ++k) {
        const long double x = k * value / pointsPerValue;
        points[static_cast<std::size_t>(k)] = {x, x * factor};
    }
    return points;
}

class GraphSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("custom.ini"));
    }

    QTemporaryDir dir;
    QString ini;
};

TEST_F(GraphSettingsTest, MissingFileGivesTheDefaults)
{
    const GraphSettings s = readGraphSettings(ini);
    EXPECT_EQ(s.XGridTick, 5);
    EXPECT_EQ(s.YGridTick, 5);
    EXPECT_EQ(s.XDecimal, 3);
    EXPECT_EQ(s.YDecimal, 3);
    EXPECT_EQ(s.EDigits, 5);
    EXPECT_TRUE(s.XGridVisible && s.YGridVisible && s.XTick && s.YTick && s.XAxisMarker && s.YAxisMarker
                && s.PlotPoint && s.PlotLine);
    EXPECT_TRUE(s.GraphSavePath.isEmpty());
}

TEST_F(GraphSettingsTest, WrittenKeysAreTheFileFormatAndReadBack)
{
    GraphSettings written;
    written.XGridTick = 12;
    written.YGridTick = 1;
    written.XDecimal = 0;
    written.YDecimal = 9;
    written.EDigits = 15;
    written.XGridVisible = false;
    written.YTick = false;
    written.YAxisMarker = false;
    written.PlotPoint = false;
    written.GraphSavePath = QStringLiteral("/tmp/graphs");
    writeGraphSettings(ini, written);

    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char *line : {"[Graph]", "xGridTick=12", "yGridTick=1", "xDecimal=0", "yDecimal=9", "EDigits=15",
                             "xGridVisible=0", "yGridVisible=1", "xTick=1", "yTick=0", "xAxisMarker=1",
                             "yAxisMarker=0", "PlotPoint=0", "PlotLine=1", "SavePath=/tmp/graphs"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();

    const GraphSettings s = readGraphSettings(ini);
    EXPECT_EQ(s.XGridTick, 12);
    EXPECT_EQ(s.YGridTick, 1);
    EXPECT_EQ(s.XDecimal, 0);
    EXPECT_EQ(s.YDecimal, 9);
    EXPECT_EQ(s.EDigits, 15);
    EXPECT_FALSE(s.XGridVisible);
    EXPECT_TRUE(s.YGridVisible);
    EXPECT_FALSE(s.YTick);
    EXPECT_FALSE(s.YAxisMarker);
    EXPECT_FALSE(s.PlotPoint);
    EXPECT_TRUE(s.PlotLine);
    EXPECT_EQ(s.GraphSavePath, QStringLiteral("/tmp/graphs"));
}

TEST_F(GraphSettingsTest, KeysAreFoundWithoutRegardToCase)
{
    IniFile f(ini);
    f.writeInteger(QStringLiteral("GRAPH"), QStringLiteral("XGRIDTICK"), 8);
    f.writeBool(QStringLiteral("graph"), QStringLiteral("plotline"), false);
    const GraphSettings s = readGraphSettings(ini);
    EXPECT_EQ(s.XGridTick, 8);
    EXPECT_FALSE(s.PlotLine);
}

TEST(GraphLabels, PatternsByDecimals)
{
    const struct {
        int decimals;
        const char *x;
        const char *y;
    } cases[] = {
        {0, "###0", "####0"},
        {1, "###0.0", "####0.0"},
        {3, "###0.000", "####0.000"},
        {9, "###0.000000000", "####0.000000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(xLabelPattern(c.decimals), QString::fromLatin1(c.x)) << c.decimals;
        EXPECT_EQ(yLabelPattern(c.decimals), QString::fromLatin1(c.y)) << c.decimals;
    }
    for (int bad : {-1, 10, 12}) {
        EXPECT_FALSE(xLabelPattern(bad).has_value()) << bad;
        EXPECT_FALSE(yLabelPattern(bad).has_value()) << bad;
    }
}

TEST(GraphAxisWindow, TenMetresInFeetSpansPointsEightToThirtyThree)
{
    const long double perFoot = 1 / 0.3048L;
    const GraphPointArray points = linearPoints(10, perFoot);
    const AxisWindow x = manualAxisWindow(points, 25, true);
    EXPECT_DOUBLE_EQ(x.min, 3.2);
    EXPECT_DOUBLE_EQ(x.max, 13.2);
    const AxisWindow y = manualAxisWindow(points, 25, false);
    EXPECT_DOUBLE_EQ(y.min, static_cast<double>(3.2L * perFoot));
    EXPECT_DOUBLE_EQ(y.max, static_cast<double>(13.2L * perFoot));

    // Another distance between points moves the lower end to point PointsPerValue div 3.
    const AxisWindow x10 = manualAxisWindow(points, 10, true);
    EXPECT_DOUBLE_EQ(x10.min, static_cast<double>(3 * 10.0L / 25));
    EXPECT_DOUBLE_EQ(x10.max, 13.2);
}

TEST(GraphAxisWindow, NegativeValuesGiveOrderedLimits)
{
    const GraphPointArray points = linearPoints(-10, 1 / 0.3048L);
    for (bool xAxis : {true, false}) {
        const AxisWindow w = manualAxisWindow(points, 25, xAxis);
        EXPECT_LT(w.min, w.max);
    }
    const AxisWindow x = manualAxisWindow(points, 25, true);
    EXPECT_DOUBLE_EQ(x.min, -13.2);
    EXPECT_DOUBLE_EQ(x.max, -3.2);
}

TEST(GraphSaveFolder, EmptySavePathStartsInTheProgramFolder)
{
    EXPECT_EQ(graphSaveFolder(QString(), QStringLiteral("/opt/velmar/")), QStringLiteral("/opt/velmar/"));
    EXPECT_EQ(graphSaveFolder(QStringLiteral("/home/u/pics"), QStringLiteral("/opt/velmar/")),
              QStringLiteral("/home/u/pics"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("/x/graph"), QStringLiteral("bmp")), QStringLiteral("/x/graph.bmp"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("/x/graph.BMP"), QStringLiteral("bmp")), QStringLiteral("/x/graph.BMP"));
}

} // namespace
