#include "calculators/science/sound_level.h"
#include "calculators/science/science_testing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::science;

namespace {

struct Entry {
    SoundField field;
    const char *typed;
};

// The window's sheet after the entries, typed one after another.
Sheet enter(std::initializer_list<Entry> entries, SoundEntries &e)
{
    Sheet s = openingSheet(soundDesign());
    for (const Entry &en : entries)
        typeOn(s, SoundFieldNames[en.field], QString::fromLatin1(en.typed),
               [&e, &en](Sheet &sheet) { soundTyped(sheet, e, en.field); });
    return s;
}
Sheet enter(std::initializer_list<Entry> entries)
{
    SoundEntries e;
    return enter(entries, e);
}

std::string soundLevelShown(const Sheet &s, SoundField f)
{
    return s.text(QString::fromLatin1(SoundFieldNames[f])).toStdString();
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
        {{{SoundWatts, "1"}, {SoundMeters, "1"}},
         {{SoundDecibels, "109.007901"}, {SoundBels, "10.9007901"}, {SoundIntensity, "0.079577"}}},
        {{{SoundWatts, "1"}, {SoundDecibels, "100"}},
         {{SoundMeters, "2.820948"}, {SoundKilometers, "0.002821"}, {SoundFeet, "9.255078"},
          {SoundYards, "3.085026"}, {SoundIntensity, "0.010000"}, {SoundBels, "10.0000000"}}},
        {{{SoundMeters, "10"}, {SoundDecibels, "100"}},
         {{SoundWatts, "12.566371"}, {SoundKilowatts, "0.012566"}, {SoundIntensity, "0.010000"}}},
        {{{SoundKilowatts, "1"}, {SoundMeters, "50"}},   // bc: 105.0285012730...
         {{SoundWatts, "1000.000000"}, {SoundDecibels, "105.028501"}}},
        {{{SoundBels, "10"}, {SoundYards, "10"}},
         {{SoundDecibels, "100.000000"}, {SoundMeters, "9.144000"}, {SoundFeet, "30.000000"},
          {SoundWatts, "10.507086"}}},   // bc: 4*pi*9.144^2*0.01 = 10.5070862...
        // The international foot both ways (GNU units: 1000 ft = 304.8 m; 1 km =
        // 3280.839895 ft = 1093.613298 yd).
        {{{SoundWatts, "1"}, {SoundFeet, "1000"}},
         {{SoundMeters, "304.800000"}, {SoundKilometers, "0.304800"}, {SoundYards, "333.333333"}}},
        {{{SoundWatts, "1"}, {SoundKilometers, "1"}},
         {{SoundMeters, "1000.000000"}, {SoundFeet, "3280.839895"}, {SoundYards, "1093.613298"}}},
        // 0 dB is a level like another: the distance where 1 W falls to it.
        {{{SoundWatts, "1"}, {SoundDecibels, "0"}}, {{SoundMeters, "282094.791774"}}},
    };
    for (const Case &c : cases) {
        const Sheet s = enter(c.entries);
        for (const auto &[field, text] : c.expected)
            EXPECT_EQ(soundLevelShown(s, field), text) << SoundFieldNames[field];
    }
}

TEST(SoundLevel, TheGroupEnteredLongestAgoFollowsTheOthers)
{
    // Power and distance give the level; a level typed then gives the power
    // from the distance and the level.
    SoundEntries e;
    Sheet s = enter({{SoundWatts, "1"}, {SoundMeters, "10"}}, e);
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "89.007901");
    typeOn(s, "DecibelsEdit", "100", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundDecibels); });
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "100");
    EXPECT_EQ(soundLevelShown(s, SoundWatts), "12.566371");
    EXPECT_EQ(soundLevelShown(s, SoundMeters), "10") << "typed last but one: kept";
    // The distance typed again: with the level it is one of the latest two, so
    // the power follows again.
    typeOn(s, "MeterEdit", "1", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundMeters); });
    EXPECT_EQ(soundLevelShown(s, SoundWatts), "0.125664");
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "100");
}

