#include "calculators/household/household_window_support.h"

#include <QLabel>
#include <QPalette>

namespace velmar::household {

void paintLabel(QLabel *label, const QColor &colour, bool bold, const QColor &background)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

void showInBlue(QWidget *field)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Text, Qt::blue);
    field->setPalette(p);
}

} // namespace velmar::household
