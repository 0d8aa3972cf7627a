#include "calculators/engineering/mixed_densities.h"

#include "platform/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar::engineering {

namespace {

QString totalText(double total)
{
    return "Total of percent concentrations should equal 100 and now equals "
           + QString::fromStdString(formatGeneral(total, 15, userDecimalSeparator())) + " percent.";
}

bool inPercentRange(double q)
{
    return q >= 0 && q <= 1;
}

// Round to the nearest whole number, halves to even.
double roundHalfEven(double v)
{
    return std::nearbyint(v);
}

} // namespace

PercentStatus percentStatus(long double percent1, long double percent2)
{
    const double q1 = double(percent1) / 100, q2 = double(percent2) / 100;
    const double total = (q1 + q2) * 100;
    // Percentages outside 0..100 are an error however they add up.
    const bool valid = inPercentRange(q1) && inPercentRange(q2);
    PercentStatus s;
    const double k1 = roundHalfEven(std::trunc(q1 * 100000) * 0.1);
    const double k2 = roundHalfEven(std::trunc(q2 * 100000) * 0.1);
    s.fieldsGreen = valid && k1 + k2 == 10000;
    if (q1 >= 0 && q2 >= 0)
        s.text = totalText(total);
    else
        s.text = QString::fromLatin1(MixDenNegative);
    s.green = false;
    if (valid && 99.99 < total && total < 100.01) {
        s.text = totalText(total);
        s.green = true;
    }
    return s;
}

namespace {

bool keyedInto(const Sheet &s, std::initializer_list<const char *> fields)
{
    for (const char *f : fields) {
        const FieldState state = s.state(QString::fromLatin1(f));
        if (state == FieldState::Typed || state == FieldState::Invalid)
            return true;
    }
    return false;
}

bool notZero(Number v)
{
    return v && *v != 0;
}

} // namespace

bool mixtureBetweenDensities(const Sheet &s)
{
    const long double d1 = *s["Den1Edit"], d2 = *s["Den2Edit"], m = *s["ComDenEdit"];
    if (s.state("ComDenEdit") == FieldState::Computed || d1 == 0 || d2 == 0 || m == 0)
        return true;
    return std::min(d1, d2) <= m && m <= std::max(d1, d2);
}

PercentStatus mixedDensitiesStatus(const Sheet &s)
{
    // An empty percentage adds nothing to the total.
    return percentStatus(s["Per1Edit"].valueOr(0), s["Per2Edit"].valueOr(0));
}

void showPercentStatus(Sheet &s)
{
    const PercentStatus status = mixedDensitiesStatus(s);
    s.setText("Label13", status.text);
    s.setColour("Label13", status.green ? design::Colour::Green : design::Colour::Red);
    for (const char *name : {"ConcGroup", "Per1Edit", "Per2Edit"})
        s.setColour(QString::fromLatin1(name), status.fieldsGreen ? design::Colour::Green : design::Colour::Red);
}

QString mixedDensitiesKeyUp(Sheet &s)
{
    const Number D1 = s["Den1Edit"], D2 = s["Den2Edit"], M = s["ComDenEdit"];
    const Number p1 = s["Per1Edit"] / 100, p2 = s["Per2Edit"] / 100;
    const bool densityKeyed = keyedInto(s, {"Den1Edit", "Den2Edit"});
    const bool percentKeyed = keyedInto(s, {"Per1Edit", "Per2Edit"});
    const bool mixtureKeyed = keyedInto(s, {"ComDenEdit"});
    const Number total = (p1 + p2) * 100;
    const bool totalNearHundred = total && 99.99L < *total && *total < 100.01L;
    const bool percentsValid = p1 && p2 && *p1 >= 0 && *p1 <= 1 && *p2 >= 0 && *p2 <= 1;
    QString message;
    bool percentsFollow = false;
    if (notZero(D1) && notZero(D2) && notZero(p1) && notZero(p2) && densityKeyed && percentKeyed && percentsValid
        && totalNearHundred) {
        // The mixture from the concentrations: the volumes add up.
        s.set("ComDenEdit", 1 / (p1 / D1 + p2 / D2));
    } else if (notZero(D1) && notZero(D2) && notZero(M) && densityKeyed && mixtureKeyed) {
        // The concentrations from the mixture, the denser material's first
        // (equal densities leave them open).
        percentsFollow = *D1 != *D2;
        if (*D1 > *D2) {
            s.set("Per1Edit", (D1 * D2 / M - D1) / (D2 - D1) * 100);
            s.set("Per2Edit", 100 - s["Per1Edit"]);
        } else if (*D2 > *D1) {
            s.set("Per2Edit", (D1 * D2 / M - D2) / (D1 - D2) * 100);
            s.set("Per1Edit", 100 - s["Per2Edit"]);
        }
    } else {
        // No mixture density follows from what was typed: a figure from values
        // no longer there goes, the start (0) stays.
        if (!mixtureKeyed && !(M && *M == 0))
            s.set("ComDenEdit", Number());
        if (notZero(p1) && notZero(p2) && notZero(M) && percentKeyed && mixtureKeyed)
            message = QString::fromLatin1(MixDenInfinite);
    }
    // Concentrations the window found from a mixture no longer there go (the
    // start, 0, stays).
    if (!percentsFollow && !percentKeyed)
        for (const char *name : {"Per1Edit", "Per2Edit"})
            if (s.state(QString::fromLatin1(name)) == FieldState::Computed)
                s.set(name, Number());
    showPercentStatus(s);
    return message;
}

void mixedDensitiesUnitKeyUp(Sheet &s)
{
    const QString typed = s.typingField();
    const QString unit = s.text(typed);
    for (const char *name : {"Den1Unit", "Den2Unit", "DenComUnit"})
        if (typed != QLatin1String(name))
            s.setText(QString::fromLatin1(name), unit);
}

void mixedDensitiesClear(Sheet &s)
{
    for (const char *name : {"Den1Unit", "Den2Unit", "DenComUnit"})
        s.setText(QString::fromLatin1(name), QString());
    s.setText("Label13", QString::fromLatin1(MixDenStartStatus));
    for (const char *name : {"Label13", "ConcGroup", "Per1Edit", "Per2Edit"})
        s.setColour(QString::fromLatin1(name), design::Colour::Red);
}

Report mixedDensitiesReport(const FieldTexts &t)
{
    Report r;
    r.clipboard = {" MIXED DENSITIES",
                        " Density of Material No. 1 = " + t["Den1Edit"] + " " + t["Den1Unit"],
                        " Density of Material No. 2 = " + t["Den2Edit"] + " " + t["Den2Unit"],
                        " Concentration of Material No. 1 = " + t["Per1Edit"] + "%",
                        " Concentration of Material No. 2 = " + t["Per2Edit"] + "%",
                        " Density of Mixture = " + t["ComDenEdit"] + " " + t["DenComUnit"]};
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
