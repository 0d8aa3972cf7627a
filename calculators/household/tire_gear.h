#pragma once
// Tire and gear: four small solvers, each finding the fourth of four quantities
// from the three the user entered (flags record which were entered).
//   Gear Ratio:   road speed, tire diameter, drive-shaft rpm, differential ratio
//   Actual Speed: actual and indicated speed, old and new tire diameter
//   Metric Tire:  section width, aspect ratio, rim diameter, tire diameter
//   Crawl Ratio:  transmission, transfer case, axle and crawl ratios

#include "calculators/household/health_fields.h"
#include "core/report.h"

#include <array>

namespace velmar::household {

using health::ShownFields;

// The sixteen entered quantities, four per page.
enum class TireQuantity {
    Speed, Diameter, Rpm, Ratio,                   // Gear Ratio
    Actual, Indicated, OldDiameter, NewDiameter,   // Actual Speed
    Width, Aspect, Rim, TireDiameter,              // Metric Tire
    Transmission, TransferCase, Axle, Crawl,       // Crawl Ratio
};
inline constexpr int TireQuantities = 16;

// Inches of the sidewall height of a metric tire: width (mm) x aspect (%) / 100
// x 2 / 25.4, both sidewalls.
long double sidewallInches(long double widthMm, long double aspectPercent);

class TireGear {
public:
    TireGear();

    // A key released in `field` (not Tab) with `typed` shown there.
    void keyUp(const QString &field, long double typed);
    // Every field to 0 and every flag cleared.
    void clear();
    bool entered(TireQuantity q) const { return m_entered[int(q)]; }

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }

private:
    bool has(TireQuantity a, TireQuantity b, TireQuantity c) const
    {
        return entered(a) && entered(b) && entered(c);
    }
    void gearRatio();
    void actualSpeed();
    void metricTire();
    void crawlRatio();

    ShownFields m_fields;
    std::array<bool, TireQuantities> m_entered{};
};

// Copy and Print lines of the active page (TirePageControl: TireDiameter,
// ActualSpeed, MetricTire or CrawlRatio) from the shown texts of its fields.
Report tireGearReport(const FieldTexts &t);

} // namespace velmar::household
