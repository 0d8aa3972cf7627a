// The probes read the fixture machine's files.

#include "sysinfo/info_tree.h"
#include "sysinfo/overview_pages.h"
#include "sysinfo/screen_figures.h"
#include "sysinfo/sysinfo_fixture_testing.h"
#include "sysinfo/sysinfo_report.h"
#include "sysinfo/system_info.h"

#include <QFile>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <deque>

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
    EXPECT_EQ(n.ipAddresses.first(), "192.168.1.10,192.168.1.11") << "every address of the adapter";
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
    // The resident memory: VmRSS of status, else statm's resident pages (not stat's rough count).
    EXPECT_EQ(info.processes[1].workingSet, 1752 * 1024);
    EXPECT_EQ(info.processes[0].workingSet, 411 * sysconf(_SC_PAGESIZE));
}

// A reading of the tree's pages leaves the installed software, the processes and
// the time zone's names for later: read then, they are what a whole reading
// reads, and a later reading of the tree's pages leaves them out again. What it
// reads is the whole reading's.
TEST_F(ProbeTest, ATreePagesReadingLeavesSoftwareAndProcessesForLater)
{
    const auto names = [](const SystemInfo &i) {
        QStringList out;
        for (const SoftwareProduct &p : i.software)
            out << "software " + p.name + " " + p.version;
        for (const ProcessRecord &p : i.processes)
            out << QStringLiteral("process %1 %2").arg(p.pid).arg(p.name);
        if (!i.os.timeZone.standardName.isEmpty() || !i.os.timeZone.daylightName.isEmpty())
            out << "zone " + i.os.timeZone.standardName + " / " + i.os.timeZone.daylightName;
        return out;
    };
    ASSERT_FALSE(info.hasRest());
    const QStringList whole = names(info);
    ASSERT_EQ(whole.size(), 5);

    SystemInfo tree;
    tree.refresh(machine.probeRoot(), FixtureMachine::options(), SystemInfo::Parts::TreePages);
    EXPECT_TRUE(tree.hasRest());
    EXPECT_TRUE(names(tree).isEmpty());
    EXPECT_EQ(tree.machine.name, info.machine.name);
    EXPECT_EQ(tree.printers.names, info.printers.names);
    EXPECT_EQ(tree.startup.size(), info.startup.size());
    EXPECT_EQ(tree.devices.size(), info.devices.size());
    EXPECT_EQ(tree.os.timeZone.displayName, "Europe/Berlin");
    EXPECT_EQ(tree.os.timeZone.daylightStart, info.os.timeZone.daylightStart);

    // The overview's own re-reading of the processes leaves the software to read.
    tree.refreshProcesses();
    EXPECT_TRUE(tree.hasRest());
    EXPECT_EQ(tree.processes.size(), 2);
    tree.readRest();
    EXPECT_FALSE(tree.hasRest());
    EXPECT_EQ(names(tree), whole);
    // Read once: a second call reads nothing anew.
    machine.write("/var/lib/dpkg/status", "");
    tree.readRest();
    EXPECT_EQ(names(tree), whole);

    tree.refresh(machine.probeRoot(), FixtureMachine::options(), SystemInfo::Parts::TreePages);
    EXPECT_TRUE(tree.hasRest());
    EXPECT_TRUE(names(tree).isEmpty());
    tree.refresh();
    EXPECT_FALSE(tree.hasRest());
    EXPECT_EQ(tree.processes.size(), 2);
    EXPECT_TRUE(tree.software.isEmpty());   // the emptied status file
}

