// Installations from crafted distributions into folders where links and files of
// the user's (or of someone else) already stand: setup never writes through a
// link, never writes a file under a name the distribution chooses, and the
// uninstaller removes only what setup placed and what is still as it was placed.
#include "setup/desktop_entry.h"
#include "setup/group_install.h"
#include "setup/install_sequence.h"
#include "setup/installed_list.h"
#include "setup/uninstaller.h"
#include "setup/setup_testing.h"

#include "platform/message_service.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::setup;
using namespace velmar::setup::testing;

namespace {

const QByteArray UserContent = "the user's own";

struct Crafted : ::testing::Test {
    QTemporaryDir dir;
    SetupEnvironment env;
    QString source;
    QString install;
    QString outside;
    QString programs;
    RecordingMessages boxes;

    void SetUp() override
    {
        env = SetupEnvironment::underRoot(dir.path(), false, 1ull << 40);
        source = dir.path() + "/dist";
        install = env.home + "/.local/opt/Velmar";
        outside = dir.path() + "/outside";
        programs = env.dataHome + "/applications";
        QDir().mkpath(install);
        QDir().mkpath(outside);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : boxes.requests)
            t << r.text;
        return t;
    }
    // A file of the user's outside the installation, and its path.
    QString victim(const QString &name) const
    {
        const QString path = outside + "/" + name;
        writeBytes(path, UserContent);
        return path;
    }
    void expectOutsideUntouched(const QStringList &victims) const
    {
        for (const QString &v : victims)
            EXPECT_EQ(readBytes(v), UserContent) << v.toStdString();
        QStringList names;
        for (const QString &v : victims)
            names << QFileInfo(v).fileName();
        names.sort();
        EXPECT_EQ(filesUnder(outside), names);
    }
    void rewriteList(const QList<InstalledEntry> &entries) const
    {
        writeBytes(install + "/" + InstalledListName, installedListBytes(entries));
    }
};

} // namespace

TEST_F(Crafted, LinksWhereSetupWritesAreReplacedNeverWrittenThrough)
{
    const Distribution dist = makeDistribution(source);
    QDir().mkpath(programs + "/Velmar");
    QDir().mkpath(env.desktop);
    QDir().mkpath(env.configHome + "/Velmar");
    // Copied, expanded, the list, the menu entries, the desktop icon, the record.
    const QStringList planted = {
        install + "/Readme.1st",  install + "/Elements._to", install + "/Elements.sto",
        install + "/velmar",      install + "/" + InstalledListName,
        programs + "/Velmar/Velmar.desktop", programs + "/Velmar/Uninstall.desktop",
        env.desktop + "/Velmar.desktop", uninstallRecordPath(env),
    };
    QStringList victims;
    for (const QString &link : planted) {
        victims << victim("victim" + QString::number(victims.size()));
        plantLink(victims.back(), link);
    }

    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    EXPECT_EQ(texts(), QStringList());
    expectOutsideUntouched(victims);
    for (const QString &path : planted) {
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << path.toStdString();
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    }
    for (const char *name : {"Readme.1st", "Elements._to", "Elements.sto", "velmar"})
        EXPECT_EQ(readBytes(install + "/" + name), dist.installed[name]) << name;
    EXPECT_EQ(shortcutInstallDir(env.desktop + "/Velmar.desktop"), install);
    EXPECT_EQ(readUninstallRecord(env).InstallDir, install);

    // The uninstaller then removes all of it, and still nothing outside.
    EXPECT_EQ(runUninstaller(env, install), 0);
    EXPECT_EQ(texts().value(texts().size() - 1), RemovedText);
    EXPECT_FALSE(QFileInfo::exists(install));
    EXPECT_EQ(filesUnder(env.home), QStringList());
    expectOutsideUntouched(victims);
}

