/*
 * Turns a SystemInfo snapshot into the pages of the system overview, as plain data that a view can
 * draw. overviewPage() picks a builder by page index, and the builder returns sub-pages made of
 * headings, groups and rows; the component name and, where it is still empty, the caption are
 * added afterwards. The Pages table and the switch in overviewPage() share one numbering, while a
 * separate rank sets the order of filling. Device rows carry an index into the snapshot's device
 * list, which devicePropertyLines() and deviceResourceLines() take back, so the same snapshot must
 * serve both. The builders only read the snapshot; locale figures come from the default QLocale at
 * the time of the call.
 */
#include "sysinfo/overview_pages.h"

#include "sysinfo/info_tree.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velmar::sysinfo {

namespace {

// A page's place in the table is its index; `rank` only says when it is filled.
struct PageInfo {
    const char *component, *caption;
    int rank;
};

// The order here must match the case numbers in overviewPage(), or a page gets another one's name
// and caption. The ranks run from 1 to 19 without repeats: tsPrinters has index 10 but rank 14, so
// it is filled after Time Zone with rank 13.
constexpr PageInfo Pages[OverviewPageCount] = {
    {"tsWksta", " Machine ", 1},      {"tsOS", " Operating System", 2}, {"tsCPU", " CPU ", 3},
    {"tsMemory", " Memory ", 4},      {"tsDisplay", " Display ", 5},   {"tsMonitor", " Monitor ", 6},
    {"tsAPM", " APM ", 7},            {"tsMedia", " Media ", 8},       {"tsNetwork", " Network ", 9},
    {"tsDevices", " Devices ", 10},   {"tsPrinters", " Printers ", 14}, {"tsStorage", " Storage ", 17},
    {"tsUSB", " USB ", 18},           {"tsEngines", " Engines ", 11},  {"tsDrives", " Drives ", 12},
    {"tsTZ", "Time Zone", 13},        {"tsStartup", " Startup ", 15},  {"tsSoftware", " Software ", 16},
    {"tsProcesses", " Processes ", 19},
};

// A row naming a value: a value the system does not give reads "n/a".
OverviewRow row(const QString &a, const QString &b)
{
    // The figures after the cells are depth, check state, bold and bar. A check state of -1 means
    // that the row has no check box (checkRow() sets 0 or 1), and a bar of -1 that it has no bar.
    return OverviewRow{{a, b.isEmpty() ? QStringLiteral("n/a") : b}, 0, -1, false, -1};
}

// A row of a list: its one text.
OverviewRow row(const QString &a)
{
    // The second cell stays empty instead of reading "n/a", since a one-text row has no value that
    // could be missing.
    return OverviewRow{{a, QString()}, 0, -1, false, -1};
}

// Takes the cells as they are: unlike row() with two texts, an empty cell is not turned into
// "n/a". The depth is the level in a tree, 0 for the top, and plays no part in flat lists.
OverviewRow cells(const QStringList &c, int depth = 0, bool bold = false)
{
    return OverviewRow{c, depth, -1, bold};
}

// One cell only; the state travels in the check field, 1 for on and 0 for off.
OverviewRow checkRow(const QString &name, bool on)
{
    return OverviewRow{{name}, 0, on ? 1 : 0, false};
}

// A bar at `percent` (0 to 100) with its figure as text.
OverviewRow barRow(const QString &name, int percent)
{
    // Text and bar are clamped alike, so they cannot disagree: 120 gives "100%" and a full bar, -5
    // gives "0%" and an empty one.
    OverviewRow r{{name, QStringLiteral("%1%").arg(std::clamp(percent, 0, 100))}, 0, -1, false};
    r.bar = std::clamp(percent, 0, 100);
    return r;
}

// The used share of a total in whole percent (0 for an empty total).
int usedPercent(quint64 free, quint64 total)
{
    if (total == 0)
        return 0;
    // The subtraction is unsigned, so a free figure above the total would wrap to a huge number;
    // min() makes it count as nothing used instead.
    const quint64 used = total - std::min(free, total);
    // Rounds to the nearest whole percent, halves upwards: 7 free of 8 leaves 1 used, 12.5 %,
    // shown as 13. With `free` held to the total, the result stays within 0 to 100.
    return static_cast<int>(std::lround(100.0 * static_cast<double>(used) / static_cast<double>(total)));
}

// Takes the rows by value so that a caller's braced list is moved in, while a named list is copied
// and stays usable by the caller.
OverviewGroup group(const QString &title, QList<OverviewRow> rows)
{
    OverviewGroup g;
    g.title = title;
    g.rows = std::move(rows);
    return g;
}

// As group(), with column titles. Titles and cells are matched by position alone, so a column
// added to one side must be added to the other at the same place.
OverviewGroup listGroup(const QString &title, const QStringList &columns, QList<OverviewRow> rows)
{
    OverviewGroup g;
    g.title = title;
    g.columns = columns;
    g.rows = std::move(rows);
    return g;
}

// `width` is a minimum: 0x1a at width 4 gives "001a", while a longer number keeps its further
// digits. The letters are lower case; a caller that wants capitals converts the result.
QString hexDigits(quint64 v, int width)
{
    return QStringLiteral("%1").arg(v, width, 16, QLatin1Char('0'));
}

// An invalid date gives an empty text, which row() then shows as "n/a". The short format is that
// of the default locale.
QString dateTimeText(const QDateTime &dt)
{
    return dt.isValid() ? QLocale().toString(dt, QLocale::ShortFormat) : QString();
}

// Builds two sub-pages: the general one, and the SM BIOS one, which holds no groups itself but a
// child page for each kind of table.
OverviewPage machinePage(const SystemInfo &info)
{
    const MachineInfo &m = info.machine;
    const SmbiosInfo &s = m.smbios;
    OverviewSubPage general{QStringLiteral(" General "), {}, {}, {}};
    // A name made only of blanks gets no heading; otherwise the name is set between two spaces,
    // untrimmed.
    if (!m.computer.trimmed().isEmpty())
        general.headings << QLatin1Char(' ') + m.computer + QLatin1Char(' ');
    general.groups << group(QStringLiteral(" Keyboard "),
                            {checkRow(QStringLiteral("Num Lock"), m.numLock), checkRow(QStringLiteral("Caps Lock"), m.capsLock),
                             checkRow(QStringLiteral("Scroll Lock"), m.scrollLock)});
    general.groups << group(QStringLiteral(" Identification "),
                            {row(QStringLiteral("Machine name"), m.name), row(QStringLiteral("User name"), m.user)});
    general.groups << group(QStringLiteral(" BIOS information "),
                            {row(QStringLiteral("Copyright"), m.bios.copyright), row(QStringLiteral("Name"), m.bios.name),
                             row(QStringLiteral("Date"), m.bios.date), row(QStringLiteral("Ext Info"), m.bios.extendedInfo)});
    general.groups << group(QStringLiteral("  Boot information "),
                            {row(QStringLiteral("Last boot"), dateTimeText(m.lastBoot)),
                             row(QStringLiteral("System Up time"), durationLong(m.systemUpTime))});

    OverviewSubPage smbios{QStringLiteral("SM BIOS"),
                           {QStringLiteral("Version: ") + s.version,
                            QStringLiteral("Structure Table Count: %1").arg(s.structures.size())},
                           {},
                           {}};
    // The SMBIOS figures come first, and each of the three falls back by itself to the machine's
    // general BIOS figures, so vendor, version and date may come from different sources.
    const QString vendor = s.biosVendor.isEmpty() ? m.bios.copyright : s.biosVendor;
    const QString version = s.biosVersion.isEmpty() ? m.bios.name + QLatin1Char(' ') + m.bios.extendedInfo : s.biosVersion;
    const QString date = s.biosDate.isEmpty() ? m.bios.date : s.biosDate;
    // Each simple child page has one untitled group of name and value rows, where an empty SMBIOS
    // text reads "n/a". The size always has its unit behind it and so is not replaced.
    smbios.children << OverviewSubPage{QStringLiteral(" BIOS "), {}, {group({}, {row(QStringLiteral("Vendor"), vendor), row(QStringLiteral("Version"), version), row(QStringLiteral("Date"), date), row(QStringLiteral("Size"), QStringLiteral("%1 KB").arg(s.biosSize))})}, {}};
    smbios.children << OverviewSubPage{QStringLiteral(" System "), {}, {group({}, {row(QStringLiteral("Model"), s.systemModel), row(QStringLiteral("Manufacturer"), s.systemManufacturer), row(QStringLiteral("Version"), s.systemVersion), row(QStringLiteral("Serial Number"), s.systemSerial), row(QStringLiteral("Universal Unique ID"), s.systemUUID)})}, {}};
    smbios.children << OverviewSubPage{QStringLiteral(" MainBoard"), {}, {group({}, {row(QStringLiteral("Model"), s.mainBoardModel), row(QStringLiteral("Manufacturer"), s.mainBoardManufacturer), row(QStringLiteral("Version"), s.mainBoardVersion), row(QStringLiteral("Serial Number"), s.mainBoardSerial), row(QStringLiteral("Asset Tag"), s.mainBoardAssetTag), row(QStringLiteral("Location In Chassis"), s.mainBoardLocationInChassis)})}, {}};
    // The chassis model is held as a type code, so it goes through chassisTypeName() before it is
    // shown.
    smbios.children << OverviewSubPage{QStringLiteral(" Chassis "), {}, {group({}, {row(QStringLiteral("Model"), chassisTypeName(s.chassisModel)), row(QStringLiteral("Manufacturer"), s.chassisManufacturer), row(QStringLiteral("Version"), s.chassisVersion), row(QStringLiteral("Serial Number"), s.chassisSerial), row(QStringLiteral("Asset Tag"), s.chassisAssetTag)})}, {}};
    smbios.children << OverviewSubPage{QStringLiteral(" Memory Controller "), {}, {group({}, {
        row(QStringLiteral("Interleave (Cur/Sup)"), interleaveName(s.memCtrlCurrentInterleave) + QStringLiteral(" / ") + interleaveName(s.memCtrlSupportedInterleave)),
        row(QStringLiteral("Supported Speeds"), memorySpeedsText(s.memCtrlSupportedSpeeds)),
        row(QStringLiteral("Supported Types"), memoryTypesText(s.memCtrlSupportedTypes)),
        row(QStringLiteral("Supported Voltages"), memoryVoltagesText(s.memCtrlSupportedVoltages)),
        row(QStringLiteral("Maximum Slot Size"), QStringLiteral("%1 MB").arg(s.memCtrlMaxSize)),
        row(QStringLiteral("Number of Slots"), QString::number(s.memCtrlSlotCount))})}, {}};
    // One list serves the tables below in turn. listGroup() receives a copy, so the clear() after
    // each page does not touch the rows already handed over; without the clear() the next table
    // would begin with this one's rows.
    QList<OverviewRow> rows;
    for (const SmbiosProcessor &p : s.processors)
        rows << cells({p.manufacturer, p.version, p.socket, processorUpgradeName(p.upgrade), QString::asprintf("%.1f V", p.voltage),
                       QStringLiteral("%1 MHz").arg(p.currentSpeed), QStringLiteral("%1 MHz").arg(p.externalClock), p.serialNumber, p.assetTag, p.partNumber});
    // Ten titles for the ten cells above, in the same order. A machine that reports no processors
    // still gets the page, with an empty list.
    smbios.children << OverviewSubPage{QStringLiteral(" Processors "), {}, {listGroup({}, {QStringLiteral("Vendor"), QStringLiteral("Vendor ID"), QStringLiteral("Socket"), QStringLiteral("Upgrade Intf"), QStringLiteral("Voltage"), QStringLiteral("Frequency"), QStringLiteral("External Clock"), QStringLiteral("Serial Number"), QStringLiteral("Asset Tag"), QStringLiteral("Part Number")}, rows)}, {}};
    rows.clear();
    // Codes such as the cache type go through their name functions, while sizes and speeds are
    // joined with their units here, so the cells hold finished text.
    for (const SmbiosCache &c : s.caches)
        rows << cells({c.socket, cacheTypeName(c.cacheType), associativityName(c.associativity), sramTypeName(c.sramType),
                       QStringLiteral("%1 KB").arg(c.installedSize), QStringLiteral("%1 KB").arg(c.maxSize), QStringLiteral("%1 ns").arg(c.speed)});
    smbios.children << OverviewSubPage{QStringLiteral(" Caches "), {}, {listGroup({}, {QStringLiteral("Socket"), QStringLiteral("Type"), QStringLiteral("Associativity"), QStringLiteral("SRAM"), QStringLiteral("Size"), QStringLiteral("Max Size"), QStringLiteral("Speed")}, rows)}, {}};
    rows.clear();
    // The module's type goes through memoryTypesText(), the same function that the controller's
    // supported types use, not the memoryTypeName() of the memory devices below.
    for (const SmbiosMemoryModule &mm : s.memoryModules)
        rows << cells({mm.socket, memoryTypesText(mm.currentType), QStringLiteral("%1 MB").arg(mm.installedSize), QStringLiteral("%1 ns").arg(mm.speed)});
    smbios.children << OverviewSubPage{QStringLiteral(" Memory Modules "), {}, {listGroup({}, {QStringLiteral("Bank"), QStringLiteral("Type"), QStringLiteral("Size"), QStringLiteral("Speed")}, rows)}, {}};
    rows.clear();
    // Thirteen cells, to be kept in step with the thirteen titles below. Both widths are shown in
    // bits.
    for (const SmbiosMemoryDevice &d : s.memoryDevices)
        rows << cells({d.deviceLocator, d.bankLocator, memoryTypeName(d.memoryType), typeDetailText(d.typeDetail), formFactorName(d.formFactor),
                       QStringLiteral("%1 MB").arg(d.size), QStringLiteral("%1 MHz").arg(d.speed), QStringLiteral("%1 b").arg(d.totalWidth),
                       QStringLiteral("%1 b").arg(d.dataWidth), d.manufacturer, d.serialNumber, d.assetTag, d.partNumber});
    smbios.children << OverviewSubPage{QStringLiteral(" Memory Devices "), {}, {listGroup({}, {QStringLiteral("Device Locator"), QStringLiteral("Bank Locator"), QStringLiteral("Device"), QStringLiteral("Details"), QStringLiteral("Form Factor"), QStringLiteral("Size"), QStringLiteral("Speed"), QStringLiteral("Total Width"), QStringLiteral("Data Width"), QStringLiteral("Manufacturer"), QStringLiteral("Serial Number"), QStringLiteral("Asset Tag"), QStringLiteral("Part Number")}, rows)}, {}};
    rows.clear();
    // A port has an inner and an outer side, each with its own designator and connector; the
    // connector codes of both go through the same name function.
    for (const SmbiosPort &p : s.ports)
        rows << cells({portTypeName(p.portType), p.internalDesignator, connectorTypeName(p.internalConnector), p.externalDesignator, connectorTypeName(p.externalConnector)});
    smbios.children << OverviewSubPage{QStringLiteral(" Ports "), {}, {listGroup({}, {QStringLiteral("Type"), QStringLiteral("Internal Designator"), QStringLiteral("Internal Connector"), QStringLiteral("External Designator"), QStringLiteral("External Connector")}, rows)}, {}};
    rows.clear();
    // The four cells are codes turned into names, so a slot row holds no raw numbers.
    for (const SmbiosSlot &sl : s.systemSlots)
        rows << cells({slotTypeName(sl.slotType), busWidthName(sl.dataBusWidth), slotUsageName(sl.currentUsage), slotLengthName(sl.slotLength)});
    smbios.children << OverviewSubPage{QStringLiteral(" Slots "), {}, {listGroup({}, {QStringLiteral("Type"), QStringLiteral("Data Bus"), QStringLiteral("Current Usage"), QStringLiteral("Length")}, rows)}, {}};
    rows.clear();
    for (const SmbiosOnBoardDevice &d : s.onBoardDevices)
        rows << cells({d.description, onBoardDeviceTypeName(d.deviceType), d.enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled")});
    smbios.children << OverviewSubPage{QStringLiteral(" On-Board Devices"), {}, {listGroup({}, {QStringLiteral("Device"), QStringLiteral("Type"), QStringLiteral("Status")}, rows)}, {}};
    rows.clear();
    // Lists the structures as they were found, including types that have no page of their own. The
    // handle is shown with at least four hex digits: 43 reads "002b".
    for (const SmbiosStructure &st : s.structures)
        rows << cells({QStringLiteral("Type %1: %2").arg(st.type).arg(smbiosStructureName(st.type)), QString::number(st.length), hexDigits(static_cast<quint64>(st.handle), 4)});
    smbios.children << OverviewSubPage{QStringLiteral(" Available Tables "), {}, {listGroup({}, {QStringLiteral("Table Type"), QStringLiteral("Length"), QStringLiteral("Handle")}, rows)}, {}};
    // The first two fields, component and caption, are left empty for overviewPage() to fill; most
    // builders here end this way.
    return {QString(), QString(), {general, smbios}};
}

// The fields of a date or time format: runs of one pattern letter, the
// quoted texts left out.
struct FormatField {
    QChar letter;
    // Positions in the format string as it was given, quotes included, so that a caller can cut
    // out the text between two fields.
    qsizetype start, length;
};

// Walks the format run by run. "d 'de' MMMM" gives d at 0 with length 1 and M at 7 with length 4;
// the letters between the quotes are passed over, as are blanks and punctuation.
QList<FormatField> formatFields(const QString &format)
{
    QList<FormatField> out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // Each quote flips the state, so a doubled quote leaves it as it was.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        // Takes in the whole run of the same character, since its length carries meaning: "d" is a
        // day, "dddd" a weekday. `end` is at least i + 1, so the loop always moves on.
        qsizetype end = i + 1;
        while (end < format.size() && format[end] == c)
            ++end;
        if (!quoted && c.isLetter())
            out << FormatField{c, i, end - i};
        i = end;
    }
    return out;
}

// The order of day, month and year in a date format: 0 "M-D-Y", 1 "D-M-Y",
// 2 "Y-M-D"; empty when the format does not hold all three. A run of three or
// four "d" is the weekday, not the day.
QString dateOrder(const QString &format)
{
    // Collects one letter for each part in order of first appearance. In "dddd, MMMM d, yyyy" the
    // weekday is passed over, then M, d and y give "MDY" and so "M-D-Y".
    QString order;
    for (const FormatField &f : formatFields(format)) {
        const QChar part = f.letter == QLatin1Char('d') && f.length <= 2 ? QLatin1Char('D')
            : f.letter == QLatin1Char('M')                          ? QLatin1Char('M')
            : f.letter == QLatin1Char('y')                          ? QLatin1Char('Y')
                                                                     : QChar();
        // A part that comes up again is ignored, so the text holds at most three letters and can
        // be compared as a whole.
        if (!part.isNull() && !order.contains(part))
            order += part;
    }
    if (order == QLatin1String("MDY"))
        return QStringLiteral("M-D-Y");
    if (order == QLatin1String("DMY"))
        return QStringLiteral("D-M-Y");
    if (order == QLatin1String("YMD"))
        return QStringLiteral("Y-M-D");
    // Other orders, and formats that lack a part, end here; the empty text becomes "n/a" in row().
    return {};
}

// The text between the first two date fields of a format ("/" of "M/d/yy").
QString dateSeparator(const QString &format)
{
    const QList<FormatField> fields = formatFields(format);
    // With a single field there is nothing to stand between two.
    if (fields.size() < 2)
        return {};
    // For "dd.MM.yy" the first field ends at 2 and the second starts at 3, so the result is ".".
    // Quotes are removed but the text inside them stays: "d 'de' M" gives " de ".
    const qsizetype from = fields[0].start + fields[0].length;
    return format.mid(from, fields[1].start - from).remove(QLatin1Char('\''));
}

// True for a time format with an AM/PM field.
bool twelveHourFormat(const QString &format)
{
    // Qt writes the AM/PM field with an "a" or "A", as in "h:mm AP". Going through formatFields()
    // keeps an "a" inside quoted text from counting.
    const QList<FormatField> fields = formatFields(format);
    return std::any_of(fields.begin(), fields.end(), [](const FormatField &f) {
        return f.letter == QLatin1Char('a') || f.letter == QLatin1Char('A');
    });
}

OverviewPage osPage(const SystemInfo &info)
{
    const OsInfo &os = info.os;
    OverviewPage page;
    // Set here, so overviewPage() keeps it instead of taking the caption from the table.
    page.caption = QStringLiteral("Linux");
    OverviewSubPage general{QStringLiteral(" General "), {}, {}, {}};
    // With an edition the heading is made of name and edition; without one the ready-made pretty
    // name stands in.
    general.headings << (os.edition.isEmpty() ? os.prettyName : os.name + QLatin1Char(' ') + os.edition);
    general.headings << QStringLiteral("Version: %1.%2.%3 (%4)").arg(os.majorVersion).arg(os.minorVersion).arg(os.buildNumber).arg(os.kernelVersion);
    // The install date is passed as an empty text and so reads "n/a", the same as the product key,
    // which is written out.
    OverviewGroup g = group({}, {row(QStringLiteral("Registered user:"), os.registeredUser),
                                 row(QStringLiteral("Registered organization:"), os.registeredOrg),
                                 row(QStringLiteral("Product Key:"), QStringLiteral("n/a")),
                                 row(QStringLiteral("Product ID:"), os.productId),
                                 row(QStringLiteral("Install Date:"), QString())});
    // The last field is false for the two buttons that have no list to show, which leaves them
    // greyed, as on the display page. Environment is the one that carries data.
    g.buttons << DetailButton{QStringLiteral("Installed Suites..."), QStringLiteral("Installed Suites"), true, {}, false};
    g.buttons << DetailButton{QStringLiteral("Hot Fixes..."), QStringLiteral("Hot Fixes"), false, {}, false};
    g.buttons << DetailButton{QStringLiteral("Environment..."), QStringLiteral("Environment"), false, os.environment, true};
    general.groups << g;
    QList<OverviewRow> folders;
    for (const QString &f : os.folders) {
        // Each folder comes as "name=path" and is split at the first "=", so a path may contain
        // further ones. "Desktop=/data" splits at 7; an entry with nothing before or after the
        // sign is dropped.
        const qsizetype eq = f.indexOf(QLatin1Char('='));
        if (eq > 0 && eq + 1 < f.size())
            folders << row(f.left(eq), f.mid(eq + 1));
    }
    OverviewSubPage folderPage{QStringLiteral(" Folders "), {}, {listGroup({}, {QStringLiteral("System name"), QStringLiteral("Location")}, folders)}, {}};
    QList<OverviewRow> proxies;
    // One row for each proxy line; without a proxy the titled group below remains, with no rows.
    for (const QString &line : os.proxyServer)
        proxies << row(line);
    OverviewSubPage internet{QStringLiteral(" Internet "), {}, {}, {}};
    internet.groups << group({}, {row(QStringLiteral("Default Browser:"), os.defaultBrowser),
                                  row(QStringLiteral("Default Mail Client:"), os.defaultMailClient)});
    internet.groups << group(QStringLiteral("Proxy Server:"), proxies);
    // Both "None" and an empty type read "Unknown", so this row does not fall back to the "n/a" of
    // row().
    internet.groups << group({}, {row(QStringLiteral("Connection Type:"),
                                      os.connectionType == QLatin1String("None") || os.connectionType.isEmpty()
                                          ? QStringLiteral("Unknown")
                                          : os.connectionType)});
    // The default locale is read when the page is built and is not part of the snapshot, so a page
    // built after a change of the default shows the new settings.
    const QLocale l;
    QList<OverviewRow> locale;
    const QString territory = QLocale::territoryToCode(l.territory());
    // Names and formats come straight from QLocale; order, separator and clock type are worked out
    // from the format strings by the helpers above. The year counts as four-digit when the short
    // date format holds "yyyy", so "M/d/yy" reads "Two Digit".
    locale << row(QStringLiteral("Abbreviate Country Code"), territory)
           << row(QStringLiteral("Abbreviate Language Code"), QLocale::languageToCode(l.language()))
           << row(QStringLiteral("Full Country Code"), QLocale::territoryToString(l.territory()))
           << row(QStringLiteral("Full English Language Name"), QLocale::languageToString(l.language()))
           << row(QStringLiteral("Full Localize Language Name"), l.nativeLanguageName())
           << row(QStringLiteral("Intl. Monetary Symbol"), l.currencySymbol(QLocale::CurrencyIsoCode))
           << row(QStringLiteral("Local Monetary Symbol"), l.currencySymbol())
           << row(QStringLiteral("Decimal Separator"), l.decimalPoint())
           << row(QStringLiteral("Decimal Thousand Separator"), l.groupSeparator())
           << row(QStringLiteral("Date Separator"), dateSeparator(l.dateFormat(QLocale::ShortFormat)))
           << row(QStringLiteral("Long Date Order"), dateOrder(l.dateFormat(QLocale::LongFormat)))
           << row(QStringLiteral("Short Date Order"), dateOrder(l.dateFormat(QLocale::ShortFormat)))
           << row(QStringLiteral("Long Date Format"), l.dateFormat(QLocale::LongFormat))
           << row(QStringLiteral("Short Date Format"), l.dateFormat(QLocale::ShortFormat))
           << row(QStringLiteral("Time Format"), l.timeFormat())
           << row(QStringLiteral("Time Format Specifier"),
                  twelveHourFormat(l.timeFormat()) ? QStringLiteral("12H") : QStringLiteral("24H"))
           << row(QStringLiteral("Year Format"), l.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy"))
                                                      ? QStringLiteral("Four Digit")
                                                      : QStringLiteral("Two Digit"))
           << row(QStringLiteral("Measurement System"),
                  l.measurementSystem() == QLocale::MetricSystem ? QStringLiteral("Metric") : QStringLiteral("U.S."));
    OverviewSubPage localePage{QStringLiteral(" Locale "), {}, {listGroup({}, {QStringLiteral("Parameter"), QStringLiteral("Value")}, locale)}, {}};
    // The order in this list is the order of the tabs.
    page.subPages = {general, folderPage, internet, localePage};
    return page;
}

// The processor signature (CPUID leaf 1, EAX) that the family, model and
// stepping figures come from: stepping in bits 3-0, model 7-4, family 11-8,
// extended model 19-16, extended family 27-20. The type bits (13-12) are not
// reported by the kernel and stay 0.
quint32 cpuSignature(const CpuInfo &c)
{
    // The masks keep each figure inside its own bits, so a too large value cannot spill into its
    // neighbour. Family 6, model 14, extended model 9 and stepping 10 give 0x90000 + 0x600 + 0xE0
    // + 0xA = 0x906EA.
    return (static_cast<quint32>(c.extendedFamily & 0xFF) << 20) | (static_cast<quint32>(c.extendedModel & 0xF) << 16)
        | (static_cast<quint32>(c.family & 0xF) << 8) | (static_cast<quint32>(c.model & 0xF) << 4)
        | static_cast<quint32>(c.stepping & 0xF);
}

// The processor type: every 64-bit processor reports the primary (original
// OEM) type; of others the kernel does not tell.
QString cpuTypeName(const CpuInfo &c)
{
    // contains() on a string list compares whole entries, so the feature line must read exactly
    // like this, with its "=1".
    return c.features.contains(QStringLiteral("64-bit Long Mode=1")) ? QStringLiteral("Primary")
                                                                      : QStringLiteral("Unknown");
}

// Builds three sub-pages: identification, caches and the feature check list. The identification
// rows are single texts with the name and value already joined, so a missing value is left blank
// rather than shown as "n/a".
OverviewPage cpuPage(const SystemInfo &info)
{
    const CpuInfo &c = info.cpu;
    OverviewSubPage ident{QStringLiteral(" Identification "), {}, {}, {}};
    ident.headings << QStringLiteral("%1 x %2 %3 - %4 MHz").arg(c.count).arg(info.cpuVendorShortName(), c.friendlyName).arg(c.frequency);
    ident.headings << QStringLiteral("Code Name: ") + c.codeName;
    // Four digits is only the least width, so the signature of the example above reads "CPUID:
    // 906eah", the last "h" marking the number as hexadecimal.
    ident.groups << group({}, {row(QStringLiteral("CPUID: %1h").arg(hexDigits(cpuSignature(c), 4))),
                               row(QStringLiteral("Family: %1 (%2)").arg(c.family).arg(c.extendedFamily)),
                               row(QStringLiteral("Model: %1 (%2)").arg(c.model).arg(c.extendedModel)),
                               row(QStringLiteral("Stepping: %1 (%2)").arg(c.stepping).arg(0)),
                               row(QStringLiteral("Type: ") + cpuTypeName(c)),
                               row(QStringLiteral("Frequency: %1 MHz").arg(c.frequency)),
                               row(QStringLiteral("Vendor: ") + c.vendor),
                               row(QStringLiteral("Name String: ") + c.nameString.trimmed()),
                               row(QStringLiteral("Friendly Name: ") + c.friendlyName),
                               row(QStringLiteral("Serial Number: ") + c.serialNumber)});
    // Sorts a copy, as the snapshot is read-only here.
    QStringList descriptions = c.cache.descriptions;
    descriptions.sort();
    QList<OverviewRow> desc;
    for (const QString &d : descriptions)
        desc << row(d);
    OverviewSubPage cache{QStringLiteral(" Cache "), {}, {}, {}};
    cache.groups << group({}, {row(QStringLiteral("Level 1: %1 KB (%2 KB Data + %3 KB Instruction)").arg(c.cache.level1).arg(c.cache.level1Data).arg(c.cache.level1Instruction)),
                               row(QStringLiteral("Level 2: %1 KB").arg(c.cache.level2)),
                               row(QStringLiteral("Level 3: %1 KB").arg(c.cache.level3))});
    // Without descriptions the group is still there, with its title and no rows.
    cache.groups << group(QStringLiteral("Descriptions:"), desc);
    // The feature list from its second line on, with the FDIV line appended.
    QStringList features = c.features;
    // Appended to a copy with the value 0, so it becomes an unchecked last line. When the snapshot
    // has no features at all, this line is the first one, and the loop, which starts at 1, shows
    // nothing.
    features << QStringLiteral("FDIV Bug=0");
    QList<OverviewRow> checks;
    for (qsizetype i = 1; i < features.size(); ++i) {
        // Each line is "name=value", and a value other than 0 sets the check. A line without "="
        // keeps its whole text as the name, and that text, read as a number, normally gives 0 and
        // no check.
        const qsizetype eq = features[i].indexOf(QLatin1Char('='));
        checks << checkRow(features[i].left(eq), features[i].mid(eq + 1).toInt() != 0);
    }
    OverviewSubPage feat{QStringLiteral(" Features "), {}, {group({}, checks)}, {}};
    return {QString(), QString(), {ident, cache, feat}};
}

OverviewPage memoryPage(const SystemInfo &info)
{
    const MemoryInfo &m = info.memory;
    // Puts the unit into a third cell of its own, so figures and units can line up. It builds the
    // row directly, so an empty figure stays empty and does not become "n/a".
    auto bytes = [](const QString &name, const QString &value) { return OverviewRow{{name, value, QStringLiteral("bytes")}, 0, -1, false}; };
    OverviewSubPage general{QStringLiteral(" General "), {}, {}, {}};
    // Totals use formatHashes(), where zero leaves the cell empty, while free amounts use
    // formatHashZero(), where zero is a real figure and is shown.
    general.groups << group({}, {bytes(QStringLiteral("Physical Total"), formatHashes(m.physicalTotal)),
                                 bytes(QStringLiteral("Physical Free"), formatHashZero(m.physicalFree)),
                                 bytes(QStringLiteral("Page File Total"), formatHashes(m.pageFileTotal)),
                                 bytes(QStringLiteral("Page File Free"), formatHashZero(m.pageFileFree)),
                                 bytes(QStringLiteral("Virtual Total"), formatHashes(m.virtualTotal)),
                                 bytes(QStringLiteral("Virtual Free"), formatHashZero(m.virtualFree))});
    // The address range is a pair of hex numbers of at least eight digits and has no unit, so it
    // is a plain row among the byte rows.
    general.groups << group({}, {bytes(QStringLiteral("Allocation granularity"), formatHashes(m.allocGranularity)),
                                 row(QStringLiteral("Application address range"), QStringLiteral("%1 - %2").arg(hexDigits(m.minAppAddress, 8), hexDigits(m.maxAppAddress, 8))),
                                 bytes(QStringLiteral("Page size"), formatHashes(m.pageSize))});
    // The free bars stand at the free share of each total.
    auto freeShare = [](quint64 free, quint64 total) { return total == 0 ? 0 : 100 - usedPercent(free, total); };
    OverviewSubPage measuring{QStringLiteral(" Measuring "), {}, {}, {}};
    // The free share is 100 less the rounded used share, so the two add up to 100: 1 free of 3 is
    // 67 used and 33 free. A total of zero gives 0 free, not the 100 that the subtraction alone
    // would give. Utilization is taken from the snapshot as it is.
    OverviewGroup memory = group(QStringLiteral(" Memory "),
                                 {barRow(QStringLiteral("Utilization"), m.memoryLoad),
                                  barRow(QStringLiteral("Physical Free"), freeShare(m.physicalFree, m.physicalTotal)),
                                  barRow(QStringLiteral("Page File Free"), freeShare(m.pageFileFree, m.pageFileTotal)),
                                  barRow(QStringLiteral("Virtual Free"), freeShare(m.virtualFree, m.virtualTotal))});
    memory.hint = QStringLiteral("Memory utilization");
    measuring.groups << memory;
    // The graphics and window-manager resource heaps have no counterpart here:
    // their bars stay empty and greyed.
    QList<OverviewRow> resources;
    for (const char *heap : {"GDI", "User", "System"}) {
        // Built without barRow(), which would clamp the bar's marker to a percentage and write a
        // figure beside it.
        OverviewRow r{{QLatin1String(heap), QStringLiteral("n/a")}, 0, -1, false};
        r.bar = BarNotAvailable;
        resources << r;
    }
    measuring.groups << group(QStringLiteral(" Resources "), resources);
    return {QString(), QString(), {general, measuring}};
}

OverviewPage displayPage(const SystemInfo &info)
{
    const DisplayInfo &d = info.display;
    OverviewSubPage general{QStringLiteral(" General "), {QStringLiteral("Adapters: ") + d.adapter}, {}, {}};
    // The memory row changes its shape: a known size has three cells with the unit apart, while 0
    // or less gives the usual two with the text for an unknown value.
    OverviewGroup adapter = group(QStringLiteral(" Adapter properties "),
                                  {row(QStringLiteral("Chipset"), d.chipset), row(QStringLiteral("DAC"), d.dac),
                                   d.memory > 0 ? OverviewRow{{QStringLiteral("Memory"), QString::number(d.memory),
                                                               QStringLiteral("bytes")}, 0, -1, false}
                                                : row(QStringLiteral("Memory"), notKnownText()),
                                   row(QStringLiteral("BIOS String"), d.biosString)});
    // The button's list uses the same "name=value" lines as the processor features; "=1" marks
    // each mode as checked, since only supported modes are listed.
    QStringList modes;
    for (const QString &mode : d.modes)
        modes << mode + QStringLiteral("=1");
    adapter.buttons << DetailButton{QStringLiteral("Supported Video Modes..."), QStringLiteral("Supported Video Modes"), true, modes, true};
    general.groups << adapter;
    general.groups << group(QStringLiteral(" BIOS "), {row(QStringLiteral("Version"), d.biosVersion), row(QStringLiteral("Date"), d.biosDate)});
    // The texts come from the display helpers, which also word the figures that are not known. The
    // driver version is tested here because it is a plain string.
    OverviewSubPage caps{QStringLiteral(" Capabilities "), {}, {listGroup({}, {QStringLiteral("Variable"), QStringLiteral("Value")}, {
        row(QStringLiteral("Technology"), d.technology),
        row(QStringLiteral("Device Driver Version"), d.driverVersion.isEmpty() ? notKnownText() : d.driverVersion),
        row(QStringLiteral("Resolution"), displayResolutionText(d, QStringLiteral(" "))),
        row(QStringLiteral("Physical Size"), displaySizeText(d)),
        row(QStringLiteral("Pixel Width"), displayNumberText(d.pixelWidth)),
        row(QStringLiteral("Pixel Height"), displayNumberText(d.pixelHeight)),
        row(QStringLiteral("Pixel Diagonal"), displayNumberText(d.pixelDiagonal)),
        row(QStringLiteral("Font Resolution"), displayFontResolutionText(d)),
        row(QStringLiteral("Vertical Refresh Rate"), displayRefreshRateText(d))})}, {}};
    // The drawing capability sets of the graphics interface have no counterpart
    // on this system: the buttons stand greyed with empty lists.
    const std::pair<const char *, const char *> capabilitySets[] = {
        {"Curve...", "Curve Capabilities"},           {"Line...", "Line Capabilities"},
        {"Polygon...", "Polygonal Capabilities"},     {"Raster...", "Raster Capabilities"},
        {"Text...", "Text Capabilities"},             {"Shade Blend...", "Shade Blend Capabilities"},
        {"Color Management...", "Color Management Capabilities"}};
    // The buttons go to groups[0], which exists because `caps` was built with one list group just
    // above.
    for (const auto &[caption, title] : capabilitySets)
        caps.groups[0].buttons << DetailButton{QLatin1String(caption), QLatin1String(title), true, {}, false};
    return {QString(), QString(), {general, caps}};
}

OverviewPage monitorPage(const SystemInfo &info)
{
    // A page with a drop-down. The entries in `items` and `groups` belong together by position, so
    // each pass of the loop must add one to both; without monitors both stay empty.
    OverviewSubPage sub{QString(), {}, {}, {}};
    sub.choice.name = QStringLiteral("cbMonitors");
    for (const MonitorRecord &m : info.monitors) {
        const EdidInfo &e = m.edid;
        sub.choice.items << m.deviceName;
        // The date is year and week of manufacture, such as "2019/24". The serial number is padded
        // to eight hex digits, the product number to four and in capitals.
        sub.choice.groups << QList<OverviewGroup>{group(QStringLiteral(" Monitor properties "),
                            {row(QStringLiteral("Name"), e.name),
                             row(QStringLiteral("Display size"), monitorSizeText(e)),
                             row(QStringLiteral("Serial number"), hexDigits(e.serialNumber, 8)),
                             row(QStringLiteral("Manufacturer"), e.manufacturer),
                             row(QStringLiteral("Gamma"), QString::asprintf("%.2f", e.gamma)),
                             row(QStringLiteral("Date"), QStringLiteral("%1/%2").arg(e.year).arg(e.week)),
                             row(QStringLiteral("EDID version"), e.version), row(QStringLiteral("Model"), e.model),
                             row(QStringLiteral("Product number"), hexDigits(static_cast<quint64>(e.productCode), 4).toUpper())})};
    }
    return {QString(), QString(), {sub}};
}

OverviewPage apmPage(const SystemInfo &info)
{
    const ApmInfo &a = info.apm;
    // A percentage above 100 cannot be a charge and means that the battery state is not known.
    const bool unknown = a.batteryLifePercent > 100;
    // Three outcomes: an unknown battery gives the fixed text, a negative time gives an empty one
    // that row() shows as "n/a", and the rest is written as a duration. The test for the unknown
    // battery comes first, so it also covers times that look valid.
    auto life = [&](qint64 seconds) {
        if (unknown)
            return QStringLiteral("<info not available>");
        return seconds < 0 ? QString() : durationLong(seconds);
    };
    OverviewSubPage sub{QString(), {}, {}, {}};
    sub.groups << group(QStringLiteral(" Advanced Power Management "),
                        {row(QStringLiteral("AC Power status"), a.acPowerStatus),
                         row(QStringLiteral("Battery charge status"), a.batteryChargeStatus)});
    QList<OverviewRow> battery = {row(QStringLiteral("Full life time"), life(a.batteryLifeFullTime)),
                                  row(QStringLiteral("Life time"), life(a.batteryLifeTime))};
    // Left out for an unknown battery, because barRow() would clamp the figure to 100 and show a
    // full charge.
    if (!unknown)
        battery << barRow(QStringLiteral("Charge"), a.batteryLifePercent);
    sub.groups << group(QStringLiteral(" Battery status "), battery);
    return {QString(), QString(), {sub}};
}

OverviewPage mediaPage(const SystemInfo &info)
{
    const MediaInfo &m = info.media;
    QList<OverviewRow> devices;
    for (const QString &d : m.devices)
        devices << cells({d});
    QList<OverviewRow> sound;
    // Adds one row per device with the kind in the first cell, so the calls below fix the order of
    // the kinds, and a kind without devices leaves no row.
    auto add = [&](const QStringList &list, const char *driver) {
        for (const QString &d : list)
            sound << cells({QLatin1String(driver), d});
    };
    add(m.waveIn, "Wave In");
    add(m.waveOut, "Wave Out");
    add(m.midiIn, "MIDI In");
    add(m.midiOut, "MIDI Out");
    add(m.aux, "AUX");
    add(m.mixer, "Mixer");
    // Both tables share one page; they appear with their titles even when they have no rows.
    OverviewSubPage sub{QString(), {}, {listGroup(QStringLiteral("Available Devices"), {QStringLiteral("Available Devices")}, devices),
                                        listGroup(QStringLiteral("Sound Devices"), {QStringLiteral("Driver"), QStringLiteral("Device")}, sound)}, {}};
    return {QString(), QString(), {sub}};
}

OverviewPage networkPage(const SystemInfo &info)
{
    const NetworkInfo &n = info.network;
    QList<OverviewRow> adapters;
    // Physical adapters come first, then the virtual ones, in a joined temporary list that leaves
    // the snapshot alone.
    for (const QString &a : n.physicalAdapters + n.virtualAdapters)
        adapters << cells({a});
    OverviewSubPage general{QStringLiteral(" General "), {}, {}, {}};
    OverviewGroup list = listGroup(QStringLiteral("Network adapters"), {QStringLiteral("Network adapters")}, adapters);
    // Gives each name the "=1" that makes it a checked line in the button's list, as for the video
    // modes.
    auto checked = [](const QStringList &items) {
        QStringList out;
        for (const QString &i : items)
            out << i + QStringLiteral("=1");
        return out;
    };
    list.buttons << DetailButton{QStringLiteral("Protocols..."), QStringLiteral("Protocols"), true, checked(n.protocols), true};
    list.buttons << DetailButton{QStringLiteral("Services..."), QStringLiteral("Services"), true, checked(n.services), true};
    list.buttons << DetailButton{QStringLiteral("Clients..."), QStringLiteral("Clients"), true, checked(n.clients), true};
    general.groups << list;
    QList<OverviewRow> mac, ip;
    for (const QString &a : n.macAddresses)
        mac << row(a);
    for (const QString &a : n.ipAddresses)
        ip << row(a);
    // These two lists are not matched with each other: a MAC address and an IP address in the same
    // place need not belong to the same adapter. The drop-down of the next sub-page has them by
    // adapter.
    general.groups << group(QStringLiteral(" MAC Format"), mac) << group(QStringLiteral(" IP Format"), ip);
    OverviewSubPage tcpip{QStringLiteral(" TCP/IP "), {}, {}, {}};
    // The node type is an index into this table, so the order is fixed. The clamp below keeps it
    // inside: a negative value reads "Unknown", one above 4 "Hybrid".
    static const char *const nodeTypes[] = {"Unknown", "Broadcast", "Peer-To-Peer", "Mixed", "Hybrid"};
    QList<OverviewRow> dns;
    // Suffixes are matched to servers by position. A server beyond the end of the suffix list is
    // shown alone, and surplus suffixes are not shown.
    for (int i = 0; i < n.dnsServers.size(); ++i)
        dns << row(i < n.dnsSuffixes.size() ? n.dnsServers[i] + QLatin1Char(' ') + n.dnsSuffixes[i] : n.dnsServers[i]);
    tcpip.groups << group({}, {row(QStringLiteral("Host:"), n.hostName), row(QStringLiteral("Domain:"), n.domainName),
                               row(QStringLiteral("Type:"), QLatin1String(nodeTypes[std::clamp(n.nodeType, 0, 4)])),
                               row(QStringLiteral("Primary DNS Suffix:"), n.primaryDnsSuffix),
                               checkRow(QStringLiteral("Proxy"), n.enableProxy), checkRow(QStringLiteral("Routing"), n.enableRouting),
                               checkRow(QStringLiteral("DNS"), n.enableDns)});
    tcpip.groups << group(QStringLiteral("DNS List:"), dns);
    // The adapters in a drop-down; showing one shows its address, type, flags
    // and the list of its addresses.
    tcpip.choice.label = QStringLiteral("Adapters:");
    tcpip.choice.name = QStringLiteral("cbAdapters");
    // Each adapter adds one item and one list of two groups, so that the chosen position finds its
    // groups.
    for (const TcpIpAdapter &a : n.adapters) {
        tcpip.choice.items << a.name;
        OverviewGroup props = group({}, {row(QStringLiteral("Physical Address:"), a.address),
                                         row(QStringLiteral("Type:"), adapterTypeName(a.type)),
                                         checkRow(QStringLiteral("DHCP"), a.dhcp), checkRow(QStringLiteral("WINS"), a.wins)});
        OverviewGroup g = listGroup({}, {QStringLiteral("Resource"), QStringLiteral("IP Address"), QStringLiteral("IP Mask")}, {});
        // value(i) gives an empty mask when there are fewer masks than addresses, where plain
        // indexing would run past the end.
        for (int i = 0; i < a.ipAddresses.size(); ++i)
            g.rows << cells({QStringLiteral("Local"), a.ipAddresses[i], a.ipMasks.value(i)});
        // Gateways and servers share the table with the local addresses; the first cell tells them
        // apart, and they have no mask.
        for (const QString &gw : a.gateways)
            g.rows << cells({QStringLiteral("Gateway"), gw, QString()});
        for (const QString &s : a.dhcpServers)
            g.rows << cells({QStringLiteral("DHCP Server"), s, QString()});
        for (const QString &s : a.primaryWins)
            g.rows << cells({QStringLiteral("Primary WINS Server"), s, QString()});
        for (const QString &s : a.secondaryWins)
            g.rows << cells({QStringLiteral("Secondary WINS Server"), s, QString()});
        tcpip.choice.groups << QList<OverviewGroup>{props, g};
    }
    return {QString(), QString(), {general, tcpip}};
}

OverviewPage devicesPage(const SystemInfo &info)
{
    // Class nodes in alphabetical order, devices sorted under each.
    QMap<QString, QList<std::pair<QString, int>>> classes;
    // Groups the devices by the class text, with the class name in place of a blank description.
    // QMap keeps its keys sorted, which gives the class nodes their order.
    for (int i = 0; i < info.devices.size(); ++i) {
        const DeviceRecord &d = info.devices[i];
        const QString cls = d.classDescription.trimmed().isEmpty() ? d.className : d.classDescription;
        // The index into info.devices is kept beside the name, as sorting would otherwise lose
        // which record a name belongs to.
        classes[cls].append({d.friendlyName.trimmed().isEmpty() ? d.description : d.friendlyName, i});
    }
    OverviewGroup tree;
    tree.tree = true;
    // The tree is a flat list in which depth alone makes the structure: the machine at 0, classes
    // at 1, devices at 2. A parent must therefore come directly before its children.
    tree.rows << cells({info.machine.name}, 0, true);
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        tree.rows << cells({it.key()}, 1);
        auto names = it.value();
        // Sorts a copy of the list without regard to case; being stable, it keeps devices of the
        // same name in the order of the snapshot.
        std::stable_sort(names.begin(), names.end(), [](const auto &a, const auto &b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        for (const auto &[name, index] : names) {
            OverviewRow r = cells({name}, 2);
            // This index is what devicePropertyLines() and deviceResourceLines() expect. The
            // machine and class rows are not given one.
            r.device = index;
            tree.rows << r;
        }
    }
    QList<OverviewRow> resources;
    for (const DeviceRecord &d : info.devices)
        for (const DeviceResource &r : d.resources) {
            QString text;
            // The last address belongs to the range, hence the 1 taken off: start 0x3f8 with
            // length 8 ends at 0x3ff. A length of 0 would wrap around for a start of 0, so it ends
            // where it starts.
            const quint64 end = r.start + (r.length > 0 ? r.length - 1 : 0);
            // The kinds are 1 for ports, 2 for an interrupt, 3 for memory and 4 for DMA. Another
            // kind leaves the text empty but still gets a row, which names the device.
            if (r.kind == 1)
                text = QStringLiteral("Port Range 0x%1 - 0x%2").arg(hexDigits(r.start, 8), hexDigits(end, 8));
            else if (r.kind == 2)
                text = QStringLiteral("IRQ%1").arg(r.interrupt);
            else if (r.kind == 3)
                text = QStringLiteral("Memory Range 0x%1 - 0x%2").arg(hexDigits(r.start, 8), hexDigits(end, 8));
            else if (r.kind == 4)
                text = QStringLiteral("DMA %1").arg(r.dmaChannel);
            // The snapshot's resources are not compared with each other here, so the share column
            // has the same text in each row.
            resources << cells({text, QStringLiteral("Undetermined"), d.name});
        }
    return {QString(), QString(),
            {OverviewSubPage{QStringLiteral(" Windows Devices "), {}, {tree}, {}},
             OverviewSubPage{QStringLiteral(" Device Resources "), {}, {listGroup({}, {QStringLiteral("Resource"), QStringLiteral("Share"), QStringLiteral("Device")}, resources)}, {}}}};
}

OverviewPage printersPage(const SystemInfo &info)
{
    QList<OverviewRow> rows;
    // The default printer's row is bold; an index outside the list simply marks none. A printer
    // without a matching port gets an empty cell.
    for (int i = 0; i < info.printers.names.size(); ++i)
        rows << cells({info.printers.names[i], info.printers.ports.value(i)}, 0, i == info.printers.defaultIndex);
    return {QString(), QString(), {OverviewSubPage{QString(), {}, {listGroup({}, {QStringLiteral("Name"), QStringLiteral("Port")}, rows)}, {}}}};
}

OverviewPage storagePage(const SystemInfo &info)
{
    OverviewGroup tree;
    tree.tree = true;
    // Each device is a bold top row followed by its partitions one level down, the same flat form
    // as the device tree. Sizes are divided by 1048576, so a MB here is 1024 x 1024 bytes.
    for (const StorageDevice &s : info.storage) {
        tree.rows << cells({QStringLiteral("%1 %2 - %3 MB").arg(s.mediaType, s.model).arg(s.capacity / 1048576)}, 0, true);
        for (const Partition &p : s.partitions)
            tree.rows << cells({QStringLiteral("%1 / %2 - %3 MB").arg(p.kind, p.fileSystem).arg(p.length / 1048576)}, 1);
    }
    return {QString(), QString(), {OverviewSubPage{QString(), {}, {tree}, {}}}};
}

OverviewPage usbPage(const SystemInfo &info)
{
    OverviewGroup tree;
    tree.tree = true;
    // Depth of each node from its parent chain (bounded).
    QList<int> depth(info.usb.size(), 0);
    // One pass is enough because a parent is accepted only when it stands before its child, so its
    // depth is already known. Parents -1, 0, 1 give depths 0, 1, 2. A parent that is missing,
    // later in the list or the node itself makes the node a top one, which also rules out endless
    // chains.
    for (int i = 0; i < info.usb.size(); ++i) {
        const int p = info.usb[i].parent;
        depth[i] = (p >= 0 && p < i) ? depth[p] + 1 : 0;
    }
    for (int i = 0; i < info.usb.size(); ++i) {
        const UsbNode &u = info.usb[i];
        QString text;
        bool bold = false;
        // Root hubs and host controllers are told by kind before the connection status is looked
        // at, so the status matters only for ports. A port with a status other than 1 shows the
        // status name in place of a product.
        if (u.kind == UsbRootHub)
            text = QStringLiteral("Root Hub");
        else if (u.kind == UsbHostController)
            text = QStringLiteral("%1 %2").arg(QStringLiteral("Host Controller")).arg(u.port);
        else if (u.connectionStatus != 1)
            text = QStringLiteral("Port[%1]: %2").arg(u.port).arg(usbConnectionStatusName(u.connectionStatus));
        else
            text = QStringLiteral("Port[%1]: %2").arg(u.port).arg(u.kind == UsbExternalHub ? QStringLiteral("External Hub") : u.product);
        // Connected devices of kinds 0 to 8, or vendor-specific ones, are set in bold and get
        // detail lines; nodes with another status or kind stay a single plain row.
        const bool device = u.connectionStatus == 1 && ((u.kind >= 0 && u.kind <= 8) || u.kind == UsbVendorSpecific);
        bold = device;
        tree.rows << cells({text}, depth[i], bold);
        if (device) {
            // One level below the device, so the details become its children. They must be added
            // before the next node, or they would hang under that one.
            const int d = depth[i] + 1;
            // The detail lines in navy.
            for (const QString &line : {QStringLiteral("Classname: %1").arg(usbKindName(u.kind)),
                                        QStringLiteral("Manufacturer: %1").arg(u.manufacturer),
                                        QStringLiteral("Serial: %1").arg(u.serialNumber),
                                        QStringLiteral("Power consumption: %1 mA").arg(u.power),
                                        QStringLiteral("Specification: %1.%2").arg(u.specMajor).arg(u.specMinor)}) {
                OverviewRow detail = cells({line}, d);
                detail.navy = true;
                tree.rows << detail;
            }
        }
    }
    return {QString(), QString(), {OverviewSubPage{QString(), {}, {tree}, {}}}};
}

OverviewPage enginesPage(const SystemInfo &info)
{
    const EnginesInfo &e = info.engines;
    QList<OverviewRow> rows;
    const std::pair<const char *, QString> engines[] = {
        {"Open Database Connectivity", e.odbc}, {"Borland Database Engine", e.bde},
        {"Microsoft Data Access Objects", e.dao}, {"Microsoft ActiveX Data Objects", e.ado},
        {"OpenGL", e.openGL}, {"Internet Explorer", e.ie}, {"Microsoft .NET Framework", e.net}};
    // An empty version means that the engine was not found, and it is left out of the list instead
    // of being shown as "n/a".
    for (const auto &[name, version] : engines)
        if (!version.isEmpty())
            rows << cells({QLatin1String(name), version});
    // The DirectX and ASPI pages carry their finding in the heading, which tells the version or
    // its absence. Their tables have column titles but no rows.
    return {QString(), QString(),
            {OverviewSubPage{QStringLiteral(" Engines "), {}, {listGroup({}, {QStringLiteral("Name"), QStringLiteral("Version")}, rows)}, {}},
             OverviewSubPage{QStringLiteral(" DirectX "), {e.directXVersion.isEmpty() ? QStringLiteral("Not installed.") : QStringLiteral("Installed version: ") + e.directXVersion},
                             {listGroup({}, {QStringLiteral("Driver"), QStringLiteral("Device")}, {})}, {}},
             OverviewSubPage{QStringLiteral(" Windows ASPI 32 "), {e.aspiVersion.isEmpty() ? QStringLiteral("Adaptec ASPI not found") : QStringLiteral("Adaptec ASPI ") + e.aspiVersion},
                             {listGroup({}, {QStringLiteral("Product"), QStringLiteral("Revision"), QStringLiteral("Adapter"), QStringLiteral("Device"), QStringLiteral("Type"), QStringLiteral("Info")}, {})}, {}}}};
}

OverviewPage drivesPage(const SystemInfo &info)
{
    // One item per mounted volume, by its mount point; the volume holding the
    // system's root is chosen at every fill. Shown once, an item takes the
    // volume's label (or, without one, its device) in brackets.
    OverviewSubPage sub{QString(), {}, {}, {}};
    sub.choice.label = QStringLiteral("Drive");
    sub.choice.name = QStringLiteral("cbDrives");
    // Items, suffixes and groups grow together, one of each per volume, because they are matched
    // by position; `selected` is such a position too. Without a volume mounted at "/" it keeps its
    // default.
    for (int i = 0; i < info.disks.size(); ++i) {
        const DiskVolume &v = info.disks[i];
        if (v.mountPoint == QLatin1String("/"))
            sub.choice.selected = i;
        sub.choice.items << v.mountPoint;
        // The text that choiceItemShown() puts in brackets. It is held apart from the item, which
        // stays the bare mount point.
        sub.choice.suffixes << (v.volumeLabel.isEmpty() ? v.device : v.volumeLabel);
        // Zero sizes are shown as figures here. For a volume with no capacity usedPercent() gives
        // 0, so the bar is empty.
        OverviewGroup g = group({}, {row(QStringLiteral("Type"), v.fileSystem + (v.readOnly ? QStringLiteral(" (read-only)") : QString())),
                                     row(QStringLiteral("Device"), v.device),
                                     row(QStringLiteral("Capacity:"), formatHashZero(v.capacity) + QStringLiteral(" Bytes")),
                                     row(QStringLiteral("Free space:"), formatHashZero(v.freeSpace) + QStringLiteral(" Bytes")),
                                     barRow(QStringLiteral("Used"), usedPercent(v.freeSpace, v.capacity)),
                                     row(QStringLiteral("Bytes/sector:"), QString::number(v.bytesPerSector)),
                                     row(QStringLiteral("Sector/cluster:"), QString::number(v.sectorsPerCluster)),
                                     row(QStringLiteral("Free clusters:"), formatHashZero(v.freeClusters)),
                                     row(QStringLiteral("Total clusters:"), formatHashZero(v.totalClusters))});
        // The volume's properties as a check list, from its second line on.
        OverviewGroup properties = group(QStringLiteral(" Properties "), {});
        const auto flags = volumeProperties(v);
        // Each flag is a pair of name and state. The loop starts at 1, so a list of one entry or
        // none leaves the group empty.
        for (qsizetype i = 1; i < flags.size(); ++i)
            properties.rows << OverviewRow{{flags[i].first}, 0, flags[i].second ? 1 : 0, false};
        sub.choice.groups << QList<OverviewGroup>{g, properties};
    }
    return {QString(), QString(), {sub}};
}

OverviewPage timeZonePage(const SystemInfo &info)
{
    // The time zone is kept with the system's data, not as a section of its own.
    const TimeZoneInfo &tz = info.os.timeZone;
    OverviewSubPage sub{QString(), {tz.displayName}, {}, {}};
    // Standard time and daylight time get the same two rows, under the zone's own names as titles.
    // A start date that is not valid reads "n/a", while the bias is a number of minutes and is
    // shown even when it is 0.
    sub.groups << group(QLatin1Char(' ') + tz.standardName + QLatin1Char(' '),
                        {row(QStringLiteral("Start Date"), dateTimeText(tz.standardStart)),
                         OverviewRow{{QStringLiteral("Bias"), QString::number(tz.standardBias), QStringLiteral("min.")}, 0, -1, false}});
    sub.groups << group(QLatin1Char(' ') + tz.daylightName + QLatin1Char(' '),
                        {row(QStringLiteral("Start Date"), dateTimeText(tz.daylightStart)),
                         OverviewRow{{QStringLiteral("Bias"), QString::number(tz.daylightBias), QStringLiteral("min.")}, 0, -1, false}});
    return {QString(), QString(), {sub}};
}

OverviewPage startupPage(const SystemInfo &info)
{
    const QStringList columns = {QStringLiteral("Name"), QStringLiteral("Location"), QStringLiteral("Command line")};
    // One list for each tab; the entry's `tab` picks the list.
    QList<OverviewRow> tabs[4];
    // The clamp keeps a number outside 0 to 3 from writing past the array: -1 lands in the first
    // list, 7 in the last.
    for (const StartupEntry &e : info.startup)
        tabs[std::clamp(e.tab, 0, 3)] << cells({e.name, e.location, e.commandLine});
    // In the order of `tabs`. The four sub-pages are made even when a list is empty, so their
    // positions do not depend on the data.
    const char *const titles[4] = {" Startup folders ", " Regisry ", " INI files ", " Browser Helper Objects "};
    OverviewPage page;
    for (int i = 0; i < 4; ++i)
        page.subPages << OverviewSubPage{QLatin1String(titles[i]), {}, {listGroup({}, columns, tabs[i])}, {}};
    return page;
}

OverviewPage softwarePage(const SystemInfo &info)
{
    QList<OverviewRow> rows;
    // The products stay in the order of the snapshot, and a missing version or uninstall text
    // leaves its cell empty.
    for (const SoftwareProduct &p : info.software)
        rows << cells({p.name, p.version, p.uninstall});
    return {QString(), QString(), {OverviewSubPage{QString(), {}, {listGroup({}, {QStringLiteral("Product Name"), QStringLiteral("Version"), QStringLiteral("Uninstall String")}, rows)}, {}}}};
}

OverviewPage processesPage(const SystemInfo &info)
{
    QList<OverviewRow> rows;
    // One row per process in the order of the snapshot. The working set is divided by 1024 to be
    // shown in KB.
    for (const ProcessRecord &p : info.processes)
        rows << cells({p.name, QString::number(p.pid), durationShort(p.cpuSeconds), QStringLiteral("%1 KB").arg(p.workingSet / 1024)});
    return {QString(), QString(), {OverviewSubPage{QString(), {}, {listGroup({}, {QStringLiteral("Name"), QStringLiteral("PID"), QStringLiteral("CPU Time"), QStringLiteral("Mem Usage")}, rows)}, {}}}};
}

} // namespace

// An index outside the table gives a null string, so callers may pass an index that they have not
// tested.
QString overviewPageComponent(int index)
{
    return index >= 0 && index < OverviewPageCount ? QString::fromLatin1(Pages[index].component) : QString();
}

// The caption of the table alone. A page may carry its own instead, as the operating system page
// does, so for a built page its `caption` field is the one to use.
QString overviewPageCaption(int index)
{
    return index >= 0 && index < OverviewPageCount ? QString::fromLatin1(Pages[index].caption) : QString();
}

// Returns page indices, not ranks. The result is 0 to 9, then 13, 14, 15, 10, 16, 17, 11, 12 and
// 18.
QList<int> overviewFillOrder()
{
    QList<int> order;
    for (int i = 0; i < OverviewPageCount; ++i)
        order << i;
    // The ranks differ from each other, so the order is definite even though std::sort is not
    // stable.
    std::sort(order.begin(), order.end(), [](int a, int b) { return Pages[a].rank < Pages[b].rank; });
    return order;
}

OverviewPage overviewPage(const SystemInfo &info, int index)
{
    OverviewPage page;
    // The numbers are positions in Pages; a new page needs a row there, a case here and a matching
    // OverviewPageCount.
    switch (index) {
    case 0: page = machinePage(info); break;
    case 1: page = osPage(info); break;
    case 2: page = cpuPage(info); break;
    case 3: page = memoryPage(info); break;
    case 4: page = displayPage(info); break;
    case 5: page = monitorPage(info); break;
    case 6: page = apmPage(info); break;
    case 7: page = mediaPage(info); break;
    case 8: page = networkPage(info); break;
    case 9: page = devicesPage(info); break;
    case 10: page = printersPage(info); break;
    case 11: page = storagePage(info); break;
    case 12: page = usbPage(info); break;
    case 13: page = enginesPage(info); break;
    case 14: page = drivesPage(info); break;
    case 15: page = timeZonePage(info); break;
    case 16: page = startupPage(info); break;
    case 17: page = softwarePage(info); break;
    case 18: page = processesPage(info); break;
    // Leaves before the naming below, so an unknown index gives a page with an empty component.
    default: return {};
    }
    page.component = overviewPageComponent(index);
    // Only osPage() brings a caption of its own; for the other pages the table's is taken.
    if (page.caption.isEmpty())
        page.caption = overviewPageCaption(index);
    return page;
}

// Gives "name=value" lines for the device with this index, which is the one the rows of the device
// tree carry. An index outside the list, such as that of a row with no device, gives no lines.
QStringList devicePropertyLines(const SystemInfo &info, int device)
{
    if (device < 0 || device >= info.devices.size())
        return {};
    const DeviceRecord &d = info.devices[device];
    // The same fallbacks for blank texts as in devicesPage(), so the device is called here what it
    // is called in the tree.
    const QString classText = d.classDescription.trimmed().isEmpty() ? d.className : d.classDescription;
    // The class name line keeps the raw name, even where the description line had to fall back to
    // it. A line of just "=" has neither name nor value and parts the blocks. IDs are padded to
    // their usual width: a vendor ID of 0x8086 reads "8086", a revision of 3 reads "03".
    return {QStringLiteral("Device Name=") + (d.friendlyName.trimmed().isEmpty() ? d.description : d.friendlyName),
            QStringLiteral("Class Name=") + d.className,
            QStringLiteral("Class Description=") + classText,
            QStringLiteral("Manufacturer=") + d.manufacturer,
            QStringLiteral("Hardware ID=") + d.hardwareId,
            QStringLiteral("PCI Number=%1").arg(d.busNumber),
            QStringLiteral("Device Number=%1").arg(d.deviceNumber),
            QStringLiteral("Function Number=%1").arg(d.functionNumber),
            QStringLiteral("Vendor ID=") + hexDigits(static_cast<quint64>(d.vendorId), 4),
            QStringLiteral("Device ID=") + hexDigits(static_cast<quint64>(d.deviceId), 4),
            QStringLiteral("SubSystem=") + hexDigits(d.subsystemId, 8),
            QStringLiteral("Revision=") + hexDigits(static_cast<quint64>(d.revision), 2),
            QStringLiteral("="),
            QStringLiteral("Driver Version=") + d.driverVersion,
            QStringLiteral("Driver Date=") + d.driverDate,
            QStringLiteral("Driver Provider=") + d.driverProvider,
            QStringLiteral("="),
            QStringLiteral("Service Name=") + d.service,
            QStringLiteral("Service Group=")};
}

// The resources of one device as "name=value" lines, with the same index rule as
// devicePropertyLines().
QStringList deviceResourceLines(const SystemInfo &info, int device)
{
    if (device < 0 || device >= info.devices.size())
        return {};
    QStringList out;
    for (const DeviceResource &r : info.devices[device].resources) {
        // The end is inclusive, as on the resources page: start 0xe0000000 with length 0x1000 ends
        // at e0000fff.
        const quint64 end = r.start + (r.length > 0 ? r.length - 1 : 0);
        // The same kinds as in devicesPage(), but an unknown kind adds no line here, whereas there
        // it gets a row.
        if (r.kind == 1)
            out << QStringLiteral("Port Range=0x%1 - 0x%2").arg(hexDigits(r.start, 8), hexDigits(end, 8));
        else if (r.kind == 2)
            out << QStringLiteral("Interrupt Line=IRQ%1").arg(r.interrupt);
        else if (r.kind == 3)
            out << QStringLiteral("Memory Range=0x%1 - 0x%2").arg(hexDigits(r.start, 8), hexDigits(end, 8));
        else if (r.kind == 4)
            out << QStringLiteral("DMA Channel=%1").arg(r.dmaChannel);
    }
    return out;
}

QString choiceItemShown(const QString &item, const QString &suffix)
{
    // A null suffix means that there is nothing to add. An item that holds "[" counts as already
    // extended, so passing a result in again does not add a second pair of brackets: "/" with
    // "Data" gives "/ [Data]", and that stays as it is.
    if (suffix.isNull() || item.contains(QLatin1Char('[')))
        return item;
    return item + QStringLiteral(" [") + suffix + QLatin1Char(']');
}

QString formatHashes(quint64 value)
{
    // For figures where zero means that nothing is known: the text is then empty, and each caller
    // decides how to show that.
    return value == 0 ? QString() : withThousands(value);
}

QString formatHashZero(quint64 value)
{
    // For figures where zero is a real answer, such as no free space left.
    return withThousands(value);
}

} // namespace velmar::sysinfo
