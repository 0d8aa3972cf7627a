#include "calculators/engineering/conductors.h"

#include <QtGlobal>

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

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

// The window's sheet as it opens: both lists show "None".
Sheet opened()
{
    Sheet s = designSheet(conductorsDesign());
    conductorsClear(s);
    return s;
}

void pickMaterial(Sheet &s, const char *name)
{
    s.setIndex("ConductorDropDown", materialIndex(name));
    conductorMaterialPicked(s);
}

void pickGauge(Sheet &s, const char *name)
{
    s.setIndex("GaugeCombo", gaugeIndex(name));
    conductorGaugePicked(s);
}

Sheet copperAwg10()
{
    Sheet s = opened();
    pickMaterial(s, "Copper (annealed)");
    pickGauge(s, "10");
    return s;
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
        Sheet s = copperAwg10();
        expectShown(s, {{"CirMilEdit", "10380.000"}, {"SqInEdit", "0.008155000"}, {"ResistivityEdit", "1.7241"}});
        typeIntoField(s, "ResMeterEdit", 100, conductorKeyUp);
        expectShown(s, {{"ResFeetEdit", "328.0840"}, {"ResInchEdit", "3937.0079"}, {"ResEdit", "0.32779912"},
                        {"ConEdit", "3.05064882"}});
        EXPECT_NEAR(double(*s["ResEdit"]), 0.3277, 0.0005);
    }
    {   // Length from resistance; the feet and inches from the metres as shown (bc -l:
        // 152.5324 / 0.3048 = 500.43438, / 0.0254 = 6005.21260; the unrounded 152.53244 m
        // would give 500.4345 and 6005.2142).
        Sheet s = copperAwg10();
        typeIntoField(s, "ResEdit", 0.5L, conductorKeyUp);
        expectShown(s, {{"ConEdit", "2.00000000"}, {"ResMeterEdit", "152.5324"}, {"ResFeetEdit", "500.4344"},
                        {"ResInchEdit", "6005.2126"}});
    }
    {   // Area from length and resistance, then resistivity from area, length and resistance.
        Sheet s = opened();
        pickMaterial(s, "Copper (annealed)");
        typeIntoField(s, "ResMeterEdit", 100, conductorKeyUp);
        typeIntoField(s, "ResEdit", 0.32779912L, conductorKeyUp);
        EXPECT_EQ(s.text("GaugeCombo"), "None");
        // bc -l: 10380 x pi / 4 x 1e-6 = 0.0081524329 sq in (7.854e-7 per circular
        // mil would show 0.008152452).
        expectShown(s, {{"CirMilEdit", "10380.000"}, {"SqInEdit", "0.008152433"}});
    }
    {   // Long conductors: bc -l gives 1000 m = 39370.07874 in and 100000 m =
        // 328083.98950 ft (3.2808399 and 39.370079 per metre would show
        // 328083.9900 and 39370.0790).
        Sheet s = opened();
        typeIntoField(s, "ResMeterEdit", 1000, conductorKeyUp);
        expectShown(s, {{"ResInchEdit", "39370.0787"}});
        typeIntoField(s, "ResMeterEdit", 100000, conductorKeyUp);
        expectShown(s, {{"ResFeetEdit", "328083.9895"}});
        typeIntoField(s, "ResInchEdit", 39370.0787L, conductorKeyUp);
        expectShown(s, {{"ResMeterEdit", "1000.0000"}});
    }
    {
        Sheet s = opened();
        typeIntoField(s, "ResFeetEdit", 10, conductorKeyUp);
        expectShown(s, {{"ResMeterEdit", "3.0480"}, {"ResInchEdit", "120.0000"}});
        typeIntoField(s, "CirMilEdit", 10380, conductorKeyUp);
        EXPECT_EQ(s.text("GaugeCombo"), "none");
        typeIntoField(s, "ConEdit", 2, conductorKeyUp);
        expectShown(s, {{"ResEdit", "0.50000000"}, {"ConductorDropDown", "None"}});
        // (10380 cmil x 5.0670748e-10 x 0.5) / 3.048 / 1e-8 = 86.2799.
        expectShown(s, {{"ResistivityEdit", "86.2799"}});
        // All four entered: nothing is recomputed, what was typed stays.
        typeIntoField(s, "ResistivityEdit", 1.7241L, conductorKeyUp);
        expectShown(s, {{"ConductorDropDown", "User Defined"}, {"ResEdit", "0.50000000"}, {"ResFeetEdit", "10"}});
    }
}

TEST(Conductors, PickingAGaugeAfterMaterialAndLengthComputesTheResistance)
{
    Sheet s = opened();
    pickMaterial(s, "Copper (annealed)");
    typeIntoField(s, "ResMeterEdit", 100, conductorKeyUp);
    pickGauge(s, "10");
    expectShown(s, {{"ResEdit", "0.32779912"}, {"ConductorDropDown", "Copper (annealed)"}, {"GaugeCombo", "10"}});
    // And a material picked last does the same.
    Sheet d = opened();
    typeIntoField(d, "ResMeterEdit", 100, conductorKeyUp);
    pickGauge(d, "10");
    pickMaterial(d, "Copper (annealed)");
    expectShown(d, {{"ResEdit", "0.32779912"}});
}