// The resident memory of a process is the kernel's exact count: VmRSS of its
// status file, else the resident pages of statm; a kernel thread, which has no
// memory of its own (no VmRSS line), uses none.
TEST_F(ProbeTest, ProcessMemoryIsTheExactResidentCount)
{
    const long page = sysconf(_SC_PAGESIZE);
    machine.write("/proc/7/stat", "7 (kworker/0:1) I 2 0 0 0 -1 69238880 0 0 0 0 0 12 0 0 20 0 1 0 30 0 0 "
                                  "18446744073709551615 0 0 0 0 0 0 0 2147483647 0 0 0 0 17 0 0 0 0 0 0\n");
    machine.write("/proc/7/status", "Name:\tkworker/0:1\nState:\tI (idle)\nThreads:\t1\n");
    machine.write("/proc/7/statm", "0 0 0 0 0 0 0\n");
    QMap<qint64, qint64> resident;
    for (const ProcessRecord &p : readProcesses(machine.probeRoot()))
        resident[p.pid] = p.workingSet;
    EXPECT_EQ(resident.value(4242), 1752 * 1024) << "VmRSS, not the 2048 pages of stat";
    EXPECT_EQ(resident.value(1), 411 * page) << "statm";
    EXPECT_EQ(resident.value(7, -1), 0);
    // The overview's "Mem Usage" and the report's WorkingSet show it.
    EXPECT_TRUE(reportXmlLines(buildReport(info)).contains(
        QStringLiteral("<data name=\"WorkingSet\" type=\"integer\" unit=\"B\">%1</data>").arg(1752 * 1024)));
}

// The temporary files' folder is TMPDIR when it names an absolute folder.
TEST_F(ProbeTest, TempFolderFollowsTmpdir)
{
    // The environment's entries, here separated by "|".
    const std::pair<const char *, QString> cases[] = {
        {"LANG=C.UTF-8|TMPDIR=/var/tmp/alice|", "/var/tmp/alice"},
        {"TMPDIR=/srv/scratch space|TMPDIR=/other|", "/srv/scratch space"},
        {"LANG=C.UTF-8|", "/tmp"},
        {"TMPDIR=|", "/tmp"},
        {"TMPDIR=relative/dir|", "/tmp"},
    };
    for (const auto &[environment, folder] : cases) {
        machine.write("/proc/self/environ", QByteArray(environment).replace('|', '\0'));
        const OsInfo os = readOs(machine.probeRoot(), FixtureMachine::options());
        EXPECT_TRUE(os.folders.contains("Temp=" + folder)) << os.folders.join(" | ").toStdString();
        // The overview's Folders page lists it.
        SystemInfo shown;
        shown.os = os;
        bool listed = false;
        for (const OverviewSubPage &sub : overviewPage(shown, 1).subPages)
            for (const OverviewGroup &g : sub.groups)
                for (const OverviewRow &r : g.rows)
                    listed = listed || r.cells == QStringList({"Temp", folder});
        EXPECT_TRUE(listed) << folder.toStdString();
    }
}

