#include "calculators/engineering/ventilation.h"

#include <algorithm>
#include <cmath>

namespace velmar::engineering {

Ventilation::Ventilation()
    : m_f{{"LenFt", 1},       {"LenM", 3},          {"WidFt", 1},        {"WidM", 3},     {"HeiFt", 1},
          {"HeiM", 3},        {"TACperHr", 2},      {"TACperMin", 2},    {"TACperDay", 1}, {"CFM", 0},
          {"CMM", 2},         {"VolFt", 1},         {"VolM", 3},         {"TCAC", 1},     {"VACperHrCFt", 1},
          {"VACperHrCM", 2},  {"NAHR", 2},          {"SAHReqCFt", 1},    {"SAHReqCM", 2}}
{
}

namespace {

QString twinOf(const QString &name)
{
    if (name.endsWith(QLatin1String("Ft")))
        return name.chopped(2) + QLatin1Char('M');
    return name.chopped(1) + QLatin1String("Ft");
}

} // namespace

namespace {

constexpr const char *VentilationFeetFields[3] = {"LenFt", "WidFt", "HeiFt"};
constexpr const char *VentilationMeterFields[3] = {"LenM", "WidM", "HeiM"};

int ventilationDimension(const QString &name)
{
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(VentilationFeetFields[i]) || name == QLatin1String(VentilationMeterFields[i]))
            return i;
    return -1;
}

// Whether a field showing `shown` with `decimals` places shows `exact`.
bool fieldShows(long double shown, long double exact, int decimals)
{
    const long double halfStep = 0.5L * std::pow(10.0L, -decimals);
    return std::fabs(shown - exact) <= halfStep * (1 + 1e-9L) + 1e-12L * std::fabs(exact);
}

} // namespace

bool Ventilation::exactFeet(long double (&feet)[3]) const
{
    for (int i = 0; i < 3; ++i) {
        const QString ft = QString::fromLatin1(VentilationFeetFields[i]), m = QString::fromLatin1(VentilationMeterFields[i]);
        if (!fieldShows(m_f[ft], m_feet[i], m_f.decimals(ft)) || !fieldShows(m_f[m], m_feet[i] * MetersPerFoot, m_f.decimals(m)))
            return false;
        feet[i] = m_feet[i];
    }
    return true;
}

void Ventilation::feetKeyUp(const QString &feetField, long double typed)
{
    if (const int i = ventilationDimension(feetField); i >= 0)
        m_feet[i] = typed;
    m_f.setTyped(feetField, typed);
    m_f.set(twinOf(feetField), typed * MetersPerFoot);
    CalcAirFlow();
}

void Ventilation::metersKeyUp(const QString &meterField, long double typed)
{
    if (const int i = ventilationDimension(meterField); i >= 0)
        m_feet[i] = typed / MetersPerFoot;
    m_f.setTyped(meterField, typed);
    m_f.set(twinOf(meterField), typed / MetersPerFoot);
    CalcAirFlow();
}

void Ventilation::CFMKeyUp(long double typed)
{
    m_f.setTyped("CFM", typed);
    m_f.set("CMM", typed * CubicMetersPerCubicFoot);
    CalcAirFlow();
}

void Ventilation::CMMKeyUp(long double typed)
{
    m_f.setTyped("CMM", typed);
    m_f.set("CFM", typed / CubicMetersPerCubicFoot);
    CalcAirFlow();
}

void Ventilation::setRate(const char *name, long double v, long double max)
{
    m_f.set(name, std::clamp(v == v ? v : 0, 0.0L, max));
}

void Ventilation::TACperHrKeyUp(long double typed)
{
    m_f.setTyped("TACperHr", typed);
    setRate("TACperHr", typed, MaxChangesPerHour);
    const long double perHour = m_f["TACperHr"];
    setRate("TACperMin", perHour / 60, MaxChangesPerMinute);
    setRate("TACperDay", perHour * 24, MaxChangesPerDay);
    CalcAirFlow();
}

void Ventilation::TACperMinKeyUp(long double typed)
{
    m_f.setTyped("TACperMin", typed);
    setRate("TACperMin", typed, MaxChangesPerMinute);
    const long double perMinute = m_f["TACperMin"];
    setRate("TACperHr", perMinute * 60, MaxChangesPerHour);
    setRate("TACperDay", perMinute * 60 * 24, MaxChangesPerDay);
    CalcAirFlow();
}

void Ventilation::TACperDayKeyUp(long double typed)
{
    m_f.setTyped("TACperDay", typed);
    setRate("TACperDay", typed, MaxChangesPerDay);
    const long double perDay = m_f["TACperDay"];
    setRate("TACperHr", perDay / 24, MaxChangesPerHour);
    setRate("TACperMin", perDay / 24 / 60, MaxChangesPerMinute);
    CalcAirFlow();
}

void Ventilation::CalcAirFlow()
{
    const long double shape = m_section == CrossSection::Square ? 1 : 0.5L;
    long double feet[3];
    if (exactFeet(feet)) {
        const long double cubicFeet = feet[0] * feet[1] * feet[2] * shape;
        m_f.set("VolFt", cubicFeet);
        m_f.set("VolM", cubicFeet * CubicMetersPerCubicFoot);
    } else {
        // Fields set otherwise (Clear): each volume from its own fields.
        m_f.set("VolFt", m_f["LenFt"] * m_f["WidFt"] * m_f["HeiFt"] * shape);
        m_f.set("VolM", m_f["LenM"] * m_f["WidM"] * m_f["HeiM"] * shape);
    }
    const long double perDay = m_f["TACperDay"], cfm = m_f["CFM"];
    const bool rated = perDay != 0 && cfm != 0;
    m_f.set("TCAC", rated ? 60 / (perDay / 24) : 0);
    m_f.set("VACperHrCFt", perDay * m_f["VolFt"] / 24);
    m_f.set("VACperHrCM", perDay * m_f["VolM"] / 24);
    m_f.set("NAHR", rated ? m_f["VACperHrCFt"] / 60 / cfm : 0);
    m_f.set("SAHReqCFt", m_f["VACperHrCFt"] / 60);
    m_f.set("SAHReqCM", m_f["VACperHrCM"] / 60);
}

Ventilation::WidthTexts Ventilation::widthTexts(CrossSection s)
{
    if (s == CrossSection::Square)
        return {"Width in feet, ft.:", "Width in meters, m:", " Space to Ventilate - Rectangular Cross Section ",
                "Enter width of space to ventilate in feet", "Enter width of space to ventilate in meters"};
    return {"Base in feet, ft.:", "Base in meters, m:", "Space to Ventilate - Triangular Cross Section ",
            "Enter base length of triangle for space to ventilate in feet",
            "Enter base length of triangle for space to ventilate in meters"};
}

Report ventilationReport(const FieldTexts &t)
{
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    Report r;
    r.clipboard = {
        " VENTILATION",
        " ",
        " Cross Section of Ventilated Area: " + t["CSGroup"],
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
