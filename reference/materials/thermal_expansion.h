#pragma once
// Thermal expansion coefficients: eight material types, their materials and
// for each material one to six pairs of a condition and a coefficient. The
// texts are written for the font "Chemical", in which "²" draws a superscript
// minus, "ó" a superscript three and "ö" a superscript six ("22.4 X 10²ö" reads
// 22.4 × 10⁻⁶).

#include "core/field_sheet.h"
#include "core/report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmar::materials {

inline constexpr int ExpansionTypeCount = 8;
inline constexpr int MaxExpansionPairs = 6;
// The window's names of each pair's condition and coefficient.
inline constexpr const char *ExpansionConditionNames[MaxExpansionPairs] = {"EL1", "EL2", "EL3", "EL4", "EL5", "EL6"};
inline constexpr const char *ExpansionCoefficientNames[MaxExpansionPairs] = {"EE1", "EE2", "EE3",
                                                                             "EE4", "EE5", "EE6"};

struct ExpansionPair {
    QString condition;
    QString coefficient;
};

// The type box's texts, in order.
QStringList expansionTypes();
// The materials of a type (0 .. 7), in list order; empty for another index.
QStringList expansionMaterials(int type);
// The pairs of material `index` of `type`; empty when there is no such material.
QList<ExpansionPair> expansionPairs(int type, int index);
// The title (L1) of a type, and the heading (L2) naming a material of it.
QString expansionTitle(int type);
QString expansionHeading(int type, const QString &material);

// The handlers of the window's sheet (ExpCombo, CoeffExpListBox, L1, L2, EL1 to
// EL6, EE1 to EE6; a pair's labels are empty while the material has no such pair).
// A type chosen: its materials, the first selected and shown.
void expansionTypeChosen(Sheet &s);
// Text typed into the type box chooses no type: the list empties, pairs 2 to 6
// go; the title, the heading and pair 1 stay.
void expansionTypeTyped(Sheet &s);
// A material chosen in the list: its title, heading and pairs.
void expansionMaterialChosen(Sheet &s);

// The report of the texts shown: title, heading and the pairs in sight.
Report thermalExpansionReport(const QString &title, const QString &heading, const QList<ExpansionPair> &pairs);

// The window's design table.
const design::Design &thermalExpansionDesign();

} // namespace velmar::materials
