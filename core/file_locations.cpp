#include "core/file_locations.h"

#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmar {

namespace {

// The name of the program's own folder inside the XDG base directories.
const QString UserFolderName = QStringLiteral("Velmar");

FolderWritableCheck &writableCheck()
{
    static FolderWritableCheck check;
    return check;
}

// The XDG base directory of `variable`, or `fallback` under the home folder.
QString xdgBase(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // The base directory rules: a relative path is invalid and ignored.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return withTrailingSlash(QDir::cleanPath(value));
    return withTrailingSlash(QDir::homePath()) + fallback;
}

// Makes `folder` and the folders above it that are missing, each with mode 0700
// as the base directory rules ask. True when it exists afterwards.
bool makeUserFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makeUserFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || errno == EEXIST;
}

QString folderOrCurrent(const QString &folder)
{
    return withTrailingSlash(folder.isEmpty() ? QDir::currentPath() : folder);
}

// The program folder (before the locations are decided: the executable's).
QString programFolder()
{
    return ProgramDir.isEmpty() ? executableFolder() : withTrailingSlash(ProgramDir);
}

} // namespace

bool folderWritable(const QString &folder)
{
    if (const FolderWritableCheck &check = writableCheck())
        return check(folder);
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

FolderWritableCheck setFolderWritableCheck(FolderWritableCheck check)
{
    FolderWritableCheck old = std::move(writableCheck());
    writableCheck() = std::move(check);
    return old;
}

QString xdgSettingsFolder()
{
    return xdgBase("XDG_CONFIG_HOME", QStringLiteral(".config/")) + UserFolderName + QLatin1Char('/');
}

QString xdgDataFolder()
{
    return xdgBase("XDG_DATA_HOME", QStringLiteral(".local/share/")) + UserFolderName + QLatin1Char('/');
}

void setFileLocations(const QString &programFolder, const QString &workFolder)
{
    ProgramDir = withTrailingSlash(programFolder);
    WorkDir = withTrailingSlash(workFolder);
    UserSettingsDir.clear();
    UserDataDir.clear();
    if (!folderWritable(ProgramDir)) {
        // The user's own folders, when they can be had; otherwise the files
        // stay beside the program, where at least the settings read, and the
        // first write names the file it cannot write.
        const QString settings = xdgSettingsFolder();
        const QString data = xdgDataFolder();
        if (makeUserFolder(settings) && makeUserFolder(data) && folderWritable(settings) && folderWritable(data)) {
            UserSettingsDir = settings;
            UserDataDir = data;
        }
    }
    IniFileName = userFilePath(settingsFolder(), QStringLiteral("custom.ini"));
}

QString settingsFolder()
{
    if (!UserSettingsDir.isEmpty())
        return UserSettingsDir;
    return programFolder();
}

QString dataFolder()
{
    if (!UserDataDir.isEmpty())
        return UserDataDir;
    return programFolder();
}

QString userFilePath(const QString &folder, const QString &name)
{
    const QString path = withTrailingSlash(folder) + name;
    const bool usersOwn = (!UserSettingsDir.isEmpty() && withTrailingSlash(folder) == UserSettingsDir)
                          || (!UserDataDir.isEmpty() && withTrailingSlash(folder) == UserDataDir);
    if (!usersOwn || QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return path;
    // Looked up without regard to case, as the program's other files are.
    QFile installed(findFileNoCase(programFolder(), name));
    if (QFileInfo(installed.fileName()).isFile() && installed.open(QIODevice::ReadOnly)) {
        // Written as the user's own file (the installed one may be read-only);
        // a copy that fails leaves no file, and the program goes on with the
        // installed defaults.
        makeUserFolder(folder);
        writeFileAtomically(path, installed.readAll());
    }
    return path;
}

namespace {

// `first` when it can be written, else the user's documents folder when there
// is one that can be written, else the home folder.
QString writableOrUsersOwn(const QString &first)
{
    if (folderWritable(first))
        return first;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() && folderWritable(documents))
        return withTrailingSlash(documents);
    return withTrailingSlash(QDir::homePath());
}

} // namespace

QString reportFolder()
{
    return writableOrUsersOwn(folderOrCurrent(WorkDir));
}

QString saveFolder()
{
    return writableOrUsersOwn(programFolder());
}

} // namespace velmar
