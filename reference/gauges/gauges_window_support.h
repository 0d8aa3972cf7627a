#pragma once
// What the gauge and twist-drill windows share: the looks of the controls of
// their design tables (value labels, captions, headings, lists) and the way a
// handler's failure to read GAUGE.STO reaches the user.

#include "core/calculator_frame.h"

#include <QFont>
#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;

namespace velmar::gauges {

// A sunken white label that shows one value of the table (raised: a heading
// of the same look).
void styleValueLabel(QLabel *label, bool raised = false);
// A caption over a column of values, centred at its bottom.
void styleCaption(QLabel *label);
// The widths of columns side by side in `width` with `gap` between them: each
// at least as wide as the longest word of its caption in `font` (and a little
// room), the rest shared evenly; the widths add up to `width` less the gaps.
QList<int> columnWidths(const QStringList &captions, const QFont &font, int width, int gap);
// A heading panel in the colour setting MainButtonText, bold and centred.
void styleHeading(QLabel *label);
// A label at an end of a title panel (both show the chosen entry).
void styleTitleEnd(QLabel *label, bool left);
// A list box in the colour setting ListColor.
void styleList(QListWidget *list);

// `handler` run on the sheet with a file that cannot be read reported in the
// application's error box (the window keeps what it showed).
CalculatorFrame::SheetHandler readingGaugeFile(QWidget *window, void (*handler)(Sheet &));

} // namespace velmar::gauges
