#pragma once
// Irrigation: rate of water delivery, area, depth of water and time, each in
// several units converted as the user types; Solve finds the fourth from three.

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::household {

using health::ShownFields;

// The fifteen rate fields: five volume units (US gallon, cubic metre, litre,
// cubic foot, UK gallon) by three time units (hour, minute, second).
inline constexpr int RateVolumeUnits = 5;
inline constexpr int RateTimeUnits = 3;
extern const char *const RateFields[RateVolumeUnits][RateTimeUnits];
// The factor from one volume unit of the rate fields to another (their index).
long double rateVolumeFactor(int from, int to);

inline constexpr long double SecondsPerHour = 3600;
inline constexpr long double CentimetersPerInch = 2.54L;
inline constexpr long double FeetPerCentimeter = 0.032808399L;
// Cubic feet per litre: 1 / 28.316846592 = 0.0353146667...
inline constexpr long double CubicFeetPerLiter = 1 / 28.316846592L;

class Irrigation {
public:
    Irrigation();

    // A key released in `field` (not Tab or Shift) with `typed` shown there.
    void keyUp(const QString &field, long double typed);
    // Finds the fourth of rate, area, depth and time from the three others;
    // false when fewer than three are known (nothing changes).
    bool solve();
    void clear() { m_fields.setAllToZero(); }

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }

private:
    void rateFrom(int unit, int time, long double value);
    void areaFrom(const QString &field, long double value);
    void amountFrom(const QString &field, long double value);
    void timeFrom(const QString &field, long double value);

    ShownFields m_fields;
};

// Copy and Print lines from the shown texts of the 25 fields.
Report irrigationReport(const FieldTexts &t);

} // namespace velmar::household
