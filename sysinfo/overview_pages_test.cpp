// The pages of the system overview window, from the fixture machine.

#include "sysinfo/overview_pages.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <QLocale>
#include <QFile>
#include <QStorageInfo>

#include <sys/statvfs.h>

#include <gtest/gtest.h>

namespace velmar::sysinfo {
namespace {

using testing::FixtureMachine;

// Checks the pages overviewPage() builds from one fixture machine. The suite probes that machine
// once and the tests share the resulting SystemInfo, which they only read; a test that needs other
// figures, or none, fills a SystemInfo of its own. A test asks for a page by index, finds a
// sub-page by its title through sub(), and compares rows, often just their first cells. The
// default locale is shared by the whole process, so the test that changes it has to put it back.
// Two further tests, on choice items and volume properties, need no machine.
class OverviewPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The Locale page follows the default locale when it is built, so a fixed one keeps the
        // user's own settings out of the results.
        QLocale::setDefault(QLocale::c());
        // The machine comes first because refresh() reads from its probe root. It then stays alive
        // for the whole suite: the drives test asks it for its root folder again.
        machine = new FixtureMachine;
        info = new SystemInfo;
        info->refresh(machine->probeRoot(), FixtureMachine::options());
    }
    static void TearDownTestSuite()
    {
        // The suite owns both objects through plain pointers, so they are released here, in the
        // reverse order of their creation. Neither pointer may be used after this.
        delete info;
        delete machine;
    }
    // The first cells of every row of a page's sub-page group.
    static QStringList firstCells(const OverviewGroup &g)
    {
        QStringList out;
        // value(0) gives an empty string for a row without cells, where cells[0] would be out of
        // range, so such a row still takes its place in the list and positions stay comparable.
        for (const OverviewRow &r : g.rows)
            out << r.cells.value(0);
        return out;
    }
    // Finds a sub-page by its exact title, blanks included: " Features " matches, "Features" does
    // not. The result refers into the page passed in, so a caller keeps that page in a variable
    // for as long as it uses the result. A temporary page will do only within the same full
    // expression, or where the result is copied.
    static const OverviewSubPage &sub(const OverviewPage &page, const QString &title)
    {
        for (const OverviewSubPage &s : page.subPages)
            if (s.title == title)
                return s;
        // Static, so that the reference returned for an unknown title stays valid. Such a sub-page
        // has no groups, so a caller that goes straight to groups.first() depends on the title
        // being there.
        static const OverviewSubPage none;
        return none;
    }
    // Static because googletest makes a new object of the class for each test, while
    // SetUpTestSuite() runs once and without any object.
    static FixtureMachine *machine;
    static SystemInfo *info;
};

FixtureMachine *OverviewPagesTest::machine = nullptr;
SystemInfo *OverviewPagesTest::info = nullptr;

TEST_F(OverviewPagesTest, PageSetsAndFillOrder)
{
    EXPECT_EQ(overviewPageComponent(0), "tsWksta");
    EXPECT_EQ(overviewPageComponent(18), "tsProcesses");
    EXPECT_EQ(overviewPageCaption(15), "Time Zone");
    // Each index from 0 to 18 stands here exactly once. Pages 13, 14 and 15 are filled before 10,
    // and 11 and 12 only just before 18; the order changes when a page is filled, not its index.
    EXPECT_EQ(overviewFillOrder(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 10, 16, 17, 11, 12, 18}));
    // Every page but Devices and Processes; Processes only; Devices only.
    EXPECT_EQ(SummaryPages, 0x7FFFFu & ~(1u << 9) & ~(1u << 18));
    // 1 << 18 is 0x40000 and 1 << 9 is 0x200. Taking both from 0x7FFFF leaves 0x3FDFF, so the
    // three masks share no bit and together cover all 19 pages.
    EXPECT_EQ(ProcessPages, 1u << 18);
    EXPECT_EQ(DevicePages, 1u << 9);
}

