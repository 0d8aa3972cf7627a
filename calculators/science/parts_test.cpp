#include "calculators/science/parts.h"
#include "calculators/science/science_testing.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::science;

namespace {

Sheet partsSheet()
{
    Sheet s = openingSheet(partsDesign());
    return s;
}

void typeParts(Sheet &s, PartsField field, const QString &text)
{
    typeOn(s, PartsFieldNames[field], text, [field](Sheet &sheet) { partsTyped(sheet, field); });
}

std::string partsShown(const Sheet &s, PartsField f)
{
    return s.text(QString::fromLatin1(PartsFieldNames[f])).toStdString();
}

TEST(Parts, RatioFillsEveryField)
{
    Sheet s = partsSheet();
    EXPECT_EQ(partsShown(s, PPM), "0.000000000") << "every field starts at 0";
    typeParts(s, Parts, "5");
    EXPECT_EQ(partsShown(s, PerCent), "") << "5 parts per 0 is no concentration";
    typeParts(s, Per, "1000");
    const std::pair<PartsField, const char *> expected[] = {
        {PerCent, "0.500000000"}, {PPH, "0.500000000"}, {PPT, "5.000000000"},
        {PPM, "5000.000000000"}, {PPB, "5000000.0000000"}, {PPTr, "5000000000.0000"},
        {PPHTr, "500000000000.00"}, {Parts, "5"}, {Per, "1000"}};
    for (const auto &[field, text] : expected)
        EXPECT_EQ(partsShown(s, field), text) << PartsFieldNames[field];
}

TEST(Parts, UnitEntryAndPercentage)
{
    struct Case {
        PartsField edited;
        const char *value;
        const char *per;
        const char *perCent;
        const char *parts;   // as shown after the entry
    };
    const Case cases[] = {
        {PPM, "1", "1000000", "0.000100000", "1.00000"},
        {PPB, "1", "1000000", "0.000000100", "0.00100"},
        // Below the last decimal: its digits (1 in 1e14 is 1e-12 %, 1e-11 of 1,000 parts).
        {PPHTr, "1", "1000", "1E-12", "1E-11"},
        {PerCent, "25", "200", "25", "50.00000"},
        {PPT, "1", "1000", "0.100000000", "1.00000"},
        {PPM, "1", "0", "0.000100000", ""},               // no whole: no count of parts
    };
    for (const Case &c : cases) {
        Sheet s = partsSheet();
        typeParts(s, Per, QString::fromLatin1(c.per));
        typeParts(s, c.edited, QString::fromLatin1(c.value));
        EXPECT_EQ(partsShown(s, PerCent), c.perCent) << PartsFieldNames[c.edited];
        EXPECT_EQ(partsShown(s, Parts), c.parts) << PartsFieldNames[c.edited];
        EXPECT_EQ(partsShown(s, c.edited), c.value) << "the edited field keeps its text";
    }
    // A count of parts the user typed stays while the whole is 0.
    Sheet s = partsSheet();
    typeParts(s, Parts, "3");
    typeParts(s, PPM, "7");
    EXPECT_EQ(partsShown(s, Parts), "3");
    EXPECT_EQ(partsShown(s, PPB), "7000.0000000");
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
        Sheet s = partsSheet();
        typeParts(s, typed, QString::fromStdString(formatGeneral(typedValue, 15)));
        for (const auto &[field, value] : oneMillionth)
            if (field != typed) {
                EXPECT_EQ(partsShown(s, field), formatFieldValue(value, PartsDecimals[field]))
                    << PartsFieldNames[typed] << " -> " << PartsFieldNames[field];
            }
    }
}

TEST(Parts, NoConcentrationFromNonsense)
{
    // More parts than the whole, a negative entry, an emptied field: every
    // figure that needs it is emptied.
    Sheet s = partsSheet();
    typeParts(s, Per, "10");
    typeParts(s, Parts, "20");
    EXPECT_EQ(partsShown(s, PPM), "");
    typeParts(s, Parts, "2");
    EXPECT_EQ(partsShown(s, PerCent), "20.000000000");
    typeParts(s, PPM, "-5");
    EXPECT_EQ(s.state(QStringLiteral("PPM")), FieldState::Invalid);
    EXPECT_EQ(partsShown(s, PerCent), "");
    EXPECT_EQ(partsShown(s, Parts), "") << "the same concentration as the others";
    typeParts(s, PerCent, "150");
    EXPECT_EQ(s.state(QStringLiteral("PerCent")), FieldState::Invalid);
    EXPECT_EQ(partsShown(s, PPB), "");
    typeParts(s, PPT, "");
    EXPECT_EQ(partsShown(s, PPH), "");
    // The ranges: the percentage 0 to 100, every unit up to the whole.
    EXPECT_EQ(s.range(QStringLiteral("PerCent")).max, 100);
    EXPECT_EQ(s.range(QStringLiteral("PPM")).max, 1e6L);
    EXPECT_EQ(s.range(QStringLiteral("PPHTr")).max, 1e14L);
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
}

} // namespace
