/*
 * Checks the parser component through its public calls: a formula goes in with SetExpression,
 * variables through the letter setters or AssignVariable, and the result or error comes out of
 * Value. Compile errors are expected when the text is written and evaluation errors when the value
 * is read, so the tests keep those steps apart. Error texts are compared in full, so rewording a
 * message means changing the expected text here too.
 */
#include "tools/parser_component.h"

#include "tools/function_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace velmar;

namespace {

// The message of the error reading Value raises, or "no error".
std::string ValueError(TParser &parser)
{
    try {
        // The value is discarded; only the error matters. Compile errors cannot show up here, as
        // the caller has already written the formula.
        parser.Value();
        return "no error";
    } catch (const std::exception &e) {
        return e.what();
    }
}

// A new parser for each formula starts with every letter at 0 and no earlier formula, so cases
// cannot affect one another.
long double Evaluate(const std::string &formula)
{
    TParser parser;
    parser.SetExpression(formula);
    return parser.Value();
}

} // namespace

TEST(ParserComponent, CompilesOnWriteAndEvaluatesOnRead)
{
    TParser parser;
    EXPECT_EQ(parser.Value(), 0);
    EXPECT_FALSE(parser.HasCompiledFormula());
    parser.SetX(2);
    parser.SetExpression("X+1");
    EXPECT_EQ(parser.Expression(), "X+1");
    EXPECT_EQ(parser.Value(), 3);
    // Variables are bound by reference: no new compile needed.
    parser.SetX(5);
    EXPECT_EQ(parser.Value(), 6);
    // AssignVariable upper-cases the name and finds the cell SetX writes to, so the compiled
    // formula sees 7 without being written again.
    parser.AssignVariable("x", 7);
    EXPECT_EQ(parser.X(), 7);
    EXPECT_EQ(parser.Value(), 8);
    EXPECT_EQ(parser.Value(), 8); // reading again runs the list again

    // A function leaves its argument's cell as it is.
    parser.SetX(0.25);
    // BLANC(0.25) has to give 0.5 here. The second X would expose a call that wrote its result
    // over its argument's cell.
    parser.SetExpression("BLANC(X)+X");
    EXPECT_EQ(parser.Value(), 0.75);
    EXPECT_EQ(parser.X(), 0.25);
}

TEST(ParserComponent, LettersAreVariablesExceptFToL)
{
    TParser parser;
    parser.SetA(1);
    parser.SetE(2);
    parser.SetM(3);
    parser.SetZ(4);
    parser.SetExpression("A+E+M+Z");
    EXPECT_EQ(parser.Value(), 10);
    // E stays a variable; 2E3 stays a number.
    parser.SetExpression("2E3+E");
    // 2000 from the number 2E3 plus 2 from the variable E.
    EXPECT_EQ(parser.Value(), 2002);
    EXPECT_THROW(parser.SetExpression("F+1"), ESyntaxError);
    EXPECT_THROW(parser.SetExpression("L"), ESyntaxError);
}

