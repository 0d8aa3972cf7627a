#include "tools/numbers/random_numbers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;

namespace {

// The generator's words after seeding, from a separate implementation of the
// same multiply-with-carry recurrence and xorshift seeding (written in Python
// for these tests): the first four x0 for three seeds.
TEST(RandomNumbers, GeneratorAgreesWithASecondImplementation)
{
    struct Case {
        std::uint32_t seed;
        std::uint32_t words[4];
    };
    const Case cases[] = {
        {1, {806909100u, 404163808u, 448132079u, 136163972u}},
        {12345, {1118633578u, 2108999560u, 3489935663u, 2893297311u}},
        {0, {3269468041u, 3008959775u, 841307454u, 3286111305u}},   // 0 seeds as all bits set
    };
    for (const Case &c : cases) {
        RandomGenerator g;
        g.seed(c.seed);
        for (std::uint32_t word : c.words)
            EXPECT_EQ(g.next() * 4294967296.0, double(word)) << "seed " << c.seed;
    }
    RandomGenerator a, b;
    a.seed(0);
    b.seed(0xFFFFFFFFu);
    EXPECT_EQ(a.next(), b.next());
}

TEST(RandomNumbers, DrawsOfASeed)
{
    // Twelve dice (1 to 6) of seed 12345, from the same second implementation.
    RandomGenerator g;
    g.seed(12345);
    const QStringList numbers = drawRandomNumbers({.minimum = 1, .maximum = 6, .count = 12}, g);
    EXPECT_EQ(numbers, (QStringList{"2", "3", "5", "5", "2", "1", "6", "5", "1", "1", "3", "2"}));
}

// Every value of a small range comes up, the maximum included, and nothing
// outside it.
TEST(RandomNumbers, EveryValueOfTheRangeIsReachable)
{
    struct Case {
        long double minimum, maximum;
        int places;
        QStringList all;
    };
    const Case cases[] = {
        {1, 6, 0, {"1", "2", "3", "4", "5", "6"}},
        {-2, 2, 0, {"-2", "-1", "0", "1", "2"}},
        {0, 0.05L, 2, {"0", "0.01", "0.02", "0.03", "0.04", "0.05"}},
        {0.29L, 0.31L, 2, {"0.29", "0.3", "0.31"}},   // 0.29 x 100 is 28.999... before rounding
        {5, 5, 0, {"5"}},
    };
    for (const Case &c : cases) {
        RandomGenerator g;
        g.seed(2024);
        const QStringList drawn =
            drawRandomNumbers({.minimum = c.minimum, .maximum = c.maximum, .count = 999, .places = c.places}, g);
        ASSERT_EQ(drawn.size(), 999);
        const QSet<QString> seen(drawn.begin(), drawn.end());
        EXPECT_EQ(seen, QSet<QString>(c.all.begin(), c.all.end())) << c.all.join(' ').toStdString();
    }
}

TEST(RandomNumbers, UniqueDrawsUpToTheNumberOfValues)
{
    struct Case {
        long double minimum, maximum;
        int places, count;
        bool refused;
    };
    const Case cases[] = {
        {1, 6, 0, 6, false},  {1, 6, 0, 7, true},     {0, 1, 2, 101, false}, {0, 1, 2, 102, true},
        {0.29L, 0.31L, 2, 3, false}, {0.29L, 0.31L, 2, 4, true}, {-999, 0, 0, 999, false},
        {5, 5, 0, 1, false},  {5, 5, 0, 2, true},
    };
    for (const Case &c : cases) {
        const RandomRequest r{.minimum = c.minimum, .maximum = c.maximum, .count = c.count, .places = c.places,
                              .unique = true};
        EXPECT_EQ(randomRange(r).size() < c.count, c.refused);
        EXPECT_EQ(randomRefusal(r), c.refused ? RandomRefusal::TooManyUnique : RandomRefusal::None);
        for (std::uint32_t seed : {1u, 77u, 4000000000u}) {
            RandomGenerator g;
            g.seed(seed);
            const QStringList drawn = drawRandomNumbers(r, g);
            EXPECT_EQ(drawn.size(), c.refused ? 0 : c.count);
            EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no repeats";
        }
    }
}

TEST(RandomNumbers, MaximumBelowMinimumIsRefused)
{
    RandomGenerator g;
    g.seed(1);
    const RandomRequest r{.minimum = 5, .maximum = 4.99L, .count = 10, .places = 2};
    EXPECT_EQ(randomRefusal(r), RandomRefusal::MaximumBelowMinimum);
    EXPECT_TRUE(drawRandomNumbers(r, g).isEmpty());
    EXPECT_EQ(MaximumBelowMinimumMessage, QStringLiteral("Maximum value must be greater than minimum value."));
}

TEST(RandomNumbers, ValuesBeyondTheFieldsLimitAreRefused)
{
    // The largest maximum is 999,999,999 at no decimal places and 999 at six
    // (nine characters); either field beyond it, either sign, draws nothing.
    struct Case {
        long double minimum, maximum;
        int places;
        const char *message;
    };
    const Case cases[] = {
        {1, 1e300L, 0, "Maximum random value must be between -999,999,999 and 999,999,999."},
        {1, 1000000000, 0, "Maximum random value must be between -999,999,999 and 999,999,999."},
        {-1e300L, 5, 0, "Minimum random value must be between -999,999,999 and 999,999,999."},
        {0, 1000, 6, "Maximum random value must be between -999 and 999."},
        {-1000, 1, 6, "Minimum random value must be between -999 and 999."},
        {-999999999, 999999999, 0, ""},
        {-999, 999, 6, ""},
    };
    RandomGenerator g;
    g.seed(1);
    for (const Case &c : cases) {
        const RandomRequest r{.minimum = c.minimum, .maximum = c.maximum, .count = 5, .places = c.places};
        EXPECT_EQ(randomLimitMessage(r).toStdString(), c.message) << double(c.maximum);
        EXPECT_EQ(randomRefusal(r) == RandomRefusal::BeyondLimit, *c.message != 0);
        EXPECT_EQ(drawRandomNumbers(r, g).size(), *c.message ? 0 : 5);
    }
}

TEST(RandomNumbers, NumberTexts)
{
    struct Case {
        long long k;
        int places;
        const char *text;
    };
    const Case cases[] = {{1230, 2, "12.3"}, {7, 2, "0.07"}, {50, 2, "0.5"}, {100, 2, "1"}, {0, 3, "0"},
                          {-5, 1, "-0.5"},   {-120, 1, "-12"}, {123456789, 0, "123456789"}, {1, 6, "0.000001"}};
    for (const Case &c : cases)
        EXPECT_EQ(randomNumberText(c.k, c.places), QString::fromLatin1(c.text));
    EXPECT_EQ(randomNumberText(1230, 2, ','), QStringLiteral("12,3"));
}

TEST(RandomNumbers, CellsAndLines)
{
    const int perLine[] = {36, 36, 18, 12, 9, 7, 6, 5, 5, 4, 36, 36};
    for (int length = 0; length < 12; ++length)
        EXPECT_EQ(randomCellsPerLine(length), perLine[length]) << length;

    EXPECT_EQ(randomCell("5", 1), QStringLiteral(" 5"));
    EXPECT_EQ(randomCell("0.07", 4), QStringLiteral(" 0.07   "));
    EXPECT_EQ(randomCell("-3", 4), QStringLiteral("-3      "));
    EXPECT_EQ(randomCell("123456", 2), QStringLiteral(" 123456")) << "never cut";

    // 1 to 6, 12 numbers: cells of 2 characters, all on one line.
    QStringList cells;
    for (int i = 0; i < 12; ++i)
        cells << randomCell(QString::number(i % 6 + 1), 1);
    EXPECT_EQ(randomLines(cells, randomCellsPerLine(1)), QStringList{cells.join(QString())});
    // An exact multiple of the cells per line ends with a full line, no empty one.
    const QStringList nine(9, QStringLiteral(" 0.5    "));
    EXPECT_EQ(randomLines(nine + nine, 9), (QStringList{nine.join(QString()), nine.join(QString())}));
    EXPECT_EQ(randomLines(nine + QStringList{" 1      "}, 9).size(), 2);
    EXPECT_TRUE(randomLines({}, 9).isEmpty());
}

TEST(RandomNumbers, SortAscendingByValue)
{
    const QStringList cells = {" 10   ", "-2    ", " 0.5  ", " 3    ", "-2.25 ", " 0.05 "};
    EXPECT_EQ(sortRandomCells(cells, 2), (QStringList{"-2.25 ", "-2    ", " 0.05 ", " 0.5  ", " 3    ", " 10   "}));
    // By value, not as texts: 2 before 10.
    EXPECT_EQ(sortRandomCells({" 2", " 10", " 1"}, 0), (QStringList{" 1", " 2", " 10"}));
}

TEST(RandomNumbers, LimitsOfPlacesAndMaximum)
{
    struct Case {
        long double maximum;
        int current, limit;
    };
    const Case cases[] = {{998, 3, 3},   {999, 3, 6},     {9999, 6, 5},        {99999, 6, 4},
                          {999999, 6, 3}, {9999999, 6, 2}, {99999999, 6, 1},    {999999999, 6, 0},
                          {5000, 0, 6},   {0, 2, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(placesLimitForMaximum(c.maximum, c.current), c.limit) << double(c.maximum);
    const long double maxima[] = {999999999, 99999999, 9999999, 999999, 99999, 9999, 999};
    for (int p = 0; p <= 6; ++p)
        EXPECT_EQ(maximumLimitForPlaces(p), maxima[p]);
}

// The window's sheet: what a request reads from the fields, the length of the
// maximum as shown, and a change of decimal places.
TEST(RandomNumbersSheet, RequestFromTheFields)
{
    Sheet s = designSheet(randomNumbersDesign());
    s.setSeparator('.');
    // As the window opens: 0 to 0, 100 numbers, no decimals, not unique.
    std::optional<RandomRequest> r = randomRequest(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->minimum, 0);
    EXPECT_EQ(r->maximum, 0);
    EXPECT_EQ(r->count, 100);
    EXPECT_EQ(r->places, 0);
    EXPECT_FALSE(r->unique);

    s.type("RandMin", "-3");
    s.type("RandMax", "1e300");   // beyond the field's range: kept as typed, so Generate refuses it
    s.setIndex("GenNumber", 7);
    s.setOn("Unique", true);
    EXPECT_EQ(s.state("RandMax"), FieldState::Invalid);
    r = randomRequest(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->minimum, -3);
    EXPECT_EQ(r->maximum, 1e300L);
    EXPECT_EQ(r->count, 7);
    EXPECT_TRUE(r->unique);
    EXPECT_EQ(randomRefusal(*r), RandomRefusal::BeyondLimit);

    s.type("RandMin", "abc");
    EXPECT_FALSE(randomRequest(s)) << "no number in the minimum: nothing to ask for";
}

TEST(RandomNumbersSheet, MaximumLengthAndDecimalPlaces)
{
    struct Case {
        const char *maximum;
        int places;
        int length;              // L, as the field shows the maximum
        const char *afterwards;  // the maximum after the change of places
    };
    const Case cases[] = {
        {"6", 0, 1, "6"},
        {"1", 2, 4, "1.00"},
        {"-12.5", 1, 5, "-12.5"},
        {"1.26", 1, 3, "1.3"},          // shown rounded, and read so
        {"123456", 4, 11, "0.0000"},    // 123456.0000 does not fit nine characters
        {"10", 6, 9, "10.000000"},
    };
    for (const Case &c : cases) {
        Sheet s = designSheet(randomNumbersDesign());
        s.setSeparator('.');
        s.type("RandMax", c.maximum);
        s.setIndex("Places", c.places);
        EXPECT_EQ(randomMaximumLength(s), c.length) << c.maximum << " at " << c.places;
        const bool restarted = randomPlacesChanged(s);
        EXPECT_EQ(restarted, std::string(c.afterwards) == "0.0000") << c.maximum;
        EXPECT_EQ(Sheet::numberText(*s["RandMax"], c.places, '.'), c.afterwards) << c.maximum;
    }
    // A maximum being typed that holds no number yet counts by its characters.
    Sheet s = designSheet(randomNumbersDesign());
    s.type("RandMax", "12x");
    EXPECT_EQ(randomMaximumLength(s), 3);
}

TEST(RandomNumbers, Report)
{
    const RandomReportTexts t{.minimum = "1", .maximum = "6", .count = "3", .places = "0", .unique = true,
                              .sorted = true, .data = {" 1", "", " 4", " 6"}};
    const QStringList six = {"Minimum random value: 1", "Maximum random value: 6", "Number to generate: 3",
                             "Decimal places: 0", "Unique Numbers: Yes", "Sorted: Yes"};
    const QStringList data = {" 1", " 4", " 6"};
    const Report r = randomReport(t);
    const QStringList blanks = {" ", " "};
    EXPECT_EQ(r.clipboardLines(), QStringList{" RANDOM NUMBER GENERATION"} + six + blanks + data);
    const QStringList fileHead = {" ", QString(48, '*'), " ", "RANDOM NUMBER GENERATION", " "};
    EXPECT_EQ(r.convertTxtEntry(), fileHead + six + blanks + data);
    const QStringList printHead = {"RANDOM NUMBER GENERATION", " "};
    EXPECT_EQ(r.printerLines(), printHead + six + blanks + data);
    const Report no = randomReport({.minimum = "0", .maximum = "0", .count = "100", .places = "2"});
    EXPECT_TRUE(no.clipboardLines().contains("Unique Numbers: No"));
    EXPECT_TRUE(no.clipboardLines().contains("Sorted: No"));
}

} // namespace
