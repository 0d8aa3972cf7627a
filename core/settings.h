#pragma once
// Reading and writing the central settings of custom.ini.

#include "core/file_locations.h"

#include <QString>

#include <limits>
#include <variant>
#include <vector>

namespace velmar {

// How a central setting is read and written (its row in central_settings.h).
enum class SettingUse {
    AtStart,    // read before the splash window, written back with the rest
    Central,    // read with the rest and written back with them
    ReadOnly,   // read with the rest; its own window writes it
};

// One central setting: where it stands in custom.ini, its variable (whose type
// is the setting's: bool, integer or string) and its default.
struct CentralSetting {
    const char *name;   // the variable's name
    QString section;
    QString key;
    std::variant<bool *, int *, QString *> variable;
    std::variant<bool, int, QString> defaultValue;
    SettingUse use;
    // An integer read outside these is brought within them.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

// Every central setting, made from the list of central_settings.h, in the order
// they are read at start and written back; the sixteen custom colours one by one.
const std::vector<CentralSetting> &centralSettings();

// Reads SplashStat and MinimizeOnStart (the first two settings, read before the
// splash window), then the rest, from IniFileName, with their defaults. The
// first removes the program's own temporary files that interrupted writes left
// in the folders of the user's files (removeInterruptedWrites).
void readStartSettings();
void readRemainingSettings();
inline void readCentralSettings()
{
    readStartSettings();
    readRemainingSettings();
}

// Writes every central setting back, in the order they are read, in one write
// of the file. Throws IniWriteError when it is refused: then none is written.
void writeCentralSettings();

// What the main window writes when it closes, in this order: its own geometry
// ([Location] ClassListMainTop, Left, Height, Width, ClassListmainMax, from the
// "ClassListMain" geometry variables), then [Speed Buttons] State, [Location]
// CenterAll, [Hints] HintOn, [NumberLock] NumLock, [AnimatedIcon] AnimateIcon and
// WhichAnimation, [RemovedIcon] RemoveIcon, [Splash] SplashStat, [PersCalc]
// PersistentCalculator, [HideUnusedForms] HideUnusedForms, [Decimal] Decimal
// Places, [Separator] Thousands, [DateTime] ShowDT, [HotButton] HotButtons,
// [DeleteFile] DeleteTxt, [MinimizeOnStart] MinimizeOnStart. Colours are not
// written here. One write of the file; throws IniWriteError when it is refused
// (then none is written).
void writeClosingSettings();

// Writes the forty-two colours and the sixteen custom colours to section Colors,
// in one write of the file.
void saveColors();

} // namespace velmar
