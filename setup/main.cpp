// setup: installs Velmar from the distribution folder (the current folder).
#include "setup/setup_app.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmar Setup"));
    velmar::setup::SetupApp setup(velmar::setup::SetupEnvironment::fromSystem(), QDir::currentPath(),
                                  QApplication::applicationDirPath());
    setup.start();
    if (setup.terminated)
        return setup.exitCode;
    return QApplication::exec();
}
