#include "calculators/engineering/ventilation.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

Ventilation room()
{
    Ventilation v;
    v.feetKeyUp("LenFt", 20);
    v.feetKeyUp("WidFt", 15);
    v.feetKeyUp("HeiFt", 8);
    return v;
}

TEST(Ventilation, WorkedExample)
{
    Ventilation v = room();
    // GNU units: 20 ft x 15 ft x 8 ft = 67.960432 m3 (the metres as shown,
    // 6.096 x 4.572 x 2.438, would give 67.949).
    const struct {
        const char *field, *shown;
    } space[] = {{"LenM", "6.096"}, {"WidM", "4.572"}, {"HeiM", "2.438"}, {"VolFt", "2400.0"}, {"VolM", "67.960"}};
    for (const auto &e : space)
        EXPECT_EQ(v.fields().text(e.field), e.shown) << e.field;

    v.TACperHrKeyUp(6);
    v.CFMKeyUp(100);
    // GNU units: 20 ft x 15 ft x 8 ft x 6/hr = 240 ft3/min = 6.7960432 m3/min;
    // 14400 ft3 = 407.76259 m3.
    const struct {
        const char *field, *shown;
    } flow[] = {{"TACperMin", "0.10"},      {"TACperDay", "144.0"}, {"CMM", "2.83"},
                {"TCAC", "10.0"},           {"VACperHrCFt", "14400.0"}, {"VACperHrCM", "407.76"},
                {"NAHR", "2.40"},           {"SAHReqCFt", "240.0"}, {"SAHReqCM", "6.80"}};
    for (const auto &e : flow)
        EXPECT_EQ(v.fields().text(e.field), e.shown) << e.field;

    v.setCrossSection(CrossSection::Triangular);
    EXPECT_EQ(v.fields().text("VolFt"), "2400.0") << "the results follow at the next key";
    v.feetKeyUp("HeiFt", 8);
    EXPECT_EQ(v.fields().text("VolFt"), "1200.0");
    EXPECT_EQ(v.fields().text("VolM"), "33.980") << "GNU units: 1200 ft3 = 33.980216 m3";
}

TEST(Ventilation, BothVolumesComeFromTheSpaceTyped)
{
    // GNU units: 27 m3 = 953.496 ft3 (the feet as shown, 9.8 x 9.8 x 9.8, would give
    // 941.2); at 6 changes an hour that is 5720.98 ft3 an hour, 2.70 m3/min.
    Ventilation v;
    v.metersKeyUp("LenM", 3);
    v.metersKeyUp("WidM", 3);
    v.metersKeyUp("HeiM", 3);
    v.TACperHrKeyUp(6);
    const struct {
        const char *field, *shown;
    } cases[] = {{"LenFt", "9.8"},  {"VolFt", "953.5"},     {"VolM", "27.000"},
                 {"VACperHrCFt", "5721.0"}, {"SAHReqCM", "2.70"}};
    for (const auto &c : cases)
        EXPECT_EQ(v.fields().text(c.field), c.shown) << c.field;
    // Feet and metres mixed: GNU units gives 20 ft x 3 m x 8 ft = 1574.8031 ft3 = 44.593459 m3.
    Ventilation w;
    w.feetKeyUp("LenFt", 20);
    w.metersKeyUp("WidM", 3);
    w.feetKeyUp("HeiFt", 8);
    EXPECT_EQ(w.fields().text("VolFt"), "1574.8");
    EXPECT_EQ(w.fields().text("VolM"), "44.593");
    // After Clear the fields alone count.
    w.clear();
    w.feetKeyUp("LenFt", 20);
    EXPECT_EQ(w.fields().text("VolFt"), "0.0");
    EXPECT_EQ(w.fields().text("VolM"), "0.000");
}

