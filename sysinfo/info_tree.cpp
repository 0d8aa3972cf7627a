/*
 * Turns a SystemInfo into a tree of captioned nodes and, for one chosen node, into the rows of its
 * detail page. buildTree makes the root and lets one builder per subject append its branch, giving
 * each node a category and an item number. pageRows later switches on the category and uses item
 * minus 1 as the index into the list the builder read; item 0 stands for nodes that need no index.
 * The drive pages look up their record by caption instead. So pageRows needs a SystemInfo whose
 * lists have the same order as those given to buildTree.
 */
#include "sysinfo/info_tree.h"

#include "sysinfo/device_names.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace velmar::sysinfo {

namespace {

// The category picks the case in pageRows. CatGroup has no case and falls to the default, which
// lists the children. Some categories serve both a group and its entries, told apart by the item:
// CatNetwork with item 0 is the network summary, with item 3 the adapter at index 2.
enum Category {
    CatRoot = 0, CatProcessor = 1, CatMemory = 2, CatMotherboard = 3, CatBus = 4, CatVideo = 5,
    CatMonitor = 6, CatAudio = 7, CatNetwork = 8, CatPrinter = 9, CatDevice = 10, CatSmbios = 11,
    CatDiskDrive = 12, CatFloppy = 13, CatCdrom = 14, CatTape = 15, CatUsb = 16,
    CatMemoryModule = 17, CatMemoryDevice = 18, CatSmbiosProcessor = 19, CatMemoryController = 20,
    CatSlot = 21, CatCache = 22, CatPort = 23, CatChassis = 24, CatBios = 25, CatSystem = 26,
    CatMainboard = 27, CatOnBoard = 28, CatGroup = 29
};

QString two(const char *a, const char *b)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(a), QLatin1String(b));
}

// The width is a minimum: 0x1a2 with width 8 gives 000001a2, while a longer value is printed in
// full.
QString hexLower(quint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0'));
}

// Decimal first, then hex without padding: 23 becomes 23 (17h).
QString decHex(int value)
{
    return QStringLiteral("%1 (%2h)").arg(value).arg(value, 0, 16);
}

// ---- Builders ---------------------------------------------------------------------
void addProcessorNodes(const SystemInfo &info, InfoTree &tree)
{
    // The captions come from info.cpu and are alike for each entry; the SMBIOS records only decide
    // how many entries there are and which are left out.
    const int group = tree.add(0, QStringLiteral("Central Processor(s)"), CatProcessor, 0);
    const auto &records = info.machine.smbios.processors;
    const int count = records.isEmpty() ? info.cpu.count : static_cast<int>(records.size());
    for (int i = 0; i < count; ++i) {
        // A skipped record leaves a gap in the numbering: speeds 2400, 0, 2400 give items 1 and 3,
        // so an item still tells the place of its record.
        if (!records.isEmpty() && records[i].currentSpeed == 0)
            continue;
        tree.add(group, QStringLiteral("%1 %2 - %3 MHz")
                            .arg(info.cpuVendorShortName(), info.cpu.friendlyName)
                            .arg(info.cpu.frequency),
                 CatProcessor, i + 1);
    }
}

void addMemoryNodes(const SystemInfo &info, InfoTree &tree)
{
    // Entries come from the memory device records, or from the module records when there are no
    // device records. The category names the list and the item the position in it, which is how
    // pageRows finds the record again.
    const int group = tree.add(0, QStringLiteral("Memory"), CatMemory, 0);
    const qint64 total = static_cast<qint64>(info.memory.physicalTotal / 1024 / 1024);
    qint64 sum = 0;
    const auto &devices = info.machine.smbios.memoryDevices;
    const auto &modules = info.machine.smbios.memoryModules;
    if (!devices.isEmpty()) {
        // Listing stops once the sizes, in MB, cover the physical total. With a total of 15900 and
        // three records of 8192, the sum is 16384 after the second, so the third is not listed.
        for (int i = 0; i < devices.size() && sum < total; ++i) {
            const SmbiosMemoryDevice &d = devices[i];
            if (d.size == 0)
                continue;
            // For type codes 0 and 1 the form factor is shown in place of the memory type.
            const QString type = d.memoryType >= 2 ? memoryTypeName(d.memoryType) : formFactorName(d.formFactor);
            // Empty records are counted by i as well, so with only records 0 and 2 filled the
            // captions read Row :0 and Row :2.
            tree.add(group, QStringLiteral("Row :%1 - %2 MB %3").arg(i).arg(d.size).arg(type), CatMemoryDevice, i + 1);
            sum += d.size;
        }
    } else {
        for (int i = 0; i < modules.size() && sum < total; ++i) {
            const SmbiosMemoryModule &m = modules[i];
            if (m.installedSize == 0)
                continue;
            tree.add(group, QStringLiteral("Row :%1 - %2 MB %3").arg(i).arg(m.installedSize).arg(memoryTypesText(m.currentType)),
                     CatMemoryModule, i + 1);
            sum += m.installedSize;
        }
    }
}

void addMotherboardNodes(const SystemInfo &info, InfoTree &tree)
{
    const SmbiosInfo &s = info.machine.smbios;
    const int board = tree.add(0, QStringLiteral("Motherboard"), CatMotherboard, 0);
    const int acpi = tree.add(board, two("ACPI", "Devices"), CatDevice, 0);
    // The item is the position in info.devices plus 1, not the position among the ACPI entries,
    // because devicePage indexes the full list.
    for (int i = 0; i < info.devices.size(); ++i)
        if (info.devices[i].hardwareId.startsWith(QLatin1String("ACPI\\")))
            tree.add(acpi, info.devices[i].name, CatDevice, i + 1);
    const int dmi = tree.add(board, QStringLiteral("SMBIOS DMI"), CatSmbios, 0);
    // Item 0 suits these nodes, as their pages read single fields of SmbiosInfo and no list.
    tree.add(dmi, QStringLiteral("BIOS"), CatBios, 0);
    tree.add(dmi, QStringLiteral("System"), CatSystem, 0);
    tree.add(dmi, QStringLiteral("Mainboard"), CatMainboard, 0);
    tree.add(dmi, QStringLiteral("Chassis"), CatChassis, 0);
    const int processors = tree.add(dmi, QStringLiteral("Processor(s)"), CatGroup, 0);
    // Records with speed 0 are listed here, unlike under Central Processor(s).
    for (int j = 0; j < s.processors.size(); ++j)
        tree.add(processors, s.processors[j].manufacturer, CatSmbiosProcessor, j + 1);
    tree.add(dmi, two("Memory", "Controller"), CatMemoryController, 0);
    const int modules = tree.add(dmi, two("Memory", "Modules"), CatGroup, 0);
    for (int j = 0; j < s.memoryModules.size(); ++j)
        tree.add(modules, s.memoryModules[j].socket, CatMemoryModule, j + 1);
    const int devices = tree.add(dmi, two("Memory", "Devices"), CatGroup, 0);
    for (int j = 0; j < s.memoryDevices.size(); ++j)
        tree.add(devices, s.memoryDevices[j].deviceLocator, CatMemoryDevice, j + 1);
    const int caches = tree.add(dmi, QStringLiteral("Caches"), CatGroup, 0);
    for (int j = 0; j < s.caches.size(); ++j)
        tree.add(caches, s.caches[j].socket, CatCache, j + 1);
    const int ports = tree.add(dmi, QStringLiteral("Port Connectors"), CatGroup, 0);
    for (int j = 0; j < s.ports.size(); ++j)
        tree.add(ports, portTypeName(s.ports[j].portType), CatPort, j + 1);
    const int systemSlots = tree.add(dmi, two("System", "Slots"), CatGroup, 0);
    for (int j = 0; j < s.systemSlots.size(); ++j)
        tree.add(systemSlots, slotTypeName(s.systemSlots[j].slotType), CatSlot, j + 1);
    const int onboard = tree.add(dmi, two("On-Board", "Devices"), CatGroup, 0);
    for (int j = 0; j < s.onBoardDevices.size(); ++j)
        tree.add(onboard, s.onBoardDevices[j].description, CatOnBoard, j + 1);
    // Has to follow the loop, since detachIfEmpty judges by the children present when it is
    // called.
    tree.detachIfEmpty(onboard);
}

