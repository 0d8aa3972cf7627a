// The optional name lists.

#include "sysinfo/device_names.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include "platform/file_utils.h"

#include <gtest/gtest.h>

#include <span>
#include <thread>

namespace velmar::sysinfo {
namespace {

const NameList Pci = {
    "V\t8086\tIntel Corporation",
    "D\t1234\tIntel's device",
    "V\t10de\tNVIDIA Corporation",
    "D\t0fb9\tGP107GL High Definition Audio Controller",
    "D\t5678\tA device listed under NVIDIA only",
};

// A PCI look-up: the ids asked for and the names expected ("" for none).
struct PciCase {
    int vendor, device;
    const char *vendorName, *deviceName;
};

void expectPciLookups(const NameList &list, std::span<const PciCase> cases)
{
    for (const PciCase &c : cases) {
        QString vendor = "x", device = "y";
        lookupPciNames(list, c.vendor, c.device, vendor, device);
        EXPECT_EQ(vendor, c.vendorName) << c.vendor << " " << c.device;
        EXPECT_EQ(device, c.deviceName) << c.vendor << " " << c.device;
    }
}

TEST(DeviceNames, PciLookups)
{
    const PciCase cases[] = {
        {0x8086, 0x1234, "Intel Corporation", "Intel's device"},
        {0x10de, 0x0fb9, "NVIDIA Corporation", "GP107GL High Definition Audio Controller"},
        // A device the vendor's block lacks is looked for further down.
        {0x8086, 0x5678, "Intel Corporation", "A device listed under NVIDIA only"},
        // Not further up: NVIDIA's search starts at its own line.
        {0x10de, 0x1234, "NVIDIA Corporation", ""},
        // An unknown vendor searches from the top.
        {0x1af4, 0x1234, "", "Intel's device"},
        {0, 0x0fb9, "", "GP107GL High Definition Audio Controller"},
        {0x8086, 0, "Intel Corporation", ""},
        {0x1af4, 0x9999, "", ""},
    };
    expectPciLookups(Pci, cases);
    QString vendor = "x", device = "y";
    lookupPciNames({}, 0x8086, 0x1234, vendor, device);
    EXPECT_TRUE(vendor.isEmpty());
    EXPECT_TRUE(device.isEmpty());
    // Names are cut at 255 characters.
    lookupPciNames({"V\t1111\t" + QString(300, 'n')}, 0x1111, 0, vendor, device);
    EXPECT_EQ(vendor.size(), 255);
}

TEST(DeviceNames, UsbAndMonitorLookups)
{
    const NameList usb = {"046d=Logitech, Inc.", "046D:C52B=Unifying Receiver", "1d6b=Linux Foundation"};
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0xc52b), "Unifying Receiver");
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0xc077), "Logitech, Inc.");
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0), "Logitech, Inc.");
    EXPECT_EQ(lookupUsbName(usb, 0x9999, 0x0001), "");
    EXPECT_EQ(lookupUsbName({}, 0x046d, 0xc52b), "");
    const NameList monitors = {"DEL4062=Dell UltraSharp U2410", "sam0101=Samsung"};
    EXPECT_EQ(lookupMonitorName(monitors, "del4062"), "Dell UltraSharp U2410");
    EXPECT_EQ(lookupMonitorName(monitors, "SAM0101"), "Samsung");
    EXPECT_EQ(lookupMonitorName(monitors, "ABC0001"), "");
}

