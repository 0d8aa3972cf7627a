#pragma once
// The main window's logic that needs no widgets: the speed-button layout, the
// clock texts, the working folder, long path names, the wait of the start-up,
// the last-conversion report and the table of the thirty-three large buttons.

#include <QDateTime>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>

namespace velmar {

// ---- Speed buttons ----------------------------------------------------------------
struct SpeedButtonLayout {
    QRect exit;       // SpeedButton2
    QRect print;      // SpeedButton3
    QRect setup;      // SpeedButton4
    QRect calculator; // SpeedButton5
    QRect minimize;   // SpeedButton6
    QRect help;       // SpeedButton1
};
// From 500 pixels of window width on the buttons are 28 x 24 at 0, 28, 56, 84;
// below they are 16 x 16 at 0, 16, 32, 48. "Help" stands 8 pixels from the right
// edge and "Minimize application" directly left of it; all at top 0.
SpeedButtonLayout speedButtonLayout(int windowWidth);

// Top of the time label: 24 with the speed buttons shown, 12 without.
inline int timeLabelTop(bool speedButtonsShown)
{
    return speedButtonsShown ? 24 : 12;
}

// ---- Clock ------------------------------------------------------------------------
struct ClockTexts {
    QString time;     // the locale's long time format, without a time-zone name
    QString weekday;  // the weekday's full name
    QString date;     // "mmmm d, yyyy " (month name, day, comma, year, trailing blank)
};
ClockTexts clockTexts(const QDateTime &now, const QLocale &locale = QLocale());

// ---- Files and folders ------------------------------------------------------------
// The working folder: the first candidate that is not empty, with a trailing "/".
// Candidates: the current folder, the program's folder, the folder of argument 0,
// the folder of the settings file.
QString chooseWorkDir(const QStringList &candidates);
// The path with every folder and file name as the file system spells it (matched
// without regard to case when the exact name is absent); a trailing "/" is kept,
// and the root folder stays "/".
QString expandLongPath(const QString &path);

// ---- Start-up wait ------------------------------------------------------------------
// True when more than `ms` milliseconds lie between two readings of a 32-bit
// millisecond tick counter (unsigned arithmetic, so the counter may wrap).
inline bool delayElapsed(std::uint32_t start, std::uint32_t now, std::uint32_t ms)
{
    return static_cast<std::uint32_t>(now - start) > ms;
}
// Milliseconds of a steady clock, as a 32-bit counter that wraps.
std::uint32_t tickCount();
// Waits until more than `ms` milliseconds have passed, handling the application's
// pending events all the while. `tick` and `processEvents` can be replaced (tests).
void DelayWithMessages(std::uint32_t ms, const std::function<std::uint32_t()> &tick = {},
                       const std::function<void()> &processEvents = {});

// ---- Last conversion --------------------------------------------------------------
// The three lines the main window prints or appends: value and unit, "Converts To",
// result and unit.
QStringList lastConversionLines();

// ---- The large buttons --------------------------------------------------------------
enum class ButtonAction { Category, Constants, Custom, Elements, Geometry, Misc1, Misc2, PeriodicTable };
struct LargeButton {
    const char *name;      // objectName, e.g. "LengthButt"
    const char *caption;   // "Length"
    int helpContext;
    ButtonAction action;
    int category;          // category id for Category and Custom, else 0
    const char *hint;      // shown in the status bar
};
// The thirty-three buttons in focus order: down the first column, then the second,
// then the third (eleven each).
std::span<const LargeButton> largeButtons();

} // namespace velmar
