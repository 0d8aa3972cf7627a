/*
 * Shows the tabs of a QTabWidget on several rows while that widget keeps the pages and the current
 * index. rowsFor splits the tab indices into rows, and layoutTabs turns them into rectangles;
 * painting and clicks take their positions from that stored layout. A click only sets the current
 * index, and the currentChanged signal that follows brings the new layout and the repaint. After
 * tabs or the font change, updateTabs has to run, or the stored layout no longer fits.
 */
#include "sysinfo/overview_tab_rows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace velmar {

OverviewTabRows::OverviewTabRows(QTabWidget *pages, QWidget *parent)
    : QWidget(parent)
    , m_pages(pages)
{
    setObjectName(QStringLiteral("pcTabRows"));
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_pages->tabBar()->hide();
    // The row of the new current tab moves to the bottom, so the rectangles change. The number of
    // rows stays the same, so the parent layout need not be told.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        layoutTabs();
        update();
    });
    updateTabs();
}

void OverviewTabRows::updateTabs()
{
    layoutTabs();
    updateGeometry();
    update();
}

QSize OverviewTabRows::tabSize(int index) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = m_pages->tabText(index);
    const QFontMetrics metrics = fontMetrics();
    const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    // TextShowMnemonic keeps the ampersand of a shortcut letter out of the measured width.
    const QSize text(metrics.size(Qt::TextShowMnemonic, option.text).width() + hSpace, metrics.height() + vSpace);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

QList<QList<int>> OverviewTabRows::rowsFor(int width) const
{
    QList<QList<int>> rows;
    int used = 0;
    for (int i = 0; i < m_pages->count(); ++i) {
        const int w = tabSize(i).width();
        // At a width of 100, tabs of 40, 50 and 30 give one row of 90 and a second of 30. A tab
        // wider than the whole width gets a row to itself.
        if (rows.isEmpty() || (used + w > width && !rows.last().isEmpty())) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += w;
    }
    // The row with the current tab stands next to the pages.
    const int current = m_pages->currentIndex();
    // The last row is not visited, as a current tab there is already in place. With tab 0 current,
    // rows [0 1] [2 3] [4 5] become [2 3] [4 5] [0 1].
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        if (rows[r].contains(current)) {
            rows.append(rows.takeAt(r));
            break;
        }
    }
    return rows;
}

void OverviewTabRows::layoutTabs()
{
    const int available = std::max(1, width());
    m_rows = rowsFor(available);
    m_rowHeight = 0;
    for (int i = 0; i < m_pages->count(); ++i)
        m_rowHeight = std::max(m_rowHeight, tabSize(i).height());
    m_rects = QList<QRect>(m_pages->count());
    const bool stretch = m_rows.size() > 1;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const QList<int> &row = m_rows[r];
        int natural = 0;
        for (int i : row)
            natural += tabSize(i).width();
        // With 300 available and three tabs of 280 together, the extra 20 is shared as 7, 7 and 6.
        // A lone tab wider than the row would make it negative, hence the floor of 0.
        const int extra = stretch ? std::max(0, available - natural) : 0;
        int x = 0;
        for (qsizetype k = 0; k < row.size(); ++k) {
            // The extra width shared out evenly, the remainder to the first tabs.
            const int share = extra / int(row.size()) + (k < extra % row.size() ? 1 : 0);
            const int w = tabSize(row[k]).width() + share;
            m_rects[row[k]] = QRect(x, int(r) * m_rowHeight, w, m_rowHeight);
            x += w;
        }
    }
}

int OverviewTabRows::heightForWidth(int width) const
{
    // Measured afresh, so the answer for any width does not depend on the last layoutTabs.
    int rowHeight = 0;
    for (int i = 0; i < m_pages->count(); ++i)
        rowHeight = std::max(rowHeight, tabSize(i).height());
    return int(rowsFor(std::max(1, width)).size()) * rowHeight;
}

QSize OverviewTabRows::sizeHint() const
{
    return QSize(width() > 0 ? width() : 400, heightForWidth(width() > 0 ? width() : 400));
}

int OverviewTabRows::rowOf(int index) const
{
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].contains(index))
            return int(r);
    return -1;
}

QRect OverviewTabRows::tabRect(int index) const
{
    return m_rects.value(index);
}

void OverviewTabRows::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int current = m_pages->currentIndex();
    const auto draw = [&](int index, qsizetype position, qsizetype count) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = m_pages->tabText(index);
        option.rect = m_rects.value(index);
        option.row = rowOf(index);
        if (index == current)
            option.state |= QStyle::State_Selected;
        option.position = count == 1       ? QStyleOptionTab::OnlyOneTab
                          : position == 0  ? QStyleOptionTab::Beginning
                          : position + 1 == count ? QStyleOptionTab::End
                                                  : QStyleOptionTab::Middle;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    };
    // The current tab last, so it stands in front of its neighbours.
    for (const QList<int> &row : m_rows)
        for (qsizetype k = 0; k < row.size(); ++k)
            if (row[k] != current)
                draw(row[k], k, row.size());
    // With no current tab the index is -1, which no row holds, so this pass draws nothing.
    for (const QList<int> &row : m_rows)
        if (const qsizetype k = row.indexOf(current); k >= 0)
            draw(current, k, row.size());
}

void OverviewTabRows::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].contains(event->position().toPoint())) {
            // The currentChanged handler rebuilds m_rects during this call when the index changes,
            // so the loop must not go on afterwards.
            m_pages->setCurrentIndex(i);
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void OverviewTabRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

} // namespace velmar
