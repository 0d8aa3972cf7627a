/*
 * Decodes a raw SMBIOS table, the firmware's description of the machine, into the fields and lists
 * of SmbiosInfo, and turns the codes it holds into text. decodeSmbiosEntryPoint has to run first,
 * since decodeSmbiosTable needs the version for the byte order of the UUID. The table decoder
 * walks the structures one after another, wraps each in a Structure for bounds-checked reads and
 * copies out the fields of the types it handles. Codes such as slot and memory types are stored as
 * numbers, which the name functions translate through constant tables. Nothing is kept between
 * calls.
 */
#include "sysinfo/smbios.h"

#include <array>
#include <limits>
#include <string_view>

namespace velmar::sysinfo {

namespace {

// One row of a code table. The name points at a string literal, so rows can be constexpr and own
// nothing.
struct CodeName {
    int code;
    const char *name;
};

// Searches the rows in order and returns the first match, so the codes may have gaps and need no
// sorting. A code without a row still gives readable text: memory type 0x15 comes out as
// "unknown(21)".
template <std::size_t N>
QString lookup(const std::array<CodeName, N> &table, int code)
{
    for (const CodeName &row : table)
        if (row.code == code)
            return QString::fromLatin1(row.name);
    return unknownCode(code);
}

// Joins the names of the set bits, lowest bit first: voltage bits 0x03 give "5V, 3.3V". The
// position in the array is the bit number, so names must not be reordered or left out. Bits above
// the last name are dropped silently, and no bits at all give an empty text.
template <std::size_t N>
QString bitsText(const std::array<const char *, N> &names, unsigned bits)
{
    QStringList out;
    // The limit of 32 keeps the shift within the width of an unsigned, whatever the size of the
    // array.
    for (std::size_t i = 0; i < N && i < 32; ++i)
        if (bits & (1u << i))
            out << QString::fromLatin1(names[i]);
    return out.join(QStringLiteral(", "));
}

// In this and the other code tables the declared size must equal the number of rows. Too many rows
// don't compile; too few leave zeroed rows at the end, which would match code 0 and have a null
// name.
constexpr std::array<CodeName, 49> StructureNames{{
    {0, "BIOS Information"}, {1, "System Information"}, {2, "Baseboard Information"},
    {3, "System Enclosure"}, {4, "Processor Information"}, {5, "Memory Controller Information"},
    {6, "Memory Module Information"}, {7, "Cache Information"}, {8, "Port Connector Information"},
    {9, "System Slots"}, {10, "On Board Devices Information"}, {11, "OEM Strings"},
    {12, "System Configuration Options"}, {13, "BIOS Language Information"},
    {14, "Group Associations"}, {15, "System Event Log"}, {16, "Physical Memory Array"},
    {17, "Memory Device"}, {18, "32-bit Memory Error Information"},
    {19, "Memory Array Mapped Address"}, {20, "Memory Device Mapped Address"},
    {21, "Built-in Pointing Device"}, {22, "Portable Battery"}, {23, "System Reset"},
    {24, "Hardware Security"}, {25, "System Power Controls"}, {26, "Voltage Probe"},
    {27, "Cooling Device"}, {28, "Temperature Probe"}, {29, "Electrical Current Probe"},
    {30, "Out-of-Band Remote Access"}, {31, "Boot Integrity Services Entry Point"},
    {32, "System Boot Information"}, {33, "64-bit Memory Error Information"},
    {34, "Management Device"}, {35, "Management Device Component"},
    {36, "Management Device Threshold Data"}, {37, "Memory Channel"},
    {38, "IPMI Device Information"}, {39, "System Power Supply"}, {40, "Additional Information"},
    {41, "Onboard Devices Extended Information"}, {42, "Management Controller Host Interface"},
    {43, "TPM Device"}, {44, "Processor Additional Information"},
    {45, "Firmware Inventory Information"}, {46, "String Property"}, {126, "Inactive"},
    {127, "End-of-Table"},
}};

constexpr std::array<CodeName, 36> ChassisNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Desktop"}, {4, "Low Profile Desktop"}, {5, "Pizza Box"},
    {6, "Mini Tower"}, {7, "Tower"}, {8, "Portable"}, {9, "Laptop"}, {10, "Notebook"},
    {11, "Hand Held"}, {12, "Docking Station"}, {13, "All in One"}, {14, "Sub Notebook"},
    {15, "Space-saving"}, {16, "Lunch Box"}, {17, "Main Server Chassis"},
    {18, "Expansion Chassis"}, {19, "SubChassis"}, {20, "Bus Expansion Chassis"},
    {21, "Peripheral Chassis"}, {22, "RAID Chassis"}, {23, "Rack Mount Chassis"},
    {24, "Sealed-case PC"}, {25, "Multi-system chassis"}, {26, "Compact PCI"},
    {27, "Advanced TCA"}, {28, "Blade"}, {29, "Blade Enclosure"}, {30, "Tablet"},
    {31, "Convertible"}, {32, "Detachable"}, {33, "IoT Gateway"}, {34, "Embedded PC"},
    {35, "Mini PC"}, {36, "Stick PC"},
}};

