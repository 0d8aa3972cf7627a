#include "platform/page_control.h"

#include "platform/elastic_form.h"
#include "platform/tab_rows.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmar {

QList<QRect> fitToHeight(const QList<QRect> &rects, int height, int minimumGap)
{
    QList<QRect> out = rects;
    int bottom = 0;
    for (const QRect &r : rects)
        bottom = std::max(bottom, r.y() + r.height());
    if (rects.isEmpty() || bottom <= height)
        return out;
    // What does not fit keeps the least gap below it too.
    const int need = bottom - std::max(0, height - minimumGap);

    // Bands of controls side by side, top to bottom.
    QList<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rects[a].y() < rects[b].y(); });
    struct Band {
        int top;
        int bottom;
        QList<int> members;
    };
    QList<Band> bands;
    for (const int i : order) {
        const QRect &r = rects[i];
        if (!bands.isEmpty() && r.y() < bands.last().bottom) {
            bands.last().bottom = std::max(bands.last().bottom, r.y() + r.height());
            bands.last().members.append(i);
        } else {
            bands.append({r.y(), r.y() + r.height(), {i}});
        }
    }
    // The gap above each band, and how much of it may go.
    QList<int> gaps;
    QList<int> spare;
    int spareTotal = 0;
    for (qsizetype b = 0; b < bands.size(); ++b) {
        const int gap = bands[b].top - (b == 0 ? 0 : bands[b - 1].bottom);
        gaps.append(gap);
        spare.append(std::max(0, gap - minimumGap));
        spareTotal += spare.last();
    }

    if (spareTotal >= need) {
        // Each gap gives its share; what rounding leaves goes to the first gaps
        // that still have some to give.
        QList<int> taken(bands.size(), 0);
        int given = 0;
        for (qsizetype b = 0; b < bands.size(); ++b) {
            taken[b] = int(qint64(need) * spare[b] / spareTotal);
            given += taken[b];
        }
        for (qsizetype b = 0; b < bands.size() && given < need; ++b) {
            const int more = std::min(need - given, spare[b] - taken[b]);
            taken[b] += more;
            given += more;
        }
        int shift = 0;
        for (qsizetype b = 0; b < bands.size(); ++b) {
            shift += taken[b];
            for (const int i : bands[b].members)
                out[i].translate(0, -shift);
        }
        return out;
    }

    // Not enough space between them: every gap at its least, the bands lower.
    int gapsLeft = 0;
    int bandHeights = 0;
    for (qsizetype b = 0; b < bands.size(); ++b) {
        gapsLeft += gaps[b] - spare[b];
        bandHeights += bands[b].bottom - bands[b].top;
    }
    const double factor =
        bandHeights > 0 ? std::max(0.0, double(height - minimumGap - gapsLeft) / bandHeights) : 0.0;
    int cursor = 0;
    for (qsizetype b = 0; b < bands.size(); ++b) {
        cursor += gaps[b] - spare[b];
        const Band &band = bands[b];
        for (const int i : band.members) {
            const QRect &r = rects[i];
            const int top = cursor + int(std::lround((r.y() - band.top) * factor));
            const int low = cursor + int(std::lround((r.y() + r.height() - band.top) * factor));
            out[i] = QRect(r.x(), top, r.width(), std::max(0, low - top));
        }
        cursor += int(std::lround((band.bottom - band.top) * factor));
    }
    return out;
}

PageControl::PageControl(QWidget *parent, const QString &name, const QRect &designRect, int tabHeight)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
    , m_tabHeight(tabHeight)
    , m_designHeight(designRect.height())
{
    setObjectName(name);
    setGeometry(designRect);
    m_tabs->setObjectName(name + QStringLiteral("Tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setGeometry(0, 0, designRect.width(), tabHeight);
    // The rows stand where the tab bar stood, and take the focus from the
    // keyboard as it did: Left and Right turn the pages.
    m_rows = new TabRows(m_tabs, this);
    m_rows->setObjectName(name + QStringLiteral("TabRows"));
    m_rows->setFocusPolicy(Qt::TabFocus);
    m_rows->setGeometry(0, 0, designRect.width(), tabHeight);
    setTabOrder(m_tabs, m_rows);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        showCurrent();
        emit currentChanged(index);
    });
}

void PageControl::tabRowsReplaced(TabRows *rows)
{
    if (!m_rows || rows == m_rows)
        return;
    // The window lays out its own rows and pages; ours step aside for good.
    m_rows->hide();
    m_rows->setObjectName(QString());
    m_rows->setFocusPolicy(Qt::NoFocus);
    m_rows = nullptr;
}

