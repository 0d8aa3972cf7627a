#pragma once
// The tabbed system overview TfrmMSI_Overview: one page per area of the machine,
// shown for a set of pages (bit i for page i), filled from the probes of the
// system-information component it is given.

#include "sysinfo/overview_pages.h"

#include <QColor>
#include <QDialog>

class QMenu;
class QPushButton;
class QTabWidget;

namespace velmar {

class ElasticForm;
class TabRows;

class TfrmMSI_Overview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMSI_Overview(QWidget *owner = nullptr);

    void setSystemInfo(sysinfo::SystemInfo *info) { m_info = info; }
    // Shows the pages of the set (the lowest shown page becomes current).
    void setOverviewPages(quint32 pages);
    // Fills the shown pages; with `reread` every probe is read again first.
    void refresh(bool reread);
    QTabWidget *pageControl() const { return pc; }
    TabRows *tabRows() const { return m_tabRows; }
    QWidget *page(int index) const { return m_pageWidgets.value(index); }

public slots:
    void RefreshClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void fill();
    void fillPage(int index);
    // The tab rows over the pages, as many as the width needs, and the pages
    // below them down to the buttons.
    void placePages();

    sysinfo::SystemInfo *m_info = nullptr;
    quint32 m_pages = sysinfo::AllOverviewPages;
    QTabWidget *pc;
    TabRows *m_tabRows;
    QList<QWidget *> m_pageWidgets;
    QPushButton *m_help, *m_refresh, *m_cancel;
    QMenu *SysInfoSIPop;
    ElasticForm *ElasticFormSI = nullptr;
};

// `wanted` where it reads on `background` (a contrast of at least 4.5:1), else
// the nearest shade of it towards black or white that does: the navy and blue
// texts of these windows stay readable on a dark desktop's lists.
QColor readableOn(const QColor &wanted, const QColor &background);

// ShowOverview: opens the overview window on a page set, filled from `info` as it
// is, placed from the SysInfoSI geometry, and returns when it is closed.
void showOverview(QWidget *owner, sysinfo::SystemInfo &info, quint32 pages);

} // namespace velmar