void addBusNodes(const SystemInfo &info, InfoTree &tree)
{
    // Builds three levels from the flat device list: buses, the function 0 records on each bus,
    // and the higher functions of the same device. Each level scans the whole list, so a function
    // may come before its device in it.
    const int bus = tree.add(0, QStringLiteral("Bus"), CatBus, 0);
    const auto &d = info.devices;
    auto isPci = [&](int i) { return d[i].hardwareId.startsWith(QLatin1String("PCI\\")); };
    // Keeps a bus from getting a second node when several records on it have device number 0, as
    // the functions of one device do.
    QList<int> busesDone;
    for (int i = 0; i < d.size(); ++i) {
        if (!isPci(i) || busesDone.contains(d[i].busNumber) || d[i].deviceNumber != 0)
            continue;
        const int b = d[i].busNumber;
        busesDone << b;
        // With item 0 the bus page shows a device count instead of a device record.
        const int busNode = tree.add(bus, QStringLiteral("%1 %2#%3").arg(QStringLiteral("PCI"), QStringLiteral("Bus")).arg(b),
                                     CatDevice, 0);
        // With 31.0 and 31.3 on a bus, written as device.function, 31.0 becomes a child of the bus
        // and 31.3 a child of 31.0.
        for (int j = 0; j < d.size(); ++j) {
            if (!isPci(j) || d[j].busNumber != b || d[j].functionNumber != 0)
                continue;
            const int deviceNode = tree.add(busNode, d[j].name, CatDevice, j + 1);
            for (int k = 0; k < d.size(); ++k)
                if (isPci(k) && d[k].busNumber == b && d[k].deviceNumber == d[j].deviceNumber
                    && d[k].functionNumber > 0)
                    tree.add(deviceNode, d[k].name, CatDevice, k + 1);
        }
    }
    tree.detachIfEmpty(bus);
}

void addVideoNodes(const SystemInfo &info, InfoTree &tree)
{
    // The items only have to be above 0: the page for CatVideo shows info.display, whichever of
    // these nodes is chosen.
    const int group = tree.add(0, QStringLiteral("Video"), CatGroup, 0);
    for (int i = 0; i < info.devices.size(); ++i)
        if (info.devices[i].className == QLatin1String("Display"))
            tree.add(group, info.devices[i].name, CatVideo, i + 1);
}

void addMonitorNodes(const SystemInfo &info, InfoTree &tree)
{
    const int group = tree.add(0, QStringLiteral("Monitor"), CatGroup, 0);
    for (int i = 0; i < info.monitors.size(); ++i)
        tree.add(group, info.monitors[i].deviceName, CatMonitor, i + 1);
    tree.detachIfEmpty(group);
}

