#include "reference/gauges/gauges_window_support.h"

#include "reference/gauges/gauge_file.h"

#include <QFontMetrics>

#include <algorithm>

namespace velmar::gauges {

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
