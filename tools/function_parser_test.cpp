#include "tools/function_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>

namespace velmar::tools {
namespace {

std::string s(const QString &q)
{
    return q.toStdString();
}

TEST(FunctionParserPicker, TemplatesItemsAndInsertion)
{
    const auto templates = pickerTemplates();
    ASSERT_EQ(templates.size(), 113u);
    EXPECT_STREQ(templates.front().text, "-");
    EXPECT_STREQ(templates.back().text, "zero()");
    const QStringList items = pickerItems();
    ASSERT_EQ(items.size(), 113);
    EXPECT_EQ(s(items.at(0)), "-                 Subtract");
    EXPECT_TRUE(items.contains(QStringLiteral("cosecsqrad()      Cosecant squared of radians")));
    EXPECT_TRUE(items.contains(QStringLiteral("max(,)            Maximum value (requires two values)")));
    EXPECT_TRUE(items.contains(QStringLiteral("acosech()         Hyperbolic arccosecant in degrees")));
    EXPECT_TRUE(items.contains(QStringLiteral("pi                Returns pi (3.14159...)")));
    EXPECT_TRUE(items.contains(QStringLiteral("min(,)            Minumum value (requires two values)")));
    EXPECT_TRUE(items.contains(QStringLiteral("tanhcube()        Hyperbolic tangent cubed")));
    EXPECT_TRUE(items.contains(QStringLiteral("radasec()         Arcsecant returned in radians")));
    // No template is offered twice, and each one up to its blank is the template.
    QStringList seen;
    for (const QString &item : items) {
        const QString t = pickerTemplateOf(item);
        EXPECT_FALSE(seen.contains(t)) << s(t);
        seen << t;
        EXPECT_EQ(item.mid(18, 1) != QLatin1String(" "), true) << s(item);
    }
    EXPECT_FALSE(seen.contains(QStringLiteral("blanc()")));
    EXPECT_FALSE(seen.contains(QStringLiteral("arg(,)")));

    const Insertion i = insertTemplate(QStringLiteral("A+B"), 2, pickerTemplateOf(QStringLiteral("max(,)            Maximum")));
    EXPECT_EQ(s(i.text), "A+max(,)B");
    EXPECT_EQ(i.caret, 9);
    EXPECT_EQ(s(insertTemplate(QString(), 0, QStringLiteral("sin()")).text), "sin()");
    EXPECT_EQ(s(insertTemplate(QStringLiteral("A"), 40, QStringLiteral("+")).text), "A+");
}

TEST(FunctionParserPicker, EveryFunctionTemplateNamesALibraryFunction)
{
    TParser parser;
    for (const PickerTemplate &t : pickerTemplates()) {
        QString text = QString::fromLatin1(t.text);
        if (!text.contains(QLatin1Char('(')))
            continue;
        // Fill the places with numbers the functions accept.
        text.replace(QStringLiteral("(,)"), QStringLiteral("(3,2)")).replace(QStringLiteral("()"), QStringLiteral("(0.5)"));
        if (text.startsWith(QLatin1String("heav")))
            continue;   // offered with two places, takes one
        EXPECT_NO_THROW(parser.SetExpression(text.toStdString())) << s(text);
    }
    EXPECT_THROW(parser.SetExpression("heav(3,2)"), ESyntaxError);
}

TEST(FunctionParserNames, FilterAndPredefinedLetters)
{
    struct Case {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"x+y", "xy"}, {"rate_1", "rate_1"}, {"a b", "a b"}, {"!\"#$%&'()*+,-./", ""}, {":;<=>?@", ""},
        {"[\\]^", ""}, {"`", ""}, {"{|}~", ""}, {"\u00E9t\u00E9", "\u00E9t\u00E9"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s(filterUserName(QString::fromUtf8(c.typed))), c.kept) << c.typed;
    for (const char *letter : {"a", "A", "e", "M", "q", "T", "x", "Z"})
        EXPECT_TRUE(isPredefinedName(QString::fromLatin1(letter))) << letter;
    for (const char *name : {"F", "l", "r", "S", "u", "V", "w", "AB", "", "_"})
        EXPECT_FALSE(isPredefinedName(QString::fromLatin1(name))) << name;
    EXPECT_EQ(s(defaultUserName(0)), "User1");
    EXPECT_EQ(s(defaultUserName(7)), "User8");
}

ParserInputs inputs(const char *formula)
{
    ParserInputs in;
    in.formula = QString::fromLatin1(formula);
    for (int i = 0; i < UserRowCount; ++i)
        in.names[std::size_t(i)] = defaultUserName(i);
    return in;
}

double &letter(ParserInputs &in, char l)
{
    return in.predefined[std::size_t(std::string_view(PredefinedLetters).find(l))];
}

TEST(FunctionParserSolve, WorkedExamples)
{
    struct Case {
        const char *formula;
        char letter;
        double value;
        const char *shown;
    };
    const Case cases[] = {
        {"a*3", 'A', 2, "6"},
        {"SIN(X)", 'X', 30, "0.5"},
        {"1/3", 'A', 0, "0.333333333333333"},
        {"2^60", 'A', 0, "1.15292150460685E18"},
        {"0.00001", 'A', 0, "1E-5"},
        {"0.0001", 'A', 0, "0.0001"},
        {"10^15", 'A', 0, "1E15"},
        {"10^15-1", 'A', 0, "999999999999999"},
        {"-1.5E-10", 'A', 0, "-1.5E-10"},
        {"9E-5", 'A', 0, "9E-5"},
        {"( A + B ) * X ^ 2", 'X', 3, "0"},
        {"", 'A', 0, "0"},
        {"PI*R^2", 'A', 0, "0"},
    };
    for (const Case &c : cases) {
        TParser parser;
        ParserInputs in = inputs(c.formula);
        letter(in, c.letter) = c.value;
        const SolveOutcome o = solveEquation(parser, in);
        EXPECT_EQ(o.kind, SolveOutcome::Solved) << c.formula << ": " << s(o.message);
        EXPECT_EQ(s(o.result), c.shown) << c.formula;
    }
    // Independent: bc -l gives (2+3)*4^2 = 80 and the square root of 2 as 1.41421356237309504880.
    TParser parser;
    ParserInputs in = inputs("(A+B)*X^2");
    letter(in, 'A') = 2;
    letter(in, 'B') = 3;
    letter(in, 'X') = 4;
    EXPECT_EQ(s(solveEquation(parser, in).result), "80");
    EXPECT_EQ(s(solveEquation(parser, inputs("SQRT(2)")).result), "1.4142135623731");
}

TEST(FunctionParserSolve, UserVariablesAndNames)
{
    TParser parser;
    ParserInputs first = inputs("user1");
    first.values[0] = 6;
    EXPECT_EQ(s(solveEquation(parser, first).result), "6");
    ParserInputs in = inputs("rate*2");
    in.names[0] = QStringLiteral("rate");
    in.values[0] = 5;
    EXPECT_EQ(s(solveEquation(parser, in).result), "10");
    // USER1 stays defined with its last value, so user1 still compiles after
    // the renaming.
    ParserInputs again = inputs("user1+user2");
    again.names[0] = QStringLiteral("rate");
    again.values[0] = 5;
    again.values[1] = 4;
    EXPECT_EQ(s(solveEquation(parser, again).result), "10");

    // Blanks inside a name are dropped; a row whose name is empty defines nothing.
    ParserInputs blanks = inputs("my rate * 3");
    blanks.names[2] = QStringLiteral(" my rate ");
    blanks.values[2] = 7;
    blanks.names[3] = QString();
    blanks.names[4] = QStringLiteral("   ");
    const SolveOutcome o = solveEquation(parser, blanks);
    EXPECT_EQ(o.kind, SolveOutcome::Solved) << s(o.message);
    EXPECT_EQ(s(o.result), "21");

    // The letter r set by a user row is the parser's R.
    ParserInputs r = inputs("R+1");
    r.names[0] = QStringLiteral("r");
    r.values[0] = 2;
    EXPECT_EQ(s(solveEquation(parser, r).result), "3");
    EXPECT_DOUBLE_EQ(parser.R(), 2);
}

// What is wrong in a formula and where, in the words of the error box; the
// character counts from 1 in the text as typed, blanks included. Every formula
// here is one the compiler refuses too.
TEST(FunctionParserSolve, AFormulaThatCannotBeCompiledIsExplained)
{
    struct Case {
        const char *formula;
        const char *fault;
    };
    const Case cases[] = {
        {"2*A+", "The expression ends with \"+\" (character 4): a number, a variable or a bracket must follow it."},
        {"2 * a +", "The expression ends with \"+\" (character 7): a number, a variable or a bracket must follow it."},
        {"2**A", "\"*\" (character 2) is followed by \"*\" (character 3): a number, a variable or a bracket must "
                 "come between them."},
        {"*2", "\"*\" (character 1) has no number or variable before it."},
        {"2A", "An operator is missing between \"2\" and \"A\" (character 2)."},
        {"2(A)", "An operator is missing between \"2\" and \"(\" (character 2)."},
        {"A(2)", "An operator is missing between \"A\" and \"(\" (character 2)."},
        {"SIN(A)(B)", "An operator is missing between \")\" and \"(\" (character 7)."},
        {"foo+1", "\"foo\" (character 1) is neither a variable nor a function."},
        {"foo(1)", "\"foo\" (character 1) is no function."},
        {"sin+1", "\"sin\" (character 1) is a function: its value goes in brackets, as sin(30)."},
        {"SIN()", "The brackets of \"SIN\" (character 1) hold nothing: it needs one value."},
        {"SIN(1,2)", "\"SIN\" (character 1) takes one value: the comma (character 6) is one too many."},
        {"MAX(A)", "\"MAX\" (character 1) needs two values separated by a comma."},
        {"MAX(A,B,C)", "\"MAX\" (character 1) takes two values separated by a comma: the comma (character 8) is "
                       "one too many."},
        {"MAX(A,)", "\",\" (character 6) is followed by \")\" (character 7): a number, a variable or a bracket must "
                    "come between them."},
        {"A*-B", "The minus sign (character 3) follows \"*\": only a number may carry a sign there; put anything "
                 "else in brackets, as A*(-B)."},
        {"--2", "\"-\" (character 2) follows the minus sign: put the negative value in brackets, as -(-A)."},
        {"+A", "The sign \"+\" (character 1) may stand only before a number."},
        {"2^3^2", "\"^\" (character 4) follows a power: write powers of powers in brackets, as (2^3)^2 or 2^(3^2)."},
        {"()", "The brackets (character 1) hold nothing."},
        {")A+B(", "The closing bracket (character 1) has no opening bracket before it."},
        {"A,B", "The comma (character 2) stands outside a function's brackets."},
        {"(A,B)", "The comma (character 3) stands in brackets that are no function's."},
        {"1.2.3", "The number (character 1) has a second decimal point (character 4)."},
        {"2#3", "The character \"#\" (character 2) cannot be used in a formula."},
        {"A=2", "The character \"=\" (character 2) cannot be used in a formula."},
    };
    TParser parser;
    const FormulaNames names = formulaNamesOf(parser);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_THROW(parser.SetExpression(TCustomParser2::StripBlanks(c.formula)), EMathParserError);
        EXPECT_EQ(s(formulaFault(QString::fromLatin1(c.formula), names)), c.fault);
    }
    // Formulas the compiler reads have no fault.
    for (const char *formula : {"2*A+1", "-A^2", "2*-3", "-PI*2", "2*-PI", "MAX(-A,B)", "(2^3)^2", "SIN(X)*(B)",
                                "1.5E-3*A", ".5", "HEAV(1)", "A - B", "-(-A)"}) {
        SCOPED_TRACE(formula);
        EXPECT_NO_THROW(parser.SetExpression(TCustomParser2::StripBlanks(formula)));
        EXPECT_EQ(s(formulaFault(QString::fromLatin1(formula), names)), "");
    }
}

// The explanation reads formulas as the compiler does: over many generated
// formulas it finds a fault exactly where the compiler refuses one with a
// syntax error, and none where it compiles.
TEST(FunctionParserSolve, TheExplanationAgreesWithTheCompiler)
{
    TParser parser;
    const FormulaNames names = formulaNamesOf(parser);
    const std::string pieces[] = {"1", "2.5", ".", "A", "X", "E", "PI", "FOO", "+", "-", "*", "/", "^", "(", "(",
                                  ")", ",", "SIN", "MAX", "HEAV", " ", "#", "1E3"};
    std::mt19937 random(44);
    int disagreements = 0;
    for (int n = 0; n < 30000; ++n) {
        std::string formula;
        const int length = 1 + int(random() % 12);
        for (int i = 0; i < length; ++i)
            formula += pieces[random() % std::size(pieces)];
        bool syntaxError = false;
        bool compiled = true;
        try {
            parser.SetExpression(TCustomParser2::StripBlanks(formula));
        } catch (const ESyntaxError &) {
            syntaxError = true;
            compiled = false;
        } catch (const EMathParserError &) {
            compiled = false;   // brackets that do not pair, limits
        }
        const bool fault = !formulaFault(QString::fromStdString(formula), names).isEmpty();
        if ((compiled && fault) || (syntaxError && !fault)) {
            EXPECT_LT(++disagreements, 5) << formula << (compiled ? " compiles" : " is refused");
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(FunctionParserSolve, ErrorsAndTheirMessages)
{
    struct Case {
        const char *formula;
        const char *badName;   // in row 1, or null
        SolveOutcome::Kind kind;
        const char *message;
    };
    const std::string tooLong(256, ' ');
    const Case cases[] = {
        {tooLong.c_str(), nullptr, SolveOutcome::TooLong,
         "Maximum length of 255 characters for expression has been exceeded!"},
        {"(A+B", nullptr, SolveOutcome::Failed,
         "Missing brackets in expression (\")\")\n(A+B\nThe bracket opened (character 1) is not closed."},
        {"A+B)", nullptr, SolveOutcome::Failed,
         "Missing brackets in expression (\"(\")\nA+B)\nThe closing bracket (character 4) has no opening bracket "
         "before it."},
        {"1/0", nullptr, SolveOutcome::Failed, "Illegal '/' operation. Data results in a divide-by-zero condition!"},
        {"A+", nullptr, SolveOutcome::Failed,
         "Error parsing expression:\nA+\nThe expression ends with \"+\" (character 2): a number, a variable or a "
         "bracket must follow it."},
        {"FOO", nullptr, SolveOutcome::Failed,
         "Error parsing expression:\nFOO\n\"FOO\" (character 1) is neither a variable nor a function."},
        {"A*B*", nullptr, SolveOutcome::Failed,
         "Error parsing expression:\nA*B*\nThe expression ends with \"*\" (character 4): a number, a variable or a "
         "bracket must follow it."},
        {"SQRT(-1)", nullptr, SolveOutcome::Failed, "Can't take square root of negative number. Gives imaginary result!"},
        {"1E308*10", nullptr, SolveOutcome::Failed, "Floating point overflow"},
        {"0^-1", nullptr, SolveOutcome::Failed, "Floating point division by zero"},
        {"MOD(7,0.5)", nullptr, SolveOutcome::Failed, "Division by zero"},
        {"A", "2x", SolveOutcome::Failed, "2X"},
        {"A", "+", SolveOutcome::Failed, "+"},
    };
    for (const Case &c : cases) {
        TParser parser;
        ParserInputs in = inputs(c.formula);
        if (c.badName)
            in.names[0] = QString::fromLatin1(c.badName);
        const SolveOutcome o = solveEquation(parser, in);
        EXPECT_EQ(o.kind, c.kind) << c.formula;
        EXPECT_EQ(s(o.message), c.message) << c.formula;
        EXPECT_TRUE(o.result.isEmpty()) << c.formula;
    }
    // 255 characters, most of them blanks, are still solved.
    TParser parser;
    const std::string blanks255 = "1+1" + std::string(252, ' ');
    EXPECT_EQ(s(solveEquation(parser, inputs(blanks255.c_str())).result), "2");
}

TEST(FunctionParserReport, WhichVariablesAreListed)
{
    // Every variable the formula uses is listed, also one next to "^" and one
    // written in lower case (the formula compiles in capitals).
    struct Case {
        const char *formula;
        const char *letters;
    };
    const Case cases[] = {
        {"(A+B)*X^2", "ABX"}, {"X*(A+B)", "ABX"}, {"a*3", "A"},       {"A", "A"},          {"A+1", "A"},
        {"1+A", "A"},         {"AB+C", "C"},      {"2A+B", "B"},      {"MAX(A,B)", "AB"},  {"X^2+Y", "XY"},
        {"A + B", "AB"},      {"-E/M", "EM"},     {"SIN(Z)", "Z"},    {"R*S", ""},         {"T-T", "T"},
        {"1E-5+E", "E"},      {"2E3*PI", ""},     {"PI*R^2", ""},     {"user1+Q_1", ""},   {"x^y^z", "XYZ"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s(reportedLetters(QString::fromLatin1(c.formula))), c.letters) << c.formula;
    struct Row {
        const char *name;
        const char *formula;
        bool listed;
    };
    const Row rows[] = {
        {"rate", "rate*2", true},     {"Rate", "RATE*2", true},      {"", "rate*2", false},
        {"r", "sqrt(2)", false},      {"my rate", "myrate*3", true}, {"User1", "User10+1", false},
        {"User1", "2*user1", true},   {"   ", "A", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(userRowReported(QString::fromLatin1(r.name), QString::fromLatin1(r.formula)), r.listed)
            << r.name << " in " << r.formula;
}

FieldTexts parserFields(const char *formula, const char *result)
{
    FieldTexts t;
    t.set(QStringLiteral("ExpressionEdit"), QString::fromLatin1(formula));
    for (char l : std::string_view(PredefinedLetters))
        t.set(QStringLiteral("Pre") + QLatin1Char(l), QStringLiteral("0.000000000"));
    for (int row = 1; row <= UserRowCount; ++row) {
        t.set(QStringLiteral("UserL%1").arg(row), QStringLiteral("User%1").arg(row));
        t.set(QStringLiteral("User%1").arg(row), QStringLiteral("0.000000000"));
    }
    t.set(QStringLiteral("ParserResult"), QString::fromLatin1(result));
    return t;
}

TEST(FunctionParserReport, LinesOfCopyAndPrint)
{
    FieldTexts t = parserFields("(A+B)*X^2+User3", "75");
    t.set(QStringLiteral("PreA"), QStringLiteral("2.000000000"));
    t.set(QStringLiteral("PreB"), QStringLiteral("3.000000000"));
    t.set(QStringLiteral("User3"), QStringLiteral("0.500000000"));
    const Report r = parserReport(t);
    const QStringList expected = {"  EQUATION CALCULATOR AND PARSER",
                                  " ",
                                  "   Equation:",
                                  "  (A+B)*X^2+User3",
                                  " ",
                                  "  -------- Predefined Variables --------",
                                  "   A = 2.000000000",
                                  "   B = 3.000000000",
                                  "   X = 0.000000000",
                                  " ",
                                  "  -------- User Defined Variables --------",
                                  "User3 = 0.500000000",
                                  "  ",
                                  "Result = 75"};
    EXPECT_EQ(r.clipboardLines(), expected);
    EXPECT_EQ(r.convertTxtEntry(), expected) << "no frame lines";
    QStringList printed = expected;
    printed.insert(4, QStringLiteral(" "));
    EXPECT_EQ(r.printerLines(), printed);
    EXPECT_EQ(r.textFileLines(), printed);

    // No variable: only the blank line before the result's lines.
    EXPECT_EQ(parserReport(parserFields("2*3", "6")).clipboardLines(),
              (QStringList{"  EQUATION CALCULATOR AND PARSER", " ", "   Equation:", "  2*3", " ", "  ", "Result = 6"}));
}

// Solve on the window's own sheet: the values and names as they stand; a
// variable the formula uses whose field holds nothing gives no result and no
// error, and a row named with a predefined letter defines nothing.
TEST(FunctionParser, SolveOnTheWindowsSheet)
{
    TParser parser;
    Sheet s = designSheet(parserDesign());
    for (int row = 0; row < UserRowCount; ++row)
        s.setText(userNameField(row), defaultUserName(row));   // as the window opens
    s.setText(QStringLiteral("ExpressionEdit"), QStringLiteral("(A+B)*X^2"));
    s.type(QStringLiteral("PreA"), 2.0L);
    s.type(QStringLiteral("PreB"), 3.0L);
    s.type(QStringLiteral("PreX"), 4.0L);
    EXPECT_EQ(solveOnSheet(parser, s).kind, SolveOutcome::Solved);
    EXPECT_EQ(s.text(QStringLiteral("ParserResult")), "80");

    s.clear(QStringLiteral("PreX"));
    const SolveOutcome withoutX = solveOnSheet(parser, s);
    EXPECT_TRUE(withoutX.message.isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("ParserResult")), "");

    s.type(QStringLiteral("PreX"), 4.0L);
    s.setText(userNameField(0), QStringLiteral("a"));
    s.type(userValueField(0), 100.0L);
    solveOnSheet(parser, s);
    EXPECT_EQ(s.text(QStringLiteral("ParserResult")), "80") << "the row named a overwrote the predefined A";

    // Names: what a name does not keep is removed; a predefined letter is
    // refused only when asked to (the field left), and the row's name comes back.
    s.setText(userNameField(1), QStringLiteral("x+y"));
    EXPECT_FALSE(userNameTyped(s, 1, true));
    EXPECT_EQ(s.text(userNameField(1)), "xy");
    s.setText(userNameField(2), QStringLiteral("b"));
    EXPECT_TRUE(userNameTyped(s, 2, false));
    EXPECT_EQ(s.text(userNameField(2)), "b");
    EXPECT_TRUE(userNameTyped(s, 2, true));
    EXPECT_EQ(s.text(userNameField(2)), "User3");
}

} // namespace
} // namespace velmar::tools
