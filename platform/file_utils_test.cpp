#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;

TEST(FileUtils, DecodesUtf8AndFallsBackToWindows1252)
{
    EXPECT_EQ(decodeTextBytes("m\xC2\xB2"), QString::fromUtf8("m²"));
    EXPECT_EQ(decodeTextBytes("m\xB2 \x95 \xB5"), QString::fromUtf8("m² • µ"));
    EXPECT_EQ(decodeTextBytes(""), QString());
}

TEST(FileUtils, FindsFilesWithoutRegardToCase)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("PCIDEVS.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(findFileNoCase(dir.path(), "Pcidevs.txt"), dir.filePath("PCIDEVS.TXT"));
    EXPECT_EQ(findFileNoCase(dir.path(), "absent.sto"), dir.filePath("absent.sto"));
}

TEST(FileUtils, FindsAFileInTheFirstFolderThatHoldsIt)
{
    QTemporaryDir work;
    QTemporaryDir program;
    QFile f(program.filePath("CHEMICAL.ttf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Not in the working folder: the program folder's copy, found in any case.
    EXPECT_EQ(findFileInFolders({work.path(), program.path()}, "Chemical.TTF"), program.filePath("CHEMICAL.ttf"));
    EXPECT_EQ(findFileInFolders({QString(), work.path(), program.path()}, "CHEMICAL.ttf"),
              program.filePath("CHEMICAL.ttf"));
    // A copy in the working folder comes first.
    QFile g(work.filePath("chemical.ttf"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    EXPECT_EQ(findFileInFolders({work.path(), program.path()}, "CHEMICAL.ttf"), work.filePath("chemical.ttf"));
    // Nowhere: the name in the first folder; a folder of that name is no file.
    EXPECT_EQ(findFileInFolders({work.path(), program.path()}, "pvelmar.hlp"), work.filePath("pvelmar.hlp"));
    ASSERT_TRUE(QDir(work.path()).mkdir("pvelmar.hlp"));
    QFile h(program.filePath("PVELMAR.HLP"));
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.close();
    EXPECT_EQ(findFileInFolders({work.path(), program.path()}, "pvelmar.hlp"), program.filePath("PVELMAR.HLP"));
    EXPECT_TRUE(findFileInFolders({}, "x").isEmpty());
}

TEST(FileUtils, AtomicWriteReplacesWholeAndAppendCreates)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    ASSERT_TRUE(appendTextToFile(path, QString::fromUtf8(" µ")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second \xC2\xB5"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath("no/such/folder.txt"), "x"));
    EXPECT_FALSE(appendTextToFile(dir.filePath("no/such/folder.txt"), "x"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"}) << "no temporary file left behind";
}