// An adapter shows every address it has, IPv4 and IPv6, in the window, the
// overview, both reports and the overview text.
TEST_F(ProbeTest, AnAdapterShowsItsIPv4AndIPv6Addresses)
{
    // The system's interface list as getifaddrs gives it: a link-layer entry,
    // addresses of both families, an entry without an address.
    std::deque<sockaddr_storage> storage;
    std::deque<ifaddrs> nodes;
    auto address = [&](int family, const char *text) -> sockaddr * {
        sockaddr_storage &s = storage.emplace_back();
        s = {};
        s.ss_family = static_cast<sa_family_t>(family);
        if (family == AF_INET)
            inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in *>(&s)->sin_addr);
        else if (family == AF_INET6)
            inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6 *>(&s)->sin6_addr);
        return reinterpret_cast<sockaddr *>(&s);
    };
    auto add = [&](const char *name, int family, const char *text, const char *mask) {
        ifaddrs &n = nodes.emplace_back();
        n = {};
        n.ifa_name = const_cast<char *>(name);
        n.ifa_addr = text ? address(family, text) : nullptr;
        n.ifa_netmask = mask ? address(family, mask) : nullptr;
        if (nodes.size() > 1)
            nodes[nodes.size() - 2].ifa_next = &n;
    };
    add("eth0", AF_PACKET, "", nullptr);
    add("eth0", AF_INET, "192.0.2.2", "255.255.255.0");
    // Written out in full: shown in their short form (RFC 5952, as Python's
    // ipaddress and `ip address` print them).
    add("eth0", AF_INET6, "FD00:0:0:0:0:0:0:2", "ffff:ffff:ffff:ffff::");
    add("eth0", AF_INET6, "fe80:0000::FC:FF:FE00:1", "ffff:ffff:ffff:ffff::");
    add("docker0", AF_INET6, "2001:0DB8:0:0:8:800:200C:417A", "ffff:ffff:ffff::");
    add("lo", AF_INET, "127.0.0.1", "255.0.0.0");
    add("lo", AF_INET6, "0:0:0:0:0:0:0:1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff");
    add("tun0", AF_INET, nullptr, nullptr);
    const QMap<QString, QStringList> addresses = interfaceAddressesOf(&nodes.front());
    EXPECT_EQ(addresses.value("eth0"), QStringList({"192.0.2.2/255.255.255.0", "fd00::2/ffff:ffff:ffff:ffff::",
                                                    "fe80::fc:ff:fe00:1/ffff:ffff:ffff:ffff::"}));
    EXPECT_EQ(addresses.value("docker0"), QStringList({"2001:db8::8:800:200c:417a/ffff:ffff:ffff::"}));
    EXPECT_EQ(addresses.value("lo"), QStringList({"127.0.0.1/255.0.0.0", "::1/ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"}));
    EXPECT_FALSE(addresses.contains("tun0"));

    ProbeOptions options = FixtureMachine::options();
    options.interfaceAddresses = [addresses] { return addresses; };
    SystemInfo machineInfo;
    machineInfo.refresh(machine.probeRoot(), options);
    const QString all = "192.0.2.2,fd00::2,fe80::fc:ff:fe00:1";
    // The window's adapter page.
    const InfoTree tree = buildTree(machineInfo);
    const int eth0 = tree.child(tree.child(0, "Network"), "eth0");
    ASSERT_GE(eth0, 0);
    QString shown;
    for (const PageRow &r : pageRows(machineInfo, {}, tree, eth0))
        if (r.caption == "IP Address")
            shown = r.description;
    EXPECT_EQ(shown, all);
    // The overview: the IP Format lines and the TCP/IP page's list of eth0.
    QStringList ipFormat, local;
    for (const OverviewSubPage &sub : overviewPage(machineInfo, 8).subPages)
        for (const OverviewGroup &g : sub.groups) {
            for (const OverviewRow &r : g.rows)
                if (g.title == " IP Format")
                    ipFormat << r.cells.value(0);
        }
    const OverviewPage network = overviewPage(machineInfo, 8);
    for (const OverviewSubPage &sub : network.subPages)
        if (!sub.choice.groups.isEmpty())
            for (const OverviewGroup &g : sub.choice.groups.first())
                for (const OverviewRow &r : g.rows)
                    if (r.cells.value(0) == "Local")
                        local << r.cells.value(1) + " " + r.cells.value(2);
    EXPECT_EQ(ipFormat.value(0), all);
    EXPECT_EQ(local, QStringList({"192.0.2.2 255.255.255.0", "fd00::2 ffff:ffff:ffff:ffff::",
                                  "fe80::fc:ff:fe00:1 ffff:ffff:ffff:ffff::"}));
    // The XML report, the text report and the overview text.
    const QList<ReportLine> report = buildReport(machineInfo);
    const QStringList xml = reportXmlLines(report);
    for (const char *a : {"192.0.2.2", "fd00::2", "fe80::fc:ff:fe00:1"})
        EXPECT_TRUE(xml.contains(QStringLiteral("<data name=\"IPAddress\" type=\"string\">%1</data>").arg(a))) << a;
    EXPECT_TRUE(xml.contains("<data name=\"Address\" type=\"string\">" + all + "</data>"));
    EXPECT_TRUE(reportTextLines(report).join('\n').contains("IPAddress Type: string fe80::fc:ff:fe00:1"));
    EXPECT_TRUE(buildOverview(machineInfo).contains("IP Address: " + all));
}

