#include "core/global.h"

namespace velmar {

const std::array<ColorSetting, 42> &colorSettings()
{
    static const std::array<ColorSetting, 42> table = {{
        {"MainBackground", 0x808080, &MainBackground},
        {"MainButtonBackground", 0x804000, &MainButtonBackground},
        {"MainButtonText", 0x000000, &MainButtonText},
        {"MainButtonTextHilite", 0xFF0000, &MainButtonTextHilite},
        {"HintBackground", 0x804000, &HintBackground},
        {"TimeText", 0x000000, &TimeText},
        {"TitleText", 0x000080, &TitleText},
        {"ListBackground", 0xA6C8A8, &ListBackground},
        {"ConversionBackground", 0xFFFF00, &ConversionBackground},
        {"ConversionText", 0x000000, &ConversionText},
        {"ConversionEditWindow", 0x000000, &ConversionEditWindow},
        {"ConversionEditText", 0xFFFFFF, &ConversionEditText},
        {"ConversionListBackground", 0xFFFFFF, &ConversionListBackground},
        {"ConversionListText", 0x000000, &ConversionListText},
        {"TableBackground", 0x804000, &TableBackground},
        {"DataValueBack", 0x000000, &DataValueBack},
        {"DataBack", 0x808040, &DataBack},
        {"DataText", 0x00FF80, &DataText},
        {"PropertiesBack", 0xFFFFFF, &PropertiesBack},
        {"PropertiesText", 0x000000, &PropertiesText},
        {"CustomBackground", 0x808080, &CustomBackground},
        {"CustomEditBackground", 0xFFFFFF, &CustomEditBackground},
        {"CustomEditText", 0x000000, &CustomEditText},
        {"CustomText", 0xFFFFFF, &CustomText},
        {"MatDenBack", 0xA6C8A8, &MatDenBack},
        {"MatDenTitleBack", 0x000000, &MatDenTitleBack},
        {"MatDenTitleText", 0x00FF80, &MatDenTitleText},
        {"MatDenHeaderBack", 0x808000, &MatDenHeaderBack},
        {"MatDenHeaderText", 0xFFFFFF, &MatDenHeaderText},
        {"MatDenUnitLabelText", 0x000000, &MatDenUnitLabelText},
        {"MatDenValueText", 0xFF0000, &MatDenValueText},
        {"GeometryBack", 0xA6C8A8, &GeometryBack},
        {"GeometryNoteText", 0x000000, &GeometryNoteText},
        {"ConstantBack", 0xA6C8A8, &ConstantBack},
        {"ConstantNoteText", 0x000000, &ConstantNoteText},
        {"ListColor", 0xC0C0C0, &ListColor},
        {"CalculatorBack", 0x808000, &CalculatorBack},
        {"DisplayBack", 0x000000, &DisplayBack},
        {"DisplayText", 0x00FF80, &DisplayText},
        {"CalcTapeBack", 0xFFFFFF, &CalcTapeBack},
        {"CalcTapeText", 0x000000, &CalcTapeText},
        {"CalcFinancialBack", 0x808000, &CalcFinancialBack},
    }};
    return table;
}

} // namespace velmar
