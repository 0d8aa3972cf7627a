#include "core/file_locations.h"
#include "core/file_locations_testing.h"
#include "core/logic_globals_guard_testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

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