// The running machine's adapters hold every IPv6 address that the kernel lists
// in /proc/net/if_inet6 (a listing of its own, apart from getifaddrs).
TEST(ProbeLiveMachine, EveryIPv6AddressOfTheKernelIsShown)
{
    QFile list(QStringLiteral("/proc/net/if_inet6"));
    if (!list.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no IPv6 on this machine";
    const NetworkInfo n = readNetwork(ProbeRoot(QStringLiteral("/")), {});
    const QStringList names = n.physicalAdapters + n.virtualAdapters;
    int checked = 0;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6 || f[0].size() != 32)
            continue;
        in6_addr raw{};
        const QByteArray bytes = QByteArray::fromHex(f[0]);
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char *>(&raw));
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &raw, text, sizeof text);
        const qsizetype at = names.indexOf(QString::fromLatin1(f[5]));
        ASSERT_GE(at, 0) << f[5].constData();
        EXPECT_TRUE(n.ipAddresses.value(at).split(',').contains(QString::fromLatin1(text)))
            << text << " of " << f[5].constData() << ": " << n.ipAddresses.value(at).toStdString();
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no IPv6 address on this machine";
}

// The display's figures are those the system gives: the screen's (the X
// server's) first, then the kernel's (a connected monitor's mode and EDID, the
// frame buffer); a figure neither gives shows "n/a" in the window, the
// overview, the XML report and the overview text, never a stand-in such as
// 60 Hz or a size worked out from an assumed 96 dpi.
TEST_F(ProbeTest, DisplayShowsOnlyFiguresTheSystemGives)
{
    struct Case {
        const char *name;
        bool kernelDisplay;      // a connected monitor in /sys/class/drm, the frame buffer
        ScreenFacts screen;
        const char *technology, *resolution, *size, *font, *refresh;
    };
    // The cases with the kernel's display first: the later ones take it away.
    const Case cases[] = {
        // EDID: 52 x 32 cm, preferred mode 1920x1200 at 154 MHz over 2080 x 1235
        // pixels = 59.95 Hz; the frame buffer's 32 bits.
        {"kernel only", true, {}, "Raster Display", "1920 x 1200 - 32bit", "(520 x 320) mm", "n/a", "60 Hz"},
        // The screen in use wins over the monitor's preferred mode and EDID size.
        {"monitor through the X server", true, {true, 2560, 1440, 30, 597, 336, 144, 120},
         "Raster Display", "2560 x 1440 - 30bit", "(597 x 336) mm", "120 dpi", "144 Hz"},
        // Xvfb: xdpyinfo 1280x1024 at depth 24; xrandr: 0mm x 0mm, a mode of 0.00 Hz;
        // no Xft.dpi among its resources.
        {"virtual X server", false, {true, 1280, 1024, 24, 0, 0, 0, 0},
         "Raster Display", "1280 x 1024 - 24bit", "n/a", "n/a", "n/a"},
        {"no display at all", false, {}, "No display", "n/a", "n/a", "n/a", "n/a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.kernelDisplay) {
            machine.remove("/sys/class/drm");
            machine.remove("/sys/class/graphics");
        }
        ProbeOptions options = FixtureMachine::options();
        const ScreenFacts screen = c.screen;
        if (screen.present)
            options.screen = [screen] { return screen; };
        SystemInfo shown;
        shown.refresh(machine.probeRoot(), options);
        // A re-read (the overview's Refresh) asks the screen again.
        shown.refresh();
        // The window's display page.
        const InfoTree tree = buildTree(shown);
        const QList<int> &adapters = tree.node(tree.child(0, "Video")).children;
        ASSERT_FALSE(adapters.isEmpty());
        QMap<QString, QString> page;
        for (const PageRow &r : pageRows(shown, {}, tree, adapters.first()))
            page[r.caption] = r.description;
        EXPECT_EQ(page["Technology"], c.technology);
        EXPECT_EQ(page["Resolution"], c.resolution);
        EXPECT_EQ(page["Physical Size"], c.size);
        EXPECT_EQ(page["Font Resolution"], c.font);
        EXPECT_EQ(page["Vertical Refresh Rate"], c.refresh);
        // Nothing gives the video memory, nor the relative pixel sizes.
        for (const char *row : {"Memory", "Pixel Width", "Pixel Height", "Pixel Diagonal"})
            EXPECT_EQ(page[row], "n/a") << row;
        // The overview's Capabilities list.
        QMap<QString, QString> caps;
        for (const OverviewSubPage &sub : overviewPage(shown, 4).subPages)
            if (sub.title == " Capabilities ")
                for (const OverviewRow &r : sub.groups.value(0).rows)
                    caps[r.cells.value(0)] = r.cells.value(1);
        EXPECT_EQ(caps["Resolution"], QString(c.resolution).replace("bit", " bit"));
        EXPECT_EQ(caps["Physical Size"], c.size);
        EXPECT_EQ(caps["Vertical Refresh Rate"], c.refresh);
        // The XML report and the overview text.
        const QStringList xml = reportXmlLines(buildReport(shown));
        const QString refresh = QString(c.refresh).remove(" Hz");
        EXPECT_TRUE(xml.contains("<data name=\"VerticalRefreshRate\" type=\"integer\" unit=\"Hz\">" + refresh + "</data>"));
        const QString width = QString(c.size) == "n/a" ? "n/a" : QString(c.size).section(' ', 0, 0).mid(1);
        EXPECT_TRUE(xml.contains("<data name=\"HorzSize\" type=\"integer\" unit=\"mm\">" + width + "</data>"));
        EXPECT_TRUE(buildOverview(shown).contains("Resolution: " + caps["Resolution"]));
    }
}

