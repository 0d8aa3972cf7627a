#pragma once
// The conversion graph's logic, without widgets: the graph settings of section
// Graph in custom.ini, the state of one opening of the graph, the axis label
// patterns, the axis window that every activation of the graph window applies,
// and what the chart asks of the Calculation window's points.

#include "conversion/calculation.h"
#include "conversion/conversion_state.h"

#include <QString>

#include <optional>

namespace velmar {

// ---- Settings (section Graph of custom.ini) -----------------------------------
// Read by the Calculation window's Graph button each time it opens the graph,
// written by the graph window each time it loses activation.
struct GraphSettings {
    int XGridTick = 5;          // xGridTick, 1 to 20: x-axis ticks and grid lines
    int YGridTick = 5;          // yGridTick, 1 to 20
    int XDecimal = 3;           // xDecimal, 0 to 9: decimals of the x-axis labels
    int YDecimal = 3;           // yDecimal, 0 to 9
    int EDigits = 5;            // EDigits, 2 to 15: "Scientific Notation" digits (stored only)
    bool XGridVisible = true;   // xGridVisible
    bool YGridVisible = true;   // yGridVisible
    bool XTick = true;          // xTick: tick marks on the x axis
    bool YTick = true;          // yTick
    bool XAxisMarker = true;    // xAxisMarker: the vertical marker
    bool YAxisMarker = true;    // yAxisMarker: the horizontal marker
    bool PlotPoint = true;      // PlotPoint: the series' points
    bool PlotLine = true;       // PlotLine: the series' line
    QString GraphSavePath;      // SavePath: folder last used to save the graph to a file
};

inline const QString GraphSection = QStringLiteral("Graph");

// The fourteen settings in `iniPath` (missing keys give the defaults above).
GraphSettings readGraphSettings(const QString &iniPath);
// Writes the fourteen settings; throws IniWriteError when the file refuses.
void writeGraphSettings(const QString &iniPath, const GraphSettings &settings);

// ---- State of one opening of the graph ----------------------------------------
// It starts afresh with every graph window and goes with it.
struct GraphOpening {
    // The divisor of the point steps for the graph's range (the Axis Limits'
    // "Distance Between Points", 5 to 50); the points themselves are not refilled.
    int PointsPerValue = DefaultPointsPerValue;
    bool GraphFitX = false;   // "Fit to data" of the x axis
    bool GraphFitY = false;
};

// What the Axis Limits window keeps for the whole run, from one opening of the
// graph to the next.
struct AxisLimitsMemory {
    // The Min and Max typed for an axis, stored when its "Fit to data" box is
    // ticked with the mouse.
    double GraphManualXMin = 0;
    double GraphManualXMax = 0;
    double GraphManualYMin = 0;
    double GraphManualYMax = 0;
    // The distance between points left the value the window started with.
    bool GraphPointsChanged = false;
};
// The memory of this run.
AxisLimitsMemory &axisLimitsMemory();

// The copy-type window's answer.
enum GraphCopyCode {
    CopyNone = 0,
    CopyClipboardBitmap = 1,
    CopyFileBitmap = 2,
    CopyClipboardMetafile = 3,
    CopyFileMetafile = 4,
};

// ---- Labels -------------------------------------------------------------------
// The x axis: "###0" for 0 decimals, "###0." and 1 to 9 zeros otherwise; the y
// axis likewise from "####0". Nothing for a decimals value outside 0 to 9 (the
// axis keeps its pattern).
std::optional<QString> xLabelPattern(int decimals);
std::optional<QString> yLabelPattern(int decimals);

// ---- Axis window ----------------------------------------------------------------
// What the graph shows of the conversion without fitting: from point
// PointsPerValue div 3 to point 33 of the axis' coordinate, ordered so that the
// minimum lies below the maximum (a negative value turns the points around).
struct AxisWindow {
    double min = 0;
    double max = 0;
};
AxisWindow manualAxisWindow(const GraphPointArray &points, int pointsPerValue, bool xAxis);

// ---- The series ---------------------------------------------------------------
// The chart draws points 0 to 99 (point 100 is not drawn).
inline constexpr int GraphSeriesCount = 100;

// Everything the graph window reads of the Calculation window while it is open.
struct ConversionGraphSource {
    const GraphPointArray *points = nullptr;   // the Calculation window's GraphPoints
    GraphLimits limits;                        // GraphXMax, GraphXMin, GraphYMax, GraphYMin
    long double fromValue = 0;                 // GraphFromValue: where the vertical marker stands
    long double toValue = 0;                   // GraphToValue: where the horizontal marker stands
    bool fromValueEmpty = true;                // the From value field holds no text
    bool toValueEmpty = true;                  // the To value field holds no text
};

// ---- Copies to a file ----------------------------------------------------------
// The save dialog's texts of the bitmap and metafile copies.
inline const QString SaveGraphTitle = QStringLiteral("Save Graphic to File");
inline const QString BitmapFilter = QStringLiteral("BitMaps (*.bmp)");
inline const QString BitmapExtension = QStringLiteral("bmp");
inline const QString MetafileFilter = QStringLiteral("Enhanced Metafiles (*.emf)");
inline const QString MetafileExtension = QStringLiteral("emf");

// The folder a save dialog starts in: SavePath, or the program's folder when it
// is empty.
QString graphSaveFolder(const QString &savePath, const QString &programDir);

// `name` with `extension` appended when it has no extension of its own.
QString withDefaultExtension(const QString &name, const QString &extension);

} // namespace velmar
