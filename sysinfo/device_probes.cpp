// The probes of the device list (PCI, ACPI, drives, ports, input devices,
// batteries, monitors), the physical storage and the USB tree.

#include "sysinfo/device_names.h"
#include "sysinfo/system_info.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace velmar::sysinfo {

namespace {

// Builds three views of the machine from the text files and links under /sys, /proc and /run/udev,
// read through a ProbeRoot: a device list, the block devices with their partitions, and the USB
// tree. For the device list, readDevices() hands one growing list to a reader for each kind of
// source, then caps it, fills in the class descriptions and sorts it. The class name a reader sets
// is the key for both the description and the order. The USB tree is a flat list as well: a node
// refers to its parent by index, so a parent must be appended before its children.
struct ClassRow {
    const char *name;
    const char *description;
};

// The count must equal the number of rows: a smaller one does not compile, and a larger one leaves
// rows with null pointers at the end.
constexpr std::array<ClassRow, 19> ClassDescriptions{{
    {"Battery", "Batteries"}, {"CDROM", "DVD/CD-ROM drives"}, {"DiskDrive", "Disk drives"},
    {"Display", "Display adapters"}, {"FloppyDisk", "Floppy disk drives"},
    {"HID", "Human Interface Devices"}, {"hdc", "IDE ATA/ATAPI controllers"},
    {"1394", "IEEE 1394 Bus host controllers"}, {"Keyboard", "Keyboards"},
    {"MEDIA", "Sound, video and game controllers"}, {"Monitor", "Monitors"},
    {"Mouse", "Mice and other pointing devices"}, {"Net", "Network adapters"},
    {"Ports", "Ports (COM & LPT)"}, {"Processor", "Processors"},
    {"SCSIAdapter", "SCSI and RAID controllers"}, {"System", "System devices"},
    {"USB", "Universal Serial Bus controllers"}, {"Unknown", "Other devices"},
}};

// Compares the whole name with regard to case. A class without a row, such as the "Tape" that
// readDrives() sets, serves as its own description.
QString classDescription(const QString &className)
{
    for (const ClassRow &row : ClassDescriptions)
        if (className == QLatin1String(row.name))
            return QString::fromLatin1(row.description);
    return className;
}

// Names of the PCI base classes, as the PCI ID list names them.
constexpr std::array<const char *, 0x13> PciClassNames{
    "Unclassified device", "Mass storage controller", "Network controller", "Display controller",
    "Multimedia controller", "Memory controller", "Bridge", "Communication controller",
    "Generic system peripheral", "Input device controller", "Docking station", "Processor",
    "Serial bus controller", "Wireless controller", "Intelligent controller",
    "Satellite communications controller", "Encryption controller", "Signal processing controller",
    "Processing accelerators"};

// Maps a PCI class code to a setup class name. The code holds the base class in bits 16 to 23 and
// the subclass in bits 8 to 15: 0x0C0330 gives base 0x0C and sub 0x03, so "USB". The low byte,
// 0x30 here, plays no part. A class file that could not be read arrives as 0 and ends as
// "Unknown".
QString pciSetupClass(unsigned cls)
{
    const unsigned base = (cls >> 16) & 0xFF, sub = (cls >> 8) & 0xFF;
    switch (base) {
    // Subclass 0x01 is IDE and 0x06 is SATA; other mass storage, such as NVMe with 0x08, goes with
    // the SCSI and RAID controllers.
    case 0x01: return (sub == 0x01 || sub == 0x06) ? QStringLiteral("hdc") : QStringLiteral("SCSIAdapter");
    case 0x02: return QStringLiteral("Net");
    case 0x03: return QStringLiteral("Display");
    case 0x04: return QStringLiteral("MEDIA");
    case 0x07: return QStringLiteral("Ports");
    case 0x0B: return QStringLiteral("Processor");
    case 0x0C:
        if (sub == 0x03) return QStringLiteral("USB");
        if (sub == 0x00) return QStringLiteral("1394");
        return QStringLiteral("System");
    case 0x0D: return QStringLiteral("Net");
    case 0x05: case 0x06: case 0x08: case 0x09: case 0x11: return QStringLiteral("System");
    default: return QStringLiteral("Unknown");
    }
}

struct PnpName {
    const char *id;
    const char *name;
};

// Well-known ACPI / PNP identifiers.
constexpr std::array<PnpName, 36> PnpNames{{
    {"PNP0000", "Programmable Interrupt Controller"}, {"PNP0100", "System Timer"},
    {"PNP0103", "High Precision Event Timer"}, {"PNP0200", "DMA Controller"},
    {"PNP0303", "Standard PS/2 Keyboard"}, {"PNP0400", "Printer Port"},
    {"PNP0501", "Communications Port"}, {"PNP0700", "Floppy Disk Controller"},
    {"PNP0800", "System Speaker"}, {"PNP0A03", "PCI Bus"}, {"PNP0A06", "Extended IO Bus"},
    {"PNP0A08", "PCI Express Root Complex"}, {"PNP0B00", "System CMOS/Real Time Clock"},
    {"PNP0C01", "System Board"}, {"PNP0C02", "Motherboard Resources"},
    {"PNP0C04", "Numeric Data Processor"}, {"PNP0C09", "Embedded Controller"},
    {"PNP0C0A", "Control Method Battery"}, {"PNP0C0B", "Fan"}, {"PNP0C0C", "Power Button"},
    {"PNP0C0D", "Lid"}, {"PNP0C0E", "Sleep Button"}, {"PNP0C0F", "PCI Interrupt Link"},
    {"PNP0C14", "Windows Management Instrumentation"}, {"PNP0C80", "Memory Device"},
    {"PNP0F13", "PS/2 Mouse"}, {"ACPI0003", "AC Adapter"}, {"ACPI0007", "Processor"},
    {"ACPI0010", "Processor Container"}, {"LNXCPU", "Processor"}, {"LNXPWRBN", "Power Button"},
    {"LNXSLPBN", "Sleep Button"}, {"LNXSYSTM", "System"}, {"LNXSYBUS", "System Bus"},
    {"LNXTHERM", "Thermal Zone"}, {"LNXVIDEO", "Video Bus"},
}};

// Expects the bare identifier, without the ":00" instance suffix of the device's folder name. An
// empty result tells readAcpiDevices() to fall back to the identifier itself.
QString pnpName(const QString &hid)
{
    for (const PnpName &row : PnpNames)
        if (hid == QLatin1String(row.id))
            return QString::fromLatin1(row.name);
    return {};
}

// Reads a hexadecimal attribute with or without "0x", since PCI files have the prefix and USB
// files do not: "0x8086" gives 32902 and "046d" gives 1133. Text that is no number, or one too
// large for an int, gives 0, so callers cannot tell a failed read from a real 0.
int hexAttr(const ProbeRoot &root, const QString &path)
{
    bool ok = false;
    QString t = root.readLine(path);
    if (t.startsWith(QLatin1String("0x")))
        t = t.mid(2);
    const int v = t.toInt(&ok, 16);
    return ok ? v : 0;
}

// The width is a minimum filled with zeros, not a limit: hex(2, 2) gives "02", while a longer
// value keeps its digits.
QString hex(quint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

// Appends one record for each PCI function, with its names from the optional name list and its
// resources from sysfs. Identifiers that cannot be read stay 0 and the record is still added.
void readPciDevices(const ProbeRoot &root, const ProbeOptions &options, QList<DeviceRecord> &out)
{
    const QString base = QStringLiteral("/sys/bus/pci/devices/");
    // The domain before the first colon is matched but not captured: "0000:00:1f.6" gives bus 0,
    // device 31, function 6. Functions at the same address in two domains therefore get the same
    // location text. Bus and device are hexadecimal, the function a single digit from 0 to 7.
    static const QRegularExpression address(QStringLiteral("^[0-9a-fA-F]+:([0-9a-fA-F]+):([0-9a-fA-F]+)\\.([0-7])$"));
    for (const QString &name : root.list(base, MaxDevices)) {
        const auto m = address.match(name);
        if (!m.hasMatch())
            continue;
        const QString dir = base + name + QLatin1Char('/');
        DeviceRecord d;
        d.busNumber = m.captured(1).toInt(nullptr, 16);
        d.deviceNumber = m.captured(2).toInt(nullptr, 16);
        d.functionNumber = m.captured(3).toInt();
        d.vendorId = hexAttr(root, dir + QStringLiteral("vendor"));
        d.deviceId = hexAttr(root, dir + QStringLiteral("device"));
        const int subVendor = hexAttr(root, dir + QStringLiteral("subsystem_vendor"));
        const int subDevice = hexAttr(root, dir + QStringLiteral("subsystem_device"));
        // The subsystem's device goes in the high half and its vendor in the low half, the order
        // SUBSYS_ uses: device 0x8592 of vendor 0x1043 becomes 0x85921043. The casts keep the
        // shift unsigned, as a device from 0x8000 on would reach the sign bit of an int.
        d.subsystemId = (static_cast<quint32>(subDevice) << 16) | static_cast<quint32>(subVendor);
        d.revision = hexAttr(root, dir + QStringLiteral("revision"));
        const unsigned cls = static_cast<unsigned>(hexAttr(root, dir + QStringLiteral("class")));
        d.className = pciSetupClass(cls);
        d.hardwareId = QStringLiteral("PCI\\VEN_%1&DEV_%2&SUBSYS_%3&REV_%4")
                           .arg(hex(d.vendorId, 4), hex(d.deviceId, 4), hex(d.subsystemId, 8), hex(d.revision, 2));
        d.location = QStringLiteral("PCI bus %1, device %2, function %3")
                         .arg(d.busNumber).arg(d.deviceNumber).arg(d.functionNumber);
        QString vendorName, deviceName;
        // Either name may come back empty, as both do when the list is missing; the lines below
        // must cope with each case on its own.
        lookupPciNames(options.pciNames, d.vendorId, d.deviceId, vendorName, deviceName);
        d.manufacturer = vendorName;
        const unsigned baseClass = (cls >> 16) & 0xFF;
        // This generic name is separate from d.className, which holds the setup class. The bounds
        // check keeps base classes from 0x13 on from reading past the table.
        const QString className = baseClass < PciClassNames.size()
            ? QString::fromLatin1(PciClassNames[baseClass]) : QStringLiteral("PCI device");
        // With a known device the name is vendor and device together. Without one it is the
        // generic class and the identifiers, as in "Network controller [8086:10d3]", even if the
        // vendor is known; the vendor then shows in the manufacturer field alone.
        if (!deviceName.isEmpty())
            d.name = vendorName.isEmpty() ? deviceName : vendorName + QLatin1Char(' ') + deviceName;
        else
            d.name = QStringLiteral("%1 [%2:%3]").arg(className,
                                                      QStringLiteral("%1").arg(d.vendorId, 4, 16, QLatin1Char('0')),
                                                      QStringLiteral("%1").arg(d.deviceId, 4, 16, QLatin1Char('0')));
        d.description = deviceName.isEmpty() ? d.name : deviceName;
        d.friendlyName = d.name;
        // The driver link exists while a driver is bound to the device. Without one the service is
        // empty, and the version is not looked up because the path would lack its module name.
        d.service = root.linkName(dir + QStringLiteral("driver"));
        if (!d.service.isEmpty())
            d.driverVersion = root.readLine(QStringLiteral("/sys/module/") + d.service + QStringLiteral("/version"));
        // Resources: "start end flags" lines of the base address registers.
        const QStringList res = root.readLines(dir + QStringLiteral("resource"), 64, 16 * 1024);
        // A line describes one address range, both ends included, in hexadecimal.
        for (const QString &line : res) {
            const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (f.size() < 3)
                continue;
            const quint64 start = f[0].toULongLong(nullptr, 16);
            const quint64 end = f[1].toULongLong(nullptr, 16);
            const quint64 flags = f[2].toULongLong(nullptr, 16);
            // An unused region is listed as zeros. The test for an end before the start also keeps
            // the subtraction below from wrapping round.
            if (end < start || (start == 0 && end == 0))
                continue;
            DeviceResource r;
            r.start = start;
            // Both ends belong to the range, hence the + 1: 0xe0000000 to 0xe001ffff is 0x20000
            // bytes. The length field has 32 bits, so a region of 4 GiB is stored as 0xFFFFFFFF
            // instead of being cut to 0.
            r.length = static_cast<quint32>(std::min<quint64>(end - start + 1, 0xFFFFFFFFull));
            // These are the kernel's resource type bits: 0x100 marks I/O ports (kind 1) and 0x200
            // memory (kind 3). A region with neither bit is dropped.
            if (flags & 0x100)
                r.kind = 1;
            else if (flags & 0x200)
                r.kind = 3;
            else
                continue;
            d.resources << r;
        }
        const qint64 irq = root.readInt(dir + QStringLiteral("irq"));
        // 0 stands for no interrupt. Kind 2 carries its number in the interrupt field and leaves
        // start and length unset.
        if (irq > 0 && irq < 100000) {
            DeviceResource r;
            r.kind = 2;
            r.interrupt = static_cast<int>(irq);
            d.resources << r;
        }
        d.resourceKey = dir;
        out << d;
        // The limit counts the whole shared list, not just the records of this reader.
        if (out.size() >= MaxDevices)
            return;
    }
}

// Appends the devices of the ACPI namespace that have a hardware identifier; entries without one
// are passed over.
void readAcpiDevices(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    const QString base = QStringLiteral("/sys/bus/acpi/devices/");
    for (const QString &name : root.list(base, MaxDevices)) {
        const QString dir = base + name + QLatin1Char('/');
        const QString hid = root.readLine(dir + QStringLiteral("hid"));
        if (hid.isEmpty())
            continue;
        // A status of 0 means the device is not present. The file is optional, so its existence is
        // tested first and a device without one is kept.
        if (root.exists(dir + QStringLiteral("status")) && root.readInt(dir + QStringLiteral("status")) == 0)
            continue;
        DeviceRecord d;
        const QString known = pnpName(hid);
        // The folder name is added because several devices can share an identifier: "LNXPWRBN:00"
        // becomes "Power Button (LNXPWRBN:00)". An identifier missing from the table is shown as
        // "ACPI " and the identifier.
        d.name = (known.isEmpty() ? QStringLiteral("ACPI ") + hid : known) + QStringLiteral(" (") + name + QLatin1Char(')');
        d.description = known.isEmpty() ? hid : known;
        d.friendlyName = d.name;
        d.hardwareId = QStringLiteral("ACPI\\") + hid;
        d.className = hid == QLatin1String("LNXCPU") || hid == QLatin1String("ACPI0007")
            ? QStringLiteral("Processor") : QStringLiteral("System");
        d.location = name;
        out << d;
        if (out.size() >= MaxDevices)
            return;
    }
}

// Picks the bus prefix of a drive's hardware identifier from the path its /sys/block link leads
// to. A path through ".../usb1/1-2/..." gives USBSTOR and one through ".../ata1/host0/..." gives
// IDE. Whatever matches neither, NVMe and virtual disks and an empty path included, falls to SCSI.
QString driveBus(const QString &target)
{
    if (target.contains(QLatin1String("/usb")))
        return QStringLiteral("USBSTOR");
    if (target.contains(QLatin1String("/ata")) || target.contains(QLatin1String("/ide")))
        return QStringLiteral("IDE");
    return QStringLiteral("SCSI");
}

// Makes text fit for a hardware identifier: "Samsung SSD 860 " becomes "Samsung_SSD_860". Spaces
// are replaced one for one, so two in a row leave two underscores.
QString idText(QString text)
{
    text = text.trimmed();
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

// Leaves out block devices that are not drives of their own: loop, RAM, mapped, RAID and network
// ones. The test is by prefix, which is why "ram" does not cover "zram". Both readDrives() and
// readStorage() rely on it, so a new prefix changes both lists.
bool skippedBlockDevice(const QString &name)
{
    for (const char *prefix : {"loop", "ram", "zram", "dm-", "md", "nbd"})
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// Appends one record for each remaining block device; the start of the kernel name decides its
// class.
void readDrives(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    const QString base = QStringLiteral("/sys/block/");
    for (const QString &name : root.list(base, 1024)) {
        if (skippedBlockDevice(name))
            continue;
        const QString dir = base + name + QLatin1Char('/');
        const QString model = root.readLine(dir + QStringLiteral("device/model"));
        const QString vendor = root.readLine(dir + QStringLiteral("device/vendor"));
        QString rev = root.readLine(dir + QStringLiteral("device/rev"));
        // NVMe drives give their revision in firmware_rev instead of rev.
        if (rev.isEmpty())
            rev = root.readLine(dir + QStringLiteral("device/firmware_rev"));
        const QString bus = driveBus(root.linkTarget(dir));
        DeviceRecord d;
        // Virtual disks such as "vda" may have no model file; the kernel name then stands in.
        d.name = model.isEmpty() ? name : model;
        d.description = d.name;
        d.friendlyName = d.name;
        d.location = name;
        if (name.startsWith(QLatin1String("sr"))) {
            d.className = QStringLiteral("CDROM");
            d.hardwareId = bus + QStringLiteral("\\CdRom") + idText(vendor) + QLatin1Char('_') + idText(model);
        } else if (name.startsWith(QLatin1String("fd"))) {
            d.className = QStringLiteral("FloppyDisk");
            d.hardwareId = QStringLiteral("FDC\\GENERIC_FLOPPY_DRIVE");
            // Replaces the three names set above, since a floppy drive is better known by its kind
            // than by "fd0".
            d.name = d.description = d.friendlyName = QStringLiteral("Floppy disk drive (") + name + QLatin1Char(')');
        } else if (name.startsWith(QLatin1String("st")) || name.startsWith(QLatin1String("nst"))) {
            d.className = QStringLiteral("Tape");
            d.hardwareId = bus + QStringLiteral("\\Sequential") + idText(model);
        } else {
            d.className = QStringLiteral("DiskDrive");
            // Empty parts keep their underscores: without a vendor, model "Foo X" of revision
            // "1.0" on the SCSI fallback gives "SCSI\Disk_Foo_X_1.0".
            d.hardwareId = bus + QStringLiteral("\\Disk") + idText(vendor) + QLatin1Char('_') + idText(model)
                + QLatin1Char('_') + idText(rev);
        }
        out << d;
        if (out.size() >= MaxDevices)
            return;
    }
}

// Appends the serial ports and then the printer ports, numbered from 1 in the Windows way.
void readPorts(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    const QString tty = QStringLiteral("/sys/class/tty/");
    for (const QString &name : root.list(tty, 1024)) {
        // Takes the built-in style of port; USB adapters, named ttyUSB0 and so on, do not match.
        if (!name.startsWith(QLatin1String("ttyS")))
            continue;
        // Where a port has no type file, it is kept if it has a device entry, as the test below
        // falls back to that.
        const QString dir = tty + name + QLatin1Char('/');
        // A serial port without a UART reports type 0.
        if (root.exists(dir + QStringLiteral("type")) ? root.readInt(dir + QStringLiteral("type")) == 0
                                                      : !root.exists(dir + QStringLiteral("device")))
            continue;
        bool ok = false;
        // The number follows the four letters of "ttyS": "ttyS0" is COM1. A name with anything but
        // a number there is skipped.
        const int n = name.mid(4).toInt(&ok);
        if (!ok)
            continue;
        DeviceRecord d;
        d.name = QStringLiteral("Communications Port (COM%1)").arg(n + 1);
        d.description = d.friendlyName = d.name;
        d.className = QStringLiteral("Ports");
        d.hardwareId = QStringLiteral("ACPI\\PNP0501");
        d.location = name;
        out << d;
    }
    const QString pp = QStringLiteral("/sys/bus/parport/devices/");
    for (const QString &name : root.list(pp, 64)) {
        bool ok = false;
        // The number follows the seven letters of "parport", so "parport0" is LPT1. Cutting before
        // the prefix is tested does no harm: a short name gives an empty string, which leaves ok
        // false.
        const int n = name.mid(7).toInt(&ok);
        if (!name.startsWith(QLatin1String("parport")) || !ok)
            continue;
        DeviceRecord d;
        d.name = QStringLiteral("Printer Port (LPT%1)").arg(n + 1);
        d.description = d.friendlyName = d.name;
        d.className = QStringLiteral("Ports");
        d.hardwareId = QStringLiteral("ACPI\\PNP0400");
        d.location = name;
        out << d;
    }
}

// Parses the kernel's list of input devices, in which a blank line ends the block of one device.
// The name and handlers are gathered from the block's lines, and flush() turns them into a record.
void readInputDevices(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    const QStringList lines = root.readLines(QStringLiteral("/proc/bus/input/devices"), 20000, 1 << 20);
    QString name, handlers;
    // Adds the gathered device if it is a mouse or a keyboard, and drops it otherwise.
    auto flush = [&] {
        if (!name.isEmpty()) {
            QString cls;
            // The mouse handler is tested first, so a combined device that has both handlers
            // counts as a mouse. The kbd handler alone is not enough for a keyboard, because the
            // kernel also gives it to things like power buttons; the name must say "keyboard" too.
            if (handlers.contains(QLatin1String("mouse")))
                cls = QStringLiteral("Mouse");
            else if (handlers.contains(QLatin1String("kbd")) && name.contains(QLatin1String("keyboard"), Qt::CaseInsensitive))
                cls = QStringLiteral("Keyboard");
            if (!cls.isEmpty() && out.size() < MaxDevices) {
                DeviceRecord d;
                d.name = d.description = d.friendlyName = name;
                d.className = cls;
                d.hardwareId = QStringLiteral("INPUT\\") + idText(name);
                out << d;
            }
        }
        // Both are cleared even when nothing was added, or a block lacking one of the lines would
        // take over the value of the block before.
        name.clear();
        handlers.clear();
    };
    // The prefixes "N: Name=" and "H: Handlers=" are 8 and 12 characters long, which is where the
    // values are cut. Other lines of a block are ignored.
    for (const QString &line : lines) {
        if (line.isEmpty())
            flush();
        else if (line.startsWith(QLatin1String("N: Name=")))
            name = unquote(line.mid(8));
        else if (line.startsWith(QLatin1String("H: Handlers=")))
            handlers = line.mid(12);
    }
    // Covers a last block with no blank line after it. After a blank line the name is empty and
    // this call adds nothing.
    flush();
}

// Appends batteries and mains adapters, both under the Battery class. Other supply types, such as
// "USB", are skipped.
void readPowerDevices(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    const QString base = QStringLiteral("/sys/class/power_supply/");
    for (const QString &name : root.list(base, 64)) {
        const QString dir = base + name + QLatin1Char('/');
        const QString type = root.readLine(dir + QStringLiteral("type"));
        if (type != QLatin1String("Battery") && type != QLatin1String("Mains"))
            continue;
        DeviceRecord d;
        if (type == QLatin1String("Battery")) {
            // Trimming removes the joining space when the maker or the model is missing, and
            // leaves an empty string when both are, so that the fallback "Battery BAT0" applies.
            const QString model = (root.readLine(dir + QStringLiteral("manufacturer")) + QLatin1Char(' ')
                                   + root.readLine(dir + QStringLiteral("model_name"))).trimmed();
            d.name = model.isEmpty() ? QStringLiteral("Battery ") + name : model + QStringLiteral(" battery");
        } else {
            d.name = QStringLiteral("AC Adapter (") + name + QLatin1Char(')');
        }
        d.description = d.friendlyName = d.name;
        d.className = QStringLiteral("Battery");
        d.hardwareId = QStringLiteral("POWER_SUPPLY\\") + name;
        out << d;
    }
}

void readMonitorDevices(const ProbeRoot &root, QList<DeviceRecord> &out)
{
    for (const MonitorRecord &m : readMonitors(root)) {
        DeviceRecord d;
        // The name in the EDID is optional, so the model identifier stands in for it. The hardware
        // identifier below uses the model in either case.
        d.name = m.edid.name.isEmpty() ? m.edid.model : m.edid.name;
        d.description = d.friendlyName = d.name;
        d.className = QStringLiteral("Monitor");
        d.hardwareId = QStringLiteral("MONITOR\\") + m.edid.model;
        d.location = m.deviceName;
        d.manufacturer = m.edid.manufacturer;
        out << d;
    }
}

} // namespace

// Runs the readers in a fixed order, which decides both what the limit cuts off and how records of
// the same class follow one another.
QList<DeviceRecord> readDevices(const ProbeRoot &root, const ProbeOptions &options)
{
    QList<DeviceRecord> out;
    readPciDevices(root, options, out);
    readAcpiDevices(root, out);
    readDrives(root, out);
    readPorts(root, out);
    readInputDevices(root, out);
    readPowerDevices(root, out);
    readMonitorDevices(root, out);
    // Needed although some readers check the limit: those do so after appending, and the port,
    // power and monitor readers do not check at all. Cutting before the sort drops the records
    // read last, not those of the last class names.
    if (out.size() > MaxDevices)
        out.resize(MaxDevices);
    for (DeviceRecord &d : out)
        d.classDescription = classDescription(d.className);
    // The device list is kept in the order of its class names.
    std::stable_sort(out.begin(), out.end(), [](const DeviceRecord &a, const DeviceRecord &b) {
        // Ignoring case puts "hdc" between "FloppyDisk" and "HID" instead of after the names that
        // start with a capital. The stable sort keeps records of one class in the order they were
        // read.
        return a.className.compare(b.className, Qt::CaseInsensitive) < 0;
    });
    return out;
}

// ---- Storage ------------------------------------------------------------------------
namespace {

// The scheme of the partition table that holds a partition ("gpt", "dos"), as
// udev recorded it for the block device; empty when that is not known.
QString partitionScheme(const ProbeRoot &root, const QString &partitionDir)
{
    // The number read from the dev file becomes part of a file name below, so text that is not of
    // the form "8:1" is refused, an empty read included.
    static const QRegularExpression number(QStringLiteral("^\\d{1,10}:\\d{1,10}$"));
    const QString dev = root.readLine(partitionDir + QStringLiteral("dev"));
    if (!number.match(dev).hasMatch())
        return {};
    // For device 8:1 the file is /run/udev/data/b8:1, and its line "E:ID_PART_ENTRY_SCHEME=gpt"
    // gives "gpt".
    const QString key = QStringLiteral("E:ID_PART_ENTRY_SCHEME=");
    for (const QString &line : root.readLines(QStringLiteral("/run/udev/data/b") + dev, 2000, 256 * 1024))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return {};
}

} // namespace

// Lists the block devices with capacity, geometry and partitions. The mount table is read once
// beforehand, so that the partitions can look up their file systems in it.
QList<StorageDevice> readStorage(const ProbeRoot &root)
{
    QList<StorageDevice> out;
    // Keyed by the device path after "/dev/": the line "/dev/sda1 / ext4 rw 0 0" stores "ext4"
    // under "sda1". For a device mounted several times the last line counts. A device mounted
    // through /dev/mapper is stored as "mapper/..." and matches no partition name.
    QHash<QString, QString> mountedTypes;
    for (const QString &line : root.readLines(QStringLiteral("/proc/mounts"), 4096, 1 << 20)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() >= 3 && f[0].startsWith(QLatin1String("/dev/")))
            mountedTypes.insert(f[0].mid(5), f[2]);
    }
    const QString base = QStringLiteral("/sys/block/");
    for (const QString &name : root.list(base, 1024)) {
        // Floppy drives are left out here, though readDrives() lists them.
        if (skippedBlockDevice(name) || name.startsWith(QLatin1String("fd")))
            continue;
        const QString dir = base + name + QLatin1Char('/');
        StorageDevice s;
        s.kernelName = name;
        s.model = root.readLine(dir + QStringLiteral("device/model"));
        if (s.model.isEmpty())
            s.model = name;
        s.revision = root.readLine(dir + QStringLiteral("device/rev"));
        if (s.revision.isEmpty())
            s.revision = root.readLine(dir + QStringLiteral("device/firmware_rev"));
        s.serialNumber = root.readLine(dir + QStringLiteral("device/serial"));
        // The kernel gives this size in units of 512 bytes whatever the drive's own block size is,
        // hence the fixed factor below. A negative value is taken as 0 before the cast would turn
        // it into a huge one.
        const quint64 sectors = static_cast<quint64>(std::max<qint64>(0, root.readInt(dir + QStringLiteral("size"))));
        s.capacity = sectors * 512;
        s.bytesPerSector = static_cast<int>(root.readInt(dir + QStringLiteral("queue/logical_block_size"), 512));
        // Also keeps the division for the cylinders from dividing by zero.
        if (s.bytesPerSector <= 0)
            s.bytesPerSector = 512;
        // The usual translated geometry: 255 heads, 63 sectors per track.
        s.heads = 255;
        s.sectorsPerTrack = 63;
        // Whole cylinders, rounded down: 500107862016 bytes with 512-byte sectors, divided by 255
        // * 63 * 512 = 8225280, give 60801.
        s.cylinders = s.capacity / (255ull * 63ull * static_cast<quint64>(s.bytesPerSector));
        s.removable = root.readInt(dir + QStringLiteral("removable")) == 1;
        s.mediaType = s.removable ? QStringLiteral("Removable media") : QStringLiteral("Fixed hard disk media");
        for (const QString &part : root.list(dir, 1024)) {
            // Partition folders carry the drive's name in front, as "sda1" in "sda" or "nvme0n1p1"
            // in "nvme0n1"; this passes over "queue", "holders" and the like.
            if (!part.startsWith(name) || part == name)
                continue;
            const QString pdir = dir + part + QLatin1Char('/');
            // The default of -1 marks a folder without a partition number, which is no partition.
            const qint64 number = root.readInt(pdir + QStringLiteral("partition"), -1);
            if (number < 0)
                continue;
            Partition p;
            // Again in units of 512 bytes. The kernel shows an extended partition with a size of
            // two such units at most, so the test for 1024 bytes below tells it from a primary
            // one. A table of unknown scheme is treated like a DOS one.
            p.length = static_cast<quint64>(std::max<qint64>(0, root.readInt(pdir + QStringLiteral("size")))) * 512;
            // A GUID partition table has neither extended nor logical partitions;
            // in a DOS table, partitions from number 5 on are logical ones.
            if (partitionScheme(root, pdir) == QLatin1String("gpt"))
                p.kind = QStringLiteral("Primary");
            else
                p.kind = number > 4 ? QStringLiteral("Logical")
                                    : (p.length <= 1024 ? QStringLiteral("Extended") : QStringLiteral("Primary"));
            // The type comes from the mount table, so a partition that is not mounted shows as
            // "Unknown".
            p.fileSystem = mountedTypes.value(part, QStringLiteral("Unknown"));
            s.partitions << p;
        }
        out << s;
    }
    return out;
}

// ---- USB ----------------------------------------------------------------------------
QString usbKindName(int kind)
{
    // Indexed by the kind, so the order is fixed and the bound of 14 below must change along with
    // the names.
    static const char *const names[] = {"Reserved", "Audio", "Communications", "Human interface", "Monitor",
                                        "Physical interface", "Power", "Printer", "Storage", "Root Hub",
                                        "Vendor Specific", "External Hub", "Host Controller", "<error>",
                                        "<unknown>"};
    if (kind < 0 || kind > 14)
        return unknownCode(kind);
    return QString::fromLatin1(names[kind]);
}

// True for the kinds that are devices and not part of the tree's structure: it leaves out 9 (root
// hub), 11 (external hub) and 12 (host controller), but accepts the error and unknown kinds 13 and
// 14.
bool isUsbDeviceKind(int kind)
{
    return (kind >= 0 && kind <= 8) || kind == 10 || kind == 13 || kind == 14;
}

QString usbConnectionStatusName(int status)
{
    // Indexed by the status, with 5 as the last. readUsb() itself sets just 0 and 1.
    static const char *const names[] = {"No device connected", "Device connected", "Device FAILED enumeration",
                                        "Device general FAILURE", "Device caused overcurrent",
                                        "Not enough power for device"};
    if (status < 0 || status > 5)
        return unknownCode(status);
    return QString::fromLatin1(names[status]);
}

namespace {

// Maps a USB class code to a node kind. 0x0A is the data class that goes with communications class
// 0x02. A code without a case, such as 0x0E for video, gives UsbUnknown.
int usbKindOfClass(int cls)
{
    switch (cls) {
    case 0x01: return UsbAudio;
    case 0x02: case 0x0A: return UsbCommunications;
    case 0x03: return UsbHid;
    case 0x05: return UsbPhysical;
    case 0x07: return UsbPrinter;
    case 0x08: return UsbStorage;
    case 0x09: return UsbExternalHub;
    case 0xFF: return UsbVendorSpecific;
    default: return UsbUnknown;
    }
}

// Fills in what a device says of itself, for root hubs and attached devices alike; kind, port and
// parent are left to the caller. `dir` must end in "/", as the file names are appended directly.
void fillUsbDevice(const ProbeRoot &root, const QString &dir, UsbNode &n)
{
    n.vendorId = hexAttr(root, dir + QStringLiteral("idVendor"));
    n.productId = hexAttr(root, dir + QStringLiteral("idProduct"));
    n.product = root.readLine(dir + QStringLiteral("product"));
    n.manufacturer = root.readLine(dir + QStringLiteral("manufacturer"));
    n.serialNumber = root.readLine(dir + QStringLiteral("serial"));
    // The file holds a number with its unit, "500mA"; without the unit removed the conversion
    // would fail and give 0.
    QString power = root.readLine(dir + QStringLiteral("bMaxPower"));
    power.remove(QLatin1String("mA"));
    n.power = power.trimmed().toInt();
    const QString version = root.readLine(dir + QStringLiteral("version"));
    // The version is text such as " 2.00", with a space in front. Just the first digit after the
    // point counts as the minor number: "3.20" gives 3 and 2, "1.10" gives 1 and 1.
    n.specMajor = version.section(QLatin1Char('.'), 0, 0).trimmed().toInt();
    n.specMinor = version.section(QLatin1Char('.'), 1, 1).left(1).toInt();
}

// Appends a node for each port of a hub, empty ones too, and goes down into attached hubs before
// the next port. `hubIndex` is the hub's place in `out`; an index stays valid when the list grows
// and moves its nodes, which a reference would not.
void addHubPorts(const ProbeRoot &root, const QString &hubName, bool isRoot, int hubIndex, int depth,
                 QList<UsbNode> &out)
{
    const QString base = QStringLiteral("/sys/bus/usb/devices/");
    // Limits the port count to 0 to 255, so an odd value in the file cannot make the loop run
    // away.
    const int ports = static_cast<int>(std::clamp<qint64>(root.readInt(base + hubName + QStringLiteral("/maxchild")), 0, 255));
    const QString bus = hubName.mid(3);
    // The size is tested before each port, in nested calls as well, so a full list ends the walk
    // at every level.
    for (int p = 1; p <= ports && out.size() < MaxUsbNodes; ++p) {
        // Follows the kernel's naming: port 2 of "usb1" is "1-2", port 3 of the hub there is
        // "1-2.3", and the next level adds another ".n". The bus number is needed just below the
        // root hub.
        const QString child = isRoot ? bus + QLatin1Char('-') + QString::number(p)
                                     : hubName + QLatin1Char('.') + QString::number(p);
        const QString dir = base + child + QLatin1Char('/');
        UsbNode n;
        n.parent = hubIndex;
        n.port = p;
        // No folder means nothing is attached; the node keeps its port number and status 0.
        if (!root.isDir(dir)) {
            n.kind = UsbUnknown;
            n.connectionStatus = 0;
            out << n;
            continue;
        }
        n.connectionStatus = 1;
        int cls = hexAttr(root, dir + QStringLiteral("bDeviceClass"));
        // Class 0 means that the interfaces carry the class, so the first interface of
        // configuration 1 is asked: a keyboard at "1-2" has 03 in "1-2:1.0/bInterfaceClass" and
        // becomes UsbHid.
        if (cls == 0)
            cls = hexAttr(root, base + child + QStringLiteral(":1.0/bInterfaceClass"));
        n.kind = usbKindOfClass(cls);
        fillUsbDevice(root, dir, n);
        // Taken before the append, so that it is the place the node will have and the parent index
        // for the ports below it.
        const int index = static_cast<int>(out.size());
        out << n;
        // Ports of the root hub have depth 1. A hub found at depth 7 is still listed, but its own
        // ports are not, which bounds the recursion.
        if (n.kind == UsbExternalHub && depth < 7)
            addHubPorts(root, child, false, index, depth + 1, out);
    }
}

} // namespace

// Returns a node list in which each bus gives a host controller, its root hub as a child, and then
// the ports below that hub.
QList<UsbNode> readUsb(const ProbeRoot &root)
{
    QList<UsbNode> out;
    const QString base = QStringLiteral("/sys/bus/usb/devices/");
    for (const QString &name : root.list(base, 1024)) {
        if (!name.startsWith(QLatin1String("usb")) || out.size() >= MaxUsbNodes)
            continue;
        bool ok = false;
        // Root hubs are the folders "usb1", "usb2" and so on; a name without a plain number after
        // "usb" is skipped.
        const int bus = name.mid(3).toInt(&ok);
        if (!ok)
            continue;
        // This node is made up from the bus number alone, which it keeps as its port; no
        // descriptor files are read for it.
        UsbNode controller;
        controller.kind = UsbHostController;
        controller.port = bus;
        controller.connectionStatus = 1;
        const int controllerIndex = static_cast<int>(out.size());
        out << controller;
        UsbNode hub;
        // Set directly, because the hub class code would make usbKindOfClass() call it an external
        // hub.
        hub.kind = UsbRootHub;
        hub.parent = controllerIndex;
        hub.connectionStatus = 1;
        fillUsbDevice(root, base + name + QLatin1Char('/'), hub);
        const int hubIndex = static_cast<int>(out.size());
        out << hub;
        addHubPorts(root, name, true, hubIndex, 1, out);
    }
    return out;
}

} // namespace velmar::sysinfo
