#include "calculators/science/hydrometer.h"
#include "calculators/science/science_ranges.h"

#include "core/design_builder.h"

namespace velmar::science {

// The rows have a namespace of their own: the logic's files are compiled
// together in batches, where another window's Boxes or Fields would clash.
namespace hydrometer_design {

using namespace design;

// The design is made from the table of scales: every page has the same layout.
const Builder &hydroDesign()
{
    static const Builder d = [] {
        Builder b;
        b.boxes.push_back(panel("HydroTabPanel", {8, 8, 515, 266}));
        b.boxes.push_back(pages("HydroPageControl", {4, 4, 507, 258}, "HydroTabPanel"));
        for (const HydrometerScale &s : HydrometerScales)
            b.boxes.push_back(page(s.page, s.pageCaption, "HydroPageControl"));
        for (const HydrometerScale &s : HydrometerScales) {
            b.boxes.push_back(title(s.titlePanel, s.title, {8, 8, 489, 30}, s.page));
            const Range scale = hydrometerScaleRange(s), density = hydrometerDensityRange(s);
            const auto [scaleMin, scaleMax] = outwardRange(scale.low, scale.high, HydrometerScaleDecimals);
            const auto [densityMin, densityMax] = outwardRange(density.low, density.high, s.densityDecimals);
            b.fields.push_back({.name = s.scaleField, .parent = s.page, .label = s.scaleLabel,
                                .labelRect = {8, 52, 330, 24}, .rect = {346, 52, 130, 24},
                                .decimals = HydrometerScaleDecimals, .hint = "Enter a value to convert",
                                .min = scaleMin, .max = scaleMax});
            b.fields.push_back({.name = s.densityField, .parent = s.page,
                                .label = "Relative Density, 15.5/15.5 \u00b0C :", .labelRect = {8, 84, 330, 24},
                                .rect = {346, 84, 130, 24}, .decimals = s.densityDecimals,
                                .hint = "Enter a value to convert", .min = densityMin, .max = densityMax,
                                .start = double(s.densityStart)});
            b.notes.push_back({.name = b.text(QString::fromLatin1(s.page) + QStringLiteral("Note")), .text = s.note,
                               .rect = {8, 118, 489, 40}, .parent = s.page, .colour = Colour::Blue,
                               .align = Align::Centre});
            // The warning, bold red on grey, shown only while the reading is out of its range.
            if (s.warning)
                b.notes.push_back({.name = s.warning, .text = "", .rect = {8, 166, 489, 24}, .parent = s.page,
                                   .colour = Colour::Red, .align = Align::Centre, .bold = true,
                                   .background = Colour::Silver, .shownWithText = true});
        }
        b.finish({});
        return b;
    }();
    return d;
}

} // namespace hydrometer_design

const design::Design &hydrometerDesign()
{
    return hydrometer_design::hydroDesign().design();
}

} // namespace velmar::science
