#include "setup/setup_environment.h"

#include "setup/safe_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/statvfs.h>
#include <unistd.h>

namespace velmar::setup {

namespace {

QString envFolder(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    // The XDG rules ignore relative paths.
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

} // namespace

bool IsUserAdmin()
{
    return ::geteuid() == 0;
}

std::optional<std::uint64_t> freeBytesOfFolder(const QString &folder)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return std::nullopt;
    return std::uint64_t(st.f_bavail) * std::uint64_t(st.f_frsize);
}

QString desktopFromUserDirs(const QString &text, const QString &home)
{
    static const QRegularExpression line(QStringLiteral("^\\s*XDG_DESKTOP_DIR\\s*=\\s*\"([^\"]*)\"\\s*$"),
                                         QRegularExpression::MultilineOption);
    const auto m = line.match(text);
    if (!m.hasMatch())
        return {};
    QString value = m.captured(1);
    if (value.startsWith(QLatin1String("$HOME")))
        value = home + value.mid(5);
    if (!QDir::isAbsolutePath(value))
        return {};
    return QDir::cleanPath(value);
}

SetupEnvironment SetupEnvironment::fromSystem()
{
    SetupEnvironment env;
    env.home = QDir::cleanPath(QDir::homePath());
    env.dataHome = envFolder("XDG_DATA_HOME", env.home + QStringLiteral("/.local/share"));
    env.configHome = envFolder("XDG_CONFIG_HOME", env.home + QStringLiteral("/.config"));
    env.desktop = env.home + QStringLiteral("/Desktop");
    QFile dirs(env.configHome + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly)) {
        const QString named = desktopFromUserDirs(QString::fromUtf8(dirs.readAll()), env.home);
        if (!named.isEmpty())
            env.desktop = named;
    }
    env.commonPrograms = QStringLiteral("/usr/local/share/applications");
    env.commonInstallRoot = QStringLiteral("/opt");
    env.administrator = IsUserAdmin();
    env.freeBytes = freeBytesOfFolder;
    return env;
}

SetupEnvironment SetupEnvironment::underRoot(const QString &root, bool administrator, std::uint64_t free)
{
    SetupEnvironment env;
    env.home = root + QStringLiteral("/home");
    env.dataHome = env.home + QStringLiteral("/.local/share");
    env.configHome = env.home + QStringLiteral("/.config");
    env.desktop = env.home + QStringLiteral("/Desktop");
    env.commonPrograms = root + QStringLiteral("/usr/local/share/applications");
    env.commonInstallRoot = root + QStringLiteral("/opt");
    env.administrator = administrator;
    env.freeBytes = [free](const QString &) { return std::optional<std::uint64_t>(free); };
    return env;
}

QString GetShellFolderPath(const SetupEnvironment &env, ShellFolder folder, bool create)
{
    QString path;
    switch (folder) {
    case ShellFolder::Programs:
        path = env.dataHome.isEmpty() ? QString() : env.dataHome + QStringLiteral("/applications");
        break;
    case ShellFolder::CommonPrograms:
        path = env.commonPrograms;
        break;
    case ShellFolder::Desktop:
        path = env.desktop;
        break;
    case ShellFolder::CommonDesktop:
        return env.commonDesktop;   // empty where the system has none
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        throw SetupError(QStringLiteral("Could not determine folder path"));
    if (create && !SafeFolder::open(path, true).isOpen())
        throw SetupError(QStringLiteral("Could not determine folder path"));
    return path;
}

QStringList ListSubfolders(const QString &folder)
{
    const QDir dir(folder);
    QStringList result;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            result << name;
    }
    return result;
}

} // namespace velmar::setup
