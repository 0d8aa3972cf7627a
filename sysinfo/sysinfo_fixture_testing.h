#pragma once
// A small fixture machine for the probe tests: the files a Linux kernel would
// show under /proc and /sys (and a few of /etc and /var/lib), written into a
// temporary folder. Two processor packages with two logical processors each,
// an SMBIOS table, a monitor's EDID, PCI devices on two buses, a disk and a
// DVD drive, a USB hub with one device, a battery, two network adapters.

#include "sysinfo/system_info.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <initializer_list>
#include <vector>

#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmar::sysinfo::testing {

// One SMBIOS structure: its formatted area (from offset 4 on) and its strings.
inline QByteArray smbiosStructure(int type, int handle, const QByteArray &formatted,
                                  std::initializer_list<const char *> strings)
{
    QByteArray s;
    s.append(char(type));
    s.append(char(4 + formatted.size()));
    s.append(char(handle & 0xFF));
    s.append(char(handle >> 8));
    s.append(formatted);
    if (strings.size() == 0) {
        s.append('\0');
        s.append('\0');
    } else {
        for (const char *str : strings) {
            s.append(str);
            s.append('\0');
        }
        s.append('\0');
    }
    return s;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

inline QByteArray word(int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF}); }

inline QByteArray fixtureSmbiosTable()
{
    QByteArray t;
    // Type 0: vendor 1, version 2, start segment, date 3, ROM size (15+1)*64 KB.
    t += smbiosStructure(0, 0x0000, bytes({1, 2, 0x00, 0xF0, 3, 15}), {"Fixture BIOS Inc.", "1.07", "03/15/2012"});
    // Type 1: manufacturer, product, version, serial, UUID.
    t += smbiosStructure(1, 0x0001,
                         bytes({1, 2, 3, 4, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99,
                                0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 6}),
                         {"Fixture Computers", "FX-1000", "Rev A", "SN-0001"});
    // Type 2: baseboard.
    t += smbiosStructure(2, 0x0002, bytes({1, 2, 3, 4, 5, 0x09, 6}),
                         {"Fixture Boards", "FB-77", "1.0", "BSN-9", "Tag-7", "Centre"});
    // Type 3: chassis type 3 (Desktop).
    t += smbiosStructure(3, 0x0003, bytes({1, 3, 2, 3, 4}), {"Fixture Cases", "CV1", "CSN-1", "CTag"});
    // Type 4: two populated sockets and one empty one (current speed 0).
    auto processor = [](int handle, int speed, const char *socket) {
        QByteArray f = bytes({1, 3, 0xB3, 2});          // socket, type, family, manufacturer
        f += QByteArray(8, '\0');                          // processor id
        f += bytes({3, 0x80 | 12});                        // version, voltage 1.2 V
        f += word(100) + word(3600) + word(speed);         // external clock, max speed, current speed
        f += bytes({speed ? 0x41 : 0x00, 0x19});           // status, upgrade Socket LGA1366
        f += word(0xFFFF) + word(0xFFFF) + word(0xFFFF);   // cache handles
        f += bytes({4, 5, 6});                             // serial, asset tag, part number
        return smbiosStructure(4, handle, f, {socket, "Intel", "Intel(R) Xeon(R) CPU E5-2620", "PSN", "PAT", "PPN"});
    };
    t += processor(0x0040, 2000, "CPU1");
    t += processor(0x0041, 2000, "CPU2");
    t += processor(0x0042, 0, "CPU3");
    // Type 5: memory controller.
    t += smbiosStructure(5, 0x0050, bytes({3, 3, 4, 3, 11}) + word(0x0004) + word(0x0480) + bytes({0x02, 4}), {});
    // Type 7: two caches.
    t += smbiosStructure(7, 0x0070, bytes({1}) + word(0x0180) + word(64) + word(32) + word(0x0020) + word(0x0020)
                                        + bytes({0, 5, 4, 7}),
                         {"L1 Cache"});
    t += smbiosStructure(7, 0x0071, bytes({1}) + word(0x0181) + word(0x8000 | 240) + word(0x8000 | 240)
                                        + word(0x0020) + word(0x0020) + bytes({0, 5, 5, 99}),
                         {"L3 Cache"});
    // Type 8: two port connectors.
    t += smbiosStructure(8, 0x0080, bytes({1, 0x00, 2, 0x08, 0x09}), {"J1A1", "COM A"});
    t += smbiosStructure(8, 0x0081, bytes({1, 0x12, 0, 0x12, 0x10}), {"J3C1"});
    // Type 9: three PCI slots (the last one free) and one AGP slot.
    auto slot = [](int handle, int type, int usage, const char *name) {
        return smbiosStructure(9, handle, bytes({1, type, 5, usage, 3}) + word(handle) + bytes({0x04, 0x00}), {name});
    };
    t += slot(0x0090, 0x06, 4, "PCI1");
    t += slot(0x0091, 0x0F, 4, "AGP");
    t += slot(0x0092, 0x06, 4, "PCI2");
    t += slot(0x0093, 0x06, 3, "PCI3");
    // Type 10: one on-board device, enabled video.
    t += smbiosStructure(10, 0x00A0, bytes({0x83, 1}), {"Onboard Video"});
    // Type 17: three 512 MB DDR3 DIMMs.
    auto dimm = [](int handle, const char *locator) {
        QByteArray f = word(0x1000) + word(0xFFFE) + word(64) + word(64) + word(512);
        f += bytes({0x09, 0, 1, 2, 0x18}) + word(0x0080) + word(1333);
        f += bytes({3, 4, 5, 6});
        return smbiosStructure(17, handle, f, {locator, "BANK 0", "Fixture RAM", "MSN", "MAT", "MPN"});
    };
    t += dimm(0x1100, "DIMM_A1");
    t += dimm(0x1101, "DIMM_A2");
    t += dimm(0x1102, "DIMM_B1");
    t += smbiosStructure(127, 0xFFFF, {}, {});
    return t;
}

