#include "calculators/science/stem_correction.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

TEST(StemCorrection, WorkedExamples)
{
    struct Case {
        long double n, t, s;
        bool celsius;
        const char *correction, *trueTemperature;
    };
    const Case cases[] = {
        {50, 100, 30, true, "0.560", "100.560"},
        {50, 100, 30, false, "0.315", "100.315"},
        {50, 30, 100, true, "-0.560", "29.440"},     // stem warmer than the reading
        {0, 100, 30, true, "0.000", "100.000"},
        {120, 250, 25, true, "4.320", "254.320"},
        {10, 20.25, 20.25, false, "0.000", "20.250"},
    };
    for (const Case &c : cases) {
        const StemCorrection r = stemCorrection(c.n, c.t, c.s, c.celsius);
        EXPECT_EQ(formatFieldValue(r.correction, StemResultDecimals), c.correction) << double(c.n);
        EXPECT_EQ(formatFieldValue(r.trueTemperature, StemResultDecimals), c.trueTemperature) << double(c.n);
    }
}

TEST(StemCorrection, FahrenheitFactorIsTheCelsiusOneOnTheOtherScale)
{
    // Independent: the apparent expansion of mercury in glass, 0.00016 per degree
    // Celsius, is 0.00016 x 5/9 = 0.0000889 per degree Fahrenheit; the rounded
    // 0.00009 gives the same correction within 1.3 %.
    const long double c = stemCorrection(90, 212, 68, true).correction;   // 90 F-degrees = 50 C-degrees
    const long double f = stemCorrection(90, 212, 68, false).correction;
    // the same thermometer in Celsius: 50 degrees out, 100 C reading, 20 C stem
    EXPECT_NEAR(double(stemCorrection(50, 100, 20, true).correction) * 1.8, double(f), 0.02 * double(f));
    EXPECT_GT(c, f);
}

TEST(StemCorrection, ScaleOfTheUsersOwnTakesTheFahrenheitFactor)
{
    EXPECT_TRUE(stemScaleIsCelsius("Celsius"));
    for (const char *other : {"Fahrenheit", "Kelvin", "celsius", ""})
        EXPECT_FALSE(stemScaleIsCelsius(other)) << other;
}

TEST(StemCorrection, ReportInGeneralFormat)
{
    const Report r = stemCorrectionReport({{"TempCorrDropDown", "Celsius"}, {"DALEdit", "50.00"},
                                           {"ATREdit", "100.00"}, {"ATSEdit", "30.00"},
                                           {"SCEdit", "0.560"}, {"TTEdit", "100.560"}});
    const QStringList lines = {" EMERGENT STEM CORRECTION", " Temperature scale: Celsius",
                               " Degrees of mercury above liquid level: 50",
                               " Actual temperature reading of thermometer: 100",
                               " Average temperature of emergent stem: 30", " Stem correction: 0.56",
                               " True temperature after correction: 100.56"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);

    const Report typed = stemCorrectionReport({{"TempCorrDropDown", "Kelvin"}, {"DALEdit", "0.00"}, {"ATREdit", "0.00"},
                                               {"ATSEdit", "0.00"}, {"SCEdit", "0.000"}, {"TTEdit", "0.000"}});
    EXPECT_EQ(typed.clipboardLines()[1], " Temperature scale: ");
}

} // namespace
