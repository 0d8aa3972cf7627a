/*
 * Checks the calculator engine from the outside by pressing named keys and comparing what a user
 * would notice: display, tape, registers, recorded macro and error messages. A small driver owns
 * an engine with an in-memory tape, translates key names into engine calls and collects what the
 * two hooks report. Tables of key sequences with their expected displays cover arithmetic,
 * percent, functions and number formats, while separate tests follow the states in between. Each
 * sequence runs on a newly built driver, so no row depends on another. Comparisons are by exact
 * text, which makes "8" and "8.00" different results.
 */
#include "popup_calculator/calculator_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace velmar {
namespace {

// Drives an engine by a line of key names separated by blanks, as the keys are
// labelled: numbers are typed digit by digit ("12.05" is 1 2 . 0 5).
class Keys {
public:
    // The engine is brought to its start state as for a window being shown. All Clear runs without
    // its tape line, so the tape starts empty and tests can compare it whole.
    Keys()
        : engine(tape)
    {
        // Both hooks capture this driver's address, so a Keys object has to stay where it was
        // built. The tests use it as a local variable and never copy it.
        engine.onError = [this](const std::string &title, const std::string &text) {
            errors.push_back(title + ": " + text);
        };
        engine.onBeep = [this] { ++beeps; };
        engine.allClear(false);
        // Activation makes the engine log the next value and result, which the tape tests depend
        // on.
        engine.activate();
    }

    // Blanks only separate key names: "1 0" and "10" press the same two digits. The state carries
    // over between calls, so a test can stop halfway, look at the engine and go on.
    Keys &press(const std::string &line)
    {
        std::istringstream in(line);
        std::string k;
        while (in >> k)
            key(k);
        return *this;
    }

    void key(const std::string &k)
    {
        // Names are matched whole, so "-" subtracts and a negative number has to be written as "2
        // +/-". Multiply is "X", while "x2" and "x^y" are keys of their own. A name that matches
        // nothing falls through to typeNumber.
        if (k == "+" || k == "-" || k == "/")
            engine.operatorKey(k[0]);
        else if (k == "X")
            engine.operatorKey('*');
        else if (k == "=")
            engine.equalsKey();
        else if (k == "x^y")
            engine.operatorKey(CalculatorEngine::Power);
        else if (k == "Root")
            engine.operatorKey(CalculatorEngine::Root);
        else if (k == "Hypot")
            engine.operatorKey(CalculatorEngine::Hypot);
        else if (k == "Perm")
            engine.operatorKey(CalculatorEngine::Perm);
        else if (k == "Comb")
            engine.operatorKey(CalculatorEngine::Comb);
        else if (k == "%")
            engine.functionKey(CalcFunction::Percent);
        else if (k == "1/x")
            engine.functionKey(CalcFunction::Reciprocal);
        else if (k == "x2")
            engine.functionKey(CalcFunction::Square);
        else if (k == "Sqrt")
            engine.functionKey(CalcFunction::SquareRoot);
        else if (k == "Ln")
            engine.functionKey(CalcFunction::Ln);
        else if (k == "Log")
            engine.functionKey(CalcFunction::Log);
        else if (k == "InvLog")
            engine.functionKey(CalcFunction::InvLog);
        else if (k == "InvLn")
            engine.functionKey(CalcFunction::InvLn);
        else if (k == "Sin")
            engine.functionKey(CalcFunction::Sin);
        else if (k == "Cos")
            engine.functionKey(CalcFunction::Cos);
        else if (k == "Tan")
            engine.functionKey(CalcFunction::Tan);
        else if (k == "Sinh")
            engine.functionKey(CalcFunction::Sinh);
        else if (k == "Tanh")
            engine.functionKey(CalcFunction::Tanh);
        else if (k == "aSin")
            engine.functionKey(CalcFunction::ArcSin);
        else if (k == "aCosh")
            engine.functionKey(CalcFunction::ArcCosh);
        else if (k == "aTanh")
            engine.functionKey(CalcFunction::ArcTanh);
        else if (k == "|x|")
            engine.functionKey(CalcFunction::Abs);
        else if (k == "n!")
            engine.functionKey(CalcFunction::Factorial);
        else if (k == "+/-")
            engine.signKey();
        else if (k == "Pi")
            engine.piKey();
        else if (k == "CE")
            engine.clearKey();
        else if (k == "BS")
            engine.backspaceKey();
        else if (k == "E+")
            engine.exponentKey(false);
        else if (k == "E-")
            engine.exponentKey(true);
        else if (k == "Sto")
            engine.storeKey();
        else if (k == "Rec")
            engine.recallKey();
        else if (k == "M")
            engine.memoryKey();
        else if (k == "MR")
            engine.memoryRecallKey();
        else if (k == "rM")
            engine.macroRecordKey();
        else if (k == "pM")
            engine.macroPlayKey();
        else if (k == "Mode")
            engine.cycleDisplayMode();
        else if (k == "Angle")
            engine.cycleAngleMode();
        else
            typeNumber(k);
    }

