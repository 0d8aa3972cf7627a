#include "calculators/engineering/conductors.h"

#include <QtGlobal>

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

int materialIndex(const char *name)
{
    const auto list = conductorMaterials();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (QString(list[i].name) == name)
            return int(i);
    return -1;
}

int gaugeIndex(const char *name)
{
    const auto list = wireGauges();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (QString(list[i].name) == name)
            return int(i);
    return -1;
}

Conductors copperAwg10()
{
    Conductors c;
    c.pickMaterial(materialIndex("Copper (annealed)"));
    c.pickGauge(gaugeIndex("10"));
    return c;
}

TEST(Conductors, Tables)
{
    const auto materials = conductorMaterials();
    ASSERT_EQ(materials.size(), 34u);
    EXPECT_STREQ(materials.front().name, "Aluminum");
    EXPECT_EQ(materials.front().resistivity, 2.824L);
    EXPECT_STREQ(materials[17].name, "Mercury");
    EXPECT_EQ(materials[17].resistivity, 95.783L);
    EXPECT_STREQ(materials.back().name, "Zinc");
    for (std::size_t i = 1; i < materials.size(); ++i)
        EXPECT_LT(QString(materials[i - 1].name).compare(materials[i].name, Qt::CaseInsensitive), 0) << "sorted";
    const auto gauges = wireGauges();
    ASSERT_EQ(gauges.size(), 49u);
    EXPECT_STREQ(gauges.front().name, "0000");
    EXPECT_EQ(gauges.front().circularMils, 211600);
    EXPECT_STREQ(gauges.back().name, "1 mil");
    EXPECT_EQ(gauges.back().squareInches, 0.000000785L);
    // Independent: AWG n has a diameter of 0.005 in x 92^((36 - n)/39), so its area
    // in circular mils is (1000 x d)^2; the table agrees within 0.5 % from 0000 to 44,
    // and its square inches are the circular mils x pi/4 x 1e-6 within 0.5 %.
    for (std::size_t i = 0; i + 1 < gauges.size(); ++i) {
        const int n = i < 4 ? -3 + int(i) : QString(gauges[i].name).toInt();
        const double d = 5.0 * std::pow(92.0, (36.0 - n) / 39.0);
        EXPECT_NEAR(double(gauges[i].circularMils), d * d, d * d * 0.005) << gauges[i].name;
        const double sqIn = double(gauges[i].circularMils) * 3.14159265358979 / 4 * 1e-6;
        EXPECT_NEAR(double(gauges[i].squareInches), sqIn, sqIn * 0.005) << gauges[i].name;
    }
}

TEST(Conductors, WorkedExamples)
{
    {   // Published: AWG 10 annealed copper, 3.277 ohm/km at 20 C; GNU units gives 0.32779912.
        Conductors c = copperAwg10();
        EXPECT_EQ(c.fields().text("CirMilEdit"), "10380.000");
        EXPECT_EQ(c.fields().text("SqInEdit"), "0.008155000");
        c.ResMeterEditKeyUp(100);
        const struct {
            const char *field, *shown;
        } expected[] = {{"ResFeetEdit", "328.0840"}, {"ResInchEdit", "3937.0079"}, {"ResEdit", "0.32779912"},
                        {"ConEdit", "3.05064882"}};
        for (const auto &e : expected)
            EXPECT_EQ(c.fields().text(e.field), e.shown) << e.field;
        EXPECT_NEAR(double(c.fields()["ResEdit"]), 0.3277, 0.0005);
    }
    {   // Length from resistance.
        Conductors c = copperAwg10();
        c.ResEditKeyUp(0.5L);
        const struct {
            const char *field, *shown;
        } expected[] = {{"ConEdit", "2.00000000"}, {"ResMeterEdit", "152.5324"}, {"ResFeetEdit", "500.4344"},
                        {"ResInchEdit", "6005.2126"}};
        for (const auto &e : expected)
            EXPECT_EQ(c.fields().text(e.field), e.shown) << e.field;
    }
    {   // Area from length and resistance, then resistivity from area, length and resistance.
        Conductors c;
        c.pickMaterial(materialIndex("Copper (annealed)"));
        c.ResMeterEditKeyUp(100);
        c.ResEditKeyUp(0.32779912L);
        EXPECT_EQ(c.gaugeText(), "None");
        EXPECT_EQ(c.fields().text("CirMilEdit"), "10380.000");
        // bc -l: 10380 x pi / 4 x 1e-6 = 0.0081524329 sq in (7.854e-7 per circular
        // mil would show 0.008152452).
        EXPECT_EQ(c.fields().text("SqInEdit"), "0.008152433");
    }
    {   // Long conductors: bc -l gives 1000 m = 39370.07874 in and 100000 m =
        // 328083.98950 ft (3.2808399 and 39.370079 per metre would show
        // 328083.9900 and 39370.0790).
        Conductors c;
        c.ResMeterEditKeyUp(1000);
        EXPECT_EQ(c.fields().text("ResInchEdit"), "39370.0787");
        c.ResMeterEditKeyUp(100000);
        EXPECT_EQ(c.fields().text("ResFeetEdit"), "328083.9895");
        c.ResInchEditKeyUp(39370.0787L);
        EXPECT_EQ(c.fields().text("ResMeterEdit"), "1000.0000");
    }
    {
        Conductors c;
        c.ResFeetEditKeyUp(10);
        EXPECT_EQ(c.fields().text("ResMeterEdit"), "3.0480");
        EXPECT_EQ(c.fields().text("ResInchEdit"), "120.0000");
        c.CirMilEditKeyUp(10380);
        EXPECT_EQ(c.gaugeText(), "none");
        c.ConEditKeyUp(2);
        EXPECT_EQ(c.fields().text("ResEdit"), "0.50000000");
        EXPECT_EQ(c.materialText(), "None");
        EXPECT_EQ(c.fields().text("ResistivityEdit"), "86.2799") << "(10380 cmil x 5.0670748e-10 x 0.5) / 3.048 / 1e-8";
        // With all four entered, every step runs in turn and the last recomputes the
        // resistivity again (the instruction to clear between calculations).
        c.ResistivityEditKeyUp(1.7241L);
        EXPECT_EQ(c.materialText(), "None");
        Conductors d;
        d.ResistivityEditKeyUp(1.7241L);
        EXPECT_EQ(d.materialText(), "User Defined");
    }
}

