#include "calculators/household/shoe_sizes.h"

#include <string_view>
#include <vector>

namespace velmar::household {

namespace shoe_sizes_design {

using namespace design;

constexpr Box Boxes[] = {
    title("ShoeTitlePanel", "Shoe Size", {8, 6, 408, 34}),
    pages("ShoeTab", {8, 46, 408, 276}),
    page("Man", "Men", "ShoeTab"),
    page("Women", "Women", "ShoeTab"),
    page("Boy", "Boys", "ShoeTab"),
    page("Girl", "Girls", "ShoeTab"),
};

constexpr Note Notes[] = {
    {.name = "ManNote", .text = "Select a shoe size from any drop down box to convert to all other sizes",
     .rect = {8, 206, 384, 34}, .parent = "Man", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "WomenNote", .text = "Select a shoe size from any drop down box to convert to all other sizes",
     .rect = {8, 206, 384, 34}, .parent = "Women", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "BoyNote", .text = "Select a shoe size from any drop down box to convert to all other sizes",
     .rect = {8, 206, 384, 34}, .parent = "Boy", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "GirlNote", .text = "Select a shoe size from any drop down box to convert to all other sizes",
     .rect = {8, 206, 384, 34}, .parent = "Girl", .colour = Colour::Blue, .align = Align::Centre},
};

// The caption of a box by its column name without the tab's suffix.
const char *captionOf(const char *box)
{
    static const struct {
        const char *prefix;
        const char *caption;
    } captions[] = {{"AU", "Australia"}, {"CA", "Canada"},  {"EU", "Europe"},        {"JP", "Japan"},
                    {"KO", "Korea"},     {"MX", "Mexico"},  {"RU", "Russia"},        {"UR", "Ukraine"},
                    {"UK", "U.K."},      {"US", "U.S.A."},  {"Inch", "Inches"},      {"Cm", "Centimeters"},
                    {"Mondo", "Mondopoint"}};
    const std::string_view name(box);
    const char *best = "";
    size_t bestLength = 0;
    for (const auto &c : captions) {
        const std::string_view p(c.prefix);
        if (name.substr(0, p.size()) == p && p.size() > bestLength) {
            best = c.caption;
            bestLength = p.size();
        }
    }
    return best;
}

constexpr const char *PageNames[ShoeTabs] = {"Man", "Women", "Boy", "Girl"};

} // namespace shoe_sizes_design

// A box per column of each tab: the countries in the left column, the rest
// (and the measures) on the right, each box under its caption's label; every
// box shows its first size when the window opens.
const design::Design &shoeSizesDesign()
{
    using namespace shoe_sizes_design;
    static const std::vector<Control> controls = [] {
        std::vector<Control> all;
        for (int t = 0; t < ShoeTabs; ++t) {
            const SizeTable &table = shoeTable(t);
            const int count = int(table.columns.size());
            const int leftRows = (count + 1) / 2;
            for (int i = 0; i < count; ++i) {
                const int column = i < leftRows ? 0 : 1;
                const int row = column == 0 ? i : i - leftRows;
                const int x = column == 0 ? 8 : 204;
                const int y = 8 + row * 28;
                all.push_back(Choice{.name = table.columns[i].box, .parent = PageNames[t],
                                     .label = captionOf(table.columns[i].box), .labelRect = {x, y, 82, 24},
                                     .rect = {x + 84, y, 104, 24}, .items = table.columns[i].items,
                                     .hint = "Select a measure from the drop down list", .editable = true,
                                     .qt = {{"maxVisibleItems", 16}}});
            }
        }
        return all;
    }();
    static const Design table{.boxes = Boxes, .notes = Notes, .controls = controls};
    return table;
}

} // namespace velmar::household
