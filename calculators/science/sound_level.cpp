/*
 * Keeps the fields of a sound-level sheet consistent while the user types. soundTyped is the entry
 * point: it spreads the typed value over its group, updates the typing history in SoundEntries,
 * picks the group to compute, fills it through soundPower, soundDistance or soundLevel, and
 * finally derives the intensity. The formulas work in watts, metres and decibels; conversion to
 * the other units happens in setSoundGroup.
 */
#include "calculators/science/sound_level.h"

#include "core/report.h"

#include <cmath>

namespace velmar::science {

namespace {

// Rows are indexed by SoundGroup. Groups with two fields are padded with SoundFieldCount, which
// the loops must skip because it is no valid index into the name and unit tables.
constexpr SoundField SoundGroupFields[3][4] = {
    {SoundWatts, SoundKilowatts, SoundFieldCount, SoundFieldCount},
    {SoundMeters, SoundKilometers, SoundFeet, SoundYards},
    {SoundDecibels, SoundBels, SoundFieldCount, SoundFieldCount},
};

// An empty value counts as not positive, so callers may dereference after this check.
bool soundPositive(Number n)
{
    return n && *n > 0;
}

// Every field of a group from the value in its first unit.
void setSoundGroup(Sheet &s, SoundGroup g, Number base)
{
    for (SoundField f : SoundGroupFields[int(g)])
        if (f != SoundFieldCount)
            s.set(SoundFieldNames[f], base / SoundBaseUnits[f]);
}

// One typed field is enough for the whole group to count as entered.
bool soundEntered(const Sheet &s, SoundGroup g)
{
    for (SoundField f : SoundGroupFields[int(g)])
        if (f != SoundFieldCount && s.isTyped(QString::fromLatin1(SoundFieldNames[f])))
            return true;
    return false;
}

// The group to compute after the user typed into `typed`, or -1.
int soundGroupToCompute(const Sheet &s, const SoundEntries &e, int typed)
{
    // Two slots suffice, as the loop leaves out the typed group from three.
    int others[2];
    int count = 0;
    for (int g = 0; g < 3; ++g)
        if (g != typed && soundEntered(s, SoundGroup(g)))
            others[count++] = g;
    // After typing power, distance and then level, before is distance, so power is returned and
    // recomputed.
    if (count == 2)   // all three entered: the one entered longest ago follows the others
        return others[0] == e.before ? others[1] : others[0];
    // The group indices 0, 1 and 2 add up to 3, so with distance (1) typed and power (0) entered,
    // 3 - 1 - 0 = 2 selects the level.
    if (count == 1)
        return 3 - typed - others[0];
    return -1;
}

} // namespace

// Relies on the declaration order of SoundField, where each group's fields stand together.
SoundGroup soundGroupOf(SoundField field)
{
    return field <= SoundKilowatts ? SoundGroup::Power : field <= SoundYards ? SoundGroup::Distance : SoundGroup::Level;
}

Number soundLevel(Number watts, Number meters)
{
    if (!soundPositive(watts) || !soundPositive(meters))
        return {};
    // For 1 W at 1 m this is 10 x log10(1 / (12.566 x 10^-12)), about 109 dB.
    return 10 * std::log10(*watts / (*meters * *meters * FourPi * ReferenceIntensity));
}

Number soundDistance(Number watts, Number decibels)
{
    // Just an absent level is refused; 0 dB and negative levels are valid input to the power of
    // ten.
    if (!soundPositive(watts) || !decibels)
        return {};
    return std::sqrt(*watts / (std::pow(10.0L, *decibels / 10) * FourPi * ReferenceIntensity));
}

Number soundPower(Number meters, Number decibels)
{
    if (!soundPositive(meters) || !decibels)
        return {};
    return std::pow(10.0L, *decibels / 10) * FourPi * *meters * *meters * ReferenceIntensity;
}

void soundTyped(Sheet &s, SoundEntries &e, SoundField field)
{
    const int group = int(soundGroupOf(field));
    setSoundGroup(s, SoundGroup(group), s[SoundFieldNames[field]] * SoundBaseUnits[field]);
    // Further keystrokes in the same group leave the history alone; otherwise before would become
    // equal to last and the older group would be lost.
    if (e.last != group) {
        e.before = e.last;
        e.last = group;
    }
    // The user has taken over the group that was computed, so the step below must not empty it.
    if (e.computed == group)
        e.computed = -1;

    const int target = soundGroupToCompute(s, e, group);
    if (target < 0 && e.computed >= 0)
        setSoundGroup(s, SoundGroup(e.computed), Number());   // it needs a group no longer entered
    // Read after the group has been filled or emptied, so these are current and in base units.
    const Number watts = s["WattsEdit"], meters = s["MeterEdit"], decibels = s["DecibelsEdit"];
    switch (target) {
    case int(SoundGroup::Power):
        setSoundGroup(s, SoundGroup::Power, soundPower(meters, decibels));
        break;
    case int(SoundGroup::Distance):
        setSoundGroup(s, SoundGroup::Distance, soundDistance(watts, decibels));
        break;
    case int(SoundGroup::Level):
        setSoundGroup(s, SoundGroup::Level, soundLevel(watts, meters));
        break;
    default:
        break;
    }
    e.computed = target;
    // Read again because the distance itself may just have been computed.
    const Number r = s["MeterEdit"];
    s.set("WattsperMeterEdit", soundPositive(r) ? s["WattsEdit"] / (FourPi * r * r) : Number());
}

Report soundReport(const FieldTexts &t)
{
    auto n = [&t](const char *name) { return reportNumber(t[name]); };
    Report r;
    r.clipboard = {
        " SOUND INTENSITY CALCULATION",
        " ------ Power of Sound ------",
        " Watts, W: " + n("WattsEdit"),
        " Kilowatts, kW: " + n("KilowattsEdit"),
        " ------ Distance from Sound Source ------",
        " Meters: " + n("MeterEdit"),
        " Kilometers: " + n("KilometersEdit"),
        " Feet: " + n("FeetEdit"),
        " Yards: " + n("YardsEdit"),
        " ------ Relative Sound Intensity ------",
        " Decibels, dB: " + n("DecibelsEdit"),
        " bels: " + n("belsEdit"),
        " ------ Sound Intensity ------",
        QString::fromUtf8(" Watts per square meter, W/m\u00b2 : ") + n("WattsperMeterEdit"),
    };
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::science