TEST_F(OverviewPagesTest, CpuFeaturesStartAtTheSecondLine)
{
    const OverviewPage page = overviewPage(*info, 2);
    EXPECT_EQ(sub(page, " Identification ").headings.first(), "2 x Intel Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz - 2000 MHz");
    const OverviewGroup &features = sub(page, " Features ").groups.first();
    EXPECT_EQ(features.rows.first().cells.first(), "Virtual Mode Extensions");   // "Built-In FPU" is left out
    // The braces give cells, depth, check and bold; device, bar and navy keep their defaults. The
    // defaulted operator== compares these too, so a stray bar or colour on the row would fail
    // here.
    EXPECT_EQ(features.rows.last(), (OverviewRow{{"FDIV Bug"}, 0, 0, false}));
    // The sizes agree although the first feature is left out, so the group holds one row more than
    // the features it takes over.
    EXPECT_EQ(features.rows.size(), info->cpu.features.size());
}

TEST_F(OverviewPagesTest, CpuIdentificationRows)
{
    // The fixture's Xeon E5-2620 (family 6, model 45, stepping 7) has the
    // published processor signature 206D7h.
    const OverviewPage page = overviewPage(*info, 2);
    // Read 206D7h from its right end: stepping 7, model Dh (13), family 6, and the extended model
    // 2 from bit 16 up. The full model is 2 * 16 + 13 = 45. The name string keeps its run of
    // blanks, while the friendly name has them reduced to one.
    EXPECT_EQ(firstCells(sub(page, " Identification ").groups.first()),
              QStringList({"CPUID: 206d7h", "Family: 6 (0)", "Model: 13 (2)", "Stepping: 7 (0)", "Type: Primary",
                           "Frequency: 2000 MHz", "Vendor: GenuineIntel",
                           "Name String: Intel(R) Xeon(R) CPU           E5-2620 0 @ 2.00GHz",
                           "Friendly Name: Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz", "Serial Number: "}));
    // A family above 15 (AMD's 1Ah, model 2, stepping 1) carries its extended
    // family: B00F21h, as CPUID reports such a processor.
    SystemInfo amd;
    amd.cpu.family = 15;
    // The family is held in two parts that add up: 15 + 11 = 26, or 1Ah. The 11 (Bh) goes to bit
    // 20 of the signature and the 15 (Fh) to bit 8; with model 2 and stepping 1 that makes
    // B00F21h.
    amd.cpu.extendedFamily = 26 - 15;
    amd.cpu.model = 2;
    amd.cpu.stepping = 1;
    // The temporary page lasts until the end of this statement, which is enough because
    // firstCells() returns copies of the texts.
    const QStringList amdRows = firstCells(sub(overviewPage(amd, 2), " Identification ").groups.first());
    EXPECT_EQ(amdRows.value(0), "CPUID: b00f21h");
    EXPECT_EQ(amdRows.value(4), "Type: Unknown");   // no feature list: nothing tells
}

TEST_F(OverviewPagesTest, MemoryNumberFormats)
{
    EXPECT_EQ(formatHashes(0), "");
    EXPECT_EQ(formatHashZero(0), "0");
    EXPECT_EQ(formatHashes(1234567), "1,234,567");
    const OverviewPage memory = overviewPage(*info, 3);
    const OverviewGroup &g = sub(memory, " General ").groups.first();
    // 1048576 kB in the fixture's /proc/meminfo, times 1024, is 1,073,741,824 bytes.
    EXPECT_EQ(g.rows[0], (OverviewRow{{"Physical Total", "1,073,741,824", "bytes"}, 0, -1, false}));
    SystemInfo empty;
    const OverviewPage emptyMemory = overviewPage(empty, 3);
    const OverviewGroup &e = sub(emptyMemory, " General ").groups.first();
    // The two rows use different formats, which shows only at zero: the first leaves its cell
    // empty, the second writes "0".
    EXPECT_EQ(e.rows[0].cells[1], "");
    EXPECT_EQ(e.rows[1].cells[1], "0");
}

