// The run without the fault flags (RunWithoutFlags, and Value of the parser
// component) against the run that reads them after every operation
// (RunCheckedList): for every function of the library, the
// operators and seeded nested formulas, over zeros of both signs, the ends of
// the double range, subnormals, the edges where e^x overflows the extended or
// the double range, domain edges, whole numbers at the integer limits,
// infinities and NaN. The shortcut must give the checked run's value bit for
// bit, or its error with the same message. The component also computes what
// only numbers go into once, when the formula is written: its values must be
// those of the whole list, unfolded, as well.

#include "tools/expression_compiler.h"
#include "tools/compiler_testing.h"
#include "tools/function_library.h"
#include "tools/parser_component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

using namespace velmar;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values at the edges that matter to some function, each with both signs.
std::vector<double> EdgeValues()
{
    const double magnitudes[] = {
        0.0, 1.0, 0.5, 2.0, 3.0, 8.0, 27.0, 1.5, 0.9999999999999999, 1.0000000000000002,
        30.0, 45.0, 60.0, 90.0, 180.0, 270.0, 360.0, 1e-9, 1e-10, 1e-12,                 // degrees
        1.5707963267948966, 3.141592653589793,                                             // radians
        709.78, 710.0, 1e3, 11356.0, 11357.0, 2e4,                                       // e^x: double, extended
        2147483647.0, 2147483648.0, 3e9, 9.223372036854775e18, 9.2233720368547758e18, 1e19, // integer limits
        1e-300, 2.2250738585072014e-308, 4.9406564584124654e-324,                          // tiny, subnormal
        1e154, 1e300, 1e308, 1.7976931348623157e308,                                       // huge
        kInf,
    };
    std::vector<double> values;
    for (const double m : magnitudes) {
        values.push_back(m);
        values.push_back(-m);
    }
    values.push_back(kNaN);
    return values;
}

// A seeded value of any magnitude, sometimes an edge value.
double RandomValue(std::mt19937_64 &random, const std::vector<double> &edges)
{
    if (random() % 3 == 0)
        return edges[random() % edges.size()];
    const double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(random);
    const int exponent = static_cast<int>(random() % 40) - 20 + (random() % 8 == 0 ? static_cast<int>(random() % 600) - 300 : 0);
    const double v = mantissa * std::pow(10.0, exponent);
    return random() % 2 ? v : -v;
}

bool DrawsRandomNumbers(const std::string &formula)
{
    return formula.find("RANDOM") != std::string::npos || formula.find("RND") != std::string::npos;
}

// What a run gave: a value, or an error's type and message.
struct Outcome {
    bool failed = false;
    double value = 0;
    std::string error;
    std::string type;
};

