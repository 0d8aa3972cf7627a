// Start-up bench, run by hand (never by the tests). One run is one start, up to
// the first paint of the main window, then the process ends:
//
//   velmar_startup_bench bare           QApplication and a plain QMainWindow of
//                                       the main window's size, shown and painted
//   velmar_startup_bench prepare DIR [--large-settings]
//                                       makes DIR a program folder for the runs
//                                       below: the data files from beside this
//                                       program and a custom.ini with the splash
//                                       switched off (the splash waits half a
//                                       second on purpose, which would hide
//                                       everything else); with --large-settings
//                                       the custom.ini also holds 870 kB of
//                                       sections the start does not read (a
//                                       file grown over years of use)
//   velmar_startup_bench velmar DIR     Velmar's own start in DIR: the
//                                       single-instance guard, the registrations,
//                                       the settings, the main window with its
//                                       menus, tray and glyphs
//   velmar_startup_bench velmar DIR -v  the same, printing the time of each step
//   velmar_startup_bench compare DIR [STARTS] [--instructions]
//                                       Velmar's start against the plain Qt
//                                       program's (velmar_startup_plain, beside
//                                       this one), STARTS times each (40 unless
//                                       given), interleaved: the wall time from
//                                       the spawn of the process to its first
//                                       paint and the processor time it used
//                                       by then, median and quartiles, the
//                                       page faults it took by then (served
//                                       from memory; steady from start to
//                                       start), median, and the ratios. With
//                                       --instructions also the
//                                       instructions each executes up to its
//                                       first paint, loading included, counted
//                                       by valgrind's callgrind (three runs
//                                       each, the median).
//
// The fair peer is not the bare run (it shares Velmar's binary and libraries,
// and draws no text) but velmar_startup_plain, a plain Qt program linked with
// Qt alone that shows a window like Velmar's and loads the same Qt libraries
// (startup_plain.cpp).
//
// Prepare the folder once, in a run of its own: a settings file written a moment
// before is read again at each look-up (it may still be changing), which a real
// start never sees. Then compare, pinned to one core, for example
//   velmar_startup_bench prepare /tmp/vs
//   taskset -c 7 velmar_startup_bench compare /tmp/vs 40 --instructions
// (scripts/startup-bench builds the shipped program and does this). With the
// environment variable VELMAR_BENCH_SCREENSHOT set to a file name, the velmar
// run saves a picture of the window as it came up, to compare one build with
// another.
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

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

int prepare(int argc, char **argv, const char *folder, bool largeSettings)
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
    // Sections of ten keys each that no window reads at the start, up to 870 kB.
    for (int section = 0; largeSettings && ini.size() < 870 * 1000; ++section) {
        QByteArray block = "\n[Bench Entry " + QByteArray::number(section) + "]\n";
        for (int key = 0; key < 10; ++key)
            block += "Key" + QByteArray::number(key) + '=' + QByteArray::number(section * 10 + key) +
                     ".125 unit text of entry " + QByteArray::number(section) + '\n';
        ini.write(block);
    }
    return 0;
}

int runVelmar(int argc, char **argv, const char *folder, bool verbose)
{
    QElapsedTimer clock;
    clock.start();
    // As the program's main does.
    velmar::keepFreedMemory();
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

// ---- compare ------------------------------------------------------------------------

long long monotonicNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Runs `args` to its end with its standard output read; false when it could
// not be started or did not end normally with 0.
bool runProcess(const std::vector<std::string> &args, std::string &output, bool quiet = false)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Milliseconds from the spawn of the process to its first paint; negative when
// the run failed. `cpuMs` receives the processor time the process had used by
// then (user and system): on a busy machine it counts what the start costs
// without the time spent waiting for a processor; `faults` the page faults it
// had taken (served from memory), which stay the same from start to start.
double timeStart(const std::vector<std::string> &args, double *cpuMs, double *faults)
{
    std::string output;
    const long long spawned = monotonicNanoseconds();
    if (!runProcess(args, output))
        return -1;
    const std::size_t at = output.find("first paint ");
    if (at == std::string::npos)
        return -1;
    char *end = nullptr;
    const long long painted = std::strtoll(output.c_str() + at + 12, &end, 10);
    *cpuMs = double(std::strtoll(end, &end, 10)) / 1e6;
    *faults = double(std::strtoll(end, nullptr, 10));
    return double(painted - spawned) / 1e6;
}

// Instructions up to the first paint, counted by callgrind; negative when
// valgrind is missing or the run failed.
double countInstructions(const std::vector<std::string> &args)
{
    QTemporaryDir dir;
    const std::string out = (dir.path() + QStringLiteral("/callgrind.out")).toStdString();
    std::vector<std::string> run = {"/usr/bin/valgrind", "--tool=callgrind", "--dump-before=velmar_first_paint_reached",
                                    "--callgrind-out-file=" + out};
    run.insert(run.end(), args.begin(), args.end());
    std::string output;
    if (access(run[0].c_str(), X_OK) != 0 || !runProcess(run, output, true))
        return -1;
    // The first dump, made as the first paint is reached, counts everything before it.
    QFile dump(QString::fromStdString(out + ".1"));
    if (!dump.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : dump.readAll().split('\n'))
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    return -1;
}

struct Spread {
    double median = 0;
    double low = 0;   // first quartile
    double high = 0;  // third quartile
};

Spread spreadOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * double(v.size() - 1) + 0.5)]; };
    return v.empty() ? Spread{} : Spread{at(0.5), at(0.25), at(0.75)};
}

