// The probes of the network, the disks, the printers, the installed software,
// the startup entries and the processes.

#include "sysinfo/system_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <sys/statvfs.h>

namespace velmar::sysinfo {

// ---- Network -----------------------------------------------------------------------
QString adapterTypeName(int type)
{
    static const char *const names[] = {"Other", "Ethernet", "Token Ring", "FDDI", "PPP", "Loopback", "Slip"};
    // The bound goes with the seven names above, whose order is that of the numbers adapterType
    // returns; change all three together.
    if (type < 0 || type > 6)
        return unknownCode(type);
    return QString::fromLatin1(names[type]);
}

QMap<QString, QStringList> interfaceAddressesOf(const ::ifaddrs *list)
{
    QMap<QString, QStringList> out;
    int count = 0;
    for (const ifaddrs *a = list; a && count < 4096; a = a->ifa_next, ++count) {
        // An interface without an address has a null ifa_addr, which must be sorted out before the
        // family is read.
        if (!a->ifa_addr || !a->ifa_name)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        char mask[INET6_ADDRSTRLEN] = {};
        // The family tells which structure the address really is, so it is checked before either
        // cast.
        const int family = a->ifa_addr->sa_family;
        if (family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(a->ifa_addr)->sin_addr, text, sizeof text);
            // Without a netmask the text after the slash stays empty, and readNetwork then stores
            // an empty mask beside the address.
            if (a->ifa_netmask)
                inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(a->ifa_netmask)->sin_addr, mask, sizeof mask);
        } else if (family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(a->ifa_addr)->sin6_addr, text, sizeof text);
            if (a->ifa_netmask)
                inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(a->ifa_netmask)->sin6_addr, mask, sizeof mask);
        } else {
            continue;
        }
        out[QString::fromLocal8Bit(a->ifa_name)] << QString::fromLatin1(text) + QLatin1Char('/') + QString::fromLatin1(mask);
    }
    return out;
}

namespace {

QMap<QString, QStringList> liveInterfaceAddresses()
{
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    // The texts are copied into Qt strings before the list is freed, so the result does not point
    // into it.
    const QMap<QString, QStringList> out = interfaceAddressesOf(list);
    freeifaddrs(list);
    return out;
}

int adapterType(const ProbeRoot &root, const QString &dir)
{
    // The numbers are the kernel's hardware types. A missing file reads as 0 and so ends as type
    // 0, "Other".
    switch (root.readInt(dir + QStringLiteral("type"))) {
    case 1: return 1;       // Ethernet (also wireless)
    case 772: return 5;     // loopback
    case 512: return 4;     // PPP
    case 256: return 6;     // SLIP
    case 800: return 2;     // token ring
    case 774: return 3;     // FDDI
    default: return 0;
    }
}

QString hexIpLittleEndian(const QString &hex)
{
    bool ok = false;
    const quint32 v = hex.toUInt(&ok, 16);
    if (!ok)
        return {};
    return QStringLiteral("%1.%2.%3.%4").arg(v & 0xFF).arg((v >> 8) & 0xFF).arg((v >> 16) & 0xFF).arg(v >> 24);
}

} // namespace

