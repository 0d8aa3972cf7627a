#include "core/file_locations.h"
#include "core/file_locations_testing.h"
#include "core/logic_globals_guard_testing.h"

#include "platform/file_utils.h"
#include "platform/full_disk_testing.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;
using velmar::testing::FileSizeLimit;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder, a home and a working folder of the test's own; which of
// them count as writable is the test's choice, whoever runs it.
class FileLocationsTest : public ::testing::Test {
protected:
    LogicGlobalsGuard globals;
    QTemporaryDir dir;
    QString program = dir.filePath("opt/Velmar");
    QString home = dir.filePath("home/user");
    QString work = dir.filePath("work");
    QStringList readOnly;   // folders that count as not writable
    FolderWritableOverride writable{[this](const QString &folder) {
        const QString clean = QDir::cleanPath(folder);
        for (const QString &r : readOnly) {
            if (clean == r || clean.startsWith(r + '/'))
                return false;
        }
        return QFileInfo(clean).isDir();
    }};

    void SetUp() override
    {
        for (const QString &f : {program, home, work})
            ASSERT_TRUE(QDir().mkpath(f));
    }
};

} // namespace

// Where the user's files are kept: beside the program when its folder can be
// written, else in the XDG base directories (their defaults under HOME when the
// variables are unset, empty or relative).
TEST_F(FileLocationsTest, TheProgramsFolderOrTheUsersOwn)
{
    struct Case {
        const char *what;
        bool programWritable;
        QString configHome, dataHome;   // the XDG variables
        QString settings, data;         // the folders expected
    };
    const QString cfg = dir.filePath("cfg"), dat = dir.filePath("dat");
    const Case cases[] = {
        {"a folder the user can write", true, cfg, dat, program + "/", program + "/"},
        {"an installation for all users", false, cfg, dat, cfg + "/Velmar/", dat + "/Velmar/"},
        {"no XDG variables", false, "", "", home + "/.config/Velmar/", home + "/.local/share/Velmar/"},
        {"relative XDG variables", false, "cfg", "dat", home + "/.config/Velmar/", home + "/.local/share/Velmar/"},
        // No folder of the user's to be had: the files stay where they can at
        // least be read.
        {"a home that cannot be written either", false, "", "", program + "/", program + "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        UserFoldersEnvironment environment(home, c.configHome, c.dataHome);
        readOnly = c.programWritable ? QStringList() : QStringList{program};
        if (c.settings == program + "/" && !c.programWritable)
            readOnly << home;
        setFileLocations(program, work);
        EXPECT_EQ(ProgramDir, program + "/");
        EXPECT_EQ(WorkDir, work + "/");
        EXPECT_EQ(settingsFolder().toStdString(), c.settings.toStdString());
        EXPECT_EQ(dataFolder().toStdString(), c.data.toStdString());
        EXPECT_EQ(IniFileName.toStdString(), (c.settings + "custom.ini").toStdString());
        const bool usersOwn = c.settings != program + "/";
        EXPECT_EQ(UserSettingsDir.isEmpty(), !usersOwn);
        EXPECT_EQ(UserDataDir.isEmpty(), !usersOwn);
        // The user's folders are made at once, for the user alone.
        for (const QString &folder : {c.settings, c.data}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0) << folder.toStdString();
            if (usersOwn) {
                EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
            }
        }
    }
}

