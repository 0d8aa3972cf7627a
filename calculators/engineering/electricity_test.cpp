#include "calculators/engineering/electricity.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

struct Given {
    const char *field;
    long double value;
};

// Shows the page, types the values (the fields start at 0) and solves it.
Sheet solved(ElecPage page, std::initializer_list<Given> given)
{
    Sheet s = designSheet(electricityDesign());
    s.setIndex("ElecPageControl", int(page));
    for (const Given &g : given)
        s.type(g.field, g.value);
    electricitySolve(s);
    return s;
}

TEST(Electricity, WorkedExamples)
{
    // Independent values: GNU units with "746 W" as the electrical horsepower:
    // 120 V x 10 A x 0.9 = 1.4477212 hp; sqrt(3) x 460 V x 10 A x 0.9 x 0.85 = 8.1703576 hp;
    // 1.5 hp / (sqrt(3) x 460 V x 0.9 x 0.85) = 1.8359049 A.
    const struct {
        const char *name;
        ElecPage page;
        std::initializer_list<Given> given;
        std::initializer_list<std::pair<const char *, const char *>> shown;
    } cases[] = {
        {"Ohm V and R", ElecPage::EMF, {{"VoltsEnter", 12}, {"OhmsEnter", 4}},
         {{"AmpsEnter", "3.000000000"}, {"WattsEnter", "36.000000000"}}},
        {"Ohm R and P", ElecPage::EMF, {{"OhmsEnter", 10}, {"WattsEnter", 1000}},
         {{"AmpsEnter", "10.000000000"}, {"VoltsEnter", "100.000000000"}}},
        {"Ohm all four: V and I win", ElecPage::EMF,
         {{"VoltsEnter", 12}, {"AmpsEnter", 2}, {"OhmsEnter", 99}, {"WattsEnter", 99}},
         {{"OhmsEnter", "6.000000000"}, {"WattsEnter", "24.000000000"}}},
        {"Ohm V and P", ElecPage::EMF, {{"VoltsEnter", 120}, {"WattsEnter", 60}},
         {{"AmpsEnter", "0.500000000"}, {"OhmsEnter", "240.000000000"}}},
        {"Ohm I and R", ElecPage::EMF, {{"AmpsEnter", 2}, {"OhmsEnter", 5}},
         {{"VoltsEnter", "10.000000000"}, {"WattsEnter", "20.000000000"}}},
        {"Ohm I and P", ElecPage::EMF, {{"AmpsEnter", 4}, {"WattsEnter", 100}},
         {{"VoltsEnter", "25.000000000"}, {"OhmsEnter", "6.250000000"}}},
        {"direct current", ElecPage::HPDC, {{"HPDCVoltsEnter", 120}, {"HPDCAmpsEnter", 10}, {"HPDCEffEnter", 0.9L}},
         {{"HPDCHPEnter", "1.4477"}}},
        {"direct current efficiency", ElecPage::HPDC,
         {{"HPDCVoltsEnter", 120}, {"HPDCAmpsEnter", 10}, {"HPDCHPEnter", 1.4477L}},
         {{"HPDCEffEnter", "0.9000"}}},
        {"three phase", ElecPage::HPThP,
         {{"HPThPVoltsEnter", 460}, {"HPThPAmpsEnter", 10}, {"HPThPEffEnter", 0.9L}, {"HPThPPFEnter", 0.85L}},
         {{"HPThPHPEnter", "8.1704"}}},
        {"three phase current", ElecPage::HPThP,
         {{"HPThPVoltsEnter", 460}, {"HPThPHPEnter", 1.5L}, {"HPThPEffEnter", 0.9L}, {"HPThPPFEnter", 0.85L}},
         {{"HPThPAmpsEnter", "1.8359"}}},
        {"three phase, all five: the power factor", ElecPage::HPThP,
         {{"HPThPVoltsEnter", 460}, {"HPThPAmpsEnter", 10}, {"HPThPEffEnter", 0.9L}, {"HPThPPFEnter", 0.5L},
          {"HPThPHPEnter", 8.1704L}},
         {{"HPThPPFEnter", "0.8500"}}},
        {"single phase", ElecPage::HPSP,
         {{"HPSPVoltsEnter", 230}, {"HPSPAmpsEnter", 10}, {"HPSPEffEnter", 0.8L}, {"HPSPPFEnter", 0.9L}},
         {{"HPSPHPEnter", "2.2198"}}},   // 230 x 10 x 0.8 x 0.9 / 746 = 2.21984 (bc -l)
        {"two phase volts", ElecPage::HPTP,
         {{"HPTPAmpsEnter", 10}, {"HPTPEffEnter", 0.8L}, {"HPTPPFEnter", 0.9L}, {"HPTPHPEnter", 4.4397L}},
         {{"HPTPVoltsEnter", "230.0011"}}},   // 4.4397 x 746 / (2 x 10 x 0.8 x 0.9) = 230.001125
        {"energy cost", ElecPage::EnergyCost,
         {{"HoursUsedEnter", 10}, {"KWUsedEnter", 1.5L}, {"CostPerKWHEnter", 12}},
         {{"CostforUsedEnter", "1.80"}}},
        {"energy hours", ElecPage::EnergyCost,
         {{"KWUsedEnter", 1.5L}, {"CostPerKWHEnter", 12}, {"CostforUsedEnter", 1.8L}},
         {{"HoursUsedEnter", "10.00"}}},
        {"energy rate", ElecPage::EnergyCost,
         {{"HoursUsedEnter", 10}, {"KWUsedEnter", 1.5L}, {"CostforUsedEnter", 1.8L}},
         {{"CostPerKWHEnter", "12.0000"}}},
    };
    for (const auto &c : cases) {
        const Sheet s = solved(c.page, c.given);
        for (const auto &[field, text] : c.shown)
            EXPECT_EQ(s.text(field), text) << c.name << ": " << field;
    }
}

