#include "conversion/conversion_table_window.h"
#include "conversion/conversion_window_testing.h"

#include "conversion/conversion_graph_test_support.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/print_service.h"
#include "core/reports.h"
#include "core/service_doubles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(work.isValid());
        IniFileName = dir.filePath(QStringLiteral("custom.ini"));
        ProgramDir = dir.path() + QLatin1Char('/');
        WorkDir = ProgramDir;   // the table appends in the current folder, not here
        HelpFile = WorkDir + QStringLiteral("pvelmar.hlp");
        DecimalPlaces = 15;
        FindUnitIndex = -1;
        savedFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
        calc = new TCalc1;
    }
    void TearDown() override
    {
        delete calc;
        QDir::setCurrent(savedFolder);
    }

    velmar::testing::ConversionWindowGuard globals;

    // Rows for the values 1 and 2, then 3 typed into the From field.
    void collectTwoRows()
    {
        chooseUnits(*calc, Metre, FootIntl);
        typeFrom(*calc, QStringLiteral("1"));
        calc->BitBtn1Click();
        typeFrom(*calc, QStringLiteral("2"));
        calc->BitBtn1Click();
        typeFrom(*calc, QStringLiteral("3"));
    }

    QTemporaryDir dir;
    QTemporaryDir work;
    QString savedFolder;
    TCalc1 *calc = nullptr;
    ClipboardDouble clipboard;
    HelpDouble help;
    ServicesOverride services{{&clipboard, nullptr, &help, nullptr}};
    RecordingMessages messages;
    RecordingPrints prints;
};

TEST_F(TableWindowTest, ShowsTheRowsUnderTheCurrentFromValue)
{
    collectTwoRows();
    const QStringList rows = calc->calculation().tableRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("3.280839895013120 ") + FootIntl);
    EXPECT_EQ(rows[1], QStringLiteral("6.561679790026250 ") + FootIntl);

    TCalcTableDlg table(calc, calc);
    table.show();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Conversion Table"));
    EXPECT_EQ(table.fromItem()->text(), QStringLiteral("3 ") + Metre);
    ASSERT_EQ(table.toItems()->count(), 2);
    EXPECT_EQ(table.toItems()->item(0)->text(), rows[0]);
    EXPECT_EQ(table.toItems()->item(1)->text(), rows[1]);
    saveScreenshot(table.grab().toImage(), QStringLiteral("graph_conversion_table"));
}

TEST_F(TableWindowTest, CopyPutsTheTableOnTheClipboardAndAppendsItsOwnFrame)
{
    collectTwoRows();
    const QStringList rows = calc->calculation().tableRows();
    const QString from = QStringLiteral("3 ") + Metre;
    TCalcTableDlg table(calc, calc);
    table.show();
    table.findChild<QPushButton *>(QStringLiteral("CopyBtn"))->click();
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], from + QStringLiteral("\nConverts To \n") + rows[0] + QLatin1Char('\n') + rows[1]);
    const QString entry = QStringLiteral(" \n") + QString(35, QLatin1Char('*')) + QStringLiteral("\n \n") + from
                          + QStringLiteral("\nConverts To\n") + rows[0] + QLatin1Char('\n') + rows[1]
                          + QLatin1Char('\n');
    EXPECT_EQ(readAll(work.filePath(QStringLiteral("convert.txt"))), entry);
    // The working folder of the reports is not used by the table.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("convert.txt"))));
    EXPECT_TRUE(messages.requests.empty());
}

TEST_F(TableWindowTest, CopyAndPrintNeedRowsAndAFromLine)
{
    // No rows.
    chooseUnits(*calc, Metre, FootIntl);
    typeFrom(*calc, QStringLiteral("3"));
    {
        TCalcTableDlg table(calc, calc);
        table.show();
        EXPECT_EQ(table.toItems()->count(), 0);
        table.findChild<QPushButton *>(QStringLiteral("CopyBtn"))->click();
        table.findChild<QPushButton *>(QStringLiteral("PrintBtn"))->click();
    }
    // Rows but no From unit: the From line stays empty.
    TCalc1 fresh;
    {
        TCalcTableDlg table(&fresh, &fresh);
        table.show();
        EXPECT_TRUE(table.fromItem()->text().isEmpty());
        table.toItems()->addItem(QStringLiteral("1 foot"));
        table.findChild<QPushButton *>(QStringLiteral("CopyBtn"))->click();
        table.findChild<QPushButton *>(QStringLiteral("PrintBtn"))->click();
    }
    EXPECT_TRUE(clipboard.texts.empty());
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("convert.txt"))));
    EXPECT_EQ(prints.dialogCount, 0);
}

