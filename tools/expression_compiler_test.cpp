#include "tools/expression_compiler.h"

#include "tools/awkward_formulas.h"

#include "tools/compiler_testing.h"
#include "tools/function_library.h"
#include "tools/parser_component.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <string>

using namespace velmar;

namespace {

// The processor time the calling thread spends in `work`, in milliseconds: a
// loaded machine that leaves the thread waiting does not count.
template <class Work>
double threadCpuMilliseconds(const Work &work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

// Compiles against the letters A to Z as variables and the function library,
// and renders a compiled list back into a fully bracketed text, so a test can
// see the grouping the compiler chose: (A+B) sum, (A-B) difference, (-A)
// negation, sq(A) cube(A) fourth(A) ipow(A,B) pow(A,B) the power kinds, and
// NAME(A) / NAME(A,B) calls. Constants appear in shortest round-trip form.
class CompilerTest : public ::testing::Test, protected velmar::testing::LibraryNames {
protected:
    CompiledList Compile(const std::string &text) { return BuildOpList(text, variables_, one_, two_, true); }

    // The grouping, or the error message, with a variable table that holds a
    // name of other characters than letters, digits and "_": the compiler then
    // tries every occurrence of an operator in its search, instead of only
    // those that can succeed.
    std::string GroupingTryingEveryCut(const std::string &text)
    {
        double odd = 0;
        VariableTable variables = variables_;
        variables["#"] = &odd;
        try {
            return Render(BuildOpList(text, variables, one_, two_, true));
        } catch (const EMathParserError &e) {
            return std::string("error: ") + e.what();
        }
    }

    std::string NameOf(OpRoutine routine) const
    {
        for (const auto &[name, r] : one_)
            if (r == routine)
                return name;
        for (const auto &[name, r] : two_)
            if (r == routine)
                return name;
        return "?";
    }

    std::string Render(const CompiledList &list) const
    {
        std::map<const double *, std::string> texts;
        for (const auto &[name, cell] : variables_)
            texts[cell] = name;
        auto text = [&](const double *cell) -> std::string {
            if (!cell)
                return "<none>";
            if (auto it = texts.find(cell); it != texts.end())
                return it->second;
            char buffer[64];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, *cell);
            return std::string(buffer, r.ptr);
        };
        std::string last;
        for (const TCompiledOp *op = list.first(); op; op = op->next) {
            const std::string a = text(op->first);
            const std::string b = text(op->second);
            std::string r;
            switch (op->kind) {
            case kKindVariable: r = a; break;
            case kKindNegate: r = "(-" + a + ")"; break;
            case kKindSum: r = "(" + a + "+" + b + ")"; break;
            case kKindDifference: r = "(" + a + "-" + b + ")"; break;
            case kKindProduct: r = "(" + a + "*" + b + ")"; break;
            case kKindQuotient: r = "(" + a + "/" + b + ")"; break;
            case kKindIntPower: r = "ipow(" + a + "," + b + ")"; break;
            case kKindPower: r = "pow(" + a + "," + b + ")"; break;
            case kKindSquare: r = "sq(" + a + ")"; break;
            case kKindCube: r = "cube(" + a + ")"; break;
            case kKindFourth: r = "fourth(" + a + ")"; break;
            case kKindCall1: r = NameOf(op->routine) + "(" + a + ")"; break;
            case kKindCall2: r = NameOf(op->routine) + "(" + a + "," + b + ")"; break;
            default: r = "<kind " + std::to_string(op->kind) + ">"; break;
            }
            texts[op->result] = r;
            last = r;
        }
        return last;
    }

    std::string Grouping(const std::string &text)
    {
        try {
            return Render(Compile(text));
        } catch (const EMathParserError &e) {
            return std::string("error: ") + e.what();
        }
    }

    // The message of the compile error, or "compiled" when there is none.
    std::string ErrorOf(const std::string &text)
    {
        try {
            Compile(text);
            return "compiled";
        } catch (const EMathParserError &e) {
            return e.what();
        }
    }

};

std::string Nested(const std::string &name, int count, const std::string &inner)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += name + "(";
    text += inner;
    text += std::string(count, ')');
    return text;
}

