#pragma once
// Small controls shared by the gauge and twist-drill windows, placed at design
// coordinates inside a panel of the window's design table.

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QWidget;

namespace velmar::gauges {

// A sunken white label that shows one value of the table.
QLabel *makeValueLabel(QWidget *parent, const char *name, const QRect &rect);
// A caption over a column of values, wrapped and centred, in captionFont.
QLabel *makeCaption(QWidget *parent, const QString &text, const QRect &rect);
// The font of the captions, from the font of the panel they stand on.
QFont captionFont(const QFont &panelFont);
// The widths of columns side by side in `width` with `gap` between them: each
// at least as wide as the longest word of its caption in `font` (and a little
// room), the rest shared evenly; the widths add up to `width` less the gaps.
QList<int> columnWidths(const QStringList &captions, const QFont &font, int width, int gap);
// A heading panel in the colour setting MainButtonText, bold and centred.
QLabel *makeHeading(QWidget *parent, const char *name, const QString &text, const QRect &rect);
// The labels at the two ends of a title panel (both show the chosen entry).
void makeTitleEnds(QWidget *title, const char *leftName, const char *rightName);
// A list box of the given entries in the colour setting ListColor.
QListWidget *makeList(QWidget *parent, const char *name, const QStringList &entries, const QString &hint,
                      const QRect &rect);

} // namespace velmar::gauges
