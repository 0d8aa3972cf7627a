// The system-information window, its export dialog and the overview window, on
// the fixture machine; and the window on this machine.

#include "sysinfo/overview_export_dialog.h"
#include "sysinfo/overview_window.h"
#include "sysinfo/sysinfo_fixture_testing.h"
#include "sysinfo/sysinfo_registration.h"
#include "sysinfo/sysinfo_report.h"
#include "sysinfo/sysinfo_window.h"

#include "core/color_schemes.h"
#include "core/global.h"
#include "core/globals_guard_testing.h"
#include "core/module_table.h"
#include "core/service_doubles.h"
#include "core/window_rows_testing.h"
#include "platform/tab_rows.h"

#include <QScrollBar>
#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/sysinfo.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Drives the real windows on a fixture machine and reads back what they show by object name. The
// test class points the process-wide sysinfoSource() at the fixture before a window is made, since
// a window starts reading in its constructor. Environment stands in for the file dialogs,
// clipboard, message boxes and help, and keeps what they were asked. As the reading runs on a
// thread of its own, a test calls waitForReading() before it looks at the contents, or holds the
// reading with HeldReading to look in between. A modal window blocks the call that opens it, so
// its checks are queued first with onNextModal().
VELMAR_TEST_WINDOW_ROWS(velmar::sysinfoWindows)

namespace velmar {
namespace {

using sysinfo::testing::FixtureMachine;

// The service doubles, and a temporary folder holding custom.ini and the working folder.
class Environment : public ServiceDoubles {
public:
    // The initialisers copy the current globals before the body overwrites them, and the
    // destructor puts these copies back.
    Environment()
        : m_ini(IniFileName), m_work(WorkDir), m_help(HelpFile), m_center(CenterAll)
    {
        // The folder's name ends in a slash, so tests can append a file name to it directly, as in
        // env.folder + "report".
        folder = dir.path() + QLatin1Char('/');
        IniFileName = folder + QStringLiteral("custom.ini");
        WorkDir = folder;
        HelpFile = folder + QStringLiteral("pvelmar.hlp");
        CenterAll = false;
    }
    // The body runs before the members are destroyed, so the globals have left the temporary
    // folder by the time dir removes it.
    ~Environment()
    {
        IniFileName = m_ini;
        WorkDir = m_work;
        HelpFile = m_help;
        CenterAll = m_center;
    }
    // A file that cannot be opened gives the same empty string as an empty file, so callers check
    // for expected text rather than for the file's existence.
    static std::string readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    QTemporaryDir dir;
    QString folder;

private:
    QString m_ini, m_work, m_help;
    bool m_center;
};

// Runs `action` on the modal window that opens next, once it is shown.
void onNextModal(std::function<void(QWidget *)> action)
{
    // The zero timer fires on the next pass of an event loop, which is the one the modal window
    // runs. Call this right before the step that opens the window: if events are processed
    // earlier, the action runs too soon and gets a null pointer. What the action captures by
    // reference stays alive, because the opening call does not return while the modal is up.
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        action(modal);
    });
}

// The overview window on every page of the fixture machine, shown.
struct AllPagesOverview {
    // The order of the members matters: main must exist before info copies from it, and overview,
    // declared last, is destroyed first, while the info it was given still exists.
    Twnd_msi_Main main;
    // The comma operator waits for the reading first and only then yields the information to copy;
    // without the wait the copy would be taken from a half-read machine.
    sysinfo::SystemInfo info = (main.waitForReading(), main.systemInfo());
    TfrmMSI_Overview overview;
    AllPagesOverview()
    {
        overview.setSystemInfo(&info);
        overview.setOverviewPages(sysinfo::AllOverviewPages);
        overview.refresh(false);
        overview.show();
    }
};

// Windows are made inside the test bodies, so they are gone before TearDown() puts the source
// back, and no reading is left running on the fixture.
class SysinfoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole structure is saved, root and options, so a test may also change single
        // options, as HeldReading does, and TearDown() still undoes it.
        saved = sysinfoSource();
        sysinfoSource() = {machine.probeRoot(), FixtureMachine::options()};
    }
    void TearDown() override { sysinfoSource() = saved; }

    // The label must exist: the result of the search is used at once, without a null check.
    QString label(QWidget &w, const char *name) { return w.findChild<QLabel *>(name)->text(); }
    QTreeWidget *tree(QWidget &w) { return w.findChild<QTreeWidget *>("Tree"); }
    static QTabWidget *pc(TfrmMSI_Overview &o) { return o.pageControl(); }
    QTreeWidget *list(QWidget &w) { return w.findChild<QTreeWidget *>("List"); }
    // Gives each row as "caption | value". The value comes from role UserRole + 1 of column 0, not
    // from the text of column 1; plain UserRole of the same column holds the row's kind, such as
    // RowBold or RowSeparator.
    QStringList listRows(QWidget &w)
    {
        QStringList rows;
        for (int i = 0; i < list(w)->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list(w)->topLevelItem(i);
            rows << item->text(0) + " | " + item->data(0, Qt::UserRole + 1).toString();
        }
        return rows;
    }
    // Selects the item reached by captions from the root.
    QTreeWidgetItem *select(Twnd_msi_Main &w, const QStringList &path)
    {
        // The walk starts at the root, so an empty path selects the root itself. While the tree is
        // still empty this is null, and the function returns null.
        QTreeWidgetItem *item = tree(w)->topLevelItem(0);
        for (const QString &caption : path) {
            QTreeWidgetItem *next = nullptr;
            // The test of item keeps the walk going harmlessly after a caption was not found.
            // There is no break, so of several children with one caption the last is taken.
            for (int i = 0; item && i < item->childCount(); ++i)
                if (item->child(i)->text(0) == caption)
                    next = item->child(i);
            item = next;
        }
        // Making the item current fills the list and the status bar before the call returns, so
        // callers read them straight afterwards. When the path was not found, the former selection
        // stays.
        if (item)
            tree(w)->setCurrentItem(item);
        return item;
    }

    // Declared first, so the service doubles and the temporary folder are in place before the
    // fixture machine is built and go after it.
    Environment env;
    FixtureMachine machine;
    SysinfoSource saved;
};

