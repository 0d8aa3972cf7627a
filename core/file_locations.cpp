#include "core/file_locations.h"

#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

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

// The variable a user's folder comes from: the XDG one where it is set to an
// absolute path, else HOME where that is; empty when neither is.
QString folderVariable(const char *variable)
{
    for (const char *name : {variable, "HOME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && QDir::isAbsolutePath(value))
            return QString::fromLatin1(name);
    }
    return {};
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes `folder` and the folders above it that are missing, each with mode 0700
// as the base directory rules ask. 0 when it exists afterwards, else the error.
int makeUserFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir())
        return 0;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean)
        if (const int error = makeUserFolder(parent))
            return error;
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// The user's folder of the program, made the user's alone where the user owns
// it and it allows the group or others more (an earlier program or installer
// made it so).
void makePrivate(const QString &folder)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 0700);
}

// Why the user's folder `folder` cannot be used, or empty when it can: made
// (with the folders above it) and written.
QString unusableBecause(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QFileInfo info(clean);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!QFileInfo(target).isDir())
            return QStringLiteral("it is a link to %1, which is not a folder").arg(target);
        if (!folderWritable(clean))
            return QStringLiteral("it is a link to %1, which you cannot write").arg(target);
        return {};
    }
    if (info.exists() && !info.isDir())
        return QStringLiteral("it is a file, not a folder");
    if (const int error = makeUserFolder(clean))
        return QStringLiteral("it cannot be made (%1)").arg(systemError(error));
    if (!folderWritable(clean))
        return QStringLiteral("you cannot write in it");
    return {};
}

// What went wrong with the user's files in this run.
struct UserFilesTrouble {
    QString programFolder;   // where the files are read from instead
    // The user's folder that cannot be used: its path, its variable, why.
    std::optional<QString> folder;
    QString variable;
    QString why;
    // The installed files read in place of copies that could not be made: their
    // absolute paths, with the user's folder and the error.
    QHash<QString, std::pair<QString, QString>> failedCopies;
};

UserFilesTrouble &trouble()
{
    static UserFilesTrouble t;
    return t;
}

QString folderProblemText()
{
    const UserFilesTrouble &t = trouble();
    if (t.variable.isEmpty())
        return QStringLiteral("no folder of your own can be used: %1").arg(t.why);
    return QStringLiteral("your folder %1 (from $%2) cannot be used: %3").arg(*t.folder, t.variable, t.why);
}

QString failedCopyText(const QString &installed)
{
    const auto &[folder, error] = trouble().failedCopies.value(installed);
    return QStringLiteral("the installed %1 could not be copied into your folder %2 (%3)")
        .arg(QFileInfo(installed).fileName(), folder, error);
}

// Writes are refused to the program folder while it stands in for the user's,
// and to an installed file read in place of the user's copy.
QString refusedWrite(const QString &path)
{
    const UserFilesTrouble &t = trouble();
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    if (t.failedCopies.contains(absolute))
        return QStringLiteral("%1. It is read from the program's folder %2 instead, and changes to it are not kept "
                              "until a copy can be made.")
            .arg(failedCopyText(absolute), t.programFolder);
    if (t.folder && withTrailingSlash(info.absolutePath()) == t.programFolder)
        return QStringLiteral("%1. %2 is read from the program's folder %3 instead, and changes to it are not kept.")
            .arg(folderProblemText(), info.fileName(), t.programFolder);
    return {};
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
    trouble() = UserFilesTrouble{withTrailingSlash(QDir::cleanPath(ProgramDir)), {}, {}, {}, {}};
    setPrivateFolders({});
    setWriteRefusal(refusedWrite);
    if (!folderWritable(ProgramDir)) {
        // The user's own folders, when they can be had; otherwise the files
        // are read from beside the program, and the user is told which folder
        // could not be used and why.
        const std::pair<const char *, QString> folders[] = {{"XDG_CONFIG_HOME", xdgSettingsFolder()},
                                                            {"XDG_DATA_HOME", xdgDataFolder()}};
        for (const auto &[variable, folder] : folders) {
            UserFilesTrouble &t = trouble();
            t.variable = folderVariable(variable);
            if (t.variable.isEmpty()) {
                t.folder = QString();
                t.why = QStringLiteral("neither $%1 nor $HOME is set").arg(QString::fromLatin1(variable));
                break;
            }
            if (QString why = unusableBecause(folder); !why.isEmpty()) {
                t.folder = folder;
                t.why = std::move(why);
                break;
            }
        }
        if (!trouble().folder) {
            UserSettingsDir = folders[0].second;
            UserDataDir = folders[1].second;
            for (const QString &folder : {UserSettingsDir, UserDataDir})
                makePrivate(folder);
            setPrivateFolders({UserSettingsDir, UserDataDir});
        }
    }
    IniFileName = userFilePath(settingsFolder(), QStringLiteral("custom.ini"));
}

QString userFilesNotice()
{
    const UserFilesTrouble &t = trouble();
    const QString lead = QStringLiteral("Velmar cannot keep your files where it should: ");
    if (t.folder)
        return lead
               + QStringLiteral("%1. Your settings and exchange rates are read from the program's folder %2 instead, "
                                "and changes you make to them are not kept.")
                     .arg(folderProblemText(), t.programFolder);
    if (t.failedCopies.isEmpty())
        return {};
    QStringList copies;
    for (auto it = t.failedCopies.cbegin(); it != t.failedCopies.cend(); ++it)
        copies << failedCopyText(it.key());
    copies.sort();
    return lead
           + QStringLiteral("%1. %2 read from the program's folder %3 instead, and changes you make to %4 are not "
                            "kept until a copy can be made.")
                 .arg(copies.join(QStringLiteral("; ")),
                      copies.size() == 1 ? QStringLiteral("It is") : QStringLiteral("They are"), t.programFolder,
                      copies.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

QString installedFilePath(const QString &name)
{
    return findFileNoCase(programFolder(), name);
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
    // An existing file is found without regard to case ("rates.DTA" is rates.dta).
    const QString path = findFileNoCase(withTrailingSlash(folder), name);
    const bool usersOwn = (!UserSettingsDir.isEmpty() && withTrailingSlash(folder) == UserSettingsDir)
                          || (!UserDataDir.isEmpty() && withTrailingSlash(folder) == UserDataDir);
    if (!usersOwn || QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return path;
    QFile installed(installedFilePath(name));
    const QString installedPath = QFileInfo(installed.fileName()).absoluteFilePath();
    if (!QFileInfo(installedPath).isFile() || !installed.open(QIODevice::ReadOnly))
        return path;
    // Written as the user's own file (the installed one may be read-only).
    if (makeUserFolder(folder) == 0 && writeFileAtomically(path, installed.readAll())) {
        trouble().failedCopies.remove(installedPath);
        return path;
    }
    // A copy that cannot be made (a full disk) leaves no file: the installed
    // one is read instead, and not written, until a copy can be made.
    trouble().failedCopies.insert(installedPath, {withTrailingSlash(folder), systemError(errno)});
    return installedPath;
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
