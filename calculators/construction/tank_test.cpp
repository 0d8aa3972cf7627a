#include "calculators/construction/tank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velmar;
using namespace velmar::construction;

namespace {

using Values = std::vector<std::pair<const char *, long double>>;
using Texts = std::vector<std::pair<const char *, const char *>>;

// The window's sheet as it opens on `page`, the values typed in.
Sheet filled(const Values &values, TankPage page = TankPage::VerticalImperial)
{
    Sheet s = designSheet(tankDesign());
    s.setIndex(QStringLiteral("TankTabPage"), int(page));
    for (const auto &[name, value] : values)
        s.type(QString::fromLatin1(name), value);
    return s;
}

void expectShown(const Sheet &s, const Texts &texts, const std::string &what)
{
    for (const auto &[name, text] : texts)
        EXPECT_EQ(s.text(QString::fromLatin1(name)).toStdString(), text) << what << ": " << name;
}

TEST(Tank, OpensWithEveryFieldAt0)
{
    const Sheet s = designSheet(tankDesign());
    int fields = 0;
    for (const QString &name : s.names())
        if (name.endsWith(QLatin1String("Edit"))) {
            ++fields;
            EXPECT_EQ(*s[name], 0) << name.toStdString();
        }
    EXPECT_EQ(fields, 42);
}

TEST(Tank, SolveWorkedExamples)
{
    struct Case {
        const char *name;
        TankPage page;
        Values given;
        Texts shows;
    };
    const Case cases[] = {
        // GNU units: pi*(10ft/2)^2*5ft = 392.69908 ft^3 = 14.54441 yd^3 = 2937.5931 gal.
        {"vertical imperial volume", TankPage::VerticalImperial, {{"VIDFeetEdit", 10}, {"VIHFeetEdit", 5}},
         {{"VICubicFeetEdit", "392.699"}, {"VICubicYardsEdit", "14.54441"}, {"VIUSGallonsEdit", "2937.59"}}},
        // The diameter of 392.699 cubic feet at 5 ft is 9.99999896 ft: 10 ft 0 in.
        {"vertical imperial diameter, inches carried", TankPage::VerticalImperial,
         {{"VIHFeetEdit", 5}, {"VICubicFeetEdit", 392.699L}}, {{"VIDFeetEdit", "10.00"}, {"VIDInchesEdit", "0.00"}}},
        {"vertical imperial height", TankPage::VerticalImperial,
         {{"VIDFeetEdit", 10}, {"VICubicFeetEdit", 392.699L}}, {{"VIHFeetEdit", "5.00"}, {"VIHInchesEdit", "0.00"}}},
        {"vertical imperial diameter in feet and inches", TankPage::VerticalImperial,
         {{"VIDFeetEdit", 1}, {"VIDInchesEdit", 6}, {"VIHFeetEdit", 2}},
         {{"VICubicFeetEdit", "3.534"}}},
        // GNU units: 3 pi m^3 = 2073.1613 brgallon.
        {"vertical metric volume", TankPage::VerticalMetric, {{"VMDMetersEdit", 2}, {"VMHMetersEdit", 3}},
         {{"VMCubicMetersEdit", "9.42478"}, {"VMLitersEdit", "9424.78"}, {"VMUKGallonsEdit", "2073.161"}}},
        {"vertical metric diameter", TankPage::VerticalMetric, {{"VMHMetersEdit", 3}, {"VMCubicMetersEdit", 9.42478L}},
         {{"VMDMetersEdit", "2.000"}}},
        // units: 210 ft^3 / (10 ft * 5 ft) = 50.4 in.
        {"rectangular imperial height", TankPage::RectangularImperial,
         {{"RILFeetEdit", 10}, {"RIWFeetEdit", 5}, {"RICubicFeetEdit", 210}},
         {{"RIHFeetEdit", "4.00"}, {"RIHInchesEdit", "2.40"}}},
        {"rectangular imperial volume", TankPage::RectangularImperial,
         {{"RILFeetEdit", 10}, {"RIWFeetEdit", 5}, {"RIHInchesEdit", 6}},
         {{"RICubicFeetEdit", "25.000"}, {"RICubicYardsEdit", "0.92593"}, {"RIUSGallonsEdit", "187.01"}}},
        // units: 24 m^3 = 5279.262 brgallon.
        {"rectangular metric volume", TankPage::RectangularMetric,
         {{"RMLMetersEdit", 2}, {"RMWMetersEdit", 3}, {"RMHMetersEdit", 4}},
         {{"RMCubicMetersEdit", "24.00000"}, {"RMLitersEdit", "24000.00"}, {"RMUKGallonsEdit", "5279.262"}}},
        {"rectangular metric width", TankPage::RectangularMetric,
         {{"RMLMetersEdit", 2}, {"RMHMetersEdit", 4}, {"RMCubicMetersEdit", 24}}, {{"RMWMetersEdit", "3.00"}}},
        // bc -l: pi x 4 x 10 = 125.66371 ft^3 = 940.0298 gal = 4.654211 yd^3.
        {"horizontal full", TankPage::HorizontalImperial, {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIHFeetEdit", 4}},
         {{"HIUSGallonsEdit", "940.03"}, {"HICubicYardsEdit", "4.65421"}, {"HICubicFeetEdit", "125.664"}}},
        {"horizontal half full", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIHFeetEdit", 2}}, {{"HIUSGallonsEdit", "470.01"}}},
        // bc -l, the segment formula in radians: 183.776869 gal.
        {"horizontal filled to 1 ft", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIHFeetEdit", 1}}, {{"HIUSGallonsEdit", "183.78"}}},
        {"horizontal height search", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIUSGallonsEdit", 183.78L}},
         {{"HIHFeetEdit", "1.00"}, {"HIHInchesEdit", "0.00"}, {"HIUSGallonsEdit", "183.78"}}},
        {"horizontal length search", TankPage::HorizontalImperial,
         {{"HIDFeetEdit", 4}, {"HIHFeetEdit", 1}, {"HIUSGallonsEdit", 183.78L}},
         {{"HILFeetEdit", "10.00"}, {"HILInchesEdit", "0.00"}}},
        {"horizontal diameter search", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIHFeetEdit", 1}, {"HIUSGallonsEdit", 183.78L}},
         {{"HIDFeetEdit", "4.00"}, {"HIDInchesEdit", "0.00"}}},
        {"horizontal height search of a full tank", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIUSGallonsEdit", 940.03L}}, {{"HIHFeetEdit", "4.00"}, {"HIHInchesEdit", "0.00"}}},
        // bc -l: 3 x 0.36 x pi/2 = 1.69646 m^3 = 373.16904 UK gallons.
        {"horizontal metric volume", TankPage::HorizontalMetric,
         {{"HMLMetersEdit", 3}, {"HMDMetersEdit", 1.2L}, {"HMHMetersEdit", 0.6L}},
         {{"HMUKGallonsEdit", "373.169"}, {"HMCubicMetersEdit", "1.69646"}, {"HMLitersEdit", "1696.46"}}},
        {"horizontal metric height", TankPage::HorizontalMetric,
         {{"HMLMetersEdit", 3}, {"HMDMetersEdit", 1.2L}, {"HMUKGallonsEdit", 373.169L}}, {{"HMHMetersEdit", "0.600"}}},
        {"horizontal metric length", TankPage::HorizontalMetric,
         {{"HMDMetersEdit", 1.2L}, {"HMHMetersEdit", 0.6L}, {"HMUKGallonsEdit", 373.169L}}, {{"HMLMetersEdit", "3.000"}}},
        {"horizontal metric diameter", TankPage::HorizontalMetric,
         {{"HMLMetersEdit", 3}, {"HMHMetersEdit", 0.6L}, {"HMUKGallonsEdit", 373.169L}}, {{"HMDMetersEdit", "1.200"}}},
    };
    for (const Case &c : cases) {
        Sheet s = filled(c.given, c.page);
        const TankMessage told = solveTank(s);
        EXPECT_EQ(told.text, QString()) << c.name;
        EXPECT_FALSE(told.hint) << c.name;
        expectShown(s, c.shows, c.name);
    }
}

TEST(Tank, AnEmptiedFieldIsTheOneToFind)
{
    Sheet s = filled({{"VMHMetersEdit", 3}, {"VMCubicMetersEdit", 9.42478L}}, TankPage::VerticalMetric);
    s.type(QStringLiteral("VMDMetersEdit"), QString());
    EXPECT_EQ(solveTank(s).text, QString());
    expectShown(s, {{"VMDMetersEdit", "2.000"}}, "emptied diameter");
}

TEST(Tank, ALiquidAboveTheDiameterDoesNotGoWithItAndSolvesNothing)
{
    struct Case {
        const char *name;
        TankPage page;
        Values given;
        const char *height;
        bool conflict;
    };
    const Case cases[] = {
        {"imperial", TankPage::HorizontalImperial, {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIHFeetEdit", 5}},
         "HIHFeetEdit", true},
        // 4 ft 1 in of liquid in a tank 4 ft across.
        {"imperial, by an inch", TankPage::HorizontalImperial,
         {{"HIDFeetEdit", 4}, {"HIHFeetEdit", 4}, {"HIHInchesEdit", 1}, {"HIUSGallonsEdit", 10}}, "HIHInchesEdit",
         true},
        {"metric", TankPage::HorizontalMetric, {{"HMDMetersEdit", 1}, {"HMHMetersEdit", 2}, {"HMUKGallonsEdit", 10}},
         "HMHMetersEdit", true},
        {"full to the brim", TankPage::HorizontalMetric, {{"HMDMetersEdit", 2}, {"HMHMetersEdit", 2}}, "HMHMetersEdit",
         false},
        // A diameter of 0 is the one to find.
        {"diameter to find", TankPage::HorizontalImperial, {{"HILFeetEdit", 10}, {"HIHFeetEdit", 5}}, "HIHFeetEdit",
         false},
    };
    for (const Case &c : cases) {
        Sheet s = filled(c.given, c.page);
        const QString height = QString::fromLatin1(c.height);
        EXPECT_EQ(s.invalidity(height) == Invalidity::Conflict, c.conflict) << c.name;
        if (!c.conflict)
            continue;
        EXPECT_EQ(s.conflictMessage(height).toStdString(), TankHeightAboveDiameter) << c.name;
        const Sheet before = s;
        EXPECT_EQ(solveTank(s).text, QString()) << c.name << ": told by the check, not by Solve";
        for (const QString &name : s.names())
            EXPECT_EQ(s.text(name), before.text(name)) << c.name << ": " << name.toStdString() << " changed";
    }
}

// What Solve tells, the fields unchanged: an error, nothing (a value out of
// range has had its message), or, with too little given to find anything, the
// page's own hint saying what Solve needs.
TEST(Tank, SolveMessages)
{
    struct Case {
        const char *name;
        TankPage page;
        Values given;
        const char *message;
        bool hint = false;
    };
    const char *twoKnown = "Enter two known values, then 'Solve' for third.";
    const char *threeKnown = "Enter three known values, then 'Solve' for fourth.";
    const Case cases[] = {
        {"more than the full tank", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIUSGallonsEdit", 940.05L}},
         "Data incorrect. Calculates to liquid height greater than tank diameter!"},
        // A tank 4 ft across, full, holds 940.03 gallons: no diameter of at least
        // 4 ft holds 100 gallons at 4 ft of liquid.
        {"less than a tank as wide as the liquid is high", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIHFeetEdit", 4}, {"HIUSGallonsEdit", 100}},
         "Data incorrect. Calculates to tank diameter less than liquid height!"},
        // A value out of its range has had its message: Solve does nothing.
        {"a negative volume", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 10}, {"HIDFeetEdit", 4}, {"HIUSGallonsEdit", -5}}, ""},
        {"a negative diameter, vertical", TankPage::VerticalImperial, {{"VIDFeetEdit", -10}, {"VIHFeetEdit", 5}}, ""},
        {"more inches than a foot", TankPage::VerticalImperial,
         {{"VIDFeetEdit", 1}, {"VIDInchesEdit", 13}, {"VIHFeetEdit", 5}}, ""},
        {"a rectangular tank beyond 10,000 m", TankPage::RectangularMetric,
         {{"RMLMetersEdit", 20000}, {"RMWMetersEdit", 3}, {"RMHMetersEdit", 4}}, ""},
        {"a horizontal tank beyond 1,000 ft", TankPage::HorizontalImperial,
         {{"HILFeetEdit", 1001}, {"HIDFeetEdit", 4}, {"HIHFeetEdit", 2}}, ""},
        {"rectangular, two dimensions zero", TankPage::RectangularImperial, {{"RILFeetEdit", 10}, {"RICubicFeetEdit", 5}},
         threeKnown, true},
        {"rectangular metric, nothing", TankPage::RectangularMetric, {}, threeKnown, true},
        {"vertical, no volume", TankPage::VerticalImperial, {{"VIDFeetEdit", 10}}, twoKnown, true},
        {"vertical metric, a volume alone", TankPage::VerticalMetric, {{"VMCubicMetersEdit", 3}}, twoKnown, true},
        {"horizontal, two dimensions zero", TankPage::HorizontalImperial, {{"HILFeetEdit", 10}, {"HIUSGallonsEdit", 100}},
         threeKnown, true},
        {"horizontal, no length and no volume", TankPage::HorizontalMetric, {{"HMDMetersEdit", 2}, {"HMHMetersEdit", 1}},
         threeKnown, true},
        {"horizontal, no height and no volume", TankPage::HorizontalMetric, {{"HMLMetersEdit", 2}, {"HMDMetersEdit", 1}},
         threeKnown, true},
    };
    for (const Case &c : cases) {
        Sheet s = filled(c.given, c.page);
        const Sheet before = s;
        const TankMessage told = solveTank(s);
        EXPECT_EQ(told.text.toStdString(), c.message) << c.name;
        EXPECT_EQ(told.hint, c.hint) << c.name;
        for (const QString &name : s.names())
            EXPECT_EQ(s.text(name), before.text(name)) << c.name << ": " << name.toStdString() << " changed";
    }
}

TEST(Tank, SegmentAgreesWithANumericIntegration)
{
    // The liquid's cross-section as the integral of the chord width over the
    // height, midpoint rule: a second formula for the segment.
    auto integrated = [](double d, double h) {
        const int n = 200000;
        const double r = d / 2;
        double area = 0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * h / n;
            area += 2 * std::sqrt(std::max(0.0, r * r - (r - y) * (r - y))) * h / n;
        }
        return area;
    };
    for (const auto &[d, h] : std::vector<std::pair<double, double>>{{4, 1}, {4, 2}, {4, 3.9}, {1.2, 0.15}, {10, 0.01}}) {
        const std::optional<long double> area = segmentArea(d, h);
        ASSERT_TRUE(area);
        EXPECT_NEAR(double(*area), integrated(d, h), 2e-6 * d * d) << d << " " << h;
    }
    // The heights h and d - h fill the whole tank together; bc -l: 183.776869
    // and 756.252933 gallons make 940.029802.
    const long double gallons = 10 * TankUSGallonsPerCubicFoot;
    EXPECT_NEAR(double(*segmentArea(4, 1) * gallons), 183.776869, 1e-6);
    EXPECT_NEAR(double(*segmentArea(4, 3) * gallons), 756.252933, 1e-6);
    EXPECT_NEAR(double((*segmentArea(4, 1) + *segmentArea(4, 3)) * gallons), 940.029802, 1e-6);
    EXPECT_FALSE(segmentArea(4, 5));
    EXPECT_FALSE(segmentArea(4, -1));
    EXPECT_FALSE(segmentArea(0, 0));
}

TEST(Tank, FeetAndInchesCarry)
{
    struct Case {
        long double feet;
        long double wholeFeet, inches;
    };
    const Case cases[] = {{9.99999896L, 10, 0}, {4.2L, 4, 2.4L}, {-1.5L, -1, -6}, {0.999999L, 1, 0}, {2.9995L, 2, 11.99L}};
    for (const Case &c : cases) {
        const FeetAndInches fi = splitFeetAndInches(c.feet);
        EXPECT_EQ(fi.feet, c.wholeFeet) << double(c.feet);
        EXPECT_NEAR(double(fi.inches), double(c.inches), 1e-12) << double(c.feet);
    }
}

TEST(Tank, VolumeFieldsConvert)
{
    struct Case {
        const char *typed;
        long double value;
        Texts shows;
    };
    const Case cases[] = {
        // GNU units: 1 yd^3 = 201.97403 gal.
        {"RICubicYardsEdit", 1, {{"RIUSGallonsEdit", "201.97"}, {"RICubicFeetEdit", "27.000"}}},
        {"RICubicFeetEdit", 27, {{"RIUSGallonsEdit", "201.97"}, {"RICubicYardsEdit", "1.00000"}}},
        {"RIUSGallonsEdit", 7.48051948L, {{"RICubicFeetEdit", "1.000"}, {"RICubicYardsEdit", "0.03704"}}},
        // GNU units: 2937.59 gal = 392.69866 ft^3 = 14.544395 yd^3.
        {"VIUSGallonsEdit", 2937.59L, {{"VICubicFeetEdit", "392.699"}, {"VICubicYardsEdit", "14.54439"}}},
        {"HICubicYardsEdit", 1, {{"HICubicFeetEdit", "27.000"}, {"HIUSGallonsEdit", "201.97"}}},
        {"VMCubicMetersEdit", 1, {{"VMLitersEdit", "1000.00"}, {"VMUKGallonsEdit", "219.969"}}},
        {"HMLitersEdit", 4.54609L, {{"HMUKGallonsEdit", "1.000"}, {"HMCubicMetersEdit", "0.00455"}}},
        {"RMUKGallonsEdit", 1000, {{"RMLitersEdit", "4546.09"}, {"RMCubicMetersEdit", "4.54609"}}},
    };
    for (const Case &c : cases) {
        Sheet s = filled({{c.typed, c.value}});
        s.typing(QString::fromLatin1(c.typed));
        tankVolumeKeyUp(s, QString::fromLatin1(c.typed));
        expectShown(s, c.shows, c.typed);
    }

    // The length field of the rectangular metric page gives what Solve gives.
    Sheet s = filled({{"RMLMetersEdit", 2}, {"RMWMetersEdit", 3}, {"RMHMetersEdit", 4}});
    rectangularMetricLengthKeyUp(s);
    expectShown(s, {{"RMUKGallonsEdit", "5279.262"}, {"RMLitersEdit", "24000.00"}}, "length key");
    // A negative length holds no liquid: the old volume goes, and no negative one comes.
    s.type(QStringLiteral("RMLMetersEdit"), -2);
    rectangularMetricLengthKeyUp(s);
    expectShown(s, {{"RMCubicMetersEdit", ""}, {"RMLitersEdit", ""}, {"RMUKGallonsEdit", ""}}, "negative length");
    // A volume the user typed stays, in whichever of its units it was typed
    // (the others converted from it).
    for (const char *volume : {"RMCubicMetersEdit", "RMLitersEdit", "RMUKGallonsEdit"}) {
        Sheet typed = filled({{"RMLMetersEdit", 2}, {volume, 5}});
        typed.typing(QString::fromLatin1(volume));
        tankVolumeKeyUp(typed, QString::fromLatin1(volume));
        const QString before = typed.text(QStringLiteral("RMCubicMetersEdit"));
        typed.type(QStringLiteral("RMLMetersEdit"), QString());
        typed.typing(QStringLiteral("RMLMetersEdit"));
        rectangularMetricLengthKeyUp(typed);
        EXPECT_EQ(typed.text(QStringLiteral("RMCubicMetersEdit")).toStdString(), before.toStdString()) << volume;
        EXPECT_EQ(typed.text(QString::fromLatin1(volume)).toStdString(), "5") << volume;
    }
}

TEST(Tank, ReportLines)
{
    FieldTexts t;
    t.set("TankTabPage", "VerticalImperialSheet");
    for (const QString &name : designSheet(tankDesign()).names())
        t.set(name, "0.00");
    t.set("VIDFeetEdit", "10.00");
    t.set("VIHFeetEdit", "5.00");
    t.set("VICubicFeetEdit", "392.699");
    t.set("VICubicYardsEdit", "14.54441");
    t.set("VIUSGallonsEdit", "2937.59");
    const QStringList lines = {" VERTICAL CYLINDRICAL TANK VOLUME (Imperial)",
                               " Tank Diameter (d) : 10.00 feet 0.00 inches",
                               " Liquid Height (h) : 5.00 feet 0.00 inches",
                               " -- VOLUME --",
                               " Cubic Feet : 392.699",
                               " Cubic Yards : 14.54441",
                               " U.S. Gallons : 2937.59"};
    Report r = tankReport(t);
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, QLatin1Char('*')), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);

    t.set("TankTabPage", "RectangularMetricSheet");
    EXPECT_EQ(tankReport(t).clipboardLines(),
              QStringList({" RECTANGULAR TANK VOLUME (Metric)", " Tank Length (L) : 0.00 meters",
                           " Tank Width (w) : 0.00 meters", " Liquid Height (h) : 0.00 meters", " -- VOLUME --",
                           " Cubic Meters : 0.00", " Liters : 0.00", " U.K. Gallons : 0.00"}));
    t.set("TankTabPage", "HorizontalImperialSheet");
    EXPECT_EQ(tankReport(t).clipboardLines().mid(0, 4),
              QStringList({" HORIZONTAL CYLINDRICAL TANK VOLUME (Imperial)", " Tank Length (L) : 0.00 feet 0.00 inches",
                           " Tank Diameter (d) : 0.00 feet 0.00 inches", " Liquid Height (h) : 0.00 feet 0.00 inches"}));
}

} // namespace
