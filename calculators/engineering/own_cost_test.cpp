#include "calculators/engineering/own_cost.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

// The worked example typed field by field.
Sheet ownCostExample()
{
    Sheet s = designSheet(ownCostDesign());
    typeIntoField(s, "DPEdit", 100000, ownCostKeyUp);
    typeIntoField(s, "RVPerCentEdit", 20, ownCostKeyUp);
    typeIntoField(s, "IntULEdit", 10, ownCostKeyUp);
    typeIntoField(s, "AIREdit", 3, ownCostKeyUp);
    typeIntoField(s, "IntHEdit", 1000, ownCostKeyUp);
    typeIntoField(s, "IntPerCentEdit", 8, ownCostKeyUp);
    typeIntoField(s, "InsCostEdit", 2000, ownCostKeyUp);
    typeIntoField(s, "TaxCostEdit", 1500, ownCostKeyUp);
    typeIntoField(s, "OCEdit", 25, ownCostKeyUp);
    return s;
}

TEST(OwnCost, OpensWithInputsAtZeroAndNoResults)
{
    const Sheet s = designSheet(ownCostDesign());
    expectShown(s, {{"DPEdit", "0.00"}, {"IntHEdit", "0.0"}, {"OCEdit", "0.00"}, {"OwnKind", "Hourly"}});
    expectEmpty(s, {"ARVEdit", "IntHCEdit", "DCEdit", "InsHCEdit", "TaxHCEdit", "THCOEdit", "THCOOEdit"});
}

TEST(OwnCost, WorkedExample)
{
    const Sheet s = ownCostExample();
    // Independent: 20000 / 1.03^10 = 14881.878 (bc -l); interest 100000 x 11/20 x 0.08 / 1000 = 4.40;
    // depreciation (100000 - 14881.878) / 10000 = 8.5118; 8.5118 + 4.4 + 2 + 1.5 = 16.4118.
    expectShown(s, {{"RVDPEdit", "100000.00"}, {"RVEdit", "20000.00"}, {"ARVEdit", "14881.88"},
                    {"InsHEdit", "1000.0"},    {"TaxHEdit", "1000.0"},  {"IntHCEdit", "4.40"},
                    {"DCEdit", "8.51"},        {"InsHCEdit", "2.00"},   {"TaxHCEdit", "1.50"},
                    {"THCOEdit", "16.41"},     {"THCOOEdit", "41.41"}});
    EXPECT_NEAR(double(*s["THCOEdit"]), 16.41181, 0.00001) << "the total of the unrounded costs";
}

TEST(OwnCost, EdgeCases)
{
    {   // L = 0: the residual is not adjusted; interest and depreciation over no life
        // have no value, nor have the totals.
        Sheet s = ownCostExample();
        typeIntoField(s, "IntULEdit", 0, ownCostKeyUp);
        expectShown(s, {{"ARVEdit", "20000.00"}, {"InsHCEdit", "2.00"}});
        expectEmpty(s, {"IntHCEdit", "DCEdit", "THCOEdit", "THCOOEdit"});
    }
    for (const char *useField : {"IntHEdit", "InsHEdit", "TaxHEdit"}) {
        // Use 0 in any of the three use fields: all three follow, no cost per unit.
        Sheet s = ownCostExample();
        typeIntoField(s, useField, 0, ownCostKeyUp);
        for (const char *name : {"IntHEdit", "InsHEdit", "TaxHEdit"})
            EXPECT_EQ(*s[name], 0) << useField << " " << name;
        expectEmpty(s, {"IntHCEdit", "DCEdit", "InsHCEdit", "TaxHCEdit", "THCOEdit", "THCOOEdit"}, useField);
        expectShown(s, {{"ARVEdit", "14881.88"}, {"OCEdit", "25"}}, useField);
    }
    {   // DPEdit leaves the residual alone; RVDPEdit recomputes it from the percentage.
        Sheet s = ownCostExample();
        typeIntoField(s, "DPEdit", 50000, ownCostKeyUp);
        expectShown(s, {{"RVEdit", "20000.00"}, {"RVPerCentEdit", "20"}});
        typeIntoField(s, "RVDPEdit", 50000, ownCostKeyUp);
        expectShown(s, {{"RVEdit", "10000.00"}, {"DPEdit", "50000.00"}});
    }
    {   // A residual value gives its percentage only when there is a price.
        Sheet s = designSheet(ownCostDesign());
        typeIntoField(s, "RVPerCentEdit", 15, ownCostKeyUp);
        typeIntoField(s, "RVEdit", 3000, ownCostKeyUp);
        expectShown(s, {{"RVPerCentEdit", "15"}});
        typeIntoField(s, "RVDPEdit", 12000, ownCostKeyUp);
        typeIntoField(s, "RVEdit", 3000, ownCostKeyUp);
        expectShown(s, {{"RVPerCentEdit", "25.00"}});
    }
    {   // An emptied price empties its copy and what needs the price, and nothing typed elsewhere.
        Sheet s = ownCostExample();
        typeText(s, "DPEdit", QString(), [](Sheet &sheet) { ownCostKeyUp(sheet, QStringLiteral("DPEdit")); });
        expectEmpty(s, {"RVDPEdit", "IntHCEdit", "DCEdit", "THCOEdit"});
        expectShown(s, {{"ARVEdit", "14881.88"}, {"InsHCEdit", "2.00"}, {"IntULEdit", "10"}});
    }
}