constexpr std::array<CodeName, 64> UpgradeNames{{
    {0x01, "Other"}, {0x02, "Unknown"}, {0x03, "Daughter Board"}, {0x04, "ZIF Socket"},
    {0x05, "Replaceable Piggy Back"}, {0x06, "None"}, {0x07, "LIF Socket"}, {0x08, "Slot 1"},
    {0x09, "Slot 2"}, {0x0A, "370-pin Socket"}, {0x0B, "Slot A"}, {0x0C, "Slot M"},
    {0x0D, "Socket 423"}, {0x0E, "Socket A (Socket 462)"}, {0x0F, "Socket 478"},
    {0x10, "Socket 754"}, {0x11, "Socket 940"}, {0x12, "Socket 939"}, {0x13, "Socket mPGA604"},
    {0x14, "Socket LGA771"}, {0x15, "Socket LGA775"}, {0x16, "Socket S1"}, {0x17, "Socket AM2"},
    {0x18, "Socket F (1207)"}, {0x19, "Socket LGA1366"}, {0x1A, "Socket G34"},
    {0x1B, "Socket AM3"}, {0x1C, "Socket C32"}, {0x1D, "Socket LGA1156"}, {0x1E, "Socket LGA1567"},
    {0x1F, "Socket PGA988A"}, {0x20, "Socket BGA1288"}, {0x21, "Socket rPGA988B"},
    {0x22, "Socket BGA1023"}, {0x23, "Socket BGA1224"}, {0x24, "Socket LGA1155"},
    {0x25, "Socket LGA1356"}, {0x26, "Socket LGA2011"}, {0x27, "Socket FS1"}, {0x28, "Socket FS2"},
    {0x29, "Socket FM1"}, {0x2A, "Socket FM2"}, {0x2B, "Socket LGA2011-3"},
    {0x2C, "Socket LGA1356-3"}, {0x2D, "Socket LGA1150"}, {0x2E, "Socket BGA1168"},
    {0x2F, "Socket BGA1234"}, {0x30, "Socket BGA1364"}, {0x31, "Socket AM4"},
    {0x32, "Socket LGA1151"}, {0x33, "Socket BGA1356"}, {0x34, "Socket BGA1440"},
    {0x35, "Socket BGA1515"}, {0x36, "Socket LGA3647-1"}, {0x37, "Socket SP3"},
    {0x38, "Socket SP3r2"}, {0x39, "Socket LGA2066"}, {0x3A, "Socket BGA1392"},
    {0x3B, "Socket BGA1510"}, {0x3C, "Socket BGA1528"}, {0x3D, "Socket LGA4189"},
    {0x3E, "Socket LGA1200"}, {0x3F, "Socket LGA4677"}, {0x40, "Socket LGA1700"},
}};

constexpr std::array<CodeName, 7> InterleaveNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "One-Way Interleave"}, {4, "Two-Way Interleave"},
    {5, "Four-Way Interleave"}, {6, "Eight-Way Interleave"}, {7, "Sixteen-Way Interleave"},
}};

constexpr std::array<CodeName, 5> CacheTypeNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Instruction"}, {4, "Data"}, {5, "Unified"},
}};

constexpr std::array<CodeName, 14> AssociativityNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Direct Mapped"}, {4, "2-way Set-Associative"},
    {5, "4-way Set-Associative"}, {6, "Fully Associative"}, {7, "8-way Set-Associative"},
    {8, "16-way Set-Associative"}, {9, "12-way Set-Associative"}, {10, "24-way Set-Associative"},
    {11, "32-way Set-Associative"}, {12, "48-way Set-Associative"}, {13, "64-way Set-Associative"},
    {14, "20-way Set-Associative"},
}};

constexpr std::array<const char *, 7> SramBits{
    "Other", "Unknown", "Non-Burst", "Burst", "Pipeline Burst", "Synchronous", "Asynchronous"};

// The codes jump from 0x23 to 0xA0 and then to 0xFF, which is why rows carry their code instead of
// being indexed by it.
constexpr std::array<CodeName, 39> PortTypeNames{{
    {0x00, "None"}, {0x01, "Parallel Port XT/AT Compatible"}, {0x02, "Parallel Port PS/2"},
    {0x03, "Parallel Port ECP"}, {0x04, "Parallel Port EPP"}, {0x05, "Parallel Port ECP/EPP"},
    {0x06, "Serial Port XT/AT Compatible"}, {0x07, "Serial Port 16450 Compatible"},
    {0x08, "Serial Port 16550 Compatible"}, {0x09, "Serial Port 16550A Compatible"},
    {0x0A, "SCSI Port"}, {0x0B, "MIDI Port"}, {0x0C, "Joy Stick Port"}, {0x0D, "Keyboard Port"},
    {0x0E, "Mouse Port"}, {0x0F, "SSA SCSI"}, {0x10, "USB"}, {0x11, "FireWire (IEEE P1394)"},
    {0x12, "PCMCIA Type I"}, {0x13, "PCMCIA Type II"}, {0x14, "PCMCIA Type III"},
    {0x15, "Cardbus"}, {0x16, "Access Bus Port"}, {0x17, "SCSI II"}, {0x18, "SCSI Wide"},
    {0x19, "PC-98"}, {0x1A, "PC-98-Hireso"}, {0x1B, "PC-H98"}, {0x1C, "Video Port"},
    {0x1D, "Audio Port"}, {0x1E, "Modem Port"}, {0x1F, "Network Port"}, {0x20, "SATA"},
    {0x21, "SAS"}, {0x22, "MFDP"}, {0x23, "Thunderbolt"}, {0xA0, "8251 Compatible"},
    {0xA1, "8251 FIFO Compatible"}, {0xFF, "Other"},
}};

