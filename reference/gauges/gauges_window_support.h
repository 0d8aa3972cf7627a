#pragma once
// What the gauge and twist-drill windows share: the width of their columns of
// values and the way a handler's failure to read GAUGE.STO reaches the user.

#include "core/calculator_frame.h"

#include <QFont>
#include <QList>
#include <QStringList>

namespace velmar::gauges {

// The widths of columns side by side in `width` with `gap` between them: each
// at least as wide as the longest word of its caption in `font` (and a little
// room), the rest shared evenly; the widths add up to `width` less the gaps.
QList<int> columnWidths(const QStringList &captions, const QFont &font, int width, int gap);

// `handler` run on the sheet with a file that cannot be read reported in the
// application's error box (the window keeps what it showed).
CalculatorFrame::SheetHandler readingGaugeFile(QWidget *window, void (*handler)(Sheet &));

} // namespace velmar::gauges