TEST(OwnCost, ResidualFactorWithoutAValueEmptiesWhatDependsOnIt)
{
    // Below -100 % with a life that is not whole, (1 + f/100)^L has no real value;
    // at -100 % it is zero. The adjusted residual, the depreciation and the totals are
    // emptied; interest and the other costs are still computed.
    for (const long double life : {10.0L, 2.5L}) {
        EXPECT_FALSE(std::isfinite(double(adjustedResidualValue(20000, life == 10 ? -100 : -150, life))));
    }
    Sheet s = ownCostExample();
    typeIntoField(s, "AIREdit", -150, ownCostKeyUp);   // outside the window's range: no residual to adjust
    expectEmpty(s, {"ARVEdit", "DCEdit", "THCOEdit", "THCOOEdit"});
    expectShown(s, {{"IntHCEdit", "4.40"}, {"InsHCEdit", "2.00"}});
    // Whole lives take the power by multiplication, also below -100 %: (-0.5)^2 = 0.25.
    EXPECT_DOUBLE_EQ(double(adjustedResidualValue(1000, -150, 2)), 4000);
    EXPECT_DOUBLE_EQ(double(adjustedResidualValue(1000, 100, -1)), 2000);
}

TEST(OwnCost, BasisIndexOutsideTheListSelectsNothing)
{
    EXPECT_EQ(ownKindFromIndex(0), OwnKind::Hourly);
    EXPECT_EQ(ownKindFromIndex(2), OwnKind::Miles);
    EXPECT_EQ(ownKindFromIndex(3), OwnKind::None);
    EXPECT_EQ(ownKindFromIndex(-1), OwnKind::None);
    EXPECT_TRUE(ownKindTexts(OwnKind::None).interestGroup.isEmpty());
    EXPECT_EQ(ownKindTexts(OwnKind::Miles).taxHCHint, "Cost oer mile for other fixed costs");
    EXPECT_EQ(ownKindTexts(OwnKind::Kilometers).usePerYearLabel, "Kilometers use per year:");
}

// The basis chosen rewords the window on its sheet: group captions, labels and
// hints; with none chosen the texts stay as they were.
TEST(OwnCost, TheBasisRewordsTheSheet)
{
    Sheet s = designSheet(ownCostDesign());
    s.setIndex("OwnKind", 1);
    ownKindChosen(s);
    EXPECT_EQ(s.text("InterestCostGroup"), "Interest Cost and Depreciation per Kilometer");
    EXPECT_EQ(s.text("InsuranceGroup"), "Insurance Cost per Kilometer");
    for (const char *label : {"IntHEditLabel", "InsHEditLabel", "TaxHEditLabel"})
        EXPECT_EQ(s.text(label), "Kilometers use per year:") << label;
    EXPECT_EQ(s.hint("IntHEdit"), "Enter kilometers used per year");
    EXPECT_EQ(s.hint("InsHEdit"), "Enter kilometers use per year");
    EXPECT_EQ(s.hint("TaxHCEdit"), "Cost per kilometer for other fixed costs");
    EXPECT_EQ(s.text("THCOOEditLabel"), "Owning and operating cost per kilometer:");
    s.setIndex("OwnKind", -1);
    ownKindChosen(s);
    EXPECT_EQ(s.text("InterestCostGroup"), "Interest Cost and Depreciation per Kilometer");
    EXPECT_EQ(s.hint("OCEdit"), "Enter total operating costs per kilometer");
}

