#pragma once
// GAUGE.STO, the data file of the gauge, twist-drill and tap-drill-fit windows:
// text, one value a line, "." as the decimal separator.
//
//   lines 1 to 750   the gauge section: 57 records of 13 lines, record 0 on lines
//                    1-13, record k (1..56) on lines 13k+2 .. 13k+14; line 14 and
//                    lines 743-750 belong to no record.
//   lines 751 on     the drill section: records of 3 lines (designation, diameter
//                    in inches, the screw size the drill is the tap drill for),
//                    in ascending order of diameter.
//
// Readers open the file, read what they need and close it again. Lines past the
// end of the file read as empty. A file that cannot be opened raises
// GaugeFileError, whose message the window shows in the application's error box.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace velmar::gauges {

inline constexpr int GaugeSectionLines = 750;
inline constexpr int GaugeRecordLines = 13;
inline constexpr int GaugeCount = 57;
inline constexpr int DrillRecordLines = 3;
inline const QString GaugeFileName = QStringLiteral("GAUGE.STO");

class GaugeFileError : public std::runtime_error {
public:
    explicit GaugeFileError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// ProgramDir (or the executable's folder) joined with GAUGE.STO, found without
// regard to case.
QString gaugeFilePath();

// The first line (1-based) of gauge record k (0..56).
int gaugeRecordFirstLine(int k);

// The 13 lines of gauge record k; with ',' as `decimalSeparator` every "." of
// them becomes ",". Throws GaugeFileError.
QStringList readGaugeRecord(const QString &path, int k, QChar decimalSeparator = QLatin1Char('.'));

struct DrillRecord {
    QString designation;
    QString diameter;   // as written in the file
    QString tapDrill;   // the screw size, or empty
};

// Drill record j (0-based). Throws GaugeFileError.
DrillRecord readDrillRecord(const QString &path, int j);

// The diameter of a drill line as a number (the file's "." or the user's ","
// accepted); false when the line holds no number.
bool parseDiameter(const QString &line, long double &inches);

// The drills next to a required size: the largest drill not larger than it and
// the first drill not smaller than it. A drill of exactly that size is both.
struct ClosestDrills {
    long double smaller = 0;   // 0 with an empty designation: no drill is that small
    QString smallerBit;
    bool largerFound = false;  // false: the size is larger than every drill in the file
    long double larger = 0;
    QString largerBit;
};

// Scans the drill section from record 0 on until a drill is not smaller than
// `size`, or to the end of the file. A record whose diameter is not a number is
// passed over. Throws GaugeFileError.
ClosestDrills closestDrills(const QString &path, long double size);

} // namespace velmar::gauges
