#include "calculators/engineering/ventilation.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

void typeVentilation(Sheet &s, const char *field, long double value)
{
    const QString name = QString::fromLatin1(field);
    typeValue(s, field, value, [&name](Sheet &sheet) {
        if (name.startsWith(QLatin1String("TAC")))
            airChangeRateKeyUp(sheet, name);
        else
            ventilationKeyUp(sheet, name);
    });
}

Sheet room()
{
    Sheet s = designSheet(ventilationDesign());
    typeVentilation(s, "LenFt", 20);
    typeVentilation(s, "WidFt", 15);
    typeVentilation(s, "HeiFt", 8);
    return s;
}

TEST(Ventilation, OpensWithInputsAtZeroAndNoResults)
{
    const Sheet s = designSheet(ventilationDesign());
    expectShown(s, {{"LenFt", "0.0"}, {"TACperHr", "0.00"}, {"TACperDay", "0.0"}, {"CFM", "0"}});
    expectEmpty(s, {"VolFt", "VolM", "TCAC", "VACperHrCFt", "VACperHrCM", "NAHR", "SAHReqCFt", "SAHReqCM"});
    EXPECT_EQ(s.index("CSGroup"), 0);
}

TEST(Ventilation, WorkedExample)
{
    Sheet s = room();
    // GNU units: 20 ft x 15 ft x 8 ft = 67.960432 m3 (the metres as shown,
    // 6.096 x 4.572 x 2.438, would give 67.949).
    expectShown(s, {{"LenM", "6.096"}, {"WidM", "4.572"}, {"HeiM", "2.438"}, {"VolFt", "2400.0"}, {"VolM", "67.960"}});
    typeVentilation(s, "TACperHr", 6);
    typeVentilation(s, "CFM", 100);
    // GNU units: 20 ft x 15 ft x 8 ft x 6/hr = 240 ft3/min = 6.7960432 m3/min;
    // 14400 ft3 = 407.76259 m3.
    expectShown(s, {{"TACperMin", "0.10"},
                    {"TACperDay", "144.0"},
                    {"CMM", "2.83"},
                    {"TCAC", "10.0"},
                    {"VACperHrCFt", "14400.0"},
                    {"VACperHrCM", "407.76"},
                    {"NAHR", "2.40"},
                    {"SAHReqCFt", "240.0"},
                    {"SAHReqCM", "6.80"}});

    s.setIndex("CSGroup", 1);
    ventilationCalc(s);
    expectShown(s, {{"VolFt", "1200.0"}, {"VolM", "33.980"}}, "GNU units: 1200 ft3 = 33.980216 m3");
}

TEST(Ventilation, BothVolumesComeFromTheSpaceTyped)
{
    // GNU units: 27 m3 = 953.496 ft3 (the feet as shown, 9.8 x 9.8 x 9.8, would give
    // 941.2); at 6 changes an hour that is 5720.98 ft3 an hour, 2.70 m3/min.
    Sheet s = designSheet(ventilationDesign());
    for (const char *name : {"LenM", "WidM", "HeiM"})
        typeVentilation(s, name, 3);
    typeVentilation(s, "TACperHr", 6);
    expectShown(s, {{"LenFt", "9.8"}, {"VolFt", "953.5"}, {"VolM", "27.000"}, {"VACperHrCFt", "5721.0"},
                    {"SAHReqCM", "2.70"}});
    // Feet and metres mixed: GNU units gives 20 ft x 3 m x 8 ft = 1574.8031 ft3 = 44.593459 m3.
    Sheet m = designSheet(ventilationDesign());
    typeVentilation(m, "LenFt", 20);
    typeVentilation(m, "WidM", 3);
    typeVentilation(m, "HeiFt", 8);
    expectShown(m, {{"VolFt", "1574.8"}, {"VolM", "44.593"}});
}

