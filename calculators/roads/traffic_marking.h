#pragma once
// Traffic marking: paint and thermoplastic needed for a road marking line of a
// given width and thickness, the cost of a foot and a metre of line from the
// material and glass-bead prices, and the total cost of a striping project of
// solid and skip lines.
//
// The logic works on the window's sheet, reading every field as it shows it
// (the window's printed examples follow that rounded chain). The flags that
// say which quantities the user has entered and the cost anchors belong to
// one window: a new window starts with them clear.
//
// Costs: the paint (or thermoplastic) prices are prices of the material alone;
// a cost per foot or metre of line is (material price + bead cost per unit of
// material) / length of line one unit of material covers. The bead cost is
// thus counted once in every cost of line, and a material price derived back
// from a cost of line has the bead share taken out again.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QHash>

#include <span>

namespace velmar::design {
class Builder;
}

namespace velmar::roads {

// One numeric field of the window: component name, label, decimals, and the
// most it takes (none takes less than 0).
struct TrafficFieldRow {
    const char *name;
    const char *label;
    int decimals;
    double most;
};

// The most of each kind of figure: a line up to 10 feet wide and an inch
// thick; a coverage, a rate or a price up to ten million of its units (a
// thousand times any real line); up to 100 units of beads for one of
// material; a project of up to 10,000 miles of line with dashes and gaps of
// up to 1,000 feet.
inline constexpr double MostWidthInches = 120, MostWidthCm = 304.8;
inline constexpr double MostThicknessInches = 1, MostThicknessMils = 1000, MostThicknessMm = 25.4;
inline constexpr double MostTrafficRate = 1e7, MostTrafficBeads = 100;
inline constexpr double MostLineFeet = 52800000, MostLineMiles = 10000, MostLineMeters = 16093440,
                        MostLineKm = 16093.44;
inline constexpr double MostGapFeet = 1000, MostGapInches = 12000, MostGapMeters = 304.8, MostGapCm = 30480;

// The field groups in tab order.
inline constexpr TrafficFieldRow PaintWidthRows[] = {
    {"PinW", "Inches (in.):", 1, MostWidthInches},
    {"PcmW", "Centimeters (cm):", 2, MostWidthCm},
};
inline constexpr TrafficFieldRow PaintThicknessRows[] = {
    {"PinT", "Inches (in.):", 3, MostThicknessInches},
    {"PmT", "mils:", 0, MostThicknessMils},
    {"PmmT", "millimeters (mm):", 2, MostThicknessMm},
};
inline constexpr TrafficFieldRow PaintCoverageRows[] = {
    {"Pgalpermile", "Gallons (US) per mile:", 1, MostTrafficRate},
    {"Pftpergal", "Lineal feet per US gallon:", 1, MostTrafficRate},
    {"PlmperL", "Lineal meters per liter:", 2, MostTrafficRate},
    {"PLperKm", "Liters per kilometer:", 1, MostTrafficRate},
    {"PGalUKperKm", "Gallons (UK) per kilometer:", 1, MostTrafficRate},
    {"PMeterperUKGal", "Lineal meters per UK gallon:", 1, MostTrafficRate},
};
inline constexpr TrafficFieldRow PaintCostRows[] = {
    {"PCostperGal", "Paint Cost per US Gallon:", 3, MostTrafficRate},
    {"PCostperFt", "Cost per Foot:", 3, MostTrafficRate},
    {"PCostperLiter", "Paint Cost per Liter:", 3, MostTrafficRate},
    {"PCostperMeter", "Cost per Meter:", 3, MostTrafficRate},
    {"PCostperUKGal", "Paint Cost per UK Gallon:", 3, MostTrafficRate},
    {"PBCostperLb", "Bead Cost per Pound:", 3, MostTrafficRate},
    {"PBCostperKg", "Bead Cost per Kilogram:", 3, MostTrafficRate},
};
inline constexpr TrafficFieldRow PaintBeadRows[] = {
    {"PBLbperUSGal", "Lb. per US Gal.:", 1, MostTrafficBeads},
    {"PBLbperUKGal", "Lb. per UK Gal.:", 1, MostTrafficBeads},
    {"PBKgperL", "Kg per Liter:", 1, MostTrafficBeads},
};
inline constexpr TrafficFieldRow ThermoWidthRows[] = {
    {"TinW", "Inches (in.):", 1, MostWidthInches},
    {"TcmW", "Centimeters (cm):", 2, MostWidthCm},
};
inline constexpr TrafficFieldRow ThermoThicknessRows[] = {
    {"TinT", "Inches (in.):", 3, MostThicknessInches},
    {"TmT", "mils:", 0, MostThicknessMils},
    {"TmmT", "millimeters (mm):", 2, MostThicknessMm},
};
inline constexpr TrafficFieldRow ThermoCoverageRows[] = {
    {"Tlbpermile", "Pounds per mile:", 1, MostTrafficRate},
    {"Tftperlb", "Lineal feet per pound:", 2, MostTrafficRate},
    {"TKgperKm", "Kilograms per kilometer:", 1, MostTrafficRate},
    {"TLMperKg", "Lineal meters per kilogram:", 2, MostTrafficRate},
};
inline constexpr TrafficFieldRow ThermoCostRows[] = {
    {"TCostperLb", "Cost per Pound:", 3, MostTrafficRate},
    {"TCostperFt", "Cost per Foot:", 3, MostTrafficRate},
    {"TCostperKg", "Cost per Kilogram:", 3, MostTrafficRate},
    {"TCostperMeter", "Cost per Meter:", 3, MostTrafficRate},
    {"TBCostperLb", "Bead Cost per Pound:", 3, MostTrafficRate},
    {"TBCostperKg", "Bead Cost per Kilogram:", 3, MostTrafficRate},
};
inline constexpr TrafficFieldRow ThermoBeadRows[] = {
    {"TBLbperLb", "Lb. per lb.:", 1, MostTrafficBeads},
    {"TBKgperKg", "Kg per Kg:", 1, MostTrafficBeads},
};
inline constexpr TrafficFieldRow SolidLineRows[] = {
    {"PCTLSoLFt", "Feet, ft.:", 2, MostLineFeet},
    {"PCTLSoLMi", "Miles, mi.:", 3, MostLineMiles},
    {"PCTLSoLM", "Meters, m:", 2, MostLineMeters},
    {"PCTLSoLKm", "Kilometers, km:", 3, MostLineKm},
};
inline constexpr TrafficFieldRow SkipLineRows[] = {
    {"PCTLSkLFt", "Feet, ft.:", 2, MostLineFeet},
    {"PCTLSkLMi", "Miles, mi.:", 3, MostLineMiles},
    {"PCTLSkLM", "Meters, m:", 2, MostLineMeters},
    {"PCTLSkLKm", "Kilometers, km:", 3, MostLineKm},
};
// The gap between the dashes ("Length of Skip") and the dash ("Length of Line").
inline constexpr TrafficFieldRow GapRows[] = {
    {"PCLSkFt", "Feet, ft.:", 3, MostGapFeet},
    {"PCLSkIn", "Inches, in.:", 2, MostGapInches},
    {"PCLSkM", "Meters, m:", 3, MostGapMeters},
    {"PCLSkCm", "Centimeters, cm:", 2, MostGapCm},
};
inline constexpr TrafficFieldRow DashRows[] = {
    {"PCLSkLFt", "Feet, ft.:", 3, MostGapFeet},
    {"PCLSkLIn", "Inches, in.:", 2, MostGapInches},
    {"PCLSkLM", "Meters, m:", 3, MostGapMeters},
    {"PCLSkLCm", "Centimeters, cm:", 2, MostGapCm},
};
// The " Cost of Project " group (its labels are set by the window).
inline constexpr TrafficFieldRow ProjectCostRows[] = {
    {"PCCostperGal", nullptr, 2, MostTrafficRate}, {"PCGalperMi", nullptr, 2, MostTrafficRate}, {"PCTC", nullptr, 2, MostTrafficRate},
    {"PCCostperL", nullptr, 2, MostTrafficRate},   {"PCLperKm", nullptr, 2, MostTrafficRate},   {"PCBCperLb", nullptr, 3, MostTrafficRate},
    {"PCBLbperGal", nullptr, 2, MostTrafficBeads},  {"PCBCperKg", nullptr, 3, MostTrafficRate},  {"PCBKgperL", nullptr, 3, MostTrafficBeads},
};

// Every group of the window, page by page.
inline constexpr std::span<const TrafficFieldRow> TrafficFieldGroups[] = {
    PaintWidthRows,  PaintThicknessRows,  PaintCoverageRows,  PaintCostRows, PaintBeadRows,
    ThermoWidthRows, ThermoThicknessRows, ThermoCoverageRows, ThermoCostRows, ThermoBeadRows,
    SolidLineRows,   SkipLineRows,        GapRows,            DashRows,      ProjectCostRows,
};

// Whether a field is one the window computes alone (the costs per foot and per
// metre, the project's total): a result, never typed into.
bool trafficComputedAlone(const char *name);

// Constants of the window.
inline constexpr long double GallonCubicFeet = 0.13368055;    // one US gallon in cubic feet
inline constexpr long double LitresPerUSGallon = 3.785306;
inline constexpr long double UKGallonsPerUSGallon = 0.8326747;
inline constexpr long double KilometresPerMile = 1.609344;
inline constexpr long double LitresPerKmPerGallonPerMile = 2.3520801;
inline constexpr long double KilogramsPerPound = 0.45359237;
inline constexpr long double PoundsPerKilogram = 2.2046226;
inline constexpr long double LitresPerUKGallon = 4.54596;
inline constexpr long double USGallonsPerLitre = 0.2641794;
inline constexpr long double UKGallonsPerLitre = 0.2199755;
inline constexpr long double FeetPerMetre = 3.2808399;
// Pounds of one mile of line one inch wide and one inch thick at specific gravity 1.
inline constexpr long double PoundsPerMileInchSquare = 2289.025158;
inline constexpr long double KgPerKmPerPoundPerMile = 0.2818492;

// The specific gravity of thermoplastic: its range, default and setting.
inline constexpr long double GravityMinimum = 2.0;
inline constexpr long double GravityMaximum = 2.75;
inline constexpr long double GravityDefault = 2.15;
inline constexpr const char *GravitySection = "ThermoGrav";
inline constexpr const char *GravityKey = "SpGrav";

// The material the project page prices, chosen by its import boxes.
enum class ProjectMaterial { Paint, Thermoplastic };

// The captions of the project page's cost group for a material.
struct ProjectCaptions {
    const char *label54, *label56, *label63, *label58, *label59, *label65, *material;
    int label61Left, label66Left;
};
ProjectCaptions projectCaptions(ProjectMaterial material);

// The handlers of the window, on its sheet (the fields, the specific gravity
// ThermoSpin, the import boxes PaintCk and ThermoCK and the project's labels).
class TrafficMarking {
public:
    enum class Anchor { None, Gallon, Litre, Foot, Metre, Pound, Kilogram };

