#pragma once
// TMSystemInfo: the one object through which the system-information windows
// reach what this machine is made of. It owns one probe per area (machine,
// operating system, CPU, memory, display, monitor, power, media, network,
// devices, storage, USB, engines, disk, printers, software, startup, processes),
// and Refresh re-reads them all from the Linux kernel's files (/proc, /sys) and
// the system's own files (/etc/os-release, /var/lib/dpkg/status ...) under its
// root folder. Every probe tolerates missing files: its values stay empty or 0.
// Nothing read is ever run as a command.

#include "sysinfo/device_names.h"
#include "sysinfo/edid.h"
#include "sysinfo/probe_root.h"
#include "sysinfo/smbios.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>

struct ifaddrs;

namespace velmar::sysinfo {

// ---- Machine ---------------------------------------------------------------------
struct BiosInfo {
    QString copyright, name, date, extendedInfo;
};

struct MachineInfo {
    QString name;         // host name
    QString computer;     // the computer's name (host name)
    QString user;
    bool userIsAdministrator = false;
    QDateTime lastBoot;
    qint64 systemUpTime = 0;   // seconds
    bool numLock = false, capsLock = false, scrollLock = false;
    BiosInfo bios;
    SmbiosInfo smbios;
};

// ---- Operating system --------------------------------------------------------------
struct TimeZoneInfo {
    QTimeZone zone;   // the zone, whose names nameTimeZone() gives
    QString displayName, standardName, daylightName;
    QDateTime standardStart, daylightStart;
    int standardBias = 0, daylightBias = 0;   // minutes
};

struct OsInfo {
    QString name;          // os-release NAME: "Debian GNU/Linux"
    QString edition;       // os-release VERSION: "12 (bookworm)"
    QString prettyName;    // os-release PRETTY_NAME
    QString productId;     // os-release ID and VERSION_ID
    QString kernelRelease; // "6.1.0-31-amd64"
    QString kernelVersion; // "#1 SMP PREEMPT_DYNAMIC Debian 6.1.128-1 (2025-02-07)"
    int majorVersion = 0, minorVersion = 0, buildNumber = 0;
    QString registeredUser, registeredOrg;
    QStringList environment;   // name=value
    QStringList folders;       // name=value
    TimeZoneInfo timeZone;
    // Internet: the desktop's handlers of web and mail links (their names), the
    // proxies of the environment ("http_proxy=host:port", without user names and
    // passwords) and the kind of connection ("LAN" with a default route, else "None").
    QString defaultBrowser, defaultMailClient;
    QStringList proxyServer;
    QString connectionType = QStringLiteral("None");
};

// ---- CPU ---------------------------------------------------------------------------
struct CpuCache {
    int level1 = 0, level1Data = 0, level1Instruction = 0, level2 = 0, level3 = 0;   // KB
    QStringList descriptions;   // "caption, text"
};

struct CpuPackage {
    int physicalId = 0;
    QString vendor, friendlyName;
    int frequency = 0;   // MHz
    int logicalCount = 0;
};

struct CpuInfo {
    int count = 0;          // physical packages
    int logicalCount = 0;   // logical processors
    QString vendor;         // "GenuineIntel"
    int vendorIndex = 0;    // 1 Intel ... 10 NSC, 0 unknown
    QString friendlyName, nameString, codeName, serialNumber;
    int frequency = 0;      // MHz
    int family = 0, model = 0, stepping = 0, extendedFamily = 0, extendedModel = 0, brand = 0;
    QStringList features;   // "name=0/1"
    bool hasSerialNumberFeature = false;
    CpuCache cache;
    QList<CpuPackage> packages;
};

// ---- Memory ------------------------------------------------------------------------
struct MemoryInfo {
    quint64 minAppAddress = 0, maxAppAddress = 0;
    quint64 allocGranularity = 0, pageSize = 0;
    quint64 physicalTotal = 0, physicalFree = 0;
    quint64 pageFileTotal = 0, pageFileFree = 0;
    quint64 virtualTotal = 0, virtualFree = 0;
    int memoryLoad = 0;   // percent
};

// ---- Display and monitors ------------------------------------------------------------
// Every figure is 0 where the system does not give it; the pages then show "n/a".
struct DisplayInfo {
    QString adapter, chipset, dac, biosString, biosVersion, biosDate;
    QString technology;   // "Raster Display", or "No display" when there is none
    qint64 memory = 0;   // bytes
    int horzRes = 0, vertRes = 0, colorDepth = 0;
    int horzSize = 0, vertSize = 0;   // mm
    int pixelWidth = 0, pixelHeight = 0, pixelDiagonal = 0;
    int fontResolution = 0;        // dpi
    int verticalRefreshRate = 0;   // Hz
    QString driverVersion;         // the version the display driver's module reports
    QStringList modes;
};

// What the windowing system tells of the screen the program's windows stand on.
// A figure it does not give stays 0 (a virtual X server has neither a physical
// size nor a refresh rate); `present` is false when the program runs without a
// display at all.
struct ScreenFacts {
    bool present = false;
    int width = 0, height = 0, depth = 0;   // pixels, bits per pixel
    int widthMm = 0, heightMm = 0;
    int refreshRate = 0;                    // Hz, of the mode in use
    int fontResolution = 0;                 // dpi the desktop sets for fonts (Xft.dpi)
};

// The display's figures as the pages show them, "n/a" for one the system does
// not give: "%d B (%d MB)"; "%d x %d - %dbit" (`bitSeparator` between the depth
// and "bit"); "(%d x %d) mm"; "%d dpi"; "%d Hz"; a plain number.
QString notKnownText();
QString displayMemoryText(const DisplayInfo &d);
QString displayResolutionText(const DisplayInfo &d, const QString &bitSeparator);
QString displaySizeText(const DisplayInfo &d);
QString displayFontResolutionText(const DisplayInfo &d);
QString displayRefreshRateText(const DisplayInfo &d);
QString displayNumberText(int value);
// A monitor's size from its EDID, "(%d x %d) cm"; "n/a" for a projector or any
// monitor whose EDID leaves the size undefined (0).
QString monitorSizeText(const EdidInfo &e);

struct MonitorRecord {
    QString deviceName;   // connector: "card0-HDMI-A-1"
    EdidInfo edid;
};

// ---- Power -------------------------------------------------------------------------
struct ApmInfo {
    QString acPowerStatus = QStringLiteral("Unknown");
    QString batteryChargeStatus = QStringLiteral("Unknown");
    int batteryLifePercent = 255;   // 255: unknown
    qint64 batteryLifeTime = -1, batteryLifeFullTime = -1;   // seconds, -1 unknown
};

// ---- Media -------------------------------------------------------------------------
struct MediaInfo {
    QStringList devices, waveIn, waveOut, midiIn, midiOut, aux, mixer;
    int soundCardIndex = -1, gamePortIndex = -1;
};

// ---- Network -----------------------------------------------------------------------
struct TcpIpAdapter {
    QString name, address;
    int type = 0;   // 0 Other, 1 Ethernet, 2 Token Ring, 3 FDDI, 4 PPP, 5 Loopback, 6 Slip
    QStringList ipAddresses, ipMasks, gateways, dhcpServers, primaryWins, secondaryWins;
    bool dhcp = false, wins = false;
};

struct NetworkInfo {
    QStringList physicalAdapters, virtualAdapters, macAddresses, ipAddresses;
    QStringList protocols, clients, services;
    QString hostName, domainName, primaryDnsSuffix;
    int nodeType = 0;
    bool enableProxy = false, enableRouting = false, enableDns = false;
    QStringList dnsServers, dnsSuffixes;
    QList<TcpIpAdapter> adapters;
};

QString adapterTypeName(int type);

// ---- Devices -----------------------------------------------------------------------
struct DeviceResource {
    int kind = 0;   // 1 port range, 2 interrupt, 3 memory range, 4 DMA channel
    quint64 start = 0;
    quint32 length = 0;
    int interrupt = 0, dmaChannel = 0;
};

struct DeviceRecord {
    QString name, description, location, hardwareId;
    QString friendlyName, manufacturer, className, classDescription;
    QString driverDate, driverVersion, driverProvider, service;
    QString resourceKey;   // the sysfs folder the resources come from; empty: none
    int busNumber = -1, deviceNumber = 0, functionNumber = 0;
    int vendorId = 0, deviceId = 0, revision = 0;
    quint32 subsystemId = 0;
    QList<DeviceResource> resources;
};

// ---- Storage -----------------------------------------------------------------------
struct Partition {
    QString kind;        // Primary, Extended, Logical
    QString fileSystem;
    quint64 length = 0;  // bytes
};

struct StorageDevice {
    QString kernelName;  // "sda"
    QString model, revision, serialNumber;
    quint64 capacity = 0;
    quint64 cylinders = 0;
    int heads = 0, sectorsPerTrack = 0, bytesPerSector = 0;
    bool removable = false;
    QString mediaType;   // "Fixed hard disk media", "Removable media"
    QList<Partition> partitions;
};

// ---- USB ---------------------------------------------------------------------------
enum UsbKind {
    UsbReserved = 0, UsbAudio, UsbCommunications, UsbHid, UsbMonitor, UsbPhysical, UsbPower,
    UsbPrinter, UsbStorage, UsbRootHub, UsbVendorSpecific, UsbExternalHub, UsbHostController,
    UsbError, UsbUnknown
};
QString usbKindName(int kind);
bool isUsbDeviceKind(int kind);
QString usbConnectionStatusName(int status);

struct UsbNode {
    int kind = UsbUnknown;
    int parent = -1;           // index of the parent node, -1 none
    int port = 0;              // port number; a host controller's number
    int connectionStatus = 0;  // 0 no device connected, 1 connected, 2..5 failures
    int vendorId = 0, productId = 0;
    QString product, manufacturer, serialNumber;
    int power = 0;             // mA
    int specMajor = 0, specMinor = 0;
};

// ---- Engines ----------------------------------------------------------------------
struct EnginesInfo {
    QString odbc, bde, dao, ado, openGL, ie, net;
    QString directXVersion, aspiVersion;
};

// ---- Disk (mounted file systems) --------------------------------------------------
struct DiskVolume {
    QString device, mountPoint, fileSystem;
    QString volumeLabel;   // from /dev/disk/by-label; empty when the volume has none
    quint64 capacity = 0, freeSpace = 0;
    quint64 bytesPerSector = 0, sectorsPerCluster = 0, freeClusters = 0, totalClusters = 0;
    quint64 nameMax = 0;        // longest file name the volume takes
    QStringList mountOptions;   // as /proc/mounts lists them
    bool readOnly = false;
};

// The volume's properties in the order of the Drives page's list: "Case Is
// Preserved", "Case Sensitive", "Unicode stored On Disk", "Persistent Acls",
// "File Compression", "Volume Is Compressed", "Long Filenames", "Encrypted File
// System Support", "Object IDs Support", "Reparse Points Support", "Sparse Files
// Support", "Disk Quotas Support"; each as its file system and mount options make it.
QList<std::pair<QString, bool>> volumeProperties(const DiskVolume &volume);

// ---- Printers, software, startup, processes --------------------------------------
struct PrintersInfo {
    QStringList names, ports;
    int defaultIndex = -1;
};

struct SoftwareProduct {
    QString name, version, uninstall;
};

struct StartupEntry {
    QString name, location, commandLine;
    int tab = 0;   // 0 startup folders, 1 registry, 2 INI files, 3 browser helper objects
};

struct ProcessRecord {
    QString name;
    qint64 pid = 0;
    qint64 cpuSeconds = 0;
    qint64 workingSet = 0;   // bytes resident in memory
    int threads = 0;
};

// Where a probe's extra facts come from, beyond the files under the root.
struct ProbeOptions {
    // Interface name -> its "address/prefix" texts. Default (live machine):
    // the system's interface list; a test gives its own.
    std::function<QMap<QString, QStringList>()> interfaceAddresses;
    QString userName;              // default: $USER / the password entry
    bool userIsAdministrator = false;
    QString homeFolder;            // default: $HOME
    QDateTime now;                 // default: the current time
    // PCI names for device names ("V\t8086\tIntel..." lines, as PCIDEVS.TXT).
    NameList pciNames;
    // The screen the windows stand on. Default: none (no display).
    std::function<ScreenFacts()> screen;
};

class SystemInfo {
public:
    SystemInfo() = default;