// An EDID base block: "DEL" 0x4062, serial 0x12345678, week 20 of 2010,
// version 1.3, 52 x 32 cm, gamma 2.2, preferred timing 1920x1200 with a
// 154 MHz pixel clock (blanking 160 x 35), name "DELL U2410".
inline QByteArray fixtureEdid()
{
    QByteArray e(128, '\0');
    const unsigned char head[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10, 0xAC, 0x62, 0x40,
                                  0x78, 0x56, 0x34, 0x12, 20, 20, 1, 3, 0x80, 52, 32, 120};
    for (int i = 0; i < int(sizeof head); ++i)
        e[i] = char(head[i]);
    const unsigned char timing[] = {0x28, 0x3C, 0x80, 0xA0, 0x70, 0xB0, 0x23, 0x40};
    for (int i = 0; i < int(sizeof timing); ++i)
        e[54 + i] = char(timing[i]);
    const char name[] = "DELL U2410\n  ";
    e[72 + 3] = char(0xFC);
    for (int i = 0; i < 13; ++i)
        e[72 + 5 + i] = name[i];
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += static_cast<unsigned char>(e[i]);
    e[127] = char((256 - sum % 256) % 256);
    return e;
}

class FixtureMachine {
public:
    FixtureMachine() { build(); }

    QString root() const { return m_dir.path(); }
    ProbeRoot probeRoot() const { return ProbeRoot(m_dir.path()); }

