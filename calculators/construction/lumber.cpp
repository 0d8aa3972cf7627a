#include "calculators/construction/lumber.h"

#include "calculators/construction/construction_numbers.h"

#include <QLocale>

#include <cmath>

namespace velmar::construction {

const std::array<LumberSize, LumberSizes> ImperialLumberSizes = {{
    {"1 x 3", 1.0L * 3 / 12},  {" 1 x 4 ", 1.0L * 4 / 12}, {" 1 x 6 ", 1.0L * 6 / 12}, {"1 x 8", 1.0L * 8 / 12},
    {"1 x 10", 1.0L * 10 / 12}, {"1 x 12", 1.0L * 12 / 12}, {"3 x 3", 3.0L * 3 / 12},  {"6 x 6", 6.0L * 6 / 12},
    {"2 x 4", 2.0L * 4 / 12},  {"2 x 6", 2.0L * 6 / 12},   {"2 x 8", 2.0L * 8 / 12},   {"2 x 10", 2.0L * 10 / 12},
    {"2 x 12", 2.0L * 12 / 12}, {"4 x 6", 4.0L * 6 / 12},  {"4 x 8", 4.0L * 8 / 12},   {"4 x 4", 4.0L * 4 / 12},
}};

const std::array<LumberSize, LumberSizes> MetricLumberSizes = {{
    {"42 x 19", 0.000798L},  {"70 x 19", 0.00133L},   {"70 x 35", 0.00245L},   {"70 x 45", 0.00315L},
    {"90 x 10", 0.0009L},    {"90 x 35", 0.00315L},   {"90 x 45", 0.00405L},   {"90 x 70", 0.0063L},
    {"120 x 19", 0.00228L},  {"120 x 35", 0.0042L},   {"140 x 19", 0.00266L},  {"140 x 35", 0.0049L},
    {"140 x 45", 0.0063L},   {"190 x 19", 0.00361L},  {"240 x 19", 0.00456L},  {"290 x 19", 0.00551L},
}};

namespace {

constexpr long double MillimetersPerInch = 25.4L;
constexpr long double MetersPerFoot = 0.3048L;

const std::array<LumberSize, LumberSizes> &sizesOf(LumberPage page)
{
    return page == LumberPage::Metric ? MetricLumberSizes : ImperialLumberSizes;
}

} // namespace

QString lumberCostField(LumberPage page, char row, int size)
{
    return (page == LumberPage::Metric ? QStringLiteral("M") : QString()) + QLatin1Char(row) + QString::number(size);
}

long double boardFeet(long double thicknessInches, long double widthInches, long double lengthFeet, long double pieces)
{
    return widthInches / 12 * thicknessInches * lengthFeet * pieces;
}

long double lumberCubicMeters(long double thicknessMm, long double widthMm, long double lengthM, long double pieces)
{
    return thicknessMm * 0.001L * widthMm * 0.001L * lengthM * pieces;
}

void boardFeetKeyUp(Sheet &s, const QString &typed)
{
    // The twin in the other unit.
    if (typed == QLatin1String("TInchesEdit"))
        s.set("TCmEdit", s["TInchesEdit"] * MillimetersPerInch);
    else if (typed == QLatin1String("WInchesEdit"))
        s.set("WCmEdit", s["WInchesEdit"] * MillimetersPerInch);
    else if (typed == QLatin1String("LFeetEdit"))
        s.set("LCmEdit", s["LFeetEdit"] * MetersPerFoot);
    else if (typed == QLatin1String("TCmEdit"))
        s.set("TInchesEdit", s["TCmEdit"] / MillimetersPerInch);
    else if (typed == QLatin1String("WCmEdit"))
        s.set("WInchesEdit", s["WCmEdit"] / MillimetersPerInch);
    else if (typed == QLatin1String("LCmEdit"))
        s.set("LFeetEdit", s["LCmEdit"] / MetersPerFoot);

    // Each result from its own column as shown, both for all pieces.
    s.set("NumFeetEdit", apply(boardFeet, s["TInchesEdit"], s["WInchesEdit"], s["LFeetEdit"], s["PiecesEdit"]));
    s.set("NumMetersEdit", apply(lumberCubicMeters, s["TCmEdit"], s["WCmEdit"], s["LCmEdit"], s["PiecesEdit"]));
}

void lumberCostKeyUp(Sheet &s, LumberPage page, int size, char row, int key)
{
    const long double perLength = sizesOf(page)[size - 1].perLength;
    const QString L = lumberCostField(page, 'L', size);
    const QString B = lumberCostField(page, 'B', size);
    const QString C = lumberCostField(page, 'C', size);
    const QString T = lumberCostField(page, 'T', size);
    if (row == 'L') {
        s.set(B, s[L] * perLength);
        s.set(T, s[L] * perLength * s[C]);
    } else if (row == 'C') {
        s.set(T, s[L] * perLength * s[C]);
    } else if (row == 'T' && key != Qt::Key_Tab && s[T] && s[B] && *s[B] != 0) {
        // The unit cost from the cost per piece (the Tab that came into the
        // field rewrites nothing; no cost per piece leaves the unit cost).
        s.set(C, s[T] / s[B]);
    }
    lumberTotals(s);
}

Number lumberTotal(const Sheet &s, LumberPage page)
{
    Number total = 0;
    for (int i = 1; i <= LumberSizes; ++i) {
        const Number pieces = s[lumberCostField(page, 'N', i)];
        // A size without pieces adds nothing, whatever its cost.
        if (pieces && *pieces == 0)
            continue;
        total += s[lumberCostField(page, 'T', i)] * pieces;
    }
    return total;
}

QString lumberCurrency(Number total)
{
    if (!total)
        return {};
    return QLocale().toCurrencyString(double(*total), QString(), 2);
}

void lumberTotals(Sheet &s)
{
    s.setText("TC", lumberCurrency(lumberTotal(s, LumberPage::Imperial)));
    s.setText("MTC", lumberCurrency(lumberTotal(s, LumberPage::Metric)));
}

namespace {

Report boardFeetReport(const FieldTexts &t)
{
    auto lines = [&t](const char *pieces) {
        return QStringList{QStringLiteral(" Thickness, in.: ") + t["TInchesEdit"],
                           QStringLiteral(" Thickness, mm.: ") + t["TCmEdit"],
                           QStringLiteral(" Width, in.: ") + t["WInchesEdit"],
                           QStringLiteral(" Width, mm.: ") + t["WCmEdit"],
                           QStringLiteral(" Length, feet: ") + t["LFeetEdit"],
                           QStringLiteral(" Length, m.: ") + t["LCmEdit"],
                           QString::fromLatin1(pieces) + t["PiecesEdit"],
                           QStringLiteral(" Board Feet: ") + t["NumFeetEdit"],
                           QStringLiteral(" Cubic Meters: ") + t["NumMetersEdit"]};
    };
    const QStringList printed = lines(" Number of Pieces: ");
    return Report{.clipboard = QStringList{QStringLiteral(" LUMBER MEASURE")} + lines(" Number of pieces: "),
                  .file = QStringList{QStringLiteral("LUMBER MEASURE"), QStringLiteral(" ")} + printed,
                  .printer = QStringList{QStringLiteral("LUMBER MEASURE")} + printed,
                  .leadIn = LeadIn::ThreeSpaces};
}

// The six lines of a size with pieces; `indent` before the size, `labelIndent`
// before the other labels.
QStringList sizeBlock(const FieldTexts &t, LumberPage page, int size, const QString &indent, const QString &labelIndent)
{
    const bool metric = page == LumberPage::Metric;
    const QString caption = QString::fromLatin1(sizesOf(page)[size - 1].caption).trimmed();
    auto line = [&](const char *label, char row) {
        return labelIndent + QString::fromLatin1(label) + t[lumberCostField(page, row, size)];
    };
    return {indent + caption + QLatin1Char(' '),
            line(metric ? "Length, meters = " : "Length, ft. = ", 'L'),
            line(metric ? "Cubic Meters = " : "Board Feet = ", 'B'),
            line(metric ? "Cost / Cubic Meter = " : "Cost / Board Foot = ", 'C'),
            line("Cost per Piece = ", 'T'),
            line("Number of pieces = ", 'N')};
}

bool hasPieces(const FieldTexts &t, LumberPage page, int size)
{
    const QString pieces = generalText(t[lumberCostField(page, 'N', size)]);
    return pieces != QLatin1String("0");
}

Report costReport(const FieldTexts &t, LumberPage page)
{
    const bool metric = page == LumberPage::Metric;
    const QString total = t[metric ? "MTC" : "TC"];
    const QString stars(33, QLatin1Char('*'));

    // The clipboard lists the sizes in column order; the imperial file and
    // print lines list the 2-inch sizes before 3 x 3 and 6 x 6.
    static constexpr int ImperialFileOrder[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 7, 8, 14, 15, 16};
    QStringList clipboard{metric ? QStringLiteral("  METRIC LUMBER COST") : QStringLiteral("  IMPERIAL LUMBER COST")};
    QStringList file;
    for (int i = 1; i <= LumberSizes; ++i) {
        if (hasPieces(t, page, i))
            clipboard += sizeBlock(t, page, i, QStringLiteral("   "), QStringLiteral("  "));
        const int fileSize = metric ? i : ImperialFileOrder[i - 1];
        if (hasPieces(t, page, fileSize))
            file += sizeBlock(t, page, fileSize, QStringLiteral(" "), QString());
    }
    clipboard += {QStringLiteral("  ") + stars, QStringLiteral("  Total cost for all sizes = ") + total};
    file += {stars, QStringLiteral("Total cost for all sizes = ") + total};
    if (metric) {
        const QStringList lines = QStringList{QStringLiteral("  METRIC LUMBER COST")} + file;
        return Report{.clipboard = clipboard, .file = lines, .printer = lines, .leadIn = LeadIn::None};
    }
    return Report{.clipboard = clipboard,
                  .file = QStringList{QStringLiteral("IMPERIAL LUMBER COST")} + file,
                  .printer = QStringList{QStringLiteral(" IMPERIAL LUMBER COST")} + file,
                  .leadIn = LeadIn::None};
}

} // namespace

Report lumberReport(const FieldTexts &t)
{
    const QString page = t["LumberTabs"];
    if (page == QLatin1String("LumberCost"))
        return costReport(t, LumberPage::Imperial);
    if (page == QLatin1String("MLumberCost"))
        return costReport(t, LumberPage::Metric);
    return boardFeetReport(t);
}

} // namespace velmar::construction
