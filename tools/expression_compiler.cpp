#include "tools/expression_compiler.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace velmar {

namespace {

// Operand kinds as bits, for the tables of what a split rule allows on each side.
enum KindBit : unsigned {
    kBitN = 1u << 0,
    kBitV = 1u << 1,
    kBitB = 1u << 2,
    kBitM = 1u << 3,
    kBitS = 1u << 4,
    kBitD = 1u << 5,
    kBitP = 1u << 6,
    kBitQ = 1u << 7,
    kBitW = 1u << 8,
    kBitC1 = 1u << 9,
    kBitC2 = 1u << 10,
};

// The five split forms: sum, difference, product, quotient, power.
enum Form { kFormS, kFormD, kFormP, kFormQ, kFormW, kFormCount };

struct FormRule {
    char op;
    unsigned left;
    unsigned right;
};

constexpr FormRule kForms[kFormCount] = {
    {'+', kBitN | kBitV | kBitB | kBitM | kBitD | kBitP | kBitQ | kBitW | kBitC1 | kBitC2,
          kBitN | kBitV | kBitB | kBitS | kBitD | kBitP | kBitQ | kBitW | kBitC1 | kBitC2},
    {'-', kBitN | kBitV | kBitB | kBitM | kBitD | kBitP | kBitQ | kBitW | kBitC1 | kBitC2,
          kBitN | kBitV | kBitB | kBitP | kBitQ | kBitW | kBitC1 | kBitC2},
    {'*', kBitN | kBitV | kBitB | kBitM | kBitQ | kBitW | kBitC1 | kBitC2,
          kBitN | kBitV | kBitB | kBitP | kBitQ | kBitW | kBitC1 | kBitC2},
    {'/', kBitN | kBitV | kBitB | kBitM | kBitQ | kBitW | kBitC1 | kBitC2,
          kBitN | kBitV | kBitB | kBitW | kBitC1 | kBitC2},
    {'^', kBitN | kBitV | kBitB | kBitC1 | kBitC2,
          kBitN | kBitV | kBitB | kBitC1 | kBitC2},
};

// Remembered answers, one per (range, check).
enum Check { kCheckValid, kCheckNum, kCheckVar, kCheckBracketed, kCheckNeg, kCheckSplit0,
             kCheckCall1 = kCheckSplit0 + kFormCount, kCheckCall2, kCheckCount };
static_assert(kCheckCount * 2 <= 32, "answers of one range fit one 32-bit word");

// Nesting of recursive checks beyond which a text is refused as too complex;
// only texts far longer than any window admits come near it.
constexpr int kMaxCheckDepth = 2000;

// Texts up to this length keep their answers in a square table, longer ones in a hash map.
constexpr int kDenseMemoLength = 512;

locale_t CNumericLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

bool IsIdentifier(std::string_view name)
{
    if (name.empty() || !(IsLetter(name[0]) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(IsLetter(c) || IsDigit(c) || c == '_'))
            return false;
    return true;
}

std::string SyntaxMessage(std::string_view first)
{
    std::string m = "Error parsing expression:\r";
    m.append(first);
    return m;
}

} // namespace

// One compilation. Terms are ranges [s, e) of the prepared text; every piece a
// rule produces (operands, bracket insides, arguments) is such a range, so the
// answers of the recognition rules are remembered per range and no range is
// examined twice.
class ExpressionCompiler {
public:
    ExpressionCompiler(const std::string &text, const VariableTable &variables,
                       const FunctionTable &oneArgument, const FunctionTable &twoArgument,
                       bool pascalNumberFormat, bool namesAreIdentifiers)
        : variables_(variables), oneArgument_(oneArgument), twoArgument_(twoArgument),
          namesAreIdentifiers_(namesAreIdentifiers)
    {
        decimalSeparator_ = '.';
        if (!pascalNumberFormat) {
            const lconv *conv = std::localeconv();
            if (conv && conv->decimal_point && conv->decimal_point[0])
                decimalSeparator_ = conv->decimal_point[0];
        }
        Prepare(text);
    }

