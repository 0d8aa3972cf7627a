#pragma once
// The material density list and its two result windows: the table of 637
// materials, the five figures of one material, the picks of the list, the
// comparison of two materials and the reports of both result windows.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velmar::materials {

// A row whose density no handbook at hand gives carries this mark; it shows as
// "unknown" and cannot be compared.
inline constexpr long double UnknownDensity = -1;

// The name is held in the table, not pointed to: a table of pointers is written
// over by the loader at every start of the program, read or not (the padding
// before the density leaves room up to 47 bytes; a longer name does not compile).
struct Material {
    char name[48];         // UTF-8, exactly as listed
    long double density;   // g/cm³, or UnknownDensity
};

inline constexpr int MaterialCount = 637;
// The name of the list window's list of materials.
inline constexpr const char *MaterialList = "MatDenList";

// The 637 rows in list order (row p - 1 is list position p).
const std::array<Material, MaterialCount> &materialTable();

inline bool densityKnown(long double d)
{
    return d >= 0;
}

// Unit constants of the five figures.
inline constexpr long double PoundsPerCubicFootPerGram = 62.42795995L;   // lb/ft³ per g/cm³
// ft³ per short ton (2000 lb) of a material of 1 g/cm³: 907.18474 kg / 1000 kg/m³
// in cubic feet of 0.028316846592 m³.
inline constexpr long double CubicFeetPerTonPerGram = 32.0369267479L;

// The five figures of one density, in the order DensityText1 .. DensityText5:
// g/cm³, kg/m³, m³/tonne, lb/ft³, ft³/ton, each fixed-point right-aligned in its
// width, with "." as decimal point. A density of 0 gives the five words of the
// zero row; an unknown density gives "unknown" five times.
std::array<QString, 5> densityTexts(long double density);

// The picks of the list, which may hold at most two selected materials. A click
// toggles the clicked row; a third pick drops the older of the two. The picks
// follow the selected rows: a row clicked off the selection is no pick.
class DensityPicks {
public:
    void toggle(int row);                        // 0-based list row
    void clear() { m_rows.clear(); }
    const std::vector<int> &rows() const { return m_rows; }   // older first
    bool isSelected(int row) const;

private:
    std::vector<int> m_rows;
};

// The hand-over of the list's OK to the result windows.
struct DensityHandOver {
    QString selectedName;       // one material: two spaces and its name; a pair: the first name
    QString selectedData;       // a pair: the second name
    int selectedIndex = 0;      // 1-based
    int selectedIndex2 = 0;     // 1-based
    std::array<QString, 5> densityTexts;
    double firstDensity = 0;
    double secondDensity = 0;
    bool homeClicked = false;   // a result window's Home closes the list too
    bool cancelled = false;     // a result window's Cancel empties the list's selection
};
DensityHandOver &densityHandOver();

// Why a pair cannot be compared (a density of 0 or unknown, in either place), or
// empty when it can.
QString pairRefusal(const Material &first, const Material &second);

// What the comparison window shows of a pair (both densities known, the second not 0).
struct Comparison {
    QString comparison;    // ComparisonLabel
    QString ratioLine1;    // CompareRatioLabel1
    QString ratioText;     // CompareRatioLabel2
    QString ratioLine3;    // CompareRatioLabel3
    long double ratio = 0;
};
Comparison compareDensities(const QString &firstName, double firstDensity, const QString &secondName,
                            double secondDensity);

// Equal-mass volumes: the second material's volume of the mass of `firstVolume`
// of the first, and back (none while the ratio is 0).
long double secondVolume(long double firstVolume, long double ratio);
std::optional<long double> firstVolume(long double secondVolume, long double ratio);

// The single-material window's sheet: the title (Label1) and the five figures
// (Label19 to Label23: g/cm³, kg/m³, lb/ft³, m³/tonne, ft³/ton) of the hand-over,
// with `separator` for the decimal point.
void showDensityFigures(Sheet &s, const DensityHandOver &h, QChar separator);

// The comparison window's sheet: the names and the comparison lines of a pair,
// each first-material volume 1 and the second's of the same mass.
void showComparison(Sheet &s, const DensityHandOver &h, const Comparison &c);
// A volume typed: the other material's volume of the same mass in the same unit
// (the first's only while the ratio is not 0).
void volumeTyped(Sheet &s, const QString &field, long double ratio);

// The report of the single-material window (Label1, Label19 .. Label23).
Report singleDensityReport(const FieldTexts &t);
// The report of the comparison window (FromLabel, ToLabel, FromGroup, ToGroup,
// ComparisonLabel, CompareRatioLabel1..3 and the eight volume fields).
Report densityComparisonReport(const FieldTexts &t);

// The list window's design table.
const design::Design &densityListDesign();

// The comparison window's design table.
const design::Design &densityComparisonDesign();

} // namespace velmar::materials
