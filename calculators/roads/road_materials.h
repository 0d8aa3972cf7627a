#pragma once
// Road materials: the weight of asphalt mix and of aggregate for a placement of
// a given width, thickness and length, and the volume of cutback asphalt or
// emulsion for a strip at a rate of application. Every quantity is a group of
// fields in several units kept in step while typing; Solve computes the ticked
// group from the others.

#include "core/field_sheet.h"
#include "core/report.h"

#include <optional>
#include <span>

namespace velmar::design {
class Builder;
}

namespace velmar::roads {

enum class RoadPage { Asphalt, Aggregate, Cutback };

// The kinds of groups and the units of their fields, in the fields' order.
enum class GroupKind {
    Length,     // feet, inches, metres, centimetres
    Amount,     // long tons, short tons, megagrams, metric tons
    Density,    // pounds per cubic foot, kilograms per cubic metre, pounds per cubic yard (tab order)
    Rate,       // gallons per square yard, litres per square metre, gallons per square foot
    Material,   // US gallons, litres
};

struct RoadField {
    const char *name;
    const char *label;
    int decimals;
    const char *hint;   // null: none
};

struct RoadGroup {
    RoadPage page;
    const char *name;      // the group box
    const char *caption;
    GroupKind kind;
    std::span<const RoadField> fields;   // in tab order
    const char *checkBox;
    // The most the group's quantity can be, in its first field's unit (a
    // placement of up to 1,000 ft wide, 100 ft thick and 1,000,000 ft long;
    // densities up to 1,000 lb/ft3, denser than any solid; rates up to 100
    // gal/yd2); every field of the group takes from 0 to that.
    long double most;
};

// The fields of each group and every group of the window, page by page, in tab order.

inline constexpr RoadField AsWidthFields[] = {
    {"AsFW", "Feet, ft.:", 2, "Enter width of placement in feet"},
    {"AsIW", "Inches, in.:", 2, "Enter width of placement in inches"},
    {"AsMW", "Meters, m:", 2, "Enter width of placement in meters"},
    {"AsCW", "Centimeters, cm:", 2, "Enter width of placement in centimeters"},
};
inline constexpr RoadField AsThicknessFields[] = {
    {"AsFT", "Feet, ft.:", 2, "Enter thickness of placement in feet"},
    {"AsIT", "Inches, in.:", 2, "Enter thickness of placement in inches"},
    {"AsMT", "Meters, m:", 2, "Enter thickness of placement in meters"},
    {"AsCT", "Centimeters, cm:", 2, "Enter thickness of placement in centimeters"},
};
inline constexpr RoadField AsLengthFields[] = {
    {"AsFL", "Feet, ft.:", 2, "Enter length of placement in feet"},
    {"AsIL", "Inches, in.:", 2, "Enter length of placement in inches"},
    {"AsML", "Meters, m:", 2, "Enter length of placement in meters"},
    {"AsCL", "Centimeters, cm:", 2, "Enter length of placement in centimeters"},
};
inline constexpr RoadField AsAmountFields[] = {
    {"AsTlA", "Tons, long:", 2, "Enter long tons of asphalt mix"},
    {"AsTsA", "Tons, Short", 2, "Enter short tons of asphalt mix"},
    {"AsMA", "Megagrams, Mg:", 2, "Enter megagrams of asphalt mix"},
    {"AsTmA", "Tons, metric:", 2, "Enter metric tons of asphalt mix"},
};
inline constexpr RoadField AsDensityFields[] = {
    {"AsPpCF", "Pounds per cubic foot", 1, "Enter pounds per cubic foot"},
    {"AsKpCM", "Kilograms per cubic meter", 1, "Enter kilograms per cubic meter"},
    {"AsPpCY", "Pounds per cubic yard", 1, "Enter pounds per cubic yard"},
};
inline constexpr RoadField AgWidthFields[] = {
    {"AgFW", "Feet, ft.:", 2, "Enter width of placement in feet"},
    {"AgIW", "Inches, in.:", 2, "Enter width of placement in inches"},
    {"AgMW", "Meters, m:", 2, "Enter width of placement in meters"},
    {"AgCW", "Centimeters, cm:", 2, "Enter width of placement in centimeters"},
};
inline constexpr RoadField AgThicknessFields[] = {
    {"AgFT", "Feet, ft.:", 2, "Enter thickness of placement in feet"},
    {"AgIT", "Inches, in.:", 2, "Enter thickness of placement in inches"},
    {"AgMT", "Meters, m:", 2, "Enter thickness of placement in meters"},
    {"AgCT", "Centimeters, cm:", 2, "Enter thickness of placement in centimeters"},
};
inline constexpr RoadField AgLengthFields[] = {
    {"AgFL", "Feet, ft.:", 2, "Enter length of placement in feet"},
    {"AgIL", "Inches, in.:", 2, "Enter length of placement in inches"},
    {"AgML", "Meters, m:", 2, "Enter length of placement in meters"},
    {"AgCL", "Centimeters, cm:", 2, "Enter length of placement in centimeters"},
};
inline constexpr RoadField AgAmountFields[] = {
    {"AgTlA", "Tons, long:", 2, "Enter long tons of aggregate"},
    {"AgTsA", "Tons, Short", 2, "Enter short tons of aggregate"},
    {"AgMA", "Megagrams, Mg:", 2, "Enter megagrams of aggregate"},
    {"AgTmA", "Tons, metric:", 2, "Enter metric tons of aggregate"},
};
inline constexpr RoadField AgDensityFields[] = {
    {"AgPpCF", "Pounds per cubic foot", 1, "Enter aggregate pounds per cubic foot"},
    {"AgKpCM", "Kilograms per cubic meter", 1, "Enter aggregate kilograms epr cubic meter"},
    {"AgPpCY", "Pounds per cubic yard", 2, "Enter aggregate pounds per cubic yard"},
};
inline constexpr RoadField CELengthFields[] = {
    {"CEFL", "Feet, ft.:", 2, nullptr},
    {"CEIL", "Inches, in.:", 2, nullptr},
    {"CEML", "Meters, m:", 2, nullptr},
    {"CECL", "Centimeters, cm:", 2, nullptr},
};
inline constexpr RoadField CEWidthFields[] = {
    {"CEFW", "Feet, ft.:", 2, nullptr},
    {"CEIW", "Inches, in.:", 2, nullptr},
    {"CEMW", "Meters, m:", 2, nullptr},
    {"CECW", "Centimeters, cm:", 2, nullptr},
};
inline constexpr RoadField CERateFields[] = {
    {"CEGpSY", "Gallons per square yard:", 2, nullptr},
    {"CELpSM", "Liters per square meter:", 2, nullptr},
    {"CEGpSF", "Gallons per square foot:", 2, nullptr},
};
inline constexpr RoadField CEMaterialFields[] = {
    {"CEG", "Gallons, gals.:", 2, nullptr},
    {"CEL", "Liters, L:", 2, nullptr},
};

inline constexpr long double MostWidth = 1000, MostThickness = 100, MostLength = 1e6, MostTons = 1e7,
                              MostDensity = 1000, MostRate = 100, MostGallons = 1e9;

inline constexpr RoadGroup RoadGroups[] = {
    {RoadPage::Asphalt, "MixWidthGroup", " Width of Placement ", GroupKind::Length, AsWidthFields, "AsWCk", MostWidth},
    {RoadPage::Asphalt, "MixThicknessGroup", " Thickness of Placement ", GroupKind::Length, AsThicknessFields, "AsTCk",
     MostThickness},
    {RoadPage::Asphalt, "MixLengthGroup", " Length of Placement ", GroupKind::Length, AsLengthFields, "AsLCk", MostLength},
    {RoadPage::Asphalt, "MixRequiredGroup", " Amount of Asphalt Mix Required ", GroupKind::Amount, AsAmountFields,
     "AsMCk", MostTons},
    {RoadPage::Asphalt, "MixDensityGroup", " Density of Mix  ", GroupKind::Density, AsDensityFields, "AsDCk",
     MostDensity},
    {RoadPage::Aggregate, "AgWidthGroup", " Width of Placement ", GroupKind::Length, AgWidthFields, "AgWCk", MostWidth},
    {RoadPage::Aggregate, "AgThicknessGroup", " Thickness of Placement ", GroupKind::Length, AgThicknessFields, "AgTCk",
     MostThickness},
    {RoadPage::Aggregate, "AgLengthGroup", " Length of Placement ", GroupKind::Length, AgLengthFields, "AgLCk",
     MostLength},
    {RoadPage::Aggregate, "AgRequiredGroup", " Amount of Aggregate Required ", GroupKind::Amount, AgAmountFields,
     "AgACk", MostTons},
    {RoadPage::Aggregate, "AgDensityGroup", " Density of Aggregate ", GroupKind::Density, AgDensityFields, "AgDCk",
     MostDensity},
    {RoadPage::Cutback, "CELengthGroup", " Length of Application ", GroupKind::Length, CELengthFields, "CELCk",
     MostLength},
    {RoadPage::Cutback, "CEWidthGroup", " Width of Application ", GroupKind::Length, CEWidthFields, "CEWCk", MostWidth},
    {RoadPage::Cutback, "CERateGroup", " Rate of Application ", GroupKind::Rate, CERateFields, "CERCk", MostRate},
    {RoadPage::Cutback, "CEMaterialGroup", " Amount of Material Required ", GroupKind::Material, CEMaterialFields,
     "CEMCk", MostGallons},
};

// The group holding a field, or null.
const RoadGroup *roadGroupOf(const QString &field);
// The size of one unit of field i of a group kind, in the group's first unit.
long double unitSize(GroupKind kind, int i);
// The most field i of a group takes: the group's most in the field's unit.
long double mostOf(const RoadGroup &group, int i);

// Exact conversion constants.
inline constexpr long double ShortTonsPerLongTon = 1.12L;
inline constexpr long double MegagramsPerLongTon = 1.0160469088L;
inline constexpr long double KilogramsPerPoundExact = 0.45359237L;
inline constexpr long double CubicMetresPerCubicFoot = 0.028316846592L;
inline constexpr long double LitresPerGallonExact = 3.785411784L;
inline constexpr long double SquareMetresPerSquareYard = 0.83612736L;

// The aggregate lists.
inline constexpr const char *AggregateTypes[] = {"Granite", "Gravel", "Limestone", "Sand", "Sandstone", "Traprock",
                                                 "Custom"};
inline constexpr const char *AggregateSizes[] = {"Base/Crusher Run", "Coarse Aggregate", "Screenings", "Sand",
                                                 "Custom"};
inline constexpr int CustomType = 6;
inline constexpr int CustomSize = 4;
// Density presets in pounds per cubic foot, by type (rows) and size (columns).
inline constexpr int AggregateDensity[6][4] = {
    {145, 96, 106, 113},   // Granite
    {130, 98, 110, 112},   // Gravel
    {138, 96, 106, 113},   // Limestone
    {130, 98, 110, 112},   // Sand
    {138, 90, 100, 110},   // Sandstone
    {160, 102, 110, 124},  // Traprock
};
// The preset for a type and size (list positions; -1 when none is chosen), or
// none for "Custom" or no choice.
std::optional<int> aggregatePreset(int type, int size);

// What a choice in one list does to the other (its new position).
int sizeAfterTypeChange(int type, int size);
int typeAfterSizeChange(int type, int size);

// The window's starting densities (the aggregate's are the preset of the
// lists' first entries).
inline constexpr long double AsphaltDensity = 150, AsphaltDensityYard = 4050, AsphaltDensityMetric = 2402.8L;

// The handlers of the window, on its sheet (the fields, the check boxes, the
// lists AgType and AgSize and the page control RoadMatTabs).
// A key released in a field: the other fields of its group from the value it holds.
void roadKeyUp(Sheet &s, const QString &field);
// A choice in an aggregate list: the other list follows, and a named type and
// size set the density.
void aggregateTypeChosen(Sheet &s);
void aggregateSizeChosen(Sheet &s);
// Solve on the page shown: the group ticked from the others. Returns the
// message of a failed guard, or empty.
QString solveRoad(Sheet &s);
// Clear: the asphalt and the aggregate densities back to their start (the
// lists to their first entries), every other field 0.
void clearRoad(Sheet &s);

// The page names of the page control RoadMatTabs.
inline constexpr const char *AsphaltPageName = "AsphaltMix";
inline constexpr const char *AggregatePageName = "TabSheet2";
inline constexpr const char *CutbackPageName = "CutbackEmulsion";

// The report of the page shown (RoadMatTabs), from the texts the window shows.
Report roadMaterialsReport(const FieldTexts &t);

// The window's design table, made at run time from the groups' fields, with the
// Tab order made with it; the window is built from it, and the logic's tests
// start their sheet from it.
const design::Builder &roadMaterialsTable();
const design::Design &roadMaterialsDesign();

} // namespace velmar::roads
