#include "reference/materials/hardness.h"

// The scale tables of the hardness window. Each row: name, input range, formula
// and its coefficients (c0, c1, c2, c3, cInv), search start and step, result range.
//
// Two rows were fitted with a search formula whose coefficient differs from the
// row's own formula (cartridge brass, Rockwell 45T: x² coefficient 9.70646e-7 in
// the search, 9.70546e-7 for input; copper, Rockwell 30T: 1.85833e-6 in the
// search, 1.15833e-6 for input). Here each row has one formula, so a number
// converted to such a scale converts back to where it came from. For brass the
// two differ by far less than a grid step and the input one is kept. For copper
// only 1.85833e-6 is sound: with it the top of the 30T range (69.5) is 131 HV,
// where the tops of every other copper scale lie (126 to 133 HV, the Vickers
// range ends at 130); with 1.15833e-6 it would be 235 HV.
//
// Steel to Rockwell C: every scale covers HRC 20 to 68. The input ranges of
// Rockwell 45N and Scleroscope are their result ranges (19.5 to 75.5 and 34.1 to
// 97.4), which their formulas carry to HRC 19.8 to 67.7 and 20.2 to 68.1. Input
// ranges of 2.5 to 73 and 19.5 to 75.5 would take numbers far below HRC 20
// (Scleroscope 19.5 is HRC -6.7) and refuse Scleroscope numbers above 75.5
// (HRC 57 to 68).

