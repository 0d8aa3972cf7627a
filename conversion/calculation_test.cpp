#include "conversion/calculation.h"

#include "conversion/conversion_state_testing.h"
#include "core/conversion_globals.h"
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velmar;

namespace {

// Every test starts with 15 decimals and leaves the shared state as it found it.
class CalculationTest : public velmar::testing::ConversionFixture {
protected:
    static int rowOf(const QStringList &items, const char *name)
    {
        const int row = static_cast<int>(items.indexOf(QString::fromUtf8(name)));
        EXPECT_GE(row, 0) << "no item \"" << name << "\"";
        return row;
    }

    // Opens category `id`, clicks the From unit, then the To unit.
    static Calculation open(int id, const char *from, const char *to)
    {
        Calculation calc(id, '.');
        calc.chooseFromRow(rowOf(calc.fromItems(), from));
        calc.chooseToRow(rowOf(calc.toItems(), to));
        return calc;
    }

    // The text the other field shows after typing `value` into the From field.
    static std::string converted(int id, const char *from, const char *to, const char *value)
    {
        Calculation calc = open(id, from, to);
        const FieldUpdate u = calc.convertFromField(QString::fromUtf8(value));
        EXPECT_TRUE(u.complete);
        return u.otherText.toStdString();
    }
};

} // namespace

// Distance of `shown` from `figure` in units of the figure's 15th significant digit.
long double unitsOf15thDigit(const std::string &shown, const char *figure)
{
    const long double a = std::stold(shown);
    const long double b = std::stold(figure);
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(b))) - 14);
    return std::fabs(a - b) / unit;
}

