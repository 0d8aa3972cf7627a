#include "tools/parser_component.h"

#include "tools/function_library.h"

#include <algorithm>
#include <cfenv>
#include <cstring>
#include <stdexcept>

namespace velmar {

namespace {

void NoOperation(TCompiledOp &) {}

std::string UpperCase(const std::string &text)
{
    std::string upper = text;
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifier(const std::string &name)
{
    if (name.empty() || !(IsLetter(name[0]) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(IsLetter(c) || IsDigit(c) || c == '_'))
            return false;
    return true;
}

// The routine of each operation kind the compiler leaves to its caller: the
// library's routine of the same meaning.
OpRoutine KindRoutine(std::uint8_t kind)
{
    static const OpRoutine routines[] = {
        &NoOperation,                        // 0
        nullptr,                             // 1 (a number is no operation)
        FindOneArgumentFunction("NEG"),      // 2
        FindTwoArgumentFunction("SUM"),      // 3
        FindTwoArgumentFunction("DIFF"),     // 4
        FindTwoArgumentFunction("PROD"),     // 5
        FindTwoArgumentFunction("DIVIS"),    // 6
        nullptr,                             // 7
        nullptr,                             // 8
        FindTwoArgumentFunction("IPOW"),     // 9
        FindTwoArgumentFunction("POWER"),    // 10
        FindOneArgumentFunction("SQR"),      // 11
        FindOneArgumentFunction("THR"),      // 12
        FindOneArgumentFunction("FTH"),      // 13
    };
    return kind < std::size(routines) ? routines[kind] : nullptr;
}

// The list for the runs without the fault flags, with every operation that
// repeats an earlier one left out: the same kind and routine on the same cells
// (constants of the same value count as one cell), where the routine depends
// on its arguments alone. Such a repeat gives the earlier one's value, so its
// readers read that one's result cell instead; a repeat of a repeat is found
// the same way, as the list runs each operand's operation before its reader.
// The last operation, the whole formula, never repeats one inside it. The
// checked run, which names a fault, keeps the whole list: a fault the earlier
// operation raises comes first there too.
std::vector<TCompiledOp> WithoutRepeats(const CompiledList &list)
{
    // Lists are short (a few dozen operations at most), so plain searches do.
    const std::vector<const double *> &constants = list.constants();
    std::vector<std::pair<const double *, double *>> repeated; // a repeat's result cell, the first one's
    auto cell = [&](double *c) -> double * {
        for (const auto &[from, to] : repeated)
            if (from == c)
                return to;
        if (std::find(constants.begin(), constants.end(), c) == constants.end())
            return c;
        for (const double *k : constants) // the first constant of the same value
            if (std::memcmp(k, c, sizeof(double)) == 0)
                return const_cast<double *>(k);
        return c;
    };
    std::vector<TCompiledOp> ops;
    ops.reserve(list.ops().size());
    for (const TCompiledOp &op : list.ops()) {
        TCompiledOp c = op;
        if (c.kind == kKindVariable) {
            ops.push_back(c);
            continue;
        }
        c.first = cell(op.first);
        c.second = cell(op.second);
        const bool calls = c.kind == kKindCall1 || c.kind == kKindCall2 || c.kind == kKindIntPower ||
                           c.kind == kKindPower;
        if (!calls || SameArgumentsSameResult(c.routine)) {
            const auto same = std::find_if(ops.begin(), ops.end(), [&](const TCompiledOp &o) {
                return o.kind == c.kind && o.routine == c.routine && o.first == c.first && o.second == c.second;
            });
            if (same != ops.end()) {
                repeated.emplace_back(op.result, same->result);
                continue;
            }
        }
        ops.push_back(c);
    }
    return ops;
}

// Computes an operation of numbers for FoldConstants: only a routine of the
// library that depends on its arguments alone, and only when it gives a finite
// value without a fault (any other outcome is left to the runs, which report
// it). The fault flags of the caller are left as they were.
bool FoldOperation(TCompiledOp &op)
{
    if (!SameArgumentsSameResult(op.routine))
        return false;
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    bool folded = true;
    try {
        RunCompiledOp(op);
    } catch (const std::exception &) {
        folded = false;
    }
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return folded;
}

} // namespace

TCustomParser2::TCustomParser2() = default;

TCustomParser2::~TCustomParser2() = default;

void TCustomParser2::AddFunctionOneParam(const std::string &name, OpRoutine routine)
{
    namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(name);
    if (!oneArgument_.emplace(UpperCase(name), routine).second)
        throw std::invalid_argument("Function " + name + " is already defined");
}

void TCustomParser2::AddFunctionTwoParam(const std::string &name, OpRoutine routine)
{
    namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(name);
    if (!twoArgument_.emplace(UpperCase(name), routine).second)
        throw std::invalid_argument("Function " + name + " is already defined");
}

void TCustomParser2::AddVariable(const std::string &name, double *cell)
{
    if (variables_.emplace(UpperCase(name), cell).second)
        namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(name);
}

double *TCustomParser2::AssignVariable(const std::string &name, double value)
{
    const std::string upper = UpperCase(name);
    if (auto it = variables_.find(upper); it != variables_.end()) {
        *it->second = value;
        return it->second;
    }
    double *cell = nullptr;
    if (upper.size() == 1) {
        const char c = upper[0];
        if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^')
            throw EBadName(upper);
        const int letter = LetterIndex(c);
        if (letter >= 0) {
            cell = &letters_[letter];
        } else {
            ownCells_.push_back(0);
            cell = &ownCells_.back();
        }
    } else {
        if (!IsIdentifier(upper))
            throw EBadName(upper);
        ownCells_.push_back(0);
        cell = &ownCells_.back();
    }
    *cell = value;
    variables_.emplace(upper, cell);
    namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(upper);
    return cell;
}

std::string TCustomParser2::StripBlanks(const std::string &text)
{
    std::string stripped;
    stripped.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            stripped += c;
    return stripped;
}

void TCustomParser2::SetExpression(const std::string &text)
{
    list_ = CompiledList();
    unflaggedRun_ = PreparedRun();
    unflagged_ = false;
    expression_ = text;
    if (text.empty())
        return;
    try {
        CompiledList list = BuildOpList(text, variables_, oneArgument_, twoArgument_, pascalNumberformat_,
                                        namesAreIdentifiers_);
        const auto setRoutines = [&list] {
            for (TCompiledOp &op : list.ops()) {
                if (op.kind == kKindCall1 || op.kind == kKindCall2)
                    continue;
                op.routine = KindRoutine(op.kind);
                if (!op.routine)
                    throw EParserInternalError(kParserInternalErrorMessage);
            }
        };
        setRoutines();
        // What only numbers go into is computed now, once (5/9 of (X-32)*5/9),
        // by the operation's own routine, so its value is the one every run
        // would compute. A formula that folds whole is left as one empty
        // operation, which gets its routine here.
        list.FoldConstants(&FoldOperation);
        setRoutines();
        // Lists of the library's routines run without reading the fault flags
        // (see Value); a routine from elsewhere may hide a fault.
        unflagged_ = std::all_of(list.ops().begin(), list.ops().end(), [](const TCompiledOp &op) {
            return (op.kind != kKindCall1 && op.kind != kKindCall2 && op.kind != kKindIntPower &&
                    op.kind != kKindPower) ||
                   ShowsEveryFault(op.routine);
        });
        if (unflagged_) {
            std::vector<TCompiledOp> ops = WithoutRepeats(list);
            if (!ops.empty() && ops.back().result == list.last()->result)
                unflaggedRun_ = PreparedRun(ops, list.constants());
            unflagged_ = !unflaggedRun_.empty();
        }
        list_ = std::move(list);
    } catch (const EMathParserError &e) {
        if (!onParserError_)
            throw;
        onParserError_(*this, e);
    }
}

long double TCustomParser2::CheckedValue()
{
    return unflagged_ ? RunCheckedList(list_.first()) : RunCompiledList(list_.first());
}

TParser::TParser()
{
    for (int i = 0; i < kLetterCount; ++i)
        AddVariable(std::string(1, kLetters[i]), &LetterCellAt(i));
    for (const LibraryFunction &f : OneArgumentFunctions())
        AddFunctionOneParam(f.name, f.routine);
    for (const LibraryFunction &f : TwoArgumentFunctions())
        AddFunctionTwoParam(f.name, f.routine);
}

} // namespace velmar
