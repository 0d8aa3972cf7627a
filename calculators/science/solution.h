#pragma once
// Solution dilution: four problems of aqueous solutions mixed by weight
// (weight / weight percentages), in Imperial (gallons, pounds) or Metric
// (liters, kilograms) units:
//   Concentrate  the solute to add to strengthen a weak solution;
//   Diluting     the water to add to dilute a strong solution;
//   Dilution2    the strong solution needed for an amount of a weaker one;
//   MakeUp       the water to add to an amount of solute.

#include "core/field_sheet.h"
#include "core/report.h"

#include <array>

namespace velmar::science {

enum class SolutionPage { Concentrate, Diluting, Dilution2, MakeUp };

// The nine labels whose captions depend on the unit system.
struct SolutionLabel {
    const char *name;
    const char *imperial;
    const char *metric;
};
inline constexpr std::array<SolutionLabel, 9> SolutionLabels = {{
    {"AmtWeakSolLabel", "Gallons of weak solution to dilute:", "Liters of weak solution to dilute:"},
    {"WtPerGalWeakLabel", "Weight per gallon of weak solution, lbs.:", "Weight per liter of weak solution, Kg.:"},
    {"PoundsToAddLabel", "Amount of solute to add, lbs.:", "Amount of solute to add, Kg.:"},
    {"GallonsStrongLabel", "Gallons of strong solution:", "Liters of strong solution:"},
    {"GalToAddLabel", "Gallons to add:", "Liters to add:"},
    {"GalsofWeakLabel", "Gallons of weaker solution wanted:", "Liters of weaker solution wanted:"},
    {"StrongToDiluteLabel", "Gallons of strong solution to dilute:", "Liters of strong solution to dilute:"},
    {"LbsToAddLabel", "Pounds of solute to dissolve:", "Kilograms of solute to dissolve:"},
    {"SolutionToAddLabel", "Water to add, gallons:", "Water to add, liters:"},
}};

// The outcome of Solve on one page.
struct SolutionSolve {
    bool setResult = false;   // the result field takes `result` (NaN: emptied)
    long double result = 0;
    QString warning;          // a warning box to show, or empty
    bool clearPage = false;   // the page is cleared as by Clear (after the warning)
};

SolutionSolve solveConcentrate(bool imperial, long double desired, long double weakStrength, long double amount,
                               long double soluteStrength, long double weightPerVolume);
SolutionSolve solveDiluting(bool imperial, long double strongVolume, long double strongStrength,
                            long double weakStrength, long double strongGravity);
SolutionSolve solveAmountNeeded(bool imperial, long double weakVolume, long double weakGravity,
                                long double strongGravity, long double weakStrength, long double strongStrength);
SolutionSolve solveMakeUp(bool imperial, long double solute, long double soluteStrength, long double desired);

// The component names of the pages, in page order.
inline constexpr const char *SolutionPageNames[] = {"Concentrate", "Diluting", "Dilution2", "MakeUp"};

// The fields of each page in page order: its inputs, its purity field (starting
// at 100 %, or null) and its result.
struct SolutionPageFields {
    std::array<const char *, 5> inputs;   // null after the last
    const char *purity;
    const char *result;
};
inline constexpr SolutionPageFields SolutionPages[] = {
    {{"SolStDes", "WeakSolSt", "AmtWeakSol", "StSolute", "WPGSol"}, "StSolute", "SolToAdd"},
    {{"GalStrong", "StrongSolStr", "WeakSolStr", "SpGStrong", nullptr}, nullptr, "GalToAdd"},
    {{"GalWeakSol", "SpGWeakSol", "SpGStrSol", "StWeakSol", "StStrongSol"}, nullptr, "GalStrongNeeded"},
    {{"LbSolute", "StrSolute", "SolStrDes", nullptr, nullptr}, "StrSolute", "SoluToAdd"},
};
inline constexpr long double SolutionPurityStart = 100;

// Inputs that do not go together (the window's checks between fields): while
// one fails, its typed fields hold no value and Solve gives nothing.
// Concentrating: a solute stronger than the solution desired, a desired
// strength not below the weak solution's.
bool soluteStrongerThanDesired(const Sheet &s);   // SolStDes < StSolute
bool desiredNotBelowWeak(const Sheet &s);         // WeakSolSt <= SolStDes, or SolStDes 0
// Amount needed: the weak solution's gravity and strength not above the strong
// one's. (A field at 0 is one not entered yet; Solve tells of it.)
bool weakGravityNotAboveStrong(const Sheet &s);   // SpGWeakSol <= SpGStrSol, or SpGStrSol 0
bool weakStrengthNotAboveStrong(const Sheet &s);  // StWeakSol <= StStrongSol, or StStrongSol 0
// Make-up: the solute at least as strong as the solution desired.
bool soluteNotBelowDesired(const Sheet &s);       // SolStrDes <= StrSolute
inline constexpr const char *SoluteWeakerMessage =
    "Be sure your \"Strength of solute\" entry is greater than the \"Solution strength desired\" entry.";
inline constexpr const char *DesiredBelowWeakMessage =
    "Be sure your \"Solution strength desired\" entry is not less than the \"Strength of weak solution\" entry.";
inline constexpr const char *WeakGravityMessage =
    "Specific gravity of weak solution should be less than specific gravity of strong solution.";
inline constexpr const char *WeakStrengthMessage =
    "Strength of weak solution should be less than strength of strong solution!";
inline constexpr const char *SoluteBelowDesiredMessage =
    "\"Strength of solute\" cannot be lower than \"Solution strength desired\": no water added makes that "
    "solution.";

// Solve on the page in front (the page control "Solutions"), in the unit system
// of TypeCombo: the page's result, emptied while an input is empty or out of
// range. Returns the warning to show, or an empty text.
QString solutionSolved(Sheet &s);
// Clear of one page: its inputs back to their start, its result empty.
void solutionPageCleared(Sheet &s, int page);
// The unit-dependent labels of the unit system chosen.
void solutionLabelsShown(Sheet &s);
// Another unit system: the labels follow it, and every page starts afresh (a
// figure in gallons is no figure in liters).
void solutionUnitsChosen(Sheet &s);

// The report of a page, from the texts of its fields and of its unit labels.
Report solutionReport(SolutionPage page, const FieldTexts &t);
// The report of the page the page control "Solutions" shows.
Report solutionWindowReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &solutionDesign();

} // namespace velmar::science