    // The version text of the component and its copyright notice.
    static QString componentVersion();
    static QString copyrightNotice();
    QString about() const;   // "_About"

    // What a refresh reads: every probe, or the parts that the tree's pages
    // show, leaving the installed software, the processes and the time zone's
    // names (the overview's and the report's alone, and the slowest to read) to
    // readRest().
    enum class Parts { All, TreePages };
    // Re-reads every probe from the files under `root` (or those of `parts`).
    void refresh(const ProbeRoot &root, const ProbeOptions &options = {}, Parts parts = Parts::All);
    // Re-reads every probe from the same root with the same options.
    void refresh();
    // Reads the parts that the last refresh left out, if any.
    void readRest();
    // Whether the last refresh left parts to readRest().
    bool hasRest() const { return m_rest != 0; }
    // Re-reads the memory figures only (the load labels' sampling).
    void refreshMemory();
    const ProbeRoot &root() const { return m_root; }

    MachineInfo machine;
    OsInfo os;
    CpuInfo cpu;
    MemoryInfo memory;
    DisplayInfo display;
    QList<MonitorRecord> monitors;
    ApmInfo apm;
    MediaInfo media;
    NetworkInfo network;
    QList<DeviceRecord> devices;
    QList<StorageDevice> storage;
    QList<UsbNode> usb;
    EnginesInfo engines;
    QList<DiskVolume> disks;
    PrintersInfo printers;
    QList<SoftwareProduct> software;
    QList<StartupEntry> startup;
    QList<ProcessRecord> processes;