TEST(SoundLevel, AZeroOrEmptyEntryEmptiesOnlyWhatNeedsIt)
{
    SoundEntries e;
    Sheet s = enter({{SoundWatts, "1"}, {SoundMeters, "1"}}, e);
    // A distance of 0 has no level; the power typed stays.
    typeOn(s, "FeetEdit", "0", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundFeet); });
    EXPECT_EQ(soundLevelShown(s, SoundWatts), "1");
    EXPECT_EQ(soundLevelShown(s, SoundMeters), "0.000000");
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "");
    EXPECT_EQ(soundLevelShown(s, SoundIntensity), "");
    // A power of 0 neither.
    typeOn(s, "FeetEdit", "3", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundFeet); });
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "109.785177");   // bc: 10*l(1/(4*pi*0.9144^2*10^-12))/l(10)
    typeOn(s, "WattsEdit", "0", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundWatts); });
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "");
    EXPECT_EQ(soundLevelShown(s, SoundFeet), "3");
    EXPECT_EQ(soundLevelShown(s, SoundIntensity), "0.000000");
    // Deleting the power: one group entered, the level it gave is emptied.
    typeOn(s, "WattsEdit", "1", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundWatts); });
    typeOn(s, "WattsEdit", "", [&e](Sheet &sheet) { soundTyped(sheet, e, SoundWatts); });
    EXPECT_EQ(soundLevelShown(s, SoundDecibels), "");
    EXPECT_EQ(soundLevelShown(s, SoundBels), "");
    EXPECT_EQ(soundLevelShown(s, SoundMeters), "0.914400");
}

TEST(SoundLevel, OutOfRangeEntriesGiveNothing)
{
    for (const Entry &bad : {Entry{SoundWatts, "-1"}, Entry{SoundMeters, "-2"}, Entry{SoundDecibels, "200"},
                             Entry{SoundKilometers, "1e300"}}) {
        SoundEntries e;
        Sheet s = enter({{SoundWatts, "1"}, {SoundMeters, "1"}, {SoundDecibels, "90"}}, e);
        typeOn(s, SoundFieldNames[bad.field], QString::fromLatin1(bad.typed),
               [&e, &bad](Sheet &sheet) { soundTyped(sheet, e, bad.field); });
        EXPECT_EQ(s.state(QString::fromLatin1(SoundFieldNames[bad.field])), FieldState::Invalid) << bad.typed;
        for (int f = 0; f < SoundFieldCount; ++f) {
            const QString text = QString::fromStdString(soundLevelShown(s, SoundField(f)));
            if (soundGroupOf(SoundField(f)) == soundGroupOf(bad.field) && f != bad.field) {
                EXPECT_EQ(text, "") << SoundFieldNames[f] << " after " << bad.typed;
            }
        }
    }
}

TEST(SoundLevel, Report)
{
    FieldTexts t;
    const char *texts[] = {"1", "0.001000", "1.000000", "0.001000", "3.280840",
                           "1.093613", "109.007901", "10.9007901", ""};
    for (int f = 0; f < SoundFieldCount; ++f)
        t.set(SoundFieldNames[f], texts[f]);
    const Report r = soundReport(t);
    const QStringList lines = {" SOUND INTENSITY CALCULATION", " ------ Power of Sound ------", " Watts, W: 1",
                               " Kilowatts, kW: 0.001", " ------ Distance from Sound Source ------",
                               " Meters: 1", " Kilometers: 0.001", " Feet: 3.28084", " Yards: 1.093613",
                               " ------ Relative Sound Intensity ------", " Decibels, dB: 109.007901",
                               " bels: 10.9007901", " ------ Sound Intensity ------",
                               QString::fromUtf8(" Watts per square meter, W/m\u00b2 : ")};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
}

} // namespace
