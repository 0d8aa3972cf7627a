#include "reference/elements/periodic_table.h"

#include "core/design_builder.h"

#include <QStringList>

namespace velmar::elements {

namespace element_picker_design {

using namespace design;

constexpr Button Buttons[] = {
    {.name = "OKBtn", .caption = "OK", .hint = "Select the highlighted element"},
};

} // namespace element_picker_design

// The entries, "Actinium (Ac)" ... "Zirconium (Zr)", come from the logic's
// table: the table is made when the picker first opens.
const design::Design &elementPickerDesign()
{
    using namespace element_picker_design;
    static const Items entries([] {
        QStringList t;
        for (const TableElement *e : pickerOrder())
            t.append(pickerEntry(*e));
        return t;
    }());
    static const Control controls[] = {
        List{.name = "ElementList",
             .rect = {8, 8, 614, 348},
             .items = entries.items(), .hint = "Select an element . . .", .colour = Colour::Black,
             .background = Colour::ListColour, .bold = true, .face = Face::TimesNewRoman, .pixels = 16,
             // Four columns, filled top to bottom, scrolled sideways.
             .itemHeight = 19, .columns = 4},
    };
    static const Design table{.buttons = Buttons, .controls = controls};
    return table;
}

} // namespace velmar::elements