TEST_F(OverviewPagesTest, BatteryUnknownAndKnown)
{
    const OverviewPage page = overviewPage(*info, 6);
    const OverviewGroup &battery = page.subPages[0].groups[1];
    EXPECT_EQ(battery.rows[0].cells[1], "5 hours, 0 minutes, 0 seconds");
    EXPECT_EQ(battery.rows[1].cells[1], "4 hours, 0 minutes, 0 seconds");
    // An ASSERT, because the next line reads the third row, and an index past the end must not be
    // reached.
    ASSERT_EQ(battery.rows.size(), 3);
    EXPECT_EQ(battery.rows[2].bar, 80);   // BAT0/capacity
    SystemInfo unknown;
    // 255 stands for an unknown charge. The two time rows stay and say so in words, while the bar
    // row is left out, since a bar at 0 would look like an empty battery.
    unknown.apm.batteryLifePercent = 255;
    const OverviewPage unknownPage = overviewPage(unknown, 6);
    const OverviewGroup &u = unknownPage.subPages[0].groups[1];
    EXPECT_EQ(u.rows[0].cells[1], "<info not available>");
    EXPECT_EQ(u.rows[1].cells[1], "<info not available>");
    EXPECT_EQ(u.rows.size(), 2) << "no bar for an unknown charge";
}

