#include "popup_calculator/calculator_math.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// Upper bound of every running product below: each factor but the last is at
// least 2 until the product leaves the extended range (2^16384), so no loop can
// run longer than this.
constexpr int MaxProductSteps = 20000;

// Half-turn of each unit (180 degrees, pi radians, 200 grads).
long double halfTurn(AngleMode mode)
{
    switch (mode) {
    case AngleMode::Deg: return 180.0L;
    case AngleMode::Gra: return 200.0L;
    case AngleMode::Rad: break;
    }
    return Pi;
}

// x as k times `step` for a whole k, when it is one (degrees and grads only).
bool wholeMultiple(long double x, long double step, long long &k)
{
    if (!std::isfinite(x) || std::fmod(x, step) != 0)
        return false;
    const long double q = x / step;
    if (std::fabs(q) > 1e15L)
        return false;
    k = static_cast<long long>(q);
    return true;
}

long long positiveModulo(long long k, long long m)
{
    const long long r = k % m;
    return r < 0 ? r + m : r;
}

// An angle in degrees or grads reduced exactly into one turn, in radians.
long double reducedRadians(long double x, AngleMode mode)
{
    if (mode == AngleMode::Rad)
        return x;
    const long double turn = 2 * halfTurn(mode);
    return std::fmod(x, turn) * (Pi / halfTurn(mode));
}

} // namespace

long double RaiseToPower(long double base, long double exponent)
{
    if (base > 0)
        return std::pow(base, exponent);
    if (base == 0)
        return 0;
    if (exponent == 0)
        return 1;
    if (isWholeNumber(exponent))
        return std::pow(base, exponent);
    const long double half = exponent / 2;
    const long double frac = half - std::trunc(half);
    return std::pow(-base, exponent) * std::cos(2 * Pi * frac);
}

bool isWholeNumber(long double x)
{
    return std::isfinite(x) && std::trunc(x) == x;
}

CountStatus factorial(long double n, long double &result)
{
    if (!isWholeNumber(n))
        return std::isfinite(n) ? CountStatus::Fraction : CountStatus::Overflow;
    if (n < 0)
        return CountStatus::NotCountable;
    long double product = 1;
    for (int step = 0; n > 1; ++step, n -= 1) {
        product *= n;
        if (!std::isfinite(product) || step > MaxProductSteps)
            return CountStatus::Overflow;
    }
    result = product;
    return CountStatus::Ok;
}

CountStatus permutations(long double n, long double k, long double &result)
{
    if (!isWholeNumber(n) || !isWholeNumber(k))
        return CountStatus::Fraction;
    if (n < 0 || k < 0 || k > n)
        return CountStatus::NotCountable;
    // n (n-1) ... (n-k+1)
    long double product = 1;
    long double factor = n;
    for (long double i = 0; i < k; i += 1, factor -= 1) {
        product *= factor;
        if (!std::isfinite(product))
            return CountStatus::Overflow;
        if (i > MaxProductSteps)
            return CountStatus::Overflow;
    }
    result = std::nearbyint(product);
    return CountStatus::Ok;
}

CountStatus combinations(long double n, long double k, long double &result)
{
    if (!isWholeNumber(n) || !isWholeNumber(k))
        return CountStatus::Fraction;
    if (n < 0 || k < 0 || k > n)
        return CountStatus::NotCountable;
    // C(n, k) = C(n, n-k); after step i the running value is C(n-k'+i, i), a
    // whole number, so each division is exact while the values stay below 2^64.
    const long double kk = std::fmin(k, n - k);
    long double c = 1;
    for (long double i = 1; i <= kk; i += 1) {
        c = c * (n - kk + i) / i;
        if (!std::isfinite(c))
            return CountStatus::Overflow;
        if (i > MaxProductSteps)
            return CountStatus::Overflow;
    }
    result = std::nearbyint(c);
    return CountStatus::Ok;
}

