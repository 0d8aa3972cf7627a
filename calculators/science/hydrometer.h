#pragma once
// Hydrometer scales: the reading of fourteen hydrometer scales and the relative
// density at 15.5/15.5 °C, in both directions. Eight scales take readings and
// densities only within their limits; the other six warn when a reading lies
// outside the range the scale is made for, and convert anyway (up to twice the
// top of that range, beyond which no reading of the instrument can be).

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>
#include <optional>

namespace velmar::science {

struct Range {
    long double low, high;
};

struct HydrometerScale {
    const char *page;          // the page's component name
    const char *pageCaption;   // the caption of its page button
    const char *title;         // its title panel's caption
    const char *titlePanel;    // the title panel's component name
    const char *scaleLabel;    // the caption of the label before the scale field
    const char *scaleField;
    const char *densityField;
    int densityDecimals;
    long double densityStart;  // the density of reading 0, shown when the window opens
    const char *note;          // the blue note under the fields
    const char *warning;       // the warning label's component name, or null
    const char *warningText;
    std::optional<Range> scaleLimits, densityLimits, warningRange;
    long double (*density)(long double scale);
    long double (*scale)(long double density);
};

inline constexpr int HydrometerScaleCount = 14;
inline constexpr int HydrometerScaleDecimals = 1;
extern const std::array<HydrometerScale, HydrometerScaleCount> HydrometerScales;

// The range of a page's scale field and of its density field: the limits of a
// scale that has them; otherwise readings from 0 (or the bottom of the warning
// range) to the top of the range the scale is made for, and their densities.
Range hydrometerScaleRange(const HydrometerScale &s);
Range hydrometerDensityRange(const HydrometerScale &s);

// The handlers: a reading typed into the scale field of `page`, or a density
// into its density field; the other field follows, and the page's warning (a
// note of the design) shows its text while the reading lies outside its range.
void hydrometerScaleTyped(Sheet &s, int page);
void hydrometerDensityTyped(Sheet &s, int page);

// The report of a page from the texts of its scale and density fields.
Report hydrometerReport(int page, const FieldTexts &t);
// The report of the page the page control "HydroPageControl" shows.
Report hydrometerWindowReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &hydrometerDesign();

} // namespace velmar::science
