#pragma once
// Gradation conversion: the grading of an aggregate, sieve by sieve for up to
// twelve sieves, between percent retained on each sieve and total percent
// passing each sieve; on the range page as ranges (lower -- upper), on the
// results page as single test values.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>
#include <optional>

namespace velmar::roads {

inline constexpr int SieveCount = 56;
// The items of every sieve list (standard size, dash, alternate designation),
// and "Pan" after them: the text Solve gives a row of the pan.
extern const char *const SieveItems[SieveCount + 1];
inline constexpr int PanItem = SieveCount;

inline constexpr int GradationRows = 12;

// One row's range, lower and upper.
struct GradationRange {
    long double lower = 0;
    long double upper = 0;
    bool operator==(const GradationRange &) const = default;
};
using GradationRanges = std::array<GradationRange, GradationRows>;

// Range page, retained ranges to total-passing ranges, every row. A
// sieve passes at least what the rows below it must retain and at most 100
// less what the rows down to it may retain at most (limited to 100), and the
// reverse for the upper bound.
GradationRanges passingFromRetained(const GradationRanges &retained);

// Range page, total-passing ranges to retained ranges, every row: the
// least retained on sieve i is the previous lower bound less this upper bound,
// the most the previous upper bound less this lower bound (above the first
// sieve everything passes: 100 -- 100); a range is written low to high.
GradationRanges retainedFromPassing(const GradationRanges &passing);
// A row whose input range is 0 -- 0 is the pan (its sieve text becomes "Pan").
inline bool isPanRow(const GradationRange &r) { return r.lower == 0 && r.upper == 0; }

// Results page. `values` are the input column, `hasSieve` whether the row's
// sieve text is not empty. A result is given for row 1 always and for every
// other row with a sieve; none for the others.
using GradationResults = std::array<std::optional<long double>, GradationRows>;
GradationResults passingFromRetainedResults(const std::array<long double, GradationRows> &values,
                                            const std::array<bool, GradationRows> &hasSieve);
GradationResults retainedFromPassingResults(const std::array<long double, GradationRows> &values,
                                            const std::array<bool, GradationRows> &hasSieve);

// Component names of row i (1 to 12).
QString sieveName(int row);          // S1 ... S12
QString resultsSieveName(int row);   // S1b ... S12b

// The handlers on the window's sheet (the fields, the sieve lists, the page
// control PageControl and the radio buttons PRRadio and TPPRadio, each in a
// group of its own, PRGroup and TPPGroup). The button ticked says which way
// Solve converts: TPPRadio percent passing from percent retained, PRRadio the
// other way.
bool retainedOut(const Sheet &s);
// Solve on the page shown; an input that is empty or out of range leaves the
// results that need it empty.
void solveGradation(Sheet &s);
// A key in an input field: a result that a Solve now would not give (one
// computed from the value that was there) goes, and so does the "Pan" of the
// row typed in when its range is no longer 0 -- 0; every other result stands.
// Nothing is computed or marked while typing.
void gradationInputTyped(Sheet &s, const QString &field);
// PRRadio or TPPRadio chosen: the other cleared, the Results page's headings,
// then everything emptied.
void retainedChosen(Sheet &s);
void passingChosen(Sheet &s);
// Another page: the Results page starts in the passing direction (clearing the
// window when it leaves the retained one).
void gradationPageChosen(Sheet &s);
// What Clear adds to the frame's: every sieve list without a choice.
void clearSieves(Sheet &s);

// The report of the page shown (the range page or the results page),
// from the texts the window shows; on the Results page PRRadio "1" when
// percent retained is computed.
Report gradationReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &gradationDesign();

} // namespace velmar::roads
