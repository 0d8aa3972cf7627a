#include "tools/function_library.h"

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace velmar {

namespace {

constexpr long double kDegToRad = 0.017453292519943295769L;
constexpr long double kRadToDeg = 57.295779513082320877L;
constexpr long double kTwoPow63 = 9223372036854775808.0L;
constexpr long double kPi = std::numbers::pi_v<long double>;

// A function's upper-case name as a template argument, for its messages.
template <std::size_t N>
struct Name {
    char text[N];
    constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
};

inline long double Arg1(const TCompiledOp &op) { return *op.first; }
inline long double Arg2(const TCompiledOp &op) { return *op.second; }

// Rounds once to the cell's double; a zero is stored without its sign. The
// values that round to a zero of either sign are those up to half the least
// double (ties go to the even 0); testing v itself rather than the rounded
// value lets the next operation read the cell without waiting for the test.
inline void Store(TCompiledOp &op, long double v)
{
    if (fabsl(v) <= 0x1p-1075L)
        *op.result = 0.0;
    else
        *op.result = static_cast<double>(v);
}

[[noreturn]] void Reject(const char *message) { throw EParserError(message); }
[[noreturn]] void RejectDivide(const char *upperName) { throw EParserError(DivideByZeroMessage(upperName)); }

// Whole-number power by repeated squaring, lowest bit of the exponent first
// (the square after the highest bit, which nothing uses, is not formed, so it
// cannot overflow). A zero base with a negative exponent divides by zero: a
// fault, as intended.
long double IntPower(long double x, long long n)
{
    if (n == 0)
        return 1.0L;
    unsigned long long m = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    long double product = 1.0L;
    long double square = x;
    for (int bit = 0; bit < 64; ++bit) {
        if (m & 1u)
            product *= square;
        m >>= 1;
        if (m == 0)
            break;
        square *= square;
    }
    if (n < 0 && std::isinf(product) && std::isfinite(x))
        return product; // overflowed: 1 / product would hide the fault in a 0
    return n < 0 ? 1.0L / product : product;
}

long double GeneralPower(long double x, long double y)
{
    if (y == 0)
        return 1.0L;
    if (x == 0 && y > 0)
        return 0.0L;
    if (y == truncl(y) && fabsl(y) <= 2147483647.0L)
        return IntPower(x, static_cast<long long>(y));
    return expl(y * logl(x));
}

// The whole part of v as an integer; a value beyond the integer type is an
// invalid operation rather than a wrapped-around number.
long long WholeInt64(long double v)
{
    const long double w = truncl(v);
    if (!(w >= -kTwoPow63 && w < kTwoPow63))
        throw EInvalidOp(kInvalidOpMessage);
    return static_cast<long long>(w);
}

std::int32_t WholeInt32(long double v)
{
    const long double w = truncl(v);
    if (!(w >= -2147483648.0L && w <= 2147483647.0L))
        throw EInvalidOp(kInvalidOpMessage);
    return static_cast<std::int32_t>(w);
}

// Sine and cosine; beyond 2^63 in magnitude their value is 0.
inline long double SinOf(long double y) { return fabsl(y) >= kTwoPow63 ? 0.0L : sinl(y); }
inline long double CosOf(long double y) { return fabsl(y) >= kTwoPow63 ? 0.0L : cosl(y); }

// The angle whose tangent is y / sqrt(1 - y*y), -pi/2 to pi/2.
long double ArcSin(long double y) { return atan2l(y, sqrtl(1.0L - y * y)); }
// The angle whose tangent is sqrt(1 - y*y) / y, 0 to pi.
long double ArcCos(long double y) { return atan2l(sqrtl(1.0L - y * y), y); }

// ---- Circular functions ------------------------------------------------------

enum class Circ { Sin, Cos, Tan, Cot, Sec, Cosec };

template <Name N, Circ F, bool Radians, int Power>
void Circular(TCompiledOp &op)
{
    const long double y = Radians ? Arg1(op) : Arg1(op) * kDegToRad;
    long double v = 0;
    switch (F) {
    case Circ::Sin:
        v = SinOf(y);
        break;
    case Circ::Cos:
        v = CosOf(y);
        break;
    case Circ::Tan:
        v = tanl(y);
        break;
    case Circ::Cot: {
        const long double t = tanl(y);
        if (t == 0)
            RejectDivide(N.text);
        v = 1.0L / t;
        break;
    }
    case Circ::Sec: {
        const long double c = CosOf(y);
        if (c == 0)
            RejectDivide(N.text);
        v = 1.0L / c;
        break;
    }
    case Circ::Cosec: {
        const long double s = SinOf(y);
        if (s == 0)
            RejectDivide(N.text);
        v = 1.0L / s;
        break;
    }
    }
    Store(op, Power == 1 ? v : IntPower(v, Power));
}

// ---- Hyperbolic functions ----------------------------------------------------

enum class Hyp { Sinh, Cosh, Tanh, Coth, Sech, Cosech };

template <Name N, Hyp F, int Power>
void Hyperbolic(TCompiledOp &op)
{
    const long double x = Arg1(op);
    const long double e = expl(x);
    const long double f = expl(-x);
    long double v = 0;
    // Where e^x or e^-x overflowed, 2 / (E + F) and 2 / (E - F) would hide the
    // fault in a 0: the infinity is kept instead (see ShowsEveryFault).
    const bool overflowed = std::isinf(e + f) && std::isfinite(x);
    // Elsewhere the library's sinhl, coshl and tanhl give the same values without
    // the cancellation of E - F near 0 (SINH(1E-8) would be off in its 12th digit,
    // COTH(1E-300) would fail as a division by zero).
    switch (F) {
    case Hyp::Sinh:
        v = overflowed ? (e - f) * 0.5L : sinhl(x);
        break;
    case Hyp::Cosh:
        v = overflowed ? (e + f) * 0.5L : coshl(x);
        break;
    case Hyp::Tanh:
        v = overflowed ? (e - f) / (e + f) : tanhl(x);
        break;
    case Hyp::Coth:
        if (x == 0)
            RejectDivide(N.text);
        v = overflowed ? (e + f) / (e - f) : 1.0L / tanhl(x);
        break;
    case Hyp::Sech:
        v = overflowed ? e + f : 1.0L / coshl(x);
        break;
    case Hyp::Cosech:
        if (x == 0)
            RejectDivide(N.text);
        v = overflowed ? e - f : 1.0L / sinhl(x);
        break;
    }
    Store(op, Power == 1 ? v : IntPower(v, Power));
}

// ---- Inverse circular functions ------------------------------------------------

void Asin(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < -1 || x > 1)
        Reject("Illegal asin operation. Cannot determine inverse sine of value greater then 1 or less than -1!");
    Store(op, ArcSin(x) * kRadToDeg);
}

void RadAsin(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < -1 || x > 1)
        Reject("Illegal radasin operation. Cannot determine inverse sine of value greater than 1 or less then -1!");
    Store(op, ArcSin(x));
}

