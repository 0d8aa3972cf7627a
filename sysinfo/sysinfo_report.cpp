#include "sysinfo/sysinfo_report.h"

#include "sysinfo/info_tree.h"

#include <QFileInfo>

#include <cmath>
#include <map>

namespace velmar::sysinfo {

namespace {

constexpr char16_t PlaceholderBase = 0xE000;
constexpr int MaxPlaceholders = 0x100;

QChar placeholder(int index)
{
    return QChar(static_cast<char16_t>(PlaceholderBase + index));
}

bool isPlaceholder(QChar c)
{
    return c.unicode() >= PlaceholderBase && c.unicode() < PlaceholderBase + MaxPlaceholders;
}

// Fills a line's markup: each value is replaced by a placeholder; fixed texts of
// ours are written straight into the markup.
class Writer {
public:
    QList<ReportLine> lines;

    void open(const char *name, const char *className)
    {
        add(ReportLine::ElementOpen,
            QStringLiteral("<%1 classname=\"%2\">").arg(QLatin1String(name), QLatin1String(className)), {});
    }
    void close(const char *name)
    {
        add(ReportLine::ElementClose, QStringLiteral("</%1>").arg(QLatin1String(name)), {});
    }
    void section(const QString &fixedName)
    {
        add(ReportLine::SectionOpen, QStringLiteral("<section name=\"%1\">").arg(fixedName), {});
    }
    void sectionOf(const QString &valueName)
    {
        add(ReportLine::SectionOpen, QStringLiteral("<section name=\"") + placeholder(0) + QStringLiteral("\">"),
            {valueName});
    }
    void endSection() { add(ReportLine::SectionClose, QStringLiteral("</section>"), {}); }

    void data(const char *name, const char *type, const QString &value, const char *unit = nullptr)
    {
        QString markup = QStringLiteral("<data name=\"%1\" type=\"%2\"").arg(QLatin1String(name), QLatin1String(type));
        if (unit)
            markup += QStringLiteral(" unit=\"%1\"").arg(QLatin1String(unit));
        markup += QLatin1Char('>') + placeholder(0) + QStringLiteral("</data>");
        add(ReportLine::Data, markup, {value});
    }
    void text(const char *name, const QString &value) { data(name, "string", value); }
    void integer(const char *name, qint64 value, const char *unit = nullptr)
    {
        data(name, "integer", QString::number(value), unit);
    }
    // A figure the system may not give: "n/a" for 0.
    void figure(const char *name, qint64 value, const char *unit = nullptr)
    {
        data(name, "integer", value > 0 ? QString::number(value) : notKnownText(), unit);
    }
    void boolean(const char *name, bool value) { data(name, "boolean", value ? QStringLiteral("1") : QStringLiteral("0")); }
    // A value whose name is itself read from the machine.
    void named(const QString &name, const char *type, const QString &value)
    {
        add(ReportLine::Data,
            QStringLiteral("<data name=\"") + placeholder(0) + QStringLiteral("\" type=\"%1\">").arg(QLatin1String(type))
                + placeholder(1) + QStringLiteral("</data>"),
            {name, value});
    }
    void list(const char *sectionName, const char *itemName, const QStringList &items)
    {
        section(QLatin1String(sectionName));
        for (const QString &item : items)
            text(itemName, item);
        endSection();
    }