TEST_F(Crafted, LinksOfAnotherUserOnTheWayAreNotFollowed)
{
    makeDistribution(source);
    const QString target = outside + "/target";
    QDir().mkpath(target);

    // The installation folder itself: nothing is copied there.
    {
        const QString theirs = env.home + "/.local/opt/Theirs";
        const auto guard = plantForeignLink(target, theirs);
        SilentInstallUi ui;
        CopyCounters counters;
        EXPECT_EQ(runInstallSequence(source, theirs, counters, ui).outcome, InstallOutcome::Aborted);
        EXPECT_EQ(texts(), QStringList({CopyErrorText}));
        EXPECT_EQ(filesUnder(target), QStringList());
    }

    // The program group and the applications folder of the menu.
    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    GroupRequest req;
    req.groupText = "Velmar";
    req.iconName = "Velmar";
    req.itemDescription = "Velmar - The Orvantis";
    req.desktopIcon = false;
    req.installDir = install;
    req.programPath = install + "/velmar";
    QDir(programs + "/Velmar").removeRecursively();
    {
        const auto guard = plantForeignLink(target, programs + "/Velmar");
        const GroupOutcome out = makeProgramGroup(env, req);
        EXPECT_EQ(out.failures, QStringList({"Error writing to " + programs + "/Velmar/Velmar.desktop",
                                             "Error writing to " + programs + "/Velmar/ReadMe.desktop",
                                             "Error writing to " + programs + "/Velmar/Uninstall.desktop"}));
    }
    ASSERT_TRUE(QFile::remove(programs + "/Velmar"));
    QDir(programs).removeRecursively();
    {
        const auto guard = plantForeignLink(target, programs);
        try {
            makeProgramGroup(env, req);
            ADD_FAILURE() << "the menu went through another user's link";
        } catch (const SetupError &e) {
            EXPECT_EQ(e.message(), "Could not determine folder path");
        }
    }
    EXPECT_EQ(filesUnder(target), QStringList());
}

TEST_F(Crafted, TheNameStoredInTheProgramNeverChoosesTheFileWritten)
{
    const QString notes = install + "/my-notes.txt";
    for (const QByteArray stored : {"my-notes.txt", "uninvelm.lst", "../../../../outside/victim", "Readme.1st"}) {
        boxes.requests.clear();
        QDir(source).removeRecursively();
        QDir(install).removeRecursively();
        QDir().mkpath(install);
        writeBytes(notes, "my notes");
        const QString v = victim("victim");
        const Distribution dist = makeDistribution(source, stored);

        ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed) << stored.constData();
        EXPECT_EQ(readBytes(notes), "my notes") << stored.constData();
        EXPECT_EQ(readBytes(install + "/velmar"), dist.installed["velmar"]) << stored.constData();
        EXPECT_EQ(readBytes(install + "/Readme.1st"), dist.installed["Readme.1st"]) << stored.constData();
        const auto listed = readInstalledList(SafeFolder::open(install));
        ASSERT_TRUE(listed.has_value());
        for (const InstalledEntry &e : *listed)
            EXPECT_TRUE(isInstalledFileName(e.name)) << e.name.toStdString();

        // The uninstaller asks nothing more, and keeps the user's file and its folder.
        EXPECT_EQ(runUninstaller(env, install), 1) << stored.constData();
        EXPECT_EQ(texts(), QStringList({uninstallQuestion(install), NotRemovedText + "\n" + install}));
        EXPECT_EQ(filesUnder(install), QStringList({"my-notes.txt"})) << stored.constData();
        EXPECT_EQ(readBytes(notes), "my notes");
        expectOutsideUntouched({v});
    }
}

TEST_F(Crafted, APlantedListRemovesNoFileOfTheUsers)
{
    makeDistribution(source);
    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    const QString notes = install + "/my-notes.txt";
    writeBytes(notes, "my notes");
    const QString v = victim("victim");
    const FileDigest notesDigest{8, sha256Of("my notes")};
    const FileDigest victimDigest{UserContent.size(), sha256Of(UserContent)};

    // A list that names the user's files with their true sizes and hashes.
    rewriteList({{"my-notes.txt", notesDigest}, {"../../../../outside/victim", victimDigest}, {v, victimDigest},
                 {"Readme.1st", std::nullopt}});
    boxes.answer(QMessageBox::Yes);   // remove Velmar
    boxes.answer(QMessageBox::Yes);   // and the unrecorded Readme.1st
    EXPECT_EQ(runUninstaller(env, install), 1);
    EXPECT_EQ(texts().value(1), unverifiedFilesQuestion({install + "/Readme.1st"}));
    EXPECT_EQ(readBytes(notes), "my notes");
    expectOutsideUntouched({v});
    EXPECT_FALSE(QFileInfo::exists(install + "/Readme.1st"));

    // A link in place of the list: not read, and nothing of the folder removed.
    boxes.requests.clear();
    const QString list = outside + "/list";
    writeBytes(list, installedListBytes({{"my-notes.txt", notesDigest}, {"velmar", std::nullopt}}));
    plantLink(list, install + "/" + InstalledListName);
    const QStringList before = filesUnder(install);
    EXPECT_EQ(runUninstaller(env, install), 1);
    EXPECT_EQ(texts(), QStringList({uninstallQuestion(install),
                                    NotRemovedText + "\n" + install + "/" + InstalledListName}));
    EXPECT_EQ(filesUnder(install), before);
    EXPECT_TRUE(before.contains("velmar"));
    EXPECT_TRUE(QFileInfo(install + "/" + InstalledListName).isSymLink());
    EXPECT_EQ(readBytes(notes), "my notes");
}