    // The key handler of `name` (a release in the field).
    void keyUp(Sheet &s, const QString &name);
    // The specific gravity changed: the thermoplastic page again.
    void gravityChanged(Sheet &s);
    // An import box clicked (PaintCk, ThermoCK): a ticked box copies its page's
    // prices and rates, clears the other box and totals the project; an
    // unticked one zeroes the eight figures.
    void importClicked(Sheet &s, const QString &box);
    ProjectMaterial projectMaterial() const { return m_material; }

    // Clear (after the frame has put every field back to 0): flags and anchors clear.
    void clear();

    // The flags and anchors (for tests).
    bool paintWidthEntered() const { return m_paintWidth; }
    bool paintThicknessEntered() const { return m_paintThickness; }
    bool paintCoverageEntered() const { return m_paintCoverage; }
    Anchor paintAnchor() const { return m_paintAnchor; }

private:
    // A field as a later step reads it: what this handler wrote into it, as
    // the field shows it (the field being typed in keeps the user's text on
    // screen, but the steps go on from the figure written), else the sheet's.
    Number at(const QString &name) const;
    void put(const QString &name, Number value);
    Number v(const char *name) const { return at(QString::fromLatin1(name)); }
    void set(const char *name, Number value) { put(QString::fromLatin1(name), value); }
    void begin(Sheet &s);

