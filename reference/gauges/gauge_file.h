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
// Readers open the file, read what they need and close it again (or work on its
// bytes read once, GaugeFile). A file that cannot be opened, and one that is cut
// short before the record asked for ends (its last line without its line end is
// cut too), raise GaugeFileError, whose message the window shows in the
// application's error box; the message of a cut file names it as damaged.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <exception>
#include <utility>
#include <vector>

namespace velmar::gauges {

inline constexpr int GaugeSectionLines = 750;
inline constexpr int GaugeRecordLines = 13;
inline constexpr int GaugeCount = 57;
inline constexpr int DrillRecordLines = 3;
inline const QString GaugeFileName = QStringLiteral("GAUGE.STO");

class GaugeFileError : public std::exception {
public:
    explicit GaugeFileError(const QString &message);
    QString message() const { return m_message; }
    // The message in UTF-8, made when first asked for (the windows show
    // message()).
    const char *what() const noexcept override;

private:
    QString m_message;
    mutable QByteArray m_what;
};

// ProgramDir (or the executable's folder) joined with GAUGE.STO, found without
// regard to case.
QString gaugeFilePath();

// The first line (1-based) of gauge record k (0..56).
int gaugeRecordFirstLine(int k);

// The file as read once: its text and where each of its lines (CR LF or LF)
// lies in it.
struct GaugeFile {
    QString path;
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> lineSpans;   // start and length of each line, in order
    int wholeLines = 0;   // the lines that end with their line end

    int lineCount() const { return int(lineSpans.size()); }
    // Line n (1-based) without its line end; empty past the end.
    QStringView line(int n) const;
};
// Reads the file. Throws GaugeFileError when it cannot be opened.
GaugeFile readGaugeFile(const QString &path);
// The file of the given bytes (named `path` in messages).
GaugeFile gaugeFileOf(const QString &path, const QByteArray &bytes);

// The 13 lines of gauge record k; with ',' as `decimalSeparator` every "." of
// them becomes ",". Throws GaugeFileError.
QStringList readGaugeRecord(const QString &path, int k, QChar decimalSeparator = QLatin1Char('.'));
QStringList gaugeRecord(const GaugeFile &file, int k, QChar decimalSeparator = QLatin1Char('.'));

struct DrillRecord {
    QString designation;
    QString diameter;   // as written in the file
    QString tapDrill;   // the screw size, or empty
};

// Drill record j (0-based). Throws GaugeFileError.
DrillRecord readDrillRecord(const QString &path, int j);
DrillRecord drillRecord(const GaugeFile &file, int j);
// The number of whole drill records the file holds.
int drillRecordCount(const GaugeFile &file);

// The diameter of a drill line as a number (the file's "." or the user's ","
// accepted); false when the line holds no number.
bool parseDiameter(QStringView line, long double &inches);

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
// passed over. Throws GaugeFileError, also when the scan reaches the end of a
// file cut short.
ClosestDrills closestDrills(const QString &path, long double size);
ClosestDrills closestDrills(const GaugeFile &file, long double size);

} // namespace velmar::gauges