template <class F>
Outcome RunOf(F run)
{
    Outcome o;
    try {
        o.value = static_cast<double>(run());
    } catch (const std::exception &e) {
        o.failed = true;
        o.error = e.what();
        o.type = typeid(e).name();
    }
    return o;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compiles formulas as the parser component does: the letters as variables,
// the library's functions, and the library's routines for the operators.
class UnflaggedRun : public ::testing::Test, protected velmar::testing::LibraryNames {
protected:
    CompiledList Compile(const std::string &text)
    {
        CompiledList list = BuildOpList(text, variables_, one_, two_, true);
        static const std::pair<std::uint8_t, const char *> kOperators[] = {
            {kKindNegate, "NEG"},  {kKindSum, "SUM"},     {kKindDifference, "DIFF"}, {kKindProduct, "PROD"},
            {kKindQuotient, "DIVIS"}, {kKindIntPower, "IPOW"}, {kKindPower, "POWER"}, {kKindSquare, "SQR"},
            {kKindCube, "THR"},    {kKindFourth, "FTH"},
        };
        for (TCompiledOp &op : list.ops()) {
            if (op.kind == kKindVariable)
                op.routine = [](TCompiledOp &) {};
            for (const auto &[kind, name] : kOperators)
                if (op.kind == kind)
                    op.routine = one_.count(name) ? one_.at(name) : two_.at(name);
        }
        return list;
    }

    void Set(const char *letters, const std::vector<double> &values)
    {
        for (std::size_t i = 0; letters[i]; ++i) {
            cells_[letters[i] - 'A'] = values[i];
            parser_.AssignVariable(std::string(1, letters[i]), values[i]);
        }
    }

    // Checks one formula with the values now set; counts the outcomes.
    void Check(const std::string &text, const CompiledList &constList, bool finiteInputs)
    {
        CompiledList &list = const_cast<CompiledList &>(constList);
        if (DrawsRandomNumbers(text)) {
            // Each run draws other numbers, so only the absence of an infinity
            // or NaN can be compared.
            const Outcome viaValue = RunOf([&] { return parser_.Value(); });
            ASSERT_TRUE(viaValue.failed || std::isfinite(viaValue.value)) << text;
            return;
        }
        // Flags left raised from before must not matter to either run.
        std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
        const Outcome checked = RunOf([&] { return RunCheckedList(list.first()); });
        std::feraiseexcept(FE_DIVBYZERO);
        double fastValue = 0;
        const Outcome fast = RunOf([&] { return RunWithoutFlags(list.first(), fastValue) ? 1.0 : 0.0; });
        const bool fastDone = !fast.failed && fast.value == 1.0;
        if (fastDone) {
            ++unflagged_;
            ASSERT_FALSE(checked.failed) << text << ": no flags read, but the checked run says " << checked.error;
            ASSERT_TRUE(SameBits(fastValue, checked.value)) << text << ": " << fastValue << " " << checked.value;
        } else {
            ++fallbacks_;
            // With finite variables, a fault is the only reason to fall back.
            if (finiteInputs) {
                ASSERT_TRUE(checked.failed) << text << " fell back, but the checked run gives " << checked.value;
            }
            if (fast.failed) {
                ASSERT_EQ(fast.error, checked.error) << text;
                ASSERT_EQ(fast.type, checked.type) << text;
            }
        }
        // The component: the checked run's value or error, however it gets there.
        const Outcome viaValue = RunOf([&] { return parser_.Value(); });
        ASSERT_EQ(viaValue.failed, checked.failed) << text << ": " << viaValue.error << " / " << checked.error;
        ASSERT_EQ(viaValue.error, checked.error) << text;
        ASSERT_EQ(viaValue.type, checked.type) << text;
        if (!checked.failed) {
            ASSERT_TRUE(SameBits(viaValue.value, checked.value)) << text;
        }
    }

    void CheckFormula(const std::string &text, const char *letters, const std::vector<double> &values)
    {
        SCOPED_TRACE(text);
        const CompiledList list = Compile(text);
        parser_.SetExpression(text);
        Set(letters, values);
        bool finite = true;
        for (const double v : values)
            finite = finite && std::isfinite(v);
        Check(text, list, finite);
    }

    TParser parser_;
    int unflagged_ = 0;
    int fallbacks_ = 0;
};

} // namespace

TEST_F(UnflaggedRun, EveryOneArgumentFunctionOverEdgeValues)
{
    const std::vector<double> edges = EdgeValues();
    for (const LibraryFunction &f : OneArgumentFunctions()) {
        const std::string name = f.name;
        for (const std::string &shape : {name + "(A)", name + "(A)*B", name + "(" + name + "(A))"}) {
            const CompiledList list = Compile(shape);
            parser_.SetExpression(shape);
            for (const double a : edges) {
                Set("AB", {a, 2.0});
                Check(shape, list, std::isfinite(a));
                if (HasFatalFailure())
                    return;
            }
        }
    }
    EXPECT_GT(unflagged_, 0);
    EXPECT_GT(fallbacks_, 0);
}

TEST_F(UnflaggedRun, EveryTwoArgumentFunctionAndPowerOverEdgeValues)
{
    const std::vector<double> edges = EdgeValues();
    // The second argument from fewer values, the first from all.
    const std::vector<double> second = {0.0,  -0.0,  1.0,   -1.0,   0.5,     -0.5,    2.0,     -2.0,
                                        3.0,  -3.0,  90.0,  1e-10,  2147483648.0, -2147483649.0, 1e19,
                                        -1e19, 1e-300, 4.9406564584124654e-324, 1e300, -1e300,
                                        1.7976931348623157e308, 0.9999999999999999, 11357.0, kInf, -kInf, kNaN};
    std::vector<std::string> shapes = {"A^B", "A^5", "A^-3", "A^-1000", "A^0.5", "A^-0.5", "A/B", "A*B", "A+B", "A-B"};
    for (const LibraryFunction &f : TwoArgumentFunctions())
        shapes.push_back(std::string(f.name) + "(A,B)");
    for (const std::string &shape : shapes) {
        const CompiledList list = Compile(shape);
        parser_.SetExpression(shape);
        for (const double a : edges) {
            for (const double b : second) {
                Set("AB", {a, b});
                Check(shape, list, std::isfinite(a) && std::isfinite(b));
                if (HasFatalFailure())
                    return;
            }
        }
    }
    EXPECT_GT(unflagged_, 0);
    EXPECT_GT(fallbacks_, 0);
}

