// The probes of the machine, operating system, processor, memory, display,
// monitors, power and media (the network, disks, printers, software, startup
// entries and processes: resource_probes.cpp).

#include "sysinfo/system_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

#include <pwd.h>
#include <unistd.h>

namespace velmar::sysinfo {

namespace {

// Reads one "Key: 16384 kB" figure into `out` as bytes (16384 * 1024 = 16777216) and returns the
// raw text. The returned text is what lets readMemory() tell a missing key (empty) from a real
// zero, since `out` is 0 in both cases.
QString fromKb(const QStringList &lines, const QString &key, quint64 &out)
{
    const QString v = keyValue(lines, key);
    // The number is the part before the first blank, so the unit after it is dropped. An empty or
    // unreadable value converts to 0.
    out = v.section(QLatin1Char(' '), 0, 0).toULongLong() * 1024;
    return v;
}

// Trims the ends and turns each inner run of blanks into one, since processors may pad their model
// name. readCpu() keeps the raw text in `nameString` and uses this form for the friendly names.
QString collapseBlanks(const QString &text)
{
    return text.simplified();
}

// Pairs a flag, spelled exactly as the kernel lists it, with the text shown for it. readCpu()
// writes an entry for each pair whether or not the flag is set, so the table's order is also the
// order of `features`.
struct FeatureName {
    const char *flag;
    const char *name;
};

// The processor features shown, in this order, with the /proc/cpuinfo flag
// that reports each.
constexpr std::array<FeatureName, 46> Features{{
    {"fpu", "Built-In FPU"}, {"vme", "Virtual Mode Extensions"}, {"de", "Debugging Extensions"},
    {"pse", "Page Size Extensions"}, {"tsc", "Time Stamp Counter"},
    {"msr", "Model Specific Registers"}, {"pae", "Physical Address Extensions"},
    {"mce", "Machine Check Exception"}, {"cx8", "CMPXCHG8B Instruction"},
    {"apic", "On-chip APIC"}, {"sep", "Fast System Calls"},
    {"mtrr", "Memory Type Range Registers"}, {"pge", "Page Global Enable"},
    {"mca", "Machine Check Architecture"}, {"cmov", "Conditional Move Instruction"},
    {"pat", "Page Attribute Table"}, {"pse36", "36-bit Page Size Extensions"},
    {"pn", "Processor Serial Number"}, {"clflush", "CLFLUSH Instruction"},
    {"dts", "Debug Trace Store"}, {"acpi", "ACPI Thermal Monitor"}, {"mmx", "MMX Technology"},
    {"fxsr", "Fast Floating Point Save and Restore"}, {"sse", "SSE Extensions"},
    {"sse2", "SSE2 Extensions"}, {"ss", "Self Snoop"}, {"ht", "Hyper-Threading"},
    {"tm", "Thermal Monitor"}, {"pbe", "Pending Break Enable"}, {"pni", "SSE3 Extensions"},
    {"ssse3", "Supplemental SSE3 Extensions"}, {"sse4_1", "SSE4.1 Extensions"},
    {"sse4_2", "SSE4.2 Extensions"}, {"popcnt", "POPCNT Instruction"},
    {"aes", "AES Instructions"}, {"avx", "AVX Extensions"}, {"avx2", "AVX2 Extensions"},
    {"avx512f", "AVX-512 Foundation"}, {"fma", "Fused Multiply-Add"},
    {"lm", "64-bit Long Mode"}, {"nx", "No-Execute Page Protection"},
    {"syscall", "SYSCALL/SYSRET Instructions"}, {"3dnow", "3DNow! Instructions"},
    {"3dnowext", "Extended 3DNow! Instructions"}, {"vmx", "Intel Virtualization Technology"},
    {"svm", "AMD Secure Virtual Machine"},
}};

// Pairs the vendor_id text of the processor with the maker's short name.
struct VendorName {
    const char *id;
    const char *shortName;
};

// The position in this table is data: readCpu() stores position + 1 as `vendorIndex` and
// cpuVendorShortName() subtracts the 1 again. A new maker belongs at the end, because an entry put
// in between would renumber the ones after it.
constexpr std::array<VendorName, 10> Vendors{{
    {"GenuineIntel", "Intel"}, {"AuthenticAMD", "AMD"}, {"CyrixInstead", "Cyrix"},
    {"CentaurHauls", "IDT"}, {"NexGenDriven", "NexGen"}, {"UMC UMC UMC ", "UMC"},
    {"RiseRiseRise", "Rise"}, {"GenuineTMx86", "Transmeta"}, {"SiS SiS SiS ", "SiS"},
    {"Geode by NSC", "NSC"},
}};

// Turns a cache size from sysfs into KB by its suffix: "32K" gives 32, "8M" gives 8 * 1024 = 8192,
// and a plain "32768" counts as bytes and gives 32. Empty text takes the last path and gives 0.
int parseCacheSizeKb(const QString &text)
{
    QString t = text.trimmed();
    int factor = 1;
    if (t.endsWith(QLatin1Char('K'), Qt::CaseInsensitive)) {
        t.chop(1);
    } else if (t.endsWith(QLatin1Char('M'), Qt::CaseInsensitive)) {
        t.chop(1);
        factor = 1024;
    } else {
        // bytes
        return static_cast<int>(t.toLongLong() / 1024);
    }
    return t.toInt() * factor;
}

} // namespace

// ---- Durations ----------------------------------------------------------------------
QString durationLong(qint64 seconds)
{
    // A negative duration is shown as zero, so no part below can come out negative.
    if (seconds < 0)
        seconds = 0;
    // Splits the seconds into days, hours, minutes and seconds, with only the days unbounded. For
    // example 183605 gives 2, 3, 0 and 5, shown as "2 days, 3 hours, 0 minutes, 5 seconds".
    const qint64 parts[4] = {seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
    static const char *const singular[4] = {"day", "hour", "minute", "second"};
    // Skips leading zero units but stops at the seconds, so 0 still yields "0 seconds" instead of
    // an empty text. Zeros after the first non-zero unit are kept.
    int first = 0;
    while (first < 3 && parts[first] == 0)
        ++first;
    QStringList out;
    for (int i = first; i < 4; ++i)
        out << QStringLiteral("%1 %2%3").arg(parts[i]).arg(QLatin1String(singular[i]),
                                                          parts[i] == 1 ? QString() : QStringLiteral("s"));
    return out.join(QStringLiteral(", "));
}

// Whole days are dropped by the remainder of 24: 90061 seconds, which is 1 day, 1 hour, 1 minute
// and 1 second, gives "01:01:01".
QString durationShort(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg((seconds / 3600) % 24, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// ---- Machine ------------------------------------------------------------------------
MachineInfo readMachine(const ProbeRoot &root, const ProbeOptions &options)
{
    MachineInfo m;
    m.name = root.readLine(QStringLiteral("/proc/sys/kernel/hostname"));
    m.computer = m.name;
    m.user = options.userName;
    // The program's own user is asked for only on the live machine. Under another root the name
    // stays as the options gave it, so the result does not depend on who runs the program.
    if (m.user.isEmpty() && root.isLive()) {
        m.user = qEnvironmentVariable("USER");
        if (m.user.isEmpty()) {
            if (const passwd *pw = getpwuid(geteuid()))
                m.user = QString::fromLocal8Bit(pw->pw_name);
        }
    }
    // The effective user id counts only for the live machine, for the same reason; elsewhere the
    // option alone decides.
    m.userIsAdministrator = options.userIsAdministrator || (root.isLive() && geteuid() == 0);
    const QStringList stat = root.readLines(QStringLiteral("/proc/stat"), 10000);
    // The "btime" line holds the boot time in seconds since the epoch. Without it `lastBoot` stays
    // an invalid date, which callers must expect.
    for (const QString &line : stat)
        if (line.startsWith(QLatin1String("btime ")))
            m.lastBoot = QDateTime::fromSecsSinceEpoch(line.mid(6).trimmed().toLongLong());
    // The first of the two numbers is the time since boot, with decimals; the second is idle time
    // and is cut off. "12345.67 54321.00" becomes 12346 seconds.
    const QString up = root.readLine(QStringLiteral("/proc/uptime")).section(QLatin1Char(' '), 0, 0);
    m.systemUpTime = std::llround(up.toDouble());
    // Each keyboard has its own LED entries, such as "input3::numlock", so names are matched by
    // their ending. The states are joined with "or": one lit LED on one keyboard is enough to
    // report the lock as on.
    for (const QString &led : root.list(QStringLiteral("/sys/class/leds"))) {
        const bool on = root.readInt(QStringLiteral("/sys/class/leds/") + led + QStringLiteral("/brightness")) > 0;
        if (led.endsWith(QLatin1String("::numlock")))
            m.numLock = m.numLock || on;
        else if (led.endsWith(QLatin1String("::capslock")))
            m.capsLock = m.capsLock || on;
        else if (led.endsWith(QLatin1String("::scrolllock")))
            m.scrollLock = m.scrollLock || on;
    }

    // SMBIOS: the raw tables when they can be read, else the kernel's summary.
    const QByteArray table = root.readBytes(QStringLiteral("/sys/firmware/dmi/tables/DMI"), MaxSmbiosTableBytes);
    // A table that was read wins entirely: the two sources are not mixed. Linux normally lets only
    // root read the raw tables, so an ordinary user's run usually takes the second branch.
    if (!table.isEmpty()) {
        // The version stays 0.0 unless the entry point supplies one, and the table is decoded with
        // whatever stands here.
        int major = 0, minor = 0;
        decodeSmbiosEntryPoint(root.readBytes(QStringLiteral("/sys/firmware/dmi/tables/smbios_entry_point"), 64),
                               major, minor);
        decodeSmbiosTable(table, major, minor, m.smbios);
    } else {
        // The kernel's summary has one small file per field. The serial numbers and the UUID are
        // by default readable by root only, so for other users these fields usually stay empty
        // while the rest is filled.
        const QString id = QStringLiteral("/sys/class/dmi/id/");
        auto r = [&](const char *name) { return root.readLine(id + QLatin1String(name)); };
        SmbiosInfo &s = m.smbios;
        s.biosVendor = r("bios_vendor");
        s.biosVersion = r("bios_version");
        s.biosDate = r("bios_date");
        s.systemManufacturer = r("sys_vendor");
        s.systemModel = r("product_name");
        s.systemVersion = r("product_version");
        s.systemSerial = r("product_serial");
        s.systemUUID = r("product_uuid").toUpper();
        s.mainBoardManufacturer = r("board_vendor");
        s.mainBoardModel = r("board_name");
        s.mainBoardVersion = r("board_version");
        s.mainBoardSerial = r("board_serial");
        s.mainBoardAssetTag = r("board_asset_tag");
        // This file holds the chassis type as a number, not a model name; a missing file gives 0.
        s.chassisModel = r("chassis_type").toInt();
        s.chassisManufacturer = r("chassis_vendor");
        s.chassisVersion = r("chassis_version");
        s.chassisSerial = r("chassis_serial");
        s.chassisAssetTag = r("chassis_asset_tag");
    }
    m.bios.name = m.smbios.biosVendor;
    m.bios.date = m.smbios.biosDate;
    m.bios.extendedInfo = m.smbios.biosVersion;
    return m;
}

// ---- Operating system -----------------------------------------------------------
namespace {

// The desktop's handler of a kind of link ("x-scheme-handler/http"): from the
// first mimeapps.list that names one, the user's lists before the system's;
// shown by the Name of its .desktop file where that is found, else by the
// file's own name.
QString defaultHandler(const ProbeRoot &root, const QString &home, const QString &kind)
{
    // `lists` says which handler is chosen and `applications` where its readable name is looked
    // up. Both are in order of precedence, so the user's entries must be added before the
    // system's. With an empty `home` only the system's are searched.
    QStringList lists, applications;
    if (!home.isEmpty()) {
        lists << home + QStringLiteral("/.config/mimeapps.list")
              << home + QStringLiteral("/.local/share/applications/mimeapps.list");
        applications << home + QStringLiteral("/.local/share/applications/");
    }
    lists << QStringLiteral("/etc/xdg/mimeapps.list") << QStringLiteral("/usr/share/applications/mimeapps.list");
    applications << QStringLiteral("/usr/share/applications/");
    const QString prefix = kind + QLatin1Char('=');
    for (const QString &list : lists) {
        // The same keys also occur in other groups, such as "[Added Associations]", which do not
        // name the default. The flag is therefore set again at every group header, and lines
        // outside the wanted group are passed over.
        bool defaults = false;
        for (const QString &raw : root.readLines(list, 4000, 256 * 1024)) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                defaults = line == QLatin1String("[Default Applications]");
                continue;
            }
            if (!defaults || !line.startsWith(prefix))
                continue;
            // The value may list several handlers in order of preference:
            // "firefox.desktop;chromium.desktop;" gives "firefox.desktop". An id that is empty or
            // holds a slash is skipped, which keeps the path built from it below inside the
            // applications folders.
            const QString id = line.mid(prefix.size()).section(QLatin1Char(';'), 0, 0).trimmed();
            // A desktop file id is a bare file name.
            if (id.isEmpty() || id.contains(QLatin1Char('/')))
                continue;
            for (const QString &folder : applications) {
                // A .desktop file may have further groups, such as "[Desktop Action new-window]",
                // with a Name of their own, so only the main group counts. Translated keys like
                // "Name[de]=" do not match the prefix, which leaves the untranslated name.
                bool entry = false;
                for (const QString &e : root.readLines(folder + id, 1000, 256 * 1024)) {
                    if (e.startsWith(QLatin1Char('[')))
                        entry = e.trimmed() == QLatin1String("[Desktop Entry]");
                    else if (entry && e.startsWith(QLatin1String("Name=")))
                        return e.mid(5).trimmed();
                }
            }
            // The first usable id ends the search even if no .desktop file gives it a name; later
            // lists are not consulted.
            return id;
        }
    }
    return {};
}

// The proxies named in the environment, "name=address" with the address's user
// name and password left out.
QStringList proxiesOf(const QStringList &environment)
{
    // Matched without regard to case, since both "http_proxy" and "HTTP_PROXY" are in use. The
    // entry keeps the spelling it had in the environment, and if both are set both are listed.
    static const QStringList names = {QStringLiteral("http_proxy"), QStringLiteral("https_proxy"),
                                      QStringLiteral("ftp_proxy"), QStringLiteral("all_proxy"),
                                      QStringLiteral("no_proxy")};
    QStringList out;
    for (const QString &entry : environment) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        // An entry without "=" or with nothing before it has no name to compare.
        if (eq <= 0 || !names.contains(entry.left(eq), Qt::CaseInsensitive))
            continue;
        // Variables set to nothing are left out, and the rest pass through withoutCredentials()
        // before they are stored for display.
        const QString value = entry.mid(eq + 1).trimmed();
        if (!value.isEmpty())
            out << entry.left(eq) + QLatin1Char('=') + withoutCredentials(value);
    }
    return out;
}

// "LAN" while the routing table has a default route that is up, else "None".
QString connectionTypeOf(const ProbeRoot &root)
{
    const QStringList routes = root.readLines(QStringLiteral("/proc/net/route"), 4096, 1 << 20);
    for (qsizetype i = 1; i < routes.size(); ++i) {
        // Fields are interface, destination, gateway and flags, the last three in hex. A
        // destination of all zeros marks the default route, and bit 0 of the flags means the route
        // is up: flags "0003" pass, "0002" do not.
        const QStringList f = routes[i].split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (f.size() >= 4 && f[1] == QLatin1String("00000000") && (f[3].toUInt(nullptr, 16) & 0x1))
            return QStringLiteral("LAN");
    }
    return QStringLiteral("None");
}

} // namespace

// Needs `tz.zone` to be set already, and changes nothing but the two names. That is why readOs()
// can leave it out and SystemInfo::readRest() can call it later on the stored object. A zone
// without daylight time gets its standard name twice, so `daylightName` does not differ from it.
void nameTimeZone(TimeZoneInfo &tz)
{
    tz.standardName = tz.zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    tz.daylightName = tz.zone.hasDaylightTime() ? tz.zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName)
                                                : tz.standardName;
}