// The installed files are the first copy of the user's: copied when the user
// has none yet, never over the user's own, and nothing is made where nothing
// was installed. Beside the program nothing is copied at all.
TEST_F(FileLocationsTest, TheUsersFilesStartFromTheInstalledOnes)
{
    UserFoldersEnvironment environment(home);
    put(program + "/custom.ini", "[Decimal]\nDecimal Places=4\n");
    put(program + "/vcustom.ini", "[Custom Conversion No. 1]\nFrom=a\nFactor=2\nTo=b\n");
    put(program + "/RATES.DTA", "installed rates");   // the installed name's case differs
    readOnly = {program};
    // The installed file may be read-only: the user's copy is the user's to write.
    ASSERT_TRUE(QFile::setPermissions(program + "/vcustom.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    setFileLocations(program, work);
    const QString settings = home + "/.config/Velmar/";
    const QString data = home + "/.local/share/Velmar/";
    EXPECT_EQ(bytesOf(IniFileName), bytesOf(program + "/custom.ini"));

    put(settings + "Parser.ini", "[Mine]\nEquation=x\n");
    EXPECT_EQ(userFilePath(settingsFolder(), "vcustom.ini"), settings + "vcustom.ini");
    EXPECT_EQ(userFilePath(settingsFolder(), "Parser.ini"), settings + "Parser.ini");
    EXPECT_EQ(userFilePath(dataFolder(), "rates.dta"), data + "rates.dta");
    EXPECT_EQ(userFilePath(dataFolder(), "rates.old"), data + "rates.old");
    EXPECT_EQ(bytesOf(settings + "vcustom.ini"), bytesOf(program + "/vcustom.ini"));
    EXPECT_TRUE(QFileInfo(settings + "vcustom.ini").isWritable());
    EXPECT_EQ(bytesOf(settings + "Parser.ini"), "[Mine]\nEquation=x\n");   // the user's own stays
    EXPECT_EQ(bytesOf(data + "rates.dta"), "installed rates");
    EXPECT_FALSE(QFileInfo::exists(data + "rates.old"));
    EXPECT_FALSE(QFileInfo::exists(program + "/Parser.ini"));

    // Beside the program: the file there, nothing copied anywhere.
    readOnly.clear();
    setFileLocations(program, work);
    EXPECT_EQ(userFilePath(settingsFolder(), "Parser.ini"), program + "/Parser.ini");
    EXPECT_FALSE(QFileInfo::exists(program + "/Parser.ini"));
}

// Reports go to the working folder when it can be written, else to the user's
// documents folder (as user-dirs.dirs names it), else to the home folder.
TEST_F(FileLocationsTest, ReportsGoWhereTheUserCanWrite)
{
    UserFoldersEnvironment environment(home, dir.filePath("cfg"));
    put(dir.filePath("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    const QString documents = home + "/Papers";
    WorkDir = work + "/";
    EXPECT_EQ(reportFolder().toStdString(), QString(work + "/").toStdString());
    readOnly = {work};
    EXPECT_EQ(reportFolder().toStdString(), QString(home + "/").toStdString()) << "no documents folder yet";
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(reportFolder().toStdString(), QString(documents + "/").toStdString());
    readOnly = {work, documents};
    EXPECT_EQ(reportFolder().toStdString(), QString(home + "/").toStdString());
    // No working folder recorded: the current folder is the working folder.
    WorkDir.clear();
    readOnly = {QDir::currentPath()};
    EXPECT_EQ(reportFolder().toStdString(), QString(documents + "/").toStdString());
}

// A Save dialog starts in the program folder when it can be written; in an
// installation for all users, in the user's documents folder, else the home.
TEST_F(FileLocationsTest, SaveDialogsStartWhereTheUserCanWrite)
{
    UserFoldersEnvironment environment(home, dir.filePath("cfg"));
    put(dir.filePath("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    const QString documents = home + "/Papers";
    ProgramDir = program + "/";
    EXPECT_EQ(saveFolder().toStdString(), QString(program + "/").toStdString());
    readOnly = {program};
    EXPECT_EQ(saveFolder().toStdString(), QString(home + "/").toStdString()) << "no documents folder yet";
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(saveFolder().toStdString(), QString(documents + "/").toStdString());
    readOnly = {program, documents};
    EXPECT_EQ(saveFolder().toStdString(), QString(home + "/").toStdString());
    // The working folder has no say.
    WorkDir = work + "/";
    readOnly = {program};
    EXPECT_EQ(saveFolder().toStdString(), QString(documents + "/").toStdString());
}

// The real probe: a folder the process may write, and one that is missing.
TEST(FileLocations, TheRealProbeAsksTheSystem)
{
    QTemporaryDir dir;
    EXPECT_TRUE(folderWritable(dir.path()));
    EXPECT_FALSE(folderWritable(dir.filePath("missing")));
    EXPECT_FALSE(folderWritable(QString()));
}

namespace {

QString refusedWriteOf(const QString &path)
{
    try {
        IniFile(path).writeInteger("Decimal", "Decimal Places", 9);
    } catch (const IniWriteError &e) {
        return e.message();
    }
    return QStringLiteral("<written>");
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 07777;
}

} // namespace

// When the program's folder cannot be written and the user's folder cannot be
// made or written, the user is told which folder (its path and variable), why,
// and where the files are read from instead; a save then says the same, and
// the installed file stays as it was.
TEST_F(FileLocationsTest, AUsersFolderThatCannotBeUsedIsNamed)
{
    const QString cfg = dir.filePath("cfg"), dat = dir.filePath("dat");
    put(program + "/custom.ini", "[Decimal]\nDecimal Places=4\n");
    put(cfg + "/Velmar", "a file");
    put(dir.filePath("plain-file"), "a file");
    ASSERT_TRUE(QDir().mkpath(home + "/.config"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), home + "/.config/Velmar"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("locked/Velmar")));
    struct Case {
        const char *what;
        QString home, configHome, dataHome;
        QString problem;   // what the user is told of the folder
    } cases[] = {
        {"a file where the folder should be", home, cfg, dat,
         "your folder " + cfg + "/Velmar/ (from $XDG_CONFIG_HOME) cannot be used: it is a file, not a folder"},
        {"a link to nowhere", home, "", dat,
         "your folder " + home + "/.config/Velmar/ (from $HOME) cannot be used: it is a link to "
             + dir.filePath("elsewhere") + ", which is not a folder"},
        {"a folder the user cannot write", home, dir.filePath("locked"), dat,
         "your folder " + dir.filePath("locked") + "/Velmar/ (from $XDG_CONFIG_HOME) cannot be used: you cannot "
             "write in it"},
        {"a data folder that cannot be made", home, dir.filePath("cfg2"), dir.filePath("plain-file"),
         "your folder " + dir.filePath("plain-file") + "/Velmar/ (from $XDG_DATA_HOME) cannot be used: it cannot be "
             "made (" + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")"},
        {"no home at all", "", "", "",
         "no folder of your own can be used: neither $XDG_CONFIG_HOME nor $HOME is set"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        UserFoldersEnvironment environment(c.home, c.configHome, c.dataHome);
        readOnly = {program, dir.filePath("locked/Velmar")};
        setFileLocations(program, work);
        EXPECT_EQ(settingsFolder(), program + "/");
        EXPECT_EQ(IniFileName, program + "/custom.ini");
        EXPECT_EQ(IniFile(IniFileName).readInteger("Decimal", "Decimal Places", 0), 4);
        EXPECT_EQ(userFilesNotice().toStdString(),
                  ("Velmar cannot keep your files where it should: " + c.problem
                   + ". Your settings and exchange rates are read from the program's folder " + program
                   + "/ instead, and changes you make to them are not kept.")
                      .toStdString());
        EXPECT_EQ(refusedWriteOf(IniFileName).toStdString(),
                  ("Unable to write to custom.ini: " + c.problem + ". custom.ini is read from the program's folder "
                   + program + "/ instead, and changes to it are not kept.")
                      .toStdString());
        EXPECT_FALSE(writeFileAtomically(program + "/rates.bak", "received"));
    }
    EXPECT_EQ(bytesOf(program + "/custom.ini"), "[Decimal]\nDecimal Places=4\n");
    EXPECT_FALSE(QFileInfo::exists(program + "/rates.bak"));
    // Where the user's folders can be used, nothing is said and nothing refused.
    UserFoldersEnvironment environment(home, cfg + "2", dat);
    setFileLocations(program, work);
    EXPECT_EQ(userFilesNotice(), "");
    EXPECT_EQ(refusedWriteOf(IniFileName), "<written>");
}

// A first copy that cannot be made (a full disk) leaves the user with the
// installed files, read and never written, until a copy succeeds; the user is
// told once which file and that changes are not kept.
TEST_F(FileLocationsTest, AFailedFirstCopyReadsTheInstalledFile)
{
    UserFoldersEnvironment environment(home);
    const QByteArray settings = "[Exchange Rate]\nPath=https://rates.example/\n;" + QByteArray(6000, 'x') + "\n";
    const QByteArray rates = "installed rates " + QByteArray(6000, 'r');
    put(program + "/custom.ini", settings);
    put(program + "/rates.dta", rates);
    readOnly = {program};
    const QString userSettings = home + "/.config/Velmar/";
    const QString userData = home + "/.local/share/Velmar/";
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    {
        FileSizeLimit full(4096);
        setFileLocations(program, work);
        EXPECT_EQ(settingsFolder(), userSettings);
        EXPECT_EQ(IniFileName, program + "/custom.ini");
        EXPECT_EQ(IniFile(IniFileName).readString("Exchange Rate", "Path", ""), "https://rates.example/");
        EXPECT_EQ(userFilePath(dataFolder(), "rates.dta"), program + "/rates.dta");
        const QString copy = "the installed custom.ini could not be copied into your folder " + userSettings + " ("
                             + tooLarge + ")";
        EXPECT_EQ(userFilesNotice().toStdString(),
                  ("Velmar cannot keep your files where it should: " + copy
                   + "; the installed rates.dta could not be copied into your folder " + userData + " (" + tooLarge
                   + "). They are read from the program's folder " + program
                   + "/ instead, and changes you make to them are not kept until a copy can be made.")
                      .toStdString());
        EXPECT_EQ(refusedWriteOf(IniFileName).toStdString(),
                  ("Unable to write to custom.ini: " + copy + ". It is read from the program's folder " + program
                   + "/ instead, and changes to it are not kept until a copy can be made.")
                      .toStdString());
        EXPECT_FALSE(QFileInfo::exists(userSettings + "custom.ini"));
    }
    EXPECT_EQ(bytesOf(program + "/custom.ini"), settings);
    // Room again: the next look-up copies, and nothing more is said of that file.
    EXPECT_EQ(userFilePath(dataFolder(), "rates.dta"), userData + "rates.dta");
    EXPECT_EQ(bytesOf(userData + "rates.dta"), rates);
    EXPECT_FALSE(userFilesNotice().contains("rates.dta"));
    setFileLocations(program, work);
    EXPECT_EQ(IniFileName, userSettings + "custom.ini");
    EXPECT_EQ(userFilesNotice(), "");
    EXPECT_EQ(refusedWriteOf(IniFileName), "<written>");
}

// The user's folders and files are the user's alone, also where another
// program (an older installer) made the folder open to others; a name the
// settings spell in another case finds the user's file rather than making a
// second one.
TEST_F(FileLocationsTest, TheUsersFoldersAndFilesAreTheUsersAlone)
{
    UserFoldersEnvironment environment(home);
    const QString userSettings = home + "/.config/Velmar";
    ASSERT_TRUE(QDir().mkpath(userSettings));
    ASSERT_EQ(::chmod(QFile::encodeName(userSettings).constData(), 0755), 0);
    put(userSettings + "/Parser.ini", "[Mine]\nEquation=x\n");
    ASSERT_EQ(::chmod(QFile::encodeName(userSettings + "/Parser.ini").constData(), 0644), 0);
    put(program + "/custom.ini", "[Decimal]\nDecimal Places=4\n");
    readOnly = {program};
    const mode_t mask = ::umask(022);
    setFileLocations(program, work);
    EXPECT_EQ(modeOf(userSettings), 0700u);
    EXPECT_EQ(modeOf(home + "/.local/share/Velmar"), 0700u);
    EXPECT_EQ(modeOf(IniFileName), 0600u) << "the first copy";
    IniFile(userSettings + "/Parser.ini").writeString("Mine", "Equation", "y");
    EXPECT_EQ(modeOf(userSettings + "/Parser.ini"), 0600u);
    IniFile(userSettings + "/vcustom.ini").writeString("Custom Conversion No. 1", "From", "a");
    EXPECT_EQ(modeOf(userSettings + "/vcustom.ini"), 0600u);
    ::umask(mask);

    put(home + "/.local/share/Velmar/rates.dta", "the user's rates");
    EXPECT_EQ(userFilePath(dataFolder(), "rates.DTA"), home + "/.local/share/Velmar/rates.dta");
    EXPECT_EQ(QDir(home + "/.local/share/Velmar").entryList(QDir::Files), QStringList{"rates.dta"});
}
