#pragma once
// A monitor's EDID block (VESA E-EDID, the 128-byte base block), as the kernel
// exposes it in /sys/class/drm/<card>-<connector>/edid.

#include <QByteArray>
#include <QString>

namespace velmar::sysinfo {

struct EdidInfo {
    bool valid = false;
    QString manufacturer;    // three-letter PNP id, "DEL"
    int productCode = 0;
    QString model;           // manufacturer + product code in 4 hex digits: "DEL4062"
    quint32 serialNumber = 0;
    QString serialText;      // the serial-number descriptor, when there is one
    QString name;            // the monitor-name descriptor
    int week = 0, year = 0;
    QString version;         // "1.3"
    int widthCm = 0, heightCm = 0;
    double gamma = 0;
    // Preferred timing (first detailed timing descriptor).
    int horzRes = 0, vertRes = 0;
    int refreshRateHz = 0;
};

// Decodes the base block; valid is false when the header or checksum is wrong
// or fewer than 128 bytes are given.
EdidInfo decodeEdid(const QByteArray &bytes);

} // namespace velmar::sysinfo