// Collects everything into one OsInfo in steps that build on each other: the environment must be
// read before the temporary folder and the proxies, and the home folder must be settled before the
// user folders and the link handlers.
OsInfo readOs(const ProbeRoot &root, const ProbeOptions &options, bool zoneNames)
{
    OsInfo os;
    // /etc/os-release takes precedence, and the copy under /usr/lib is read only when the first
    // gives no lines. The two are not merged.
    QStringList release = root.readLines(QStringLiteral("/etc/os-release"), 200, 64 * 1024);
    if (release.isEmpty())
        release = root.readLines(QStringLiteral("/usr/lib/os-release"), 200, 64 * 1024);
    const QChar eq = QLatin1Char('=');
    os.name = unquote(keyValue(release, QStringLiteral("NAME"), eq));
    os.edition = unquote(keyValue(release, QStringLiteral("VERSION"), eq));
    os.prettyName = unquote(keyValue(release, QStringLiteral("PRETTY_NAME"), eq));
    // Both names end up non-empty whatever the file lacks: the pretty name falls back to the name,
    // and both fall back to "Linux".
    if (os.prettyName.isEmpty())
        os.prettyName = os.name.isEmpty() ? QStringLiteral("Linux") : os.name;
    if (os.name.isEmpty())
        os.name = QStringLiteral("Linux");
    // Joins the two with a blank, as in "debian 12". The trim removes the blank left over when
    // either is missing, as with a rolling distribution that sets no VERSION_ID.
    os.productId = (unquote(keyValue(release, QStringLiteral("ID"), eq)) + QLatin1Char(' ')
                    + unquote(keyValue(release, QStringLiteral("VERSION_ID"), eq))).trimmed();
    os.kernelRelease = root.readLine(QStringLiteral("/proc/sys/kernel/osrelease"));
    os.kernelVersion = root.readLine(QStringLiteral("/proc/sys/kernel/version"));
    // Takes up to three leading numbers and ignores the rest: "6.1.0-31-amd64" gives 6, 1 and 0.
    // With "6.12-rc1" the third group is empty and converts to 0.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto match = numbers.match(os.kernelRelease);
    if (match.hasMatch()) {
        os.majorVersion = match.captured(1).toInt();
        os.minorVersion = match.captured(2).toInt();
        os.buildNumber = match.captured(3).toInt();
    }
    // Environment of this program, as the kernel keeps it.
    const QByteArray env = root.readBytes(QStringLiteral("/proc/self/environ"), 256 * 1024);
    // The entries are separated by NUL bytes, and the one that ends the block yields an empty last
    // piece, which is skipped. The list is capped at 4096 entries.
    for (const QByteArray &entry : env.split('\0')) {
        if (!entry.isEmpty() && os.environment.size() < 4096)
            os.environment << QString::fromLocal8Bit(entry);
    }
    // Folders.
    QString home = options.homeFolder;
    // Only the live machine supplies a home folder by itself. Under another root without a given
    // one, the home folder entries are left out entirely.
    if (home.isEmpty() && root.isLive())
        home = QDir::homePath();
    if (!home.isEmpty()) {
        os.folders << QStringLiteral("Home=") + home;
        const QStringList dirs = root.readLines(home + QStringLiteral("/.config/user-dirs.dirs"), 100, 64 * 1024);
        for (const QString &line : dirs) {
            if (!line.startsWith(QLatin1String("XDG_")) || !line.contains(eq))
                continue;
            // Turns XDG_DOWNLOAD_DIR="$HOME/Downloads" into "Download=/home/user/Downloads":
            // "XDG_" and "_DIR" are cut off, the rest is lowered after its first letter, and $HOME
            // is replaced by the folder found above. A key with nothing left is dropped.
            QString key = line.section(eq, 0, 0).mid(4);
            key.chop(key.endsWith(QLatin1String("_DIR")) ? 4 : 0);
            QString value = unquote(line.section(eq, 1));
            value.replace(QLatin1String("$HOME"), home);
            if (!key.isEmpty())
                os.folders << key.left(1) + key.mid(1).toLower() + eq + value;
        }
        os.folders << QStringLiteral("Autostart=") + home + QStringLiteral("/.config/autostart");
    }
    // The folder for temporary files: TMPDIR when it names one, as the programs
    // started from this environment take it.
    QString temp = QStringLiteral("/tmp");
    // The first TMPDIR entry decides and ends the search. A value that is not an absolute path is
    // ignored, which leaves /tmp.
    for (const QString &entry : std::as_const(os.environment)) {
        if (entry.startsWith(QLatin1String("TMPDIR="))) {
            const QString value = entry.mid(7);
            if (value.startsWith(QLatin1Char('/')))
                temp = value;
            break;
        }
    }
    os.folders << QStringLiteral("Common Autostart=/etc/xdg/autostart") << QStringLiteral("Temp=") + temp;

    // Internet.
    os.defaultBrowser = defaultHandler(root, home, QStringLiteral("x-scheme-handler/http"));
    os.defaultMailClient = defaultHandler(root, home, QStringLiteral("x-scheme-handler/mailto"));
    os.proxyServer = proxiesOf(os.environment);
    os.connectionType = connectionTypeOf(root);

    // Time zone.
    QString zoneId = root.readLine(QStringLiteral("/etc/timezone"));
    if (zoneId.isEmpty()) {
        // Where /etc/timezone is missing, the zone's name is taken from the link itself: a target
        // ".../zoneinfo/Europe/Berlin" gives "Europe/Berlin", the text after the 9 characters of
        // "zoneinfo/". If /etc/localtime is not such a link, the id stays empty.
        const QString target = QFileInfo(root.path(QStringLiteral("/etc/localtime"))).symLinkTarget();
        const qsizetype at = target.indexOf(QLatin1String("zoneinfo/"));
        if (at >= 0)
            zoneId = target.mid(at + 9);
    }
    // An empty id means the system's zone, and an id that Qt does not know becomes UTC, so the
    // code below always has a valid zone to ask.
    QTimeZone zone = zoneId.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zoneId.toUtf8());
    if (!zone.isValid())
        zone = QTimeZone::utc();
    TimeZoneInfo &tz = os.timeZone;
    // A time given in the options fixes the year whose clock changes are looked up, which makes
    // the result repeatable.
    const QDateTime now = options.now.isValid() ? options.now : QDateTime::currentDateTime();
    tz.zone = zone;
    tz.displayName = QString::fromUtf8(zone.id());
    if (zoneNames)
        nameTimeZone(tz);
    const QDateTime yearStart(QDate(now.date().year(), 1, 1), QTime(0, 0), QTimeZone::utc());
    const int standardOffset = zone.standardTimeOffset(now);
    tz.standardBias = 0;
    if (zone.hasTransitions()) {
        QDateTime from = yearStart;
        // Walks the clock changes of the current year from its first day, keeping the first change
        // of each kind. In Berlin the spring change sets `daylightStart` and the autumn one
        // `standardStart`; in the southern hemisphere they come the other way round. The loop ends
        // at the first change in another year, or after 4 steps.
        for (int i = 0; i < 4; ++i) {
            const QTimeZone::OffsetData t = zone.nextTransition(from);
            if (!t.atUtc.isValid() || t.atUtc.date().year() != now.date().year())
                break;
            if (t.daylightTimeOffset != 0 && !tz.daylightStart.isValid()) {
                tz.daylightStart = t.atUtc.toTimeZone(zone);
                // The bias is in minutes with the sign turned: a daylight offset of 3600 seconds
                // gives -60.
                tz.daylightBias = -t.daylightTimeOffset / 60;
            } else if (t.daylightTimeOffset == 0 && !tz.standardStart.isValid()) {
                tz.standardStart = t.atUtc.toTimeZone(zone);
            }
            // Each search starts from the change just found; without this step the same one would
            // come back every time.
            from = t.atUtc;
        }
    }
    (void)standardOffset;
    return os;
}