// Joins several sources by interface name: the addresses from the system or the options, the
// gateways from the route table, and the type and hardware address from sysfs. Names and DNS
// settings follow from their own files. A source that cannot be read leaves its fields empty.
NetworkInfo readNetwork(const ProbeRoot &root, const ProbeOptions &options)
{
    NetworkInfo n;
    // A supplied function comes first. Without one, only the live root asks the system, so a
    // reading of another folder does not mix in the addresses of the machine it runs on.
    const QMap<QString, QStringList> addresses = options.interfaceAddresses
        ? options.interfaceAddresses()
        : (root.isLive() ? liveInterfaceAddresses() : QMap<QString, QStringList>{});
    // Default gateways per interface.
    QMap<QString, QStringList> gateways;
    const QStringList routes = root.readLines(QStringLiteral("/proc/net/route"), 4096, 512 * 1024);
    for (int i = 1; i < routes.size(); ++i) {
        const QStringList f = routes[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // The columns used are interface, destination and gateway. Destination zero marks a
        // default route; a gateway of zero means the route leads straight out of the interface and
        // names no router.
        if (f.size() >= 3 && f[1] == QLatin1String("00000000") && f[2] != QLatin1String("00000000"))
            gateways[f[0]] << hexIpLittleEndian(f[2]);
    }
    QStringList physical, virtualOnes;
    const QString base = QStringLiteral("/sys/class/net/");
    for (const QString &name : root.list(base, 1024)) {
        // An interface with hardware behind it has a "device" entry; bridges, tunnels and loopback
        // have none.
        if (root.exists(base + name + QStringLiteral("/device")))
            physical << name;
        else
            virtualOnes << name;
    }
    // Physical interfaces go first, so the lists filled in this loop start with them.
    for (const QString &name : physical + virtualOnes) {
        const QString dir = base + name + QLatin1Char('/');
        TcpIpAdapter a;
        a.name = name;
        a.address = root.readLine(dir + QStringLiteral("address")).toUpper();
        a.type = adapterType(root, dir);
        // Takes apart the "address/mask" texts of interfaceAddressesOf. The two lists grow
        // together, so the mask of address i is at index i.
        for (const QString &entry : addresses.value(name)) {
            a.ipAddresses << entry.section(QLatin1Char('/'), 0, 0);
            a.ipMasks << entry.section(QLatin1Char('/'), 1, 1);
        }
        a.gateways = gateways.value(name);
        // These two lists get one item for each interface, loopback included, even when it is
        // empty. They therefore run in step with each other and with the physical names followed
        // by the virtual ones.
        n.macAddresses << a.address;
        n.ipAddresses << a.ipAddresses.join(QLatin1Char(','));
        // Loopback is left out of the adapters only, so an index into `adapters` may not fit the
        // lists above.
        if (a.type != 5)
            n.adapters << a;
    }
    n.physicalAdapters = physical;
    n.virtualAdapters = virtualOnes;
    const QStringList protocols = root.readLines(QStringLiteral("/proc/net/protocols"), 256, 64 * 1024);
    for (int i = 1; i < protocols.size(); ++i) {
        const QString p = protocols[i].section(QLatin1Char(' '), 0, 0).trimmed();
        if (!p.isEmpty())
            n.protocols << p;
    }
    n.hostName = root.readLine(QStringLiteral("/proc/sys/kernel/hostname"));
    const QString domain = root.readLine(QStringLiteral("/proc/sys/kernel/domainname"));
    // The kernel reports "(none)" when no domain is set; the name then stays empty and a "domain"
    // line below may fill it.
    if (domain != QLatin1String("(none)"))
        n.domainName = domain;
    const QStringList resolv = root.readLines(QStringLiteral("/etc/resolv.conf"), 1000, 64 * 1024);
    for (const QString &line : resolv) {
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() < 2)
            continue;
        // Name servers and search suffixes add up over the file in their order. A "domain" line
        // counts only while no domain is known, so the kernel's name has precedence.
        if (f[0] == QLatin1String("nameserver"))
            n.dnsServers << f[1];
        else if (f[0] == QLatin1String("search"))
            n.dnsSuffixes << f.mid(1);
        else if (f[0] == QLatin1String("domain") && n.domainName.isEmpty())
            n.domainName = f[1];
    }
    // value(0) gives an empty string when there are no suffixes.
    n.primaryDnsSuffix = n.dnsSuffixes.value(0);
    n.enableDns = !n.dnsServers.isEmpty();
    n.enableRouting = root.readInt(QStringLiteral("/proc/sys/net/ipv4/ip_forward")) == 1;
    return n;
}