    void add(ReportLine::Kind kind, const QString &markup, const QStringList &values)
    {
        lines.append({kind, markup, values});
    }
};

QString dateTimeValue(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

void machineSection(const SystemInfo &info, Writer &w)
{
    const MachineInfo &m = info.machine;
    const SmbiosInfo &s = m.smbios;
    w.open("Machine", "TMachine");
    w.text("Name", m.name);
    w.text("Computer", m.computer);
    w.text("User", m.user);
    w.data("LastBoot", "datetime", dateTimeValue(m.lastBoot));
    w.integer("SystemUpTime", m.systemUpTime, "s");
    w.boolean("NumLock", m.numLock);
    w.boolean("CapsLock", m.capsLock);
    w.boolean("ScrollLock", m.scrollLock);
    w.open("BIOS", "TBIOS");
    w.text("Copyright", m.bios.copyright);
    w.text("Name", m.bios.name);
    w.text("Date", m.bios.date);
    w.text("ExtendedInfo", m.bios.extendedInfo);
    w.close("BIOS");
    w.open("SMBIOS", "TSMBIOS");
    w.text("Version", s.version);
    w.text("BIOSVendor", s.biosVendor);
    w.text("BIOSVersion", s.biosVersion);
    w.text("BIOSDate", s.biosDate);
    w.integer("BIOSSize", s.biosSize, "KB");
    w.text("SystemManufacturer", s.systemManufacturer);
    w.text("SystemModel", s.systemModel);
    w.text("SystemVersion", s.systemVersion);
    w.text("SystemSerial", s.systemSerial);
    w.text("SystemUUID", s.systemUUID);
    w.text("MainBoardManufacturer", s.mainBoardManufacturer);
    w.text("MainBoardModel", s.mainBoardModel);
    w.text("MainBoardVersion", s.mainBoardVersion);
    w.text("MainBoardSerial", s.mainBoardSerial);
    w.text("MainBoardAssetTag", s.mainBoardAssetTag);
    w.text("MainBoardLocationInChassis", s.mainBoardLocationInChassis);
    w.text("ChassisModel", chassisTypeName(s.chassisModel));
    w.text("ChassisManufacturer", s.chassisManufacturer);
    w.text("ChassisVersion", s.chassisVersion);
    w.text("ChassisSerial", s.chassisSerial);
    w.text("ChassisAssetTag", s.chassisAssetTag);
    w.section(QStringLiteral("MemoryController"));
    w.integer("SlotCount", s.memCtrlSlotCount);
    w.text("CurrentInterleave", interleaveName(s.memCtrlCurrentInterleave));
    w.text("SupportedInterleave", interleaveName(s.memCtrlSupportedInterleave));
    w.text("SupportedSpeeds", memorySpeedsText(s.memCtrlSupportedSpeeds));
    w.text("SupportedTypes", memoryTypesText(s.memCtrlSupportedTypes));
    w.text("SupportedVoltages", memoryVoltagesText(s.memCtrlSupportedVoltages));
    w.integer("MaxSize", s.memCtrlMaxSize, "MB");
    w.endSection();
    for (int i = 0; i < s.processors.size(); ++i) {
        const SmbiosProcessor &p = s.processors[i];
        w.section(QStringLiteral("Processor %1").arg(i + 1));
        w.text("Manufacturer", p.manufacturer);
        w.text("Socket", p.socket);
        w.text("Upgrade", processorUpgradeName(p.upgrade));
        w.data("Voltage", "float", QString::asprintf("%.1f", p.voltage), "V");
        w.integer("CurrentSpeed", p.currentSpeed, "MHz");
        w.integer("ExternalClock", p.externalClock, "MHz");
        w.text("SerialNumber", p.serialNumber);
        w.text("AssetTag", p.assetTag);
        w.text("PartNumber", p.partNumber);
        w.endSection();
    }
    for (int i = 0; i < s.memoryModules.size(); ++i) {
        const SmbiosMemoryModule &m6 = s.memoryModules[i];
        w.section(QStringLiteral("Memory Module %1").arg(i + 1));
        w.text("Socket", m6.socket);
        w.text("Type", memoryTypesText(m6.currentType));
        w.integer("Size", m6.installedSize, "MB");
        w.integer("Speed", m6.speed, "ns");
        w.endSection();
    }
    for (int i = 0; i < s.memoryDevices.size(); ++i) {
        const SmbiosMemoryDevice &d = s.memoryDevices[i];
        w.section(QStringLiteral("Memory Device %1").arg(i + 1));
        w.text("DeviceLocator", d.deviceLocator);
        w.text("BankLocator", d.bankLocator);
        w.text("Type", memoryTypeName(d.memoryType));
        w.text("TypeDetail", typeDetailText(d.typeDetail));
        w.text("FormFactor", formFactorName(d.formFactor));
        w.integer("Size", d.size, "MB");
        w.integer("Speed", d.speed, "MHz");
        w.integer("TotalWidth", d.totalWidth, "b");
        w.integer("DataWidth", d.dataWidth, "b");
        w.text("Manufacturer", d.manufacturer);
        w.text("SerialNumber", d.serialNumber);
        w.text("AssetTag", d.assetTag);
        w.text("PartNumber", d.partNumber);
        w.endSection();
    }
    for (int i = 0; i < s.caches.size(); ++i) {
        const SmbiosCache &c = s.caches[i];
        w.section(QStringLiteral("Cache %1").arg(i + 1));
        w.text("Socket", c.socket);
        w.text("Type", cacheTypeName(c.cacheType));
        w.text("Associativity", associativityName(c.associativity));
        w.text("SRAM", sramTypeName(c.sramType));
        w.integer("InstalledSize", c.installedSize, "KB");
        w.integer("MaxSize", c.maxSize, "KB");
        w.integer("Speed", c.speed, "ns");
        w.endSection();
    }
    for (int i = 0; i < s.ports.size(); ++i) {
        const SmbiosPort &p = s.ports[i];
        w.section(QStringLiteral("Port %1").arg(i + 1));
        w.text("PortType", portTypeName(p.portType));
        w.text("InternalDesignator", p.internalDesignator);
        w.text("InternalConnector", connectorTypeName(p.internalConnector));
        w.text("ExternalDesignator", p.externalDesignator);
        w.text("ExternalConnector", connectorTypeName(p.externalConnector));
        w.endSection();
    }
    for (int i = 0; i < s.systemSlots.size(); ++i) {
        const SmbiosSlot &sl = s.systemSlots[i];
        w.section(QStringLiteral("Slot %1").arg(i + 1));
        w.text("Designation", sl.designation);
        w.text("SlotType", slotTypeName(sl.slotType));
        w.text("DataBus", busWidthName(sl.dataBusWidth));
        w.text("CurrentUsage", slotUsageName(sl.currentUsage));
        w.text("Length", slotLengthName(sl.slotLength));
        w.endSection();
    }
    for (int i = 0; i < s.onBoardDevices.size(); ++i) {
        const SmbiosOnBoardDevice &d = s.onBoardDevices[i];
        w.section(QStringLiteral("OnBoard Device %1").arg(i + 1));
        w.text("Description", d.description);
        w.text("DeviceType", onBoardDeviceTypeName(d.deviceType));
        w.boolean("Enabled", d.enabled);
        w.endSection();
    }
    w.section(QStringLiteral("Structures"));
    for (const SmbiosStructure &st : s.structures)
        w.text("Structure", QStringLiteral("Type %1: %2").arg(st.type).arg(smbiosStructureName(st.type)));
    w.endSection();
    w.close("SMBIOS");
    w.close("Machine");
}

void osSection(const SystemInfo &info, Writer &w)
{
    const OsInfo &os = info.os;
    w.open("OperatingSystem", "TOperatingSystem");
    w.text("Name", os.name);
    w.text("Edition", os.edition);
    w.text("FullName", os.prettyName);
    w.integer("MajorVersion", os.majorVersion);
    w.integer("MinorVersion", os.minorVersion);
    w.integer("BuildNumber", os.buildNumber);
    w.text("KernelRelease", os.kernelRelease);
    w.text("KernelVersion", os.kernelVersion);
    w.text("ProductID", os.productId);
    w.text("RegisteredUser", os.registeredUser);
    w.text("RegisteredOrg", os.registeredOrg);
    w.section(QStringLiteral("Environment"));
    for (const QString &entry : os.environment) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        w.named(entry.left(eq), "string", eq < 0 ? QString() : entry.mid(eq + 1));
    }
    w.endSection();
    w.section(QStringLiteral("Folders"));
    for (const QString &entry : os.folders) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        w.named(entry.left(eq), "string", eq < 0 ? QString() : entry.mid(eq + 1));
    }
    w.endSection();
    w.open("TimeZone", "TTimeZone");
    w.text("DisplayName", os.timeZone.displayName);
    w.text("StandardName", os.timeZone.standardName);
    w.text("DaylightName", os.timeZone.daylightName);
    w.data("StandardStart", "datetime", dateTimeValue(os.timeZone.standardStart));
    w.data("DaylightStart", "datetime", dateTimeValue(os.timeZone.daylightStart));
    w.integer("StandardBias", os.timeZone.standardBias, "min");
    w.integer("DaylightBias", os.timeZone.daylightBias, "min");
    w.close("TimeZone");
    w.close("OperatingSystem");
}

void cpuSection(const SystemInfo &info, Writer &w)
{
    const CpuInfo &c = info.cpu;
    w.open("CPU", "TCPU");
    w.integer("Count", c.count);
    w.integer("LogicalCount", c.logicalCount);
    w.text("Vendor", c.vendor);
    w.text("FriendlyName", c.friendlyName);
    w.text("NameString", c.nameString);
    w.text("CodeName", c.codeName);
    w.integer("Frequency", c.frequency, "MHz");
    w.integer("Family", c.family);
    w.integer("ExtendedFamily", c.extendedFamily);
    w.integer("Model", c.model);
    w.integer("ExtendedModel", c.extendedModel);
    w.integer("Stepping", c.stepping);
    w.close("CPU");
    w.open("CPUFeatures", "TCPUFeatures");
    for (const QString &f : c.features) {
        const qsizetype eq = f.indexOf(QLatin1Char('='));
        w.named(f.left(eq), "boolean", f.mid(eq + 1));
    }
    w.close("CPUFeatures");
    w.open("CPUCache", "TCPUCache");
    w.integer("Level1", c.cache.level1, "KB");
    w.integer("Level1Data", c.cache.level1Data, "KB");
    w.integer("Level1Instruction", c.cache.level1Instruction, "KB");
    w.integer("Level2", c.cache.level2, "KB");
    w.integer("Level3", c.cache.level3, "KB");
    for (const QString &d : c.cache.descriptions)
        w.text("Description", d);
    w.close("CPUCache");
}

void memorySection(const SystemInfo &info, Writer &w)
{
    const MemoryInfo &m = info.memory;
    w.open("Memory", "TMemory");
    w.integer("MemoryLoad", m.memoryLoad, "%");
    w.integer("PhysicalTotal", static_cast<qint64>(m.physicalTotal), "B");
    w.integer("PhysicalFree", static_cast<qint64>(m.physicalFree), "B");
    w.integer("PageFileTotal", static_cast<qint64>(m.pageFileTotal), "B");
    w.integer("PageFileFree", static_cast<qint64>(m.pageFileFree), "B");
    w.integer("VirtualTotal", static_cast<qint64>(m.virtualTotal), "B");
    w.integer("VirtualFree", static_cast<qint64>(m.virtualFree), "B");
    w.integer("PageSize", static_cast<qint64>(m.pageSize), "B");
    w.integer("AllocGranularity", static_cast<qint64>(m.allocGranularity), "B");
    w.text("MinAppAddress", QStringLiteral("%1").arg(m.minAppAddress, 8, 16, QLatin1Char('0')));
    w.text("MaxAppAddress", QStringLiteral("%1").arg(m.maxAppAddress, 8, 16, QLatin1Char('0')));
    w.close("Memory");
}

void displaySection(const SystemInfo &info, Writer &w)
{
    const DisplayInfo &d = info.display;
    w.open("Display", "TDisplay");
    w.text("Adapter", d.adapter);
    w.text("Chipset", d.chipset);
    w.figure("Memory", d.memory, "B");
    w.text("Technology", d.technology);
    w.figure("HorzRes", d.horzRes);
    w.figure("VertRes", d.vertRes);
    w.figure("ColorDepth", d.colorDepth, "bit");
    w.figure("HorzSize", d.horzSize, "mm");
    w.figure("VertSize", d.vertSize, "mm");
    w.figure("FontResolution", d.fontResolution, "dpi");
    w.figure("VerticalRefreshRate", d.verticalRefreshRate, "Hz");
    w.list("Modes", "Mode", d.modes);
    w.close("Display");
}

void monitorSection(const SystemInfo &info, Writer &w)
{
    w.open("Monitor", "TMonitor");
    w.integer("Count", info.monitors.size());
    for (const MonitorRecord &m : info.monitors) {
        w.sectionOf(m.deviceName);
        w.text("Name", m.edid.name);
        w.text("Model", m.edid.model);
        w.text("Manufacturer", m.edid.manufacturer);
        w.text("ProductNumber", QStringLiteral("%1").arg(m.edid.productCode, 4, 16, QLatin1Char('0')).toUpper());
        w.integer("SerialNumber", m.edid.serialNumber);
        w.figure("Width", m.edid.widthCm, "cm");
        w.figure("Height", m.edid.heightCm, "cm");
        w.data("Gamma", "float", QString::asprintf("%.2f", m.edid.gamma));
        w.integer("Year", m.edid.year);
        w.integer("Week", m.edid.week);
        w.text("EDIDVersion", m.edid.version);
        w.endSection();
    }
    w.close("Monitor");
}

void apmSection(const SystemInfo &info, Writer &w)
{
    const ApmInfo &a = info.apm;
    w.open("APM", "TAPM");
    w.text("ACPowerStatus", a.acPowerStatus);
    w.text("BatteryChargeStatus", a.batteryChargeStatus);
    w.integer("BatteryLifePercent", a.batteryLifePercent, "%");
    w.integer("BatteryLifeTime", a.batteryLifeTime, "s");
    w.integer("BatteryLifeFullTime", a.batteryLifeFullTime, "s");
    w.close("APM");
}

void mediaSection(const SystemInfo &info, Writer &w)
{
    const MediaInfo &m = info.media;
    w.open("Media", "TMedia");
    w.list("Devices", "Device", m.devices);
    w.list("WAVEIn", "Device", m.waveIn);
    w.list("WAVEOut", "Device", m.waveOut);
    w.list("MIDIIn", "Device", m.midiIn);
    w.list("MIDIOut", "Device", m.midiOut);
    w.list("AUX", "Device", m.aux);
    w.list("Mixer", "Device", m.mixer);
    w.close("Media");
}

void networkSection(const SystemInfo &info, Writer &w)
{
    const NetworkInfo &n = info.network;
    w.open("Network", "TNetwork");
    w.list("PhysicalAdapters", "Adapter", n.physicalAdapters);
    w.list("VirtualAdapters", "Adapter", n.virtualAdapters);
    w.list("MACAddresses", "Address", n.macAddresses);
    w.list("IPAddresses", "Address", n.ipAddresses);
    w.list("Protocols", "Protocol", n.protocols);
    w.open("TCPIP", "TTCPIP");
    w.text("HostName", n.hostName);
    w.text("DomainName", n.domainName);
    w.text("PrimaryDNSSuffix", n.primaryDnsSuffix);
    w.boolean("EnableRouting", n.enableRouting);
    w.boolean("EnableDNS", n.enableDns);
    w.list("DNSServers", "Server", n.dnsServers);
    w.list("DNSSuffixes", "Suffix", n.dnsSuffixes);
    for (const TcpIpAdapter &a : n.adapters) {
        w.sectionOf(a.name);
        w.text("Address", a.address);
        w.text("Type", adapterTypeName(a.type));
        for (int i = 0; i < a.ipAddresses.size(); ++i) {
            w.text("IPAddress", a.ipAddresses[i]);
            w.text("IPMask", a.ipMasks.value(i));
        }
        for (const QString &g : a.gateways)
            w.text("Gateway", g);
        w.endSection();
    }
    w.close("TCPIP");
    w.close("Network");
}

void devicesSection(const SystemInfo &info, Writer &w)
{
    w.open("Devices", "TDevices");
    w.integer("DeviceCount", info.devices.size());
    for (const DeviceRecord &d : info.devices) {
        w.sectionOf(d.name);
        w.text("ClassName", d.className);
        w.text("ClassDescription", d.classDescription);
        w.text("Description", d.description);
        w.text("Manufacturer", d.manufacturer);
        w.text("HardwareID", d.hardwareId);
        w.text("Location", d.location);
        w.text("DriverVersion", d.driverVersion);
        w.text("Service", d.service);
        w.endSection();
    }
    w.close("Devices");
}

void storageSection(const SystemInfo &info, Writer &w)
{
    w.open("Storage", "TStorage");
    for (const StorageDevice &s : info.storage) {
        w.sectionOf(s.model);
        w.text("Model", s.model);
        w.text("Revision", s.revision);
        w.text("SerialNumber", s.serialNumber);
        w.integer("Capacity", static_cast<qint64>(s.capacity), "B");
        w.integer("Cylinders", static_cast<qint64>(s.cylinders));
        w.integer("Heads", s.heads);
        w.integer("SectorsPerTrack", s.sectorsPerTrack);
        w.integer("BytesPerSector", s.bytesPerSector);
        w.text("MediaType", s.mediaType);
        w.endSection();
    }
    w.close("Storage");
}

void usbSection(const SystemInfo &info, Writer &w)
{
    w.open("USB", "TUSB");
    for (int i = 0; i < info.usb.size(); ++i) {
        const UsbNode &u = info.usb[i];
        w.section(QStringLiteral("Node %1").arg(i + 1));
        w.text("Class", usbKindName(u.kind));
        w.integer("Parent", u.parent + 1);
        w.integer("Port", u.port);
        w.text("ConnectionStatus", usbConnectionStatusName(u.connectionStatus));
        if (u.connectionStatus == 1) {
            w.text("VendorID", QStringLiteral("%1").arg(u.vendorId, 4, 16, QLatin1Char('0')));
            w.text("ProductID", QStringLiteral("%1").arg(u.productId, 4, 16, QLatin1Char('0')));
            w.text("Product", u.product);
            w.text("Manufacturer", u.manufacturer);
            w.text("Serial", u.serialNumber);
            w.integer("Power", u.power, "mA");
            w.text("Specification", QStringLiteral("%1.%2").arg(u.specMajor).arg(u.specMinor));
        }
        w.endSection();
    }
    w.close("USB");
}

void enginesSection(const SystemInfo &info, Writer &w)
{
    const EnginesInfo &e = info.engines;
    w.open("Engines", "TEngines");
    w.text("ODBC", e.odbc);
    w.text("BDE", e.bde);
    w.text("DAO", e.dao);
    w.text("ADO", e.ado);
    w.text("OpenGL", e.openGL);
    w.text("IE", e.ie);
    w.text("NET", e.net);
    w.close("Engines");
}

void diskSection(const SystemInfo &info, Writer &w)
{
    w.open("Disk", "TDisk");
    for (const DiskVolume &v : info.disks) {
        w.sectionOf(v.mountPoint);
        w.text("Device", v.device);
        w.text("FileSystem", v.fileSystem);
        w.integer("Capacity", static_cast<qint64>(v.capacity), "B");
        w.integer("FreeSpace", static_cast<qint64>(v.freeSpace), "B");
        w.endSection();
    }
    w.close("Disk");
}

void printersSection(const SystemInfo &info, Writer &w)
{
    const PrintersInfo &p = info.printers;
    w.open("Printers", "TPrinters");
    w.integer("DefaultIndex", p.defaultIndex);
    for (int i = 0; i < p.names.size(); ++i) {
        w.sectionOf(p.names[i]);
        w.text("Port", p.ports.value(i));
        w.endSection();
    }
    w.close("Printers");
}

void softwareSection(const SystemInfo &info, Writer &w)
{
    w.open("Software", "TSoftware");
    for (const SoftwareProduct &s : info.software)
        w.named(s.name, "string", s.version);
    w.close("Software");
}

void startupSection(const SystemInfo &info, Writer &w)
{
    w.open("Startup", "TStartup");
    for (const StartupEntry &e : info.startup) {
        w.sectionOf(e.name);
        w.text("Location", e.location);
        w.text("CommandLine", e.commandLine);
        w.endSection();
    }
    w.close("Startup");
}

void processSection(const SystemInfo &info, Writer &w)
{
    w.open("ProcessList", "TProcessList");
    for (const ProcessRecord &p : info.processes) {
        w.sectionOf(p.name);
        w.integer("PID", p.pid);
        w.integer("CPUTime", p.cpuSeconds, "s");
        w.integer("WorkingSet", p.workingSet, "B");
        w.integer("Threads", p.threads);
        w.endSection();
    }
    w.close("ProcessList");
}

QString renderLine(const ReportLine &line, bool escape, bool textValues)
{
    QString out;
    out.reserve(line.markup.size() + 16);
    for (QChar c : line.markup) {
        if (isPlaceholder(c)) {
            const int index = c.unicode() - PlaceholderBase;
            QString value = line.values.value(index);
            if (escape) {
                value = xmlEscape(value);
            } else if (textValues) {
                // One report line per value: line breaks inside a value become blanks.
                value.replace(QLatin1String("\r\n"), QLatin1String(" "));
                value.replace(QLatin1Char('\r'), QLatin1Char(' '));
                value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
            out += value;
        } else {
            out += c;
        }
    }
    return out;
}

bool isBlankText(const QString &s)
{
    return s.isEmpty() || s == QLatin1String(" ");
}

} // namespace

QString xmlEscape(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '\r':
        case '\n': break;
        default:
            if (u < 32 || u == 0xFFFE || u == 0xFFFF) {
                out += QLatin1Char('_');
            } else if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                out += c;
                out += value[++i];
            } else if (c.isSurrogate()) {
                out += QLatin1Char('_');
            } else {
                out += c;
            }
        }
    }
    return out;
}

