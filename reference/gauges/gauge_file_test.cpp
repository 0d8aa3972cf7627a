// GAUGE.STO: where the records stand, how the readers read them, and the figures
// the shipped file holds, checked against values from outside the file.
#include "reference/gauges/gauge_file.h"

#include "reference/gauges/drills.h"
#include "reference/gauges/gauges.h"

#include "platform/file_utils.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::gauges;

namespace {

// A file whose line n holds "L<n>" (CR LF), `count` lines long.
QString numberedFile(const QTemporaryDir &dir, int count, const char *lineEnd = "\r\n")
{
    const QString path = dir.path() + QStringLiteral("/GAUGE.STO");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 1; n <= count; ++n)
        f.write(QStringLiteral("L%1").arg(n).toLatin1() + lineEnd);
    return path;
}

QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.path() + QStringLiteral("/GAUGE.STO");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

QString shippedFile()
{
    return executableFolder() + QStringLiteral("GAUGE.STO");
}

// The drill section of the shipped file, one record a row.
QList<DrillRecord> shippedDrills()
{
    QList<DrillRecord> drills;
    const GaugeFile file = readGaugeFile(shippedFile());
    for (int j = 0; j < drillRecordCount(file); ++j)
        drills.append(drillRecord(file, j));
    return drills;
}

long double diameterOf(const DrillRecord &r)
{
    long double d = -1;
    EXPECT_TRUE(parseDiameter(r.diameter, d)) << r.designation.toStdString();
    return d;
}

} // namespace

TEST(GaugeFile, GaugeRecordsStandWhereTheLayoutPutsThem)
{
    QTemporaryDir dir;
    const QString path = numberedFile(dir, 1200);
    struct Case {
        int k;
        int firstLine;
    };
    for (const Case c : {Case{0, 1}, Case{1, 15}, Case{2, 28}, Case{56, 730}}) {
        const QStringList record = readGaugeRecord(path, c.k);
        ASSERT_EQ(record.size(), GaugeRecordLines);
        EXPECT_EQ(record.first(), QStringLiteral("L%1").arg(c.firstLine)) << c.k;
        EXPECT_EQ(record.last(), QStringLiteral("L%1").arg(c.firstLine + 12)) << c.k;
    }
    // Line 14 belongs to no record.
    for (int k = 0; k < GaugeCount; ++k)
        EXPECT_FALSE(readGaugeRecord(path, k).contains(QStringLiteral("L14"))) << k;
}

TEST(GaugeFile, DrillRecordsFollowTheGaugeSection)
{
    QTemporaryDir dir;
    for (const char *end : {"\r\n", "\n"}) {
        const QString path = numberedFile(dir, 760, end);
        const DrillRecord first = readDrillRecord(path, 0);
        EXPECT_EQ(first.designation, "L751");
        EXPECT_EQ(first.diameter, "L752");
        EXPECT_EQ(first.tapDrill, "L753");
        EXPECT_EQ(readDrillRecord(path, 2).designation, "L757");
        // A record the file ends in, or one past its end: the file is cut short.
        EXPECT_EQ(drillRecordCount(readGaugeFile(path)), 3);
        for (const int j : {3, 50}) {
            try {
                readDrillRecord(path, j);
                ADD_FAILURE() << "drill " << j << " of a file cut short";
            } catch (const GaugeFileError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("The file %1 is damaged: it ends after line 760, before the end "
                                                      "of drill record %2 (lines %3 to %4).")
                                           .arg(path)
                                           .arg(j)
                                           .arg(751 + 3 * j)
                                           .arg(753 + 3 * j));
            }
        }
    }
}

TEST(GaugeFile, ShownLinesTakeTheUsersDecimalSeparator)
{
    QTemporaryDir dir;
    QByteArray content = "No. 0\r\n0.0320\r\n1.5\r\n" + QByteArray("\r\n").repeated(10);
    const QString path = writeFile(dir, content);
    const QStringList comma = readGaugeRecord(path, 0, QLatin1Char(','));
    EXPECT_EQ(comma[0], "No, 0");   // every line of the record, as the window shows them
    EXPECT_EQ(comma[1], "0,0320");
    EXPECT_EQ(comma[2], "1,5");
    EXPECT_EQ(comma[3], "");
    EXPECT_EQ(readGaugeRecord(path, 0)[1], "0.0320");

    long double d = 0;
    for (const char *text : {"0.0135", "0,0135", " 0.0135 "}) {
        ASSERT_TRUE(parseDiameter(QString::fromLatin1(text), d)) << text;
        EXPECT_EQ(d, 0.0135L) << text;
    }
    for (const char *text : {"", "abc", "0.01.3"})
        EXPECT_FALSE(parseDiameter(QString::fromLatin1(text), d)) << text;
}

