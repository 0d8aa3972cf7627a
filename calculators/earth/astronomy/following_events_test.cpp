/*
 * Compares FollowingRiseTransitSet with tables of known events, then probes single cases with
 * hand-picked expectations. Each table becomes a MonthCase through Span, and CheckSpan splits it
 * by kind, builds a list of starting moments, and looks up in the table which event should come
 * next from each. At, Pick and Text carry rows, results and messages between the table form and
 * the TDateTime form. Times are in days throughout, so tolerances are fractions of a day.
 * CheckSpan relies on the rows of each table being in ascending time order.
 */
#include "calculators/earth/astronomy/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The first rise, transit and set after a moment, checked against every event
// of a month at high latitudes.
//
// The reference events come from PyEphem (python3-ephem 4.1.4): an observer
// with pressure 0 (no refraction), horizon -0:34, elevation 0; a rise or set
// is the upper limb on that horizon (topocentric), found by scanning the
// altitude each minute and halving each crossing to a second, and agreeing
// within 0.1 s with PyEphem's next_rising and next_setting wherever it gives
// one (it refuses while the body stays up or down). Transits are PyEphem's
// next_transit. Times are UT, rounded to the second.

using namespace velmar::moon;

namespace {

// One row of a table. Rows of the three kinds are interleaved in time order and carry their own
// date, because an event can skip a day: the moon's transits at Reykjavik go from 26 July 23:30:53
// to 28 July 00:21:40, leaving none on the 27th. CheckSpan takes the first row not before a moment
// as the next event, so a row out of order would give a wrong expectation.
struct Reference {
    char kind;   // 'R' rise, 'T' transit, 'S' set
    int year, month, day, hour, minute, second;
};

// Moon at Reykjavik, 64 08 N 21 56 W, July 2026: two sets on 15 July, and
// three days up and five days down without a rise or set.
const Reference ReykjavikMoonJuly2026[] = {
    {'R', 2026, 7, 1, 1, 25, 42},
    {'T', 2026, 7, 1, 2, 25, 58},
    {'S', 2026, 7, 1, 3, 35, 41},
    {'R', 2026, 7, 2, 0, 55, 23},
    {'T', 2026, 7, 2, 3, 14, 4},
    {'S', 2026, 7, 2, 5, 45, 53},
    {'R', 2026, 7, 3, 0, 40, 43},
    {'T', 2026, 7, 3, 3, 59, 57},
    {'S', 2026, 7, 3, 7, 35, 31},
    {'R', 2026, 7, 4, 0, 30, 1},
    {'T', 2026, 7, 4, 4, 43, 56},
    {'S', 2026, 7, 4, 9, 17, 14},
    {'R', 2026, 7, 5, 0, 20, 54},
    {'T', 2026, 7, 5, 5, 26, 46},
    {'S', 2026, 7, 5, 10, 55, 20},
    {'R', 2026, 7, 6, 0, 12, 26},
    {'T', 2026, 7, 6, 6, 9, 32},
    {'S', 2026, 7, 6, 12, 33, 22},
    {'R', 2026, 7, 7, 0, 4, 3},
    {'T', 2026, 7, 7, 6, 53, 30},
    {'S', 2026, 7, 7, 14, 15, 6},
    {'R', 2026, 7, 7, 23, 55, 12},
    {'T', 2026, 7, 8, 7, 40, 4},
    {'S', 2026, 7, 8, 16, 4, 56},
    {'R', 2026, 7, 8, 23, 44, 57},
    {'T', 2026, 7, 9, 8, 30, 44},
    {'S', 2026, 7, 9, 18, 8, 41},
    {'R', 2026, 7, 9, 23, 31, 0},
    {'T', 2026, 7, 10, 9, 26, 44},
    {'S', 2026, 7, 10, 20, 41, 26},
    {'R', 2026, 7, 10, 23, 0, 45},
    {'T', 2026, 7, 11, 10, 28, 23},
    {'T', 2026, 7, 12, 11, 34, 21},
    {'T', 2026, 7, 13, 12, 41, 28},
    {'S', 2026, 7, 14, 0, 56, 49},
    {'R', 2026, 7, 14, 1, 41, 55},
    {'T', 2026, 7, 14, 13, 46, 1},
    {'S', 2026, 7, 15, 0, 1, 35},
    {'R', 2026, 7, 15, 4, 47, 19},
    {'T', 2026, 7, 15, 14, 45, 33},
    {'S', 2026, 7, 15, 23, 45, 33},
    {'R', 2026, 7, 16, 7, 0, 49},
    {'T', 2026, 7, 16, 15, 39, 31},
    {'S', 2026, 7, 16, 23, 34, 35},
    {'R', 2026, 7, 17, 8, 57, 40},
    {'T', 2026, 7, 17, 16, 28, 46},
    {'S', 2026, 7, 17, 23, 25, 23},
    {'R', 2026, 7, 18, 10, 44, 21},
    {'T', 2026, 7, 18, 17, 14, 38},
    {'S', 2026, 7, 18, 23, 16, 49},
    {'R', 2026, 7, 19, 12, 25, 31},
    {'T', 2026, 7, 19, 17, 58, 36},
    {'S', 2026, 7, 19, 23, 8, 14},
    {'R', 2026, 7, 20, 14, 5, 11},
    {'T', 2026, 7, 20, 18, 42, 0},
    {'S', 2026, 7, 20, 22, 59, 3},
    {'R', 2026, 7, 21, 15, 47, 7},
    {'T', 2026, 7, 21, 19, 25, 59},
    {'S', 2026, 7, 21, 22, 48, 19},
    {'R', 2026, 7, 22, 17, 35, 48},
    {'T', 2026, 7, 22, 20, 11, 27},
    {'S', 2026, 7, 22, 22, 33, 48},
    {'R', 2026, 7, 23, 19, 42, 57},
    {'T', 2026, 7, 23, 20, 58, 54},
    {'S', 2026, 7, 23, 22, 5, 9},
    {'T', 2026, 7, 24, 21, 48, 24},
    {'T', 2026, 7, 25, 22, 39, 24},
    {'T', 2026, 7, 26, 23, 30, 53},
    {'T', 2026, 7, 28, 0, 21, 40},
    {'R', 2026, 7, 28, 23, 14, 43},
    {'T', 2026, 7, 29, 1, 10, 46},
    {'S', 2026, 7, 29, 3, 18, 59},
    {'R', 2026, 7, 29, 22, 56, 56},
    {'T', 2026, 7, 30, 1, 57, 44},
    {'S', 2026, 7, 30, 5, 14, 7},
    {'R', 2026, 7, 30, 22, 45, 4},
    {'T', 2026, 7, 31, 2, 42, 40},
    {'S', 2026, 7, 31, 6, 58, 56},
    {'R', 2026, 7, 31, 22, 35, 23},
};

// Moon at 70 00 N 25 00 E, December 2026.
const Reference North70MoonDecember2026[] = {
    {'T', 2026, 12, 1, 4, 16, 36},
    {'S', 2026, 12, 1, 11, 30, 38},
    {'R', 2026, 12, 1, 22, 20, 31},
    {'T', 2026, 12, 2, 5, 1, 51},
    {'S', 2026, 12, 2, 11, 6, 3},
    {'R', 2026, 12, 3, 0, 19, 34},
    {'T', 2026, 12, 3, 5, 45, 36},
    {'S', 2026, 12, 3, 10, 41, 34},
    {'R', 2026, 12, 4, 2, 20, 11},
    {'T', 2026, 12, 4, 6, 29, 12},
    {'S', 2026, 12, 4, 10, 13, 16},
    {'R', 2026, 12, 5, 4, 34, 43},
    {'T', 2026, 12, 5, 7, 13, 45},
    {'S', 2026, 12, 5, 9, 32, 6},
    {'T', 2026, 12, 6, 8, 0, 1},
    {'T', 2026, 12, 7, 8, 48, 24},
    {'T', 2026, 12, 8, 9, 38, 41},
    {'T', 2026, 12, 9, 10, 30, 5},
    {'T', 2026, 12, 10, 11, 21, 23},
    {'T', 2026, 12, 11, 12, 11, 22},
    {'T', 2026, 12, 12, 12, 59, 11},
    {'R', 2026, 12, 13, 12, 21, 56},
    {'T', 2026, 12, 13, 13, 44, 35},
    {'S', 2026, 12, 13, 15, 25, 10},
    {'R', 2026, 12, 14, 11, 24, 16},
    {'T', 2026, 12, 14, 14, 27, 52},
    {'S', 2026, 12, 14, 17, 53, 11},
    {'R', 2026, 12, 15, 10, 52, 29},
    {'T', 2026, 12, 15, 15, 9, 45},
    {'S', 2026, 12, 15, 19, 52, 54},
    {'R', 2026, 12, 16, 10, 27, 25},
    {'T', 2026, 12, 16, 15, 51, 14},
    {'S', 2026, 12, 16, 21, 46, 15},
    {'R', 2026, 12, 17, 10, 4, 8},
    {'T', 2026, 12, 17, 16, 33, 30},
    {'S', 2026, 12, 17, 23, 41, 50},
    {'R', 2026, 12, 18, 9, 39, 26},
    {'T', 2026, 12, 18, 17, 17, 57},
    {'S', 2026, 12, 19, 1, 48, 35},
    {'R', 2026, 12, 19, 9, 8, 31},
    {'T', 2026, 12, 19, 18, 6, 2},
    {'S', 2026, 12, 20, 4, 27, 50},
    {'R', 2026, 12, 20, 8, 14, 1},
    {'T', 2026, 12, 20, 18, 59, 12},
    {'T', 2026, 12, 21, 19, 58, 21},
    {'T', 2026, 12, 22, 21, 3, 1},
    {'T', 2026, 12, 23, 22, 10, 44},
    {'T', 2026, 12, 24, 23, 17, 40},
    {'T', 2026, 12, 26, 0, 20, 27},
    {'S', 2026, 12, 26, 11, 28, 53},
    {'R', 2026, 12, 26, 14, 33, 16},
    {'T', 2026, 12, 27, 1, 17, 38},
    {'S', 2026, 12, 27, 10, 23, 34},
    {'R', 2026, 12, 27, 17, 32, 7},
    {'T', 2026, 12, 28, 2, 9, 34},
    {'S', 2026, 12, 28, 9, 50, 16},
    {'R', 2026, 12, 28, 19, 49, 16},
    {'T', 2026, 12, 29, 2, 57, 30},
    {'S', 2026, 12, 29, 9, 24, 11},
    {'R', 2026, 12, 29, 21, 53, 36},
    {'T', 2026, 12, 30, 3, 42, 57},
    {'S', 2026, 12, 30, 8, 59, 34},
    {'R', 2026, 12, 30, 23, 55, 29},
    {'T', 2026, 12, 31, 4, 27, 21},
    {'S', 2026, 12, 31, 8, 32, 32},
};

// Moon at 60 00 S 45 00 W, March 2027.
const Reference South60MoonMarch2027[] = {
    {'T', 2027, 3, 1, 9, 55, 48},
    {'S', 2027, 3, 1, 20, 34, 38},
    {'R', 2027, 3, 2, 0, 10, 28},
    {'T', 2027, 3, 2, 10, 46, 55},
    {'S', 2027, 3, 2, 21, 1, 49},
    {'R', 2027, 3, 3, 1, 28, 3},
    {'T', 2027, 3, 3, 11, 36, 30},
    {'S', 2027, 3, 3, 21, 14, 22},
    {'R', 2027, 3, 4, 2, 56, 3},
    {'T', 2027, 3, 4, 12, 24, 1},
    {'S', 2027, 3, 4, 21, 20, 19},
    {'R', 2027, 3, 5, 4, 25, 48},
    {'T', 2027, 3, 5, 13, 9, 21},
    {'S', 2027, 3, 5, 21, 23, 9},
    {'R', 2027, 3, 6, 5, 54, 11},
    {'T', 2027, 3, 6, 13, 52, 49},
    {'S', 2027, 3, 6, 21, 24, 26},
    {'R', 2027, 3, 7, 7, 20, 50},
    {'T', 2027, 3, 7, 14, 35, 4},
    {'S', 2027, 3, 7, 21, 24, 57},
    {'R', 2027, 3, 8, 8, 46, 45},
    {'T', 2027, 3, 8, 15, 16, 57},
    {'S', 2027, 3, 8, 21, 25, 8},
    {'R', 2027, 3, 9, 10, 13, 34},
    {'T', 2027, 3, 9, 15, 59, 25},
    {'S', 2027, 3, 9, 21, 25, 24},
    {'R', 2027, 3, 10, 11, 43, 10},
    {'T', 2027, 3, 10, 16, 43, 35},
    {'S', 2027, 3, 10, 21, 26, 8},
    {'R', 2027, 3, 11, 13, 17, 26},
    {'T', 2027, 3, 11, 17, 30, 31},
    {'S', 2027, 3, 11, 21, 27, 58},
    {'R', 2027, 3, 12, 14, 57, 26},
    {'T', 2027, 3, 12, 18, 21, 13},
    {'S', 2027, 3, 12, 21, 32, 8},
    {'R', 2027, 3, 13, 16, 41, 41},
    {'T', 2027, 3, 13, 19, 16, 12},
    {'S', 2027, 3, 13, 21, 41, 38},
    {'R', 2027, 3, 14, 18, 21, 21},
    {'T', 2027, 3, 14, 20, 15, 10},
    {'S', 2027, 3, 14, 22, 4, 51},
    {'R', 2027, 3, 15, 19, 34, 38},
    {'T', 2027, 3, 15, 21, 16, 41},
    {'S', 2027, 3, 15, 23, 0, 24},
    {'R', 2027, 3, 16, 20, 10, 0},
    {'T', 2027, 3, 16, 22, 18, 28},
    {'S', 2027, 3, 17, 0, 34, 22},
    {'R', 2027, 3, 17, 20, 24, 20},
    {'T', 2027, 3, 17, 23, 18, 16},
    {'S', 2027, 3, 18, 2, 24, 36},
    {'R', 2027, 3, 18, 20, 30, 34},
    {'T', 2027, 3, 19, 0, 14, 44},
    {'S', 2027, 3, 19, 4, 15, 14},
    {'R', 2027, 3, 19, 20, 33, 30},
    {'T', 2027, 3, 20, 1, 7, 42},
    {'S', 2027, 3, 20, 6, 1, 21},
    {'R', 2027, 3, 20, 20, 34, 58},
    {'T', 2027, 3, 21, 1, 57, 49},
    {'S', 2027, 3, 21, 7, 42, 51},
    {'R', 2027, 3, 21, 20, 35, 52},
    {'T', 2027, 3, 22, 2, 46, 9},
    {'S', 2027, 3, 22, 9, 21, 22},
    {'R', 2027, 3, 22, 20, 36, 45},
    {'T', 2027, 3, 23, 3, 33, 51},
    {'S', 2027, 3, 23, 10, 58, 50},
    {'R', 2027, 3, 23, 20, 38, 8},
    {'T', 2027, 3, 24, 4, 21, 57},
    {'S', 2027, 3, 24, 12, 36, 39},
    {'R', 2027, 3, 24, 20, 40, 44},
    {'T', 2027, 3, 25, 5, 11, 12},
    {'S', 2027, 3, 25, 14, 14, 59},
    {'R', 2027, 3, 25, 20, 45, 48},
    {'T', 2027, 3, 26, 6, 1, 56},
    {'S', 2027, 3, 26, 15, 51, 30},
    {'R', 2027, 3, 26, 20, 56, 1},
    {'T', 2027, 3, 27, 6, 53, 56},
    {'S', 2027, 3, 27, 17, 19, 8},
    {'R', 2027, 3, 27, 21, 17, 24},
    {'T', 2027, 3, 28, 7, 46, 30},
    {'S', 2027, 3, 28, 18, 25, 9},
    {'R', 2027, 3, 28, 22, 0, 36},
    {'T', 2027, 3, 29, 8, 38, 34},
    {'S', 2027, 3, 29, 19, 2, 37},
    {'R', 2027, 3, 29, 23, 10, 1},
    {'T', 2027, 3, 30, 9, 29, 6},
    {'S', 2027, 3, 30, 19, 20, 31},
    {'R', 2027, 3, 31, 0, 34, 41},
    {'T', 2027, 3, 31, 10, 17, 28},
    {'S', 2027, 3, 31, 19, 29, 4},
};

// Sun at Tromso, 69 39 N 18 57 E, 15 November 2026 to 31 January 2027: the
// polar night from late November to mid January.
const Reference TromsoSunWinter2026[] = {
    {'R', 2026, 11, 15, 8, 25, 33},
    {'T', 2026, 11, 15, 10, 28, 47},
    {'S', 2026, 11, 15, 12, 31, 1},
    {'R', 2026, 11, 16, 8, 31, 45},
    {'T', 2026, 11, 16, 10, 28, 58},
    {'S', 2026, 11, 16, 12, 25, 11},
    {'R', 2026, 11, 17, 8, 38, 8},
    {'T', 2026, 11, 17, 10, 29, 9},
    {'S', 2026, 11, 17, 12, 19, 12},
    {'R', 2026, 11, 18, 8, 44, 45},
    {'T', 2026, 11, 18, 10, 29, 21},
    {'S', 2026, 11, 18, 12, 13, 1},
    {'R', 2026, 11, 19, 8, 51, 36},
    {'T', 2026, 11, 19, 10, 29, 34},
    {'S', 2026, 11, 19, 12, 6, 37},
    {'R', 2026, 11, 20, 8, 58, 46},
    {'T', 2026, 11, 20, 10, 29, 48},
    {'S', 2026, 11, 20, 11, 59, 57},
    {'R', 2026, 11, 21, 9, 6, 18},
    {'T', 2026, 11, 21, 10, 30, 3},
    {'S', 2026, 11, 21, 11, 52, 56},
    {'R', 2026, 11, 22, 9, 14, 18},
    {'T', 2026, 11, 22, 10, 30, 18},
    {'S', 2026, 11, 22, 11, 45, 28},
    {'R', 2026, 11, 23, 9, 22, 56},
    {'T', 2026, 11, 23, 10, 30, 34},
    {'S', 2026, 11, 23, 11, 37, 24},
    {'R', 2026, 11, 24, 9, 32, 28},
    {'T', 2026, 11, 24, 10, 30, 51},
    {'S', 2026, 11, 24, 11, 28, 27},
    {'R', 2026, 11, 25, 9, 43, 24},
    {'T', 2026, 11, 25, 10, 31, 9},
    {'S', 2026, 11, 25, 11, 18, 9},
    {'R', 2026, 11, 26, 9, 57, 0},
    {'T', 2026, 11, 26, 10, 31, 28},
    {'S', 2026, 11, 26, 11, 5, 12},
    {'R', 2026, 11, 27, 10, 20, 31},
    {'T', 2026, 11, 27, 10, 31, 47},
    {'S', 2026, 11, 27, 10, 42, 20},
    {'T', 2026, 11, 28, 10, 32, 7},
    {'T', 2026, 11, 29, 10, 32, 28},
    {'T', 2026, 11, 30, 10, 32, 49},
    {'T', 2026, 12, 1, 10, 33, 11},
    {'T', 2026, 12, 2, 10, 33, 34},
    {'T', 2026, 12, 3, 10, 33, 57},
    {'T', 2026, 12, 4, 10, 34, 21},
    {'T', 2026, 12, 5, 10, 34, 46},
    {'T', 2026, 12, 6, 10, 35, 11},
    {'T', 2026, 12, 7, 10, 35, 37},
    {'T', 2026, 12, 8, 10, 36, 3},
    {'T', 2026, 12, 9, 10, 36, 30},
    {'T', 2026, 12, 10, 10, 36, 57},
    {'T', 2026, 12, 11, 10, 37, 24},
    {'T', 2026, 12, 12, 10, 37, 52},
    {'T', 2026, 12, 13, 10, 38, 20},
    {'T', 2026, 12, 14, 10, 38, 49},
    {'T', 2026, 12, 15, 10, 39, 18},
    {'T', 2026, 12, 16, 10, 39, 47},
    {'T', 2026, 12, 17, 10, 40, 16},
    {'T', 2026, 12, 18, 10, 40, 45},
    {'T', 2026, 12, 19, 10, 41, 15},
    {'T', 2026, 12, 20, 10, 41, 45},
    {'T', 2026, 12, 21, 10, 42, 14},
    {'T', 2026, 12, 22, 10, 42, 44},
    {'T', 2026, 12, 23, 10, 43, 14},
    {'T', 2026, 12, 24, 10, 43, 44},
    {'T', 2026, 12, 25, 10, 44, 13},
    {'T', 2026, 12, 26, 10, 44, 43},
    {'T', 2026, 12, 27, 10, 45, 12},
    {'T', 2026, 12, 28, 10, 45, 42},
    {'T', 2026, 12, 29, 10, 46, 11},
    {'T', 2026, 12, 30, 10, 46, 40},
    {'T', 2026, 12, 31, 10, 47, 9},
    {'T', 2027, 1, 1, 10, 47, 37},
    {'T', 2027, 1, 2, 10, 48, 5},
    {'T', 2027, 1, 3, 10, 48, 33},
    {'T', 2027, 1, 4, 10, 49, 1},
    {'T', 2027, 1, 5, 10, 49, 28},
    {'T', 2027, 1, 6, 10, 49, 54},
    {'T', 2027, 1, 7, 10, 50, 21},
    {'T', 2027, 1, 8, 10, 50, 46},
    {'T', 2027, 1, 9, 10, 51, 12},
    {'T', 2027, 1, 10, 10, 51, 36},
    {'T', 2027, 1, 11, 10, 52, 0},
    {'T', 2027, 1, 12, 10, 52, 24},
    {'T', 2027, 1, 13, 10, 52, 47},
    {'T', 2027, 1, 14, 10, 53, 9},
    {'R', 2027, 1, 15, 10, 34, 41},
    {'T', 2027, 1, 15, 10, 53, 30},
    {'S', 2027, 1, 15, 11, 13, 4},
    {'R', 2027, 1, 16, 10, 16, 26},
    {'T', 2027, 1, 16, 10, 53, 51},
    {'S', 2027, 1, 16, 11, 32, 2},
    {'R', 2027, 1, 17, 10, 4, 18},
    {'T', 2027, 1, 17, 10, 54, 11},
    {'S', 2027, 1, 17, 11, 44, 51},
    {'R', 2027, 1, 18, 9, 54, 23},
    {'T', 2027, 1, 18, 10, 54, 31},
    {'S', 2027, 1, 18, 11, 55, 27},
    {'R', 2027, 1, 19, 9, 45, 40},
    {'T', 2027, 1, 19, 10, 54, 50},
    {'S', 2027, 1, 19, 12, 4, 49},
    {'R', 2027, 1, 20, 9, 37, 45},
    {'T', 2027, 1, 20, 10, 55, 7},
    {'S', 2027, 1, 20, 12, 13, 21},
    {'R', 2027, 1, 21, 9, 30, 24},
    {'T', 2027, 1, 21, 10, 55, 25},
    {'S', 2027, 1, 21, 12, 21, 18},
    {'R', 2027, 1, 22, 9, 23, 28},
    {'T', 2027, 1, 22, 10, 55, 41},
    {'S', 2027, 1, 22, 12, 28, 48},
    {'R', 2027, 1, 23, 9, 16, 52},
    {'T', 2027, 1, 23, 10, 55, 57},
    {'S', 2027, 1, 23, 12, 35, 58},
    {'R', 2027, 1, 24, 9, 10, 31},
    {'T', 2027, 1, 24, 10, 56, 12},
    {'S', 2027, 1, 24, 12, 42, 50},
    {'R', 2027, 1, 25, 9, 4, 23},
    {'T', 2027, 1, 25, 10, 56, 26},
    {'S', 2027, 1, 25, 12, 49, 27},
    {'R', 2027, 1, 26, 8, 58, 26},
    {'T', 2027, 1, 26, 10, 56, 39},
    {'S', 2027, 1, 26, 12, 55, 52},
    {'R', 2027, 1, 27, 8, 52, 39},
    {'T', 2027, 1, 27, 10, 56, 52},
    {'S', 2027, 1, 27, 13, 2, 6},
    {'R', 2027, 1, 28, 8, 46, 59},
    {'T', 2027, 1, 28, 10, 57, 3},
    {'S', 2027, 1, 28, 13, 8, 11},
    {'R', 2027, 1, 29, 8, 41, 25},
    {'T', 2027, 1, 29, 10, 57, 14},
    {'S', 2027, 1, 29, 13, 14, 8},
    {'R', 2027, 1, 30, 8, 35, 58},
    {'T', 2027, 1, 30, 10, 57, 24},
    {'S', 2027, 1, 30, 13, 19, 57},
};

// One minute as a fraction of a day, the unit of TDateTime differences.
constexpr double Minute = 1.0 / 1440;
// How far ahead each search may look, in days. It has to exceed the longest gap between two events
// of one kind in the tables, which is the polar night at Tromso: from the rise of 27 November to
// that of 15 January is a little over 49 days. With a shorter limit, starts early in that gap
// would yield no rise and fail the test.
constexpr int SearchDays = 60;

// Turns a row into a TDateTime, in UT like the table, so that it can be compared directly with the
// results.
TDateTime At(const Reference &r)
{
    return EncodeDateTime(r.year, r.month, r.day, r.hour, r.minute, r.second);
}

// Selects the result that matches a row's kind. Anything other than 'R' or 'S' falls through to
// the transit, so a mistyped letter would not be noticed here. The optional is passed on as it is,
// and an empty one means that no such event was found.
std::optional<TDateTime> Pick(const FollowingEvents &e, char kind)
{
    return kind == 'R' ? e.rise : kind == 'S' ? e.set : e.transit;
}

// Formats a moment for failure messages as a day number and a time of day, for example 1.5 as day
// 1 12:00:00. It expects moments from day 0 onwards, since the remainders of a negative count
// would be negative too.
std::string Text(TDateTime t)
{
    // Rounding to whole seconds comes before the split into fields, so that a moment just short of
    // midnight carries over into the next day instead of showing 60 seconds.
    const long long seconds = std::llround(t * 86400);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "day %lld %02lld:%02lld:%02lld", seconds / 86400, seconds / 3600 % 24,
                  seconds / 60 % 60, seconds % 60);
    return buffer;
}