constexpr std::array<CodeName, 42> ConnectorNames{{
    {0x00, "None"}, {0x01, "Centronics"}, {0x02, "Mini Centronics"}, {0x03, "Proprietary"},
    {0x04, "DB-25 pin male"}, {0x05, "DB-25 pin female"}, {0x06, "DB-15 pin male"},
    {0x07, "DB-15 pin female"}, {0x08, "DB-9 pin male"}, {0x09, "DB-9 pin female"},
    {0x0A, "RJ-11"}, {0x0B, "RJ-45"}, {0x0C, "50-pin MiniSCSI"}, {0x0D, "Mini-DIN"},
    {0x0E, "Micro-DIN"}, {0x0F, "PS/2"}, {0x10, "Infrared"}, {0x11, "HP-HIL"},
    {0x12, "Access Bus (USB)"}, {0x13, "SSA SCSI"}, {0x14, "Circular DIN-8 male"},
    {0x15, "Circular DIN-8 female"}, {0x16, "On Board IDE"}, {0x17, "On Board Floppy"},
    {0x18, "9-pin Dual Inline (pin 10 cut)"}, {0x19, "25-pin Dual Inline (pin 26 cut)"},
    {0x1A, "50-pin Dual Inline"}, {0x1B, "68-pin Dual Inline"},
    {0x1C, "On Board Sound Input from CD-ROM"}, {0x1D, "Mini-Centronics Type-14"},
    {0x1E, "Mini-Centronics Type-26"}, {0x1F, "Mini-jack (headphones)"}, {0x20, "BNC"},
    {0x21, "1394"}, {0x22, "SAS/SATA Plug Receptacle"}, {0x23, "USB Type-C Receptacle"},
    {0xA0, "PC-98"}, {0xA1, "PC-98Hireso"}, {0xA2, "PC-H98"}, {0xA3, "PC-98Note"},
    {0xA4, "PC-98Full"}, {0xFF, "Other"},
}};

constexpr std::array<CodeName, 44> SlotTypeNames{{
    {0x01, "Other"}, {0x02, "Unknown"}, {0x03, "ISA"}, {0x04, "MCA"}, {0x05, "EISA"},
    {0x06, "PCI"}, {0x07, "PC Card (PCMCIA)"}, {0x08, "VL-VESA"}, {0x09, "Proprietary"},
    {0x0A, "Processor Card Slot"}, {0x0B, "Proprietary Memory Card Slot"},
    {0x0C, "I/O Riser Card Slot"}, {0x0D, "NuBus"}, {0x0E, "PCI - 66MHz Capable"}, {0x0F, "AGP"},
    {0x10, "AGP 2X"}, {0x11, "AGP 4X"}, {0x12, "PCI-X"}, {0x13, "AGP 8X"},
    {0xA0, "PC-98/C20"}, {0xA1, "PC-98/C24"}, {0xA2, "PC-98/E"}, {0xA3, "PC-98/Local Bus"},
    {0xA4, "PC-98/Card"}, {0xA5, "PCI Express"}, {0xA6, "PCI Express x1"},
    {0xA7, "PCI Express x2"}, {0xA8, "PCI Express x4"}, {0xA9, "PCI Express x8"},
    {0xAA, "PCI Express x16"}, {0xAB, "PCI Express 2"}, {0xAC, "PCI Express 2 x1"},
    {0xAD, "PCI Express 2 x2"}, {0xAE, "PCI Express 2 x4"}, {0xAF, "PCI Express 2 x8"},
    {0xB0, "PCI Express 2 x16"}, {0xB1, "PCI Express 3"}, {0xB2, "PCI Express 3 x1"},
    {0xB3, "PCI Express 3 x2"}, {0xB4, "PCI Express 3 x4"}, {0xB5, "PCI Express 3 x8"},
    {0xB6, "PCI Express 3 x16"}, {0xB8, "PCI Express 4"}, {0xBD, "PCI Express 4 x16"},
}};