// Too few values: nothing changes, and Solve says what it needs in the page's
// own help line.
TEST(Electricity, TooFewValuesChangeNothing)
{
    const std::pair<ElecPage, const char *> pages[] = {
        {ElecPage::EnergyCost, "Enter any three known values, then 'Solve'."},
        {ElecPage::EMF, "Enter any two known values, then 'Solve'."},
        {ElecPage::HPDC, "Enter any three known values, then 'solve'."},
        {ElecPage::HPSP, "Enter any four known values, then 'Solve'."},
        {ElecPage::HPTP, "Enter any four known values, then 'Solve'."},
        {ElecPage::HPThP, "Enter any four known values, then 'Solve'."},
    };
    for (const auto &[page, help] : pages) {
        Sheet s = designSheet(electricityDesign());
        s.setIndex("ElecPageControl", int(page));
        const QStringList names = electricityPageFields(page);
        // One value fewer than the smallest case needs (Ohm's law needs two, the others three).
        s.type(names[0], 5);
        if (page != ElecPage::EMF)
            s.type(names[1], 7);
        s.takeWritten();
        EXPECT_EQ(electricitySolve(s).toStdString(), help) << int(page);
        EXPECT_TRUE(s.takeWritten().isEmpty()) << int(page);
    }
    Sheet s = solved(ElecPage::EMF, {{"VoltsEnter", 10}, {"AmpsEnter", 2}});
    EXPECT_EQ(electricitySolve(s), QString()) << "solved: nothing to tell";
}

