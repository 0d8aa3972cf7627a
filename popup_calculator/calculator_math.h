#pragma once
// The arithmetic routines of the calculator family: the power routine, factorial,
// permutations and combinations, and the trigonometric functions in the three
// angle units. All values are 80-bit extended numbers. Plain C++: the financial,
// geometry and other windows call these directly.

namespace velmar {

// Base to the power Exponent:
//   Base > 0:  Base^Exponent;
//   Base = 0:  0, for every exponent including 0;
//   Base < 0:  1 for Exponent 0; for a whole-number exponent the signed power
//              ((-2)^3 = -8); otherwise |Base|^Exponent * cos(2*pi*Frac(Exponent/2)),
//              Frac keeping the sign, so (-8)^(1/3) gives 1.
// The result may be infinite when it leaves the extended range; callers check.
long double RaiseToPower(long double base, long double exponent);

// True when x is a whole number (finite, no fraction part).
bool isWholeNumber(long double x);

// Outcome of the counting routines.
enum class CountStatus {
    Ok,
    Fraction,      // an operand has a fraction part
    NotCountable,  // a negative operand, or k larger than n (the factorial error)
    Overflow,      // the result leaves the extended range
};

// n! for whole n >= 0 (0! = 1! = 1). 1754! is the largest that fits.
CountStatus factorial(long double n, long double &result);
// Ordered selections n!/(n-k)! and unordered selections n!/(k!(n-k)!), computed
// as running products without the full factorials, so every result that fits
// the extended range comes out (1755 permutations of 1 = 1755). Whole results.
CountStatus permutations(long double n, long double k, long double &result);
CountStatus combinations(long double n, long double k, long double &result);

// Angle units of the trigonometric keys.
enum class AngleMode { Deg, Rad, Gra };

long double FromRadians(long double x, AngleMode mode);

// sin, cos and tan of an angle in `mode`. Angles that are whole multiples of 30
// degrees (sin, cos) or 45 degrees (tan), or of 100 and 50 grads, give their
// exact values (sin 30 = 0.5, cos 90 = 0, tan 45 = 1); tan of an odd multiple of
// 90 degrees divides by zero and gives an infinite value.
long double sineIn(long double x, AngleMode mode);
long double cosineIn(long double x, AngleMode mode);
long double tangentIn(long double x, AngleMode mode);

// Arc sine, arc cosine and arc tangent, the angle given in `mode`; the arguments
// -1, -0.5, 0, 0.5 and 1 give their exact angles. Outside [-1, 1] arc sine and arc
// cosine give NaN.
long double arcSineIn(long double x, AngleMode mode);
long double arcCosineIn(long double x, AngleMode mode);
long double arcTangentIn(long double x, AngleMode mode);

} // namespace velmar
