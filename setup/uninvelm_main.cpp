// uninvelm: removes the Velmar installation in its own folder.
#include "setup/uninstaller.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Uninstall Velmar"));
    return velmar::setup::runUninstaller(velmar::setup::SetupEnvironment::fromSystem(),
                                         QApplication::applicationDirPath());
}
