#include "core/hot_buttons.h"

#include "core/global.h"
#include "core/window_colors.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QWidget>

namespace velmar {

HotButtonHighlighter::HotButtonHighlighter(QWidget *window, QList<QAbstractButton *> buttons, bool &busy)
    : QObject(window)
    , m_window(window)
    , m_buttons(std::move(buttons))
    , m_busy(busy)
{
    addBackground(window);
    for (QAbstractButton *button : m_buttons) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
}

void HotButtonHighlighter::addBackground(QWidget *widget)
{
    if (!widget || m_backgrounds.contains(widget))
        return;
    m_backgrounds.append(widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void HotButtonHighlighter::shiftBtnColor(int number)
{
    if (!HotButtons || m_busy)
        return;
    for (QAbstractButton *button : m_buttons)
        setButtonCaption(button, MainButtonText, true, false);
    if (number >= 1 && number <= m_buttons.size())
        setButtonCaption(m_buttons[number - 1], MainButtonTextHilite, true, true);
    m_highlighted = number >= 1 && number <= m_buttons.size() ? number : 0;
    m_busy = true;
}

bool HotButtonHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        const int index = button ? int(m_buttons.indexOf(button)) : -1;
        if (index >= 0)
            shiftBtnColor(index + 1);
        else if (m_backgrounds.contains(qobject_cast<QWidget *>(watched)))
            shiftBtnColor(0);
    }
    return QObject::eventFilter(watched, event);
}

void HotButtonsClick(QAction *menuItem, QAction *popupItem)
{
    // The items' ticks follow HotButtons; a checkable item has toggled itself
    // already when its handler runs, so the new state comes from the setting.
    const bool on = !HotButtons;
    for (QAction *item : {menuItem, popupItem}) {
        if (item) {
            item->setCheckable(true);
            item->setChecked(on);
        }
    }
    HotButtons = on;
}

} // namespace velmar
