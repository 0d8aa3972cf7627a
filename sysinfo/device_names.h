#pragma once
// The optional name lists PCIDEVS.TXT, USBDEVS.TXT and MONDEVS.TXT that turn PCI,
// USB and monitor identifiers into names. Each is one entry a line:
//   PCIDEVS.TXT  "V<tab>8086<tab>Intel Corporation" vendor lines, each followed by
//                its "D<tab>10d3<tab>82574L Gigabit Network Connection" device lines
//   USBDEVS.TXT  "046d=Logitech, Inc." vendor lines and "046d:c52b=Unifying Receiver"
//                product lines
//   MONDEVS.TXT  "DEL4062=DELL U2410" model lines
// A missing list is empty, and every lookup in an empty list gives an empty name.

#include <QString>
#include <QStringList>

namespace velmar::sysinfo {

inline constexpr qint64 MaxNameListBytes = 16 << 20;
inline constexpr int MaxNameListLines = 500000;

// Loads a list by its name (found without regard to case) from the first folder
// that holds it; empty when none does.
QStringList loadNameList(const QStringList &folders, const QString &fileName);

// Vendor and device names of a PCI device (LookupPCINames).
void lookupPciNames(const QStringList &lines, int vendorId, int deviceId, QString &vendorName,
                    QString &deviceName);
// The name of a USB vendor, replaced by its product's name when listed (LookupUSBName).
QString lookupUsbName(const QStringList &lines, int vendorId, int productId);
// The name of a monitor model (LookupMonitorName).
QString lookupMonitorName(const QStringList &lines, const QString &model);

} // namespace velmar::sysinfo
