#pragma once
// The geometry windows' page controls show their tabs on rows (platform/tab_rows.h)
// in place of one scrolling row; the pages stand under the rows.

#include <QRect>

namespace velmar {
class PageControl;
class TabRows;
}

namespace velmar::geometry {

// Puts `rows` at the top of `book`, as high as the book's width needs, and every
// page of the book under them; returns the pages' rectangle.
QRect placePagesUnderRows(PageControl *book, TabRows *rows);

} // namespace velmar::geometry