TEST(Conductors, PickingAGaugeAfterMaterialAndLengthComputesTheResistance)
{
    Conductors c;
    c.pickMaterial(materialIndex("Copper (annealed)"));
    c.ResMeterEditKeyUp(100);
    c.pickGauge(gaugeIndex("10"));
    EXPECT_EQ(c.fields().text("ResEdit"), "0.32779912");
    EXPECT_EQ(c.materialText(), "Copper (annealed)");
    // And a material picked last does the same.
    Conductors d;
    d.ResMeterEditKeyUp(100);
    d.pickGauge(gaugeIndex("10"));
    d.pickMaterial(materialIndex("Copper (annealed)"));
    EXPECT_EQ(d.fields().text("ResEdit"), "0.32779912");
}

TEST(Conductors, ZeroInputClearsTheWindow)
{
    Conductors c = copperAwg10();
    c.ResMeterEditKeyUp(100);
    c.ResMeterEditKeyUp(0);   // the length erased
    for (const auto &f : c.fields().fields())
        EXPECT_EQ(f.value, 0) << f.name.toStdString();
    EXPECT_EQ(c.materialText(), "None");
    EXPECT_FALSE(c.resistivityEntered());
}

TEST(Conductors, ZeroResistanceHasNoConductance)
{
    Conductors c;
    c.pickMaterial(materialIndex("Silver"));   // bc -l: 3.1e-11 ohm
    c.CirMilEditKeyUp(1e9L);
    c.ResMeterEditKeyUp(0.001L);
    EXPECT_EQ(c.fields().text("ResEdit"), "0.00000000");
    EXPECT_TRUE(c.fields().isEmpty("ConEdit"));
}

TEST(Conductors, SeaWaterConductsAsSeaWaterDoes)
{
    // Sea water of about 4 S/m is 0.25 ohm-metre (published 0.2 to 0.25 at 20 C and
    // below): 1 m of it across 1,000,000 circular mils (5.067e-4 m2) is, by bc -l,
    // 0.25 / 5.0670748e-4 = 493.38131 ohm.
    Conductors c;
    c.pickMaterial(materialIndex("Sea water"));
    EXPECT_EQ(c.fields().text("ResistivityEdit"), "25000000.0000");
    c.CirMilEditKeyUp(1000000);
    c.ResMeterEditKeyUp(1);
    EXPECT_EQ(c.fields().text("ResEdit"), "493.38131035");
}

TEST(Conductors, KeysThatRunTheHandler)
{
    const struct {
        int key;
        long double value;
        bool runs;
    } cases[] = {
        {Qt::Key_5, 0.5L, true},        {Qt::Key_0, 0, false},          {Qt::Key_Period, 0, false},
        {Qt::Key_Tab, 0, false},        {Qt::Key_Shift, 0, false},      {Qt::Key_Left, 0, false},
        {Qt::Key_Backspace, 0, true},   {Qt::Key_Delete, 0, true},      {Qt::Key_Tab, 3, true},
        {Qt::Key_0, 10, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Conductors::keyRuns(c.key, c.value), c.runs) << c.key << " at " << double(c.value);
}

TEST(Conductors, ReportLines)
{
    Conductors c = copperAwg10();
    c.ResMeterEditKeyUp(100);
    FieldTexts t = c.fields().texts();
    t.set("ConductorDropDown", c.materialText());
    t.set("GaugeCombo", c.gaugeText());
    const Report r = conductorsReport(t);
    const QStringList lines = {" RESISTANCE/CONDUCTANCE",
                               " ------ Conductor Type ------",
                               "Copper (annealed)",
                               " Resistivity: 1.7241E-08 ohm-meter",
                               " ------ Cross Sectional Area ------",
                               "10A.W.G.",
                               "10380 circular mils",
                               "0.008155 square inches",
                               " ------ Conductor Length ------",
                               "100 meters",
                               "328.084 feet",
                               "3937.0079 inches",
                               " ------ Resistance/Conductance ------",
                               "0.32779912 ohms resistance",
                               "3.05064882 siemens conductance"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({"   ", QString(48, '*'), " "}) + lines);
}

} // namespace
