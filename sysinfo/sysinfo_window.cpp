/*
 * Shows what the probes read from the machine: a tree of topics, the rows of the chosen topic
 * beside it, and the current processor and memory load. RefreshData() starts a reading on a
 * thread, and waitForReading() takes its result over and rebuilds the tree; it is called by the
 * posted readingDone() or by a command that needs the data sooner. Selecting a tree item fills the
 * list through TreeChange() and fillList(). Reports and overviews wait for the reading first,
 * because it replaces SystemInfo as a whole.
 */
#include "sysinfo/sysinfo_window.h"

#include "sysinfo/device_names.h"
#include "sysinfo/live_screen.h"
#include "sysinfo/overview_export_dialog.h"
#include "sysinfo/overview_window.h"
#include "sysinfo/sysinfo_report.h"

#include "core/global.h"
#include "core/launcher.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/file_utils.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace velmar {

namespace {

constexpr int SysinfoHelpContext = 89;
constexpr int StyleRole = Qt::UserRole;        // a row's style (RowStyle)
// Holds the row's raw value in column 0. A check row shows a box instead of text, so
// ListDblClick() copies from this role and not from the visible cell.
constexpr int DescriptionRole = Qt::UserRole + 1;
constexpr int NodeRole = Qt::UserRole + 2;      // a tree item's node in the info tree
// The program's version text, as its about boxes show it.
const QString SysinfoVersionText = QStringLiteral("10.0s");

// Separator rows are drawn as a line across the row; check rows as a box.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The view paints cell by cell, so each column draws its own piece of the line at the same
        // height and the pieces meet at the column border. The base class is not called for these
        // rows, which is why the background and the selection colour are filled in here.
        if (index.data(StyleRole).toInt() == sysinfo::RowSeparator) {
            const bool selected = option.state & QStyle::State_Selected;
            painter->save();
            painter->fillRect(option.rect, selected ? QColor(Qt::darkBlue) : option.palette.base().color());
            painter->setPen(selected ? option.palette.base().color() : QColor(Qt::lightGray));
            const int y = option.rect.center().y();
            // In the value column the line ends 5 pixels before the right edge; in the parameter
            // column it runs to the edge, so that no gap shows between the two pieces.
            painter->drawLine(option.rect.left(), y, option.rect.right() - (index.column() == 1 ? 5 : 0), y);
            painter->restore();
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    // The row under the mouse is blue and underlined.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the item first; the changes below would be
        // overwritten if they came before it. The base paint() calls this method, so bold and
        // hover need no code in paint().
        QStyledItemDelegate::initStyleOption(option, index);
        // Bold rows in the list's own font, whatever size the window gives it.
        if (index.data(StyleRole).toInt() == sysinfo::RowBold)
            option->font.setBold(true);
        if (option->state & QStyle::State_MouseOver) {
            option->font.setUnderline(true);
            option->palette.setColor(QPalette::Text, readableOn(Qt::blue, option->palette.color(QPalette::Base)));
        }
    }
};

QToolButton *toolButton(QWidget *parent, const char *name, const char *hint, QStyle::StandardPixmap icon, int x)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(hint));
    b->setAutoRaise(true);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setCursor(Qt::PointingHandCursor);
    // Buttons are 40 pixels wide and placed by hand, so a neighbour starts at x + 40 (1, 41, 81,
    // then 129 after the dividing line).
    b->setGeometry(x, 1, 40, 40);
    return b;
}

// The device-name lists (PCIDEVS.TXT, USBDEVS.TXT, MONDEVS.TXT) of the folders
// they are looked for in, read at the first opening of the window and kept for
// the run: together they are about 1.5 MB of text. Called by the reading thread.
sysinfo::NameLists deviceNameLists(const QStringList &folders)
{
    static std::mutex mutex;
    static QStringList keptFolders;
    static sysinfo::NameLists kept;
    static bool read = false;
    // The lock covers the reading as well as the copy that is returned. Reading threads of two
    // windows may arrive together; the second then waits and gets the kept lists instead of
    // loading them again.
    const std::lock_guard lock(mutex);
    // `read` is needed beside the folder comparison: an empty folder list equals the initial
    // keptFolders and would otherwise count as already loaded.
    if (!read || keptFolders != folders) {
        kept.pci = sysinfo::loadNameList(folders, QStringLiteral("PCIDEVS.TXT"));
        kept.usb = sysinfo::loadNameList(folders, QStringLiteral("USBDEVS.TXT"));
        kept.monitors = sysinfo::loadNameList(folders, QStringLiteral("MONDEVS.TXT"));
        keptFolders = folders;
        read = true;
    }
    return kept;
}

} // namespace