TEST_F(OverviewPagesTest, TcpIpAdaptersInADropDown)
{
    const OverviewPage page = overviewPage(*info, 8);
    const OverviewSubPage &tcpip = sub(page, " TCP/IP ");
    EXPECT_EQ(tcpip.choice.label, "Adapters:");
    ASSERT_EQ(tcpip.choice.items, QStringList({"eth0", "docker0"}));
    EXPECT_EQ(tcpip.choice.selected, 0);
    // The drop-down needs one list of groups for each item; a shorter list would leave an adapter
    // with nothing to show.
    ASSERT_EQ(tcpip.choice.groups.size(), 2);
    const QList<OverviewGroup> &shown = tcpip.choice.groups[0];
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(firstCells(shown[0]), QStringList({"Physical Address:", "Type:", "DHCP", "WINS"}));
    EXPECT_EQ(shown[0].rows[0].cells[1], "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(shown[0].rows[2].check, 0);
    EXPECT_EQ(shown[1].columns, QStringList({"Resource", "IP Address", "IP Mask"}));
    QStringList resources;
    // Each row is joined into one string, so that order and columns are compared together. The
    // gateway has no mask, and its empty last cell leaves the separator at the end.
    for (const OverviewRow &r : shown[1].rows)
        resources << r.cells.join(" | ");
    // Two addresses and one gateway: "Local", "Local", "Gateway".
    EXPECT_EQ(resources, QStringList({"Local | 192.168.1.10 | 255.255.255.0", "Local | 192.168.1.11 | 255.255.255.0",
                                      "Gateway | 192.168.1.1 | "}));
    // These are the sub-page's own groups, outside choice.groups, so they do not change with the
    // chosen adapter.
    EXPECT_EQ(firstCells(tcpip.groups[1]), QStringList({"192.168.1.1 example.org"}));
    // No adapter: no drop-down.
    EXPECT_TRUE(sub(overviewPage(SystemInfo(), 8), " TCP/IP ").choice.items.isEmpty());
}

TEST_F(OverviewPagesTest, MonitorsInADropDown)
{
    const OverviewPage monitor = overviewPage(*info, 5);
    const OverviewSubPage &page = monitor.subPages[0];
    ASSERT_EQ(page.choice.items, QStringList({"card0-DP-1"}));
    ASSERT_EQ(page.choice.groups.size(), 1);
    // The first index is the item of the drop-down, the second the group within that item.
    const OverviewGroup &props = page.choice.groups[0][0];
    EXPECT_EQ(props.title, " Monitor properties ");
    EXPECT_EQ(firstCells(props), QStringList({"Name", "Display size", "Serial number", "Manufacturer", "Gamma", "Date",
                                              "EDID version", "Model", "Product number"}));
    EXPECT_EQ(props.rows[0].cells[1], info->monitors[0].edid.name);
}

TEST_F(OverviewPagesTest, DrivesInADropDownWithTheirUsedShare)
{
    const OverviewPage drives = overviewPage(*info, 14);
    const OverviewSubPage &page = drives.subPages[0];
    EXPECT_EQ(page.choice.label, "Drive");
    ASSERT_EQ(page.choice.items, QStringList({"/", "/media/alice/USB STICK"}));
    EXPECT_EQ(page.choice.selected, 0) << "the volume of the system's root is chosen";
    // The root volume's label from /dev/disk/by-label ("\x20" is a blank); the
    // stick has none and shows its device.
    EXPECT_EQ(page.choice.suffixes, QStringList({"Debian root", "/dev/sdb1"}));
    ASSERT_EQ(page.choice.groups.size(), 2);
    const OverviewGroup &root = page.choice.groups[0][0];
    // The row is taken by position, so the next check makes sure that it is the "Used" row before
    // its bar is compared.
    const OverviewRow &used = root.rows[4];
    EXPECT_EQ(used.cells[0], "Used");
    // The fixture's folders lie on this machine's file system: its own figures.
    const QStorageInfo storage(machine->root());
    // The total is the divisor below, and QStorageInfo gives -1 for a volume it cannot read.
    ASSERT_GT(storage.bytesTotal(), 0);
    // Used is whatever is not available to the current user, which can include blocks the file
    // system keeps in reserve. With 100 bytes in total and 25 available it is 75 %.
    const double expected = 100.0 * double(storage.bytesTotal() - storage.bytesAvailable()) / double(storage.bytesTotal());
    // The bar is a whole percent, and other programs may write to the disk between the probe and
    // this check, so one point of difference is allowed.
    EXPECT_NEAR(used.bar, expected, 1.0);
    EXPECT_EQ(used.cells[1], QStringLiteral("%1%").arg(used.bar));
    EXPECT_EQ(page.choice.groups[1][0].rows[0].cells[1], "vfat (read-only)");
    // Sectors as the block devices have them (the disk's queue holds the
    // partition's), clusters as the file system's blocks: their product is the
    // block size statvfs gives.
    struct statvfs fs {};
    ASSERT_EQ(statvfs(QFile::encodeName(machine->root()).constData(), &fs), 0);
    // A cluster has to hold at least one whole sector. With blocks of 4096 bytes the stick has
    // 4096-byte sectors, one to a cluster, and the root volume 4096 / 512 = 8. With blocks of 1024
    // bytes, a 4096-byte sector would give 1024 / 4096 = 0, so 512 is expected and the count is 2.
    const quint64 stickSector = fs.f_frsize >= 4096 ? 4096 : 512;
    const QList<std::pair<quint64, int>> sectors = {{512, 0}, {stickSector, 1}};
    for (const auto &[sector, item] : sectors) {
        const QList<OverviewRow> &rows = page.choice.groups[item][0].rows;
        EXPECT_EQ(rows[5].cells, QStringList({"Bytes/sector:", QString::number(sector)})) << item;
        EXPECT_EQ(rows[6].cells, QStringList({"Sector/cluster:", QString::number(fs.f_frsize / sector)})) << item;
    }

    // The properties from the second line on, as the file systems make them.
    auto checked = [&page](int item) {
        QStringList names;
        const OverviewGroup &properties = page.choice.groups[item][1];
        EXPECT_EQ(properties.title, " Properties ");
        // volumeProperties() gives 12 flags; the page leaves out the first, "Case Is Preserved",
        // and shows 11. The lambda uses EXPECT because an ASSERT returns without a value, which a
        // function returning a string does not allow.
        EXPECT_EQ(properties.rows.size(), 11);
        for (const OverviewRow &r : properties.rows)
            if (r.check == 1)
                names << r.cells[0];
        return names.join(QLatin1Char(','));
    };
    EXPECT_EQ(checked(0), "Case Sensitive,Persistent Acls,Long Filenames,Encrypted File System Support,"
                          "Sparse Files Support");
    EXPECT_EQ(checked(1), "Unicode stored On Disk,Long Filenames");

    // A volume of no capacity: the bar stays at 0.
    SystemInfo empty;
    // A default volume has a total of zero, so the share must be settled without dividing by it.
    empty.disks << DiskVolume{};
    EXPECT_EQ(overviewPage(empty, 14).subPages[0].choice.groups[0][0].rows[4].bar, 0);
}

// An item takes its suffix once, however often it is shown.
TEST(OverviewChoiceTest, TheSuffixIsAddedOnce)
{
    // An empty suffix is not the same as a null one: "" is appended as " []", while QString()
    // leaves the item as it is. Code that tests only isEmpty() would mix up the last two cases.
    const struct {
        QString item, suffix, shown;
    } cases[] = {
        {"/", "Debian root", "/ [Debian root]"},
        {"/ [Debian root]", "Debian root", "/ [Debian root]"},
        {"/boot", "", "/boot []"},
        {"/boot", QString(), "/boot"},   // no suffix at all
    };
    for (const auto &c : cases) {
        EXPECT_EQ(choiceItemShown(c.item, c.suffix), c.shown) << c.item.toStdString();
        // The window may pass an item that already carries its suffix, so a second call must
        // return the same text and not "/ [Debian root] [Debian root]".
        EXPECT_EQ(choiceItemShown(choiceItemShown(c.item, c.suffix), c.suffix), c.shown) << c.item.toStdString();
    }
}

TEST_F(OverviewPagesTest, MemoryBarsStandAtTheirShares)
{
    const OverviewPage memoryPage = overviewPage(*info, 3);
    const OverviewSubPage &measuring = sub(memoryPage, " Measuring ");
    // Both groups are read by index below, so the test stops here if one is missing.
    ASSERT_EQ(measuring.groups.size(), 2);
    const OverviewGroup &memory = measuring.groups[0];
    EXPECT_EQ(memory.hint, "Memory utilization");
    EXPECT_EQ(firstCells(memory), QStringList({"Utilization", "Physical Free", "Page File Free", "Virtual Free"}));
    // The fixture's /proc/meminfo: 262144 of 1048576 kB available (25 %), swap
    // 1048576 of 2097152 kB free (50 %).
    EXPECT_EQ(memory.rows[0].bar, info->memory.memoryLoad);
    EXPECT_EQ(memory.rows[1].bar, 25);
    EXPECT_EQ(memory.rows[1].cells[1], "25%");
    EXPECT_EQ(memory.rows[2].bar, 50);
    // Commit limit 2621440 kB, 621440 kB committed: 2000000 / 2621440 = 76.3 % free.
    EXPECT_EQ(memory.rows[3].bar, 76);
    // The resource heaps: empty greyed bars.
    const OverviewGroup &resources = measuring.groups[1];
    EXPECT_EQ(resources.title, " Resources ");
    EXPECT_EQ(firstCells(resources), QStringList({"GDI", "User", "System"}));
    // BarNotAvailable is -2, not 0: a figure the system does not have is greyed, while a figure of
    // nothing is an ordinary bar at 0.
    for (const OverviewRow &r : resources.rows)
        EXPECT_EQ(r.bar, BarNotAvailable);
    // Nothing known: the bars stand at 0.
    const OverviewPage emptyPage = overviewPage(SystemInfo(), 3);
    // With an empty SystemInfo the totals are zero too, so this also covers the shares that have
    // nothing to divide by.
    const OverviewSubPage &none = sub(emptyPage, " Measuring ");
    for (const OverviewRow &r : none.groups[0].rows)
        EXPECT_EQ(r.bar, 0) << r.cells[0].toStdString();
}

TEST_F(OverviewPagesTest, OsInternetSubPage)
{
    const OverviewPage page = overviewPage(*info, 1);
    QStringList titles;
    for (const OverviewSubPage &s : page.subPages)
        titles << s.title;
    // The whole list is compared, so a sub-page that is added, dropped or moved shows up here.
    EXPECT_EQ(titles, QStringList({" General ", " Folders ", " Internet ", " Locale "}));
    const OverviewSubPage &internet = sub(page, " Internet ");
    ASSERT_EQ(internet.groups.size(), 3);
    // The browser by its desktop file's name; the mail client, whose desktop file
    // is missing, by the file's own name.
    EXPECT_EQ(internet.groups[0].rows[0].cells, QStringList({"Default Browser:", "Firefox ESR"}));
    EXPECT_EQ(internet.groups[0].rows[1].cells, QStringList({"Default Mail Client:", "thunderbird.desktop"}));
    // The proxies without the user name and password.
    EXPECT_EQ(firstCells(internet.groups[1]),
              QStringList({"http_proxy=http://proxy.example.org:3128/", "NO_PROXY=localhost,.example.org"}));
    EXPECT_EQ(internet.groups[2].rows[0].cells, QStringList({"Connection Type:", "LAN"}));   // a default route
    // Nothing known: no handlers ("n/a"), no proxies, "Unknown".
    const OverviewPage emptyPage = overviewPage(SystemInfo(), 1);
    const OverviewSubPage &none = sub(emptyPage, " Internet ");
    EXPECT_EQ(none.groups[0].rows[0].cells[1], "n/a");
    EXPECT_TRUE(none.groups[1].rows.isEmpty());
    EXPECT_EQ(none.groups[2].rows[0].cells[1], "Unknown");
}

TEST_F(OverviewPagesTest, LocaleRowsInTheirOrder)
{
    const OverviewPage os = overviewPage(*info, 1);
    const OverviewSubPage &locale = sub(os, " Locale ");
    ASSERT_EQ(locale.groups.size(), 1);
    EXPECT_EQ(firstCells(locale.groups[0]),
              QStringList({"Abbreviate Country Code", "Abbreviate Language Code", "Full Country Code",
                           "Full English Language Name", "Full Localize Language Name", "Intl. Monetary Symbol",
                           "Local Monetary Symbol", "Decimal Separator", "Decimal Thousand Separator",
                           "Date Separator", "Long Date Order", "Short Date Order", "Long Date Format",
                           "Short Date Format", "Time Format", "Time Format Specifier", "Year Format",
                           "Measurement System"}));

    // The date and time figures as each locale's own formats give them.
    struct Case {
        QLocale locale;
        QStringList values;   // separator, long order, short order, specifier, year format
    };
    // The long and the short order come from two different formats, and Swedish tells them apart:
    // its short date puts the year first, its long date the day. A mix-up of the two would pass
    // for the other three locales.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {"/", "M-D-Y", "M-D-Y", "12H", "Two Digit"}},
        {QLocale(QLocale::German, QLocale::Germany), {".", "D-M-Y", "D-M-Y", "24H", "Two Digit"}},
        {QLocale(QLocale::Swedish, QLocale::Sweden), {"-", "D-M-Y", "Y-M-D", "24H", "Four Digit"}},
        {QLocale(QLocale::Spanish, QLocale::Spain), {"/", "D-M-Y", "D-M-Y", "24H", "Two Digit"}},
    };
    for (const Case &c : cases) {
        // The rows follow the default locale at the time the page is built, so the same probed
        // data gives new values without another refresh().
        QLocale::setDefault(c.locale);
        // A copy, not a reference: the page is a temporary and is gone after this statement, while
        // the loop below still reads the rows.
        const OverviewSubPage page = sub(overviewPage(*info, 1), " Locale ");
        QStringList values;
        // The values are gathered in the page's row order, not in the order of the names in the
        // filter, so each case has to list its values in the page's order.
        for (const OverviewRow &r : page.groups[0].rows)
            if (QStringList({"Date Separator", "Long Date Order", "Short Date Order", "Time Format Specifier",
                             "Year Format"}).contains(r.cells.value(0)))
                values << r.cells.value(1);
        // The formats come from Qt's locale data, which can differ between Qt versions, so a
        // failure prints the ones in use.
        EXPECT_EQ(values, c.values) << c.locale.name().toStdString() << " "
                                    << c.locale.dateFormat(QLocale::ShortFormat).toStdString() << " "
                                    << c.locale.dateFormat(QLocale::LongFormat).toStdString() << " "
                                    << c.locale.timeFormat().toStdString();
    }
    // The later tests run in the same process and expect the C locale. The loop uses EXPECT only,
    // so a failed case does not return before this line.
    QLocale::setDefault(QLocale::c());
}