// ---- CPU ----------------------------------------------------------------------------
CpuInfo readCpu(const ProbeRoot &root)
{
    CpuInfo cpu;
    const QStringList lines = root.readLines(QStringLiteral("/proc/cpuinfo"), 400000, 16 << 20);
    // /proc/cpuinfo describes each logical processor in a block of lines, with an empty line
    // between blocks. Lines are gathered in `current` until such a line, empty blocks are dropped,
    // and at most 8192 are kept.
    QList<QStringList> blocks;
    QStringList current;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
            if (blocks.size() >= 8192)
                break;
        } else {
            current << line;
        }
    }
    // The last block is added here in case no empty line follows it.
    if (!current.isEmpty() && blocks.size() < 8192)
        blocks << current;
    // Blocks that describe a processor (the machine-wide blocks of some
    // architectures carry no "processor" line).
    QList<QStringList> processors;
    for (const QStringList &b : blocks)
        if (!keyValue(b, QStringLiteral("processor")).isEmpty())
            processors << b;
    cpu.logicalCount = static_cast<int>(processors.size());
    // Without a processor block all other fields stay at their defaults: `features` is empty
    // rather than a list of "=0" entries, and the caches are not read.
    if (processors.isEmpty())
        return cpu;
    // The first logical processor speaks for the whole machine in the fields below; differences
    // between packages show only in `packages`.
    const QStringList &first = processors.first();
    cpu.vendor = keyValue(first, QStringLiteral("vendor_id"));
    for (std::size_t i = 0; i < Vendors.size(); ++i)
        if (cpu.vendor == QLatin1String(Vendors[i].id))
            cpu.vendorIndex = static_cast<int>(i) + 1;
    cpu.nameString = keyValue(first, QStringLiteral("model name"));
    cpu.friendlyName = collapseBlanks(cpu.nameString);
    // The MHz figure is rounded to the nearest whole number and is 0 where the kernel gives none.
    // On many machines it follows the present clock, so it can change between refreshes.
    cpu.frequency = static_cast<int>(std::lround(keyValue(first, QStringLiteral("cpu MHz")).toDouble()));
    const int family = keyValue(first, QStringLiteral("cpu family")).toInt();
    const int model = keyValue(first, QStringLiteral("model")).toInt();
    // The kernel reports family and model already combined, and this splits them again. Family 25
    // becomes 15 with an extended family of 10, while family 6 stays 6 with 0. Model 158 (0x9E)
    // becomes model 14 with an extended model of 9.
    cpu.family = std::min(family, 15);
    cpu.extendedFamily = family >= 15 ? family - 15 : 0;
    cpu.model = model & 0x0F;
    cpu.extendedModel = model >> 4;
    cpu.stepping = keyValue(first, QStringLiteral("stepping")).toInt();
    // A set of whole words, because many flags are part of others: a text search for "ss" would
    // also hit "sse" and "ssse3".
    const QSet<QString> flags = [&] {
        const QStringList list = keyValue(first, QStringLiteral("flags")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    }();
    for (const FeatureName &f : Features)
        cpu.features << QString::fromLatin1(f.name) + QLatin1Char('=')
                + (flags.contains(QLatin1String(f.flag)) ? QLatin1Char('1') : QLatin1Char('0'));
    cpu.hasSerialNumberFeature = flags.contains(QStringLiteral("pn"));

    // Physical packages, in the order they first appear.
    for (const QStringList &p : processors) {
        const QString id = keyValue(p, QStringLiteral("physical id"));
        // A processor without a "physical id" line, as in some virtual machines, counts as package
        // 0, so all such processors fall into one package.
        const int physicalId = id.isEmpty() ? 0 : id.toInt();
        // The first processor of a package creates its record, with its name and frequency; later
        // ones only raise the count. Eight processors with ids 0 and 1, four each, give two
        // packages with a logicalCount of 4.
        auto it = std::find_if(cpu.packages.begin(), cpu.packages.end(),
                               [&](const CpuPackage &k) { return k.physicalId == physicalId; });
        if (it == cpu.packages.end()) {
            CpuPackage package;
            package.physicalId = physicalId;
            package.vendor = keyValue(p, QStringLiteral("vendor_id"));
            package.friendlyName = collapseBlanks(keyValue(p, QStringLiteral("model name")));
            package.frequency = static_cast<int>(std::lround(keyValue(p, QStringLiteral("cpu MHz")).toDouble()));
            package.logicalCount = 1;
            cpu.packages << package;
        } else {
            ++it->logicalCount;
        }
    }
    cpu.count = static_cast<int>(cpu.packages.size());

    // Caches of the first processor.
    const QString cacheDir = QStringLiteral("/sys/devices/system/cpu/cpu0/cache/");
    for (const QString &index : root.list(cacheDir, 64)) {
        if (!index.startsWith(QLatin1String("index")))
            continue;
        const QString dir = cacheDir + index + QLatin1Char('/');
        const int level = static_cast<int>(root.readInt(dir + QStringLiteral("level")));
        const QString type = root.readLine(dir + QStringLiteral("type"));
        const int size = parseCacheSizeKb(root.readLine(dir + QStringLiteral("size")));
        const int ways = static_cast<int>(root.readInt(dir + QStringLiteral("ways_of_associativity")));
        const int line = static_cast<int>(root.readInt(dir + QStringLiteral("coherency_line_size")));
        // Sizes are added up because one level can have several entries, as level 1 does with its
        // data and instruction caches. A level 1 cache that is not marked "Instruction" counts as
        // data, so `level1` is the sum of the other two. Deeper levels than 3 appear only in the
        // descriptions.
        if (level == 1) {
            if (type == QLatin1String("Instruction"))
                cpu.cache.level1Instruction += size;
            else
                cpu.cache.level1Data += size;
            cpu.cache.level1 += size;
        } else if (level == 2) {
            cpu.cache.level2 += size;
        } else if (level == 3) {
            cpu.cache.level3 += size;
        }
        // Builds texts such as "L1 Data cache, 32 KB, 8-way set associative, 64 byte line size".
        // The last two parts are left out when their figure is not above 0.
        QString description = QStringLiteral("L%1 %2 cache, %3 KB").arg(level).arg(type).arg(size);
        if (ways > 0)
            description += QStringLiteral(", %1-way set associative").arg(ways);
        if (line > 0)
            description += QStringLiteral(", %1 byte line size").arg(line);
        cpu.cache.descriptions << description;
    }
    return cpu;
}