TEST(GaugeFile, AFileThatCannotBeOpenedIsReported)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/GAUGE.STO");
    EXPECT_THROW(readGaugeRecord(missing, 0), GaugeFileError);
    EXPECT_THROW(readDrillRecord(missing, 0), GaugeFileError);
    try {
        closestDrills(missing, 0.2L);
        FAIL() << "no error";
    } catch (const GaugeFileError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"") + missing)) << e.what();
    }
}

// The shipped file cut short anywhere: a record that lies wholly before the cut
// reads as in the whole file; one the cut falls in or before raises the message
// that names the file as damaged, and so does a closest-drill scan that reaches
// the cut. Never empty figures as if they were the file's.
TEST(GaugeFile, AFileCutShortIsNamedAsDamaged)
{
    QFile f(shippedFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const GaugeFile whole = gaugeFileOf(shippedFile(), bytes);
    ASSERT_EQ(whole.wholeLines, whole.lineCount());
    const int drills = drillRecordCount(whole);
    ASSERT_GE(drills, DrillCount);
    EXPECT_NO_THROW(closestDrills(whole, 1e6L));
    QTemporaryDir dir;
    for (const qsizetype cut : {qsizetype(0), qsizetype(7), bytes.size() / 3, bytes.size() / 2, bytes.size() - 30,
                                bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        const QString path = writeFile(dir, bytes.left(cut));
        const GaugeFile file = readGaugeFile(path);
        const auto damaged = [&](const std::function<void()> &read) {
            try {
                read();
            } catch (const GaugeFileError &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("The file %1 is damaged: it ends ").arg(path)))
                    << e.what();
                return true;
            }
            return false;
        };
        for (int k = 0; k < GaugeCount; ++k) {
            const int last = gaugeRecordFirstLine(k) + GaugeRecordLines - 1;
            QStringList record;
            EXPECT_EQ(damaged([&] { record = gaugeRecord(file, k); }), last > file.wholeLines) << k;
            if (last <= file.wholeLines) {
                EXPECT_EQ(record, gaugeRecord(whole, k)) << k;
            }
        }
        for (int j = 0; j < drills; ++j) {
            const int last = GaugeSectionLines + DrillRecordLines * (j + 1);
            EXPECT_EQ(damaged([&] { drillRecord(file, j); }), last > file.wholeLines) << j;
        }
        EXPECT_TRUE(damaged([&] { closestDrills(file, 1e6L); })) << "the scan reaches the cut";
        EXPECT_TRUE(damaged([&] { closestDrills(path, 1e6L); }));
    }
}

TEST(GaugeFile, ClosestDrillsOfASmallDrillSection)
{
    QTemporaryDir dir;
    QByteArray content;
    for (int i = 0; i < GaugeSectionLines; ++i)
        content += "\r\n";
    content += "80\r\n0.0135\r\n\r\n"
               "bad\r\nnot a number\r\n\r\n"
               "79\r\n0.0145\r\n\r\n"
               "1/64\r\n0.015625\r\n\r\n";
    const QString path = writeFile(dir, content);
    struct Case {
        long double size;
        long double smaller;
        const char *smallerBit;
        bool largerFound;
        long double larger;
        const char *largerBit;
    };
    const Case cases[] = {
        {0.0100L, 0, "", true, 0.0135L, "80"},               // below the smallest drill
        {0.0135L, 0.0135L, "80", true, 0.0135L, "80"},       // a drill's own size: both
        {0.0140L, 0.0135L, "80", true, 0.0145L, "79"},       // the bad record is passed over
        {0.0150L, 0.0145L, "79", true, 0.015625L, "1/64"},
        {0.0200L, 0.015625L, "1/64", false, 0, ""},          // beyond every drill: the scan ends with the file
    };
    for (const Case &c : cases) {
        const ClosestDrills found = closestDrills(path, c.size);
        EXPECT_EQ(found.smaller, c.smaller) << double(c.size);
        EXPECT_EQ(found.smallerBit, c.smallerBit) << double(c.size);
        EXPECT_EQ(found.largerFound, c.largerFound) << double(c.size);
        EXPECT_EQ(found.larger, c.larger) << double(c.size);
        EXPECT_EQ(found.largerBit, c.largerBit) << double(c.size);
    }
}