void addDriveNodes(const SystemInfo &info, InfoTree &tree)
{
    // Drives are picked by device class, and disks also by the start of their hardware id. The
    // captions matter beyond display: the drive pages search info.storage with them, so changing a
    // caption can change which record is found.
    const auto &d = info.devices;
    const int drives = tree.add(0, QStringLiteral("Drives"), CatGroup, 0);
    const int floppy = tree.add(drives, QStringLiteral("Floppy Drives"), CatGroup, 0);
    // Floppy entries carry item 0, as their page takes nothing from a list.
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("FloppyDisk"))
            tree.add(floppy, d[i].name, CatFloppy, 0);
    const int ide = tree.add(drives, QStringLiteral("IDE (ATA/ATAPI) Drives"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("DiskDrive") && d[i].hardwareId.startsWith(QLatin1String("IDE")))
            tree.add(ide, d[i].name, CatDiskDrive, i + 1);
    const int scsi = tree.add(drives, QStringLiteral("SCSI Drives"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("DiskDrive") && d[i].hardwareId.startsWith(QLatin1String("SCSI")))
            tree.add(scsi, d[i].name, CatDiskDrive, i + 1);
    // The SCSI, CD and tape groups go when empty, while the floppy and IDE groups stay.
    tree.detachIfEmpty(scsi);
    const int cd = tree.add(drives, QStringLiteral("CDROM/DVD Drives"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("CDROM"))
            tree.add(cd, d[i].name, CatCdrom, i + 1);
    tree.detachIfEmpty(cd);
    const int tapes = tree.add(drives, QStringLiteral("Tapes"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("Tape"))
            tree.add(tapes, d[i].name, CatTape, i + 1);
    tree.detachIfEmpty(tapes);
}

void addAudioNodes(const SystemInfo &info, InfoTree &tree)
{
    // MEDIA records with a bus number of 0 or more become adapters. Those with a negative one
    // appear under Audio only beneath an adapter whose description equals their location, with
    // letter case ignored.
    const auto &d = info.devices;
    const int group = tree.add(0, QStringLiteral("Audio"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i) {
        if (d[i].className != QLatin1String("MEDIA") || d[i].busNumber < 0)
            continue;
        const int adapter = tree.add(group, d[i].name, CatAudio, i + 1);
        // The whole list is searched, so a record may stand before or after its adapter, and one
        // that fits two adapters is shown under both.
        for (int j = 0; j < d.size(); ++j)
            if (d[j].className == QLatin1String("MEDIA")
                && d[j].location.compare(d[i].description, Qt::CaseInsensitive) == 0)
                tree.add(adapter, d[j].name, CatDevice, j + 1);
    }
    tree.detachIfEmpty(group);
}

void addNetworkNodes(const SystemInfo &info, InfoTree &tree)
{
    // The detailed adapter list is used when it has entries, the plain name lists otherwise.
    // adapterPage chooses by the same test, and the two must stay in step for an item to mean the
    // same adapter.
    const NetworkInfo &n = info.network;
    const int group = tree.add(0, QStringLiteral("Network"), CatNetwork, 0);
    if (!n.adapters.isEmpty()) {
        for (int i = 0; i < n.adapters.size(); ++i)
            tree.add(group, n.adapters[i].name, CatNetwork, i + 1);
    } else {
        for (int i = 0; i < n.physicalAdapters.size(); ++i)
            tree.add(group, n.physicalAdapters[i], CatNetwork, i + 1);
        // Virtual adapters are numbered on from the physical ones. With two physical adapters the
        // first virtual one gets item 3; adapterPage receives index 2, subtracts 2 and reads
        // virtual entry 0.
        for (int i = 0; i < n.virtualAdapters.size(); ++i)
            tree.add(group, n.virtualAdapters[i], CatNetwork, static_cast<int>(n.physicalAdapters.size()) + i + 1);
    }
    tree.detachIfEmpty(group);
}

// Finds the node of an info.usb entry by its item, which addPortNodes sets to the entry's index
// plus 1. The search stays inside the USB group because other branches use the same numbers for
// their own lists. If the parent has no node yet, the group itself is returned, so an entry is
// nested only when its parent comes before it in info.usb.
int findUsbParentNode(const InfoTree &tree, int usbGroup, int parentIndex)
{
    // Walk the USB group's subtree in order.
    QList<int> stack{usbGroup};
    while (!stack.isEmpty()) {
        const int n = stack.takeFirst();
        if (n != usbGroup && tree.node(n).item == parentIndex + 1)
            return n;
        const QList<int> &kids = tree.node(n).children;
        // Prepending from last to first leaves the first child in front: children 7 and 9 go in as
        // 9, then 7, and 7 is visited next.
        for (qsizetype k = kids.size(); k > 0; --k)
            stack.prepend(kids[k - 1]);
    }
    return usbGroup;
}

void addPortNodes(const SystemInfo &info, InfoTree &tree)
{
    const auto &d = info.devices;
    // Serial and parallel ports share the class Ports and are told apart by COM or LPT in the
    // name. Both groups stay even when nothing matches.
    const int ports = tree.add(0, QStringLiteral("Ports"), CatGroup, 0);
    const int serial = tree.add(ports, QStringLiteral("Serial Ports"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("Ports") && d[i].name.contains(QLatin1String("COM")))
            tree.add(serial, d[i].name, CatDevice, i + 1);
    const int parallel = tree.add(ports, QStringLiteral("Parallel Ports"), CatGroup, 0);
    for (int i = 0; i < d.size(); ++i)
        if (d[i].className == QLatin1String("Ports") && d[i].name.contains(QLatin1String("LPT")))
            tree.add(parallel, d[i].name, CatDevice, i + 1);
    // Without USB entries there is no USB group. Nodes for other kinds of port have to be added
    // above this return.
    if (info.usb.isEmpty())
        return;
    const int usb = tree.add(ports, QStringLiteral("USB"), CatGroup, 0);
    for (int k = 0; k < info.usb.size(); ++k) {
        const UsbNode &u = info.usb[k];
        QString caption;
        // A root hub is named by its kind, a controller by kind and number. Other entries show
        // their port, followed by the kind when the status is 1 and by the name of the status
        // otherwise.
        if (u.kind == UsbRootHub)
            caption = usbKindName(u.kind);
        else if (u.kind == UsbHostController)
            caption = QStringLiteral("%1 %2").arg(usbKindName(u.kind)).arg(u.port);
        else if (u.connectionStatus == 1)
            caption = QStringLiteral("Port[%1]: %2").arg(u.port).arg(usbKindName(u.kind));
        else
            caption = QStringLiteral("Port[%1]: %2").arg(u.port).arg(usbConnectionStatusName(u.connectionStatus));
        const int parent = u.parent < 0 ? usb : findUsbParentNode(tree, usb, u.parent);
        // CatGroup nodes get an item too. Their page ignores it, but findUsbParentNode needs it to
        // recognise such a node as a parent.
        tree.add(parent, caption, isUsbDeviceKind(u.kind) ? CatUsb : CatGroup, k + 1);
    }
}

void addPrinterNodes(const SystemInfo &info, InfoTree &tree)
{
    // The item indexes the names here and info.printers.ports in pageRows, so the two lists have
    // to run in parallel.
    const int group = tree.add(0, QStringLiteral("Printers"), CatGroup, 0);
    for (int i = 0; i < info.printers.names.size(); ++i)
        tree.add(group, info.printers.names[i], CatPrinter, i + 1);
    tree.detachIfEmpty(group);
}

// ---- Pages ------------------------------------------------------------------------
// The rows of a page. A row that names a value shows "n/a" where the system
// gives none; a row of a list (a caption alone) and a check row show what they
// are given.
struct Rows {
    QList<PageRow> list;
    // Page functions can pass an empty string for an unknown value without a test of their own, as
    // it is replaced here. The two-argument bold comes through here as well. The forms that take a
    // caption alone go around it, so their description stays empty.
    void add(const QString &caption, const QString &description, int style = RowPlain)
    {
        const bool missing = description.isEmpty() && style != RowCheck;
        list.append({caption, missing ? QStringLiteral("n/a") : description, style});
    }
    void add(const QString &caption) { list.append({caption, QString(), RowPlain}); }
    void bold(const QString &caption, const QString &description) { add(caption, description, RowBold); }
    void bold(const QString &caption) { list.append({caption, QString(), RowBold}); }
    void separator() { list.append({QString(), QString(), RowSeparator}); }
};

// An invalid time gives an empty string, which Rows::add shows as n/a.
QString bootTimeText(const QDateTime &dt)
{
    return dt.isValid() ? QLocale().toString(dt, QLocale::ShortFormat) : QString();
}

void machinePage(const SystemInfo &info, Rows &r)
{
    const MachineInfo &m = info.machine;
    r.bold(two("Machine", "Name"), m.name);
    r.add(QStringLiteral("Logged user"), m.user + (m.userIsAdministrator ? QStringLiteral(" as Administrator") : QString()));
    r.add(QStringLiteral("Last Boot"), bootTimeText(m.lastBoot));
    r.add(QStringLiteral("System-Up Time"), durationLong(m.systemUpTime));
    r.separator();
    r.bold(two("BIOS", "Copyright"), m.bios.copyright);
    r.add(two("BIOS", "Name"), m.bios.name);
    r.add(two("BIOS", "Date"), m.bios.date);
    r.add(QStringLiteral("BIOS Extended Info"), m.bios.extendedInfo);
    r.separator();
    r.bold(QStringLiteral("Operating System"), info.osText());
    r.add(QStringLiteral("Version"), info.os.kernelVersion);
    r.add(QStringLiteral("Updates"), info.os.kernelRelease);
    r.add(QStringLiteral("Product ID"), info.os.productId);
    // Neither this row nor Install Date reads anything from info: one has n/a as fixed text, the
    // other gets it from Rows::add.
    r.add(QStringLiteral("Product Key"), QStringLiteral("n/a"));
    r.add(QStringLiteral("Install Date"), QString());
    r.add(QStringLiteral("Registered User"), info.os.registeredUser);
    r.add(QStringLiteral("Registered Organisation"), info.os.registeredOrg);
}

// A case-sensitive substring search, so Intel(R) Corporation is accepted through the short entry
// Intel although the entry Intel Corporation does not occur in it. An empty text matches nothing.
bool knownMaker(const QString &text)
{
    static const char *const makers[] = {
        "Intel Corporation", "Intel", "Advanced Micro Devices", "AMD", "Cyrix Corporation", "Cyrix",
        "IDT/Centaur/VIA", "IDT", "NexGen Inc.", "NexGen", "United Microelectronics Corp", "UMC",
        "Rise Technology", "Rise", "Transmeta", "Transmeta", "SiS", "SiS", "National Semiconductor", "NSC"};
    for (const char *maker : makers)
        if (text.contains(QLatin1String(maker)))
            return true;
    return false;
}

void processorSummaryPage(const SystemInfo &info, Rows &r)
{
    // The first row reads n of p: p is the number of SMBIOS records, n the number of those with a
    // speed above 0. Two Intel records with speeds 2400 and 0 give 1 of 2. Without records both
    // figures are info.cpu.count.
    const auto &records = info.machine.smbios.processors;
    int p = static_cast<int>(records.size());
    const int l = info.cpu.logicalCount;
    const bool known = std::any_of(records.begin(), records.end(),
                                   [](const SmbiosProcessor &rec) { return knownMaker(rec.manufacturer); });
    // One record with a known maker is enough for all the speeds to count. If no maker is known,
    // or each speed is 0, n is 0 and gets replaced below.
    int n = known ? static_cast<int>(std::count_if(records.begin(), records.end(),
                                                   [](const SmbiosProcessor &rec) { return rec.currentSpeed > 0; }))
                  : 0;
    // Without trusted firmware figures the kernel's count of physical packages stands.
    if (n == 0)
        n = info.cpu.count;
    if (p == 0)
        p = info.cpu.count;
    r.bold(QStringLiteral("Number of Physical Processors"), QStringLiteral("%1 of %2").arg(n).arg(p));
    r.add(QStringLiteral("Number of Logical Processors"), QString::number(l));
}

void cpuPage(const SystemInfo &info, int index, Rows &r)
{
    // Name, vendor and frequency are those of the package at index if there is one, else the
    // general values. The index can lie past the packages because addProcessorNodes may number by
    // SMBIOS record. The other rows use the general fields for each processor.
    const CpuInfo &c = info.cpu;
    QString name = c.friendlyName, vendor = c.vendor;
    int frequency = c.frequency;
    if (index >= 0 && index < c.packages.size()) {
        name = c.packages[index].friendlyName;
        vendor = c.packages[index].vendor;
        frequency = c.packages[index].frequency;
    }
    r.bold(two("CPU", "Name"), name);
    r.add(QStringLiteral("Vendor"), vendor);
    r.add(QStringLiteral("Frequency"), QStringLiteral("%1 MHz").arg(frequency));
    r.add(QStringLiteral("Codename"), c.codeName);
    r.add(QStringLiteral("Family / Ex"), decHex(c.family) + QStringLiteral(" / ") + decHex(c.extendedFamily));
    r.add(QStringLiteral("Model / Ex"), decHex(c.model) + QStringLiteral(" / ") + decHex(c.extendedModel));
    r.add(QStringLiteral("Stepping"), decHex(c.stepping));
    r.add(QStringLiteral("Brand"), decHex(c.brand));
    if (c.hasSerialNumberFeature)
        r.add(QStringLiteral("Serial Number"), c.serialNumber);
    r.separator();
    r.bold(QStringLiteral("Caches"));
    r.add(QStringLiteral("Level 1"), QStringLiteral("%1 KB (%2 KB Data + %3 KB Instruction)")
                                         .arg(c.cache.level1).arg(c.cache.level1Data).arg(c.cache.level1Instruction));
    r.add(QStringLiteral("Level 2"), QStringLiteral("%1 KB").arg(c.cache.level2));
    r.add(QStringLiteral("Level 3"), QStringLiteral("%1 KB").arg(c.cache.level3));
    r.bold(QStringLiteral("Descriptions"));
    // Splits at the first comma: a line A, B, C gives the caption A and the value B, C, cut to 255
    // characters. A line without a comma becomes a caption alone.
    for (const QString &line : c.cache.descriptions) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            r.add(line);
        else
            r.add(line.left(comma), line.mid(comma + 1).trimmed().left(255));
    }
    r.separator();
    r.bold(QStringLiteral("Feature Flags"));
    for (const QString &feature : c.features) {
        // Without an equals sign eq is -1, and left(-1) returns the whole string as the caption.
        // RowCheck keeps the empty value from becoming n/a.
        const qsizetype eq = feature.indexOf(QLatin1Char('='));
        r.add(feature.left(eq), eq < 0 ? QString() : feature.mid(eq + 1), RowCheck);
    }
}

void memoryPage(const SystemInfo &info, Rows &r)
{
    const MemoryInfo &m = info.memory;
    r.bold(QStringLiteral("Application Address Range"),
           hexLower(m.minAppAddress, 8) + QStringLiteral("h - ") + hexLower(m.maxAppAddress, 8) + QLatin1Char('h'));
    r.add(QStringLiteral("Allocation Granularity"), formatBytes(m.allocGranularity));
    r.add(QStringLiteral("Page Size"), formatBytes(m.pageSize));
    r.separator();
    // Sizes appear in bytes and in whole MB: 17179869184 reads 17,179,869,184 B (16384 MB) where
    // the locale groups with commas.
    r.bold(QStringLiteral("Physical Total"), formatBytes(m.physicalTotal) + mbSuffix(m.physicalTotal));
    r.add(QStringLiteral("Physical Free"), formatBytes(m.physicalFree) + mbSuffix(m.physicalFree));
    r.add(QStringLiteral("PageFile Total"), formatBytes(m.pageFileTotal) + mbSuffix(m.pageFileTotal));
    r.add(QStringLiteral("PageFile Free"), formatBytes(m.pageFileFree) + mbSuffix(m.pageFileFree));
    r.add(QStringLiteral("Virtual Total"), formatBytes(m.virtualTotal) + mbSuffix(m.virtualTotal));
    r.add(QStringLiteral("Virtual Free"), formatBytes(m.virtualFree) + mbSuffix(m.virtualFree));
}

void displayPage(const SystemInfo &info, Rows &r)
{
    const DisplayInfo &d = info.display;
    r.bold(two("Video", "Adapter"), d.adapter);
    r.add(QStringLiteral("Chipset"), d.chipset);
    r.add(QStringLiteral("DAC"), d.dac);
    r.add(QStringLiteral("Memory"), displayMemoryText(d));
    r.add(two("BIOS", "String"), d.biosString);
    r.separator();
    r.bold(two("BIOS", "Version"), d.biosVersion);
    r.add(two("BIOS", "Date"), d.biosDate);
    r.separator();
    r.bold(QStringLiteral("Technology"), d.technology);
    r.add(QStringLiteral("Resolution"), displayResolutionText(d, {}));
    r.add(two("Physical", "Size"), displaySizeText(d));
    r.add(two("Pixel", "Width"), displayNumberText(d.pixelWidth));
    r.add(two("Pixel", "Height"), displayNumberText(d.pixelHeight));
    r.add(two("Pixel", "Diagonal"), displayNumberText(d.pixelDiagonal));
    r.add(two("Font", "Resolution"), displayFontResolutionText(d));
    r.add(QStringLiteral("Vertical Refresh Rate"), displayRefreshRateText(d));
}

void monitorPage(const SystemInfo &info, const NameLists &names, int index, Rows &r)
{
    // An index outside the list gives a page without rows. An EDID still at its defaults is shown
    // all the same, with product number 0000 and date 0/0.
    if (index < 0 || index >= info.monitors.size())
        return;
    const EdidInfo &e = info.monitors[index].edid;
    r.bold(QStringLiteral("Monitor"), e.name);
    // The same four upper-case hex digits that decodeEdid puts at the end of model: 16482 shows as
    // 4062.
    r.add(two("Product", "Number"), hexLower(static_cast<quint64>(e.productCode), 4).toUpper());
    r.add(QStringLiteral("Model"), QStringLiteral("%1 (%2)").arg(e.model, lookupMonitorName(names.monitors, e.model)));
    r.add(QStringLiteral("Manufacturer"), e.manufacturer);
    r.add(two("Display", "Size"), monitorSizeText(e));
    // A printf format and not a QString placeholder: width 1 and two decimals, so 2.2 prints as
    // 2.20.
    r.add(two("Display", "Gamma"), QString::asprintf("%1.2f", e.gamma));
    r.add(QStringLiteral("Date"), QStringLiteral("%1/%2").arg(e.year).arg(e.week));
    r.add(QStringLiteral("Serial Number"), hexLower(e.serialNumber, 8));
}

void audioPage(const SystemInfo &info, const QString &caption, Rows &r)
{
    // Only the heading depends on the chosen node. The lists belong to the whole system, and an
    // empty one adds no row.
    const MediaInfo &m = info.media;
    r.bold(two("Audio", "Adapter"), caption);
    for (const QString &s : m.waveIn) r.add(QStringLiteral("WAVE In"), s);
    for (const QString &s : m.waveOut) r.add(QStringLiteral("WAVE Out"), s);
    for (const QString &s : m.midiIn) r.add(QStringLiteral("MIDI In"), s);
    for (const QString &s : m.midiOut) r.add(QStringLiteral("MIDI Out"), s);
    for (const QString &s : m.aux) r.add(QStringLiteral("AUX"), s);
    for (const QString &s : m.mixer) r.add(QStringLiteral("Mixer"), s);
}

void networkPage(const SystemInfo &info, Rows &r)
{
    const NetworkInfo &n = info.network;
    // Writes a bold title with the number of entries, then a row for each. An empty list leaves
    // just the title with 0.
    auto block = [&](const char *title, const QStringList &entries) {
        r.bold(QLatin1String(title), QString::number(entries.size()));
        for (const QString &e : entries)
            r.add(e);
    };
    block("Protocols", n.protocols);
    r.separator();
    block("Clients", n.clients);
    r.separator();
    block("Services", n.services);
}

void adapterPage(const SystemInfo &info, int a, Rows &r)
{
    const NetworkInfo &n = info.network;
    if (!n.adapters.isEmpty()) {
        if (a < 0 || a >= n.adapters.size())
            return;
        const TcpIpAdapter &t = n.adapters[a];
        r.bold(two("Adapter", "Name"), t.name);
        r.add(two("MAC", "Address"), t.address);
        r.add(two("IP", "Address"), t.ipAddresses.join(QLatin1Char(',')));
        r.add(QStringLiteral("Type"), adapterTypeName(t.type));
    } else {
        const int physical = static_cast<int>(n.physicalAdapters.size());
        // The address lists are indexed by a across physical and virtual adapters together, while
        // the virtual names start again at 0. Past the end of a list value returns an empty
        // string, so a missing address shows as n/a.
        r.bold(two("Adapter", "Name"), a < physical ? n.physicalAdapters.value(a) : n.virtualAdapters.value(a - physical));
        r.add(two("MAC", "Address"), n.macAddresses.value(a));
        r.add(two("IP", "Address"), n.ipAddresses.value(a));
    }
}

void devicePage(const SystemInfo &info, const NameLists &names, int index, Rows &r)
{
    if (index < 0 || index >= info.devices.size())
        return;
    const DeviceRecord &d = info.devices[index];
    r.bold(two("Device", "Name"), d.name);
    r.add(two("Driver", "Provider"), d.driverProvider);
    r.add(two("Driver", "Version"), d.driverVersion);
    r.add(two("Driver", "Date"), d.driverDate);
    r.separator();
    r.add(two("PCI", "Number"), QString::number(d.busNumber));
    r.add(two("Device", "Number"), QString::number(d.deviceNumber));
    r.add(two("Function", "Number"), QString::number(d.functionNumber));
    r.separator();
    QString vendorName, deviceName;
    // The names come back through the last two parameters. An empty name leaves empty brackets
    // after the id.
    lookupPciNames(names.pci, d.vendorId, d.deviceId, vendorName, deviceName);
    r.add(two("Vendor", "ID"), QStringLiteral("%1 (%2)").arg(hexLower(static_cast<quint64>(d.vendorId), 4), vendorName));
    r.add(two("Device", "ID"), QStringLiteral("%1 (%2)").arg(hexLower(static_cast<quint64>(d.deviceId), 4), deviceName));
    r.add(QStringLiteral("SubSystem"), hexLower(d.subsystemId, 8));
    r.add(QStringLiteral("Revision"), hexLower(static_cast<quint64>(d.revision), 2));
    r.separator();
    // Without a resource key the page ends here, whatever the resource list holds.
    if (d.resourceKey.isEmpty())
        return;
    for (const DeviceResource &res : d.resources) {
        // The end is inclusive: start 0x3f8 with length 8 ends at 0x3ff. Length 0 is kept apart
        // because subtracting 1 would put the end before the start.
        const quint64 end = res.start + (res.length > 0 ? res.length - 1 : 0);
        // The kind decides which fields are read: 1 and 3 use the address range, 2 the interrupt,
        // 4 the DMA channel. Other kinds add no row.
        switch (res.kind) {
        case 1:
            r.add(two("Port", "Range"), QStringLiteral("0x%1 - 0x%2").arg(hexLower(res.start, 8), hexLower(end, 8)));
            break;
        case 2:
            r.add(two("Interrupt", "Line"), QStringLiteral("IRQ%1").arg(res.interrupt));
            break;
        case 3:
            r.add(two("Memory", "Range"), QStringLiteral("0x%1 - 0x%2").arg(hexLower(res.start, 8), hexLower(end, 8)));
            break;
        case 4:
            r.add(two("DMA", "Channel"), QString::number(res.dmaChannel));
            break;
        default:
            break;
        }
    }
}

void childListPage(const InfoTree &tree, int node, Rows &r)
{
    // Detached nodes are gone from children, so they are neither counted nor listed.
    const QList<int> &kids = tree.node(node).children;
    r.bold(two("Node", "Count"), QString::number(kids.size()));
    for (int k : kids)
        r.add(tree.node(k).caption);
}

void diskDrivePage(const SystemInfo &info, const QString &caption, Rows &r)
{
    // Looks for the storage record behind the caption in two passes; the first match in list order
    // wins. The caption has to start with the model or, failing that, contain model and serial
    // number joined by a space. Without a match the page has no rows.
    const StorageDevice *found = nullptr;
    // startsWith is true for an empty prefix, so without the isEmpty test a record with no model
    // would match any caption.
    for (const StorageDevice &s : info.storage)
        if (!s.model.isEmpty() && caption.startsWith(s.model)) {
            found = &s;
            break;
        }
    if (!found)
        for (const StorageDevice &s : info.storage)
            if (caption.contains(QStringLiteral("%1 %2").arg(s.model, s.serialNumber))) {
                found = &s;
                break;
            }
    if (!found)
        return;
    r.bold(two("Drive", "Model"), found->model);
    r.add(QStringLiteral("Revision"), found->revision);
    r.add(QStringLiteral("Serial Number"), found->serialNumber);
    r.separator();
    r.bold(QStringLiteral("Capacity"), QStringLiteral("%1 MB").arg(found->capacity / 1024 / 1024));
    r.add(QStringLiteral("Number of Cylinders"), QString::number(found->cylinders));
    r.add(QStringLiteral("Number of Heads"), QString::number(found->heads));
    r.add(QStringLiteral("Sectors per Track"), QString::number(found->sectorsPerTrack));
    r.add(QStringLiteral("Bytes per Sector"), QString::number(found->bytesPerSector));
}

void removableDrivePage(const SystemInfo &info, const QString &caption, Rows &r)
{
    // Two passes as for disks, but here the whole caption has to equal the model or, in the second
    // pass, the model and serial number joined by a space. Letter case is ignored.
    const StorageDevice *found = nullptr;
    for (const StorageDevice &s : info.storage)
        if (s.model.compare(caption, Qt::CaseInsensitive) == 0) {
            found = &s;
            break;
        }
    if (!found)
        for (const StorageDevice &s : info.storage)
            if (QStringLiteral("%1 %2").arg(s.model, s.serialNumber).compare(caption, Qt::CaseInsensitive) == 0) {
                found = &s;
                break;
            }
    if (!found)
        return;
    r.bold(two("Drive", "Model"), found->model);
    r.add(QStringLiteral("Revision"), found->revision);
    r.add(QStringLiteral("Serial Number"), found->serialNumber);
}

void usbPage(const SystemInfo &info, const NameLists &names, int index, Rows &r)
{
    if (index < 0 || index >= info.usb.size())
        return;
    const UsbNode &u = info.usb[index];
    // Entries that are not devices, or whose connection status is 0, get a page without rows.
    if (!isUsbDeviceKind(u.kind) || u.connectionStatus == 0)
        return;
    r.bold(QStringLiteral("Class"), usbKindName(u.kind));
    // This row is left out when the lookup gives nothing, whereas the texts below then show n/a.
    const QString vendor = lookupUsbName(names.usb, u.vendorId, u.productId);
    if (!vendor.isEmpty())
        r.add(QStringLiteral("Vendor"), vendor);
    r.add(two("Vendor", "ID"), hexLower(static_cast<quint64>(u.vendorId), 4));
    r.add(two("Product", "ID"), hexLower(static_cast<quint64>(u.productId), 4));
    r.add(QStringLiteral("Product"), u.product);
    r.add(QStringLiteral("Manufacturer"), u.manufacturer);
    r.add(QStringLiteral("Serial Number"), u.serialNumber);
    r.add(QStringLiteral("Power Consumption"), QStringLiteral("%1 mA").arg(u.power));
    r.add(QStringLiteral("Specification"), QStringLiteral("%1.%2").arg(u.specMajor).arg(u.specMinor));
}

void motherboardPage(const SmbiosInfo &s, Rows &r)
{
    r.bold(two("System", "Model"), s.systemModel);
    r.add(two("System", "Manufacturer"), s.systemManufacturer);
    r.separator();
    r.bold(two("Motherboard", "Model"), s.mainBoardModel);
    r.add(two("Motherboard", "Manufacturer"), s.mainBoardManufacturer);
    // A table without slots gives an empty summary, shown as n/a.
    r.add(two("System", "Slots"), slotSummary(s));
    r.separator();
    r.bold(two("BIOS", "Vendor"), s.biosVendor);
    r.add(two("BIOS", "Version"), s.biosVersion);
    r.add(two("BIOS", "Date"), s.biosDate);
    r.add(two("BIOS", "Size"), QStringLiteral("%1 KB").arg(s.biosSize));
}

void smbiosPage(const SmbiosInfo &s, Rows &r)
{
    r.bold(QStringLiteral("Version"), s.version);
    r.separator();
    // A type that occurs four times is listed four times, so the rows below add up to this count.
    r.bold(two("Table", "Count"), QString::number(s.structures.size()));
    for (const SmbiosStructure &st : s.structures)
        r.add(smbiosStructureName(st.type));
}

} // namespace

// ---- Tree ------------------------------------------------------------------------------
int InfoTree::add(int parent, const QString &caption, int category, int item)
{
    // Nodes refer to each other by index in m_nodes and not by pointer, so the links survive when
    // the list grows and moves its storage.
    TreeNode n;
    n.caption = caption;
    n.category = category;
    n.item = item;
    n.parent = parent;
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.append(n);
    // A negative parent, as the root has, registers the node nowhere. Other nodes go to the end of
    // the parent's children, so the order of the add calls is the order of the siblings.
    if (parent >= 0)
        m_nodes[parent].children.append(index);
    return index;
}

// Takes the node out of its parent's children but leaves it in m_nodes, because erasing it would
// shift the later indices and break the stored links. The parent becomes -2, which differs from
// the root's -1 and, being negative, still ends the walk in nodePath.
void InfoTree::detach(int node)
{
    const int parent = m_nodes[node].parent;
    if (parent >= 0)
        m_nodes[parent].children.removeAll(node);
    m_nodes[node].parent = -2;
}

// Looks at direct children only, so an empty inner group has to be detached before the group
// around it.
void InfoTree::detachIfEmpty(int node)
{
    if (m_nodes[node].children.isEmpty())
        detach(node);
}

// Returns the nodes with each parent ahead of its children and siblings in their order. Detached
// nodes cannot be reached from node 0 and are left out.
QList<int> InfoTree::inOrder() const
{
    QList<int> out;
    if (m_nodes.isEmpty())
        return out;
    QList<int> stack{0};
    while (!stack.isEmpty()) {
        const int n = stack.takeLast();
        out << n;
        const QList<int> &kids = m_nodes[n].children;
        // takeLast works from the end, so children are pushed last to first. If node 0 has
        // children 1 and 4, and node 1 has child 2, the result is 0, 1, 2, 4.
        for (qsizetype k = kids.size(); k > 0; --k)
            stack << kids[k - 1];
    }
    return out;
}

// Compares the exact caption of direct children. The first of several equal captions is returned,
// or -1 if there is none.
int InfoTree::child(int parent, const QString &caption) const
{
    for (int k : m_nodes[parent].children)
        if (m_nodes[k].caption == caption)
            return k;
    return -1;
}

// Climbs from the node to the root and prepends each caption, as in Computer -> Drives -> SCSI
// Drives. The limit of 64 parts ends the loop even if the parent links formed a ring.
QString InfoTree::nodePath(int node) const
{
    QStringList parts;
    for (int n = node; n >= 0 && parts.size() < 64; n = m_nodes[n].parent)
        parts.prepend(m_nodes[n].caption);
    return parts.join(QStringLiteral(" -> "));
}

// The number covers direct children only; a leaf shows its path alone.
QString InfoTree::statusText(int node) const
{
    const QString path = nodePath(node);
    const auto &kids = m_nodes[node].children;
    return kids.isEmpty() ? path : QStringLiteral("%1: %2 node(s)").arg(path).arg(kids.size());
}

// The root has to be added first, as the builders pass 0 as the parent of their top group. The
// order of the calls is the order of the branches.
InfoTree buildTree(const SystemInfo &info)
{
    InfoTree tree;
    const QString computer = info.machine.computer.isEmpty() ? QStringLiteral("Computer") : info.machine.computer;
    tree.add(-1, computer, CatRoot, 0);
    addProcessorNodes(info, tree);
    addMemoryNodes(info, tree);
    addMotherboardNodes(info, tree);
    addBusNodes(info, tree);
    addVideoNodes(info, tree);
    addMonitorNodes(info, tree);
    addDriveNodes(info, tree);
    addAudioNodes(info, tree);
    addNetworkNodes(info, tree);
    addPortNodes(info, tree);
    addPrinterNodes(info, tree);
    return tree;
}

// Works from the right: in 1234567 a separator goes in at 4, then at 1, giving 1,234,567. An
// insertion moves only the text to its right, so the positions still to come stay correct. Up to
// three digits skip the loop.
QString withThousands(quint64 value)
{
    QString digits = QString::number(value);
    const QString sep = QLocale().groupSeparator();
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, sep);
    return digits;
}

QString formatBytes(quint64 bytes)
{
    return withThousands(bytes) + QStringLiteral(" B");
}

// Rounds down to whole MB, so 1048575 bytes gives 0 MB. The leading space lets callers append the
// text directly to formatBytes.
QString mbSuffix(quint64 bytes)
{
    return QStringLiteral(" (%1 MB)").arg(bytes / 1024 / 1024);
}

// Counts the slots per type code. Codes 9, 4, 9 give one of code 4 followed by two of code 9, each
// written as count, x and type name. The chop at the end removes the comma and space left after
// the last entry.
QString slotSummary(const SmbiosInfo &smbios)
{
    // Slot types in ascending code order, every code the table holds.
    std::map<int, int> counts;
    for (const SmbiosSlot &slot : smbios.systemSlots)
        ++counts[slot.slotType];
    QString text;
    for (const auto &[type, count] : counts)
        text += QStringLiteral("%1x%2, ").arg(count).arg(slotTypeName(type));
    text.chop(text.isEmpty() ? 0 : 2);
    return text;
}

// A node outside the tree gives no rows, and neither does an item that its case or page function
// turns down, so a caller has to cope with an empty list. For item 0 the index is -1; the cases
// that read a list test the item or the lower bound of the index first.
QList<PageRow> pageRows(const SystemInfo &info, const NameLists &names, const InfoTree &tree, int node)
{
    Rows r;
    if (node < 0 || node >= tree.size())
        return {};
    const TreeNode &n = tree.node(node);
    const int item = n.item;
    const int index = item - 1;
    const SmbiosInfo &s = info.machine.smbios;
    switch (n.category) {
    case CatRoot: machinePage(info, r); break;
    case CatProcessor:
        if (item == 0)
            processorSummaryPage(info, r);
        else
            cpuPage(info, index, r);
        break;
    case CatMemory: memoryPage(info, r); break;
    case CatMotherboard: motherboardPage(s, r); break;
    case CatBus: childListPage(tree, node, r); break;
    case CatVideo: if (item > 0) displayPage(info, r); break;
    case CatMonitor: if (item > 0) monitorPage(info, names, index, r); break;
    case CatAudio: if (item > 0) audioPage(info, n.caption, r); break;
    case CatNetwork:
        if (item == 0)
            networkPage(info, r);
        else
            adapterPage(info, index, r);
        break;
    case CatPrinter:
        // If there are fewer ports than names, value returns an empty string and the row shows
        // n/a.
        if (item > 0)
            r.bold(QStringLiteral("Port"), info.printers.ports.value(index));
        break;
    // Item 0 belongs to the ACPI group and the PCI bus nodes. Other CatDevice nodes, whichever
    // branch they are in, number their record in info.devices.
    case CatDevice:
        if (item == 0)
            r.bold(two("Device", "Count"), QString::number(n.children.size()));
        else
            devicePage(info, names, index, r);
        break;
    case CatSmbios: smbiosPage(s, r); break;
    case CatDiskDrive: if (item > 0) diskDrivePage(info, n.caption, r); break;
    case CatFloppy: childListPage(tree, node, r); break;
    case CatCdrom:
    case CatTape: if (item > 0) removableDrivePage(info, n.caption, r); break;
    case CatUsb: if (item > 0) usbPage(info, names, index, r); break;
    // Reached from the Memory branch as well as from the Memory Modules group. Both number by
    // position in memoryModules, so both open the same page.
    case CatMemoryModule:
        if (index >= 0 && index < s.memoryModules.size()) {
            const SmbiosMemoryModule &m = s.memoryModules[index];
            r.bold(two("Socket", "Designation"), m.socket);
            r.add(QStringLiteral("Type"), memoryTypesText(m.currentType));
            r.add(QStringLiteral("Size"), QStringLiteral("%1 MB").arg(m.installedSize));
            r.add(QStringLiteral("Speed"), QStringLiteral("%1 ns").arg(m.speed));
        }
        break;
    case CatMemoryDevice:
        if (index >= 0 && index < s.memoryDevices.size()) {
            const SmbiosMemoryDevice &d = s.memoryDevices[index];
            r.bold(QStringLiteral("Device Locator"), d.deviceLocator);
            r.bold(QStringLiteral("Bank Locator"), d.bankLocator);
            r.bold(two("Device", "Type"), memoryTypeName(d.memoryType));
            r.add(two("Type", "Details"), typeDetailText(d.typeDetail));
            r.add(QStringLiteral("Form Factor"), formFactorName(d.formFactor));
            r.add(QStringLiteral("Size"), QStringLiteral("%1 MB").arg(d.size));
            // Device speed is a rate in MHz, while module speed above is a time in ns, so the two
            // figures do not compare directly.
            r.add(QStringLiteral("Speed"), QStringLiteral("%1 MHz").arg(d.speed));
            r.add(two("Total", "Width"), QStringLiteral("%1 b").arg(d.totalWidth));
            r.add(two("Data", "Width"), QStringLiteral("%1 b").arg(d.dataWidth));
            r.add(QStringLiteral("Manufacturer"), d.manufacturer);
            r.add(QStringLiteral("Serial Number"), d.serialNumber);
            r.add(QStringLiteral("Asset Tag"), d.assetTag);
            r.add(two("Part", "Number"), d.partNumber);
        }
        break;
    case CatSmbiosProcessor:
        if (index >= 0 && index < s.processors.size()) {
            const SmbiosProcessor &p = s.processors[index];
            r.bold(QStringLiteral("Manufacturer"), p.manufacturer);
            r.add(two("Socket", "Designation"), p.socket);
            r.add(two("Upgrade", "Interface"), processorUpgradeName(p.upgrade));
            r.add(QStringLiteral("Voltage"), QString::asprintf("%1.1f V", p.voltage));
            r.add(QStringLiteral("Frequency"), QStringLiteral("%1 MHz").arg(p.currentSpeed));
            r.add(QStringLiteral("External Clock"), QStringLiteral("%1 MHz").arg(p.externalClock));
            r.add(QStringLiteral("Serial Number"), p.serialNumber);
            r.add(QStringLiteral("Asset Tag"), p.assetTag);
            r.add(two("Part", "Number"), p.partNumber);
        }
        break;
    // The memCtrl fields are single values, so there is no index to check.
    case CatMemoryController:
        r.bold(two("Number of", "Slots"), QString::number(s.memCtrlSlotCount));
        r.add(two("Current", "Interleave"), interleaveName(s.memCtrlCurrentInterleave));
        r.add(two("Supported", "Interleave"), interleaveName(s.memCtrlSupportedInterleave));
        r.add(two("Supported", "Speeds"), memorySpeedsText(s.memCtrlSupportedSpeeds));
        r.add(two("Supported", "Types"), memoryTypesText(s.memCtrlSupportedTypes));
        r.add(two("Supported", "Voltages"), memoryVoltagesText(s.memCtrlSupportedVoltages));
        r.add(QStringLiteral("Maximum Slot Size"), QStringLiteral("%1 MB").arg(s.memCtrlMaxSize));
        break;
    case CatSlot:
        if (index >= 0 && index < s.systemSlots.size()) {
            const SmbiosSlot &sl = s.systemSlots[index];
            r.bold(QStringLiteral("Type"), slotTypeName(sl.slotType));
            r.add(two("Data", "Bus"), busWidthName(sl.dataBusWidth));
            r.add(two("Current", "Usage"), slotUsageName(sl.currentUsage));
            r.add(QStringLiteral("Length"), slotLengthName(sl.slotLength));
        }
        break;
    case CatCache:
        if (index >= 0 && index < s.caches.size()) {
            const SmbiosCache &c = s.caches[index];
            r.bold(two("Socket", "Designation"), c.socket);
            r.add(QStringLiteral("Type"), cacheTypeName(c.cacheType));
            r.add(QStringLiteral("Associativity"), associativityName(c.associativity));
            r.add(QStringLiteral("SRAM"), sramTypeName(c.sramType));
            r.add(QStringLiteral("Size"), QStringLiteral("%1 KB").arg(c.installedSize));
            r.add(two("Maximum", "Size"), QStringLiteral("%1 KB").arg(c.maxSize));
            r.add(QStringLiteral("Speed"), QStringLiteral("%1 ns").arg(c.speed));
        }
        break;
    case CatPort:
        if (index >= 0 && index < s.ports.size()) {
            const SmbiosPort &p = s.ports[index];
            r.bold(QStringLiteral("Type"), portTypeName(p.portType));
            r.add(two("Internal", "Designation"), p.internalDesignator);
            r.add(two("Internal", "Connector"), connectorTypeName(p.internalConnector));
            r.add(two("External", "Designation"), p.externalDesignator);
            r.add(two("External", "Connector"), connectorTypeName(p.externalConnector));
        }
        break;
    // This case and the next three have fixed rows; a text the firmware does not give still gets
    // its row, with n/a.
    case CatChassis:
        r.bold(QStringLiteral("Model"), chassisTypeName(s.chassisModel));
        r.add(QStringLiteral("Manufacturer"), s.chassisManufacturer);
        r.add(QStringLiteral("Version"), s.chassisVersion);
        r.add(QStringLiteral("Serial Number"), s.chassisSerial);
        r.add(QStringLiteral("Asset Tag"), s.chassisAssetTag);
        break;
    case CatBios:
        r.bold(QStringLiteral("Vendor"), s.biosVendor);
        r.add(QStringLiteral("Version"), s.biosVersion);
        r.add(QStringLiteral("Date"), s.biosDate);
        r.add(QStringLiteral("Size"), QStringLiteral("%1 KB").arg(s.biosSize));
        break;
    case CatSystem:
        r.bold(QStringLiteral("Model"), s.systemModel);
        r.add(QStringLiteral("Manufacturer"), s.systemManufacturer);
        r.add(QStringLiteral("Version"), s.systemVersion);
        r.add(QStringLiteral("Serial Number"), s.systemSerial);
        r.add(QStringLiteral("Universal Unique ID"), s.systemUUID);
        break;
    case CatMainboard:
        r.bold(QStringLiteral("Model"), s.mainBoardModel);
        r.add(QStringLiteral("Manufacturer"), s.mainBoardManufacturer);
        r.add(QStringLiteral("Version"), s.mainBoardVersion);
        r.add(QStringLiteral("Serial Number"), s.mainBoardSerial);
        r.add(QStringLiteral("Asset Tag"), s.mainBoardAssetTag);
        r.add(QStringLiteral("Location In Chassis"), s.mainBoardLocationInChassis);
        break;
    case CatOnBoard:
        if (index >= 0 && index < s.onBoardDevices.size()) {
            const SmbiosOnBoardDevice &d = s.onBoardDevices[index];
            r.bold(QStringLiteral("Device"), d.description);
            r.add(QStringLiteral("Type"), onBoardDeviceTypeName(d.deviceType));
            r.add(QStringLiteral("Status"), d.enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
        }
        break;
    // CatGroup ends up here. So does a new category until it gets its own case, showing its
    // children rather than a blank page.
    default:
        childListPage(tree, node, r);
        break;
    }
    return r.list;
}

} // namespace velmar::sysinfo