    CompiledList Compile();

private:
    using DepthList = std::vector<std::pair<int, int>>; // (depth, position), sorted

    struct Range {
        int s = 0;
        int e = 0;
    };

    // The outcome of classifying a term for the walk.
    struct Classified {
        std::uint8_t kind = kKindVariable;
        Range left;
        Range right;
        bool hasRight = false;
        double number = 0;      // kind 1
        double *cell = nullptr; // kind 0
        OpRoutine routine = nullptr;
    };

    // The last cut a rule made on the term being diagnosed.
    struct Recorder {
        bool set = false;
        Range left;
        Range right;
        void Cut(int s, int k, int e)
        {
            set = true;
            left = {s, k};
            right = {k + 1, e};
        }
    };

    struct DepthGuard {
        explicit DepthGuard(int &depth) : depth_(depth)
        {
            if (++depth_ > kMaxCheckDepth) {
                --depth_;
                throw EExpressionTooComplex(kTooComplexMessage);
            }
        }
        ~DepthGuard() { --depth_; }
        int &depth_;
    };

    void Prepare(const std::string &text);
    void BuildIndexes();

    // Remembered answers: 0 unknown, 1 yes, 2 no.
    unsigned Recall(int s, int e, int check) const;
    void Remember(int s, int e, int check, bool yes);
    template <class F>
    bool Memo(int s, int e, int check, F &&compute)
    {
        if (unsigned known = Recall(s, e, check))
            return known == 1;
        DepthGuard guard(depth_);
        bool yes = compute();
        Remember(s, e, check, yes);
        return yes;
    }

    std::string_view Text(int s, int e) const { return std::string_view(t_).substr(s, e - s); }
    // Whether [s, e) may be a valid term at all, judged by its first and last
    // characters: a number begins with a sign, a digit or the separator (or is
    // PI) and ends with a digit or the separator (or PI); a call or bracket
    // begins with a name or "(" and ends with ")"; a variable is its name;
    // every other term begins with "-" or its left operand and ends with its
    // right operand. So no part that begins with "*" or ends with "+", for
    // instance, need be looked at. (With other names than identifiers, any
    // character may begin or end a term.)
    bool Possible(int s, int e) const
    {
        if (s >= e)
            return false;
        if (!namesAreIdentifiers_)
            return true;
        const char first = t_[s];
        const char last = t_[e - 1];
        return (IsWordChar(first) || first == '+' || first == '-' || first == '(' || first == decimalSeparator_) &&
               (IsWordChar(last) || last == ')' || last == decimalSeparator_);
    }
    int FirstOf(char c, int from) const;

    bool ReadNumber(int s, int e, double *value) const;
    bool IsNumber(int s, int e);
    bool IsVariable(int s, int e);
    bool IsBracketed(int s, int e);
    bool IsNegation(int s, int e);
    bool IsSplit(Form f, int s, int e);
    bool IsCall1(int s, int e);
    bool IsCall2(int s, int e);
    bool Valid(int s, int e);
    bool Fits(int s, int e, unsigned allowed);

    int FindSplit(Form f, int s, int e, Recorder *recorder);
    int NarrowSplit(Form f, int s, int e);
    bool TryCut(Form f, int s, int k, int e)
    {
        return Fits(s, k, kForms[f].left) && Fits(k + 1, e, kForms[f].right);
    }
    static int FirstAt(const DepthList &list, int depth, int from, int to);
    static int LastAt(const DepthList &list, int depth, int from, int to);
    int FindComma(int s, int e, Recorder *recorder);
    Range Strip(Range r);

    Classified Classify(Range term);
    [[noreturn]] void RaiseSyntaxError(Range term);
    void Walk(Range term, int level, int position, int side);
    double *NewCell(double value);
    static void SetOperand(TCompiledOp *op, int side, double *cell);

    const VariableTable &variables_;
    const FunctionTable &oneArgument_;
    const FunctionTable &twoArgument_;
    char decimalSeparator_;
    bool namesAreIdentifiers_;

