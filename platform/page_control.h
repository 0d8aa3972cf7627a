#pragma once
// A page control for calculator windows: a row of tabs over a stack of pages,
// laid out at design coordinates without Qt layouts, so the window's
// ElasticForm scales the tabs, the pages and everything on them like any other
// control. Every page fills the control below the tabs; a page's controls are
// placed in page coordinates.
//
//   auto *pages = new PageControl(panel, "ConcreteTabPage", QRect(8, 8, 470, 190));
//   QWidget *imperial = pages->addPage("ImperialTabSheet", "Imperial");
//   new QLabel("Width :", imperial) ...

#include <QWidget>

class QTabBar;

namespace velmar {

class PageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultTabHeight = 24;

    PageControl(QWidget *parent, const QString &name, const QRect &designRect,
                int tabHeight = DefaultTabHeight);

    // Adds a page named `name` with the tab caption `caption`; the first page
    // added is the active one.
    QWidget *addPage(const QString &name, const QString &caption);

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *page(int index) const;
    QWidget *currentPage() const;
    QTabBar *tabBar() const { return m_tabs; }
    // The index of `page`, -1 when it is not one of this control's pages.
    int indexOf(const QWidget *page) const;

    // The page control and page that `control` stands on (directly or deeper),
    // -1 and null when it stands on none; the innermost one.
    static PageControl *pageControlOf(const QWidget *control, int *pageIndex);
    // Makes every page that holds `control` the current one of its page control.
    static void showPageOf(const QWidget *control);

signals:
    void currentChanged(int index);

private:
    void showCurrent();

    QTabBar *m_tabs;
    QList<QWidget *> m_pages;
    int m_tabHeight;
};

} // namespace velmar
