#include "calculators/household/body_surface_area.h"

#include <cmath>
#include <numbers>

namespace velmar::health {

namespace {
constexpr long double SquareFeetPerSquareMeter = 10.76391L;
constexpr long double SquareMetersPerSquareFoot = 0.09290304L;
constexpr long double BoydMaxArea = 500;
constexpr long double MinArea = 1;
constexpr long double MinSolvedWeight = 25;   // kg
constexpr long double MinSolvedHeight = 100;  // cm
} // namespace

QString bsaFormulaName(int index)
{
    static const char *const names[BsaFormulaCount] = {"Boyd formula", "DuBois formula", "Gehan and George formula",
                                                       "Haycock formula", "Mosteller formula"};
    return index >= 0 && index < BsaFormulaCount ? QString::fromLatin1(names[index]) : QString();
}

long double bodySurfaceArea(BsaFormula formula, long double h, long double w)
{
    switch (formula) {
    case BsaFormula::Boyd: {
        const long double grams = 1000 * w;
        return 0.0003207L * std::pow(h, 0.3L) * std::pow(grams, 0.7285L - 0.0188L * std::log10(grams));
    }
    case BsaFormula::DuBois:
        return 0.20247L * std::pow(h / 100, 0.725L) * std::pow(w, 0.425L);
    case BsaFormula::GehanGeorge:
        return 0.0235L * std::pow(h, 0.42246L) * std::pow(w, 0.51456L);
    case BsaFormula::Haycock:
        return 0.024265L * std::pow(h, 0.3964L) * std::pow(w, 0.5378L);
    case BsaFormula::Mosteller:
        return std::sqrt(w * h / 3600);
    }
    return NAN;
}

long double realPower(long double b, long double p)
{
    if (b > 0)
        return std::exp(p * std::log(b));
    if (b == 0)
        return 0;
    if (p == 0)
        return 1;
    const long double half = p / 2;
    return std::pow(std::fabs(b), p) * std::cos(2 * std::numbers::pi_v<long double> * (half - std::trunc(half)));
}

BodySurfaceArea::BodySurfaceArea()
    : m_fields{{"FtEdit", 0}, {"InEdit", 0}, {"cmEdit", 0}, {"lbEdit", 0},
               {"kgEdit", 1}, {"BSAftEdit", 2}, {"BSAmEdit", 2}}
{
}

void BodySurfaceArea::setFormula(int index)
{
    m_formula = index >= 0 && index < BsaFormulaCount ? BsaFormula(index) : BsaFormula::Boyd;
    recompute();
}

void BodySurfaceArea::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    if (heightKeyUp(f, field)) {
        m_heightKnown = f["cmEdit"] != 0;
    } else if (weightKeyUp(f, field, QStringLiteral("lbEdit"), QStringLiteral("kgEdit"))) {
        m_weightKnown = f["kgEdit"] != 0;
    } else if (field == QLatin1String("BSAftEdit")) {
        m_areaKnown = f["BSAftEdit"] != 0;
        f.set("BSAmEdit", f["BSAftEdit"] * SquareMetersPerSquareFoot);
    } else if (field == QLatin1String("BSAmEdit")) {
        m_areaKnown = f["BSAmEdit"] != 0;
        f.set("BSAftEdit", f["BSAmEdit"] * SquareFeetPerSquareMeter);
    }
    recompute();
    f.endKeyUp();
}

void BodySurfaceArea::recompute()
{
    ShownFields &f = m_fields;
    const long double cm = f["cmEdit"];
    const long double kg = f["kgEdit"];
    const long double area = f["BSAmEdit"];
    if (m_heightKnown && m_weightKnown) {
        const long double a = bodySurfaceArea(m_formula, cm, kg);
        if (a >= MinArea && std::isfinite(a)) {
            f.set("BSAmEdit", a);
            f.set("BSAftEdit", f["BSAmEdit"] * SquareFeetPerSquareMeter);
            m_improbable = f["BSAmEdit"] < 0;
        } else {
            m_improbable = true;
        }
    } else if (m_heightKnown && !m_weightKnown && m_areaKnown) {
        solveWeight(cm, area);
    } else if (!m_heightKnown && m_weightKnown && m_areaKnown) {
        solveHeight(kg, area);
    } else {
        m_improbable = false;
    }
}

