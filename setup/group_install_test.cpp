#include "setup/group_install.h"
#include "setup/desktop_entry.h"
#include "setup/install_sequence.h"
#include "setup/uninstaller.h"
#include "setup/setup_testing.h"

#include "platform/ini_file.h"
#include "platform/message_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::setup;
using namespace velmar::setup::testing;

namespace {

struct GroupFixture : ::testing::Test {
    QTemporaryDir dir;
    SetupEnvironment env;
    QString install;
    QString programs;
    QString common;

    void SetUp() override
    {
        env = SetupEnvironment::underRoot(dir.path(), false, 1ull << 40);
        install = dir.path() + "/home/.local/opt/Velmar";
        QDir().mkpath(install);
        programs = env.dataHome + "/applications";
        common = env.commonPrograms;
    }

    GroupRequest request(const QString &group, int access = ThisUser) const
    {
        GroupRequest r;
        r.groupText = group;
        r.groupItems = ListSubfolders(access == ThisUser ? programs : common);
        r.iconName = "Velmar";
        r.itemDescription = "Velmar - The Orvantis";
        r.desktopIcon = true;
        r.accessType = access;
        r.installDir = install;
        r.programPath = install + "/velmar";
        return r;
    }
};

} // namespace

TEST_F(GroupFixture, FirstInstallationMakesTheGroupAndRecordsIt)
{
    // Left from an older installation into the default groups of both folders.
    for (const QString &folder : {programs, common}) {
        QDir().mkpath(folder + "/Velmar");
        writeShortcut(folder + "/Velmar/Uninstall Velmar.desktop", {"Uninstall Velmar", "", "/old/uninvelm", {}, "", "/old"}, false);
        writeBytes(folder + "/Velmar/Notes.desktop", "[Desktop Entry]\nName=Notes\n");   // not ours: stays
    }
    const GroupOutcome out = makeProgramGroup(env, request("Velmar"));
    EXPECT_TRUE(out.failures.isEmpty());
    EXPECT_EQ(out.groupFolder, programs + "/Velmar");
    EXPECT_EQ(filesUnder(programs + "/Velmar"),
              QStringList({"Notes.desktop", "ReadMe.desktop", "Uninstall.desktop", "Velmar.desktop"}));
    EXPECT_EQ(filesUnder(common + "/Velmar"), QStringList({"Notes.desktop"}));
    EXPECT_TRUE(QFileInfo(env.desktop + "/Velmar.desktop").isExecutable());

    const QByteArray main = readBytes(programs + "/Velmar/Velmar.desktop");
    EXPECT_TRUE(main.contains("\nName=Velmar\n"));
    EXPECT_TRUE(main.contains("\nComment=Velmar - The Orvantis\n"));
    EXPECT_TRUE(main.contains("\nExec=" + install.toUtf8() + "/velmar\n"));
    EXPECT_TRUE(main.contains("\nPath=" + install.toUtf8() + "\n"));
    EXPECT_TRUE(readBytes(programs + "/Velmar/ReadMe.desktop").contains("\nExec=xdg-open " + install.toUtf8() + "/Readme.1st\n"));
    const QByteArray uninstall = readBytes(programs + "/Velmar/Uninstall.desktop");
    EXPECT_TRUE(uninstall.contains("\nName=Uninstall\nExec=" + install.toUtf8() + "/uninvelm\n")) << uninstall.constData();

    const UninstallRecord &r = out.record;
    EXPECT_EQ(r.DisplayName, "Velmar - The Orvantis");
    EXPECT_EQ(r.InstallDir, install);
    EXPECT_EQ(r.UninstallString, install + "/uninvelm");
    EXPECT_EQ(r.IconName, "Velmar");
    EXPECT_EQ(r.ShellDirectory, programs);
    EXPECT_EQ(r.DesktopDirectory, env.desktop);
    EXPECT_EQ(r.PriorInstallLoc, "Velmar");
    EXPECT_EQ(r.PriorUser, "1");

    writeUninstallRecord(env, r);
    const UninstallRecord back = readUninstallRecord(env);
    EXPECT_EQ(back.UninstallString, r.UninstallString);
    EXPECT_EQ(back.DesktopDirectory, r.DesktopDirectory);
    EXPECT_EQ(back.PriorUser, "1");
    const QByteArray file = readBytes(uninstallRecordPath(env));
    EXPECT_TRUE(file.startsWith("[Velmar]\nDisplayName=Velmar - The Orvantis\nInstallDir=" + install.toUtf8()))
        << file.constData();
    // The folder is the one the program keeps the user's files in: the user's
    // alone, as the program makes it.
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 07777u;
    };
    EXPECT_EQ(modeOf(QFileInfo(uninstallRecordPath(env)).path()), 0700u);
    EXPECT_EQ(modeOf(uninstallRecordPath(env)), 0600u);
}

