#pragma once
// For the start-up benches (startup_bench.cpp, and startup_plain.cpp, which
// links Qt alone): ends the event loop after the watched window's first paint
// has been handled.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace velmar
