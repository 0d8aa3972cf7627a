#pragma once
// A page control for calculator windows: tabs over a stack of pages, laid out at
// design coordinates without Qt layouts, so the window's ElasticForm scales the
// tabs, the pages and everything on them like any other control. Every page
// fills the control below the tabs; a page's controls are placed in page
// coordinates.
//
// The tabs stand on as many rows as the control's width needs (TabRows), so every
// caption is whole and every page in sight, each row as high as the design's one
// row of tabs. When more rows are needed than the design had room for, the pages
// give up the height: first the empty space between their controls, and only when
// that is not enough, a share of the controls' own heights.
//
//   auto *pages = new PageControl(panel, "ConcreteTabPage", QRect(8, 8, 470, 190));
//   QWidget *imperial = pages->addPage("ImperialTabSheet", "Imperial");
//   new QLabel("Width :", imperial) ...

#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QWidget>

class QTabBar;

namespace velmar {

class TabRows;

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
    // The tab bar holds the tabs and the current index; it is not shown, the
    // rows show its tabs.
    QTabBar *tabBar() const { return m_tabs; }
    // The rows that show the tabs; null once a window has put rows of its own
    // on the tab bar (it then places the pages itself).
    TabRows *tabRows() const { return m_rows; }
    // The index of `page`, -1 when it is not one of this control's pages.
    int indexOf(const QWidget *page) const;

    // Makes every page that holds `control` the current one of its page control.
    static void showPageOf(const QWidget *control);

    // Called by TabRows when other rows are put on this control's tab bar.
    void tabRowsReplaced(TabRows *rows);

    // Lays the rows and the pages out for the present size (done on every resize
    // of the control or its window).
    void layoutPages();

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showCurrent();
    // Fits the controls standing directly on `parent` into `height`; a control
    // made lower has its own controls fitted in turn.
    void fitChildren(QWidget *parent, int height);

    QTabBar *m_tabs;
    TabRows *m_rows = nullptr;
    QList<QWidget *> m_pages;
    int m_tabHeight;
    int m_designHeight;
    bool m_layingOut = false;
    // Each control's place as its window put it (its natural place), and where
    // the fitting put it: a control found elsewhere was placed anew by its window.
    struct Placement {
        QRect natural;
        QRect placed;
    };
    QHash<QWidget *, Placement> m_placements;
    QSet<QWidget *> m_visited;
};

// The places of controls stacked in a height of `height`, from their natural
// places `rects`: unchanged when they fit; otherwise the empty bands above and
// between them are narrowed, each by its share, down to `minimumGap` (which is
// left below them too), and only when that is not enough the controls are made
// lower in proportion. Controls whose heights overlap (side by side) form one
// band and move together.
QList<QRect> fitToHeight(const QList<QRect> &rects, int height, int minimumGap = 2);

} // namespace velmar
