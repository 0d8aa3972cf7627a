// The optional name lists.

#include "sysinfo/device_names.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <gtest/gtest.h>

namespace velmar::sysinfo {
namespace {

const QStringList Pci = {
    "V\t8086\tIntel Corporation",
    "D\t1234\tIntel's device",
    "V\t10de\tNVIDIA Corporation",
    "D\t0fb9\tGP107GL High Definition Audio Controller",
    "D\t5678\tA device listed under NVIDIA only",
};

TEST(DeviceNames, PciLookups)
{
    struct Case {
        int vendor, device;
        const char *vendorName, *deviceName;
    };
    const Case cases[] = {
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
    for (const Case &c : cases) {
        QString vendor, device;
        lookupPciNames(Pci, c.vendor, c.device, vendor, device);
        EXPECT_EQ(vendor, c.vendorName) << c.vendor << " " << c.device;
        EXPECT_EQ(device, c.deviceName) << c.vendor << " " << c.device;
    }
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
    const QStringList usb = {"046d=Logitech, Inc.", "046D:C52B=Unifying Receiver", "1d6b=Linux Foundation"};
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0xc52b), "Unifying Receiver");
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0xc077), "Logitech, Inc.");
    EXPECT_EQ(lookupUsbName(usb, 0x046d, 0), "Logitech, Inc.");
    EXPECT_EQ(lookupUsbName(usb, 0x9999, 0x0001), "");
    EXPECT_EQ(lookupUsbName({}, 0x046d, 0xc52b), "");
    const QStringList monitors = {"DEL4062=Dell UltraSharp U2410", "sam0101=Samsung"};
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
    EXPECT_EQ(loadNameList({first.path(), second.path()}, "PCIDEVS.TXT"),
              QStringList({"V\t8086\tIntel Corporation", "D\t1234\tThing"}));
    EXPECT_TRUE(loadNameList({first.path()}, "PCIDEVS.TXT").isEmpty());
    EXPECT_TRUE(loadNameList({}, "PCIDEVS.TXT").isEmpty());
}

} // namespace
} // namespace velmar::sysinfo