TEST_F(SysinfoWindowTest, OpensOnTheMachinePage)
{
    Twnd_msi_Main w;
    // Waiting before show() means the tree and the list are full at the first look; otherwise
    // topLevelItem(0) below could be null.
    w.waitForReading();
    w.show();
    EXPECT_EQ(w.objectName(), "wnd_msi_Main");
    EXPECT_EQ(w.windowTitle(), "Velmar System Information");
    QTreeWidgetItem *root = tree(w)->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "fixture-host");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(tree(w)->currentItem(), root);
    EXPECT_EQ(root->childCount(), 11);
    // The number counts the root's direct children, the same 11 as above; deeper nodes, such as
    // SMBIOS DMI under Motherboard, do not add to it.
    EXPECT_EQ(label(w, "sbPanel0"), "fixture-host: 11 node(s)");
    EXPECT_EQ(label(w, "sbPanel1"), "Debian GNU/Linux 12 (bookworm) 6.1.0");
    const QStringList rows = listRows(w);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), "Machine Name | fixture-host");
    EXPECT_TRUE(rows.contains("Logged user | alice"));
    for (const char *name : {"sbRefresh", "sbSaveReport", "sbSummary", "SpeedButton2", "sbDevices", "sbSystemOverview",
                             "sbAbout", "SIHome", "SICancel", "SIHelp", "lCPU", "lMEM", "sb", "ToolPanel", "Panel1"})
        EXPECT_NE(w.findChild<QWidget *>(name), nullptr) << name;
    // These two buttons exist but stay hidden. The check needs the window shown, because
    // isVisible() is false for every child of a window that is not.
    EXPECT_FALSE(w.findChild<QWidget *>("sbStack")->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>("sbExportToXML")->isVisible());
    saveScreenshot(&w, "sysinfo_main");
    w.resize(960, 640);
    select(w, {"Motherboard", "SMBIOS DMI", "Caches"});
    saveScreenshot(&w, "sysinfo_main_large");
}

// Run without a display (the offscreen platform) on a machine whose kernel
// shows no monitor either: the display rows say so instead of showing the
// stand-in figures of the platform (800 x 800, 203 mm, 60 Hz).
TEST_F(SysinfoWindowTest, WithoutADisplayTheDisplayRowsSaySo)
{
    // The expected rows depend on the platform plugin, so the test stops here instead of failing
    // on each row when it runs with another one.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    // The two folders must go before the window is made, since its constructor already starts the
    // reading.
    machine.remove("/sys/class/drm");
    machine.remove("/sys/class/graphics");
    Twnd_msi_Main w;
    w.waitForReading();
    w.show();
    QTreeWidgetItem *video = select(w, {"Video"});
    ASSERT_TRUE(video && video->childCount() > 0);
    tree(w)->setCurrentItem(video->child(0));
    const QStringList rows = listRows(w);
    for (const char *row : {"Technology | No display", "Resolution | n/a", "Physical Size | n/a",
                            "Font Resolution | n/a", "Vertical Refresh Rate | n/a"})
        EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
    saveScreenshot(&w, "sysinfo_display_offscreen");
}

// Every text of the list and the tree can be read whole, at the design size and
// twice as large: the parameter column is as wide as its longest caption, the
// value column takes the rest of the view, and a value longer than that ends in
// "..." with the whole of it in its tooltip.
TEST_F(SysinfoWindowTest, ListAndTreeShowEveryTextWhole)
{
    Twnd_msi_Main w;
    w.waitForReading();
    w.show();
    const QStringList longest = {"System-Up Time", "1 day, 2 hours, 3 minutes, 5 seconds", "Version",
                                 "#1 SMP PREEMPT_DYNAMIC Debian 6.1.128-1 (2025-02-07)"};
    // Item views leave the focus margin plus one pixel free on both sides of a text. With a focus
    // margin of 2 this gives 2 * (2 + 1) = 6 pixels on top of the text's own width.
    const int margin = 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list(w)) + 1);
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        // The sizes tried are 632 x 421 and 1264 x 842. The events are processed afterwards so
        // that the layout and the column widths have caught up before they are measured.
        w.resize(632 * factor, 421 * factor);
        QCoreApplication::processEvents();
        for (const QStringList &path : {QStringList{}, QStringList{"Central Processor(s)"}, QStringList{"Network"},
                                        QStringList{"Motherboard", "SMBIOS DMI", "System"}}) {
            QTreeWidgetItem *item = select(w, path);
            ASSERT_NE(item, nullptr) << path.join(" -> ").toStdString();
            // These two nodes only group others, so the page measured is that of their first
            // child, a single processor or a single adapter.
            if (path == QStringList{"Central Processor(s)"} || path == QStringList{"Network"})
                tree(w)->setCurrentItem(item->child(0));
            QCoreApplication::processEvents();
            QStringList seen;
            for (int i = 0; i < list(w)->topLevelItemCount(); ++i) {
                QTreeWidgetItem *row = list(w)->topLevelItem(i);
                QFont font = list(w)->font();
                // Bold letters are wider, so a bold row has to be measured in bold; with the plain
                // font a column that cuts it could pass.
                font.setBold(row->data(0, Qt::UserRole).toInt() == sysinfo::RowBold);
                seen << row->text(0) << row->text(1);
                const int needed = QFontMetrics(font).horizontalAdvance(row->text(0)) + margin;
                EXPECT_GE(list(w)->columnWidth(0), needed) << row->text(0).toStdString();
                // A value wider than its column is elided, and its tooltip holds it whole.
                if (row->text(1).isEmpty())
                    continue;
                // The tooltip is expected on every value that is not empty, whether it fits or
                // not.
                EXPECT_EQ(row->toolTip(1), row->text(1)) << row->text(1).toStdString();
            }
            EXPECT_EQ(list(w)->textElideMode(), Qt::ElideRight);
            // The long texts belong to the machine page, so they are looked for on the pass with
            // the empty path only. They make sure the measuring above met the hard cases at all.
            if (path.isEmpty()) {
                for (const QString &text : longest)
                    EXPECT_TRUE(seen.contains(text)) << text.toStdString();
            }
        }
        // The values never run past the view's right edge: no sideways scrolling
        // hides their ends, and the value column takes what the names leave.
        EXPECT_EQ(list(w)->columnWidth(0) + list(w)->columnWidth(1), list(w)->viewport()->width());
        EXPECT_FALSE(list(w)->horizontalScrollBar()->isVisible());
        // An item inside a folded branch has an empty visualItemRect(), so the whole tree is
        // opened before its items are measured.
        w.FullExpand1Click();
        QCoreApplication::processEvents();
        for (QTreeWidgetItemIterator it(tree(w)); *it; ++it) {
            const int needed = QFontMetrics(tree(w)->font()).horizontalAdvance((*it)->text(0))
                               + tree(w)->iconSize().width() + margin;
            EXPECT_GE(tree(w)->visualItemRect(*it).width(), needed) << (*it)->text(0).toStdString();
        }
        saveScreenshot(&w, factor == 1 ? "sysinfo_columns" : "sysinfo_columns_large");
        w.FullCollapse1Click();
    }
}

