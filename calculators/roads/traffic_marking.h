#pragma once
// Traffic marking: paint and thermoplastic needed for a road marking line of a
// given width and thickness, the cost of a foot and a metre of line from the
// material and glass-bead prices, and the total cost of a striping project of
// solid and skip lines.
//
// The logic keeps every numeric field of the three pages as shown
// (ShownFields); the window hands it the typed value, calls the field's
// handler (keyUp) and shows the fields written. The flags that say which
// quantities the user has entered and the cost anchors belong to one window:
// a new window starts with them clear.
//
// Costs: the paint (or thermoplastic) prices are prices of the material alone;
// a cost per foot or metre of line is (material price + bead cost per unit of
// material) / length of line one unit of material covers. The bead cost is
// thus counted once in every cost of line, and a material price derived back
// from a cost of line has the bead share taken out again.

#include "calculators/roads/shown_fields.h"
#include "core/report.h"

#include <span>

namespace velmar::roads {

// One numeric field of the window: component name, label, decimals.
struct TrafficFieldRow {
    const char *name;
    const char *label;
    int decimals;
};

// The field groups in tab order.
inline constexpr TrafficFieldRow PaintWidthRows[] = {
    {"PinW", "Inches (in.):", 1},
    {"PcmW", "Centimeters (cm):", 2},
};
inline constexpr TrafficFieldRow PaintThicknessRows[] = {
    {"PinT", "Inches (in.):", 3},
    {"PmT", "mils:", 0},
    {"PmmT", "millimeters (mm):", 2},
};
inline constexpr TrafficFieldRow PaintCoverageRows[] = {
    {"Pgalpermile", "Gallons (US) per mile:", 1},
    {"Pftpergal", "Lineal feet per US gallon:", 1},
    {"PlmperL", "Lineal meters per liter:", 2},
    {"PLperKm", "Liters per kilometer:", 1},
    {"PGalUKperKm", "Gallons (UK) per kilometer:", 1},
    {"PMeterperUKGal", "Lineal meters per UK gallon:", 1},
};
inline constexpr TrafficFieldRow PaintCostRows[] = {
    {"PCostperGal", "Paint Cost per US Gallon:", 3},
    {"PCostperFt", "Cost per Foot:", 3},
    {"PCostperLiter", "Paint Cost per Liter:", 3},
    {"PCostperMeter", "Cost per Meter:", 3},
    {"PCostperUKGal", "Paint Cost per UK Gallon:", 3},
    {"PBCostperLb", "Bead Cost per Pound:", 3},
    {"PBCostperKg", "Bead Cost per Kilogram:", 3},
};
inline constexpr TrafficFieldRow PaintBeadRows[] = {
    {"PBLbperUSGal", "Lb. per US Gal.:", 1},
    {"PBLbperUKGal", "Lb. per UK Gal.:", 1},
    {"PBKgperL", "Kg per Liter:", 1},
};
inline constexpr TrafficFieldRow ThermoWidthRows[] = {
    {"TinW", "Inches (in.):", 1},
    {"TcmW", "Centimeters (cm):", 2},
};
inline constexpr TrafficFieldRow ThermoThicknessRows[] = {
    {"TinT", "Inches (in.):", 3},
    {"TmT", "mils:", 0},
    {"TmmT", "millimeters (mm):", 2},
};
inline constexpr TrafficFieldRow ThermoCoverageRows[] = {
    {"Tlbpermile", "Pounds per mile:", 1},
    {"Tftperlb", "Lineal feet per pound:", 2},
    {"TKgperKm", "Kilograms per kilometer:", 1},
    {"TLMperKg", "Lineal meters per kilogram:", 2},
};
inline constexpr TrafficFieldRow ThermoCostRows[] = {
    {"TCostperLb", "Cost per Pound:", 3},
    {"TCostperFt", "Cost per Foot:", 3},
    {"TCostperKg", "Cost per Kilogram:", 3},
    {"TCostperMeter", "Cost per Meter:", 3},
    {"TBCostperLb", "Bead Cost per Pound:", 3},
    {"TBCostperKg", "Bead Cost per Kilogram:", 3},
};
inline constexpr TrafficFieldRow ThermoBeadRows[] = {
    {"TBLbperLb", "Lb. per lb.:", 1},
    {"TBKgperKg", "Kg per Kg:", 1},
};
inline constexpr TrafficFieldRow SolidLineRows[] = {
    {"PCTLSoLFt", "Feet, ft.:", 2},
    {"PCTLSoLMi", "Miles, mi.:", 3},
    {"PCTLSoLM", "Meters, m:", 2},
    {"PCTLSoLKm", "Kilometers, km:", 3},
};
inline constexpr TrafficFieldRow SkipLineRows[] = {
    {"PCTLSkLFt", "Feet, ft.:", 2},
    {"PCTLSkLMi", "Miles, mi.:", 3},
    {"PCTLSkLM", "Meters, m:", 2},
    {"PCTLSkLKm", "Kilometers, km:", 3},
};
// The gap between the dashes ("Length of Skip") and the dash ("Length of Line").
inline constexpr TrafficFieldRow GapRows[] = {
    {"PCLSkFt", "Feet, ft.:", 3},
    {"PCLSkIn", "Inches, in.:", 2},
    {"PCLSkM", "Meters, m:", 3},
    {"PCLSkCm", "Centimeters, cm:", 2},
};
inline constexpr TrafficFieldRow DashRows[] = {
    {"PCLSkLFt", "Feet, ft.:", 3},
    {"PCLSkLIn", "Inches, in.:", 2},
    {"PCLSkLM", "Meters, m:", 3},
    {"PCLSkLCm", "Centimeters, cm:", 2},
};
// The " Cost of Project " group (its labels are set by the window).
inline constexpr TrafficFieldRow ProjectCostRows[] = {
    {"PCCostperGal", nullptr, 2}, {"PCGalperMi", nullptr, 2}, {"PCTC", nullptr, 2},
    {"PCCostperL", nullptr, 2},   {"PCLperKm", nullptr, 2},   {"PCBCperLb", nullptr, 3},
    {"PCBLbperGal", nullptr, 2},  {"PCBCperKg", nullptr, 3},  {"PCBKgperL", nullptr, 3},
};

// Every group of the window, page by page.
inline constexpr std::span<const TrafficFieldRow> TrafficFieldGroups[] = {
    PaintWidthRows,  PaintThicknessRows,  PaintCoverageRows,  PaintCostRows, PaintBeadRows,
    ThermoWidthRows, ThermoThicknessRows, ThermoCoverageRows, ThermoCostRows, ThermoBeadRows,
    SolidLineRows,   SkipLineRows,        GapRows,            DashRows,      ProjectCostRows,
};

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
// A value brought into the spin box's range.
long double limitGravity(long double value);

// The material the project page prices, chosen by its import boxes.
enum class ProjectMaterial { Paint, Thermoplastic };

// The captions of the project page's cost group for a material.
struct ProjectCaptions {
    const char *label54, *label56, *label63, *label58, *label59, *label65, *material;
    int label61Left, label66Left;
};
ProjectCaptions projectCaptions(ProjectMaterial material);

class TrafficMarking {
public:
    enum class Anchor { None, Gallon, Litre, Foot, Metre, Pound, Kilogram };