TEST_F(Crafted, FilesChangedAfterTheInstallationGoOnlyWhenTheUserSaysSo)
{
    const Distribution dist = makeDistribution(source);
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        boxes.requests.clear();
        ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
        // The user edits one file and puts a link in place of another.
        writeBytes(install + "/Elements.sto", "edited");
        ASSERT_TRUE(QFile::remove(install + "/Calc.elp"));
        const QString v = victim("victim");
        plantLink(v, install + "/Calc.elp");
        // One of the same size but another content counts as changed too.
        QByteArray same = dist.installed["Latlong.sto"];
        same[0] = char(same[0] ^ 1);
        writeBytes(install + "/Latlong.sto", same);

        boxes.answer(QMessageBox::Yes);
        boxes.answer(answer);
        runUninstaller(env, install);
        ASSERT_GE(boxes.requests.size(), 2u);
        EXPECT_EQ(boxes.requests[1].text, unverifiedFilesQuestion({install + "/Elements.sto",
                                                                   install + "/Latlong.sto", install + "/Calc.elp"}));
        EXPECT_EQ(boxes.requests[1].kind, MessageKind::Confirmation);
        if (answer == QMessageBox::No) {
            EXPECT_EQ(filesUnder(install), QStringList({"Calc.elp", "Elements.sto", "Latlong.sto"}));
            EXPECT_EQ(readBytes(install + "/Elements.sto"), "edited");
            EXPECT_TRUE(QFileInfo(install + "/Calc.elp").isSymLink());
        } else {
            EXPECT_FALSE(QFileInfo::exists(install));
            QDir().mkpath(install);
        }
        expectOutsideUntouched({v});
    }
}

TEST_F(Crafted, AListOfTheEarlierSetupIsAskedAboutFileByFile)
{
    // The earlier setup listed names only; nothing tells whether the files are
    // still the ones it placed.
    const Distribution dist = makeDistribution(source);
    ASSERT_EQ(installVelmar(env, source, install).outcome, InstallOutcome::Completed);
    QStringList names = dist.installed.keys();
    writeBytes(install + "/" + InstalledListName, (names.join("\r\n") + "\r\n").toUtf8());
    writeBytes(install + "/my-notes.txt", "my notes");
    QStringList paths;
    for (const QString &name : names)
        paths << install + "/" + name;

    boxes.answer(QMessageBox::Yes);
    boxes.answer(QMessageBox::No);
    runUninstaller(env, install);
    ASSERT_GE(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[1].text, unverifiedFilesQuestion(paths));
    EXPECT_EQ(filesUnder(install).size(), names.size() + 1);   // all kept; the list is gone

    rewriteList([&] {
        QList<InstalledEntry> entries;
        for (const QString &name : names)
            entries << InstalledEntry{name, std::nullopt};
        return entries;
    }());
    boxes.requests.clear();
    EXPECT_EQ(runUninstaller(env, install), 1);   // Yes to both; the user's file keeps the folder
    EXPECT_EQ(filesUnder(install), QStringList({"my-notes.txt"}));
}

TEST_F(Crafted, ADataFileWhoseLengthDisagreesWithItsDataIsRefused)
{
    const Distribution dist = makeDistribution(source);
    const QByteArray image = readBytes(source + "/Elements._to");
    QByteArray shorter = image;   // the header announces one byte less
    shorter[10] = char(static_cast<unsigned char>(shorter[10]) - 1);
    for (const QByteArray &damaged : {image + QByteArray("\x01X", 2), shorter}) {
        boxes.requests.clear();
        writeBytes(source + "/Elements._to", damaged);
        writeBytes(install + "/Elements.sto", "installed before");
        SilentInstallUi ui;
        CopyCounters counters;
        const InstallResult r = runInstallSequence(source, install, counters, ui);
        EXPECT_EQ(r.outcome, InstallOutcome::Completed);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(texts(), QStringList({"The source file format was not valid"}));
        EXPECT_EQ(readBytes(install + "/Elements.sto"), "installed before");
        EXPECT_EQ(readBytes(install + "/Gauge.sto"), dist.installed["Gauge.sto"]);
    }
}
