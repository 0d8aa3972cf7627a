#pragma once
// The random number generator's logic: a multiply-with-carry generator of its
// own, the drawing of whole, decimal and unique numbers between a minimum and a
// maximum, the table of fixed-width cells the list shows, sorting and the report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmar::numbers {

// Multiply-with-carry generator over four 32-bit words and a carry.
class RandomGenerator {
public:
    // Seeds from a 32-bit word (0 counts as all bits set), then discards 19 draws.
    void seed(std::uint32_t s);
    // The next draw, in [0, 1).
    double next();
    // A whole number from lo up to hi - 1 (lo when hi <= lo).
    long long inRange(long long lo, long long hi);

private:
    std::uint32_t m_x[4] = {};   // x0 .. x3
    std::uint32_t m_carry = 0;
};

// The seed of a generation: the milliseconds since the system started, unless a
// test set another source.
std::uint32_t randomSeed();
void setRandomSeedSource(std::function<std::uint32_t()> source);   // empty: the tick count

// Cells per line for a maximum shown with `length` characters.
int randomCellsPerLine(int length);
// A number's cell: a non-negative number gets one leading blank; blanks after it
// up to 2 x `length` characters.
QString randomCell(const QString &number, int length);
// The cells in lines of `perLine` cells (the last line holds the rest).
QStringList randomLines(const QStringList &cells, int perLine);

// The text of k / 10^places in the shortest form (no trailing zeros), with the
// user's decimal separator: 1230 at 2 places is "12.3".
QString randomNumberText(long long k, int places, char decimalSeparator = '.');

// What the user asked for, as the fields show it.
struct RandomRequest {
    long double minimum = 0;
    long double maximum = 0;
    int count = 100;
    int places = 0;
    bool unique = false;
};

// The whole-number range drawn from: 10^places x minimum and x maximum, rounded
// to whole numbers, both ends included.
struct RandomRange {
    long long lo = 0;
    long long hi = 0;
    long long size() const { return hi - lo + 1; }   // the distinct values possible
};
RandomRange randomRange(const RandomRequest &request);

enum class RandomRefusal { None, BeyondLimit, MaximumBelowMinimum, TooManyUnique };
inline const QString MaximumBelowMinimumMessage = QStringLiteral("Maximum value must be greater than minimum value.");
inline const QString TooManyUniqueMessage = QStringLiteral(
    "The \"Number to Generate\" cannot exceed the possible values for a \"Unique Number\" generation!");
// The refusal of a request, checked before anything is drawn.
RandomRefusal randomRefusal(const RandomRequest &request);
// The message of a minimum or maximum beyond the largest value the maximum
// field allows at the request's decimal places (999,999,999 at none, 999 at
// six), either sign: "Maximum random value must be between -999,999,999 and
// 999,999,999."; empty when both lie within.
QString randomLimitMessage(const RandomRequest &request);

// Draws the numbers of a request (nothing when it is refused): their texts in
// drawing order. A unique draw takes each number from the values not drawn yet,
// so it always ends.
QStringList drawRandomNumbers(const RandomRequest &request, RandomGenerator &generator,
                              char decimalSeparator = '.');

// Sorts cells ascending by their numbers at `places` decimals (a cell that does
// not read as a number counts as equal to any other); stable.
QStringList sortRandomCells(const QStringList &cells, int places, char decimalSeparator = '.');

// The largest decimal places allowed for a maximum: 6 from 999, 5 from 9999 ...
// 0 from 999999999; `current` below 999.
int placesLimitForMaximum(long double maximum, int current);
// The largest value of the maximum field for a number of decimal places.
long double maximumLimitForPlaces(int places);

// ---- The window's sheet -------------------------------------------------------------
// The largest value either field holds: nine characters with no decimals.
inline constexpr long double RandomFieldLimit = 999999999;

// What the window's controls ask for (RandMin, RandMax, GenNumber, Places,
// Unique): an empty field counts as 0, a number beyond the field's range as the
// number typed (so the request is refused with the limit's message); none while
// a field holds no number at all.
std::optional<RandomRequest> randomRequest(const Sheet &s);
// The characters of the maximum as its field shows it at the chosen decimal
// places ("1" at 2 places is "1.00"), or of its text while it holds no number.
int randomMaximumLength(const Sheet &s);
// The list's lines for cells of the current maximum.
QStringList randomListLines(const Sheet &s, const QStringList &cells);
// The decimal places changed: a minimum or maximum that no longer fits the
// field's 9 characters starts again at 0 (true when one did). The fields show
// the new decimals (the window sets them on its fields).
bool randomPlacesChanged(Sheet &s);

// The report. `data` is the data lines (the cells one a line, or the list's
// lines), empty entries left out.
struct RandomReportTexts {
    QString minimum, maximum, count, places;
    bool unique = false;
    bool sorted = false;
    QStringList data;
};
Report randomReport(const RandomReportTexts &t);

// The window's design table.
const design::Design &randomNumbersDesign();

} // namespace velmar::numbers