SysinfoSource &sysinfoSource()
{
    // The reference can be written to, so a caller can put another root or other probe options in
    // place. RefreshData() copies both when it starts a reading, so a change takes effect with the
    // next one; the processor load reads the root afresh at each tick.
    static SysinfoSource source{sysinfo::ProbeRoot(QStringLiteral("/")), {}};
    return source;
}

Twnd_msi_Main::Twnd_msi_Main(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("wnd_msi_Main"));
    // 1. Caption: the application's title and "System Information".
    setWindowTitle(QStringLiteral("%1 %2").arg(QStringLiteral("Velmar"), QStringLiteral("System Information")));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    // The positions below are laid out by hand for this size of 632 x 421. A widget that is moved
    // or added has to fit these numbers; the ElasticForm created further down handles later
    // changes of size.
    resize(632, 421);

    ToolPanel = new QWidget(this);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    ToolPanel->setGeometry(0, 0, 632, 42);
    sbRefresh = toolButton(ToolPanel, "sbRefresh", "Refresh", QStyle::SP_BrowserReload, 1);
    sbSaveReport = toolButton(ToolPanel, "sbSaveReport", "Report", QStyle::SP_DialogSaveButton, 41);
    sbSummary = toolButton(ToolPanel, "sbSummary", "System Summary", QStyle::SP_FileDialogDetailedView, 81);
    auto *bevel2 = new QFrame(ToolPanel);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameShape(QFrame::VLine);
    bevel2->setFrameShadow(QFrame::Sunken);
    bevel2->setGeometry(123, 3, 4, 36);
    SpeedButton2 = toolButton(ToolPanel, "SpeedButton2", "Processes", QStyle::SP_FileDialogListView, 129);
    sbDevices = toolButton(ToolPanel, "sbDevices", "Devices", QStyle::SP_DriveHDIcon, 169);
    sbSystemOverview = toolButton(ToolPanel, "sbSystemOverview", "Export System Overview", QStyle::SP_FileDialogContentsView, 209);
    sbAbout = toolButton(ToolPanel, "sbAbout", "About", QStyle::SP_MessageBoxInformation, 249);
    sbStack = toolButton(ToolPanel, "sbStack", "Error Interception", QStyle::SP_MessageBoxWarning, 289);
    sbExportToXML = toolButton(ToolPanel, "sbExportToXML", "Export full system information", QStyle::SP_DialogSaveButton, 329);
    sbExportToXML->hide();
    auto *panel3 = new QWidget(ToolPanel);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setGeometry(518, 0, 114, 42);
    auto *panel4 = new QFrame(panel3);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setFrameShape(QFrame::Panel);
    panel4->setFrameShadow(QFrame::Sunken);
    panel4->setGeometry(2, 2, 110, 38);
    lCPU = new QLabel(QStringLiteral("CPU: 0%"), panel4);
    lCPU->setObjectName(QStringLiteral("lCPU"));
    lCPU->setAlignment(Qt::AlignCenter);
    lCPU->setGeometry(2, 4, 106, 15);
    lMEM = new QLabel(QStringLiteral("Mem: 0%"), panel4);
    lMEM->setObjectName(QStringLiteral("lMEM"));
    lMEM->setAlignment(Qt::AlignCenter);
    lMEM->setGeometry(2, 19, 106, 15);

    auto *bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    bevel1->setGeometry(0, 42, 632, 2);

    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(0, 45, 632, 320);
    splitter = new QSplitter(Qt::Horizontal, panel1);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto *panelLayout = new QHBoxLayout(panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(splitter);
    Tree = new QTreeWidget(splitter);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setIndentation(19);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // fitColumns() sets the width of the tree's one column, which may be wider than the view. A
    // stretched last section would have its width set by the header instead.
    Tree->header()->setStretchLastSection(false);
    List = new QTreeWidget(splitter);
    List->setObjectName(QStringLiteral("List"));
    List->setColumnCount(2);
    List->setHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Description")});
    List->setRootIsDecorated(false);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->header()->setSectionsClickable(false);
    List->setColumnWidth(0, 200);
    List->setColumnWidth(1, 250);
    // The list is the delegate's parent and deletes it: setItemDelegate() does not take ownership.
    List->setItemDelegate(new RowDelegate(List));
    List->setMouseTracking(true);
    List->setTextElideMode(Qt::ElideRight);
    splitter->setSizes({263, 366});
    splitter->setStretchFactor(1, 1);
    // The tree keeps its share of the width as the window grows or shrinks;
    // moving the splitter sets a new share.
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = splitter->sizes();
        // Dragging the handle emits splitterMoved, while setSizes() does not, so sbResize() can
        // apply the share without changing it. Sizes of 157 and 472 give 157 / 629, about 0.25.
        // The check for a positive sum avoids a division by zero while nothing is laid out.
        if (sizes.size() == 2 && sizes[0] + sizes[1] > 0)
            m_treeShare = double(sizes[0]) / (sizes[0] + sizes[1]);
    });

    auto *home = new QPushButton(QStringLiteral("Ho&me"), this);
    home->setObjectName(QStringLiteral("SIHome"));
    home->setToolTip(QStringLiteral("Return to home"));
    home->setGeometry(392, 370, 75, 25);
    auto *cancel = new QPushButton(QStringLiteral("C&ancel"), this);
    cancel->setObjectName(QStringLiteral("SICancel"));
    cancel->setToolTip(QStringLiteral("Exit this window"));
    cancel->setGeometry(472, 370, 75, 25);
    auto *help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("SIHelp"));
    help->setToolTip(QStringLiteral("Get help"));
    help->setGeometry(552, 370, 75, 25);

    sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    sb->setGeometry(0, 401, 632, 20);
    m_panel0 = new QLabel(sb);
    m_panel0->setObjectName(QStringLiteral("sbPanel0"));
    m_panel1 = new QLabel(sb);
    m_panel1->setObjectName(QStringLiteral("sbPanel1"));
    m_panel1->setFrameShape(QFrame::Panel);
    m_panel1->setFrameShadow(QFrame::Sunken);
    sb->addWidget(m_panel0, 1);
    sb->addPermanentWidget(m_panel1);

    SIPop = new QMenu(this);
    SIPop->setObjectName(QStringLiteral("SIPop"));
    QAction *exit2 = SIPop->addAction(QStringLiteral("Exit"));
    exit2->setObjectName(QStringLiteral("Exit2"));
    SITreePopup = new QMenu(this);
    SITreePopup->setObjectName(QStringLiteral("SITreePopup"));
    QAction *expand = SITreePopup->addAction(QStringLiteral("Full Expand"));
    expand->setObjectName(QStringLiteral("FullExpand1"));
    QAction *collapse = SITreePopup->addAction(QStringLiteral("Full Collapse"));
    collapse->setObjectName(QStringLiteral("FullCollapse1"));
    SITreePopup->addSeparator();
    QAction *exit1 = SITreePopup->addAction(QStringLiteral("Exit"));
    exit1->setObjectName(QStringLiteral("Exit1"));
    PrintPop = new QMenu(this);
    PrintPop->setObjectName(QStringLiteral("PrintPop"));
    QAction *n2 = PrintPop->addAction(QStringLiteral("Print to .txt"));
    n2->setObjectName(QStringLiteral("N2"));
    QAction *toXml = PrintPop->addAction(QStringLiteral("Print to .xml"));
    toXml->setObjectName(QStringLiteral("Printtoxml1"));

    connect(sbRefresh, &QToolButton::clicked, this, &Twnd_msi_Main::cmRefresh);
    connect(sbSaveReport, &QToolButton::clicked, this, &Twnd_msi_Main::cmSaveReport);
    // The hidden export button leads to the same menu as the report button.
    connect(sbExportToXML, &QToolButton::clicked, this, &Twnd_msi_Main::cmSaveReport);
    connect(sbSummary, &QToolButton::clicked, this, &Twnd_msi_Main::cmSystemSummary);
    connect(SpeedButton2, &QToolButton::clicked, this, &Twnd_msi_Main::cmProcesses);
    connect(sbDevices, &QToolButton::clicked, this, &Twnd_msi_Main::cmDevices);
    connect(sbSystemOverview, &QToolButton::clicked, this, &Twnd_msi_Main::cmExportOverview);
    connect(sbAbout, &QToolButton::clicked, this, &Twnd_msi_Main::sbAboutClick);
    connect(home, &QPushButton::clicked, this, &Twnd_msi_Main::SIHomeClick);
    connect(cancel, &QPushButton::clicked, this, &Twnd_msi_Main::SICancelClick);
    connect(help, &QPushButton::clicked, this, &Twnd_msi_Main::SIHelpClick);
    connect(exit1, &QAction::triggered, this, &Twnd_msi_Main::Exit1Click);
    connect(exit2, &QAction::triggered, this, &Twnd_msi_Main::Exit2Click);
    connect(expand, &QAction::triggered, this, &Twnd_msi_Main::FullExpand1Click);
    connect(collapse, &QAction::triggered, this, &Twnd_msi_Main::FullCollapse1Click);
    connect(n2, &QAction::triggered, this, &Twnd_msi_Main::N2Click);
    connect(toXml, &QAction::triggered, this, &Twnd_msi_Main::Printtoxml1Click);
    connect(Tree, &QTreeWidget::currentItemChanged, this, &Twnd_msi_Main::TreeChange);
    connect(Tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { SITreePopup->popup(Tree->viewport()->mapToGlobal(at)); });
    connect(List, &QTreeWidget::itemDoubleClicked, this, &Twnd_msi_Main::ListDblClick);
    // A resize event goes to the viewport and not to the view around it, so eventFilter() has to
    // watch the viewports to notice a moved splitter or a scroll bar that comes or goes.
    Tree->viewport()->installEventFilter(this);
    List->viewport()->installEventFilter(this);
    // The width of the tree's contents depends on which items are open, so the column is measured
    // again after each expanding or collapsing.
    connect(Tree, &QTreeWidget::itemExpanded, this, &Twnd_msi_Main::fitColumns);
    connect(Tree, &QTreeWidget::itemCollapsed, this, &Twnd_msi_Main::fitColumns);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &Twnd_msi_Main::SIHelpClick);

    ElasticFormSysInfo = new ElasticForm(this);
    // The splitter is sized by the layout of its panel and the status bar by sbResize(); the form
    // would otherwise work on them too.
    ElasticFormSysInfo->exclude(splitter);
    ElasticFormSysInfo->exclude(sb);
    connect(ElasticFormSysInfo, &ElasticForm::afterResize, this, &Twnd_msi_Main::sbResize);

    // 2.-4. The data, read while the window paints; the operating system goes
    // into status panel 1 when it is known.
    RefreshData();
    // 5. The error-interception button is never shown.
    sbStack->hide();
    // 7. Geometry.
    m_geometry = new GeometryKeeper(this, QStringLiteral("SysInfo"));

    CPUUsage = new QTimer(this);
    CPUUsage->setObjectName(QStringLiteral("CPUUsage"));
    CPUUsage->setInterval(1000);
    connect(CPUUsage, &QTimer::timeout, this, &Twnd_msi_Main::CPUUsageInterval);
    // A load is the difference between two readings of the counters. This first one gives the
    // first tick, one second later, something to compare with.
    m_lastTimes = sysinfo::readCpuTimes(sysinfoSource().root);
    CPUUsage->start();
}

