// The astronomy routines of the lunar data window in one include: time and
// angles, sun and moon positions, phases and seasons, rise and set, eclipses.
// The moon phase picture is in moon_picture.h and the control in moon_widget.h.
#pragma once

#include "calculators/earth/astronomy/astro_time.h"
#include "calculators/earth/astronomy/eclipses.h"
#include "calculators/earth/astronomy/lunar_events.h"
#include "calculators/earth/astronomy/rise_set.h"
#include "calculators/earth/astronomy/sun_moon_position.h"
