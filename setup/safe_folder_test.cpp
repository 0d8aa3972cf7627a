#include "setup/safe_folder.h"
#include "setup/setup_testing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velmar::setup;
using namespace velmar::setup::testing;

namespace {

struct Folders : ::testing::Test {
    QTemporaryDir dir;
    QString inside;    // the folder setup works in
    QString outside;   // somewhere else
    void SetUp() override
    {
        inside = dir.filePath("inside");
        outside = dir.filePath("outside");
        QDir().mkpath(inside);
        QDir().mkpath(outside);
        writeBytes(outside + "/victim", "the user's own");
    }
};

} // namespace

TEST_F(Folders, WritingReplacesALinkAndNeverWritesThroughIt)
{
    const SafeFolder folder = SafeFolder::open(inside);
    ASSERT_TRUE(folder.isOpen());
    const QString links[] = {"to-file", "dangling", "to-folder", "relative"};
    plantLink(outside + "/victim", inside + "/to-file");
    plantLink(outside + "/nothing-yet", inside + "/dangling");
    plantLink(outside, inside + "/to-folder");
    plantLink("../outside/victim", inside + "/relative");
    for (const QString &name : links) {
        ASSERT_EQ(folder.kind(name), EntryKind::Link) << name.toStdString();
        EXPECT_TRUE(folder.writeFile(name, "written by setup", 0644)) << name.toStdString();
        EXPECT_EQ(folder.kind(name), EntryKind::File) << name.toStdString();
        EXPECT_EQ(readBytes(inside + "/" + name), "written by setup");
    }
    EXPECT_EQ(readBytes(outside + "/victim"), "the user's own");
    EXPECT_EQ(filesUnder(outside), QStringList({"victim"}));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(inside + "/to-file").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    // A folder of that name is not replaced; no temporary file is left behind.
    QDir().mkpath(inside + "/sub");
    EXPECT_FALSE(folder.writeFile("sub", "x", 0644));
    EXPECT_TRUE(QFileInfo(inside + "/sub").isDir());
    // Names that are not one entry of the folder are refused.
    for (const char *bad : {"", ".", "..", "../outside/victim", "a/b"})
        EXPECT_FALSE(folder.writeFile(bad, "x", 0644)) << bad;
    QStringList names = folder.entries();
    names.sort();
    EXPECT_EQ(names, QStringList({"dangling", "relative", "sub", "to-file", "to-folder"}));
}