TEST(Conductors, DeletingTheLengthKeepsWhatWasEntered)
{
    // Only the results that need the length are emptied; typed again, the length
    // gives its resistance (50 m: bc -l 0.16389956).
    Sheet s = copperAwg10();
    typeIntoField(s, "ResMeterEdit", 100, conductorKeyUp);
    typeText(s, "ResMeterEdit", QString(), [](Sheet &sheet) { conductorKeyUp(sheet, QStringLiteral("ResMeterEdit")); });
    expectEmpty(s, {"ResMeterEdit", "ResFeetEdit", "ResInchEdit", "ResEdit", "ConEdit"});
    expectShown(s, {{"ResistivityEdit", "1.7241"}, {"CirMilEdit", "10380.000"}, {"SqInEdit", "0.008155000"},
                    {"ConductorDropDown", "Copper (annealed)"}, {"GaugeCombo", "10"}});
    typeIntoField(s, "ResMeterEdit", 50, conductorKeyUp);
    expectShown(s, {{"ResEdit", "0.16389956"}});
    // A length of 0 has no resistance worth a conductance: 0 ohms, no siemens.
    typeIntoField(s, "ResMeterEdit", 0, conductorKeyUp);
    expectShown(s, {{"ResEdit", "0.00000000"}});
    expectEmpty(s, {"ConEdit"});
    // A length out of range is told by the window and leaves the resistance empty.
    typeIntoField(s, "ResMeterEdit", -3, conductorKeyUp);
    EXPECT_EQ(s.state("ResMeterEdit"), FieldState::Invalid);
    expectEmpty(s, {"ResFeetEdit", "ResEdit", "ConEdit"});
    expectShown(s, {{"ResistivityEdit", "1.7241"}, {"GaugeCombo", "10"}});
}

TEST(Conductors, TinyResistanceShowsItsDigits)
{
    Sheet s = opened();
    pickMaterial(s, "Silver");   // bc -l: 1.59e-8 x 0.001 / (1e9 x 5.0670748e-10) = 3.137905128e-11 ohm
    typeIntoField(s, "CirMilEdit", 1e9L, conductorKeyUp);
    typeIntoField(s, "ResMeterEdit", 0.001L, conductorKeyUp);
    expectShown(s, {{"ResEdit", "3.1379051E-11"}});
}

TEST(Conductors, SeaWaterConductsAsSeaWaterDoes)
{
    // Sea water of about 4 S/m is 0.25 ohm-metre (published 0.2 to 0.25 at 20 C and
    // below): 1 m of it across 1,000,000 circular mils (5.067e-4 m2) is, by bc -l,
    // 0.25 / 5.0670748e-4 = 493.38131 ohm.
    Sheet s = opened();
    pickMaterial(s, "Sea water");
    expectShown(s, {{"ResistivityEdit", "25000000.0000"}});
    typeIntoField(s, "CirMilEdit", 1000000, conductorKeyUp);
    typeIntoField(s, "ResMeterEdit", 1, conductorKeyUp);
    expectShown(s, {{"ResEdit", "493.38131035"}});
}

TEST(Conductors, AlloysConductWorseThanTheirBaseMetal)
{
    // Published resistivities at 20 C in 1e-8 ohm-metre: iron 9.7 to 10, austenitic
    // stainless steel 69 to 72 (18 % Cr, 8 % Ni), manganin 44 to 48, constantan 49;
    // an alloy's dissolved atoms scatter the electrons, so none lies below its base metal.
    const auto resistivity = [](const char *name) { return conductorMaterials()[materialIndex(name)].resistivity; };
    EXPECT_NEAR(double(resistivity("Steel (stainless)")), 70.5, 1.5);
    for (const char *steel : {"Steel (stainless)", "Steel (manganese)", "Steel (B.B.)", "Steel (E.B.B.)"})
        EXPECT_GT(resistivity(steel), resistivity("Iron (99.99%)")) << steel;
    for (const char *alloy : {"Manganin", "Constantan", "Brass", "German silver (18.2% Ni)"})
        EXPECT_GT(resistivity(alloy), resistivity("Copper (annealed)")) << alloy;
    // 1 m of stainless steel across AWG 10 (10,380 circular mils = 5.2596e-6 m2):
    // GNU units: 69e-8 ohm m / 10380 circularmil = 0.13118809 ohm per metre.
    Sheet s = opened();
    pickMaterial(s, "Steel (stainless)");
    pickGauge(s, "10");
    typeIntoField(s, "ResMeterEdit", 1, conductorKeyUp);
    expectShown(s, {{"ResEdit", "0.13118809"}});
}

TEST(Conductors, ReportLines)
{
    Sheet s = copperAwg10();
    typeIntoField(s, "ResMeterEdit", 100, conductorKeyUp);
    const Report r = conductorsReport(s.reportTexts());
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
