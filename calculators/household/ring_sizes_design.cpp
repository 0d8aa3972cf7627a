#include "calculators/household/ring_sizes.h"

#include <vector>

namespace velmar::household {

namespace ring_sizes_design {

using namespace design;

constexpr Box Boxes[] = {
    title("RingTitlePanel", "Ring Size", {8, 6, 578, 34}),
    panel("Panel1", {8, 46, 578, 226}),
    group("DiameterGroup", " Diameter ", {6, 66, 278, 84}, "Panel1"),
    group("CircumferenceGroup", " Circumference ", {292, 66, 278, 84}, "Panel1"),
};

constexpr Note Notes[] = {
    {.name = "RingNote",
     .text = "Select a ring size from any drop down box to automatically convert to all other sizes",
     .rect = {6, 164, 564, 40}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
};

constexpr const char *CountryCaptions[] = {"Canada", "France", "Germany", "Japan", "Switzerland", "U.K.", "U.S.A."};

} // namespace ring_sizes_design

// The seven countries in a row, the diameter and the circumference boxes in
// their group boxes. No size is chosen when the window opens (the boxes show
// the texts of size 2).
const design::Design &ringSizesDesign()
{
    using namespace ring_sizes_design;
    static const std::vector<Control> controls = [] {
        struct Place {
            const char *parent;
            Rect label, box;
            const char *caption;
        };
        std::vector<Place> places;
        for (int i = 0; i < 7; ++i)
            places.push_back({"Panel1", {8 + i * 80, 8, 76, 20}, {8 + i * 80, 28, 76, 24}, CountryCaptions[i]});
        places.push_back({"DiameterGroup", {8, 22, 130, 20}, {8, 44, 126, 24}, "Inches, In."});
        places.push_back({"DiameterGroup", {144, 22, 130, 20}, {144, 44, 126, 24}, "millimeters, mm"});
        places.push_back({"CircumferenceGroup", {8, 22, 130, 20}, {8, 44, 126, 24}, "Inches, In."});
        places.push_back({"CircumferenceGroup", {144, 22, 130, 20}, {144, 44, 126, 24}, "Millimeters, mm"});
        std::vector<Control> all;
        const SizeTable &table = ringTable();
        for (std::size_t i = 0; i < places.size() && i < table.columns.size(); ++i)
            all.push_back(Choice{.name = table.columns[i].box, .parent = places[i].parent,
                                 .label = places[i].caption, .labelRect = places[i].label, .rect = places[i].box,
                                 .items = table.columns[i].items, .opensEmpty = true, .hint = "Select a ring size to convert",
                                 .editable = true});
        return all;
    }();
    static const Design table{.boxes = Boxes, .notes = Notes, .controls = controls};
    return table;
}

} // namespace velmar::household