TEST(Ventilation, ANegativeRoomHasNoVolume)
{
    Sheet s = room();
    typeVentilation(s, "TACperHr", 6);
    typeVentilation(s, "WidFt", -15);
    EXPECT_EQ(s.state("WidFt"), FieldState::Invalid);
    expectEmpty(s, {"WidM", "VolFt", "VolM", "VACperHrCFt", "VACperHrCM", "SAHReqCFt", "SAHReqCM"});
    expectShown(s, {{"LenFt", "20"}, {"HeiFt", "8"}, {"TCAC", "10.0"}}, "the rest stays");
}

TEST(Ventilation, RatesFollowEachOther)
{
    const struct {
        const char *typed;
        long double value;
        const char *hour, *minute, *day;
    } cases[] = {
        {"TACperHr", 6, "6", "0.10", "144.0"},
        {"TACperMin", 2, "120.00", "2", "2880.0"},
        {"TACperDay", 48, "2.00", "0.03", "48"},
        {"TACperHr", 6000, "6000", "100.00", "144000.0"},
    };
    for (const auto &c : cases) {
        Sheet s = designSheet(ventilationDesign());
        typeVentilation(s, c.typed, c.value);
        expectShown(s, {{"TACperHr", c.hour}, {"TACperMin", c.minute}, {"TACperDay", c.day}}, c.typed);
    }
    // Beyond the limits a rate is no rate: the others and the results are empty.
    for (const auto &[field, value] : {std::pair{"TACperHr", 7000.0L}, std::pair{"TACperMin", -5.0L},
                                       std::pair{"TACperDay", 144000.1L}}) {
        Sheet s = room();
        typeVentilation(s, field, value);
        EXPECT_EQ(s.state(field), FieldState::Invalid) << field;
        for (const AirChangeRate &r : AirChangeRates) {
            if (QLatin1String(r.field) != QLatin1String(field)) {
                EXPECT_TRUE(s.isEmpty(r.field)) << field << " " << r.field;
            }
        }
        expectEmpty(s, {"TCAC", "VACperHrCFt", "SAHReqCFt"}, field);
    }
}

TEST(Ventilation, ArrowsStepWithinTheLimits)
{
    Sheet s = designSheet(ventilationDesign());
    typeVentilation(s, "TACperHr", 6);
    stepAirChangeRate(s, "TACperHr", +1);
    expectShown(s, {{"TACperHr", "6.10"}, {"TACperDay", "146.4"}});
    stepAirChangeRate(s, "TACperHr", -1);
    expectShown(s, {{"TACperHr", "6.00"}});
    stepAirChangeRate(s, "TACperMin", -1);   // 0.10 a minute less 1 stops at 0
    expectShown(s, {{"TACperMin", "0.00"}, {"TACperHr", "0.00"}});
    stepAirChangeRate(s, "TACperMin", +1);
    expectShown(s, {{"TACperMin", "1.00"}, {"TACperHr", "60.00"}});
    typeVentilation(s, "TACperDay", 144000);
    stepAirChangeRate(s, "TACperDay", +1);
    expectShown(s, {{"TACperDay", "144000.0"}, {"TACperHr", "6000.00"}});
    typeText(s, "TACperHr", QString(), [](Sheet &sheet) { airChangeRateKeyUp(sheet, QStringLiteral("TACperHr")); });
    stepAirChangeRate(s, "TACperHr", +1);
    expectShown(s, {{"TACperHr", "0.10"}}, "an empty field steps from 0");
}

TEST(Ventilation, NoFanRatingStillSizesTheAir)
{
    Sheet s = room();
    typeVentilation(s, "TACperHr", 6);
    // The time for one change needs no fan; the number of fans does.
    expectShown(s, {{"TCAC", "10.0"}, {"VACperHrCFt", "14400.0"}, {"SAHReqCFt", "240.0"}});
    expectEmpty(s, {"NAHR"});
    typeVentilation(s, "CMM", 2.83L);
    expectShown(s, {{"CFM", "100"}, {"NAHR", "2.40"}}, "2.83 m3/min / 0.0283168 = 99.94");
}

