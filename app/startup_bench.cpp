// Start-up bench, run by hand (never by the tests). One run is one start, up to
// the first paint of the main window, then the process ends:
//
//   velmar_startup_bench bare           QApplication and a plain QMainWindow of
//                                       the main window's size, shown and painted
//   velmar_startup_bench prepare DIR    makes DIR a program folder for the runs
//                                       below: the data files from beside this
//                                       program and a custom.ini with the splash
//                                       switched off (the splash waits half a
//                                       second on purpose, which would hide
//                                       everything else)
//   velmar_startup_bench velmar DIR     Velmar's own start in DIR: the
//                                       single-instance guard, the registrations,
//                                       the settings, the main window with its
//                                       menus, tray and glyphs
//   velmar_startup_bench velmar DIR -v  the same, printing the time of each step
//
// The fair peer is not the bare run (it shares Velmar's binary and libraries,
// and draws no text) but velmar_startup_plain, a plain Qt program linked with
// Qt alone that shows a window like Velmar's (startup_plain.cpp).
//
// Prepare the folder once, in a run of its own: a settings file written a moment
// before is read again at each look-up (it may still be changing), which a real
// start never sees. Then time whole processes with an outside timer, pinned to
// one core, for example
//   taskset -c 7 hyperfine -N -w 5 'velmar_startup_plain' 'velmar_startup_bench velmar DIR'
// or count their instructions with valgrind --tool=callgrind. The difference
// between the two is what Velmar adds to Qt's own start. With the environment
// variable VELMAR_BENCH_SCREENSHOT set to a file name, the velmar run saves a
// picture of the window as it came up, to compare one build with another.
#include "app/main_window.h"
#include "app/startup.h"

#include "platform/single_instance.h"

#include "app/first_paint.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

using velmar::FirstPaint;

namespace {


void step(bool verbose, QElapsedTimer &clock, const char *what)
{
    if (verbose)
        std::fprintf(stderr, "%8.2f ms  %s\n", double(clock.nsecsElapsed()) / 1e6, what);
}

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 457);
    FirstPaint done(&window);
    window.show();
    return app.exec();
}

int prepare(int argc, char **argv, const char *folder)
{
    QCoreApplication app(argc, argv);
    if (!QDir().mkpath(QString::fromLocal8Bit(folder)))
        return 1;
    const QDir dir(QString::fromLocal8Bit(folder));
    const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const char *name : {"CHEMICAL.ttf", "FindDlg.sto", "pvelmar.hlp"}) {
        QFile::remove(dir.filePath(QLatin1String(name)));
        if (!QFile::copy(bin + QLatin1String(name), dir.filePath(QLatin1String(name))))
            return 1;
    }
    QFile ini(dir.filePath(QStringLiteral("custom.ini")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    ini.write("[Splash]\nSplashStat=0\n");
    return 0;
}

int runVelmar(int argc, char **argv, const char *folder, bool verbose)
{
    QElapsedTimer clock;
    clock.start();
    // A guard folder of the bench's own, so a running Velmar is left alone.
    QTemporaryDir guardFolder;
    velmar::SingleInstanceGuard guard(guardFolder.path() + QStringLiteral("/guard"));
    try {
        if (guard.claim({}) == velmar::SingleInstanceGuard::Result::HandedOver) {
            std::fprintf(stderr, "another bench run holds the guard\n");
            return 1;
        }
    } catch (const velmar::SingleInstanceError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    step(verbose, clock, "application");

    const QString dir = QDir(QString::fromLocal8Bit(folder)).absolutePath();
    if (!QFile::exists(dir + QStringLiteral("/custom.ini"))) {
        std::fprintf(stderr, "%s is not prepared: run velmar_startup_bench prepare %s first\n", folder, folder);
        return 1;
    }

    velmar::registerAllWindows();
    step(verbose, clock, "registrations");
    std::unique_ptr<velmar::TClassListMain> main = velmar::startVelmar({dir, dir});
    step(verbose, clock, "main window created and shown");
    velmar::bringToFrontOnHandOver(guard, main.get());
    FirstPaint done(main.get());
    const int result = app.exec();
    step(verbose, clock, "first paint");
    // A picture of the window as it came up, to compare one build with another.
    const QString shot = qEnvironmentVariable("VELMAR_BENCH_SCREENSHOT");
    if (!shot.isEmpty())
        main->grab().save(shot);
    main.reset();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "bare") == 0)
        return runBare(argc, argv);
    if (std::strcmp(mode, "prepare") == 0 && argc > 2)
        return prepare(argc, argv, argv[2]);
    if (std::strcmp(mode, "velmar") == 0 && argc > 2)
        return runVelmar(argc, argv, argv[2], argc > 3 && std::strcmp(argv[3], "-v") == 0);
    std::fprintf(stderr, "usage: velmar_startup_bench bare | prepare DIR | velmar DIR [-v]\n");
    return 2;
}