// Every caption of the overview's pages is whole, at the design size and twice
// as large: labels, and the buttons that open the detail lists (seven of them
// under the display's capabilities).
TEST_F(SysinfoWindowTest, OverviewCaptionsAreWhole)
{
    AllPagesOverview shown;
    TfrmMSI_Overview &overview = shown.overview;
    QStringList cut;
    for (const int factor : {1, 2}) {
        // Tries 402 x 559 and 804 x 1118.
        overview.resize(QSize(402, 559) * factor);
        for (int page = 0; page < sysinfo::OverviewPageCount; ++page) {
            // The page has to be the current one, because the check below skips widgets that are
            // not visible.
            overview.pageControl()->setCurrentWidget(overview.page(page));
            // Every sub-page in turn.
            QList<QTabWidget *> inner = overview.page(page)->findChildren<QTabWidget *>();
            // The null entry stands for the page as it is, without touching any sub-tabs. It gives
            // one pass to a page that has none, which the loop would otherwise leave out.
            inner.prepend(nullptr);
            for (QTabWidget *tabs : inner)
                for (int sub = 0; sub < (tabs ? tabs->count() : 1); ++sub) {
                    if (tabs)
                        tabs->setCurrentIndex(sub);
                    QCoreApplication::processEvents();
                    // Collects texts wider than the room they have instead of failing on the spot,
                    // so that one run lists them all. The '&' is taken out first, as it marks the
                    // shortcut letter and takes no width of its own. Texts on a hidden sub-page
                    // are skipped; they are measured when their sub-page is current.
                    auto check = [&](QWidget *w, const QString &text, int room) {
                        if (w->isVisible() && !text.isEmpty()
                            && QFontMetrics(w->font()).horizontalAdvance(QString(text).remove('&')) > room)
                            cut << QStringLiteral("%1: %2 at %3x").arg(sysinfo::overviewPageComponent(page), text).arg(factor);
                    };
                    // A label with word wrap may break its text over several lines, so its width
                    // on one line says nothing about it.
                    for (QLabel *label : overview.page(page)->findChildren<QLabel *>())
                        if (!label->wordWrap())
                            check(label, label->text(), label->contentsRect().width());
                    for (QPushButton *button : overview.page(page)->findChildren<QPushButton *>())
                        check(button, button->text(), button->width());
                }
        }
    }
    // A caption outside the sub-tabs is measured again on each pass; one that is cut would be
    // listed several times.
    cut.removeDuplicates();
    EXPECT_EQ(cut, QStringList());
    overview.resize(402, 559);
    overview.pageControl()->setCurrentWidget(overview.page(4));
    if (auto *tabs = overview.page(4)->findChild<QTabWidget *>())
        tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    saveScreenshot(&overview, "sysinfo_overview_display_capabilities");
}

// Our own colours (the navy detail lines, the blue of the row under the mouse)
// read on the list they stand on, also on a dark desktop.
TEST(SysinfoColours, ReadableOnTheirBackground)
{
    // The last member tells whether readableOn() has to return the wanted colour unchanged.
    struct Case {
        QColor wanted, background;
        bool kept;
    };
    // By the usual WCAG formula navy on white has a contrast of about 16 and blue on white about
    // 8.6, so both are kept. Blue on black has about 2.4 and navy on the middle grey about 4.05,
    // just under the 4.5 asked for, so another colour must come back.
    const Case cases[] = {
        {QColor(0, 0, 128), Qt::white, true},
        {QColor(Qt::blue), Qt::white, true},
        {QColor(0, 0, 128), QColor(0x2a, 0x2a, 0x2a), false},
        {QColor(Qt::blue), QColor(0x2a, 0x2a, 0x2a), false},
        {QColor(Qt::blue), Qt::black, false},
        {QColor(0, 0, 128), QColor(0x80, 0x80, 0x80), false},
    };
    // Packs a colour with red in the lowest byte and blue in the third, the order handed to
    // contrastRatio(): navy, (0, 0, 128), becomes 128 << 16 = 0x800000.
    auto number = [](const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); };
    for (const Case &c : cases) {
        const QColor shown = readableOn(c.wanted, c.background);
        SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.background.name().toStdString() + " gives "
                     + shown.name().toStdString());
        EXPECT_GE(contrastRatio(number(shown), number(c.background)), 4.5);
        EXPECT_EQ(shown == c.wanted, c.kept);
        // Black and white have equal parts and so pass as well; a colour with more red than blue
        // does not.
        EXPECT_GE(shown.blue(), shown.red()) << "still a blue (or black or white)";
    }
}

// The windows under every colour scheme of the program and under a dark
// desktop palette: every label and every list text keeps a contrast of at
// least 4.5:1 against its background.
TEST_F(SysinfoWindowTest, TextsReadUnderEveryColourSchemeAndADarkPalette)
{
    testing::GlobalsGuard globals;
    // The palette belongs to the whole application and is put back on the last line. The checks in
    // between are EXPECTs, which go on after a failure, so that line is still reached.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    // A window without the focus draws with the Inactive group, so both groups are set; the
    // Disabled group keeps its former colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::ButtonText, Qt::white);
    }
    auto number = [](const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); };
    // Returns the texts themselves, so a failed comparison names them. Labels count only where
    // they are visible within the window, which leaves out pages behind the current tab, while the
    // trees are gone through on all pages, folded branches included.
    auto unreadable = [&](QWidget *window) {
        QStringList out;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window))
                continue;
            const QPalette p = label->palette();
            if (contrastRatio(number(p.color(QPalette::WindowText)), number(p.color(QPalette::Window))) < 4.5)
                out << label->text();
        }
        for (QTreeWidget *view : window->findChildren<QTreeWidget *>()) {
            const QColor base = view->palette().color(QPalette::Base);
            for (QTreeWidgetItemIterator it(view); *it; ++it)
                for (int c = 0; c < view->columnCount(); ++c) {
                    const QBrush brush = (*it)->foreground(c);
                    // An item without a brush of its own is drawn in the view's text colour, so
                    // that is the colour to measure.
                    const QColor text = brush.style() == Qt::NoBrush ? view->palette().color(QPalette::Text) : brush.color();
                    if (!(*it)->text(c).isEmpty() && contrastRatio(number(text), number(base)) < 4.5)
                        out << (*it)->text(c);
                }
        }
        return out;
    };
    for (const bool darkDesktop : {false, true}) {
        // Set before the windows of the inner loop are made; each scheme gets new windows, which
        // are built under this palette and these scheme colours.
        QApplication::setPalette(darkDesktop ? dark : saved);
        for (const ColorSchemeInfo &scheme : colorSchemes()) {
            SCOPED_TRACE(std::string(scheme.itemName) + (darkDesktop ? ", dark palette" : ""));
            setSchemeColors(scheme.scheme);
            AllPagesOverview shown;
            shown.main.show();
            EXPECT_EQ(unreadable(&shown.main), QStringList());
            EXPECT_EQ(unreadable(&shown.overview), QStringList());
            if (scheme.scheme == ColorScheme::Blues) {
                const QString suffix = darkDesktop ? QStringLiteral("_dark") : QString();
                saveScreenshot(&shown.main, "sysinfo_scheme_blues" + suffix);
                // The USB page is the one with coloured detail lines, which show best whether the
                // text colours suit the background.
                shown.overview.pageControl()->setCurrentWidget(shown.overview.page(12));
                saveScreenshot(&shown.overview, "sysinfo_overview_usb_blues" + suffix);
            }
        }
    }
    QApplication::setPalette(saved);
}