    // Width and thickness groups of either page ("P" or "T").
    void widthKeyed(const QString &page, bool inches);
    void thicknessKeyed(const QString &page, int which);
    // Paint page.
    void paintCoverage(const QString &keyed);
    void calcPaint();
    // Which cost field was keyed: none (a recomputation), a gallon price or another.
    enum class CostKey { None, USGallon, UKGallon, Other };
    void paintCosts(Anchor anchor, CostKey keyed);
    void paintBeads(const QString &keyed);
    // Thermoplastic page.
    void thermoCoverage(const QString &keyed);
    void calcThermo();
    void thermoCosts(Anchor anchor);
    void thermoBeads(const QString &keyed);
    // Project page.
    void projectLength(const QString &keyed);
    void calcTotalCost();
    void importFigures(const char *const sources[8]);
    void clearProjectRates();
    void showCaptions();

    Sheet *m_s = nullptr;   // the sheet of the handler running
    QHash<QString, Number> m_written;
    bool m_paintWidth = false, m_paintThickness = false, m_paintCoverage = false;
    bool m_thermoWidth = false, m_thermoThickness = false, m_thermoCoverage = false;
    Anchor m_paintAnchor = Anchor::None;
    Anchor m_thermoAnchor = Anchor::None;
    ProjectMaterial m_material = ProjectMaterial::Paint;
};

// The report of the page shown (TrafficMarkingPC: "Paint", "Thermo" or
// "ProjectTab"), from the texts the fields show; the project page's material
// is the caption of Label61.
Report trafficMarkingReport(const FieldTexts &t);

// The window's design table, made at run time from the groups' fields, with the
// Tab order made with it; the window is built from it, and the logic's tests
// start their sheet from it.
const design::Builder &trafficMarkingTable();
const design::Design &trafficMarkingDesign();

} // namespace velmar::roads
