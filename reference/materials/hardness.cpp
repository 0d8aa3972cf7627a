#include "reference/materials/hardness.h"

#include <cmath>

namespace velmar::materials {

bool referenceValue(const HardnessScale &s, long double x, long double &value)
{
    switch (s.formula) {
    case HardnessFormula::Reference:
        value = x;
        return true;
    case HardnessFormula::Sum:
        if (s.cInv != 0 && x == 0)
            return false;
        value = s.c0 + s.c1 * x + s.c2 * x * x + s.c3 * x * x * x + (s.cInv != 0 ? s.cInv / x : 0);
        return std::isfinite(value);
    case HardnessFormula::Reciprocal: {
        const long double d = s.c0 + s.c1 * x + s.c2 * x * x + s.c3 * x * x * x;
        if (!(d > 0))
            return false;
        value = 1 / d;
        return std::isfinite(value);
    }
    }
    return false;
}

HardnessResult searchScale(const HardnessScale &s, long double v)
{
    for (int n = 0; n <= MaxHardnessSearchSteps; ++n) {
        const long double y = s.searchStart + n * s.step;
        if (s.hasResultRange && y > s.resultHigh)
            return {.warning = true};
        long double r = 0;
        if (!referenceValue(s, y, r))
            return {.warning = true};   // past the end of the fitted formula
        if (r >= v) {
            if (s.hasResultRange && y < s.resultLow)
                return {.warning = true};
            // The first candidate already lies above v: v is below the scale
            // when the grid value before it would reach v as well (or the
            // formula ends there), not merely within the step up to the start.
            long double before = 0;
            if (n == 0 && r > v && (!referenceValue(s, y - s.step, before) || before >= v))
                return {.warning = true};
            return {.warning = false, .value = y};
        }
    }
    return {.warning = true};
}

HardnessResult convertHardness(int metal, int from, int to, long double x)
{
    const auto metals = hardnessMetals();
    if (metal < 0 || metal >= int(metals.size()))
        return {.warning = true};
    const auto scales = metals[metal].scales;
    if (from < 0 || to < 0 || from >= int(scales.size()) || to >= int(scales.size()))
        return {.warning = true};
    if (from == to)
        return {.warning = false, .value = x};
    const HardnessScale &f = scales[from];
    const HardnessScale &t = scales[to];
    long double v = 0;
    if (x < f.inputLow || x > f.inputHigh || !referenceValue(f, x, v))
        return {.warning = true};
    if (t.formula == HardnessFormula::Reference) {
        if (t.hasResultRange && (v < t.resultLow || v > t.resultHigh))
            return {.warning = true};
        return {.warning = false, .value = v};
    }
    return searchScale(t, v);
}

Report hardnessReport(const FieldTexts &t)
{
    const QStringList lines = {
        QStringLiteral(" METAL HARDNESS"),
        QStringLiteral(" Metal Type: ") + t["MetalTypeCombo"],
        QStringLiteral(" ------- "),
        QStringLiteral(" ") + t["HardFromEdit"] + QStringLiteral(" ") + t["HardFromUnit"],
        QStringLiteral(" Converts To"),
        QStringLiteral(" ") + t["HardToEdit"] + QStringLiteral(" ") + t["HardToUnit"],
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::materials
