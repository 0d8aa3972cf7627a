// The sieve table: its lines as shown and printed, checked against the sieve
// standards' own numbers.
#include "reference/gauges/sieves.h"

#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::gauges;

namespace {

struct Sieve {
    double openingMm;   // the standard designation in millimetres
    bool starred;       // not in the standard series
    double inches;      // the opening in inches (fourth column)
    double wireMm;
};

Sieve parse(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9.]+) (mm|µm)(\\*?)\\s.*\\s([0-9.]+)\\s+([0-9.]+)$"));
    const QRegularExpressionMatch m = re.match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    const double size = m.captured(1).toDouble();
    return {m.captured(2) == QStringLiteral("mm") ? size : size / 1000, !m.captured(3).isEmpty(),
            m.captured(4).toDouble(), m.captured(5).toDouble()};
}

} // namespace

TEST(Sieves, ListHoldsFiftySixSievesThenBlankLines)
{
    const QStringList list = sieveListLines();
    ASSERT_EQ(list.size(), SieveListLines);
    EXPECT_EQ(list[0], "  125 mm        5 in.                        5            8.00");
    EXPECT_EQ(list[27], "    2.80 mm     No. 7         7   mesh      0.110         1.12");
    EXPECT_EQ(list[48], "      75 µm     No. 200      200  mesh      0.0029        0.050");
    EXPECT_EQ(list[55], "      20 µm*    No. 635      625  mesh      0.0008        0.020");
    EXPECT_EQ(list[56], QString(25, QLatin1Char(' ')));
    EXPECT_EQ(list[57], "");
    EXPECT_EQ(list[58], "");
    for (int i = 59; i < SieveListLines; ++i)
        EXPECT_EQ(list[i], " ") << i;
}

TEST(Sieves, StarsMarkTheSizesOutsideTheStandardSeries)
{
    QStringList starred;
    for (const QString &line : sieveLines())
        if (parse(line).starred)
            starred.append(line.section(QLatin1Char('*'), 0, 0).trimmed());
    EXPECT_EQ(starred, QStringList({"100 mm", "50 mm", "25.0 mm", "12.5 mm", "6.3 mm", "25 µm", "20 µm"}));
}

// ISO 565 / ASTM E11: the standard series steps by the fourth root of 2 (the
// R40/3 series), and the inch column is the opening in inches to the rounding of
// the older inch series (within 2.5 %: 4.24, 2.12, 1.06 and 0.530 in are that
// series' own steps, about 1.6 to 2 % above 106, 53, 26.5 and 13.2 mm).
TEST(Sieves, OpeningsFollowTheStandardSeries)
{
    double previous = 0;
    for (const QString &line : sieveLines()) {
        const Sieve s = parse(line);
        EXPECT_NEAR(s.inches, s.openingMm / 25.4, s.openingMm / 25.4 * 0.025 + 0.00006) << line.toStdString();
        if (s.starred)
            continue;
        if (previous > 0) {
            const double ratio = previous / s.openingMm;
            EXPECT_GT(ratio, 1.17) << line.toStdString();
            EXPECT_LT(ratio, 1.22) << line.toStdString();
        }
        previous = s.openingMm;
    }
}

// Rows of ASTM E11's table: designation, opening, typical wire diameter. The
// second group is copied from "ASTM E11 sieves.csv" of Debian's python3-fluids
// 1.0.22, against which every row of the table agrees in opening, nominal inches
// and wire diameter (its "No. 3 1/2" is this table's "No. 3.5").
TEST(Sieves, RowsAgreeWithTheAstmTable)
{
    struct Case {
        const char *alternate;
        double openingMm;
        double wireMm;
    };
    const Case cases[] = {
        {"No. 4", 4.75, 1.60}, {"No. 10", 2.00, 0.900}, {"No. 16", 1.18, 0.630}, {"No. 40", 0.425, 0.280},
        {"No. 100", 0.150, 0.100}, {"No. 200", 0.075, 0.050}, {"No. 325", 0.045, 0.032},
        // python3-fluids
        {"5 in.", 125, 8.00},      {"3 1/2 in.", 90, 6.30},   {"1.06 in.", 26.5, 3.55}, {"7/16 in.", 11.2, 2.50},
        {"0.265 in.", 6.7, 1.80},  {"No. 3.5", 5.6, 1.60},    {"No. 7", 2.80, 1.12},    {"No. 50", 0.300, 0.200},
        {"No. 140", 0.106, 0.071}, {"No. 400", 0.038, 0.030}, {"No. 635", 0.020, 0.020},
    };
    for (const Case &c : cases) {
        const QStringList lines = sieveLines().filter(QRegularExpression(
            QStringLiteral("\\s%1\\s").arg(QRegularExpression::escape(QString::fromLatin1(c.alternate)))));
        ASSERT_EQ(lines.size(), 1) << c.alternate;
        const Sieve s = parse(lines.first());
        EXPECT_DOUBLE_EQ(s.openingMm, c.openingMm) << c.alternate;
        EXPECT_DOUBLE_EQ(s.wireMm, c.wireMm) << c.alternate;
    }
}

TEST(Sieves, ReportPrintsTheTableWithItsOwnHeading)
{
    const Report r = sieveReport({});
    const QStringList lines = r.printerLines();
    ASSERT_EQ(lines.size(), 4 + SieveCount + 2);
    EXPECT_EQ(lines[0], "                  U.S. Standard Sieve Sizes");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "    Standard     Alternate         Sieve           Wire");
    EXPECT_EQ(lines[3], "  Designation   Designation     Opening, in.    Diameter, mm");
    EXPECT_EQ(lines.mid(4, SieveCount), sieveLines());
    EXPECT_EQ(lines[4], "  125 mm        5 in.                        5            8.00");
    EXPECT_EQ(lines[4 + SieveCount - 1], "      20 µm*    No. 635      625  mesh      0.0008        0.020");
    EXPECT_EQ(lines[4 + SieveCount], "");
    EXPECT_EQ(lines.last(), "*  Not included in standard sieve sizes.");
    EXPECT_EQ(r.textFileLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, QLatin1Char('*')), " "}) + lines);
}
