#pragma once
// The central settings of custom.ini, each declared once, here: its variable,
// type, section, key and default. The list makes the variables (zeroed until
// the start-up code reads the file), the table through which the settings are
// read and written (centralSettings(), core/settings.h), the colour table
// (colorSettings(), core/global.h) and the tests' guard of the shared state.
// QtCore only: the conversion logic reads two of the settings.

#include <QString>

#include <array>

// In the order they are read at start and written back:
//   SETTING(type, variable, section, key, default, use, range)
//     use: AtStart (read before the splash window), Central (read with the
//     rest and written back with them), ReadOnly (read with the rest and
//     written by its own window); range: AnyValue, or Range(lowest, highest)
//     for an integer whose read value is clamped to what can be shown.
//   COLOUR(variable, default): a colour of section Colors, 0x00BBGGRR, keyed
//     by the variable's name.
//   CUSTOM_COLOURS(variable): the colour dialog's sixteen custom colours, keys
//     "A" to "P" of section Colors, defaults "ColorA=FFFFFF" to "ColorP=FFFFFF".
#define VELMAR_CENTRAL_SETTINGS(SETTING, COLOUR, CUSTOM_COLOURS)                                          \
    SETTING(bool, SplashStat, "Splash", "SplashStat", true, AtStart, AnyValue)                            \
    SETTING(bool, MinimizeOnStart, "MinimizeOnStart", "MinimizeOnStart", false, AtStart, AnyValue)        \
    SETTING(bool, SpeedButtonsState, "Speed Buttons", "State", true, Central, AnyValue)                   \
    SETTING(bool, CenterAll, "Location", "CenterAll", true, Central, AnyValue)                            \
    SETTING(bool, HintOn, "Hints", "HintOn", true, Central, AnyValue)                                     \
    SETTING(bool, NumLock, "NumberLock", "NumLock", true, Central, AnyValue)                              \
    SETTING(bool, AnimateIcon, "AnimatedIcon", "AnimateIcon", false, Central, AnyValue)                   \
    SETTING(bool, PersistentCalculator, "PersCalc", "PersistentCalculator", false, Central, AnyValue)     \
    /* A number outside 1..4 is kept: the tray then stays on its design animation. */                     \
    SETTING(int, WhichAnimation, "AnimatedIcon", "WhichAnimation", 1, Central, AnyValue)                  \
    SETTING(bool, RemoveIcon, "RemovedIcon", "RemoveIcon", true, Central, AnyValue)                       \
    SETTING(bool, DeleteTxt, "DeleteFile", "DeleteTxt", true, Central, AnyValue)                          \
    COLOUR(MainBackground, 0x808080)                                                                      \
    COLOUR(MainButtonBackground, 0x804000)                                                                \
    COLOUR(MainButtonText, 0x000000)                                                                      \
    COLOUR(MainButtonTextHilite, 0xFF0000)                                                                \
    COLOUR(HintBackground, 0x804000)                                                                      \
    COLOUR(TimeText, 0x000000)                                                                            \
    COLOUR(TitleText, 0x000080)                                                                           \
    COLOUR(ListBackground, 0xA6C8A8)                                                                      \
    COLOUR(ConversionBackground, 0xFFFF00)                                                                \
    COLOUR(ConversionText, 0x000000)                                                                      \
    COLOUR(ConversionEditWindow, 0x000000)                                                                \
    COLOUR(ConversionEditText, 0xFFFFFF)                                                                  \
    COLOUR(ConversionListBackground, 0xFFFFFF)                                                            \
    COLOUR(ConversionListText, 0x000000)                                                                  \
    COLOUR(TableBackground, 0x804000)                                                                     \
    COLOUR(DataValueBack, 0x000000)                                                                       \
    COLOUR(DataBack, 0x808040)                                                                            \
    COLOUR(DataText, 0x00FF80)                                                                            \
    COLOUR(PropertiesBack, 0xFFFFFF)                                                                      \
    COLOUR(PropertiesText, 0x000000)                                                                      \
    COLOUR(CustomBackground, 0x808080)                                                                    \
    COLOUR(CustomEditBackground, 0xFFFFFF)                                                                \
    COLOUR(CustomEditText, 0x000000)                                                                      \
    COLOUR(CustomText, 0xFFFFFF)                                                                          \
    COLOUR(MatDenBack, 0xA6C8A8)                                                                          \
    COLOUR(MatDenTitleBack, 0x000000)                                                                     \
    COLOUR(MatDenTitleText, 0x00FF80)                                                                     \
    COLOUR(MatDenHeaderBack, 0x808000)                                                                    \
    COLOUR(MatDenHeaderText, 0xFFFFFF)                                                                    \
    COLOUR(MatDenUnitLabelText, 0x000000)                                                                 \
    COLOUR(MatDenValueText, 0xFF0000)                                                                     \
    COLOUR(GeometryBack, 0xA6C8A8)                                                                        \
    COLOUR(GeometryNoteText, 0x000000)                                                                    \
    COLOUR(ConstantBack, 0xA6C8A8)                                                                        \
    COLOUR(ConstantNoteText, 0x000000)                                                                    \
    COLOUR(ListColor, 0xC0C0C0)                                                                           \
    COLOUR(CalculatorBack, 0x808000)                                                                      \
    COLOUR(DisplayBack, 0x000000)                                                                         \
    COLOUR(DisplayText, 0x00FF80)                                                                         \
    COLOUR(CalcTapeBack, 0xFFFFFF)                                                                        \
    COLOUR(CalcTapeText, 0x000000)                                                                        \
    COLOUR(CalcFinancialBack, 0x808000)                                                                   \
    /* Results show at most 15 decimals; a value outside 0..15 cannot be shown. */                        \
    SETTING(int, DecimalPlaces, "Decimal", "Decimal Places", 15, Central, Range(0, 15))                   \
    SETTING(bool, ThousandsSeparator, "Separator", "Thousands", false, Central, AnyValue)                 \
    SETTING(bool, ShowDT, "DateTime", "ShowDT", false, Central, AnyValue)                                 \
    SETTING(bool, HotButtons, "HotButton", "HotButtons", true, Central, AnyValue)                         \
    CUSTOM_COLOURS(CustomColors)                                                                          \
    SETTING(bool, HideUnusedForms, "HideUnusedForms", "HideUnusedForms", true, Central, AnyValue)         \
    /* The pop-up calculator's tape switch, which the calculator writes. */                               \
    SETTING(bool, ShowTape, "Tape", "ShowTape", true, ReadOnly, AnyValue)

namespace velmar {

#define VELMAR_SETTING_VARIABLE(type, variable, section, key, defaultValue, use, range) inline type variable{};
#define VELMAR_COLOUR_VARIABLE(variable, defaultValue) inline int variable = 0;
#define VELMAR_CUSTOM_COLOURS_VARIABLE(variable) inline std::array<QString, 16> variable;
VELMAR_CENTRAL_SETTINGS(VELMAR_SETTING_VARIABLE, VELMAR_COLOUR_VARIABLE, VELMAR_CUSTOM_COLOURS_VARIABLE)
#undef VELMAR_SETTING_VARIABLE
#undef VELMAR_COLOUR_VARIABLE
#undef VELMAR_CUSTOM_COLOURS_VARIABLE

} // namespace velmar