// ---- Disks --------------------------------------------------------------------------
QList<std::pair<QString, bool>> volumeProperties(const DiskVolume &v)
{
    // What the kinds of file system can do on this system, after their
    // documentation; the mount options say what is switched on.
    const QString fs = v.fileSystem;
    auto among = [&fs](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&fs](const char *n) { return fs == QLatin1String(n); });
    };
    auto option = [&v](auto accept) { return std::any_of(v.mountOptions.begin(), v.mountOptions.end(), accept); };
    const bool windowsNames = among({"vfat", "msdos", "exfat", "hfsplus", "cifs", "smb3"});
    const bool ntfs = among({"ntfs", "ntfs3"});
    // An ACL option among the mount options is enough for any file system. The five kinds listed
    // count as having ACLs without it, unless "noacl" is set.
    const bool acl = option([](const QString &o) { return o == QLatin1String("acl") || o == QLatin1String("posixacl"); })
                     || (among({"ext4", "xfs", "btrfs", "tmpfs", "f2fs"})
                         && !option([](const QString &o) { return o == QLatin1String("noacl"); }));
    // The first three kinds are compressed as a whole; elsewhere an option such as "compress=zstd"
    // or "compress-force" tells it.
    const bool compressed = among({"squashfs", "erofs", "cramfs"})
                            || option([](const QString &o) { return o.startsWith(QLatin1String("compress")); });
    // Matches options such as "usrquota" and "grpquota" but not "noquota", which also contains the
    // word.
    const bool quota = option([](const QString &o) {
        return o.contains(QLatin1String("quota")) && !o.startsWith(QLatin1String("no"));
    });
    // A name limit of 12 is what an 8.3 name needs (8 + 1 + 3), so only a larger one counts as
    // long. The limit comes from readDisks.
    return {
        {QStringLiteral("Case Is Preserved"), fs != QLatin1String("msdos")},
        {QStringLiteral("Case Sensitive"), !windowsNames},
        {QStringLiteral("Unicode stored On Disk"), among({"vfat", "exfat", "hfsplus", "udf", "ntfs", "ntfs3"})},
        {QStringLiteral("Persistent Acls"), acl},
        {QStringLiteral("File Compression"), among({"btrfs", "f2fs", "zfs"})},
        {QStringLiteral("Volume Is Compressed"), compressed},
        {QStringLiteral("Long Filenames"), v.nameMax > 12},
        {QStringLiteral("Encrypted File System Support"), among({"ext4", "f2fs", "ubifs", "ecryptfs"})},
        {QStringLiteral("Object IDs Support"), ntfs},
        {QStringLiteral("Reparse Points Support"), ntfs},
        {QStringLiteral("Sparse Files Support"),
         among({"ext2", "ext3", "ext4", "xfs", "btrfs", "tmpfs", "f2fs", "zfs", "jfs", "ntfs", "ntfs3"})},
        {QStringLiteral("Disk Quotas Support"), quota},
    };
}

namespace {

// The logical sector size of the block device behind a volume ("/dev/sda1",
// "/dev/mapper/x"): the queue of the device itself, or of the disk that holds
// the partition; 512 when the kernel's files do not tell.
quint64 logicalSectorSize(const ProbeRoot &root, const QString &device)
{
    // The sysfs folders carry the kernel's names, so a link such as "/dev/mapper/x" is resolved to
    // "dm-0" first. When the device does not resolve, the last part of its own name is tried.
    QString name = QFileInfo(root.linkTarget(device)).fileName();
    if (name.isEmpty())
        name = QFileInfo(device).fileName();
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        return 512;
    const QString dir = QStringLiteral("/sys/class/block/") + name;
    // A whole disk has its own queue folder, a partition does not. The entry in /sys/class/block
    // is a link into the disk's folder, so ".." after "sda1" leads to "sda" and its queue.
    for (const QString &queue : {dir + QStringLiteral("/queue/logical_block_size"),
                                 dir + QStringLiteral("/../queue/logical_block_size")}) {
        // A missing file reads as 0 and fails the check, which moves on to the next path. For 4096
        // the bit test is 4096 & 4095 = 0, so it passes; 1000 does not.
        const qint64 size = root.readInt(queue);
        // A sector is a power of two from 512 bytes on.
        if (size >= 512 && size <= (1 << 20) && (size & (size - 1)) == 0)
            return static_cast<quint64>(size);
    }
    return 512;
}

} // namespace

