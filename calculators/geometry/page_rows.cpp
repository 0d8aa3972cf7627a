/*
 * Gives the tab rows the height they need at the book's width, then hands the pages what is left.
 */
#include "calculators/geometry/page_rows.h"

#include "platform/page_control.h"
#include "platform/tab_rows.h"

#include <algorithm>

namespace velmar::geometry {

QRect placePagesUnderRows(PageControl *book, TabRows *rows)
{
    const int width = book->width();
    rows->updateTabs();
    const int height = rows->heightForWidth(width);
    rows->setGeometry(0, 0, width, height);
    // Rows 120 high in a book of 100 leave 0, not -20.
    const QRect pageRect(0, height, width, std::max(0, book->height() - height));
    for (int i = 0; i < book->count(); ++i)
        book->page(i)->setGeometry(pageRect);
    return pageRect;
}

} // namespace velmar::geometry
