#include "calculators/engineering/permeability.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

TEST(Permeability, FactorsAgreeWithTheUnitDefinitions)
{
    // GNU units: g/(hr m^2) -> grain/(hr ft^2) 1.433713; g/(Pa s m^2) -> perm 17478394;
    // g/(Pa s m) -> perm inch 6.8812575e8.
    EXPECT_NEAR(double(GrainsFactor), 1.433713, 1e-6);
    EXPECT_NEAR(double(PermFactor), 17478394, 1);
    EXPECT_NEAR(double(PermInchFactor), 6.8812575e8, 10);
}

TEST(Permeability, EachPairConvertsAsTyped)
{
    const struct {
        const char *typed;
        long double value;
        const char *other, *shown;
    } cases[] = {
        // bc -l and GNU units on the definitions: 10 g/(h m2) = 14.337130 grains/(h ft2),
        // 14.3 grains = 9.974102 g; 0.00001 g/(Pa s m2) = 174.78 perm; 0.00001 g/(Pa s m)
        // = 6881.26 perm inch; 1 perm = 5.72135e-8 g/(Pa s m2).
        {"WVTgph", 10, "WVTGrPH", "14.33713"},
        {"WVTGrPH", 14.3L, "WVTgph", "9.97410"},
        {"PermeancegPasm", 0.00001L, "Permeance1Perm", "174.8"},
        {"Permeance1Perm", 175, "PermeancegPasm", "0.00001"},
        {"PermeabilitygPasm", 0.00001L, "Permeability1PermInch", "6881.3"},
        {"Permeability1PermInch", 6880, "PermeabilitygPasm", "0.00001"},
        // Below the field's last decimal the field shows the value's significant
        // digits (GNU units: 1 perm = 5.72134947e-8 g/(Pa s m2)); 0 stays 0.
        {"Permeance1Perm", 1, "PermeancegPasm", "5.7213E-8"},
        {"WVTGrPH", 0, "WVTgph", "0.00000"},
    };
    for (const auto &c : cases) {
        Sheet s = designSheet(permeabilityDesign());
        typeIntoField(s, c.typed, c.value, vapourKeyUp);
        EXPECT_EQ(s.text(c.other).toStdString(), c.shown) << c.other << " from " << double(c.value);
        // The other pairs are untouched.
        for (const VapourPair &p : VapourPairs)
            for (const char *name : {p.metric, p.inchPound})
                if (QLatin1String(name) != QLatin1String(c.typed) && QLatin1String(name) != QLatin1String(c.other)) {
                    EXPECT_EQ(*s[name], 0) << name;
                }
    }
    // The twin keeps the unrounded value: 1 perm is 5.72135e-8 g/(Pa s m2).
    Sheet s = designSheet(permeabilityDesign());
    typeIntoField(s, "Permeance1Perm", 1, vapourKeyUp);
    EXPECT_NEAR(double(*s["PermeancegPasm"]), 5.72135e-8, 1e-13);
}

TEST(Permeability, OutOfRangeOrEmptyEmptiesTheTwin)
{
    Sheet s = designSheet(permeabilityDesign());
    typeIntoField(s, "WVTgph", 10, vapourKeyUp);
    typeIntoField(s, "WVTgph", -5, vapourKeyUp);
    EXPECT_EQ(s.state("WVTgph"), FieldState::Invalid);
    expectEmpty(s, {"WVTGrPH"});
    typeText(s, "WVTgph", QString(), [](Sheet &sheet) { vapourKeyUp(sheet, QStringLiteral("WVTgph")); });
    expectEmpty(s, {"WVTgph", "WVTGrPH"});
}

TEST(Permeability, ReportListsOnlyPairsWithBothValues)
{
    Sheet s = designSheet(permeabilityDesign());
    EXPECT_EQ(permeabilityReport(s.reportTexts()).clipboardLines(), (QStringList{" VAPOR TRANSMISSION", " "}));
    typeIntoField(s, "WVTgph", 10, vapourKeyUp);
    typeIntoField(s, "Permeance1Perm", 1, vapourKeyUp);   // 5.7213E-8 g/(Pa s m2): the pair is listed
    typeIntoField(s, "PermeabilitygPasm", 0.00001L, vapourKeyUp);
    typeIntoField(s, "WVTGrPH", 0, vapourKeyUp);   // 0 both ways: the pair is left out
    const Report zero = permeabilityReport(s.reportTexts());
    EXPECT_EQ(zero.clipboardLines().indexOf(" ***** Water Vapor Transmission ***** "), -1);
    typeIntoField(s, "WVTgph", 10, vapourKeyUp);
    const Report r = permeabilityReport(s.reportTexts());
    const QStringList lines = {" VAPOR TRANSMISSION", " ", " ***** Water Vapor Transmission ***** ",
                               " grams per hour per square meter (g/h\u00b7m\u00b2): 10",
                               " grains per hour per square foot (grains/h\u00b7ft\u00b2): 14.33713", " ",
                               " ***** Permeance ***** ",
                               " grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2): 5.7213E-8",
                               " 1 Perm (inch-pound): 1", " ",
                               " ***** Permeability ***** ",
                               " grams per Pascal per second per meter (g/Pa\u00b7s\u00b7m): 0.00001",
                               " 1 Perm inch: 6881.3", " "};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
}

} // namespace
