#include "platform/tray_icon.h"

#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace velmar {

namespace {

QIcon emptyPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

} // namespace

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_emptyIcon(emptyPicture())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TrayIcon::nextFrame);
}

TrayIcon::~TrayIcon()
{
    if (m_system)
        m_system->hide();
}

bool TrayIcon::systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::ensureSystemIcon()
{
    if (m_system || !systemTrayAvailable())
        return;
    m_system = new QSystemTrayIcon(this);
    if (m_menu)
        m_system->setContextMenu(m_menu);
    connect(m_system, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger: handleActivation(Activation::Click); break;
        case QSystemTrayIcon::DoubleClick: handleActivation(Activation::DoubleClick); break;
        case QSystemTrayIcon::Context: handleActivation(Activation::Context); break;
        case QSystemTrayIcon::MiddleClick: handleActivation(Activation::MiddleClick); break;
        case QSystemTrayIcon::Unknown: break;
        }
    });
}

void TrayIcon::setIcon(const QIcon &icon)
{
    m_icon = icon;
    refresh();
}

void TrayIcon::setDisabledIcon(const QIcon &icon)
{
    m_disabledIcon = icon;
    refresh();
}

void TrayIcon::setHint(const QString &hint)
{
    m_hint = hint;
    refresh();
}

void TrayIcon::setPopupMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_system)
        m_system->setContextMenu(menu);
}

void TrayIcon::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        ensureSystemIcon();
    startOrStopAnimation();
}

void TrayIcon::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    startOrStopAnimation();
}

bool TrayIcon::isAnimating() const
{
    return m_active && m_state == State::Animated;
}

void TrayIcon::startOrStopAnimation()
{
    if (isAnimating()) {
        m_timer->start();
        showFrame(0);
    } else {
        m_timer->stop();
        m_frameIndex = -1;
        refresh();
    }
}

void TrayIcon::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    m_timer->setInterval(milliseconds);
}

void TrayIcon::clearFrames()
{
    m_frames.clear();
}

void TrayIcon::addFrame(const QString &name)
{
    m_frames.append(name);
}

void TrayIcon::nextFrame()
{
    if (!isAnimating())
        return;
    int next = m_frameIndex + 1;
    if (next >= m_frames.size())
        next = 0;
    showFrame(next);
}

void TrayIcon::showFrame(int index)
{
    m_frameIndex = index;
    refresh();
    emit frameChanged(index);
}

QIcon TrayIcon::currentIcon() const
{
    switch (m_state) {
    case State::Disabled: return m_disabledIcon;
    case State::Enabled: return m_icon;
    case State::Animated: break;
    }
    if (m_frameIndex < 0)
        return m_icon;
    if (m_frameIndex >= m_frames.size())
        return m_emptyIcon;
    QIcon frame;
    if (m_frameSource)
        frame = m_frameSource(m_frames.at(m_frameIndex).toUpper());
    return frame.isNull() ? m_emptyIcon : frame;
}

void TrayIcon::refresh()
{
    if (!m_system)
        return;
    m_system->setToolTip(m_hint);
    const QIcon picture = currentIcon();
    m_system->setIcon(picture.isNull() ? m_emptyIcon : picture);
    m_system->setVisible(m_active);
}

void TrayIcon::handleActivation(Activation activation)
{
    switch (activation) {
    case Activation::Click:
        m_lastButton = MouseButton::Left;
        emit clicked();
        break;
    case Activation::DoubleClick:
        m_lastButton = MouseButton::Left;
        emit doubleClicked();
        break;
    case Activation::Context:
        m_lastButton = MouseButton::Right;
        break;
    case Activation::MiddleClick:
        m_lastButton = MouseButton::Middle;
        emit clicked();
        break;
    }
}

void TrayIcon::setMainWindow(QWidget *window)
{
    if (m_mainWindow)
        m_mainWindow->removeEventFilter(this);
    m_mainWindow = window;
    if (window)
        window->installEventFilter(this);
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow && event->type() == QEvent::WindowStateChange && m_active
        && m_mainWindow->isMinimized()) {
        // Minimising while the icon is shown hides the program into the
        // notification area; hidden after the state change has been handled.
        QPointer<QWidget> window = m_mainWindow;
        QTimer::singleShot(0, this, [window] {
            if (window && window->isMinimized())
                window->hide();
        });
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::showApplication()
{
    if (!m_mainWindow)
        return;
    if (m_mainWindow->isMinimized())
        m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

} // namespace velmar