constexpr std::array<CodeName, 14> BusWidthNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "8 bit"}, {4, "16 bit"}, {5, "32 bit"}, {6, "64 bit"},
    {7, "128 bit"}, {8, "1x or x1"}, {9, "2x or x2"}, {10, "4x or x4"}, {11, "8x or x8"},
    {12, "12x or x12"}, {13, "16x or x16"}, {14, "32x or x32"},
}};

constexpr std::array<CodeName, 5> UsageNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Available"}, {4, "In use"}, {5, "Unavailable"},
}};

constexpr std::array<CodeName, 6> LengthNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Short Length"}, {4, "Long Length"},
    {5, "2.5\" drive form factor"}, {6, "3.5\" drive form factor"},
}};

constexpr std::array<CodeName, 33> MemoryTypeNames{{
    {0x01, "Other"}, {0x02, "Unknown"}, {0x03, "DRAM"}, {0x04, "EDRAM"}, {0x05, "VRAM"},
    {0x06, "SRAM"}, {0x07, "RAM"}, {0x08, "ROM"}, {0x09, "Flash"}, {0x0A, "EEPROM"},
    {0x0B, "FEPROM"}, {0x0C, "EPROM"}, {0x0D, "CDRAM"}, {0x0E, "3DRAM"}, {0x0F, "SDRAM"},
    {0x10, "SGRAM"}, {0x11, "RDRAM"}, {0x12, "DDR"}, {0x13, "DDR2"}, {0x14, "DDR2 FB-DIMM"},
    {0x18, "DDR3"}, {0x19, "FBD2"}, {0x1A, "DDR4"}, {0x1B, "LPDDR"}, {0x1C, "LPDDR2"},
    {0x1D, "LPDDR3"}, {0x1E, "LPDDR4"}, {0x1F, "Logical non-volatile device"}, {0x20, "HBM"},
    {0x21, "HBM2"}, {0x22, "DDR5"}, {0x23, "LPDDR5"}, {0x24, "HBM3"},
}};

constexpr std::array<CodeName, 16> FormFactorNames{{
    {0x01, "Other"}, {0x02, "Unknown"}, {0x03, "SIMM"}, {0x04, "SIP"}, {0x05, "Chip"},
    {0x06, "DIP"}, {0x07, "ZIP"}, {0x08, "Proprietary Card"}, {0x09, "DIMM"}, {0x0A, "TSOP"},
    {0x0B, "Row of chips"}, {0x0C, "RIMM"}, {0x0D, "SODIMM"}, {0x0E, "SRIMM"}, {0x0F, "FB-DIMM"},
    {0x10, "Die"},
}};

constexpr std::array<CodeName, 10> OnBoardNames{{
    {1, "Other"}, {2, "Unknown"}, {3, "Video"}, {4, "SCSI Controller"}, {5, "Ethernet"},
    {6, "Token Ring"}, {7, "Sound"}, {8, "PATA Controller"}, {9, "SATA Controller"},
    {10, "SAS Controller"},
}};

// The arrays of plain names are bit lists for bitsText: the first name belongs to bit 0, so speed
// bits 0x0C read "70ns, 60ns".
constexpr std::array<const char *, 5> SpeedBits{"Other", "Unknown", "70ns", "60ns", "50ns"};
constexpr std::array<const char *, 11> MemoryTypeBits{
    "Other", "Unknown", "Standard", "Fast Page Mode", "EDO", "Parity", "ECC", "SIMM", "DIMM",
    "Burst EDO", "SDRAM"};
constexpr std::array<const char *, 3> VoltageBits{"5V", "3.3V", "2.9V"};
// Sixteen names cover the whole 16-bit field, so no bit is lost: 0x2080 has bits 7 and 13 set and
// reads "Synchronous, Registered (Buffered)".
constexpr std::array<const char *, 16> TypeDetailBits{
    "Reserved", "Other", "Unknown", "Fast-paged", "Static column", "Pseudo-static", "RAMBUS",
    "Synchronous", "CMOS", "EDO", "Window DRAM", "Cache DRAM", "Non-volatile",
    "Registered (Buffered)", "Unbuffered (Unregistered)", "LRDIMM"};

// One structure of the table: its formatted area and its strings.
class Structure {
public:
    // The caller must have checked that start + length lies within the table, because the reads
    // below check offsets against the length only. The strings are taken by value and moved in.
    Structure(const QByteArray &table, int start, int length, QList<QByteArray> strings)
        : m_table(table), m_start(start), m_length(length), m_strings(std::move(strings)) {}

