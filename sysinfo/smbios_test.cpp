// The SMBIOS decoder, its name tables and its bounds, and the EDID decoder.

#include "sysinfo/edid.h"
#include "sysinfo/smbios.h"
#include "sysinfo/sysinfo_fixture_testing.h"

#include <gtest/gtest.h>

#include <random>

namespace velmar::sysinfo {
namespace {

using namespace testing;

TEST(Smbios, FixtureTableDecodes)
{
    SmbiosInfo s;
    decodeSmbiosTable(fixtureSmbiosTable(), 3, 3, s);
    EXPECT_EQ(s.version, "3.3");
    EXPECT_EQ(s.structures.size(), 21);
    EXPECT_EQ(s.biosVendor, "Fixture BIOS Inc.");
    EXPECT_EQ(s.biosDate, "03/15/2012");
    EXPECT_EQ(s.biosSize, 1024);
    EXPECT_EQ(s.systemModel, "FX-1000");
    EXPECT_EQ(s.mainBoardLocationInChassis, "Centre");
    EXPECT_EQ(s.chassisAssetTag, "CTag");
    ASSERT_EQ(s.processors.size(), 3);
    EXPECT_DOUBLE_EQ(s.processors[0].voltage, 1.2);
    EXPECT_EQ(s.processors[0].externalClock, 100);
    EXPECT_EQ(s.processors[0].currentSpeed, 2000);
    EXPECT_EQ(s.processors[2].currentSpeed, 0);
    EXPECT_EQ(s.processors[1].partNumber, "PPN");
    ASSERT_EQ(s.caches.size(), 2);
    EXPECT_EQ(s.caches[0].installedSize, 32);
    EXPECT_EQ(s.caches[1].maxSize, 15360);   // 240 units of 64 KB
    ASSERT_EQ(s.memoryDevices.size(), 3);
    EXPECT_EQ(s.memoryDevices[2].deviceLocator, "DIMM_B1");
    EXPECT_EQ(s.memoryDevices[0].size, 512);
    ASSERT_EQ(s.onBoardDevices.size(), 1);
    EXPECT_TRUE(s.onBoardDevices[0].enabled);
    EXPECT_EQ(s.onBoardDevices[0].deviceType, 3);
}

TEST(Smbios, UuidByteOrderFollowsTheVersion)
{
    SmbiosInfo before, after;
    decodeSmbiosTable(fixtureSmbiosTable(), 2, 5, before);
    decodeSmbiosTable(fixtureSmbiosTable(), 2, 6, after);
    EXPECT_EQ(before.systemUUID, "33221100-5544-7766-8899-AABBCCDDEEFF");
    EXPECT_EQ(after.systemUUID, "00112233-4455-6677-8899-AABBCCDDEEFF");
}

TEST(Smbios, MemoryDeviceSizes)
{
    struct Case {
        int sizeWord;
        quint32 extended;
        int mb;
    };
    // 0x7FFF points at the extended size; bit 15 counts kilobytes; 0xFFFF is unknown.
    const Case cases[] = {{512, 0, 512}, {0x8000 | 2048, 0, 2}, {0xFFFF, 0, 0}, {0, 0, 0}, {0x7FFF, 65536, 65536}};
    for (const Case &c : cases) {
        QByteArray f = word(0x1000) + word(0xFFFE) + word(64) + word(64) + word(c.sizeWord);
        f += bytes({0x09, 0, 0, 0, 0x1A}) + word(0) + word(3200) + bytes({0, 0, 0, 0, 0});
        f += bytes({int(c.extended & 0xFF), int((c.extended >> 8) & 0xFF), int((c.extended >> 16) & 0xFF),
                    int(c.extended >> 24)});
        SmbiosInfo s;
        decodeSmbiosTable(smbiosStructure(17, 1, f, {}), 3, 0, s);
        ASSERT_EQ(s.memoryDevices.size(), 1);
        EXPECT_EQ(s.memoryDevices[0].size, c.mb) << c.sizeWord;
    }
}

TEST(Smbios, BiosRomSizes)
{
    struct Case {
        int romByte;          // offset 09h: 64 KB * (n + 1); FFh: 16 MB or more
        int extended;         // offset 18h (version 3.1): bits 15-14 unit (0 MB, 1 GB), 13-0 count; -1 absent
        int kb;
    };
    // Worked from the DMTF SMBIOS standard (DSP0134), BIOS information (type 0).
    const Case cases[] = {
        {0x0F, -1, 1024},           // 16 x 64 KB
        {0x7F, -1, 8192},           // 128 x 64 KB
        {0xFF, -1, 16384},          // an older table: only "16 MB or more" is known
        {0xFF, 0x0020, 32768},      // 32 MB
        {0xFF, 0x0040, 65536},      // 64 MB
        {0xFF, 0x4001, 1048576},    // 1 GB
        {0xFF, 0x8001, 16384},      // a reserved unit says nothing more
        {0x3F, 0x0020, 4096},       // the extended size counts only after FFh
    };
    for (const Case &c : cases) {
        QByteArray f = bytes({1, 2}) + word(0xF000) + bytes({3, c.romByte}) + QByteArray(8, '\0') + bytes({0, 0});
        if (c.extended >= 0)
            f += bytes({3, 1, 0xFF, 0xFF}) + word(c.extended);
        SmbiosInfo s;
        decodeSmbiosTable(smbiosStructure(0, 0, f, {"Vendor", "1.0", "01/01/2024"}), 3, 4, s);
        EXPECT_EQ(s.biosSize, c.kb) << c.romByte << " " << c.extended;
        EXPECT_EQ(s.biosDate, "01/01/2024");
    }
}

TEST(Smbios, EveryTruncationStopsCleanly)
{
    const QByteArray table = fixtureSmbiosTable();
    for (int n = 0; n <= table.size(); ++n) {
        SmbiosInfo s;
        decodeSmbiosTable(table.left(n), 3, 3, s);
        EXPECT_LE(s.structures.size(), 21);
    }
    // A structure whose declared length is below the header or past the end.
    SmbiosInfo s;
    decodeSmbiosTable(bytes({1, 2, 0, 0, 0, 0}), 3, 0, s);
    EXPECT_TRUE(s.structures.isEmpty());
    decodeSmbiosTable(bytes({1, 200, 0, 0, 1, 2}), 3, 0, s);
    EXPECT_TRUE(s.structures.isEmpty());
    // A string number beyond the strings present reads empty.
    decodeSmbiosTable(smbiosStructure(1, 1, bytes({1, 9, 0, 0}), {"Maker"}), 3, 0, s);
    EXPECT_EQ(s.systemManufacturer, "Maker");
    EXPECT_EQ(s.systemModel, "");
    // Strings that never end are not read.
    SmbiosInfo t;
    decodeSmbiosTable(bytes({1, 8, 0, 0, 1, 0, 0, 0, 'a', 'b', 'c'}), 3, 0, t);
    EXPECT_TRUE(t.structures.isEmpty());
}

TEST(Smbios, CorruptedTablesNeverReadOutside)
{
    // Random bytes written over the fixture table: every walk stays inside the
    // table (the sanitizer build checks each read).
    const QByteArray table = fixtureSmbiosTable();
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round) {
        QByteArray t = table;
        const int changes = 1 + int(random() % 8);
        for (int c = 0; c < changes; ++c)
            t[int(random() % t.size())] = char(random() % 256);
        SmbiosInfo s;
        decodeSmbiosTable(t.left(int(random() % (t.size() + 1))), 3, 3, s);
        EXPECT_LE(s.structures.size(), MaxSmbiosStructures);
        const EdidInfo e = decodeEdid(t.left(128));
        EXPECT_FALSE(e.valid && e.manufacturer.size() != 3);
    }
}

TEST(Smbios, EntryPointVersions)
{
    int major = 0, minor = 0;
    decodeSmbiosEntryPoint(QByteArray("_SM_") + bytes({0, 31, 2, 8}), major, minor);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 8);
    decodeSmbiosEntryPoint(QByteArray("_SM3_") + bytes({0, 24, 3, 4, 0}), major, minor);
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 4);
    decodeSmbiosEntryPoint("junk", major, minor);
    EXPECT_EQ(major, 0);
}

