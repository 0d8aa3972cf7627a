// Running a compiled list: the plain loop over the operations, and the
// prepared run that jumps from step to step with the faults checked at the end.

#include "tools/expression_compiler.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmar {

namespace {

// The value rounded once to the cell's double; a zero without its sign.
inline double Rounded(long double v)
{
    const double d = static_cast<double>(v);
    return d == 0 ? 0.0 : d;
}

} // namespace

namespace {

// One run of the list without a look at the fault flags; see RunPlainArithmetic
// and RunWithoutFlags.
template <bool WithCalls>
bool RunUnflagged(TCompiledOp *first, double &result)
{
    if (!first)
        return false;
    for (TCompiledOp *op = first;; op = op->next) {
        // As the function library's NEG, SUM, DIFF, PROD, DIVIS, SQR, THR and FTH
        // compute them: in extended precision from the double operands, rounded
        // once; a zero divisor is the library's error, left to the checked run.
        double value;
        switch (op->kind) {
        case kKindVariable:
            value = *op->result;
            break;
        case kKindNegate:
            value = *op->result = Rounded(-static_cast<long double>(*op->first));
            break;
        case kKindSum:
            value = *op->result = Rounded(static_cast<long double>(*op->first) + *op->second);
            break;
        case kKindDifference:
            value = *op->result = Rounded(static_cast<long double>(*op->first) - *op->second);
            break;
        case kKindProduct:
            value = *op->result = Rounded(static_cast<long double>(*op->first) * *op->second);
            break;
        case kKindQuotient: {
            const double y = *op->second;
            if (y == 0)
                return false;
            value = *op->result = Rounded(static_cast<long double>(*op->first) / y);
            break;
        }
        case kKindSquare: {
            const long double x = *op->first;
            value = *op->result = Rounded(x * x);
            break;
        }
        case kKindCube: {
            const long double x = *op->first;
            value = *op->result = Rounded(x * (x * x));
            break;
        }
        case kKindFourth: {
            const long double x = *op->first;
            value = *op->result = Rounded((x * x) * (x * x));
            break;
        }
        case kKindCall1:
            // An infinity or NaN in an argument can only come from a variable
            // (results are checked as they are made, numbers are finite); what a
            // routine makes of it is left to the checked run.
            if (!WithCalls || !std::isfinite(*op->first))
                return false;
            op->routine(*op);
            value = *op->result;
            break;
        case kKindIntPower:
        case kKindPower:
        case kKindCall2:
            if (!WithCalls || !std::isfinite(*op->first) || !std::isfinite(*op->second))
                return false;
            op->routine(*op);
            value = *op->result;
            break;
        default:
            return false;
        }
        if (!std::isfinite(value))
            return false;
        if (!op->next) {
            result = value;
            return true;
        }
    }
}

} // namespace

namespace {

// What each step of a prepared run does.
enum StepCode : std::uint8_t {
    kStepFail,
    kStepNegate,
    kStepSum,
    kStepDifference,
    kStepProduct,
    kStepQuotient,         // the divisor is looked at
    kStepQuotientByNumber, // the divisor is a number other than 0
    kStepSquare,
    kStepCube,
    kStepFourth,
    kStepCall1,
    kStepCall2,
    kStepEnd,       // the value of the step before
    kStepEndOfLeaf, // the formula is one number or variable: its value as it is
    kStepCodes
};

StepCode CodeOf(std::uint8_t kind, bool numberDivisor)
{
    switch (kind) {
    case kKindNegate: return kStepNegate;
    case kKindSum: return kStepSum;
    case kKindDifference: return kStepDifference;
    case kKindProduct: return kStepProduct;
    case kKindQuotient: return numberDivisor ? kStepQuotientByNumber : kStepQuotient;
    case kKindSquare: return kStepSquare;
    case kKindCube: return kStepCube;
    case kKindFourth: return kStepFourth;
    case kKindCall1: return kStepCall1;
    case kKindIntPower:
    case kKindPower:
    case kKindCall2: return kStepCall2;
    default: return kStepFail;
    }
}

// The bits of a double without its sign: those of the infinity and above are
// an infinity or a NaN, 0 is a zero.
inline std::uint64_t Magnitude(double v) { return std::bit_cast<std::uint64_t>(v) << 1; }
constexpr std::uint64_t kInfinityMagnitude = std::uint64_t{0x7ff} << 53;

inline bool Finite(double v) { return Magnitude(v) < kInfinityMagnitude; }
inline bool FiniteNonZero(double v) { return Magnitude(v) - 1 < kInfinityMagnitude - 1; }

} // namespace

