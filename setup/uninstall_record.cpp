#include "setup/uninstall_record.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmar::setup {

QString uninstallRecordPath(const SetupEnvironment &env)
{
    return env.configHome + QStringLiteral("/Velmar/uninstall.ini");
}

UninstallRecord readUninstallRecord(const SetupEnvironment &env)
{
    const IniFile ini(uninstallRecordPath(env));
    auto read = [&](const char *key) { return ini.readString(RecordSection, QString::fromLatin1(key), QString()); };
    UninstallRecord r;
    r.DisplayName = read("DisplayName");
    r.InstallDir = read("InstallDir");
    r.UninstallString = read("UninstallString");
    r.IconName = read("IconName");
    r.ShellDirectory = read("ShellDirectory");
    r.DesktopDirectory = read("DesktopDirectory");
    r.PriorInstallLoc = read("PriorInstallLoc");
    r.PriorUser = read("PriorUser");
    return r;
}

void writeUninstallRecord(const SetupEnvironment &env, const UninstallRecord &r)
{
    const QString path = uninstallRecordPath(env);
    QDir().mkpath(QFileInfo(path).path());
    IniFile ini(path);
    ini.writeString(RecordSection, QStringLiteral("DisplayName"), r.DisplayName);
    ini.writeString(RecordSection, QStringLiteral("InstallDir"), r.InstallDir);
    ini.writeString(RecordSection, QStringLiteral("UninstallString"), r.UninstallString);
    ini.writeString(RecordSection, QStringLiteral("IconName"), r.IconName);
    ini.writeString(RecordSection, QStringLiteral("ShellDirectory"), r.ShellDirectory);
    ini.writeString(RecordSection, QStringLiteral("DesktopDirectory"), r.DesktopDirectory);
    ini.writeString(RecordSection, QStringLiteral("PriorInstallLoc"), r.PriorInstallLoc);
    ini.writeString(RecordSection, QStringLiteral("PriorUser"), r.PriorUser);
}

bool removeUninstallRecord(const SetupEnvironment &env)
{
    const QString path = uninstallRecordPath(env);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    QDir().rmdir(QFileInfo(path).path());   // only when empty
    return true;
}

bool isBareFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace velmar::setup