    void write(const QString &machinePath, const QByteArray &content)
    {
        const QString path = m_dir.path() + machinePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
    }
    void mkdir(const QString &machinePath) { QDir().mkpath(m_dir.path() + machinePath); }
    void link(const QString &machinePath, const QString &target)
    {
        const QString path = m_dir.path() + machinePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile::link(target, path);
    }
    void remove(const QString &machinePath)
    {
        const QString path = m_dir.path() + machinePath;
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    // The fixture's network addresses.
    static QMap<QString, QStringList> addresses()
    {
        return {{QStringLiteral("eth0"), {QStringLiteral("192.168.1.10/255.255.255.0"), QStringLiteral("192.168.1.11/255.255.255.0")}},
                {QStringLiteral("lo"), {QStringLiteral("127.0.0.1/255.0.0.0")}}};
    }
    static ProbeOptions options()
    {
        ProbeOptions o;
        o.interfaceAddresses = addresses;
        o.userName = QStringLiteral("alice");
        o.homeFolder = QStringLiteral("/home/alice");
        o.now = QDateTime(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc());
        return o;
    }

private:
    void pci(const QString &address, const char *vendor, const char *device, const char *cls,
             const QByteArray &resource = {}, const char *irq = "0")
    {
        const QString dir = QStringLiteral("/sys/bus/pci/devices/") + address + QLatin1Char('/');
        write(dir + "vendor", vendor);
        write(dir + "device", device);
        write(dir + "class", cls);
        write(dir + "subsystem_vendor", "0x1028");
        write(dir + "subsystem_device", "0x04a3");
        write(dir + "revision", "0x09");
        write(dir + "irq", irq);
        if (!resource.isEmpty())
            write(dir + "resource", resource);
    }

    void build()
    {
        write("/proc/sys/kernel/hostname", "fixture-host\n");
        write("/proc/sys/kernel/osrelease", "6.1.0-31-amd64\n");
        write("/proc/sys/kernel/version", "#1 SMP PREEMPT_DYNAMIC Debian 6.1.128-1 (2025-02-07)\n");
        write("/proc/sys/kernel/domainname", "(none)\n");
        write("/proc/stat", "cpu  1000 0 1000 8000 0 0 0 0 0 0\ncpu0 250 0 250 2000 0 0 0 0 0 0\nbtime 1700000000\n");
        write("/proc/uptime", "93784.56 350000.00\n");
        QByteArray cpuinfo;
        for (int i = 0; i < 4; ++i) {
            cpuinfo += "processor\t: " + QByteArray::number(i) + "\n";
            cpuinfo += "vendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 45\n";
            cpuinfo += "model name\t: Intel(R) Xeon(R) CPU           E5-2620 0 @ 2.00GHz\n";
            cpuinfo += "stepping\t: 7\ncpu MHz\t\t: 1999.812\n";
            cpuinfo += "physical id\t: " + QByteArray::number(i / 2) + "\n";
            cpuinfo += "flags\t\t: fpu vme de pse tsc msr pae mmx sse sse2 ht lm\n\n";
        }
        write("/proc/cpuinfo", cpuinfo);
        const char *caches[][4] = {{"1", "Data", "32K", "8"}, {"1", "Instruction", "32K", "8"},
                                   {"2", "Unified", "256K", "8"}, {"3", "Unified", "15360K", "20"}};
        for (int i = 0; i < 4; ++i) {
            const QString dir = QStringLiteral("/sys/devices/system/cpu/cpu0/cache/index%1/").arg(i);
            write(dir + "level", caches[i][0]);
            write(dir + "type", caches[i][1]);
            write(dir + "size", caches[i][2]);
            write(dir + "ways_of_associativity", caches[i][3]);
            write(dir + "coherency_line_size", "64");
        }
        write("/proc/meminfo", "MemTotal:        1048576 kB\nMemFree:          200000 kB\n"
                               "MemAvailable:     262144 kB\nSwapTotal:       2097152 kB\n"
                               "SwapFree:        1048576 kB\nCommitLimit:     2621440 kB\n"
                               "Committed_AS:     621440 kB\n");
        write("/proc/sys/vm/mmap_min_addr", "65536\n");
        write("/etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                 "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n");
        write("/etc/timezone", "Europe/Berlin\n");
        QByteArray environment;
        for (const char *entry : {"LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                                  "http_proxy=http://alice:secret@proxy.example.org:3128/",
                                  "NO_PROXY=localhost,.example.org"})
            environment += QByteArray(entry) + '\0';
        write("/proc/self/environ", environment);
        // The desktop's handlers of web and mail links; only the browser has its desktop file.
        write("/home/alice/.config/mimeapps.list", "[Added Associations]\nx-scheme-handler/http=other.desktop;\n"
                                                   "[Default Applications]\nx-scheme-handler/http=firefox-esr.desktop;\n"
                                                   "x-scheme-handler/mailto=thunderbird.desktop\n");
        write("/usr/share/applications/firefox-esr.desktop",
              "[Desktop Entry]\nName=Firefox ESR\nExec=firefox-esr %u\n[Desktop Action new-window]\nName=New Window\n");
        write("/sys/class/leds/input0::numlock/brightness", "1\n");
        write("/sys/class/leds/input0::capslock/brightness", "0\n");
        // SMBIOS.
        write("/sys/firmware/dmi/tables/DMI", fixtureSmbiosTable());
        QByteArray entry("_SM3_");
        entry += bytes({0, 24, 3, 3, 0, 1, 0});
        write("/sys/firmware/dmi/tables/smbios_entry_point", entry);
        // PCI: host bridge, graphics, network, audio, USB on bus 0; a graphics
        // card with its audio function on bus 1; a lone device 3 on bus 2.
        pci("0000:00:00.0", "0x8086", "0x0c00", "0x060000");
        pci("0000:00:02.0", "0x8086", "0x0412", "0x030000",
            "0x00000000f7800000 0x00000000f7bfffff 0x0000000000040200\n"
            "0x000000000000f000 0x000000000000f03f 0x0000000000040101\n"
            "0x000000000000f040 0x000000000000f040 0x0000000000040101\n",
            "16");
        pci("0000:00:14.0", "0x8086", "0x8c31", "0x0c0330");
        pci("0000:00:19.0", "0x8086", "0x153a", "0x020000");
        pci("0000:00:1b.0", "0x8086", "0x8c20", "0x040300");
        pci("0000:01:00.0", "0x10de", "0x1c82", "0x030000");
        pci("0000:01:00.1", "0x10de", "0x0fb9", "0x040300");
        pci("0000:02:03.0", "0x8086", "0x1234", "0x088000");
        mkdir("/sys/module/e1000e");
        write("/sys/module/e1000e/version", "3.2.6-k\n");
        link("/sys/bus/pci/devices/0000:00:19.0/driver", "../../../bus/pci/drivers/e1000e");
        mkdir("/sys/module/i915");
        write("/sys/module/i915/version", "1.6.0\n");
        link("/sys/bus/pci/devices/0000:00:02.0/driver", "../../../bus/pci/drivers/i915");
        // ACPI.
        write("/sys/bus/acpi/devices/PNP0C0A:00/hid", "PNP0C0A\n");
        write("/sys/bus/acpi/devices/PNP0C0A:00/status", "31\n");
        write("/sys/bus/acpi/devices/LNXPWRBN:00/hid", "LNXPWRBN\n");
        write("/sys/bus/acpi/devices/PNP0C0E:00/hid", "PNP0C0E\n");
        write("/sys/bus/acpi/devices/PNP0C0E:00/status", "0\n");
        // Drives: a disk and a DVD writer on ATA.
        const QString sda = "/sys/devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0/block/sda";
        write(sda + "/device/model", "ST3500418AS     \n");
        write(sda + "/device/vendor", "ATA     \n");
        write(sda + "/device/rev", "CC38\n");
        write(sda + "/size", "976773168\n");
        write(sda + "/removable", "0\n");
        write(sda + "/queue/logical_block_size", "512\n");
        write(sda + "/sda1/partition", "1\n");
        write(sda + "/sda1/size", "1048576\n");
        write(sda + "/sda5/partition", "5\n");
        write(sda + "/sda5/size", "2097152\n");
        link("/sys/block/sda", root() + sda);
        const QString sr0 = "/sys/devices/pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0/block/sr0";
        write(sr0 + "/device/model", "DVD+-RW GH24NSB0\n");
        write(sr0 + "/device/vendor", "HL-DT-ST\n");
        write(sr0 + "/device/rev", "LN01\n");
        write(sr0 + "/size", "0\n");
        write(sr0 + "/removable", "1\n");
        link("/sys/block/sr0", root() + sr0);
        mkdir("/sys/block/loop0");
        write("/proc/mounts", "/dev/sda1 / ext4 rw,relatime 0 0\nproc /proc proc rw 0 0\n"
                              "/dev/sdb1 /media/alice/USB\\040STICK vfat ro,nosuid 0 0\n");
        // Volume labels: the root volume has one (with a blank), the stick none.
        write("/dev/sda1", "");
        write("/dev/sdb1", "");
        link("/dev/disk/by-label/Debian\\x20root", "../../sda1");
        mkdir("/media/alice/USB STICK");
        // The block devices behind the volumes: the disk of 512-byte sectors, and
        // the stick, whose 4096-byte sectors only its volume's figures show.
        link("/sys/class/block/sda1", root() + sda + "/sda1");
        const QString sdb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host2/target2:0:0/2:0:0:0/block/sdb";
        write(sdb + "/queue/logical_block_size", "4096\n");
        write(sdb + "/sdb1/partition", "1\n");
        link("/sys/class/block/sdb1", root() + sdb + "/sdb1");
        // Serial ports: one with a UART, one without.
        write("/sys/class/tty/ttyS0/type", "4\n");
        write("/sys/class/tty/ttyS1/type", "0\n");
        write("/proc/bus/input/devices",
              "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\nN: Name=\"AT Translated Set 2 keyboard\"\n"
              "H: Handlers=sysrq kbd event0 leds\n\n"
              "I: Bus=0019 Vendor=0000 Product=0001 Version=0000\nN: Name=\"Power Button\"\n"
              "H: Handlers=kbd event1\n\n"
              "I: Bus=0011 Vendor=0002 Product=0005 Version=0000\nN: Name=\"ImPS/2 Generic Wheel Mouse\"\n"
              "H: Handlers=mouse0 event2\n\n");
        // Power.
        write("/sys/class/power_supply/AC/type", "Mains\n");
        write("/sys/class/power_supply/AC/online", "0\n");
        write("/sys/class/power_supply/BAT0/type", "Battery\n");
        write("/sys/class/power_supply/BAT0/present", "1\n");
        write("/sys/class/power_supply/BAT0/capacity", "80\n");
        write("/sys/class/power_supply/BAT0/status", "Discharging\n");
        write("/sys/class/power_supply/BAT0/energy_now", "40000000\n");
        write("/sys/class/power_supply/BAT0/energy_full", "50000000\n");
        write("/sys/class/power_supply/BAT0/power_now", "10000000\n");
        write("/sys/class/power_supply/BAT0/manufacturer", "SMP\n");
        write("/sys/class/power_supply/BAT0/model_name", "DELL 1C75X\n");
        // Display and monitor.
        write("/sys/class/drm/card0-DP-1/status", "connected\n");
        write("/sys/class/drm/card0-DP-1/edid", fixtureEdid());
        write("/sys/class/drm/card0-DP-1/modes", "1920x1200\n1600x1200\n1920x1200\n");
        write("/sys/class/drm/card0-HDMI-A-1/status", "disconnected\n");
        write("/sys/class/drm/card0-HDMI-A-1/edid", "");
        write("/sys/class/graphics/fb0/bits_per_pixel", "32\n");
        // Sound.
        write("/proc/asound/cards", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                    "                      HDA Intel PCH at 0xf7d10000 irq 33\n");
        write("/proc/asound/pcm", "00-00: ALC892 Analog : ALC892 Analog : playback 1 : capture 1\n"
                                  "00-01: ALC892 Digital : ALC892 Digital : playback 1\n");
        // Network: a physical adapter, the loopback and a bridge.
        write("/sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
        write("/sys/class/net/eth0/type", "1\n");
        mkdir("/sys/class/net/eth0/device");
        write("/sys/class/net/lo/address", "00:00:00:00:00:00\n");
        write("/sys/class/net/lo/type", "772\n");
        write("/sys/class/net/docker0/address", "02:42:ac:11:00:01\n");
        write("/sys/class/net/docker0/type", "1\n");
        write("/proc/net/route", "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                                 "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                                 "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n");
        write("/proc/net/protocols", "protocol  size sockets  memory press maxhdr  slab module\n"
                                     "TCP        2400     10      12   no     320   yes  kernel\n"
                                     "UDP        1344      4       1   NI       0   yes  kernel\n");
        write("/etc/resolv.conf", "# fixture\nnameserver 192.168.1.1\nsearch example.org\n");
        // USB: controller 1 with a two-port root hub; a four-port hub on port 1
        // with a receiver on its port 2.
        const QString usb = "/sys/bus/usb/devices/";
        write(usb + "usb1/maxchild", "2\n");
        write(usb + "usb1/idVendor", "1d6b\n");
        write(usb + "usb1/idProduct", "0002\n");
        write(usb + "usb1/product", "xHCI Host Controller\n");
        write(usb + "usb1/version", " 2.00\n");
        write(usb + "usb1/bDeviceClass", "09\n");
        write(usb + "1-1/maxchild", "4\n");
        write(usb + "1-1/bDeviceClass", "09\n");
        write(usb + "1-1/idVendor", "05e3\n");
        write(usb + "1-1/idProduct", "0608\n");
        write(usb + "1-1/product", "USB2.0 Hub\n");
        write(usb + "1-1/version", " 2.00\n");
        write(usb + "1-1/bMaxPower", "100mA\n");
        write(usb + "1-1.2/bDeviceClass", "00\n");
        write(usb + "1-1.2:1.0/bInterfaceClass", "03\n");
        write(usb + "1-1.2/idVendor", "046d\n");
        write(usb + "1-1.2/idProduct", "c52b\n");
        write(usb + "1-1.2/product", "USB Receiver\n");
        write(usb + "1-1.2/manufacturer", "Logitech\n");
        write(usb + "1-1.2/bMaxPower", "98mA\n");
        write(usb + "1-1.2/version", " 2.00\n");
        // Printers (the default one's address carries a password).
        write("/etc/cups/printers.conf", "# fixture\n<DefaultPrinter Office>\nDeviceURI ipp://user:secret@printhost/ipp/print\n"
                                         "</DefaultPrinter>\n<Printer Lab>\nDeviceURI usb://HP/LaserJet\n</Printer>\n");
        // Software.
        write("/var/lib/dpkg/status", "Package: bash\nStatus: install ok installed\nVersion: 5.2.15-2+b7\n\n"
                                      "Package: oldtool\nStatus: deinstall ok config-files\nVersion: 1.0\n\n"
                                      "Package: zlib1g\nStatus: install ok installed\nVersion: 1:1.2.13.dfsg-1\n");
        // Startup entries.
        write("/etc/xdg/autostart/agent.desktop", "[Desktop Entry]\nName=Fixture Agent\nExec=fixture-agent --start\n");
        write("/home/alice/.config/autostart/notes.desktop", "[Desktop Entry]\nName=Notes\nExec=notes --tray\n");
        // Processes: one with a name holding blanks and brackets.
        write("/proc/1/stat", "1 (systemd) S 0 1 1 0 -1 4194560 1000 2000 10 20 300 200 5 6 20 0 1 0 10 170000000 3000 "
                              "18446744073709551615 1 1 0 0 0 0 671173123 4096 1260 0 0 0 17 0 0 0 0 0 0\n");
        write("/proc/4242/stat", "4242 (my (odd) app) R 1 4242 4242 0 -1 4194304 10 0 0 0 1000 500 0 0 20 0 3 0 500 "
                                 "50000000 2048 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 1 0 0 0 0 0\n");
        // The resident memory as the kernel counts it exactly: 1752 kB, where the
        // rough count of stat says 2048 pages. Process 1 has only statm (411 pages).
        write("/proc/4242/status", "Name:\tmy (odd) app\nState:\tR (running)\nVmHWM:\t    1800 kB\n"
                                   "VmRSS:\t    1752 kB\nRssAnon:\t     300 kB\nThreads:\t3\n");
        write("/proc/1/statm", "41500 411 300 10 0 2000 0\n");
    }

    QTemporaryDir m_dir;
};

} // namespace velmar::sysinfo::testing
