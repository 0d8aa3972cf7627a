#include "calculators/engineering/mixed_densities.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

enum Kind { Density, Percent, Mixture };

struct Typed {
    const char *field;
    long double value;
};

Kind kindOf(const QString &field)
{
    return field.startsWith("Den") ? Density : field.startsWith("Per") ? Percent : Mixture;
}

// Types each value as a key going down and coming up in its field.
QString type(MixedDensities &m, std::initializer_list<Typed> typed)
{
    QString message;
    for (const Typed &t : typed) {
        switch (kindOf(t.field)) {
        case Density: m.densityKeyDown(); break;
        case Percent: m.percentKeyDown(); break;
        case Mixture: m.mixtureKeyDown(); break;
        }
        const QString msg = m.keyUp(t.field, t.value);
        if (!msg.isEmpty())
            message = msg;
    }
    return message;
}

TEST(MixedDensities, MixtureFromConcentrations)
{
    // Independent: 50 g of 1.0 g/cm3 and 50 g of 0.8 g/cm3 take 50 + 62.5 cm3, so
    // 100 g / 112.5 cm3 = 0.8889.
    MixedDensities m;
    type(m, {{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    EXPECT_EQ(m.fields().text("ComDenEdit"), "0.889");
    EXPECT_NEAR(double(1 / (0.5L / 1 + 0.5L / 0.8L)), 100 / 112.5, 1e-15);
    EXPECT_TRUE(m.status().green);
    EXPECT_TRUE(m.status().fieldsGreen);
    EXPECT_EQ(m.status().text, "Total of percent concentrations should equal 100 and now equals 100 percent.");
}

TEST(MixedDensities, ConcentrationsFromTheMixture)
{
    // Independent: a mass fraction x of the 1.0 material in a mixture of 0.889 solves
    // x / 1 + (1 - x) / 0.8 = 1 / 0.889, x = 0.50056.
    for (const bool denserFirst : {true, false}) {
        MixedDensities m;
        type(m, {{"Den1Edit", denserFirst ? 1 : 0.8L}, {"Den2Edit", denserFirst ? 0.8L : 1}, {"ComDenEdit", 0.889L}});
        EXPECT_EQ(m.fields().text(denserFirst ? "Per1Edit" : "Per2Edit"), "50.06");
        EXPECT_EQ(m.fields().text(denserFirst ? "Per2Edit" : "Per1Edit"), "49.94");
        EXPECT_TRUE(m.status().green);
    }
    MixedDensities equal;
    type(equal, {{"Per1Edit", 30}, {"Per2Edit", 70}});
    type(equal, {{"Den1Edit", 1}, {"Den2Edit", 1}, {"ComDenEdit", 1}});
    EXPECT_EQ(equal.fields().text("Per1Edit"), "30.00") << "equal densities leave the percentages";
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
        if (c.p1 < 0)
            EXPECT_FALSE(s.fieldsGreen);
    }
    MixedDensities m;
    type(m, {{"Per1Edit", 40}, {"Per2Edit", 50}});
    EXPECT_EQ(m.fields().text("ComDenEdit"), "0.000");
    // No mixture from percentages outside 0..100.
    MixedDensities n;
    type(n, {{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", -10}, {"Per2Edit", 110}});
    EXPECT_EQ(n.fields().text("ComDenEdit"), "0.000");
}

TEST(MixedDensities, InfiniteSolutionsMessageComesOnce)
{
    MixedDensities m;
    const QString message = type(m, {{"Per1Edit", 50}, {"Per2Edit", 50}, {"ComDenEdit", 0.9L}});
    EXPECT_EQ(message, "Cannot calculate individual densities from % and mixed density. The possible results are "
                       "infinite!");
    EXPECT_TRUE(type(m, {{"ComDenEdit", 0.95L}}).isEmpty()) << "one more digit brings no second box";
}

TEST(MixedDensities, OppositeDensitiesGiveNoMixture)
{
    MixedDensities m;
    type(m, {{"Den1Edit", 1}, {"Den2Edit", -1}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    EXPECT_TRUE(m.fields().isEmpty("ComDenEdit"));
}

TEST(MixedDensities, ClearAndReport)
{
    MixedDensities m;
    m.setUnit("g/cm3");
    type(m, {{"Den1Edit", 1}, {"Den2Edit", 0.8L}, {"Per1Edit", 50}, {"Per2Edit", 50}});
    FieldTexts t = m.fields().texts();
    for (const char *unit : {"Den1Unit", "Den2Unit", "DenComUnit"})
        t.set(unit, m.unit());
    const Report r = mixedDensitiesReport(t);
    const QStringList lines = {" MIXED DENSITIES",
                               " Density of Material No. 1 = 1.000 g/cm3",
                               " Density of Material No. 2 = 0.800 g/cm3",
                               " Concentration of Material No. 1 = 50.00%",
                               " Concentration of Material No. 2 = 50.00%",
                               " Density of Mixture = 0.889 g/cm3"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);

    m.clear();
    EXPECT_FALSE(m.densityKeyed() || m.percentKeyed() || m.mixtureKeyed());
    EXPECT_TRUE(m.unit().isEmpty());
    EXPECT_EQ(m.status().text, "Total of percent concentrations should equal 100 and now equals 0 percent.");
    EXPECT_FALSE(m.status().green);
    for (const auto &f : m.fields().fields())
        EXPECT_EQ(f.value, 0);
}

} // namespace