    int length() const { return m_length; }
    unsigned byte(int offset) const
    {
        // Older SMBIOS versions define shorter structures, so a field past the end reads as 0
        // instead of picking up bytes of the string area that follows. Callers can therefore read
        // late fields without testing the length, unless 0 has a meaning of its own.
        if (offset < 0 || offset >= m_length)
            return 0;
        // Plain char may be signed; without the cast a byte of 0xFF would widen to 0xFFFFFFFF and
        // fail comparisons such as the one with 0xFF.
        return static_cast<unsigned char>(m_table[m_start + offset]);
    }
    unsigned word(int offset) const
    {
        // Both bytes must lie inside the formatted area; a field cut in half reads as 0, not as
        // its low byte alone.
        if (offset + 1 >= m_length)
            return 0;
        // Multi-byte fields are little-endian: the bytes 0x34 0x12 give 0x1234.
        return byte(offset) | (byte(offset + 1) << 8);
    }
    quint32 dword(int offset) const
    {
        if (offset + 3 >= m_length)
            return 0;
        return word(offset) | (static_cast<quint32>(word(offset + 2)) << 16);
    }
    // The string whose number is held at `offset` (1-based; 0 or a missing
    // string reads empty).
    QString string(int offset) const
    {
        // An offset past the formatted area gives number 0 here, so a string field that an older
        // structure lacks reads empty too.
        const unsigned n = byte(offset);
        if (n == 0 || static_cast<qsizetype>(n) > m_strings.size())
            return {};
        // Numbers start at 1 and the list at 0, hence n - 1. Trimming removes the blanks that
        // firmware often pads its strings with.
        return QString::fromLatin1(m_strings[n - 1]).trimmed();
    }

private:
    // Only a reference to the table is held, so a Structure must not outlive the byte array it was
    // made from. The decoder keeps each one within a single turn of its loop.
    const QByteArray &m_table;
    int m_start, m_length;
    QList<QByteArray> m_strings;
};

// Formats the 16 bytes at offset 0x08 as upper-case hex in groups of 8-4-4-4-12 digits. The result
// is empty when the structure is too short (0x08 + 16 = 0x18) or the UUID isn't set.
QString uuidText(const Structure &s, int major, int minor)
{
    if (s.length() < 0x18)
        return {};
    // All bits set and all bits clear are the standard's marks for a UUID that is absent or not
    // set, so neither is shown as an identifier.
    bool allFF = true, allZero = true;
    for (int i = 0; i < 16; ++i) {
        allFF = allFF && s.byte(0x08 + i) == 0xFF;
        allZero = allZero && s.byte(0x08 + i) == 0x00;
    }
    if (allFF || allZero)
        return {};
    // From version 2.6 on the first three fields are little-endian.
    const bool littleEndian = major > 2 || (major == 2 && minor >= 6);
    // Two digits with a leading zero for each byte, so 0x05 gives "05" and the groups keep their
    // width.
    auto hex = [&](int offset) { return QStringLiteral("%1").arg(s.byte(0x08 + offset), 2, 16, QLatin1Char('0')); };
    QString out;
    // The orders differ only in the first three fields, of 4, 2 and 2 bytes. Stored bytes 00 11 22
    // 33 44 55 66 77 read 33221100-5544-7766 with order1 and 00112233-4455-6677 with order2.
    const int order1[] = {3, 2, 1, 0, 5, 4, 7, 6};
    const int order2[] = {0, 1, 2, 3, 4, 5, 6, 7};
    const int *order = littleEndian ? order1 : order2;
    for (int i = 0; i < 8; ++i) {
        if (i == 4 || i == 6)
            out += QLatin1Char('-');
        out += hex(order[i]);
    }
    out += QLatin1Char('-');
    // The last eight bytes are kept in stored order in both cases; the dash before byte 10 splits
    // them into two and six.
    for (int i = 8; i < 16; ++i) {
        if (i == 10)
            out += QLatin1Char('-');
        out += hex(i);
    }
    return out.toUpper();
}

// Bit 15 chooses the unit, 1 KB when clear and 64 KB when set, and the low 15 bits count it.
// 0x0200 gives 512 KB and 0x8010 gives 16 * 64 = 1024 KB. The largest input gives 32767 * 64,
// which fits an int.
int cacheSizeKb(unsigned value)
{
    const unsigned size = value & 0x7FFF;
    return static_cast<int>((value & 0x8000) ? size * 64 : size);
}

int singleBitCode(unsigned bits)
{
    for (int i = 0; i < 16; ++i)
        if (bits == (1u << i))
            return i;
    return -1;
}

} // namespace

// Keeps the number visible, so a code newer than the tables can still be looked up by the reader.
QString unknownCode(int code)
{
    return QStringLiteral("unknown(%1)").arg(code);
}

