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
inline int XGridTick = 5;          // xGridTick, 1 to 20: x-axis ticks and grid lines
inline int YGridTick = 5;          // yGridTick, 1 to 20
inline int XDecimal = 3;           // xDecimal, 0 to 9: decimals of the x-axis labels
inline int YDecimal = 3;           // yDecimal, 0 to 9
inline int EDigits = 5;            // EDigits, 2 to 15: "Scientific Notation" digits (stored only)
inline bool XGridVisible = true;   // xGridVisible
inline bool YGridVisible = true;   // yGridVisible
inline bool XTick = true;          // xTick: tick marks on the x axis
inline bool YTick = true;          // yTick
inline bool XAxisMarker = true;    // xAxisMarker: the vertical marker
inline bool YAxisMarker = true;    // yAxisMarker: the horizontal marker
inline bool PlotPoint = true;      // PlotPoint: the series' points
inline bool PlotLine = true;       // PlotLine: the series' line
inline QString GraphSavePath;      // SavePath: folder last used to save the graph to a file

inline const QString GraphSection = QStringLiteral("Graph");

// Reads the fourteen settings from `iniPath` (missing keys give the defaults above).
void readGraphSettings(const QString &iniPath);
// Writes the fourteen settings; throws IniWriteError when the file refuses.
void writeGraphSettings(const QString &iniPath);

// ---- State of one opening of the graph ----------------------------------------
inline bool GraphFitX = false;     // "Fit to data" of the x axis
inline bool GraphFitY = false;
// The graph window's closing: PointsPerValue back to 25, no fitting.
void resetGraphOpening();

// Remembered by the Axis Limits window for the whole run.
inline double GraphManualXMin = 0;
inline double GraphManualXMax = 0;
inline double GraphManualYMin = 0;
inline double GraphManualYMax = 0;
inline bool GraphPointsChanged = false;

// The copy-type window's answer.
enum GraphCopyCode {
    CopyNone = 0,
    CopyClipboardBitmap = 1,
    CopyFileBitmap = 2,
    CopyClipboardMetafile = 3,
    CopyFileMetafile = 4,
};
inline int GraphCopyType = CopyNone;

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
    bool fromValueEmpty = true;                // the From value field holds no text
    bool toValueEmpty = true;                  // the To value field holds no text
};

// The folder a save dialog starts in: SavePath, or the program's folder when it
// is empty.
QString graphSaveFolder(const QString &savePath, const QString &programDir);

} // namespace velmar