// A table together with the place, body and time span it describes. The name and the rows are only
// pointed to, so they must outlive the case; string literals and the constant arrays above do.
struct MonthCase {
    const char *name;
    Body body;
    long double latitude, longitude;   // north and west positive
    // A half-open range: end points one past the last row.
    const Reference *begin, *end;
    // Both are midnights, and to is the first moment that is no longer covered. For July 2026 it
    // is 1 August 00:00.
    TDateTime from, to;                // the span the references cover
    // In days. It is the largest accepted difference from a reference, and it also sets how far
    // past an event the next search starts.
    double tolerance;
};

// From the start of the span, from just after each event (a minute past the
// tolerance, so as not to find the same event again) and from halfway
// between two events, the next event of each kind is the reference's next
// one, and after the last one nothing comes before the span ends: none is
// missed, none is late.
void CheckSpan(const MonthCase &c)
{
    // Each kind has its own expectations and its own starts. A call returns all three events, but
    // only the one of the current kind is checked; the other two get their turn in the other
    // passes.
    for (const char kind : {'R', 'T', 'S'}) {
        std::vector<TDateTime> expected;
        for (const Reference *r = c.begin; r != c.end; ++r)
            if (r->kind == kind)
                expected.push_back(At(*r));
        // Without this an empty list would skip most checks and the case could pass having proved
        // little. A failed ASSERT returns from CheckSpan only, so the caller's loop still goes on
        // to the remaining cases.
        ASSERT_FALSE(expected.empty()) << c.name << ' ' << kind;
        // The first start is the beginning of the span, which tests the first event of each kind.
        std::vector<TDateTime> starts{c.from};
        for (size_t i = 0; i < expected.size(); ++i) {
            // With the tolerance of two minutes this is three minutes after the event. A computed
            // instant may lie up to two minutes late and still be correct, so an earlier start
            // could find the same event again. After the Reykjavik moonset of 15 July at 00:01:35
            // the search starts at 00:04:35 and must return 23:45:33 of the same day.
            starts.push_back(expected[i] + c.tolerance + Minute);
            // The last event has no successor and so no midpoint. Midpoints matter most in the
            // long gaps: between the Tromso sunrises of 27 November and 15 January the start falls
            // on 21 December, deep in the polar night, and the search has to cross the remaining
            // 24 days.
            if (i + 1 < expected.size())
                starts.push_back((expected[i] + expected[i + 1]) / 2);
        }
        for (const TDateTime after : starts) {
            // Latitude and longitude go in with the signs of MonthCase, north and west positive.
            // Swapping the two or flipping a sign still compiles.
            const std::optional<TDateTime> got =
                Pick(FollowingRiseTransitSet(c.body, after, c.latitude, c.longitude, SearchDays), kind);
            // Finds the expected answer by a plain scan for the first row that is not before the
            // start. The strict comparison makes an event exactly at the start count as the next
            // one, which is the same rule as the last test checks on the function.
            size_t next = 0;
            while (next < expected.size() && expected[next] < after)
                ++next;
            // Reached from the start after the last event of this kind. The table cannot say what
            // comes next, only that nothing more belongs inside the span.
            if (next == expected.size()) {
                // Either outcome is accepted: no event within SearchDays, or one beyond the span.
                // The tolerance is subtracted because an event due just after the end may be
                // computed slightly early. For Reykjavik, whose last moonset in the table is on 31
                // July at 06:58:56, a further set found before 23:58 that day would be a failure.
                if (got) {
                    EXPECT_GT(*got, c.to - c.tolerance) << c.name << ' ' << kind << " after " << Text(after);
                }
                continue;
            }
            // Has to be an ASSERT, since the next check dereferences the optional.
            ASSERT_TRUE(got) << c.name << ' ' << kind << " after " << Text(after);
            // An EXPECT, so that one late or early event does not hide the others. A skipped event
            // shows up as a difference of about a day or more, far above the two minutes allowed.
            EXPECT_NEAR(*got, expected[next], c.tolerance)
                << c.name << ' ' << kind << " after " << Text(after) << ": " << Text(*got) << " instead of "
                << Text(expected[next]);
        }
    }
}

