#include "conversion/window_helpers.h"

#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace velmar {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

void centreOnScreen(QWidget *window)
{
    if (QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center()
                     - QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
    }
}

} // namespace velmar