TEST(Electricity, ValuesOutOfRangeAndBelowTheLastDecimal)
{
    {   // A field out of its range is no number: the case that needs it does not fit,
        // and an empty field counts as not known at the next Solve.
        Sheet s = solved(ElecPage::EMF, {{"OhmsEnter", -10}, {"WattsEnter", 1000}});
        EXPECT_EQ(s.state("OhmsEnter"), FieldState::Invalid);
        expectShown(s, {{"AmpsEnter", "0.000000000"}, {"VoltsEnter", "0.000000000"}});
        s.type("OhmsEnter", 10);
        electricitySolve(s);
        expectShown(s, {{"AmpsEnter", "10.000000000"}, {"VoltsEnter", "100.000000000"}});
    }
    {   // Case 3 with a current below the field's last decimal: the field shows its
        // digits (bc -l: 1e-7 W / 1e6 V = 1e-13 A), and the resistance comes from
        // the unrounded current, 1e6 V / 1e-13 A (bc -l: 1e19 ohms).
        const Sheet s = solved(ElecPage::EMF, {{"VoltsEnter", 1e6L}, {"WattsEnter", 1e-7L}});
        expectShown(s, {{"AmpsEnter", "1E-13"}});
        EXPECT_NEAR(double(*s["OhmsEnter"]), 1e19, 1e6);
    }
}

TEST(Electricity, ClearTouchesOnlyItsPage)
{
    Sheet s = solved(ElecPage::EMF, {{"VoltsEnter", 12}, {"OhmsEnter", 4}});
    s.type("HoursUsedEnter", 10);
    electricityClearPage(s);
    for (const QString &name : electricityPageFields(ElecPage::EMF))
        EXPECT_EQ(s.text(name), "0.000000000") << name.toStdString();
    EXPECT_EQ(*s["HoursUsedEnter"], 10);
}

TEST(Electricity, ReportLines)
{
    Sheet e = solved(ElecPage::EnergyCost, {{"HoursUsedEnter", 10}, {"KWUsedEnter", 1.5L}, {"CostPerKWHEnter", 12}});
    FieldTexts t = e.reportTexts();
    t.set("ElecPageControl", "EnergyCost");
    const Report energy = electricityReport(t);
    EXPECT_EQ(energy.clipboardLines(),
              (QStringList{" ENERGY COST", " Hours of electrical use (H): 10", " Kilowatts of electricity used (KW): 1.5",
                           " Cost per Kilowatt-Hour, cents: 12", " Cost for Electricity Used, dollars: 1.8"}));
    EXPECT_EQ(energy.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + energy.clipboardLines());
    EXPECT_EQ(energy.printerLines(), energy.clipboardLines());

    e = solved(ElecPage::HPThP,
               {{"HPThPVoltsEnter", 460}, {"HPThPAmpsEnter", 10}, {"HPThPEffEnter", 0.9L}, {"HPThPPFEnter", 0.85L}});
    t = e.reportTexts();
    t.set("ElecPageControl", "HPThP");
    EXPECT_EQ(electricityReport(t).clipboardLines(),
              (QStringList{" HORSEPOWER (Three Phase)", " Percent Efficiency (%EFF): 0.9", " Volts (V): 460",
                           " Amperes (A): 10", " Horsepower (HP): 8.1704", " Power Factor (PF): 0.85"}));
    e = solved(ElecPage::EMF, {{"VoltsEnter", 12}, {"OhmsEnter", 4}});
    EXPECT_EQ(electricityReport(ElecPage::EMF, e.reportTexts()).clipboardLines(),
              (QStringList{" OHM'S LAW", " Volts (Electromotive force): 12", " Amperes (current): 3",
                           " Ohms (Resistance): 4", " Watts (Power): 36"}));
    EXPECT_EQ(electricityReport(ElecPage::HPDC, e.reportTexts()).clipboardLines()[0], " HORSEPOWER (Direct Current)");
    EXPECT_EQ(electricityReport(ElecPage::HPDC, e.reportTexts()).clipboardLines().size(), 5);
    EXPECT_EQ(electricityReport(ElecPage::HPTP, e.reportTexts()).clipboardLines()[0],
              " HORSEPOWER (Two Phase, Two Conductor)");
}

} // namespace
