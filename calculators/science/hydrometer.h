#pragma once
// Hydrometer scales: the reading of fourteen hydrometer scales and the relative
// density at 15.5/15.5 °C, in both directions. Some scales clamp their entries
// to a range; others warn when a reading lies outside the range the scale is
// made for, and convert anyway.

#include "calculators/science/science_fields.h"

#include <array>
#include <optional>

namespace velmar {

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

struct HydrometerResult {
    long double scale = 0;        // the scale field as shown afterwards
    long double density = 0;      // the density field as shown afterwards
    std::optional<bool> warning;  // show (true) or hide the page's warning; nothing on pages without one
};

// A reading typed into the scale field of `page` (showing x).
HydrometerResult hydrometerScaleEntered(int page, long double x);
// A density typed into the density field of `page` (showing d).
HydrometerResult hydrometerDensityEntered(int page, long double d);

// The report of a page from the texts of its scale and density fields.
Report hydrometerReport(int page, const FieldTexts &t);
// The report of the page the page control "HydroPageControl" shows.
Report hydrometerWindowReport(const FieldTexts &t);

} // namespace velmar
