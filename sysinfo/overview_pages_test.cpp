// The pages of the system overview window, from the fixture machine.

#include "sysinfo/overview_pages.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace velmar::sysinfo {
namespace {

using testing::FixtureMachine;

class OverviewPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QLocale::setDefault(QLocale::c());
        machine = new FixtureMachine;
        info = new SystemInfo;
        info->refresh(machine->probeRoot(), FixtureMachine::options());
    }
    static void TearDownTestSuite()
    {
        delete info;
        delete machine;
    }
    // The first cells of every row of a page's sub-page group.
    static QStringList firstCells(const OverviewGroup &g)
    {
        QStringList out;
        for (const OverviewRow &r : g.rows)
            out << r.cells.value(0);
        return out;
    }
    static const OverviewSubPage &sub(const OverviewPage &page, const QString &title)
    {
        for (const OverviewSubPage &s : page.subPages)
            if (s.title == title)
                return s;
        static const OverviewSubPage none;
        return none;
    }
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
    EXPECT_EQ(overviewFillOrder(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 10, 16, 17, 11, 12, 18}));
    // Every page but Devices and Processes; Processes only; Devices only.
    EXPECT_EQ(SummaryPages, 0x7FFFFu & ~(1u << 9) & ~(1u << 18));
    EXPECT_EQ(ProcessPages, 1u << 18);
    EXPECT_EQ(DevicePages, 1u << 9);
}

TEST_F(OverviewPagesTest, CpuFeaturesStartAtTheSecondLine)
{
    const OverviewPage page = overviewPage(*info, 2);
    EXPECT_EQ(sub(page, " Identification ").headings.first(), "2 x Intel Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz - 2000 MHz");
    const OverviewGroup &features = sub(page, " Features ").groups.first();
    EXPECT_EQ(features.rows.first().cells.first(), "Virtual Mode Extensions");   // "Built-In FPU" is left out
    EXPECT_EQ(features.rows.last(), (OverviewRow{{"FDIV Bug"}, 0, 0, false}));
    EXPECT_EQ(features.rows.size(), info->cpu.features.size());
}

TEST_F(OverviewPagesTest, MemoryNumberFormats)
{
    EXPECT_EQ(formatHashes(0), "");
    EXPECT_EQ(formatHashZero(0), "0");
    EXPECT_EQ(formatHashes(1234567), "1,234,567");
    const OverviewPage memory = overviewPage(*info, 3);
    const OverviewGroup &g = sub(memory, " General ").groups.first();
    EXPECT_EQ(g.rows[0], (OverviewRow{{"Physical Total", "1,073,741,824", "bytes"}, 0, -1, false}));
    SystemInfo empty;
    const OverviewPage emptyMemory = overviewPage(empty, 3);
    const OverviewGroup &e = sub(emptyMemory, " General ").groups.first();
    EXPECT_EQ(e.rows[0].cells[1], "");
    EXPECT_EQ(e.rows[1].cells[1], "0");
}

TEST_F(OverviewPagesTest, BatteryUnknownAndKnown)
{
    const OverviewPage page = overviewPage(*info, 6);
    const OverviewGroup &battery = page.subPages[0].groups[1];
    EXPECT_EQ(battery.rows[0].cells[1], "5 hours, 0 minutes, 0 seconds");
    EXPECT_EQ(battery.rows[1].cells[1], "4 hours, 0 minutes, 0 seconds");
    SystemInfo unknown;
    unknown.apm.batteryLifePercent = 255;
    const OverviewPage unknownPage = overviewPage(unknown, 6);
    const OverviewGroup &u = unknownPage.subPages[0].groups[1];
    EXPECT_EQ(u.rows[0].cells[1], "<info not available>");
    EXPECT_EQ(u.rows[1].cells[1], "<info not available>");
}

TEST_F(OverviewPagesTest, TcpIpAdapterResources)
{
    const OverviewPage page = overviewPage(*info, 8);
    const OverviewSubPage &tcpip = sub(page, " TCP/IP ");
    QStringList resources;
    for (const OverviewGroup &g : tcpip.groups)
        if (g.title == "Adapters: eth0")
            for (const OverviewRow &r : g.rows)
                if (r.cells.size() == 3)
                    resources << r.cells.join(" | ");
    EXPECT_EQ(resources, QStringList({"Local | 192.168.1.10 | 255.255.255.0", "Local | 192.168.1.11 | 255.255.255.0",
                                      "Gateway | 192.168.1.1 | "}));
    EXPECT_EQ(firstCells(tcpip.groups[1]), QStringList({"192.168.1.1 example.org"}));
}

TEST_F(OverviewPagesTest, DeviceTreeSortedByClass)
{
    const OverviewPage devices = overviewPage(*info, 9);
    const OverviewGroup &tree = devices.subPages[0].groups[0];
    ASSERT_TRUE(tree.tree);
    EXPECT_EQ(tree.rows[0], (OverviewRow{{"fixture-host"}, 0, -1, true}));
    QStringList classes;
    for (const OverviewRow &r : tree.rows)
        if (r.depth == 1)
            classes << r.cells[0];
    QStringList sorted = classes;
    sorted.sort();
    EXPECT_EQ(classes, sorted);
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
    QStringList lines;
    for (const OverviewRow &r : usb.rows)
        lines << QString(r.depth * 2, ' ') + r.cells[0];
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
    EXPECT_TRUE(startup.subPages[1].groups[0].rows.isEmpty());
    const OverviewPage softwarePage = overviewPage(*info, 17);
    const OverviewGroup &software = softwarePage.subPages[0].groups[0];
    EXPECT_EQ(software.columns, QStringList({"Product Name", "Version", "Uninstall String"}));
    EXPECT_EQ(software.rows[0].cells, QStringList({"bash", "5.2.15-2+b7", ""}));
    const OverviewPage processPage = overviewPage(*info, 18);
    const OverviewGroup &processes = processPage.subPages[0].groups[0];
    EXPECT_EQ(processes.columns, QStringList({"Name", "PID", "CPU Time", "Mem Usage"}));
    EXPECT_EQ(processes.rows[1].cells[0], "my (odd) app");
    EXPECT_EQ(processes.rows[1].cells[1], "4242");
    EXPECT_EQ(processes.rows[1].cells[3], QStringLiteral("%1 KB").arg(2048 * sysconf(_SC_PAGESIZE) / 1024));
}

} // namespace
} // namespace velmar::sysinfo
