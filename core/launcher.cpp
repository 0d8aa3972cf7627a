#include "core/launcher.h"

#include "core/global.h"
#include "core/window_geometry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <map>

namespace velmar {

namespace {

std::map<QString, QPointer<QWidget>> &forms()
{
    static std::map<QString, QPointer<QWidget>> f;
    return f;
}

ApplicationEnder &ender()
{
    static ApplicationEnder e;
    return e;
}

const ModuleEntry *entryOfWindow(const QWidget *window)
{
    if (!window)
        return nullptr;
    const QString name = window->objectName();
    for (const ModuleEntry &m : moduleTable()) {
        if (name == QLatin1String(m.formName))
            return &m;
    }
    return nullptr;
}

// Marks a window that is closing for good, so that no opener shows it again on
// the way out of its launcher.
const char *const ClosingProperty = "velmarClosing";

void closeWindow(QWidget *window)
{
    if (!window)
        return;
    window->setProperty(ClosingProperty, true);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

} // namespace

QWidget *formVariable(const QString &formName)
{
    const auto it = forms().find(formName);
    return it == forms().end() ? nullptr : it->second.data();
}

void setFormVariable(const QString &formName, QWidget *window)
{
    forms()[formName] = window;
}

QWidget *mainWindow()
{
    return formVariable(QStringLiteral("ClassListMain"));
}

int runModal(QDialog *window)
{
    if (!window)
        return QDialog::Rejected;
    QPointer<QDialog> guard = window;
    window->setResult(0);
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    int result = QDialog::Rejected;
    const auto finished = QObject::connect(window, &QDialog::finished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    const auto destroyed = QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec(QEventLoop::DialogExec);
    QObject::disconnect(finished);
    QObject::disconnect(destroyed);
    return guard ? result : QDialog::Rejected;
}

int launchWindow(QWidget *opener, const QString &className)
{
    LaunchSteps steps;
    steps.hide = opener;
    return launchWindow(opener, className, std::move(steps));
}

int launchWindow(QWidget *opener, const QString &className, LaunchSteps steps)
{
    const ModuleEntry *entry = findModule(className);
    if (!entry || !entry->factory)
        return -1;
    QPointer<QWidget> hidden = HideUnusedForms ? steps.hide : nullptr;
    if (steps.hideBeforeCreate && hidden)
        hidden->hide();

    QPointer<QDialog> window = createWindow(className, opener);
    if (!window) {
        if (hidden)
            hidden->show();
        return -1;
    }
    if (steps.beforeShow)
        steps.beforeShow(window);
    if (!steps.hideBeforeCreate && hidden)
        hidden->hide();
    if (steps.place && entry->geometryPrefix) {
        const QString prefix = QString::fromLatin1(entry->geometryPrefix);
        const GeometryPrefix *row = findGeometryPrefix(prefix);
        if (row && row->topLeftOnly)
            placeSmallWindow(window, prefix);
        else
            placeWindow(window, prefix);
    }

    const int result = window ? runModal(window) : QDialog::Rejected;
    if (window)
        window->deleteLater();
    // A menu window that Home has just closed stays closed.
    if (hidden && !hidden->property(ClosingProperty).toBool())
        hidden->show();
    if (steps.afterClose)
        steps.afterClose();
    return result;
}

int launchFromMenu(QWidget *menuWindow, const QString &className)
{
    LaunchSteps steps;
    steps.hide = menuWindow;
    return launchWindow(menuWindow, className, std::move(steps));
}

void goHome(QDialog *window, MenuWindow menu)
{
    QPointer<QWidget> menuWindow;
    if (menu == MenuWindow::Misc1)
        menuWindow = formVariable(QStringLiteral("MiscSelect"));
    else if (menu == MenuWindow::Misc2)
        menuWindow = formVariable(QStringLiteral("MiscSelect2"));
    closeWindow(window);
    closeWindow(menuWindow);
}

void goHome(QDialog *window)
{
    const ModuleEntry *entry = entryOfWindow(window);
    goHome(window, entry ? entry->menu : MenuWindow::None);
}

void exitProgram(QDialog *window, ExitVariant variant, const std::function<void()> &saveGeometry)
{
    QPointer<QWidget> main = mainWindow();
    switch (variant) {
    case ExitVariant::None:
    case ExitVariant::EndAtOnce:
        break;
    case ExitVariant::SaveGeometryCloseBoth:
        if (saveGeometry)
            saveGeometry();
        [[fallthrough]];
    case ExitVariant::CloseBoth:
        closeWindow(window);
        if (main)
            main->close();
        break;
    case ExitVariant::CloseMainThenEnd:
        if (main)
            main->close();
        break;
    }
    endApplication();
}

void exitProgram(QDialog *window)
{
    const ModuleEntry *entry = entryOfWindow(window);
    if (!entry) {
        exitProgram(window, ExitVariant::EndAtOnce);
        return;
    }
    QPointer<QDialog> guard(window);
    auto save = [guard, entry] {
        if (!guard || !entry->geometryPrefix)
            return;
        if (auto *keeper = guard->findChild<GeometryKeeper *>(QString(), Qt::FindDirectChildrenOnly))
            keeper->save();
        else
            saveWindowGeometry(guard, QString::fromLatin1(entry->geometryPrefix));
    };
    exitProgram(window, entry->exitVariant, save);
}

void endApplication()
{
    if (ender())
        ender()();
    else
        QCoreApplication::exit(0);
}

void setApplicationEnder(ApplicationEnder e)
{
    ender() = std::move(e);
}

} // namespace velmar
