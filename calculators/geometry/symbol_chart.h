#pragma once
// The chart of electrical and architectural drawing symbols drawn with
// QPainter: the sections of symbol_chart_table.h in two columns, each symbol
// with its name, in a 450 x 2000 design rectangle (black on white) and scaled
// to any size.

#include "calculators/geometry/symbol_chart_table.h"

#include <QImage>

class QPainter;
class QRectF;

namespace velmar::geometry {

void paintSymbolChart(QPainter &painter, const QRectF &target);
// The whole chart as a 450 x 2000 monochrome bitmap.
QImage symbolChartBitmap();

} // namespace velmar::geometry