    void typeNumber(const std::string &number)
    {
        for (char c : number) {
            // The dot stands for the separator key, whatever character the engine uses for it.
            // "1.5" can therefore be typed with a comma set.
            if (c == '.')
                engine.separatorKey();
            else if (c >= '0' && c <= '9')
                engine.digitKey(c);
            else
                ADD_FAILURE() << "unknown key " << number;
        }
    }

    const std::string &display() const { return engine.display(); }

    // The tape must be declared before the engine. Members are built in this order and the engine
    // takes a reference to the tape in its constructor; on destruction the engine goes first.
    LineTape tape;
    CalculatorEngine engine;
    std::vector<std::string> errors;
    int beeps = 0;
};

using Lines = std::vector<std::string>;

// ---- Sequences and their displays -----------------------------------------------------

struct Sequence {
    const char *keys;
    const char *display;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as Sequence.
// Without it a failing row would be printed as raw bytes or pointers.
void PrintTo(const Sequence &s, std::ostream *os)
{
    *os << '"' << s.keys << "\" shows " << s.display;
}

class KeySequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(KeySequence, ShowsItsResult)
{
    // The expected text is a C string and the display a std::string, so the comparison is by
    // content.
    Keys k;
    k.press(GetParam().keys);
    EXPECT_EQ(k.display(), GetParam().display) << GetParam().keys;
}

// "12 + 5 X 2" becomes 17 at the X key and 34 at "=". In "5 + 3 CE =" the 3 is dropped while 5 and
// the plus remain. Rows without "=" check what is shown during typing.
INSTANTIATE_TEST_SUITE_P(Arithmetic, KeySequence, ::testing::Values(
    Sequence{"12 + 5 =", "17"},
    Sequence{"12 + 5 + 3 =", "20"},
    Sequence{"12 + 5 X 2 =", "34"},          // immediate execution, no precedence
    Sequence{"7 / 2 =", "3.5"},
    Sequence{"5 + 3 CE =", "5"},             // Clear Entry keeps the pending operation
    Sequence{"12 + 5 = + 3 =", "20"},
    Sequence{"12 + 5 = =", "17"},            // "=" again repeats nothing
    Sequence{"2 +/- 5", "-25"},              // the sign stays on the entry
    Sequence{"2 +/- 5 + 1 =", "-24"},
    Sequence{"1.5 E+ 3 + 0 =", "1500"},
    Sequence{"1.5 E- 3", "1.5E-3"},
    Sequence{"5 = E+ + 3 =", "8"},           // an operator ends the exponent entry
    Sequence{"123 BS", "12"},
    Sequence{"5 BS", "0"}));

// The percentage is taken of the first number: 10 % of 200 is 20, hence 220 and 180. Dividing uses
// the fraction itself, 200 / 0.1 = 2000. Before "=" the display holds the fraction 0.1.
INSTANTIATE_TEST_SUITE_P(Percent, KeySequence, ::testing::Values(
    Sequence{"200 + 10 % =", "220"},
    Sequence{"200 - 10 % =", "180"},
    Sequence{"200 X 10 % =", "20"},
    Sequence{"200 / 10 % =", "2000"},
    Sequence{"200 + 10 %", "0.1"},
    Sequence{"0.000001 - 10 % =", "9E-7"}));   // exact: nothing added

// The second operand follows the operator: 27 Root 3 is the cube root of 27, and 5 Perm 2 is 5 * 4
// = 20. 1E4000 squared would be 1E8000, beyond the 80-bit limit near 1.19E4932. The rows with "E+"
// check that a result replaces a typed exponent on the display.
INSTANTIATE_TEST_SUITE_P(Operators, KeySequence, ::testing::Values(
    Sequence{"2 x^y 10 =", "1024"},
    Sequence{"27 Root 3 =", "3"},
    Sequence{"3 Hypot 4 =", "5"},
    Sequence{"5 Perm 2 =", "20"},
    Sequence{"5 Comb 2 =", "10"},
    Sequence{"0 x^y 0 =", "0"},
    Sequence{"2 +/- x^y 3 =", "-8"},
    Sequence{"8 +/- x^y 0.5 =", "ERROR"},      // no real power: never the real part
    Sequence{"1755 Perm 1 =", "1755"},
    Sequence{"5.5 Perm 2 =", "2"},             // the error line leaves the display
    Sequence{"2 Perm 5 =", "ERROR"},
    Sequence{"1 / 0 =", "ERROR"},
    Sequence{"1 / 0 = 5 + 3 =", "ERROR"},      // only CE/C leaves the error state
    Sequence{"1 / 0 = CE", "0"},
    Sequence{"1 E+ 4000 x^y 2 =", "ERROR"},
    Sequence{"2 X 1 E+ 3 =", "2000"},          // the result, not the typed exponent form
    Sequence{"2 X 1 E+ 3 X", "2000"},
    Sequence{"3 Hypot 4 E+ 0 =", "5"},
    Sequence{"0 / 0 =", "ERROR"},              // a typed 0 is an operand like any other
    Sequence{"5 - 5 = / 0 =", "ERROR"},
    Sequence{"0 Comb 0 =", "1"},
    Sequence{"0 Perm 0 =", "1"},
    Sequence{"0 + 5 =", "5"},
    Sequence{"0 x^y 2 +/- =", "ERROR"},        // 1 / 0^2, never 0
    Sequence{"0 x^y 0.5 +/- =", "ERROR"},
    Sequence{"0 Root 2 +/- =", "ERROR"},
    Sequence{"0 x^y 2 =", "0"},
    Sequence{"2 +/- x^y 2 +/- =", "0.25"}));

// Rows at the edge of the number range use its limit near 1.19E4932: 1755! and 1E2500 squared lie
// beyond it, and so does the hyperbolic sine of 12000. One press of Angle selects radians and two
// select gradians, where 100 is a right angle. Values such as 90 Cos must come out as a plain 0,
// with no rounding residue.
INSTANTIATE_TEST_SUITE_P(Functions, KeySequence, ::testing::Values(
    Sequence{"5 + 9 Sqrt =", "8"},             // a function acts on the entry
    Sequence{"16 Sqrt + 1 =", "5"},
    Sequence{"4 1/x", "0.25"},
    Sequence{"3 x2", "9"},
    Sequence{"4 +/- Sqrt", "ERROR"},
    Sequence{"100 Log", "2"},
    Sequence{"1000 Log - 3 =", "0"},
    Sequence{"0 Ln", "ERROR"},
    Sequence{"0 Log", "ERROR"},
    Sequence{"2 InvLog", "100"},
    Sequence{"1 InvLn", "2.71828182845905"},
    Sequence{"12 + 5 = Pi Ln", "1.1447298858494"},   // the number shown, not the old result
    Sequence{"90 Sin", "1"},
    Sequence{"30 Sin", "0.5"},
    Sequence{"30 Sin - 0.5 =", "0"},
    Sequence{"90 Cos", "0"},
    Sequence{"45 Tan", "1"},
    Sequence{"90 Tan", "ERROR"},
    Sequence{"0.5 aSin", "30"},
    Sequence{"2 aSin", "ERROR"},
    Sequence{"Angle 90 Sin", "0.893996663600558"},
    Sequence{"Angle Angle 100 Sin", "1"},
    Sequence{"3 Tanh", "0.99505475368673"},
    Sequence{"6000 Tanh", "1"},
    Sequence{"12000 Sinh", "ERROR"},
    Sequence{"0.5 aCosh", "ERROR"},
    Sequence{"1 aTanh", "ERROR"},
    Sequence{"5 +/- |x|", "5"},
    Sequence{"5 n!", "120"},
    Sequence{"170 n!", "7.257415615308E306"},
    Sequence{"1755 n!", "ERROR"},
    Sequence{"2.5 n!", "ERROR"},
    Sequence{"3 +/- n!", "ERROR"},
    Sequence{"1 E+ 2500 x2", "ERROR"}));

// The general form shows up to 15 digits, so 10^15, with 16, changes to "1E15"; small numbers
// change between 0.0001 and 0.00001. One Mode press selects Fin, where a third typed decimal is
// ignored, and two select Dec, where the last two digits are the decimals. Angle converts the
// shown number as well: 180 degrees becomes pi in radians, and adding 1 gives 4.14.
INSTANTIATE_TEST_SUITE_P(Formats, KeySequence, ::testing::Values(
    Sequence{"10 x^y 15 =", "1E15"},
    Sequence{"123456789012345", "123456789012345"},
    Sequence{"123456789012345678901234567890", "1.23456789012346E29"},   // no zero echoed onto "E28"
    Sequence{"12345678901234567890 + 0 =", "1.23456789012346E19"},
    Sequence{"1234567890123456789.05", "1.23456789012346E18"},
    Sequence{"1 E+ 1 0", "1E+10"},
    Sequence{"1 E+ 1 0 + 0 =", "10000000000"},
    Sequence{"0.0001 + 0 =", "0.0001"},
    Sequence{"0.00001 + 0 =", "1E-5"},
    Sequence{"Mode 1.239", "1.23"},
    Sequence{"Mode 1", "1.00"},
    Sequence{"Mode 10 / 4 =", "2.50"},
    Sequence{"Mode Mode 1234", "12.34"},
    Sequence{"Mode Mode 573 BS", "0.57"},
    Sequence{"Mode Mode 5 +/- 7", "-0.57"},
    Sequence{"5 + 3 Mode", "8.00"},
    Sequence{"Mode Mode Mode 5", "5"},
    Sequence{"180 Angle", "3.14159265358979"},
    Sequence{"180 Angle + 1 =", "4.14159265358979"}));   // the operand follows the display

// ---- Displays while typing -------------------------------------------------------------

TEST(Entry, EchoesTheSeparatorAndTrailingZerosWhileTyping)
{
    // "1", "1." and "1.0" are the same number, so the display has to follow the typed text until a
    // digit makes a difference. Each key is pressed and looked at on its own.
    Keys k;
    std::vector<std::string> shown;
    for (const char *key : {"1", ".", "0", "5"}) {
        k.press(key);
        shown.push_back(k.display());
    }
    EXPECT_EQ(shown, (Lines{"1", "1.", "1.0", "1.05"}));

    // A separator typed first gets a zero in front of it, and the zeros after it must not vanish.
    Keys lead;
    lead.press(".");
    EXPECT_EQ(lead.display(), "0.");
    lead.press("0");
    EXPECT_EQ(lead.display(), "0.0");
    lead.press("5");
    EXPECT_EQ(lead.display(), "0.05");
}

TEST(Entry, DecModeMovesThePointInFromTheRight)
{
    // Each digit enters at the hundredths place and pushes the others to the left: 5, 7, 3 reads
    // 0.05, 0.57, 5.73.
    Keys k;
    k.press("Mode Mode");
    std::vector<std::string> shown;
    for (const char *key : {"5", "7", "3"}) {
        k.press(key);
        shown.push_back(k.display());
    }
    EXPECT_EQ(shown, (Lines{"0.05", "0.57", "5.73"}));
    // The second operand follows the same rule. The keys 1 0 mean 0.10, so the sum is 5.83 and not
    // 15.73.
    k.press("+ 1 0 =");
    EXPECT_EQ(k.display(), "5.83");
}

TEST(Entry, UsesTheUsersSeparator)
{
    // The separator is changed on a running engine. The comma in the result shows that typing,
    // parsing and formatting all use the new one.
    Keys k;
    k.engine.setSeparator(',');
    k.press("1.5 + 1 =");
    EXPECT_EQ(k.display(), "2,5");
}

TEST(Entry, ExponentBeyondTheRangeIsAnError)
{
    Keys k;
    // No "=" is pressed: the error must appear while the exponent is still being typed.
    k.press("1 E+ 99999");
    EXPECT_EQ(k.display(), "ERROR");
    EXPECT_TRUE(k.engine.errorState());
}

// ---- Tape -----------------------------------------------------------------------------

TEST(Tape, RecordsEntriesOperatorsAndResults)
{
    struct Case {
        const char *keys;
        Lines lines;
    };
    // Each row lists the whole tape. An operator line gains its operand later, so "+" turns into
    // "+ 5", but a function or memory line written in between leaves the "+" alone. The Perm, Comb
    // and Root errors end the tape without a result line, while 1 / 0 still gets "= ERROR".
    const Case cases[] = {
        {"12 + 5 =", {"12", "+ 5", "= 17"}},
        {"12 + 5 + 3 =", {"12", "+ 5", "+ 3", "= 20"}},
        {"200 + 10 % =", {"200", "+", "0.1%", "= 220"}},
        {"12 + 5 = =", {"12", "+ 5", "= 17", "= 17"}},
        {"12 + =", {"12", "= 12"}},
        {"2 x^y 10 =", {"2", "x^y 10", "= 1024"}},
        {"5 + 9 Sqrt =", {"5", "+", "Sqrt(9)", "= 3", "= 8"}},
        {"4 x2", {"(4)\u00b2", "= 16"}},
        {"5.5 Perm 2 =", {"5.5", "Permutations of x/y 2", "ERROR - Permutations possible on whole numbers only!"}},
        {"5.5 Comb 2 =", {"5.5", "Combinations of x/y 2", "ERROR - Combinations possible on whole numbers only!"}},
        {"8 +/- Root 3 =", {"-8", "yth root of x 3", "ERROR - Root of negative number is imaginary!"}},
        {"1 / 0 =", {"1", "/ 0", "= ERROR"}},
        {"0 Ln", {"ERROR"}},
        {"1755 n!", {"ERROR"}},
        {"5 CE CE", {"Clear Entry", "All Clear"}},
        {"5 + 3 M =", {"5", "+", "Mem 0 = 3", "3", "= 8"}},
    };
    for (const Case &c : cases) {
        Keys k;
        k.press(c.keys);
        // Comparing the full list also catches a line too many, which a look at the last line
        // would miss.
        EXPECT_EQ(k.tape.lines, c.lines) << c.keys;
    }
}

TEST(Tape, LinesWrittenByOthersAreNeverExtended)
{
    Keys k;
    // At this point "+" is the last line and waits for its operand. The direct append stands for
    // another writer on the same tape, so "3" must get its own line instead of being joined to the
    // foreign text.
    k.press("5 +");
    k.tape.append("- U. S. Inflation -");   // a sub-window's line
    k.press("3 =");
    EXPECT_EQ(k.tape.lines, (Lines{"5", "+", "- U. S. Inflation -", "3", "= 8"}));
}

TEST(Tape, ModeKeyEvaluatesThenEmptiesTheTape)
{
    Keys k;
    // The mode key has to finish 5 + 3 first, so the new format applies to 8 and not to the entry
    // 3. The "= 8" line goes when the tape is emptied.
    k.press("5 + 3 Mode");
    EXPECT_EQ(k.display(), "8.00");
    EXPECT_TRUE(k.tape.lines.empty());
    EXPECT_EQ(k.engine.displayMode(), DisplayMode::Fin);
}

// ---- Errors and clearing ---------------------------------------------------------------

TEST(Errors, DigitsAreIgnoredUntilClear)
{
    Keys k;
    k.press("1 / 0 =");
    // Stops the test if the error state was not reached, since the steps after it would prove
    // nothing.
    ASSERT_TRUE(k.engine.errorState());
    // One key of each sort is tried: digit, operator, function, store and backspace. A store
    // selection left pending here would take the first digit after the clear as a register number.
    k.press("7 + Sqrt Sto 5 BS");
    EXPECT_EQ(k.display(), "ERROR");
    EXPECT_FALSE(k.engine.selectionPending());
    // In the error state a single CE is a full clear, where a normal entry needs two.
    k.press("CE");
    EXPECT_FALSE(k.engine.errorState());
    EXPECT_EQ(k.display(), "0");
    EXPECT_EQ(k.tape.last(), "All Clear");
    k.press("7 + 1 =");
    EXPECT_EQ(k.display(), "8");
}

TEST(Errors, TwoClearsClearTheEntryThenAll)
{
    Keys k;
    // The first CE removes just the 3; the pending plus and the 5 in the accumulator survive. The
    // second resets both, and the tape names the two steps differently.
    k.press("5 + 3 CE");
    EXPECT_EQ(k.display(), "0");
    EXPECT_EQ(k.engine.pendingOp(), '+');
    EXPECT_EQ(k.engine.accumulator(), 5.0L);
    k.press("CE");
    EXPECT_EQ(k.engine.pendingOp(), '=');
    EXPECT_EQ(k.engine.accumulator(), 0.0L);
    EXPECT_EQ(k.tape.lines, (Lines{"5", "+", "Clear Entry", "All Clear"}));
}

// Division by zero is reported one way, by the divide key and by 1/x alike:
// "ERROR" on the display and the tape, no message box, and only CE/C goes on.
TEST(Errors, DivisionByZeroReadsTheSameFromEveryKey)
{
    // The zero reaches the engine in three ways: typed as a divisor, typed before 1/x, and
    // computed as 5 - 5 before 1/x.
    for (const char *keys : {"1 / 0 =", "0 1/x", "5 - 5 = 1/x"}) {
        SCOPED_TRACE(keys);
        Keys k;
        k.press(keys);
        EXPECT_EQ(k.display(), "ERROR");
        EXPECT_TRUE(k.engine.errorState());
        EXPECT_TRUE(k.errors.empty());
        // Only the ending is compared, because "=" writes "= ERROR" and a function key writes
        // "ERROR".
        EXPECT_TRUE(k.tape.last().ends_with("ERROR")) << k.tape.last();
        // Further keys, "=" included, must not bring the display back to a number.
        k.press("+ 2 =");
        EXPECT_EQ(k.display(), "ERROR");
        k.press("CE 2 =");
        EXPECT_EQ(k.display(), "2");
    }
}

// ---- Registers ---------------------------------------------------------------------------

TEST(Registers, StoreAndRecall)
{
    Keys k;
    // The two CE presses clear the display and the calculation, so 42.5 can afterwards come only
    // from the register, which a full clear leaves alone.
    k.press("42.5 Sto 3 CE CE");
    EXPECT_EQ(k.engine.registerText(3), "42.5");
    k.press("Rec 3");
    EXPECT_EQ(k.display(), "42.5");
    // A recalled number must work as an operand and not just be displayed.
    k.press("+ 1 =");
    EXPECT_EQ(k.display(), "43.5");

    // Register 0 while the display shows 0.
    Keys zero;
    // The register is preset to 9, so that storing the shown 0 makes a visible change. The digit 0
    // is used up as the register number, and the 5 after it is typed normally.
    zero.engine.setRegisterText(0, "9");
    zero.press("Sto 0 5");
    EXPECT_EQ(zero.engine.registerText(0), "0");
    EXPECT_EQ(zero.display(), "5");
}

TEST(Registers, StoreAddAndSubtractKeepTheExponentForm)
{
    Keys k;
    // The register starts as plain "5" and is rewritten in the exponent form once a sum is stored:
    // 5 + 2 = 7. The tape line shows the same value in the short form.
    k.engine.setRegisterText(3, "5");
    k.press("2 Sto + 3");
    EXPECT_EQ(k.engine.registerText(3), " 7.00000000000000E+0000");
    EXPECT_EQ(k.tape.last(), "Mem 3 = 7");
    EXPECT_EQ(k.display(), "2");   // the number being typed stays
    // The display still holds 2, so this takes away what was just added and returns to 5.
    k.press("Sto - 3");
    EXPECT_EQ(k.engine.registerText(3), " 5.00000000000000E+0000");
    EXPECT_EQ(k.tape.last(), "Mem 3 = 5");
    // The stored text with its leading blank and four exponent digits must be readable as a number
    // again: 5 * 2 = 10.
    k.press("CE CE Rec 3 X 2 =");
    EXPECT_EQ(k.display(), "10");
}

TEST(Registers, MemoryKeysWriteTheTape)
{
    Keys k;
    k.press("12.5 M CE CE MR");
    EXPECT_EQ(k.engine.registerText(0), "12.5");
    EXPECT_EQ(k.display(), "12.5");
    // The first line is compared because the clear and recall keys may write more lines after it.
    EXPECT_EQ(k.tape.lines.front(), "Mem 0 = 12.5");
}

TEST(Registers, TextThatIsNoNumberIsReported)
{
    Keys k;
    // Register texts are not checked when they are set. The recall reports the bad text once and
    // leaves the typed 7 on the display.
    k.engine.setRegisterText(4, "abc");
    k.press("7 Rec 4");
    EXPECT_EQ(k.errors, (Lines{"Velmar: 'abc' is not a valid floating point value"}));
    EXPECT_EQ(k.display(), "7");
    // The list is emptied so that the count below covers only the store.
    k.errors.clear();
    k.press("Sto + 4");
    EXPECT_EQ(k.errors.size(), 1u);
    // A failed addition must not overwrite the register's text.
    EXPECT_EQ(k.engine.registerText(4), "abc");
}

TEST(Registers, TextsAreCutTo80Characters)
{
    Keys k;
    // A longer text is shortened without an error; 80 is the engine's MaxTextLength.
    k.engine.setRegisterText(2, std::string(100, '1'));
    EXPECT_EQ(k.engine.registerText(2).size(), 80u);
}

TEST(Registers, ExponentForm)
{
    // The first place is a blank for positive numbers, and the exponent has four digits with its
    // own sign. 2/3 is rounded in its fourteenth decimal, and the separator follows the argument.
    // The width stays at 23 even for 1E4000: 1 + 1 + 1 + 14 + 1 + 1 + 4.
    EXPECT_EQ(registerExponentForm(8, '.'), " 8.00000000000000E+0000");
    EXPECT_EQ(registerExponentForm(0, '.'), " 0.00000000000000E+0000");
    EXPECT_EQ(registerExponentForm(-0.00015L, '.'), "-1.50000000000000E-0004");
    EXPECT_EQ(registerExponentForm(1234.5L, ','), " 1,23450000000000E+0003");
    EXPECT_EQ(registerExponentForm(1e300L, '.'), " 1.00000000000000E+0300");
    EXPECT_EQ(registerExponentForm(2.0L / 3, '.'), " 6.66666666666667E-0001");
    EXPECT_EQ(registerExponentForm(1e4000L, '.').size(), 23u);
}

// ---- Macro --------------------------------------------------------------------------------

TEST(Macro, ReplaysTheRecordedKeys)
{
    Keys k;
    // rM both starts and ends the recording and leaves no code of its own. x^y is kept as the
    // single letter w.
    k.press("rM 2 x^y 3 = rM");
    EXPECT_EQ(std::string(k.engine.macroCodes().begin(), k.engine.macroCodes().end()), "2w3=");
    // Keys pressed after the recording has ended must work as usual and stay out of the macro.
    k.press("7 + 1 =");
    EXPECT_EQ(k.display(), "8");
    // The display is brought to 100 first, so the 8 afterwards can only come from replaying 2^3.
    k.press("10 X 10 = pM");
    EXPECT_EQ(k.display(), "8");
}

TEST(Macro, OneCodeRecallsTheMacroConstant)
{
    Keys k;
    // A macro of one code is also kept as a number in register 10, in the same exponent form as
    // stored sums.
    k.press("rM 3 rM");
    EXPECT_EQ(k.engine.registerText(CalculatorEngine::MacroRegister), " 3.00000000000000E+0000");
    // After clearing, the display is no longer 3, so the value shown has to come from playing the
    // macro.
    k.press("CE CE pM");
    EXPECT_EQ(k.display(), "3");
}

TEST(Macro, StopsAtFiftyCodesWithABeep)
{
    Keys k;
    k.press("rM");
    // Sixty digits are ten more than the macro holds. The first fifty are kept, recording switches
    // itself off, and the remaining ones are plain typing without another beep.
    for (int i = 0; i < 60; ++i)
        k.press(std::to_string(i % 10));
    EXPECT_EQ(k.engine.macroCodes().size(), 50u);
    EXPECT_FALSE(k.engine.macroRecording());
    EXPECT_EQ(k.beeps, 1);
}

TEST(Macro, FunctionsRecordTheirCodes)
{
    Keys k;
    // In order the codes are c for Sqrt, u for percent, b for the square, t for Pi, z for Log, d
    // for Ln and v for the sign key; digits, plus and "=" stand for themselves. Only the recording
    // is checked here, not the result of the calculation.
    k.press("rM 4 Sqrt + 9 % x2 Pi Log Ln +/- = rM");
    EXPECT_EQ(std::string(k.engine.macroCodes().begin(), k.engine.macroCodes().end()), "4c+9ubtzdv=");
}

// ---- Hand-over -----------------------------------------------------------------------------

TEST(HandOver, ValueFromTheCalculationWindowBecomesTheAccumulator)
{
    Keys k;
    // The 7 is typed first to show that the value handed over replaces an unfinished entry. If the
    // 7 were still the operand, the sum below would be 8 and not 13.5.
    k.press("7");
    k.engine.receiveValue(12.5L);
    EXPECT_EQ(k.display(), "12.5");
    k.press("+ 1 =");
    EXPECT_EQ(k.display(), "13.5");

    Keys big;
    // A large value takes the exponent form on arrival, without any key being pressed.
    big.engine.receiveValue(1.5e20L);
    EXPECT_EQ(big.display(), "1.5E20");
}

TEST(HandOver, DisplayValueKeepsFullPrecisionOfTheLastResult)
{
    Keys k;
    k.press("2 Sqrt");
    long double v = 0;
    ASSERT_TRUE(k.engine.displayValue(v));
    // An exact comparison is right here: both sides are the same long double square root, and any
    // detour through the display text would lose digits.
    EXPECT_EQ(v, std::sqrt(2.0L)) << "the 80-bit root, not the 15 digits shown";
    // Squaring the 15 digits on the display would give 2.00000000000001, so a plain 2 proves that
    // the stored root was used.
    k.press("x2");
    EXPECT_EQ(k.display(), "2");
}

} // namespace
} // namespace velmar