namespace velmar::materials {

namespace {

using F = HardnessFormula;
constexpr bool R = true;    // the row has a result range
constexpr bool N = false;   // no result range

constexpr HardnessScale CartridgeBrass[] = {
    {"Brinell hardness (10-mm steel ball, 500 kgf)", 42, 169, F::Sum, -5.60725L, 1.19007L, 0, 0, 0, 42, 0.05L, N, 0, 0},
    {"Rockwell B hardness", 10, 93.5L, F::Reciprocal, 0.0177793L, -0.000131112L, -3.77903e-7L, 3.55271e-9L, 0, 10, 0.01L, N, 0, 0},
    {"Rockwell F hardness", 40, 110, F::Reciprocal, 0.0295966L, -0.000103725L, -2.31669e-6L, 1.12203e-8L, 0, 40, 0.01L, N, 0, 0},
    {"Rockwell 15T hardness", 53.5L, 90, F::Reciprocal, 0.0765595L, -0.00179133L, 1.84105e-5L, -8.14318e-8L, 0, 53.5L, 0.01L, N, 0, 0},
    {"Rockwell 30T hardness", 12, 77.5L, F::Reciprocal, 0.0208924L, -0.000203448L, -2.80441e-8L, 1.33185e-10L, 0, 12, 0.01L, N, 0, 0},
    {"Rockwell 45T hardness", 1, 66, F::Reciprocal, 0.0136295L, -0.000103553L, -9.70546e-7L, 8.77834e-9L, 0, 1, 0.01L, N, 0, 0},
    {"Vickers hardness", 45, 196, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
};

constexpr HardnessScale Copper[] = {
    {"Brinell hardness (2-mm steel ball, 20 kgf, 0.040 in. strip)", 41, 119, F::Sum, -1.01087L, 1.18352L, -0.000702625L, 0, 0, 41, 0.05L, R, 41, 119},
    {"Brinell hardness (10-mm steel ball, 500 kgf, 0.080 in. strip)", 74.5L, 120, F::Sum, 27.7693L, 0.862358L, -0.000366858L, 0, 0, 0, 0.05L, R, 74.5L, 120},
    {"Knoop hardness (1 kgf)", 40.2L, 138.7L, F::Sum, 11.858L, 0.642195L, 0.00150709L, 0, 0, 40.2L, 0.05L, N, 0, 0},
    {"Knoop hardness (500 gf)", 42.8L, 133.8L, F::Sum, 4.04249L, 0.773167L, 0.00122866L, 0, 0, 42.8L, 0.05L, N, 0, 0},
    {"Rockwell B hardness, 0.040 in. strip", 2, 67, F::Reciprocal, 0.0149881L, -0.000139326L, 8.82686e-7L, -6.30498e-9L, 0, 0, 0.01L, R, 2, 67},
    {"Rockwell F hardness, 0.040 in. strip", 28, 99, F::Reciprocal, 0.0403378L, -0.000712218L, 6.46922e-6L, -2.64942e-8L, 0, 28, 0.01L, N, 0, 0},
    {"Rockwell 15T hardness, 0.010 in. strip", 57.5L, 83, F::Reciprocal, 0.337918L, -0.01155L, 0.000140059L, -5.88157e-7L, 0, 57.5L, 0.01L, R, 57.5L, 83},
    {"Rockwell 15T hardness, 0.020 in. strip", 48, 85, F::Reciprocal, 0.125038L, -0.00380747L, 4.5415e-5L, -1.98661e-7L, 0, 48, 0.01L, N, 0, 0},
    {"Rockwell 15T hardness, 0.040 in. strip", 38.5L, 87, F::Reciprocal, 0.0691162L, -0.00189938L, 2.43142e-5L, -1.21657e-7L, 0, 38.5L, 0.01L, R, 38.5L, 87},
    {"Rockwell 30T hardness, 0.040 in. strip", 1.5L, 69.5L, F::Reciprocal, 0.0212081L, -0.000279029L, 1.85833e-6L, -9.41015e-9L, 0, 0, 0.05L, R, 1.5L, 69.5L},
    {"Rockwell 45T hardness, 0.040 in. strip", 2, 49, F::Reciprocal, 0.0133602L, -0.000116936L, -2.02801e-7L, 4.40268e-9L, 0, 0, 0.01L, R, 2, 49},
    {"Vickers hardness (1 kgf)", 40, 130, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
};

constexpr HardnessScale NickelAlloy[] = {
    {"Brinell hardness (10-mm steel ball, 3000 kgf)", 77, 479, F::Sum, 0.0852592L, 0.982889L, 0.000189707L, 0, 0, 41, 0.05L, R, 77, 450},
    {"Knoop hardness (500 gf and 1000 gf)", 136, 436, F::Sum, -0.508687L, 0.878046L, 0, 0, 0, 136, 0.05L, R, 136, 436},
    {"Rockwell A hardness", 39, 75.5L, F::Reciprocal, 0.0213852L, -0.000384341L, 1.67455e-6L, 0, 0, 39, 0.05L, R, 39, 75.5L},
    {"Rockwell B hardness", 30, 100, F::Reciprocal, 0.0169552L, -0.0001292L, 0, 0, 0, 30, 0.05L, R, 30, 100},
    {"Rockwell C hardness", 20, 50, F::Reciprocal, 0.00624553L, -0.000108014L, 4.32021e-7L, 0, 0, 0, 0.01L, R, 20, 50},
    {"Rockwell D hardness", 21, 63, F::Reciprocal, 0.0104408L, -0.000186498L, 8.16952e-7L, 0, 0, 21, 0.01L, R, 21, 63},
    {"Rockwell E hardness", 70, 99.5L, F::Reciprocal, 0.0272286L, -0.000201993L, 0, 0, 0, 57.5L, 0.01L, R, 70, 99.5L},
    {"Rockwell F hardness", 73, 99.5L, F::Reciprocal, 0.029413L, -0.000223861L, 0, 0, 0, 48, 0.01L, R, 73, 99.5L},
    {"Rockwell G hardness", 31, 94, F::Reciprocal, 0.0110239L, -8.27628e-5L, 0, 0, 0, 31, 0.01L, R, 31, 94},
    {"Rockwell K hardness", 40, 100, F::Reciprocal, 0.0187458L, -0.000141851L, 0, 0, 0, 0, 0.05L, R, 40, 100},
    {"Rockwell 15N hardness", 61.5L, 85.5L, F::Reciprocal, 0.0259838L, -0.000431479L, 1.75469e-6L, 0, 0, 0, 0.01L, R, 61.5L, 85.5L},
    {"Rockwell 30N hardness", 26.5L, 68, F::Reciprocal, 0.0098078L, -0.000158346L, 6.16727e-7L, 0, 0, 0, 0.01L, R, 26.5L, 68},
    {"Rockwell 45N hardness", 2, 54.5L, F::Reciprocal, 0.00603882L, -9.51201e-5L, 3.63345e-7L, 0, 0, 0, 0.01L, R, 2, 54.5L},
    {"Rockwell 15T hardness", 67.5L, 94.5L, F::Reciprocal, 0.0371482L, -0.000349957L, -8.92693e-8L, 0, 0, 0, 0.01L, R, 67.5L, 94.5L},
    {"Rockwell 30T hardness", 34, 85.5L, F::Reciprocal, 0.0194133L, -0.000185296L, -4.01798e-8L, 0, 0, 0, 0.01L, R, 34, 85.5L},
    {"Rockwell 45T hardness", 1, 77, F::Reciprocal, 0.0129736L, -0.000114693L, -1.61879e-7L, 0, 0, 0, 0.01L, R, 1, 77},
    {"Vickers hardness", 77, 513, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
};

constexpr HardnessScale StainlessB[] = {
    {"Rockwell A hardness", 49.7L, 61.6L, F::Sum, -5.16024L, 1.7108L, 0, 0, 0, 49.7L, 0.01L, N, 0, 0},
    {"Rockwell B hardness", 80, 100, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
    {"Rockwell 15T hardness", 84, 91.6L, F::Sum, -147.089L, 2.69928L, 0, 0, 0, 84, 0.01L, N, 0, 0},
    {"Rockwell 30T hardness", 66.4L, 80.5L, F::Sum, -15.6777L, 1.43818L, 0, 0, 0, 66.4L, 0.01L, N, 0, 0},
    {"Rockwell 45T hardness", 49.8L, 70.3L, F::Sum, 30.8896L, 0.984321L, 0, 0, 0, 49.8L, 0.01L, N, 0, 0},
};

constexpr HardnessScale StainlessC[] = {
    {"Rockwell A hardness", 60.2L, 74.5L, F::Sum, -99.4148L, 1.98137L, 0, 0, 0, 60.2L, 0.01L, N, 0, 0},
    {"Rockwell C hardness", 20, 48, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
    {"Rockwell 15N hardness", 69.7L, 84.2L, F::Sum, -116.608L, 1.95692L, 0, 0, 0, 69.7L, 0.01L, N, 0, 0},
    {"Rockwell 30N hardness", 41.7L, 66.3L, F::Sum, -27.9663L, 1.14752L, 0, 0, 0, 41.7L, 0.01L, N, 0, 0},
    {"Rockwell 45N hardness", 20.1L, 52.2L, F::Sum, 2.25782L, 0.878362L, 0, 0, 0, 20.1L, 0.01L, N, 0, 0},
};

constexpr HardnessScale SteelB[] = {
    {"Brinell hardness (10 mm steel ball, 3000 kgf)", 100, 240, F::Sum, 114.665L, 0.0882795L, -0.000141885L, 0, -6695.28L, 100, 0.05L, R, 100, 240},
    {"Knoop hardness (500 gf)", 87, 251, F::Sum, 175.357L, -0.237706L, 0.000456743L, 0, -11248, 87, 0.05L, R, 87, 251},
    {"Rockwell A hardness", 26.5L, 61.6L, F::Sum, -48.235L, 3.33354L, -0.0150107L, 0, 0, 26.6L, 0.05L, R, 26.6L, 61.5L},
    {"Rockwell B hardness", 30, 100, F::Reference, 0, 0, 0, 0, 0, 0, 0, R, 30, 100},
    {"Rockwell F hardness", 73.9L, 99.7L, F::Sum, -99.9816L, 1.75617L, 0, 0, 0, 0, 0.01L, R, 73.9L, 99.7L},
    {"Rockwell 15T hardness", 70.3L, 93.2L, F::Sum, -186.934L, 3.08173L, 0, 0, 0, 70.4L, 0.01L, R, 70.3L, 93.2L},
    {"Rockwell 30T hardness", 36.2L, 83.2L, F::Sum, -24.2568L, 1.49484L, 0, 0, 0, 36.3L, 0.01L, R, 36.2L, 83.2L},
    {"Vickers hardness", 100, 240, F::Sum, 114.665L, 0.0882795L, -0.000141855L, 0, -6695.28L, 100, 0.01L, R, 100, 240},
};

constexpr HardnessScale SteelC[] = {
    {"Brinell hardness (10 mm steel ball, 3000 kgf)", 226, 451, F::Sum, 83.526L, -0.0868203L, 0.000144229L, 0, -11590.5L, 226, 0.05L, R, 226, 451},
    {"Brinell hardness (10 mm carbide ball, 3000 kgf)", 226, 634, F::Sum, 18.1673L, 0.120388L, -6.94388e-5L, 0, -4883.27L, 226, 0.05L, R, 226, 634},
    {"Knoop hardness (500 gf)", 251, 920, F::Sum, 64.3102L, 0.00759497L, 1.13729e-5L, 0, -11751.5L, 251, 0.05L, R, 251, 920},
    {"Rockwell A hardness", 60.4L, 85.7L, F::Sum, -125.501L, 2.76747L, -0.00594178L, 0, 0, 60.4L, 0.05L, R, 60.4L, 85.7L},
    {"Rockwell C hardness", 20, 68, F::Reference, 0, 0, 0, 0, 0, 0, 0, R, 20, 68},
    {"Rockwell D hardness", 40, 77, F::Sum, -32.0806L, 1.30193L, 0, 0, 0, 40.1L, 0.01L, R, 40, 77},
    {"Rockwell 15N hardness", 69.3L, 93.3L, F::Sum, -374.666L, 12.7582L, -0.148317L, 0.000668816L, 0, 69.3L, 0.01L, R, 69.3L, 93.3L},
    {"Rockwell 30N hardness", 41.4L, 84.5L, F::Sum, -26.039L, 1.11079L, 0, 0, 0, 41.4L, 0.01L, R, 41.4L, 85.5L},
    {"Rockwell 45N hardness", 19.5L, 75.5L, F::Sum, 3.18978L, 0.854135L, 0, 0, 0, 19.5L, 0.01L, R, 19.5L, 75.5L},
    {"Scleroscope hardness", 34.1L, 97.4L, F::Sum, 11.4708L, 0.961667L, -0.00315195L, 0, -697.208L, 34.1L, 0.01L, R, 34.1L, 97.4L},
    {"Vickers hardness", 238, 940, F::Sum, 31.49L, 0.0796683L, -3.55432e-5L, 0, -6728.16L, 238, 0.05L, R, 238, 940},
};

constexpr HardnessScale WhiteIron[] = {
    {"Brinell hardness (10 mm tungsten carbide ball, 3000 kgf)", 357, 621, F::Sum, -26.1008L, 1.13635L, 0, 0, 0, 357, 0.05L, R, 357, 621},
    {"Rockwell C hardness", 35, 70, F::Sum, 572.753L, -17.1996L, 0.333893L, 0, 0, 35, 0.01L, R, 35, 70},
    {"Vickers hardness", 380, 1000, F::Reference, 0, 0, 0, 0, 0, 0, 0, N, 0, 0},
};

constexpr HardnessScale WroughtAluminum[] = {
    {"Brinell hardness (10 mm steel ball, 500 kgf)", 40, 160, F::Reference, 0, 0, 0, 0, 0, 0, 0, R, 40, 160},
    {"Rockwell B hardness", 28, 91, F::Reciprocal, 0.0209261L, -0.000313747L, 3.2472e-6L, -1.71476e-8L, 0, 28, 0.05L, R, 28, 91},
    {"Rockwell E hardness", 46, 101, F::Reciprocal, 0.0744356L, -0.00182782L, 2.04718e-5L, -8.7526e-8L, 0, 46, 0.05L, R, 46, 101},
    {"Rockwell H hardness", 83, 108, F::Reciprocal, 0.40046L, -0.0106615L, 0.000102525L, -3.44242e-7L, 0, 83, 0.05L, R, 83, 108},
    {"Rockwell 15T hardness", 59, 89, F::Reciprocal, 0.335165L, -0.0116197L, 0.000144778L, -6.26187e-7L, 0, 59, 0.01L, R, 59, 89},
    {"Rockwell 30T hardness", 44, 77, F::Reciprocal, 0.046861L, -0.00124964L, 1.45528e-5L, -6.71417e-8L, 0, 44, 0.01L, R, 44, 77},
    {"Rockwell 15W hardness", 77, 95, F::Sum, -7101.27L, 271.267L, -3.46213L, 0.0148551L, 0, 77, 0.05L, R, 77, 95},
    {"Vickers hardness", 44, 189, F::Sum, 3.76211L, 0.825368L, 0, 0, 0, 44, 0.01L, R, 44, 189},
};

constexpr HardnessMetal Metals[HardnessMetalCount] = {
    {"Cartridge Brass", CartridgeBrass},
    {"Copper (102 - 142)", Copper},
    {"High-Nickel Alloy", NickelAlloy},
    {"Nickel Alloy", NickelAlloy},
    {"Stainless Steel Sheet (Austenitic to Rockwell B)", StainlessB},
    {"Stainless Steel Sheet (Austenitic to Rockwell C)", StainlessC},
    {"Steel (Non Austenitic to Rockwell B)", SteelB},
    {"Steel (Non Austenitic to Rockwell C)", SteelC},
    {"White Iron (Alloyed)", WhiteIron},
    {"Wrought Aluminum", WroughtAluminum},
};

} // namespace

std::span<const HardnessMetal> hardnessMetals()
{
    return Metals;
}

} // namespace velmar::materials
