#pragma once
// Calories burned: body weight, exercise time and the energy an activity burns;
// one of the three from the other two.

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::health {

struct Activity {
    const char *name;
    double factor;   // Calories per minute and per pound of body weight
};

inline constexpr int ActivityCount = 243;
extern const Activity Activities[ActivityCount];

// The factor of the activity at `index`; 0 with no activity selected.
double exerciseFactor(int index);

enum class CalcType { Weight = 0, Time = 1, Energy = 2 };

class CaloriesBurned {
public:
    CaloriesBurned();

    void keyUp(const QString &field, long double typed);
    // A change of the selected activity (-1: a text that is none of the items).
    void setActivity(int index);
    int activity() const { return m_activity; }
    // The calculation type; changing it does not recompute.
    void setCalcType(CalcType type) { m_type = type; }
    CalcType calcType() const { return m_type; }
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }
    // Shown when a weight or a time is to be found with no activity selected.
    QString message() const { return m_message; }

private:
    void recompute();

    ShownFields m_fields;
    int m_activity = 0;
    CalcType m_type = CalcType::Energy;
    QString m_message;
};

inline constexpr const char *CalBurnNoActivityText = "Select a type of exercise from the list.";

// Copy and Print lines from the shown texts of KiloEdit, GramEdit, PoundEdit,
// OunceEdit, HoursEdit, MinutesEdit, CalEdit, kJEdit and TypeBox.
Report caloriesBurnedReport(const FieldTexts &t);

} // namespace velmar::health