QString SystemInfo::cpuVendorShortName() const
{
    // Index 0 means an unknown maker, and the upper bound keeps a value set from outside within
    // the table.
    if (cpu.vendorIndex >= 1 && cpu.vendorIndex <= static_cast<int>(Vendors.size()))
        return QString::fromLatin1(Vendors[cpu.vendorIndex - 1].shortName);
    return {};
}

CpuTimes readCpuTimes(const ProbeRoot &root)
{
    CpuTimes t;
    const QString line = root.readLine(QStringLiteral("/proc/stat"));
    // The first line sums up all processors. The blank after "cpu" matters, since the lines of
    // single processors begin "cpu0", "cpu1" and so on. Anything else yields zero counters, for
    // which cpuLoadPercent() returns 0.
    if (!line.startsWith(QLatin1String("cpu ")))
        return t;
    const QStringList fields = line.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // user nice system idle iowait irq softirq steal (guest times are inside user/nice)
    for (int i = 0; i < fields.size() && i < 8; ++i) {
        const quint64 v = fields[i].toULongLong();
        t.total += v;
        // Fields 3 and 4 are idle and iowait, which count towards the total but not as work.
        if (i != 3 && i != 4)
            t.busy += v;
    }
    return t;
}

int cpuLoadPercent(const CpuTimes &before, const CpuTimes &after)
{
    // The counters are unsigned, so a sample that did not advance or went back must be turned away
    // before the subtraction, where it would wrap to a huge number. It also rules out a division
    // by zero.
    if (after.total <= before.total || after.busy < before.busy)
        return 0;
    const quint64 total = after.total - before.total;
    const quint64 busy = after.busy - before.busy;
    // Adding half the total rounds to the nearest percent: 2 busy ticks out of 3 give (200 + 1) /
    // 3 = 67. The cap is needed because the idle counters may fall between samples, which can make
    // `busy` grow more than `total`.
    return static_cast<int>(std::min<quint64>(100, (busy * 100 + total / 2) / total));
}

