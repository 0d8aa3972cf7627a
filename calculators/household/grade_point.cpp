#include "calculators/household/grade_point.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

const char *const LetterGrades[LetterGradeCount] = {"A+", "A", "A-", "B+", "B", "B-", "C+",
                                                    "C",  "C-", "D+", "D", "D-", "F"};
const std::array<double, LetterGradeCount> DefaultGradePoints = {4.3, 4.0, 3.7, 3.3, 3.0, 2.7, 2.3,
                                                                 2.0, 1.7, 1.3, 1.0, 0.7, 0.0};

std::array<double, LetterGradeCount> &gradePoints()
{
    static std::array<double, LetterGradeCount> points = DefaultGradePoints;
    return points;
}

int letterGradeIndex(const QString &text)
{
    for (int i = 0; i < LetterGradeCount; ++i)
        if (text == QLatin1String(LetterGrades[i]))
            return i;
    return -1;
}

QString capitaliseFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

bool letterGradeTyped(QString &text, int &, const QString &)
{
    text = capitaliseFirst(text);
    return text.isEmpty() || letterGradeIndex(text) >= 0;
}

QString averageLetter(long double shown)
{
    if (std::fabs(shown - 4.3L) < 1e-9L)
        return QStringLiteral("A+");
    const struct {
        long double above;
        const char *letter;
    } steps[] = {{3.99L, "A"},  {3.69L, "A-"}, {3.29L, "B+"}, {2.99L, "B"}, {2.69L, "B-"}, {2.29L, "C+"},
                 {1.99L, "C"},  {1.69L, "C-"}, {1.29L, "D+"}, {0.99L, "D"}, {0.69L, "D-"}};
    for (const auto &s : steps)
        if (shown > s.above)
            return QString::fromLatin1(s.letter);
    return QStringLiteral("F");
}

QString generalNumber(long double value, QChar separator)
{
    return QString::fromStdString(formatGeneral(value, 15, char(separator.unicode())));
}

AddOutcome GradeList::add(const QString &grade, long double points, long double hours)
{
    if (hours == 0)
        return AddOutcome::ZeroHours;
    if (!m_rows[GradeRows - 1].empty() || m_count >= GradeRows)
        return AddOutcome::ListFull;
    if (grade.isEmpty())
        return AddOutcome::NoLetter;
    m_rows[m_count] = GradeRow{grade, generalNumber(points, m_separator), generalNumber(hours, m_separator)};
    ++m_count;
    return AddOutcome::Added;
}

bool GradeList::deleteRow(int row)
{
    if (row < 0 || row >= GradeRows || !m_rows[row].filled())
        return false;
    for (int i = row; i + 1 < GradeRows; ++i)
        m_rows[i] = m_rows[i + 1];
    m_rows[GradeRows - 1] = GradeRow{};
    if (m_count > 0)
        --m_count;
    return true;
}

void GradeList::clear()
{
    m_rows.fill(GradeRow{});
    m_count = 0;
}

std::optional<long double> GradeList::average() const
{
    long double total = 0, credit = 0;
    for (const GradeRow &r : m_rows) {
        if (!r.counts())
            continue;
        long double points = 0, hours = 0;
        const char separator = char(m_separator.unicode());
        parseNumber(r.points.toStdString(), separator, points);
        parseNumber(r.hours.toStdString(), separator, hours);
        total += points * hours;
        credit += hours;
    }
    if (credit == 0)
        return std::nullopt;
    const long double a = total / credit;
    if (!std::isfinite(a))
        return std::nullopt;
    return a;
}

