#pragma once
// Ventilation: the air an enclosed space needs for a target number of air
// changes, and the fans (air handlers) that move it.
//   volume = length x width x height (a triangular cross section: half of it),
//   air changed per hour = changes per day x volume / 24,
//   fans = air per hour / 60 / fan rating, single fan = air per hour / 60.

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

// The international foot (0.3048 m exactly), not the survey foot of 1200/3937 m,
// which puts 1000 ft at 304.801 m.
inline constexpr long double MetersPerFoot = 0.3048L;
inline constexpr long double CubicMetersPerCubicFoot = MetersPerFoot * MetersPerFoot * MetersPerFoot;

// The limits of the three rate fields.
inline constexpr long double MaxChangesPerHour = 6000;
inline constexpr long double MaxChangesPerMinute = 100;
inline constexpr long double MaxChangesPerDay = 144000;

enum class CrossSection { Square = 0, Triangular = 1 };

class Ventilation {
public:
    Ventilation();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    CrossSection crossSection() const { return m_section; }
    // Recomputes nothing: the results follow at the next key release.
    void setCrossSection(CrossSection s) { m_section = s; }

    // A dimension typed in feet or metres: its twin follows, then CalcAirFlow.
    void feetKeyUp(const QString &feetField, long double typed);     // LenFt, WidFt, HeiFt
    void metersKeyUp(const QString &meterField, long double typed);  // LenM, WidM, HeiM
    void CFMKeyUp(long double typed);
    void CMMKeyUp(long double typed);
    // A rate typed (or stepped) into its field: it is kept within 0 and its
    // maximum, the other two rates follow, then CalcAirFlow.
    void TACperHrKeyUp(long double typed);
    void TACperMinKeyUp(long double typed);
    void TACperDayKeyUp(long double typed);

    void CalcAirFlow();
    // Clear: every field 0; the cross section stays.
    void clear() { m_f.setAll(0); }

    // The labels and hints of the width pair for a cross section.
    struct WidthTexts {
        QString feetLabel, meterLabel, groupCaption, feetHint, meterHint;
    };
    static WidthTexts widthTexts(CrossSection s);

private:
    void setRate(const char *name, long double v, long double max);
    // The length, width and height in feet as typed (or converted from the
    // metres typed), while both fields of each pair still show it.
    bool exactFeet(long double (&feet)[3]) const;

    Fields m_f;
    CrossSection m_section = CrossSection::Square;
    // The dimensions in feet before the fields round them (1 decimal in feet,
    // 3 in metres): both volumes come from the same space, so 20 x 15 x 8 ft
    // is 67.960 m3, and 3 x 3 x 3 m is 953.5 ft3 (not 9.8 x 9.8 x 9.8).
    long double m_feet[3] = {0, 0, 0};
};

// The items of the cross-section choice CSGroup.
inline constexpr const char *CrossSectionItems[] = {"Square Cross Section", "Triangular Cross Section"};

// The report from the shown texts; "CSGroup" holds the chosen item's text.
Report ventilationReport(const FieldTexts &t);

} // namespace velmar::engineering