TEST_F(OverviewPagesTest, DisplayCapabilityButtons)
{
    const OverviewPage display = overviewPage(*info, 4);
    const OverviewSubPage &caps = sub(display, " Capabilities ");
    // groups[0] is read next and again for the buttons, so an empty list has to end the test here.
    ASSERT_FALSE(caps.groups.isEmpty());
    EXPECT_EQ(caps.groups[0].rows[1].cells, QStringList({"Device Driver Version", "1.6.0"}))
        << "the version the display driver's module reports";
    EXPECT_EQ(sub(overviewPage(SystemInfo(), 4), " Capabilities ").groups[0].rows[1].cells[1], "n/a");
    QStringList buttons;
    for (const DetailButton &b : caps.groups[0].buttons) {
        buttons << b.caption + " " + b.title;
        EXPECT_TRUE(b.checkList);
        // The buttons are offered but disabled, since there is no capability set to list.
        EXPECT_FALSE(b.enabled) << "no drawing capability sets here";
    }
    EXPECT_EQ(buttons, QStringList({"Curve... Curve Capabilities", "Line... Line Capabilities",
                                    "Polygon... Polygonal Capabilities", "Raster... Raster Capabilities",
                                    "Text... Text Capabilities", "Shade Blend... Shade Blend Capabilities",
                                    "Color Management... Color Management Capabilities"}));
}