// One reading of the machine on a thread of its own. The thread touches no
// widget: it fills `info` (and `names`) and then posts readingDone() to the
// window, which joins it and shows what it read. The window waits for the thread
// before it goes.
struct Twnd_msi_Main::Reading {
    std::thread thread;
    // Written by the reading thread and read by the window's thread, hence atomic. It is set after
    // `info` and `names` are filled.
    std::atomic<bool> done{false};
    sysinfo::SystemInfo info;
    sysinfo::NameLists names;
};

Twnd_msi_Main::~Twnd_msi_Main()
{
    // The thread writes into the Reading and posts to this window, so both must outlive it.
    // Destroying a std::thread that was not joined would also end the program. The result is
    // dropped, but the wait cursor set by RefreshData() still has to be taken back.
    if (m_reading) {
        m_reading->thread.join();
        QApplication::restoreOverrideCursor();
    }
}

void Twnd_msi_Main::RefreshData()
{
    // One reading runs at a time. Assigning a new Reading to m_reading while the old thread was
    // still joinable would end the program, so the earlier one is waited for and shown first; a
    // second press of Refresh blocks the window for that long.
    waitForReading();
    // Override cursors form a stack. This entry is taken off once per reading, either in
    // waitForReading() or in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto reading = std::make_unique<Reading>();
    // The folders, the root and the options are copied here on the window's thread, and the lambda
    // captures the copies, so the thread does not touch the globals or the shared source.
    const QStringList folders = {WorkDir, ProgramDir};
    const sysinfo::ProbeRoot root = sysinfoSource().root;
    sysinfo::ProbeOptions options = sysinfoSource().options;
    if (!options.screen) {
        // The windowing system answers on this thread only.
        const sysinfo::ScreenFacts screen = sysinfo::liveScreenFacts();
        // The facts are taken now and the function only hands out the copy, so the thread can call
        // it without asking the windowing system. A screen function that is already set in the
        // options is left in place.
        options.screen = [screen] { return screen; };
    }
    // The Reading stays at its place on the heap when the unique_ptr is moved, so this pointer
    // remains valid for the thread until waitForReading() has joined it.
    Reading *r = reading.get();
    reading->thread = std::thread([this, r, folders, root, options]() mutable {
        // The device-name lists first, so that the devices get their names.
        r->names = deviceNameLists(folders);
        // Names already given in the options win over the loaded list. The assignment changes the
        // lambda's own copy, which is why it is declared mutable.
        if (options.pciNames.isEmpty())
            options.pciNames = r->names.pci;
        // The installed software and the processes are read when a report or
        // the overview asks for them: no page of the tree shows them.
        r->info.refresh(root, options, sysinfo::SystemInfo::Parts::TreePages);
        // Set before the call is posted, so readingDone() finds the flag raised for the reading
        // that posted it.
        r->done = true;
        // Queued, so readingDone() runs in the window's event loop and not on this thread.
        QMetaObject::invokeMethod(this, &Twnd_msi_Main::readingDone, Qt::QueuedConnection);
    });
    m_reading = std::move(reading);
}

