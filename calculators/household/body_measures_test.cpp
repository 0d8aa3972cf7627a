#include "calculators/household/body_measures.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

TEST(BodyMeasures, FeetAndInchesCarryTwelveInchesIntoTheFeet)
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
    };
    for (const Case &c : cases) {
        const FeetInches fi = feetInchesFromCentimeters(c.cm);
        EXPECT_EQ(fi.feet, c.feet) << double(c.cm);
        EXPECT_EQ(fi.inches, c.inches) << double(c.cm);
    }
}

TEST(BodyMeasures, InchesRoundHalvesToEven)
{
    // 0.5 in is 1.27 cm, 1.5 in 3.81 cm: halves go to the even inch.
    EXPECT_EQ(roundHalfEven(0.5L), 0);
    EXPECT_EQ(roundHalfEven(1.5L), 2);
    EXPECT_EQ(roundHalfEven(2.5L), 2);
    EXPECT_EQ(feetInchesFromCentimeters(30.48L + 3.81L).inches, 2);
}

TEST(BodyMeasures, HeightAndWeightFieldsFollowEachOtherAndCountOnlyWhatWasTyped)
{
    Sheet s = velmar::testing::numbers({{"FtEdit", 0}, {"InEdit", 0}, {"cmEdit", 0}, {"lb", 0}, {"kg", 1}});
    const auto keyUp = [](Sheet &sheet, const QString &field) {
        if (!heightKeyUp(sheet, field))
            weightKeyUp(sheet, field, "lb", "kg");
    };
    typeKeys(s, {{"FtEdit", 5}, {"InEdit", 10}, {"lb", 154}}, keyUp);
    EXPECT_EQ(differences(s, {{"cmEdit", "178"}, {"kg", "69.9"}}), std::vector<std::string>{});
    EXPECT_TRUE(entered(s, {"FtEdit", "InEdit", "cmEdit"}, "cmEdit"));
    EXPECT_TRUE(entered(s, {"lb", "kg"}, "kg"));

    // The kilograms the window computed are not entered; a typed zero is not.
    EXPECT_FALSE(entered(s, {"kg"}, "kg"));
    typeKeys(s, {{"lb", 0}}, keyUp);
    EXPECT_FALSE(entered(s, {"lb", "kg"}, "kg"));

    // An emptied field empties its partners.
    typeText(s, "cmEdit", QString(), keyUp);
    EXPECT_EQ(differences(s, {{"FtEdit", ""}, {"InEdit", ""}}), std::vector<std::string>{});

    // Only computed figures are emptied as stale, never what was typed.
    typeKeys(s, {{"lb", 100}}, keyUp);
    emptyComputed(s, {"lb", "kg"});
    EXPECT_EQ(differences(s, {{"lb", "100"}, {"kg", ""}}), std::vector<std::string>{});
}

} // namespace
