#pragma once
// Expression compiler: turns a formula such as SIN(A)*2+B^2 into a flat list of
// operations. Names and functions are resolved while compiling, so running the
// list is one pass over it with no look-ups: each operation reads its operand
// cells and writes its result cell. Variables are bound by reference, so an
// already compiled list sees the variables' current values each time it runs.
//
// The compiler knows no function names: the caller hands over the variable table
// and the one- and two-argument function tables (see parser_component.h and
// function_library.h).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmar {

// ---- Errors of the compiler's family ----------------------------------------

class EMathParserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ESyntaxError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class EExpressionHasBlanks : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class EExpressionTooComplex : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class ETooManyNestings : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class EMissMatchingBracket : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class EBadName : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
class EParserInternalError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};

inline constexpr char kExpressionHasBlanksMessage[] = "Expression has blanks";
inline constexpr char kTooManyNestingsMessage[] = "Expression contains too many nestings";
inline constexpr char kTooComplexMessage[] = "Expression is too complex";
inline constexpr char kParserInternalErrorMessage[] = "TParser internal error";
inline constexpr char kExpressionTooLongMessage[] =
    "Maximum length of 255 characters for expression has been exceeded!";

// Longest text the compiler accepts; a longer one is refused before any work
// is done (EExpressionTooComplex with kExpressionTooLongMessage), which keeps
// the compile time of every text it can be handed small.
inline constexpr std::size_t kMaxExpressionLength = 255;

// ---- Compiled operations ----------------------------------------------------

struct TCompiledOp;
using OpRoutine = void (*)(TCompiledOp &op);

// Kind codes of terms and operations.
enum OpKind : std::uint8_t {
    kKindVariable = 0,   // as an operation: nothing to do (formula is one number or variable)
    kKindNumber = 1,     // term only
    kKindNegate = 2,
    kKindSum = 3,
    kKindDifference = 4,
    kKindProduct = 5,
    kKindQuotient = 6,
    kKindIntPower = 9,   // exponent written as a whole number other than 2, 3, 4
    kKindPower = 10,
    kKindSquare = 11,
    kKindCube = 12,
    kKindFourth = 13,
    kKindCall1 = 14,
    kKindCall2 = 15,
};

struct TCompiledOp {
    double *first = nullptr;    // left operand, single operand, first argument
    double *second = nullptr;   // right operand, second argument; null for one operand
    double *result = nullptr;   // where the operation stores its value
    TCompiledOp *next = nullptr; // the operation that runs next; null for the last
    OpRoutine routine = nullptr; // set for calls by the compiler, for the rest by the caller
    std::uint8_t kind = kKindVariable;
};

// Tables handed to the compiler: names in upper case, found by exact name.
using VariableTable = std::map<std::string, double *, std::less<>>;
using FunctionTable = std::map<std::string, OpRoutine, std::less<>>;

// The result of a compilation: the operations in the order they run, and the
// constant and result cells they refer to. The cells of the variable table are
// referred to but not owned. Move-only, so cell addresses stay valid.
class CompiledList {
public:
    CompiledList() = default;
    CompiledList(CompiledList &&) = default;
    CompiledList &operator=(CompiledList &&) = default;
    CompiledList(const CompiledList &) = delete;
    CompiledList &operator=(const CompiledList &) = delete;

    bool empty() const { return ops_.empty(); }
    TCompiledOp *first() { return ops_.empty() ? nullptr : &ops_.front(); }
    const TCompiledOp *first() const { return ops_.empty() ? nullptr : &ops_.front(); }
    TCompiledOp *last() { return ops_.empty() ? nullptr : &ops_.back(); }
    const std::vector<TCompiledOp> &ops() const { return ops_; }
    std::vector<TCompiledOp> &ops() { return ops_; }

    // True when every operation is one whose floating-point fault cannot stay
    // hidden inside it: a variable or number alone, negation, sum, difference,
    // product, quotient, square, cube, fourth power. Given routines that compute
    // from double operands in extended precision and round once (no such power of
    // a double leaves the extended range), an overflow, division by zero or
    // invalid operation of theirs always leaves an infinity or NaN in the result
    // cell, so the fault flags need no look (see RunPlainArithmetic).
    bool plainArithmetic() const { return plainArithmetic_; }

    // The cells that hold the formula's numbers: one per number written, and
    // one per operation that FoldConstants computed.
    const std::vector<const double *> &constants() const { return constants_; }

