#pragma once
// Icon in the notification area, over QSystemTrayIcon: a still picture or an
// animation of named frames, a hint, a pop-up menu on the right button, clicks
// and double-clicks, and "minimise to tray" for the main window.
//
// The icon keeps its whole state (active, still or animated, frame list, interval,
// current frame) whether or not the desktop offers a notification area; where
// there is none nothing is shown and nothing fails.

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QSystemTrayIcon;
class QTimer;

namespace velmar {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    enum class State { Enabled, Animated, Disabled };
    enum class MouseButton { None, Left, Right, Middle };

    // Looks a frame up by its name in capitals ("ICONA.ICO"); a null icon when
    // there is no such picture.
    using FrameSource = std::function<QIcon(const QString &upperName)>;

    static constexpr int DefaultInterval = 1000;

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void setIcon(const QIcon &icon);
    QIcon icon() const { return m_icon; }
    void setDisabledIcon(const QIcon &icon);
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }
    void setPopupMenu(QMenu *menu);
    QMenu *popupMenu() const { return m_menu; }

    // Shows or removes the icon; removing it also stops the animation.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Switching to Animated starts the animation at the first frame.
    void setState(State state);
    State state() const { return m_state; }

    // The animation: interval in milliseconds and the frame names in order.
    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void clearFrames();
    void addFrame(const QString &name);
    QStringList frames() const { return m_frames; }
    void setFrameSource(FrameSource source) { m_frameSource = std::move(source); }

    // True while frames are cycling (animated and shown).
    bool isAnimating() const;
    // Position of the frame shown now; -1 when the still picture is shown.
    int currentFrame() const { return m_frameIndex; }
    // The picture shown now (still, disabled or the current frame; a frame whose
    // name has no picture shows an empty picture).
    QIcon currentIcon() const;
    // Shows the next frame, as each interval does.
    void nextFrame();

    MouseButton lastButton() const { return m_lastButton; }

    // The main window that minimising hides into the notification area while the
    // icon is active, and that showApplication() brings back.
    void setMainWindow(QWidget *window);
    QWidget *mainWindow() const { return m_mainWindow; }
    // Brings the application back from the notification area: the main window is
    // shown (restored when minimised), raised and activated.
    void showApplication();

    static bool systemTrayAvailable();

    // The way the notification area reports mouse activity, for the real icon and
    // for tests.
    enum class Activation { Click, DoubleClick, Context, MiddleClick };
    void handleActivation(Activation activation);

signals:
    void clicked();
    void doubleClicked();
    void frameChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startOrStopAnimation();
    void showFrame(int index);
    void refresh();
    void ensureSystemIcon();

    QIcon m_icon;
    QIcon m_disabledIcon;
    QIcon m_emptyIcon;
    QString m_hint;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_mainWindow;
    bool m_active = false;
    State m_state = State::Enabled;
    int m_interval = DefaultInterval;
    QStringList m_frames;
    int m_frameIndex = -1;
    FrameSource m_frameSource;
    MouseButton m_lastButton = MouseButton::None;
    QTimer *m_timer;
    QSystemTrayIcon *m_system = nullptr;
};

} // namespace velmar
