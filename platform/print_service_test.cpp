#include "platform/print_service.h"

#include "platform/message_service.h"
#include "platform/program_modules.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

TEST(PrintService, TextLinesFlowOntoNewPages)
{
    QImage page(400, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font("Arial");
    font.setPixelSize(20);
    const int lineHeight = QFontMetrics(font, &page).lineSpacing();
    const int perPage = 100 / lineHeight;
    ASSERT_GE(perPage, 2);

    QStringList lines;
    for (int i = 0; i < 2 * perPage + 1; ++i)
        lines << QString("line %1").arg(i);
    int newPages = 0;
    paintTextLines(painter, page.rect(), lines, font, [&] {
        ++newPages;
        return true;
    });
    EXPECT_EQ(newPages, 2) << "three pages for two pages and one line";

    // A device that refuses a new page stops the job.
    newPages = 0;
    paintTextLines(painter, page.rect(), lines, font, [&] {
        ++newPages;
        return false;
    });
    EXPECT_EQ(newPages, 1);
    painter.end();
}

TEST(PrintService, AFileReceivesThePrinterOutputAsPdf)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    setPrintService(nullptr);   // the real service
    PrintJob job;
    job.lines = {"12 meter", "Converts To", "39.3700787401575 inch"};
    job.font = QFont("Arial", 10);
    const QString file = dir.filePath("report.prn");
    ASSERT_TRUE(printService().print(nullptr, file, job));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-") << "whatever the extension";
    EXPECT_TRUE(messages.requests.empty());

    // A file that cannot be made is reported.
    EXPECT_FALSE(printService().print(nullptr, dir.filePath("missing/report.ps"), job));
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].kind, MessageKind::Error);
}

// Without the print module beside the program each use says so, naming the
// module's file, and nothing is written.
TEST(PrintService, WithoutTheModulePrintingSaysWhy)
{
    RecordingMessages messages;
    QTemporaryDir empty;
    setProgramModuleFolder(empty.path());
    setPrintService(nullptr);   // the real service
    PrintJob job;
    job.lines = {"a"};
    EXPECT_FALSE(printService().print(nullptr, empty.filePath("report.prn"), job));
    EXPECT_FALSE(printService().printDialog(nullptr).accepted);
    setProgramModuleFolder({});
    ASSERT_EQ(messages.requests.size(), 2u);
    for (const MessageRequest &r : messages.requests) {
        EXPECT_EQ(r.kind, MessageKind::Error);
        EXPECT_TRUE(r.text.startsWith("Printing is not available: the print module " + empty.filePath("velmar_print.so")
                                      + " could not be loaded"))
            << r.text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(empty.filePath("report.prn")));
}

TEST(PrintService, TheDoubleRecordsJobsAndWritesFiles)
{
    QTemporaryDir dir;
    RecordingPrints prints;
    EXPECT_EQ(&printService(), &prints);
    prints.dialogAnswer = {true, true};
    EXPECT_TRUE(printService().printDialog(nullptr).toFile);
    PrintJob job;
    job.lines = {"a", "b"};
    ASSERT_TRUE(printService().print(nullptr, dir.filePath("out.prn"), job));
    ASSERT_EQ(prints.printed.size(), 1u);
    QFile f(dir.filePath("out.prn"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "a\nb\n");
}

} // namespace
