// The six conversion lists of the menu windows, converted as the Calculation
// window converts them.
#include "conversion/calculation.h"
#include "conversion/conversion_categories.h"
#include "conversion/menu_unit_tables.h"
#include "conversion/conversion_state_testing.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmar;

namespace {

class MenuListTest : public velmar::testing::ConversionFixture {
protected:
    // The To field's text after typing `value` into the From field.
    static std::string converted(int id, const char *from, const char *to, const char *value)
    {
        Calculation calc(id, '.');
        const int fromRow = static_cast<int>(calc.fromItems().indexOf(QString::fromUtf8(from)));
        EXPECT_GE(fromRow, 0) << from;
        calc.chooseFromRow(fromRow);
        const int toRow = static_cast<int>(calc.toItems().indexOf(QString::fromUtf8(to)));
        EXPECT_GE(toRow, 0) << to;
        calc.chooseToRow(toRow);
        const FieldUpdate u = calc.convertFromField(QString::fromUtf8(value));
        EXPECT_TRUE(u.complete) << from << " -> " << to;
        return u.otherText.toStdString();
    }
};

} // namespace

TEST_F(MenuListTest, WorkedExamples)
{
    const struct {
        int id;
        const char *from;
        const char *to;
        const char *value;
        const char *shown;
    } cases[] = {
        // The rounded binary sizes show in the last digits.
        {DataSizeCategory, "terabyte", "gigabyte", "1", "1024.00000000000"},
        {DataSizeCategory, "terabit", "gigabit", "1", "1024.00000000000"},
        {DataSizeCategory, "terabit", "bit", "1", "1099511627776.00"},
        // Rates are decimal, sizes binary.
        {DataRateCategory, "gigabyte/second", "bit/second", "1", "8000000000.00000"},
        {DataSizeCategory, "gigabyte", "bit", "1", "8589934592.00000"},
        {DataSizeCategory, "floppy diskette (3.5\", high density)", "kilobyte", "1", "1423.50000000000"},
        {DataRateCategory, "T1 line", "modem (56000)", "1", "27.5714285714286"},
        {NumNameCategory, "Quarter", "One", "1", "4.00000000000000"},
        {NumNameCategory, "One-quarter", "One", "1", "0.250000000000000"},
        {NumNameCategory, "Gross", "Dozen", "2", "24.0000000000000"},
        {MetPrefixCategory, "Mega (M)", "No Prefix", "3", "3000000.00000000"},
        {MetPrefixCategory, "Micro (µ)", "Nano (n)", "1", "1000.00000000000"},
        {PaperCategory, "Ream", "Quire", "1", "20.0000000000000"},
        {PaperCategory, "Bale", "Ream (printer's)", "1", "9.302325581395350"},
        // Temperature intervals: codes 1 Celsius, 2 Fahrenheit, 3 kelvin, 4 Rankine, 5 Reaumur.
        {TemperatureIntervalCategory, "degree Celsius (°C) (interval)", "degree Fahrenheit (°F) (interval)", "10", "18.0000000000000"},
        {TemperatureIntervalCategory, "kelvin (K) (interval)", "degree Celsius (°C) (interval)", "7", "7.00000000000000"},
        {TemperatureIntervalCategory, "degree Réaumur (°Ré) (interval)", "kelvin (K) (interval)", "4", "5.00000000000000"},
        {TemperatureIntervalCategory, "degree Rankine (°R) (interval)", "degree Fahrenheit (°F) (interval)", "9", "9.00000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(converted(c.id, c.from, c.to, c.value), c.shown);
    }
}

TEST_F(MenuListTest, LargeNumbersByName)
{
    // 1 Decillion (US) is 10^33 One: shown in the exponent form.
    const std::string shown = converted(NumNameCategory, "Decillion (US)", "One", "1");
    EXPECT_EQ(std::stold(shown), 1e33L);
    EXPECT_NE(shown.find('E'), std::string::npos) << shown;
    EXPECT_EQ(converted(NumNameCategory, "Decillion (UK)", "Decillion (US)", "1"),
              converted(NumNameCategory, "Septillion (UK)", "One", "1e-15"));
}

// From = To gives the value back; with no To unit, or a position outside the list,
// there is no factor (the unit-factor function keeps the previous one).
TEST(MenuListFactorsTest, FactorProtocol)
{
    for (int id = DataRateCategory; id <= TemperatureIntervalCategory; ++id) {
        SCOPED_TRACE(id);
        const ConversionCategoryInfo *c = conversionCategory(id);
        ASSERT_TRUE(c && c->toCalc);
        const int n = categoryUnitCount(*c);
        for (int pos = 1; pos <= n; ++pos) {
            const ConversionFactors f = factorsFor(id, pos, pos);
            ASSERT_TRUE(f.from && f.to);
            EXPECT_EQ(*f.from, *f.to);
            EXPECT_EQ(f.kind, id == TemperatureIntervalCategory ? 5 : 1);
            EXPECT_EQ(convert(f, 1, Direction::Forward), 1.0L);
        }
        EXPECT_TRUE(factorsFor(id, 1, 2).to);
        EXPECT_FALSE(factorsFor(id, 2, 0).to) << "no To unit";
        const ConversionFactors outside = factorsFor(id, n + 1, n + 1);
        EXPECT_FALSE(outside.from || outside.to) << "a position outside the list";
    }
    // The temperature interval stores scale codes.
    EXPECT_EQ(factorsFor(TemperatureIntervalCategory, 3, 5),
              (ConversionFactors{KindTemperatureInterval, 3.0L, 5.0L}));
}

// The names of units 13 to 17 of the data size list carry a double quote as inch mark.
TEST_F(MenuListTest, FloppyNamesCarryTheInchMark)
{
    const auto units = dataSizeUnits();
    ASSERT_EQ(units.size(), 37u);
    EXPECT_EQ(units[12].name(), "floppy diskette (3.5\", double density)");
    EXPECT_EQ(units[13].name(), "floppy diskette (3.5\", extra high density)");
    EXPECT_EQ(units[14].name(), "floppy diskette (3.5\", high density)");
    EXPECT_EQ(units[15].name(), "floppy diskette (5.25\", double density)");
    EXPECT_EQ(units[16].name(), "floppy diskette (5.25\", high density)");
}