TEST_F(SysinfoWindowTest, SelectingANodeShowsItsPageAndPath)
{
    Twnd_msi_Main w;
    w.waitForReading();
    ASSERT_NE(select(w, {"Drives", "CDROM/DVD Drives", "DVD+-RW GH24NSB0"}), nullptr);
    // The panel shows the captions from the root down to the selected node; only when the root
    // itself is selected does it show the node count instead.
    EXPECT_EQ(label(w, "sbPanel0"), "fixture-host -> Drives -> CDROM/DVD Drives -> DVD+-RW GH24NSB0");
    EXPECT_EQ(listRows(w), QStringList({"Drive Model | DVD+-RW GH24NSB0", "Revision | LN01", "Serial Number | n/a"}));
    ASSERT_NE(select(w, {"Central Processor(s)"}), nullptr);
    EXPECT_EQ(listRows(w), QStringList({"Number of Physical Processors | 2 of 3", "Number of Logical Processors | 4"}));
    // The CPU page's feature rows are check boxes.
    select(w, {"Central Processor(s)"});
    // The second child is the second processor; its page, not that of the group, holds the feature
    // rows.
    tree(w)->setCurrentItem(tree(w)->currentItem()->child(1));
    // Without this flag the loop would pass just as well if the feature row were missing.
    bool sawCheck = false;
    for (int i = 0; i < list(w)->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list(w)->topLevelItem(i);
        if (item->text(0) == "SSE2 Extensions") {
            sawCheck = true;
            EXPECT_EQ(item->checkState(1), Qt::Checked);
            // The box only shows a fact of the machine, so the user must not be able to tick it.
            EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable);
        }
    }
    EXPECT_TRUE(sawCheck);
}

TEST_F(SysinfoWindowTest, SeparatorRowsAreDrawnAsALine)
{
    Twnd_msi_Main w;
    w.waitForReading();
    w.show();
    QTreeWidgetItem *separator = nullptr;
    for (int i = 0; i < list(w)->topLevelItemCount() && !separator; ++i)
        if (list(w)->topLevelItem(i)->data(0, Qt::UserRole).toInt() == sysinfo::RowSeparator)
            separator = list(w)->topLevelItem(i);
    ASSERT_NE(separator, nullptr);
    const QRect rect = list(w)->visualItemRect(separator);
    const QImage image = list(w)->viewport()->grab().toImage();
    const QColor base = list(w)->palette().base().color();
    int lineRows = 0;
    // Goes down one column of pixels, 40 from the row's left edge, and adds one for each pixel
    // that differs from the background, which gives the thickness of the line. The row has no
    // caption there that could be counted with it.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        lineRows += image.pixelColor(rect.left() + 40, y) != base;
    EXPECT_GE(lineRows, 1);
    EXPECT_LE(lineRows, 2);
}

TEST_F(SysinfoWindowTest, LoadLabelsFromTwoSamples)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // The figures are running totals: user 1600, nice 0, system 1400, idle 9000. The load is the
    // busy share of the growth since the sample before, so the file is rewritten only after the
    // window has taken its first one.
    machine.write("/proc/stat", "cpu  1600 0 1400 9000 0 0 0 0 0 0\nbtime 1700000000\n");
    // The slot is called directly instead of waiting a second for the timer. No events are
    // processed between the writing and the check, so the timer cannot use up the difference
    // first.
    w.CPUUsageInterval();
    EXPECT_EQ(label(w, "lCPU"), "CPU: 50%");
    EXPECT_EQ(label(w, "lMEM"), "Mem: 75%");
    // /proc/stat stays as it was, so the second sample shows no growth at all, and the load must
    // come out as 0 rather than as a division by zero. The memory is (1000 - 900) / 1000 = 10% in
    // use.
    machine.write("/proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 900 kB\n");
    w.CPUUsageInterval();
    EXPECT_EQ(label(w, "lCPU"), "CPU: 0%");
    EXPECT_EQ(label(w, "lMEM"), "Mem: 10%");
}

TEST_F(SysinfoWindowTest, DoubleClickCopiesADescription)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // The slot works on the list's current item, so the row is made current before the call.
    list(w)->setCurrentItem(list(w)->topLevelItem(0));
    w.ListDblClick();
    EXPECT_EQ(env.clipboard.content, "fixture-host");
    // A separator row has no description: nothing is copied.
    env.clipboard.content.clear();
    for (int i = 0; i < list(w)->topLevelItemCount(); ++i)
        if (list(w)->topLevelItem(i)->data(0, Qt::UserRole).toInt() == sysinfo::RowSeparator) {
            list(w)->setCurrentItem(list(w)->topLevelItem(i));
            break;
        }
    w.ListDblClick();
    // The double records each copy in texts, and clearing content above does not touch that
    // record: still one entry means the separator copied nothing.
    EXPECT_TRUE(env.clipboard.texts.size() == 1);
}

TEST_F(SysinfoWindowTest, ReportsAreSavedUnderTheChosenNames)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // The double answers the next file dialog with this name. It has no extension on purpose: the
    // window has to add ".xml" itself.
    env.fileDialogs.saveName = env.folder + "report";
    w.Printtoxml1Click();
    ASSERT_EQ(env.fileDialogs.requests.size(), 1u);
    // The name offered lies in the working folder and holds the machine's name in capitals.
    EXPECT_EQ(env.fileDialogs.requests[0].folderOrName, env.folder + "FIXTURE-HOST_SystemInfo.xml");
    EXPECT_EQ(env.fileDialogs.requests[0].filters, "XML files (*.xml)");
    QFile xml(env.folder + "report.xml");
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&xml);
    QString encoding;
    // Reading to the end makes the parser check the whole document for well-formedness. The
    // encoding is taken at the StartDocument token, where the XML declaration has just been read.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartDocument)
            encoding = reader.documentEncoding().toString();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(encoding, "UTF-8");

    // The wrong extension is on purpose: the text report must replace it and write report.txt.
    env.fileDialogs.saveName = env.folder + "report.xml";
    w.N2Click();
    EXPECT_EQ(env.fileDialogs.requests[1].folderOrName, env.folder + "FIXTURE-HOST_SystemInfo.txt");
    const std::string text = Environment::readFile(env.folder + "report.txt");
    EXPECT_NE(text.find(" Data Name: Date Type: string 03/15/2012\n"), std::string::npos);
    EXPECT_EQ(text.find("<?xml"), std::string::npos);

    // Cancelled: nothing written. A folder that does not exist: an error box.
    env.fileDialogs.saveName.clear();
    w.N2Click();
    env.fileDialogs.saveName = env.folder + "missing/report.txt";
    w.N2Click();
    // One message in all, so the cancelled save before it raised none.
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Error);
    EXPECT_TRUE(env.messages.requests[0].text.startsWith("Cannot create file \""));
}

