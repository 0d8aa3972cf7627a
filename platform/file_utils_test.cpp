#include "platform/file_utils.h"
#include "platform/full_disk_testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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

// A write that meets a full disk: under QSaveFile's 16 kB buffer (written out
// only at the end) and over it, the old file stays byte for byte, no temporary
// file is left, and the caller hears of it.
TEST(FileUtils, AFullDiskKeepsTheOldFileWhole)
{
    const QByteArray old = QByteArray("[Mine]\nKept=1\n").repeated(864);   // 12,096 bytes
    for (const int size : {1000, 12100, 16384, 40000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath("custom.ini");
        ASSERT_TRUE(writeFileAtomically(path, old));
        {
            const velmar::testing::FileSizeLimit full(rlim_t(size / 2));
            EXPECT_FALSE(writeFileAtomically(path, QByteArray(size, 'n')));
            EXPECT_FALSE(appendTextToFile(path, QString(size, QLatin1Char('a'))));
        }
        EXPECT_EQ(velmar::testing::fileBytes(path), old);
        EXPECT_EQ(velmar::testing::folderEntries(dir.path()), QStringList{"custom.ini"});
        // Room again: the same write goes through.
        EXPECT_TRUE(writeFileAtomically(path, QByteArray(size, 'n')));
        EXPECT_EQ(velmar::testing::fileBytes(path).size(), size);
    }
}

// The same on a file system that is really full, where the test may mount one.
TEST(FileUtils, AFullTmpfsKeepsTheOldFileWhole)
{
    const velmar::testing::SmallTmpfs disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "no rights to mount a tmpfs here; the size limit above stands in for it";
    const QString path = disk.filePath("custom.ini");
    const QByteArray old = QByteArray("[Mine]\nKept=1\n").repeated(864);
    ASSERT_TRUE(writeFileAtomically(path, old));
    disk.fill();
    for (const int size : {1000, 40000}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(size, 'n')));
        EXPECT_FALSE(appendTextToFile(path, QString(size, QLatin1Char('a'))));
        EXPECT_EQ(velmar::testing::fileBytes(path), old);
        EXPECT_EQ(velmar::testing::folderEntries(disk.path()), (QStringList{"custom.ini", "filler"}));
    }
}

// A write cut off midway (here the process is killed by the file size limit in
// the middle of it) leaves the old file whole and a temporary file under the
// program's own name; the clean-up of the next start removes that one once it
// has settled, and nothing of the user's however it is named.
TEST(FileUtils, OnlyTheProgramsOwnLeftoversAreRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    const QByteArray old = "[Location]\nCenterAll=0\n";
    ASSERT_TRUE(writeFileAtomically(path, old));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        writeFileAtomically(path, QByteArray(100000, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not cut off";
    EXPECT_EQ(velmar::testing::fileBytes(path), old);
    const QStringList left = velmar::testing::folderEntries(dir.path());
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    const QString leftover = left.at(0) == "custom.ini" ? left.at(1) : left.at(0);
    EXPECT_TRUE(leftover.startsWith(TemporaryFilePrefix + "custom.ini-")) << leftover.toStdString();

    const QDateTime aged = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [&](const QString &name, bool settled) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("[Location]\n");
        f.flush();
        if (settled) {
            ASSERT_TRUE(f.setFileTime(aged, QFileDevice::FileModificationTime));
        }
    };
    make(leftover, true);
    make(TemporaryFilePrefix + "vcustom.ini-Zk81pw", true);   // another file's, also the program's
    make(TemporaryFilePrefix + "rates.dta-Qq7Ll0", false);    // being written right now
    // The user's own, however much they look like a temporary name: only the
    // prefix, a file name, "-" and exactly six letters or digits are the
    // program's.
    const QStringList users = {"custom.ini.bak001", "custom.ini.Backup", "custom.ini.2024v1", "vcustom.ini.orig01",
                               "vcustom.ini.MyCopy", "custom.ini.aB3xQ9", ".velmar-tmp", ".Velmar-tmp-custom.ini-aB3xQ9",
                               ".velmar-tmp-notes.txt", ".velmar-tmp-custom.ini-abc", ".velmar-tmp-custom.ini-abcdefg",
                               ".velmar-tmp-custom.ini-ab_d.f", ".velmar-tmp--aB3xQ9", ".velmar-tmp-custom.ini-aB3xQ9~",
                               "custom.ini.velmar-lock"};
    for (const QString &name : users)
        make(name, true);
    EXPECT_EQ(removeInterruptedWrites(dir.path()), 2);
    QStringList expected = users;
    expected << "custom.ini" << TemporaryFilePrefix + "rates.dta-Qq7Ll0";
    expected.sort();
    EXPECT_EQ(velmar::testing::folderEntries(dir.path()), expected);
    EXPECT_EQ(removeInterruptedWrites(dir.filePath("absent")), 0);
}

// A rewrite keeps the file's permissions and writes through a link to the file
// it names.
TEST(FileUtils, AtomicWriteKeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rates.dta");
    ASSERT_TRUE(writeFileAtomically(path, "one"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.dta")));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("link.dta"), "two"));
    EXPECT_TRUE(QFileInfo(dir.filePath("link.dta")).isSymLink());
    EXPECT_EQ(velmar::testing::fileBytes(path), "two");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// In a private folder what is written is the owner's alone, also a file that
// others could read before; elsewhere a new file takes the usual permissions.
// A file the program only reads is refused, and errno says so.
TEST(FileUtils, PrivateFoldersAndRefusedWrites)
{
    QTemporaryDir dir;
    const QString mine = dir.filePath("mine");
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(mine) && QDir().mkpath(shared));
    const mode_t mask = ::umask(022);
    setPrivateFolders({mine + "/"});
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 07777u;
    };
    ASSERT_TRUE(writeFileAtomically(mine + "/custom.ini", "new"));
    EXPECT_EQ(modeOf(mine + "/custom.ini"), 0600u);
    ASSERT_TRUE(writeFileAtomically(mine + "/Parser.ini", "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(mine + "/Parser.ini").constData(), 0644), 0);
    ASSERT_TRUE(writeFileAtomically(mine + "/Parser.ini", "rewritten"));
    EXPECT_EQ(modeOf(mine + "/Parser.ini"), 0600u);
    ASSERT_TRUE(writeFileAtomically(shared + "/custom.ini", "new"));
    EXPECT_EQ(modeOf(shared + "/custom.ini"), 0644u);
    setPrivateFolders({});
    ::umask(mask);

    const QString installed = shared + "/custom.ini";
    const WriteRefusal old = setWriteRefusal([&](const QString &path) {
        return path == installed ? QStringLiteral("it is the installed file") : QString();
    });
    errno = 0;
    EXPECT_FALSE(writeFileAtomically(installed, "changed"));
    EXPECT_EQ(errno, EPERM);
    EXPECT_EQ(writeRefusal(installed), "it is the installed file");
    EXPECT_TRUE(writeFileAtomically(mine + "/custom.ini", "allowed"));
    setWriteRefusal(old);
    EXPECT_EQ(velmar::testing::fileBytes(installed), "new");
    EXPECT_EQ(velmar::testing::folderEntries(shared), QStringList{"custom.ini"});
}
