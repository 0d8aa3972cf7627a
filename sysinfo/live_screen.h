#pragma once
// What the windowing system tells of the screen the program's windows stand on,
// for the display probe (ProbeOptions::screen).

#include "sysinfo/screen_figures.h"
#include "sysinfo/system_info.h"

namespace velmar::sysinfo {

// The primary screen's resolution and depth; from the X server, the font
// resolution its resources set (Xft.dpi) and, where its RandR extension gives
// them for the output that screen shows on, the refresh rate of the mode in use
// and the physical size. A figure the server does not give stays 0: Qt's own
// stand-ins (60 Hz, 96 dpi, a size computed from an assumed resolution) are
// never taken. Without a display (the offscreen and minimal platforms) nothing
// is present.
ScreenFacts liveScreenFacts();

} // namespace velmar::sysinfo
