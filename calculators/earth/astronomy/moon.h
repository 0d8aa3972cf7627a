// The astronomy routines of the lunar data window in one include: time and
// angles, sun and moon positions, phases and seasons, rise and set, eclipses.
// The moon phase picture is in moon_picture.h and the control in moon_widget.h.
#pragma once

#include "astro_time.h"
#include "eclipses.h"
#include "lunar_events.h"
#include "rise_set.h"
#include "sun_moon_position.h"
