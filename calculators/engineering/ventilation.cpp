/*
 * Keeps the ventilation sheet consistent while the user types, and turns its texts into a report.
 * A change first updates the fields tied to the one edited, a foot and metre twin or the other air
 * change rates, and then ventilationCalc derives volumes, air flow and fans from the sheet. That
 * order matters because the calculation reads the imperial and metric fields separately, and of
 * the rates only TACperDay. The sheet is the only state the functions share.
 */
#include "calculators/engineering/ventilation.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

#include <algorithm>

namespace velmar::engineering {

namespace {

// The twins in feet and metres (and the fan's cubic feet and metres a minute),
// with the metric value per unit of the imperial one.
struct Twin {
    const char *imperial;
    const char *metric;
    long double factor;
};
constexpr Twin Twins[] = {
    {"LenFt", "LenM", MetersPerFoot},
    {"WidFt", "WidM", MetersPerFoot},
    {"HeiFt", "HeiM", MetersPerFoot},
    {"CFM", "CMM", CubicMetersPerCubicFoot},
};

// Returns the table's own entry, not a copy, because followRate recognises the source rate by its
// address. Null means the field is not a rate.
const AirChangeRate *rateOf(const QString &field)
{
    for (const AirChangeRate &r : AirChangeRates)
        if (field == QLatin1String(r.field))
            return &r;
    return nullptr;
}

// The other rates from the changes per hour.
void followRate(Sheet &s, const AirChangeRate &from)
{
    // Every rate is converted by way of changes per hour, so the table needs one factor per rate
    // rather than one per pair of rates. The source field is skipped and keeps what was typed.
    const Number perHour = s[from.field] * from.perHour;
    for (const AirChangeRate &r : AirChangeRates)
        if (&r != &from)
            s.set(r.field, perHour / r.perHour);
}

} // namespace

void ventilationKeyUp(Sheet &s, const QString &field)
{
    for (const Twin &t : Twins) {
        if (field == QLatin1String(t.imperial))
            s.set(t.metric, s[t.imperial] * t.factor);
        else if (field == QLatin1String(t.metric))
            s.set(t.imperial, s[t.metric] / t.factor);
    }
    // Runs for every field, so one without a twin still refreshes the results.
    ventilationCalc(s);
}

void airChangeRateKeyUp(Sheet &s, const QString &field)
{
    if (const AirChangeRate *r = rateOf(field))
        followRate(s, *r);
    ventilationCalc(s);
}

// Moves a rate by direction times its own step. An empty rate counts as 0, and the result is held
// between 0 and the rate's maximum, so stepping down from empty gives 0. A field that is not a
// rate changes nothing.
void stepAirChangeRate(Sheet &s, const QString &field, int direction)
{
    const AirChangeRate *r = rateOf(field);
    if (!r)
        return;
    const long double stepped = s[field].valueOr(0) + direction * r->step;
    s.set(field, std::clamp(stepped, 0.0L, r->most));
    // Reads the field back from the sheet, so the stepped value has to be set first.
    followRate(s, *r);
    ventilationCalc(s);
}

void ventilationCalc(Sheet &s)
{
    // A triangular section has half the area of the rectangle with the same base and height.
    const Number shape = s.index("CSGroup") == 1 ? 0.5L : 1;
    s.set("VolFt", s["LenFt"] * (s["HeiFt"] * s["WidFt"] * shape));
    s.set("VolM", s["LenM"] * (s["HeiM"] * s["WidM"] * shape));
    const Number perDay = s["TACperDay"], cfm = s["CFM"];
    // One complete change at the target rate; no rate, no time.
    s.set("TCAC", 60 / (perDay / 24));
    // Uses the volumes set just above. For example, 12000 ft³ at 48 changes a day is 48 x 12000 /
    // 24 = 24000 ft³ per hour, and one change takes 60 / 2 = 30 minutes.
    const Number cubicFeet = perDay * s["VolFt"] / 24, cubicMeters = perDay * s["VolM"] / 24;
    s.set("VACperHrCFt", cubicFeet);
    s.set("VACperHrCM", cubicMeters);
    // Without a fan rating there is no number of fans.
    s.set("NAHR", cubicFeet / 60 / cfm);
    s.set("SAHReqCFt", cubicFeet / 60);
    s.set("SAHReqCM", cubicMeters / 60);
}

// Only 1 selects the triangle; any other index gets the rectangular wording.
WidthTexts widthTexts(int crossSection)
{
    if (crossSection == 1)
        return {"Base in feet, ft.:", "Base in meters, m:", "Space to Ventilate - Triangular Cross Section ",
                "Enter base length of triangle for space to ventilate in feet",
                "Enter base length of triangle for space to ventilate in meters"};
    return {"Width in feet, ft.:", "Width in meters, m:", " Space to Ventilate - Rectangular Cross Section ",
            "Enter width of space to ventilate in feet", "Enter width of space to ventilate in meters"};
}

// Changes labels, caption and hints only. The halved area comes from ventilationCalc, which reads
// CSGroup itself.
void crossSectionWording(Sheet &s)
{
    const WidthTexts t = widthTexts(s.index("CSGroup"));
    s.setText("WidFtLabel", QString::fromUtf8(t.feetLabel));
    s.setText("WidMLabel", QString::fromUtf8(t.meterLabel));
    s.setText("GroupBox1", QString::fromUtf8(t.groupCaption));
    s.setHint("WidFt", QString::fromUtf8(t.feetHint));
    s.setHint("WidM", QString::fromUtf8(t.meterHint));
}

Report ventilationReport(const FieldTexts &t)
{
    auto n = [&t](const char *name) { return reportNumber(t[name]); };
    const QString section = QString::fromLatin1(CrossSectionItems[t["CSGroupTriangular"] == QLatin1String("1") ? 1 : 0]);
    Report r;
    // Every line is written whether or not its field holds a number, so the report's lines keep
    // their positions.
    r.clipboard = {
        " VENTILATION",
        " ",
        " Cross Section of Ventilated Area: " + section,
        " --- Target Air Changes ---",
        " Per Hour: " + n("TACperHr"),
        " Per Minute: " + n("TACperMin"),
        " Per Day: " + n("TACperDay"),
        " --- Area to Ventilate ---",
        " Length in feet, ft.: " + n("LenFt"),
        " Length in meters, m: " + n("LenM"),
        " Width in feet, ft.: " + n("WidFt"),
        " Width in meters, m: " + n("WidM"),
        " Height in feet, ft.: " + n("HeiFt"),
        " Height in meters, m: " + n("HeiM"),
        " --- Air Handler (Fan) Rating ---",
        " Cubic feet per minute, ft.\u00b3/min: " + n("CFM"),
        " Cubic meters per minute, m\u00b3/min: " + n("CMM"),
        " --- Air Flow Properties ---",
        " Volume of enclosed area, ft\u00b3.: " + n("VolFt"),
        " Volume of enclosed area, m\u00b3.: " + n("VolM"),
        " Time for complete air change, min: " + n("TCAC"),
        " Volume of air changed per hour, ft\u00b3: " + n("VACperHrCFt"),
        " Volume of air changed per hour, m\u00b3: " + n("VACperHrCM"),
        " Number of  target air handlers (fans) required: " + n("NAHR"),
        " Single air handler (fan) size required, ft\u00b3/min: " + n("SAHReqCFt"),
        " Single air handler (fan) size required, m\u00b3/min: " + n("SAHReqCM"),
    };
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::engineering
