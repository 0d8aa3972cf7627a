#include "core/window_colors.h"

#include "platform/color_dialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace velmar {

void setBackgroundColor(QWidget *widget, int color)
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    const QColor c = colorFromNumber(color);
    p.setColor(QPalette::Window, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

int backgroundColorOf(const QWidget *widget)
{
    return widget ? colorNumberOf(widget->palette().color(QPalette::Window)) : 0;
}

void setTextColor(QWidget *widget, int color)
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    const QColor c = colorFromNumber(color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    widget->setPalette(p);
}

int textColorOf(const QWidget *widget)
{
    return widget ? colorNumberOf(widget->palette().color(QPalette::WindowText)) : 0;
}

void setFieldColors(QWidget *widget, int background, int text)
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, colorFromNumber(background));
    p.setColor(QPalette::Text, colorFromNumber(text));
    widget->setPalette(p);
}

namespace {

// The caption colour while the button is enabled, and a greyed one while it is
// disabled, so that a disabled button still looks disabled under every scheme.
void setCaptionColor(QAbstractButton *button, int color)
{
    QPalette p = button->palette();
    const QColor enabled = colorFromNumber(color);
    const QColor disabled =
        colorFromNumber(disabledCaptionColor(color, colorNumberOf(p.color(QPalette::Active, QPalette::Button))));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::ButtonText, enabled);
        p.setColor(group, QPalette::WindowText, enabled);
    }
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    button->setPalette(p);
}

} // namespace

void setButtonCaption(QAbstractButton *button, int color, bool bold, bool italic)
{
    if (!button)
        return;
    setCaptionColor(button, color);
    QFont f = button->font();
    f.setBold(bold);
    f.setItalic(italic);
    button->setFont(f);
}

ColorRefresh::ColorRefresh(QWidget *window, std::function<void()> apply)
    : QObject(window)
    , m_window(window)
    , m_apply(std::move(apply))
{
    window->installEventFilter(this);
}

void ColorRefresh::applyNow()
{
    m_pending = false;
    if (!m_window || !m_apply)
        return;
    m_appliedGeneration = colorsGeneration();
    m_apply();
}

bool ColorRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
            applyNow();
            break;
        case QEvent::Paint:
            // Colours set during a paint would paint again at once: apply after it.
            if (m_appliedGeneration != colorsGeneration() && !m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, &ColorRefresh::applyNow);
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

ColorRefresh *applyColorsWhenShown(QWidget *window, std::function<void()> apply)
{
    return new ColorRefresh(window, std::move(apply));
}

int MainWindowColorTarget::backgroundColor() const
{
    return backgroundColorOf(m_parts.window);
}

void MainWindowColorTarget::setBackgroundColor(int color)
{
    velmar::setBackgroundColor(m_parts.window, color);
}

int MainWindowColorTarget::buttonPanelColor() const
{
    return backgroundColorOf(m_parts.buttonPanel);
}

void MainWindowColorTarget::setButtonPanelColor(int color)
{
    velmar::setBackgroundColor(m_parts.buttonPanel, color);
}

void MainWindowColorTarget::setButtonTextColor(int color)
{
    for (QAbstractButton *button : m_parts.largeButtons)
        setCaptionColor(button, color);
}

int MainWindowColorTarget::timeLabelColor() const
{
    return textColorOf(m_parts.timeLabel);
}

void MainWindowColorTarget::setTimeLabelColor(int color)
{
    setTextColor(m_parts.timeLabel, color);
}

void MainWindowColorTarget::setWeekdayAndDateColor(int color)
{
    setTextColor(m_parts.weekdayLabel, color);
    setTextColor(m_parts.dateLabel, color);
}

} // namespace velmar