QString smbiosStructureName(int type) { return lookup(StructureNames, type); }
// Bit 7 of the chassis byte is a lock flag and not part of the type, so 0x83 names the same
// chassis as 3, "Desktop". Masking here lets callers pass the raw byte.
QString chassisTypeName(int code) { return lookup(ChassisNames, code & 0x7F); }
QString processorUpgradeName(int code) { return lookup(UpgradeNames, code); }
QString interleaveName(int code) { return lookup(InterleaveNames, code); }
QString cacheTypeName(int code) { return lookup(CacheTypeNames, code); }
QString associativityName(int code) { return lookup(AssociativityNames, code); }
QString sramTypeName(unsigned bits)
{
    // Seven names make 128 the first value out of range. Zero or a value with higher bits is
    // reported as unknown, where bitsText alone would return an empty text or drop those bits.
    // 0x28 has bits 3 and 5 set and gives "Burst, Synchronous".
    if (bits == 0 || bits >= (1u << SramBits.size()))
        return unknownCode(static_cast<int>(bits));
    return bitsText(SramBits, bits);
}
QString portTypeName(int code) { return lookup(PortTypeNames, code); }
QString connectorTypeName(int code) { return lookup(ConnectorNames, code); }
QString slotTypeName(int code) { return lookup(SlotTypeNames, code); }
QString busWidthName(int code) { return lookup(BusWidthNames, code); }
QString slotUsageName(int code) { return lookup(UsageNames, code); }
QString slotLengthName(int code) { return lookup(LengthNames, code); }
QString memoryTypeName(int code) { return lookup(MemoryTypeNames, code); }
QString formFactorName(int code) { return lookup(FormFactorNames, code); }
QString onBoardDeviceTypeName(int code) { return lookup(OnBoardNames, code); }
// Unlike sramTypeName, the four bit-list functions that follow from here return an empty text for
// 0 and ignore bits without a name.
QString memorySpeedsText(unsigned bits) { return bitsText(SpeedBits, bits); }
QString memoryTypesText(unsigned bits) { return bitsText(MemoryTypeBits, bits); }
QString memoryVoltagesText(unsigned bits) { return bitsText(VoltageBits, bits); }
QString typeDetailText(unsigned bits) { return bitsText(TypeDetailBits, bits); }

// Tells the two entry point formats apart by their anchor, since each keeps the version bytes at a
// different place: 7 and 8 after "_SM3_", 6 and 7 after "_SM_". The size tests cover the last byte
// read.
void decodeSmbiosEntryPoint(const QByteArray &entry, int &major, int &minor)
{
    // Set up front so that an unknown or truncated entry point gives 0.0. The table decoder then
    // leaves the version text alone and prints the UUID bytes in stored order.
    major = minor = 0;
    if (entry.startsWith("_SM3_") && entry.size() >= 9) {
        major = static_cast<unsigned char>(entry[7]);
        minor = static_cast<unsigned char>(entry[8]);
    } else if (entry.startsWith("_SM_") && entry.size() >= 8) {
        major = static_cast<unsigned char>(entry[6]);
        minor = static_cast<unsigned char>(entry[7]);
    }
}

