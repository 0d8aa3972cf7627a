#include "calculators/science/stem_correction.h"
#include "calculators/science/science_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;

namespace {

Sheet stemSheet(int scale)
{
    Sheet s = openingSheet(stemCorrectionDesign());
    s.setIndex(QStringLiteral("TempCorrDropDown"), scale);
    return s;
}

void typeStem(Sheet &s, const char *name, const QString &text)
{
    typeOn(s, name, text, stemTyped);
}

TEST(StemCorrection, WorkedExamples)
{
    struct Case {
        const char *n, *t, *s;
        int scale;
        const char *correction, *trueTemperature;
    };
    const Case cases[] = {
        {"50", "100", "30", 0, "0.560", "100.560"},
        {"50", "100", "30", 1, "0.315", "100.315"},
        {"50", "30", "100", 0, "-0.560", "29.440"},   // stem warmer than the reading
        {"0", "100", "30", 0, "0.000", "100.000"},
        {"120", "250", "25", 0, "4.320", "254.320"},
        {"10", "20.25", "20.25", 1, "0.000", "20.250"},
    };
    for (const Case &c : cases) {
        Sheet s = stemSheet(c.scale);
        typeStem(s, "DALEdit", QString::fromLatin1(c.n));
        typeStem(s, "ATREdit", QString::fromLatin1(c.t));
        typeStem(s, "ATSEdit", QString::fromLatin1(c.s));
        EXPECT_EQ(s.text(QStringLiteral("SCEdit")).toStdString(), c.correction) << c.n;
        EXPECT_EQ(s.text(QStringLiteral("TTEdit")).toStdString(), c.trueTemperature) << c.n;
    }
}

TEST(StemCorrection, FahrenheitFactorIsTheCelsiusOneOnTheOtherScale)
{
    // Independent: the apparent expansion of mercury in glass, 0.00016 per degree
    // Celsius, is 0.00016 x 5/9 = 0.0000889 per degree Fahrenheit; the rounded
    // 0.00009 gives the same correction within 1.3 %: 90 F-degrees out at 212 F
    // with the stem at 68 F is 50 C-degrees out at 100 C with the stem at 20 C.
    const Number f = stemCorrection(90, 212, 68, false);
    const Number c = stemCorrection(50, 100, 20, true);
    EXPECT_NEAR(double(*c) * 1.8, double(*f), 0.013 * double(*f));
}

TEST(StemCorrection, NothingFromAnEmptyOrImpossibleReading)
{
    Sheet s = stemSheet(0);
    typeStem(s, "DALEdit", "50");
    typeStem(s, "ATREdit", "100");
    typeStem(s, "ATSEdit", "30");
    // Colder than frozen mercury, hotter than boiling mercury, a negative column.
    for (const auto &[name, typed] : {std::pair{"ATREdit", "-50"}, {"ATSEdit", "700"}, {"DALEdit", "-5"}}) {
        Sheet bad = s;
        typeStem(bad, name, QString::fromLatin1(typed));
        EXPECT_EQ(bad.state(QString::fromLatin1(name)), FieldState::Invalid) << typed;
        EXPECT_EQ(bad.text(QStringLiteral("SCEdit")), "") << typed;
        EXPECT_EQ(bad.text(QStringLiteral("TTEdit")), "") << typed;
    }
    typeStem(s, "ATSEdit", "");
    EXPECT_EQ(s.text(QStringLiteral("TTEdit")), "");
    // The scale recomputes at once.
    typeStem(s, "ATSEdit", "30");
    s.setIndex(QStringLiteral("TempCorrDropDown"), 1);
    stemTyped(s);
    EXPECT_EQ(s.text(QStringLiteral("SCEdit")), "0.315");
}

TEST(StemCorrection, ReportInGeneralFormat)
{
    const Report r = stemCorrectionReport({{"TempCorrDropDown", "Celsius"}, {"DALEdit", "50.00"},
                                           {"ATREdit", "100"}, {"ATSEdit", "30.00"},
                                           {"SCEdit", "0.560"}, {"TTEdit", "100.560"}});
    const QStringList lines = {" EMERGENT STEM CORRECTION", " Temperature scale: Celsius",
                               " Degrees of mercury above liquid level: 50",
                               " Actual temperature reading of thermometer: 100",
                               " Average temperature of emergent stem: 30", " Stem correction: 0.56",
                               " True temperature after correction: 100.56"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
    // An empty result stays empty in the report.
    EXPECT_EQ(stemCorrectionReport({{"TempCorrDropDown", "Celsius"}, {"DALEdit", ""}, {"ATREdit", ""},
                                    {"ATSEdit", ""}, {"SCEdit", ""}, {"TTEdit", ""}})
                  .clipboardLines()[5],
              " Stem correction: ");
}

} // namespace
