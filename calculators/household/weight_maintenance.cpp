#include "calculators/household/weight_maintenance.h"

#include "calculators/household/body_measures.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

namespace {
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

namespace {

// The height in inches, 12 x feet + inches.
Number totalInches(const Sheet &s)
{
    return s["FtEdit"] * InchesPerFoot + s["InEdit"];
}

// Feet and the rounded inches of a height in inches, 12 inches carried.
void showHeightOfInches(Sheet &s, Number inches)
{
    if (!inches) {
        s.clear({"FtEdit", "InEdit"});
        return;
    }
    const long double feet = std::trunc(*inches / InchesPerFoot);
    const long double rest = (*inches / InchesPerFoot - feet) * InchesPerFoot;
    const FeetInches fi = carryInches(feet, shownValue(rest, 0));
    s.set("FtEdit", fi.feet);
    s.set("InEdit", fi.inches);
}

// A value a body can have: above zero and at most `most`.
Number probable(Number v, long double most)
{
    return v && *v > 0 && *v <= most ? v : Number();
}

} // namespace

void maintenanceRecompute(Sheet &s)
{
    const bool weight = entered(s, {"LbEdit", "KgEdit"}, "LbEdit");
    const Number inches = totalInches(s);
    const bool height = (s.isTyped("FtEdit") || s.isTyped("InEdit")
                         || s.isTyped("CmEdit"))
                        && inches && *inches != 0;
    const bool age = entered(s, {"YearsEdit"}, "YearsEdit");
    const bool bmrKnown = entered(s, {"BMREdit"}, "BMREdit");
    const Number p = s["LbEdit"];
    const Number y = s["YearsEdit"];
    const Number bmr = s["BMREdit"];
    bool solved = true;
    if (weight && height && age) {
        s.set("BMREdit", probable(apply(basalMetabolicRate, p, inches, y), MostBmr));
    } else if (weight && height && bmrKnown) {
        s.set("YearsEdit", probable((BmrPerPoundOrInch * p + BmrPerPoundOrInch * inches + BmrBase - bmr) / BmrPerYear,
                                    MostYears));
    } else if (weight && age && bmrKnown) {
        const Number h = probable((bmr - BmrPerPoundOrInch * p + BmrPerYear * y - BmrBase) / BmrPerPoundOrInch,
                                  MostCentimeters / CentimetersPerInch);
        showHeightOfInches(s, h);
        s.set("CmEdit", h * CentimetersPerInch);
    } else if (height && age && bmrKnown) {
        const Number pounds =
            probable((bmr - BmrPerPoundOrInch * inches + BmrPerYear * y - BmrBase) / BmrPerPoundOrInch, MostPounds);
        s.set("LbEdit", pounds);
        s.set("KgEdit", pounds * KilogramsPerPound);
    } else {
        solved = false;
        // What an earlier case found from inputs that are gone no longer holds.
        if (!bmrKnown)
            emptyComputed(s, {"BMREdit"});
        if (!age)
            emptyComputed(s, {"YearsEdit"});
        if (!height)
            emptyComputed(s, {"FtEdit", "InEdit", "CmEdit"});
        if (!weight)
            emptyComputed(s, {"LbEdit", "KgEdit"});
    }
    if (solved && s["BMREdit"] && s["LbEdit"] && s["YearsEdit"] && s["CmEdit"]) {
        s.set("CalEdit", s["BMREdit"] * activityFactor(s.index("ALCombo")));
        s.set("KJEdit", s["CalEdit"] * KilojoulesPerCalorie);
    } else {
        s.clear({"CalEdit", "KJEdit"});
    }
}

void maintenanceKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("LbEdit")) {
        s.set("KgEdit", s["LbEdit"] * KilogramsPerPound);
    } else if (field == QLatin1String("KgEdit")) {
        s.set("LbEdit", s["KgEdit"] / KilogramsPerPound);
    } else if (field == QLatin1String("FtEdit") || field == QLatin1String("InEdit")) {
        s.set("CmEdit", totalInches(s) * CentimetersPerInch);
    } else if (field == QLatin1String("CmEdit")) {
        showHeightOfInches(s, s["CmEdit"] / CentimetersPerInch);
    }
    maintenanceRecompute(s);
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

} // namespace velmar::household
