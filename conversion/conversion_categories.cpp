#include "conversion/conversion_categories.h"

#include "conversion/custom_conversions.h"
#include "core/global.h"
#include "conversion/menu_unit_tables.h"
#include "conversion/unit_factors.h"

#include <array>

namespace velmar {

namespace {

FactorResult globalFactors()
{
    return {ConversionKind, FromFactor, ToFactor};
}

} // namespace

void AccelToCalc(int from, int to) { unitToCalc(accelerationUnits(), from, to, globalFactors()); }
void AngleToCalc(int from, int to) { angleToCalc(angleUnits(), from, to, globalFactors()); }
void AreaToCalc(int from, int to) { unitToCalc(areaUnits(), from, to, globalFactors()); }
void CapacityToCalc(int from, int to) { unitToCalc(capacityUnits(), from, to, globalFactors()); }
void ConcentrationToCalc(int from, int to) { unitToCalc(concentrationUnits(), from, to, globalFactors()); }
void DensityToCalc(int from, int to) { unitToCalc(densityUnits(), from, to, globalFactors()); }
void ElecMagToCalc(int from, int to) { unitToCalc(elecMagUnits(), from, to, globalFactors()); }
void EnergyToCalc(int from, int to) { unitToCalc(energyUnits(), from, to, globalFactors()); }
void EnergyUATimeToCalc(int from, int to) { unitToCalc(energyUATimeUnits(), from, to, globalFactors()); }
void FlowToCalc(int from, int to) { unitToCalc(flowUnits(), from, to, globalFactors()); }
void ForceToCalc(int from, int to) { unitToCalc(forceUnits(), from, to, globalFactors()); }
void ForceULToCalc(int from, int to) { unitToCalc(forceULUnits(), from, to, globalFactors()); }
void HeatToCalc(int from, int to) { unitToCalc(heatUnits(), from, to, globalFactors()); }
void LengthToCalc(int from, int to) { unitToCalc(lengthUnits(), from, to, globalFactors()); }
void LightToCalc(int from, int to) { unitToCalc(lightUnits(), from, to, globalFactors()); }
void MassToCalc(int from, int to) { unitToCalc(massUnits(), from, to, globalFactors()); }
void MassUAToCalc(int from, int to) { unitToCalc(massUAUnits(), from, to, globalFactors()); }
void MassULToCalc(int from, int to) { unitToCalc(massULUnits(), from, to, globalFactors()); }
void PowerToCalc(int from, int to) { unitToCalc(powerUnits(), from, to, globalFactors()); }
void PressureToCalc(int from, int to) { unitToCalc(pressureUnits(), from, to, globalFactors()); }
void RadiationToCalc(int from, int to) { unitToCalc(radiationUnits(), from, to, globalFactors()); }
void TemperatureToCalc(int from, int to)
{
    scaleToCalc(temperatureUnits(), KindTemperature, from, to, globalFactors());
}
void TimeToCalc(int from, int to) { unitToCalc(timeUnits(), from, to, globalFactors()); }
void TorqueToCalc(int from, int to) { unitToCalc(torqueUnits(), from, to, globalFactors()); }
void VelocityToCalc(int from, int to) { unitToCalc(velocityUnits(), from, to, globalFactors()); }
void ViscosityToCalc(int from, int to) { unitToCalc(viscosityUnits(), from, to, globalFactors()); }

void DataRateToCalc(int from, int to) { unitToCalc(dataRateUnits(), from, to, globalFactors()); }
void DataSizeToCalc(int from, int to) { unitToCalc(dataSizeUnits(), from, to, globalFactors()); }
void MetPrefixToCalc(int from, int to) { unitToCalc(metPrefixUnits(), from, to, globalFactors()); }
void NumNameToCalc(int from, int to) { unitToCalc(numNameUnits(), from, to, globalFactors()); }
void PaperToCalc(int from, int to) { unitToCalc(paperUnits(), from, to, globalFactors()); }
void TempIntToCalc(int from, int to)
{
    scaleToCalc(tempIntUnits(), KindTemperatureInterval, from, to, globalFactors());
}

namespace {

using enum ToListRule;
constexpr CategoryOwner Main = CategoryOwner::MainWindow;
constexpr CategoryOwner Misc1 = CategoryOwner::MiscSelect;
constexpr CategoryOwner Misc2 = CategoryOwner::MiscSelect2;

// Slot i holds id i; slot 0 is empty.
const std::array<ConversionCategoryInfo, LastCategoryId + 1> &categoryTable()
{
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
        {20, Main, "PowerButt", "Power ", 42, "PowerStList", "PowerToCalc",
         "Calculation for Power Units", powerUnits, false, WholeList, PowerToCalc},
        {21, Main, "PressureButt", "Pressure", 43, "PressureStList", "PressureToCalc",
         "Calculation for Pressure Units", pressureUnits, false, WholeList, PressureToCalc},
        {22, Main, "RadiationUnitsButt", "Radiation", 44, "RadiationStList", "RadiationToCalc",
         "Calculation for Radiation Units", radiationUnits, false, Group, RadiationToCalc},
        {23, Main, "TemperatureButt", "Temperature", 46, "TemperatureStList", "TemperatureToCalc",
         "Calculation for Temperature Units", temperatureUnits, false, WholeList, TemperatureToCalc},
        {24, Main, "TimeButt", "Time", 47, "TimeStList", "TimeToCalc",
         "Calculation for Time Units", timeUnits, false, WholeList, TimeToCalc},
        {25, Main, "TorqueButt", "Torque ", 48, "TorqueStList", "TorqueToCalc",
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
    return table;
}

} // namespace

const ConversionCategoryInfo *conversionCategory(int id)
{
    if (id < 1 || id > LastCategoryId)
        return nullptr;
    const ConversionCategoryInfo &info = categoryTable()[static_cast<std::size_t>(id)];
    return info.id == 0 ? nullptr : &info;
}

std::vector<std::string> categoryListItems(const ConversionCategoryInfo &category)
{
    std::vector<std::string> items;
    if (!category.units)
        return items;
    for (const Unit &u : category.units())
        items.emplace_back(u.name);
    if (category.trailingBlankItem)
        items.emplace_back(" ");
    return items;
}

int categoryUnitCount(const ConversionCategoryInfo &category)
{
    return category.units ? static_cast<int>(category.units().size()) : 0;
}

} // namespace velmar