// No page of the tree shows the installed software, the processes or the time
// zone's names: the window reads them when a report or the overview asks for
// them, and the report holds them.
TEST_F(SysinfoWindowTest, SoftwareAndProcessesAreReadForTheReportAndTheOverview)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // True while parts of the machine are still unread; the report below reads them, and then it
    // turns false.
    EXPECT_TRUE(w.systemInfo().hasRest());
    EXPECT_TRUE(w.systemInfo().os.timeZone.standardName.isEmpty());
    env.fileDialogs.saveName = env.folder + "report.txt";
    w.N2Click();
    EXPECT_FALSE(w.systemInfo().hasRest());
    // Taken after the report, because the name was still empty before it.
    const QString zone = w.systemInfo().os.timeZone.standardName;
    EXPECT_FALSE(zone.isEmpty());
    const QString report = QString::fromStdString(Environment::readFile(env.folder + "report.txt"));
    // One of the names contains blanks and brackets and must come through whole.
    for (const QString &text : {QStringLiteral("bash"), QStringLiteral("5.2.15-2+b7"), QStringLiteral("my (odd) app"),
                                QStringLiteral("4242"), zone})
        EXPECT_TRUE(report.contains(text)) << text.toStdString();

    // The first window has read the rest by now, so a second one is needed to show that the
    // overview sets off that reading by itself.
    Twnd_msi_Main overviewFirst;
    overviewFirst.waitForReading();
    onNextModal([](QWidget *modal) {
        auto *overview = qobject_cast<TfrmMSI_Overview *>(modal);
        ASSERT_NE(overview, nullptr);
        overview->reject();
    });
    overviewFirst.cmSystemSummary();
    EXPECT_FALSE(overviewFirst.systemInfo().hasRest());
    ASSERT_FALSE(overviewFirst.systemInfo().software.isEmpty());
    EXPECT_EQ(overviewFirst.systemInfo().software[0].name, "bash");
}

TEST_F(SysinfoWindowTest, ExportDialogShowsAndCopiesTheOverview)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // Filled in by the queued action and compared after cmExportOverview() has returned, when the
    // dialog is gone.
    QString memoText;
    bool nothingSelected = false;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<Tdlg_msi_EO *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "System Overview Export");
        memoText = dialog->memo()->toPlainText();
        dialog->Copy1Click();
        // Copying must not leave the memo's text marked.
        nothingSelected = !dialog->memo()->textCursor().hasSelection();
        saveScreenshot(dialog, "sysinfo_export");
        dialog->findChild<QPushButton *>("SIOverviewCancel")->click();
    });
    w.cmExportOverview();
    // Built after the call, so that it comes from the same state of the information as the
    // dialog's text; the window may still read missing parts during the call.
    const QString expected = sysinfo::buildOverview(w.systemInfo()).join('\n');
    EXPECT_EQ(memoText, expected);
    EXPECT_EQ(env.clipboard.content, expected);
    EXPECT_TRUE(nothingSelected);
}

TEST_F(SysinfoWindowTest, OverviewWindowPageSets)
{
    Twnd_msi_Main w;
    w.waitForReading();
    // The overview is handed the address of this copy, so the copy is declared first and outlives
    // it.
    sysinfo::SystemInfo info = w.systemInfo();
    TfrmMSI_Overview overview;
    overview.setSystemInfo(&info);
    overview.setOverviewPages(sysinfo::DevicePages);
    overview.refresh(false);
    ASSERT_EQ(overview.pageControl()->count(), 1);
    EXPECT_EQ(overview.pageControl()->tabText(0), " Devices ");
    // The same window changes its set of pages: the tabs of the earlier set must be gone after the
    // refresh, leaving 17 and not 18.
    overview.setOverviewPages(sysinfo::SummaryPages);
    overview.refresh(false);
    EXPECT_EQ(overview.pageControl()->count(), 17);
    EXPECT_EQ(overview.pageControl()->currentWidget()->objectName(), "tsWksta");
    EXPECT_EQ(overview.pageControl()->tabText(1), "Linux");
    overview.resize(402, 559);
    overview.show();
    saveScreenshot(&overview, "sysinfo_overview_machine");
    // page() takes the fixed number of a page, not the position of its tab: the Devices page is
    // page(9) even when it is the only tab.
    for (int i : {2, 3, 8, 12, 15}) {
        overview.pageControl()->setCurrentWidget(overview.page(i));
        saveScreenshot(&overview, "sysinfo_overview_" + sysinfo::overviewPageComponent(i));
    }
    overview.setOverviewPages(sysinfo::AllOverviewPages);
    overview.refresh(false);
    overview.pageControl()->setCurrentWidget(overview.page(9));
    saveScreenshot(&overview, "sysinfo_overview_tsDevices");
}

// The pages, their tab rows and the buttons take one font, which follows the
// window's size.
TEST_F(SysinfoWindowTest, OverviewPagesScaleTheirFontWithTheWindow)
{
    AllPagesOverview shown;
    TfrmMSI_Overview &overview = shown.overview;
    QCoreApplication::processEvents();
    // The font at the size the window opens with is the base for all factors below, so it is read
    // before the first resize.
    const qreal design = overview.font().pointSizeF();
    auto *help = overview.findChild<QPushButton *>("btnHelp");
    ASSERT_TRUE(help);
    for (const qreal factor : {1.0, 1.5, 2.0}) {
        // For the factor 1.5 this gives 591 x 788; the rounding moves the font by less than the
        // 0.01 point allowed below.
        overview.resize(qRound(394 * factor), qRound(525 * factor));
        QCoreApplication::processEvents();
        // The pages, their tabs and the buttons grow alike.
        EXPECT_NEAR(overview.pageControl()->font().pointSizeF(), design * factor, 0.01) << factor;
        EXPECT_NEAR(overview.tabRows()->font().pointSizeF(), design * factor, 0.01) << factor;
        EXPECT_NEAR(help->font().pointSizeF(), design * factor, 0.01) << factor;
        const auto labels = overview.page(0)->findChildren<QLabel *>();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_NEAR(labels.first()->font().pointSizeF(), design * factor, 0.01) << factor;
    }
}