// A projector's EDID leaves the size undefined (0 x 0 cm): no size is shown for
// the monitor nor for the display.
TEST_F(ProbeTest, AProjectorHasNoSize)
{
    QByteArray edid = testing::fixtureEdid();
    edid[21] = 0;
    edid[22] = 0;
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += static_cast<unsigned char>(edid[i]);
    edid[127] = char((256 - sum % 256) % 256);
    machine.write("/sys/class/drm/card0-DP-1/edid", edid);
    SystemInfo shown;
    shown.refresh(machine.probeRoot(), FixtureMachine::options());
    ASSERT_EQ(shown.monitors.size(), 1);
    const InfoTree tree = buildTree(shown);
    QMap<QString, QString> monitor, display;
    for (const PageRow &r : pageRows(shown, {}, tree, tree.node(tree.child(0, "Monitor")).children.value(0)))
        monitor[r.caption] = r.description;
    for (const PageRow &r : pageRows(shown, {}, tree, tree.node(tree.child(0, "Video")).children.value(0)))
        display[r.caption] = r.description;
    EXPECT_EQ(monitor["Display Size"], "n/a");
    EXPECT_EQ(display["Physical Size"], "n/a");
    EXPECT_EQ(display["Vertical Refresh Rate"], "60 Hz") << "its timing is still given";
    EXPECT_TRUE(reportXmlLines(buildReport(shown)).contains("<data name=\"Width\" type=\"integer\" unit=\"cm\">n/a</data>"));
}

