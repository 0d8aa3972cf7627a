#pragma once
// Test helpers for the navigation windows: a script of steps run inside nested
// modal windows, a fixture with the real main window, and a stand-in window for
// the module table's rows whose windows belong to other libraries.

#include "app/goto_dialog_modules.h"
#include "app/main_window.h"
#include "app/misc_select_registration.h"

#include "conversion/conversion_registration.h"

#include "core/global.h"
#include "core/globals_guard_testing.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/service_doubles.h"
#include "core/settings.h"
#include "core/window_geometry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace velmar::testing {

// The Go to row listed under `name`, found by name as the user finds it: rows
// move whenever a window is added. Fails the test and gives -1 when Go to has
// no such row.
inline int goToRowOf(const char *name)
{
    const auto rows = goToRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (QString::fromUtf8(rows[i].name) == QString::fromUtf8(name))
            return int(i);
    ADD_FAILURE() << "Go to has no row \"" << name << "\"";
    return -1;
}

// Runs each step when the topmost modal window carries the step's form name and
// is visible, so a test can drive windows that open modally inside each other.
// A step that does not come within five seconds closes the windows instead, so a
// failing test never hangs.
class ModalScript : public QObject {
public:
    ModalScript()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::tick);
        m_timer.start();
        m_clock.start();
    }
    ~ModalScript() override
    {
        EXPECT_TRUE(m_steps.empty()) << "steps left: " << m_steps.size() << ", next for "
                                     << (m_steps.empty() ? "" : m_steps.front().form.toStdString());
    }

    ModalScript &then(const QString &form, std::function<void(QDialog *)> action)
    {
        m_steps.push_back({form, std::move(action)});
        return *this;
    }
    bool finished() const { return m_steps.empty(); }

private:
    struct Step {
        QString form;
        std::function<void(QDialog *)> action;
    };
    void tick()
    {
        if (m_steps.empty() || m_starting)
            return;
        auto *top = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (top && top->isVisible() && top->objectName() == m_steps.front().form) {
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            m_clock.restart();
            // An action may open further modal windows, whose steps run inside it:
            // it runs from a timer of its own, so this one goes on ticking.
            QPointer<QDialog> window = top;
            m_starting = true;
            QTimer::singleShot(0, this, [this, window, action = std::move(step.action)] {
                m_starting = false;
                if (window)
                    action(window);
                m_clock.restart();
            });
            return;
        }
        if (m_clock.elapsed() > 5000) {
            QWidget *modal = QApplication::activeModalWidget();
            ADD_FAILURE() << "no modal window " << m_steps.front().form.toStdString() << "; the top one is "
                          << (modal ? modal->objectName().toStdString() : std::string("none"))
                          << (modal && !modal->isVisible() ? " (hidden)" : "");
            m_steps.clear();
            for (int i = 0; i < 20; ++i) {
                if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    w->reject();
            }
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_starting = false;   // an action is about to run
    std::deque<Step> m_steps;
};

// A stand-in for a window of another library. Like the real one it reads its
// geometry keys when it is created (a window of no size would never show).
class StandInWindow : public QDialog {
public:
    StandInWindow(QWidget *owner, const char *className)
        : QDialog(owner)
    {
        const ModuleEntry *entry = className ? findModule(QLatin1String(className)) : nullptr;
        if (entry && entry->geometryPrefix)
            readWindowGeometry(QLatin1String(entry->geometryPrefix));
        resize(300, 200);
    }
};

// The program's folders in a temporary folder, the real main window, and the
// conversion and navigation windows registered.
class NavigationTest : public ::testing::Test {
protected:
    GlobalsGuard globals;
    QTemporaryDir dir;
    ServiceDoubles doubles;
    std::unique_ptr<TClassListMain> main;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setFileLocations(dir.path(), dir.path());
        readCentralSettings();
        HideUnusedForms = true;
        CenterAll = false;
        HotButtons = false;
        HotButtonBusy = false;
        DecimalPlaces = 15;
        ThousandsSeparator = false;
        MiscSwitch = false;
        CalcFromMisc1 = CalcFromMisc2 = false;
        FindCategory = 0;
        GoToModule = -1;
        const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        QFile::copy(bin + QStringLiteral("CHEMICAL.ttf"), dir.filePath(QStringLiteral("CHEMICAL.ttf")));
        QFile::copy(bin + QStringLiteral("FindDlg.sto"), dir.filePath(QStringLiteral("FindDlg.sto")));
        clearRegistrations();
        registerConversionWindows();
        registerMenuWindows();
    }
    void TearDown() override
    {
        hooks().clear();
        main.reset();
        clearRegistrations();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TClassListMain &openMain()
    {
        main = std::make_unique<TClassListMain>(dir.path());
        main->show();
        QCoreApplication::processEvents();
        return *main;
    }
    static QPushButton *button(QWidget *window, const char *name)
    {
        auto *b = window->findChild<QPushButton *>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    // Registers a stand-in for `className` that runs `onShow` once it is shown
    // and then closes (unless `onShow` closed it).
    static void standIn(const char *className, std::function<void(QDialog *)> onShow = {})
    {
        const ModuleEntry *entry = findModule(QLatin1String(className));
        ASSERT_TRUE(entry) << className;
        hooks()[QLatin1String(entry->formName)] = std::move(onShow);
        // What the real window's creation would read.
        if (entry->geometryPrefix)
            readWindowGeometry(QLatin1String(entry->geometryPrefix));
        registerWindow(QLatin1String(className), [](QWidget *owner) -> QDialog * {
            auto *w = new StandInWindow(owner, nullptr);
            QTimer::singleShot(0, w, [w] {
                const auto &hook = hooks()[w->objectName()];
                if (hook)
                    hook(w);
                if (w->isVisible())
                    w->reject();
            });
            return w;
        });
    }
    static std::map<QString, std::function<void(QDialog *)>> &hooks()
    {
        static std::map<QString, std::function<void(QDialog *)>> h;
        return h;
    }
};

} // namespace velmar::testing
