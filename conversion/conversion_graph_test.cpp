#include "conversion/conversion_graph.h"
#include "conversion/conversion_graph_copy.h"
#include "conversion/conversion_graph_test_support.h"

#include "core/global.h"
#include "platform/ini_file.h"

#include <QFile>
#include <QImage>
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

// ---- The metafile ----------------------------------------------------------------

quint32 u32(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}
qint32 i32(const QByteArray &b, int at)
{
    return static_cast<qint32>(u32(b, at));
}

TEST(GraphMetafile, RecordsDescribeTheImage)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(10, 20, 30));   // top-left
    image.setPixel(4, 2, qRgb(200, 100, 50)); // bottom-right
    const QByteArray emf = bitmapMetafile(image);
    const int bits = 5 * 3 * 4;
    ASSERT_EQ(emf.size(), 108 + 80 + 40 + bits + 20);

    // Header.
    EXPECT_EQ(u32(emf, 0), 1u);
    EXPECT_EQ(u32(emf, 4), 108u);
    EXPECT_EQ(i32(emf, 16), 4);            // bounds right, bottom (inclusive)
    EXPECT_EQ(i32(emf, 20), 2);
    EXPECT_EQ(u32(emf, 40), 0x464D4520u);  // " EMF"
    EXPECT_EQ(u32(emf, 48), static_cast<quint32>(emf.size()));
    EXPECT_EQ(u32(emf, 52), 3u);           // records
    // The picture record stretches the bitmap over the whole frame.
    const int s = 108;
    EXPECT_EQ(u32(emf, s), 81u);
    EXPECT_EQ(u32(emf, s + 4), static_cast<quint32>(80 + 40 + bits));
    EXPECT_EQ(i32(emf, s + 40), 5);        // source width and height
    EXPECT_EQ(i32(emf, s + 44), 3);
    EXPECT_EQ(u32(emf, s + 48), 80u);      // bitmap header offset, size
    EXPECT_EQ(u32(emf, s + 52), 40u);
    EXPECT_EQ(u32(emf, s + 56), 120u);     // bits offset, size
    EXPECT_EQ(u32(emf, s + 60), static_cast<quint32>(bits));
    EXPECT_EQ(i32(emf, s + 72), 5);        // destination width and height
    EXPECT_EQ(i32(emf, s + 76), 3);
    EXPECT_EQ(i32(emf, s + 80 + 4), 5);    // BITMAPINFOHEADER width, height, 32 bits
    EXPECT_EQ(i32(emf, s + 80 + 8), 3);
    EXPECT_EQ(static_cast<quint8>(emf[s + 80 + 14]), 32);
    // Rows bottom-up, pixels blue, green, red, 0.
    const int firstBits = s + 120;
    const int lastRow = firstBits + 2 * 5 * 4;   // the image's top row comes last
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 0]), 30);
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 1]), 20);
    EXPECT_EQ(static_cast<quint8>(emf[lastRow + 2]), 10);
    EXPECT_EQ(static_cast<quint8>(emf[firstBits + 4 * 4 + 0]), 50);   // bottom-right comes first
    EXPECT_EQ(static_cast<quint8>(emf[firstBits + 4 * 4 + 2]), 200);
    // End of file.
    const int eof = emf.size() - 20;
    EXPECT_EQ(u32(emf, eof), 14u);
    EXPECT_EQ(u32(emf, eof + 16), 20u);

    EXPECT_TRUE(bitmapMetafile(QImage()).isEmpty());
}

} // namespace