    std::string t_;
    int n_ = 0;
    Range root_;
    std::vector<int> depth_before_;                         // "(" minus ")" before each position
    DepthList sameDepth_[kFormCount];                       // each operator
    DepthList binary_;                                      // "+" and "-" that can only be operators
    DepthList binaryPlus_;                                  // "+" that can only be an operator
    bool narrowSearch_ = false;                             // see NarrowSplit
    std::vector<int> firstOpen_;                            // first "(" at or after each position

    std::vector<std::uint32_t> dense_;
    std::unordered_map<std::uint64_t, std::uint32_t> sparse_;
    int depth_ = 0;

    // The walk.
    std::unique_ptr<std::deque<double>> cells_;
    std::deque<TCompiledOp> ops_;
    TCompiledOp *slots_[kMaxLevels + 1][kMaxOpsPerLevel + 1] = {};
    int used_[kMaxLevels + 1] = {};
    std::vector<const double *> constants_;
};

void ExpressionCompiler::Prepare(const std::string &text)
{
    std::string t = text;
    for (char &c : t)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    std::size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) {
        t.clear();
    } else {
        std::size_t l = t.find_last_not_of(' ');
        t = t.substr(b, l - b + 1);
    }
    if (t.find(' ') != std::string::npos)
        throw EExpressionHasBlanks(kExpressionHasBlanksMessage);
    long balance = 0;
    for (char c : t) {
        if (c == '(')
            ++balance;
        else if (c == ')')
            --balance;
    }
    if (balance > 0)
        throw EMissMatchingBracket("Missing brackets in expression (\")\")");
    if (balance < 0)
        throw EMissMatchingBracket("Missing brackets in expression (\"(\")");
    t_ = std::move(t);
    n_ = static_cast<int>(t_.size());
    BuildIndexes();
    root_ = Strip({0, n_});
}

void ExpressionCompiler::BuildIndexes()
{
    depth_before_.assign(n_ + 1, 0);
    for (int i = 0; i < n_; ++i)
        depth_before_[i + 1] = depth_before_[i] + (t_[i] == '(') - (t_[i] == ')');
    for (int f = 0; f < kFormCount; ++f) {
        auto &list = sameDepth_[f];
        list.clear();
        for (int i = 0; i < n_; ++i)
            if (t_[i] == kForms[f].op)
                list.emplace_back(depth_before_[i], i);
        std::sort(list.begin(), list.end());
    }
    // A "+" or "-" directly after the end of an operand (a letter, digit, "_",
    // ")" or the separator) is a binary operator, unless it may be the sign of
    // an exponent (after an "E" that follows a digit or the separator).
    auto endsOperand = [this](char c) {
        return IsLetter(c) || IsDigit(c) || c == '_' || c == ')' || c == '.' || c == decimalSeparator_;
    };
    binary_.clear();
    binaryPlus_.clear();
    for (int i = 1; i < n_; ++i) {
        if ((t_[i] != '+' && t_[i] != '-') || !endsOperand(t_[i - 1]))
            continue;
        if (t_[i - 1] == 'E' && i >= 2 && (IsDigit(t_[i - 2]) || t_[i - 2] == decimalSeparator_))
            continue;
        binary_.emplace_back(depth_before_[i], i);
        if (t_[i] == '+')
            binaryPlus_.emplace_back(depth_before_[i], i);
    }
    std::sort(binary_.begin(), binary_.end());
    std::sort(binaryPlus_.begin(), binaryPlus_.end());
    // The narrow search and the first-and-last-character test (Possible) rely on
    // names made of letters, digits and "_" that begin with a letter or "_".
    if (!namesAreIdentifiers_) {
        namesAreIdentifiers_ = true;
        for (const auto &[name, cell] : variables_)
            namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(name);
        for (const FunctionTable *table : {&oneArgument_, &twoArgument_})
            for (const auto &[name, routine] : *table)
                namesAreIdentifiers_ = namesAreIdentifiers_ && IsIdentifier(name);
    }
    narrowSearch_ = namesAreIdentifiers_ && decimalSeparator_ == '.';
    firstOpen_.assign(n_ + 1, n_);
    for (int i = n_ - 1; i >= 0; --i)
        firstOpen_[i] = t_[i] == '(' ? i : firstOpen_[i + 1];
    if (n_ <= kDenseMemoLength)
        dense_.assign(static_cast<std::size_t>(n_ + 1) * (n_ + 1), 0);
}