// Faults that the routines once left in a finite result: an e^x beyond the
// extended range under 2 / (e^x + e^-x), and a whole-number power that
// overflows under 1 / x^n. They are overflows, and stay so.
TEST_F(UnflaggedRun, OverflowsUnderAReciprocalAreNotHidden)
{
    const struct {
        const char *formula;
        double a;
        const char *error; // "" for none
    } cases[] = {
        {"SECH(A)", 20000, "Floating point overflow"},      {"SECH(A)", -20000, "Floating point overflow"},
        {"SECHSQ(A)", 20000, "Floating point overflow"},    {"SECHCUBE(A)", -12000, "Floating point overflow"},
        {"COSECH(A)", 20000, "Floating point overflow"},    {"COSECH(A)", -20000, "Floating point overflow"},
        {"COSECHSQ(A)", 12000, "Floating point overflow"},  {"COSECHCUBE(A)", -12000, "Floating point overflow"},
        {"TANH(A)", 20000, "Floating point overflow"},      {"SECH(A)", 11000, ""},
        {"IPOW(A,-100)", 1e300, "Floating point overflow"}, {"INTPOWER(A,-2000)", 1e10, "Floating point overflow"},
        {"POWER(A,-100)", 1e300, "Floating point overflow"}, {"A^-100", 1e300, "Floating point overflow"},
        {"A^-100", -1e300, "Floating point overflow"},       {"A^-1000", 1e-30, "Floating point division by zero"},
        {"POWER(A,-100.5)", 1e300, ""},                      {"A^-15", 1e300, ""},
    };
    for (const auto &c : cases) {
        parser_.SetExpression(c.formula);
        parser_.SetA(c.a);
        const Outcome value = RunOf([&] { return parser_.Value(); });
        EXPECT_EQ(value.error, c.error) << c.formula << " of " << c.a;
        if (!*c.error) {
            EXPECT_EQ(value.value, 0.0) << c.formula << " of " << c.a; // underflows silently
        }
        CheckFormula(c.formula, "A", {c.a});
    }
}

// Seeded nested formulas of functions and operators over values of any size.
TEST_F(UnflaggedRun, NestedFormulasOverSeededValues)
{
    const std::vector<double> edges = EdgeValues();
    std::mt19937_64 random(35);
    const auto one = OneArgumentFunctions();
    const auto two = TwoArgumentFunctions();
    // A quarter of the terms repeat one made before, so that repeated
    // operations, which the component's run leaves out, are common.
    std::vector<std::string> made;
    std::function<std::string(int)> fresh;
    std::function<std::string(int)> term = [&](int depth) -> std::string {
        if (!made.empty() && random() % 4 == 0)
            return made[random() % made.size()];
        std::string t = fresh(depth);
        made.push_back(t);
        if (made.size() > 12)
            made.erase(made.begin());
        return t;
    };
    fresh = [&](int depth) -> std::string {
        static const char *const operators[] = {"+", "-", "*", "/", "^", "^2", "^3", "^-2", "^7"};
        const unsigned pick = static_cast<unsigned>(random() % (depth > 2 ? 2 : 6));
        switch (pick) {
        case 0:
            return std::string(1, "ABCXY"[random() % 5]);
        case 1:
            return std::array<const char *, 5>{"2", "0.5", "1E300", "0", "90"}[random() % 5];
        case 2:
            return std::string(one[random() % one.size()].name) + "(" + term(depth + 1) + ")";
        case 3:
            return std::string(two[random() % two.size()].name) + "(" + term(depth + 1) + "," + term(depth + 1) + ")";
        case 4:
            return "-(" + term(depth + 1) + ")";
        default: {
            const std::string op = operators[random() % std::size(operators)];
            if (op.size() > 1)
                return "(" + term(depth + 1) + ")" + op;
            return "(" + term(depth + 1) + ")" + op + "(" + term(depth + 1) + ")";
        }
        }
    };
    for (int i = 0; i < 1500; ++i) {
        const std::string text = term(0);
        SCOPED_TRACE(text);
        CompiledList list;
        try {
            list = Compile(text);
        } catch (const EMathParserError &) {
            continue;
        }
        parser_.SetExpression(text);
        for (int round = 0; round < 6; ++round) {
            std::vector<double> values;
            bool finite = true;
            for (int v = 0; v < 5; ++v) {
                values.push_back(RandomValue(random, edges));
                finite = finite && std::isfinite(values.back());
            }
            Set("ABCXY", values);
            Check(text, list, finite);
            if (HasFatalFailure())
                return;
        }
    }
    // The sample must hold both outcomes in numbers, or it shows nothing.
    EXPECT_GT(unflagged_, 1000);
    EXPECT_GT(fallbacks_, 1000);
}

