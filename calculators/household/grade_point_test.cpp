#include "calculators/household/grade_point.h"
#include "calculators/household/household_testing.h"

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;

namespace {

TEST(GradePoint, LettersAndTheirDefaultPoints)
{
    EXPECT_STREQ(LetterGrades[0], "A+");
    EXPECT_STREQ(LetterGrades[6], "C+");
    EXPECT_STREQ(LetterGrades[12], "F");
    EXPECT_EQ(DefaultGradePoints[0], 4.3);
    EXPECT_EQ(DefaultGradePoints[6], 2.3);
    EXPECT_EQ(DefaultGradePoints[12], 0.0);
    const struct {
        const char *typed;
        const char *shown;
        int index;
    } rows[] = {{"b", "B", 4}, {"b+", "B+", 3}, {"a-", "A-", 2}, {"f", "F", 12},
                {"E", "E", -1}, {"Bx", "Bx", -1}, {"z", "Z", -1}, {"a+", "A+", 0}};
    for (const auto &r : rows) {
        EXPECT_EQ(capitaliseFirst(r.typed), r.shown);
        EXPECT_EQ(letterGradeIndex(capitaliseFirst(r.typed)), r.index) << r.typed;
    }
}

// The letter's line: the first letter in upper case, and only an empty text
// or a letter grade taken, whatever the change (a key, a deletion, a paste).
TEST(GradePoint, TheLettersLineTakesOnlyLetterGrades)
{
    const struct {
        const char *typed;
        const char *before;
        const char *shown;
        bool taken;
    } rows[] = {
        {"b", "", "B", true},     {"B+", "B", "B+", true}, {"a-", "", "A-", true},  {"", "B", "", true},
        {"Bx", "B", "Bx", false}, {"z", "", "Z", false},   {"+", "B+", "+", false}, {"E", "", "E", false},
        {"B++", "B+", "B++", false},
    };
    for (const auto &r : rows) {
        QString text = QString::fromLatin1(r.typed);
        int caret = int(text.size());
        EXPECT_EQ(letterGradeTyped(text, caret, QString::fromLatin1(r.before)), r.taken) << r.typed;
        EXPECT_EQ(text, r.shown) << r.typed;
    }
}

// Delete Row takes the row current in the grid; the rows below move up.
TEST(GradePoint, DeleteRowTakesTheGridsCurrentRow)
{
    gradePoints() = DefaultGradePoints;
    Sheet s = designSheet(gradePointDesign());
    GradeList list;
    for (const char *letter : {"A", "B", "C"}) {
        s.setText("GradeReceived", QString::fromLatin1(letter));
        gradeTyped(s);
        ASSERT_EQ(addGrade(s, list), "") << letter;
    }
    EXPECT_EQ(s.index("GradeListGrid"), 0) << "adding moves no row";
    s.setIndex("GradeListGrid", 1);
    deleteGrade(s, list);
    EXPECT_EQ(s.cell("GradeListGrid", 0, 0), "A");
    EXPECT_EQ(s.cell("GradeListGrid", 1, 0), "C");
    EXPECT_EQ(s.cell("GradeListGrid", 1, 1), "2");
    EXPECT_EQ(s.cell("GradeListGrid", 2, 0), "");
    EXPECT_EQ(s.text("GPA"), "3.00") << "(4 x 1 + 2 x 1) / 2";
    clearGrades(s, list);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.cell("GradeListGrid", r, c), "") << r << "," << c;
}

TEST(GradePoint, AverageLetters)
{
    const struct {
        long double average;
        const char *letter;
    } rows[] = {{4.30L, "A+"}, {4.29L, "A"}, {4.31L, "A"}, {4.00L, "A"}, {3.99L, "A-"}, {3.70L, "A-"},
                {3.24L, "B"},  {3.30L, "B+"}, {2.70L, "B-"}, {2.30L, "C+"}, {2.00L, "C"}, {1.70L, "C-"},
                {1.30L, "D+"}, {1.00L, "D"}, {0.70L, "D-"}, {0.69L, "F"}, {0.00L, "F"}};
    for (const auto &r : rows)
        EXPECT_EQ(averageLetter(r.average), r.letter) << double(r.average);
}

