/*
 * Shows system information in a modal window whose pages are built from plain descriptions: a page
 * holds sub-pages, these hold groups, and groups hold rows and buttons. showOverview hands over
 * the data, chooses the pages, fills them and runs the window. fillPage asks for a page's
 * description and replaces the page's widgets through subPageWidget and groupWidget, while
 * showDetail opens the third level from their buttons. The widgets keep the SystemInfo pointer for
 * later clicks, so the data must live as long as the window. The data has to be set before
 * refresh, which does nothing without it.
 */
#include "sysinfo/overview_window.h"


#include "core/color_schemes.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "platform/tab_rows.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QApplication>

namespace velmar {

namespace {

constexpr int OverviewHelpContext = 89;

// The detail dialog: a check list or a two-column list, read-only.
void showDetail(QWidget *owner, const sysinfo::DetailButton &button)
{
    // The dialog lives on the stack and exec blocks until it closes, so its child widgets go with
    // it on return.
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlgMSI_Detail"));
    dialog.setWindowTitle(button.title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    auto *list = new QTreeWidget;
    list->setRootIsDecorated(false);
    if (button.checkList) {
        list->setHeaderHidden(true);
        list->setColumnCount(1);
    } else {
        list->setColumnCount(2);
        list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    }
    for (const QString &line : button.lines) {
        // Only the first equals sign splits a line: "a=b=c" gives the name "a" and the value
        // "b=c". In a check list the part after it is read as a number, so "x=1" is checked and
        // "x=0" is not. Text that is no number counts as 0.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        auto *item = new QTreeWidgetItem(list);
        item->setText(0, eq < 0 ? line : line.left(eq));
        if (button.checkList)
            item->setCheckState(0, line.mid(eq + 1).toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        else
            item->setText(1, eq < 0 ? QString() : line.mid(eq + 1));
        // Without ItemIsUserCheckable the check box is still drawn, but a click cannot change it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    tabs->addTab(list, button.title);
    layout->addWidget(tabs);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);
    dialog.resize(360, 400);
    dialog.exec();
}

// Builds one group: its list, then the device buttons, then the group's own buttons. The box is
// returned without a parent, and the caller's layout takes it over. The owner is the parent of the
// dialogs opened from here; with a null info the device buttons are left out.
QWidget *groupWidget(const sysinfo::OverviewGroup &g, QWidget *owner, const sysinfo::SystemInfo *info)
{
    auto *box = new QGroupBox(g.title);
    auto *layout = new QVBoxLayout(box);
    auto *list = new QTreeWidget;
    list->setObjectName(g.title.trimmed().isEmpty() ? QStringLiteral("List") : g.title.trimmed());
    // The widest row or the header decides, so no cell is lost: two headings and a row of three
    // cells give three columns.
    int columns = 1;
    for (const sysinfo::OverviewRow &r : g.rows)
        columns = std::max(columns, static_cast<int>(r.cells.size()));
    if (!g.columns.isEmpty()) {
        columns = std::max(columns, static_cast<int>(g.columns.size()));
        list->setHeaderLabels(g.columns);
    } else {
        list->setHeaderHidden(true);
    }
    list->setColumnCount(columns);
    list->setRootIsDecorated(g.tree);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Holds the latest item at each depth along the current branch. With depths 0, 1, 1, 2 the
    // fourth row hangs under the third, because the third replaced the second at depth 1. A row
    // that skips a depth goes to the top level, and the gap is filled with null, which the lookup
    // also treats as no parent.
    QList<QTreeWidgetItem *> parents;
    for (const sysinfo::OverviewRow &r : g.rows) {
        QTreeWidgetItem *parent = (g.tree && r.depth > 0 && r.depth <= parents.size()) ? parents[r.depth - 1] : nullptr;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(list);
        for (int c = 0; c < r.cells.size(); ++c)
            item->setText(c, r.cells[c]);
        // Check marks show values only: they cannot be changed.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A negative value means the row has no check box at all, which differs from an unchecked
        // one.
        if (r.check >= 0)
            item->setCheckState(0, r.check ? Qt::Checked : Qt::Unchecked);
        // The index into the device list travels with the item, and the device buttons read it
        // back from here. A negative value marks a row without a device.
        item->setData(0, Qt::UserRole, r.device);
        if (r.bold) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
        if (r.navy)   // the palette's highlighted text while selected
            item->setForeground(0, readableOn(QColor(0, 0, 128), list->palette().color(QPalette::Base)));
        if (r.bar != sysinfo::NoBar) {
            // The figure as a bar; a figure the system does not have, an empty greyed bar.
            auto *bar = new QProgressBar;
            bar->setObjectName(r.cells.value(0).trimmed());
            bar->setRange(0, 100);
            bar->setValue(r.bar == sysinfo::BarNotAvailable ? 0 : r.bar);
            // The bar shows the text of the second cell rather than its own percentage.
            bar->setFormat(r.cells.value(1));
            bar->setTextVisible(true);
            bar->setEnabled(r.bar != sysinfo::BarNotAvailable);
            bar->setMinimumWidth(120);
            bar->setToolTip(g.hint);
            // The cell's text was set above with the others and is cleared here, or it would stand
            // behind the bar. The list takes ownership of the bar.
            item->setText(1, QString());
            list->setItemWidget(item, 1, bar);
        }
        if (g.tree) {
            parents.resize(r.depth);
            parents << item;
        }
    }
    // This has to follow the filling, since it opens only the items that exist by now.
    if (g.tree)
        list->expandAll();
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list);
    const bool devices = std::any_of(g.rows.begin(), g.rows.end(), [](const sysinfo::OverviewRow &r) { return r.device >= 0; });
    if (devices && info) {
        // Properties and resources of the selected device (third level).
        auto *row = new QHBoxLayout;
        row->addStretch();
        auto *properties = new QPushButton(QStringLiteral("Properties..."));
        properties->setObjectName(QStringLiteral("btnProperties"));
        auto *resources = new QPushButton(QStringLiteral("Resources..."));
        resources->setObjectName(QStringLiteral("btnResources"));
        properties->setEnabled(false);
        resources->setEnabled(false);
        row->addWidget(properties);
        row->addWidget(resources);
        layout->addLayout(row);
        // Reads the current item at the time of the call, so every handler below follows the
        // selection. No item gives -1, the same as a row without a device.
        auto selected = [list] {
            QTreeWidgetItem *item = list->currentItem();
            return item ? item->data(0, Qt::UserRole).toInt() : -1;
        };
        QObject::connect(list, &QTreeWidget::currentItemChanged, properties, [=] {
            properties->setEnabled(selected() >= 0);
            resources->setEnabled(selected() >= 0);
        });
        QObject::connect(properties, &QPushButton::clicked, owner, [=] {
            // A DetailButton is put together here just to carry the title and the lines to
            // showDetail. The lines are worked out at the click, not when the page is built.
            showDetail(owner, {QString(), QStringLiteral("Device Properties"), false,
                               sysinfo::devicePropertyLines(*info, selected()), true});
        });
        // Serves both the Resources button and a double click. The button is disabled on a row
        // without a device, but a double click can still land there, so the index is checked here.
        auto showResources = [=] {
            const int device = selected();
            if (device < 0 || device >= info->devices.size())
                return;
            const sysinfo::DeviceRecord &d = info->devices[device];
            // A key of blanks counts as empty, and a message then takes the place of an empty
            // list.
            if (d.resourceKey.trimmed().isEmpty()) {
                messages().information(owner, sysinfo::NoResourceList);
                return;
            }
            // A device whose friendly name is blank is titled with its description.
            showDetail(owner, {QString(), d.friendlyName.trimmed().isEmpty() ? d.description : d.friendlyName, false,
                               sysinfo::deviceResourceLines(*info, device), true});
        };
        QObject::connect(resources, &QPushButton::clicked, owner, showResources);
        QObject::connect(list, &QTreeWidget::itemDoubleClicked, owner, showResources);
    }
    if (!g.buttons.isEmpty()) {
        // At most three buttons a row, so that every caption fits the window's width.
        constexpr int PerRow = 3;
        auto *rows = new QGridLayout;
        // The empty first column takes the spare width and pushes the buttons to the right. They
        // start at column 1, so the button with index 4 stands in row 1, column 2.
        rows->setColumnStretch(0, 1);
        const int count = static_cast<int>(g.buttons.size());
        for (int i = 0; i < count; ++i) {
            const sysinfo::DetailButton &b = g.buttons[i];
            auto *button = new QPushButton(b.caption);
            button->setEnabled(b.enabled);
            // The button's description is captured by value: the group belongs to the page
            // description in fillPage, which is gone by the time of a click.
            QObject::connect(button, &QPushButton::clicked, owner, [owner, b] { showDetail(owner, b); });
            rows->addWidget(button, i / PerRow, 1 + i % PerRow);
        }
        layout->addLayout(rows);
    }
    return box;
}

// Stacks headings, groups, the drop-down part and the child tabs from top to bottom, calling
// itself for each child. The drop-down's stack and the child tabs get a stretch of 3 against 1 for
// a group.
QWidget *subPageWidget(const sysinfo::OverviewSubPage &sub, QWidget *owner, const sysinfo::SystemInfo *info)
{
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    for (const QString &heading : sub.headings) {
        auto *label = new QLabel(heading);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->setWordWrap(true);   // a long kernel version goes on over two lines
        layout->addWidget(label);
    }
    for (const sysinfo::OverviewGroup &g : sub.groups)
        layout->addWidget(groupWidget(g, owner, info), 1);
    if (!sub.choice.items.isEmpty()) {
        // The drop-down and, under it, what its chosen item shows.
        const sysinfo::OverviewChoice &choice = sub.choice;
        auto *row = new QHBoxLayout;
        if (!choice.label.isEmpty())
            row->addWidget(new QLabel(choice.label));
        auto *combo = new QComboBox;
        combo->setObjectName(choice.name);
        combo->addItems(choice.items);
        row->addWidget(combo, 1);
        layout->addLayout(row);
        auto *stack = new QStackedWidget;
        // One stack page is made for each item, even for one without groups, so that the
        // drop-down's index is also the stack's index.
        for (qsizetype i = 0; i < choice.items.size(); ++i) {
            auto *page = new QWidget;
            auto *pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            for (const sysinfo::OverviewGroup &g : choice.groups.value(i))
                pageLayout->addWidget(groupWidget(g, owner, info), 1);
            stack->addWidget(page);
        }
        layout->addWidget(stack, 3);
        // Copied because the handler below outlives the page description.
        const QStringList suffixes = choice.suffixes;
        const auto show = [combo, stack, suffixes](int index) {
            // The drop-down reports -1 when nothing is chosen.
            if (index < 0 || index >= stack->count())
                return;
            stack->setCurrentIndex(index);
            const QString shown = sysinfo::choiceItemShown(combo->itemText(index), suffixes.value(index));
            if (shown != combo->itemText(index))
                combo->setItemText(index, shown);
        };
        QObject::connect(combo, &QComboBox::currentIndexChanged, stack, show);
        // The list is not empty here, so the upper bound is at least 0. With three items, a stored
        // choice of 7 becomes 2.
        const int selected = std::clamp(choice.selected, 0, int(choice.items.size()) - 1);
        combo->setCurrentIndex(selected);
        // Called directly as well, because the drop-down already stands at 0 after addItems and
        // setting 0 again sends no signal. Without this the first item would miss its suffix.
        show(selected);
        // The lists of such a crowded page share its height by their stretch, so
        // that the chosen item's lists (an adapter's addresses) get their part.
        for (QTreeWidget *list : w->findChildren<QTreeWidget *>()) {
            list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
            list->setMinimumHeight(list->fontMetrics().height() * 3);
        }
    }
    if (!sub.children.isEmpty()) {
        auto *tabs = new QTabWidget;
        for (const sysinfo::OverviewSubPage &child : sub.children)
            tabs->addTab(subPageWidget(child, owner, info), child.title);
        layout->addWidget(tabs, 3);
    }
    return w;
}

} // namespace

// Creates the controls at their design positions, with the page widgets still empty. Choosing the
// pages comes last, because that also places them and so needs the page control, the tab rows and
// the Help button.
TfrmMSI_Overview::TfrmMSI_Overview(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmMSI_Overview"));
    setWindowTitle(QStringLiteral("Velmar System Information"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    resize(394, 525);

    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    pc->setGeometry(0, 0, 394, 490);
    m_tabRows = new TabRows(pc, this);
    m_tabRows->setObjectName(QStringLiteral("pcTabRows"));
    // Every page widget is made once and kept under its page number, whichever pages are chosen
    // later. fillPage relies on this when it looks a page up by index.
    for (int i = 0; i < sysinfo::OverviewPageCount; ++i) {
        auto *page = new QWidget;
        page->setObjectName(sysinfo::overviewPageComponent(i));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        m_pageWidgets << page;
    }
    m_help = new QPushButton(QStringLiteral("&Help"), this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    m_help->setToolTip(QStringLiteral("Get help"));
    m_help->setGeometry(154, 496, 75, 25);
    m_refresh = new QPushButton(QStringLiteral("&Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    m_refresh->setToolTip(QStringLiteral("Refresh info"));
    m_refresh->setGeometry(234, 496, 75, 25);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setToolTip(QStringLiteral("Return to main SI window"));
    m_cancel->setGeometry(314, 496, 75, 25);
    connect(m_help, &QPushButton::clicked, this, [this] { services().help->showContext(this, HelpFile, OverviewHelpContext); });
    connect(m_refresh, &QPushButton::clicked, this, &TfrmMSI_Overview::RefreshClick);
    // Cancel ends the dialog through reject, so the finished signal is sent and showOverview saves
    // the geometry.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { services().help->showContext(this, HelpFile, OverviewHelpContext); });

    SysInfoSIPop = new QMenu(this);
    SysInfoSIPop->setObjectName(QStringLiteral("SysInfoSIPop"));
    QAction *exit = SysInfoSIPop->addAction(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { exitProgram(this, ExitVariant::EndAtOnce); });

    ElasticFormSI = new ElasticForm(this);
    ElasticFormSI->exclude(pc);
    ElasticFormSI->exclude(m_tabRows);
    // The page control fills the window above the buttons.
    connect(ElasticFormSI, &ElasticForm::afterResize, this, &TfrmMSI_Overview::placePages);
    setOverviewPages(sysinfo::AllOverviewPages);
}

// Bit i of the mask stands for page i: a value of 5 shows pages 0 and 2. The mask is kept because
// fill uses it too. Only the tabs are set here; the contents come with refresh.
void TfrmMSI_Overview::setOverviewPages(quint32 pages)
{
    m_pages = pages;
    // clear takes the pages out without deleting them, so the widgets in m_pageWidgets can be
    // added again.
    pc->clear();
    for (int i = 0; i < sysinfo::OverviewPageCount; ++i)
        if (pages & (1u << i))
            pc->addTab(m_pageWidgets[i], sysinfo::overviewPageCaption(i));
    if (pc->count() > 0)
        pc->setCurrentIndex(0);
    placePages();
}

void TfrmMSI_Overview::placePages()
{
    // The pages stand outside the proportional layout (their contents lay
    // themselves out), so their font follows the window's size here, as every
    // other control's font does.
    const QSize design = ElasticFormSI ? ElasticFormSI->designSize() : QSize();
    if (!design.isEmpty() && width() > 0 && height() > 0) {
        // The smaller ratio wins, so the text fits both ways: a design of 400 by 500 shown at 800
        // by 750 gives 1.5, and 8 points become 12. The start is the window's font and not the
        // page control's, so the scaling of one call is not fed into the next.
        const qreal ratio = std::min(qreal(width()) / design.width(), qreal(height()) / design.height());
        QFont f = font();
        f.setPointSizeF(std::max<qreal>(1.0, f.pointSizeF() * ratio));
        pc->setFont(f);
        m_tabRows->setFont(f);
    }
    // The fonts have to be set by now, since the tabs' sizes depend on them. The value named rows
    // is a height in pixels, not a count; the pages begin at it.
    m_tabRows->updateTabs();
    const int rows = m_tabRows->heightForWidth(width());
    m_tabRows->setGeometry(0, 0, width(), rows);
    // The pages end 6 pixels above the Help button, so the buttons must already be in place. With
    // Help at 496 and tab rows 40 high, 450 are left. A very small window gives 0, not a negative
    // height.
    pc->setGeometry(0, rows, width(), std::max(0, m_help->y() - 6 - rows));
}

// With reread false the pages are built from what the data already holds, apart from the readings
// that fillPage makes itself. The null check stands before the wait cursor is set, so each
// override is matched by its restore.
void TfrmMSI_Overview::refresh(bool reread)
{
    if (!m_info)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (reread)
        m_info->refresh();
    fill();
    QApplication::restoreOverrideCursor();
}

void TfrmMSI_Overview::RefreshClick()
{
    refresh(true);
}

void TfrmMSI_Overview::fill()
{
    // The order of filling is given by overviewFillOrder and need not be that of the tabs. Pages
    // outside the mask are skipped, which also spares their extra readings.
    for (int index : sysinfo::overviewFillOrder())
        if (m_pages & (1u << index))
            fillPage(index);
}

// Rebuilds one page from scratch, so selections and open inner tabs start anew. The extra readings
// for certain pages come first, because the description is made from the data as it stands then.
void TfrmMSI_Overview::fillPage(int index)
{
    if (index == 11)
        m_info->refreshStorage();
    else if (index == 12)
        m_info->refreshUsb();
    else if (index == 18)
        m_info->refreshProcesses();
    else if (index == 15 || index == 17)
        m_info->readRest();   // the time zone's names, the software: a window's reading leaves them out
    const sysinfo::OverviewPage page = sysinfo::overviewPage(*m_info, index);
    QWidget *w = m_pageWidgets[index];
    QLayout *layout = w->layout();
    // takeAt hands the item over to the caller, so both the item and its widget are deleted here.
    // The lists, buttons and connections inside go with the widget. The Refresh button stands
    // outside the pages and is not affected.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A single sub-page without a title is put in directly, as a lone tab with no caption would
    // say nothing.
    if (page.subPages.size() == 1 && page.subPages[0].title.isEmpty()) {
        layout->addWidget(subPageWidget(page.subPages[0], this, m_info));
    } else {
        auto *tabs = new QTabWidget;
        tabs->setObjectName(page.component + QStringLiteral("Pages"));
        for (const sysinfo::OverviewSubPage &sub : page.subPages)
            tabs->addTab(subPageWidget(sub, this, m_info), sub.title);
        layout->addWidget(tabs);
    }
    // The index is -1 for a page that is not shown. A changed caption changes the tab's width and
    // perhaps the number of rows, so the window is laid out again, but only when the text really
    // differs.
    const int tab = pc->indexOf(w);
    if (tab >= 0 && pc->tabText(tab) != page.caption) {
        pc->setTabText(tab, page.caption);
        placePages();
    }
}

void TfrmMSI_Overview::closeEvent(QCloseEvent *event)
{
    // Closing is always allowed; the geometry is written when the window is done.
    QDialog::closeEvent(event);
}

void TfrmMSI_Overview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The name must match the one showOverview uses for reading, placing and saving.
    applySavedMaximized(this, QStringLiteral("SysInfoSI"));
}

void TfrmMSI_Overview::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once, so the menu has to outlive this call; it is a child of the window.
    SysInfoSIPop->popup(event->globalPos());
}

// Returns the wanted colour if it stands out enough, or else mixes it towards black or white in
// tenths and takes the first mix that does. This keeps as much of the hue as it can. Halfway from
// navy (0, 0, 128) to white is about (128, 128, 192). If all nine mixes fail, plain black or white
// is returned.
QColor readableOn(const QColor &wanted, const QColor &background)
{
    // Packs red into the lowest byte and blue into the third, so navy becomes 0x800000. Black is
    // 0, which the comparison below relies on.
    auto number = [](const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); };
    constexpr double Readable = 4.5;
    const int back = number(background);
    if (contrastRatio(number(wanted), back) >= Readable)
        return wanted;
    const QColor target = readableTextColor(back) == 0 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step < 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed = QColor::fromRgbF(wanted.redF() + (target.redF() - wanted.redF()) * t,
                                              wanted.greenF() + (target.greenF() - wanted.greenF()) * t,
                                              wanted.blueF() + (target.blueF() - wanted.blueF()) * t);
        if (contrastRatio(number(mixed), back) >= Readable)
            return mixed;
    }
    return target;
}

// Runs the window from start to end; the data must stay alive until this returns. The pages are
// chosen before the filling, or pages outside the mask would be read and built as well.
void showOverview(QWidget *owner, sysinfo::SystemInfo &info, quint32 pages)
{
    readWindowGeometry(QStringLiteral("SysInfoSI"));
    auto *window = new TfrmMSI_Overview(owner);
    window->setSystemInfo(&info);
    window->setOverviewPages(pages);
    window->refresh(false);
    placeWindow(window, QStringLiteral("SysInfoSI"));
    // The finished signal also comes after Cancel, which sends no close event of its own. The
    // geometry is saved while the window still exists, as it is deleted below.
    QObject::connect(window, &QDialog::finished, window, [window] { saveWindowGeometry(window, QStringLiteral("SysInfoSI")); });
    runModal(window);
    delete window;
}

} // namespace velmar
