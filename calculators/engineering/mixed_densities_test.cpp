#include "calculators/engineering/mixed_densities.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

struct Typed {
    const char *field;
    long double value;
};

// Types each value into its field, each key followed by the computation; the
// last message is returned.
QString type(Sheet &s, std::initializer_list<Typed> typed)
{
    QString message;
    for (const Typed &t : typed)
        typeValue(s, t.field, t.value, [&message](Sheet &sheet) {
            const QString m = mixedDensitiesKeyUp(sheet);
            if (!m.isEmpty())
                message = m;
        });
    return message;
}

Sheet typed(std::initializer_list<Typed> values)
{
    Sheet s = designSheet(mixedDensitiesDesign());
    type(s, values);
    return s;
}

TEST(MixedDensities, OpensAtZeroWithTheStartingStatus)
{
    const Sheet s = designSheet(mixedDensitiesDesign());
    expectShown(s, {{"Den1Edit", "0.000"}, {"Per1Edit", "0.00"}, {"ComDenEdit", "0.000"},
                    {"Label13", MixDenStartStatus}, {"Den1Unit", ""}});
    EXPECT_FALSE(mixedDensitiesStatus(s).green);
}

TEST(MixedDensities, MixtureFromConcentrations)
{
    // Independent: 50 g of 1.0 g/cm3 and 50 g of 0.8 g/cm3 take 50 + 62.5 cm3, so
    // 100 g / 112.5 cm3 = 0.8889.
    const Sheet s = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    expectShown(s, {{"ComDenEdit", "0.889"},
                    {"Label13", "Total of percent concentrations should equal 100 and now equals 100 percent."}});
    EXPECT_NEAR(double(*s["ComDenEdit"]), 100 / 112.5, 1e-15);
    EXPECT_TRUE(mixedDensitiesStatus(s).green);
    EXPECT_TRUE(mixedDensitiesStatus(s).fieldsGreen);
}

TEST(MixedDensities, ConcentrationsFromTheMixture)
{
    // Independent: a mass fraction x of the 1.0 material in a mixture of 0.889 solves
    // x / 1 + (1 - x) / 0.8 = 1 / 0.889, x = 0.50056.
    for (const bool denserFirst : {true, false}) {
        const Sheet s = typed({{"Den1Edit", denserFirst ? 1 : 0.8L}, {"Den2Edit", denserFirst ? 0.8L : 1},
                               {"ComDenEdit", 0.889L}});
        expectShown(s, {{denserFirst ? "Per1Edit" : "Per2Edit", "50.06"}, {denserFirst ? "Per2Edit" : "Per1Edit", "49.94"}},
                    denserFirst ? "denser first" : "denser second");
        EXPECT_TRUE(mixedDensitiesStatus(s).green);
    }
    Sheet equal = typed({{"Per1Edit", 30}, {"Per2Edit", 70}});
    type(equal, {{"Den1Edit", 1}, {"Den2Edit", 1}, {"ComDenEdit", 1}});
    expectShown(equal, {{"Per1Edit", "30"}}, "equal densities leave the percentages");
}

TEST(MixedDensities, AMixtureOutsideItsDensitiesGivesNoConcentrations)
{
    // 1.2 is denser than both 1 and 0.8: it would give 166.67 % and -66.67 %.
    for (const long double mixture : {1.2L, 0.7L}) {
        const Sheet s = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"ComDenEdit", mixture}});
        EXPECT_EQ(s.invalidity("ComDenEdit"), Invalidity::Conflict) << double(mixture);
        EXPECT_EQ(s.conflictMessage("ComDenEdit"), MixDenOutsideMessage);
        expectEmpty(s, {"Per1Edit", "Per2Edit"}, "no concentrations from a mixture outside its densities");
    }
    // Its ends are a material on its own.
    expectShown(typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"ComDenEdit", 1}}),
                {{"Per1Edit", "100.00"}, {"Per2Edit", "0.00"}});
}

TEST(MixedDensities, ConcentrationsGoWithTheMixtureTheyCameFrom)
{
    Sheet s = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"ComDenEdit", 0.889L}});
    ASSERT_EQ(s.text("Per1Edit"), "50.06");
    typeText(s, "Den1Edit", QString(), [](Sheet &x) { mixedDensitiesKeyUp(x); });
    expectEmpty(s, {"Per1Edit", "Per2Edit"}, "a density emptied");
    type(s, {{"Den1Edit", 0.8L}});
    expectEmpty(s, {"Per1Edit", "Per2Edit"}, "equal densities, and a mixture of another density");
    type(s, {{"Den1Edit", 1}});
    expectShown(s, {{"Per1Edit", "50.06"}, {"Per2Edit", "49.94"}}, "back");
}