TEST(Smbios, NamesAndUnknownCodes)
{
    // Names after the DMTF standard DSP0134.
    EXPECT_EQ(chassisTypeName(3), "Desktop");
    EXPECT_EQ(chassisTypeName(0x80 | 10), "Notebook");   // the lock bit is not part of the type
    EXPECT_EQ(chassisTypeName(0), "unknown(0)");
    EXPECT_EQ(chassisTypeName(99), "unknown(99)");
    EXPECT_EQ(slotTypeName(0x06), "PCI");
    EXPECT_EQ(slotTypeName(0x0F), "AGP");
    EXPECT_EQ(slotTypeName(0xA5), "PCI Express");
    EXPECT_EQ(slotTypeName(0xFE), "unknown(254)");
    EXPECT_EQ(portTypeName(0x10), "USB");
    EXPECT_EQ(portTypeName(0xFF), "Other");
    EXPECT_EQ(connectorTypeName(0x0B), "RJ-45");
    EXPECT_EQ(memoryTypeName(0x1A), "DDR4");
    EXPECT_EQ(memoryTypeName(0x22), "DDR5");
    EXPECT_EQ(memoryTypeName(0x15), "unknown(21)");
    EXPECT_EQ(formFactorName(0x0D), "SODIMM");
    EXPECT_EQ(processorUpgradeName(0x31), "Socket AM4");
    EXPECT_EQ(associativityName(0x0E), "20-way Set-Associative");
    EXPECT_EQ(interleaveName(0), "unknown(0)");
    EXPECT_EQ(busWidthName(0x0D), "16x or x16");
    EXPECT_EQ(slotUsageName(4), "In use");
    EXPECT_EQ(onBoardDeviceTypeName(5), "Ethernet");
    EXPECT_EQ(smbiosStructureName(17), "Memory Device");
    EXPECT_EQ(smbiosStructureName(127), "End-of-Table");
    EXPECT_EQ(memoryTypesText(0x0480), "SIMM, SDRAM");
    EXPECT_EQ(memoryVoltagesText(0x07), "5V, 3.3V, 2.9V");
    EXPECT_EQ(typeDetailText(0), "");
    EXPECT_EQ(sramTypeName(0), "unknown(0)");
    EXPECT_EQ(sramTypeName(0x0018), "Burst, Pipeline Burst");
}