PreparedRun::PreparedRun(const std::vector<TCompiledOp> &ops, const std::vector<const double *> &constants)
{
    // Where the code of each kind of step begins, by StepCode.
    static const void *const *const kCode = [] {
        const void *const *code = nullptr;
        Execute(nullptr, &code);
        return code;
    }();
    if (ops.empty())
        return;
    // Each step's result goes to its own cell; readers of the list's result
    // cells read the step's instead. The steps never move once made.
    steps_.reserve(ops.size() + 1);
    std::vector<std::pair<const double *, double *>> moved; // a list's result cell, the step's
    auto cell = [&](double *c) {
        for (const auto &[from, to] : moved)
            if (from == c)
                return to;
        return c;
    };
    for (const TCompiledOp &op : ops) {
        if (op.kind == kKindVariable)
            continue; // a formula of one number or variable: the end step reads it
        Step &step = steps_.emplace_back();
        step.op = op;
        step.op.next = nullptr;
        step.op.first = cell(op.first);
        step.op.second = cell(op.second);
        step.op.result = &step.value;
        moved.emplace_back(op.result, &step.value);
        const bool numberDivisor = op.kind == kKindQuotient && *op.second != 0 &&
                                   std::find(constants.begin(), constants.end(), op.second) != constants.end();
        step.code = kCode[CodeOf(op.kind, numberDivisor)];
    }
    Step &end = steps_.emplace_back();
    end.op.first = cell(ops.back().result);
    end.code = kCode[steps_.size() == 1 ? kStepEndOfLeaf : kStepEnd];
    first_ = steps_.data();
}

PreparedRun &PreparedRun::operator=(PreparedRun &&other) noexcept
{
    steps_ = std::move(other.steps_); // the steps stay where they are
    first_ = steps_.empty() ? nullptr : steps_.data();
    other.steps_.clear();
    other.first_ = nullptr;
    return *this;
}

double PreparedRun::Execute(Step *step, const void *const **code) noexcept
{
    // In the order of StepCode. Each step jumps straight to the next one's code.
    static const void *const kCode[] = {
        &&fail, &&negate, &&sum, &&difference, &&product, &&quotient, &&quotientByNumber,
        &&square, &&cube, &&fourth, &&call1, &&call2, &&end, &&endOfLeaf,
    };
    static_assert(std::size(kCode) == kStepCodes);
    constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
    if (!step) {
        if (code)
            *code = kCode;
        return kNoValue;
    }

// As the function library's NEG, SUM, DIFF, PROD, DIVIS, SQR, THR and FTH
// compute them: in extended precision from the double operands, rounded once
// to the cell's double.
#define VELMAR_STEP(extended)                                                                        \
    {                                                                                                \
        step->value = static_cast<double>(extended);                                                 \
        goto *(++step)->code;                                                                        \
    }
#define VELMAR_A static_cast<long double>(*step->op.first)
#define VELMAR_B (*step->op.second)

    try {
        goto *step->code;
    negate:
        VELMAR_STEP(-VELMAR_A)
    sum:
        VELMAR_STEP(VELMAR_A + VELMAR_B)
    difference:
        VELMAR_STEP(VELMAR_A - VELMAR_B)
    product:
        VELMAR_STEP(VELMAR_A * VELMAR_B)
    quotient:
        if (!FiniteNonZero(VELMAR_B))
            return kNoValue;
    quotientByNumber:
        VELMAR_STEP(VELMAR_A / VELMAR_B)
    square:
        VELMAR_STEP(VELMAR_A * VELMAR_A)
    cube:
        VELMAR_STEP(VELMAR_A * (VELMAR_A * VELMAR_A))
    fourth:
        VELMAR_STEP((VELMAR_A * VELMAR_A) * (VELMAR_A * VELMAR_A))
    call1:
        if (!Finite(*step->op.first))
            return kNoValue;
        step->op.routine(step->op);
        goto *(++step)->code;
    call2:
        if (!Finite(*step->op.first) || !Finite(VELMAR_B))
            return kNoValue;
        step->op.routine(step->op);
        goto *(++step)->code;
    end: {
        // A finite value as it is, but a zero without its sign. The tests are
        // on the value's bits and branch off the value's own way: the caller
        // waits for nothing but its load.
        const double v = *step->op.first;
        if (FiniteNonZero(v)) [[likely]]
            return v;
        return Finite(v) ? 0.0 : kNoValue;
    }
    endOfLeaf: // as it is, as the checked run gives it
        return Finite(*step->op.first) ? *step->op.first : kNoValue;
    fail:
        return kNoValue;
    } catch (const std::exception &) {
        return kNoValue; // the checked run raises the error
    }
#undef VELMAR_STEP
#undef VELMAR_A
#undef VELMAR_B
}

bool RunPlainArithmetic(TCompiledOp *first, double &result) noexcept
{
    return RunUnflagged<false>(first, result);
}

bool RunWithoutFlags(TCompiledOp *first, double &result)
{
    return RunUnflagged<true>(first, result);
}

} // namespace velmar