// A mode's refresh rate, against the rates the VESA and CEA timing standards
// publish for their modes.
TEST(ScreenModes, RefreshRates)
{
    struct Case {
        const char *mode;
        quint32 clock;
        int htotal, vtotal;
        quint32 flags;
        int hertz;
    };
    const Case cases[] = {
        {"VESA DMT 1280x1024 at 60.020 Hz", 108000000, 1688, 1066, 0, 60},
        {"VESA DMT 1024x768 at 75.029 Hz", 78750000, 1312, 800, 0, 75},
        {"VESA DMT 640x480 at 59.940 Hz", 25175000, 800, 525, 0, 60},
        {"VESA CVT-RB 1920x1200 at 59.950 Hz", 154000000, 2080, 1235, 0, 60},
        {"CEA-861 1920x1080i at 60 fields", 74250000, 2200, 1125, 0x10, 60},
        {"320x240 double scan at 60.05 Hz", 12588000, 400, 262, 0x20, 60},
        {"Xvfb: no clock", 0, 0, 0, 0, 0},
        {"no totals", 108000000, 0, 1066, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(modeRefreshRate(c.clock, c.htotal, c.vtotal, c.flags), c.hertz) << c.mode;
}

// The font resolution that the X server's resources set.
TEST(ScreenResources, FontResolution)
{
    const std::pair<const char *, int> cases[] = {
        {"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120},
        {"Xft.dpi: 96\n", 96},
        {"Xft.dpi:\t144.4\n", 144},
        {"Xft.dpiX: 120\nXcursor.size: 24\n", 0},
        {"Xft.dpi: big\n", 0},
        {"", 0},
    };
    for (const auto &[resources, dpi] : cases)
        EXPECT_EQ(fontResolutionOfResources(resources), dpi) << resources;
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
    EXPECT_EQ(root.readBytes("/big", 20000), QByteArray(20000, 'x'));   // more than one read's worth
    EXPECT_EQ(root.readBytes("/big"), QByteArray(100000, 'x'));
    EXPECT_EQ(root.readBytes("/missing").size(), 0);
    EXPECT_EQ(root.readInt("/missing", -7), -7);
    machine.write("/hex", "0x1f\n");
    EXPECT_EQ(root.readInt("/hex"), 31);
    // A listing is cut at its limit, in natural order.
    for (int i = 0; i < 12; ++i)
        machine.write(QStringLiteral("/many/card%1").arg(i), "");
    EXPECT_EQ(root.list("/many", 3), QStringList({"card0", "card1", "card2"}));
    EXPECT_EQ(root.list("/many").at(10), "card10");
    EXPECT_TRUE(root.readBytes("/many").isEmpty());   // a folder reads as nothing
}

// One reading of the machine reads each file once: a later read of the same file
// gives the bytes of the first, though the file changed meanwhile.
TEST(ProbeRootReads, OneReadingReadsEachFileOnce)
{
    FixtureMachine machine;
    const ProbeRoot root = machine.probeRoot();
    const ProbeRoot once = root.readingEachFileOnce();
    machine.write("/f", "first\n");
    EXPECT_EQ(once.readLine("/f"), "first");
    machine.write("/f", "second\n");
    EXPECT_EQ(once.readLine("/f"), "first");
    EXPECT_EQ(once.readBytes("/f", 3), "fir");
    EXPECT_EQ(ProbeRoot(once).readLine("/f"), "first");   // its copies share what it read
    EXPECT_EQ(root.readLine("/f"), "second");             // the root itself reads afresh
    EXPECT_EQ(root.readingEachFileOnce().readLine("/f"), "second");
    // A missing file stays missing for the reading.
    EXPECT_TRUE(once.readBytes("/late").isEmpty());
    machine.write("/late", "here");
    EXPECT_TRUE(once.readBytes("/late").isEmpty());
    // A file cut at a limit is read again for a larger one.
    machine.write("/big", QByteArray(5000, 'x'));
    EXPECT_EQ(once.readBytes("/big", 100), QByteArray(100, 'x'));
    machine.write("/big", QByteArray(5000, 'y'));
    EXPECT_EQ(once.readBytes("/big", 50), QByteArray(50, 'x'));
    EXPECT_EQ(once.readBytes("/big", 1000), QByteArray(1000, 'y'));

    // The storage probe and the disk probe both read /proc/mounts; the network
    // probe, between them, empties it. The disks are those of the first reading.
    SystemInfo before;
    before.refresh(root, FixtureMachine::options());
    ASSERT_FALSE(before.disks.isEmpty());
    ProbeOptions options = FixtureMachine::options();
    const auto addresses = options.interfaceAddresses;
    options.interfaceAddresses = [&machine, addresses] {
        machine.write("/proc/mounts", "");
        return addresses();
    };
    SystemInfo info;
    info.refresh(root, options);
    EXPECT_EQ(info.disks.size(), before.disks.size());
    EXPECT_TRUE(readDisks(root).isEmpty());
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
