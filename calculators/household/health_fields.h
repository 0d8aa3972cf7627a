#pragma once
// What the health calculators share: their numeric fields as the window shows
// them, the shown texts that reports are built from, and feet and inches.
//
// A health calculator's logic keeps every field's value as the field shows it
// (rounded to the field's decimals, so a value read back is the shown value).
// A key released in a field hands the logic the value typed there; the handler
// then writes other fields. The field being typed in is never rewritten by its
// own key release: a write to it is dropped, so the logic always holds what the
// window shows. The window copies the fields the handler wrote.

#include "core/report.h"
#include "platform/number_format.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmar::health {

// The numeric fields of one calculator, each with its decimals.
class ShownFields {
public:
    struct Field {
        QString name;
        int decimals = 0;
        long double value = 0;   // as shown
        bool empty = false;      // no number shown (an undefined result)
    };

    ShownFields(std::initializer_list<std::pair<const char *, int>> fieldsAndDecimals);

    // The shown value (0 for an empty field).
    long double operator[](const QString &name) const { return find(name).value; }
    // The text the field shows ("." as the decimal separator); empty for an empty field.
    QString text(const QString &name) const;
    bool isEmpty(const QString &name) const { return find(name).empty; }
    int decimals(const QString &name) const { return find(name).decimals; }

    // Writes a value as the field shows it: rounded to its decimals; a value that
    // is not finite empties the field. Dropped for the field being typed in.
    void set(const QString &name, long double value);
    void setAllToZero();

    // A key release in `name` with `typed` shown there: the value is taken, and
    // until endKeyUp() writes to that field are dropped.
    void beginKeyUp(const QString &name, long double typed);
    void endKeyUp() { m_typing.clear(); }

    // The fields written since the last call, in field order (each once).
    QStringList takeWritten();

    // Every field's shown text by name.
    FieldTexts texts() const;
    const std::vector<Field> &fields() const { return m_fields; }

private:
    const Field &find(const QString &name) const;
    Field &find(const QString &name);

    std::vector<Field> m_fields;
    QString m_typing;
    QStringList m_written;
};

// The value a field of `decimals` places shows (see platform/number_format.h).
using velmar::shownValue;

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
long double roundHalfEven(long double value);

// Feet and inches of a height in centimetres: feet = the whole part (toward zero)
// of centimetres / 30.48, inches = the rest x 12 rounded to whole inches, halves
// to even; 12 inches are carried into one more foot (182 cm is 6 ft 0 in).
struct FeetInches {
    long double feet = 0;
    long double inches = 0;
};
FeetInches feetInchesFromCentimeters(long double centimeters);
// Carries a whole 12 inches (or -12) into the feet.
FeetInches carryInches(long double feet, long double roundedInches);

// Centimetres of feet and inches: (inches / 12 + feet) x 30.48.
long double centimetersFromFeetInches(long double feet, long double inches);

// The height fields FtEdit, InEdit and cmEdit of the body-measurement windows.
// Sets FtEdit and InEdit from the centimetres as cmEdit shows them.
void showFeetInches(ShownFields &fields);
// A key released in one of them fills the others; false for any other field.
bool heightKeyUp(ShownFields &fields, const QString &field);
// A key released in the pounds or the kilograms field fills the other;
// false for any other field.
bool weightKeyUp(ShownFields &fields, const QString &field, const QString &pounds, const QString &kilograms);

// Report blocks of the body-measurement windows.
// " *** Weight ***", then the pounds and the kilograms lines indented by
// `indent` blanks.
QStringList weightReportLines(const FieldTexts &t, const char *pounds, const char *kilograms, int indent);
// " *** Height ***", the feet and inches line and the centimetres line (FtEdit,
// InEdit, cmEdit); `capitalised`: "Feet (ft.)"/"Inches (in.)" as the file and
// print lines have them, else "feet (ft.)"/"inches (in.)".
QStringList heightReportLines(const FieldTexts &t, bool capitalised);

inline constexpr long double KilogramsPerPound = 0.45359237L;
inline constexpr long double PoundsPerKilogram = 2.2046226L;   // as the windows use it
inline constexpr long double CentimetersPerFoot = 30.48L;
inline constexpr long double InchesPerFoot = 12;
inline constexpr long double KilojoulesPerCalorie = 4.184L;

} // namespace velmar::health