TEST_F(OverviewPagesTest, DeviceTreeSortedByClass)
{
    const OverviewPage devices = overviewPage(*info, 9);
    const OverviewGroup &tree = devices.subPages[0].groups[0];
    ASSERT_TRUE(tree.tree);
    // The root row is the host itself: level 0, no check mark, bold. The classes stand at level 1.
    EXPECT_EQ(tree.rows[0], (OverviewRow{{"fixture-host"}, 0, -1, true}));
    QStringList classes;
    for (const OverviewRow &r : tree.rows)
        if (r.depth == 1)
            classes << r.cells[0];
    QStringList sorted = classes;
    // sort() without arguments compares by character code, so capitals come before small letters;
    // the page has to use the same order.
    sorted.sort();
    EXPECT_EQ(classes, sorted);
    // An empty list would also count as sorted; these two names prove that classes were found.
    EXPECT_TRUE(classes.contains("Disk drives"));
    EXPECT_TRUE(classes.contains("Keyboards"));
}

TEST_F(OverviewPagesTest, StorageAndUsbTrees)
{
    const OverviewPage storagePage = overviewPage(*info, 11);
    const OverviewGroup &storage = storagePage.subPages[0].groups[0];
    EXPECT_EQ(firstCells(storage), QStringList({"Fixed hard disk media ST3500418AS - 476940 MB", "Primary / ext4 - 512 MB",
                                                "Logical / Unknown - 1024 MB", "Removable media DVD+-RW GH24NSB0 - 0 MB"}));
    const OverviewPage usbPage = overviewPage(*info, 12);
    const OverviewGroup &usb = usbPage.subPages[0].groups[0];
    QStringList lines, navy;
    for (const OverviewRow &r : usb.rows) {
        // Two blanks for each level put the nesting into the text, so one comparison covers both
        // order and depth: "Port[2]: USB Receiver" at level 3 gets six blanks, and its details at
        // level 4 get eight.
        lines << QString(r.depth * 2, ' ') + r.cells[0];
        if (r.navy)
            navy << r.cells[0];
    }
    EXPECT_EQ(navy, QStringList({"Classname: Human interface", "Manufacturer: Logitech", "Serial: ",
                                 "Power consumption: 98 mA", "Specification: 2.0"}))
        << "the detail lines, and only they, are navy";
    EXPECT_EQ(lines, QStringList({"Host Controller 1", "  Root Hub", "    Port[1]: External Hub",
                                  "      Port[1]: No device connected", "      Port[2]: USB Receiver",
                                  "        Classname: Human interface", "        Manufacturer: Logitech",
                                  "        Serial: ", "        Power consumption: 98 mA", "        Specification: 2.0",
                                  "      Port[3]: No device connected", "      Port[4]: No device connected",
                                  "    Port[2]: No device connected"}));
}

