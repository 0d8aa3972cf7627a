#include "calculators/household/weight_maintenance.h"

#include <cmath>

namespace velmar::health {

namespace {
constexpr long double CentimetersPerInch = 2.54L;
constexpr long double BmrBase = 661;
constexpr long double BmrPerPoundOrInch = 4.38L;
constexpr long double BmrPerYear = 4.7L;
} // namespace

long double activityFactor(int index)
{
    return index >= 0 && index < ActivityLevelCount ? ActivityLevels[index].factor : 0;
}

long double basalMetabolicRate(long double p, long double i, long double y)
{
    return BmrBase + BmrPerPoundOrInch * p + BmrPerPoundOrInch * i - BmrPerYear * y;
}

WeightMaintenance::WeightMaintenance()
    : m_fields{{"LbEdit", 0}, {"KgEdit", 0}, {"FtEdit", 0}, {"InEdit", 0}, {"CmEdit", 1},
               {"YearsEdit", 0}, {"BMREdit", 0}, {"CalEdit", 0}, {"KJEdit", 0}}
{
}

long double WeightMaintenance::inches() const
{
    return InchesPerFoot * m_fields["FtEdit"] + m_fields["InEdit"];
}

// Feet and the rounded inches of a height in inches, 12 inches carried.
void WeightMaintenance::setHeightFromInches(long double totalInches)
{
    const long double feet = std::trunc(totalInches / InchesPerFoot);
    const long double rest = (totalInches / InchesPerFoot - feet) * InchesPerFoot;
    const FeetInches fi = carryInches(feet, shownValue(rest, 0));
    m_fields.set("FtEdit", fi.feet);
    m_fields.set("InEdit", fi.inches);
}

void WeightMaintenance::setActivity(int index)
{
    m_activity = index;
    recompute();
}

void WeightMaintenance::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    if (field == QLatin1String("LbEdit")) {
        f.set("KgEdit", f["LbEdit"] * KilogramsPerPound);
        m_weightKnown = f["LbEdit"] != 0;
    } else if (field == QLatin1String("KgEdit")) {
        f.set("LbEdit", f["KgEdit"] / KilogramsPerPound);
        m_weightKnown = f["LbEdit"] != 0;
    } else if (field == QLatin1String("FtEdit") || field == QLatin1String("InEdit")) {
        f.set("CmEdit", inches() * CentimetersPerInch);
        m_heightKnown = !(f["FtEdit"] == 0 && f["InEdit"] == 0);
    } else if (field == QLatin1String("CmEdit")) {
        setHeightFromInches(f["CmEdit"] / CentimetersPerInch);
        m_heightKnown = !(f["FtEdit"] == 0 && f["InEdit"] == 0);
    } else if (field == QLatin1String("YearsEdit")) {
        m_ageKnown = f["YearsEdit"] != 0;
    } else if (field == QLatin1String("BMREdit")) {
        m_bmrKnown = f["BMREdit"] != 0;
    }
    // A key released in a result field (CalEdit, KJEdit) only recomputes: it
    // never rewrites the weight the user typed.
    recompute();
    f.endKeyUp();
}

void WeightMaintenance::recompute()
{
    ShownFields &f = m_fields;
    const long double p = f["LbEdit"];
    const long double i = inches();
    const long double y = f["YearsEdit"];
    const long double bmr = f["BMREdit"];
    if (m_weightKnown && m_heightKnown && m_ageKnown) {
        f.set("BMREdit", basalMetabolicRate(p, i, y));
    } else if (m_weightKnown && m_heightKnown && !m_ageKnown && m_bmrKnown) {
        f.set("YearsEdit", (BmrPerPoundOrInch * p + BmrPerPoundOrInch * i + BmrBase - bmr) / BmrPerYear);
    } else if (m_weightKnown && m_ageKnown && m_bmrKnown && !m_heightKnown) {
        const long double h = (bmr - BmrPerPoundOrInch * p + BmrPerYear * y - BmrBase) / BmrPerPoundOrInch;
        setHeightFromInches(h);
        f.set("CmEdit", h * CentimetersPerInch);
    } else if (!m_weightKnown && m_heightKnown && m_ageKnown && m_bmrKnown) {
        const long double pounds = (bmr - BmrPerPoundOrInch * i + BmrPerYear * y - BmrBase) / BmrPerPoundOrInch;
        f.set("LbEdit", pounds);
        f.set("KgEdit", pounds * KilogramsPerPound);
    } else {
        return;
    }
    f.set("CalEdit", f["BMREdit"] * activityFactor(m_activity));
    f.set("KJEdit", f["CalEdit"] * KilojoulesPerCalorie);
}

void WeightMaintenance::clear()
{
    m_fields.setAllToZero();
    m_weightKnown = m_heightKnown = m_ageKnown = m_bmrKnown = false;
}

Report weightMaintenanceReport(const FieldTexts &t)
{
    const QString sp = QStringLiteral(" ");
    QStringList lines{
        QStringLiteral(" WEIGHT MAINTENANCE"),
        sp,
        QStringLiteral(" *** Weight ***"),
        sp + t["LbEdit"] + QStringLiteral(" Pounds, lbs."),
        sp + t["KgEdit"] + QStringLiteral(" Kilograms, Kg"),
        sp,
        QStringLiteral(" *** Height ***"),
        sp + t["FtEdit"] + QStringLiteral(" Feet, ft. and ") + t["InEdit"] + QStringLiteral(" Inches, in."),
        sp + t["CmEdit"] + QStringLiteral(" Centimeters, cm"),
        sp,
        QStringLiteral(" *** Age ***"),
        sp + t["YearsEdit"] + QStringLiteral(" Years, yr."),
        sp,
        QStringLiteral(" *** Basal Metabolic Rate ***"),
        sp + t["BMREdit"] + QStringLiteral(" BMR"),
        sp,
        QStringLiteral(" *** Weight Maintenance ***"),
        sp + t["ALCombo"],
        sp + t["CalEdit"] + QStringLiteral(" daily Calories required to maintain weight."),
        sp + t["KJEdit"] + QStringLiteral(" daily kilojoules required to maintain weight."),
    };
    Report r;
    r.clipboard = lines;
    lines[6] = QStringLiteral("  *** Height ***");
    r.file = lines;
    lines[19] = sp + t["KJEdit"] + QStringLiteral(" daily kilojoules required to mainain weight.");
    r.printer = lines;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::health
