#pragma once
// Calories burned: body weight, exercise time and the energy an activity burns;
// one of the three from the other two.

#include "core/field_sheet.h"
#include "core/report.h"

#include <vector>

namespace velmar::household {

struct Activity {
    const char *name;
    double factor;   // Calories per minute and per pound of body weight
};

inline constexpr int ActivityCount = 243;
extern const Activity Activities[ActivityCount];

// The factor of the activity at `index`; 0 with no activity selected.
double exerciseFactor(int index);
// The activities' names in list order (the items of the exercise list).
const std::vector<const char *> &activityNames();

enum class CalcType { Weight = 0, Time = 1, Energy = 2 };

// The ranges of the fields. The heaviest person on record weighed about
// 635 kg; an exercise time beyond a day or an energy beyond 100,000 Calories
// (the energy of 1,500 lb running a whole day) is a typing error.
inline constexpr double MostExercisePounds = 1500;
inline constexpr double MostExerciseMinutes = 1440;
inline constexpr double MostCalories = 100000;

// The window's handlers on its sheet (PoundEdit, KiloEdit, OunceEdit,
// GramEdit, HoursEdit, MinutesEdit, CalEdit, kJEdit, the exercise list
// TypeBox, the radio group CalcTypeGroup and the label NoActivityLabel).
// A key released in a field (not Tab or Shift): its partner fields, then the
// weight, the time or the energy, as the calculation type says, from the
// other two.
void caloriesKeyUp(Sheet &s, const QString &field);
// The same without a key: a change of the exercise.
void caloriesRecompute(Sheet &s);
// After Clear: no message.
void caloriesCleared(Sheet &s);

inline constexpr const char *CalBurnNoActivityText = "Select a type of exercise from the list.";

// Copy and Print lines from the shown texts of KiloEdit, GramEdit, PoundEdit,
// OunceEdit, HoursEdit, MinutesEdit, CalEdit, kJEdit and TypeBox.
Report caloriesBurnedReport(const FieldTexts &t);

// The window's design table.
const design::Design &caloriesBurnedDesign();

} // namespace velmar::household