// ---- Memory ------------------------------------------------------------------------
MemoryInfo readMemory(const ProbeRoot &root)
{
    MemoryInfo m;
    const QStringList lines = root.readLines(QStringLiteral("/proc/meminfo"), 1000, 256 * 1024);
    fromKb(lines, QStringLiteral("MemTotal"), m.physicalTotal);
    // MemAvailable includes caches that the kernel can give back, so it is preferred. MemFree is
    // used only where that line is missing altogether, not where it reads 0.
    if (fromKb(lines, QStringLiteral("MemAvailable"), m.physicalFree).isEmpty())
        fromKb(lines, QStringLiteral("MemFree"), m.physicalFree);
    fromKb(lines, QStringLiteral("SwapTotal"), m.pageFileTotal);
    fromKb(lines, QStringLiteral("SwapFree"), m.pageFileFree);
    quint64 committed = 0;
    // The virtual figures are the kernel's commit accounting: the limit as the total, and what is
    // left below it as free.
    fromKb(lines, QStringLiteral("CommitLimit"), m.virtualTotal);
    fromKb(lines, QStringLiteral("Committed_AS"), committed);
    // With overcommit the committed amount can exceed the limit; the check gives 0 then, where the
    // unsigned subtraction would wrap.
    m.virtualFree = m.virtualTotal > committed ? m.virtualTotal - committed : 0;
    m.pageSize = static_cast<quint64>(pageSizeBytes());
    m.allocGranularity = m.pageSize;
    m.minAppAddress = static_cast<quint64>(root.readInt(QStringLiteral("/proc/sys/vm/mmap_min_addr"), 0));
#if defined(__x86_64__)
    // The highest address a program can map: the 47-bit user address space
    // less its last page, which the kernel keeps unmapped (TASK_SIZE - 1).
    m.maxAppAddress = (1ull << 47) - m.pageSize - 1;
#endif
    // The load is worked out only with a known total, to avoid dividing by zero. It is rounded to
    // the nearest percent: with 5 of 8 GB in use, (500 + 4) / 8 gives 63.
    if (m.physicalTotal > 0) {
        const quint64 used = m.physicalTotal > m.physicalFree ? m.physicalTotal - m.physicalFree : 0;
        m.memoryLoad = static_cast<int>((used * 100 + m.physicalTotal / 2) / m.physicalTotal);
    }
    return m;
}

