// Velmar: the program.
#include "main_window.h"
#include "startup.h"

#include "global.h"

#include "file_utils.h"

#include <QApplication>
#include <QDir>
#include <QSystemTrayIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The main window ends the program when it closes; hidden in the tray it must
    // not end when some other window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    velmar::registerAllWindows();
    auto main = velmar::startVelmar({velmar::executableFolder(), QDir::currentPath()});
    // Without a notification area to live in, a minimised start stays reachable
    // on the task bar.
    if (velmar::MinimizeOnStart && !QSystemTrayIcon::isSystemTrayAvailable())
        main->showMinimized();
    const int result = app.exec();
    main.reset();
    return result;
}