TEST(Ventilation, LengthsConvertByTheInternationalFoot)
{
    // GNU units: 1000 ft = 304.8 m, 500 m = 1640.4199 ft, 100000 ft3/min = 2831.68 m3/min.
    const struct {
        const char *typed;
        long double value;
        const char *twin, *shown;
    } cases[] = {{"LenFt", 1000, "LenM", "304.800"},
                 {"HeiFt", 3280.8L, "HeiM", "999.988"},
                 {"WidM", 500, "WidFt", "1640.4"},
                 {"LenM", 304.8L, "LenFt", "1000.0"},
                 {"CFM", 100000, "CMM", "2831.68"}};
    for (const auto &c : cases) {
        Sheet s = designSheet(ventilationDesign());
        typeVentilation(s, c.typed, c.value);
        expectShown(s, {{c.twin, c.shown}}, c.typed);
    }
}

TEST(Ventilation, WidthTextsFollowTheCrossSection)
{
    EXPECT_STREQ(widthTexts(1).groupCaption, "Space to Ventilate - Triangular Cross Section ");
    EXPECT_STREQ(widthTexts(1).feetLabel, "Base in feet, ft.:");
    EXPECT_STREQ(widthTexts(0).feetLabel, "Width in feet, ft.:");
    EXPECT_STREQ(widthTexts(0).meterHint, "Enter width of space to ventilate in meters");
}

TEST(Ventilation, TheCrossSectionChosenNamesTheWidthPairOnTheSheet)
{
    Sheet s = designSheet(ventilationDesign());
    s.setIndex("CSGroup", 1);
    crossSectionWording(s);
    EXPECT_EQ(s.text("WidFtLabel"), "Base in feet, ft.:");
    EXPECT_EQ(s.text("WidMLabel"), "Base in meters, m:");
    EXPECT_EQ(s.text("GroupBox1"), "Space to Ventilate - Triangular Cross Section ");
    EXPECT_EQ(s.hint("WidM"), "Enter base length of triangle for space to ventilate in meters");
    s.setIndex("CSGroup", 0);
    crossSectionWording(s);
    EXPECT_EQ(s.text("WidFtLabel"), "Width in feet, ft.:");
    EXPECT_EQ(s.hint("WidFt"), "Enter width of space to ventilate in feet");
}

TEST(Ventilation, ReportLines)
{
    Sheet s = room();
    typeVentilation(s, "TACperHr", 6);
    typeVentilation(s, "CFM", 100);
    FieldTexts t = s.reportTexts();
    t.set("CSGroupTriangular", "0");
    const Report r = ventilationReport(t);
    const QStringList lines = {
        " VENTILATION", " ", " Cross Section of Ventilated Area: Square Cross Section",
        " --- Target Air Changes ---", " Per Hour: 6", " Per Minute: 0.1", " Per Day: 144",
        " --- Area to Ventilate ---", " Length in feet, ft.: 20", " Length in meters, m: 6.096",
        " Width in feet, ft.: 15", " Width in meters, m: 4.572", " Height in feet, ft.: 8",
        " Height in meters, m: 2.438", " --- Air Handler (Fan) Rating ---",
        " Cubic feet per minute, ft.\u00b3/min: 100", " Cubic meters per minute, m\u00b3/min: 2.83",
        " --- Air Flow Properties ---", " Volume of enclosed area, ft\u00b3.: 2400",
        " Volume of enclosed area, m\u00b3.: 67.96", " Time for complete air change, min: 10",
        " Volume of air changed per hour, ft\u00b3: 14400", " Volume of air changed per hour, m\u00b3: 407.76",
        " Number of  target air handlers (fans) required: 2.4",
        " Single air handler (fan) size required, ft\u00b3/min: 240",
        " Single air handler (fan) size required, m\u00b3/min: 6.8"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    t.set("CSGroupTriangular", "1");
    EXPECT_EQ(ventilationReport(t).clipboardLines()[2], " Cross Section of Ventilated Area: Triangular Cross Section");
}

} // namespace