TEST(MixedDensities, PercentCheck)
{
    const struct {
        long double p1, p2;
        const char *text;
        bool green;
    } cases[] = {
        {40, 50, "Total of percent concentrations should equal 100 and now equals 90 percent.", false},
        {50, 50, "Total of percent concentrations should equal 100 and now equals 100 percent.", true},
        {99.995L, 0, "Total of percent concentrations should equal 100 and now equals 99.995 percent.", true},
        // Percentages outside 0..100 are an error even when they add up to 100.
        {-10, 110, "Error! a percent concentration is less than 0.", false},
        {110, 0, "Total of percent concentrations should equal 100 and now equals 110 percent.", false},
    };
    for (const auto &c : cases) {
        const PercentStatus s = percentStatus(c.p1, c.p2);
        EXPECT_EQ(s.text, c.text) << double(c.p1) << " " << double(c.p2);
        EXPECT_EQ(s.green, c.green) << double(c.p1) << " " << double(c.p2);
        if (c.p1 < 0) {
            EXPECT_FALSE(s.fieldsGreen);
        }
    }
    // Percentages that do not add up give no mixture density: it keeps its start,
    // and one computed before goes.
    Sheet s = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 40}, {"Per2Edit", 50}});
    expectShown(s, {{"ComDenEdit", "0.000"}});
    type(s, {{"Per1Edit", 50}});
    expectShown(s, {{"ComDenEdit", "0.889"}});
    type(s, {{"Per1Edit", 40}});
    expectEmpty(s, {"ComDenEdit"});
    expectShown(s, {{"Label13", "Total of percent concentrations should equal 100 and now equals 90 percent."}});
    // A percentage out of range is no number: no mixture from it.
    Sheet n = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    type(n, {{"Per2Edit", 150}});
    EXPECT_EQ(n.state("Per2Edit"), FieldState::Invalid);
    expectEmpty(n, {"ComDenEdit"});
}

TEST(MixedDensities, InfiniteSolutionsWhenADensityIsMissing)
{
    Sheet s = designSheet(mixedDensitiesDesign());
    const QString message = type(s, {{"Per1Edit", 50}, {"Per2Edit", 50}, {"ComDenEdit", 0.9L}});
    EXPECT_EQ(message, "Cannot calculate individual densities from % and mixed density. The possible results are "
                       "infinite!");
    EXPECT_EQ(type(s, {{"Den1Edit", 1}}), message) << "one density is not enough";
    EXPECT_TRUE(type(s, {{"Den2Edit", 0.8L}}).isEmpty()) << "both densities: the mixture follows";
    expectShown(s, {{"ComDenEdit", "0.889"}});
}

TEST(MixedDensities, UnitsReadAlike)
{
    Sheet s = designSheet(mixedDensitiesDesign());
    s.setText("Den2Unit", "g/cm3");
    s.typing("Den2Unit");
    mixedDensitiesUnitKeyUp(s);
    s.typing(QString());
    expectShown(s, {{"Den1Unit", "g/cm3"}, {"Den2Unit", "g/cm3"}, {"DenComUnit", "g/cm3"}});
}

TEST(MixedDensities, ClearAndReport)
{
    Sheet s = typed({{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    for (const char *unit : {"Den1Unit", "Den2Unit", "DenComUnit"})
        s.setText(unit, "g/cm3");
    const Report r = mixedDensitiesReport(s.reportTexts());
    // The texts as the fields show them: typed values as typed, computed ones with
    // the field's decimals.
    const QStringList lines = {" MIXED DENSITIES",
                               " Density of Material No. 1 = 1 g/cm3",
                               " Density of Material No. 2 = 0.8 g/cm3",
                               " Concentration of Material No. 1 = 50%",
                               " Concentration of Material No. 2 = 50%",
                               " Density of Mixture = 0.889 g/cm3"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);

    mixedDensitiesClear(s);
    expectShown(s, {{"Den1Unit", ""}, {"DenComUnit", ""}, {"Label13", MixDenStartStatus}});
}

} // namespace
