#pragma once
// For the start-up benches (startup_bench.cpp, and startup_plain.cpp, which
// links Qt alone): ends the event loop after the watched window's first paint
// has been handled. At that moment it calls velmar_first_paint_reached(), a
// mark for valgrind (--dump-before=velmar_first_paint_reached counts the
// instructions of the process up to there), and with the environment variable
// VELMAR_BENCH_REPORT set it prints "first paint <ns> <ns> <faults>" on
// standard output: the monotonic clock and the processor time the process has
// used, in nanoseconds, and the page faults it has taken (those served from
// memory, without a read), for the bench's timing of whole starts.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

extern "C" [[gnu::noinline]] inline void velmar_first_paint_reached()
{
    asm volatile("");
}

namespace velmar {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Leave the event loop once this paint (and the flush of the backing
            // store) is done; exit() closes no window, so no close handler runs.
            QTimer::singleShot(0, qApp, [] {
                velmar_first_paint_reached();
                if (std::getenv("VELMAR_BENCH_REPORT")) {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    timespec used{};
                    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    std::printf("first paint %lld %lld %ld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec,
                                usage.ru_minflt);
                    std::fflush(stdout);
                }
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace velmar
