// Velmar: start-up.
#include "global.h"
#include "settings.h"

#include "file_utils.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmar"));

    velmar::setFileLocations(velmar::executableFolder(), QDir::currentPath());
    velmar::readCentralSettings();

    QMainWindow window;
    window.setObjectName(QStringLiteral("ClassListMain"));
    window.setWindowTitle(QStringLiteral("Velmar"));
    window.resize(640, 457);
    window.show();
    return app.exec();
}