unsigned ExpressionCompiler::Recall(int s, int e, int check) const
{
    std::uint32_t word;
    if (!dense_.empty()) {
        word = dense_[static_cast<std::size_t>(s) * (n_ + 1) + e];
    } else {
        auto it = sparse_.find((static_cast<std::uint64_t>(s) << 32) | static_cast<std::uint32_t>(e));
        if (it == sparse_.end())
            return 0;
        word = it->second;
    }
    return (word >> (2 * check)) & 3u;
}

void ExpressionCompiler::Remember(int s, int e, int check, bool yes)
{
    std::uint32_t bits = (yes ? 1u : 2u) << (2 * check);
    if (!dense_.empty())
        dense_[static_cast<std::size_t>(s) * (n_ + 1) + e] |= bits;
    else
        sparse_[(static_cast<std::uint64_t>(s) << 32) | static_cast<std::uint32_t>(e)] |= bits;
}

int ExpressionCompiler::FirstOf(char c, int from) const
{
    if (c == '(')
        return firstOpen_[from];
    std::size_t p = t_.find(c, static_cast<std::size_t>(from));
    return p == std::string::npos ? n_ : static_cast<int>(p);
}

// A number: "PI", "-PI", or a decimal literal: optional sign, digits, optionally
// the decimal separator and digits, optionally "E", an optional sign and digits.
// The mantissa needs at least one digit and the exponent at least one.
bool ExpressionCompiler::ReadNumber(int s, int e, double *value) const
{
    std::string_view t = Text(s, e);
    if (t == "PI" || t == "-PI") {
        if (value)
            *value = t[0] == '-' ? -std::numbers::pi : std::numbers::pi;
        return true;
    }
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(t[i])) {
        ++i;
        ++digits;
    }
    std::size_t separatorAt = std::string_view::npos;
    if (i < n && t[i] == decimalSeparator_) {
        separatorAt = i;
        ++i;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && t[i] == 'E') {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    std::string literal(t);
    if (separatorAt != std::string_view::npos)
        literal[separatorAt] = '.';
    char *end = nullptr;
    double v = strtod_l(literal.c_str(), &end, CNumericLocale());
    if (end != literal.c_str() + literal.size() || !std::isfinite(v))
        return false; // beyond the range of a cell
    if (value)
        *value = v;
    return true;
}

bool ExpressionCompiler::IsNumber(int s, int e)
{
    if (s >= e)
        return false;
    return Memo(s, e, kCheckNum, [&] { return ReadNumber(s, e, nullptr); });
}

bool ExpressionCompiler::IsVariable(int s, int e)
{
    if (s >= e)
        return false;
    return Memo(s, e, kCheckVar, [&] { return variables_.find(Text(s, e)) != variables_.end(); });
}

bool ExpressionCompiler::IsBracketed(int s, int e)
{
    if (e - s < 2 || t_[s] != '(' || t_[e - 1] != ')')
        return false;
    return Memo(s, e, kCheckBracketed, [&] { return Valid(s + 1, e - 1); });
}

bool ExpressionCompiler::IsNegation(int s, int e)
{
    if (e - s < 2 || t_[s] != '-')
        return false;
    return Memo(s, e, kCheckNeg, [&] {
        const int r = s + 1;
        return Possible(r, e) && (IsBracketed(r, e) || IsVariable(r, e) || IsSplit(kFormW, r, e) || IsCall1(r, e) ||
               IsCall2(r, e));
    });
}

bool ExpressionCompiler::IsSplit(Form f, int s, int e)
{
    if (e - s < 3)
        return false;
    const int check = static_cast<int>(kCheckSplit0) + static_cast<int>(f);
    return Memo(s, e, check, [&] { return FindSplit(f, s, e, nullptr) >= 0; });
}

