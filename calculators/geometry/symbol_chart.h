#pragma once
// The chart of electrical and architectural drawing symbols: sections of
// symbols, each with its name, in two columns, drawn with QPainter in a
// 450 x 2000 design rectangle (black on white) and scaled to any size.

#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace velmar::geometry {

inline constexpr int SymbolChartWidth = 450;
inline constexpr int SymbolChartHeight = 2000;

void paintSymbolChart(QPainter &painter, const QRectF &target);
// The whole chart as a 450 x 2000 monochrome bitmap.
QImage symbolChartBitmap();
// Section headings and symbol names, top to bottom.
QStringList symbolChartSections();
QStringList symbolChartNames();

// The scroll bar of the chart: whole-number ceiling a / b as (a + b − 1) / b,
// truncated toward zero; the range is 0 .. max(0, ceil((image − panel) / step)),
// the large change ceil(range / step).
inline constexpr int ChartScrollStep = 8;
int chartCeilDiv(int a, int b);
int chartScrollMaximum(int imageHeight, int panelHeight, int step = ChartScrollStep);
int chartScrollLargeChange(int maximum, int step = ChartScrollStep);

} // namespace velmar::geometry
