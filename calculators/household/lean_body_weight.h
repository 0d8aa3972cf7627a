#pragma once
// Lean body weight of a man or a woman from height and weight, and the weight
// or the height that gives a lean body weight (stepwise searches).

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::health {

enum class Sex { None = -1, Male = 0, Female = 1 };

// The sex list's items, by index.
QString sexName(int index);

// L(W, H) = a W - c W² / H² (kilograms, centimetres): men a = 1.1, c = 128;
// women a = 1.07, c = 148.
long double leanBodyWeight(Sex sex, long double kilograms, long double centimeters);

class LeanBodyWeight {
public:
    LeanBodyWeight();

    void keyUp(const QString &field, long double typed);
    // A change of the selected sex (Male 0, Female 1, anything else none).
    void setSex(int index);
    int sex() const { return int(m_sex); }
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }
    // The searched lean body weight lies beyond what the formula can give: the
    // message is shown (empty when there is none).
    QString message() const { return m_message; }

    static constexpr int MaxSearchSteps = 1000000;

private:
    void recompute();
    bool searchWeight(long double h, long double target);
    bool searchHeight(long double w, long double target);

    ShownFields m_fields;
    Sex m_sex = Sex::Male;
    bool m_heightKnown = false;
    bool m_weightKnown = false;
    bool m_leanKnown = false;
    QString m_message;
};

inline constexpr const char *LbwNoWeightText = "No body weight gives this lean body weight at this height!";
inline constexpr const char *LbwNoHeightText = "No body height gives this lean body weight at this weight!";

// Copy and Print lines from the shown texts of lbEdit, kgEdit, FtEdit, InEdit,
// cmEdit, LBWlbEdit, LBWkgEdit and Sex.
Report leanBodyWeightReport(const FieldTexts &t);

} // namespace velmar::health
