#pragma once
// The uninstaller ("uninvelm" in the installation folder): asks, then removes
// what setup placed for that installation.

#include "setup/setup_environment.h"

#include <QString>
#include <QStringList>

namespace velmar::setup {

QString uninstallQuestion(const QString &installDir);
// Asked before installed files are removed that may not be the ones setup placed.
QString unverifiedFilesQuestion(const QStringList &paths);
inline const QString RemovedText = QStringLiteral("Velmar has been removed from your system.");
inline const QString NotRemovedText = QStringLiteral("Velmar could not be removed completely. These are still there:");

// Asks through the message service; 0 when removed or declined, 1 when something
// could not be removed.
int runUninstaller(const SetupEnvironment &env, const QString &installDir);

} // namespace velmar::setup