TEST_F(GroupFixture, TheRecordOfTheEarlierSetupReadsBack)
{
    // The earlier setup wrote the record through the settings file class.
    UninstallRecord r;
    r.DisplayName = "Velmar - The Orvantis";
    r.InstallDir = install;
    r.UninstallString = install + "/uninvelm";
    r.IconName = "Velmar 10";
    r.ShellDirectory = programs;
    r.DesktopDirectory = env.desktop;
    r.PriorInstallLoc = "Accessories";
    r.PriorUser = "0";
    QDir().mkpath(QFileInfo(uninstallRecordPath(env)).path());
    {
        IniFile ini(uninstallRecordPath(env));
        ini.writeString("Other", "InstallDir", "/elsewhere");
        ini.writeString("velmar", "displayname", r.DisplayName);
        ini.writeString("Velmar", "InstallDir", r.InstallDir);
        ini.writeString("Velmar", "UninstallString", r.UninstallString);
        ini.writeString("Velmar", "IconName", r.IconName);
        ini.writeString("Velmar", "ShellDirectory", r.ShellDirectory);
        ini.writeString("Velmar", "DesktopDirectory", r.DesktopDirectory);
        ini.writeString("Velmar", "PriorInstallLoc", r.PriorInstallLoc);
        ini.writeString("Velmar", "PriorUser", r.PriorUser);
    }
    const UninstallRecord back = readUninstallRecord(env);
    EXPECT_EQ(back.DisplayName, r.DisplayName);
    EXPECT_EQ(back.InstallDir, r.InstallDir);
    EXPECT_EQ(back.UninstallString, r.UninstallString);
    EXPECT_EQ(back.IconName, r.IconName);
    EXPECT_EQ(back.ShellDirectory, r.ShellDirectory);
    EXPECT_EQ(back.DesktopDirectory, r.DesktopDirectory);
    EXPECT_EQ(back.PriorInstallLoc, r.PriorInstallLoc);
    EXPECT_EQ(back.PriorUser, r.PriorUser);

    // And what setup writes now reads back through the settings file class.
    r.DisplayName = "Two\nlines";
    writeUninstallRecord(env, r);
    const IniFile ini(uninstallRecordPath(env));
    EXPECT_EQ(ini.readString("VELMAR", "displayname", ""), "Two lines");
    EXPECT_EQ(ini.readString("Velmar", "PriorInstallLoc", ""), "Accessories");
    EXPECT_EQ(ini.readSection("Velmar").size(), 8);

    // A record that is a link is neither read nor removed.
    const QString crafted = dir.path() + "/crafted.ini";
    writeBytes(crafted, "[Velmar]\nInstallDir=/home/someone\n");
    ASSERT_TRUE(QFile::remove(uninstallRecordPath(env)));
    plantLink(crafted, uninstallRecordPath(env));
    EXPECT_EQ(readUninstallRecord(env).InstallDir, "");
    EXPECT_FALSE(removeUninstallRecord(env));
    EXPECT_EQ(readBytes(crafted), "[Velmar]\nInstallDir=/home/someone\n");
}

