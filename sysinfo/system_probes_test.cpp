// The probes read the fixture machine's files.

#include "sysinfo/system_info.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <gtest/gtest.h>

namespace velmar::sysinfo {
namespace {

using testing::FixtureMachine;

class ProbeTest : public ::testing::Test {
protected:
    FixtureMachine machine;
    SystemInfo info;
    void SetUp() override { info.refresh(machine.probeRoot(), FixtureMachine::options()); }
};

TEST_F(ProbeTest, MachineAndOperatingSystem)
{
    EXPECT_EQ(info.machine.name, "fixture-host");
    EXPECT_EQ(info.machine.computer, "fixture-host");
    EXPECT_EQ(info.machine.user, "alice");
    EXPECT_EQ(info.machine.lastBoot.toSecsSinceEpoch(), 1700000000);
    // 93784.56 s rounds to 93785 s = 1 day 2 h 3 min 5 s.
    EXPECT_EQ(info.machine.systemUpTime, 93785);
    EXPECT_EQ(durationLong(info.machine.systemUpTime), "1 day, 2 hours, 3 minutes, 5 seconds");
    EXPECT_TRUE(info.machine.numLock);
    EXPECT_FALSE(info.machine.capsLock);
    EXPECT_EQ(info.os.name, "Debian GNU/Linux");
    EXPECT_EQ(info.os.edition, "12 (bookworm)");
    EXPECT_EQ(info.os.majorVersion, 6);
    EXPECT_EQ(info.os.minorVersion, 1);
    EXPECT_EQ(info.os.buildNumber, 0);
    EXPECT_EQ(info.osText(), "Debian GNU/Linux 12 (bookworm) 6.1.0");
    EXPECT_EQ(info.os.productId, "debian 12");
    EXPECT_EQ(info.os.environment,
              QStringList({"LANG=C.UTF-8", "PATH=/usr/bin:/bin", "http_proxy=http://alice:secret@proxy.example.org:3128/",
                           "NO_PROXY=localhost,.example.org"}));
    EXPECT_EQ(info.os.timeZone.displayName, "Europe/Berlin");
    // Berlin changes to summer time on the last Sunday of March: 2024-03-31 02:00 local.
    EXPECT_EQ(info.os.timeZone.daylightStart.date(), QDate(2024, 3, 31));
    EXPECT_EQ(info.os.timeZone.standardStart.date(), QDate(2024, 10, 27));
    EXPECT_EQ(info.os.timeZone.daylightBias, -60);
}

TEST_F(ProbeTest, ProcessorsArePhysicalPackages)
{
    EXPECT_EQ(info.cpu.count, 2);
    EXPECT_EQ(info.cpu.logicalCount, 4);
    EXPECT_EQ(info.cpu.vendorIndex, 1);
    EXPECT_EQ(info.cpuVendorShortName(), "Intel");
    EXPECT_EQ(info.cpu.friendlyName, "Intel(R) Xeon(R) CPU E5-2620 0 @ 2.00GHz");
    EXPECT_EQ(info.cpu.frequency, 2000);
    // Family 6 model 45 (0x2D): base model 13, extended model 2.
    EXPECT_EQ(info.cpu.family, 6);
    EXPECT_EQ(info.cpu.extendedFamily, 0);
    EXPECT_EQ(info.cpu.model, 13);
    EXPECT_EQ(info.cpu.extendedModel, 2);
    EXPECT_EQ(info.cpu.stepping, 7);
    EXPECT_EQ(info.cpu.cache.level1, 64);
    EXPECT_EQ(info.cpu.cache.level1Data, 32);
    EXPECT_EQ(info.cpu.cache.level1Instruction, 32);
    EXPECT_EQ(info.cpu.cache.level2, 256);
    EXPECT_EQ(info.cpu.cache.level3, 15360);
    EXPECT_EQ(info.cpu.cache.descriptions.first(), "L1 Data cache, 32 KB, 8-way set associative, 64 byte line size");
    EXPECT_TRUE(info.cpu.features.contains("Built-In FPU=1"));
    EXPECT_TRUE(info.cpu.features.contains("SSE2 Extensions=1"));
    EXPECT_TRUE(info.cpu.features.contains("AVX Extensions=0"));
    EXPECT_FALSE(info.cpu.hasSerialNumberFeature);
}

TEST_F(ProbeTest, MemoryFromMeminfo)
{
    EXPECT_EQ(info.memory.physicalTotal, 1048576ull * 1024);
    EXPECT_EQ(info.memory.physicalFree, 262144ull * 1024);   // MemAvailable
    EXPECT_EQ(info.memory.pageFileTotal, 2097152ull * 1024);
    EXPECT_EQ(info.memory.pageFileFree, 1048576ull * 1024);
    EXPECT_EQ(info.memory.virtualTotal, 2621440ull * 1024);
    EXPECT_EQ(info.memory.virtualFree, 2000000ull * 1024);
    EXPECT_EQ(info.memory.memoryLoad, 75);
    EXPECT_EQ(info.memory.minAppAddress, 65536u);
}

TEST_F(ProbeTest, CpuLoadFromTwoSamples)
{
    const CpuTimes before = readCpuTimes(machine.probeRoot());
    EXPECT_EQ(before.total, 10000u);
    EXPECT_EQ(before.busy, 2000u);
    machine.write("/proc/stat", "cpu  1600 0 1400 9000 0 0 0 0 0 0\n");
    const CpuTimes after = readCpuTimes(machine.probeRoot());
    // 1000 more busy ticks out of 2000: 50 %.
    EXPECT_EQ(cpuLoadPercent(before, after), 50);
    EXPECT_EQ(cpuLoadPercent(after, after), 0);
    EXPECT_EQ(cpuLoadPercent(after, before), 0);
}

TEST_F(ProbeTest, DisplayMonitorPowerAndMedia)
{
    ASSERT_EQ(info.monitors.size(), 1);
    EXPECT_EQ(info.monitors[0].deviceName, "card0-DP-1");
    EXPECT_EQ(info.display.horzRes, 1920);
    EXPECT_EQ(info.display.vertRes, 1200);
    EXPECT_EQ(info.display.colorDepth, 32);
    EXPECT_EQ(info.display.horzSize, 520);
    EXPECT_EQ(info.display.vertSize, 320);
    EXPECT_EQ(info.display.verticalRefreshRate, 60);
    EXPECT_EQ(info.display.modes, QStringList({"1920x1200", "1600x1200"}));
    EXPECT_EQ(info.apm.acPowerStatus, "Offline");
    EXPECT_EQ(info.apm.batteryChargeStatus, "High");
    EXPECT_EQ(info.apm.batteryLifePercent, 80);
    // 40 Wh left and 50 Wh full at 10 W.
    EXPECT_EQ(info.apm.batteryLifeTime, 4 * 3600);
    EXPECT_EQ(info.apm.batteryLifeFullTime, 5 * 3600);
    EXPECT_EQ(info.media.devices, QStringList({"HDA Intel PCH"}));
    EXPECT_EQ(info.media.waveOut, QStringList({"ALC892 Analog", "ALC892 Digital"}));
    EXPECT_EQ(info.media.waveIn, QStringList({"ALC892 Analog"}));
    EXPECT_EQ(info.media.soundCardIndex, 0);
}

TEST_F(ProbeTest, BatteryChargeStatusBounds)
{
    // The power status's bounds: high above 66 %, low below 33 %, critical below 5 %.
    struct Case {
        const char *capacity, *status, *expected;
        int percent;
    };
    const Case cases[] = {
        {"100", "Full", "High", 100},        {"67", "Discharging", "High", 67},
        {"66", "Discharging", "Normal", 66}, {"33", "Discharging", "Normal", 33},
        {"32", "Discharging", "Low", 32},    {"5", "Discharging", "Low", 5},
        {"4", "Discharging", "Critical", 4}, {"0", "Discharging", "Critical", 0},
        {"20", "Charging", "Charging", 20},  {"250", "Unknown", "Unknown", 255},
        {"", "Unknown", "Unknown", 255},
    };
    for (const Case &c : cases) {
        machine.write("/sys/class/power_supply/BAT0/capacity", QByteArray(c.capacity) + "\n");
        machine.write("/sys/class/power_supply/BAT0/status", QByteArray(c.status) + "\n");
        const ApmInfo a = readApm(machine.probeRoot());
        EXPECT_EQ(a.batteryChargeStatus, c.expected) << c.capacity;
        EXPECT_EQ(a.batteryLifePercent, c.percent) << c.capacity;
    }
}

TEST_F(ProbeTest, Network)
{
    const NetworkInfo &n = info.network;
    EXPECT_EQ(n.physicalAdapters, QStringList({"eth0"}));
    EXPECT_EQ(n.virtualAdapters, QStringList({"docker0", "lo"}));
    EXPECT_EQ(n.macAddresses.first(), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(n.ipAddresses.first(), "192.168.1.10");
    ASSERT_EQ(n.adapters.size(), 2);   // the loopback is no TCP/IP adapter
    EXPECT_EQ(n.adapters[0].name, "eth0");
    EXPECT_EQ(n.adapters[0].ipAddresses, QStringList({"192.168.1.10", "192.168.1.11"}));
    EXPECT_EQ(n.adapters[0].gateways, QStringList({"192.168.1.1"}));
    EXPECT_EQ(adapterTypeName(n.adapters[0].type), "Ethernet");
    EXPECT_EQ(n.protocols, QStringList({"TCP", "UDP"}));
    EXPECT_EQ(n.dnsServers, QStringList({"192.168.1.1"}));
    EXPECT_EQ(n.dnsSuffixes, QStringList({"example.org"}));
    EXPECT_TRUE(n.domainName.isEmpty());
}

TEST_F(ProbeTest, PrintersSoftwareStartupProcesses)
{
    EXPECT_EQ(info.printers.names, QStringList({"Office", "Lab"}));
    EXPECT_EQ(info.printers.defaultIndex, 0);
    // A password in a device address is never shown.
    EXPECT_EQ(info.printers.ports[0], "ipp://printhost/ipp/print");
    EXPECT_EQ(info.printers.ports[1], "usb://HP/LaserJet");
    ASSERT_EQ(info.software.size(), 2);
    EXPECT_EQ(info.software[0].name, "bash");
    EXPECT_EQ(info.software[1].version, "1:1.2.13.dfsg-1");
    ASSERT_EQ(info.startup.size(), 2);
    EXPECT_EQ(info.startup[0].name, "Notes");
    EXPECT_EQ(info.startup[0].location, "/home/alice/.config/autostart");
    EXPECT_EQ(info.startup[1].commandLine, "fixture-agent --start");
    ASSERT_EQ(info.processes.size(), 2);
    EXPECT_EQ(info.processes[1].name, "my (odd) app");
    EXPECT_EQ(info.processes[1].pid, 4242);
    EXPECT_EQ(info.processes[1].threads, 3);
    EXPECT_EQ(info.processes[1].cpuSeconds, 1500 / sysconf(_SC_CLK_TCK));
    EXPECT_EQ(info.processes[1].workingSet, 2048 * sysconf(_SC_PAGESIZE));
}

TEST_F(ProbeTest, DevicesSortedByClass)
{
    QStringList classes;
    for (const DeviceRecord &d : info.devices)
        classes << d.className;
    QStringList sorted = classes;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(classes, sorted);
    auto find = [&](const QString &hardwarePrefix) -> const DeviceRecord * {
        for (const DeviceRecord &d : info.devices)
            if (d.hardwareId.startsWith(hardwarePrefix))
                return &d;
        return nullptr;
    };
    const DeviceRecord *net = find("PCI\\VEN_8086&DEV_153A");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->className, "Net");
    EXPECT_EQ(net->hardwareId, "PCI\\VEN_8086&DEV_153A&SUBSYS_04A31028&REV_09");
    EXPECT_EQ(net->service, "e1000e");
    EXPECT_EQ(net->driverVersion, "3.2.6-k");
    EXPECT_EQ(net->busNumber, 0);
    EXPECT_EQ(net->deviceNumber, 0x19);
    const DeviceRecord *gpu = find("PCI\\VEN_8086&DEV_0412");
    ASSERT_NE(gpu, nullptr);
    ASSERT_EQ(gpu->resources.size(), 4);
    EXPECT_EQ(gpu->resources[0].kind, 3);
    EXPECT_EQ(gpu->resources[0].start, 0xf7800000u);
    EXPECT_EQ(gpu->resources[0].length, 0x400000u);
    EXPECT_EQ(gpu->resources[2].length, 1u);
    EXPECT_EQ(gpu->resources[3].interrupt, 16);
    // The disk hangs off an ATA port, so its identifier is an IDE one.
    const DeviceRecord *disk = find("IDE\\Disk");
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->name, "ST3500418AS");
    EXPECT_EQ(disk->className, "DiskDrive");
    EXPECT_NE(find("IDE\\CdRom"), nullptr);
    // ACPI: the disabled sleep button is left out.
    EXPECT_NE(find("ACPI\\PNP0C0A"), nullptr);
    EXPECT_EQ(find("ACPI\\PNP0C0E"), nullptr);
    int com = 0, keyboards = 0, mice = 0;
    for (const DeviceRecord &d : info.devices) {
        com += d.name.contains("COM");
        keyboards += d.className == "Keyboard";
        mice += d.className == "Mouse";
    }
    EXPECT_EQ(com, 1);
    EXPECT_EQ(keyboards, 1);   // the power button is no keyboard
    EXPECT_EQ(mice, 1);
}

TEST_F(ProbeTest, Storage)
{
    ASSERT_EQ(info.storage.size(), 2);
    const StorageDevice &disk = info.storage[0];
    EXPECT_EQ(disk.model, "ST3500418AS");
    EXPECT_EQ(disk.revision, "CC38");
    // 976773168 sectors of 512 bytes = 500107862016 bytes; 255 x 63 geometry.
    EXPECT_EQ(disk.capacity, 500107862016ull);
    EXPECT_EQ(disk.cylinders, 60801u);
    EXPECT_EQ(disk.mediaType, "Fixed hard disk media");
    ASSERT_EQ(disk.partitions.size(), 2);
    EXPECT_EQ(disk.partitions[0].kind, "Primary");
    EXPECT_EQ(disk.partitions[0].fileSystem, "ext4");
    EXPECT_EQ(disk.partitions[1].kind, "Logical");
    EXPECT_EQ(info.storage[1].mediaType, "Removable media");
}

TEST_F(ProbeTest, StartupEntriesFollowTheAutostartRules)
{
    // The user's file hides the system's of the same name; Hidden=true starts nothing.
    machine.write("/etc/xdg/autostart/updates.desktop", "[Desktop Entry]\nName=Updates\nExec=update-notifier\n");
    machine.write("/home/alice/.config/autostart/updates.desktop", "[Desktop Entry]\nName=Updates\nHidden=true\n");
    machine.write("/etc/xdg/autostart/print.desktop", "[Desktop Entry]\nName=Print Applet\nExec=print-applet\n");
    machine.write("/home/alice/.config/autostart/print.desktop",
                  "[Desktop Entry]\nName=Print Applet\nExec=print-applet --quiet\nHidden=false\n");
    QStringList seen;
    for (const StartupEntry &e : readStartup(machine.probeRoot(), FixtureMachine::options()))
        seen << e.name + " | " + e.location + " | " + e.commandLine;
    EXPECT_EQ(seen, QStringList({"Notes | /home/alice/.config/autostart | notes --tray",
                                 "Print Applet | /home/alice/.config/autostart | print-applet --quiet",
                                 "Fixture Agent | /etc/xdg/autostart | fixture-agent --start"}));
}

TEST_F(ProbeTest, PrintersFromPrintcapWhenTheServerListIsClosed)
{
    // printers.conf is readable by root only; an ordinary user finds the queues
    // in the printcap file the print server writes.
    machine.remove("/etc/cups/printers.conf");
    machine.write("/etc/printcap", "# This file was automatically generated by cupsd(8) from the\n"
                                   "# /etc/cups/printers.conf file.  All changes to this file\n"
                                   "Office|HP Office Jet:rm=printhost:rp=Office:\n"
                                   "Lab:rm=vm:rp=Lab:\n"
                                   "Office|again:rm=printhost:rp=Office:\n"
                                   "\t:sd=/var/spool/lpd:\n");
    const PrintersInfo p = readPrinters(machine.probeRoot());
    EXPECT_EQ(p.names, QStringList({"Office", "Lab"}));
    EXPECT_EQ(p.ports, QStringList({"", ""}));
    EXPECT_EQ(p.defaultIndex, -1);
    machine.remove("/etc/printcap");
    EXPECT_TRUE(readPrinters(machine.probeRoot()).names.isEmpty());
}

TEST_F(ProbeTest, PartitionKindsFollowTheTableScheme)
{
    // Partition 5 is a logical one in a DOS table, a plain one in a GUID table;
    // without udev's record the number decides.
    const QString sda5 = "/sys/devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0/block/sda/sda5/";
    machine.write(sda5 + "dev", "8:5\n");
    const QList<std::pair<QByteArray, QString>> cases = {
        {"E:ID_PART_ENTRY_SCHEME=gpt\nE:ID_PART_ENTRY_NUMBER=5\n", "Primary"},
        {"E:ID_PART_ENTRY_SCHEME=dos\nE:ID_PART_ENTRY_NUMBER=5\n", "Logical"},
        {"E:ID_FS_TYPE=ext4\n", "Logical"},
    };
    for (const auto &[udev, kind] : cases) {
        machine.write("/run/udev/data/b8:5", udev);
        const QList<StorageDevice> storage = readStorage(machine.probeRoot());
        ASSERT_EQ(storage.value(0).partitions.size(), 2);
        EXPECT_EQ(storage[0].partitions[1].kind, kind) << udev.constData();
    }
    // A "dev" text that is not a device number reads nothing.
    machine.write("/run/udev/data/b8:5", "E:ID_PART_ENTRY_SCHEME=gpt\n");
    machine.write(sda5 + "dev", "../../x\n");
    EXPECT_EQ(readStorage(machine.probeRoot()).value(0).partitions.value(1).kind, "Logical");
}

TEST_F(ProbeTest, UsbTree)
{
    const QList<UsbNode> &u = info.usb;
    ASSERT_EQ(u.size(), 8);
    EXPECT_EQ(u[0].kind, UsbHostController);
    EXPECT_EQ(u[0].port, 1);
    EXPECT_EQ(u[1].kind, UsbRootHub);
    EXPECT_EQ(u[1].parent, 0);
    EXPECT_EQ(u[2].kind, UsbExternalHub);
    EXPECT_EQ(u[2].parent, 1);
    EXPECT_EQ(u[2].port, 1);
    EXPECT_EQ(u[3].connectionStatus, 0);
    EXPECT_EQ(u[4].kind, UsbHid);
    EXPECT_EQ(u[4].parent, 2);
    EXPECT_EQ(u[4].port, 2);
    EXPECT_EQ(u[4].vendorId, 0x046d);
    EXPECT_EQ(u[4].productId, 0xc52b);
    EXPECT_EQ(u[4].power, 98);
    EXPECT_EQ(u[4].specMajor, 2);
    EXPECT_EQ(u[4].specMinor, 0);
    EXPECT_EQ(u[7].parent, 1);
    EXPECT_EQ(u[7].port, 2);
    EXPECT_EQ(u[7].connectionStatus, 0);
}

TEST(ProbeEmptyRoot, EveryProbeToleratesMissingFiles)
{
    QTemporaryDir empty;
    SystemInfo info;
    ProbeOptions options;
    options.interfaceAddresses = [] { return QMap<QString, QStringList>{}; };
    info.refresh(ProbeRoot(empty.path()), options);
    EXPECT_TRUE(info.machine.name.isEmpty());
    EXPECT_EQ(info.cpu.count, 0);
    EXPECT_EQ(info.memory.physicalTotal, 0u);
    EXPECT_EQ(info.memory.memoryLoad, 0);
    EXPECT_TRUE(info.devices.isEmpty());
    EXPECT_TRUE(info.usb.isEmpty());
    EXPECT_EQ(info.apm.batteryChargeStatus, "No system battery");
    EXPECT_EQ(info.osText(), "Linux 0.0.0");
}

TEST(ProbeRootReads, AreBounded)
{
    FixtureMachine machine;
    machine.write("/big", QByteArray(100000, 'x'));
    const ProbeRoot root = machine.probeRoot();
    EXPECT_EQ(root.readBytes("/big", 1000).size(), 1000);
    EXPECT_EQ(root.readBytes("/missing").size(), 0);
    EXPECT_EQ(root.readInt("/missing", -7), -7);
    machine.write("/hex", "0x1f\n");
    EXPECT_EQ(root.readInt("/hex"), 31);
    // A listing is cut at its limit, in natural order.
    for (int i = 0; i < 12; ++i)
        machine.write(QStringLiteral("/many/card%1").arg(i), "");
    EXPECT_EQ(root.list("/many", 3), QStringList({"card0", "card1", "card2"}));
    EXPECT_EQ(root.list("/many").at(10), "card10");
}

TEST(Durations, LongAndShortForms)
{
    struct Case {
        qint64 seconds;
        const char *longText, *shortText;
    };
    const Case cases[] = {
        {0, "0 seconds", "00:00:00"},
        {1, "1 second", "00:00:01"},
        {59, "59 seconds", "00:00:59"},
        {3600, "1 hour, 0 minutes, 0 seconds", "01:00:00"},
        {90061, "1 day, 1 hour, 1 minute, 1 second", "01:01:01"},
        {2 * 86400 + 5, "2 days, 0 hours, 0 minutes, 5 seconds", "00:00:05"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(durationLong(c.seconds), c.longText) << c.seconds;
        EXPECT_EQ(durationShort(c.seconds), c.shortText) << c.seconds;
    }
}

} // namespace
} // namespace velmar::sysinfo