void BodySurfaceArea::solveWeight(long double h, long double target)
{
    ShownFields &f = m_fields;
    long double w = 0;
    if (m_formula == BsaFormula::Boyd) {
        // Steps of 10 g from 50 kg toward the target area, ending at the first
        // weight within 0.01 m² of it; bounded, so an area that no weight
        // reaches ends with the message instead of running on.
        w = 50;
        long double a = 0;
        int steps = 0;
        // An area the search may not pass through can never come within 0.01.
        if (!(target > MinArea - 0.01L && target < BoydMaxArea + 0.01L))
            steps = MaxSearchSteps;
        for (;; ++steps) {
            a = bodySurfaceArea(BsaFormula::Boyd, h, w);
            if (!(a >= MinArea && a <= BoydMaxArea) || steps >= MaxSearchSteps) {
                m_improbable = true;
                f.set("kgEdit", 0);
                f.set("lbEdit", 0);
                return;
            }
            if (std::fabs(a - target) < 0.01L)
                break;
            w += a > target ? -0.01L : 0.01L;
        }
        m_improbable = false;
        f.set("kgEdit", w);
        f.set("lbEdit", w * PoundsPerKilogram);
        return;
    }
    switch (m_formula) {
    case BsaFormula::DuBois:
        w = realPower(target / (0.20247L * std::pow(h / 100, 0.725L)), 1 / 0.425L);
        break;
    case BsaFormula::GehanGeorge:
        w = realPower(target / (0.0235L * std::pow(h, 0.42246L)), 1 / 0.51456L);
        break;
    case BsaFormula::Haycock:
        w = realPower(target / (0.024265L * std::pow(h, 0.3964L)), 1 / 0.5378L);
        break;
    default:
        w = target * target * 3600 / h;
        break;
    }
    if (w >= MinSolvedWeight && std::isfinite(w)) {
        m_improbable = false;
        f.set("kgEdit", w);
        f.set("lbEdit", f["kgEdit"] * PoundsPerKilogram);
    } else {
        m_improbable = true;
    }
}

void BodySurfaceArea::solveHeight(long double w, long double target)
{
    ShownFields &f = m_fields;
    long double h = 0;
    if (m_formula == BsaFormula::Boyd) {
        // Coarse steps of 20 cm while far off, 1 mm when near; bounded, since a
        // coarse step can jump to and fro over a large target for ever.
        h = 100;
        long double a = 0;
        int steps = 0;
        if (!(target > MinArea - 0.01L && target < BoydMaxArea + 0.01L))
            steps = MaxSearchSteps;
        for (;; ++steps) {
            a = bodySurfaceArea(BsaFormula::Boyd, h, w);
            if (!(a >= MinArea && a <= BoydMaxArea) || steps >= MaxSearchSteps) {
                m_improbable = true;
                for (const char *name : {"FtEdit", "InEdit", "cmEdit"})
                    f.set(name, 0);
                return;
            }
            const long double off = std::fabs(a - target);
            if (off < 0.01L)
                break;
            const long double step = off <= 0.2L ? 0.1L : 20;
            h += a > target ? -step : step;
        }
        m_improbable = false;
    } else {
        switch (m_formula) {
        case BsaFormula::DuBois:
            h = 100 * realPower(target / (0.20247L * std::pow(w, 0.425L)), 1 / 0.725L);
            break;
        case BsaFormula::GehanGeorge:
            h = realPower(target / (0.0235L * std::pow(w, 0.51456L)), 1 / 0.42246L);
            break;
        case BsaFormula::Haycock:
            h = realPower(target / (0.024265L * std::pow(w, 0.5378L)), 1 / 0.3964L);
            break;
        default:
            h = target * target * 3600 / w;
            break;
        }
        if (!(h >= MinSolvedHeight && std::isfinite(h))) {
            m_improbable = true;
            return;
        }
        m_improbable = false;
    }
    showHeight(h);
}

void BodySurfaceArea::showHeight(long double cm)
{
    ShownFields &f = m_fields;
    f.set("cmEdit", cm);
    showFeetInches(f);
}

void BodySurfaceArea::clear()
{
    m_fields.setAllToZero();
    m_heightKnown = m_weightKnown = m_areaKnown = false;
    m_improbable = false;
}

Report bodySurfaceAreaReport(const FieldTexts &t)
{
    const QString ft2 = QStringLiteral("square feet (ft\u00B2)");
    const QString m2 = QStringLiteral("square meters (m\u00B2)");
    Report r;
    r.clipboard = QStringList{
        QStringLiteral(" BODY SURFACE AREA"),
        QStringLiteral(" "),
        QStringLiteral(" ") + t["Formula"],
    } + weightReportLines(t, "lbEdit", "kgEdit", 4) + QStringList{QStringLiteral(" ")} + heightReportLines(t, false) + QStringList{
        QStringLiteral(" "),
        QStringLiteral(" Body Surface Area = ") + t["BSAftEdit"] + QStringLiteral(" ") + ft2,
        QStringLiteral(" Body Surface Area = ") + t["BSAmEdit"] + QStringLiteral(" ") + m2,
    };
    r.printer = QStringList{
        QStringLiteral("Body Surface Area"),
        QStringLiteral(" "),
        QStringLiteral("  ") + t["Formula"],
        QStringLiteral(" "),
    } + weightReportLines(t, "lbEdit", "kgEdit", 5) + QStringList{QStringLiteral(" ")} + heightReportLines(t, true) + QStringList{
        QStringLiteral(" "),
        QStringLiteral(" Body Surface Area = ") + t["BSAftEdit"] + QStringLiteral(" ") + ft2,
        QStringLiteral(" Body Surface Area = ") + t["BSAmEdit"] + QStringLiteral(" ") + m2,
    };
    r.file = r.printer;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::health
