#pragma once
// The element file ELEMENTS.STO and the element data sheet's report.
//
// The file is a run of fixed 1467-byte records without a header, the record of
// atomic number Z (1 to 103) at byte (Z - 1) x 1467. Every field is a
// length-prefixed single-byte (Windows-1252) string: a length byte, then the
// field's characters, of which the first `length` are the text:
//
//   offset  size  field
//        0     4  atomic number
//        4    16  element name
//       20    11  atomic weight
//       31     4  symbol
//       35    24  oxidation states
//       59    11  density, g/cm³ at 20 °C
//       70    11  melting point, °C
//       81    11  boiling point, °C
//   92+55k    55  descriptive text line k + 1, k = 0 to 24
//
// The reader trusts nothing: a length byte above its field's capacity is cut to
// the capacity, and bytes missing at the end of a short file read as empty
// fields, so a damaged file never reads into the next field or past its end.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmar::elements {

inline constexpr int ElementCount = 103;
inline constexpr int RecordSize = 1467;
inline constexpr int TextLineCount = 25;
inline constexpr int TextLineSize = 55;   // a length byte and 54 characters
inline constexpr int FirstTextLineOffset = 92;
inline const QString ElementFileName = QStringLiteral("ELEMENTS.STO");

// One field of the record: where it starts and how many bytes it takes with its
// length byte (its capacity is one less).
struct FieldSlot {
    int offset;
    int size;
};
inline constexpr FieldSlot AtomicNumberSlot{0, 4};
inline constexpr FieldSlot NameSlot{4, 16};
inline constexpr FieldSlot AtomicWeightSlot{20, 11};
inline constexpr FieldSlot SymbolSlot{31, 4};
inline constexpr FieldSlot OxidationSlot{35, 24};
inline constexpr FieldSlot DensitySlot{59, 11};
inline constexpr FieldSlot MeltingPointSlot{70, 11};
inline constexpr FieldSlot BoilingPointSlot{81, 11};

// The texts of one record, as stored.
struct ElementRecord {
    QString atomicNumber;
    QString name;
    QString atomicWeight;
    QString symbol;
    QString oxidationStates;
    QString density;
    QString meltingPoint;
    QString boilingPoint;
    std::array<QString, TextLineCount> lines;

    bool operator==(const ElementRecord &) const = default;
};

// The text of one field of `record` (which may be shorter than a record: the
// missing bytes count as zeros).
QString readField(const QByteArray &record, FieldSlot slot);
// A whole record from its bytes.
ElementRecord parseElementRecord(const QByteArray &record);

// The record index the sheet reads for an element number: 0 for 0 and 1 (both
// read the first record), Z - 1 up to the last record, which numbers above 103
// read too.
int recordIndexOf(int elementNumber);
// The byte at which that record begins.
inline qint64 recordOffsetOf(int elementNumber)
{
    return qint64(recordIndexOf(elementNumber)) * RecordSize;
}

// Reads the record of `elementNumber` from `path`. `message` gets what the user
// is told, or nothing: "Cannot read <path>: <the system's text>" when the file
// cannot be read (no record then), "The file <path> is damaged: it ends ..."
// when it ends before the record does: a record cut short reads as far as it
// goes, one the file does not reach at all is not read.
std::optional<ElementRecord> readElementRecord(const QString &path, int elementNumber, QString *message = nullptr);

// The record as the sheet shows it: with a comma as the user's decimal
// separator, every "." of the atomic number, atomic weight, density, melting and
// boiling point becomes ","; name, symbol, oxidation states and the text lines
// are shown as stored.
ElementRecord shownRecord(ElementRecord record, char decimalSeparator);

// Browsing: the element number after each of the four buttons (always 1 to 103).
int firstElement();
int previousElement(int elementNumber);
int nextElement(int elementNumber);
int lastElement();

// The data sheet's handler: the record of `elementNumber` from `path` shown on
// the sheet (ElAtNo, ElName, ElAtWt, ElSymbol, ElOxidation, ElDensity, ElMP,
// ElBP) with the user's decimal separator; its 25 text lines returned for the
// text box. `message` as readElementRecord() gives it; empty, with the sheet as
// it was, when no record was read.
std::optional<std::array<QString, TextLineCount>> showElement(Sheet &s, const QString &path, int elementNumber,
                                                             char decimalSeparator, QString *message);

// The sheet's report, from the texts it shows: ElName, ElSymbol, the six value
// fields ElAtNo, ElAtWt, ElOxidation, ElDensity, ElMP, ElBP with their captions
// <field>Label, and ElementMemo (its 25 lines).
Report elementReport(const FieldTexts &t);

} // namespace velmar::elements