bool ExpressionCompiler::IsCall1(int s, int e)
{
    const int p = FirstOf('(', s);
    if (p >= e || p == s || e - p < 3 || t_[e - 1] != ')')
        return false;
    return Memo(s, e, kCheckCall1, [&] {
        return oneArgument_.find(Text(s, p)) != oneArgument_.end() && Valid(p + 1, e - 1);
    });
}

bool ExpressionCompiler::IsCall2(int s, int e)
{
    const int p = FirstOf('(', s);
    if (p >= e || p == s || e - p < 3 || t_[e - 1] != ')')
        return false;
    return Memo(s, e, kCheckCall2, [&] {
        return twoArgument_.find(Text(s, p)) != twoArgument_.end() && FindComma(p + 1, e - 1, nullptr) >= 0;
    });
}

bool ExpressionCompiler::Valid(int s, int e)
{
    if (!Possible(s, e))
        return false;
    return Memo(s, e, kCheckValid, [&] {
        return IsNumber(s, e) || IsVariable(s, e) || IsNegation(s, e) || IsSplit(kFormS, s, e) ||
               IsSplit(kFormD, s, e) || IsSplit(kFormP, s, e) || IsSplit(kFormQ, s, e) ||
               IsSplit(kFormW, s, e) || IsCall1(s, e) || IsCall2(s, e) || IsBracketed(s, e);
    });
}

bool ExpressionCompiler::Fits(int s, int e, unsigned allowed)
{
    if (!Possible(s, e))
        return false;
    return ((allowed & kBitN) && IsNumber(s, e)) || ((allowed & kBitV) && IsVariable(s, e)) ||
           ((allowed & kBitB) && IsBracketed(s, e)) || ((allowed & kBitM) && IsNegation(s, e)) ||
           ((allowed & kBitS) && IsSplit(kFormS, s, e)) || ((allowed & kBitD) && IsSplit(kFormD, s, e)) ||
           ((allowed & kBitP) && IsSplit(kFormP, s, e)) || ((allowed & kBitQ) && IsSplit(kFormQ, s, e)) ||
           ((allowed & kBitW) && IsSplit(kFormW, s, e)) || ((allowed & kBitC1) && IsCall1(s, e)) ||
           ((allowed & kBitC2) && IsCall2(s, e));
}

// The first occurrence of the form's operator, from the left, at which the term
// splits into a balanced left part of an allowed kind and a balanced right part
// of an allowed kind; -1 when there is none. The search ends at the term's last
// character, and for every operator but "-" at once when the term begins with it
// ("-" is looked for from the second character on). With a recorder, every cut
// tried is recorded (for the syntax error text); without one only the cuts at
// which both parts can be balanced are visited.
int ExpressionCompiler::FindSplit(Form f, int s, int e, Recorder *recorder)
{
    const FormRule &rule = kForms[f];
    const int from = rule.op == '-' ? s + 1 : s;
    if (rule.op != '-' && s < e && t_[s] == rule.op)
        return -1;
    if (recorder) {
        for (int k = FirstOf(rule.op, from); k < e; k = FirstOf(rule.op, k + 1)) {
            if (k == e - 1)
                return -1;
            recorder->Cut(s, k, e);
            if (depth_before_[k] == depth_before_[s] && depth_before_[k + 1] == depth_before_[e] &&
                TryCut(f, s, k, e))
                return k;
        }
        return -1;
    }
    const int depth = depth_before_[s];
    if (depth_before_[e] != depth)
        return -1;
    if (narrowSearch_)
        return NarrowSplit(f, s, e);
    const auto &list = sameDepth_[f];
    for (auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(depth, from));
         it != list.end() && it->first == depth && it->second < e - 1; ++it) {
        if (TryCut(f, s, it->second, e))
            return it->second;
    }
    return -1;
}

// First / last position in [from, to) on the given depth; -1 when none.
int ExpressionCompiler::FirstAt(const DepthList &list, int depth, int from, int to)
{
    auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(depth, from));
    return it != list.end() && it->first == depth && it->second < to ? it->second : -1;
}

int ExpressionCompiler::LastAt(const DepthList &list, int depth, int from, int to)
{
    auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(depth, to));
    if (it == list.begin())
        return -1;
    --it;
    return it->first == depth && it->second >= from ? it->second : -1;
}