TEST_F(GroupFixture, ExistingAndNewGroupNames)
{
    QDir().mkpath(programs + "/Accessories");
    GroupRequest req = request("accessories");   // listed, whatever the letter case
    GroupOutcome out = makeProgramGroup(env, req);
    EXPECT_EQ(out.groupFolder, programs + "/Accessories/Velmar");
    EXPECT_TRUE(out.failures.isEmpty());
    EXPECT_EQ(out.record.PriorInstallLoc, "accessories");
    writeUninstallRecord(env, out.record);

    req = request("Tools");   // a new name: the group itself
    req.iconName = "Velmar 10";
    out = makeProgramGroup(env, req);
    EXPECT_EQ(out.groupFolder, programs + "/Tools");
    EXPECT_TRUE(QFileInfo::exists(programs + "/Tools/Velmar 10.desktop"));
    // The earlier group's shortcuts are gone, and its empty folder with them.
    EXPECT_FALSE(QFileInfo::exists(programs + "/Accessories/Velmar"));
    EXPECT_TRUE(QFileInfo::exists(programs + "/Accessories"));
    writeUninstallRecord(env, out.record);

    // A group typed as a new name is found again on the next installation.
    out = makeProgramGroup(env, request("Velmar"));
    EXPECT_FALSE(QFileInfo::exists(programs + "/Tools"));
    EXPECT_EQ(filesUnder(programs), QStringList({"Velmar/ReadMe.desktop", "Velmar/Uninstall.desktop",
                                               "Velmar/Velmar.desktop"}));
    // The old desktop icon under the old name is not removed for this access type
    // (the other type's desktop is searched), the new one is made.
    EXPECT_TRUE(QFileInfo::exists(env.desktop + "/Velmar.desktop"));
}

TEST_F(GroupFixture, AccessTypesAndTheDesktopIcon)
{
    // All users: the common applications folder; Linux has no desktop of all
    // users, so no icon is made and the user's desktop is the one examined.
    GroupRequest req = request("Velmar", AllUsers);
    writeShortcut(QDir(env.desktop).filePath("Velmar.desktop"), {"Velmar", "", "/x", {}, "", "/old"}, true);
    UninstallRecord previous;
    previous.IconName = "Velmar";
    writeUninstallRecord(env, previous);
    GroupOutcome out = makeProgramGroup(env, req);
    EXPECT_EQ(out.groupFolder, common + "/Velmar");
    EXPECT_EQ(out.record.ShellDirectory, common);
    EXPECT_EQ(out.record.PriorUser, "0");
    EXPECT_EQ(out.record.DesktopDirectory, env.desktop);
    EXPECT_FALSE(QFileInfo::exists(env.desktop + "/Velmar.desktop"));   // the other type's icon removed
    // The installation folder is not the users' to write: the program starts in
    // each user's home folder, where its reports can be kept.
    const QByteArray shared = readBytes(common + "/Velmar/Velmar.desktop");
    EXPECT_TRUE(shared.contains("\nExec=" + install.toUtf8() + "/velmar\n")) << shared.constData();
    EXPECT_FALSE(shared.contains("\nPath=")) << shared.constData();

    // This user without the desktop icon records the examined (common) desktop: none.
    req = request("Velmar");
    req.desktopIcon = false;
    out = makeProgramGroup(env, req);
    EXPECT_EQ(out.record.DesktopDirectory, "");
    EXPECT_FALSE(QFileInfo::exists(env.desktop + "/Velmar.desktop"));
}

