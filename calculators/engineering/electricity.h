#pragma once
// Electrical calculations: the cost of the energy used, Ohm's law and the
// horsepower of a motor on direct current and on single-, two- and
// three-phase supply. Solve fills in what is missing from what is known; a
// value counts as known when it is not 0.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

enum class ElecPage { EnergyCost = 0, EMF, HPDC, HPSP, HPTP, HPThP };

inline constexpr long double WattsPerHorsepower = 746;
inline constexpr long double SqrtThree = 1.7320508075688772935274463415058723669L;

// The component names of a page's fields, in the page's tab order.
QStringList electricityPageFields(ElecPage page);

// The handlers on the window's sheet (the page shown is ElecPageControl's).
// Solve: the first case of the page shown whose inputs are all known (not 0)
// writes its results; none fits: nothing changes, and the page's help line
// ("Enter any two known values, then 'Solve'.") is returned to be shown, else
// nothing. A result without a finite value (a root of a negative, a division
// by 0) leaves its field empty.
QString electricitySolve(Sheet &s);
// Clear: the fields of the page shown back to 0; the other pages keep theirs.
void electricityClearPage(Sheet &s);

// The component name of a page ("EnergyCost", "EMF", "HPDC" ...) and back
// (EnergyCost for a name that is none of them).
const char *elecPageName(ElecPage page);
ElecPage elecPageFromName(const QString &name);

// The report of the page from the shown texts of its fields.
Report electricityReport(ElecPage page, const FieldTexts &t);
// The same for the active page of "ElecPageControl".
Report electricityReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &electricityDesign();

} // namespace velmar::engineering
