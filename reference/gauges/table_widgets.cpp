#include "reference/gauges/table_widgets.h"

#include "core/calculator_frame.h"
#include "core/global.h"

#include <QLabel>
#include <QListWidget>

namespace velmar::gauges {

QLabel *makeValueLabel(QWidget *parent, const char *name, const QRect &rect)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}

QLabel *makeCaption(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    return label;
}

QLabel *makeHeading(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    setWidgetColour(label, MainButtonText, false);
    return label;
}

void makeTitleEnds(QWidget *title, const char *leftName, const char *rightName)
{
    for (const char *name : {leftName, rightName}) {
        auto *label = new QLabel(title);
        label->setObjectName(QString::fromLatin1(name));
        const bool left = name == leftName;
        label->setGeometry(left ? 8 : title->width() - 108, 6, 100, 24);
        label->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
}

QListWidget *makeList(QWidget *parent, const char *name, const QStringList &entries, const QString &hint,
                      const QRect &rect)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(hint);
    list->setGeometry(rect);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(entries);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);
    list->setPalette(p);
    return list;
}

} // namespace velmar::gauges
