#pragma once
// The tabs of the overview window's page control on as many rows as the
// window's width needs, so that every tab is in sight without scrolling. The
// rows are filled in page order and stretched to the full width; the row that
// holds the current tab stands last, next to the pages, as on a multi-row tab
// control. The page control's own tab bar is hidden; a click on a tab here
// makes its page current.

#include <QList>
#include <QRect>
#include <QWidget>

class QTabWidget;

namespace velmar {

class OverviewTabRows : public QWidget {
    Q_OBJECT
public:
    explicit OverviewTabRows(QTabWidget *pages, QWidget *parent = nullptr);

    // Lays the tabs out again (after tabs were added, removed or renamed).
    void updateTabs();
    // The height the rows need at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

    int rowCount() const { return int(m_rows.size()); }
    // The row (0 top) that shows tab `index`, -1 when none.
    int rowOf(int index) const;
    // Where tab `index` is drawn, in this widget's coordinates.
    QRect tabRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize tabSize(int index) const;
    // Tab indices per row, top row first, for `width`.
    QList<QList<int>> rowsFor(int width) const;
    void layoutTabs();

    QTabWidget *m_pages;
    QList<QList<int>> m_rows;
    QList<QRect> m_rects;   // by tab index
    int m_rowHeight = 0;
};

} // namespace velmar
