#include "calculators/household/blood_sugar.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

std::string shown(long double v)
{
    return formatFieldValue(v, BloodSugarDecimals);
}

TEST(BloodSugar, ConvertsBothWaysByEighteen)
{
    struct Case {
        long double us;
        const char *european;
    };
    const Case toEuropean[] = {{90, "5.00000"}, {100, "5.55556"}, {0, "0.00000"}, {-18, "-1.00000"}, {1, "0.05556"}};
    for (const Case &c : toEuropean)
        EXPECT_EQ(shown(europeanFromUS(c.us)), c.european) << double(c.us);

    EXPECT_EQ(shown(usFromEuropean(5.5L)), "99.00000");
    // From the shown, rounded value: 100 mg/dL shows 5.55556 mmol/L, which gives 100.00008 back.
    EXPECT_EQ(shown(usFromEuropean(5.55556L)), "100.00008");
}

TEST(BloodSugar, ReportLines)
{
    const Report r = bloodSugarReport({{"USBSEnter", "90"}, {"EUBSEnter", "5.00000"}});
    const QStringList data = {" ", " -- U.S. Blood Sugar Level --", " Milligrams per deciliter, mg/dL: 90",
                              " -- European Blood Sugar Level --", " Millimoles per liter, mmole/L 5.00000"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.printerLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.textFileLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.convertTxtEntry(), QStringList{" -------- BLOOD SUGAR LEVEL --------"} + data)
        << "no frame lines before the title";
}

} // namespace