QList<ReportLine> buildReport(const SystemInfo &info)
{
    Writer w;
    w.add(ReportLine::Declaration, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"), {});
    const QString os = QStringLiteral("%1 (%2.%3.%4)")
                           .arg(info.os.prettyName)
                           .arg(info.os.majorVersion)
                           .arg(info.os.minorVersion)
                           .arg(info.os.buildNumber);
    const QChar p0 = placeholder(0), p1 = placeholder(1), p2 = placeholder(2), p3 = placeholder(3),
                p4 = placeholder(4);
    w.add(ReportLine::ClassesOpen,
          QStringLiteral("<classes componentname=\"") + p0 + QStringLiteral("\" version=\"") + p1
              + QStringLiteral("\" copyright=\"") + p2 + QStringLiteral("\" os=\"") + p3
              + QStringLiteral("\" machine=\"") + p4 + QStringLiteral("\">"),
          {QStringLiteral("System Information Component"), SystemInfo::componentVersion(),
           SystemInfo::copyrightNotice(), os, info.machine.name.toUpper()});
    machineSection(info, w);
    osSection(info, w);
    cpuSection(info, w);
    memorySection(info, w);
    displaySection(info, w);
    monitorSection(info, w);
    apmSection(info, w);
    mediaSection(info, w);
    networkSection(info, w);
    devicesSection(info, w);
    storageSection(info, w);
    usbSection(info, w);
    enginesSection(info, w);
    diskSection(info, w);
    printersSection(info, w);
    softwareSection(info, w);
    startupSection(info, w);
    processSection(info, w);
    w.add(ReportLine::ClassesClose, QStringLiteral("</classes>"), {});
    return w.lines;
}

QStringList reportXmlLines(const QList<ReportLine> &report)
{
    QStringList out;
    out.reserve(report.size());
    for (const ReportLine &line : report)
        out << renderLine(line, true, false);
    return out;
}

QStringList reportTextLines(QList<ReportLine> lines)
{
    const ReportLine blank{ReportLine::Blank, QStringLiteral(" "), {}};
    // Section gaps.
    for (qsizetype i = lines.size() - 2; i >= 1; --i)
        if (lines[i].markup.contains(QLatin1String("section name=")) && lines[i - 1].markup != QLatin1String("</section>"))
            lines.insert(i, blank);
    // Anchors: the last line matching each, then a blank line inserted there.
    struct Anchor {
        const char *text;
        bool contains;
    };
    static const Anchor anchors[] = {
        {"<Machine classname", true}, {"</Machine>", true}, {"</BIOS>", false},
        {"OperatingSystem classname", true}, {"<section name=\"Environment\">", false},
        {"<section name=\"HotFixes\">", false}, {"</LocaleInfo>", false}, {"</CPU>", false},
        {"</CPUFeatures>", false}, {"</CPUCache>", false}, {"</Memory>", false}, {"</APM>", false},
        {"</Winsock>", false}, {"</BIOS>", false}, {"</Printers>", false},
    };
    constexpr int anchorCount = sizeof anchors / sizeof anchors[0];
    qsizetype found[anchorCount] = {};
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        for (int a = 0; a < anchorCount; ++a) {
            const QLatin1String t(anchors[a].text);
            if (anchors[a].contains ? lines[i].markup.contains(t) : lines[i].markup == t)
                found[a] = i;
        }
    qsizetype inserted = 0;
    for (int a = 0; a < anchorCount; ++a)
        if (found[a] != 0) {
            lines.insert(found[a] + inserted, blank);
            ++inserted;
        }
    // Rewriting of the markup; the values stay as they are.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString &m = lines[i].markup;
        m.replace(QLatin1String("&#169;"), QString(QChar(0xA9)));
        m.replace(QLatin1String("="), QLatin1String(": "));
        m.replace(QLatin1String("</data>"), QString());
        m.replace(QLatin1String("</section>"), QLatin1String(" "));
        m.replace(QLatin1String(">"), QLatin1String(" "));
        m.remove(QLatin1Char('"'));
        m.replace(QLatin1String("<"), QLatin1String(" "));
        m.replace(QLatin1String("section name"), QLatin1String("Section Name"));
        m.replace(QLatin1String("data name"), QLatin1String("Data Name"));
        m.replace(QLatin1String("type"), QLatin1String("Type"));
        m.replace(QLatin1String("unit"), QLatin1String("Unit"));
        m.replace(QLatin1String("classes componentname"), QLatin1String("Classes Componentname"));
        m.replace(QLatin1String("copyright"), QLatin1String("Copyright"));
        m.replace(QLatin1String("version"), QLatin1String("Version"));
        if (i <= 2)
            m.replace(QLatin1String("os:"), QLatin1String("Operating System:"));
        m.replace(QLatin1String("machine"), QLatin1String("Machine"));
        m.replace(QLatin1String("/ProcessList"), QLatin1String(" "));
        m.replace(QLatin1String("/classes"), QLatin1String(" "));
        m.remove(QLatin1Char('/'));
    }
    QStringList text;
    text.reserve(lines.size());
    for (const ReportLine &line : lines)
        text << renderLine(line, false, true);
    // Runs of blank lines, two passes.
    for (int pass = 0; pass < 2; ++pass) {
        qsizetype k = 0, d = 0;
        do {
            if (k + 1 < text.size() && isBlankText(text[k]) && isBlankText(text[k + 1])) {
                text.removeAt(k);
                ++d;
            }
            ++k;
        } while (k < text.size() - d - 2);
    }
    if (!text.isEmpty())
        text.removeFirst();
    return text;
}

