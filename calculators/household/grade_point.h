#pragma once
// Grade point average: letter grades with their points and hours of credit,
// the credit-weighted average and its letter; the thirteen point values of the
// letter grades, kept in custom.ini and in grade point files (".pnt").

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmar::household {

inline constexpr int LetterGradeCount = 13;
extern const char *const LetterGrades[LetterGradeCount];
extern const std::array<double, LetterGradeCount> DefaultGradePoints;

// The point values in use for the whole run (GradePoints), A+ first.
std::array<double, LetterGradeCount> &gradePoints();

// The position of a letter grade (exact, case-sensitive), or -1.
int letterGradeIndex(const QString &text);
// The entry as it is shown: its first character in upper case.
QString capitaliseFirst(const QString &text);
// The letter as it is typed (the rule of its line): its first character in
// upper case; only an empty text or a letter grade is taken (each grade's
// first letter is one too).
bool letterGradeTyped(QString &text, int &caret, const QString &before);

// The average letter of an average as shown (two decimals).
QString averageLetter(long double shownAverage);

// A number in the general format (shortest form, up to 15 significant digits),
// with `separator` as the decimal separator.
QString generalNumber(long double value, QChar separator = QLatin1Char('.'));

inline constexpr int GradeRows = 25;

struct GradeRow {
    QString grade;
    QString points;   // general number format; empty: an empty cell
    QString hours;
    bool counts() const { return !points.isEmpty() || !hours.isEmpty(); }
    bool filled() const { return !grade.isEmpty() && !points.isEmpty() && !hours.isEmpty(); }
    bool empty() const { return grade.isEmpty() && points.isEmpty() && hours.isEmpty(); }
};

enum class AddOutcome { Added, ZeroHours, NoLetter, ListFull };

class GradeList {
public:
    // Adds a grade with the points and hours as shown. A zero credit, an empty
    // letter and a full list are refused (the list is unchanged).
    AddOutcome add(const QString &grade, long double points, long double hours);
    // Empties a row whose three cells are filled, moving the rows below up;
    // false for any other row.
    bool deleteRow(int row);
    void clear();

    // Sum of points x hours over sum of hours of the counted rows; none when
    // the hours add up to zero.
    std::optional<long double> average() const;

    const std::array<GradeRow, GradeRows> &rows() const { return m_rows; }
    int rowCount() const { return m_count; }
    // The decimal separator the cells are written and read with (the user's,
    // in the window); "." by default.
    void setDecimalSeparator(QChar separator) { m_separator = separator; }

private:
    std::array<GradeRow, GradeRows> m_rows;
    int m_count = 0;
    QChar m_separator = QLatin1Char('.');
};

inline constexpr const char *ZeroHoursText = "You cannot have zero hours credit for a class!";
inline constexpr const char *ListFullText = "You have already entered the limit of 25 grades!";
inline constexpr const char *InvalidGradeText = "You have entered an invalid grade format!";
inline constexpr const char *NoLetterText = "Enter the letter grade received before you add it to the list!";
inline constexpr const char *DivideByZeroText = "A divide by zero error has occurred.  Check your data!";
inline constexpr const char *NoPointsText = "Enter the points for the grade before you add it to the list!";

// The window's handlers on its sheet (GradeReceived, PointsGrade, HoursCredit,
// GPA and ALG, and the grid GradeListGrid, which shows the list's rows) and
// its list of grades.
// A letter typed: the points of the letter grade in PointsGrade.
void gradeTyped(Sheet &s);
// Add: the letter with its points and hours (as the fields show them) into the
// list, then the average and its letter. The message of an entry refused (or
// of a full list, which still sets the letter), or empty.
QString addGrade(Sheet &s, GradeList &list);
// Delete Row: the grid's current row, when its three cells are filled, then
// the average of the rows left (none without a row).
void deleteGrade(Sheet &s, GradeList &list);
// After the frame's Clear: no letter, no grades, 0 hours.
void clearGrades(Sheet &s, GradeList &list);

// Copy and Print lines of the list and the shown average and letter.
Report gradePointReport(const std::array<GradeRow, GradeRows> &rows, const QString &shownAverage,
                        const QString &averageLetterText, QChar separator = QLatin1Char('.'));

// ---- The grade point file ---------------------------------------------------------------

// The file's text: the thirteen values in the general format with `separator`,
// one a line, each ended by CR LF.
QByteArray gradePointFileText(const std::array<double, LetterGradeCount> &values, QChar separator);

// Reads a grade point file's text line by line into `values` (each value as
// soon as it is read). Empty when all thirteen were read; otherwise the
// message of the line where reading stopped, the values before it kept.
QString readGradePointFile(const QByteArray &text, QChar separator, std::array<double, LetterGradeCount> &values);

// The window's design table.
const design::Design &gradePointDesign();

} // namespace velmar::household
