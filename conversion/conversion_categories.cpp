/*
 * Turns a category and a pair of list positions into a conversion kind with its From and To
 * factors, and serves the descriptive data and list items of each category. A call such as
 * AccelToCalc supplies its category id, the id overload of factorsFor() finds the row, and the row
 * overload chooses between the scale, angle and ordinary unit lookups. The rows sit in one
 * constant table that is built on first use and shared by the lookups. Rows also point back at the
 * unit-factor functions, so factorsFor() must work from the row's units and never through its
 * toCalc, or the two would call each other without end.
 */
#include "conversion/conversion_categories.h"

#include "conversion/custom_conversions.h"
#include "conversion/menu_unit_tables.h"

#include <array>

namespace velmar {

// Each of these functions fixes one category id and forwards both positions unchecked, which gives
// the table plain two-argument functions to point at. Range handling is left to the lookups behind
// factorsFor().
ConversionFactors AccelToCalc(int from, int to) { return factorsFor(AccelerationCategory, from, to); }
ConversionFactors AngleToCalc(int from, int to) { return factorsFor(AngleCategory, from, to); }
ConversionFactors AreaToCalc(int from, int to) { return factorsFor(AreaCategory, from, to); }
ConversionFactors CapacityToCalc(int from, int to) { return factorsFor(CapacityCategory, from, to); }
ConversionFactors ConcentrationToCalc(int from, int to) { return factorsFor(ConcentrationCategory, from, to); }
ConversionFactors DensityToCalc(int from, int to) { return factorsFor(DensityCategory, from, to); }
// Electricity/Magnetism is a grouped category, so its two positions count differently: From 68
// with To 8 means item 68 of the whole list and the eighth member of that item's group.
ConversionFactors ElecMagToCalc(int from, int to) { return factorsFor(ElecMagCategory, from, to); }
ConversionFactors EnergyToCalc(int from, int to) { return factorsFor(EnergyCategory, from, to); }
ConversionFactors EnergyUATimeToCalc(int from, int to) { return factorsFor(EnergyUATimeCategory, from, to); }
ConversionFactors FlowToCalc(int from, int to) { return factorsFor(FlowCategory, from, to); }
ConversionFactors ForceToCalc(int from, int to) { return factorsFor(ForceCategory, from, to); }
ConversionFactors ForceULToCalc(int from, int to) { return factorsFor(ForceULCategory, from, to); }
ConversionFactors HeatToCalc(int from, int to) { return factorsFor(HeatCategory, from, to); }
ConversionFactors LengthToCalc(int from, int to) { return factorsFor(LengthCategory, from, to); }
ConversionFactors LightToCalc(int from, int to) { return factorsFor(LightCategory, from, to); }
ConversionFactors MassToCalc(int from, int to) { return factorsFor(MassCategory, from, to); }
ConversionFactors MassUAToCalc(int from, int to) { return factorsFor(MassUACategory, from, to); }
ConversionFactors MassULToCalc(int from, int to) { return factorsFor(MassULCategory, from, to); }
ConversionFactors PowerToCalc(int from, int to) { return factorsFor(PowerCategory, from, to); }
ConversionFactors PressureToCalc(int from, int to) { return factorsFor(PressureCategory, from, to); }
ConversionFactors RadiationToCalc(int from, int to) { return factorsFor(RadiationCategory, from, to); }
ConversionFactors TemperatureToCalc(int from, int to) { return factorsFor(TemperatureCategory, from, to); }
ConversionFactors TimeToCalc(int from, int to) { return factorsFor(TimeCategory, from, to); }
ConversionFactors TorqueToCalc(int from, int to) { return factorsFor(TorqueCategory, from, to); }
ConversionFactors VelocityToCalc(int from, int to) { return factorsFor(VelocityCategory, from, to); }
ConversionFactors ViscosityToCalc(int from, int to) { return factorsFor(ViscosityCategory, from, to); }

// The menu window lists take the same route as the main categories; PaperToCalc, for instance,
// looks up id 32 and ends in the ordinary unit lookup because its rule is WholeList.
ConversionFactors DataRateToCalc(int from, int to) { return factorsFor(DataRateCategory, from, to); }
ConversionFactors DataSizeToCalc(int from, int to) { return factorsFor(DataSizeCategory, from, to); }
ConversionFactors MetPrefixToCalc(int from, int to) { return factorsFor(MetPrefixCategory, from, to); }
ConversionFactors NumNameToCalc(int from, int to) { return factorsFor(NumNameCategory, from, to); }
ConversionFactors PaperToCalc(int from, int to) { return factorsFor(PaperCategory, from, to); }
ConversionFactors TempIntToCalc(int from, int to) { return factorsFor(TemperatureIntervalCategory, from, to); }

namespace {

using enum ToListRule;
// Short names keep the owner column of the table narrow; the rule column can use bare names as
// well because of the using enum above, which needs C++20.
constexpr CategoryOwner Main = CategoryOwner::MainWindow;
constexpr CategoryOwner Misc1 = CategoryOwner::MiscSelect;
constexpr CategoryOwner Misc2 = CategoryOwner::MiscSelect2;

// Slot i holds id i; slot 0 is empty.
const std::array<ConversionCategoryInfo, LastCategoryId + 1> &categoryTable()
{
    // Rows are filled by position in the field order of ConversionCategoryInfo, and several
    // neighbouring fields are string views, so two swapped captions would still compile. A row
    // must also stand at the index equal to its id, since the lookup indexes directly and does not
    // search. The array has LastCategoryId + 1 = 34 slots; if that constant is raised without
    // adding a row, the new slot is default-filled with id 0 and counts as empty.
    static const std::array<ConversionCategoryInfo, LastCategoryId + 1> table = {{
        {},
        {1, Main, "AccelButt", "Acceleration", 17, "AccelStList", "AccelToCalc",
         "Calculation for Acceleration Units", accelerationUnits, false, WholeList, AccelToCalc},
        {2, Main, "AngleButt", "Angle", 18, "AngleStList", "AngleToCalc",
         "Calculation for Angle Units", angleUnits, false, AnglePairs, AngleToCalc},
        {3, Main, "AreaButt", "Area", 19, "AreaStList", "AreaToCalc",
         "Calculation for Area Units", areaUnits, false, WholeList, AreaToCalc},
        {4, Main, "CapacityButt", "Capacity", 21, "CapacityStList", "CapacityToCalc",
         "Calculation for Capacity Units", capacityUnits, true, WholeList, CapacityToCalc},
        {5, Main, "ConcButt", "Concentration", 22, "ConcentrationStList", "ConcentrationToCalc",
         "Calculation for Concentration Units", concentrationUnits, false, WholeList, ConcentrationToCalc},
        {6, Main, "CustomButt", "Custom", 63, "CustomStList", "CustomToCalc",
         "Calculation for Custom Units", nullptr, false, CustomPartner, CustomToCalc},
        {7, Main, "DensityButt", "Density", 23, "DensityStList", "DensityToCalc",
         "Calculation for Density Units", densityUnits, false, WholeList, DensityToCalc},
        {8, Main, "ElecMagButt", "Electricity/Magnetism", 24, "ElecMagStList", "ElecMagToCalc",
         "Calculation for Electricity/Magnetism Units", elecMagUnits, false, Group, ElecMagToCalc},
        {9, Main, "EnergyButt", "Energy", 25, "EnergyStList", "EnergyToCalc",
         "Calculation for Energy Units", energyUnits, false, WholeList, EnergyToCalc},
        {10, Main, "EnergyUnitAreaTimeButt", "Energy/Unit Area Time", 26, "EnergyUATimeStList",
         "EnergyUATimeToCalc", "Calculation for Energy per Unit Area Time Units", energyUATimeUnits, false,
         WholeList, EnergyUATimeToCalc},
        {11, Main, "FlowButt", "Flow", 27, "FlowStList", "FlowToCalc",
         "Calculation for Flow Units", flowUnits, false, Group, FlowToCalc},
        {12, Main, "ForceButt", "Force", 28, "ForceStList", "ForceToCalc",
         "Calculation for Force Units", forceUnits, false, Group, ForceToCalc},
        {13, Main, "ForceUnitLengthButt", "Force per Unit Length", 30, "ForceULStList", "ForceULToCalc",
         "Calculation for Force per Unit Length Units", forceULUnits, false, WholeList, ForceULToCalc},
        {14, Main, "HeatButt", "Heat", 31, "HeatStList", "HeatToCalc",
         "Calculation for Heat Units", heatUnits, false, Group, HeatToCalc},
        {15, Main, "LengthButt", "Length", 32, "LengthStList", "LengthToCalc",
         "Calculation for Length Units", lengthUnits, false, WholeList, LengthToCalc},
        {16, Main, "LightButt", "Light", 33, "LightStList", "LightToCalc",
         "Calculation for Light Units", lightUnits, false, Group, LightToCalc},
        {17, Main, "MassButt", "Mass", 34, "MassStList", "MassToCalc",
         "Calculation for Mass Units", massUnits, false, WholeList, MassToCalc},
        {18, Main, "MassUnitAreaButt", "Mass per Unit Area", 35, "MassUAStList", "MassUAToCalc",
         "Calculation for Mass per Unit Area Units", massUAUnits, false, WholeList, MassUAToCalc},
        {19, Main, "MassUnitLengthButt", "Mass per Unit Length", 37, "MassULStList", "MassULToCalc",
         "Calculation for Mass per Unit Length Units", massULUnits, false, WholeList, MassULToCalc},
        {20, Main, "PowerButt", "Power", 42, "PowerStList", "PowerToCalc",
         "Calculation for Power Units", powerUnits, false, WholeList, PowerToCalc},
        {21, Main, "PressureButt", "Pressure", 43, "PressureStList", "PressureToCalc",
         "Calculation for Pressure Units", pressureUnits, false, WholeList, PressureToCalc},
        {22, Main, "RadiationUnitsButt", "Radiation", 44, "RadiationStList", "RadiationToCalc",
         "Calculation for Radiation Units", radiationUnits, false, Group, RadiationToCalc},
        {23, Main, "TemperatureButt", "Temperature", 46, "TemperatureStList", "TemperatureToCalc",
         "Calculation for Temperature Units", temperatureUnits, false, WholeList, TemperatureToCalc},
        {24, Main, "TimeButt", "Time", 47, "TimeStList", "TimeToCalc",
         "Calculation for Time Units", timeUnits, false, WholeList, TimeToCalc},
        {25, Main, "TorqueButt", "Torque", 48, "TorqueStList", "TorqueToCalc",
         "Calculation for Torque Units", torqueUnits, false, Group, TorqueToCalc},
        {26, Main, "VelocityButt", "Velocity", 50, "VelocityStList", "VelocityToCalc",
         "Calculation for Velocity Units", velocityUnits, false, Group, VelocityToCalc},
        {27, Main, "ViscosityButt", "Viscosity", 51, "ViscosityStList", "ViscosityToCalc",
         "Calculation for Viscosity Units", viscosityUnits, false, Group, ViscosityToCalc},
        {28, Misc1, "DataRateBtn", "Data Transfer Rate", 66, "DataRateStList", "DataRateToCalc",
         "Calculation for Data Rate Units", dataRateUnits, false, WholeList, DataRateToCalc},
        {29, Misc1, "DataSizeBtn", "Data Size", 66, "DataSizeStList", "DataSizeToCalc",
         "Calculation for Data Size Units", dataSizeUnits, false, WholeList, DataSizeToCalc},
        {30, Misc2, "MetPrefixBtn", "Metric Prefix", 110, "MetPrefixStList", "MetPrefixToCalc",
         "Calculation for Metric Prefixes", metPrefixUnits, false, WholeList, MetPrefixToCalc},
        {31, Misc2, "NumberNameBtn", "Numbers by Name", 110, "NumNameStList", "NumNameToCalc",
         "Calculation for Numbers by Name", numNameUnits, false, WholeList, NumNameToCalc},
        {32, Misc2, "PaperBtn", "Paper", 110, "PaperStList", "PaperToCalc",
         "Calculation for Paper Units", paperUnits, false, WholeList, PaperToCalc},
        {33, Misc2, "TempIntBtn", "Temperature Interval", 110, "TempIntStList", "TempIntToCalc",
         "Calculation for Temperature Interval", tempIntUnits, false, WholeList, TempIntToCalc},
    }};
    // Handing out a reference to the static table is what keeps the pointers from
    // conversionCategory() valid after the call; a returned copy would leave them dangling.
    return table;
}

} // namespace

const ConversionCategoryInfo *conversionCategory(int id)
{
    // The range test has to come before the cast below, because a negative id converted to size_t
    // would become a huge index.
    if (id < 1 || id > LastCategoryId)
        return nullptr;
    const ConversionCategoryInfo &info = categoryTable()[static_cast<std::size_t>(id)];
    // An id inside the range can still meet a slot without a row, recognised by its id of 0, and
    // callers then get the same nullptr as for an id out of range.
    return info.id == 0 ? nullptr : &info;
}

ConversionFactors factorsFor(const ConversionCategoryInfo &category, int from, int to)
{
    // Custom has a null units pointer and leaves here with an empty result, before the pointer
    // would be called.
    if (!category.units)
        return {};
    const std::span<const Unit> units = category.units();
    // The two temperature categories are picked by id because their toListRule is WholeList, like
    // that of many ordinary categories, and could not tell them apart.
    switch (category.id) {
    case TemperatureCategory:
        // Temperature results carry scale codes in place of factors: From 2 and To 5 give 2.0 and
        // 5.0. The interval case below uses the same lookup, so the kind is what distinguishes the
        // two.
        return scaleFactors(units, KindTemperature, from, to);
    case TemperatureIntervalCategory:
        return scaleFactors(units, KindTemperatureInterval, from, to);
    default:
        break;
    }
    // Angle is the one row with this rule. Its units 19 and 20 form a pair with a single From
    // factor, so From 19 and To 1 give KindMultiply with 0.9 and no To factor.
    if (category.toListRule == ToListRule::AnglePairs)
        return angleFactors(units, from, to);
    // Whole-list and grouped categories share this call; the To position is resolved against the
    // From unit's group inside it, so callers must not convert that position to a whole-list one
    // first.
    return unitFactors(units, from, to);
}

ConversionFactors factorsFor(int categoryId, int from, int to)
{
    // An id without a row gives a default ConversionFactors, so factorsFor(34, 1, 1) returns an
    // empty result instead of dereferencing null.
    const ConversionCategoryInfo *category = conversionCategory(categoryId);
    return category ? factorsFor(*category, from, to) : ConversionFactors{};
}

std::vector<std::string> categoryListItems(const ConversionCategoryInfo &category)
{
    std::vector<std::string> items;
    // Custom returns an empty list here, as it has no unit function to call.
    if (!category.units)
        return items;
    for (const Unit &u : category.units())
        items.emplace_back(u.name());
    // The blank goes last so that it shifts no unit: Capacity's 379 units keep positions 1 to 379
    // and the blank becomes item 380, which has no factor.
    if (category.trailingBlankItem)
        items.emplace_back(" ");
    return items;
}

int categoryUnitCount(const ConversionCategoryInfo &category)
{
    // The count comes from the unit table and not from the list items, so Capacity gives 379
    // although its list shows 380. Use it, not the list length, as the upper bound for positions
    // that carry a factor.
    return category.units ? static_cast<int>(category.units().size()) : 0;
}

} // namespace velmar
