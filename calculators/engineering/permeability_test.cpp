#include "calculators/engineering/permeability.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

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
        void (Permeability::*keyUp)(long double);
        long double typed;
        const char *other, *shown;
    } cases[] = {
        // bc -l and GNU units on the definitions: 10 g/(h m2) = 14.337130 grains/(h ft2),
        // 14.3 grains = 9.974102 g; 0.00001 g/(Pa s m2) = 174.78 perm; 0.00001 g/(Pa s m)
        // = 6881.26 perm inch; 1 perm = 5.72135e-8 g/(Pa s m2); 1 perm inch = 1.45322e-9.
        {&Permeability::WVTgphKeyUp, 10, "WVTGrPH", "14.33713"},
        {&Permeability::WVTGrPHKeyUp, 14.3L, "WVTgph", "9.97410"},
        {&Permeability::PermeancegPasmKeyUp, 0.00001L, "Permeance1Perm", "174.8"},
        {&Permeability::Permeance1PermKeyUp, 175, "PermeancegPasm", "0.00001"},
        {&Permeability::PermeabilitygPasmKeyUp, 0.00001L, "Permeability1PermInch", "6881.3"},
        {&Permeability::Permeability1PermInchKeyUp, 6880, "PermeabilitygPasm", "0.00001"},
        // Below the field's last decimal: exponent form, not 0.00000.
        {&Permeability::Permeance1PermKeyUp, 1, "PermeancegPasm", "5.72135E-8"},
        {&Permeability::Permeability1PermInchKeyUp, 1, "PermeabilitygPasm", "1.45322E-9"},
        {&Permeability::WVTGrPHKeyUp, 0, "WVTgph", "0.00000"},
    };
    for (const auto &c : cases) {
        Permeability p;
        (p.*c.keyUp)(c.typed);
        EXPECT_EQ(p.fields().text(c.other), c.shown) << c.other << " from " << double(c.typed);
        // The other pairs are untouched.
        int nonZero = 0;
        for (const auto &f : p.fields().fields())
            nonZero += f.value != 0;
        EXPECT_LE(nonZero, 2);
    }
}

TEST(Permeability, ReportListsOnlyPairsWithBothValues)
{
    Permeability p;
    EXPECT_EQ(permeabilityReport(p.fields().texts()).clipboardLines(), (QStringList{" VAPOR TRANSMISSION", " "}));
    p.WVTgphKeyUp(10);
    p.Permeance1PermKeyUp(1);   // shows 5.72135E-8 g/(Pa s m2), so the pair is reported
    const Report r = permeabilityReport(p.fields().texts());
    const QStringList lines = {" VAPOR TRANSMISSION", " ", " ***** Water Vapor Transmission ***** ",
                               " grams per hour per square meter (g/h\u00b7m\u00b2): 10",
                               " grains per hour per square foot (grains/h\u00b7ft\u00b2): 14.33713", " ",
                               " ***** Permeance ***** ",
                               " grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2): 5.72135E-8",
                               " 1 Perm (inch-pound): 1", " "};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
}

} // namespace
