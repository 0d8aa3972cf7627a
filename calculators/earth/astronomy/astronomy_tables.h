// Periodic-term tables of the astronomy routines. The figures are those of the
// astronomical-algorithms book (Meeus); astronomy_tables.cpp is written by
// scripts/gen_astronomy_tables.py.
#pragma once

#include <array>
#include <cstdint>

namespace velmar::moon::tables {

// Nutation in longitude and obliquity (IAU 1980 theory), the 31 largest rows.
// Multipliers of D, M, M', F and the node; sine coefficient and rate, cosine
// coefficient and rate. Coefficients in 0.0001", rates in 0.00001" per century.
struct NutationRow {
    std::int8_t d, m, mp, f, node;
    std::int32_t sine, sineRate, cosine, cosineRate;
};

// Moon's longitude and distance: multipliers of D, M, M', F; longitude
// coefficient in 0.000001 degree, distance coefficient in 0.001 km.
struct MoonLongitudeDistanceRow {
    std::int8_t d, m, mp, f;
    std::int32_t longitude, distance;
};

// Moon's latitude: multipliers of D, M, M', F; coefficient in 0.000001 degree.
struct MoonLatitudeRow {
    std::int8_t d, m, mp, f;
    std::int32_t latitude;
};

// Correction of a mean lunar phase: multipliers of M, M', F and the node,
// power of E, coefficient of the sine in 0.00001 day.
struct PhaseRow {
    std::int8_t m, mp, f, node, ePower;
    std::int32_t coefficient;
};

// Correction of a mean perigee or apogee: multipliers of D, M, F; coefficient
// of the sine in 0.0001 day and its rate in 0.00001 day per century.
struct PerigeeApogeeRow {
    std::int8_t d, m, f;
    std::int32_t coefficient, rate;
};

// Correction of a mean equinox or solstice: A cos(B + C T), A in 0.00001 day.
struct SeasonRow {
    std::int32_t a;
    long double b, c;
};

extern const std::array<NutationRow, 31> kNutation;
extern const std::array<MoonLongitudeDistanceRow, 60> kMoonLongitudeDistance;
extern const std::array<MoonLatitudeRow, 60> kMoonLatitude;
extern const std::array<PhaseRow, 25> kNewMoonTerms;
extern const std::array<PhaseRow, 25> kFullMoonTerms;
extern const std::array<PhaseRow, 25> kQuarterTerms;
extern const std::array<PerigeeApogeeRow, 60> kPerigeeTerms;
extern const std::array<PerigeeApogeeRow, 32> kApogeeTerms;
extern const std::array<SeasonRow, 24> kSeasonTerms;

}  // namespace velmar::moon::tables
