#include "calculators/science/emission.h"

#include "calculators/science/formula_weight.h"
#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const long double SO2 = 64.0588L;   // S 32.06 + 2 O 15.9994

TEST(Emission, UnitList)
{
    ASSERT_EQ(EmissionUnits.size(), 13u);
    EXPECT_EQ(QString::fromUtf16(EmissionUnits[0].text), QString::fromUtf8("grains per cubic centimeter (gr/cm\u00f3)"));
    EXPECT_EQ(QString::fromUtf16(EmissionUnits[EmissionStartUnit].text),
              QString::fromUtf8("microgram per cubic meter (\u00b5g/m\u00f3)"));
    EXPECT_EQ(QString::fromUtf16(EmissionUnits[12].text), QString::fromUtf8("pounds per cubic foot (lbs./ft\u00f3)"));
    EXPECT_EQ(formulaWeight("SO2").weight, double(SO2));
}

TEST(Emission, EveryUnitAgainstAnIndependentConversion)
{
    // mg/m3 in one unit, from GNU units ("units -t '1 grain/cm^3' 'mg/m^3'" ...);
    // ppb by volume = mg/m3 x 24.04 / MW x 1000 for the weight-per-volume units.
    // The weight ratios: ppb by volume = ppb by weight x M(air) / MW, M(air) =
    // 28.9644 g/mol (U.S. Standard Atmosphere 1976).
    const double perVolume[] = {64798910, 1e9, 35314.667, 1e6, 0.001, 1, 1000, 1,
                                -1, -1, -1, 16018.463, 16018463};
    const double ppbByWeight[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1000, 1e6, 0, 0};
    for (int unit = 0; unit < EmissionUnitCount; ++unit) {
        const double expected = perVolume[unit] > 0 ? perVolume[unit] * 24.04 / double(SO2) * 1000
                                                    : ppbByWeight[unit] * 28.9644 / double(SO2);
        // A concentration that gives a ppb showing enough digits.
        const long double conc = 1e6L / expected;
        EmissionValues e;
        e.mw = SO2;
        e.unit = unit;
        e.conc = conc;
        emissionWeightSideEdited(e);
        EXPECT_NEAR(double(e.ppb), 1e6, 0.1) << unit;   // units prints 8 digits
        // And back: 1e6 ppb gives the concentration again.
        EmissionValues back;
        back.mw = SO2;
        back.unit = unit;
        emissionVolumeEdited(back, VolumeField::Ppb, 1e6L);
        EXPECT_NEAR(double(back.conc), double(conc), double(conc) * 1e-7 + 1e-9) << unit;
    }
}

TEST(Emission, WorkedExamples)
{
    // SO2, milligrams per cubic metre, 1 typed into the weight concentration.
    EmissionValues e;
    e.mw = SO2;
    e.unit = 7;
    e.conc = 1;
    emissionWeightSideEdited(e);
    EXPECT_EQ(formatFieldValue(e.ppb, PpbDecimals), "375.28");
    EXPECT_EQ(formatFieldValue(e.ppm, PpmDecimals), "0.37528");
    EXPECT_EQ(formatFieldValue(e.ppt, PptDecimals), "0.00037528");
    EXPECT_EQ(formatFieldValue(e.pph, PphDecimals), "0.000037528");

    // 100 typed into ppb.
    emissionVolumeEdited(e, VolumeField::Ppb, 100);
    EXPECT_EQ(formatFieldValue(e.ppm, PpmDecimals), "0.10000");
    EXPECT_EQ(formatFieldValue(e.ppt, PptDecimals), "0.00010000");
    EXPECT_EQ(formatFieldValue(e.pph, PphDecimals), "0.000010000");
    EXPECT_EQ(formatFieldValue(e.conc, WtConcDecimals), "0.266467554");

    // The other volume fields follow any one of them.
    struct Case {
        VolumeField field;
        long double v;
        const char *pph, *ppt, *ppm, *ppb;
    };
    const Case cases[] = {
        {VolumeField::Pph, 1, "1.000000000", "10.00000000", "10000.00000", "10000000.00"},
        {VolumeField::Ppt, 1, "0.100000000", "1.00000000", "1000.00000", "1000000.00"},
        {VolumeField::Ppm, 1, "0.000100000", "0.00100000", "1.00000", "1000.00"},
    };
    for (const Case &c : cases) {
        EmissionValues v;
        emissionVolumeEdited(v, c.field, c.v);
        EXPECT_EQ(formatFieldValue(v.pph, PphDecimals), c.pph);
        EXPECT_EQ(formatFieldValue(v.ppt, PptDecimals), c.ppt);
        EXPECT_EQ(formatFieldValue(v.ppm, PpmDecimals), c.ppm);
        EXPECT_EQ(formatFieldValue(v.ppb, PpbDecimals), c.ppb);
        EXPECT_EQ(v.conc, 0) << "no molecular weight: nothing converted";
    }
}

TEST(Emission, NothingConvertsWithoutWeightOrUnit)
{
    EmissionValues e;
    e.conc = 5;
    emissionWeightSideEdited(e);
    EXPECT_EQ(e.ppb, 0);
    e.mw = SO2;
    e.unit = -1;
    e.ppb = 10;
    emissionWeightSideEdited(e);   // no unit: ppb kept, the others follow it
    EXPECT_EQ(formatFieldValue(e.ppm, PpmDecimals), "0.01000");
}

TEST(Emission, Report)
{
    const QString unit = QString::fromUtf8("milligrams per cubic meter (mg/m\u00f3)");
    const QString formula = QString::fromUtf8("SO\u00e8");
    const Report r = emissionReport({{"WtConcEdit", "1.000000000"}, {"WtConcCombo", unit},
                                     {"FormulaEdit", formula}, {"ForWtEdit", "64.058800"},
                                     {"pphEdit", "0.000037528"}, {"pptEdit", "0.00037528"},
                                     {"ppmEdit", "0.37528"}, {"ppbEdit", "375.28"}});
    const QStringList body = {" Weight concentration: ", " 1 " + unit, " Chemical formula of air pollutant: " + formula,
                              " Molecular weight of pollutant: 64.0588",
                              QString::fromUtf8(" Volume concentration @ 20 \u00b0C: "),
                              " Parts per hundred (pph): 0.000037528", " Parts per thousand (ppt): 0.00037528",
                              " Parts per million (ppm): 0.37528", " Parts per billion (ppb): 375.28"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" EMISSION FACTORS for ATMOSPHERIC POLLUTANTS"} + body);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " ",
                                                "EMISSION FACTORS for ATMOSPHERIC POLLUTANTS", " "}) + body);
    EXPECT_EQ(r.printerLines(), QStringList({"EMISSION FACTORS for ATMOSPHERIC POLLUTANTS", " "}) + body);
}

} // namespace
