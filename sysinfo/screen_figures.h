#pragma once
// The figures the display probe (live_screen.h) works out of what the X server
// answers: the font resolution of its resources and the refresh rate of a mode.

#include <QByteArray>
#include <QtGlobal>

namespace velmar::sysinfo {

// The font resolution that X resources (the RESOURCE_MANAGER text, "Xft.dpi:
// 120" lines) set, rounded to whole dots per inch; 0 when they set none.
int fontResolutionOfResources(const QByteArray &resources);

// The refresh rate of an X video mode, rounded to whole hertz, as xrandr
// computes it: the pixel clock over the pixels of a frame (a double-scanned mode
// draws every line twice, an interlaced one half the lines a field); 0 when the
// mode gives no clock or no totals.
int modeRefreshRate(quint32 dotClock, int htotal, int vtotal, quint32 modeFlags);

} // namespace velmar::sysinfo