TEST(GradePoint, AddDeleteAndAverage)
{
    GradeList list;
    EXPECT_EQ(list.add("A", 4.0L, 3), AddOutcome::Added);
    EXPECT_EQ(list.add("B+", 3.3L, 4), AddOutcome::Added);
    EXPECT_EQ(list.add("C", 2.0L, 2), AddOutcome::Added);
    ASSERT_TRUE(list.average());
    // (4 x 3 + 3.3 x 4 + 2 x 2) / 9 = 29.2 / 9 = 3.2444 (bc -l)
    EXPECT_NEAR(double(*list.average()), 3.244444444, 1e-9);
    EXPECT_EQ(list.rows()[1].points, "3.3");
    EXPECT_EQ(list.rows()[1].hours, "4");

    // Refused: zero hours, an empty letter.
    EXPECT_EQ(list.add("B", 3, 0), AddOutcome::ZeroHours);
    EXPECT_EQ(list.add("", 3, 3), AddOutcome::NoLetter);
    EXPECT_EQ(list.rowCount(), 3);

    // Deleting a filled row moves the rows below up; the next add goes after them.
    EXPECT_TRUE(list.deleteRow(0));
    EXPECT_EQ(list.rows()[0].grade, "B+");
    EXPECT_EQ(list.rows()[1].grade, "C");
    EXPECT_TRUE(list.rows()[2].empty());
    EXPECT_FALSE(list.deleteRow(5));
    EXPECT_EQ(list.add("A+", 4.3L, 1), AddOutcome::Added);
    EXPECT_EQ(list.rows()[2].grade, "A+");

    GradeList four;
    for (int i = 0; i < 4; ++i)
        four.add("A+", 4.3L, 3);
    EXPECT_EQ(averageLetter(std::round(*four.average() * 100) / 100), "A+");

    // Hours adding up to zero: no average.
    GradeList zero;
    zero.add("A", 4, 1);
    zero.add("B", 3, -1);
    EXPECT_FALSE(zero.average());
}

TEST(GradePoint, TheWindowsHandlersOnItsSheet)
{
    gradePoints() = DefaultGradePoints;
    Sheet s = designSheet(gradePointDesign());
    GradeList list;
    EXPECT_EQ(s.text("HoursCredit"), "1.00");
    EXPECT_EQ(s.text("GPA"), "") << "no average before a grade";
    s.setText("GradeReceived", QStringLiteral("B+"));
    gradeTyped(s);
    EXPECT_EQ(s.text("PointsGrade"), "3.30");
    EXPECT_EQ(addGrade(s, list), "");
    EXPECT_EQ(s.text("GPA"), "3.30");
    EXPECT_EQ(s.text("ALG"), "B+");
    EXPECT_EQ(s.text("GradeListGrid"), "B+\t3.3\t1") << "the grid's first row: letter, points, hours";

    // Refused: no hours, no points, hours out of range (its field has told).
    s.type(QStringLiteral("HoursCredit"), QString());
    EXPECT_EQ(addGrade(s, list), ZeroHoursText);
    s.type(QStringLiteral("HoursCredit"), QStringLiteral("2"));
    s.type(QStringLiteral("PointsGrade"), QString());
    EXPECT_EQ(addGrade(s, list), NoPointsText);
    s.type(QStringLiteral("PointsGrade"), QStringLiteral("3"));
    s.type(QStringLiteral("HoursCredit"), QStringLiteral("500"));
    EXPECT_EQ(addGrade(s, list), "");
    EXPECT_EQ(list.rowCount(), 1);

    // Deleting the last row leaves no average; Clear leaves no hours.
    s.setIndex("GradeListGrid", 0);
    deleteGrade(s, list);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(s.cell("GradeListGrid", 0, 0), "");
    EXPECT_EQ(s.text("GPA"), "");
    EXPECT_EQ(s.text("ALG"), "");
    clearGrades(s, list);
    EXPECT_EQ(s.text("HoursCredit"), "0.00");
}

TEST(GradePoint, TheTwentySixthGradeIsRefused)
{
    GradeList list;
    for (int i = 0; i < GradeRows; ++i)
        ASSERT_EQ(list.add("B", 3, 1), AddOutcome::Added);
    EXPECT_EQ(list.add("A", 4, 1), AddOutcome::ListFull);
    EXPECT_EQ(list.rowCount(), GradeRows);
    EXPECT_EQ(list.rows()[GradeRows - 1].grade, "B");
}