// ---- Monitors and display ---------------------------------------------------------
QList<MonitorRecord> readMonitors(const ProbeRoot &root)
{
    QList<MonitorRecord> out;
    const QString drm = QStringLiteral("/sys/class/drm/");
    for (const QString &name : root.list(drm)) {
        // The folder holds cards ("card0") as well as their connectors ("card0-HDMI-A-1"). Only
        // the connectors, which have a dash, carry a status and an EDID.
        if (!name.startsWith(QLatin1String("card")) || !name.contains(QLatin1Char('-')))
            continue;
        const QString dir = drm + name + QLatin1Char('/');
        if (root.readLine(dir + QStringLiteral("status")) != QLatin1String("connected"))
            continue;
        const QByteArray edid = root.readBytes(dir + QStringLiteral("edid"), 32768);
        // A connected output without an EDID, or with one that decodeEdid() does not mark valid,
        // gets no record. readDisplay() therefore checks the connectors again for itself instead
        // of relying on this list.
        if (edid.isEmpty())
            continue;
        MonitorRecord m;
        m.deviceName = name;
        m.edid = decodeEdid(edid);
        if (m.edid.valid)
            out << m;
        if (out.size() >= 64)
            break;
    }
    return out;
}

// Fills the figures from the best source down: each later source writes only where the value is
// still 0, so the order of the blocks is the order of precedence. `devices` and `monitors` must
// already be read.
DisplayInfo readDisplay(const ProbeRoot &root, const QList<DeviceRecord> &devices,
                        const QList<MonitorRecord> &monitors, const ScreenFacts &screen)
{
    DisplayInfo d;
    for (const DeviceRecord &dev : devices) {
        if (dev.className != QLatin1String("Display"))
            continue;
        d.adapter = dev.name;
        d.chipset = dev.description;
        if (!dev.resourceKey.isEmpty()) {
            d.memory = root.readInt(dev.resourceKey + QStringLiteral("/mem_info_vram_total"));
        }
        // The service name becomes part of a path, so a name with a slash or ".." is refused; the
        // lookup then stays within the modules folder.
        if (!dev.service.isEmpty() && !dev.service.contains(QLatin1Char('/')) && dev.service != QLatin1String(".."))
            d.driverVersion = root.readLine(QStringLiteral("/sys/module/") + dev.service + QStringLiteral("/version"));
        break;
    }
    // The screen in use first: its mode, depth, size and rate are the ones the
    // user sees. What it does not give, the kernel may: the first mode of a
    // connected monitor, its EDID, the frame buffer's depth.
    if (screen.present) {
        d.horzRes = screen.width;
        d.vertRes = screen.height;
        d.colorDepth = screen.depth;
        // The two lengths are taken only together. A screen that lacks one of them leaves both at
        // 0, and the monitor's EDID may fill them further down.
        if (screen.widthMm > 0 && screen.heightMm > 0) {
            d.horzSize = screen.widthMm;
            d.vertSize = screen.heightMm;
        }
        d.verticalRefreshRate = screen.refreshRate;
        d.fontResolution = screen.fontResolution;
    }
    bool connected = false;
    const QString drm = QStringLiteral("/sys/class/drm/");
    for (const QString &name : root.list(drm)) {
        if (!name.startsWith(QLatin1String("card")) || !name.contains(QLatin1Char('-')))
            continue;
        const QString dir = drm + name + QLatin1Char('/');
        if (root.readLine(dir + QStringLiteral("status")) != QLatin1String("connected"))
            continue;
        connected = true;
        const QStringList modes = root.readLines(dir + QStringLiteral("modes"), 256, 64 * 1024);
        // Modes of all connected outputs are merged into one list, and a mode that several of them
        // offer appears once.
        for (const QString &mode : modes)
            if (!d.modes.contains(mode))
                d.modes << mode;
        if (d.horzRes == 0 && !modes.isEmpty()) {
            // Splits "1920x1080" at the "x". An interlaced mode has a trailing "i", as in
            // "1920x1080i", which is cut from the height before it is converted. This runs only
            // while no earlier source gave a width.
            const QStringList wh = modes.first().split(QLatin1Char('x'));
            if (wh.size() == 2) {
                d.horzRes = wh[0].toInt();
                d.vertRes = wh[1].section(QLatin1Char('i'), 0, 0).toInt();
            }
        }
    }
    if (!monitors.isEmpty()) {
        // Only the first monitor fills gaps. Its EDID size is in centimetres and is multiplied by
        // 10, so 60 x 34 cm becomes 600 x 340 mm.
        const EdidInfo &e = monitors.first().edid;
        if (d.horzSize == 0 && e.widthCm > 0 && e.heightCm > 0) {
            d.horzSize = e.widthCm * 10;
            d.vertSize = e.heightCm * 10;
        }
        if (d.verticalRefreshRate == 0)
            d.verticalRefreshRate = e.refreshRateHz;
        if (d.horzRes == 0) {
            d.horzRes = e.horzRes;
            d.vertRes = e.vertRes;
        }
    }
    if (d.colorDepth == 0)
        d.colorDepth = static_cast<int>(root.readInt(QStringLiteral("/sys/class/graphics/fb0/bits_per_pixel")));
    // One sign of a display is enough: a screen of the windowing system, a connected output, or a
    // decoded monitor.
    d.technology = screen.present || connected || !monitors.isEmpty() ? QStringLiteral("Raster Display")
                                                                       : QStringLiteral("No display");
    return d;
}

