#include "setup/uninstall_record.h"

#include "setup/safe_folder.h"

#include "platform/file_utils.h"
#include "platform/ini_file.h"

#include <QFileInfo>

#include <array>

namespace velmar::setup {

QString uninstallRecordPath(const SetupEnvironment &env)
{
    return env.configHome + QStringLiteral("/Velmar/uninstall.ini");
}

namespace {

const QString RecordFileName = QStringLiteral("uninstall.ini");
constexpr qint64 MaxRecordSize = 1 << 20;

// The record's values in the order they are written.
const std::array<std::pair<const char *, QString UninstallRecord::*>, 8> RecordKeys = {{
    {"DisplayName", &UninstallRecord::DisplayName},
    {"InstallDir", &UninstallRecord::InstallDir},
    {"UninstallString", &UninstallRecord::UninstallString},
    {"IconName", &UninstallRecord::IconName},
    {"ShellDirectory", &UninstallRecord::ShellDirectory},
    {"DesktopDirectory", &UninstallRecord::DesktopDirectory},
    {"PriorInstallLoc", &UninstallRecord::PriorInstallLoc},
    {"PriorUser", &UninstallRecord::PriorUser},
}};

// The user's Velmar folder, which the program also keeps the user's own files
// in: made as the program makes it, for the user alone.
SafeFolder recordFolder(const SetupEnvironment &env, bool create)
{
    return SafeFolder::open(QFileInfo(uninstallRecordPath(env)).path(), create, 0700);
}

} // namespace

UninstallRecord parseUninstallRecord(const QByteArray &bytes)
{
    UninstallRecord r;
    QString text = decodeTextBytes(bytes);
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool inRecord = false;
    std::array<bool, RecordKeys.size()> seen{};
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inRecord = line.mid(1, line.size() - 2).trimmed().compare(RecordSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inRecord || line.startsWith(QLatin1Char(';')) || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        for (std::size_t k = 0; k < RecordKeys.size(); ++k) {
            // The first of a key counts, as in any INI file.
            if (!seen[k] && key.compare(QLatin1String(RecordKeys[k].first), Qt::CaseInsensitive) == 0) {
                seen[k] = true;
                r.*RecordKeys[k].second = line.mid(eq + 1).trimmed().left(IniFile::MaxValueLength);
            }
        }
    }
    return r;
}

QByteArray uninstallRecordBytes(const UninstallRecord &r)
{
    QString text = QLatin1Char('[') + RecordSection + QStringLiteral("]\n");
    for (const auto &[key, member] : RecordKeys) {
        // Values are one line each: a line break would start a new key.
        QString value = r.*member;
        value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return text.toUtf8();
}

UninstallRecord readUninstallRecord(const SetupEnvironment &env)
{
    const auto bytes = recordFolder(env, false).readFile(RecordFileName, MaxRecordSize);
    return bytes ? parseUninstallRecord(*bytes) : UninstallRecord();
}

void writeUninstallRecord(const SetupEnvironment &env, const UninstallRecord &r)
{
    if (!recordFolder(env, true).writeFile(RecordFileName, uninstallRecordBytes(r), 0600))
        throw IniWriteError(uninstallRecordPath(env));
}

bool removeUninstallRecord(const SetupEnvironment &env)
{
    const SafeFolder folder = recordFolder(env, false);
    if (!folder.isOpen())
        return folder.error() == FolderError::Missing;
    const EntryKind kind = folder.kind(RecordFileName);
    if (kind != EntryKind::Missing && (kind != EntryKind::File || !folder.remove(RecordFileName)))
        return false;
    // The folder goes when it is left empty.
    const QFileInfo info(folder.path());
    SafeFolder::open(info.path()).removeFolder(info.fileName());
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
