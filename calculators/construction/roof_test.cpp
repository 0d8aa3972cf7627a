#include "calculators/construction/roof.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::construction;

namespace {

struct RoofKey {
    const char *field;
    const char *text;
};

// The window's sheet and the groups entered.
struct Roof {
    Sheet sheet = designSheet(roofDesign());
    RoofEntries entries;
};

// Types the texts one after the other, each followed by its key release; the
// result of the last.
bool typeIn(Roof &roof, const std::vector<RoofKey> &keys)
{
    bool ok = true;
    for (const RoofKey &k : keys) {
        const QString name = QString::fromLatin1(k.field);
        roof.sheet.type(name, QString::fromLatin1(k.text));
        roof.sheet.typing(name);
        ok = roofKeyUp(roof.sheet, roof.entries, name);
        roof.sheet.typing(QString());
    }
    return ok;
}

std::string shown(const Roof &roof, const char *name)
{
    return roof.sheet.text(QString::fromLatin1(name)).toStdString();
}

TEST(Roof, PitchAnglesAgreeWithBc)
{
    // bc -l: a(6/12)*180/pi = 26.565051177, a(4/12) = 18.434948823; 12 in 12 is 45.
    struct Case {
        long double rise, run, degrees;
    };
    for (const Case &c : {Case{6, 12, 26.565051177L}, Case{12, 12, 45}, Case{4, 12, 18.434948823L}})
        EXPECT_NEAR(double(roofAngle(c.rise, c.run)), double(c.degrees), 1e-9) << double(c.rise) << " in 12";
}

TEST(Roof, WorkedExamples)
{
    struct Case {
        const char *name;
        std::vector<RoofKey> keys;
        std::vector<std::pair<const char *, const char *>> shows;
        const char *riseFraction;
        const char *runFraction;
    };
    const Case cases[] = {
        // 26.565 degrees: 0.5651 x 60 = 33.9 minutes; 63.435: 26.1.
        {"6 in 12",
         {{"RiIn", "6"}, {"RuIn", "12"}},
         {{"AfHDecDeg", "26.57"}, {"AfHDeg", "26"}, {"AfHMin", "34"}, {"AfVDecDeg", "63.43"}, {"AfVDeg", "63"},
          {"AfVMin", "26"}, {"RuFrFt", "1"}, {"RiFt", "0.50"}, {"RuCm", "30.48"}},
         "6 0/64 (0.000000)", "0 0/64 (0.000000)"},
        {"12 in 12", {{"RiIn", "12"}, {"RuIn", "12"}}, {{"AfHDecDeg", "45.00"}, {"AfHMin", "0"}, {"AfVDeg", "45"}}, "0 0/64 (0.000000)",
         "0 0/64 (0.000000)"},
        {"4 in 12", {{"RiIn", "4"}, {"RuIn", "12"}}, {{"AfHDecDeg", "18.43"}, {"AfHDeg", "18"}, {"AfHMin", "26"}}, "4 0/64 (0.000000)",
         "0 0/64 (0.000000)"},
        {"rise 30.37 in", {{"RiIn", "30.37"}}, {{"RiFrFt", "2"}, {"RiFt", "2.53"}, {"RiM", "0.77"}}, "6 23/64 (0.010625)", ""},
        {"30 degrees 15 minutes", {{"AfHDeg", "30"}, {"AfHMin", "15"}},
         {{"AfHDecDeg", "30.25"}, {"AfVDecDeg", "59.75"}, {"AfVDeg", "59"}, {"AfVMin", "45"}}, "", ""},
        {"26.999 degrees carries into 27 degrees 0 minutes", {{"AfHDecDeg", "26.999"}},
         {{"AfHDeg", "27"}, {"AfHMin", "0"}, {"AfVDeg", "63"}, {"AfVMin", "0"}}, "", ""},
        {"rise and angle 0: the run shows 0", {{"RiIn", "6"}, {"AfHDecDeg", "0"}}, {{"RuIn", "0.00"}, {"RuFt", "0.00"}}, "6 0/64 (0.000000)",
         "0"},
        {"rise and run 0: the angle shows 0", {{"RiIn", "6"}, {"RuIn", "0"}}, {{"AfHDecDeg", "0.00"}, {"AfVDecDeg", "0.00"}},
         "6 0/64 (0.000000)", "0"},
        {"run and angle give the rise", {{"RuFt", "10"}, {"AfHDecDeg", "45"}}, {{"RiIn", "120.00"}, {"RiFt", "10.00"}, {"RiFrFt", "10"}},
         "0 0/64 (0.000000)", "0 0/64 (0.000000)"},
        // The fractions come from the unrounded inches: bc -l gives 12 / tan(30) =
        // 20.784610 in (8 50/64 and 0.003360), and 1 m = 39.370079 in (3 23/64 and 0.010704).
        {"rise and angle give the run", {{"RiCm", "30.48"}, {"AfHDeg", "30"}}, {{"RiIn", "12.00"}, {"RuIn", "20.78"}},
         "0 0/64 (0.000000)", "8 50/64 (0.003360)"},
        {"metres", {{"RiM", "1"}}, {{"RiIn", "39.37"}, {"RiFt", "3.28"}, {"RiCm", "100.00"}}, "3 23/64 (0.010704)", ""},
        // The minutes come from the angle, not from its hundredths: bc -l gives
        // 30.256437 degrees = 30 deg 15.39 min and 59.743563 = 59 deg 44.61 min
        // (30.26 read back would give 15.6 -> 16, and 59.74 gives 44.4 -> 44).
        {"7 in 12", {{"RiIn", "7"}, {"RuIn", "12"}},
         {{"AfHDecDeg", "30.26"}, {"AfHDeg", "30"}, {"AfHMin", "15"}, {"AfVDecDeg", "59.74"}, {"AfVDeg", "59"},
          {"AfVMin", "45"}},
         "7 0/64 (0.000000)", "0 0/64 (0.000000)"},
        // bc -l: 1 in 12 is 4.763642 degrees = 4 deg 45.82 min.
        {"1 in 12", {{"RiIn", "1"}, {"RuIn", "12"}}, {{"AfHDecDeg", "4.76"}, {"AfHMin", "46"}, {"AfVMin", "14"}},
         "1 0/64 (0.000000)", "0 0/64 (0.000000)"},
        // 26 deg 34 min is 26.5667 degrees: bc -l gives 600 / tan = 1199.915 in
        // (the shown 26.57 would give 1199.74).
        {"an angle in degrees and minutes gives the run", {{"RiIn", "600"}, {"AfHDeg", "26"}, {"AfHMin", "34"}},
         {{"AfHDecDeg", "26.57"}, {"RuIn", "1199.92"}, {"AfVDeg", "63"}, {"AfVMin", "26"}},
         "0 0/64 (0.000000)", "11 58/64 (0.009168)"},
    };
    for (const Case &c : cases) {
        Roof roof;
        typeIn(roof, c.keys);
        for (const auto &[name, text] : c.shows)
            EXPECT_EQ(shown(roof, name), text) << c.name << ": " << name;
        EXPECT_EQ(shown(roof, "RiFrIn"), c.riseFraction) << c.name;
        EXPECT_EQ(shown(roof, "RuFrIn"), c.runFraction) << c.name;
    }
}

TEST(Roof, FractionPrecisions)
{
    const struct {
        int index;   // in FracSelect
        const char *text;
    } cases[] = {{4, "6 2/8 (0.120000)"}, {1, "6 23/64 (0.010625)"}, {6, "6 0/2 (0.370000)"}, {3, "6 5/16 (0.057500)"},
                 {-1, "6 0/1 (0.370000)"}};
    for (const auto &c : cases) {
        Roof roof;
        roof.sheet.setIndex(QStringLiteral("FracSelect"), c.index);
        typeIn(roof, {{"RiIn", "30.37"}});
        EXPECT_EQ(shown(roof, "RiFrFt"), "2");
        EXPECT_EQ(shown(roof, "RiFrIn"), c.text) << c.index;
    }
    EXPECT_EQ(designSheet(roofDesign()).text(QStringLiteral("FracSelect")), "1/64");
    EXPECT_EQ(fractionalNotation(0, 64).inches, "0");
    EXPECT_EQ(fractionalNotation(32.5L, 64).inches, "8 32/64 (0.000000)") << "the fraction is not reduced";
}

TEST(Roof, TypedFractions)
{
    struct Case {
        const char *name;
        const char *text;
        bool tab;
        const char *inches;      // RiIn after it
        const char *textAfter;   // RiFrIn after it
        const char *error;
    };
    const Case cases[] = {
        {"6 3/4 with 2 feet", "6 3/4", false, "30.75", "6 3/4", ""},
        {"3/4 alone", "3/4", false, "24.75", "3/4", ""},
        {"a lone 6 adds no inches yet", "6", false, "24.00", "6", ""},
        {"6 and a space", "6 ", false, "30.00", "6 ", ""},
        {"Tab strips the remainder", "6 23/64 (0.010625)", true, "30.36", "6 23/64", ""},
        {"the remainder counts for nothing", "6 23/64 (0.010625)", false, "30.36", "6 23/64 (0.010625)", ""},
        {"a second slash", "6 3/4/", false, "0.00", "6 3/4/", "'4/' is not a valid integer value."},
        {"a space after the denominator", "6 3/4 ", false, "0.00", "6 3/4 ", "'4 ' is not a valid integer value."},
        {"a second space", "6 3 4", false, "0.00", "6 3 4", "'3 4' is not a valid integer value."},
        {"empty", "", false, "0.00", "", ""},
    };
    for (const Case &c : cases) {
        Roof roof;
        roof.sheet.type(QStringLiteral("RiFrFt"), 2);
        roof.sheet.setText(QStringLiteral("RiFrIn"), QString::fromLatin1(c.text));
        const QString error = roofFractionKeyUp(roof.sheet, RoofSide::Rise, c.tab);
        EXPECT_EQ(shown(roof, "RiIn"), c.inches) << c.name;
        EXPECT_EQ(shown(roof, "RiFrIn"), c.textAfter) << c.name;
        EXPECT_EQ(error.toStdString(), c.error) << c.name;
        if (error.isEmpty() && !QByteArray(c.text).isEmpty()) {
            EXPECT_EQ(shown(roof, "RiFt"), QString::number(double(*roof.sheet["RiIn"] / 12), 'f', 2).toStdString()) << c.name;
        }
    }
    // No whole feet: no inches.
    Roof roof;
    roof.sheet.type(QStringLiteral("RiFrFt"), QString());
    roof.sheet.setText(QStringLiteral("RiFrIn"), QStringLiteral("6 3/4"));
    roofFractionKeyUp(roof.sheet, RoofSide::Rise, false);
    EXPECT_EQ(shown(roof, "RiIn"), "");
}

TEST(Roof, NinetyDegreesGivesAMessageInsteadOfAnEnormousRise)
{
    Roof roof;
    typeIn(roof, {{"RuIn", "12"}});
    EXPECT_FALSE(typeIn(roof, {{"AfHDecDeg", "90"}}));
    EXPECT_EQ(shown(roof, "RiIn"), "") << "no figure for the rise";
    EXPECT_EQ(shown(roof, "RiFrIn"), "");
    // 89.99 degrees is steep but has a rise: bc -l (scale=40) gives 12 x tan(89.99) = 68754.935 in.
    EXPECT_TRUE(typeIn(roof, {{"AfHDecDeg", "89.99"}}));
    EXPECT_EQ(shown(roof, "RiIn"), "68754.93");
}

TEST(Roof, ImpossibleInputsLeaveTheirResultsEmpty)
{
    const struct {
        const char *what;
        std::vector<RoofKey> keys;
        std::vector<std::pair<const char *, const char *>> shows;
    } cases[] = {
        {"a negative rise", {{"RuIn", "12"}, {"RiIn", "-6"}},
         {{"RiFt", ""}, {"RiFrIn", ""}, {"AfHDecDeg", ""}, {"AfVMin", ""}, {"RuFt", "1.00"}}},
        {"an angle beyond 90 degrees", {{"RuIn", "12"}, {"AfHDecDeg", "100"}},
         {{"AfHDeg", ""}, {"AfVDecDeg", ""}, {"RiIn", ""}, {"RuIn", "12"}}},
        {"minutes emptied", {{"AfHDeg", "30"}, {"AfHMin", ""}}, {{"AfHDecDeg", ""}, {"AfVDeg", ""}}},
        {"a run of 1e300 feet", {{"RiIn", "6"}, {"RuFt", "1e300"}}, {{"RuIn", ""}, {"RuFrIn", ""}, {"AfHDecDeg", ""}}},
    };
    for (const auto &c : cases) {
        Roof roof;
        typeIn(roof, c.keys);
        for (const auto &[name, text] : c.shows)
            EXPECT_EQ(shown(roof, name), text) << c.what << ": " << name;
    }
}

TEST(Roof, AllThreeGroupsRecomputeFromRiseAndRun)
{
    Roof roof;
    typeIn(roof, {{"RiIn", "6"}, {"AfHDecDeg", "45"}, {"RuIn", "12"}});
    // The angle comes from rise and run again, then run and rise from it.
    EXPECT_EQ(shown(roof, "AfHDecDeg"), "26.57");
    EXPECT_EQ(shown(roof, "RuIn"), "12");
    EXPECT_EQ(shown(roof, "RiIn"), "6.00");
}

TEST(Roof, ReportLines)
{
    const Report r = roofReport({{"RiIn", "6.00"},     {"RiFt", "0.50"},     {"RiCm", "15.24"},    {"RiM", "0.15"},
                                 {"RiFrFt", "0"},      {"RiFrIn", "6 0/64 (0.000000)"},          {"RuIn", "12.00"},
                                 {"RuFt", "1.00"},     {"RuCm", "30.48"},    {"RuM", "0.30"},      {"RuFrFt", "1"},
                                 {"RuFrIn", "0 0/64 (0.000000)"},            {"AfHDecDeg", "26.57"}, {"AfHDeg", "26"},
                                 {"AfHMin", "34"},     {"AfVDecDeg", "63.43"}, {"AfVDeg", "63"},   {"AfVMin", "26"}});
    const QStringList lines = {" ANGLE/PITCH OF ROOF",
                               " ",
                               " Rise in inches, in.: 6",
                               " Rise in feet, ft.: 0.5",
                               " Rise in centimeters, cm: 15.24",
                               " Rise in meters, m: 0.15",
                               " Rise in fractional notation: 0 feet6 0/64 (0.000000) inches",
                               " Run in inches, in.: 12",
                               " Run in feet, ft.: 1",
                               " Run in centimeters, cm: 30.48",
                               " Run in meters, m: 0.3",
                               " Run in fractional notation: 1 feet0 0/64 (0.000000) inches",
                               " Angle from Horizontal, degrees decimal: 26.57",
                               " Angle from Horizontal, degrees, \u00B0: 26",
                               " Angle from Horizontal, minutes, ': 34",
                               " Angle from Vertical, degrees decimal: 63.43",
                               " Angle from Vertical, degrees, \u00B0: 63",
                               " Angle from Vertical, minutes, ': 26"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines) << "no lead-in";
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.textFileLines(), lines);
}

} // namespace
