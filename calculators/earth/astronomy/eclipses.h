// Eclipses of the sun (at new moon) and of the moon (at full moon).
#pragma once

#include "calculators/earth/astronomy/astro_time.h"

#include <cstdint>

namespace velmar::moon {

enum TEclipseKind : std::uint8_t {
    ekNone = 0,
    ekPartial = 1,        // partial solar or partial (umbral) lunar eclipse
    ekNoncentral = 2,     // non-central total or annular solar eclipse
    ekCircular = 3,       // annular solar eclipse
    ekCircularTotal = 4,  // annular-total (hybrid) solar eclipse
    ekTotal = 5,          // total solar or total lunar eclipse
    ekHalfShadow = 6,     // penumbral lunar eclipse
};

// Values that decide the kind of an eclipse at one new or full moon.
struct EclipseGeometry {
    long double gamma = 0;  // least distance of the shadow axis from the earth's
                            // centre, in earth radii
    long double u = 0;      // radius of the umbral cone in the fundamental plane
};

TEclipseKind ClassifySolarEclipse(const EclipseGeometry &g);
TEclipseKind ClassifyLunarEclipse(const EclipseGeometry &g);

// Kind of eclipse at the new moon (solar) or full moon (lunar) of the lunation
// that LunarPhaseElements picks for `d`; `d` becomes the instant of that phase
// (of greatest eclipse where there may be one).
TEclipseKind EclipseAtLunation(TDateTime &d, bool solar);
// Kind at the first new or full moon that the 28-day stepping reaches at or
// after `d`; `d` becomes that instant. May be ekNone.
TEclipseKind FollowingEclipse(TDateTime &d, bool solar);

}  // namespace velmar::moon
