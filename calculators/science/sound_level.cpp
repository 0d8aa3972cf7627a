#include "calculators/science/sound_level.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace {

// The international foot and yard (0.3048 m, 0.9144 m exactly).
constexpr long double SoundMetersPerFoot = 0.3048L;
constexpr long double SoundMetersPerYard = 0.9144L;
constexpr long double FeetPerMeter = 1 / SoundMetersPerFoot;
constexpr long double YardsPerMeter = 1 / SoundMetersPerYard;

const char *const NoDistance = "The distance in meters must be greater than zero.";
const char *const NoPower = "The sound power must be greater than zero.";

constexpr long double Empty = std::numeric_limits<long double>::quiet_NaN();

void set(SoundState &s, SoundField f, long double v)
{
    s.value[f] = shownAs(v, SoundDecimals[f]);
}

void setDistances(SoundState &s, long double d)
{
    set(s, SoundMeters, d);
    set(s, SoundKilometers, d / 1000);
    set(s, SoundFeet, d * FeetPerMeter);
    set(s, SoundYards, d * YardsPerMeter);
}

long double intensity(long double w, long double r)
{
    return w / (FourPi * r * r);
}

} // namespace

void soundClear(SoundState &s)
{
    s = SoundState{};
}

SoundOutcome soundEntry(SoundState &s, SoundField field, long double v)
{
    if (v == 0) {
        soundClear(s);
        return {true, {}};
    }
    s.value[field] = v;
    switch (field) {
    case SoundWatts:
        s.powerEntered = true;
        set(s, SoundKilowatts, v * 0.001L);
        break;
    case SoundKilowatts:
        s.powerEntered = true;
        set(s, SoundWatts, v * 1000);
        break;
    case SoundMeters:
        s.distanceEntered = true;
        set(s, SoundKilometers, v * 0.001L);
        set(s, SoundFeet, v * FeetPerMeter);
        set(s, SoundYards, v * YardsPerMeter);
        break;
    case SoundFeet:
        s.distanceEntered = true;
        set(s, SoundMeters, v * SoundMetersPerFoot);
        set(s, SoundKilometers, v * SoundMetersPerFoot / 1000);
        set(s, SoundYards, v / 3);
        break;
    case SoundKilometers:
        s.distanceEntered = true;
        set(s, SoundMeters, v * 1000);
        set(s, SoundFeet, v * 1000 * FeetPerMeter);
        set(s, SoundYards, v * 1000 * YardsPerMeter);
        break;
    case SoundYards:
        s.distanceEntered = true;
        set(s, SoundMeters, v * SoundMetersPerYard);
        set(s, SoundKilometers, v * SoundMetersPerYard / 1000);
        set(s, SoundFeet, v * 3);
        break;
    case SoundDecibels:
        s.levelEntered = true;
        set(s, SoundBels, v * 0.1L);
        break;
    case SoundBels:
        s.levelEntered = true;
        set(s, SoundDecibels, v * 10);
        break;
    default:
        return {};
    }
    return soundCalculate(s);
}

SoundOutcome soundCalculate(SoundState &s)
{
    const long double w = s.value[SoundWatts];
    const long double r = s.value[SoundMeters];
    const long double level = s.value[SoundDecibels];
    if (s.powerEntered && s.distanceEntered) {
        if (w == 0) {
            set(s, SoundDecibels, 0);
            set(s, SoundBels, 0);
            set(s, SoundIntensity, 0);
            return {};
        }
        if (!(r > 0) || w < 0) {
            s.value[SoundDecibels] = s.value[SoundBels] = s.value[SoundIntensity] = Empty;
            return {false, !(r > 0) ? NoDistance : NoPower};
        }
        set(s, SoundDecibels, 10 * std::log10(w / (r * r * FourPi * ReferenceIntensity)));
        set(s, SoundBels, s.value[SoundDecibels] * 0.1L);
        set(s, SoundIntensity, intensity(w, r));
    } else if (s.powerEntered && s.levelEntered) {
        if (level == 0 || s.value[SoundBels] == 0 || w == 0) {
            setDistances(s, 0);
            set(s, SoundIntensity, 0);
            return {};
        }
        if (w < 0) {
            for (SoundField f : {SoundMeters, SoundKilometers, SoundFeet, SoundYards, SoundIntensity})
                s.value[f] = Empty;
            return {false, NoPower};
        }
        setDistances(s, std::sqrt(w / (std::pow(10.0L, level / 10) * FourPi * ReferenceIntensity)));
        const long double shownR = s.value[SoundMeters];
        if (shownR != 0)
            set(s, SoundIntensity, intensity(w, shownR));
        else
            s.value[SoundIntensity] = Empty;
    } else if (s.distanceEntered && s.levelEntered) {
        if (level == 0) {
            set(s, SoundWatts, 0);
            set(s, SoundKilowatts, 0);
            set(s, SoundIntensity, 0);
            return {};
        }
        if (!(r > 0)) {
            for (SoundField f : {SoundWatts, SoundKilowatts, SoundIntensity})
                s.value[f] = Empty;
            return {false, NoDistance};
        }
        const long double p = std::pow(10.0L, level / 10) * FourPi * r * r * ReferenceIntensity;
        set(s, SoundWatts, p);
        set(s, SoundKilowatts, p / 1000);
        set(s, SoundIntensity, intensity(s.value[SoundWatts], r));
    }
    return {};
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

} // namespace velmar
