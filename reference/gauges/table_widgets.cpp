#include "reference/gauges/table_widgets.h"

#include "core/calculator_frame.h"
#include "core/global.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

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

QFont captionFont(const QFont &panelFont)
{
    QFont f = panelFont;
    f.setPixelSize(12);
    return f;
}

QLabel *makeCaption(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setFont(captionFont(label->font()));
    return label;
}

QList<int> columnWidths(const QStringList &captions, const QFont &font, int width, int gap)
{
    constexpr int room = 4;   // beside the longest word
    const QFontMetrics metrics(font);
    QList<int> widths;
    int used = 0;
    for (const QString &caption : captions) {
        int needed = 0;
        for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            needed = std::max(needed, metrics.horizontalAdvance(word) + room);
        widths.append(needed);
        used += needed;
    }
    const int count = int(widths.size());
    if (count == 0)
        return widths;
    const int spare = std::max(0, width - gap * (count - 1) - used);
    for (int i = 0; i < count; ++i)
        widths[i] += spare / count + (i < spare % count ? 1 : 0);
    return widths;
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
