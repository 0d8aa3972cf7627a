#include "calculators/household/blood_sugar.h"
#include "calculators/household/household_testing.h"

#include "platform/number_format.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;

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
    const Case toEuropean[] = {{90, "5.00000"}, {100, "5.55556"}, {0, "0.00000"}, {1, "0.05556"}};
    for (const Case &c : toEuropean)
        EXPECT_EQ(shown(europeanFromUS(c.us)), c.european) << double(c.us);
    EXPECT_EQ(shown(usFromEuropean(5.5L)), "99.00000");
}

TEST(BloodSugar, EachFieldFromTheOtherOnTheWindowsSheet)
{
    // [docs: logic test]
    Sheet s = designSheet(bloodSugarDesign());
    s.type("USBSEnter", 100);
    s.typing("USBSEnter");
    usTyped(s);
    s.typing(QString());
    EXPECT_EQ(s.text("EUBSEnter"), "5.55556");
    // [docs end]
    // A key released in the European field reads it as shown, rounded: the
    // worked example's 100.00008.
    s.typing("EUBSEnter");
    europeanTyped(s);
    EXPECT_EQ(s.text("USBSEnter"), "100.00008");
    EXPECT_EQ(s.text("EUBSEnter"), "5.55556") << "the field typed in keeps its text";

    // Beyond the range (the highest level on record is about 2,700 mg/dL) or
    // emptied: the other field is empty, never a figure of nonsense.
    for (const char *typed : {"6000", "-5", "", "abc"}) {
        s.type("USBSEnter", QString::fromLatin1(typed));
        s.typing("USBSEnter");
        usTyped(s);
        EXPECT_EQ(s.text("EUBSEnter"), "") << typed;
    }
}

TEST(BloodSugar, ReportLines)
{
    // [docs: report test]
    const Report r = bloodSugarReport({{"USBSEnter", "90"}, {"EUBSEnter", "5.00000"}});
    const QStringList data = {" ", " -- U.S. Blood Sugar Level --", " Milligrams per deciliter, mg/dL: 90",
                              " -- European Blood Sugar Level --", " Millimoles per liter, mmole/L 5.00000"};
    EXPECT_EQ(r.clipboardLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.printerLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.textFileLines(), QStringList{" BLOOD SUGAR LEVEL"} + data);
    EXPECT_EQ(r.convertTxtEntry(), QStringList{" -------- BLOOD SUGAR LEVEL --------"} + data)
        << "no frame lines before the title";
    // [docs end]
}

} // namespace