TEST_F(GroupFixture, NamesThatCannotNameAFileAreRefused)
{
    // Each refusal names its cause: a "/", an empty (or blank) name, a name no file can have.
    const QString slash = "cannot be used as a name. Please enter a name without \"/\".";
    const QString empty = "Please enter a name: an empty name cannot be used.";
    const QString other = "cannot be used as a name. Please enter another name.";
    const QList<std::pair<QString, QString>> cases = {
        {"../x", "\"../x\" " + slash}, {"a/b", "\"a/b\" " + slash}, {"", empty}, {"   ", empty},
        {"..", "\"..\" " + other}, {".", "\".\" " + other}, {"a\nb", "\"a\nb\" " + other},
    };
    for (const auto &[bad, message] : cases) {
        GroupRequest req = request(bad);
        try {
            makeProgramGroup(env, req);
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const SetupError &e) {
            EXPECT_EQ(e.message(), message);
        }
        req = request("Velmar");
        req.iconName = bad;
        try {
            makeProgramGroup(env, req);
            ADD_FAILURE() << "accepted the icon name " << bad.toStdString();
        } catch (const SetupError &e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(programs));
}

TEST_F(GroupFixture, RecordedNamesLeadNowhereOutsideTheirFolders)
{
    const QString victim = dir.path() + "/victim.desktop";
    writeShortcut(victim, {"victim", "", "/x", {}, "", "/old"}, false);
    UninstallRecord evil;
    evil.ShellDirectory = programs;
    evil.PriorInstallLoc = "../../../..";
    evil.IconName = "../../../../victim";
    evil.InstallDir = install;
    evil.DesktopDirectory = env.desktop;
    writeUninstallRecord(env, evil);
    EXPECT_TRUE(recordedGroupFolders(evil).isEmpty());
    makeProgramGroup(env, request("Velmar"));
    uninstallVelmar(env, install);
    EXPECT_TRUE(QFileInfo::exists(victim));
}

TEST_F(GroupFixture, DeletingTheCompressedCopies)
{
    RecordingMessages boxes;
    const QString source = dir.path() + "/dist";
    const Distribution dist = makeDistribution(source);
    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    // Only the copies as setup placed them go: one the user changed stays, and so
    // does a file of that kind setup never placed.
    writeBytes(install + "/Gauge._to", "changed by the user");
    writeBytes(install + "/Geometry._ll", "x");
    writeBytes(install + "/custom.ini", "kept");
    deleteCompressedCopies(install);
    QStringList expected = {"Gauge._to", "Geometry._ll", "custom.ini", InstalledListName};
    for (const QString &name : dist.installed.keys()) {
        if (!name.contains("._"))
            expected << name;
    }
    expected.sort();
    EXPECT_EQ(filesUnder(install), expected);
}

TEST(Uninstaller, RemovesEverythingSetupPlacedAndNothingElse)
{
    QTemporaryDir dir;
    const SetupEnvironment env = SetupEnvironment::underRoot(dir.path(), false, 1ull << 40);
    const QString source = dir.path() + "/dist";
    const QString install = dir.path() + "/home/.local/opt/Velmar";
    makeDistribution(source);
    QDir().mkpath(install);

    // A full installation: files, group, icon, record.
    RecordingMessages boxes;
    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    EXPECT_GT(filesUnder(dir.path() + "/home").size(), 30);

    // A file of the user's own, and an entry of another program.
    const QString programs = env.dataHome + "/applications";
    writeBytes(programs + "/editor.desktop", "[Desktop Entry]\nName=Editor\n");

    // Declined: nothing happens.
    boxes.answer(QMessageBox::No);
    EXPECT_EQ(runUninstaller(env, install), 0);
    EXPECT_TRUE(QFileInfo::exists(install + "/velmar"));

    boxes.requests.clear();
    EXPECT_EQ(runUninstaller(env, install + "/"), 0);
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[0].text, uninstallQuestion(install + "/"));
    EXPECT_EQ(boxes.requests[1].text, "Velmar has been removed from your system.");
    QStringList after = filesUnder(dir.path() + "/home");
    EXPECT_EQ(after, QStringList({".local/share/applications/editor.desktop"}));
    EXPECT_FALSE(QFileInfo::exists(install));
    EXPECT_FALSE(QFileInfo::exists(uninstallRecordPath(env)));
    EXPECT_FALSE(QFileInfo::exists(env.configHome + "/Velmar"));

    // The user's own files keep the folder.
    QDir().mkpath(install);
    writeBytes(install + "/convert.txt", "mine");
    writeBytes(install + "/velmar", "x");
    ASSERT_TRUE(recordInstalledFiles(SafeFolder::open(install), {{"velmar", FileDigest{1, sha256Of("x")}}}));
    const UninstallOutcome kept = uninstallVelmar(env, install);
    EXPECT_EQ(filesUnder(install), QStringList({"convert.txt"}));
    EXPECT_EQ(kept.notRemoved, QStringList({install}));
}
