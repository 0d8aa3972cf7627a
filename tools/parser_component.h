#pragma once
// The parser component: a table of named variables, a formula compiled when it
// is written into Expression, and its value computed each time Value is read.
// TCustomParser2 has the machinery and empty function tables; TParser adds the
// variables A to E and M to Z and the function library.
//
// Errors: writing Expression raises the compiler's errors (EMathParserError and
// its family) unless OnParserError is set, which then receives them instead;
// AssignVariable raises EBadName; reading Value raises the evaluation errors of
// function_library.h (EParserError, EMathError family, EDivByZero).

#include "tools/expression_compiler.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velmar {

class TCustomParser2 {
public:
    using TParserExceptionEvent = std::function<void(TCustomParser2 &sender, const EMathParserError &e)>;

    TCustomParser2();
    virtual ~TCustomParser2();
    TCustomParser2(const TCustomParser2 &) = delete;
    TCustomParser2 &operator=(const TCustomParser2 &) = delete;

    // Runs the compiled formula with the variables' current values; 0 when
    // there is no compiled formula.
    long double Value()
    {
        // The library's routines and the operators show every fault in their
        // results: reading the fault flags (which costs more than most
        // operations) is left to a second run, which names the fault, when a
        // value is not finite or a routine raised an error (see PreparedRun).
        const double value = unflaggedRun_.Run();
        return std::isnan(value) ? CheckedValue() : value;
    }

    const std::string &Expression() const { return expression_; }
    // Discards the compiled formula, stores the text and compiles it (an empty
    // text leaves no formula).
    void SetExpression(const std::string &text);

    bool PascalNumberformat() const { return pascalNumberformat_; }
    void SetPascalNumberformat(bool on) { pascalNumberformat_ = on; }

    void SetOnParserError(TParserExceptionEvent handler) { onParserError_ = std::move(handler); }

    // Gives the variable called name (upper-cased) the value, creating it when
    // it is new, and returns its cell. Raises EBadName for a name that is not a
    // single character other than + - * / ^ and not an identifier.
    double *AssignVariable(const std::string &name, double value);

    // text with every blank (character 32) removed.
    static std::string StripBlanks(const std::string &text);

    bool HasCompiledFormula() const { return !list_.empty(); }
    // The operations a reading of Value computes: what only numbers go into was
    // computed once when the formula was written, and is not among them (a
    // formula that is one number or variable computes none).
    std::size_t OperationCount() const
    {
        return static_cast<std::size_t>(std::count_if(list_.ops().begin(), list_.ops().end(),
                                                       [](const TCompiledOp &op) { return op.kind != kKindVariable; }));
    }

    // What a name (upper case) stands for, so a formula that cannot be compiled
    // can be explained: a variable, and the argument counts of a function by that
    // name (bit 1: one argument, bit 2: two; 0: no function).
    bool HasVariable(const std::string &upper) const { return variables_.contains(upper); }
    int FunctionArguments(const std::string &upper) const
    {
        return (oneArgument_.contains(upper) ? 1 : 0) | (twoArgument_.contains(upper) ? 2 : 0);
    }

protected:
    // Letter cells in the order A B C D E M N O P Q R S T U V W X Y Z.
    static constexpr char kLetters[] = "ABCDEMNOPQRSTUVWXYZ";
    static constexpr int kLetterCount = 19;
    // The cell of a letter, -1 for a character that has none.
    static constexpr int LetterIndex(char upper)
    {
        for (int i = 0; i < kLetterCount; ++i)
            if (kLetters[i] == upper)
                return i;
        return -1;
    }
    // A letter's cell by its index: a plain load or store, the index being
    // fixed when the program is compiled (see TParser's letters).
    double &LetterCellAt(int index) { return letters_[index]; }
    double LetterCellAt(int index) const { return letters_[index]; }

    // Raise std::invalid_argument when the name is already there.
    void AddFunctionOneParam(const std::string &name, OpRoutine routine);
    void AddFunctionTwoParam(const std::string &name, OpRoutine routine);
    // Enters (name, cell); a name already present is left as it is.
    void AddVariable(const std::string &name, double *cell);

private:
    long double CheckedValue();

    double letters_[kLetterCount] = {};
    std::string expression_;
    bool pascalNumberformat_ = true;
    VariableTable variables_;
    FunctionTable oneArgument_;
    FunctionTable twoArgument_;
    std::deque<double> ownCells_; // cells of variables other than the letters
    bool namesAreIdentifiers_ = true; // no table holds a name like "(" or "#"
    bool unflagged_ = false; // the list may run without reading the fault flags
    PreparedRun unflaggedRun_; // the list without repeated operations, for those runs
    CompiledList list_;
    TParserExceptionEvent onParserError_;
};

class TParser : public TCustomParser2 {
public:
    TParser();

#define VELMAR_LETTER(L)                                                                            \
    static constexpr int k##L##Cell = LetterIndex(#L[0]);                                           \
    static_assert(k##L##Cell >= 0);                                                                 \
    double L() const { return LetterCellAt(k##L##Cell); }                                           \
    void Set##L(double v) { LetterCellAt(k##L##Cell) = v; }
    VELMAR_LETTER(A)
    VELMAR_LETTER(B)
    VELMAR_LETTER(C)
    VELMAR_LETTER(D)
    VELMAR_LETTER(E)
    VELMAR_LETTER(M)
    VELMAR_LETTER(N)
    VELMAR_LETTER(O)
    VELMAR_LETTER(P)
    VELMAR_LETTER(Q)
    VELMAR_LETTER(R)
    VELMAR_LETTER(S)
    VELMAR_LETTER(T)
    VELMAR_LETTER(U)
    VELMAR_LETTER(V)
    VELMAR_LETTER(W)
    VELMAR_LETTER(X)
    VELMAR_LETTER(Y)
    VELMAR_LETTER(Z)
#undef VELMAR_LETTER
};

} // namespace velmar