void Acos(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < -1 || x > 1)
        Reject("Illegal acos operation. Cannot determine inverse cosine of value greater then 1 or less than -1!");
    Store(op, ArcCos(x) * kRadToDeg);
}

void RadAcos(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < -1 || x > 1)
        Reject("Illegal radacos operation. Cannot determine inverse cosine of value greater then 1 or less than -1!");
    Store(op, ArcCos(x));
}

void Atan(TCompiledOp &op) { Store(op, atanl(Arg1(op)) * kRadToDeg); }
void RadAtan(TCompiledOp &op) { Store(op, atanl(Arg1(op))); }

void Acot(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x == 0)
        RejectDivide("ACOT");
    Store(op, atanl(1.0L / x) * kRadToDeg);
}

void RadAcot(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x == 0)
        RejectDivide("RADACOT");
    Store(op, atanl(1.0L / x));
}

void Asec(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x > -1 && x < 1)
        Reject("Illegal asec operation. Cannot determine inverse secant of value between -1 and 1!");
    Store(op, ArcCos(1.0L / x) * kRadToDeg);
}

void RadAsec(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x > -1 && x < 1)
        Reject("Illegal radacsec operation. Cannot determine inverse secant of value between -1 and 1!");
    Store(op, ArcCos(1.0L / x));
}

void Acosec(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x > -1 && x < 1)
        Reject("Illegal acosec operation. Cannot determine inverse cosecant of value between -1 and 1!");
    Store(op, ArcSin(1.0L / x) * kRadToDeg);
}