TEST(DeviceNames, ListsLoadFromTheFirstFolderHoldingThem)
{
    QTemporaryDir first, second;
    QFile f(second.path() + "/pcidevs.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("V\t8086\tIntel Corporation\r\nD\t1234\tThing\r\n");
    f.close();
    EXPECT_EQ(loadNameList({first.path(), second.path()}, "PCIDEVS.TXT").lines(),
              QStringList({"V\t8086\tIntel Corporation", "D\t1234\tThing"}));
    EXPECT_TRUE(loadNameList({first.path()}, "PCIDEVS.TXT").isEmpty());
    EXPECT_TRUE(loadNameList({}, "PCIDEVS.TXT").isEmpty());
}

// A list is kept for the run: once looked in, it keeps its names whatever
// becomes of its file (another program may cut it short or rewrite it in
// place, which must not stop this one or change the names it gives).
TEST(DeviceNames, AListLookedInKeepsItsNamesWhenItsFileChanges)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/PCIDEVS.TXT";
    QByteArray text;
    for (int vendor = 0x1000; vendor < 0x1400; ++vendor)
        text += "V\t" + QByteArray::number(vendor, 16) + "\tVendor " + QByteArray::number(vendor) + "\n";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    const NameList pci = loadNameList({folder.path()}, "PCIDEVS.TXT");
    const NameList copy = pci;
    QString vendor, device;
    lookupPciNames(pci, 0x13ff, 0, vendor, device);
    ASSERT_EQ(vendor, "Vendor 5119");

    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(10));
    f.close();
    for (const NameList *list : {&pci, &copy}) {
        lookupPciNames(*list, 0x13ff, 0, vendor, device);
        EXPECT_EQ(vendor, "Vendor 5119");
        lookupPciNames(*list, 0x1000, 0, vendor, device);
        EXPECT_EQ(vendor, "Vendor 4096");
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(copy.lineCount(), 0x400);
}

TEST(DeviceNames, ListsSplitIntoTheirLines)
{
    struct Case {
        const char *text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\r", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r\r\nc", {"a\rb\r", "c"}},
        {"\n\nb\n", {"", "", "b"}},
    };
    for (const Case &c : cases) {
        const NameList list(QString::fromUtf8(c.text));
        EXPECT_EQ(list.lines(), c.lines) << c.text;
        EXPECT_EQ(list.isEmpty(), c.lines.isEmpty()) << c.text;
    }
    // Lines past the most a list holds are left out; the limit falls at a line's
    // end wherever the text is searched in blocks.
    for (const qsizetype extra : {0, 1, 2, 9}) {
        QString text;
        for (int i = 0; i < MaxNameListLines - 1; ++i)
            text += QLatin1String("x\n");
        text += QLatin1String("last");
        for (qsizetype i = 0; i < extra; ++i)
            text += QLatin1String("\nmore");
        const NameList list(text);
        ASSERT_EQ(list.lineCount(), MaxNameListLines) << extra;
        EXPECT_EQ(list.line(MaxNameListLines - 1), QLatin1String("last")) << extra;
    }
}

