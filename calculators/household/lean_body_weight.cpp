#include "calculators/household/lean_body_weight.h"

#include "calculators/household/body_measures.h"

#include <cmath>

namespace velmar::household {

namespace {

struct Coefficients {
    long double a;
    long double c;
};

Coefficients coefficients(Sex sex)
{
    return sex == Sex::Female ? Coefficients{1.07L, 148} : Coefficients{1.1L, 128};
}

constexpr long double LeanTolerance = 0.05L;   // kg

} // namespace

long double leanBodyWeight(Sex sex, long double w, long double h)
{
    const Coefficients k = coefficients(sex);
    return k.a * w - k.c * w * w / (h * h);
}

namespace {

// From 50 kg in steps of 10 g toward the target, ending at the first weight whose
// lean weight is within 0.05 kg of it. The lean weight of a height has a largest
// value, a² H² / (4c); a target beyond it is refused at once, and the step count
// is bounded besides.
Number searchWeight(Sex sex, long double h, long double target)
{
    const Coefficients k = coefficients(sex);
    const long double largest = k.a * k.a * h * h / (4 * k.c);
    if (!(target - largest < LeanTolerance))
        return {};
    long double w = 50;
    for (int step = 0; step < LbwMaxSearchSteps; ++step) {
        const long double l = leanBodyWeight(sex, w, h);
        if (std::fabs(l - target) < LeanTolerance)
            return w <= MostKilograms ? Number(w) : Number();
        w += l > target ? -0.01L : 0.01L;
    }
    return {};
}

// From 100 cm in steps of 1 mm (men) or 0.1 mm (women). The lean weight of a
// weight W stays below a W whatever the height, so a target at or beyond it
// (plus the tolerance) is refused at once; the step count is bounded besides.
Number searchHeight(Sex sex, long double w, long double target)
{
    const Coefficients k = coefficients(sex);
    if (!(target - k.a * w < LeanTolerance))
        return {};
    const long double step = sex == Sex::Female ? 0.01L : 0.1L;
    long double h = 100;
    for (int i = 0; i < LbwMaxSearchSteps; ++i) {
        const long double l = leanBodyWeight(sex, w, h);
        if (std::fabs(l - target) < LeanTolerance)
            return h > 0 && h <= MostCentimeters ? Number(h) : Number();
        h += l > target ? -step : step;
    }
    return {};
}

} // namespace

void lbwRecompute(Sheet &s)
{
    const int index = s.index("Sex");
    if (index != 0 && index != 1)
        return;   // no sex chosen: nothing is computed
    const Sex sex = Sex(index);
    const bool height = entered(s, {"FtEdit", "InEdit", "cmEdit"}, "cmEdit");
    const bool weight = entered(s, {"lbEdit", "kgEdit"}, "kgEdit");
    const bool lean = entered(s, {"LBWlbEdit", "LBWkgEdit"}, "LBWkgEdit");
    const long double h = s["cmEdit"].valueOr(0);
    const long double w = s["kgEdit"].valueOr(0);
    const long double target = s["LBWkgEdit"].valueOr(0);
    QString message;
    if (height && weight) {
        const long double l = leanBodyWeight(sex, w, h);
        if (l > w) {
            message = QString::fromLatin1(LbwAboveWeightText);
            emptyComputed(s, {"LBWkgEdit", "LBWlbEdit"});
        } else {
            s.set("LBWkgEdit", l);
            s.set("LBWlbEdit", s["LBWkgEdit"] * PoundsPerKilogram);
        }
    } else if (height && lean) {
        const Number kg = searchWeight(sex, h, target);
        if (kg && *kg < target) {
            message = QString::fromLatin1(LbwAboveWeightText);
            emptyComputed(s, {"kgEdit", "lbEdit"});
        } else if (kg) {
            s.set("kgEdit", kg);
            s.set("lbEdit", s["kgEdit"] * PoundsPerKilogram);
        } else {
            message = QString::fromLatin1(LbwNoWeightText);
            emptyComputed(s, {"kgEdit", "lbEdit"});
        }
    } else if (weight && lean) {
        const Number cm = searchHeight(sex, w, target);
        if (cm && target > w) {
            message = QString::fromLatin1(LbwAboveWeightText);
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        } else if (cm) {
            s.set("cmEdit", cm);
            showFeetInches(s);
        } else {
            message = QString::fromLatin1(LbwNoHeightText);
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        }
    } else {
        // What an earlier case found from inputs that are gone no longer holds.
        if (!lean)
            emptyComputed(s, {"LBWkgEdit", "LBWlbEdit"});
        if (!height)
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        if (!weight)
            emptyComputed(s, {"kgEdit", "lbEdit"});
    }
    s.setText("NoSolutionLabel", message);
}

void lbwKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("LBWlbEdit"))
        s.set("LBWkgEdit", s["LBWlbEdit"] * KilogramsPerPound);
    else if (field == QLatin1String("LBWkgEdit"))
        s.set("LBWlbEdit", s["LBWkgEdit"] * PoundsPerKilogram);
    else if (!heightKeyUp(s, field))
        weightKeyUp(s, field, "lbEdit", "kgEdit");
    lbwRecompute(s);
}

void lbwCleared(Sheet &s)
{
    s.setText("NoSolutionLabel", QString());
}

Report leanBodyWeightReport(const FieldTexts &t)
{
    const QString leanLb = QStringLiteral(" Lean Body Weight = ") + t["LBWlbEdit"] + QStringLiteral(" Pounds (lbs.)");
    const QString leanKg = QStringLiteral(" Lean Body Weight = ") + t["LBWkgEdit"] + QStringLiteral(" Kilograms  (kg)");
    Report r;
    r.clipboard = QStringList{
        QStringLiteral(" LEAN BODY WEIGHT"),
        QStringLiteral(" "),
        QStringLiteral(" ") + t["Sex"],
    } + weightReportLines(t, "lbEdit", "kgEdit", 4) + QStringList{QStringLiteral(" ")} + heightReportLines(t, false) + QStringList{
        QStringLiteral(" "),
        leanLb,
        leanKg,
    };
    const QStringList body = QStringList{
        QStringLiteral(" "),
        QStringLiteral("  ") + t["Sex"],
        QStringLiteral(" "),
    } + weightReportLines(t, "lbEdit", "kgEdit", 5) + QStringList{QStringLiteral(" ")} + heightReportLines(t, true) + QStringList{
        QStringLiteral(" "),
        leanLb,
        leanKg,
    };
    r.file = QStringList{QStringLiteral("Lean Body Weight")} + body;
    r.printer = QStringList{QStringLiteral("LEAN BODY WEIGHT")} + body;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::household