    // The operating-system text of the status bar and the machine page.
    QString osText() const;
    // The short name of the processor maker (Intel, AMD ...) by vendor index; empty when unknown.
    QString cpuVendorShortName() const;

    // The re-reads that the overview pages do on their own.
    void refreshStorage();
    void refreshUsb();
    void refreshProcesses();

private:
    void refreshFrom(const ProbeRoot &root, const ProbeOptions &options, Parts parts);

    ProbeRoot m_root;
    ProbeOptions m_options;
    // The parts left to readRest().
    enum Rest : quint8 { RestSoftware = 1, RestProcesses = 2, RestZoneNames = 4 };
    quint8 m_rest = 0;
};

// ---- The probes, one function each (system_probes.cpp, device_probes.cpp) ----------
MachineInfo readMachine(const ProbeRoot &root, const ProbeOptions &options);
// With `zoneNames` false the time zone's standard and daylight names are left
// empty, for nameTimeZone() to give.
OsInfo readOs(const ProbeRoot &root, const ProbeOptions &options, bool zoneNames = true);
// Gives the time zone its standard and daylight names (the system's names of
// them, in its language).
void nameTimeZone(TimeZoneInfo &tz);
CpuInfo readCpu(const ProbeRoot &root);
MemoryInfo readMemory(const ProbeRoot &root);
QList<MonitorRecord> readMonitors(const ProbeRoot &root);
// The screen's figures where it gives them, else the kernel's (the connected
// monitors' modes and EDID, the frame buffer's depth).
DisplayInfo readDisplay(const ProbeRoot &root, const QList<DeviceRecord> &devices,
                        const QList<MonitorRecord> &monitors, const ScreenFacts &screen = {});
ApmInfo readApm(const ProbeRoot &root);
MediaInfo readMedia(const ProbeRoot &root);
NetworkInfo readNetwork(const ProbeRoot &root, const ProbeOptions &options);
// Interface name -> its "address/mask" texts, IPv4 and IPv6, in the order of the
// system's interface list (getifaddrs); other address families are left out.
QMap<QString, QStringList> interfaceAddressesOf(const ::ifaddrs *list);
QList<DeviceRecord> readDevices(const ProbeRoot &root, const ProbeOptions &options);
QList<StorageDevice> readStorage(const ProbeRoot &root);
QList<UsbNode> readUsb(const ProbeRoot &root);
QList<DiskVolume> readDisks(const ProbeRoot &root);
PrintersInfo readPrinters(const ProbeRoot &root);
QList<SoftwareProduct> readSoftware(const ProbeRoot &root);
QList<StartupEntry> readStartup(const ProbeRoot &root, const ProbeOptions &options);
QList<ProcessRecord> readProcesses(const ProbeRoot &root);

// CPU load between two /proc/stat samples, in percent (0 when they do not differ).
struct CpuTimes {
    quint64 busy = 0, total = 0;
};
CpuTimes readCpuTimes(const ProbeRoot &root);
int cpuLoadPercent(const CpuTimes &before, const CpuTimes &after);

// Durations: the long form "2 days, 3 hours, 0 minutes, 5 seconds" (from the
// largest non-zero unit down to seconds) and the short form "hh:mm:ss" (hours of the day).
QString durationLong(qint64 seconds);
QString durationShort(qint64 seconds);

inline constexpr int MaxDevices = 4096;
inline constexpr int MaxProcesses = 32768;
inline constexpr int MaxSoftware = 100000;
inline constexpr int MaxUsbNodes = 1024;

} // namespace velmar::sysinfo