TEST(ParserComponent, AssignVariableCreatesAndNamesVariables)
{
    TParser parser;
    double *rate = parser.AssignVariable("rate", 2);
    parser.SetExpression("RATE*2");
    EXPECT_EQ(parser.Value(), 4);
    // Assigning again must keep the cell: the compiled RATE*2 holds its address and would
    // otherwise go on reading the old value.
    EXPECT_EQ(parser.AssignVariable("Rate", 3), rate);
    EXPECT_EQ(parser.Value(), 6);
    EXPECT_THROW(parser.SetExpression("rate_2+_x"), ESyntaxError);
    EXPECT_FALSE(parser.HasCompiledFormula());
    parser.AssignVariable("rate_2", 1);
    parser.AssignVariable("_x", 0.5);
    parser.SetExpression("rate_2+_x");
    EXPECT_EQ(parser.Value(), 1.5);

    // F has no letter cell, so it gets one of the parser's own. These sit in a deque, where adding
    // a cell does not move the earlier ones.
    parser.AssignVariable("F", 9);
    parser.SetExpression("F*2");
    EXPECT_EQ(parser.Value(), 18);

    // Any single character but an operator names a variable.
    parser.AssignVariable("#", 2);
    parser.SetA(1);
    // 2*2 - 1/4 = 3.75. The name # is no identifier, which clears the flag SetExpression passes to
    // the compiler about its names.
    parser.SetExpression("#*#-A/4");
    EXPECT_EQ(parser.Value(), 3.75);
    // Subtraction groups from the left: (1-2)-2 = -3, whereas grouping from the right would give
    // 1.
    parser.SetExpression("A-#-#");
    EXPECT_EQ(parser.Value(), -3);

    // The messages are in upper case because the name is converted before it is checked. The empty
    // name is not a single character, so it fails the identifier test.
    const struct {
        const char *name;
        const char *message;
    } bad[] = {
        {"2x", "2X"}, {"", ""}, {"+", "+"}, {"-", "-"}, {"*", "*"}, {"/", "/"}, {"^", "^"}, {"a b", "A B"}, {"x-1", "X-1"},
    };
    for (const auto &b : bad) {
        try {
            parser.AssignVariable(b.name, 1);
            ADD_FAILURE() << "no error for \"" << b.name << "\"";
        } catch (const EBadName &e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
    }
    // A refused name is not entered.
    EXPECT_THROW(parser.SetExpression("2X"), ESyntaxError);
}

TEST(ParserComponent, EmptyTextAndCompileErrorsLeaveNoFormula)
{
    TParser parser;
    parser.SetExpression("1+1");
    EXPECT_EQ(parser.Value(), 2);
    parser.SetExpression("");
    EXPECT_EQ(parser.Value(), 0);

    parser.SetExpression("1+1");
    EXPECT_THROW(parser.SetExpression("A+"), ESyntaxError);
    // The text is stored before it is compiled, so a rejected formula can still be read back.
    EXPECT_EQ(parser.Expression(), "A+");
    EXPECT_EQ(parser.Value(), 0); // the old list is gone

    std::vector<std::string> received;
    parser.SetOnParserError([&](TCustomParser2 &sender, const EMathParserError &e) {
        EXPECT_EQ(&sender, &parser);
        received.push_back(e.what());
    });
    parser.SetExpression("1+1");
    EXPECT_NO_THROW(parser.SetExpression("A+"));
    EXPECT_NO_THROW(parser.SetExpression("(A"));
    EXPECT_NO_THROW(parser.SetExpression("A B"));
    // One entry for each failed write, in order. The blank in the last formula is an error because
    // SetExpression does not call StripBlanks itself.
    EXPECT_EQ(received, (std::vector<std::string>{"Error parsing expression:\rA+",
                                                  "Missing brackets in expression (\")\")",
                                                  "Expression has blanks"}));
    EXPECT_EQ(parser.Value(), 0);
    // Evaluation errors are not the handler's.
    parser.SetExpression("1/0");
    // 1/0 consists of numbers only, but folding leaves an operation that faults to the run, so
    // writing it succeeds and reading it raises.
    EXPECT_EQ(ValueError(parser), "Illegal '/' operation. Data results in a divide-by-zero condition!");
    EXPECT_EQ(received.size(), 3u);
}

TEST(ParserComponent, OperatorsComputeAsTheLibrary)
{
    // Several cases fix how operators bind: -2^2 is -(2^2) = -4, 8/4/2 is (8/4)/2 = 1, and the
    // first minus of 1E-5-1 belongs to the number. SIN takes degrees.
    const struct {
        const char *formula;
        long double value;
    } cases[] = {
        {"2^-1", 0.5L},   {"0^0", 1},       {"2^10", 1024},  {"2^0.5", std::sqrt(2.0)}, {"(-2)^3", -8},
        {"(-2)^2", 4},    {"-2^2", -4},     {"2*-3^2", -18}, {"-3^2", -9},   {"2^3", 8},  {"3^4", 81},
        {"7-2-1", 4},     {"8/4/2", 1},     {"2+3*4", 14},   {"(2+3)*4", 20}, {"1E-5-1", 1e-5 - 1},
        {"SIN(30)", 0.5L}, {"ROOT(27,3)", 3}, {"MAX(MIN(1,2),3)", 3}, {"-PI", -std::numbers::pi},
        {"SQR(3)+THR(2)+FTH(2)", 33}, {"NEG(2)", -2}, {"10/4", 2.5L},
    };
    // Value computes in double, so the expected number is rounded to double before the exact
    // comparison.
    for (const auto &c : cases)
        EXPECT_EQ(Evaluate(c.formula), static_cast<long double>(static_cast<double>(c.value))) << c.formula;
}

TEST(ParserComponent, EvaluationErrorsPassToTheReader)
{
    TParser parser;
    const struct {
        const char *formula;
        const char *message;
    } cases[] = {
        {"1/0", "Illegal '/' operation. Data results in a divide-by-zero condition!"},
        {"0^-1", "Floating point division by zero"},
        {"(-8)^(1/3)", "Invalid floating point operation"},
        {"1E308*10", "Floating point overflow"},
        {"SQRT(-1)", "Can't take square root of negative number. Gives imaginary result!"},
        {"MOD(7,0.5)", "Division by zero"},
        {"COSEC(0)", "Illegal cosec operation. Data results in a divide-by-zero condition!"},
    };
    // One parser serves all cases, so each formula also has to compile and run after the previous
    // one failed.
    for (const auto &c : cases) {
        parser.SetExpression(c.formula);
        EXPECT_EQ(ValueError(parser), c.message) << c.formula;
    }
    parser.SetExpression("1/0");
    // ValueError compares only the text, so the type of the error is checked separately.
    EXPECT_THROW(parser.Value(), EParserError);
}

TEST(ParserComponent, DeepestOperationsRunFirst)
{
    // The list runs level by level from the deepest: the deeper error wins
    // wherever it stands; on one level the left one wins.
    TParser parser;
    parser.SetExpression("1/0+SQRT(-1)");
    EXPECT_EQ(ValueError(parser), "Illegal '/' operation. Data results in a divide-by-zero condition!");
    parser.SetExpression("SQRT(-1)+1/0");
    EXPECT_EQ(ValueError(parser), "Can't take square root of negative number. Gives imaginary result!");
    // The inner SQRT lies one level below 1/0, so its error comes first although it stands to the
    // right.
    parser.SetExpression("1/0+SQRT(SQRT(-1))");
    EXPECT_EQ(ValueError(parser), "Can't take square root of negative number. Gives imaginary result!");
    parser.SetExpression("LN(0)*(1/0)");
    EXPECT_EQ(ValueError(parser), "Illegal ln operation. Cannot determine logarithm of zero or a negative number!");
    // Here 1/0 lies below the product, one level deeper than LN(0).
    parser.SetExpression("2*(1/0)+LN(0)");
    EXPECT_EQ(ValueError(parser), "Illegal '/' operation. Data results in a divide-by-zero condition!");
}

TEST(ParserComponent, AnEvaluationErrorKeepsTheFormula)
{
    TParser parser;
    // X starts at 0, so the first reading fails. The compiled list stays, and setting X to 4 is
    // enough to get 0.25.
    parser.SetExpression("1/X");
    EXPECT_EQ(ValueError(parser), "Illegal '/' operation. Data results in a divide-by-zero condition!");
    parser.SetX(4);
    EXPECT_EQ(parser.Value(), 0.25);
}

TEST(ParserComponent, NoInfinityOrNanFromVariables)
{
    TParser parser;
    // A formula of one variable has no operation that could fault, yet its value must still be
    // checked for being finite.
    parser.SetExpression("A");
    parser.SetA(std::numeric_limits<double>::infinity());
    EXPECT_EQ(ValueError(parser), "Floating point overflow");
    parser.SetA(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ValueError(parser), "Invalid floating point operation");
    parser.SetExpression("A*0");
    parser.SetA(std::numeric_limits<double>::infinity());
    // Infinity times zero is NaN, so the error is an invalid operation and not an overflow.
    EXPECT_EQ(ValueError(parser), "Invalid floating point operation");
}

TEST(ParserComponent, RandomGeneratorIsSeededOncePerRun)
{
    // Two calls in one formula draw different numbers, so the sum is sometimes odd.
    TParser parser;
    // The two calls look like a repeated operation. If WithoutRepeats merged them, both operands
    // would be the same draw and a sum of whole numbers would always be even.
    parser.SetExpression("RNDLIM(6)+RNDLIM(6)");
    bool odd = false;
    for (int i = 0; i < 200 && !odd; ++i)
        odd = std::fmod(static_cast<double>(parser.Value()), 2.0) == 1.0;
    EXPECT_TRUE(odd);
}

TEST(ParserComponent, StripBlanksAndNumberFormat)
{
    // Only character 32 is removed; the tab stays.
    EXPECT_EQ(TCustomParser2::StripBlanks(" A + B *\tC "), "A+B*\tC");
    TParser parser;
    EXPECT_TRUE(parser.PascalNumberformat());
    // The number format is read while compiling, so it has to be set before the formula is
    // written.
    parser.SetPascalNumberformat(false);
    parser.SetExpression("1.5*2"); // the "C" locale of the tests reads "." too
    EXPECT_EQ(parser.Value(), 3);
}

TEST(ParserComponent, BaseClassHasNoFunctionsButLetterCells)
{
    struct Bare : TCustomParser2 {
    };
    Bare bare;
    EXPECT_THROW(bare.SetExpression("SIN(1)"), ESyntaxError);
    // The base class has storage for the letters but enters no names. This call enters A, bound to
    // its letter cell, and without it A*A would not compile.
    bare.AssignVariable("a", 2);
    bare.SetExpression("A*A");
    EXPECT_EQ(bare.Value(), 4);
}
