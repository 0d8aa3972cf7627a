#include "conversion/conversion_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QString From = QStringLiteral("10.0000000000000 meter (m)");
const QStringList Rows = {QStringLiteral("32.8083989501312 foot (ft) (International)"),
                          QStringLiteral("10.9361329833771 yard (yd)")};

QString contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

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

class TableFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString entry() const
    {
        return QStringLiteral(" \n") + QString(35, QLatin1Char('*')) + QStringLiteral("\n \n") + From
               + QStringLiteral("\nConverts To\n") + Rows[0] + QLatin1Char('\n') + Rows[1] + QLatin1Char('\n');
    }
    QTemporaryDir dir;
};

TEST_F(TableFileTest, CreatesThenAppendsEntriesWithTheirOwnFrame)
{
    const QString path = dir.filePath(QStringLiteral("convert.txt"));
    EXPECT_EQ(appendTableToConvertTxt(dir.path(), From, Rows), TableAppendResult::Written);
    EXPECT_EQ(contentsOf(path), entry());
    EXPECT_EQ(appendTableToConvertTxt(dir.path(), From, Rows), TableAppendResult::Written);
    EXPECT_EQ(contentsOf(path), entry() + entry());
}

TEST_F(TableFileTest, AppendsToAnExistingFileOfAnyCase)
{
    const QString path = dir.filePath(QStringLiteral("CONVERT.TXT"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier entry\n");
    }
    EXPECT_EQ(appendTableToConvertTxt(dir.path(), From, Rows), TableAppendResult::Written);
    EXPECT_EQ(contentsOf(path), QStringLiteral("earlier entry\n") + entry());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("convert.txt"))));
}

TEST_F(TableFileTest, FailuresNameTheCase)
{
    // No folder: the file cannot be created.
    EXPECT_EQ(appendTableToConvertTxt(dir.filePath(QStringLiteral("missing")), From, Rows),
              TableAppendResult::CannotCreate);
    // A folder of that name: it exists but cannot be opened.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("convert.txt")));
    EXPECT_EQ(appendTableToConvertTxt(dir.path(), From, Rows), TableAppendResult::CannotOpen);
}

} // namespace