// ---- The shipped file ------------------------------------------------------------

TEST(ShippedGaugeFile, EveryGaugeRecordIsCaptionedWithItsGauge)
{
    const QStringList names = gaugeNames();
    ASSERT_EQ(names.size(), GaugeCount);
    EXPECT_EQ(names.first(), "0000000");
    EXPECT_EQ(names[6], "0");
    EXPECT_EQ(names[7], "1");
    EXPECT_EQ(names.last(), "50");
    for (int k = 0; k < GaugeCount; ++k)
        EXPECT_EQ(readGaugeRecord(shippedFile(), k).first(), names[k]) << k;
}

// Brown & Sharpe (AWG): d = 0.005 in x 92^((36 - n)/39), values from bc -l
// ("0.005*e(((36-n)/39)*l(92))"), rounded to what the file shows.
TEST(ShippedGaugeFile, BrownAndSharpeFollowsItsDefiningFormula)
{
    struct Case {
        const char *gauge;
        double bcInches;
        const char *shown;
    };
    const Case cases[] = {
        {"0000000", 0.65135602363566, "0.6514"}, {"0000", 0.46, "0.4600"},
        {"0", 0.32486074024297, "0.3249"},       {"10", 0.10189711527610, "0.1019"},
        {"22", 0.02534658742, "0.0253"},         {"36", 0.005, "0.0050"},
        {"40", 0.00314453091072, "0.0031"},      {"44", 0.00197761492970, "0.00198"},
        {"50", 0.00098632610533, "0.00099"},
    };
    const QStringList names = gaugeNames();
    for (const Case &c : cases) {
        const QStringList record = readGaugeRecord(shippedFile(), int(names.indexOf(c.gauge)));
        EXPECT_EQ(record[1], c.shown) << c.gauge;
        EXPECT_NEAR(record[1].toDouble(), c.bcInches, 0.00005) << c.gauge;
        // centimetres: 2.54 x inches to 4 significant figures
        EXPECT_NEAR(record[7].toDouble(), record[1].toDouble() * 2.54, record[7].toDouble() * 0.0006) << c.gauge;
    }
}

// The other systems against GNU units 2.22 (brwiregauge, plategauge) and the
// wire gauge schedules of Debian's python3-fluids 1.0.22 (fluids/piping.py: BWG,
// SWG and SSWG, after Machinery's Handbook), copied here by hand.
TEST(ShippedGaugeFile, OtherSystemsAgreeWithPublishedTables)
{
    struct Case {
        const char *gauge;
        int line;   // 2 Birmingham, 3 Washburn & Moen, 4 Imperial, 5 Stubs steel, 6 U.S. plate
        const char *inches;
    };
    const Case cases[] = {
        // GNU units
        {"0000000", 4, "0.500"}, {"0000", 4, "0.400"},   {"12", 4, "0.104"},   {"22", 4, "0.028"},
        {"27", 4, "0.0164"},     {"50", 4, "0.0010"},     {"000000", 6, "0.46875"}, {"10", 6, "0.140625"},
        {"16", 6, "0.0625"},     {"30", 6, "0.0125"},    {"37", 6, "0.006640625"},
        // fluids BWG (its gauge 0.2 is 00000, 0.25 is 0000)
        {"00000", 2, "0.500"},   {"0000", 2, "0.454"},   {"0", 2, "0.340"},    {"10", 2, "0.134"},
        {"18", 2, "0.049"},      {"35", 2, "0.005"},     {"36", 2, "0.004"},
        // fluids SWG (0.143 is 0000000)
        {"0000000", 3, "0.4900"}, {"0", 3, "0.3065"},    {"10", 3, "0.1350"},  {"20", 3, "0.0348"},
        {"21", 3, "0.0318"},     {"22", 3, "0.0286"},    {"50", 3, "0.0044"},
        // fluids SSWG
        {"1", 5, "0.227"},       {"10", 5, "0.191"},     {"14", 5, "0.180"},   {"29", 5, "0.134"},
        {"30", 5, "0.127"},      {"49", 5, "0.072"},     {"50", 5, "0.069"},
    };
    const QStringList names = gaugeNames();
    for (const Case &c : cases)
        EXPECT_EQ(readGaugeRecord(shippedFile(), int(names.indexOf(c.gauge)))[c.line], c.inches)
            << c.gauge << " line " << c.line;
}

