#pragma once
// Pictures of the eight simple machines of the mechanical-advantage window and
// of the resistor and capacitor bodies of the colour-code window, drawn with
// QPainter so they scale with the window.

#include "calculators/engineering/mechanical_advantage.h"

class QPainter;
class QColor;
class QRectF;

namespace velmar::engineering {

// The machine in `area`, with its dimensions lettered as the page names them.
void drawMachine(QPainter &painter, Machine machine, const QRectF &area);

// A resistor (a rounded body between two leads) or a disc-shaped ceramic
// capacitor body in `area`, in the colour `body`; the bands are drawn over it.
// Returns the part of `area` the bands may cover.
QRectF drawComponentBody(QPainter &painter, const QRectF &area, bool capacitor, const QColor &body);

} // namespace velmar::engineering
