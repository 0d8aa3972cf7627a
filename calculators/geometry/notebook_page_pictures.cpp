#include "calculators/geometry/notebook_page_pictures.h"

#include "calculators/geometry/figure_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace velmar::geometry {

namespace {

QFont sheetFont(double pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

} // namespace

void paintNotebookPage(QPainter &painter, const NotebookPage &page, const QRectF &target)
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    painter.scale(target.width() / NotebookPageWidth, target.height() / NotebookPageHeight);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(17, true));
    painter.drawText(QRectF(0, 6, NotebookPageWidth, 24), Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromUtf8(page.title));
    painter.drawLine(QPointF(12, 34), QPointF(NotebookPageWidth - 12, 34));

    double left = 14;
    if (page.figure) {
        paintFigure(painter, QString::fromLatin1(page.figure), QRectF(left, 48, 140, 140));
        left += 154;
    }
    // A footnote stands on the sheet's last line, under the columns.
    const double footnote = page.footnote ? 18 : 0;
    if (page.footnote) {
        painter.setFont(sheetFont(11, false));
        painter.drawText(QRectF(14, NotebookPageHeight - 8 - footnote, NotebookPageWidth - 28, footnote),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(page.footnote));
    }
    int used = 0;
    for (const QStringList &column : page.columns)
        used += column.isEmpty() ? 0 : 1;
    const double width = (NotebookPageWidth - left - 10) / qMax(1, used);
    // A line "name\tvalue" is a table row: the name at the left of its column,
    // the value at the right.
    const auto parts = [](const QString &line) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        return tab < 0 ? QStringList{line} : QStringList{line.left(tab), line.mid(tab + 1)};
    };
    bool table = false;
    for (const QStringList &column : page.columns)
        for (const QString &line : column)
            table = table || line.contains(QLatin1Char('\t'));
    struct Fit {
        double step = 22, pixels = 13;
    };
    Fit fits[3];
    for (int c = 0; c < 3; ++c) {
        const QStringList &column = page.columns[c];
        if (column.isEmpty())
            continue;
        // Lines step by a height that fits the column into the sheet.
        fits[c].step = qMin(22.0, (NotebookPageHeight - 50.0 - footnote) / qMax<qsizetype>(1, column.size()));
        // One font size for the whole column: the largest at which its longest
        // line fits.
        fits[c].pixels = qMin(13.0, fits[c].step * 0.72);
        for (const QString &line : column) {
            const bool heading = line.startsWith(QStringLiteral("## "));
            const QFontMetricsF metrics(sheetFont(fits[c].pixels, heading));
            const QString shown = heading ? line.mid(3) : parts(line).join(QStringLiteral("  "));
            const double needed = metrics.horizontalAdvance(shown);
            const double room = width - (table ? 12 : 6);
            // Whole pixels, rounded down: the font is made at a whole pixel size.
            if (needed > room)
                fits[c].pixels = qMax(6.0, std::floor(fits[c].pixels * room / needed));
        }
    }
    // A table's columns share one step and one font, so their rows line up.
    if (table) {
        Fit shared;
        for (int c = 0; c < 3; ++c) {
            if (page.columns[c].isEmpty())
                continue;
            shared.step = qMin(shared.step, fits[c].step);
            shared.pixels = qMin(shared.pixels, fits[c].pixels);
        }
        for (Fit &fit : fits)
            fit = shared;
    }
    for (int c = 0; c < 3; ++c) {
        const QStringList &column = page.columns[c];
        if (column.isEmpty())
            continue;
        const double step = fits[c].step;
        double y = 44;
        for (const QString &line : column) {
            const bool heading = line.startsWith(QStringLiteral("## "));
            painter.setFont(sheetFont(fits[c].pixels, heading));
            const QStringList cells = heading ? QStringList{line.mid(3)} : parts(line);
            painter.drawText(QRectF(left, y, width - 4, step), Qt::AlignLeft | Qt::AlignVCenter, cells.first());
            if (cells.size() > 1)
                painter.drawText(QRectF(left, y, width - 12, step), Qt::AlignRight | Qt::AlignVCenter, cells.last());
            y += step;
        }
        left += width;
    }
    painter.restore();
}

QImage notebookPageBitmap(const NotebookPage &page)
{
    QImage image(NotebookPageWidth, NotebookPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Plain black glyphs: grey edges would be cut away by the one-bit
        // threshold, and with them the small signs (superscripts, minus).
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        paintNotebookPage(painter, page, QRectF(0, 0, NotebookPageWidth, NotebookPageHeight));
    }
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace velmar::geometry
