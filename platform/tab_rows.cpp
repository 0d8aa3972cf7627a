#include "platform/tab_rows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace velmar {

TabRows::TabRows(QTabBar *tabs, QWidget *parent)
    : QWidget(parent)
    , m_tabs(tabs)
{
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);   // the tab under the mouse is highlighted
    m_tabs->hide();
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        layoutTabs();
        update();
    });
    updateTabs();
}

TabRows::TabRows(QTabWidget *pages, QWidget *parent)
    : TabRows(pages->tabBar(), parent)
{
}

void TabRows::updateTabs()
{
    layoutTabs();
    updateGeometry();
    update();
}

QSize TabRows::tabSize(int index) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = m_tabs->tabText(index);
    const QFontMetrics metrics = fontMetrics();
    const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize text(metrics.size(Qt::TextShowMnemonic, option.text).width() + hSpace, metrics.height() + vSpace);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

void TabRows::setTabsPerRow(int count)
{
    m_tabsPerRow = std::max(0, count);
    updateTabs();
}

QList<QList<int>> TabRows::rowsFor(int width) const
{
    QList<QList<int>> rows;
    int used = 0;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const int w = tabSize(i).width();
        const bool full = !rows.isEmpty() && !rows.last().isEmpty()
                          && (used + w > width || (m_tabsPerRow > 0 && rows.last().size() >= m_tabsPerRow));
        if (rows.isEmpty() || full) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += w;
    }
    // The row with the current tab stands next to the pages.
    const int current = m_tabs->currentIndex();
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        if (rows[r].contains(current)) {
            rows.append(rows.takeAt(r));
            break;
        }
    }
    return rows;
}

void TabRows::layoutTabs()
{
    const int available = std::max(1, width());
    m_rows = rowsFor(available);
    m_rowHeight = 0;
    for (int i = 0; i < m_tabs->count(); ++i)
        m_rowHeight = std::max(m_rowHeight, tabSize(i).height());
    m_rects = QList<QRect>(m_tabs->count());
    const bool stretch = m_rows.size() > 1;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const QList<int> &row = m_rows[r];
        int natural = 0;
        for (int i : row)
            natural += tabSize(i).width();
        const int extra = stretch ? std::max(0, available - natural) : 0;
        int x = 0;
        for (qsizetype k = 0; k < row.size(); ++k) {
            // The extra width shared out evenly, the remainder to the first tabs.
            const int share = extra / int(row.size()) + (k < extra % row.size() ? 1 : 0);
            const int w = std::min(tabSize(row[k]).width() + share, available);
            m_rects[row[k]] = QRect(x, int(r) * m_rowHeight, w, m_rowHeight);
            x += w;
        }
    }
}

int TabRows::heightForWidth(int width) const
{
    int rowHeight = 0;
    for (int i = 0; i < m_tabs->count(); ++i)
        rowHeight = std::max(rowHeight, tabSize(i).height());
    return int(rowsFor(std::max(1, width)).size()) * rowHeight;
}

QSize TabRows::sizeHint() const
{
    return QSize(width() > 0 ? width() : 400, heightForWidth(width() > 0 ? width() : 400));
}

int TabRows::rowOf(int index) const
{
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].contains(index))
            return int(r);
    return -1;
}

QRect TabRows::tabRect(int index) const
{
    return m_rects.value(index);
}

void TabRows::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int current = m_tabs->currentIndex();
    const auto draw = [&](int index, qsizetype position, qsizetype count) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = m_rects.value(index);
        option.text = m_tabs->tabText(index);
        if (option.rect.width() < tabSize(index).width()) {
            // Only a tab wider than the whole control is cut short.
            const int room = option.rect.width() - style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
            option.text = fontMetrics().elidedText(option.text, Qt::ElideRight, std::max(0, room), Qt::TextShowMnemonic);
        }
        option.row = rowOf(index);
        option.state &= ~QStyle::State_HasFocus;   // the focus frame is drawn below
        // Only the tab under the mouse shows it, not every tab of the rows.
        option.state &= ~QStyle::State_MouseOver;
        if (index == m_hovered && isEnabled())
            option.state |= QStyle::State_MouseOver;
        if (index == current)
            option.state |= QStyle::State_Selected;
        option.position = count == 1       ? QStyleOptionTab::OnlyOneTab
                          : position == 0  ? QStyleOptionTab::Beginning
                          : position + 1 == count ? QStyleOptionTab::End
                                                  : QStyleOptionTab::Middle;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
        if (index == current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = option.rect.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    };
    // The current tab last, so it stands in front of its neighbours.
    for (const QList<int> &row : m_rows)
        for (qsizetype k = 0; k < row.size(); ++k)
            if (row[k] != current)
                draw(row[k], k, row.size());
    for (const QList<int> &row : m_rows)
        if (const qsizetype k = row.indexOf(current); k >= 0)
            draw(current, k, row.size());
}

void TabRows::mousePressEvent(QMouseEvent *event)
{
    if (const int i = tabAt(event->position().toPoint()); i >= 0) {
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        m_tabs->setCurrentIndex(i);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

int TabRows::tabAt(const QPoint &point) const
{
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(point))
            return i;
    return -1;
}

void TabRows::setHovered(int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
}

void TabRows::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(tabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TabRows::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void TabRows::keyPressEvent(QKeyEvent *event)
{
    // Left and Right step to the previous and next tab, as on a tab bar; the
    // first and last tabs are ends.
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1;
    for (int i = m_tabs->currentIndex() + step; i >= 0 && i < m_tabs->count(); i += step) {
        if (m_tabs->isTabEnabled(i)) {
            m_tabs->setCurrentIndex(i);
            break;
        }
    }
    event->accept();
}

void TabRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabRows::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font or style gives the tabs new sizes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTabs();
}

} // namespace velmar
