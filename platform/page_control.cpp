#include "platform/page_control.h"

#include <QTabBar>

namespace velmar {

PageControl::PageControl(QWidget *parent, const QString &name, const QRect &designRect, int tabHeight)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
    , m_tabHeight(tabHeight)
{
    setObjectName(name);
    setGeometry(designRect);
    m_tabs->setObjectName(name + QStringLiteral("Tabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setGeometry(0, 0, designRect.width(), tabHeight);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        showCurrent();
        emit currentChanged(index);
    });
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

PageControl *PageControl::pageControlOf(const QWidget *control, int *pageIndex)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *pages = qobject_cast<PageControl *>(w->parentWidget())) {
            if (const int i = pages->indexOf(w); i >= 0) {
                if (pageIndex)
                    *pageIndex = i;
                return pages;
            }
        }
    }
    if (pageIndex)
        *pageIndex = -1;
    return nullptr;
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

} // namespace velmar