long double FromRadians(long double x, AngleMode mode)
{
    switch (mode) {
    case AngleMode::Deg: return x * 180.0L / Pi;
    case AngleMode::Gra: return x * 200.0L / Pi;
    case AngleMode::Rad: break;
    }
    return x;
}

long double sineIn(long double x, AngleMode mode)
{
    if (mode != AngleMode::Rad) {
        long long k = 0;
        // Twelfths of a turn in degrees (30), quarters in grads (100).
        if (mode == AngleMode::Deg && wholeMultiple(x, 30.0L, k)) {
            switch (positiveModulo(k, 12)) {
            case 0: case 6: return 0;
            case 1: case 5: return 0.5L;
            case 3: return 1;
            case 7: case 11: return -0.5L;
            case 9: return -1;
            default: break;
            }
        } else if (mode == AngleMode::Gra && wholeMultiple(x, 100.0L, k)) {
            static constexpr long double quarter[] = {0, 1, 0, -1};
            return quarter[positiveModulo(k, 4)];
        }
    }
    return std::sin(reducedRadians(x, mode));
}

long double cosineIn(long double x, AngleMode mode)
{
    if (mode != AngleMode::Rad) {
        long long k = 0;
        if (mode == AngleMode::Deg && wholeMultiple(x, 30.0L, k)) {
            switch (positiveModulo(k, 12)) {
            case 0: return 1;
            case 2: case 10: return 0.5L;
            case 3: case 9: return 0;
            case 4: case 8: return -0.5L;
            case 6: return -1;
            default: break;
            }
        } else if (mode == AngleMode::Gra && wholeMultiple(x, 100.0L, k)) {
            static constexpr long double quarter[] = {1, 0, -1, 0};
            return quarter[positiveModulo(k, 4)];
        }
    }
    return std::cos(reducedRadians(x, mode));
}

long double tangentIn(long double x, AngleMode mode)
{
    if (mode != AngleMode::Rad) {
        long long k = 0;
        const long double eighth = mode == AngleMode::Deg ? 45.0L : 50.0L;
        if (wholeMultiple(x, eighth, k)) {
            switch (positiveModulo(k, 4)) {
            case 0: return 0;
            case 1: return 1;
            case 2: return std::numeric_limits<long double>::infinity();
            case 3: return -1;
            default: break;
            }
        }
    }
    const long double s = sineIn(x, mode);
    const long double c = cosineIn(x, mode);
    if (c == 0)
        return std::numeric_limits<long double>::infinity();
    return s / c;
}

namespace {

// The exact angle of an arc function at the arguments -1, -0.5, 0, 0.5 and 1,
// given in degrees; in grads only the whole multiples of 45 degrees are exact.
bool exactArc(long double x, const long double (&degrees)[5], AngleMode mode, long double &angle)
{
    static constexpr long double args[5] = {-1, -0.5L, 0, 0.5L, 1};
    if (mode == AngleMode::Rad)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (x != args[i])
            continue;
        if (mode == AngleMode::Deg) {
            angle = degrees[i];
            return true;
        }
        if (std::fmod(degrees[i], 45.0L) != 0)
            return false;
        angle = degrees[i] * 10 / 9;
        return true;
    }
    return false;
}

} // namespace

long double arcSineIn(long double x, AngleMode mode)
{
    static constexpr long double degrees[5] = {-90, -30, 0, 30, 90};
    long double a = 0;
    if (exactArc(x, degrees, mode, a))
        return a;
    return FromRadians(std::asin(x), mode);
}

long double arcCosineIn(long double x, AngleMode mode)
{
    static constexpr long double degrees[5] = {180, 120, 90, 60, 0};
    long double a = 0;
    if (exactArc(x, degrees, mode, a))
        return a;
    return FromRadians(std::acos(x), mode);
}

long double arcTangentIn(long double x, AngleMode mode)
{
    if (mode != AngleMode::Rad) {
        if (x == 0)
            return 0;
        if (x == 1 || x == -1)
            return x * halfTurn(mode) / 4;
    }
    return FromRadians(std::atan(x), mode);
}

} // namespace velmar