// Lookups in lists read from files, as the window reads them: lines ended by
// "\r\n", lines the lookups pass over, and a last line without its end.
TEST(DeviceNames, LookupsInListFiles)
{
    QTemporaryDir folder;
    const auto write = [&](const char *name, const QByteArray &text) {
        QFile f(folder.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("pcidevs.txt", "V\t1002\tAdvanced Micro Devices, Inc. [AMD/ATI]\r\n"
                         "D\t1304\tKaveri\r\n"
                         "S\t1043\t8592\tA subsystem of Kaveri\r\n"
                         "\t\t1043 8592  A subsystem as pci.ids writes it\r\n"
                         "D\t13040\tA five-digit device\r\n"
                         "V\t1043\tASUSTeK Computer Inc.\r\n"
                         "D\t1304\t\r\n"
                         "V\tffff\tIllegal Vendor ID");
    write("usbdevs.txt", "046d=Logitech, Inc.\r\n"
                         "046d:c52b=Unifying Receiver\r\n"
                         "046D:C077=M105 Optical Mouse\r\n"
                         "046d:c078=A mouse=with an equals sign\r\n"
                         "1d6b=Linux Foundation\r\n"
                         "1d6b:0002=2.0 root hub");
    const QStringList folders = {folder.path()};
    const NameList pci = loadNameList(folders, "PCIDEVS.TXT");
    const NameList usb = loadNameList(folders, "USBDEVS.TXT");

    const PciCase pciCases[] = {
        {0x1002, 0x1304, "Advanced Micro Devices, Inc. [AMD/ATI]", "Kaveri"},
        // Subsystem lines are no device lines.
        {0x1043, 0x8592, "ASUSTeK Computer Inc.", ""},
        {0x1002, 0x8592, "Advanced Micro Devices, Inc. [AMD/ATI]", ""},
        {0x10430, 0x1304, "", "Kaveri"},
        {0x1002, 0x13040, "Advanced Micro Devices, Inc. [AMD/ATI]", "A five-digit device"},
        // A device line without a name under its vendor.
        {0x1043, 0x1304, "ASUSTeK Computer Inc.", ""},
        {0xffff, 0, "Illegal Vendor ID", ""},
        {0xfffe, 0xffff, "", ""},
        {0, 0, "", ""},
    };
    expectPciLookups(pci, pciCases);

    struct UsbCase {
        int vendor, product;
        const char *name;
    };
    const UsbCase usbCases[] = {
        {0x046d, 0xc52b, "Unifying Receiver"},
        {0x046d, 0xc077, "M105 Optical Mouse"},
        {0x046d, 0xc078, "A mouse=with an equals sign"},
        {0x046d, 0x1234, "Logitech, Inc."},
        {0x1d6b, 0x0002, "2.0 root hub"},
        {0x1d6b, 0, "Linux Foundation"},
        {0x9999, 0x0001, ""},
        // A product is looked for under its own vendor's number only.
        {0x9999, 0xc52b, ""},
        {0, 0xc52b, ""},
    };
    for (const UsbCase &c : usbCases)
        EXPECT_EQ(lookupUsbName(usb, c.vendor, c.product), c.name) << c.vendor << " " << c.product;
}

// The lines of a file's bytes: those of its text as decodeTextBytes() reads the
// whole file (UTF-8, else Windows-1252), split at "\n", each without a "\r" at
// its end, and the last left out when that leaves it empty.
QStringList linesOfDecodedText(const QByteArray &bytes)
{
    QStringList lines = decodeTextBytes(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A list keeps a file's bytes and decodes only the lines looked at: each line is
// the text the whole file decodes to, whichever encoding the file turns out to
// be in, wherever a byte-order mark or an odd byte stands.
TEST(DeviceNames, LinesOfFileBytesAreThoseOfTheDecodedText)
{
    const QByteArray cases[] = {
        "V\t8086\tIntel\r\nD\t1234\tCaf\xC3\xA9 \xE2\x82\xAC\r\n",   // UTF-8
        "V\t8086\tCaf\xE9 \x80\nD\t1234\t\x81\x8D\x9D\xFF",            // Windows-1252
        "\xEF\xBB\xBFV\t8086\tIntel\n",                                  // a mark, UTF-8
        "\xEF\xBB\xBFV\t8086\tIntel\n\xFF\n",                            // a mark, not UTF-8
        "a\n\xEF\xBB\xBF" "b\n",                                         // a mark further on
        "\xEF\xBB\xBF",
        "a\xC0\xAF\n",           // an overlong "/"
        "a\xED\xA0\x80\n",       // a surrogate
        "a\n\xE2\x82",           // a sequence cut at the end of the file
        "a\n\xF0\x9F\x98",
        "\xEF\xBB",
        "a\n\xE2\x82\xAC\xE2",
        "a\n\xE2\x82\x41",       // ... and one broken off
        "a\xE2\x82\n\xAC",       // ... and at a line's end
        QByteArray("a\0b\r\n\0", 7),
        "\r\n\r\n\r",
    };
    for (const QByteArray &bytes : cases) {
        const NameList list = NameList::fromBytes(bytes);
        const QStringList expected = linesOfDecodedText(bytes);
        EXPECT_EQ(list.lines(), expected) << bytes.toHex(' ').constData();
        EXPECT_EQ(list.lineCount(), expected.size()) << bytes.toHex(' ').constData();
    }
}

// Lookups in the bytes of lists in either encoding, at the file's first and last
// lines, past a vendor without devices, and of names that are not plain ASCII.
TEST(DeviceNames, LookupsInFileBytes)
{
    for (const bool utf8 : {true, false}) {
        const QByteArray e = utf8 ? "\xC3\xA9" : "\xE9";   // "é"
        const QByteArray E = utf8 ? "\xC3\x89" : "\xC9";   // "É"
        const QByteArray mark = utf8 ? "\xEF\xBB\xBF" : "";
        const NameList pci = NameList::fromBytes(mark + "V\t1af4\tRed Hat, Inc.\r\n"
                                                 "D\t1000\tVirtio network device\r\n"
                                                 "V\t1b36\tSoci" + e + "t" + e + " without devices\r\n"
                                                 "V\t8086\tIntel Corporation\r\n"
                                                 "D\t10d3\t82574L Gigabit Network Connection\r\n"
                                                 "D\t1d6b\tA device at the end " + e);
        const PciCase pciCases[] = {
            {0x1af4, 0x1000, "Red Hat, Inc.", "Virtio network device"},
            {0x1b36, 0x10d3, "Soci\u00e9t\u00e9 without devices", "82574L Gigabit Network Connection"},
            {0x8086, 0x1d6b, "Intel Corporation", "A device at the end \u00e9"},
            {0x8086, 0x1000, "Intel Corporation", ""},
            {0, 0x1000, "", "Virtio network device"},
        };
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        // A list is read when first looked in, by whichever copy on whichever
        // thread looks first.
        const NameList copy = pci;
        std::thread other([&] { expectPciLookups(copy, pciCases); });
        expectPciLookups(pci, pciCases);
        other.join();

        const NameList usb = NameList::fromBytes(mark + "0001=Fry's Electronics\n"
                                                 "0001:7778=Counterfeit flash drive\n"
                                                 "f" + e + "00=A vendor of an odd number\n"
                                                 "ffee=Soci" + e + "t" + e + "\n"
                                                 "ffee:0100=Card Reader");
        EXPECT_EQ(lookupUsbName(usb, 0x0001, 0x7778), "Counterfeit flash drive");
        EXPECT_EQ(lookupUsbName(usb, 0x0001, 0), "Fry's Electronics");
        EXPECT_EQ(lookupUsbName(usb, 0xffee, 0x0100), "Card Reader");
        EXPECT_EQ(lookupUsbName(usb, 0xffee, 0x0200), "Soci\u00e9t\u00e9");
        EXPECT_EQ(lookupUsbName(usb, 0xf000, 0), "");

        // A model of letters that are not plain ASCII is compared as Qt
        // compares text, ignoring case.
        const NameList monitors = NameList::fromBytes(mark + E + "AB0001=Accented\nDEL4062=DELL U2410");
        EXPECT_EQ(lookupMonitorName(monitors, QString::fromUtf8("\xC3\xA9" "ab0001")), "Accented");
        EXPECT_EQ(lookupMonitorName(monitors, "del4062"), "DELL U2410");
        EXPECT_EQ(lookupMonitorName(monitors, "EAB0001"), "");
    }
}

// The lists the program ships.
TEST(DeviceNames, ShippedLists)
{
    const QStringList folders = {QStringLiteral(VELMAR_DATA_DIR)};
    const NameList pci = loadNameList(folders, "PCIDEVS.TXT");
    const NameList usb = loadNameList(folders, "USBDEVS.TXT");
    ASSERT_GT(pci.lineCount(), 10000);
    ASSERT_GT(usb.lineCount(), 10000);
    QString vendor, device;
    // 10d3 is a device of another vendor further up as well.
    lookupPciNames(pci, 0x8086, 0x10d3, vendor, device);
    EXPECT_EQ(vendor, "Intel Corporation");
    EXPECT_EQ(device, "82574L Gigabit Network Connection");
    lookupPciNames(pci, 0, 0x10d3, vendor, device);
    EXPECT_EQ(device, "mPCIe-COM-2SM 2x RS232/RS422/RS485 PCI Express Mini Card");
    lookupPciNames(pci, 0xffff, 0, vendor, device);
    EXPECT_EQ(vendor, "Illegal Vendor ID");
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0xc52b), "Unifying Receiver");
    EXPECT_EQ(lookupUsbName(usb, 0x1d6b, 0x7777), "Linux Foundation");
    EXPECT_EQ(lookupUsbName(usb, 0xffee, 0x0100), "Card Reader Controller RTS5101/RTS5111/RTS5116");
}

} // namespace
} // namespace velmar::sysinfo
