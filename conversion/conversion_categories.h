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
// unit's group), and answers the conversion kind with the From and To factors: a
// position outside the table gives no factor for that side, and the Calculation
// window keeps the one it had. Each is factorsFor() on its own category.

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

using FactorFunction = ConversionFactors (*)(int from, int to);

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

// The unit-factor functions of the main window's categories (Custom's belongs to
// the custom conversions).
ConversionFactors AccelToCalc(int from, int to);
ConversionFactors AngleToCalc(int from, int to);
ConversionFactors AreaToCalc(int from, int to);
ConversionFactors CapacityToCalc(int from, int to);
ConversionFactors ConcentrationToCalc(int from, int to);
ConversionFactors DensityToCalc(int from, int to);
ConversionFactors ElecMagToCalc(int from, int to);
ConversionFactors EnergyToCalc(int from, int to);
ConversionFactors EnergyUATimeToCalc(int from, int to);
ConversionFactors FlowToCalc(int from, int to);
ConversionFactors ForceToCalc(int from, int to);
ConversionFactors ForceULToCalc(int from, int to);
ConversionFactors HeatToCalc(int from, int to);
ConversionFactors LengthToCalc(int from, int to);
ConversionFactors LightToCalc(int from, int to);
ConversionFactors MassToCalc(int from, int to);
ConversionFactors MassUAToCalc(int from, int to);
ConversionFactors MassULToCalc(int from, int to);
ConversionFactors PowerToCalc(int from, int to);
ConversionFactors PressureToCalc(int from, int to);
ConversionFactors RadiationToCalc(int from, int to);
ConversionFactors TemperatureToCalc(int from, int to);
ConversionFactors TimeToCalc(int from, int to);
ConversionFactors TorqueToCalc(int from, int to);
ConversionFactors VelocityToCalc(int from, int to);
ConversionFactors ViscosityToCalc(int from, int to);

// The unit-factor functions of the menu windows' lists.
ConversionFactors DataRateToCalc(int from, int to);
ConversionFactors DataSizeToCalc(int from, int to);
ConversionFactors MetPrefixToCalc(int from, int to);
ConversionFactors NumNameToCalc(int from, int to);
ConversionFactors PaperToCalc(int from, int to);
ConversionFactors TempIntToCalc(int from, int to);

} // namespace velmar
