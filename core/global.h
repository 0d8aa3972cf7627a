#pragma once
// Shared state of the whole run: the central settings of custom.ini with the
// colours (declared once each, in central_settings.h), the file locations, the
// silenced questions and the values that windows hand to each other (those of
// the unit conversions in conversion_globals.h).
// Everything starts zeroed (0, false, empty) when the process starts; the start-up
// code fills the settings (readCentralSettings) and the file locations.

#include "core/central_settings.h"
#include "core/conversion_globals.h"
#include "core/file_locations.h"

#include <QColor>
#include <QString>

#include <array>

namespace velmar {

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

// The forty-two colour settings (the COLOUR rows of central_settings.h) in the
// order they are written.
const std::array<ColorSetting, 42> &colorSettings();

// A colour setting (0x00BBGGRR) as a QColor.
inline QColor colorFromSetting(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace velmar