int compare(int argc, char **argv, const char *folder, int starts, bool instructions)
{
    QCoreApplication app(argc, argv);
    const std::string bin = QCoreApplication::applicationDirPath().toStdString();
    const std::string dir = QDir(QString::fromLocal8Bit(folder)).absolutePath().toStdString();
    if (!QFile::exists(QString::fromStdString(dir + "/custom.ini"))) {
        std::fprintf(stderr, "%s is not prepared: run velmar_startup_bench prepare %s first\n", folder, folder);
        return 1;
    }
    const std::vector<std::string> plain = {bin + "/velmar_startup_plain"};
    const std::vector<std::string> velmar = {QCoreApplication::applicationFilePath().toStdString(), "velmar", dir};
    setenv("VELMAR_BENCH_REPORT", "1", 1);
    // One start of each first, unmeasured: the files come into the page cache.
    double cpu = 0;
    double faults = 0;
    timeStart(plain, &cpu, &faults);
    timeStart(velmar, &cpu, &faults);
    std::vector<double> plainTimes;
    std::vector<double> velmarTimes;
    std::vector<double> plainCpu;
    std::vector<double> velmarCpu;
    std::vector<double> plainFaults;
    std::vector<double> velmarFaults;
    for (int i = 0; i < starts; ++i) {
        // Interleaved, each going first every other time.
        for (int k = 0; k < 2; ++k) {
            const bool isPlain = (i + k) % 2 == 0;
            const double ms = timeStart(isPlain ? plain : velmar, &cpu, &faults);
            if (ms < 0) {
                std::fprintf(stderr, "a %s start failed\n", isPlain ? "plain" : "velmar");
                return 1;
            }
            (isPlain ? plainTimes : velmarTimes).push_back(ms);
            (isPlain ? plainCpu : velmarCpu).push_back(cpu);
            (isPlain ? plainFaults : velmarFaults).push_back(faults);
        }
    }
    unsetenv("VELMAR_BENCH_REPORT");
    const auto show = [](const char *what, const std::vector<double> &plainMs, const std::vector<double> &velmarMs) {
        const Spread p = spreadOf(plainMs);
        const Spread v = spreadOf(velmarMs);
        std::printf("%s (ms, median [quartiles])\n", what);
        std::printf("  plain Qt program  %7.2f  [%.2f, %.2f]\n", p.median, p.low, p.high);
        std::printf("  Velmar            %7.2f  [%.2f, %.2f]\n", v.median, v.low, v.high);
        std::printf("  ratio             %7.3f\n", v.median / p.median);
    };
    std::printf("%d interleaved starts each\n", starts);
    show("wall time from spawn to first paint", plainTimes, velmarTimes);
    show("processor time to the first paint, user and system", plainCpu, velmarCpu);
    const double pf = spreadOf(plainFaults).median;
    const double vf = spreadOf(velmarFaults).median;
    std::printf("page faults to the first paint (served from memory, median)\n");
    std::printf("  plain Qt program  %7.0f\n", pf);
    std::printf("  Velmar            %7.0f\n", vf);
    std::printf("  ratio             %7.3f\n", vf / pf);
    if (!instructions)
        return 0;
    std::vector<double> plainCounts;
    std::vector<double> velmarCounts;
    for (int i = 0; i < 3; ++i) {
        plainCounts.push_back(countInstructions(plain));
        velmarCounts.push_back(countInstructions(velmar));
    }
    const double pi = spreadOf(plainCounts).median;
    const double vi = spreadOf(velmarCounts).median;
    if (pi <= 0 || vi <= 0) {
        std::fprintf(stderr, "callgrind could not count (is valgrind installed?)\n");
        return 1;
    }
    std::printf("instructions to the first paint, loading included (callgrind, median of 3)\n");
    std::printf("  plain Qt program  %7.2f M\n", pi / 1e6);
    std::printf("  Velmar            %7.2f M\n", vi / 1e6);
    std::printf("  ratio             %7.3f\n", vi / pi);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "bare") == 0)
        return runBare(argc, argv);
    if (std::strcmp(mode, "prepare") == 0 && argc > 2)
        return prepare(argc, argv, argv[2], argc > 3 && std::strcmp(argv[3], "--large-settings") == 0);
    if (std::strcmp(mode, "velmar") == 0 && argc > 2)
        return runVelmar(argc, argv, argv[2], argc > 3 && std::strcmp(argv[3], "-v") == 0);
    if (std::strcmp(mode, "compare") == 0 && argc > 2) {
        int starts = 40;
        bool instructions = false;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--instructions") == 0)
                instructions = true;
            else
                starts = std::max(1, std::atoi(argv[i]));
        }
        return compare(argc, argv, argv[2], starts, instructions);
    }
    std::fprintf(stderr, "usage: velmar_startup_bench bare | prepare DIR [--large-settings] | velmar DIR [-v] |"
                         " compare DIR [STARTS] [--instructions]\n");
    return 2;
}
