#include "calculators/science/sound_level.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;

namespace {

std::string shown(const SoundState &s, SoundField f)
{
    return formatFieldValue(s.value[f], SoundDecimals[f]);
}

struct Entry {
    SoundField field;
    long double value;
};

SoundState enter(std::initializer_list<Entry> entries)
{
    SoundState s;
    for (const Entry &e : entries)
        soundEntry(s, e.field, e.value);
    return s;
}

TEST(SoundLevel, WorkedExamples)
{
    // Independent values from bc -l: 10*l(1/(4*pi*10^-12))/l(10) = 109.0079013612...,
    // sqrt(1/(10^10*4*pi*10^-12)) = 2.8209479177..., 4*pi = 12.5663706143...,
    // 1/(4*pi) = 0.0795774715...; feet and yards from GNU units.
    struct Case {
        std::initializer_list<Entry> entries;
        std::vector<std::pair<SoundField, const char *>> expected;
    };
    const Case cases[] = {
        {{{SoundWatts, 1}, {SoundMeters, 1}},
         {{SoundDecibels, "109.007901"}, {SoundBels, "10.9007901"}, {SoundIntensity, "0.079577"}}},
        {{{SoundWatts, 1}, {SoundDecibels, 100}},
         {{SoundMeters, "2.820948"}, {SoundKilometers, "0.002821"}, {SoundFeet, "9.255078"},
          {SoundYards, "3.085026"}, {SoundIntensity, "0.010000"}, {SoundBels, "10.0000000"}}},
        {{{SoundMeters, 10}, {SoundDecibels, 100}},
         {{SoundWatts, "12.566371"}, {SoundKilowatts, "0.012566"}, {SoundIntensity, "0.010000"}}},
        {{{SoundKilowatts, 1}, {SoundMeters, 50}},   // bc: 105.0285012730...
         {{SoundWatts, "1000.000000"}, {SoundDecibels, "105.028501"}}},
        {{{SoundBels, 10}, {SoundYards, 10}},
         {{SoundDecibels, "100.000000"}, {SoundMeters, "9.144000"}, {SoundFeet, "30.000000"},
          {SoundWatts, "10.507086"}}},   // bc: 4*pi*9.144^2*0.01 = 10.5070862...
        // The international foot both ways (GNU units: 1000 ft = 304.8 m; 1 km =
        // 3280.839895 ft = 1093.613298 yd); the survey foot gave 304.800610 m.
        {{{SoundWatts, 1}, {SoundFeet, 1000}},
         {{SoundMeters, "304.800000"}, {SoundKilometers, "0.304800"}, {SoundYards, "333.333333"}}},
        {{{SoundWatts, 1}, {SoundKilometers, 1}},
         {{SoundMeters, "1000.000000"}, {SoundFeet, "3280.839895"}, {SoundYards, "1093.613298"}}},
        {{{SoundWatts, 1}, {SoundMeters, 1000}},
         {{SoundFeet, "3280.839895"}, {SoundYards, "1093.613298"}}},
    };
    for (const Case &c : cases) {
        const SoundState s = enter(c.entries);
        for (const auto &[field, text] : c.expected)
            EXPECT_EQ(shown(s, field), text) << SoundFieldNames[field];
    }
}

TEST(SoundLevel, PowerAndDistanceOverrideATypedLevel)
{
    SoundState s = enter({{SoundWatts, 1}, {SoundMeters, 1}, {SoundDecibels, 50}});
    EXPECT_EQ(shown(s, SoundDecibels), "109.007901");
}

TEST(SoundLevel, ZeroEntryClearsEverything)
{
    SoundState s = enter({{SoundWatts, 1}, {SoundMeters, 1}});
    const SoundOutcome o = soundEntry(s, SoundFeet, 0);
    EXPECT_TRUE(o.cleared);
    for (int f = 0; f < SoundFieldCount; ++f)
        EXPECT_EQ(s.value[f], 0) << SoundFieldNames[f];
    EXPECT_FALSE(s.powerEntered || s.distanceEntered || s.levelEntered);
    // One group alone computes nothing.
    soundEntry(s, SoundWatts, 5);
    EXPECT_EQ(shown(s, SoundDecibels), "0.000000");
}

TEST(SoundLevel, UndefinedResultsAreEmptiedWithAReason)
{
    struct Case {
        std::initializer_list<Entry> entries;
        SoundField emptied;
        const char *problem;
    };
    const Case cases[] = {
        // 0.000001 ft shows 0.000000 m: no level at distance 0
        {{{SoundWatts, 1}, {SoundFeet, 0.000001L}}, SoundDecibels, "The distance in meters must be greater than zero."},
        {{{SoundWatts, -1}, {SoundMeters, 1}}, SoundDecibels, "The sound power must be greater than zero."},
        {{{SoundWatts, -1}, {SoundDecibels, 90}}, SoundMeters, "The sound power must be greater than zero."},
        // A negative distance has no level and no power.
        {{{SoundWatts, 1}, {SoundMeters, -2}}, SoundDecibels, "The distance in meters must be greater than zero."},
        {{{SoundMeters, -2}, {SoundDecibels, 90}}, SoundWatts, "The distance in meters must be greater than zero."},
        {{{SoundDecibels, 90}, {SoundFeet, -10}}, SoundWatts, "The distance in meters must be greater than zero."},
    };
    for (const Case &c : cases) {
        SoundState s;
        SoundOutcome last;
        for (const Entry &e : c.entries)
            last = soundEntry(s, e.field, e.value);
        EXPECT_EQ(last.problem, c.problem);
        EXPECT_TRUE(std::isnan(s.value[c.emptied])) << SoundFieldNames[c.emptied];
        EXPECT_TRUE(std::isnan(s.value[SoundIntensity]));
    }
}

TEST(SoundLevel, Report)
{
    FieldTexts t;
    const char *texts[] = {"1.000000", "0.001000", "1.000000", "0.001000", "3.280840",
                           "1.093613", "109.007901", "10.9007901", "0.079577"};
    for (int f = 0; f < SoundFieldCount; ++f)
        t.set(SoundFieldNames[f], texts[f]);
    const Report r = soundReport(t);
    const QStringList lines = {" SOUND INTENSITY CALCULATION", " ------ Power of Sound ------", " Watts, W: 1",
                               " Kilowatts, kW: 0.001", " ------ Distance from Sound Source ------",
                               " Meters: 1", " Kilometers: 0.001", " Feet: 3.28084", " Yards: 1.093613",
                               " ------ Relative Sound Intensity ------", " Decibels, dB: 109.007901",
                               " bels: 10.9007901", " ------ Sound Intensity ------",
                               QString::fromUtf8(" Watts per square meter, W/m\u00b2 : 0.079577")};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
}

} // namespace