// The same answer as trying every balanced occurrence, found by trying only
// those that can succeed. At the top level of a term (the depth it starts at):
//  - numbers, variables, calls, bracketed terms, negations, products,
//    quotients and powers hold no binary "+" or "-" (their signs stand first,
//    after an operator or in an exponent), and differences no binary "+";
//  - quotients and powers hold no "*", powers no "/", the operands of a power
//    no "^".
// So a product splits at its first "*" or not at all, a quotient at its last
// "/", a power at its first "^"; a sum at a "+" up to the first binary "+"; a
// difference at a "-" from the last binary "+" or "-" on. Names must be made
// of letters, digits and "_" for this to hold (checked when compiling starts).
int ExpressionCompiler::NarrowSplit(Form f, int s, int e)
{
    const int d = depth_before_[s];
    const int last = e - 1; // an operator here ends the search
    auto hasBinary = [&] { return FirstAt(binary_, d, s + 1, e) >= 0; };
    auto has = [&](Form g) { return FirstAt(sameDepth_[g], d, s, e) >= 0; };
    switch (f) {
    case kFormS: {
        const int firstBinary = FirstAt(binaryPlus_, d, s + 1, e);
        const int to = firstBinary >= 0 ? std::min(firstBinary + 1, last) : last;
        const auto &list = sameDepth_[kFormS];
        for (auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(d, s));
             it != list.end() && it->first == d && it->second < to; ++it)
            if (TryCut(f, s, it->second, e))
                return it->second;
        return -1;
    }
    case kFormD: {
        const int lastBinary = LastAt(binary_, d, s + 1, e);
        const int from = lastBinary >= 0 ? lastBinary : s + 1;
        const auto &list = sameDepth_[kFormD];
        for (auto it = std::lower_bound(list.begin(), list.end(), std::make_pair(d, from));
             it != list.end() && it->first == d && it->second < last; ++it)
            if (TryCut(f, s, it->second, e))
                return it->second;
        return -1;
    }
    case kFormP: {
        if (hasBinary())
            return -1;
        const int k = FirstAt(sameDepth_[kFormP], d, s, last);
        return k >= 0 && TryCut(f, s, k, e) ? k : -1;
    }
    case kFormQ: {
        if (hasBinary() || has(kFormP))
            return -1;
        const int k = LastAt(sameDepth_[kFormQ], d, s, last);
        return k >= 0 && TryCut(f, s, k, e) ? k : -1;
    }
    case kFormW: {
        if (hasBinary() || has(kFormP) || has(kFormQ))
            return -1;
        const int k = FirstAt(sameDepth_[kFormW], d, s, last);
        return k >= 0 && TryCut(f, s, k, e) ? k : -1;
    }
    default:
        return -1;
    }
}

// The comma of a two-argument call's inside [s, e): the first from the left with
// a valid term on each side; -1 when none, or when the comma tried is the first
// or last character.
int ExpressionCompiler::FindComma(int s, int e, Recorder *recorder)
{
    for (int k = FirstOf(',', s); k < e; k = FirstOf(',', k + 1)) {
        if (k == s || k == e - 1)
            return -1;
        if (recorder)
            recorder->Cut(s, k, e);
        if (Valid(s, k) && Valid(k + 1, e))
            return k;
    }
    return -1;
}

ExpressionCompiler::Range ExpressionCompiler::Strip(Range r)
{
    // Each round removes two characters, so this ends.
    while (IsBracketed(r.s, r.e)) {
        ++r.s;
        --r.e;
    }
    return r;
}

