#include "calculators/earth/chirps.h"
#include "calculators/earth/earth_testing.h"


#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::earth;

namespace {

TEST(Chirps, TemperaturesAndWarnings)
{
    const QString cold = "Crickets don't chirp below 40 Fahrenheit! Their wings are too stiff.";
    const QString sweat = "At this temperature your cricket is beginning to sweat!";
    struct Case {
        int chirps, count, f, c, k, r, re;
        QString warning;
    };
    const Case cases[] = {
        {5, 5, 45, 7, 280, 505, 6, ""},
        {50, 50, 90, 32, 305, 550, 26, ""},   // 549.58 rounded
        {0, 0, 40, 4, 278, 500, 4, cold},
        {-1, 0, 40, 4, 278, 500, 4, cold},    // stepping down from 0 stays at 0
        {1, 1, 41, 5, 278, 501, 4, ""},
        {89, 89, 129, 54, 327, 589, 43, ""},
        {90, 90, 130, 54, 328, 590, 44, sweat},
        {99, 99, 139, 59, 333, 599, 48, sweat},
        {100, 100, 140, 60, 333, 600, 48, "Who are you kidding? Crickets don't chirp at 140 Fahrenheit!"},
    };
    for (const Case &c : cases) {
        // The count as the spin box holds it, through the window's handler.
        Sheet s = designSheet(chirpDesign());
        s.setSeparator('.');
        s.setIndex("ChirpSpin", c.chirps);
        chirpCountChanged(s);
        EXPECT_EQ(s.index("ChirpSpin"), c.count) << c.chirps;
        EXPECT_EQ(s.text("DF"), QString::number(c.f)) << c.chirps;
        EXPECT_EQ(s.text("DC"), QString::number(c.c)) << c.chirps;
        EXPECT_EQ(s.text("DK"), QString::number(c.k)) << c.chirps;
        EXPECT_EQ(s.text("DR"), QString::number(c.r)) << c.chirps;
        EXPECT_EQ(s.text("DRm"), QString::number(c.re)) << c.chirps;
        EXPECT_EQ(s.text("WarningLabel"), c.warning) << c.chirps;
    }
    // GNU units: tempF(90) = tempC(32.2222) = tempK(305.372) = tempR(549.67) = 25.78 °Ré.
    // The window's offsets are 273.1 and 459.58: the rounded figures agree here.
    EXPECT_NEAR(double(chirpTemperatures(50).kelvin), 305.322, 0.001);
}

TEST(Chirps, ResultsAreEmptyUntilTheCountChanges)
{
    const Sheet s = designSheet(chirpDesign());
    EXPECT_EQ(s.index("ChirpSpin"), 5);
    for (const char *name : {"DF", "DC", "DK", "DR", "DRm"})
        EXPECT_EQ(s.text(name), "") << name;
}

TEST(Chirps, Report)
{
    const FieldTexts t{{"ChirpSpin", "5"}, {"DF", "45"}, {"DC", "7"}, {"DK", "280"}, {"DR", "505"}, {"DRm", "6"}};
    const QStringList body = {" 5 Cricket chirps per 15 seconds", " Converts To",
                              QString::fromUtf8(" 45 degrees Fahrenheit, °F"), QString::fromUtf8(" 7 degrees Celsius, °C"),
                              " 280 kelvin, K", QString::fromUtf8(" 505 degrees Rankine, °R"),
                              QString::fromUtf8(" 6 degrees Réaumur, °Ré")};
    const Report r = chirpReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList{" TEMPERATURE FROM CRICKET CHIRPS"} + body);
    EXPECT_EQ(r.printerLines(), QStringList{" TEMPERATURE FROM CRICKET CHIRPS"} + body);
    const QStringList file = r.convertTxtEntry();
    ASSERT_EQ(file.size(), 11);
    EXPECT_EQ(file[0], "   ");
    EXPECT_EQ(file[3], " -------- TEMPERATURE FROM CRICKET CHIRPS --------");
}

} // namespace