// The tabs stand on several rows at the window's design width and at a larger
// one: every tab whole and in sight, none scrolled away; a click on a tab makes
// its page current and brings its row next to the pages.
TEST_F(SysinfoWindowTest, OverviewTabsWrapOntoRows)
{
    AllPagesOverview shown;
    TfrmMSI_Overview &overview = shown.overview;
    QTabWidget *pc = overview.pageControl();
    TabRows *rows = overview.tabRows();
    ASSERT_TRUE(rows);
    EXPECT_FALSE(pc->tabBar()->isVisible()) << "the scrolling tab bar is replaced by the rows";
    for (const QSize size : {QSize(402, 559), QSize(804, 1118)}) {
        SCOPED_TRACE(size.width());
        overview.resize(size);
        QCoreApplication::processEvents();
        EXPECT_GT(rows->rowCount(), 1);
        // The rows take exactly the height their wrapping needs at this width, with no gap and no
        // row cut off.
        EXPECT_EQ(rows->height(), rows->heightForWidth(rows->width()));
        // QRect::bottom() is the last pixel row inside the rectangle, so the next widget starts
        // one below it.
        EXPECT_EQ(pc->y(), rows->geometry().bottom() + 1) << "the pages start under the rows";
        const QFontMetrics metrics(rows->font());
        QRect all;
        for (int i = 0; i < pc->count(); ++i) {
            const QRect r = rows->tabRect(i);
            EXPECT_TRUE(rows->rect().contains(r)) << pc->tabText(i).toStdString();
            EXPECT_GE(r.width(), metrics.horizontalAdvance(pc->tabText(i))) << pc->tabText(i).toStdString();
            // Comparing with the earlier tabs only is enough to cover each pair once.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(rows->tabRect(j))) << i << " and " << j;
            all |= r;
        }
        EXPECT_EQ(all, rows->rect()) << "the rows are filled to the full width";
        // A click on the first tab of the top row.
        const int top = [&] {
            // Row 0 is the top one. The search is repeated for each size, because the rows and the
            // tabs on them change with the width and with the click below.
            for (int i = 0; i < pc->count(); ++i)
                if (rows->rowOf(i) == 0)
                    return i;
            return -1;
        }();
        ASSERT_GE(top, 0);
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(top).center());
        EXPECT_EQ(pc->currentIndex(), top);
        // The clicked tab stood in row 0 and is now in the last row: the rows have changed places,
        // not the order of the tabs in pc.
        EXPECT_EQ(rows->rowOf(top), rows->rowCount() - 1) << "the current row stands next to the pages";
    }
    overview.resize(402, 559);
    pc->setCurrentWidget(overview.page(14));
    QCoreApplication::processEvents();
    saveScreenshot(&overview, "sysinfo_overview_rows");
}

// Monitor, TCP/IP adapter and drive are chosen in drop-downs; the drives' bar,
// the memory bars and the navy USB detail lines are drawn.
TEST_F(SysinfoWindowTest, OverviewDropDownsBarsAndNavyLines)
{
    Twnd_msi_Main w;
    w.waitForReading();
    sysinfo::SystemInfo info = w.systemInfo();
    TfrmMSI_Overview overview;
    overview.setSystemInfo(&info);
    overview.setOverviewPages(sysinfo::AllOverviewPages);
    overview.refresh(false);
    overview.resize(402, 559);
    overview.show();

    // Drives: the root volume is shown with its label; a drive picked twice
    // keeps one label.
    auto *drives = overview.page(14)->findChild<QComboBox *>("cbDrives");
    ASSERT_TRUE(drives);
    EXPECT_EQ(drives->currentIndex(), 0);
    EXPECT_EQ(drives->itemText(0), "/ [Debian root]");
    EXPECT_EQ(drives->itemText(1), "/media/alice/USB STICK") << "not shown yet";
    // The way back over index 0 is needed, as setting a combo box to the index it already has
    // emits no signal and would not show the drive a second time.
    drives->setCurrentIndex(1);
    drives->setCurrentIndex(0);
    drives->setCurrentIndex(1);
    EXPECT_EQ(drives->itemText(0), "/ [Debian root]");
    EXPECT_EQ(drives->itemText(1), "/media/alice/USB STICK [/dev/sdb1]");
    const auto used = overview.page(14)->findChildren<QProgressBar *>("Used");
    ASSERT_EQ(used.size(), 2);
    pc(overview)->setCurrentWidget(overview.page(14));
    saveScreenshot(&overview, "sysinfo_overview_tsDrives");

    auto *monitors = overview.page(5)->findChild<QComboBox *>("cbMonitors");
    ASSERT_TRUE(monitors);
    EXPECT_EQ(monitors->count(), 1);
    EXPECT_EQ(monitors->itemText(0), "card0-DP-1");
    pc(overview)->setCurrentWidget(overview.page(5));
    saveScreenshot(&overview, "sysinfo_overview_tsMonitor");

    auto *adapters = overview.page(8)->findChild<QComboBox *>("cbAdapters");
    ASSERT_TRUE(adapters);
    EXPECT_EQ(adapters->currentText(), "eth0");

    // Memory bars.
    auto *physical = overview.page(3)->findChild<QProgressBar *>("Physical Free");
    ASSERT_TRUE(physical);
    // A quarter is free, which agrees with the "Mem: 75%" in use that the main window shows for
    // the same fixture.
    EXPECT_EQ(physical->value(), 25);
    EXPECT_EQ(physical->toolTip(), "Memory utilization");
    auto *gdi = overview.page(3)->findChild<QProgressBar *>("GDI");
    ASSERT_TRUE(gdi);
    EXPECT_FALSE(gdi->isEnabled());
    pc(overview)->setCurrentWidget(overview.page(3));
    if (auto *tabs = overview.page(3)->findChild<QTabWidget *>("tsMemoryPages"))
        tabs->setCurrentIndex(1);
    saveScreenshot(&overview, "sysinfo_overview_tsMemory_measuring");

    // USB: detail lines navy, the device bold.
    QTreeWidget *usb = overview.page(12)->findChild<QTreeWidget *>();
    ASSERT_TRUE(usb);
    // These items lie below the top level, where findItems() looks only with MatchRecursive.
    const auto found = usb->findItems("Manufacturer: Logitech", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->foreground(0).color(), QColor(0, 0, 128));
    const auto device = usb->findItems("Port[2]: USB Receiver", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(device.size(), 1);
    EXPECT_NE(device[0]->foreground(0).color(), QColor(0, 0, 128));
    EXPECT_TRUE(device[0]->font(0).bold());

    // OS: the Internet sub-page.
    pc(overview)->setCurrentWidget(overview.page(1));
    if (auto *tabs = overview.page(1)->findChild<QTabWidget *>("tsOSPages")) {
        ASSERT_EQ(tabs->count(), 4);
        EXPECT_EQ(tabs->tabText(2), " Internet ");
        tabs->setCurrentIndex(2);
    } else {
        // Records the failure and goes on, so the screenshot below is still taken.
        ADD_FAILURE() << "no sub-pages on the OS page";
    }
    saveScreenshot(&overview, "sysinfo_overview_tsOS_internet");
}

TEST_F(SysinfoWindowTest, DevicesPagePropertiesAndResources)
{
    Twnd_msi_Main w;
    w.waitForReading();
    sysinfo::SystemInfo info = w.systemInfo();
    TfrmMSI_Overview overview;
    overview.setSystemInfo(&info);
    overview.setOverviewPages(sysinfo::DevicePages);
    overview.refresh(false);
    QTreeWidget *tree = nullptr;
    // The page holds several tree widgets; the one with the devices is known by its single root,
    // captioned with the machine's name.
    for (QTreeWidget *t : overview.page(9)->findChildren<QTreeWidget *>())
        if (t->topLevelItemCount() == 1 && t->topLevelItem(0)->text(0) == "fixture-host")
            tree = t;
    ASSERT_NE(tree, nullptr);
    auto *properties = overview.page(9)->findChild<QPushButton *>("btnProperties");
    auto *resources = overview.page(9)->findChild<QPushButton *>("btnResources");
    ASSERT_NE(properties, nullptr);
    EXPECT_FALSE(resources->isEnabled());
    // A class node is no device.
    QTreeWidgetItem *keyboards = nullptr, *display = nullptr;
    for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i) {
        QTreeWidgetItem *cls = tree->topLevelItem(0)->child(i);
        if (cls->text(0) == "Keyboards")
            keyboards = cls;
        if (cls->text(0) == "Display adapters")
            display = cls;
    }
    ASSERT_TRUE(keyboards && display);
    tree->setCurrentItem(keyboards);
    EXPECT_FALSE(resources->isEnabled());
    // The keyboard has no resource list.
    tree->setCurrentItem(keyboards->child(0));
    // The button is enabled for any device, even one without resources; the click then answers
    // with a message instead of a window, so no onNextModal() is queued here.
    ASSERT_TRUE(resources->isEnabled());
    resources->click();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "No resource list available.");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Information);
    // The graphics adapter's resources and properties open the detail list.
    tree->setCurrentItem(display->child(1));   // sorted: the NVIDIA card comes first
    QStringList rows;
    QString title;
    onNextModal([&](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        title = modal->windowTitle();
        for (QTreeWidget *list : modal->findChildren<QTreeWidget *>())
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                rows << list->topLevelItem(i)->text(0) + ": " + list->topLevelItem(i)->text(1);
        // The window has to be closed here, or click() below would not return.
        static_cast<QDialog *>(modal)->reject();
    });
    resources->click();
    EXPECT_EQ(title, "Display controller [8086:0412]");
    // The ends are inclusive: 0xf000 to 0xf03f is 64 ports, and the last port range, with equal
    // ends, is a single port.
    EXPECT_EQ(rows, QStringList({"Memory Range: 0xf7800000 - 0xf7bfffff", "Port Range: 0x0000f000 - 0x0000f03f",
                                 "Port Range: 0x0000f040 - 0x0000f040", "Interrupt Line: IRQ16"}));
    // Both actions add to the same list, so it is emptied; otherwise rows of the first window
    // could satisfy the checks on the second.
    rows.clear();
    onNextModal([&](QWidget *modal) {
        title = modal->windowTitle();
        for (QTreeWidget *list : modal->findChildren<QTreeWidget *>())
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                rows << list->topLevelItem(i)->text(0) + ": " + list->topLevelItem(i)->text(1);
        static_cast<QDialog *>(modal)->reject();
    });
    properties->click();
    EXPECT_EQ(title, "Device Properties");
    // The 8086 and 0412 of the title above come back here as VEN_ and DEV_.
    EXPECT_TRUE(rows.contains("Hardware ID: PCI\\VEN_8086&DEV_0412&SUBSYS_04A31028&REV_09"));
    EXPECT_TRUE(rows.contains("Class Description: Display adapters"));
}