// Each system covers the gauges its table defines and leaves the others empty.
TEST(ShippedGaugeFile, GaugesASystemDoesNotDefineAreEmpty)
{
    struct Case {
        int line;
        const char *first;   // first gauge of the list the system defines
        const char *last;    // its last
    };
    const Case cases[] = {
        {2, "00000", "36"},   // Birmingham
        {3, "0000000", "50"}, // Washburn & Moen
        {5, "1", "50"},       // Stubs steel
        {6, "0000000", "38"}, // U.S. plate
    };
    const QStringList names = gaugeNames();
    for (const Case &c : cases) {
        const int first = int(names.indexOf(c.first));
        const int last = int(names.indexOf(c.last));
        for (int k = 0; k < GaugeCount; ++k) {
            const QStringList record = readGaugeRecord(shippedFile(), k);
            EXPECT_EQ(record[c.line].isEmpty(), k < first || k > last) << names[k].toStdString() << " line " << c.line;
            EXPECT_EQ(record[c.line + 6].isEmpty(), k < first || k > last) << names[k].toStdString();
        }
    }
}

TEST(ShippedGaugeFile, ThicknessesShrinkAsGaugesGrowAndCentimetresMatchInches)
{
    for (int line = 1; line <= 6; ++line) {
        double previous = 1e9;
        for (int k = 0; k < GaugeCount; ++k) {
            const QStringList record = readGaugeRecord(shippedFile(), k);
            if (record[line].isEmpty()) {
                EXPECT_TRUE(record[line + 6].isEmpty()) << k;   // a gauge a system lacks has no centimetres either
                continue;
            }
            const double inches = record[line].toDouble();
            EXPECT_GT(inches, 0) << k << " line " << line;
            EXPECT_LE(inches, previous) << k << " line " << line;
            EXPECT_NEAR(record[line + 6].toDouble(), inches * 2.54, inches * 2.54 * 0.0006) << k << " " << line;
            previous = inches;
        }
    }
}

TEST(ShippedGaugeFile, DrillListIsTheFilesDrillSectionInOrder)
{
    const QList<DrillRecord> drills = shippedDrills();
    ASSERT_GE(drills.size(), DrillCount);
    for (int j = 0; j < DrillCount; ++j)
        EXPECT_EQ(drills[j].designation, DrillDesignations[j]) << j;
    // Diameters never decrease, over the whole section.
    for (int j = 1; j < drills.size(); ++j)
        EXPECT_LE(diameterOf(drills[j - 1]), diameterOf(drills[j])) << drills[j].designation.toStdString();
    // The tap drill fit reaches its limit of 3 inches.
    EXPECT_GE(diameterOf(drills.last()), 3.0L);
}

// Published drill-chart values (also GNU units' drillgauge, drillA ... drillZ);
// fractions are their exact values.
TEST(ShippedGaugeFile, DrillDiametersAgreeWithThePublishedChart)
{
    struct Case {
        const char *drill;
        long double inches;
    };
    const Case cases[] = {
        {"80", 0.0135L}, {"79", 0.0145L}, {"61", 0.0390L}, {"29", 0.1360L}, {"21", 0.1590L}, {"7", 0.2010L},
        {"1", 0.2280L},  {"A", 0.2340L},  {"E", 0.2500L},  {"Z", 0.4130L},  {"1/64", 1.0L / 64},
        {"13/64", 13.0L / 64}, {"1/2", 0.5L},
    };
    const QList<DrillRecord> drills = shippedDrills();
    for (const Case &c : cases) {
        const auto it = std::find_if(drills.begin(), drills.end(),
                                     [&](const DrillRecord &r) { return r.designation == c.drill; });
        ASSERT_NE(it, drills.end()) << c.drill;
        EXPECT_NEAR(double(diameterOf(*it)), double(c.inches), 1e-12) << c.drill;
    }
}

TEST(ShippedGaugeFile, TapDrillLinesMatchTheScrewSizeTable)
{
    const QList<DrillRecord> drills = shippedDrills();
    for (int j = 0; j < DrillCount; ++j) {
        const int screw = screwSizeOfDrill(j);
        EXPECT_EQ(drills[j].tapDrill, screw == 0 ? QString() : QString::fromLatin1(ScrewSizes[screw].text))
            << drills[j].designation.toStdString();
    }
}