TEST_F(OverviewPagesTest, MachineSmbiosSubPages)
{
    const OverviewPage page = overviewPage(*info, 0);
    EXPECT_EQ(page.subPages[0].headings.first(), " fixture-host ");
    const OverviewSubPage &smbios = sub(page, "SM BIOS");
    EXPECT_EQ(smbios.headings, QStringList({"Version: 3.3", "Structure Table Count: 21"}));
    QStringList titles;
    for (const OverviewSubPage &c : smbios.children)
        titles << c.title;
    // This order also fixes the positions used below: children[4] is " Memory Controller " and
    // children[12] is " Available Tables ".
    EXPECT_EQ(titles, QStringList({" BIOS ", " System ", " MainBoard", " Chassis ", " Memory Controller ", " Processors ",
                                   " Caches ", " Memory Modules ", " Memory Devices ", " Ports ", " Slots ",
                                   " On-Board Devices", " Available Tables "}));
    const OverviewRow &interleave = smbios.children[4].groups[0].rows[0];
    EXPECT_EQ(interleave.cells[1], "One-Way Interleave / Two-Way Interleave");
    const OverviewRow &table = smbios.children[12].groups[0].rows[0];
    EXPECT_EQ(table.cells, QStringList({"Type 0: BIOS Information", "10", "0000"}));
}