std::string Chain(char op, int terms)
{
    std::string text = "A";
    for (int i = 1; i < terms; ++i)
        text += std::string(1, op) + "A";
    return text;
}

// A fully bracketed balanced sum of 2^depth variables.
std::string BalancedSum(int depth)
{
    if (depth == 0)
        return "A";
    const std::string half = BalancedSum(depth - 1);
    std::string t;
    t += '(';
    t += half;
    t += '+';
    t += half;
    t += ')';
    return t;
}

// A sum tree whose operations fill levels 1 to 6 (1, 2, ..., 32 sums) and put
// exactly `bottom` sums (at most 64) on level 7.
std::string SumWithBottomLevel(int bottom)
{
    std::function<std::string(int, int &)> build = [&](int depth, int &left) -> std::string {
        if (depth == 6) {
            std::string leaf;
            if (left > 0) {
                --left;
                leaf = "(A+A)";
            } else {
                leaf = "A";
            }
            return leaf;
        }
        std::string l = build(depth + 1, left);
        std::string r = build(depth + 1, left);
        return "(" + l + "+" + r + ")";
    };
    int left = bottom;
    return build(0, left);
}

} // namespace

TEST_F(CompilerTest, GroupsOperatorsAsDefined)
{
    const struct {
        const char *text;
        const char *grouping;
    } cases[] = {
        {"A+B+C", "(A+(B+C))"},
        {"A-B-C", "((A-B)-C)"},
        {"A-B+C", "((A-B)+C)"},
        {"A+B-C", "(A+(B-C))"},
        {"A*B*C", "(A*(B*C))"},
        {"A/B/C", "((A/B)/C)"},
        {"A*B/C", "(A*(B/C))"},
        {"A/B*C", "((A/B)*C)"},
        {"A+B*C^2", "(A+(B*sq(C)))"},
        {"A-B*C-D", "((A-(B*C))-D)"},
        {"A^B*C", "(pow(A,B)*C)"},
        {"A*(B+C)", "(A*(B+C))"},
        {"(A+B)*(C-D)", "((A+B)*(C-D))"},
        {"(A+B)/C/(D)", "(((A+B)/C)/D)"},
        // a leading minus: looser than ^ and calls, tighter than * and /
        {"-A^2", "(-sq(A))"},
        {"-A*B", "((-A)*B)"},
        {"-A+B", "((-A)+B)"},
        {"-A/B-C", "(((-A)/B)-C)"},
        {"-SIN(A)^2", "(-sq(SIN(A)))"},
        {"-(A)", "(-A)"},
        {"-((A+B))", "(-(A+B))"},
        {"A*(-B)", "(A*(-B))"},
        {"A*-2", "(A*-2)"},
        {"2*-3", "(2*-3)"},
        {"-2^2", "(-sq(2))"},
        // a signed number left of ^ is negated after the power wherever it stands
        {"2*-3^2", "(2*(-sq(3)))"},
        {"A+-3^2", "(A+(-sq(3)))"},
        {"A/-2^A", "(A/(-pow(2,A)))"},
        {"(-3)^2", "sq(-3)"},
        // ^ does not chain, brackets make it
        {"(2^3)^2", "sq(cube(2))"},
        {"2^(3^2)", "pow(2,sq(3))"},
        // a minus in an exponent never splits the number
        {"1E-5-A", "(1e-05-A)"},
        {"A-1E-5", "(A-1e-05)"},
        {"A/1E+5", "(A/1e+05)"},
        // brackets, case and outer blanks
        {"((A))", "A"},
        {"2*((A))", "(2*A)"},
        {"a+b", "(A+B)"},
        {" A+B ", "(A+B)"},
        // calls
        {"SIN(A)", "SIN(A)"},
        {"SIN((A))", "SIN(A)"},
        {"SIN(A)*(B)", "(SIN(A)*B)"},
        {"SIN(A+B)*2", "(SIN((A+B))*2)"},
        {"MAX(A,B)", "MAX(A,B)"},
        {"MAX(MIN(A,B),C)", "MAX(MIN(A,B),C)"},
        {"MAX(A,MIN(B,C))", "MAX(A,MIN(B,C))"},
        {"HYPOT(3,4)*2", "(HYPOT(3,4)*2)"},
        {"LOG2(8)", "LOG2(8)"},
        {"RANDOM(0)", "RANDOM(0)"},
        {"SIN(COS(A))+COS(B)", "(SIN(COS(A))+COS(B))"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Grouping(c.text), c.grouping) << c.text;
}

TEST_F(CompilerTest, ReadsNumbers)
{
    const struct {
        const char *text;
        const char *grouping;
    } cases[] = {
        {"2E3", "2000"},       {"1E-5", "1e-05"},  {"1E+2", "100"},   {"PI", "3.141592653589793"},
        {"-PI", "-3.141592653589793"}, {"+5", "5"}, {"-5", "-5"},     {".5", "0.5"},
        {"5.", "5"},           {"-.5", "-0.5"},    {"0.1", "0.1"},    {"007", "7"},
        {"1E-400", "0"},       {"2e3", "2000"},    {"12.5E-1", "1.25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Grouping(c.text), c.grouping) << c.text;
}

TEST_F(CompilerTest, RefusesWhatIsNoNumber)
{
    // A number needs a digit (or is PI); E alone is the variable E.
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {".", "Error parsing expression:\r."},
        {"-.", "Error parsing expression:\r-."},
        {"E5", "Error parsing expression:\rE5"},
        {".E5", "Error parsing expression:\r.E5"},
        {"5E", "Error parsing expression:\r5E"},
        {"5E+", "Error parsing expression:\r5E+"},
        {"1.2.3", "Error parsing expression:\r1.2.3"},
        {"1E400", "Error parsing expression:\r1E400"},
        {"+PI", "Error parsing expression:\r+PI"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    EXPECT_EQ(Grouping("E"), "E");
}

TEST_F(CompilerTest, ReportsSyntaxErrorsWithTheirPieces)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        // no rule cut the term: the term itself
        {"2*", "Error parsing expression:\r2*"},
        {"FOO", "Error parsing expression:\rFOO"},
        {"2A", "Error parsing expression:\r2A"},
        {"2(A)", "Error parsing expression:\r2(A)"},
        {"SIN(A)(B)", "Error parsing expression:\rSIN(A)(B)"},
        {"RANDOM()", "Error parsing expression:\rRANDOM()"},
        {"SIN", "Error parsing expression:\rSIN"},
        {"+A", "Error parsing expression:\r+A"},
        {"*A", "Error parsing expression:\r*A"},
        {"MAX(,A)", "Error parsing expression:\rMAX(,A)"},
        {"FOO(A,B)", "Error parsing expression:\rFOO(A,B)"},
        {"()", "Error parsing expression:\r()"},
        {"   ", "Error parsing expression:\r"},
        // the pieces of the last cut
        {"A*B*", "Error parsing expression:\rA\rB*"},
        {"2*-A", "Error parsing expression:\r2\r-A"},
        {"--2", "Error parsing expression:\r-\r2"},
        {"2^3^2", "Error parsing expression:\r2^3\r2"},
        {"A^-B", "Error parsing expression:\rA\r-B"},
        {"A+-B", "Error parsing expression:\rA+\rB"},
        {")A+B(", "Error parsing expression:\r)A\rB("},
        {"MAX(A,B,C)", "Error parsing expression:\rA,B\rC"},
        {"SIN(A,B)", "Error parsing expression:\rSIN(A,B)"},
        {"MAX(A)", "Error parsing expression:\rMAX(A)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    EXPECT_THROW(Compile("2*"), ESyntaxError);
}

TEST_F(CompilerTest, ChecksBlanksAndBrackets)
{
    EXPECT_EQ(ErrorOf("A +B"), "Expression has blanks");
    EXPECT_THROW(Compile("A +B"), EExpressionHasBlanks);
    EXPECT_EQ(ErrorOf("  A+B  "), "compiled");
    EXPECT_EQ(ErrorOf("A\t+B"), "Error parsing expression:\rA\t\rB"); // only blanks are trimmed or refused

    EXPECT_EQ(ErrorOf("(A+B"), "Missing brackets in expression (\")\")");
    EXPECT_EQ(ErrorOf("A+B)"), "Missing brackets in expression (\"(\")");
    EXPECT_THROW(Compile("((A)"), EMissMatchingBracket);
    // blanks are checked before brackets
    EXPECT_EQ(ErrorOf("(A +B"), "Expression has blanks");
    EXPECT_THROW(Compile(")A+B("), ESyntaxError);
}

TEST_F(CompilerTest, ClassifiesPowers)
{
    const struct {
        const char *text;
        std::uint8_t kind;
        bool hasSecond;
    } cases[] = {
        {"2^2", kKindSquare, false},   {"2^3", kKindCube, false},     {"2^4", kKindFourth, false},
        {"2^3.0", kKindCube, false},   {"2^5", kKindIntPower, true},  {"2^-1", kKindIntPower, true},
        {"2^0", kKindIntPower, true},  {"2^0.5", kKindPower, true},   {"2^A", kKindPower, true},
        {"2^(2)", kKindPower, true},   {"2^SQR(2)", kKindPower, true}, {"2^1E10", kKindPower, true},
        {"2^2147483647", kKindIntPower, true}, {"2^2147483648", kKindPower, true},
    };
    for (const auto &c : cases) {
        CompiledList list = Compile(c.text);
        ASSERT_FALSE(list.empty()) << c.text;
        EXPECT_EQ(list.last()->kind, c.kind) << c.text;
        EXPECT_EQ(list.last()->second != nullptr, c.hasSecond) << c.text;
    }
    CompiledList five = Compile("2^5");
    EXPECT_EQ(*five.first()->second, 5.0);
}

TEST_F(CompilerTest, SingleNumberOrVariableIsOneEmptyOperation)
{
    CompiledList five = Compile("5");
    ASSERT_EQ(five.ops().size(), 1u);
    EXPECT_EQ(five.first()->kind, kKindVariable);
    EXPECT_EQ(*five.first()->result, 5.0);

    CompiledList pi = Compile("-PI");
    ASSERT_EQ(pi.ops().size(), 1u);
    EXPECT_EQ(*pi.first()->result, -3.141592653589793);

    CompiledList a = Compile("((A))");
    ASSERT_EQ(a.ops().size(), 1u);
    EXPECT_EQ(a.first()->kind, kKindVariable);
    EXPECT_EQ(a.first()->result, &cells_[0]);
    EXPECT_EQ(a.first()->first, &cells_[0]);
}

TEST_F(CompilerTest, ListRunsDeepestLevelFirst)
{
    // Sum in slot (1,1), SIN in (2,1), COS in (2,2): the list is SIN, COS, sum.
    CompiledList list = Compile("SIN(A)+COS(B)");
    ASSERT_EQ(list.ops().size(), 3u);
    const auto &ops = list.ops();
    EXPECT_EQ(ops[0].kind, kKindCall1);
    EXPECT_EQ(NameOf(ops[0].routine), "SIN");
    EXPECT_EQ(ops[0].first, &cells_[0]);
    EXPECT_EQ(NameOf(ops[1].routine), "COS");
    EXPECT_EQ(ops[1].first, &cells_['B' - 'A']);
    EXPECT_EQ(ops[2].kind, kKindSum);
    EXPECT_EQ(ops[2].first, ops[0].result);
    EXPECT_EQ(ops[2].second, ops[1].result);
    EXPECT_EQ(ops[0].next, &ops[1]);
    EXPECT_EQ(ops[1].next, &ops[2]);
    EXPECT_EQ(ops[2].next, nullptr);

    // Deeper operations come first even when they stand on the right.
    CompiledList mixed = Compile("A*B+SIN(SIN(C))");
    ASSERT_EQ(mixed.ops().size(), 4u);
    EXPECT_EQ(NameOf(mixed.ops()[0].routine), "SIN");
    EXPECT_EQ(mixed.ops()[0].first, &cells_['C' - 'A']);
    EXPECT_EQ(mixed.ops()[1].kind, kKindProduct);
    EXPECT_EQ(NameOf(mixed.ops()[2].routine), "SIN");
    EXPECT_EQ(mixed.ops()[3].kind, kKindSum);
}

TEST_F(CompilerTest, LimitsOfNestingAndLevelWidth)
{
    EXPECT_EQ(ErrorOf(Nested("SIN", 20, "A")), "compiled");
    EXPECT_EQ(ErrorOf(Nested("SIN", 21, "A")), "Expression contains too many nestings");
    EXPECT_THROW(Compile(Nested("SIN", 21, "A")), ETooManyNestings);

    // A sum groups to the right: each further "+" one level deeper.
    EXPECT_EQ(ErrorOf(Chain('+', 21)), "compiled");
    EXPECT_EQ(ErrorOf(Chain('+', 22)), "Expression contains too many nestings");
    // A product too; a difference groups to the left, just as deep.
    EXPECT_EQ(ErrorOf(Chain('*', 21)), "compiled");
    EXPECT_EQ(ErrorOf(Chain('*', 22)), "Expression contains too many nestings");
    EXPECT_EQ(ErrorOf(Chain('-', 22)), "Expression contains too many nestings");

    // Brackets that add no operation add no level.
    EXPECT_EQ(ErrorOf(std::string(100, '(') + "A" + std::string(100, ')')), "compiled");

    // 64 variables summed in six balanced levels (253 characters) compile. Wider
    // levels (the 50-operation limit) need texts beyond the 255-character limit,
    // which are refused by their length before anything else.
    ASSERT_EQ(BalancedSum(6).size(), 253u);
    EXPECT_EQ(ErrorOf(BalancedSum(6)), "compiled");
    EXPECT_EQ(ErrorOf(BalancedSum(7)), kExpressionTooLongMessage);
    EXPECT_THROW(Compile(BalancedSum(7)), EExpressionTooComplex);
    EXPECT_EQ(ErrorOf(SumWithBottomLevel(51)), kExpressionTooLongMessage);
}

TEST_F(CompilerTest, FirstLimitOnTheWalkIsReported)
{
    // Nesting too deep under an operation is reported as such.
    const std::string deep = Nested("SIN", 20, "A");         // too deep below a product
    EXPECT_EQ(ErrorOf(deep + "*" + Nested("COS", 21, "A")), "Expression contains too many nestings");
    // A syntax error anywhere comes before any limit.
    EXPECT_EQ(ErrorOf(Nested("SIN", 25, "A") + "+2*"), "Error parsing expression:\r" + Nested("SIN", 25, "A") +
                                                           "\r2*");
    // The length comes first of all.
    EXPECT_EQ(ErrorOf(SumWithBottomLevel(51) + "*" + deep), kExpressionTooLongMessage);
}

TEST_F(CompilerTest, CompiledListsAreIndependentAndBoundToVariables)
{
    CompiledList one = Compile("A*2+1");
    CompiledList two = Compile("A*2+1");
    ASSERT_EQ(one.ops().size(), two.ops().size());
    EXPECT_NE(one.first()->result, two.first()->result);
    EXPECT_NE(one.first()->second, two.first()->second); // own constant cells
    EXPECT_EQ(one.first()->first, two.first()->first);   // both read A's cell
    EXPECT_EQ(one.first()->first, &cells_[0]);
}

TEST_F(CompilerTest, RegionalNumberFormatUsesTheCurrentDecimalPoint)
{
    // The tests run in the "C" locale, whose decimal point is ".".
    CompiledList list = BuildOpList("2.5", variables_, one_, two_, false);
    EXPECT_EQ(*list.first()->result, 2.5);
}

TEST_F(CompilerTest, LongFormulasCompileQuickly)
{
    // The recognition rules are tried on parts of parts of the text; a 255
    // character formula of any shape must still compile at once.
    std::vector<std::string> texts;
    auto fill = [](const std::string &unit, const std::string &end) {
        std::string t;
        while (t.size() + unit.size() + end.size() <= 255)
            t += unit;
        return t + end;
    };
    texts.push_back(fill("A-", "A"));
    texts.push_back(fill("A/", "A"));
    texts.push_back(fill("A-B*", "C"));
    texts.push_back(fill("-A*", "B"));
    texts.push_back(fill("A^", "B"));
    texts.push_back(fill("(A-", "A"));
    texts.push_back(fill("1E-1-", "A"));
    texts.push_back(fill("MAX(A,", "B"));
    texts.push_back(fill("A-(", "A") );
    texts.push_back(std::string(127, '(') + "A" + std::string(127, ')'));
    // Random formulas of operands, operators, calls and brackets, balanced.
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i)
        texts.push_back(randomAwkwardFormula(random));
    for (const std::string &t : texts) {
        const double took = threadCpuMilliseconds([&] {
            try {
                Compile(t);
            } catch (const EMathParserError &) {
            }
        });
        // Generous for a debug build; an exponential search takes seconds to
        // hours here.
        EXPECT_LT(took, 100) << t;
    }
}

TEST_F(CompilerTest, NarrowSearchGivesTheSameResultsAsTryingEveryCut)
{
    const char *operands[] = {"A", "B", "E", "2", "1E-2", "2E+1", "-3", "PI", "X", "1.5", "-A", "SIN(A)"};
    const char *operators[] = {"+", "-", "*", "/", "+", "-", "*", "/", "^", "*-", "^-", "/-", "+-", "--", ",", "-+"};
    const char *openers[] = {"(", "SIN(", "MAX(", "-(", "ROOT(", "-SIN(", "(-"};
    std::mt19937 random(11);
    int compiled = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::size_t length = 1 + random() % 60;
        std::string t;
        int open = 0;
        while (t.size() < length) {
            while (random() % 4 == 0) {
                t += openers[random() % std::size(openers)];
                ++open;
            }
            t += operands[random() % std::size(operands)];
            while (open > 0 && random() % 3 == 0) {
                t += ")";
                --open;
            }
            if (t.size() < length)
                t += operators[random() % std::size(operators)];
        }
        t += std::string(open, ')');
        const std::string narrow = Grouping(t);
        EXPECT_EQ(narrow, GroupingTryingEveryCut(t)) << t;
        compiled += narrow.rfind("error", 0) != 0;
    }
    EXPECT_GT(compiled, 300); // valid formulas among them, not only errors
}

TEST_F(CompilerTest, TextsOverTheLengthLimitAreRefusedBeforeCompiling)
{
    const std::string tooLong = "Maximum length of 255 characters for expression has been exceeded!";
    // 255 characters compile; one more is refused whatever the text, even one
    // that would otherwise be a syntax error or far too deep.
    const std::string longest = Chain('*', 20) + "+" + std::string(107, '(') + "A" + std::string(107, ')');
    ASSERT_EQ(longest.size(), 255u);
    EXPECT_EQ(ErrorOf(longest), "compiled");
    EXPECT_EQ(ErrorOf(longest + " "), tooLong) << "the length is taken as handed over";
    EXPECT_EQ(ErrorOf(longest + "+"), tooLong);
    EXPECT_THROW(Compile(Chain('+', 300)), EExpressionTooComplex);
    EXPECT_EQ(ErrorOf(std::string(600, '(') + "A+" + std::string(600, ')')), tooLong);
    EXPECT_EQ(ErrorOf(std::string(3000, '(') + "A" + std::string(3000, ')')), tooLong);
    EXPECT_EQ(ErrorOf("0." + std::string(600, '0') + "1E+600"), tooLong);
    // Within the limit, nesting far beyond the levels is refused as before.
    EXPECT_EQ(ErrorOf(Chain('+', 100)), "Expression contains too many nestings");
    EXPECT_EQ(Grouping("0." + std::string(200, '0') + "1E+200*(A+B)"), "(0.1*(A+B))");
}

TEST_F(CompilerTest, NamesOfOtherCharactersStayQuickUpToTheLimit)
{
    // A variable named "#" turns off the narrow search: every occurrence of an
    // operator is tried, and only the remembered answers keep that polynomial.
    // Texts of 4,096 characters once took over a minute here.
    double odd = 0;
    VariableTable variables = variables_;
    variables["#"] = &odd;
    auto fill = [](const std::string &unit, const std::string &end, std::size_t length) {
        std::string t;
        while (t.size() + unit.size() + end.size() <= length)
            t += unit;
        return t + end;
    };
    const std::pair<const char *, const char *> shapes[] = {
        {"#-", "#"}, {"#*", "#"}, {"#-A*", "#"}, {"(#-", "#"}, {"-#^", "#"}, {"MAX(#,", "#"}, {"#+(", "#"},
    };
    for (const std::size_t length : {std::size_t{255}, std::size_t{256}, std::size_t{2047}, std::size_t{4096}}) {
        for (const auto &[unit, end] : shapes) {
            std::string t = fill(unit, end, length);
            t += std::string(std::count(t.begin(), t.end(), '(') - std::count(t.begin(), t.end(), ')'), ')');
            const double took = threadCpuMilliseconds([&] {
                try {
                    BuildOpList(t, variables, one_, two_, true);
                    EXPECT_LE(t.size(), kMaxExpressionLength) << t;
                } catch (const EMathParserError &e) {
                    if (t.size() > kMaxExpressionLength) {
                        EXPECT_STREQ(e.what(), kExpressionTooLongMessage) << t;
                    }
                }
            });
            // Far above the few milliseconds these take, so a sanitizer build
            // passes; a search without its memory takes minutes.
            EXPECT_LT(took, 2000) << t.size() << " " << unit;
        }
    }
}

// Formulas of plain arithmetic (sums, differences, products, quotients, negations,
// squares, cubes, fourth powers) over values at the ends of the double range,
// zeros, infinities and NaN: running without a look at the fault flags succeeds
// exactly when the run that checks them raises nothing, with the same value; and
// the parser component gives the value or error message of the checked run.
TEST_F(CompilerTest, PlainArithmeticRunsWithoutFlagsAsTheCheckedRun)
{
    const std::map<int, const char *> kindNames = {{kKindNegate, "NEG"}, {kKindSum, "SUM"},   {kKindDifference, "DIFF"},
                                                   {kKindProduct, "PROD"}, {kKindQuotient, "DIVIS"}, {kKindSquare, "SQR"},
                                                   {kKindCube, "THR"},    {kKindFourth, "FTH"},  {kKindIntPower, "IPOW"},
                                                   {kKindPower, "POWER"}};
    const auto bind = [&](CompiledList &list) {
        for (TCompiledOp &op : list.ops()) {
            if (op.kind == kKindVariable)
                op.routine = [](TCompiledOp &) {};
            else if (const auto it = kindNames.find(op.kind); it != kindNames.end())
                op.routine = one_.count(it->second) ? one_.at(it->second) : two_.at(it->second);
        }
    };
    const double values[] = {0.0, -0.0, 1.0, -2.5, 3.0, 1e300, -1e300, 1e-300, 1.7976931348623157e308,
                             4.9e-324, 1e154, 1e77, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    const char *const names = "ABCXY";
    std::mt19937 random(35);
    std::function<std::string(int)> term = [&](int depth) -> std::string {
        static const char *const ops[] = {"+", "-", "*", "/"};
        static const char *const powers[] = {"^2", "^3", "^4"};
        const unsigned pick = random() % (depth > 3 ? 2 : 6);
        if (pick == 0)
            return std::string(1, names[random() % 5]);
        if (pick == 1)
            return std::array<const char *, 4>{"2", "1E300", "0", "1E-300"}[random() % 4];
        if (pick == 2)
            return "-(" + term(depth + 1) + ")";
        if (pick == 3)
            return "(" + term(depth + 1) + ")" + powers[random() % 3];
        return "(" + term(depth + 1) + ops[random() % 4] + term(depth + 1) + ")";
    };
    TParser parser;
    int plainRuns = 0, faults = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = term(0);
        CompiledList list;
        try {
            list = Compile(text);
        } catch (const EMathParserError &) {
            continue;
        }
        ASSERT_TRUE(list.plainArithmetic()) << text;
        bind(list);
        parser.SetExpression(text);
        for (int round = 0; round < 4; ++round) {
            const double a = values[random() % std::size(values)], b = values[random() % std::size(values)],
                         c = values[random() % std::size(values)], x = values[random() % std::size(values)],
                         y = values[random() % std::size(values)];
            cells_['A' - 'A'] = a, cells_['B' - 'A'] = b, cells_['C' - 'A'] = c, cells_['X' - 'A'] = x,
            cells_['Y' - 'A'] = y;
            parser.SetA(a), parser.SetB(b), parser.SetC(c), parser.SetX(x), parser.SetY(y);
            std::string checked;
            double checkedValue = 0;
            try {
                checkedValue = RunCompiledList(list.first());
            } catch (const std::exception &e) {
                checked = e.what();
            }
            double plain = 0;
            const bool plainDone = RunPlainArithmetic(list.first(), plain);
            ASSERT_EQ(plainDone, checked.empty()) << text << " gives " << checked;
            if (plainDone) {
                ++plainRuns;
                ASSERT_EQ(std::memcmp(&plain, &checkedValue, sizeof plain), 0) << text;
            } else {
                ++faults;
            }
            std::string viaParser;
            double parserValue = 0;
            try {
                parserValue = static_cast<double>(parser.Value());
            } catch (const std::exception &e) {
                viaParser = e.what();
            }
            ASSERT_EQ(viaParser, checked) << text;
            if (checked.empty()) {
                ASSERT_EQ(std::memcmp(&parserValue, &checkedValue, sizeof plain), 0) << text;
            }
        }
    }
    // The sample must hold both outcomes in numbers, or it shows nothing.
    EXPECT_GT(plainRuns, 1000);
    EXPECT_GT(faults, 1000);
}

// A list with any other operation (calls, powers other than squares, cubes and
// fourth powers) is no plain arithmetic: whether it may skip the flags depends
// on its routines (RunWithoutFlags, tested in unflagged_run_test.cpp).
TEST_F(CompilerTest, OnlyPlainArithmeticSkipsTheFlags)
{
    struct Case {
        const char *text;
        bool plain;
    };
    const Case cases[] = {{"A", true},           {"2", true},      {"-A*B/(C-D)+E", true}, {"A^2+B^3-C^4", true},
                          {"A^5", false},        {"A^-2", false},  {"A^B", false},         {"A^0.5", false},
                          {"SQRT(A)", false},    {"MAX(A,B)", false}, {"A+SIN(B)", false}};
    for (const Case &c : cases)
        EXPECT_EQ(Compile(c.text).plainArithmetic(), c.plain) << c.text;
}