// Repeated operations: the component computes a repeat once, with the value
// or error of computing it each time; random numbers are drawn anew each time.
TEST_F(UnflaggedRun, RepeatedOperationsGiveTheSameValuesAndErrors)
{
    const struct {
        const char *formula;
        double a;
        double b;
        double value;
        const char *error; // "" for none
    } cases[] = {
        {"(A+B)*(A+B)", 1, 2, 9, ""},
        {"SQRT(A)*SQRT(A)", 4, 0, 4, ""},
        {"SIN(30)+SIN(30)", 0, 0, 1, ""},
        {"HYPOT(A,B)/HYPOT(A,B)+HYPOT(B,A)", 3, 4, 6, ""},
        {"POWER(A,B)-POWER(A,A)+A^B", 2, 3, 12, ""},
        {"A^5-A^5+B^5", 2, 2, 32, ""},
        {"MAX(ABS(A),ABS(A))-ABS(B)", -3, -1, 2, ""},
        {"SQRT(A)+SQRT(A)", -1, 0, 0, "Can't take square root of negative number. Gives imaginary result!"},
        {"1/(SIN(A)-SIN(A))", 30, 0, 0, "Illegal '/' operation. Data results in a divide-by-zero condition!"},
        {"EXP(A)*0+EXP(A)*0", 1e5, 0, 0, "Floating point overflow"},
        {"SECH(A)+SECH(A)*B", 2e4, 1, 0, "Floating point overflow"},
        {"LN(A-B)+LN(A-B)", 1, 1, 0, "Illegal ln operation. Cannot determine logarithm of zero or a negative number!"},
    };
    for (const auto &c : cases) {
        parser_.SetExpression(c.formula);
        parser_.SetA(c.a);
        parser_.SetB(c.b);
        const Outcome o = RunOf([&] { return parser_.Value(); });
        EXPECT_EQ(o.error, c.error) << c.formula;
        if (!*c.error) {
            EXPECT_EQ(o.value, c.value) << c.formula;
        }
        CheckFormula(c.formula, "AB", {c.a, c.b});
    }
    // Two draws of one random function are two numbers.
    parser_.SetExpression("RANDOM(0)-RANDOM(0)");
    bool differ = false;
    for (int i = 0; i < 20 && !differ; ++i)
        differ = parser_.Value() != 0;
    EXPECT_TRUE(differ);
}

