#include "tools/parser_component.h"

#include "tools/function_library.h"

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

} // namespace

TCustomParser2::TCustomParser2() = default;

TCustomParser2::~TCustomParser2() = default;

int TCustomParser2::LetterIndex(char upper)
{
    for (int i = 0; i < kLetterCount; ++i)
        if (kLetters[i] == upper)
            return i;
    return -1;
}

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
    expression_ = text;
    if (text.empty())
        return;
    try {
        CompiledList list = BuildOpList(text, variables_, oneArgument_, twoArgument_, pascalNumberformat_,
                                        namesAreIdentifiers_);
        for (TCompiledOp &op : list.ops()) {
            if (op.kind == kKindCall1 || op.kind == kKindCall2)
                continue;
            op.routine = KindRoutine(op.kind);
            if (!op.routine)
                throw EParserInternalError(kParserInternalErrorMessage);
        }
        list_ = std::move(list);
    } catch (const EMathParserError &e) {
        if (!onParserError_)
            throw;
        onParserError_(*this, e);
    }
}

long double TCustomParser2::Value()
{
    // Plain arithmetic shows every fault in its results: only a fault costs the
    // second run that reads the fault flags and names it.
    double plain = 0;
    if (list_.plainArithmetic() && RunPlainArithmetic(list_.first(), plain))
        return plain;
    return RunCompiledList(list_.first());
}

TParser::TParser()
{
    for (int i = 0; i < kLetterCount; ++i)
        AddVariable(std::string(1, kLetters[i]), &LetterCell(kLetters[i]));
    for (const LibraryFunction &f : OneArgumentFunctions())
        AddFunctionOneParam(f.name, f.routine);
    for (const LibraryFunction &f : TwoArgumentFunctions())
        AddFunctionTwoParam(f.name, f.routine);
}

} // namespace velmar
