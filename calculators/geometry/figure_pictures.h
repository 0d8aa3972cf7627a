#pragma once
// Pictures of the solvers' figures, drawn from small descriptions (lines, arcs,
// ellipses and the letters of the measures) in a 150 x 150 design square, scaled
// to any rectangle so they stay sharp at every window size.

#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace velmar::geometry {

// Draws the figure named `figure` (a page's figure name) into `target`.
// False for an unknown name (nothing drawn).
bool paintFigure(QPainter &painter, const QString &figure, const QRectF &target);

} // namespace velmar::geometry