ExpressionCompiler::Classified ExpressionCompiler::Classify(Range term)
{
    const int s = term.s;
    const int e = term.e;
    Classified c;
    if (IsNumber(s, e)) {
        c.kind = kKindNumber;
        ReadNumber(s, e, &c.number);
        return c;
    }
    if (IsVariable(s, e)) {
        c.kind = kKindVariable;
        c.cell = variables_.find(Text(s, e))->second;
        return c;
    }
    if (IsNegation(s, e)) {
        c.kind = kKindNegate;
        c.left = Strip({s + 1, e});
        return c;
    }
    static constexpr std::uint8_t kSplitKinds[] = {kKindSum, kKindDifference, kKindProduct, kKindQuotient};
    for (int f = kFormS; f < kFormCount; ++f) {
        if (!IsSplit(static_cast<Form>(f), s, e))
            continue;
        const int k = FindSplit(static_cast<Form>(f), s, e, nullptr);
        if (k < 0)
            throw EParserInternalError(kParserInternalErrorMessage);
        c.left = Strip({s, k});
        c.right = Strip({k + 1, e});
        c.hasRight = true;
        if (f != kFormW) {
            c.kind = kSplitKinds[f];
            return c;
        }
        c.kind = kKindPower;
        double exponent = 0;
        if (ReadNumber(k + 1, e, &exponent) && exponent >= -2147483648.0 && exponent <= 2147483647.0) {
            const auto whole = static_cast<std::int32_t>(exponent);
            if (whole == exponent) {
                switch (whole) {
                case 2: c.kind = kKindSquare; break;
                case 3: c.kind = kKindCube; break;
                case 4: c.kind = kKindFourth; break;
                default: c.kind = kKindIntPower; break;
                }
            }
        }
        if (c.kind == kKindSquare || c.kind == kKindCube || c.kind == kKindFourth)
            c.hasRight = false;
        return c;
    }
    if (IsCall1(s, e)) {
        const int p = FirstOf('(', s);
        c.kind = kKindCall1;
        c.routine = oneArgument_.find(Text(s, p))->second;
        c.left = Strip({p + 1, e - 1});
        return c;
    }
    if (IsCall2(s, e)) {
        const int p = FirstOf('(', s);
        const int k = FindComma(p + 1, e - 1, nullptr);
        if (k < 0)
            throw EParserInternalError(kParserInternalErrorMessage);
        c.kind = kKindCall2;
        c.routine = twoArgument_.find(Text(s, p))->second;
        c.left = Strip({p + 1, k});
        c.right = Strip({k + 1, e - 1});
        c.hasRight = true;
        return c;
    }
    RaiseSyntaxError(term);
}

// Runs the rules on the term once more, keeping the last cut any of them made,
// and reports it: the term itself when no rule cut it, else the two pieces.
void ExpressionCompiler::RaiseSyntaxError(Range term)
{
    Recorder recorder;
    for (int f = kFormS; f < kFormCount; ++f)
        FindSplit(static_cast<Form>(f), term.s, term.e, &recorder);
    const int p = FirstOf('(', term.s);
    if (p < term.e && p > term.s && term.e - p >= 3 && t_[term.e - 1] == ')' &&
        twoArgument_.find(Text(term.s, p)) != twoArgument_.end())
        FindComma(p + 1, term.e - 1, &recorder);
    if (!recorder.set)
        throw ESyntaxError(SyntaxMessage(Text(term.s, term.e)));
    std::string m = SyntaxMessage(Text(recorder.left.s, recorder.left.e));
    m += '\r';
    m.append(Text(recorder.right.s, recorder.right.e));
    throw ESyntaxError(m);
}

double *ExpressionCompiler::NewCell(double value)
{
    cells_->push_back(value);
    return &cells_->back();
}

void ExpressionCompiler::SetOperand(TCompiledOp *op, int side, double *cell)
{
    if (side == 1)
        op->first = cell;
    else
        op->second = cell;
}

