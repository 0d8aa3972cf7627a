#pragma once
// The optional name lists PCIDEVS.TXT, USBDEVS.TXT and MONDEVS.TXT that turn PCI,
// USB and monitor identifiers into names. Each is one entry a line:
//   PCIDEVS.TXT  "V<tab>8086<tab>Intel Corporation" vendor lines, each followed by
//                its "D<tab>10d3<tab>82574L Gigabit Network Connection" device lines
//   USBDEVS.TXT  "046d=Logitech, Inc." vendor lines and "046d:c52b=Unifying Receiver"
//                product lines
//   MONDEVS.TXT  "DEL4062=DELL U2410" model lines
// A missing list is empty, and every lookup in an empty list gives an empty name.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <memory>
#include <mutex>

namespace velmar::sysinfo {

inline constexpr qint64 MaxNameListBytes = 16 << 20;
inline constexpr int MaxNameListLines = 500000;

// A name list: its bytes as read, and where each of its lines starts. The lines
// are those of the text split at "\n", each without a "\r" at its end, the
// empty piece after a last "\n" left out, and at most MaxNameListLines of them.
// The text is UTF-8, or Windows-1252 where the bytes are no UTF-8 (as
// decodeTextBytes() reads a file), but only the lines asked for are decoded: the
// PCI and USB lists are 1.5 MB of some 44,000 lines, of which a window looks up
// a few dozen, and the lookups compare the bytes in place. Which encoding, and
// where the lines start, is found when the list is first read (a list never
// looked in is never read: a machine without USB devices never reads the USB
// list). Copies share the bytes and what is found, and may be read on any
// thread.
class NameList {
public:
    NameList() = default;
    explicit NameList(const QString &text);
    // The lines given (each taken as it is if it holds no "\n").
    NameList(std::initializer_list<QString> lines);
    explicit NameList(const QStringList &lines);
    // A list of the bytes of a file, read as decodeTextBytes() reads them.
    static NameList fromBytes(const QByteArray &bytes);
    // The list of the file at `path`, read when the list is first looked in
    // (at most MaxNameListBytes of it); empty if it cannot be read then.
    static NameList ofFile(const QString &path);

    bool isEmpty() const { return lineCount() == 0; }
    qsizetype lineCount() const;
    QString line(qsizetype i) const;
    QStringList lines() const;

    // The first line from `from` on that starts with `prefix`; -1 when none does.
    qsizetype indexOfLineStartingWith(QStringView prefix, qsizetype from = 0) const;
    // The first "name=value" line whose first "=" follows a name equal to `name`,
    // ignoring case; -1 when none is.
    qsizetype indexOfName(QStringView name) const;

private:
    enum class Encoding { Utf8, Windows1252 };
    // The encoding and the lines, found once for the list and its copies.
    struct Lines {
        std::once_flag found;
        QString path;       // a file still to be read, when not empty
        QByteArray bytes;
        Encoding encoding = Encoding::Utf8;
        // The start of each line in the bytes, then one past the end of the
        // last line and its "\n" (if any): line i ends before starts[i + 1] - 1.
        // The first line starts after a byte-order mark that the decoding
        // leaves out.
        QList<quint32> starts;
    };
    // `text`: the bytes are the UTF-8 of a text given, not of a file.
    NameList(const QByteArray &bytes, bool text);
    const Lines &found() const;
    // The bytes of line i (its "\r" cut).
    static QByteArrayView lineBytes(const Lines &lines, qsizetype i);
    static QString decoded(const Lines &lines, qsizetype i);

    bool m_text = false;
    std::shared_ptr<Lines> m_lines;
};

// Loads a list by its name (found without regard to case) from the first folder
// that holds it; empty when none does. The file is read into memory when the
// list is first looked in (not mapped: a file cut short by another program
// while it is mapped would stop this one).
NameList loadNameList(const QStringList &folders, const QString &fileName);

// Vendor and device names of a PCI device (LookupPCINames).
void lookupPciNames(const NameList &lines, int vendorId, int deviceId, QString &vendorName,
                    QString &deviceName);
// The name of a USB vendor, replaced by its product's name when listed (LookupUSBName).
QString lookupUsbName(const NameList &lines, int vendorId, int productId);
// The name of a monitor model (LookupMonitorName).
QString lookupMonitorName(const NameList &lines, const QString &model);

} // namespace velmar::sysinfo