// Builds the table of labels first, then goes through the mounted volumes and asks the system for
// the size of each. The mount point is looked up below the root folder, as all other paths are.
QList<DiskVolume> readDisks(const ProbeRoot &root)
{
    // Volume labels: the links of /dev/disk/by-label name the devices; a label's
    // blanks and other special characters stand there as "\xNN".
    QMap<QString, QString> labels;
    for (const QString &name : root.list(QStringLiteral("/dev/disk/by-label"), 256)) {
        const QString device = root.linkTarget(QStringLiteral("/dev/disk/by-label/") + name);
        if (device.isEmpty())
            continue;
        // Decoded as bytes and turned into text at the end, because one UTF-8 character may be
        // spread over several escapes, as in "\xc3\xa9".
        QByteArray label;
        const QByteArray raw = name.toUtf8();
        for (qsizetype i = 0; i < raw.size(); ++i) {
            bool ok = false;
            const int code = i + 3 < raw.size() && raw[i] == '\\' && raw[i + 1] == 'x' ? raw.mid(i + 2, 2).toInt(&ok, 16) : 0;
            if (ok) {
                label += char(code);
                // Skips three of the four characters of an escape; the loop's own step takes the
                // fourth. In "My\x20Disk" the index goes from 2 to 5 and then on to "D" at 6.
                i += 3;
            } else {
                label += raw[i];
            }
        }
        labels.insert(device, QString::fromUtf8(label));
    }
    QList<DiskVolume> out;
    const QStringList mounts = root.readLines(QStringLiteral("/proc/mounts"), 4096, 1 << 20);
    for (const QString &line : mounts) {
        const QStringList f = line.split(QLatin1Char(' '));
        // Only sources below /dev/ are volumes here, which leaves out proc, sysfs, tmpfs and
        // network mounts.
        if (f.size() < 4 || !f[0].startsWith(QLatin1String("/dev/")))
            continue;
        DiskVolume v;
        v.device = f[0];
        // Blanks separate the fields of this file, so the kernel writes a blank within a path as
        // "\040".
        v.mountPoint = QString(f[1]).replace(QLatin1String("\\040"), QLatin1String(" "));
        v.fileSystem = f[2];
        v.mountOptions = f[3].split(QLatin1Char(','));
        // Compares whole options, so "errors=remount-ro" does not make a volume read-only.
        v.readOnly = v.mountOptions.contains(QStringLiteral("ro"));
        v.volumeLabel = labels.value(v.device);
        // The labels are keyed by resolved device paths, so a device mounted under a link's name
        // needs a second lookup. It is skipped when there are no labels at all.
        if (v.volumeLabel.isEmpty() && !labels.isEmpty())   // "/dev/mapper/x" stands for "/dev/dm-0"
            v.volumeLabel = labels.value(root.linkTarget(v.device));
        struct statvfs s {};
        const QByteArray path = QFile::encodeName(root.path(v.mountPoint));
        // When the call fails the volume is still listed, only without its sizes.
        if (statvfs(path.constData(), &s) == 0 && s.f_frsize > 0) {
            // Block counts are in units of f_frsize. The cast comes before the multiplication so
            // that it is done in 64 bits even where the system's types are narrower.
            v.capacity = static_cast<quint64>(s.f_blocks) * s.f_frsize;
            // f_bavail leaves out the blocks reserved for the administrator, so capacity minus
            // free space can be more than the files take up.
            v.freeSpace = static_cast<quint64>(s.f_bavail) * s.f_frsize;
            v.bytesPerSector = logicalSectorSize(root, v.device);
            // A sector larger than the cluster would make the division below give 0. With
            // 1024-byte clusters and a sector size of 4096 it falls back to 512, which gives 2
            // sectors; the usual 4096 and 512 give 8.
            if (v.bytesPerSector > s.f_frsize)
                v.bytesPerSector = 512;
            v.sectorsPerCluster = s.f_frsize / v.bytesPerSector;
            v.freeClusters = s.f_bavail;
            v.totalClusters = s.f_blocks;
            v.nameMax = s.f_namemax;
        }
        out << v;
        if (out.size() >= 256)
            break;
    }
    return out;
}

