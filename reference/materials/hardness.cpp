#include "reference/materials/hardness.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

const QString FromWarningText =
    QStringLiteral("Entered value outside allowed range of hardness for hardness units selected.");
const QString ToWarningText = QStringLiteral("Calculated value outside allowed range.");

void fillScaleLists(Sheet &s, bool keepChoices)
{
    const int metal = s.index("MetalTypeCombo");
    QStringList scales;
    if (metal >= 0 && metal < int(hardnessMetals().size()))
        for (const HardnessScale &scale : hardnessMetals()[metal].scales)
            scales.append(QString::fromUtf8(scale.name));
    for (const QString &list : {QStringLiteral("HardFromUnit"), QStringLiteral("HardToUnit")})
        s.setItems(list, scales, keepChoices && s.index(list) >= 0 ? s.index(list) : 0);
}

void showWarnings(Sheet &s, bool shown)
{
    s.setText("FromWarning", shown ? FromWarningText : QString());
    s.setText("ToWarning", shown ? ToWarningText : QString());
}

} // namespace

std::span<const char *const> hardnessMetalNames()
{
    static const std::vector<const char *> names = [] {
        std::vector<const char *> n;
        for (const HardnessMetal &m : hardnessMetals())
            n.push_back(m.name);
        return n;
    }();
    return names;
}

int mostHardnessScales()
{
    std::size_t most = 0;
    for (const HardnessMetal &m : hardnessMetals())
        most = std::max(most, m.scales.size());
    return int(most);
}

long double largestHardnessInput()
{
    long double largest = 0;
    for (const HardnessMetal &m : hardnessMetals())
        for (const HardnessScale &scale : m.scales)
            largest = std::max(largest, scale.inputHigh);
    return largest;
}

void hardnessOpened(Sheet &s)
{
    fillScaleLists(s, true);
}

void metalTypeChosen(Sheet &s)
{
    fillScaleLists(s, false);
    s.set("HardFromEdit", 0);
    s.clear("HardToEdit");
}

void hardnessCalculate(Sheet &s)
{
    showWarnings(s, false);
    const Number x = s["HardFromEdit"];
    if (!x) {
        s.clear("HardToEdit");
        return;
    }
    const HardnessResult r = convertHardness(s.index("MetalTypeCombo"),
                                             s.index("HardFromUnit"),
                                             s.index("HardToUnit"), *x);
    if (r.warning) {
        // No number stands beside the warnings: the last one belongs to another
        // input, and Copy would report it as this one's.
        showWarnings(s, true);
        s.clear("HardToEdit");
        return;
    }
    s.set("HardToEdit", r.value);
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
