#pragma once
// What the number tools' windows add to their calculator frame beside the
// design table: buttons placed in the frame's button row, and the plain message
// box of the tools.

#include <QList>
#include <QString>

class QWidget;

namespace velmar {
class CalculatorFrame;
}

namespace velmar::numbers {

// Lays `row` out as the window's button row, evenly spaced, in design coordinates.
void placeButtonRow(CalculatorFrame *window, const QList<QWidget *> &row);

// Paints a control's text and its base white, as the tools' text boxes are.
void paintWhite(QWidget *w);

// An error box with an OK button (caption "Error").
void showToolError(QWidget *parent, const QString &text, int helpContext = 0);

} // namespace velmar::numbers