TEST(OwnCost, ReportLinesPerBasis)
{
    const Sheet s = ownCostExample();
    FieldTexts t = s.reportTexts();
    EXPECT_EQ(t["OwnKind"], "Hourly");
    const QStringList head = {" COST OF OWNERSHIP",
                              " Delivered Price (total, including attachments) ",
                              "     100000.00",
                              " Residual Value at Replacement",
                              "     100000.00 X 20.00% = 20000.00",
                              " Adjust Residual for Inflation",
                              "      Anticipated rate of inflation = 3.00",
                              "      Adjusted residual value at replacement = 14881.88"};
    const Report hourly = ownCostReport(t);
    const QStringList hourlyClip = head + QStringList{
        " Interest Cost and Depreciation per Hour",
        "      Hours use per year = 1000.0",
        "      Useful life, in years = 10.0",
        "      Interest rate = 8.00%",
        "      Hourly interest cost = 4.40",
        "      Depreciation cost per hour = 8.51",
        " Insurance Cost per Hour",
        "     2000.00 insurance cost per year \u00f7 1000.0 hours use per year = 2.00 hourly cost",
        " Other Fixed Cost per Hour",
        "     1500.00 other fixed cost per year \u00f7 1000.0 hours use per year = 1.50 hourly cost",
        " Total Hourly Cost for Ownership = 16.41",
        " Total Operating Cost",
        "      Hourly operating cost (fuel, repairs, maintenance, etc.) = 25.00",
        " Ownership Cost per Hour = 16.41",
        " Total Hourly Cost for Owning and Operating = 41.41"};
    EXPECT_EQ(hourly.clipboardLines(), hourlyClip);
    QStringList hourlyFile = hourlyClip;
    hourlyFile[16] = " Other Fixed Costs per Hour";
    hourlyFile[17] = "     1500.00 other fixed costs per year \u00f7 1000.0 hours use per year = 1.50 hourly cost";
    hourlyFile[18] = "  Total Hourly Cost for Ownership = 16.41";
    hourlyFile[19] = "  Total Operating Cost";
    hourlyFile[20] = "        Hourly operating cost (fuel, repairs, maintenance, etc.) = 25.00";
    hourlyFile[22] = " Owning and Operating Cost per Hour = 41.41";
    EXPECT_EQ(hourly.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + hourlyFile);
    QStringList hourlyPrint = hourlyClip;
    hourlyPrint[16] = hourlyFile[16];
    hourlyPrint[17] = hourlyFile[17];
    hourlyPrint[22] = " Owning and Operating Cost per Hour = 41.41";
    EXPECT_EQ(hourly.printerLines(), QStringList{" "} + hourlyPrint);
    EXPECT_EQ(hourly.textFileLines(), hourly.printerLines());

    const Report miles = ownCostReport(OwnKind::Miles, t);
    const QStringList milesClip = miles.clipboardLines();
    ASSERT_EQ(milesClip.size(), 23);
    EXPECT_EQ(milesClip[15], "     2000.00 insurance cost per mile \u00f7 1000.0 miles use per year = 2.00 cost per mile");
    EXPECT_EQ(milesClip[17], "     1500.00 other fixed cost per year \u00f7 1000.0 miles use per year = 1.50 cost per mile");
    EXPECT_EQ(milesClip[22], " Owning and Operating Cost per mile = 41.41");
    const QStringList milesFile = miles.fileLines();
    EXPECT_EQ(milesFile[17], "     1500.00 other fixed costs per year \u00f7 1000.0 mile use per year = 1.50 cost per mile");
    EXPECT_EQ(milesFile[18], "  Total Cost per Mile for Ownership = 16.41");
    EXPECT_EQ(milesFile[22], " Owning and Operating Cost per Mile = 41.41");
    const QStringList milesPrint = miles.printerLines();
    EXPECT_EQ(milesPrint[0], " ");
    EXPECT_EQ(milesPrint[1 + 20], "        Operating cost per mile (fuel, repairs, maintenance, etc.) = 25.00");

    const Report km = ownCostReport(OwnKind::Kilometers, t);
    EXPECT_EQ(km.clipboardLines()[12], "      Interest cost per kilometer = 4.40");
    EXPECT_EQ(km.clipboardLines()[22], " Owning and Operating Cost per Kilometer = 41.41");
    EXPECT_EQ(km.fileLines()[22], " Owning and Operating Cost per Kilometer = 41.41");
    EXPECT_EQ(km.printerLines()[1 + 18], "  Total Cost per Kilometer for Ownership = 16.41");

    EXPECT_EQ(ownCostReport(OwnKind::None, t).clipboardLines(), head);
    t.set("OwnKind", "");
    EXPECT_EQ(ownCostReport(t).clipboardLines(), head) << "no basis chosen";
    EXPECT_EQ(ownKindFromText("Kilometers"), OwnKind::Kilometers);
}

} // namespace