TEST(Ventilation, RatesAndLimits)
{
    const struct {
        void (Ventilation::*keyUp)(long double);
        long double typed;
        const char *hour, *minute, *day;
    } cases[] = {
        {&Ventilation::TACperHrKeyUp, 7000, "6000.00", "100.00", "144000.0"},
        {&Ventilation::TACperHrKeyUp, -5, "0.00", "0.00", "0.0"},
        {&Ventilation::TACperMinKeyUp, 2, "120.00", "2.00", "2880.0"},
        {&Ventilation::TACperMinKeyUp, 500, "6000.00", "100.00", "144000.0"},
        {&Ventilation::TACperDayKeyUp, 48, "2.00", "0.03", "48.0"},
        {&Ventilation::TACperDayKeyUp, 200000, "6000.00", "100.00", "144000.0"},
    };
    for (const auto &c : cases) {
        Ventilation v;
        (v.*c.keyUp)(c.typed);
        EXPECT_EQ(v.fields().text("TACperHr"), c.hour) << double(c.typed);
        EXPECT_EQ(v.fields().text("TACperMin"), c.minute) << double(c.typed);
        EXPECT_EQ(v.fields().text("TACperDay"), c.day) << double(c.typed);
    }
}

TEST(Ventilation, NoFanRatingStillSizesTheAir)
{
    Ventilation v = room();
    v.TACperHrKeyUp(6);
    EXPECT_EQ(v.fields().text("TCAC"), "0.0");
    EXPECT_EQ(v.fields().text("NAHR"), "0.00");
    EXPECT_EQ(v.fields().text("VACperHrCFt"), "14400.0");
    EXPECT_EQ(v.fields().text("SAHReqCFt"), "240.0");
    v.CMMKeyUp(2.83L);
    EXPECT_EQ(v.fields().text("CFM"), "100") << "2.83 m3/min / 0.0283168 = 99.94";
}

TEST(Ventilation, LengthsConvertByTheInternationalFoot)
{
    // GNU units: 1000 ft = 304.8 m, 500 m = 1640.4199 ft, 1 ft3 = 0.028316847 m3,
    // 100000 ft3/min = 2831.68 m3/min.
    const struct {
        bool feet;
        const char *field;
        long double typed;
        const char *twin, *shown;
    } cases[] = {{true, "LenFt", 1000, "LenM", "304.800"},
                 {true, "HeiFt", 3280.8, "HeiM", "999.988"},
                 {false, "WidM", 500, "WidFt", "1640.4"},
                 {false, "LenM", 304.8L, "LenFt", "1000.0"}};
    for (const auto &c : cases) {
        Ventilation v;
        if (c.feet)
            v.feetKeyUp(c.field, c.typed);
        else
            v.metersKeyUp(c.field, c.typed);
        EXPECT_EQ(v.fields().text(c.twin), c.shown) << c.field;
    }
    Ventilation v;
    v.CFMKeyUp(100000);
    EXPECT_EQ(v.fields().text("CMM"), "2831.68");
}

TEST(Ventilation, ClearKeepsTheCrossSection)
{
    Ventilation v = room();
    v.setCrossSection(CrossSection::Triangular);
    v.clear();
    for (const auto &f : v.fields().fields())
        EXPECT_EQ(f.value, 0) << f.name.toStdString();
    EXPECT_EQ(v.crossSection(), CrossSection::Triangular);
    EXPECT_EQ(Ventilation::widthTexts(CrossSection::Triangular).groupCaption,
              "Space to Ventilate - Triangular Cross Section ");
    EXPECT_EQ(Ventilation::widthTexts(CrossSection::Square).feetLabel, "Width in feet, ft.:");
}

TEST(Ventilation, ReportLines)
{
    Ventilation v = room();
    v.TACperHrKeyUp(6);
    v.CFMKeyUp(100);
    FieldTexts t = v.fields().texts();
    t.set("CSGroup", CrossSectionItems[0]);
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
    t.set("CSGroup", CrossSectionItems[1]);
    EXPECT_EQ(ventilationReport(t).clipboardLines()[2],
              " Cross Section of Ventilated Area: Triangular Cross Section");
}

} // namespace