// The conversions that the unit tables promise, as the window shows them with
// fifteen decimal places.
TEST_F(CalculationTest, WorkedExamplesOfTheFirstTables)
{
    const struct {
        int id;
        const char *from;
        const char *to;
        const char *value;
        const char *shown;
        const char *tableFigure = nullptr;   // the figure quoted with the table, where it
        int allowedUnits = 0;                // differs from what its own factors give
    } cases[] = {
        {1, "meter per second squared (m/s²)", "feet per second squared (ft/s²)", "1", "3.280839895013120"},
        {1, "free fall, standard (g)", "meter per second squared (m/s²)", "1", "9.806650000000000"},
        {1, "celo", "feet per second squared (ft/s²)", "7.5", "7.500000000000000"},
        {1, "gal (archaic)", "Galileo", "1", "1.00000000000000"},
        {1, "Galileo", "centimeter per second squared (cm/s²)", "1", "1.00000000000000"},
        {1, "kilometer per hour-second (km/hr•s)", "meter per second squared (m/s²)", "3.6", "1.00000000000000"},
        // The units built on pi hold 2 pi and its fractions to the last bit, so a
        // circle is 360 degrees and 4 quadrants on the display (the figures quoted with
        // the table, 360.000007021881 and 3.999999928, came from a circle 2e-8 too large).
        {2, "circle", "radian (rad)", "1", "6.283185307179590", "6.28318530717959", 0},
        {2, "circle", "degree (°)", "1", "360.000000000000", "360", 0},
        {2, "circle", "quadrant", "1", "4.00000000000000", "4", 0},
        {2, "right angle", "degree (°)", "1", "90.0000000000000", "90", 0},
        {2, "right angle", "grade (gon)", "1", "100.000000000000"},
        {2, "grade (to degrees)", "degree (to angular)", "100", "90.0000000000000"},
        {2, "degree (to angular)", "grade (to degrees)", "90", "100.000000000000"},
        {3, "acre (International)", "square meter (m²)", "1", "4046.85642240000"},
        // Exact definitions show every digit right.
        {26, "mile per hour (mi/h)", "kilometer per hour (km/h)", "1", "1.609344000000000"},
        {26, "foot per second (ft/s)", "meter per second (m/s)", "1", "0.304800000000000"},
        {9, "British Thermal Unit (BTU) (International Table)", "joule (J)", "1", "1055.05585262000"},
        {21, "millimeter of mercury (0°C)", "pascal (Pa)", "1", "133.322387415000"},
        {3, "section (U.S. Statute)", "square mile (mi²) (U.S. statute)", "1", "1.00000000000000"},
        {3, "millibarn", "barn", "1", "0.001000000000000"},
        {3, "shed", "barn", "1", "1E-24"},
        {3, "centiare", "centares", "1", "1.00000000000000"},
        {23, "degree Celsius (°C)", "degree Fahrenheit (°F)", "100", "212.000000000000"},
        {23, "kelvin (K)", "degree Celsius (°C)", "0", "-273.15000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const std::string shown = converted(c.id, c.from, c.to, c.value);
        EXPECT_EQ(shown, c.shown);
        if (c.tableFigure) {
            EXPECT_LE(unitsOf15thDigit(shown, c.tableFigure), c.allowedUnits + 0.01L);
        }
    }
}

// Two names of one unit convert 1 into 1 both ways; the reverse direction uses the
// inverse formula of every kind.
TEST_F(CalculationTest, ToFieldConvertsBack)
{
    Calculation calc = open(1, "meter per second squared (m/s²)", "feet per second squared (ft/s²)");
    // The shown 3.280839895013120 is 1 / 0.3048 cut to fifteen digits, so the way
    // back lands one unit below 1 in the last digit.
    FieldUpdate u = calc.convertToField(QStringLiteral("3.280839895013120"));
    ASSERT_TRUE(u.complete);
    EXPECT_EQ(u.otherText, QStringLiteral("0.999999999999999"));
    EXPECT_EQ(calc.state().ToValueText, QStringLiteral("3.280839895013120"));
    EXPECT_EQ(calc.state().FromValueText, QStringLiteral("0.999999999999999"));
    u = calc.convertToField(QStringLiteral("3.28083989501312335958"));
    EXPECT_EQ(u.otherText, QStringLiteral("1.00000000000000"));
    EXPECT_FALSE(calc.state().LastEditFrom);

    // Kinds 2 and 3 reverse by dividing and multiplying, whatever To unit is chosen.
    Calculation angle = open(2, "grade (to degrees)", "degree (to angular)");
    u = angle.convertToField(QStringLiteral("90"));
    EXPECT_EQ(u.otherText, QStringLiteral("100.000000000000"));
    Calculation back = open(2, "degree (to angular)", "grade (to degrees)");
    u = back.convertToField(QStringLiteral("100"));
    EXPECT_EQ(u.otherText, QStringLiteral("90.0000000000000"));

    Calculation temp = open(23, "degree Celsius (°C)", "degree Fahrenheit (°F)");
    u = temp.convertToField(QStringLiteral("-1000"));
    EXPECT_EQ(u.otherText, QStringLiteral("-273.16000000000"));
}

// Input cleaning of a value field.
TEST_F(CalculationTest, TypedTextIsCleanedBeforeConverting)
{
    Calculation calc = open(1, "meter per second squared (m/s²)", "centimeter per second squared (cm/s²)");

    // Blanks around the number are read as in every field; one inside it
    // makes it no number (never 12).
    FieldUpdate u = calc.convertFromField(QStringLiteral(" 12 "));
    EXPECT_EQ(u.otherText, QStringLiteral("1200.00000000000"));
    EXPECT_FALSE(u.setTyped);
    u = calc.convertFromField(QStringLiteral("1   2"));
    EXPECT_EQ(u.message, FieldUpdate::Message::NotANumber);
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_FALSE(u.setTyped);

    // A minus sign alone changes nothing, also not the kept texts.
    const QString kept = calc.state().FromValueText;
    u = calc.convertFromField(QStringLiteral("-"));
    EXPECT_FALSE(u.setOther);
    EXPECT_FALSE(u.setTyped);
    EXPECT_EQ(calc.state().FromValueText, kept);
    u = calc.convertFromField(QStringLiteral("-5"));
    EXPECT_EQ(u.otherText, QStringLiteral("-500.00000000000"));

    // A text beginning with E empties both fields.
    u = calc.convertFromField(QStringLiteral("E5"));
    EXPECT_TRUE(u.setTyped && u.typedText.isEmpty());
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_EQ(calc.state().FromValueText, QStringLiteral("-5"));

    // The first character that is not allowed goes, at its own place; nothing converts.
    u = calc.convertFromField(QStringLiteral("12A"));
    EXPECT_TRUE(u.setTyped);
    EXPECT_EQ(u.typedText, QStringLiteral("12"));
    EXPECT_EQ(u.cursor, 2);
    EXPECT_FALSE(u.setOther);
    u = calc.convertFromField(QStringLiteral("1 234.5 X6"));
    EXPECT_EQ(u.typedText, QStringLiteral("1 234.5 6"));
    EXPECT_EQ(u.cursor, 8);
    u = calc.convertFromField(QStringLiteral("1A2B"));
    EXPECT_EQ(u.typedText, QStringLiteral("12B"));

    // Without a group separator, a comma where the point is the decimal separator
    // makes no number: the text stays as typed, the other field empties, and the
    // box comes once, not again while the text stays no number.
    u = calc.convertFromField(QStringLiteral("1,5"));
    EXPECT_FALSE(u.setTyped);
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_FALSE(u.complete);
    EXPECT_EQ(u.message, FieldUpdate::Message::NotANumber);
    EXPECT_EQ(u.messageText, QStringLiteral("From must be a number, such as 1234.5: \"1,5\" is not one."));
    u = calc.convertFromField(QStringLiteral("1,55"));
    EXPECT_EQ(u.message, FieldUpdate::Message::None);
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_EQ(calc.state().FromValueText, QStringLiteral("-5"));
    // The To field keeps its own account.
    u = calc.convertToField(QStringLiteral("1..5"));
    EXPECT_EQ(u.message, FieldUpdate::Message::NotANumber);
    u = calc.convertFromField(QStringLiteral("15"));
    EXPECT_TRUE(u.complete);
    u = calc.convertFromField(QStringLiteral("15,"));
    EXPECT_EQ(u.message, FieldUpdate::Message::NotANumber);

    // An empty field empties the other one.
    u = calc.convertFromField(QStringLiteral("   "));
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_FALSE(u.setTyped);
}

// Values and results are valid within +-1e450, both ends included.
TEST_F(CalculationTest, RangeOfValuesAndResults)
{
    Calculation same = open(1, "meter per second squared (m/s²)", "meter per second squared (m/s²)");
    FieldUpdate u = same.convertFromField(QStringLiteral("1E450"));
    EXPECT_EQ(u.message, FieldUpdate::Message::None);
    EXPECT_EQ(u.otherText, QStringLiteral("1E450"));
    u = same.convertFromField(QStringLiteral("-1E450"));
    EXPECT_EQ(u.otherText, QStringLiteral("-1E450"));

    u = same.convertFromField(QStringLiteral("2E450"));
    EXPECT_EQ(u.message, FieldUpdate::Message::ValueOutOfRange);
    EXPECT_TRUE(u.setTyped && u.typedText.isEmpty());
    EXPECT_EQ(u.otherText, QStringLiteral("0.00000000000000"));
    EXPECT_EQ(same.state().GraphFromValue, 0);

    // Beyond the range of the 80-bit type itself: the same message, never "inf".
    u = same.convertFromField(QStringLiteral("1E5000"));
    EXPECT_EQ(u.message, FieldUpdate::Message::ValueOutOfRange);
    EXPECT_EQ(u.otherText, QStringLiteral("0.00000000000000"));

    Calculation g = open(1, "free fall, standard (g)", "meter per second squared (m/s²)");
    u = g.convertFromField(QStringLiteral("1E450"));
    EXPECT_EQ(u.message, FieldUpdate::Message::ResultOutOfRange);
    EXPECT_TRUE(u.setTyped && u.typedText.isEmpty());
    EXPECT_EQ(u.otherText, QStringLiteral("0.00000000000000"));
    EXPECT_EQ(g.state().GraphFromValue, 0);
    EXPECT_EQ(g.state().GraphToValue, 0);
    EXPECT_EQ(g.state().FromValueText, QString());

    // From the To field: the typed To field is the one emptied.
    u = g.convertToField(QStringLiteral("3E450"));
    EXPECT_EQ(u.message, FieldUpdate::Message::ValueOutOfRange);
    EXPECT_TRUE(u.setTyped && u.typedText.isEmpty());
}

// A reading below absolute zero shows absolute zero and says so, once while the
// field stays below it; a reading at or above it says nothing.
TEST_F(CalculationTest, AReadingBelowAbsoluteZeroIsHeldThereAndSaid)
{
    using M = FieldUpdate::Message;
    Calculation c = open(23, "degree Celsius (°C)", "degree Fahrenheit (°F)");
    const struct {
        const char *typed;
        M message;
    } typing[] = {
        {"-3", M::None}, {"-30", M::None}, {"-300", M::BelowAbsoluteZero}, {"-3000", M::None},
        {"-30", M::None}, {"-300", M::BelowAbsoluteZero},
        {"-273.15", M::None},              // -459.67 °F exactly: absolute zero itself
        {"-273.16", M::BelowAbsoluteZero}, // -459.688 °F
    };
    for (const auto &t : typing) {
        const FieldUpdate u = c.convertFromField(QString::fromUtf8(t.typed));
        EXPECT_EQ(u.message, t.message) << t.typed;
        EXPECT_TRUE(u.complete) << t.typed;
    }
    EXPECT_EQ(c.convertFromField(QStringLiteral("-300")).otherText, formatCalculationResult(-459.67L, '.'));

    // From the To field the other way: -500 °F is -295.37 °C, held at the
    // program's floor of the Celsius scale.
    FieldUpdate u = c.convertToField(QStringLiteral("-500"));
    EXPECT_EQ(u.message, M::BelowAbsoluteZero);
    EXPECT_EQ(u.otherText, formatCalculationResult(-273.16L, '.'));
    u = c.convertToField(QStringLiteral("-40"));
    EXPECT_EQ(u.message, M::None);
    EXPECT_EQ(u.otherText.toStdString().substr(0, 6), "-40.00");   // -40 °F is -40 °C

    // Intervals have no floor.
    Calculation interval = open(33, "degree Celsius (°C) (interval)", "degree Fahrenheit (°F) (interval)");
    EXPECT_EQ(interval.convertFromField(QStringLiteral("-300")).message, M::None);
}

// Until both units are chosen the other field stays empty.
TEST_F(CalculationTest, NoResultWithoutBothUnits)
{
    Calculation calc(1, '.');
    EXPECT_EQ(calc.fromItems().size(), 12);
    EXPECT_TRUE(calc.toItems().isEmpty());
    EXPECT_EQ(calc.fromRow(), -1);
    EXPECT_EQ(calc.toRow(), -1);

    FieldUpdate u = calc.convertFromField(QStringLiteral("5"));
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_FALSE(u.complete);

    // Typing into the To field before any From unit is chosen keeps what is
    // typed and empties the From field.
    u = calc.convertToField(QStringLiteral("5"));
    EXPECT_FALSE(u.setTyped);
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_FALSE(u.complete);

    // The Capacity list's final blank is no unit, on either side.
    Calculation capacity(CapacityCategory, '.');
    ASSERT_EQ(capacity.fromItems().size(), 380);
    capacity.chooseFromRow(379);
    EXPECT_EQ(capacity.toItems().size(), 380);
    capacity.chooseToRow(0);
    EXPECT_FALSE(capacity.fromUnitChosen());
    u = capacity.convertFromField(QStringLiteral("5"));
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    capacity.chooseFromRow(102);   // cubic meter
    capacity.chooseToRow(379);
    EXPECT_FALSE(capacity.toUnitChosen());
    EXPECT_EQ(capacity.toUnitName(), QString());
    u = capacity.convertFromField(QStringLiteral("5"));
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    capacity.chooseToRow(215);     // liter
    u = capacity.convertFromField(QStringLiteral("5"));
    EXPECT_EQ(u.otherText, QStringLiteral("5000.00000000000"));
}

// Each computation asks the unit-factor function afresh; a factor it does not
// give (no unit at that position) keeps the value of the previous answer, and the
// window converts nothing without both units.
TEST_F(CalculationTest, FactorsComeFromTheFunctionOnEveryComputation)
{
    Calculation calc = open(1, "free fall, standard (g)", "feet per second squared (ft/s²)");
    ASSERT_TRUE(calc.convertFromField(QStringLiteral("1")).complete);
    EXPECT_EQ(calc.state().ConversionKind, KindFactor);
    EXPECT_EQ(calc.state().FromFactor, 9.80665L);
    EXPECT_EQ(calc.state().ToFactor, 0.3048L);

    calc.chooseToRow(-1);
    const FieldUpdate u = calc.convertFromField(QStringLiteral("1"));
    EXPECT_FALSE(u.complete);
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
    EXPECT_EQ(calc.state().ToFactor, 0.3048L);

    calc.chooseFromRow(rowOf(calc.fromItems(), "meter per second squared (m/s²)"));
    calc.chooseToRow(rowOf(calc.toItems(), "centimeter per second squared (cm/s²)"));
    calc.convertFromField(QStringLiteral("1"));
    EXPECT_EQ(calc.state().FromFactor, 1.0L);
    EXPECT_EQ(calc.state().ToFactor, 0.01L);

    // Angle's paired units: kind 2 gives no To factor, so the last one stays.
    Calculation angle = open(2, "grade (to degrees)", "degree (to angular)");
    angle.convertFromField(QStringLiteral("100"));
    EXPECT_EQ(angle.state().ConversionKind, KindMultiply);
    EXPECT_EQ(angle.state().FromFactor, 0.9L);
    EXPECT_EQ(angle.state().ToFactor, 0.0L);
}

// The To list of a From unit: the whole list, its group, or Angle's pairs.
TEST_F(CalculationTest, ToListOfAFromUnit)
{
    const auto names = [](const Calculation &c) {
        QStringList out;
        for (const QString &s : c.toItems())
            out << s;
        return out;
    };

    // Plain category: every From unit offers the whole list and keeps To row 7.
    Calculation area(3, '.');
    area.chooseFromRow(0);
    EXPECT_EQ(area.toItems(), area.fromItems());
    area.chooseToRow(7);
    area.chooseFromRow(50);
    EXPECT_EQ(area.toRow(), 7);
    EXPECT_EQ(area.toItems().size(), 142);

    // Electricity/Magnetism: "oersted" offers the nine field-strength units.
    Calculation elec(8, '.');
    elec.chooseFromRow(67);
    const QStringList field = names(elec);
    ASSERT_EQ(field.size(), 9);
    const int positions[] = {2, 3, 14, 15, 16, 43, 61, 68, 69};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(field[i], elec.fromItems()[positions[i] - 1]);
    EXPECT_EQ(field[7], QStringLiteral("oersted"));
    elec.chooseFromRow(66);   // "nanofarad (nF)"
    EXPECT_EQ(elec.toItems().size(), 10);
    EXPECT_TRUE(elec.toItems().contains(QStringLiteral("farad (F)")));
    EXPECT_TRUE(elec.toItems().contains(QStringLiteral("statfarad")));

    // Angle: the pair offers each other; the first To row is chosen after every click.
    Calculation angle(2, '.');
    angle.chooseFromRow(18);
    EXPECT_EQ(names(angle), QStringList{QStringLiteral("degree (to angular)")});
    angle.chooseFromRow(19);
    EXPECT_EQ(names(angle), QStringList{QStringLiteral("grade (to degrees)")});
    angle.chooseFromRow(4);
    EXPECT_EQ(angle.toItems().size(), 18);
    angle.chooseToRow(5);
    angle.chooseFromRow(6);
    EXPECT_EQ(angle.toRow(), 0);

    // Radiation: "curie" offers the two activity units.
    Calculation radiation(22, '.');
    radiation.chooseFromRow(2);
    EXPECT_EQ(names(radiation), (QStringList{QStringLiteral("bequerel (Bq)"), QStringLiteral("curie")}));

    // Nothing chosen: a plain category still offers its list, a mixed one nothing.
    Calculation plain(1, '.');
    plain.chooseFromRow(-1);
    EXPECT_EQ(plain.toItems().size(), 12);
    Calculation mixed(16, '.');
    mixed.chooseFromRow(-1);
    EXPECT_TRUE(mixed.toItems().isEmpty());
    EXPECT_EQ(mixed.toRow(), -1);
}

// The To row stays by number, not by unit, and falls back to the first row.
TEST_F(CalculationTest, HeatToRowAcrossGroups)
{
    Calculation heat(14, '.');
    heat.chooseFromRow(0);
    heat.chooseToRow(4);
    Calculation other = heat;

    heat.chooseFromRow(33);   // 34: a group of two
    EXPECT_EQ(heat.toRow(), 0);

    other.chooseFromRow(8);   // 9: a group of five
    EXPECT_EQ(other.toRow(), 4);
    EXPECT_EQ(other.toUnitName(), QStringLiteral("watt per square meter kelvin (W[m²•K])"));
}

// The first From click of a window chooses the first To row, whatever row an
// earlier window had chosen.
TEST_F(CalculationTest, FirstClickOfAWindowChoosesTheFirstToRow)
{
    Calculation first(15, '.');
    first.chooseFromRow(3);
    first.chooseToRow(7);
    first.chooseFromRow(4);
    EXPECT_EQ(first.toRow(), 7);
    Calculation second(15, '.');
    second.chooseFromRow(3);
    EXPECT_EQ(second.toRow(), 0);
}

// Custom pairs each From name with its To name.
TEST_F(CalculationTest, CustomOffersThePartner)
{
    Calculation custom(CustomCategory, '.');
    EXPECT_TRUE(custom.fromItems().isEmpty());
    custom.setFromItems({"From3", "To3", "From7", "To7"});
    custom.chooseFromRow(3);
    EXPECT_EQ(custom.toItems(), QStringList{QStringLiteral("From7")});
    EXPECT_EQ(custom.toRow(), 0);
    custom.chooseFromRow(0);
    EXPECT_EQ(custom.toItems(), QStringList{QStringLiteral("To3")});

    // A list with an odd number of names has no partner for its last From name.
    custom.setFromItems({"From1", "To1", "From2"});
    custom.chooseFromRow(2);
    EXPECT_TRUE(custom.toItems().isEmpty());
}

// Table rows: a From click after a change of the To row empties them.
TEST_F(CalculationTest, TableRowsAndTheFromClick)
{
    Calculation calc = open(1, "celo", "Galileo");
    calc.chooseFromRow(0);   // the To row is unchanged since the previous click
    EXPECT_FALSE(calc.addTableRow(QString()));
    EXPECT_TRUE(calc.addTableRow(QStringLiteral("30.4800000000000")));
    EXPECT_EQ(calc.tableRows(), QStringList{QStringLiteral("30.4800000000000 Galileo")});

    calc.chooseFromRow(2);   // same To row: kept
    EXPECT_EQ(calc.tableRows().size(), 1);
    calc.chooseToRow(3);
    calc.addTableRow(QStringLiteral("1"));
    calc.chooseFromRow(1);   // the To row changed: emptied
    EXPECT_TRUE(calc.tableRows().isEmpty());

    calc.addTableRow(QStringLiteral("2"));
    calc.clearTableRows();
    EXPECT_TRUE(calc.tableRows().isEmpty());
}

TEST_F(CalculationTest, GraphPointsOfALinearConversion)
{
    Calculation calc = open(1, "meter per second squared (m/s²)", "centimeter per second squared (cm/s²)");
    calc.convertFromField(QStringLiteral("2"));
    const GraphPointArray &p = calc.graphPoints();
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_NEAR(double(p[25].x), 2, 1e-15);
    EXPECT_NEAR(double(p[25].y), 200, 1e-12);
    EXPECT_NEAR(double(p[100].x), 8, 1e-15);
    EXPECT_NEAR(double(p[100].y), 800, 1e-12);
    EXPECT_EQ(calc.state().GraphFromValue, 2);
    EXPECT_NEAR(double(calc.state().GraphToValue), 200, 1e-12);

    // From the To field the y side steps and x stays the From unit. The points
    // are drawn again when they are asked for, in the same place.
    calc.convertToField(QStringLiteral("100"));
    EXPECT_EQ(&calc.graphPoints(), &p);
    EXPECT_NEAR(double(p[25].y), 100, 1e-12);
    EXPECT_NEAR(double(p[25].x), 1, 1e-15);
    EXPECT_NEAR(double(calc.state().GraphFromValue), 1, 1e-15);
    EXPECT_EQ(calc.state().GraphToValue, 100);

    calc.convertFromField(QStringLiteral("2.5"));
    // Text that converts nothing leaves the points of the last conversion.
    calc.convertFromField(QString());
    GraphLimits limits;
    EXPECT_TRUE(computeGraphLimits(calc.graphPoints(), limits));
    EXPECT_EQ(limits.xMax, 10);
    EXPECT_EQ(limits.yMax, 1000);
    EXPECT_EQ(limits.xMin, 0);
    EXPECT_EQ(limits.yMin, 0);
}

TEST(GraphLimitsTest, RoundingAndTheLimitOfTheGraph)
{
    GraphPointArray p{};
    p[0] = {0.25L, -3.7L};
    p[100] = {13.4L, 2.5L};
    GraphLimits limits;
    EXPECT_TRUE(computeGraphLimits(p, limits));
    EXPECT_EQ(limits.xMin, 0.25L);     // below 1: kept as it is
    EXPECT_EQ(limits.yMin, -3.7L);
    EXPECT_EQ(limits.xMax, 13);
    EXPECT_EQ(limits.yMax, 3);         // 2.5 + 0.5 rounded down

    p[100] = {4.9e300L, 1};
    EXPECT_TRUE(computeGraphLimits(p, limits));
    p[100] = {5e300L, 1};
    EXPECT_FALSE(computeGraphLimits(p, limits));
    p[100] = {1, -5e300L};
    EXPECT_FALSE(computeGraphLimits(p, limits));
    p[100] = {1, 1};
    p[0] = {-1e400L, 1e400L};          // the minimum limits are not tested
    EXPECT_TRUE(computeGraphLimits(p, limits));
}

TEST_F(CalculationTest, ResultFormat)
{
    const struct {
        long double value;
        int places;
        bool separator;
        const char *expected;
    } cases[] = {
        {1234.56789L, 15, false, "1234.56789000000"},
        {1234.56789L, 15, true, "1 234.567 890 000 00"},
        {5.5L, 15, false, "5.500000000000000"},
        {-0.5L, 15, false, "-0.5000000000000"},
        {1000, 15, false, "1000.00000000000"},
        {1e20L, 15, false, "1E20"},
        {1e20L, 15, true, "1 E20"},
        {1000, 2, false, "1000.00"},
        {1000, 2, true, "1 000.00"},
        {1234567.5L, 15, true, "1 234 567.500 000 00"},
        {123.5L, 15, true, "123.500 000 000 000"},
        {-123456.5L, 15, true, "-123 456.500 000 00"},
        {123456789012345678901.0L, 0, false, "1.23456789012346E20"},
        {0, 15, false, "0.00000000000000"},
        // Too small for fifteen decimals: the digits in the exponent form.
        {1e-20L, 15, false, "1E-20"},
        {-3.25e-17L, 15, false, "-3.25E-17"},
        {4e-16L, 2, false, "4E-16"},
        {1e-20L, 15, true, "1 E-20"},
        {6e-16L, 15, false, "0.000000000000001"},
        {0.001L, 2, false, "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        DecimalPlaces = c.places;
        ThousandsSeparator = c.separator;
        EXPECT_EQ(formatCalculationResult(c.value, '.').toStdString(), c.expected);
    }
    DecimalPlaces = 15;
    ThousandsSeparator = false;
    EXPECT_EQ(formatCalculationResult(2.5L, ',').toStdString(), "2,500000000000000");

    // Where the exponent form begins: fifteen decimals show a digit from
    // 4.999999999999999995e-16 up (the 18 faithful digits round half away from
    // zero). On the extended numbers either side of that bound the result agrees
    // with the fixed text of fifteen decimals, by the fast route to the digits and
    // by the exact decimal expansion.
    const long double bound = 4.999999999999999995e-16L;
    std::vector<long double> nearBound{bound};
    for (int i = 0; i < 3; ++i) {
        nearBound.insert(nearBound.begin(), std::nextafter(nearBound.front(), 0.0L));
        nearBound.push_back(std::nextafter(nearBound.back(), 1.0L));
    }
    int shown = 0;
    for (const bool exact : {false, true}) {
        setExactDecimalRoute(exact);
        for (const long double magnitude : nearBound) {
            for (const long double v : {magnitude, -magnitude}) {
                const std::string fixed = formatFixed(v, 15, 15);
                const bool digit = fixed.find_first_of("123456789") != std::string::npos;
                const std::string text = formatCalculationResult(v, '.').toStdString();
                SCOPED_TRACE(text);
                EXPECT_EQ(text.find('E') == std::string::npos, digit);
                if (digit && v > 0) {
                    EXPECT_EQ(text, fixed);
                }
                shown += digit;
            }
        }
    }
    setExactDecimalRoute(false);
    // The bound lies among them: some show the digit, some do not.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 4 * static_cast<int>(nearBound.size()));
}

// Copy's texts, the hand-over values and what closing keeps.
TEST_F(CalculationTest, CopyHandOverAndClosing)
{
    Calculation calc = open(1, "free fall, standard (g)", "meter per second squared (m/s²)");
    FieldUpdate u = calc.convertFromField(QStringLiteral("2"));
    ASSERT_TRUE(u.complete);
    EXPECT_EQ(u.otherText, QStringLiteral("19.6133000000000"));

    const auto line = calc.clipboardLine(QStringLiteral("2"), u.otherText);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, QStringLiteral("2 free fall, standard (g) converts to 19.6133000000000 meter per second squared (m/s²)"));
    const auto lines = calc.reportLines(QStringLiteral("2"), u.otherText);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("2 free fall, standard (g)"), QStringLiteral("converts to"),
                                   QStringLiteral("19.6133000000000 meter per second squared (m/s²)")}));
    EXPECT_FALSE(calc.clipboardLine(QString(), u.otherText));
    EXPECT_FALSE(calc.reportLines(QStringLiteral("2"), QString()));

    Calculation fresh(1, '.');
    EXPECT_FALSE(fresh.clipboardLine(QStringLiteral("2"), QStringLiteral("3")));
    EXPECT_FALSE(fresh.reportLines(QStringLiteral("2"), QStringLiteral("3")));
    EXPECT_FALSE(fresh.addTableRow(QStringLiteral("3")));

    EXPECT_EQ(handOverValue(QStringLiteral("1 234.5"), '.'), 1234.5L);
    EXPECT_EQ(handOverValue(QStringLiteral("1 E20"), '.'), 1e20L) << "a result's blanks go";
    EXPECT_FALSE(handOverValue(QStringLiteral("-"), '.'));
    EXPECT_FALSE(handOverValue(QString(), '.'));
    EXPECT_FALSE(handOverValue(QStringLiteral("1E99999"), '.'));
    EXPECT_EQ(handOverValue(QStringLiteral("1,234.5"), '.', ','), 1234.5L);
    EXPECT_FALSE(handOverValue(QStringLiteral("1,2"), '.', ','));

    EXPECT_EQ(calc.calculatorValueText(2.5L), QStringLiteral("2.5"));
    EXPECT_EQ(calc.calculatorValueText(1.5e20L), QStringLiteral("1.5E20"));

    // Closing keeps the texts of the last complete conversion, not those of a
    // field left unfinished.
    calc.convertFromField(QStringLiteral("-"));
    const LastConversion last = calc.lastConversion();
    EXPECT_EQ(last.fromValue, QStringLiteral("2"));
    EXPECT_EQ(last.toValue, QStringLiteral("19.6133000000000"));
    EXPECT_EQ(last.fromUnit, QStringLiteral("free fall, standard (g)"));
    EXPECT_EQ(last.toUnit, QStringLiteral("meter per second squared (m/s²)"));
}

// A category whose slot is still empty opens with empty lists and converts nothing.
TEST_F(CalculationTest, UnknownCategoryConvertsNothing)
{
    Calculation calc(34, '.');
    EXPECT_EQ(calc.category(), nullptr);
    EXPECT_TRUE(calc.fromItems().isEmpty());
    calc.chooseFromRow(0);
    const FieldUpdate u = calc.convertFromField(QStringLiteral("1"));
    EXPECT_TRUE(u.setOther && u.otherText.isEmpty());
}
