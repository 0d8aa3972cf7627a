#pragma once
// Shared state of the whole run: the central settings of custom.ini, the colour
// settings, the file locations, and the values that windows hand to each other
// (those of the unit conversions in conversion_globals.h).
// Everything starts zeroed (0, false, empty) when the process starts; the start-up
// code fills the settings (readCentralSettings) and the file locations.

#include "core/conversion_globals.h"
#include "core/file_locations.h"

#include <QColor>
#include <QString>

#include <array>

namespace velmar {

// ---- Central settings -----------------------------------------------------
inline bool SplashStat = false;
inline bool MinimizeOnStart = false;
inline bool SpeedButtonsState = false;
inline bool CenterAll = false;
inline bool HintOn = false;
inline bool NumLock = false;
inline bool AnimateIcon = false;
inline bool PersistentCalculator = false;
inline int WhichAnimation = 0;
inline bool RemoveIcon = false;
inline bool DeleteTxt = false;
inline bool ShowDT = false;
inline bool HotButtons = false;
inline bool HideUnusedForms = false;
inline bool ShowTape = false;

// ---- Colours (0x00BBGGRR, as stored in section Colors) ---------------------
inline int MainBackground = 0;
inline int MainButtonBackground = 0;
inline int MainButtonText = 0;
inline int MainButtonTextHilite = 0;
inline int HintBackground = 0;
inline int TimeText = 0;
inline int TitleText = 0;
inline int ListBackground = 0;
inline int ConversionBackground = 0;
inline int ConversionText = 0;
inline int ConversionEditWindow = 0;
inline int ConversionEditText = 0;
inline int ConversionListBackground = 0;
inline int ConversionListText = 0;
inline int TableBackground = 0;
inline int DataValueBack = 0;
inline int DataBack = 0;
inline int DataText = 0;
inline int PropertiesBack = 0;
inline int PropertiesText = 0;
inline int CustomBackground = 0;
inline int CustomEditBackground = 0;
inline int CustomEditText = 0;
inline int CustomText = 0;
inline int MatDenBack = 0;
inline int MatDenTitleBack = 0;
inline int MatDenTitleText = 0;
inline int MatDenHeaderBack = 0;
inline int MatDenHeaderText = 0;
inline int MatDenUnitLabelText = 0;
inline int MatDenValueText = 0;
inline int GeometryBack = 0;
inline int GeometryNoteText = 0;
inline int ConstantBack = 0;
inline int ConstantNoteText = 0;
inline int ListColor = 0;
inline int CalculatorBack = 0;
inline int DisplayBack = 0;
inline int DisplayText = 0;
inline int CalcTapeBack = 0;
inline int CalcTapeText = 0;
inline int CalcFinancialBack = 0;

// The colour dialog's sixteen custom colours, "ColorA=FFFFFF" ... "ColorP=FFFFFF".
inline std::array<QString, 16> CustomColors;   // CustomColorA .. CustomColorP

// ---- Silenced questions (section DoNotAsk) ---------------------------------
inline bool FontFail = false;
inline bool DoNoRestore = false;
inline bool DoNoMax = false;
inline bool DoNoColor = false;
inline bool DoNoSysInfo = false;

// ---- Shell state shared with other windows ---------------------------------
inline bool CalculatorOpen = false;      // the pop-up calculator is open
inline bool CalculatorCreated = false;   // the pop-up calculator window exists
inline bool CalcFromTray = false;        // the tray menu's "Calculator" is opening it
inline bool HotButtonBusy = false;       // hot-button throttle, cleared every 250 ms

// ---- The colour table ------------------------------------------------------
struct ColorSetting {
    const char *key;   // key in section Colors
    int defaultValue;  // 0x00BBGGRR
    int *variable;
};

// The forty-two colour settings in the order they are written.
const std::array<ColorSetting, 42> &colorSettings();

// A colour setting (0x00BBGGRR) as a QColor.
inline QColor colorFromSetting(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace velmar