TEST_F(OverviewPagesTest, StartupSoftwareAndProcesses)
{
    const OverviewPage startup = overviewPage(*info, 16);
    ASSERT_EQ(startup.subPages.size(), 4);
    EXPECT_EQ(startup.subPages[1].title, " Regisry ");
    EXPECT_EQ(startup.subPages[0].groups[0].rows.size(), 2);
    // A sub-page with nothing to list keeps its group, with no rows in it, so the window still has
    // a list to show.
    EXPECT_TRUE(startup.subPages[1].groups[0].rows.isEmpty());
    const OverviewPage softwarePage = overviewPage(*info, 17);
    const OverviewGroup &software = softwarePage.subPages[0].groups[0];
    EXPECT_EQ(software.columns, QStringList({"Product Name", "Version", "Uninstall String"}));
    EXPECT_EQ(software.rows[0].cells, QStringList({"bash", "5.2.15-2+b7", ""}));
    const OverviewPage processPage = overviewPage(*info, 18);
    const OverviewGroup &processes = processPage.subPages[0].groups[0];
    EXPECT_EQ(processes.columns, QStringList({"Name", "PID", "CPU Time", "Mem Usage"}));
    // A name with a blank and brackets is the hard case: in a process's stat file under /proc the
    // name itself stands in brackets, so a reader that stops at the first blank or closing bracket
    // would cut it short.
    EXPECT_EQ(processes.rows[1].cells[0], "my (odd) app");
    EXPECT_EQ(processes.rows[1].cells[1], "4242");
    EXPECT_EQ(processes.rows[1].cells[3], "1752 KB") << "VmRSS";
}

TEST(VolumePropertiesTest, FileSystemsAndMountOptions)
{
    struct Case {
        const char *fileSystem, *options;
        quint64 nameMax;
        const char *checked;
    };
    // Each case turns on one distinction. An option with a value, "compress=zstd:3", still counts
    // as compression; "noacl" takes the ACLs away; "noquota" must not be taken for a quota. A name
    // limit of 12, as in an 8.3 name with its dot, is not long, while 255 is.
    const Case cases[] = {
        {"btrfs", "rw,compress=zstd:3,usrquota", 255,
         "Case Is Preserved,Case Sensitive,Persistent Acls,File Compression,Volume Is Compressed,Long Filenames,"
         "Sparse Files Support,Disk Quotas Support"},
        {"ext4", "rw,noacl,noquota", 255,
         "Case Is Preserved,Case Sensitive,Long Filenames,Encrypted File System Support,Sparse Files Support"},
        {"ntfs3", "rw", 255,
         "Case Is Preserved,Case Sensitive,Unicode stored On Disk,Long Filenames,Object IDs Support,"
         "Reparse Points Support,Sparse Files Support"},
        {"msdos", "rw", 12, ""},
        {"squashfs", "ro", 256, "Case Is Preserved,Case Sensitive,Volume Is Compressed,Long Filenames"},
    };
    for (const Case &c : cases) {
        DiskVolume v;
        v.fileSystem = QString::fromLatin1(c.fileSystem);
        v.mountOptions = QString::fromLatin1(c.options).split(QLatin1Char(','));
        // The options are split at the commas into whole entries, so they can be compared one by
        // one and not as parts of one long string.
        v.nameMax = c.nameMax;
        QStringList names;
        const auto flags = volumeProperties(v);
        // The number of flags is the same for each file system; only their on or off state
        // differs. The names below are joined in the flags' order, so the expected texts must
        // follow it.
        ASSERT_EQ(flags.size(), 12);
        for (const auto &[name, on] : flags)
            if (on)
                names << name;
        EXPECT_EQ(names.join(QLatin1Char(',')), c.checked) << c.fileSystem;
    }
}

} // namespace
} // namespace velmar::sysinfo