// The posted call does not say which reading it belongs to. If reading A was already taken over by
// a command and B is running, the late call of A finds B not done and leaves it alone, so the
// window does not block. If nothing is pending it does nothing.
void Twnd_msi_Main::readingDone()
{
    // A reading waited for is shown already; a later one may still run.
    if (m_reading && m_reading->done)
        waitForReading();
}

void Twnd_msi_Main::waitForReading()
{
    if (!m_reading)
        return;
    // Moved out first, so m_reading is already null while the tree is rebuilt and the code called
    // from here sees no pending reading. The Reading itself is freed at the end of this method,
    // after the join.
    const std::unique_ptr<Reading> reading = std::move(m_reading);
    // Returns at once when called through readingDone(), apart from the thread's last steps; a
    // command that comes earlier blocks here until the probes have finished.
    reading->thread.join();
    SystemInfo = std::move(reading->info);
    m_names = std::move(reading->names);
    BuildTree();
    // 4. The operating system in status panel 1.
    m_panel1->setText(SystemInfo.osText());
    sbResize();
    QApplication::restoreOverrideCursor();
}

void Twnd_msi_Main::BuildTree()
{
    Tree->setUpdatesEnabled(false);
    // Without the blocker, clear() and setCurrentItem() would each call TreeChange(), the first
    // while the items and the new tree do not match. The page is filled once by the direct call at
    // the end.
    const QSignalBlocker blocker(Tree);
    Tree->clear();
    // clear() has deleted the items, so the pointers kept here go with them.
    m_items.clear();
    m_tree = sysinfo::buildTree(SystemInfo);
    m_items.resize(m_tree.size(), nullptr);
    // The icons by level, made once for the whole tree.
    const QIcon icons[4] = {style()->standardIcon(QStyle::SP_ComputerIcon), style()->standardIcon(QStyle::SP_DirIcon),
                            style()->standardIcon(QStyle::SP_DriveHDIcon), style()->standardIcon(QStyle::SP_FileIcon)};
    for (int node : m_tree.inOrder()) {
        const sysinfo::TreeNode &n = m_tree.node(node);
        // m_items is filled along the way, so a parent has to come before its children in
        // inOrder(). A node whose parent has no item yet is put at the top level.
        QTreeWidgetItem *item = n.parent >= 0 && m_items[n.parent] ? new QTreeWidgetItem(m_items[n.parent])
                                                                   : new QTreeWidgetItem(Tree);
        item->setText(0, n.caption);
        item->setData(0, NodeRole, node);
        int level = 0;
        // Counts the steps up to the root. The limit of 64 ends the loop even if the parent links
        // formed a ring.
        for (int p = n.parent; p >= 0 && level < 64; p = m_tree.node(p).parent)
            ++level;
        // Levels 0 to 3 get the computer, folder, drive and file icons; level 4 starts again with
        // the computer.
        item->setIcon(0, icons[level % 4]);
        m_items[node] = item;
    }
    Tree->setUpdatesEnabled(true);
    // A refresh always ends on the first page: the former selection and the opened branches went
    // with the old items.
    if (QTreeWidgetItem *root = Tree->topLevelItem(0)) {
        root->setExpanded(true);
        Tree->setCurrentItem(root);
    }
    TreeChange();
}

