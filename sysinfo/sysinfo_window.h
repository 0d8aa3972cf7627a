#pragma once
// The system-information window Twnd_msi_Main: a tree of the machine's parts on
// the left, the facts of the selected part on the right, a tool bar for refresh,
// reports, the overview window and the about box, and the processor and memory
// load sampled once a second.

#include "sysinfo/info_tree.h"
#include "sysinfo/system_info.h"

#include <QDialog>

#include <memory>

class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmar {

class ElasticForm;
class GeometryKeeper;

// Where the windows read the machine from: "/" and the live machine's sources,
// unless a test points them at a fixture tree.
struct SysinfoSource {
    sysinfo::ProbeRoot root;
    sysinfo::ProbeOptions options;
};
SysinfoSource &sysinfoSource();

class Twnd_msi_Main : public QDialog {
    Q_OBJECT
public:
    explicit Twnd_msi_Main(QWidget *owner = nullptr);
    ~Twnd_msi_Main() override;

    // The machine is read on a thread of its own, so that the window paints at
    // once; the tree, the list and the status bar fill when the reading is done.
    // True while a reading is under way.
    bool reading() const { return m_reading != nullptr; }
    // Waits for the reading under way and shows what it read; returns at once
    // when none is under way.
    void waitForReading();

    const sysinfo::SystemInfo &systemInfo() const { return SystemInfo; }
    const sysinfo::InfoTree &infoTree() const { return m_tree; }
    // The tree item of a node of infoTree(); null when none.
    QTreeWidgetItem *itemOfNode(int node) const;

public slots:
    void cmRefresh();
    void cmSaveReport();
    void N2Click();
    void Printtoxml1Click();
    void cmSystemSummary();
    void cmProcesses();
    void cmDevices();
    void cmExportOverview();
    void sbAboutClick();
    void FullExpand1Click();
    void FullCollapse1Click();
    void SIHomeClick();
    void SICancelClick();
    void SIHelpClick();
    void Exit1Click();
    void Exit2Click();
    void TreeChange();
    void ListDblClick();
    void CPUUsageInterval();
    void sbResize();

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Reading;
    // Starts reading the machine.
    void RefreshData();
    // Shows what the reading read, once it is done.
    void readingDone();
    void BuildTree();
    void fillList(const QList<sysinfo::PageRow> &rows);
    // Widens the list's columns and the tree's to their longest text (at least
    // the design widths, scaled with the font), so that no text is cut; the
    // views scroll sideways where the text is wider than they are.
    void fitColumns();
    void saveReport(bool xml);
    void showOverviewPages(quint32 pages);

    sysinfo::SystemInfo SystemInfo;
    sysinfo::InfoTree m_tree;
    sysinfo::NameLists m_names;
    sysinfo::CpuTimes m_lastTimes;
    QList<QTreeWidgetItem *> m_items;   // per node of m_tree
    std::unique_ptr<Reading> m_reading;   // the reading under way

    QWidget *ToolPanel;
    QToolButton *sbRefresh, *sbSaveReport, *sbSummary, *SpeedButton2, *sbDevices, *sbSystemOverview,
        *sbAbout, *sbStack, *sbExportToXML;
    QLabel *lCPU, *lMEM;
    QTreeWidget *Tree;
    QTreeWidget *List;
    QSplitter *splitter;
    double m_treeShare = 263.0 / (263 + 366);   // the tree's share of the splitter's width
    QStatusBar *sb;
    QLabel *m_panel0, *m_panel1;
    QTimer *CPUUsage;
    QMenu *SIPop, *SITreePopup, *PrintPop;
    ElasticForm *ElasticFormSysInfo;
    GeometryKeeper *m_geometry;
};

} // namespace velmar
