#pragma once
// Weight maintenance: weight, height, age and the basal metabolic rate, any one
// from the other three, and the daily Calories and kilojoules of an activity level.

#include "calculators/household/health_fields.h"
#include "core/report.h"

#include <iterator>

namespace velmar::health {

struct ActivityLevel {
    const char *name;
    long double factor;
};

inline constexpr ActivityLevel ActivityLevels[] = {
    {"Sedentary (little or no activity)", 1.15L},
    {"Light activity (normal, everyday activity)", 1.3L},
    {"Moderate activity (exercise 3 or 4 times per week)", 1.4L},
    {"High activity (exercise 4 to 6 times per week)", 1.6L},
    {"Extreme activity (exercise 6 to 7 times per week)", 1.8L},
};
inline constexpr int ActivityLevelCount = int(std::size(ActivityLevels));

// The factor of a level; 0 with no level selected (an index outside the list).
long double activityFactor(int index);

// BMR = 661 + 4.38 P + 4.38 I - 4.7 Y (pounds, inches, years).
long double basalMetabolicRate(long double pounds, long double inches, long double years);

class WeightMaintenance {
public:
    WeightMaintenance();

    void keyUp(const QString &field, long double typed);
    void setActivity(int index);
    int activity() const { return m_activity; }
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }

private:
    void recompute();
    void setHeightFromInches(long double inches);
    long double inches() const;

    ShownFields m_fields;
    int m_activity = 0;
    bool m_weightKnown = false;
    bool m_heightKnown = false;
    bool m_ageKnown = false;
    bool m_bmrKnown = false;
};

// Copy and Print lines from the shown texts of LbEdit, KgEdit, FtEdit, InEdit,
// CmEdit, YearsEdit, BMREdit, CalEdit, KJEdit and ALCombo.
Report weightMaintenanceReport(const FieldTexts &t);

} // namespace velmar::health
