#pragma once
// Ideal body weight range of a man or a woman for a body height.

#include "calculators/household/health_fields.h"
#include "calculators/household/lean_body_weight.h"
#include "core/report.h"

namespace velmar::health {

struct IdealWeightRange {
    long double low = 0;    // kilograms
    long double high = 0;
};

// H² x 0.00207 to H² x 0.00264 for men, H² x 0.00197 to H² x 0.00258 for
// women (H in centimetres).
IdealWeightRange idealWeightRange(Sex sex, long double centimeters);

// "low - high" with one decimal each and `separator` as the decimal
// separator; empty when either is not finite.
QString rangeText(long double low, long double high, char separator = '.');

inline constexpr const char *IbwClearedRange = "0.0 - 0.0";

class IdealBodyWeight {
public:
    IdealBodyWeight();

    void keyUp(const QString &field, long double typed);
    void setSex(int index);
    // The decimal separator of the ranges (the user's, in the window).
    void setDecimalSeparator(char separator) { m_separator = separator; }
    int sex() const { return int(m_sex); }
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }
    QString kilogramRange() const { return m_kgRange; }
    QString poundRange() const { return m_lbRange; }

private:
    void recompute();

    ShownFields m_fields;
    Sex m_sex = Sex::Male;
    char m_separator = '.';
    QString m_kgRange = QString::fromLatin1(IbwClearedRange);
    QString m_lbRange = QString::fromLatin1(IbwClearedRange);
};

// Copy and Print lines from the shown texts of FtEdit, InEdit, cmEdit,
// IBWlbEdit, IBWkgEdit and Sex.
Report idealBodyWeightReport(const FieldTexts &t);

} // namespace velmar::health