// Operations of numbers alone are computed once, when the formula is written,
// by their own routines: every value and error stays what the whole list gives
// when it runs, bit for bit. What fails, overflows, gives no finite number or
// draws random numbers is left in the list, to fail or draw on each reading.
TEST_F(UnflaggedRun, FoldedNumbersGiveTheUnfoldedValuesBitForBit)
{
    const double tiny = 4.9406564584124654e-324;
    const std::vector<double> values = {0.0,  -0.0,   1.0,   -1.0,   0.5,     212.0,  -40.0, 3.0,
                                        1e-310, -1e-310, tiny, -tiny, 1e308, -1e308, kInf,  -kInf, kNaN};
    const struct {
        const char *formula;
        int folded; // operations computed when the formula is written
    } cases[] = {
        {"(X-32)*5/9", 1},                                      // 5/9, never (X-32)*5 then /9
        {"EXP(-(X-M)^2/(2*S^2))/(S*SQRT(2*PI))", 2},            // 2*PI, then SQRT of it
        {"2*PI", 1},                                            // the whole formula: one number
        {"SQRT(2*PI)", 2},
        {"X*(0*-1)", 1},                                        // -0 is stored as 0, as each run stores it
        {"X/(1-1)", 1},                                         // a zero divisor still fails on each reading
        {"X*(1E-160*1E-160)", 1},                               // a denormal
        {"X*2^-1074", 1},                                       // the least denormal
        {"X+1E-200*1E-200", 1},                                 // below the denormals: 0
        {"X^(1/2)", 1},
        {"SIN(30)*X+COSRAD(PI)", 2},
        {"MAX(1,2)*X-IDIV(7,2)", 2},
        {"(1E300*1E300)/1E300+X", 0},                           // overflows: stays, and fails on reading
        {"1E308*10", 0},
        {"X+SQRT(-1)", 0},                                      // each error stays where it was
        {"X+LN(0)", 0},
        {"X+1/0", 0},
        {"SQRT(-1)+X/0", 0},                                    // ... and so does the first of two
        {"X*(0/0)", 0},
        {"X+MOD(7,0)", 0},
        {"X+RANDOM(1)*0", 0},                                   // a draw is never made once for all
        {"X*(-0)", 0},                                          // a number alone is no operation
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        const CompiledList unfolded = Compile(c.formula);
        parser_.SetExpression(c.formula);
        const auto computed = std::count_if(unfolded.ops().begin(), unfolded.ops().end(),
                                            [](const TCompiledOp &op) { return op.kind != kKindVariable; });
        EXPECT_EQ(computed - static_cast<long>(parser_.OperationCount()), c.folded);
        for (const double x : values)
            for (const double m : {0.25, -0.0}) {
                Set("XMS", {x, m, x == 0 ? 1.75 : x});
                const Outcome whole = RunOf([&] { return RunCheckedList(const_cast<CompiledList &>(unfolded).first()); });
                const Outcome folded = RunOf([&] { return parser_.Value(); });
                ASSERT_EQ(folded.failed, whole.failed) << x << ": " << folded.error << " / " << whole.error;
                ASSERT_EQ(folded.error, whole.error) << x;
                ASSERT_EQ(folded.type, whole.type) << x;
                if (!whole.failed) {
                    ASSERT_TRUE(SameBits(folded.value, whole.value)) << x << ": " << folded.value << " " << whole.value;
                }
            }
    }
    // The values themselves, against their own arithmetic.
    parser_.SetExpression("(X-32)*5/9");
    parser_.SetX(212);
    EXPECT_EQ(static_cast<double>(parser_.Value()), static_cast<double>(180.0L * static_cast<double>(5.0L / 9)));
    parser_.SetExpression("2*PI");
    EXPECT_EQ(static_cast<double>(parser_.Value()), 6.283185307179586);
    parser_.SetExpression("X*2^-1074");
    parser_.SetX(1);
    EXPECT_EQ(static_cast<double>(parser_.Value()), tiny);
    parser_.SetExpression("X*(0*-1)");
    parser_.SetX(-5);
    EXPECT_FALSE(std::signbit(static_cast<double>(parser_.Value())));
}

// A routine from outside the library may hide a fault in a finite value: a
// formula with it reads the flags on every evaluation.
TEST(UnflaggedRunOfOtherRoutines, ReadTheFlags)
{
    class WithHidingFunction : public TParser {
    public:
        WithHidingFunction()
        {
            AddFunctionOneParam("HIDE", [](TCompiledOp &op) {
                volatile long double big = 1e4000L;
                const long double square = big * big; // overflows
                *op.result = 1.0L / square == 0 ? *op.first : 0.0;
            });
        }
    };
    WithHidingFunction parser;
    parser.SetA(3);
    for (const char *formula : {"HIDE(A)", "HIDE(A)+SIN(A)", "SQRT(HIDE(A))"}) {
        parser.SetExpression(formula);
        const Outcome o = RunOf([&] { return parser.Value(); });
        EXPECT_EQ(o.error, "Floating point overflow") << formula;
    }
}
