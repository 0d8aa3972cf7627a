#pragma once
// The user's own conversions: up to forty entries, each saying that one From unit
// equals Factor To units. They live in an INI file of their own beside the program
// (vcustom.ini, apart from the settings file custom.ini), one section per entry:
//   [Custom Conversion No. 7]
//   From=furlong
//   Factor=201.168
//   To=meter
// The Custom category (id 6) lists every stored entry twice, From name then To
// name, so a value converts in both directions: From to To multiplies by the
// factor, To to From divides by it.

#include "conversion/unit_factors.h"

#include <QString>
#include <QStringList>

#include <array>

namespace velmar {

inline constexpr int CustomConversionCount = 40;
inline constexpr int CustomFromLength = 100;
inline constexpr int CustomFactorLength = 50;
inline constexpr int CustomToLength = 100;

struct CustomConversion {
    QString from;     // at most 100 characters; empty: an empty entry
    QString factor;   // as the user typed it, at most 50 characters
    QString to;       // at most 100 characters
};

// The entries of the run, entry N at index N - 1; empty at start.
inline std::array<CustomConversion, CustomConversionCount> CustomConversions;
// Entry number (1 to 40) of the k-th conversion listed in the Custom category.
inline std::array<int, CustomConversionCount> CustomIndex{};
// The Custom category's unit list: From and To name of each listed conversion, in
// increasing entry number.
inline QStringList CustomStList;

// The file: the program's folder + "vcustom.ini".
QString customConversionFile();
// "Custom Conversion No. " followed by the number.
QString customSectionName(int number);

// Reads the file into the entries and rebuilds CustomIndex and CustomStList. A
// section whose From is empty (or missing) is not listed and leaves its entry in
// memory as it was. No file gives an empty list.
void loadCustomConversions();

// The entry `number` (1 to 40); an empty one for any other number.
CustomConversion customEntry(int number);

// True when a factor text is a number the conversion can use: read in the user's
// number format, as the Calculation window reads it, and finite ("1,5" with a
// "." separator, "-", a word or "1e5000" are not).
bool isUsableFactor(const QString &factor);

// The message that refuses such a factor when it is saved.
inline const QString InvalidFactorMessage =
    QStringLiteral("You have entered an invalid multiplication factor!  Try again . . .");

// Stores the three texts, cut to their lengths, in entry `number` and writes
// From, Factor and To of its section (first Number, the number as text, when
// `writeNumberKey`). Nothing happens, and false is returned, when any text is
// empty, the factor (cut to its length) is not a usable number, or the number
// is outside 1 to 40. Throws IniWriteError when a write is
// refused (the entry in memory is already changed then).
bool saveCustomEntry(int number, const QString &from, const QString &factor, const QString &to,
                     bool writeNumberKey = false);

// Empties entry `number` and erases its whole section from the file. Throws
// IniWriteError when the file cannot be rewritten.
void deleteCustomEntry(int number);

// The Custom category's unit-factor function. `from` is the 0-based row of the
// From list (`to` is not used): an even row (a From name) answers kind 2 (value x
// factor), an odd row (a To name) kind 3 (value / factor), with the entry's factor
// read in the user's number format as the From factor. No row chosen, or a row
// beyond the list, answers no kind and no factor. A factor that is no number is
// reported ("'x' is not a valid floating point value") and answers no kind and no
// factor either, so no result is shown.
ConversionFactors CustomToCalc(int from, int to);

// The key check of the factor field, run on every key release.
struct FactorCheck {
    enum class Action {
        None,
        ClearFactorAndFrom,   // the text starts with "E"
        RemoveCharacter,      // delete the one character at `position`
    };
    Action action = Action::None;
    int position = -1;
};
// Allowed: the digits, "+", "-", "e", "E", "," and "."; only the first other
// character is removed per check.
FactorCheck checkFactorText(const QString &text);

} // namespace velmar
