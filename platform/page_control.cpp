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

void PageControl::showCurrent()
{
    const int current = m_tabs->currentIndex();
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == current);
}

} // namespace velmar
