#include "calculators/engineering/furnace.h"

#include "calculators/engineering/engineering_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::engineering;

namespace {

Furnace furnaceExample()
{
    Furnace f;
    f.plainKeyUp("CHDpercent", 65);
    f.CHDahcKeyUp(1500);
    f.plainKeyUp("NFDpercent", 95);
    f.plainKeyUp("NFDtotalcost", 4000);
    return f;
}

TEST(Furnace, WorkedExample)
{
    // bc -l: 30 / 95 x 1500 = 473.684; 4000 / 473.68 = 8.4445; 4000 / 39.47 = 101.3428.
    const Furnace f = furnaceExample();
    const struct {
        const char *field, *shown;
    } expected[] = {{"CHDmhc", "125.00"},     {"SPPsavperyr", "473.68"}, {"SPPsavpermo", "39.47"},
                    {"SPPpayyr", "8.4"},      {"SPPpaymo", "101.3"}};
    for (const auto &e : expected)
        EXPECT_EQ(f.fields().text(e.field), e.shown) << e.field;
}

TEST(Furnace, EdgeCases)
{
    {
        Furnace f;
        f.CHDmhcKeyUp(300);
        EXPECT_EQ(f.fields().text("CHDahc"), "3600.00");
    }
    {   // A worse furnace: negative savings and paybacks.
        Furnace f = furnaceExample();
        f.plainKeyUp("NFDpercent", 50);
        EXPECT_EQ(f.fields().text("SPPsavperyr"), "-450.00");
        EXPECT_EQ(f.fields().text("SPPpayyr"), "-8.9");
    }
    // No new efficiency, or one equal to the old: there are no savings to pay the
    // upgrade back, so the paybacks (and without E1 the savings) are emptied
    // instead of keeping figures from earlier entries.
    {
        Furnace f = furnaceExample();
        f.plainKeyUp("NFDpercent", 0);
        for (const char *name : {"SPPsavperyr", "SPPsavpermo", "SPPpayyr", "SPPpaymo"})
            EXPECT_TRUE(f.fields().isEmpty(name)) << name;
    }
    {
        Furnace f = furnaceExample();
        f.plainKeyUp("NFDpercent", 65);
        EXPECT_EQ(f.fields().text("SPPsavperyr"), "0.00");
        EXPECT_EQ(f.fields().text("SPPsavpermo"), "0.00");
        EXPECT_TRUE(f.fields().isEmpty("SPPpayyr"));
        EXPECT_TRUE(f.fields().isEmpty("SPPpaymo"));
        f.plainKeyUp("NFDpercent", 95);
        EXPECT_EQ(f.fields().text("SPPpayyr"), "8.4") << "back with savings";
    }
    {   // Savings too small for the monthly field's decimals: no monthly payback.
        Furnace f = furnaceExample();
        f.CHDahcKeyUp(0.1L);
        EXPECT_EQ(f.fields().text("SPPsavperyr"), "0.03");
        EXPECT_EQ(f.fields().text("SPPsavpermo"), "0.00");
        EXPECT_TRUE(f.fields().isEmpty("SPPpaymo"));
        EXPECT_EQ(f.fields().text("SPPpayyr"), "133333.3");
    }
}

TEST(Furnace, ReportLines)
{
    const Furnace f = furnaceExample();
    const Report r = furnaceReport(f.fields().texts());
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
