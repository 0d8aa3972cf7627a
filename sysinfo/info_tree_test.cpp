// The tree of the fixture machine and the pages of its nodes.

#include "sysinfo/info_tree.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace velmar::sysinfo {

void PrintTo(const PageRow &row, std::ostream *out)
{
    *out << "{" << row.caption.toStdString() << " | " << row.description.toStdString() << " | " << row.style << "}";
}

namespace {

using testing::FixtureMachine;

class TreeTest : public ::testing::Test {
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
    void SetUp() override { tree = buildTree(*info); }

    // The node reached by captions from the root.
    int at(const QStringList &path) const
    {
        int node = 0;
        for (const QString &caption : path) {
            node = tree.child(node, caption);
            if (node < 0)
                return -1;
        }
        return node;
    }
    QStringList childCaptions(int node) const
    {
        QStringList out;
        for (int k : tree.node(node).children)
            out << tree.node(k).caption;
        return out;
    }
    QList<PageRow> rows(int node, const NameLists &names = {}) const { return pageRows(*info, names, tree, node); }
    static QString described(const QList<PageRow> &rows, const QString &caption)
    {
        for (const PageRow &r : rows)
            if (r.caption == caption)
                return r.description;
        return QStringLiteral("<no row>");
    }

    static FixtureMachine *machine;
    static SystemInfo *info;
    InfoTree tree;
};

FixtureMachine *TreeTest::machine = nullptr;
SystemInfo *TreeTest::info = nullptr;

TEST_F(TreeTest, Outline)
{
    EXPECT_EQ(tree.node(0).caption, "fixture-host");
    EXPECT_EQ(childCaptions(0), QStringList({"Central Processor(s)", "Memory", "Motherboard", "Bus", "Video",
                                             "Monitor", "Drives", "Audio", "Network", "Ports", "Printers"}));
    // Two processors: the third SMBIOS socket is empty (speed 0).
    EXPECT_EQ(childCaptions(at({"Central Processor(s)"})),
              QStringList({"Intel Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz - 2000 MHz",
                           "Intel Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz - 2000 MHz"}));
    // 1024 MB of memory in three 512 MB devices: the third is not listed.
    EXPECT_EQ(childCaptions(at({"Memory"})), QStringList({"Row :0 - 512 MB DDR3", "Row :1 - 512 MB DDR3"}));
    EXPECT_EQ(childCaptions(at({"Motherboard"})), QStringList({"ACPI Devices", "SMBIOS DMI"}));
    EXPECT_EQ(childCaptions(at({"Motherboard", "SMBIOS DMI"})),
              QStringList({"BIOS", "System", "Mainboard", "Chassis", "Processor(s)", "Memory Controller",
                           "Memory Modules", "Memory Devices", "Caches", "Port Connectors", "System Slots",
                           "On-Board Devices"}));
    EXPECT_EQ(childCaptions(at({"Motherboard", "SMBIOS DMI", "System Slots"})),
              QStringList({"PCI", "AGP", "PCI", "PCI"}));
    EXPECT_EQ(childCaptions(at({"Motherboard", "SMBIOS DMI", "Port Connectors"})),
              QStringList({"Serial Port 16550A Compatible", "USB"}));
    EXPECT_EQ(childCaptions(at({"Drives"})), QStringList({"Floppy Drives", "IDE (ATA/ATAPI) Drives", "CDROM/DVD Drives"}));
    EXPECT_EQ(childCaptions(at({"Drives", "IDE (ATA/ATAPI) Drives"})), QStringList({"ST3500418AS"}));
    EXPECT_EQ(childCaptions(at({"Network"})), QStringList({"eth0", "docker0"}));
    EXPECT_EQ(childCaptions(at({"Ports"})), QStringList({"Serial Ports", "Parallel Ports", "USB"}));
    EXPECT_EQ(childCaptions(at({"Ports", "Serial Ports"})), QStringList({"Communications Port (COM1)"}));
    EXPECT_EQ(childCaptions(at({"Printers"})), QStringList({"Office", "Lab"}));
}

TEST_F(TreeTest, PciBusesAndFunctions)
{
    const int bus = at({"Bus"});
    // Bus 2 holds only device 3, so it gets no bus node.
    EXPECT_EQ(childCaptions(bus), QStringList({"PCI Bus#1", "PCI Bus#0"}));
    const int bus1 = at({"Bus", "PCI Bus#1"});
    ASSERT_EQ(tree.node(bus1).children.size(), 1);
    const int gpu = tree.node(bus1).children[0];
    EXPECT_EQ(tree.node(gpu).caption, "Display controller [10de:1c82]");
    // Function 1 hangs under function 0 of the same device.
    EXPECT_EQ(childCaptions(gpu), QStringList({"Multimedia controller [10de:0fb9]"}));
    EXPECT_EQ(tree.node(at({"Bus", "PCI Bus#0"})).children.size(), 5);
}

TEST_F(TreeTest, UsbNodesNestUnderTheirParents)
{
    const int usb = at({"Ports", "USB"});
    EXPECT_EQ(childCaptions(usb), QStringList({"Host Controller 1"}));
    const int hub = at({"Ports", "USB", "Host Controller 1", "Root Hub"});
    ASSERT_GE(hub, 0);
    EXPECT_EQ(childCaptions(hub), QStringList({"Port[1]: External Hub", "Port[2]: No device connected"}));
    const int external = at({"Ports", "USB", "Host Controller 1", "Root Hub", "Port[1]: External Hub"});
    EXPECT_EQ(childCaptions(external),
              QStringList({"Port[1]: No device connected", "Port[2]: Human interface",
                           "Port[3]: No device connected", "Port[4]: No device connected"}));
    // The receiver's page; an empty port's page stays empty.
    const int receiver = tree.node(external).children[1];
    NameLists names;
    names.usb = {"046d=Logitech, Inc.", "046D:C52B=Unifying Receiver"};
    const QList<PageRow> page = rows(receiver, names);
    EXPECT_EQ(page.first(), (PageRow{"Class", "Human interface", RowBold}));
    EXPECT_EQ(described(page, "Vendor"), "Unifying Receiver");
    EXPECT_EQ(described(page, "Vendor ID"), "046d");
    EXPECT_EQ(described(page, "Product ID"), "c52b");
    EXPECT_EQ(described(page, "Power Consumption"), "98 mA");
    EXPECT_EQ(described(page, "Specification"), "2.0");
    // Without a name list there is no Vendor row.
    EXPECT_EQ(described(rows(receiver), "Vendor"), "<no row>");
    EXPECT_TRUE(rows(tree.node(external).children[0]).isEmpty());
}

TEST_F(TreeTest, StatusTexts)
{
    const int cd = at({"Drives", "CDROM/DVD Drives", "DVD+-RW GH24NSB0"});
    ASSERT_GE(cd, 0);
    EXPECT_EQ(tree.statusText(cd), "fixture-host -> Drives -> CDROM/DVD Drives -> DVD+-RW GH24NSB0");
    EXPECT_EQ(tree.statusText(at({"Drives"})), "fixture-host -> Drives: 3 node(s)");
    EXPECT_EQ(tree.statusText(0), "fixture-host: 11 node(s)");
}

TEST_F(TreeTest, MachineProcessorAndMemoryPages)
{
    const QList<PageRow> machinePage = rows(0);
    EXPECT_EQ(machinePage[0], (PageRow{"Machine Name", "fixture-host", RowBold}));
    EXPECT_EQ(described(machinePage, "System-Up Time"), "1 day, 2 hours, 3 minutes, 5 seconds");
    EXPECT_EQ(described(machinePage, "Operating System"), "Debian GNU/Linux 12 (bookworm) 6.1.0");
    EXPECT_EQ(described(machinePage, "Updates"), "6.1.0-31-amd64");
    EXPECT_EQ(described(machinePage, "Product Key"), "n/a");
    // A value the system does not give reads "n/a", never an empty row.
    for (const char *caption : {"BIOS Copyright", "Install Date"})
        EXPECT_EQ(described(machinePage, caption), "n/a") << caption;
    const QList<PageRow> summary = rows(at({"Central Processor(s)"}));
    EXPECT_EQ(summary, (QList<PageRow>{{"Number of Physical Processors", "2 of 3", RowBold},
                                       {"Number of Logical Processors", "4", RowPlain}}));
    // Every processor shows its page.
    for (int node : tree.node(at({"Central Processor(s)"})).children) {
        const QList<PageRow> cpu = rows(node);
        EXPECT_EQ(described(cpu, "Frequency"), "2000 MHz");
        EXPECT_EQ(described(cpu, "Model / Ex"), "13 (dh) / 2 (2h)");
        EXPECT_EQ(described(cpu, "Level 1"), "64 KB (32 KB Data + 32 KB Instruction)");
        EXPECT_EQ(described(cpu, "L1 Data cache"), "32 KB, 8-way set associative, 64 byte line size");
        EXPECT_EQ(described(cpu, "Serial Number"), "<no row>");
    }
    const QList<PageRow> cpu = rows(tree.node(at({"Central Processor(s)"})).children[0]);
    const auto fpu = std::find_if(cpu.begin(), cpu.end(), [](const PageRow &r) { return r.caption == "Built-In FPU"; });
    ASSERT_NE(fpu, cpu.end());
    EXPECT_EQ(fpu->style, RowCheck);
    EXPECT_EQ(fpu->description, "1");
    const QList<PageRow> memory = rows(at({"Memory"}));
    EXPECT_EQ(described(memory, "Physical Total"), "1,073,741,824 B (1024 MB)");
    EXPECT_EQ(described(memory, "PageFile Free"), "1,073,741,824 B (1024 MB)");
    // x86-64 Linux maps user space up to TASK_SIZE = 2^47 - one page (4096 bytes).
    EXPECT_EQ(described(memory, "Application Address Range"), "00010000h - 7fffffffefffh");
}

TEST_F(TreeTest, MotherboardAndSmbiosPages)
{
    const QList<PageRow> board = rows(at({"Motherboard"}));
    EXPECT_EQ(described(board, "System Slots"), "3xPCI, 1xAGP");
    EXPECT_EQ(described(board, "BIOS Size"), "1024 KB");
    const QList<PageRow> smbios = rows(at({"Motherboard", "SMBIOS DMI"}));
    EXPECT_EQ(smbios[0], (PageRow{"Version", "3.3", RowBold}));
    EXPECT_EQ(described(smbios, "Table Count"), "21");
    EXPECT_EQ(described(rows(at({"Motherboard", "SMBIOS DMI", "System"})), "Universal Unique ID"),
              "00112233-4455-6677-8899-AABBCCDDEEFF");
    EXPECT_EQ(described(rows(at({"Motherboard", "SMBIOS DMI", "Chassis"})), "Model"), "Desktop");
    const QList<PageRow> controller = rows(at({"Motherboard", "SMBIOS DMI", "Memory Controller"}));
    EXPECT_EQ(controller[0], (PageRow{"Number of Slots", "4", RowBold}));
    EXPECT_EQ(described(controller, "Current Interleave"), "One-Way Interleave");
    EXPECT_EQ(described(controller, "Supported Interleave"), "Two-Way Interleave");
    EXPECT_EQ(described(controller, "Supported Speeds"), "70ns");
    EXPECT_EQ(described(controller, "Supported Types"), "SIMM, SDRAM");
    EXPECT_EQ(described(controller, "Supported Voltages"), "3.3V");
    EXPECT_EQ(described(controller, "Maximum Slot Size"), "2048 MB");
    const int caches = at({"Motherboard", "SMBIOS DMI", "Caches"});
    const QList<PageRow> l3 = rows(tree.node(caches).children[1]);
    EXPECT_EQ(described(l3, "Associativity"), "unknown(99)");
    EXPECT_EQ(described(l3, "Size"), "15360 KB");
    EXPECT_EQ(described(l3, "SRAM"), "Synchronous");
    // A group shows its child list.
    const QList<PageRow> list = rows(caches);
    EXPECT_EQ(list, (QList<PageRow>{{"Node Count", "2", RowBold}, {"L1 Cache", "", RowPlain}, {"L3 Cache", "", RowPlain}}));
    const QList<PageRow> processor = rows(tree.node(at({"Motherboard", "SMBIOS DMI", "Processor(s)"})).children[0]);
    EXPECT_EQ(described(processor, "Voltage"), "1.2 V");
    EXPECT_EQ(described(processor, "Upgrade Interface"), "Socket LGA1366");
    const QList<PageRow> dimm = rows(tree.node(at({"Memory"})).children[0]);
    EXPECT_EQ(described(dimm, "Device Type"), "DDR3");
    EXPECT_EQ(described(dimm, "Type Details"), "Synchronous");
    EXPECT_EQ(described(dimm, "Form Factor"), "DIMM");
    EXPECT_EQ(described(dimm, "Speed"), "1333 MHz");
    const QList<PageRow> onboard = rows(tree.node(at({"Motherboard", "SMBIOS DMI", "On-Board Devices"})).children[0]);
    EXPECT_EQ(onboard, (QList<PageRow>{{"Device", "Onboard Video", RowBold}, {"Type", "Video", RowPlain},
                                       {"Status", "Enabled", RowPlain}}));
}

TEST_F(TreeTest, DeviceDriveDisplayAndMonitorPages)
{
    const int gpu = at({"Video"});
    const int intel = tree.node(gpu).children[0];
    NameLists names;
    names.pci = {"V\t8086\tIntel Corporation", "D\t0412\tXeon E3-1200 v3/4th Gen Core Processor Integrated Graphics Controller"};
    // The display page is the same for every adapter.
    EXPECT_EQ(rows(intel), rows(tree.node(gpu).children[1]));
    EXPECT_EQ(described(rows(intel), "Resolution"), "1920 x 1200 - 32bit");
    EXPECT_EQ(described(rows(intel), "Vertical Refresh Rate"), "60 Hz");
    // The device page of the integrated graphics, under bus 0.
    int pciNode = -1;
    for (int n : tree.inOrder())
        if (tree.node(n).caption == "Display controller [8086:0412]" && tree.node(n).category == 10)
            pciNode = n;
    ASSERT_GE(pciNode, 0);
    const QList<PageRow> page = rows(pciNode, names);
    EXPECT_EQ(described(page, "Vendor ID"), "8086 (Intel Corporation)");
    EXPECT_EQ(described(page, "Device ID"), "0412 (Xeon E3-1200 v3/4th Gen Core Processor Integrated Graphics Controller)");
    EXPECT_EQ(described(page, "SubSystem"), "04a31028");
    EXPECT_EQ(described(page, "Revision"), "09");
    QStringList resources;
    for (const PageRow &r : page)
        if (r.caption.endsWith("Range") || r.caption == "Interrupt Line")
            resources << r.caption + ": " + r.description;
    EXPECT_EQ(resources, QStringList({"Memory Range: 0xf7800000 - 0xf7bfffff", "Port Range: 0x0000f000 - 0x0000f03f",
                                      "Port Range: 0x0000f040 - 0x0000f040", "Interrupt Line: IRQ16"}));
    // Without names the IDs show with empty parentheses.
    EXPECT_EQ(described(rows(pciNode), "Vendor ID"), "8086 ()");
    // Disk, removable drive and monitor pages.
    const QList<PageRow> disk = rows(at({"Drives", "IDE (ATA/ATAPI) Drives", "ST3500418AS"}));
    EXPECT_EQ(described(disk, "Capacity"), "476940 MB");
    EXPECT_EQ(described(disk, "Number of Cylinders"), "60801");
    const QList<PageRow> cd = rows(at({"Drives", "CDROM/DVD Drives", "DVD+-RW GH24NSB0"}));
    EXPECT_EQ(described(cd, "Revision"), "LN01");
    const int monitor = tree.node(at({"Monitor"})).children[0];
    EXPECT_EQ(described(rows(monitor), "Model"), "DEL4062 ()");
    NameLists monitors;
    monitors.monitors = {"DEL4062=Dell UltraSharp U2410"};
    EXPECT_EQ(described(rows(monitor, monitors), "Model"), "DEL4062 (Dell UltraSharp U2410)");
    EXPECT_EQ(described(rows(monitor), "Serial Number"), "12345678");
    EXPECT_EQ(described(rows(monitor), "Display Gamma"), "2.20");
    EXPECT_EQ(described(rows(monitor), "Date"), "2010/20");
}

TEST_F(TreeTest, NetworkAudioAndPrinterPages)
{
    const QList<PageRow> network = rows(at({"Network"}));
    EXPECT_EQ(network[0], (PageRow{"Protocols", "2", RowBold}));
    EXPECT_EQ(network[1], (PageRow{"TCP", "", RowPlain}));
    const QList<PageRow> eth = rows(tree.node(at({"Network"})).children[0]);
    EXPECT_EQ(eth, (QList<PageRow>{{"Adapter Name", "eth0", RowBold}, {"MAC Address", "00:1A:2B:3C:4D:5E", RowPlain},
                                   {"IP Address", "192.168.1.10,192.168.1.11", RowPlain}, {"Type", "Ethernet", RowPlain}}));
    const QList<PageRow> audio = rows(tree.node(at({"Audio"})).children[0]);
    EXPECT_EQ(audio[0].caption, "Audio Adapter");
    EXPECT_EQ(described(audio, "WAVE In"), "ALC892 Analog");
    EXPECT_EQ(rows(tree.node(at({"Printers"})).children[1]), (QList<PageRow>{{"Port", "usb://HP/LaserJet", RowBold}}));
    // The power button, the battery and the serial port (its identifier is an ACPI one).
    EXPECT_EQ(rows(at({"Motherboard", "ACPI Devices"})), (QList<PageRow>{{"Device Count", "3", RowBold}}));
}

TEST(TreeEdges, MachineWithoutSmbiosOrPeripherals)
{
    SystemInfo info;
    info.cpu.count = 2;
    info.cpu.friendlyName = "Test CPU";
    info.cpu.frequency = 1000;
    const InfoTree tree = buildTree(info);
    QStringList top;
    for (int k : tree.node(0).children)
        top << tree.node(k).caption;
    EXPECT_EQ(top, QStringList({"Central Processor(s)", "Memory", "Motherboard", "Video", "Drives", "Ports"}));
    EXPECT_EQ(tree.node(0).caption, "Computer");
    const int cpus = tree.child(0, "Central Processor(s)");
    EXPECT_EQ(tree.node(cpus).children.size(), 2);
    const int dmi = tree.child(tree.child(0, "Motherboard"), "SMBIOS DMI");
    QStringList groups;
    for (int k : tree.node(dmi).children)
        groups << tree.node(k).caption;
    EXPECT_EQ(groups, QStringList({"BIOS", "System", "Mainboard", "Chassis", "Processor(s)", "Memory Controller",
                                   "Memory Modules", "Memory Devices", "Caches", "Port Connectors", "System Slots"}));
    EXPECT_EQ(slotSummary(info.machine.smbios), "");
}

TEST(TreeEdges, MoreThan255EntriesAllShow)
{
    SystemInfo info;
    for (int i = 0; i < 300; ++i)
        info.printers.names << QStringLiteral("Printer %1").arg(i), info.printers.ports << QStringLiteral("port%1").arg(i);
    const InfoTree tree = buildTree(info);
    const int printers = tree.child(0, "Printers");
    ASSERT_EQ(tree.node(printers).children.size(), 300);
    const int last = tree.node(printers).children.last();
    EXPECT_EQ(pageRows(info, {}, tree, last), (QList<PageRow>{{"Port", "port299", RowBold}}));
}

} // namespace
} // namespace velmar::sysinfo