TEST_F(SysinfoWindowTest, OverviewOpensPlacedAndWritesItsGeometry)
{
    Twnd_msi_Main w;
    w.waitForReading();
    onNextModal([&](QWidget *modal) {
        auto *overview = qobject_cast<TfrmMSI_Overview *>(modal);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(overview->pageControl()->count(), 1);
        EXPECT_EQ(overview->pageControl()->tabText(0), " Processes ");
        overview->reject();
    });
    w.cmProcesses();
    // Read only after cmProcesses() has returned, as the overview is closed by then and its size
    // has been written to the ini file in the temporary folder.
    const QString ini = QString::fromStdString(Environment::readFile(IniFileName));
    EXPECT_TRUE(ini.contains("SysInfoSIWidth=")) << ini.toStdString();
}

// A probe that holds the reading of the machine until it is let go (or thirty
// seconds have passed, should a test fail before it lets go), so a test can act
// while the reading is under way.
class HeldReading {
public:
    // Make this object before the window whose reading it is to hold, since the window's
    // constructor starts the reading. That order also destroys it after the window, which matters
    // because the probe set here points back to this object.
    explicit HeldReading(sysinfo::ProbeOptions &options)
    {
        // The probe set before is kept and called at the end, so the reading is delayed but gets
        // the same addresses. If another HeldReading was there already, the two are chained, and
        // the older one lets through at once when it has been released.
        const auto addresses = options.interfaceAddresses;
        options.interfaceAddresses = [this, addresses] {
            m_entered = true;
            // 3000 rounds of 10 ms make the thirty seconds. Once released it stays so, and a
            // second reading passes without a stop.
            for (int i = 0; i < 3000 && !m_released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return addresses();
        };
    }
    ~HeldReading()
    {
        // Without releaseAfter() there is no thread to join; a thread that was started must be
        // joined, since destroying a joinable std::thread ends the program.
        if (m_releaser.joinable())
            m_releaser.join();
    }
    // The wait keeps processing events, so the window can paint meanwhile. It gives up after 20
    // seconds, before the held probe lets go by itself after thirty.
    bool waitUntilHeld() { return QTest::qWaitFor([this] { return m_entered.load(); }, 20000); }
    // Lets the reading go on after `delay`, from a thread of its own (the window
    // may be waiting for the reading on this one).
    void releaseAfter(std::chrono::milliseconds delay)
    {
        // Call this once per object: assigning to a std::thread that is still joinable ends the
        // program.
        m_releaser = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            m_released = true;
        });
    }

private:
    // Set on one thread and read on another, hence atomic.
    std::atomic<bool> m_entered{false};
    std::atomic<bool> m_released{false};
    std::thread m_releaser;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // Sees the paint events of this one widget; those of its children go to the children.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        // Counting must not swallow the event, or the widget would not be painted.
        return QObject::eventFilter(watched, event);
    }
};