// ---- Overview --------------------------------------------------------------------
QStringList buildOverview(const SystemInfo &info)
{
    QStringList out;
    const MachineInfo &m = info.machine;
    const SmbiosInfo &s = m.smbios;
    out << QStringLiteral("System: %1").arg(m.computer);
    out << QStringLiteral("Model: %1 %2").arg(s.systemManufacturer, s.systemModel);
    out << QStringLiteral("System Up Time: %1").arg(durationLong(m.systemUpTime));
    out << QString();
    const QString nameString = info.cpu.nameString.trimmed();
    if (!nameString.isEmpty())
        out << QStringLiteral("%1 x %2").arg(info.cpu.count).arg(nameString);
    else
        out << QStringLiteral("%1 x %2 %3").arg(info.cpu.count).arg(info.cpuVendorShortName(), info.cpu.friendlyName);
    out << QStringLiteral("Frequency: %1 Mhz").arg(info.cpu.frequency);
    if (!s.processors.isEmpty()) {
        const SmbiosProcessor &p = s.processors.first();
        out << QString::asprintf("Voltage: %.1fV", p.voltage);
        out << QStringLiteral("Package: %1 (%2)").arg(p.socket, processorUpgradeName(p.upgrade));
    }
    out << QString();
    out << QStringLiteral("Mainboard: %1 %2").arg(s.mainBoardManufacturer, s.mainBoardModel);
    for (const SmbiosPort &p : s.ports)
        out << QStringLiteral("%1: %2 (%3/%4)")
                   .arg(p.internalDesignator, portTypeName(p.portType), connectorTypeName(p.internalConnector),
                        connectorTypeName(p.externalConnector));
    std::map<int, std::pair<int, int>> slotTypes;   // type -> count, last slot index
    for (int i = 0; i < s.systemSlots.size(); ++i) {
        auto &entry = slotTypes[s.systemSlots[i].slotType];
        ++entry.first;
        entry.second = i;
    }
    for (const auto &[type, entry] : slotTypes) {
        const SmbiosSlot &last = s.systemSlots[entry.second];
        out << QStringLiteral("%1 x %2 (%3) - %4")
                   .arg(entry.first)
                   .arg(slotTypeName(type), busWidthName(last.dataBusWidth), slotUsageName(last.currentUsage));
    }
    out << QString();
    out << QStringLiteral("Memory: %1 MB (%2 KB free)").arg(info.memory.physicalTotal / 1048576).arg(info.memory.physicalFree / 1024);
    int count = 0, size = 0, speed = 0;
    QString type;
    if (!s.memoryDevices.isEmpty()) {
        for (const SmbiosMemoryDevice &d : s.memoryDevices) {
            if (d.size == 0)
                continue;
            ++count;
            size = d.size;
            type = d.memoryType < 2 ? formFactorName(d.formFactor) : memoryTypeName(d.memoryType);
            speed = d.speed > 0 ? static_cast<int>(std::lround(1000.0 / d.speed)) : 0;
        }
    } else {
        for (const SmbiosMemoryModule &mm : s.memoryModules) {
            if (mm.installedSize == 0)
                continue;
            ++count;
            size = mm.installedSize;
            type = memoryTypesText(mm.currentType);
            speed = mm.speed;
        }
    }
    out << QStringLiteral("Type: %1 x %2 %3").arg(count).arg(size).arg(type);
    out << QStringLiteral("Speed: %1 ns").arg(speed);
    out << QString();
    out << QStringLiteral("OS: %1 [%2.%3.%4]").arg(info.os.name).arg(info.os.majorVersion).arg(info.os.minorVersion).arg(info.os.buildNumber);
    out << QStringLiteral("Logged User: %1").arg(m.user);
    out << QString();
    out << QStringLiteral("Video: %1").arg(info.display.adapter);
    out << QStringLiteral("Resolution: %1").arg(displayResolutionText(info.display, QStringLiteral(" ")));
    out << QString();
    out << QStringLiteral("Monitor:");
    if (!info.monitors.isEmpty()) {
        const EdidInfo &e = info.monitors.first().edid;
        const QString product = QStringLiteral("%1").arg(e.productCode, 4, 16, QLatin1Char('0')).toUpper();
        if (!e.name.isEmpty())
            out << QStringLiteral(" Name: %1").arg(e.name);
        if (e.productCode != 0)
            out << QStringLiteral(" Product No.: %1").arg(product);
        if (!e.model.isEmpty())
            out << QStringLiteral(" Model: %1").arg(e.model);
        if (e.serialNumber != 0)
            out << QStringLiteral(" Serial No.: %1").arg(e.serialNumber);
    }
    out << QString();
    const MediaInfo &media = info.media;
    if (!media.devices.isEmpty()) {
        if (media.soundCardIndex < 0)
            out << QStringLiteral("Sound Adapter: %1").arg(media.devices.first());
        else
            out << QStringLiteral("Sound: %1").arg(media.devices.value(media.soundCardIndex));
        if (media.gamePortIndex >= 0)
            out << QStringLiteral("Game Adapter: %1").arg(media.devices.value(media.gamePortIndex));
    }
    out << QString();
    out << QStringLiteral("Network Adapters:");
    if (info.network.physicalAdapters.isEmpty())
        out << QStringLiteral("<no adapters detected>");
    else
        out << info.network.physicalAdapters;
    out << QStringLiteral("Local Host Name: %1").arg(m.name);
    if (!info.network.ipAddresses.isEmpty())
        out << QStringLiteral("IP Address: %1").arg(info.network.ipAddresses.first());
    if (!info.network.macAddresses.isEmpty())
        out << QStringLiteral("MAC Address: %1").arg(info.network.macAddresses.first());
    out << QString();
    out << QStringLiteral("Drives/Tapes/CDROMs:");
    auto deviceText = [](const DeviceRecord &d) {
        return d.friendlyName.trimmed().isEmpty() ? d.description : d.friendlyName;
    };
    for (const DeviceRecord &d : info.devices)
        if (d.className == QLatin1String("DiskDrive") || d.className == QLatin1String("CDROM")
            || d.className == QLatin1String("FloppyDisk") || d.className == QLatin1String("TapeDrive")
            || d.className == QLatin1String("Tape"))
            out << deviceText(d);
    auto firstOf = [&](const char *cls) {
        for (const DeviceRecord &d : info.devices)
            if (d.className == QLatin1String(cls))
                return deviceText(d);
        return QStringLiteral("<none>");
    };
    out << QString();
    out << QStringLiteral("Modem: %1").arg(firstOf("Modem"));
    out << QString();
    out << QStringLiteral("Mouse: %1").arg(firstOf("Mouse"));
    out << QString();
    out << QStringLiteral("Keyboard: %1").arg(firstOf("Keyboard"));
    out << QString();
    const PrintersInfo &p = info.printers;
    if (!p.names.isEmpty() && p.defaultIndex >= 0 && p.defaultIndex < p.names.size())
        out << QStringLiteral("Printer: %1 (%2)").arg(p.names[p.defaultIndex], p.ports.value(p.defaultIndex));
    return out;
}

QString proposedReportName(const SystemInfo &info, bool xml)
{
    QString name = info.machine.computer.toUpper();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name + (xml ? QStringLiteral("_SystemInfo.xml") : QStringLiteral("_SystemInfo.txt"));
}

QString completeReportFileName(const QString &fileName, int filterIndex)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > slash + 1 || (dot == slash + 1 && false);
    const QString extension = hasExtension ? fileName.mid(dot) : QString();
    const QString stem = hasExtension ? fileName.left(dot) : fileName;
    if (filterIndex == 1) {
        if (!hasExtension)
            return fileName + QStringLiteral(".xml");
        if (extension == QLatin1String(".txt"))
            return stem + QStringLiteral(".xml");
    } else if (filterIndex == 2) {
        if (!hasExtension)
            return fileName + QStringLiteral(".txt");
        if (extension == QLatin1String(".xml"))
            return stem + QStringLiteral(".txt");
    }
    return fileName;
}

} // namespace velmar::sysinfo
