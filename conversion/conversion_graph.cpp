#include "conversion/conversion_graph.h"

#include "platform/ini_file.h"

#include <algorithm>
#include <cmath>

namespace velmar {

void readGraphSettings(const QString &iniPath)
{
    const IniFile ini(iniPath);
    XGridTick = ini.readInteger(GraphSection, QStringLiteral("xGridTick"), 5);
    YGridTick = ini.readInteger(GraphSection, QStringLiteral("yGridTick"), 5);
    XDecimal = ini.readInteger(GraphSection, QStringLiteral("xDecimal"), 3);
    YDecimal = ini.readInteger(GraphSection, QStringLiteral("yDecimal"), 3);
    EDigits = ini.readInteger(GraphSection, QStringLiteral("EDigits"), 5);
    XGridVisible = ini.readBool(GraphSection, QStringLiteral("xGridVisible"), true);
    YGridVisible = ini.readBool(GraphSection, QStringLiteral("yGridVisible"), true);
    XTick = ini.readBool(GraphSection, QStringLiteral("xTick"), true);
    YTick = ini.readBool(GraphSection, QStringLiteral("yTick"), true);
    XAxisMarker = ini.readBool(GraphSection, QStringLiteral("xAxisMarker"), true);
    YAxisMarker = ini.readBool(GraphSection, QStringLiteral("yAxisMarker"), true);
    PlotPoint = ini.readBool(GraphSection, QStringLiteral("PlotPoint"), true);
    PlotLine = ini.readBool(GraphSection, QStringLiteral("PlotLine"), true);
    GraphSavePath = ini.readString(GraphSection, QStringLiteral("SavePath"), QString());
}

void writeGraphSettings(const QString &iniPath)
{
    IniFile ini(iniPath);
    ini.writeInteger(GraphSection, QStringLiteral("xGridTick"), XGridTick);
    ini.writeInteger(GraphSection, QStringLiteral("yGridTick"), YGridTick);
    ini.writeInteger(GraphSection, QStringLiteral("xDecimal"), XDecimal);
    ini.writeInteger(GraphSection, QStringLiteral("yDecimal"), YDecimal);
    ini.writeInteger(GraphSection, QStringLiteral("EDigits"), EDigits);
    ini.writeBool(GraphSection, QStringLiteral("xGridVisible"), XGridVisible);
    ini.writeBool(GraphSection, QStringLiteral("yGridVisible"), YGridVisible);
    ini.writeBool(GraphSection, QStringLiteral("xTick"), XTick);
    ini.writeBool(GraphSection, QStringLiteral("yTick"), YTick);
    ini.writeBool(GraphSection, QStringLiteral("xAxisMarker"), XAxisMarker);
    ini.writeBool(GraphSection, QStringLiteral("yAxisMarker"), YAxisMarker);
    ini.writeBool(GraphSection, QStringLiteral("PlotPoint"), PlotPoint);
    ini.writeBool(GraphSection, QStringLiteral("PlotLine"), PlotLine);
    ini.writeString(GraphSection, QStringLiteral("SavePath"), GraphSavePath);
}

void resetGraphOpening()
{
    PointsPerValue = DefaultPointsPerValue;
    GraphFitX = false;
    GraphFitY = false;
}

namespace {

std::optional<QString> labelPattern(const QString &integerPart, int decimals)
{
    if (decimals < 0 || decimals > 9)
        return std::nullopt;
    if (decimals == 0)
        return integerPart;
    return integerPart + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

} // namespace

std::optional<QString> xLabelPattern(int decimals)
{
    return labelPattern(QStringLiteral("###0"), decimals);
}

std::optional<QString> yLabelPattern(int decimals)
{
    return labelPattern(QStringLiteral("####0"), decimals);
}

AxisWindow manualAxisWindow(const GraphPointArray &points, int pointsPerValue, bool xAxis)
{
    const int last = GraphPointCount - 1;
    const int low = std::clamp(pointsPerValue / 3, 0, last);
    const int high = std::min(33, last);
    auto coordinate = [&](int i) {
        const GraphPoint &p = points[static_cast<std::size_t>(i)];
        return static_cast<double>(xAxis ? p.x : p.y);
    };
    const double a = coordinate(high);
    const double b = coordinate(low);
    return {std::min(a, b), std::max(a, b)};
}

QString graphSaveFolder(const QString &savePath, const QString &programDir)
{
    return savePath.isEmpty() ? programDir : savePath;
}

} // namespace velmar