// The window paints before the machine is read, with the hourglass; the tree
// and the status bar fill when the reading is done, and the hourglass goes.
TEST_F(SysinfoWindowTest, PaintsFirstAndFillsTheTreeWhenTheMachineIsRead)
{
    HeldReading held(sysinfoSource().options);
    // No hourglass may be left over from before, or the later checks would prove nothing about
    // this window.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    Twnd_msi_Main w;
    PaintCounter painted(&w);
    w.show();
    ASSERT_TRUE(held.waitUntilHeld());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 20000));
    EXPECT_TRUE(w.reading());
    EXPECT_EQ(tree(w)->topLevelItemCount(), 0);
    EXPECT_EQ(label(w, "sbPanel1"), "");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    held.releaseAfter(std::chrono::milliseconds(50));
    // The test does not call waitForReading() here, so the window has to learn of the reading's
    // end through the event loop, as it does in use.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.reading(); }, 20000));
    ASSERT_NE(tree(w)->topLevelItem(0), nullptr);
    EXPECT_EQ(tree(w)->topLevelItem(0)->text(0), "fixture-host");
    EXPECT_EQ(label(w, "sbPanel0"), "fixture-host: 11 node(s)");
    EXPECT_EQ(label(w, "sbPanel1"), "Debian GNU/Linux 12 (bookworm) 6.1.0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A report asked for while the machine is read waits for the whole reading: it
// is the report of a window that read everything before.
TEST_F(SysinfoWindowTest, AReportDuringTheReadingWaitsForIt)
{
    Twnd_msi_Main whole;
    whole.waitForReading();
    env.fileDialogs.saveName = env.folder + "whole.txt";
    whole.N2Click();
    const std::string expected = Environment::readFile(env.folder + "whole.txt");
    ASSERT_NE(expected.find("systemd"), std::string::npos);   // the processes, read last

    HeldReading held(sysinfoSource().options);
    Twnd_msi_Main w;
    ASSERT_TRUE(held.waitUntilHeld());
    ASSERT_TRUE(w.reading());
    // Has to come before N2Click(), which blocks this thread until the reading is done; the
    // release then comes from the other thread.
    held.releaseAfter(std::chrono::milliseconds(100));
    env.fileDialogs.saveName = env.folder + "during.txt";
    w.N2Click();
    EXPECT_FALSE(w.reading());
    // The name offered contains the machine's name, which is known only once the machine is read,
    // so the wait has to come before the file dialog and not just before the writing.
    EXPECT_EQ(env.fileDialogs.requests.back().folderOrName, env.folder + "FIXTURE-HOST_SystemInfo.txt");
    // The same report, but for the free space of the volumes (this machine's
    // disk, which other programs write to meanwhile).
    const auto withoutFreeSpace = [](const std::string &text) {
        QStringList lines = QString::fromStdString(text).split('\n');
        lines.removeIf([](const QString &line) { return line.contains("FreeSpace"); });
        return lines;
    };
    EXPECT_EQ(withoutFreeSpace(Environment::readFile(env.folder + "during.txt")), withoutFreeSpace(expected));
}

// Closing the window while the machine is read: the window waits for the
// reading's thread, nothing reaches the closed window afterwards, and the
// hourglass goes.
TEST_F(SysinfoWindowTest, ClosingWhileTheMachineIsReadIsSafe)
{
    HeldReading held(sysinfoSource().options);
    // Made with new so that the test decides when it is destroyed, namely while the reading is
    // still held.
    auto *w = new Twnd_msi_Main;
    w->show();
    ASSERT_TRUE(held.waitUntilHeld());
    ASSERT_TRUE(w->reading());
    held.releaseAfter(std::chrono::milliseconds(100));
    w->SICancelClick();
    // The destructor waits for the reading's thread, so the release must already be on its way.
    delete w;
    QTest::qWait(50);   // a queued word of the reading's end would arrive now
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Refresh while a reading is under way: the new reading follows the first.
    HeldReading again(sysinfoSource().options);
    // This reading passes through the probes of both held and again; the first was released above
    // and no longer stops it.
    Twnd_msi_Main refreshed;
    ASSERT_TRUE(again.waitUntilHeld());
    again.releaseAfter(std::chrono::milliseconds(50));
    // Called while the first reading is still held; its release was scheduled before, in case this
    // call has to wait for it.
    refreshed.cmRefresh();
    refreshed.waitForReading();
    EXPECT_FALSE(refreshed.reading());
    EXPECT_EQ(tree(refreshed)->topLevelItem(0)->text(0), "fixture-host");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SysinfoWindowTest, OpensThroughTheModuleTable)
{
    registerSysinfoWindows();
    ASSERT_TRUE(isAvailable("Twnd_msi_Main"));
    QDialog *window = createWindow("Twnd_msi_Main", nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "wnd_msi_Main");
    EXPECT_TRUE(isAvailable("Tdlg_msi_EO"));
    EXPECT_TRUE(isAvailable("TfrmMSI_Overview"));
    // The window was made without an owner, so nothing else would delete it.
    delete window;
    // The table is shared by the whole process, so the entries made here are taken out again for
    // the tests that follow.
    clearRegistrations();
}

TEST_F(SysinfoWindowTest, HelpCancelAndExit)
{
    Twnd_msi_Main w;
    w.waitForReading();
    w.SIHelpClick();
    ASSERT_EQ(env.help.contexts(), std::vector<int>({89}));
    w.Exit1Click();
    // The double counts the request to end the program instead of carrying it out, so the test run
    // goes on.
    EXPECT_EQ(env.applicationEnds, 1);
}

// The running machine: the window's figures agree with what the kernel reports
// through other means (sysinfo(2) as `free -b` does, the number of online
// processors as `nproc` does) and with /etc/os-release.
TEST(SysinfoLiveMachine, AgreesWithTheKernel)
{
    // A plain TEST without the class above, so it makes its own Environment and saves and restores
    // the source itself.
    Environment env;
    const SysinfoSource saved = sysinfoSource();
    sysinfoSource() = {sysinfo::ProbeRoot("/"), {}};
    QElapsedTimer timer;
    timer.start();
    Twnd_msi_Main w;
    w.waitForReading();
    w.show();
    EXPECT_LT(timer.elapsed(), 10000);
    const sysinfo::SystemInfo &info = w.systemInfo();
    // The word struct is needed: within this namespace, sysinfo alone means velmar::sysinfo. For
    // the same reason the call below is written with a leading "::".
    struct sysinfo si {};
    ASSERT_EQ(::sysinfo(&si), 0);
    // The kernel counts the memory in units of mem_unit bytes. The cast comes before the
    // multiplication, so the product is formed in 64 bits even where unsigned long has 32.
    EXPECT_EQ(info.memory.physicalTotal, static_cast<quint64>(si.totalram) * si.mem_unit);
    EXPECT_EQ(info.cpu.logicalCount, sysconf(_SC_NPROCESSORS_ONLN));
    EXPECT_GE(info.cpu.count, 1);
    QFile release("/etc/os-release");
    if (release.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(release.readAll());
        // The value in os-release may stand in quotes or without them, so both forms are accepted;
        // the closing quote or line end keeps a mere beginning of the name from matching.
        EXPECT_TRUE(text.contains("NAME=\"" + info.os.name + "\"") || text.contains("NAME=" + info.os.name + "\n"));
    }
    // Every node's page shows without error.
    for (int node : w.infoTree().inOrder())
        w.findChild<QTreeWidget *>("Tree")->setCurrentItem(w.itemOfNode(node));
    saveScreenshot(&w, "sysinfo_live");
    // Every overview page fills.
    sysinfo::SystemInfo copy = info;
    TfrmMSI_Overview overview;
    overview.setSystemInfo(&copy);
    // No set of pages was chosen, so the window has to show all of them.
    overview.refresh(false);
    EXPECT_EQ(overview.pageControl()->count(), sysinfo::OverviewPageCount);
    sysinfoSource() = saved;
}

} // namespace
} // namespace velmar
