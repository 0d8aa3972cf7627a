#pragma once
// The pages of the picture notebooks (notebook_pages.h) drawn with QPainter at
// any size, and as the bitmap the Copy command puts on the clipboard.

#include "calculators/geometry/notebook_pages.h"

#include <QImage>

class QPainter;
class QRectF;

namespace velmar::geometry {

// Draws a page into `target` (scaled from the design size).
void paintNotebookPage(QPainter &painter, const NotebookPage &page, const QRectF &target);
// The page as a 599 x 323 monochrome bitmap (one bit per pixel, black on white).
QImage notebookPageBitmap(const NotebookPage &page);

} // namespace velmar::geometry
