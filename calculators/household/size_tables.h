#pragma once
// Size conversion tables (shoe and ring sizes): drop-down boxes whose lists are
// index-aligned, so the items at one position of all boxes are the same size.
// Picking a size shows that position in every box; a box whose list is shorter
// shows nothing. There is no arithmetic: the table is the conversion.

#include "core/field_sheet.h"

#include <QString>
#include <QStringList>

#include <span>

namespace velmar::household {

// The item list of one box (UTF-8 texts).
struct SizeColumn {
    const char *box;                          // component name
    std::span<const char *const> items;
};

// The boxes of one table (a tab of the shoe window, or the ring window).
struct SizeTable {
    const char *page;                         // page component name, or null
    int positions;                            // the longest list
    std::span<const SizeColumn> columns;
};

// The position a box's selection hands to the alignment: the selected index
// reduced to one byte, so no selection (-1) becomes 255, which no list reaches.
int alignmentPosition(int selectedIndex);

// The text every box of `table` shows after a pick at `position` (0-based, as
// alignmentPosition gives it): the item there, or an empty text where the
// box's list ends before it.
QStringList alignedTexts(const SizeTable &table, int position);

// The items of one box as texts.
QStringList columnItems(const SizeColumn &column);

// The handler of a size window on its sheet: a pick in `box` shows its
// position in every box of `table` (a box whose list is shorter shows
// nothing, and so does every box when the pick selects no item).
void alignSizes(Sheet &s, const SizeTable &table, const QString &box);

} // namespace velmar::household
