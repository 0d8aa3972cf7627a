#include "calculators/household/body_surface_area.h"

#include "calculators/household/body_measures.h"

#include <cmath>
#include <numbers>

namespace velmar::household {

namespace {
constexpr long double BsaSquareFeetPerSquareMeter = 10.76391L;
constexpr long double BsaSquareMetersPerSquareFoot = 0.09290304L;
constexpr long double BoydMaxArea = 500;
constexpr long double MinArea = 1;
constexpr long double MinSolvedWeight = 25;   // kg
constexpr long double MinSolvedHeight = 100;  // cm
} // namespace

QString bsaFormulaName(int index)
{
    return index >= 0 && index < BsaFormulaCount ? QString::fromLatin1(BsaFormulaNames[index]) : QString();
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

namespace {

// Boyd's weight search: from 50 kg in steps of 10 g toward the target area,
// ending at the first weight within 0.01 m² of it (taking back the last step);
// bounded, so an area that no weight reaches ends with none.
Number boydWeight(long double h, long double target)
{
    long double w = 50;
    for (int step = 0; step < BsaMaxSearchSteps; ++step) {
        const long double a = bodySurfaceArea(BsaFormula::Boyd, h, w);
        if (!(a >= MinArea && a <= BoydMaxArea))
            return {};
        if (std::fabs(a - target) < 0.01L)
            return w;
        w += a > target ? -0.01L : 0.01L;
    }
    return {};
}

// Boyd's height search: coarse steps of 20 cm while far off, 1 mm when near;
// bounded, since a coarse step can jump to and fro over a large target for ever.
Number boydHeight(long double w, long double target)
{
    long double h = 100;
    for (int step = 0; step < BsaMaxSearchSteps; ++step) {
        const long double a = bodySurfaceArea(BsaFormula::Boyd, h, w);
        if (!(a >= MinArea && a <= BoydMaxArea))
            return {};
        const long double off = std::fabs(a - target);
        if (off < 0.01L)
            return h;
        const long double s = off <= 0.2L ? 0.1L : 20;
        h += a > target ? -s : s;
    }
    return {};
}

// The weight of a height and an area; none where no probable body has it.
Number solvedWeight(BsaFormula formula, long double h, long double target)
{
    long double w = 0;
    switch (formula) {
    case BsaFormula::Boyd:
        w = boydWeight(h, target).valueOr(0);
        break;
    case BsaFormula::DuBois:
        w = realPower(target / (0.20247L * std::pow(h / 100, 0.725L)), 1 / 0.425L);
        break;
    case BsaFormula::GehanGeorge:
        w = realPower(target / (0.0235L * std::pow(h, 0.42246L)), 1 / 0.51456L);
        break;
    case BsaFormula::Haycock:
        w = realPower(target / (0.024265L * std::pow(h, 0.3964L)), 1 / 0.5378L);
        break;
    case BsaFormula::Mosteller:
        w = target * target * 3600 / h;
        break;
    }
    return w >= MinSolvedWeight && w <= MostKilograms ? Number(w) : Number();
}

// The height of a weight and an area; none where no probable body has it.
Number solvedHeight(BsaFormula formula, long double w, long double target)
{
    long double h = 0;
    switch (formula) {
    case BsaFormula::Boyd:
        h = boydHeight(w, target).valueOr(0);
        break;
    case BsaFormula::DuBois:
        h = 100 * realPower(target / (0.20247L * std::pow(w, 0.425L)), 1 / 0.725L);
        break;
    case BsaFormula::GehanGeorge:
        h = realPower(target / (0.0235L * std::pow(w, 0.51456L)), 1 / 0.42246L);
        break;
    case BsaFormula::Haycock:
        h = realPower(target / (0.024265L * std::pow(w, 0.5378L)), 1 / 0.3964L);
        break;
    case BsaFormula::Mosteller:
        h = target * target * 3600 / w;
        break;
    }
    return h >= MinSolvedHeight && h <= MostCentimeters ? Number(h) : Number();
}

} // namespace

void bsaRecompute(Sheet &s)
{
    const int index = s.index("Formula");
    const BsaFormula formula = index >= 0 && index < BsaFormulaCount ? BsaFormula(index) : BsaFormula::Boyd;
    const bool height = entered(s, {"FtEdit", "InEdit", "cmEdit"}, "cmEdit");
    const bool weight = entered(s, {"lbEdit", "kgEdit"}, "kgEdit");
    const bool area = entered(s, {"BSAftEdit", "BSAmEdit"}, "BSAmEdit");
    const long double h = s["cmEdit"].valueOr(0);
    const long double w = s["kgEdit"].valueOr(0);
    const long double a = s["BSAmEdit"].valueOr(0);
    bool improbable = false;
    if (height && weight) {
        const long double found = bodySurfaceArea(formula, h, w);
        if (found >= MinArea && std::isfinite(found)) {
            s.set("BSAmEdit", found);
            s.set("BSAftEdit", s["BSAmEdit"] * BsaSquareFeetPerSquareMeter);
        } else {
            improbable = true;
            if (!area)
                emptyComputed(s, {"BSAmEdit", "BSAftEdit"});
        }
    } else if (height && area) {
        const Number kg = solvedWeight(formula, h, a);
        if (kg) {
            s.set("kgEdit", kg);
            s.set("lbEdit", s["kgEdit"] * PoundsPerKilogram);
        } else {
            improbable = true;
            emptyComputed(s, {"kgEdit", "lbEdit"});
        }
    } else if (weight && area) {
        const Number cm = solvedHeight(formula, w, a);
        if (cm) {
            s.set("cmEdit", cm);
            showFeetInches(s);
        } else {
            improbable = true;
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        }
    } else {
        // What an earlier case found from inputs that are gone no longer holds.
        if (!area)
            emptyComputed(s, {"BSAmEdit", "BSAftEdit"});
        if (!height)
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        if (!weight)
            emptyComputed(s, {"kgEdit", "lbEdit"});
    }
    s.setText("Label8", improbable ? QString::fromLatin1(BsaImprobableText) : QString());
}

void bsaKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("BSAftEdit"))
        s.set("BSAmEdit", s["BSAftEdit"] * BsaSquareMetersPerSquareFoot);
    else if (field == QLatin1String("BSAmEdit"))
        s.set("BSAftEdit", s["BSAmEdit"] * BsaSquareFeetPerSquareMeter);
    else if (!heightKeyUp(s, field))
        weightKeyUp(s, field, "lbEdit", "kgEdit");
    bsaRecompute(s);
}

void bsaCleared(Sheet &s)
{
    s.setText("Label8", QString());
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

} // namespace velmar::household