QString notKnownText()
{
    return QStringLiteral("n/a");
}

QString displayMemoryText(const DisplayInfo &d)
{
    // The MB figure is cut, not rounded: 8589934592 B is shown with 8192 MB, and anything below
    // 1048576 B with 0 MB.
    return d.memory > 0 ? QStringLiteral("%1 B (%2 MB)").arg(d.memory).arg(d.memory / 1048576) : notKnownText();
}

QString displayResolutionText(const DisplayInfo &d, const QString &bitSeparator)
{
    // Both sides must be known, while an unknown depth only drops the second half: "1920 x 1080 -
    // 24bit" with an empty separator, or just "1920 x 1080".
    if (d.horzRes <= 0 || d.vertRes <= 0)
        return notKnownText();
    const QString size = QStringLiteral("%1 x %2").arg(d.horzRes).arg(d.vertRes);
    return d.colorDepth > 0 ? size + QStringLiteral(" - %1%2bit").arg(d.colorDepth).arg(bitSeparator) : size;
}

QString displaySizeText(const DisplayInfo &d)
{
    return d.horzSize > 0 && d.vertSize > 0 ? QStringLiteral("(%1 x %2) mm").arg(d.horzSize).arg(d.vertSize)
                                            : notKnownText();
}

QString displayFontResolutionText(const DisplayInfo &d)
{
    return d.fontResolution > 0 ? QStringLiteral("%1 dpi").arg(d.fontResolution) : notKnownText();
}

QString displayRefreshRateText(const DisplayInfo &d)
{
    return d.verticalRefreshRate > 0 ? QStringLiteral("%1 Hz").arg(d.verticalRefreshRate) : notKnownText();
}

QString displayNumberText(int value)
{
    return value > 0 ? QString::number(value) : notKnownText();
}

QString monitorSizeText(const EdidInfo &e)
{
    // The EDID size stays in centimetres here, unlike the display's size, which readDisplay()
    // converts to millimetres.
    return e.widthCm > 0 && e.heightCm > 0 ? QStringLiteral("(%1 x %2) cm").arg(e.widthCm).arg(e.heightCm)
                                           : notKnownText();
}

// ---- Power --------------------------------------------------------------------------
ApmInfo readApm(const ProbeRoot &root)
{
    ApmInfo a;
    const QString base = QStringLiteral("/sys/class/power_supply/");
    // Mains supplies are combined, so one that is online is enough, while only the first battery
    // that is present is reported.
    bool battery = false, mainsSeen = false, mainsOnline = false;
    for (const QString &name : root.list(base, 64)) {
        const QString dir = base + name + QLatin1Char('/');
        const QString type = root.readLine(dir + QStringLiteral("type"));
        if (type == QLatin1String("Mains")) {
            mainsSeen = true;
            mainsOnline = mainsOnline || root.readInt(dir + QStringLiteral("online")) == 1;
        } else if (type == QLatin1String("Battery") && !battery) {
            // An empty battery bay can still have an entry. It is passed over without setting
            // `battery`, so a later one can still be taken. Where there is no "present" file, the
            // battery counts as present.
            if (root.exists(dir + QStringLiteral("present")) && root.readInt(dir + QStringLiteral("present")) == 0)
                continue;
            battery = true;
            // The default of -1 keeps an unreadable charge apart from an empty battery. A value
            // outside 0 to 100 leaves the percentage at 255, the mark for unknown.
            const qint64 capacity = root.readInt(dir + QStringLiteral("capacity"), -1);
            const QString status = root.readLine(dir + QStringLiteral("status"));
            if (capacity >= 0 && capacity <= 100)
                a.batteryLifePercent = static_cast<int>(capacity);
            // High above 66 %, low below 33 %, critical below 5 %, as the
            // system's power status names them.
            if (status == QLatin1String("Charging"))
                a.batteryChargeStatus = QStringLiteral("Charging");
            else if (capacity > 66 && capacity <= 100)
                a.batteryChargeStatus = QStringLiteral("High");
            else if (capacity >= 5 && capacity < 33)
                a.batteryChargeStatus = QStringLiteral("Low");
            else if (capacity >= 0 && capacity < 5)
                a.batteryChargeStatus = QStringLiteral("Critical");
            else if (capacity >= 33 && capacity <= 66)
                a.batteryChargeStatus = QStringLiteral("Normal");
            // Remaining and full time at the present rate of discharge.
            qint64 now = root.readInt(dir + QStringLiteral("energy_now"), -1);
            qint64 full = root.readInt(dir + QStringLiteral("energy_full"), -1);
            qint64 rate = root.readInt(dir + QStringLiteral("power_now"), -1);
            // Batteries report either energy (energy_now, power_now) or charge (charge_now,
            // current_now). If one of the first pair is missing, all three figures are read again,
            // since a mix of the two kinds would give a meaningless time.
            if (now < 0 || rate < 0) {
                now = root.readInt(dir + QStringLiteral("charge_now"), -1);
                full = root.readInt(dir + QStringLiteral("charge_full"), -1);
                rate = root.readInt(dir + QStringLiteral("current_now"), -1);
            }
            // Amount divided by rate gives hours, and 3600 makes seconds of them: 50000000 at a
            // rate of 10000000 is 5 hours, or 18000. While charging, or with a rate of 0, both
            // times stay at -1.
            if (status == QLatin1String("Discharging") && rate > 0) {
                if (now >= 0)
                    a.batteryLifeTime = now * 3600 / rate;
                if (full >= 0)
                    a.batteryLifeFullTime = full * 3600 / rate;
            }
        }
    }
    // A machine with neither a mains entry nor a battery, like most desktops, is taken to run on
    // mains. With a battery but no mains entry the status remains "Unknown".
    if (mainsSeen)
        a.acPowerStatus = mainsOnline ? QStringLiteral("Online") : QStringLiteral("Offline");
    else if (!battery)
        a.acPowerStatus = QStringLiteral("Online");
    if (!battery)
        a.batteryChargeStatus = QStringLiteral("No system battery");
    return a;
}