// Deduces the number of rows from the array, so rows can be added to or removed from a table
// without updating a count. Passing a pointer instead of the array would not compile.
template <size_t N>
MonthCase Span(const char *name, Body body, long double latitude, long double longitude,
               const Reference (&refs)[N], TDateTime from, TDateTime to)
{
    // The values are matched to the members of MonthCase by position, so the order here must
    // follow the declaration there. Each case gets the same tolerance of two minutes.
    return {name, body, latitude, longitude, refs, refs + N, from, to, 2 * Minute};
}

} // namespace

TEST(FollowingRiseTransitSet, MonthsAtHighLatitudesMatchAnIndependentEphemeris)
{
    // Coordinates are degrees plus minutes divided by 60. The L suffix matters: 8 / 60 in integers
    // would be 0. For an eastern longitude the minus has to cover the whole sum, since -(18 + 57 /
    // 60.0L) is -18.95, while -18 + 57 / 60.0L would be -17.05. The cases cover both hemispheres,
    // both signs of longitude and both bodies.
    const MonthCase cases[] = {
        Span("Reykjavik moon", Body::Moon, 64 + 8 / 60.0L, 21 + 56 / 60.0L, ReykjavikMoonJuly2026,
             EncodeDateTime(2026, 7, 1), EncodeDateTime(2026, 8, 1)),
        Span("70 N moon", Body::Moon, 70, -25, North70MoonDecember2026, EncodeDateTime(2026, 12, 1),
             EncodeDateTime(2027, 1, 1)),
        Span("60 S moon", Body::Moon, -60, 45, South60MoonMarch2027, EncodeDateTime(2027, 3, 1),
             EncodeDateTime(2027, 4, 1)),
        Span("Tromso sun", Body::Sun, 69 + 39 / 60.0L, -(18 + 57 / 60.0L), TromsoSunWinter2026,
             EncodeDateTime(2026, 11, 15), EncodeDateTime(2027, 1, 31)),
    };
    // The cases are independent of each other, and messages carry the name to tell them apart.
    for (const MonthCase &c : cases)
        CheckSpan(c);
}

