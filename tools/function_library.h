#pragma once
// Function library of the formula parser: 94 functions of one argument and 17
// of two, called by name in formulas (SIN(A), MAX(A,B)). The names without "RAD"
// work in degrees. Each routine reads its argument cells, computes in 80-bit
// extended precision and stores its value, rounded once, in the result cell.
//
// Errors while evaluating:
//  - an argument outside a function's domain raises EParserError with the
//    function's own message;
//  - floating-point faults stop the evaluation with EInvalidOp, EZeroDivide or
//    EOverflow ("Invalid floating point operation", "Floating point division by
//    zero", "Floating point overflow"); an underflow gives a tiny or zero result
//    silently; an integer division by zero raises EDivByZero ("Division by zero").
// RunCompiledOp runs one operation and turns the faults into these errors, so no
// infinity or NaN ever leaves an evaluation.

#include "tools/expression_compiler.h"

#include <span>
#include <stdexcept>
#include <string>

namespace velmar {

// A rejected argument.
class EParserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Floating-point faults.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EInvalidOp : public EMathError {
public:
    using EMathError::EMathError;
};
class EZeroDivide : public EMathError {
public:
    using EMathError::EMathError;
};
class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

// Integer division by zero.
class EDivByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kInvalidOpMessage[] = "Invalid floating point operation";
inline constexpr char kZeroDivideMessage[] = "Floating point division by zero";
inline constexpr char kOverflowMessage[] = "Floating point overflow";
inline constexpr char kDivByZeroMessage[] = "Division by zero";

struct LibraryFunction {
    const char *name; // upper case, as formulas are compiled
    OpRoutine routine;
};

// The 94 one-argument functions, sorted by name.
std::span<const LibraryFunction> OneArgumentFunctions();
// The 17 two-argument functions, sorted by name.
std::span<const LibraryFunction> TwoArgumentFunctions();

// The routine of a library function by its upper-case name; null when unknown.
OpRoutine FindOneArgumentFunction(const std::string &name);
OpRoutine FindTwoArgumentFunction(const std::string &name);

// Runs one compiled operation, raising the errors above. The result cell keeps
// whatever the routine stored; callers use it only when no error was raised.
void RunCompiledOp(TCompiledOp &op);

// Runs a compiled list from its first operation in order, as RunCompiledOp
// would each one, and returns the last operation's result; 0 for no list.
double RunCompiledList(TCompiledOp *first);

// The same, clearing the fault flags first and reading them after every
// operation: the run that names a fault. RunCompiledList reads the flags once
// and comes here only when something went wrong.
double RunCheckedList(TCompiledOp *first);

// Whether the routine is one of the library's. Each of them, given finite
// arguments, lets no fault pass unseen: an overflow, division by zero or
// invalid operation inside it leaves an infinity or NaN in its result cell (or
// it raises an error), so a list of them may run without reading the fault
// flags and run again with the checks only when a result is not finite
// (RunWithoutFlags of expression_compiler.h).
bool ShowsEveryFault(OpRoutine routine);

// Whether the routine is one of the library's that depends on nothing but its
// arguments (all but RANDOM, RND and RNDLIM): two calls of it on the same
// argument cells in one run give the same value, or the same error.
bool SameArgumentsSameResult(OpRoutine routine);

// "Illegal <name in lower case> operation. Data results in a divide-by-zero condition!"
std::string DivideByZeroMessage(const std::string &functionName);

} // namespace velmar