// ---- Media --------------------------------------------------------------------------
MediaInfo readMedia(const ProbeRoot &root)
{
    MediaInfo m;
    const QStringList cards = root.readLines(QStringLiteral("/proc/asound/cards"), 256, 64 * 1024);
    // Matches the first line of a card, such as " 0 [PCH            ]: HDA-Intel - HDA Intel PCH",
    // and captures what follows the colon. The second line of each card has no number and bracket
    // in front and is passed over.
    static const QRegularExpression head(QStringLiteral("^\\s*(\\d+)\\s+\\[[^\\]]*\\]:\\s*(.*)$"));
    for (const QString &line : cards) {
        const auto match = head.match(line);
        if (!match.hasMatch())
            continue;
        QString name = match.captured(2);
        // The text before " - " is the driver, so the example above gives "HDA Intel PCH". Without
        // the dash the whole text is the name.
        const qsizetype dash = name.indexOf(QLatin1String(" - "));
        if (dash >= 0)
            name = name.mid(dash + 3);
        m.devices << name.trimmed();
        m.mixer << name.trimmed();
    }
    const QStringList pcm = root.readLines(QStringLiteral("/proc/asound/pcm"), 1024, 256 * 1024);
    for (const QString &line : pcm) {
        // A line reads like "00-00: ALC257 Analog : ALC257 Analog : playback 1 : capture 1".
        // Splitting at " : " leaves the device number's colon alone, puts the name in part 1 and
        // the directions from part 2 on. A device that does both is listed as output and as input.
        const QStringList parts = line.split(QStringLiteral(" : "));
        if (parts.size() < 3)
            continue;
        const QString name = parts[1].trimmed();
        for (int i = 2; i < parts.size(); ++i) {
            if (parts[i].startsWith(QLatin1String("playback")))
                m.waveOut << name;
            else if (parts[i].startsWith(QLatin1String("capture")))
                m.waveIn << name;
        }
    }
    const QStringList midi = root.readLines(QStringLiteral("/proc/asound/seq/clients"), 4096, 256 * 1024);
    for (const QString &line : midi) {
        // Port lines: '  Port   0 : "Midi Through Port-0" (RWeX)'
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1String("Port")))
            continue;
        // The name runs from the first quote to the last, so quotes within it are kept, and the
        // letters after it are the port's abilities. A readable port (R) is an input for programs
        // and a writable one (W) an output; "RWeX" puts it in both lists.
        const qsizetype q1 = t.indexOf(QLatin1Char('"'));
        const qsizetype q2 = t.lastIndexOf(QLatin1Char('"'));
        if (q1 < 0 || q2 <= q1)
            continue;
        const QString name = t.mid(q1 + 1, q2 - q1 - 1);
        const QString caps = t.mid(q2 + 1);
        if (caps.contains(QLatin1Char('R')))
            m.midiIn << name;
        if (caps.contains(QLatin1Char('W')))
            m.midiOut << name;
    }
    // The index points to the first entry of `devices`; it stays -1 without a sound card.
    if (!m.devices.isEmpty())
        m.soundCardIndex = 0;
    return m;
}

// ---- The component ----------------------------------------------------------------
QString SystemInfo::componentVersion()
{
    return QStringLiteral("10.0.1");
}

QString SystemInfo::copyrightNotice()
{
    return QStringLiteral("Copyright (c) the Velmar developers");
}

QString SystemInfo::about() const
{
    return QStringLiteral("System Information Component ") + componentVersion() + QStringLiteral(" - ")
        + copyrightNotice();
}

// Keeps the root and options for the later partial re-reads, then runs the probes. The stored root
// is the one passed in, not the reading-once one, which serves a single refresh only: through that
// one refreshMemory() and the others could get old contents again.
void SystemInfo::refresh(const ProbeRoot &root, const ProbeOptions &options, Parts parts)
{
    m_root = root;
    m_options = options;
    refreshFrom(root.readingEachFileOnce(), options, parts);
    if (parts == Parts::All) {
        software = readSoftware(root);
        processes = readProcesses(root);
        m_rest = 0;
    } else {
        // The lists are emptied so that results of an earlier refresh, perhaps from another root,
        // do not stand beside the new ones until readRest() fills them.
        software.clear();
        processes.clear();
        m_rest = RestSoftware | RestProcesses | RestZoneNames;
    }
}

// Does only what is still marked in `m_rest`, so a second call reads nothing. The zone's names are
// added to the `os` that the last refresh left, from the zone stored in it.
void SystemInfo::readRest()
{
    if (m_rest & RestSoftware)
        software = readSoftware(m_root);
    if (m_rest & RestProcesses)
        processes = readProcesses(m_root);
    if (m_rest & RestZoneNames)
        nameTimeZone(os.timeZone);
    m_rest = 0;
}

void SystemInfo::refreshFrom(const ProbeRoot &root, const ProbeOptions &options, Parts parts)
{
    // Several probes read the same files (/proc/mounts, /proc/net/route, the
    // host name, the monitors' status, the drivers' versions): `root` reads each
    // of them once.
    usb = readUsb(root);
    // The devices must be read before the display, which takes its adapter, memory and driver
    // version from them.
    devices = readDevices(root, options);
    storage = readStorage(root);
    engines = EnginesInfo{};
    cpu = readCpu(root);
    memory = readMemory(root);
    // The names of the time zone are looked up only in a full refresh; otherwise refresh() marks
    // them for readRest().
    os = readOs(root, options, parts == Parts::All);
    machine = readMachine(root, options);
    network = readNetwork(root, options);
    monitors = readMonitors(root);
    // Must follow readDevices() and readMonitors(), whose results it combines. Without a screen
    // function the facts are empty, with `present` false, and the kernel's figures are used.
    display = readDisplay(root, devices, monitors, options.screen ? options.screen() : ScreenFacts{});
    media = readMedia(root);
    apm = readApm(root);
    printers = readPrinters(root);
    startup = readStartup(root, options);
    disks = readDisks(root);
}

void SystemInfo::refresh()
{
    // Works on copies, because the other refresh() takes references and assigns to these same
    // members. It runs with the default of all parts, so it also reads what a refresh for the
    // tree's pages had left out.
    const ProbeRoot root = m_root;
    const ProbeOptions options = m_options;
    refresh(root, options);
}

void SystemInfo::refreshMemory()
{
    // Reads through the stored root, so the figures are fresh at each call; nothing else in the
    // object changes.
    memory = readMemory(m_root);
}

void SystemInfo::refreshStorage()
{
    storage = readStorage(m_root);
}

void SystemInfo::refreshUsb()
{
    usb = readUsb(m_root);
}

void SystemInfo::refreshProcesses()
{
    processes = readProcesses(m_root);
    // The list is now up to date, so readRest() need not read it again; the other marks stay as
    // they are.
    m_rest &= ~RestProcesses;
}

QString SystemInfo::osText() const
{
    // "Debian GNU/Linux 12 (bookworm) 6.1.0": the system's name and edition, then
    // the kernel's major, minor and patch numbers.
    const QString name = os.edition.isEmpty() ? os.prettyName : os.name + QLatin1Char(' ') + os.edition;
    return QStringLiteral("%1 %2.%3.%4").arg(name).arg(os.majorVersion).arg(os.minorVersion).arg(os.buildNumber);
}

} // namespace velmar::sysinfo
