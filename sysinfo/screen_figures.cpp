/*
 * Turns raw X server answers, mode timings and resource text, into whole numbers, keeping no state
 * between calls.
 */
#include "sysinfo/screen_figures.h"

#include <cmath>

namespace velmar::sysinfo {

int modeRefreshRate(quint32 dotClock, int htotal, int vtotal, quint32 modeFlags)
{
    constexpr quint32 Interlace = 0x10, DoubleScan = 0x20;
    double lines = vtotal;
    if (modeFlags & DoubleScan)
        lines *= 2;
    if (modeFlags & Interlace)
        lines /= 2;
    if (dotClock == 0 || htotal <= 0 || lines <= 0)
        return 0;
    // 148500000 over 2200 * 1125 gives 60; lines is a double, so the product can't overflow an
    // int.
    return static_cast<int>(std::lround(dotClock / (htotal * lines)));
}

int fontResolutionOfResources(const QByteArray &resources)
{
    int dpi = 0;
    for (const QByteArray &line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double value = line.mid(colon + 1).trimmed().toDouble(&ok);
        // The last matching line decides, so a bad or out-of-range value after a good one gives 0.
        dpi = ok && value > 0 && value < 10000 ? static_cast<int>(std::lround(value)) : 0;
    }
    return dpi;
}

} // namespace velmar::sysinfo
