#pragma once
// The SMBIOS (DMI) tables of the firmware, decoded after the DMTF standard
// DSP0134: structure types 0 BIOS, 1 System,
// 2 Baseboard, 3 Chassis, 4 Processor, 5 Memory Controller, 6 Memory Module,
// 7 Cache, 8 Port Connector, 9 System Slots, 10 On Board Devices, 17 Memory Device.
//
// The decoder is bounds-checked against every declared length: a structure or
// string that runs past the table ends the walk, a field beyond a structure's
// formatted length reads as 0 / empty. Names of codes come from one set of
// tables; a code outside them reads "unknown(n)".

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace velmar::sysinfo {

struct SmbiosProcessor {
    QString socket, manufacturer, version;
    int upgrade = 0;
    double voltage = 0;       // volts
    int currentSpeed = 0;     // MHz
    int externalClock = 0;    // MHz
    int maxSpeed = 0;         // MHz
    QString serialNumber, assetTag, partNumber;
};

struct SmbiosMemoryModule {
    QString socket;
    unsigned currentType = 0;   // bit set
    int installedSize = 0;      // MB
    int speed = 0;              // ns
};

struct SmbiosMemoryDevice {
    QString deviceLocator, bankLocator;
    int memoryType = 0;
    unsigned typeDetail = 0;    // bit set
    int formFactor = 0;
    int size = 0;               // MB
    int speed = 0;              // MHz (MT/s)
    int totalWidth = 0, dataWidth = 0;   // bits
    QString manufacturer, serialNumber, assetTag, partNumber;
};

struct SmbiosCache {
    QString socket;
    int cacheType = 0, associativity = 0;
    unsigned sramType = 0;      // bit set of the current SRAM type
    int installedSize = 0, maxSize = 0;   // KB
    int speed = 0;              // ns
};

struct SmbiosPort {
    QString internalDesignator, externalDesignator;
    int internalConnector = 0, externalConnector = 0, portType = 0;
};

struct SmbiosSlot {
    QString designation;
    int slotType = 0, dataBusWidth = 0, currentUsage = 0, slotLength = 0;
};

struct SmbiosOnBoardDevice {
    QString description;
    int deviceType = 0;
    bool enabled = false;
};

struct SmbiosStructure {
    int type = 0, length = 0, handle = 0;
};

struct SmbiosInfo {
    QString version;   // "3.3"; empty when unknown
    QString biosVendor, biosVersion, biosDate;
    int biosSize = 0;  // KB
    QString systemModel, systemManufacturer, systemVersion, systemSerial, systemUUID;
    QString mainBoardModel, mainBoardManufacturer, mainBoardVersion, mainBoardSerial,
        mainBoardAssetTag, mainBoardLocationInChassis;
    int chassisModel = 0;   // chassis type code
    QString chassisManufacturer, chassisVersion, chassisSerial, chassisAssetTag;
    int memCtrlSlotCount = 0, memCtrlCurrentInterleave = 0, memCtrlSupportedInterleave = 0;
    unsigned memCtrlSupportedSpeeds = 0, memCtrlSupportedTypes = 0, memCtrlSupportedVoltages = 0;
    int memCtrlMaxSize = 0;   // MB
    QList<SmbiosProcessor> processors;
    QList<SmbiosMemoryModule> memoryModules;
    QList<SmbiosMemoryDevice> memoryDevices;
    QList<SmbiosCache> caches;
    QList<SmbiosPort> ports;
    QList<SmbiosSlot> systemSlots;
    QList<SmbiosOnBoardDevice> onBoardDevices;
    QList<SmbiosStructure> structures;
};

inline constexpr int MaxSmbiosStructures = 4096;
inline constexpr int MaxSmbiosTableBytes = 1 << 20;

// Decodes a raw structure table (/sys/firmware/dmi/tables/DMI). `major`/`minor`
// is the version from the entry point (0 when unknown); it decides how a few
// fields read (the UUID's byte order).
void decodeSmbiosTable(const QByteArray &table, int major, int minor, SmbiosInfo &out);
// The version from an entry point ("_SM_" or "_SM3_"), {0, 0} when not one.
void decodeSmbiosEntryPoint(const QByteArray &entry, int &major, int &minor);

// ---- Names ----------------------------------------------------------------------------
QString unknownCode(int code);   // "unknown(n)"
QString smbiosStructureName(int type);
QString chassisTypeName(int code);          // bit 7 (lock) ignored
QString processorUpgradeName(int code);
QString interleaveName(int code);
QString cacheTypeName(int code);
QString associativityName(int code);
QString sramTypeName(unsigned bits);
QString portTypeName(int code);
QString connectorTypeName(int code);
QString slotTypeName(int code);
QString busWidthName(int code);
QString slotUsageName(int code);
QString slotLengthName(int code);
QString memoryTypeName(int code);
QString formFactorName(int code);
QString onBoardDeviceTypeName(int code);
// Set texts: the names of the bits that are set, joined by ", ".
QString memorySpeedsText(unsigned bits);
QString memoryTypesText(unsigned bits);   // also a module's current memory type
QString memoryVoltagesText(unsigned bits);
QString typeDetailText(unsigned bits);

} // namespace velmar::sysinfo
