#include "reference/gauges/gauges_window_support.h"

#include "reference/gauges/gauge_file.h"

#include "core/global.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace velmar::gauges {

void styleValueLabel(QLabel *label, bool raised)
{
    label->setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
    label->setAlignment(Qt::AlignCenter);
    // A value stays on its line; a heading of several lines keeps them.
    label->setWordWrap(raised);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
}

void styleCaption(QLabel *label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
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

void styleHeading(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    setWidgetColour(label, MainButtonText, false);
}

void styleTitleEnd(QLabel *label, bool left)
{
    label->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void styleList(QListWidget *list)
{
    QPalette p = list->palette();
    p.setColor(QPalette::Base, colorFromSetting(ListColor));
    p.setColor(QPalette::Text, Qt::black);   // ListText, which stays 0
    list->setPalette(p);
}

CalculatorFrame::SheetHandler readingGaugeFile(QWidget *window, void (*handler)(Sheet &))
{
    return [window, handler](Sheet &s) {
        try {
            handler(s);
        } catch (const GaugeFileError &e) {
            showApplicationError(window, e.message());
        }
    };
}

} // namespace velmar::gauges
