#include "calculators/household/health_fields.h"
#include "calculators/household/health_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmar;
using namespace velmar::health;

namespace {

TEST(HealthFields, FeetAndInchesCarryTwelveInchesIntoTheFeet)
{
    // Against GNU units: 182 cm = 5 ft 11.65 in, 170 cm = 5 ft 6.93 in,
    // 175 cm = 5 ft 8.90 in, 177.8 cm = 5 ft 10 in.
    struct Case {
        long double cm;
        long double feet, inches;
    };
    const Case cases[] = {
        {182, 6, 0}, {170, 5, 7}, {175, 5, 9}, {177.8L, 5, 10}, {0, 0, 0},
        {30.48L, 1, 0},
        {29.845L, 1, 0},   // 11.75 in round to 12: one foot
        {-182, -6, 0},
    };
    for (const Case &c : cases) {
        const FeetInches fi = feetInchesFromCentimeters(c.cm);
        EXPECT_EQ(fi.feet, c.feet) << double(c.cm);
        EXPECT_EQ(fi.inches, c.inches) << double(c.cm);
    }
}

TEST(HealthFields, InchesRoundHalvesToEven)
{
    // 0.5 in is 1.27 cm, 1.5 in 3.81 cm: halves go to the even inch.
    EXPECT_EQ(roundHalfEven(0.5L), 0);
    EXPECT_EQ(roundHalfEven(1.5L), 2);
    EXPECT_EQ(roundHalfEven(2.5L), 2);
    EXPECT_EQ(roundHalfEven(-2.5L), -2);
    EXPECT_EQ(feetInchesFromCentimeters(30.48L + 3.81L).inches, 2);
}

TEST(HealthFields, FieldsHoldTheShownValueAndNeverRewriteTheTypedOne)
{
    ShownFields f{{"A", 1}, {"B", 0}};
    f.set("A", 69.853225L);
    EXPECT_EQ(f.text("A"), "69.9");
    EXPECT_EQ(f["A"], 69.9L);
    f.set("B", NAN);
    EXPECT_TRUE(f.isEmpty("B"));
    EXPECT_EQ(f.text("B"), "");
    EXPECT_EQ(f["B"], 0);
    f.set("B", INFINITY);
    EXPECT_EQ(f.text("B"), "") << "never \"inf\"";

    f.takeWritten();
    f.beginKeyUp("A", 12.34L);
    EXPECT_EQ(f.text("A"), "12.3");
    f.set("A", 99);   // the handler's write to the field being typed in
    f.set("B", 7);
    f.endKeyUp();
    EXPECT_EQ(f.text("A"), "12.3");
    EXPECT_EQ(f.takeWritten(), QStringList{"B"});
    f.set("A", 99);
    EXPECT_EQ(f.text("A"), "99.0") << "after the key release the field takes writes again";

    const FieldTexts t = f.texts();
    EXPECT_EQ(t["A"], "99.0");
    EXPECT_EQ(t["B"], "7");
}

} // namespace