    // Computes once, now, every operation whose operands are all numbers
    // (written in the formula, or computed so by an operation folded before it),
    // so that running the list no longer does. `compute` runs one operation into
    // its result cell and says whether that value may stand for the operation:
    // it refuses one that raises an error or gives no finite value, and one whose
    // routine depends on more than its arguments; a refused operation stays in
    // the list and fails, or draws its number, when the list runs. A folded
    // operation leaves the list and its result cell becomes one of its numbers.
    // Nothing is regrouped: each operation keeps its operands, so the list gives
    // what it gave before, bit for bit. When everything folds, the list is one
    // empty operation standing for the number (as a formula written as one
    // number compiles), with no routine set.
    void FoldConstants(const std::function<bool(TCompiledOp &op)> &compute);

private:
    friend class ExpressionCompiler;
    bool plainArithmetic_ = false;
    std::vector<TCompiledOp> ops_;
    std::unique_ptr<std::deque<double>> cells_; // constant and result cells
    std::vector<const double *> constants_;
};

// Compiles text against the tables. pascalNumberFormat set: numbers are read
// with "." as the decimal separator; clear: with the C library's current
// decimal point (the user's regional one once the application has set its
// locale). Raises one of the errors above; on an error nothing compiled survives.
// namesAreIdentifiers: the caller vouches that every name in the three tables
// is made of letters, digits and "_" and begins with a letter or "_", which
// saves looking through the tables; otherwise the compiler looks itself (and
// compiles as correctly, only more slowly, when a name is of other characters).
// A text longer than kMaxExpressionLength is refused before compiling.
CompiledList BuildOpList(const std::string &text, const VariableTable &variables,
                         const FunctionTable &oneArgument, const FunctionTable &twoArgument,
                         bool pascalNumberFormat = true, bool namesAreIdentifiers = false);

// Runs a list of plainArithmetic() from `first` in order without looking at the
// fault flags, computing each operation itself (not through its routine) as the
// function library computes these kinds. True with the last operation's value in
// `result` when every operation gave a finite value; false (result untouched)
// when one divides by zero or gives an infinity or NaN: the caller then runs the
// list with the checks that name the fault (RunCompiledList of function_library.h).
bool RunPlainArithmetic(TCompiledOp *first, double &result) noexcept;

// The same for any list whose routines (powers of kinds 9 and 10, calls) let no
// fault of finite arguments pass unseen: each such fault leaves an infinity or
// NaN in the routine's result cell, or the routine raises an error (the
// function library's routines are such, see ShowsEveryFault in
// function_library.h). Arithmetic runs as in RunPlainArithmetic, the rest
// through the routines; an argument of a routine that is not finite (from a
// variable) also gives false. Errors the routines raise pass to the caller,
// which then runs the list with the checks to raise the error of the checked
// run.
bool RunWithoutFlags(TCompiledOp *first, double &result);

// A list made ready for the runs without the fault flags that the parser
// component makes on each reading of its value. It looks only where a fault
// could otherwise stay hidden, instead of after every operation:
//  - an infinity or NaN that an operator makes passes on through every later
//    sum, difference, product, negation and power of its value, and through a
//    quotient as its dividend; only as a divisor or as a routine's argument
//    could it vanish (1/inf is 0, MAX(inf,1) is 1). So each divisor is looked
//    at (also for 0) unless it is a number, each argument of a routine, and the
//    value at the end;
//  - a zero is stored without its sign only at the end: a sign carried by an
//    intermediate zero changes no later operator's finite non-zero value, and
//    no value or error of the library's routines, whose results are stored
//    without it (see Store in function_library.cpp).
// Given only routines of ShowsEveryFault, a run that gives a value therefore
// gives the checked run's value bit for bit, and where that run fails it gives
// NaN.
class PreparedRun {
public:
    // A run that always gives NaN (no formula, or one that must run checked).
    PreparedRun() = default;
    // ops: a list's operations in running order, the last one giving the value
    // of the formula; constants: the list's number cells.
    PreparedRun(const std::vector<TCompiledOp> &ops, const std::vector<const double *> &constants);
    PreparedRun(PreparedRun &&other) noexcept { *this = std::move(other); }
    PreparedRun &operator=(PreparedRun &&other) noexcept;

    bool empty() const { return steps_.empty(); }

    // The formula's value, or NaN when something may have gone wrong or a
    // routine raised an error (no formula gives NaN as its value): the caller
    // then runs the list with the checks (RunCheckedList of
    // function_library.h), which names the fault.
    double Run() noexcept { return Execute(first_, nullptr); }

private:
    // One operation of the run, with its result cell: a step reads the cells
    // of the variables and numbers, and of earlier steps.
    struct Step {
        const void *code = nullptr; // where the code of what it does begins
        TCompiledOp op;             // its operands; op.result is &value
        double value = 0;
    };

    // Runs the steps from `step` on. With no step, gives NaN, and hands out
    // where the code of each kind of step begins when `code` is set.
    static double Execute(Step *step, const void *const **code) noexcept;

    std::vector<Step> steps_;
    Step *first_ = nullptr;
};

// Deepest operation level and operations a level that a formula may use.
inline constexpr int kMaxLevels = 20;
inline constexpr int kMaxOpsPerLevel = 50;

} // namespace velmar
