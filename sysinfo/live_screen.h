#pragma once
// What the windowing system tells of the screen the program's windows stand on,
// for the display probe (ProbeOptions::screen).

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

// The font resolution that X resources (the RESOURCE_MANAGER text, "Xft.dpi:
// 120" lines) set, rounded to whole dots per inch; 0 when they set none.
int fontResolutionOfResources(const QByteArray &resources);

// The refresh rate of an X video mode, rounded to whole hertz, as xrandr
// computes it: the pixel clock over the pixels of a frame (a double-scanned mode
// draws every line twice, an interlaced one half the lines a field); 0 when the
// mode gives no clock or no totals.
int modeRefreshRate(quint32 dotClock, int htotal, int vtotal, quint32 modeFlags);

} // namespace velmar::sysinfo