TEST(Edid, FixtureMonitor)
{
    const EdidInfo e = decodeEdid(fixtureEdid());
    ASSERT_TRUE(e.valid);
    EXPECT_EQ(e.manufacturer, "DEL");
    EXPECT_EQ(e.productCode, 0x4062);
    EXPECT_EQ(e.model, "DEL4062");
    EXPECT_EQ(e.serialNumber, 0x12345678u);
    EXPECT_EQ(e.week, 20);
    EXPECT_EQ(e.year, 2010);
    EXPECT_EQ(e.version, "1.3");
    EXPECT_EQ(e.widthCm, 52);
    EXPECT_EQ(e.heightCm, 32);
    EXPECT_DOUBLE_EQ(e.gamma, 2.2);
    EXPECT_EQ(e.name, "DELL U2410");
    EXPECT_EQ(e.horzRes, 1920);
    EXPECT_EQ(e.vertRes, 1200);
    // 154 MHz / (2080 x 1235) = 59.95 Hz (bc -l), shown as 60.
    EXPECT_EQ(e.refreshRateHz, 60);
}

TEST(Edid, BadBlocksAreRefused)
{
    QByteArray e = fixtureEdid();
    EXPECT_FALSE(decodeEdid(e.left(127)).valid);
    QByteArray badSum = e;
    badSum[127] = char(badSum[127] + 1);
    EXPECT_FALSE(decodeEdid(badSum).valid);
    QByteArray badHeader = e;
    badHeader[0] = 1;
    badHeader[127] = char(badHeader[127] - 1);
    EXPECT_FALSE(decodeEdid(badHeader).valid);
    EXPECT_FALSE(decodeEdid(QByteArray()).valid);
}

} // namespace
} // namespace velmar::sysinfo
