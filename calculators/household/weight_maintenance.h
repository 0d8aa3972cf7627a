#pragma once
// Weight maintenance: weight, height, age and the basal metabolic rate, any one
// from the other three, and the daily Calories and kilojoules of an activity level.

#include "core/field_sheet.h"
#include "core/report.h"

#include <iterator>

namespace velmar::household {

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

// The oldest person on record lived 122 years; the largest basal metabolic
// rate the formula gives for any body of the fields' ranges is below 10,000.
inline constexpr double MostYears = 130;
inline constexpr double MostBmr = 10000;

// The window's handlers on its sheet (LbEdit, KgEdit, FtEdit, InEdit, CmEdit,
// YearsEdit, BMREdit, CalEdit, KJEdit and the list ALCombo).
// A key released in a field (not Tab): its partner fields, then the fourth of
// weight, height, age and BMR from the other three, and the daily Calories
// and kilojoules of the activity level from the BMR. A fourth that no body has
// (a negative age, a height or weight beyond any body's) is left empty.
void maintenanceKeyUp(Sheet &s, const QString &field);
// The same without a key: a change of the activity level.
void maintenanceRecompute(Sheet &s);

// Copy and Print lines from the shown texts of LbEdit, KgEdit, FtEdit, InEdit,
// CmEdit, YearsEdit, BMREdit, CalEdit, KJEdit and ALCombo.
Report weightMaintenanceReport(const FieldTexts &t);

// The window's design table.
const design::Design &weightMaintenanceDesign();

} // namespace velmar::household