void RadAcosec(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x > -1 && x < 1)
        Reject("Illegal radacosec operation. Cannot determine inverse cosecant of value between -1 and 1!");
    Store(op, ArcSin(1.0L / x));
}

// ---- Inverse hyperbolic functions ----------------------------------------------

// ln(sqrt(r*r + 1) + r), taken on the magnitude of r and given r's sign: the
// same value, without the cancellation that turns a large negative r into ln 0.
long double OddAsinh(long double r)
{
    // asinhl: the same value, also without the loss of digits near 0.
    return asinhl(r);
}

void Asinh(TCompiledOp &op) { Store(op, OddAsinh(Arg1(op))); }

void Acosh(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < 0)
        Reject("Illegal asinh operation. Cannot determine inverse hyperbolic cosine of negative number.");
    Store(op, acoshl(x));   // ln(sqrt(x*x - 1) + x), without its loss of digits near 1
}

void Atanh(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < -1 || x > 1)
        Reject("Illegal atanh operation. Cannot determine inverse hyperbolic tangent of value greater than 1 or "
               "less than -1!");
    if (x == 1)
        Reject("Illegal atahh operation. Data results in a divide-by-zero condition!");
    Store(op, x == -1 ? logl((1.0L + x) / (1.0L - x)) / 2.0L : atanhl(x));
}

void Asech(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < 0 || x > 1)
        Reject("Illegal asech operation. Cannot determine inverse hyperbolic secant of value greater than 1 or "
               "less then 0!");
    if (x == 0)
        RejectDivide("ASECH");
    Store(op, acoshl(1.0L / x));
}

void Acosech(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x == 0)
        RejectDivide("ACOSECH");
    Store(op, OddAsinh(1.0L / x));
}

void Acoth(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x == 1)
        RejectDivide("ACOTH");
    // Above 1 in size, atanh(1/x) keeps the digits the quotient near 1 would lose.
    Store(op, fabsl(x) > 1 ? atanhl(1.0L / x) : logl((x + 1.0L) / (x - 1.0L)) / 2.0L);
}

// ---- Exponential, logarithms, powers and roots -----------------------------------

void Exp(TCompiledOp &op) { Store(op, expl(Arg1(op))); }

void Ln(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x <= 0)
        Reject("Illegal ln operation. Cannot determine logarithm of zero or a negative number!");
    Store(op, logl(x));
}

void Log(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x <= 0)
        Reject("Illegal log operation. Cannot determine logarithm of zero or a negative number!");
    Store(op, log10l(x));
}

void Log2(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x <= 0)
        Reject("Illegal log2 operation. Cannot determine logarithm of zero or a negative number!");
    Store(op, log2l(x));
}

void Sqrt(TCompiledOp &op)
{
    const long double x = Arg1(op);
    if (x < 0)
        Reject("Can't take square root of negative number. Gives imaginary result!");
    Store(op, sqrtl(x));
}

void Sqr(TCompiledOp &op)
{
    const long double x = Arg1(op);
    Store(op, x * x);
}

void Thr(TCompiledOp &op)
{
    const long double x = Arg1(op);
    Store(op, x * (x * x));
}

void Fth(TCompiledOp &op)
{
    const long double x = Arg1(op);
    Store(op, (x * x) * (x * x));
}

void Neg(TCompiledOp &op) { Store(op, -Arg1(op)); }

// ---- Rounding, sign and steps -----------------------------------------------------

void Abs(TCompiledOp &op) { Store(op, fabsl(Arg1(op))); }
void Trunc(TCompiledOp &op) { Store(op, truncl(Arg1(op))); }

void Ceil(TCompiledOp &op)
{
    const long double x = Arg1(op);
    const long double whole = truncl(x);
    Store(op, x - whole > 0 ? whole + 1.0L : whole);
}

void Floor(TCompiledOp &op)
{
    const long double x = Arg1(op);
    const long double whole = truncl(x);
    Store(op, x - whole < 0 ? whole - 1.0L : whole);
}

void Sign(TCompiledOp &op)
{
    const long double x = Arg1(op);
    Store(op, x < 0 ? -1.0L : (x > 0 ? 1.0L : 0.0L));
}