// ---- Printers -----------------------------------------------------------------------
PrintersInfo readPrinters(const ProbeRoot &root)
{
    PrintersInfo p;
    const QStringList lines = root.readLines(QStringLiteral("/etc/cups/printers.conf"), 20000, 1 << 20);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const bool isDefault = line.startsWith(QLatin1String("<DefaultPrinter "));
        if (line.startsWith(QLatin1String("<Printer ")) || isDefault) {
            // Everything after the first blank is the name, with the closing bracket cut off:
            // "<Printer Office>" gives "Office".
            QString name = line.section(QLatin1Char(' '), 1);
            name.chop(name.endsWith(QLatin1Char('>')) ? 1 : 0);
            // Set before the name is added, so the count so far is the index this printer is about
            // to get.
            if (isDefault)
                p.defaultIndex = static_cast<int>(p.names.size());
            p.names << name;
            // An empty port is added with each name to keep both lists the same length; a
            // DeviceURI line that follows fills it in.
            p.ports << QString();
            if (p.names.size() >= 1024)
                break;
        } else if (line.startsWith(QLatin1String("DeviceURI ")) && !p.ports.isEmpty()) {
            // 10 is the length of "DeviceURI " with its blank. The user name and password of the
            // address are dropped before it is stored.
            p.ports.last() = withoutCredentials(line.mid(10).trimmed());
        }
    }
    if (!p.names.isEmpty())
        return p;
    // The print server's own list is for the administrator only; the printcap
    // file it writes for everyone names the same queues ("name|description:..."),
    // without their device addresses.
    for (const QString &raw : root.readLines(QStringLiteral("/etc/printcap"), 20000, 1 << 20)) {
        if (raw.isEmpty() || raw[0].isSpace() || raw.startsWith(QLatin1Char('#')) || raw.startsWith(QLatin1Char(':'))
            || raw.startsWith(QLatin1Char('|')))
            continue;
        // The name ends at the first colon or bar: "Office|Laser printer:rm=host" gives "Office".
        const QString name = raw.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('|'), 0, 0).trimmed();
        // A queue already in the list is not added again. No default printer is set on this way.
        if (name.isEmpty() || p.names.contains(name))
            continue;
        p.names << name;
        p.ports << QString();
        if (p.names.size() >= 1024)
            break;
    }
    return p;
}

// ---- Software ------------------------------------------------------------------------
QList<SoftwareProduct> readSoftware(const ProbeRoot &root)
{
    QList<SoftwareProduct> out;
    // The package database is far larger than the small files of the other probes, hence a limit
    // of 128 MiB. It is gone through as bytes, and only the names and versions kept are turned
    // into text.
    const QByteArray bytes = root.readBytes(QStringLiteral("/var/lib/dpkg/status"), 128 << 20);
    QString name, version;
    bool installed = false;
    // Ends one package's block: stores it if it has a name and is installed, and clears the three
    // variables in any case so nothing carries over into the next block.
    auto flush = [&] {
        if (!name.isEmpty() && installed && out.size() < MaxSoftware)
            out << SoftwareProduct{name, version, QString()};
        name.clear();
        version.clear();
        installed = false;
    };
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        // A last line without a line break runs to the end of the bytes.
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(pos, end - pos);
        pos = end + 1;
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith("Package: ")) {
            name = QString::fromUtf8(line.mid(9)).trimmed();
        } else if (line.startsWith("Version: ")) {
            version = QString::fromUtf8(line.mid(9)).trimmed();
        } else if (line.startsWith("Status: ")) {
            // The state is the last word, as in "install ok installed". The blank in front of the
            // compared word keeps "not-installed" and "half-installed" out.
            installed = line.trimmed().endsWith(" installed");
        }
    }
    // The last block may end without an empty line. If it had one, the name is already cleared and
    // nothing is added twice.
    flush();
    return out;
}

