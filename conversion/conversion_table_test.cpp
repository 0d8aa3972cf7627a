#include "conversion/conversion_table.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QString From = QStringLiteral("10.0000000000000 meter (m)");
const QStringList Rows = {QStringLiteral("32.8083989501312 foot (ft) (International)"),
                          QStringLiteral("10.9361329833771 yard (yd)")};

TEST(TableText, FromLineOnlyWithAChosenUnit)
{
    EXPECT_EQ(tableFromLine(true, QStringLiteral("3"), QStringLiteral("meter (m)")), QStringLiteral("3 meter (m)"));
    EXPECT_EQ(tableFromLine(true, QString(), QStringLiteral("meter (m)")), QStringLiteral(" meter (m)"));
    EXPECT_FALSE(tableFromLine(false, QStringLiteral("3"), QString()).has_value());
}

TEST(TableText, ReportNeedsAFromLineAndARow)
{
    EXPECT_TRUE(tableHasReport(From, Rows));
    EXPECT_FALSE(tableHasReport(QString(), Rows));
    EXPECT_FALSE(tableHasReport(From, {}));
}

TEST(TableText, ClipboardFileAndPrinterLines)
{
    // The clipboard's "Converts To " keeps its trailing blank; the file's does not.
    EXPECT_EQ(tableClipboardText(From, Rows),
              From + QStringLiteral("\nConverts To \n") + Rows[0] + QLatin1Char('\n') + Rows[1]);
    EXPECT_EQ(tableFileLines(From, Rows), (QStringList{From, QStringLiteral("Converts To"), Rows[0], Rows[1]}));
    EXPECT_EQ(tablePrintLines(From, Rows), (QStringList{From, QStringLiteral(" "), QStringLiteral("Converts To"),
                                                        QStringLiteral(" "), Rows[0], Rows[1]}));
}

} // namespace
