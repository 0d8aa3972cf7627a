/*
 * Opens the pop-up calculator through a factory registered at run time, so nothing here names a
 * concrete window class. Both public launchers pass through launch(), which sizes, colours and
 * places the window before showing it. It is then shown modally with the main window left hidden,
 * modelessly beside it, or modally with the main window shown again afterwards. Until a factory is
 * set, launching does nothing.
 */
#include "core/calculator_launch.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_colors.h"

#include "platform/elastic_form.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace velmar {

namespace {

// The function-local static is built on first use, so registration works even during static
// initialisation; the setter assigns through the returned reference.
PopupCalculatorFactory &factory()
{
    static PopupCalculatorFactory f;
    return f;
}

CalculatorAboutBox &aboutBox()
{
    static CalculatorAboutBox f;
    return f;
}

// Ends a local event loop when the watched window hides.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *window, QEventLoop *loop)
        : QObject(window)
        , m_loop(loop)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Closing a widget normally only hides it, so waiting for destroyed alone could leave the
        // loop running. Returning false lets the window still handle the event.
        if (event->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop *m_loop;
};

// Shows the window modally and releases it when it has closed.
void showModalAndRelease(QPointer<QWidget> window)
{
    if (!window)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window.data())) {
        runModal(dialog);
    } else {
        window->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        new HideWatcher(window, &loop);
        window->show();
        // A window hidden again during show() has already called quit(), which has no effect
        // before exec(); entering the loop then could block forever.
        if (window->isVisible())
            loop.exec();
    }
    // The QPointer is null if the window was destroyed while shown, which avoids a second
    // deletion.
    if (window)
        window->deleteLater();
}

QSize screenSizeFor(QWidget *window)
{
    QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

void launch(QWidget *mainWindow, CalculatorLaunchFlags flags,
            const std::function<void(QWidget *)> &beforeShow = {})
{
    if (flags.calculatorCreated || !factory())
        return;
    PopupCalculator *calculator = factory()(mainWindow);
    if (!calculator || !calculator->window())
        return;
    QPointer<QWidget> window = calculator->window();

    // The width follows the tape; the scaling then starts from that size.
    ElasticForm *scaling = calculator->elasticForm();
    // Scaling is suspended so the resize to the tape is not treated as a change of scale; the new
    // size becomes the design size before scaling resumes.
    if (scaling)
        scaling->suspend();
    if (QWidget *tape = calculator->tape())
        window->resize(calculatorWidthForTape(tape->x(), tape->width(), ShowTape), window->height());
    if (scaling) {
        scaling->setDesignSizeFromCurrent();
        scaling->resume();
    }

    setBackgroundColor(calculator->keyPanel(), CalculatorBack);
    setFieldColors(calculator->tape(), CalcTapeBack, CalcTapeText);
    setFieldColors(calculator->display(), DisplayBack, DisplayText);

    const QRect place = calculatorPlacement(calculator->savedGeometry(), screenSizeFor(mainWindow), CenterAll);
    if (scaling)
        scaling->setInitialGeometry(place);
    else
        window->setGeometry(place);

    flags.calculatorOpen = true;
    if (beforeShow)
        beforeShow(window);

    // Tested before PersistentCalculator, so a tray launch over a hidden main window is modal even
    // when that setting is on.
    if (flags.calcFromTray && mainWindow && !mainWindow->isVisible()) {
        showModalAndRelease(window);
        flags.calcFromTray = false;
        return;
    }
    if (PersistentCalculator) {
        // Beside the main window; the calculator releases itself when closed.
        window->show();
        return;
    }
    if (HideUnusedForms && mainWindow)
        mainWindow->hide();
    showModalAndRelease(window);
    if (mainWindow)
        mainWindow->show();
}

} // namespace

void setPopupCalculatorFactory(PopupCalculatorFactory f)
{
    factory() = std::move(f);
}

bool hasPopupCalculatorFactory()
{
    return bool(factory());
}

int calculatorWidthForTape(int tapeLeft, int tapeWidth, bool showTape)
{
    // With the tape at 200 and 150 wide, the width is 366; without it, 209.
    return showTape ? tapeLeft + tapeWidth + 16 : tapeLeft + 9;
}

QRect calculatorPlacement(const QRect &saved, const QSize &screen, bool centre)
{
    if (!centre)
        return saved;
    // A saved 300 x 400 window on a 1920 x 1080 screen goes to (810, 340); the saved position is
    // ignored.
    return QRect((screen.width() - saved.width()) / 2, (screen.height() - saved.height()) / 2, saved.width(),
                 saved.height());
}

void launchCalculator(QWidget *mainWindow, CalculatorLaunchFlags flags)
{
    launch(mainWindow, flags);
}

void launchCalculatorFromTray(QWidget *mainWindow, CalculatorLaunchFlags flags,
                              const std::function<void(QWidget *)> &tellCalculator)
{
    flags.calcFromTray = true;
    launch(mainWindow, flags, tellCalculator);
    flags.calcFromTray = false;
}

void setCalculatorAboutBox(CalculatorAboutBox show)
{
    aboutBox() = std::move(show);
}

void showCalculatorAboutBox(QWidget *calculator, QWidget *equalsKey)
{
    if (aboutBox())
        aboutBox()(calculator, equalsKey);
}

} // namespace velmar
