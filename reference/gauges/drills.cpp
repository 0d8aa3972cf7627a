#include "reference/gauges/drills.h"

#include "reference/gauges/gauge_file.h"

#include "platform/field_number.h"
#include "platform/number_format.h"

#include <numbers>

namespace velmar::gauges {

const std::array<const char *, DrillCount> DrillDesignations = {
    "80",    "79",    "1/64",  "78",    "77",    "76",    "75",    "74",    "73",    "72",    "71",    "70",
    "69",    "68",    "1/32",  "67",    "66",    "65",    "64",    "63",    "62",    "61",    "60",    "59",
    "58",    "57",    "56",    "3/64",  "55",    "54",    "53",    "1/16",  "52",    "51",    "50",    "49",
    "48",    "5/64",  "47",    "46",    "45",    "44",    "43",    "42",    "3/32",  "41",    "40",    "39",
    "38",    "37",    "36",    "7/64",  "35",    "34",    "33",    "32",    "31",    "1/8",   "30",    "29",
    "28",    "9/64",  "27",    "26",    "25",    "24",    "23",    "5/32",  "22",    "21",    "20",    "19",
    "18",    "11/64", "17",    "16",    "15",    "14",    "13",    "3/16",  "12",    "11",    "10",    "9",
    "8",     "7",     "13/64", "6",     "5",     "4",     "3",     "7/32",  "2",     "1",     "A",     "15/64",
    "B",     "C",     "D",     "E",     "1/4",   "F",     "G",     "17/64", "H",     "I",     "J",     "K",
    "9/32",  "L",     "M",     "19/64", "N",     "5/16",  "O",     "P",     "21/64", "Q",     "R",     "11/32",
    "S",     "T",     "23/64", "U",     "3/8",   "V",     "W",     "25/64", "X",     "Y",     "13/32", "Z",
    "27/64", "7/16",  "29/64", "15/32", "31/64", "1/2",
};

// List positions are counted from 0 here.
const std::array<ScrewSize, ScrewSizeCount> ScrewSizes = {{
    {"*", 0},           {"0-80", 27},        {"1-64,1-72", 30},   {"2-56,2-64", 34}, {"3-48", 38},
    {"3-56", 40},       {"4-36", 41},        {"4-40", 42},        {"4-48", 43},      {"5-40,1/8-40", 48},
    {"5-44", 49},       {"6-32", 50},        {"6-40", 54},        {"8-32,8-36", 59}, {"3/16-24", 63},
    {"10-24", 64},      {"10-32", 69},       {"3/16-32", 70},     {"12-24", 75},     {"12-28", 77},
    {"1/4-20,14-24", 85}, {"1/4-24", 89},    {"1/4-28", 90},      {"5/16-18", 101},  {"5/16-24", 105},
    {"3/8-16", 113},    {"1/8 pipe", 116},   {"3/8-24", 117},     {"7/16-14", 123},  {"7/16-20", 127},
    {"1/4 pipe", 132},  {"1/2-20", 134},     {"9/16-12", 136},
}};

int screwSizeOfDrill(int j)
{
    for (int i = 1; i < ScrewSizeCount; ++i)
        if (ScrewSizes[i].drill == j)
            return i;
    return 0;
}

namespace {

QString fixed7(long double value, int decimals, char separator)
{
    return QString::fromStdString(formatFixed(value, 7, decimals, separator));
}

} // namespace

DrillFigures drillFigures(long double inches, char decimalSeparator)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const long double mm = inches * MillimetresPerInch;
    return {fixed7(inches, 6, decimalSeparator), fixed7(pi * (inches / 2) * (inches / 2), 6, decimalSeparator),
            fixed7(mm, 4, decimalSeparator), fixed7(pi * (mm / 2) * (mm / 2), 6, decimalSeparator)};
}

namespace {

// Shows drill j; false when it is no drill of the list.
bool showDrill(Sheet &s, int j)
{
    if (j < 0 || j >= DrillCount)
        return false;
    // Emptied first: a record the file cannot give leaves no other drill's figures.
    for (const char *name : {"DrillLabel1", "DrillLabel2", "InDiaEnter", "InAreaEnter", "mmDiaEnter", "mmAreaEnter",
                             "inTapDrillEnter", "mmTapDrillEnter"})
        s.setText(QString::fromLatin1(name), QString());
    const DrillRecord record = readDrillRecord(gaugeFilePath(), j);
    long double d = 0;
    if (!parseDiameter(record.diameter, d))
        throw NumericConversionError(record.diameter);
    s.setText("DrillLabel1", record.designation);
    s.setText("DrillLabel2", record.designation);
    const DrillFigures figures = drillFigures(d, userDecimalSeparator());
    s.setText("InDiaEnter", figures.inchDiameter);
    s.setText("InAreaEnter", figures.inchArea);
    s.setText("mmDiaEnter", figures.mmDiameter);
    s.setText("mmAreaEnter", figures.mmArea);
    s.setText("inTapDrillEnter", record.tapDrill);
    s.setText("mmTapDrillEnter", record.tapDrill);
    return true;
}

} // namespace

void drillChosen(Sheet &s)
{
    const int j = s.index("DrillList");
    if (showDrill(s, j))
        s.setIndex("ScrewSizeCombo", screwSizeOfDrill(j));
}

void screwSizeChosen(Sheet &s)
{
    const int i = s.index("ScrewSizeCombo");
    if (i < 0 || i >= ScrewSizeCount)
        return;
    s.setIndex("DrillList", ScrewSizes[i].drill);
    showDrill(s, ScrewSizes[i].drill);
}

Report twistDrillReport(const FieldTexts &t)
{
    const QStringList lines = {
        QStringLiteral(" TWIST DRILL SIZE"),
        QStringLiteral(" Twist Drill: ") + t["DrillLabel1"],
        QStringLiteral(" Diameter (in): ") + t["InDiaEnter"],
        QStringLiteral(" Diameter (mm): ") + t["mmDiaEnter"],
        QStringLiteral(" Area (sq in ): ") + t["InAreaEnter"],
        QStringLiteral(" Area (sq mm): ") + t["mmAreaEnter"],
        QStringLiteral(" Tap drill for screw size: ") + t["inTapDrillEnter"],
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::gauges
