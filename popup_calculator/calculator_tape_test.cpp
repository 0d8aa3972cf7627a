#include "popup_calculator/calculator_tape.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace velmar {
namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'a'));
}

TEST(SendLinesToTape, FirstLineAlwaysOthersWhenNotEmpty)
{
    EXPECT_EQ(tapeLinesToSend("", "Line 2", "", "", ""), (QStringList{"", "Line 2"}));
    EXPECT_EQ(tapeLinesToSend("A", "B", "", "D", ""), (QStringList{"A", "B", "D"}));
    EXPECT_EQ(tapeLinesToSend("A", "", "", "", "E"), (QStringList{"A", "E"}));
}

TEST(TapeFile, CreatedThenAppendedTo)
{
    QTemporaryDir dir;
    const QString path = tapeFilePath(dir.path());
    EXPECT_EQ(appendTapeToFile(path, {"12", "+ 5", "= 17"}, false), TapeFileStatus::Written);
    EXPECT_EQ(appendTapeToFile(path, {"All Clear"}, false), TapeFileStatus::Written);
    EXPECT_EQ(readAll(path), QByteArray("12\n+ 5\n= 17\nAll Clear\n"));
}

TEST(TapeFile, EmptiedOnlyWhenTooBigAtActivationAndNow)
{
    struct Case {
        qint64 size;
        bool flagAtActivation;
        bool emptied;
    };
    const Case cases[] = {
        {125001, true, true},
        {125000, true, false},    // exactly the limit is appended to
        {125001, false, false},   // grew beyond the limit since the activation
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("CALCULAT.TXT");
        writeBytes(path, c.size);
        const bool flag = tapeFileTooBig(path, false);
        EXPECT_EQ(flag, c.size > 125000);
        ASSERT_EQ(appendTapeToFile(path, {"= 17"}, c.flagAtActivation), TapeFileStatus::Written);
        const QByteArray bytes = readAll(path);
        if (c.emptied)
            EXPECT_EQ(bytes, QByteArray("= 17\n")) << c.size;
        else
            EXPECT_EQ(bytes.size(), c.size + 5) << c.size;
    }
}

TEST(TapeFile, TooBigFlagKeepsItsValueWhileTheFileIsAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CALCULAT.TXT");
    EXPECT_TRUE(tapeFileTooBig(path, true));
    EXPECT_FALSE(tapeFileTooBig(path, false));
    writeBytes(path, 10);
    EXPECT_FALSE(tapeFileTooBig(path, true));
}

TEST(TapeFile, FoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("calculat.txt"), 3);
    EXPECT_EQ(tapeFilePath(dir.path()), dir.filePath("calculat.txt"));
}

TEST(TapeFile, FailuresWriteNothingAndSayWhy)
{
    QTemporaryDir dir;
    // A folder where the file should be: it can be neither created nor opened.
    const QString missingFolder = dir.filePath("no/such/folder/CALCULAT.TXT");
    EXPECT_EQ(appendTapeToFile(missingFolder, {"x"}, false), TapeFileStatus::CannotCreate);
    EXPECT_EQ(tapeFileMessage(TapeFileStatus::CannotCreate), "Error. Cannot create file CALCULAT.TXT.");

    const QString readOnly = dir.filePath("CALCULAT.TXT");
    writeBytes(readOnly, 4);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    if (QFile(readOnly).open(QIODevice::Append))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_EQ(appendTapeToFile(readOnly, {"x"}, false), TapeFileStatus::CannotOpen);
    EXPECT_EQ(readAll(readOnly), QByteArray("aaaa"));
    EXPECT_EQ(tapeFileMessage(TapeFileStatus::CannotOpen), "Error. Cannot open file CALCULAT.TXT.");
}

} // namespace
} // namespace velmar
