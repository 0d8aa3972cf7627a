#pragma once
// The seven gauge systems of the gauge window, left to right, as its design
// table lays out their captions and values and as the window shares the panel's
// width between them when it opens.

#include <iterator>

namespace velmar::gauges::gauge_columns {

// The columns, left to right: caption, inch label, centimetre label, and the
// names of the two captions (the value label's name and "Caption").
struct GaugeColumn {
    const char *caption;
    const char *inches;
    const char *centimetres;
    const char *inchCaption;
    const char *centimetreCaption;
};
inline constexpr GaugeColumn Columns[] = {
    {"Brown and Sharpe", "IBSEnter", "CBSEnter", "IBSEnterCaption", "CBSEnterCaption"},
    {"British Standard (Imperial)", "IBSIEnter", "CBSIEnter", "IBSIEnterCaption", "CBSIEnterCaption"},
    {"Birmingham", "IBEnter", "CBEnter", "IBEnterCaption", "CBEnterCaption"},
    {"Washburn and Moen", "IWMEnter", "CWMEnter", "IWMEnterCaption", "CWMEnterCaption"},
    {"Stubbs Wire", "ISWEnter", "CSWEnter", "ISWEnterCaption", "CSWEnterCaption"},
    {"Stubbs Steel", "ISSEnter", "CSSEnter", "ISSEnterCaption", "CSSEnterCaption"},
    {"U. S. Standard Plate", "ISPEnter", "CSPEnter", "ISPEnterCaption", "CSPEnterCaption"},
};
inline constexpr int ColumnCount = int(std::size(Columns));
// The columns' design places; the window shares the panel's width between them
// by their captions' words when it opens (placeColumns).
inline constexpr int ColumnWidth = 64;
inline constexpr int ColumnMargin = 6;
inline constexpr int ColumnGap = 2;

} // namespace velmar::gauges::gauge_columns