// Depth first, each term before its children, left before right. A term at
// level g feeds the operation in slot (g, position); its own operation goes to
// level g + 1 at the next free position there.
void ExpressionCompiler::Walk(Range term, int level, int position, int side)
{
    const Classified c = Classify(term);
    TCompiledOp *owner = slots_[level][position];
    if (c.kind == kKindNumber) {
        double *cell = NewCell(c.number);
        constants_.push_back(cell);
        SetOperand(owner, side, cell);
        return;
    }
    if (c.kind == kKindVariable) {
        SetOperand(owner, side, c.cell);
        return;
    }
    const int m = level + 1;
    if (m > kMaxLevels)
        throw ETooManyNestings(kTooManyNestingsMessage);
    const int p = used_[m] + 1;
    if (p > kMaxOpsPerLevel)
        throw EExpressionTooComplex(kTooComplexMessage);
    ops_.emplace_back();
    TCompiledOp *op = &ops_.back();
    op->kind = c.kind;
    op->routine = c.routine;
    op->result = NewCell(0);
    slots_[m][p] = op;
    SetOperand(owner, side, op->result);
    if (!c.hasRight)
        ++used_[m];
    Walk(c.left, m, p, 1);
    if (c.hasRight) {
        ++used_[m];
        Walk(c.right, m, p, 2);
    }
}

CompiledList ExpressionCompiler::Compile()
{
    cells_ = std::make_unique<std::deque<double>>();
    if (!Valid(root_.s, root_.e))
        RaiseSyntaxError(root_);

    ops_.emplace_back(); // the placeholder that stands for the caller of the whole formula
    TCompiledOp *placeholder = &ops_.back();
    placeholder->kind = kKindVariable;
    slots_[0][1] = placeholder;
    used_[0] = 1;
    Walk(root_, 0, 1, 1);

    CompiledList list;
    int deepest = 0;
    for (int level = 1; level <= kMaxLevels; ++level)
        if (used_[level] > 0)
            deepest = level;
    if (deepest == 0) {
        placeholder->result = placeholder->first;
        list.ops_.push_back(*placeholder);
    } else {
        for (int level = deepest; level >= 1; --level)
            for (int p = 1; p <= used_[level]; ++p)
                list.ops_.push_back(*slots_[level][p]);
    }
    for (std::size_t i = 0; i + 1 < list.ops_.size(); ++i)
        list.ops_[i].next = &list.ops_[i + 1];
    list.ops_.back().next = nullptr;
    list.cells_ = std::move(cells_);
    list.constants_ = std::move(constants_);
    list.plainArithmetic_ = std::all_of(list.ops_.begin(), list.ops_.end(), [](const TCompiledOp &op) {
        switch (op.kind) {
        case kKindVariable:
        case kKindNegate:
        case kKindSum:
        case kKindDifference:
        case kKindProduct:
        case kKindQuotient:
        case kKindSquare:
        case kKindCube:
        case kKindFourth:
            return true;
        default:
            return false;
        }
    });
    return list;
}

void CompiledList::FoldConstants(const std::function<bool(TCompiledOp &op)> &compute)
{
    const auto isNumber = [this](const double *cell) {
        return std::find(constants_.begin(), constants_.end(), cell) != constants_.end();
    };
    // The list runs every operation after those whose results it reads, so one
    // pass finds the folds of folds (SQRT(2*PI) as a whole).
    std::vector<TCompiledOp> kept;
    kept.reserve(ops_.size());
    for (const TCompiledOp &op : ops_) {
        if (op.kind != kKindVariable && op.first && isNumber(op.first) && (!op.second || isNumber(op.second))) {
            TCompiledOp trial = op;
            trial.next = nullptr;
            if (compute(trial)) {
                constants_.push_back(op.result);
                continue;
            }
        }
        kept.push_back(op);
    }
    if (kept.size() == ops_.size())
        return;
    if (kept.empty()) {
        TCompiledOp number;
        number.kind = kKindVariable;
        number.first = number.result = ops_.back().result;
        kept.push_back(number);
    }
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        kept[i].next = &kept[i + 1];
    kept.back().next = nullptr;
    ops_ = std::move(kept);
}

CompiledList BuildOpList(const std::string &text, const VariableTable &variables,
                         const FunctionTable &oneArgument, const FunctionTable &twoArgument,
                         bool pascalNumberFormat, bool namesAreIdentifiers)
{
    if (text.size() > kMaxExpressionLength)
        throw EExpressionTooComplex(kExpressionTooLongMessage);
    ExpressionCompiler compiler(text, variables, oneArgument, twoArgument, pascalNumberFormat,
                                namesAreIdentifiers);
    return compiler.Compile();
}

} // namespace velmar