TEST_F(TableWindowTest, ClearEmptiesTheRowsAndReopeningFillsTheFromLineAgain)
{
    collectTwoRows();
    {
        TCalcTableDlg table(calc, calc);
        table.show();
        table.findChild<QPushButton *>(QStringLiteral("ClearBtn"))->click();
        EXPECT_TRUE(calc->calculation().tableRows().isEmpty());
        EXPECT_EQ(table.toItems()->count(), 0);
        EXPECT_TRUE(table.fromItem()->text().isEmpty());
    }
    TCalcTableDlg again(calc, calc);
    again.show();
    EXPECT_EQ(again.fromItem()->text(), QStringLiteral("3 ") + Metre);
    EXPECT_EQ(again.toItems()->count(), 0);
}

TEST_F(TableWindowTest, PrintSendsTheLinesToThePrinter)
{
    collectTwoRows();
    const QStringList rows = calc->calculation().tableRows();
    TCalcTableDlg table(calc, calc);
    table.show();
    table.findChild<QPushButton *>(QStringLiteral("PrintBtn"))->click();
    EXPECT_EQ(prints.dialogCount, 1);
    ASSERT_EQ(prints.printed.size(), 1u);
    EXPECT_TRUE(prints.printed[0].outputFile.isEmpty());
    EXPECT_EQ(prints.printed[0].job.lines,
              (QStringList{QStringLiteral("3 ") + Metre, QStringLiteral(" "), QStringLiteral("Converts To"),
                           QStringLiteral(" "), rows[0], rows[1]}));
    EXPECT_EQ(prints.printed[0].job.font.pointSize(), 10);

    // A cancelled print dialog prints nothing.
    prints.dialogAnswer = {false, false};
    table.findChild<QPushButton *>(QStringLiteral("PrintBtn"))->click();
    EXPECT_EQ(prints.printed.size(), 1u);
}

TEST_F(TableWindowTest, CopyReportsAConvertTxtThatCannotBeOpened)
{
    collectTwoRows();
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("convert.txt")));
    TCalcTableDlg table(calc, calc);
    table.show();
    table.findChild<QPushButton *>(QStringLiteral("CopyBtn"))->click();
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, QStringLiteral("Error. Cannot open file convert.txt."));
    EXPECT_EQ(messages.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(clipboard.texts.size(), 1u);   // the clipboard has it all the same
}

TEST_F(TableWindowTest, HelpAndExit)
{
    TCalcTableDlg table(calc, calc);
    table.findChild<QPushButton *>(QStringLiteral("HelpBtn"))->click();
    EXPECT_EQ(help.contexts(), std::vector<int>{126});
    int ended = 0;
    setApplicationEnder([&ended] { ++ended; });
    QAction *exit = table.findChild<QAction *>(QStringLiteral("TableExit"));
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->text(), QStringLiteral("&Exit"));
    exit->trigger();
    setApplicationEnder({});
    EXPECT_EQ(ended, 1);
}

TEST_F(TableWindowTest, TabReachesEveryControlAndNoLabelIsCutAtAnySize)
{
    collectTwoRows();
    TCalcTableDlg table(calc, calc);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));

    // The rows and every button are reached with Tab alone, and Tab comes round.
    QStringList reached;
    QWidget *start = QApplication::focusWidget();
    ASSERT_TRUE(start);
    for (int i = 0; i < 20; ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    EXPECT_EQ(QApplication::focusWidget(), start) << reached.join(QLatin1Char(' ')).toStdString();
    for (const char *name : {"ToItems", "ClearBtn", "PrintBtn", "CopyBtn", "CancelBtn", "HelpBtn"})
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name << " not reached: "
                                                           << reached.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(labelsCutShort(table).join(QStringLiteral(", ")).toStdString(), "");
    saveScreenshot(&table, QStringLiteral("CalcTableDlg"));
}

TEST_F(TableWindowTest, TableButtonShowsTheTableModally)
{
    collectTwoRows();
    bool seen = false;
    onNextModal<TCalcTableDlg>([&](TCalcTableDlg *t) {
        seen = true;
        EXPECT_EQ(formVariable(QStringLiteral("CalcTableDlg")), t);
        EXPECT_EQ(t->toItems()->count(), 2);
        QTest::keyClick(t, Qt::Key_Escape);
    });
    showConversionTable(calc);
    EXPECT_TRUE(seen);
    EXPECT_EQ(formVariable(QStringLiteral("CalcTableDlg")), nullptr);
}

} // namespace