TEST(FollowingRiseTransitSet, SecondSetOfTheMoonInOneDay)
{
    // Reykjavik, 2026-07-15 01:30 UT: the moon set at 00:01 and sets again at
    // 23:45 (PyEphem next_setting 23:45:33), before its set of 16 July.
    const FollowingEvents e = FollowingRiseTransitSet(Body::Moon, EncodeDateTime(2026, 7, 15, 1, 30),
                                                      64 + 8 / 60.0L, 21 + 56 / 60.0L, SearchDays);
    // Checks all three before any is dereferenced below.
    ASSERT_TRUE(e.set && e.rise && e.transit);
    // A search that allowed only one set per calendar day would pass over this one and return 16
    // July 23:34:35, nearly a day off. The tolerance is one minute here, half of that used for the
    // tables.
    EXPECT_NEAR(*e.set, EncodeDateTime(2026, 7, 15, 23, 45, 33), Minute);
    // The rise and the transit lie between the two sets, so all three answers belong to the same
    // date although the search began after the first set.
    EXPECT_NEAR(*e.rise, EncodeDateTime(2026, 7, 15, 4, 47, 19), Minute);
    EXPECT_NEAR(*e.transit, EncodeDateTime(2026, 7, 15, 14, 45, 33), Minute);
}

TEST(FollowingRiseTransitSet, NothingWithinTheSpanIsLeftEmpty)
{
    // 80 N in June: the sun neither sets nor rises for weeks, yet culminates
    // every day. A moment exactly at an event finds that event.
    const FollowingEvents june =
        FollowingRiseTransitSet(Body::Sun, EncodeDateTime(2026, 6, 10), 80, 0, 10);
    // At this latitude the sun in June stays about 13 degrees above the horizon even at its
    // lowest: a declination near 23 degrees less the 10 degrees between the place and the pole.
    // Ten days therefore contain neither event, and the results must be empty rather than hold
    // some default date.
    EXPECT_FALSE(june.rise);
    EXPECT_FALSE(june.set);
    // The transit does not depend on the horizon, so it must be found even while the other two are
    // empty.
    ASSERT_TRUE(june.transit);
    // On longitude 0 the sun culminates close to 12:00 UT, and in early June the equation of time
    // is only about a minute. Five minutes leave room for it.
    EXPECT_NEAR(*june.transit, EncodeDateTime(2026, 6, 10, 12, 0), 5 * Minute);
    // Feeds the result back in as the start. If the function looked strictly after the moment, it
    // would return the transit of the next day, and the check below would be off by about one day
    // instead of under one second.
    const FollowingEvents again = FollowingRiseTransitSet(Body::Sun, *june.transit, 80, 0, 10);
    ASSERT_TRUE(again.transit);
    EXPECT_NEAR(*again.transit, *june.transit, 1.0 / 86400);

    // The sun at the pole: the next set is the September equinox's.
    const FollowingEvents pole = FollowingRiseTransitSet(Body::Sun, EncodeDateTime(2026, 6, 10), 90, 0, 200);
    // The set is about 107 days after the start, which is why this call searches 200 days and not
    // SearchDays.
    ASSERT_TRUE(pole.set);
    // The set comes about two days after the equinox of 23 September, because the upper limb has
    // to sink to the lowered horizon, with the centre some 50 minutes of arc below the true one,
    // while the declination falls by roughly 0.4 degrees a day. The tolerance is 5 days, as the
    // slow descent makes the instant very sensitive to small angles.
    EXPECT_NEAR(*pole.set, EncodeDateTime(2026, 9, 25), 5);

    // A start that is not a number or is infinite must come back with an empty result. A search
    // loop that stepped from such a moment could otherwise never reach its end.
    for (const double bad : {std::nan(""), HUGE_VAL})
        EXPECT_FALSE(FollowingRiseTransitSet(Body::Moon, bad, 50, 0, 10).rise);
    // The same holds for a latitude that is not a number, here with a valid date.
    EXPECT_FALSE(FollowingRiseTransitSet(Body::Moon, EncodeDateTime(2026, 1, 1), std::nanl(""), 0, 10).set);
}