QWidget *PageControl::addPage(const QString &name, const QString &caption)
{
    auto *page = new QWidget(this);
    page->setObjectName(name);
    page->setGeometry(0, m_tabHeight, width(), height() - m_tabHeight);
    m_pages.append(page);
    {
        const QSignalBlocker block(m_tabs);   // the first page becomes current quietly
        m_tabs->addTab(caption);
    }
    if (m_rows)
        m_rows->updateTabs();
    showCurrent();
    return page;
}

int PageControl::count() const
{
    return int(m_pages.size());
}

int PageControl::currentIndex() const
{
    return m_tabs->currentIndex();
}

void PageControl::setCurrentIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

QWidget *PageControl::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

QWidget *PageControl::currentPage() const
{
    return page(currentIndex());
}

int PageControl::indexOf(const QWidget *page) const
{
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i) == page)
            return i;
    return -1;
}

void PageControl::showPageOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (auto *pages = qobject_cast<PageControl *>(w->parentWidget()))
            if (const int i = pages->indexOf(w); i >= 0)
                pages->setCurrentIndex(i);
}

void PageControl::showCurrent()
{
    const int current = m_tabs->currentIndex();
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == current);
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void PageControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that scales its controls puts the pages and their controls back
    // at their scaled design places on every resize: lay them out after it.
    for (ElasticForm *elastic : window()->findChildren<ElasticForm *>(Qt::FindDirectChildrenOnly))
        connect(elastic, &ElasticForm::afterResize, this, &PageControl::layoutPages, Qt::UniqueConnection);
    layoutPages();
}

void PageControl::layoutPages()
{
    if (!m_rows || m_layingOut)
        return;
    m_layingOut = true;
    // Each row as high as the design's one row of tabs, at the present scale.
    const double scale = m_designHeight > 0 ? double(height()) / m_designHeight : 1.0;
    const int rowHeight = std::max(1, int(std::lround(m_tabHeight * scale)));
    m_rows->setFont(m_tabs->font());
    m_rows->setRowHeight(rowHeight);
    // As many tabs to a row as share the rows the width needs evenly, so that no
    // row holds a lone tab stretched across the control.
    m_rows->setTabsPerRow(0);
    const int rows = m_rows->heightForWidth(width()) / rowHeight;
    if (rows > 1) {
        m_rows->setTabsPerRow((count() + rows - 1) / rows);
        if (m_rows->heightForWidth(width()) / rowHeight > rows)
            m_rows->setTabsPerRow(0);
    }
    const int rowsHeight = std::min(height(), m_rows->heightForWidth(width()));
    m_rows->setGeometry(0, 0, width(), rowsHeight);
    const QRect pageRect(0, rowsHeight, width(), height() - rowsHeight);
    m_visited.clear();
    for (QWidget *page : m_pages) {
        page->setGeometry(pageRect);
        fitChildren(page, pageRect.height());
    }
    // Forget the controls that are gone.
    for (auto it = m_placements.begin(); it != m_placements.end();)
        it = m_visited.contains(it.key()) ? std::next(it) : m_placements.erase(it);
    m_layingOut = false;
}

namespace {

// Lists, memos, spin boxes and combo boxes lay out their inner parts themselves.
bool arrangesItsOwnParts(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w);
}

} // namespace

void PageControl::fitChildren(QWidget *parent, int height)
{
    QList<QWidget *> controls;
    QList<QRect> natural;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        auto it = m_placements.find(child);
        if (it == m_placements.end() || child->geometry() != it->placed)
            it = m_placements.insert(child, {child->geometry(), child->geometry()});
        m_visited.insert(child);
        controls.append(child);
        natural.append(it->natural);
    }
    const QList<QRect> fitted = fitToHeight(natural, height);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        control->setGeometry(fitted[i]);
        m_placements[control].placed = fitted[i];
        if (!arrangesItsOwnParts(control)) {
            // Its own controls fit the height it has, less what stood below them.
            int below = natural[i].height();
            for (QWidget *inner : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const auto placement = m_placements.constFind(inner);
                const QRect r = placement != m_placements.cend() && inner->geometry() == placement->placed
                                    ? placement->natural : inner->geometry();
                below = std::min(below, natural[i].height() - (r.y() + r.height()));
            }
            fitChildren(control, fitted[i].height() - std::max(0, below));
        }
    }
}

} // namespace velmar
