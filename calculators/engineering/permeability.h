#pragma once
// Vapour transmission: three water-vapour quantities of building materials in
// metric and inch-pound units. Each pair converts as the user types. The
// factors come from the units' definitions (grain 64.79891 mg, foot 0.3048 m,
// inch of mercury 13.5951 g/cm3 x 9.80665 m/s2 x 0.0254 m = 3386.389 Pa):
//   1 g/(h m2)     = 1.433713 grains/(h ft2)
//   1 g/(Pa s m2)  = 1.747839e7 perm     (1 perm = 1 grain/(h ft2 inHg) = 5.72135e-11 kg/(Pa s m2))
//   1 g/(Pa s m)   = 6.881257e8 perm inch
// The rounded 1.43, 1.75e7 and 6.88e8 would be off in the digits the fields show.

#include "core/field_sheet.h"
#include "core/report.h"

namespace velmar::engineering {

inline constexpr long double GramsPerGrain = 0.06479891L;
inline constexpr long double SquareMetersPerSquareFoot = 0.09290304L;
inline constexpr long double PascalsPerInchOfMercury = 13595.1L * 9.80665L * 0.0254L;
inline constexpr long double GrainsFactor = SquareMetersPerSquareFoot / GramsPerGrain;
inline constexpr long double PermFactor = 3600 * SquareMetersPerSquareFoot * PascalsPerInchOfMercury / GramsPerGrain;
inline constexpr long double PermInchFactor = PermFactor / 0.0254L;

// The pairs: the metric field, its inch-pound twin and the factor between them
// (inch-pound = metric x factor).
struct VapourPair {
    const char *metric;
    const char *inchPound;
    long double factor;
};
inline constexpr VapourPair VapourPairs[] = {
    {"WVTgph", "WVTGrPH", GrainsFactor},
    {"PermeancegPasm", "Permeance1Perm", PermFactor},
    {"PermeabilitygPasm", "Permeability1PermInch", PermInchFactor},
};

// A key in a field of a pair: the other field of the pair follows.
void vapourKeyUp(Sheet &s, const QString &field);

Report permeabilityReport(const FieldTexts &t);

// The window's design table (the window is built from it; the logic's tests
// start their sheet from it).
const design::Design &permeabilityDesign();

} // namespace velmar::engineering