QTreeWidgetItem *Twnd_msi_Main::itemOfNode(int node) const
{
    // Null for a number outside the tree, so callers have to check the result.
    return node >= 0 && node < m_items.size() ? m_items[node] : nullptr;
}

void Twnd_msi_Main::TreeChange()
{
    QTreeWidgetItem *item = Tree->currentItem();
    // Without a current item, as with an empty tree, the list is emptied and status panel 0 keeps
    // its text.
    if (!item) {
        List->clear();
        return;
    }
    const int node = item->data(0, NodeRole).toInt();
    m_panel0->setText(m_tree.statusText(node));
    fillList(sysinfo::pageRows(SystemInfo, m_names, m_tree, node));
}

void Twnd_msi_Main::fillList(const QList<sysinfo::PageRow> &rows)
{
    List->setUpdatesEnabled(false);
    List->clear();
    for (const sysinfo::PageRow &r : rows) {
        auto *item = new QTreeWidgetItem(List);
        item->setText(0, r.caption);
        item->setData(0, StyleRole, r.style);
        // The delegate is asked per cell, so both columns need the style; with column 0 alone a
        // separator would stop at the column border and a bold row would have a plain value.
        item->setData(1, StyleRole, r.style);
        item->setData(0, DescriptionRole, r.description);
        if (r.style == sysinfo::RowCheck) {
            item->setCheckState(1, r.description == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
            // ItemIsUserCheckable is left out, so the box shows a state that a click cannot
            // change.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        } else {
            item->setText(1, r.description);
            item->setToolTip(1, r.description);   // the whole value, however narrow the column
        }
    }
    // Measured after the rows are in, since the parameter column follows the longest caption of
    // this page.
    fitColumns();
    List->setUpdatesEnabled(true);
}

void Twnd_msi_Main::fitColumns()
{
    // QTreeView declares sizeHintForColumn() protected, while QAbstractItemView has it public; the
    // base pointers make the call possible.
    const QAbstractItemView *list = List, *tree = Tree;   // the views' widths of their contents
    // The parameter column is as wide as its longest caption; the value column
    // takes the rest of the view, so nothing runs past its right edge. A value
    // longer than its column ends in "..." and its tooltip (and the reports)
    // hold it whole.
    const int names = std::max(list->sizeHintForColumn(0), List->header()->sectionSizeHint(0));
    List->setColumnWidth(0, names);
    // A view 366 pixels wide with captions of 200 leaves 166 for the values. If the captions take
    // nearly all of it, the column keeps the width of its heading.
    List->setColumnWidth(1, std::max(List->header()->sectionSizeHint(1), List->viewport()->width() - names));
    // The column is at least as wide as the view, and wider when a caption needs it, so that long
    // captions can be scrolled to.
    Tree->setColumnWidth(0, std::max(tree->sizeHintForColumn(0), Tree->viewport()->width()));
}

void Twnd_msi_Main::ListDblClick()
{
    QTreeWidgetItem *item = List->currentItem();
    if (!item)
        return;
    // Read from column 0 whichever cell was clicked. For a check row this is the raw value, such
    // as "1". An empty value leaves the clipboard as it was.
    const QString description = item->data(0, DescriptionRole).toString();
    if (!description.isEmpty())
        services().clipboard->setText(description);
}

void Twnd_msi_Main::CPUUsageInterval()
{
    // During a reading the figures of the last one stay on display; they are about to be replaced
    // with the whole SystemInfo.
    if (!m_reading)   // the memory figures of the machine read
        SystemInfo.refreshMemory();
    const sysinfo::CpuTimes now = sysinfo::readCpuTimes(sysinfoSource().root);
    const int load = sysinfo::cpuLoadPercent(m_lastTimes, now);
    // The new counters become the base of the next tick, so each load covers the time since the
    // previous tick and not since the window opened.
    m_lastTimes = now;
    lCPU->setText(QStringLiteral("CPU: %1%").arg(load));
    lMEM->setText(QStringLiteral("Mem: %1%").arg(SystemInfo.memory.memoryLoad));
}

void Twnd_msi_Main::sbResize()
{
    // The order matters: the split comes first, because fitColumns() works with the widths it
    // leaves. With 629 pixels and a share of 0.25 the tree gets 157 and the list the remaining
    // 472, so rounding loses no pixel.
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() == 2 && sizes[0] + sizes[1] > 0) {
        const int tree = qRound((sizes[0] + sizes[1]) * m_treeShare);
        if (tree != sizes[0])
            splitter->setSizes({tree, sizes[0] + sizes[1] - tree});
    }
    fitColumns();
    m_panel1->setMinimumWidth(m_panel1->fontMetrics().horizontalAdvance(m_panel1->text()) + 5 + 8);
    // The bar is placed by hand at the lower edge: at a height of 421 and a bar of 20 it starts at
    // 401.
    sb->setGeometry(0, height() - sb->height(), width(), sb->height());
}

