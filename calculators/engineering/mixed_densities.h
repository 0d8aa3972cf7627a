#pragma once
// Mixing densities: a mixture of two materials by weight. With fractions p1
// and p2 (p1 + p2 = 1) of densities D1 and D2 the mixture has the density
//   M = 1 / (p1 / D1 + p2 / D2)
// (the volumes add up), and from D1, D2 and M the fraction of the denser one
// follows by solving that relation.

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

inline constexpr const char *MixDenInfinite =
    "Cannot calculate individual densities from % and mixed density. The possible results are infinite!";
inline constexpr const char *MixDenNegative = "Error! a percent concentration is less than 0.";

// The status line under the percentages.
struct PercentStatus {
    QString text;
    bool green = false;        // Label13's colour
    bool fieldsGreen = false;  // ConcGroup and the two percent fields
};

// The percent check on the percentages as shown.
PercentStatus percentStatus(long double percent1, long double percent2);

class MixedDensities {
public:
    MixedDensities();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // A key going down in a density, percent or mixture field.
    void densityKeyDown() { m_densityKeyed = true; }
    void percentKeyDown() { m_percentKeyed = true; }
    void mixtureKeyDown() { m_mixtureKeyed = true; }

    // A key released in one of the five numeric fields, with the value typed
    // there. Returns the error message to show, or an empty text.
    QString keyUp(const QString &field, long double typed);

    PercentStatus status() const { return m_status; }

    // The unit typed into any of the three unit fields; all three read alike.
    void setUnit(const QString &unit) { m_unit = unit; }
    QString unit() const { return m_unit; }

    void clear();

    bool densityKeyed() const { return m_densityKeyed; }
    bool percentKeyed() const { return m_percentKeyed; }
    bool mixtureKeyed() const { return m_mixtureKeyed; }

private:
    void check();

    Fields m_f;
    QString m_unit;
    PercentStatus m_status;
    bool m_densityKeyed = false, m_percentKeyed = false, m_mixtureKeyed = false;
};

// The report from the texts exactly as shown (numbers not reformatted).
Report mixedDensitiesReport(const FieldTexts &t);

} // namespace velmar::engineering