Report gradePointReport(const std::array<GradeRow, GradeRows> &rows, const QString &shownAverage,
                        const QString &averageLetterText, QChar separator)
{
    QStringList lines = {QStringLiteral(" GRADE POINT AVERAGE"), QStringLiteral(" "),
                         QStringLiteral(" -- List of Grades --")};
    for (const GradeRow &r : rows)
        if (!r.grade.isEmpty())
            lines.append(QStringLiteral(" Grade received = ") + r.grade + QStringLiteral(",  Points = ") + r.points
                         + QStringLiteral(",  Hours for class = ") + r.hours);
    long double average = 0;
    const bool known = parseNumber(shownAverage.toStdString(), '.', average) == ParseStatus::Ok
                       || parseNumber(shownAverage.toStdString(), ',', average) == ParseStatus::Ok;
    lines << QStringLiteral(" ")
          << QStringLiteral(" Grade Point Average: ") + (known ? generalNumber(average, separator) : shownAverage)
          << QStringLiteral(" Average Letter Grade: ") + averageLetterText;
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

QByteArray gradePointFileText(const std::array<double, LetterGradeCount> &values, QChar separator)
{
    QByteArray text;
    for (double v : values)
        text += generalNumber(v, separator).toUtf8() + "\r\n";
    return text;
}

QString readGradePointFile(const QByteArray &text, QChar separator, std::array<double, LetterGradeCount> &values)
{
    QList<QByteArray> lines = text.split('\n');
    // A last line break ends the last line; it starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < LetterGradeCount; ++i) {
        if (i >= lines.size())
            return QStringLiteral("The grade point file ends after %1 of its 13 values.").arg(i);
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        long double v = 0;
        if (parseNumber(line.toStdString(), char(separator.unicode()), v) != ParseStatus::Ok || !std::isfinite(v))
            return QStringLiteral("Line %1 of the grade point file is not a number: '%2'.")
                .arg(i + 1)
                .arg(QString::fromUtf8(line.left(40)));
        values[i] = double(v);
    }
    return QString();
}

// ---- The window's handlers -------------------------------------------------------------

void gradeTyped(Sheet &s)
{
    const int index = letterGradeIndex(s.text("GradeReceived"));
    if (index >= 0)
        s.set("PointsGrade", gradePoints()[std::size_t(index)]);
}

namespace {

// GPA and ALG from the list's average; none without one.
void showAverage(Sheet &s, const std::optional<long double> &average)
{
    s.set("GPA", average ? Number(*average) : Number());
    s.setText("ALG", average ? averageLetter(shownValue(*average, 2)) : QString());
}

// The list's rows in the grid: the letter, the points and the hours.
void showGrades(Sheet &s, const GradeList &list)
{
    for (int r = 0; r < GradeRows; ++r) {
        const GradeRow &row = list.rows()[std::size_t(r)];
        s.setCell("GradeListGrid", r, 0, row.grade);
        s.setCell("GradeListGrid", r, 1, row.points);
        s.setCell("GradeListGrid", r, 2, row.hours);
    }
}

} // namespace

QString addGrade(Sheet &s, GradeList &list)
{
    const Number points = s["PointsGrade"];
    const Number hours = s["HoursCredit"];
    // A number out of range has had its field's message: nothing is added.
    if (s.state("HoursCredit") == FieldState::Invalid
        || s.state("PointsGrade") == FieldState::Invalid)
        return QString();
    if (!hours || *hours == 0)
        return QString::fromLatin1(ZeroHoursText);
    if (!points)
        return QString::fromLatin1(NoPointsText);
    switch (list.add(s.text("GradeReceived"), shownValue(*points, 2), shownValue(*hours, 2))) {
    case AddOutcome::ZeroHours:
        return QString::fromLatin1(ZeroHoursText);
    case AddOutcome::NoLetter:
        return QString::fromLatin1(NoLetterText);
    case AddOutcome::ListFull:
        if (const Number gpa = s["GPA"])
            s.setText("ALG", averageLetter(shownValue(*gpa, 2)));
        return QString::fromLatin1(ListFullText);
    case AddOutcome::Added:
        break;
    }
    showGrades(s, list);
    const std::optional<long double> average = list.average();
    if (!average)
        return QString::fromLatin1(DivideByZeroText);
    showAverage(s, average);
    return QString();
}

void deleteGrade(Sheet &s, GradeList &list)
{
    list.deleteRow(s.index("GradeListGrid"));
    showGrades(s, list);
    showAverage(s, list.average());
}

void clearGrades(Sheet &s, GradeList &list)
{
    list.clear();
    showGrades(s, list);
    s.setText("GradeReceived", QString());
    s.setText("ALG", QString());
    // Clear leaves no hours (the next Add asks for them).
    s.set("HoursCredit", 0);
}

} // namespace velmar::household