// ---- Startup --------------------------------------------------------------------------
QList<StartupEntry> readStartup(const ProbeRoot &root, const ProbeOptions &options)
{
    QList<StartupEntry> out;
    QString home = options.homeFolder;
    // The user's own home folder is used only on the live root; with another root it has to come
    // from the options, or the user's entries are left out.
    if (home.isEmpty() && root.isLive())
        home = QDir::homePath();
    QStringList folders;
    if (!home.isEmpty())
        folders << home + QStringLiteral("/.config/autostart");
    // The system's folder must come after the user's, because the first file of a name wins.
    folders << QStringLiteral("/etc/xdg/autostart");
    // As the desktop's autostart rules have it: a file of the user's hides the
    // system's file of the same name, and an entry marked Hidden does not start.
    QSet<QString> seen;
    for (const QString &folder : folders) {
        for (const QString &file : root.list(folder, 1024)) {
            if (!file.endsWith(QLatin1String(".desktop")) || seen.contains(file))
                continue;
            // Noted before the file is read, so a user's entry marked Hidden also keeps the
            // system's entry of that name from being listed.
            seen.insert(file);
            const QStringList lines = root.readLines(folder + QLatin1Char('/') + file, 2000, 64 * 1024);
            StartupEntry e;
            bool inEntry = false, hidden = false;
            for (const QString &line : lines) {
                // Other groups of the file, such as those of additional actions, have Name and
                // Exec lines of their own, which must not replace the main ones.
                if (line.startsWith(QLatin1Char('['))) {
                    inEntry = line.trimmed() == QLatin1String("[Desktop Entry]");
                    continue;
                }
                if (!inEntry)
                    continue;
                // Translated names such as "Name[de]=" do not match, since the equals sign must
                // follow directly.
                if (line.startsWith(QLatin1String("Name=")) && e.name.isEmpty())
                    e.name = line.mid(5).trimmed();
                else if (line.startsWith(QLatin1String("Exec=")))
                    e.commandLine = line.mid(5).trimmed();
                else if (line.startsWith(QLatin1String("Hidden=")))
                    hidden = line.mid(7).trimmed() == QLatin1String("true");
            }
            if (hidden)
                continue;
            if (e.name.isEmpty())
                e.name = file;
            e.location = folder;
            out << e;
        }
    }
    return out;
}

// ---- Processes ------------------------------------------------------------------------
QList<ProcessRecord> readProcesses(const ProbeRoot &root)
{
    QList<ProcessRecord> out;
    const long ticks = clockTicks();
    const long page = pageSizeBytes();
    // /proc also holds entries that are no processes; those whose names are not numbers are
    // skipped below. In natural order the lowest process numbers come first and are the ones kept
    // at the limit.
    for (const QString &entry : root.list(QStringLiteral("/proc"), 1 << 20)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QString dir = QStringLiteral("/proc/") + entry + QLatin1Char('/');
        // A process may end between the listing and this read. The text is then empty, no bracket
        // is found and the process is left out.
        const QString stat = root.readText(dir + QStringLiteral("stat"), 4096);
        const qsizetype open = stat.indexOf(QLatin1Char('('));
        // A process name may itself contain brackets and blanks, so it reaches to the last closing
        // one, and the fields are split only after it.
        const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            continue;
        ProcessRecord p;
        p.pid = pid;
        p.name = stat.mid(open + 1, close - open - 1);
        const QStringList f = stat.mid(close + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // f[0] is field 3 (state): utime is field 14, stime 15, num_threads 20, rss 24.
        if (f.size() > 21) {
            // Field n is at f[n - 3]. User and system time are added before the division: 250 and
            // 150 ticks at 100 per second give 4 seconds, and fractions are dropped.
            p.cpuSeconds = (f[11].toLongLong() + f[12].toLongLong()) / ticks;
            p.threads = f[17].toInt();
            p.workingSet = f[21].toLongLong() * page;
        }
        // The resident count of stat is only a rough one on recent kernels (6 to
        // 10 % low: the per-processor parts of the count are left out); VmRSS of
        // status and the resident pages of statm are the full count.
        const QStringList status = root.readLines(dir + QStringLiteral("status"), 100, 16 * 1024);
        if (!status.isEmpty()) {
            // The value is in kB: "5120 kB" gives 5120 * 1024 = 5242880 bytes.
            const QString rss = keyValue(status, QStringLiteral("VmRSS"));
            // Kernel threads have no memory of their own and no VmRSS line.
            p.workingSet = rss.isEmpty() ? 0 : rss.section(QLatin1Char(' '), 0, 0).toLongLong() * 1024;
        } else {
            const QStringList statm = root.readLine(dir + QStringLiteral("statm")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The second number of statm is the resident pages: 1280 pages of 4096 bytes are
            // 5242880 bytes. If this file cannot be read either, the rough value from stat stays.
            if (statm.size() >= 2)
                p.workingSet = statm[1].toLongLong() * page;
        }
        out << p;
        if (out.size() >= MaxProcesses)
            break;
    }
    return out;
}

} // namespace velmar::sysinfo
