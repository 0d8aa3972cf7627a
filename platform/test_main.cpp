// main() shared by every test executable: an offscreen QApplication, so window
// tests run without a display, then GoogleTest. Built without
// VELMAR_TEST_WIDGETS it is the main() of the test programs of libraries
// without widgets: a QCoreApplication, so they do not link Qt Widgets.
#ifdef VELMAR_TEST_WIDGETS
#include "platform/enter_presses_button.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#else
#include <QCoreApplication>
#endif
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <utility>

namespace {

// The tests read and write numbers with "." whatever the user's locale
// (the application took the C library's from the environment): the C locale,
// with its digits grouped ("1,000") as the system's C locale has them. A
// test of another locale's numbers or dates sets that locale itself.
QLocale testsLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c;
}

// Each test starts in that locale, whatever the test before it left behind
// (a fixture that sets a locale and "restores" another).
class LocaleAtEveryStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { QLocale::setDefault(testsLocale()); }
};

#ifdef VELMAR_TEST_WIDGETS
// A modal window that nothing closes keeps its test waiting, and the suite
// with it, until the suite's time limit. A modal window that stays on top while
// the program sits idle (its event loop waiting for events, no test code
// running inside it) for StuckAfter is one that nothing will close: the test
// fails at once, naming the window, and the window is closed so the test goes
// on. A test driving a window, or waiting on something of its own, keeps the
// loop busy and is left alone.
class StuckModalWatch : public QObject {
public:
    static constexpr int StuckAfter = 2000;   // ms

    StuckModalWatch()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { m_waited = true; });
        connect(&m_timer, &QTimer::timeout, this, &StuckModalWatch::tick);
        m_timer.start(100);
    }

private:
    void tick()
    {
        QWidget *top = QApplication::activeModalWidget();
        const bool waited = std::exchange(m_waited, false);
        if (!top || !top->isVisible()) {
            m_top = nullptr;
            return;
        }
        if (top != m_top || !waited) {
            m_top = top;
            m_idle.restart();
            return;
        }
        if (m_idle.elapsed() < StuckAfter)
            return;
        QString text;
        if (auto *box = qobject_cast<QMessageBox *>(top))
            text = QStringLiteral(" saying \"") + box->text().left(200) + QLatin1Char('"');
        const QString seconds = QString::number(m_idle.elapsed() / 1000.0, 'f', 1);
        ADD_FAILURE() << "a modal window that the test does not expect waited " << seconds.toStdString()
                      << " s with nothing to close it: " << top->metaObject()->className() << " \""
                      << top->objectName().toStdString() << "\" titled \"" << top->windowTitle().toStdString()
                      << "\"" << text.toStdString() << " (closed)";
        m_idle.restart();
        if (auto *dialog = qobject_cast<QDialog *>(top))
            dialog->done(QDialog::Rejected);
        if (top->isVisible())
            top->hide();
    }

    QTimer m_timer;
    QPointer<QWidget> m_top;
    QElapsedTimer m_idle;
    bool m_waited = false;
};
#endif

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop's scaling, font resolution, style and platform theme would
    // change the sizes and looks the window tests check.
    for (const char *setting : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(setting);
    // Pictures of the windows at another scale: VELMAR_TEST_SCALE_FACTOR=2.
    if (const QByteArray scale = qgetenv("VELMAR_TEST_SCALE_FACTOR"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
#ifdef VELMAR_TEST_WIDGETS
    QApplication app(argc, argv);
    velmar::installEnterPressesFocusedButton(app);   // as the program's main() does
    StuckModalWatch stuckModalWatch;
#else
    QCoreApplication app(argc, argv);
#endif
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(testsLocale());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LocaleAtEveryStart);
    return RUN_ALL_TESTS();
}
