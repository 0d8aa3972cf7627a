#include "setup/uninstaller.h"

#include "setup/group_install.h"

#include "platform/message_service.h"

namespace velmar::setup {

QString uninstallQuestion(const QString &installDir)
{
    return QStringLiteral("Do you wish to remove Velmar from %1, with its program group and desktop icon?")
        .arg(installDir);
}

QString unverifiedFilesQuestion(const QStringList &paths)
{
    return QStringLiteral("These files have been changed since Velmar was installed, or setup did not record "
                          "what it installed in them:\n%1\nDo you wish to remove them too?")
        .arg(paths.join(QLatin1Char('\n')));
}

int runUninstaller(const SetupEnvironment &env, const QString &installDir)
{
    const QString title = QStringLiteral("Uninstall Velmar");
    if (!messages().confirm(nullptr, uninstallQuestion(installDir), title))
        return 0;
    const UninstallOutcome outcome = uninstallVelmar(env, installDir, [&](const QStringList &paths) {
        return messages().confirm(nullptr, unverifiedFilesQuestion(paths), title);
    });
    if (!outcome.notRemoved.isEmpty()) {
        messages().warning(nullptr, NotRemovedText + QLatin1Char('\n') + outcome.notRemoved.join(QLatin1Char('\n')),
                           title);
        return 1;
    }
    messages().information(nullptr, RemovedText, title);
    return 0;
}

} // namespace velmar::setup