TEST(GradePoint, Report)
{
    GradeList list;
    list.add("A", 4.0L, 3);
    list.add("B+", 3.3L, 4);
    list.add("C", 2.0L, 2);
    const Report r = gradePointReport(list.rows(), "3.24", "B");
    const QStringList lines = {" GRADE POINT AVERAGE",
                               " ",
                               " -- List of Grades --",
                               " Grade received = A,  Points = 4,  Hours for class = 3",
                               " Grade received = B+,  Points = 3.3,  Hours for class = 4",
                               " Grade received = C,  Points = 2,  Hours for class = 2",
                               " ",
                               " Grade Point Average: 3.24",
                               " Average Letter Grade: B"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines);
    EXPECT_EQ(r.printerLines(), lines);
    EXPECT_EQ(gradePointReport(list.rows(), "4.30", "A+").clipboardLines().at(7), " Grade Point Average: 4.3");
}

// With "," as the user's separator the cells and the report's average are
// written with "," (as the numeric fields show them), and the average still
// reads the cells back: (4 x 3 + 3.3 x 4 + 2 x 2.5) / 9.5 = 30.2 / 9.5 = 3.179.
TEST(GradePoint, CommaAsTheDecimalSeparator)
{
    GradeList list;
    list.setDecimalSeparator(QLatin1Char(','));
    list.add("A", 4.0L, 3);
    list.add("B+", 3.3L, 4);
    list.add("C", 2.0L, 2.5L);
    EXPECT_EQ(list.rows()[1].points, "3,3");
    EXPECT_EQ(list.rows()[2].hours, "2,5");
    ASSERT_TRUE(list.average().has_value());
    EXPECT_NEAR(double(*list.average()), (12 + 13.2 + 5) / 9.5, 1e-12);
    const QStringList lines = gradePointReport(list.rows(), "3,18", "B", QLatin1Char(',')).clipboardLines();
    EXPECT_EQ(lines.at(4), " Grade received = B+,  Points = 3,3,  Hours for class = 4");
    EXPECT_EQ(lines.at(7), " Grade Point Average: 3,18");
}

TEST(GradePoint, FileWrittenAndRead)
{
    const QByteArray text = gradePointFileText(DefaultGradePoints, '.');
    EXPECT_EQ(text, "4.3\r\n4\r\n3.7\r\n3.3\r\n3\r\n2.7\r\n2.3\r\n2\r\n1.7\r\n1.3\r\n1\r\n0.7\r\n0\r\n");
    std::array<double, LetterGradeCount> values{};
    EXPECT_EQ(readGradePointFile(text, '.', values), "");
    EXPECT_EQ(values, DefaultGradePoints);
    // With a comma as the user's separator.
    std::array<double, LetterGradeCount> raised = DefaultGradePoints;
    raised[0] = 4.333;
    const QByteArray comma = gradePointFileText(raised, ',');
    EXPECT_TRUE(comma.startsWith("4,333\r\n4\r\n3,7\r\n"));
    EXPECT_EQ(readGradePointFile(comma, ',', values), "");
    EXPECT_EQ(values, raised);
}

TEST(GradePoint, ShortOrMalformedFiles)
{
    const struct {
        QByteArray text;
        int filled;
        const char *message;
    } rows[] = {
        {"5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n", 12,
         "The grade point file ends after 12 of its 13 values."},
        {"5\r\n5\r\nfive\r\n5\r\n", 2, "Line 3 of the grade point file is not a number: 'five'."},
        {"", 0, "The grade point file ends after 0 of its 13 values."},
        {"5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\nextra\n", 13, ""},
    };
    for (const auto &r : rows) {
        std::array<double, LetterGradeCount> values = DefaultGradePoints;
        EXPECT_EQ(readGradePointFile(r.text, '.', values), r.message);
        for (int i = 0; i < LetterGradeCount; ++i)
            EXPECT_EQ(values[i], i < r.filled ? 5.0 : DefaultGradePoints[i]) << i;
    }
}

} // namespace
