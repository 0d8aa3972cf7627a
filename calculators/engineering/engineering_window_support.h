#pragma once
// What the engineering windows share beyond the calculator frame: the general
// number text their reports give of a shown field, and the fixed text colours
// some of their groups and fields have.

#include <QColor>
#include <QString>

class QWidget;

namespace velmar::engineering {

// The report form of a field's shown text: the general number format (at most
// 15 significant digits, no trailing zeros, exponent form below 0.00001, the
// user's decimal separator). An empty text (an empty field) stays empty, and a
// text that is no number is given as it stands.
QString reportNumber(const QString &shownText);

// A field's shown text with the field's `decimals` (a typed "1500" in a field of
// two decimals is "1500.00", as the field shows a value the window wrote). An
// empty text stays empty, and a text that is no number is given as it stands.
QString fixedNumber(const QString &shownText, int decimals);

// Gives a control (and the labels and fields it holds) a text colour of its own.
void setTextColour(QWidget *control, const QColor &colour);

} // namespace velmar::engineering