void Heav(TCompiledOp &op) { Store(op, Arg1(op) >= 0 ? 1.0L : 0.0L); }
void Zero(TCompiledOp &op) { Store(op, Arg1(op) == 0 ? 0.0L : 1.0L); }

// ---- Special functions -------------------------------------------------------------

// Blancmange curve: 50 terms of the distance to the nearest whole number of
// x, 2x, 4x, ..., each halved once more than the last.
void Blanc(TCompiledOp &op)
{
    long double w = Arg1(op);
    long double sum = 0;
    long double scale = 1;
    for (int i = 0; i < 50; ++i) {
        w -= truncl(w < 0 ? w - 1.0L : w);
        const long double s = w < 0.5L ? w : 1.0L - w;
        sum += s * scale;
        scale *= 0.5L;
        w *= 2.0L;
    }
    Store(op, sum);
}

void Ph(TCompiledOp &op)
{
    const double t = static_cast<double>(Arg1(op) / 0.6366197723675813431L);
    const long double r = nearbyintl(static_cast<long double>(t)); // halves to even
    Store(op, (t - r) * 6.283185307179586477L);
}

// The program's random generator, seeded from the clock once per run.
std::mt19937_64 &RandomGenerator()
{
    static std::mt19937_64 generator([] {
        std::random_device device;
        const auto ticks = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        return ticks ^ (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }());
    return generator;
}

// Uniform in [0, 1): 53 random bits.
long double RandomUnit()
{
    return static_cast<long double>(RandomGenerator()() >> 11) * 0x1.0p-53L;
}

void Random(TCompiledOp &op) { Store(op, RandomUnit()); }
void Rnd(TCompiledOp &op) { Store(op, truncl(Arg1(op)) * RandomUnit()); }

void RndLim(TCompiledOp &op)
{
    const long long n = WholeInt64(Arg1(op));
    if (n < 1) {
        Store(op, 0);
        return;
    }
    std::uniform_int_distribution<long long> pick(0, n - 1);
    Store(op, static_cast<long double>(pick(RandomGenerator())));
}

// ---- Two-argument functions -----------------------------------------------------------

void Sum(TCompiledOp &op) { Store(op, Arg1(op) + Arg2(op)); }
void Diff(TCompiledOp &op) { Store(op, Arg1(op) - Arg2(op)); }
void Prod(TCompiledOp &op) { Store(op, Arg1(op) * Arg2(op)); }

void Divis(TCompiledOp &op)
{
    const long double b = Arg2(op);
    if (b == 0)
        Reject("Illegal '/' operation. Data results in a divide-by-zero condition!");
    Store(op, Arg1(op) / b);
}

void Idiv(TCompiledOp &op)
{
    if (Arg2(op) == 0)
        Reject("Illegal idiv operation. Data results in a divide-by-zero condition!");
    const long long a = WholeInt64(Arg1(op));
    const long long b = WholeInt64(Arg2(op));
    if (b == 0)
        throw EDivByZero(kDivByZeroMessage);
    // -1 would overflow the integer type for the most negative dividend.
    Store(op, b == -1 ? -static_cast<long double>(a) : static_cast<long double>(a / b));
}

void Mod(TCompiledOp &op)
{
    const long long a = WholeInt64(Arg1(op));
    const long long b = WholeInt64(Arg2(op));
    if (b == 0)
        throw EDivByZero(kDivByZeroMessage);
    Store(op, b == -1 ? 0.0L : static_cast<long double>(a % b));
}

void Max(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    Store(op, a < b ? b : a);
}

void Min(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    Store(op, a < b ? a : b);
}

void Power(TCompiledOp &op) { Store(op, GeneralPower(Arg1(op), Arg2(op))); }
void Ipow(TCompiledOp &op) { Store(op, IntPower(Arg1(op), WholeInt32(Arg2(op)))); }

void Root(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    if (a <= 0)
        Reject("Illegal root operation. Cannot determine root of negative number. Result is imaginary!");
    if (b == 0)
        Reject("Illegal root operation. Data results in a divide-by-zero condition!");
    Store(op, expl(logl(a) / b));
}

void Logn(TCompiledOp &op)
{
    const long double a = Arg1(op);
    if (a <= 0)
        Reject("Illegal logn operation. Cannot determine logarithm to a base of zero or a negative number!");
    Store(op, log2l(Arg2(op)) / log2l(a));
}

void Hypot(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    Store(op, sqrtl(a * a + b * b));
}

void Leg(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    const long double d = a * a - b * b;
    if (d < 0)
        RejectDivide("LEG");
    if (a <= b)
        Reject("Value 1 must be larger than value 2 for the 'leg' function!");
    Store(op, sqrtl(d));
}

void Arg(TCompiledOp &op)
{
    const long double a = Arg1(op);
    const long double b = Arg2(op);
    if (a == 0)
        RejectDivide("ARG");
    const long double angle = atanl(b / a);
    Store(op, a > 0 ? angle : angle + kPi);
}

// The six names of each circular function.
#define VELMAR_CIRCULAR(NAME, F)                                                                  \
    {#NAME, &Circular<#NAME, Circ::F, false, 1>},                                                 \
        {#NAME "CUBE", &Circular<#NAME "CUBE", Circ::F, false, 3>},                               \
        {#NAME "CUBERAD", &Circular<#NAME "CUBERAD", Circ::F, true, 3>},                          \
        {#NAME "RAD", &Circular<#NAME "RAD", Circ::F, true, 1>},                                  \
        {#NAME "SQ", &Circular<#NAME "SQ", Circ::F, false, 2>},                                   \
        {#NAME "SQRAD", &Circular<#NAME "SQRAD", Circ::F, true, 2>}

#define VELMAR_HYPERBOLIC(NAME, F)                                                                \
    {#NAME, &Hyperbolic<#NAME, Hyp::F, 1>}, {#NAME "CUBE", &Hyperbolic<#NAME "CUBE", Hyp::F, 3>}, \
        {#NAME "SQ", &Hyperbolic<#NAME "SQ", Hyp::F, 2>}

const LibraryFunction kOneArgument[] = {
    {"ABS", &Abs},
    {"ACOS", &Acos},
    {"ACOSEC", &Acosec},
    {"ACOSECH", &Acosech},
    {"ACOSH", &Acosh},
    {"ACOT", &Acot},
    {"ACOTH", &Acoth},
    {"ASEC", &Asec},
    {"ASECH", &Asech},
    {"ASIN", &Asin},
    {"ASINH", &Asinh},
    {"ATAN", &Atan},
    {"ATANH", &Atanh},
    {"BLANC", &Blanc},
    {"CEIL", &Ceil},
    VELMAR_CIRCULAR(COS, Cos),
    VELMAR_CIRCULAR(COSEC, Cosec),
    VELMAR_HYPERBOLIC(COSECH, Cosech),
    VELMAR_HYPERBOLIC(COSH, Cosh),
    VELMAR_CIRCULAR(COT, Cot),
    VELMAR_HYPERBOLIC(COTH, Coth),
    {"EXP", &Exp},
    {"FLOOR", &Floor},
    {"FTH", &Fth},
    {"HEAV", &Heav},
    {"INT", &Trunc},
    {"LN", &Ln},
    {"LOG", &Log},
    {"LOG2", &Log2},
    {"NEG", &Neg},
    {"PH", &Ph},
    {"RADACOS", &RadAcos},
    {"RADACOSEC", &RadAcosec},
    {"RADACOT", &RadAcot},
    {"RADASEC", &RadAsec},
    {"RADASIN", &RadAsin},
    {"RADATAN", &RadAtan},
    {"RANDOM", &Random},
    {"RND", &Rnd},
    {"RNDLIM", &RndLim},
    VELMAR_CIRCULAR(SEC, Sec),
    VELMAR_HYPERBOLIC(SECH, Sech),
    {"SIGN", &Sign},
    VELMAR_CIRCULAR(SIN, Sin),
    VELMAR_HYPERBOLIC(SINH, Sinh),
    {"SQR", &Sqr},
    {"SQRT", &Sqrt},
    VELMAR_CIRCULAR(TAN, Tan),
    VELMAR_HYPERBOLIC(TANH, Tanh),
    {"THR", &Thr},
    {"TRUNC", &Trunc},
    {"ZERO", &Zero},
};

#undef VELMAR_CIRCULAR
#undef VELMAR_HYPERBOLIC

const LibraryFunction kTwoArgument[] = {
    {"ARG", &Arg},     {"DIFF", &Diff},   {"DIVIS", &Divis}, {"HYPOT", &Hypot}, {"IDIV", &Idiv},
    {"INTPOWER", &Ipow}, {"IPOW", &Ipow}, {"LEG", &Leg},     {"LOGN", &Logn},   {"MAX", &Max},
    {"MIN", &Min},     {"MOD", &Mod},     {"POWER", &Power}, {"PROD", &Prod},   {"RADIUS", &Hypot},
    {"ROOT", &Root},   {"SUM", &Sum},
};

OpRoutine Find(std::span<const LibraryFunction> table, const std::string &name)
{
    for (const LibraryFunction &f : table)
        if (name == f.name)
            return f.routine;
    return nullptr;
}

} // namespace

std::span<const LibraryFunction> OneArgumentFunctions() { return kOneArgument; }
std::span<const LibraryFunction> TwoArgumentFunctions() { return kTwoArgument; }

OpRoutine FindOneArgumentFunction(const std::string &name) { return Find(kOneArgument, name); }
OpRoutine FindTwoArgumentFunction(const std::string &name) { return Find(kTwoArgument, name); }

bool SameArgumentsSameResult(OpRoutine routine)
{
    return ShowsEveryFault(routine) && routine != &Random && routine != &Rnd && routine != &RndLim;
}

bool ShowsEveryFault(OpRoutine routine)
{
    static const std::vector<OpRoutine> routines = [] {
        std::vector<OpRoutine> all;
        for (std::span<const LibraryFunction> table : {OneArgumentFunctions(), TwoArgumentFunctions()})
            for (const LibraryFunction &f : table)
                all.push_back(f.routine);
        std::sort(all.begin(), all.end(), std::less<>());
        return all;
    }();
    return std::binary_search(routines.begin(), routines.end(), routine, std::less<>());
}

std::string DivideByZeroMessage(const std::string &functionName)
{
    std::string lower = functionName;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return "Illegal " + lower + " operation. Data results in a divide-by-zero condition!";
}

namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void RaiseFault(int raised, double result)
{
    // An overflow or a division by zero comes before the invalid operation that
    // an infinity may cause further on in the same routine.
    if (raised & FE_OVERFLOW)
        throw EOverflow(kOverflowMessage);
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide(kZeroDivideMessage);
    if ((raised & FE_INVALID) || std::isnan(result))
        throw EInvalidOp(kInvalidOpMessage);
    throw EOverflow(kOverflowMessage); // an infinity that came in through a variable
}

} // namespace

void RunCompiledOp(TCompiledOp &op)
{
    std::feclearexcept(kFaults);
    op.routine(op);
    const int raised = std::fetestexcept(kFaults);
    if (raised != 0 || !std::isfinite(*op.result))
        RaiseFault(raised, *op.result);
}

double RunCheckedList(TCompiledOp *first)
{
    std::feclearexcept(kFaults);
    const double *result = nullptr;
    for (TCompiledOp *op = first; op; op = op->next) {
        op->routine(*op);
        const int raised = std::fetestexcept(kFaults);
        if (raised != 0 || !std::isfinite(*op->result))
            RaiseFault(raised, *op->result);
        result = op->result;
    }
    return result ? *result : 0.0;
}

double RunCompiledList(TCompiledOp *first)
{
    // Reading the fault flags costs more than most operations, and clearing
    // them several times more, so the list first runs with one look at the
    // flags at the end. Only when something went wrong does it run again,
    // checking each operation, to stop at the first one that failed with that
    // operation's error. The routines have no side effects but the random
    // numbers they draw. Flags left raised by anything before the run make that
    // second run happen too (it clears them first): the result is the same, so the
    // flags are not looked at before the run as well.
    const double *result = nullptr;
    try {
        for (TCompiledOp *op = first; op; op = op->next) {
            op->routine(*op);
            if (!std::isfinite(*op->result))
                return RunCheckedList(first);
            result = op->result;
        }
    } catch (const std::exception &) {
        return RunCheckedList(first);
    }
    if (std::fetestexcept(kFaults))
        return RunCheckedList(first);
    return result ? *result : 0.0;
}

} // namespace velmar
