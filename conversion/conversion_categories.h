#pragma once
// The conversion categories: their ids, the buttons that open them, their unit
// lists and their unit-factor functions.
//
// Ids 1 to 27 belong to the main window's category buttons (alphabetical, Custom
// in its place), ids 28 to 33 to the conversion lists of the two menu windows
// ("Miscellaneous I": data rate, data size; "Miscellaneous II": metric prefix,
// numbers by name, paper, temperature interval).
//
// A unit-factor function takes the 1-based position of the From unit in the
// category's list and the 1-based position of the To unit in the To list as the
// Calculation window filled it (in a mixed category: the place within the From
// unit's group), and sets ConversionKind, FromFactor and ToFactor of Global. A
// position outside the table leaves that factor as it was. Each is a thin wrapper
// of factorsFor(), which gives the same answer as values.

#include "conversion/unit_factors.h"
#include "conversion/unit_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmar {

// The category ids.
enum CategoryId : int {
    AccelerationCategory = 1,
    AngleCategory = 2,
    AreaCategory = 3,
    CapacityCategory = 4,
    ConcentrationCategory = 5,
    CustomCategory = 6,
    DensityCategory = 7,
    ElecMagCategory = 8,
    EnergyCategory = 9,
    EnergyUATimeCategory = 10,
    FlowCategory = 11,
    ForceCategory = 12,
    ForceULCategory = 13,
    HeatCategory = 14,
    LengthCategory = 15,
    LightCategory = 16,
    MassCategory = 17,
    MassUACategory = 18,
    MassULCategory = 19,
    PowerCategory = 20,
    PressureCategory = 21,
    RadiationCategory = 22,
    TemperatureCategory = 23,
    TimeCategory = 24,
    TorqueCategory = 25,
    VelocityCategory = 26,
    ViscosityCategory = 27,
    DataRateCategory = 28,
    DataSizeCategory = 29,
    MetPrefixCategory = 30,
    NumNameCategory = 31,
    PaperCategory = 32,
    TemperatureIntervalCategory = 33,
    LastCategoryId = 33,
};

// Which units a From unit may be converted into.
enum class ToListRule {
    WholeList,      // every item of the category's list
    Group,          // the members of the From unit's group, in list order
    AnglePairs,     // units 1-18 among themselves; 19 and 20 offer each other
    CustomPartner,  // the partner row of a custom conversion (From name <-> To name)
};

// The window that owns a category's button, list and unit-factor function.
enum class CategoryOwner { MainWindow, MiscSelect, MiscSelect2 };

using FactorFunction = void (*)(int from, int to);

struct ConversionCategoryInfo {
    int id = 0;                       // 0: an empty slot
    CategoryOwner owner = CategoryOwner::MainWindow;
    std::string_view buttonName;      // "AccelButt"
    std::string_view buttonCaption;   // "Acceleration"
    int helpContext = 0;              // of the button (F1), also Go to's topic
    std::string_view listName;        // "AccelStList"
    std::string_view factorFunctionName;   // "AccelToCalc"
    std::string_view windowCaption;   // "Calculation for Acceleration Units"
    std::span<const Unit> (*units)() = nullptr;   // null: the list is built elsewhere (Custom)
    bool trailingBlankItem = false;   // the list ends with an item " " that is no unit
    ToListRule toListRule = ToListRule::WholeList;
    FactorFunction toCalc = nullptr;  // null: not available yet

    // The To list offers only the From unit's group (Custom pairs names instead).
    bool isMixed() const { return toListRule == ToListRule::Group || toListRule == ToListRule::AnglePairs; }
};

// The category with this id; nullptr for an id outside 1..33 or an empty slot.
const ConversionCategoryInfo *conversionCategory(int id);

// The items of a category's unit list, in list order (the names of its units and,
// for Capacity, the final blank item). Empty for Custom, whose list is built from
// the user's conversions.
std::vector<std::string> categoryListItems(const ConversionCategoryInfo &category);

// Number of units in a category's factor table (positions 1..n carry a factor).
int categoryUnitCount(const ConversionCategoryInfo &category);

// The kind and factors of a category for a From position and a To position counted
// as its unit-factor function counts them (see above). Custom has none here: its
// factor is the user's text, read by CustomToCalc. An unknown id gives kind 0.
ConversionFactors factorsFor(const ConversionCategoryInfo &category, int from, int to);
ConversionFactors factorsFor(int categoryId, int from, int to);

// Sets ConversionKind, and FromFactor and ToFactor where the factors hold them.
void setConversionFactors(const ConversionFactors &factors);

// The unit-factor functions of the main window's categories (Custom's belongs to
// the custom conversions).
void AccelToCalc(int from, int to);
void AngleToCalc(int from, int to);
void AreaToCalc(int from, int to);
void CapacityToCalc(int from, int to);
void ConcentrationToCalc(int from, int to);
void DensityToCalc(int from, int to);
void ElecMagToCalc(int from, int to);
void EnergyToCalc(int from, int to);
void EnergyUATimeToCalc(int from, int to);
void FlowToCalc(int from, int to);
void ForceToCalc(int from, int to);
void ForceULToCalc(int from, int to);
void HeatToCalc(int from, int to);
void LengthToCalc(int from, int to);
void LightToCalc(int from, int to);
void MassToCalc(int from, int to);
void MassUAToCalc(int from, int to);
void MassULToCalc(int from, int to);
void PowerToCalc(int from, int to);
void PressureToCalc(int from, int to);
void RadiationToCalc(int from, int to);
void TemperatureToCalc(int from, int to);
void TimeToCalc(int from, int to);
void TorqueToCalc(int from, int to);
void VelocityToCalc(int from, int to);
void ViscosityToCalc(int from, int to);

// The unit-factor functions of the menu windows' lists.
void DataRateToCalc(int from, int to);
void DataSizeToCalc(int from, int to);
void MetPrefixToCalc(int from, int to);
void NumNameToCalc(int from, int to);
void PaperToCalc(int from, int to);
void TempIntToCalc(int from, int to);

} // namespace velmar
