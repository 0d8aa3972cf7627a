#include "calculators/engineering/furnace.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::engineering::testing;

namespace {

// The worked example typed field by field into the window's sheet.
Sheet furnaceExample()
{
    Sheet s = designSheet(furnaceDesign());
    typeValue(s, "CHDpercent", 65, furnaceCalc);
    typeValue(s, "CHDahc", 1500, furnaceAnnualTyped);
    typeValue(s, "NFDpercent", 95, furnaceCalc);
    typeValue(s, "NFDtotalcost", 4000, furnaceCalc);
    return s;
}

TEST(Furnace, OpensWithInputsAtZeroAndNoResults)
{
    const Sheet s = designSheet(furnaceDesign());
    expectShown(s, {{"CHDpercent", "0.0"}, {"CHDahc", "0.00"}, {"NFDtotalcost", "0.00"}});
    expectEmpty(s, {"SPPsavpermo", "SPPsavperyr", "SPPpaymo", "SPPpayyr"});
}

TEST(Furnace, WorkedExample)
{
    // bc -l: 30 / 95 x 1500 = 473.684; / 12 = 39.474; 4000 / 473.684 = 8.4444;
    // 4000 / 39.474 = 101.333.
    const Sheet s = furnaceExample();
    expectShown(s, {{"CHDmhc", "125.00"},
                    {"SPPsavperyr", "473.68"},
                    {"SPPsavpermo", "39.47"},
                    {"SPPpayyr", "8.4"},
                    {"SPPpaymo", "101.3"}});
    EXPECT_NEAR(double(*s["SPPpaymo"]), 101.3333, 0.0001) << "from the unrounded savings";
}

TEST(Furnace, EdgeCases)
{
    {
        Sheet s = designSheet(furnaceDesign());
        typeValue(s, "CHDmhc", 300, furnaceMonthlyTyped);
        expectShown(s, {{"CHDahc", "3600.00"}});
    }
    {   // A worse furnace: negative savings and paybacks.
        Sheet s = furnaceExample();
        typeValue(s, "NFDpercent", 50, furnaceCalc);
        expectShown(s, {{"SPPsavperyr", "-450.00"}, {"SPPpayyr", "-8.9"}});
    }
    {   // No new efficiency: no savings and no payback, nothing left standing from before.
        Sheet s = furnaceExample();
        typeValue(s, "NFDpercent", 0, furnaceCalc);
        expectEmpty(s, {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"});
        typeText(s, "NFDpercent", QString(), furnaceCalc);
        expectEmpty(s, {"SPPsavperyr", "SPPpayyr"}, "the field emptied");
        expectShown(s, {{"CHDahc", "1500"}, {"NFDtotalcost", "4000"}}, "what was typed elsewhere stays");
    }
    {   // Equal efficiencies: savings of 0 pay nothing back.
        Sheet s = furnaceExample();
        typeValue(s, "NFDpercent", 65, furnaceCalc);
        expectShown(s, {{"SPPsavperyr", "0.00"}, {"SPPsavpermo", "0.00"}});
        expectEmpty(s, {"SPPpayyr", "SPPpaymo"});
        typeValue(s, "NFDpercent", 95, furnaceCalc);
        expectShown(s, {{"SPPpayyr", "8.4"}}, "back with savings");
    }
    {   // Savings below a cent show their digits and still pay back (bc -l: 0.1 x 30 / 95 =
        // 0.0315789 a year, / 12 = 0.00263158 a month; 4000 / 0.0315789 = 126666.7 years,
        // x 12 = 1520000.0 months).
        Sheet s = furnaceExample();
        typeValue(s, "CHDahc", 0.1L, furnaceAnnualTyped);
        expectShown(s, {{"SPPsavperyr", "0.03"}, {"SPPsavpermo", "0.00263"}, {"SPPpayyr", "126666.7"},
                        {"SPPpaymo", "1520000.0"}});
    }
    {   // An existing furnace of 0 % makes no heat to save on: no savings of the whole
        // bill, and a typed 0 is invalid with its message.
        Sheet s = furnaceExample();
        typeValue(s, "CHDpercent", 0, furnaceCalc);
        EXPECT_EQ(s.invalidity("CHDpercent"), Invalidity::Conflict);
        EXPECT_EQ(s.conflictMessage("CHDpercent"), FurnaceNoEfficiencyMessage);
        expectEmpty(s, {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"});
        Sheet opening = designSheet(furnaceDesign());
        typeValue(opening, "CHDahc", 1500, furnaceAnnualTyped);
        typeValue(opening, "NFDpercent", 95, furnaceCalc);
        expectEmpty(opening, {"SPPsavperyr", "SPPpayyr"}, "the existing efficiency at its start of 0");
    }
    {   // An efficiency out of range is no number: the results that need it are empty.
        Sheet s = furnaceExample();
        typeValue(s, "CHDpercent", 150, furnaceCalc);
        EXPECT_EQ(s.state("CHDpercent"), FieldState::Invalid);
        expectEmpty(s, {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"});
        expectShown(s, {{"CHDmhc", "125.00"}});
    }
}

TEST(Furnace, ReportLines)
{
    const Sheet s = furnaceExample();
    const Report r = furnaceReport(s.reportTexts());
    const QStringList lines = {" CURRENT HEATING DATA",
                               "  % Efficiency of existing furnace: 65",
                               " Annual heating cost for existing furnace: 1500",
                               " Average monthly heating cost for existing furnace: 125",
                               " NEW FURNACE DATA ",
                               "  % Efficiency of replacement furnace: 95",
                               "  Total cost for furnace upgrade: 4000",
                               " SAVINGS AND PAYBACK PERIOD ",
                               " Estimated savings per month: 39.47",
                               " Estimated annual savings: 473.68",
                               " Payback period in months 101.3",
                               " Payback period in years: 8.4"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
}

} // namespace
