// Velmar: the program.
#include "app/main_window.h"
#include "app/startup.h"

#include "core/global.h"

#include "platform/enter_presses_button.h"
#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/single_instance.h"
#include "platform/tray_icon.h"

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char **argv)
{
    velmar::keepFreedMemory();
    // Only one copy runs: a second start hands its command line to the running
    // copy, which comes to the front, and ends before anything is shown.
    velmar::SingleInstanceGuard guard;
    QString guardFailure;
    try {
        if (guard.claim(velmar::SingleInstanceGuard::processCommandLine())
            == velmar::SingleInstanceGuard::Result::HandedOver)
            return 0;
    } catch (const velmar::SingleInstanceError &e) {
        guardFailure = e.message();
    }

    QApplication app(argc, argv);
    if (!guardFailure.isEmpty()) {
        // The start ends with the guard's error, before any window of ours.
        velmar::messages().error(nullptr, guardFailure);
        return 1;
    }
    // The main window ends the program when it closes; hidden in the tray it must
    // not end when some other window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    velmar::installEnterPressesFocusedButton(app);

    velmar::registerAllWindows();
    std::unique_ptr<velmar::TClassListMain> main =
        velmar::startVelmar({velmar::executableFolder(), QDir::currentPath()});

    // A later start brings this copy to the front.
    velmar::bringToFrontOnHandOver(guard, main.get());

    // Without a notification area to live in, a minimised start stays reachable
    // on the task bar.
    if (velmar::MinimizeOnStart && !velmar::TrayIcon::systemTrayAvailable())
        main->showMinimized();
    const int result = app.exec();
    main.reset();
    return result;
}