void Twnd_msi_Main::cmRefresh()
{
    RefreshData();
}

void Twnd_msi_Main::cmSaveReport()
{
    PrintPop->popup(QCursor::pos());
}

void Twnd_msi_Main::N2Click()
{
    saveReport(false);
}

void Twnd_msi_Main::Printtoxml1Click()
{
    saveReport(true);
}

void Twnd_msi_Main::saveReport(bool xml)
{
    waitForReading();   // a report of the whole machine, never of a part
    // Adds the software and processes that the reading thread leaves out. It must follow
    // waitForReading(), which replaces SystemInfo and would discard what was read before it.
    SystemInfo.readRest();
    const QString xmlFilter = QStringLiteral("XML files (*.xml)");
    const QString txtFilter = QStringLiteral("TXT files (*.txt)");
    QString selected = xml ? xmlFilter : txtFilter;
    // Without a work folder the dialog starts in the current directory.
    const QString proposed = QDir(WorkDir.isEmpty() ? QDir::currentPath() : WorkDir)
                                 .filePath(sysinfo::proposedReportName(SystemInfo, xml));
    QString name = services().fileDialogs->getSaveFileName(this, QStringLiteral("Save As"), proposed,
                                                           xml ? xmlFilter : txtFilter, &selected);
    // An empty name means the dialog was cancelled; nothing has been written by then.
    if (name.isEmpty())
        return;
    name = sysinfo::completeReportFileName(name, xml ? 1 : 2);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<sysinfo::ReportLine> report = sysinfo::buildReport(SystemInfo);
    const QStringList lines = xml ? sysinfo::reportXmlLines(report) : sysinfo::reportTextLines(report);
    // A line feed goes between the lines and after the last one. The text is encoded as UTF-8,
    // which the XML declaration names, so the two have to change together.
    const bool written = writeFileAtomically(name, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Taken back before the message, so that the error box does not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written)
        messages().error(this, QStringLiteral("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(name)),
                         QStringLiteral("Velmar"));
}

void Twnd_msi_Main::showOverviewPages(quint32 pages)
{
    // Same order as in saveReport(): the reading is taken over first, then the parts it left out
    // are read into the result.
    waitForReading();
    SystemInfo.readRest();
    showOverview(this, SystemInfo, pages);
}

void Twnd_msi_Main::cmSystemSummary()
{
    showOverviewPages(sysinfo::SummaryPages);
}

void Twnd_msi_Main::cmProcesses()
{
    showOverviewPages(sysinfo::ProcessPages);
}

void Twnd_msi_Main::cmDevices()
{
    showOverviewPages(sysinfo::DevicePages);
}

void Twnd_msi_Main::cmExportOverview()
{
    waitForReading();
    readWindowGeometry(QStringLiteral("SysInfoOV"));
    auto *dialog = new Tdlg_msi_EO(this);
    placeWindow(dialog, QStringLiteral("SysInfoOV"));
    // The text is set before runModal(), which returns only when the dialog is closed.
    dialog->setOverview(sysinfo::buildOverview(SystemInfo));
    runModal(dialog);
    // The window is the dialog's parent and would keep each closed dialog until it goes itself, so
    // it is deleted here.
    delete dialog;
}

void Twnd_msi_Main::sbAboutClick()
{
    const QString title = QStringLiteral("Velmar ") + SysinfoVersionText;
    messages().show(this, {MessageKind::Information, QStringLiteral("About ") + title,
                           title + QStringLiteral("\nSystem information read from the Linux kernel."),
                           QMessageBox::Ok});
}

void Twnd_msi_Main::FullExpand1Click()
{
    Tree->expandAll();
}

void Twnd_msi_Main::FullCollapse1Click()
{
    Tree->collapseAll();
}

void Twnd_msi_Main::SIHomeClick()
{
    goHome(this);
}

void Twnd_msi_Main::SICancelClick()
{
    // The same way out that QDialog takes for the Esc key.
    reject();
}

void Twnd_msi_Main::SIHelpClick()
{
    services().help->showContext(this, HelpFile, SysinfoHelpContext);
}

void Twnd_msi_Main::Exit1Click()
{
    exitProgram(this);
}

void Twnd_msi_Main::Exit2Click()
{
    exitProgram(this);
}

void Twnd_msi_Main::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(QStringLiteral("Velmar System Information"));
    // The layout of a hidden window is settled only when it is shown, so the split, the columns
    // and the status bar are fitted once more here.
    sbResize();
}

void Twnd_msi_Main::contextMenuEvent(QContextMenuEvent *event)
{
    // Reached for right clicks that no child has taken. The tree has a custom context menu and
    // opens SITreePopup itself, so this menu does not appear over it.
    SIPop->popup(event->globalPos());
}

void Twnd_msi_Main::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    sbResize();
}

bool Twnd_msi_Main::eventFilter(QObject *watched, QEvent *event)
{
    // The tree's one column fills its view at least, whatever the splitter leaves it.
    if ((watched == Tree->viewport() || watched == List->viewport()) && event->type() == QEvent::Resize)
        fitColumns();
    // The event is passed on and not consumed; the viewports still need their resize to lay
    // themselves out.
    return QDialog::eventFilter(watched, event);
}

} // namespace velmar