// Fills `out` without clearing it: lists are appended to, so decoding into the same object twice
// doubles their entries. Where a type has single fields instead of a list (0 to 3 and 5), a later
// structure of that type overwrites what an earlier one set.
void decodeSmbiosTable(const QByteArray &table, int major, int minor, SmbiosInfo &out)
{
    if (major > 0)
        out.version = QStringLiteral("%1.%2").arg(major).arg(minor);
    // Bytes past the limit are ignored, and a structure that the limit cuts through is dropped
    // like any truncated one.
    const int size = static_cast<int>(std::min<qsizetype>(table.size(), MaxSmbiosTableBytes));
    int pos = 0;
    int count = 0;
    // A structure begins with a four-byte header: type, length of the formatted area, and a
    // little-endian handle. Fewer bytes than that can't hold another one.
    while (pos + 4 <= size && count < MaxSmbiosStructures) {
        const int type = static_cast<unsigned char>(table[pos]);
        const int length = static_cast<unsigned char>(table[pos + 1]);
        const int handle = static_cast<unsigned char>(table[pos + 2])
            | (static_cast<unsigned char>(table[pos + 3]) << 8);
        // The length includes the header, so less than 4 is malformed. Together with the test
        // against the size this gives the guarantee that Structure relies on for its reads.
        if (length < 4 || pos + length > size)
            break;
        // Strings: NUL-terminated, the set ended by an empty string.
        QList<QByteArray> strings;
        // The strings follow the formatted area directly. From here p moves over them and, once
        // the set has ended, stands at the next structure.
        int p = pos + length;
        bool ended = false;
        // A structure without strings still ends in two NULs. It is handled apart because the loop
        // below would take the first NUL for the end of an empty string and add that to the list.
        if (p + 1 < size && table[p] == '\0' && table[p + 1] == '\0') {
            p += 2;
            ended = true;
        } else {
            // For "A", NUL, "B", NUL, NUL each turn takes one string and steps over its NUL. After
            // "B" the next byte is a NUL as well, so the set is complete and p moves past it.
            while (p < size) {
                const int start = p;
                while (p < size && table[p] != '\0')
                    ++p;
                // The data ran out inside a string; ended stays false and the half-read string
                // isn't added.
                if (p >= size)
                    break;
                strings << table.mid(start, p - start);
                ++p;
                if (p < size && table[p] == '\0') {
                    ++p;
                    ended = true;
                    break;
                }
            }
        }
        // Without the end of the strings the start of the next structure is unknown, so decoding
        // stops. What was gathered from earlier structures stays in `out`.
        if (!ended)
            break;
        ++count;
        // Every complete structure is listed, including types that the switch has no case for.
        out.structures.append({type, length, handle});
        const Structure s(table, pos, length, strings);
        switch (type) {
        case 0:
            // The size byte counts 64 KB blocks less one, so 0x0F gives 16 * 64 = 1024 KB. The
            // length test is needed because a missing byte reads as 0 and would otherwise pass for
            // 64 KB.
            out.biosVendor = s.string(0x04);
            out.biosVersion = s.string(0x05);
            out.biosDate = s.string(0x08);
            if (length > 0x09)
                out.biosSize = (static_cast<int>(s.byte(0x09)) + 1) * 64;
            // 0xFF: 16 MB or more; the extended size (from version 3.1) gives it in
            // MB or GB (bits 15-14: 0 MB, 1 GB) with the count in bits 13-0.
            if (s.byte(0x09) == 0xFF && length >= 0x1A) {
                // The word at 0x18 ends at 0x19, hence the length of at least 0x1A. 0x0020 means
                // 32 MB, or 32768 KB; 0x4001 means 1 GB, or 1048576 KB.
                const unsigned extended = s.word(0x18);
                const qint64 count = extended & 0x3FFF;
                const unsigned unit = extended >> 14;
                // Computed in 64 bits because 2048 GB in KB already exceeds an int. A unit of 2 or
                // 3, a count of 0 or a value too large leaves the 16384 KB from the size byte in
                // place.
                const qint64 kb = unit == 0 ? count * 1024 : unit == 1 ? count * 1024 * 1024 : 0;
                if (kb > 0 && kb <= std::numeric_limits<int>::max())
                    out.biosSize = static_cast<int>(kb);
            }
            break;
        case 1:
            out.systemManufacturer = s.string(0x04);
            out.systemModel = s.string(0x05);
            out.systemVersion = s.string(0x06);
            out.systemSerial = s.string(0x07);
            // The only field whose decoding depends on the version passed in.
            out.systemUUID = uuidText(s, major, minor);
            break;
        case 2:
            out.mainBoardManufacturer = s.string(0x04);
            out.mainBoardModel = s.string(0x05);
            out.mainBoardVersion = s.string(0x06);
            out.mainBoardSerial = s.string(0x07);
            out.mainBoardAssetTag = s.string(0x08);
            out.mainBoardLocationInChassis = s.string(0x0A);
            break;
        case 3:
            out.chassisManufacturer = s.string(0x04);
            // The lock flag in bit 7 is removed, so the stored number is the bare type code.
            out.chassisModel = static_cast<int>(s.byte(0x05) & 0x7F);
            out.chassisVersion = s.string(0x06);
            out.chassisSerial = s.string(0x07);
            out.chassisAssetTag = s.string(0x08);
            break;
        case 4: {
            SmbiosProcessor p4;
            p4.socket = s.string(0x04);
            p4.manufacturer = s.string(0x07);
            p4.version = s.string(0x10);
            // With bit 7 set the other bits hold tenths of a volt: 0x8C is 12 / 10 = 1.2 V. With
            // it clear, bits 0 to 2 name the voltages 5, 3.3 and 2.9, and the first set bit in
            // that order wins. If none is set the field keeps its initial value.
            const unsigned v = s.byte(0x11);
            if (v & 0x80)
                p4.voltage = (v & 0x7F) / 10.0;
            else if (v & 0x01)
                p4.voltage = 5.0;
            else if (v & 0x02)
                p4.voltage = 3.3;
            else if (v & 0x04)
                p4.voltage = 2.9;
            p4.externalClock = static_cast<int>(s.word(0x12));
            p4.maxSpeed = static_cast<int>(s.word(0x14));
            p4.currentSpeed = static_cast<int>(s.word(0x16));
            p4.upgrade = static_cast<int>(s.byte(0x19));
            // These three strings lie near the end of the structure; where an older, shorter one
            // lacks them, they read empty.
            p4.serialNumber = s.string(0x20);
            p4.assetTag = s.string(0x21);
            p4.partNumber = s.string(0x22);
            out.processors.append(p4);
            break;
        }
        case 5:
            // The maximum module size is stored as a power of two, so 9 gives 1 << 9 = 512.
            // Exponents from 31 up are skipped because the shift would not fit an int, and the
            // length test keeps a missing byte from reading as 1 << 0.
            out.memCtrlSupportedInterleave = static_cast<int>(s.byte(0x06));
            out.memCtrlCurrentInterleave = static_cast<int>(s.byte(0x07));
            if (length > 0x08 && s.byte(0x08) < 31)
                out.memCtrlMaxSize = 1 << s.byte(0x08);
            // Speeds, types and voltages are bit sets and kept raw; memorySpeedsText,
            // memoryTypesText and memoryVoltagesText turn them into names.
            out.memCtrlSupportedSpeeds = s.word(0x09);
            out.memCtrlSupportedTypes = s.word(0x0B);
            out.memCtrlSupportedVoltages = s.byte(0x0D);
            out.memCtrlSlotCount = static_cast<int>(s.byte(0x0E));
            break;
        case 6: {
            SmbiosMemoryModule m;
            m.socket = s.string(0x04);
            m.speed = static_cast<int>(s.byte(0x06));
            m.currentType = s.word(0x07);
            // Bit 7 is a flag beside the size, and the low seven bits are a power of two: 0x07 and
            // 0x87 both give 128. The codes 0x7D to 0x7F are special marks instead of sizes and
            // give 0, as does any exponent too large for an int.
            const unsigned n = s.byte(0x09) & 0x7F;
            m.installedSize = n < 0x7D && n < 31 ? (1 << n) : 0;
            out.memoryModules.append(m);
            break;
        }
        case 7: {
            SmbiosCache c;
            c.socket = s.string(0x04);
            // Both sizes use the packed form with the unit in bit 15, so they go through
            // cacheSizeKb and are stored in KB.
            c.maxSize = cacheSizeKb(s.word(0x07));
            c.installedSize = cacheSizeKb(s.word(0x09));
            c.sramType = s.word(0x0D);
            c.speed = static_cast<int>(s.byte(0x0F));
            c.cacheType = static_cast<int>(s.byte(0x11));
            c.associativity = static_cast<int>(s.byte(0x12));
            out.caches.append(c);
            break;
        }
        case 8: {
            SmbiosPort port;
            port.internalDesignator = s.string(0x04);
            // Connector and port types stay codes here; connectorTypeName and portTypeName give
            // their text.
            port.internalConnector = static_cast<int>(s.byte(0x05));
            port.externalDesignator = s.string(0x06);
            port.externalConnector = static_cast<int>(s.byte(0x07));
            port.portType = static_cast<int>(s.byte(0x08));
            out.ports.append(port);
            break;
        }
        case 9: {
            SmbiosSlot slot;
            slot.designation = s.string(0x04);
            slot.slotType = static_cast<int>(s.byte(0x05));
            slot.dataBusWidth = static_cast<int>(s.byte(0x06));
            slot.currentUsage = static_cast<int>(s.byte(0x07));
            slot.slotLength = static_cast<int>(s.byte(0x08));
            out.systemSlots.append(slot);
            break;
        }
        case 10: {
            // One structure can describe several devices, in pairs of a type byte and a string
            // number after the header. A length of 8 gives (8 - 4) / 2 = 2 devices, at offsets 4
            // and 6; an odd byte at the end is ignored.
            const int n = (length - 4) / 2;
            for (int i = 0; i < n; ++i) {
                SmbiosOnBoardDevice d;
                // Bit 7 says whether the device is enabled and the rest is its type, so 0x83 is an
                // enabled device of type 3, "Video".
                const unsigned t = s.byte(4 + 2 * i);
                d.enabled = (t & 0x80) != 0;
                d.deviceType = static_cast<int>(t & 0x7F);
                d.description = s.string(5 + 2 * i);
                out.onBoardDevices.append(d);
            }
            break;
        }
        case 17: {
            SmbiosMemoryDevice d;
            // 0xFFFF stands for an unknown width and is stored as 0, so it can't be taken for
            // 65535 bits. The speed below is treated the same way.
            d.totalWidth = s.word(0x08) == 0xFFFF ? 0 : static_cast<int>(s.word(0x08));
            d.dataWidth = s.word(0x0A) == 0xFFFF ? 0 : static_cast<int>(s.word(0x0A));
            // The size ends up in MB. Bit 15 marks a count in KB, so 0x8800 is 2048 / 1024 = 2,
            // and less than 1024 KB rounds down to 0. 0x7FFF refers to the 32-bit size at 0x1C, if
            // the structure is long enough to hold it; masking its top bit keeps the value within
            // an int. 0xFFFF means unknown and leaves the field untouched.
            const unsigned sz = s.word(0x0C);
            if (sz == 0x7FFF && length >= 0x20)
                d.size = static_cast<int>(s.dword(0x1C) & 0x7FFFFFFF);
            else if (sz != 0xFFFF)
                d.size = (sz & 0x8000) ? static_cast<int>((sz & 0x7FFF) / 1024) : static_cast<int>(sz);
            d.formFactor = static_cast<int>(s.byte(0x0E));
            d.deviceLocator = s.string(0x10);
            d.bankLocator = s.string(0x11);
            d.memoryType = static_cast<int>(s.byte(0x12));
            d.typeDetail = s.word(0x13);
            d.speed = s.word(0x15) == 0xFFFF ? 0 : static_cast<int>(s.word(0x15));
            d.manufacturer = s.string(0x17);
            d.serialNumber = s.string(0x18);
            d.assetTag = s.string(0x19);
            d.partNumber = s.string(0x1A);
            out.memoryDevices.append(d);
            break;
        }
        default:
            break;
        }
        // The next structure begins after the strings, not at pos + length.
        pos = p;
        // Type 127 marks the end of the table, and bytes after it may be mere padding. The test
        // stands outside the switch because a break in there would leave only the switch and not
        // the loop.
        if (type == 127)
            break;
    }
    (void)singleBitCode;
}

} // namespace velmar::sysinfo
