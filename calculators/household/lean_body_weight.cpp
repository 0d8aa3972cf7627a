#include "calculators/household/lean_body_weight.h"

#include <cmath>

namespace velmar::health {

namespace {

struct Coefficients {
    long double a;
    long double c;
};

Coefficients coefficients(Sex sex)
{
    return sex == Sex::Female ? Coefficients{1.07L, 148} : Coefficients{1.1L, 128};
}

constexpr long double Tolerance = 0.05L;   // kg

} // namespace

QString sexName(int index)
{
    if (index == 0)
        return QStringLiteral("Male");
    if (index == 1)
        return QStringLiteral("Female");
    return QString();
}

long double leanBodyWeight(Sex sex, long double w, long double h)
{
    const Coefficients k = coefficients(sex);
    return k.a * w - k.c * w * w / (h * h);
}

LeanBodyWeight::LeanBodyWeight()
    : m_fields{{"FtEdit", 0}, {"InEdit", 0}, {"cmEdit", 0}, {"lbEdit", 0},
               {"kgEdit", 1}, {"LBWlbEdit", 0}, {"LBWkgEdit", 1}}
{
}

void LeanBodyWeight::setSex(int index)
{
    m_sex = index == 0 ? Sex::Male : index == 1 ? Sex::Female : Sex::None;
    recompute();
}

void LeanBodyWeight::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    if (heightKeyUp(f, field)) {
        m_heightKnown = f["cmEdit"] != 0;
    } else if (weightKeyUp(f, field, QStringLiteral("lbEdit"), QStringLiteral("kgEdit"))) {
        m_weightKnown = f["kgEdit"] != 0;
    } else if (field == QLatin1String("LBWlbEdit")) {
        m_leanKnown = f["LBWlbEdit"] != 0;
        f.set("LBWkgEdit", f["LBWlbEdit"] * KilogramsPerPound);
    } else if (field == QLatin1String("LBWkgEdit")) {
        m_leanKnown = f["LBWkgEdit"] != 0;
        f.set("LBWlbEdit", f["LBWkgEdit"] * PoundsPerKilogram);
    }
    recompute();
    f.endKeyUp();
}

void LeanBodyWeight::recompute()
{
    if (m_sex == Sex::None)
        return;
    ShownFields &f = m_fields;
    const long double h = f["cmEdit"];
    const long double w = f["kgEdit"];
    const long double target = f["LBWkgEdit"];
    m_message.clear();
    if (m_heightKnown && m_weightKnown) {
        if (h != 0) {
            f.set("LBWkgEdit", leanBodyWeight(m_sex, w, h));
            f.set("LBWlbEdit", f["LBWkgEdit"] * PoundsPerKilogram);
        }
    } else if (m_heightKnown && !m_weightKnown && m_leanKnown && h != 0) {
        if (!searchWeight(h, target)) {
            m_message = QString::fromLatin1(LbwNoWeightText);
            f.set("kgEdit", 0);
            f.set("lbEdit", 0);
        }
    } else if (!m_heightKnown && m_weightKnown && m_leanKnown && w != 0) {
        if (!searchHeight(w, target)) {
            m_message = QString::fromLatin1(LbwNoHeightText);
            for (const char *name : {"FtEdit", "InEdit", "cmEdit"})
                f.set(name, 0);
        }
    }
}

// From 50 kg in steps of 10 g toward the target, ending at the first weight whose
// lean weight is within 0.05 kg of it. The lean weight of a height has a largest
// value, a² H² / (4c); a target beyond it is refused at once, and the step count
// is bounded besides.
bool LeanBodyWeight::searchWeight(long double h, long double target)
{
    const Coefficients k = coefficients(m_sex);
    const long double largest = k.a * k.a * h * h / (4 * k.c);
    if (!(target - largest < Tolerance))
        return false;
    long double w = 50;
    for (int step = 0; step < MaxSearchSteps; ++step) {
        const long double l = leanBodyWeight(m_sex, w, h);
        if (std::fabs(l - target) < Tolerance) {
            m_fields.set("kgEdit", w);
            m_fields.set("lbEdit", m_fields["kgEdit"] * PoundsPerKilogram);
            return true;
        }
        w += l > target ? -0.01L : 0.01L;
    }
    return false;
}

// From 100 cm in steps of 1 mm (men) or 0.1 mm (women). The lean weight of a
// weight W stays below a W whatever the height, so a target at or beyond it
// (plus the tolerance) is refused at once; the step count is bounded besides.
bool LeanBodyWeight::searchHeight(long double w, long double target)
{
    const Coefficients k = coefficients(m_sex);
    if (!(target - k.a * w < Tolerance))
        return false;
    const long double s = m_sex == Sex::Female ? 0.01L : 0.1L;
    long double h = 100;
    for (int step = 0; step < MaxSearchSteps; ++step) {
        const long double l = leanBodyWeight(m_sex, w, h);
        if (std::fabs(l - target) < Tolerance) {
            ShownFields &f = m_fields;
            f.set("cmEdit", h);
            showFeetInches(f);
            return true;
        }
        h += l > target ? -s : s;
    }
    return false;
}

void LeanBodyWeight::clear()
{
    m_fields.setAllToZero();
    m_heightKnown = m_weightKnown = m_leanKnown = false;
    m_message.clear();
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

} // namespace velmar::health