    TrafficMarking();

    ShownFields &fields() { return m_f; }
    const ShownFields &fields() const { return m_f; }

    // A value typed into `name`, then that field's key handler.
    void type(const QString &name, long double value);
    // The key handler of `name` (a release in the field; the value is the shown one).
    void keyUp(const QString &name);

    // The specific gravity (ThermoSpin); a change recomputes the thermoplastic page.
    long double gravity() const { return m_gravity; }
    void setGravity(long double value);
    void setGravityQuietly(long double value) { m_gravity = limitGravity(value); }

    // The import boxes of the project page: copy the page's prices and rates
    // and total the project; the clearing branch zeroes the eight figures.
    void importPaint();
    void importThermoplastic();
    void clearProjectRates();
    ProjectMaterial projectMaterial() const { return m_material; }

    // Clear: every field 0, flags and anchors clear.
    void clear();

    // The flags and anchors (for tests).
    bool paintWidthEntered() const { return m_paintWidth; }
    bool paintThicknessEntered() const { return m_paintThickness; }
    bool paintCoverageEntered() const { return m_paintCoverage; }
    Anchor paintAnchor() const { return m_paintAnchor; }
    Anchor thermoAnchor() const { return m_thermoAnchor; }

private:
    long double v(const char *name) const { return m_f[name]; }
    void set(const char *name, long double value) { m_f.set(name, value); }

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

    ShownFields m_f;
    long double m_gravity = GravityDefault;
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

} // namespace velmar::roads