TEST_F(Folders, ReadingAndRemovingSeeTheLinkItself)
{
    const SafeFolder folder = SafeFolder::open(inside);
    plantLink(outside + "/victim", inside + "/link");
    ASSERT_EQ(::mkfifo(QFile::encodeName(inside + "/pipe").constData(), 0600), 0);
    QDir().mkpath(inside + "/sub");
    writeBytes(inside + "/plain", "abc");

    // Nothing but a regular file is read, and a pipe never blocks.
    for (const char *name : {"link", "pipe", "sub", "missing"}) {
        EXPECT_FALSE(folder.readFile(name, 1000).has_value()) << name;
        EXPECT_FALSE(folder.digest(name).has_value()) << name;
        EXPECT_EQ(folder.openForReading(name), -1) << name;
    }
    EXPECT_EQ(folder.readFile("plain", 1000), QByteArray("abc"));
    EXPECT_FALSE(folder.readFile("plain", 2).has_value());   // larger than allowed
    // SHA-256 of "abc", the check value of FIPS 180-2.
    EXPECT_EQ(folder.digest("plain"),
              (FileDigest{3, QByteArray::fromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")}));

    // A link of the user's own is followed only where asked for.
    const int fd = folder.openForReading("link", true);
    EXPECT_GE(fd, 0);
    ::close(fd);

    EXPECT_TRUE(folder.remove("link"));
    EXPECT_EQ(folder.kind("link"), EntryKind::Missing);
    EXPECT_EQ(readBytes(outside + "/victim"), "the user's own");
    EXPECT_FALSE(folder.remove("sub"));
    EXPECT_TRUE(folder.remove("missing"));
    plantLink(outside, inside + "/folder-link");
    EXPECT_FALSE(folder.removeFolder("folder-link"));
    EXPECT_TRUE(QFileInfo(outside).isDir());
    EXPECT_TRUE(folder.removeFolder("sub"));
}

TEST_F(Folders, TheWayToAFolderFollowsOnlyTrustedLinks)
{
    // The user's own link is followed, as a user's ~/.local/share may be one.
    plantLink(outside, dir.filePath("mine"));
    SafeFolder mine = SafeFolder::open(dir.filePath("mine/new/level"), true);
    ASSERT_TRUE(mine.isOpen());
    EXPECT_TRUE(mine.writeFile("f", "x", 0644));
    EXPECT_EQ(readBytes(outside + "/new/level/f"), "x");

    // Another user's link stops the way, also for folders that would be made.
    {
        const auto guard = plantForeignLink(outside, dir.filePath("theirs"));
        for (const bool create : {false, true}) {
            const SafeFolder theirs = SafeFolder::open(dir.filePath("theirs/made"), create);
            EXPECT_FALSE(theirs.isOpen());
            EXPECT_EQ(theirs.error(), FolderError::UntrustedLink);
            EXPECT_EQ(theirs.errorPath(), dir.filePath("theirs"));
            const SafeFolder relative = SafeFolder::open(dir.path()).folder("theirs", create);
            EXPECT_EQ(relative.error(), FolderError::UntrustedLink);
        }
        EXPECT_FALSE(QFileInfo::exists(outside + "/made"));
    }

    const struct {
        const char *path;
        FolderError error;
    } cases[] = {
        {"missing/x", FolderError::Missing},
        {"inside/../outside/victim/x", FolderError::NotAFolder},
        {"loop/x", FolderError::TooManyLinks},
    };
    plantLink(dir.filePath("loop"), dir.filePath("loop"));
    for (const auto &c : cases) {
        const SafeFolder f = SafeFolder::open(dir.filePath(c.path));
        EXPECT_FALSE(f.isOpen()) << c.path;
        EXPECT_EQ(f.error(), c.error) << c.path;
    }
    EXPECT_TRUE(SafeFolder::open(dir.filePath("inside/../outside")).isOpen());
}

TEST_F(Folders, AnOpenedFolderStaysTheOneWrittenInto)
{
    // The folder's path is turned into a link after setup opened it: the files
    // still go into the folder that was opened, not where the link leads.
    const SafeFolder folder = SafeFolder::open(inside);
    ASSERT_TRUE(QDir().rename(inside, dir.filePath("moved")));
    plantLink(outside, inside);
    EXPECT_TRUE(folder.writeFile("Readme.1st", "read me", 0644));
    EXPECT_EQ(readBytes(dir.filePath("moved/Readme.1st")), "read me");
    EXPECT_EQ(filesUnder(outside), QStringList({"victim"}));
}

TEST_F(Folders, ANewFileAppearsOnlyWhenCommitted)
{
    const SafeFolder folder = SafeFolder::open(inside);
    writeBytes(inside + "/velmar", "installed before");
    {
        NewFile file(folder, "velmar", 0755);
        ASSERT_TRUE(file.isOpen());
        EXPECT_TRUE(file.write("half", 4));
        EXPECT_EQ(filesUnder(inside).size(), 2u);   // the file and its temporary
    }   // not committed: gone
    EXPECT_EQ(filesUnder(inside), QStringList({"velmar"}));
    EXPECT_EQ(readBytes(inside + "/velmar"), "installed before");

    NewFile file(folder, "velmar", 0755);
    EXPECT_TRUE(file.write("new program", 11));
    EXPECT_TRUE(file.commit(std::time_t(1700000000)));
    EXPECT_EQ(readBytes(inside + "/velmar"), "new program");
    EXPECT_TRUE(QFileInfo(inside + "/velmar").isExecutable());
    EXPECT_EQ(QFileInfo(inside + "/velmar").lastModified().toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(file.digest(), (FileDigest{11, sha256Of("new program")}));
    EXPECT_EQ(filesUnder(inside), QStringList({"velmar"}));
}

TEST(SafeFolderDigests, HexadecimalForm)
{
    const QByteArray sha = sha256Of("abc");
    EXPECT_EQ(digestHex(sha), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digestFromHex(digestHex(sha)), sha);
    EXPECT_EQ(digestFromHex("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"), sha);
    for (const char *bad : {"", "ba78", "zz7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad00"})
        EXPECT_FALSE(digestFromHex(bad).has_value()) << bad;
}
