#include "calculators/science/parts.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

std::string shown(const PartsValues &v, PartsField f)
{
    return formatFieldValue(v[f], PartsDecimals[f]);
}

PartsValues zeros()
{
    PartsValues v{};
    return v;
}

TEST(Parts, RatioFillsEveryField)
{
    PartsValues v = zeros();
    v[Parts] = 5;
    v[Per] = 1000;
    v = partsKeyUp(v, Per);
    const std::pair<PartsField, const char *> expected[] = {
        {PerCent, "0.500000000"}, {PPH, "0.500000000"}, {PPT, "5.000000000"},
        {PPM, "5000.000000000"}, {PPB, "5000000.0000000"}, {PPTr, "5000000000.0000"},
        {PPHTr, "500000000000.00"}, {Parts, "5.00000"}, {Per, "1000.0000"}};
    for (const auto &[field, text] : expected)
        EXPECT_EQ(shown(v, field), text) << PartsFieldNames[field];
}

TEST(Parts, UnitEntryAndPercentage)
{
    struct Case {
        PartsField edited;
        long double value;
        long double per;
        const char *perCent;
        const char *parts;   // as shown after the entry
    };
    const Case cases[] = {
        {PPM, 1, 1000000, "0.000100000", "1.00000"},     // from the shown percentage
        {PPM, 1, 0, "0.000100000", "0.00000"},           // Per 0: Parts unchanged
        {PPB, 1, 1000000, "0.000000100", "0.00100"},
        {PPHTr, 1, 1000, "0.000000000", "0.00000"},      // too small for nine decimals
        {PerCent, 25, 200, "25.000000000", "50.00000"},
        {PPT, 1, 1000, "0.100000000", "1.00000"},
    };
    for (const Case &c : cases) {
        PartsValues v = zeros();
        v[c.edited] = c.value;
        v[Per] = c.per;
        v = partsKeyUp(v, c.edited);
        EXPECT_EQ(shown(v, PerCent), c.perCent) << PartsFieldNames[c.edited];
        EXPECT_EQ(shown(v, Parts), c.parts) << PartsFieldNames[c.edited];
        EXPECT_EQ(v[c.edited], c.value) << "the edited field keeps its value";
    }
}

TEST(Parts, EveryUnitAgreesWithTheOthers)
{
    // 1 ppm typed anywhere: each unit holds 10^14 / factor parts per 10^14.
    // Independent: GNU units, "1 ppm" in percent, per thousand ... per 1e14.
    const std::pair<PartsField, long double> oneMillionth[] = {
        {PPH, 1e-4L}, {PPT, 1e-3L}, {PPTT, 1e-2L}, {PPHT, 0.1L}, {PPM, 1},
        {PPTM, 10}, {PPHM, 100}, {PPB, 1e3L}, {PPTB, 1e4L}, {PPHB, 1e5L},
        {PPTr, 1e6L}, {PPTTr, 1e7L}, {PPHTr, 1e8L}};
    for (const auto &[typed, typedValue] : oneMillionth) {
        PartsValues v = zeros();
        v[typed] = typedValue;
        v = partsKeyUp(v, typed);
        for (const auto &[field, value] : oneMillionth)
            EXPECT_EQ(shown(v, field), formatFieldValue(value, PartsDecimals[field]))
                << PartsFieldNames[typed] << " -> " << PartsFieldNames[field];
    }
}

TEST(Parts, ZeroPerComputesNothing)
{
    PartsValues v = zeros();
    v[Parts] = 3;
    v[PPM] = 7;
    const PartsValues after = partsKeyUp(v, Parts);
    EXPECT_EQ(after, v);
}

TEST(Parts, ReportLineSets)
{
    FieldTexts t;
    for (int f = 0; f < PartsFieldCount; ++f)
        t.set(PartsFieldNames[f], QString("v%1").arg(f));
    const Report r = partsReport(t);
    const QStringList data = {"v2 %", "v0 parts per v1", "v3 parts per hundred", "v4 parts per thousand",
                              "v5 parts per ten thousand", "v6 parts per hundred thousand",
                              "v7 parts per million", "v8 parts per ten million",
                              "v9 parts per hundred million", "v10 parts per billion",
                              "v11 parts per ten billion", "v12 parts per hundred billion",
                              "v13 parts per trillion", "v14 parts per ten trillion",
                              "v15 parts per hundred trillion"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" CONCENTRATION BY PARTS"} + data);
    EXPECT_EQ(r.convertTxtEntry(),
              QStringList({" ", QString(48, '*'), " ", "CONCENTRATION BY PARTS", " "}) + data);
    EXPECT_EQ(r.printerLines(), QStringList({" CONCENTRATION BY PARTS", " "}) + data);
    EXPECT_EQ(r.textFileLines(), r.printerLines());
}

} // namespace
