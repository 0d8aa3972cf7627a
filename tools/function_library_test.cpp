/*
 * Runs the formula library's routines one call at a time and checks their values, error texts and
 * edge cases. Each check goes by function name: Call looks the routine up, wires a TCompiledOp to
 * local cells and hands it to RunCompiledOp, so a result or an error takes the path the header
 * describes. ErrorOf turns a raised error into its text, and Agrees compares a value with a
 * decimal reference. The tests start with the name tables, go on to reference and exact values,
 * then to rejected arguments and floating-point faults, and end with random draws and the sign of
 * zero.
 */
#include "tools/function_library.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using namespace velmar;

namespace {

// Runs one library routine on argument cells, as a compiled call would.
double Call(const std::string &name, double a)
{
    OpRoutine routine = FindOneArgumentFunction(name);
    // A misspelt name must not pass for a library error. The header's error classes derive from
    // runtime_error, so logic_error stays apart from them, and ErrorOf lets it through.
    if (!routine)
        throw std::logic_error("no one-argument function " + name);
    // The operation works on addresses, so the argument is copied into a cell of its own and the
    // original is kept for the comparison after the run.
    double x = a;
    double result = 0;
    TCompiledOp op;
    op.first = &x;
    op.result = &result;
    op.routine = routine;
    op.kind = kKindCall1;
    // When the run raises an error, the exception leaves from here and the result cell is never
    // returned, as the header asks of callers.
    RunCompiledOp(op);
    // The comparison is by value, so a cell changed from 0 to -0 would still pass. A NaN argument
    // would fail it even if untouched, because NaN never equals itself.
    EXPECT_EQ(x, a) << name << " changed its argument cell";
    return result;
}

// The number of arguments picks the overload, which lets ErrorOf forward one or two values with
// the same expression. Integer literals, as in Call("MOD", 7, 3), become doubles here.
double Call(const std::string &name, double a, double b)
{
    OpRoutine routine = FindTwoArgumentFunction(name);
    if (!routine)
        throw std::logic_error("no two-argument function " + name);
    // Equal arguments still get two separate cells, so RADIUS(1, 1) reads two addresses.
    double x = a;
    double y = b;
    double result = 0;
    TCompiledOp op;
    op.first = &x;
    op.second = &y;
    op.result = &result;
    op.routine = routine;
    // The kind goes with the cells filled in above: both first and second are set here, while the
    // one-argument form sets first alone and uses kKindCall1.
    op.kind = kKindCall2;
    RunCompiledOp(op);
    return result;
}

// The message of the error a call raises, "no error" when it raises none.
template <class... Args>
std::string ErrorOf(const std::string &name, Args... args)
{
    try {
        // The value is dropped; only whether the call raises matters. An underflow is expected to
        // end in "no error" on the next line.
        Call(name, args...);
        return "no error";
    } catch (const std::logic_error &) {
        // This handler has to come before the one for std::exception, which is a base of
        // logic_error. Otherwise an unknown function name would be returned as if it were the
        // library's message.
        throw;
    } catch (const std::exception &e) {
        return e.what();
    }
}

// Agreement to 15 significant digits with a reference value written in decimal.
::testing::AssertionResult Agrees(double got, const char *reference)
{
    // Parsing as long double keeps the reference finer than the double under test where long
    // double is the wider type. A reference rounded to double first would add an error of its own.
    const long double want = std::strtold(reference, nullptr);
    // The floor keeps the tolerance above zero when the reference is 0; the relative rule alone
    // would then demand an exact match.
    const long double scale = std::max(fabsl(want), 1e-300L);
    // A relative error of 1e-15 is between about 4.5 and 9 steps of a normal double, depending on
    // where the value lies between two powers of two. For 6.25 it allows 6.25e-15, about seven
    // steps of 8.9e-16. A NaN makes the comparison false and so counts as a failure.
    if (fabsl(got - want) <= 1e-15L * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << std::setprecision(20) << got << ", want " << reference;
}

} // namespace

TEST(FunctionLibrary, HoldsTheNamedFunctions)
{
    const std::set<std::string> one = {
        "ABS", "ACOS", "ACOSEC", "ACOSECH", "ACOSH", "ACOT", "ACOTH", "ASEC", "ASECH", "ASIN", "ASINH", "ATAN",
        "ATANH", "BLANC", "CEIL", "COS", "COSCUBE", "COSCUBERAD", "COSEC", "COSECCUBE", "COSECCUBERAD", "COSECH",
        "COSECHCUBE", "COSECHSQ", "COSECRAD", "COSECSQ", "COSECSQRAD", "COSH", "COSHCUBE", "COSHSQ", "COSRAD",
        "COSSQ", "COSSQRAD", "COT", "COTCUBE", "COTCUBERAD", "COTH", "COTHCUBE", "COTHSQ", "COTRAD", "COTSQ",
        "COTSQRAD", "EXP", "FLOOR", "FTH", "HEAV", "INT", "LN", "LOG", "LOG2", "NEG", "PH", "RADACOS",
        "RADACOSEC", "RADACOT", "RADASEC", "RADASIN", "RADATAN", "RANDOM", "RND", "RNDLIM", "SEC", "SECCUBE",
        "SECCUBERAD", "SECH", "SECHCUBE", "SECHSQ", "SECRAD", "SECSQ", "SECSQRAD", "SIGN", "SIN", "SINCUBE",
        "SINCUBERAD", "SINH", "SINHCUBE", "SINHSQ", "SINRAD", "SINSQ", "SINSQRAD", "SQR", "SQRT", "TAN",
        "TANCUBE", "TANCUBERAD", "TANH", "TANHCUBE", "TANHSQ", "TANRAD", "TANSQ", "TANSQRAD", "THR", "TRUNC",
        "ZERO"};
    const std::set<std::string> two = {"ARG", "DIFF", "DIVIS", "HYPOT", "IDIV", "INTPOWER", "IPOW", "LEG", "LOGN",
                                       "MAX", "MIN", "MOD", "POWER", "PROD", "RADIUS", "ROOT", "SUM"};
    // A multiset keeps repeats, so a name listed twice in the library's table shows up as a
    // difference; a set would hide it. Neither container shows the table's own order, so sorting
    // is not checked here.
    std::multiset<std::string> gotOne;
    for (const LibraryFunction &f : OneArgumentFunctions()) {
        gotOne.insert(f.name);
        EXPECT_NE(f.routine, nullptr) << f.name;
    }
    std::multiset<std::string> gotTwo;
    for (const LibraryFunction &f : TwoArgumentFunctions()) {
        gotTwo.insert(f.name);
        EXPECT_NE(f.routine, nullptr) << f.name;
    }
    EXPECT_EQ(gotOne, std::multiset<std::string>(one.begin(), one.end()));
    EXPECT_EQ(gotTwo, std::multiset<std::string>(two.begin(), two.end()));
    // The expected lists are sets, which silently merge a name typed twice. The counts catch that,
    // and also a name left out of both the list and the library.
    EXPECT_EQ(one.size(), 94u);
    EXPECT_EQ(two.size(), 17u);

    // Routine pointers are compared, not results: the two names must lead to the very same
    // routine, so a change to one is a change to both.
    EXPECT_EQ(FindOneArgumentFunction("INT"), FindOneArgumentFunction("TRUNC"));
    EXPECT_EQ(FindTwoArgumentFunction("IPOW"), FindTwoArgumentFunction("INTPOWER"));
    EXPECT_EQ(FindTwoArgumentFunction("HYPOT"), FindTwoArgumentFunction("RADIUS"));
    EXPECT_EQ(FindOneArgumentFunction("sin"), nullptr); // names are upper case
}

TEST(FunctionLibrary, OneArgumentValuesAgreeWithReference)
{
    // Reference values from bc -l at 40 digits.
    const struct {
        const char *name;
        double x;
        // Kept as text so that Agrees can read it with all the digits long double holds; a double
        // literal would already be rounded.
        const char *value;
    } cases[] = {
        {"SIN", 47.3, "0.7349145951499598983968314232090006715912"},
        {"SINRAD", 1.1, "0.8912073600614353399518025778717035383189"},
        {"SINSQ", 47.3, "0.5400994621644294610155850004690206614870"},
        {"SINSQRAD", 1.1, "0.7942505586276728542620713063274642081468"},
        {"SINCUBE", -200, "0.0400087565481418880921439183234606397042"},
        {"SINCUBERAD", 1.1, "0.7078419435818886004667655028043982464505"},
        {"COS", 47.3, "0.6781596698680706263224187600923101728966"},
        {"COSRAD", 1.1, "0.4535961214255773877713700517847161221214"},
        {"COSSQ", 47.3, "0.4599005378355705389844149995309793385126"},
        {"COSSQRAD", 1.1, "0.2057494413723271457379286936725357918530"},
        {"COSCUBE", -200, "-0.8297694655894312880405819579935486024523"},
        {"COSCUBERAD", 1.1, "0.0933271485919668198443797760628237638225"},
        {"TAN", 47.3, "1.0836896203115859002134921592515598026017"},
        {"TANRAD", 1.1, "1.9647596572486519509309227817793782437193"},
        {"TANSQ", 47.3, "1.1743831931710692116965202470764569469896"},
        {"TANSQRAD", 1.1, "3.8602805107518402927086691435464281264507"},
        {"TANCUBE", -200, "-0.0482167134454886798960309768729457924895"},
        {"TANCUBERAD", 1.1, "7.5845234131884368257601285137891674646379"},
        {"COT", 47.3, "0.9227734410822139337897289290368519419616"},
        {"COTRAD", 1.1, "0.5089681052390644071895717953509413786133"},
        {"COTSQ", 47.3, "0.8515108235667101501693477995183432967265"},
        {"COTSQRAD", 1.1, "0.2590485321506433416576012556673342735927"},
        {"COTCUBE", -200, "-20.7396964359785374272921265202248619078950"},
        {"COTCUBERAD", 1.1, "0.1318474405736737999062591504073199945441"},
        {"COT", 1E-10, "572957795130.8232087679809663949862185380851317303438"},
        {"SEC", 47.3, "1.4745789884475735373411540080036674053794"},
        {"SECRAD", 1.1, "2.2046043887173590339860253330642161176715"},
        {"SECSQ", 47.3, "2.1743831931710692116965202470764569469906"},
        {"SECSQRAD", 1.1, "4.8602805107518402927086691435464281264527"},
        {"SECCUBE", -200, "-1.2051540114092346345472963683928904898216"},
        {"SECCUBERAD", 1.1, "10.7149957444009544204747823642501869270179"},
        {"COSEC", 47.3, "1.3607023273172976204767929450149710676314"},
        {"COSECRAD", 1.1, "1.1220733185272000494087416503253643164635"},
        {"COSECSQ", 47.3, "1.8515108235667101501693477995183432967272"},
        {"COSECSQRAD", 1.1, "1.2590485321506433416576012556673342735930"},
        {"COSECCUBE", -200, "24.9945283552293411820142688814636875092555"},
        {"COSECCUBERAD", 1.1, "1.4127447646570724985661750808420046688841"},
        {"COSEC", 1E-12, "57295779513082.3208767981554210505225183866391810260435"},
        {"ASIN", 0.3, "17.4576031237220922902460457924449418216622"},
        {"RADASIN", -0.3, "-0.3046926540153975079720029612275291669545"},
        {"ACOS", 0.3, "72.5423968762779077097539542075550581783377"},
        {"RADACOS", -0.3, "1.8754889808102941272033246528672806090529"},
        {"ATAN", 2.5, "68.1985905136481882297551339130563354323381"},
        {"RADATAN", -2.5, "-1.1902899496825317329277337748293183376011"},
        {"ACOT", 2.5, "21.8014094863518117702448660869436645676676"},
        {"RADACOT", -2.5, "-0.3805063771123648863035879168104331044974"},
        {"ASEC", 2.5, "66.4218215217981688959775005801725726378533"},
        {"RADASEC", -2.5, "1.9823131728623846386160595892570870469540"},
        {"ACOSEC", 2.5, "23.5781784782018311040224994198274273621466"},
        {"RADACOSEC", -2.5, "-0.4115168460674880193847378976173356048556"},
        {"SINH", 1.3, "1.6983824372926158086675783742240683455025"},
        {"SINHSQ", 1.3, "2.8845029033040060695447589756885231965776"},
        {"SINHCUBE", -1.3, "-4.8989890712910843299104985940165350121042"},
        {"COSH", 1.3, "1.9709142303266284117899115417874179059289"},
        {"COSHSQ", 1.3, "3.8845029033040060695447589756885231965772"},
        {"COSHCUBE", -1.3, "7.6560220498669685923716229169610631009881"},
        {"TANH", 1.3, "0.8617231593133063642949537159367517988468"},
        {"TANHSQ", 1.3, "0.7425668032969059810482655256193350572662"},
        {"TANHCUBE", -1.3, "-0.6398870117381923423019851635432712732334"},
        {"COTH", 1.3, "1.1604655035578761463814495770376374915628"},
        {"COTHSQ", 1.3, "1.3466801849478350549557268212736550391638"},
        {"COTHCUBE", -1.3, "-1.5627758989569031877971861868356413882301"},
        {"SECH", 1.3, "0.5073787507406020831609946502472365141996"},
        {"SECHSQ", 1.3, "0.2574331967030940189517344743806649427338"},
        {"SECHCUBE", -1.3, "0.1306161337423755262213128783889074926927"},
        {"COSECH", 1.3, "0.5887955374727589211772726325207831536145"},
        {"COSECHSQ", 1.3, "0.3466801849478350549557268212736550391641"},
        {"COSECHCUBE", -1.3, "-0.2041237458275160083995575358524645604401"},
        {"ASINH", 1.3, "1.0784510589548969817256710559397508659804"},
        {"ASINH", -1E10, "-23.7189981105004021495996466683018186440865"},
        {"ACOSH", 2.5, "1.5667992369724110786640568625804834938620"},
        {"ATANH", 0.4, "0.4236489301936018068550537532603270124947"},
        {"ATANH", -0.4, "-0.4236489301936018068550537532603270124948"},
        {"ASECH", 0.4, "1.5667992369724110786640568625804834938620"},
        {"ACOSECH", 0.4, "1.6472311463710957106248586104436196635044"},
        {"ACOSECH", -1E-10, "-23.7189981105004021495996466683018186440865"},
        {"ACOTH", 2.5, "0.4236489301936018068550537532603270124947"},
        {"ACOTH", -2.5, "-0.4236489301936018068550537532603270124948"},
        {"EXP", 1.3, "3.6692966676192442204574899160114862514315"},
        {"LN", 2.5, "0.9162907318741550651835272117680110714501"},
        {"LOG", 2.5, "0.3979400086720376095725222105510139464636"},
        {"LOG2", 2.5, "1.3219280948873623478703194294893901758648"},
        {"SQRT", 2.5, "1.5811388300841896659994467722163592668597"},
        {"SQR", -2.5, "6.25"},
        {"THR", -2.5, "-15.625"},
        {"FTH", -2.5, "39.0625"},
        {"NEG", 2.5, "-2.5"},
        {"PH", 1, "-2.6967662132698143350160825332418604014758"},
        {"PH", 3, "-1.8071133326298565281229608331665754360338"},
        // Near 0 (and near 1 for ACOSH), where E - F and the quotients
        // of the logarithms lose digits; mpmath at 45 digits on the double argument.
        {"SINH", 1e-08, "0.00000001000000000000000037589227496795140471455"},
        {"TANH", -1e-10, "-0.0000000001000000000000000036428863982164408245468"},
        {"COTH", 1e-08, "100000000.0000000012410772503204861570957"},
        {"COSECH", -1e-10, "-9999999999.999999635661360178355930814121"},
        {"SECH", 1e-08, "0.9999999999999999499999999999999999910773"},
        {"COTH", 1e-300, "9.999999999999999749409081647912409422619e+299"},
        {"SINH", 1e-300, "1.000000000000000025059091835208759685696e-300"},
        {"ASINH", 1e-08, "0.00000001000000000000000004255894163461805712532"},
        {"ATANH", 1e-10, "0.0000000001000000000000000036435530648831074912863"},
        {"ACOTH", 100000000.0, "0.00000001000000000000000033333333333333335333333"},
        {"ACOSH", 1.0000001, "0.0004472135919037347270737646873938806256409"},
    };
    // Units differ from row to row. SIN(47.3) takes degrees and SINRAD(1.1) radians; ASIN(0.3)
    // gives 17.4576 degrees, while RADASIN gives radians. A new row near 0 needs a reference
    // worked out for the double, not for the decimal as written: the double nearest 1e-10 is about
    // 1.0000000000000000364e-10, and that tail is visible in the reference for TANH(-1e-10).
    for (const auto &c : cases)
        EXPECT_TRUE(Agrees(Call(c.name, c.x), c.value)) << c.name << "(" << c.x << ")";
}

TEST(FunctionLibrary, TwoArgumentValuesAgreeWithReference)
{
    // The order of the arguments matters in these rows. LOGN takes the base first, so LOGN(10,
    // 1000) is 3; ROOT takes the degree second, so ROOT(10, -3) is 10 to the power -1/3, about
    // 0.4642; LEG(5, 3) is the square root of 25 - 9, which is 4.
    const struct {
        const char *name;
        double a;
        double b;
        const char *value;
    } cases[] = {
        {"SUM", 2.5, 1.25, "3.75"},
        {"DIFF", 2.5, 1.25, "1.25"},
        {"PROD", 2.5, -1.25, "-3.125"},
        {"DIVIS", 1, 3, "0.3333333333333333333333333333333333333333"},
        {"POWER", 2, 0.5, "1.4142135623730950488016887242096980785696"},
        {"POWER", 2.5, -1.5, "0.2529822128134703465599114835546174826975"},
        {"POWER", -2, 3, "-8"},
        {"POWER", 2, 10, "1024"},
        {"ROOT", 2, 2, "1.4142135623730950488016887242096980785696"},
        {"ROOT", 10, -3, "0.4641588833612778892410076350919446576551"},
        {"LOGN", 10, 1000, "3"},
        {"LOGN", 3, 7, "1.7712437491614222600679283070824577180665"},
        {"HYPOT", 3, 4, "5"},
        {"RADIUS", 1, 1, "1.4142135623730950488016887242096980785696"},
        {"LEG", 5, 3, "4"},
        {"LEG", 2.5, 1.5, "2"},
        {"ARG", 1, 1, "0.7853981633974483096156608458198757210492"},
        {"ARG", -1, -1, "3.9269908169872415480783042290993786052460"},
        {"ARG", 2, -3, "-0.9827937232473290679857106110146660144968"},
        {"ARG", -2, 3, "2.1587989303424641704769327722648368697000"},    };
    // The ARG rows fix its range as well as its value. With a negative first argument the result
    // is arctan(second/first) plus pi: ARG(-1, -1) is pi/4 + pi = 3.92699, not the -3pi/4 that
    // atan2 would give. With a positive one nothing is added, so ARG(2, -3) is arctan(-1.5) =
    // -0.98279.
    for (const auto &c : cases)
        EXPECT_TRUE(Agrees(Call(c.name, c.a, c.b), c.value)) << c.name << "(" << c.a << "," << c.b << ")";
}

TEST(FunctionLibrary, ExactValuesInDegreesAndRoots)
{
    const double pi = std::numbers::pi;
    // EXPECT_EQ is meant literally here. Thirty degrees has no exact value in radians, but in
    // 80-bit arithmetic the error stays far below half a step of a double, so the one rounding at
    // the end lands on 0.5. Intermediate rounding to double could break these lines.
    EXPECT_EQ(Call("SIN", 30), 0.5);
    EXPECT_EQ(Call("COS", 60), 0.5);
    EXPECT_EQ(Call("COSSQ", 45), 0.5);
    EXPECT_EQ(Call("TAN", 45), 1.0);
    EXPECT_EQ(Call("COT", 45), 1.0);
    EXPECT_EQ(Call("ASIN", 1), 90.0);
    EXPECT_EQ(Call("ACOS", -1), 180.0);
    EXPECT_EQ(Call("ASEC", 2), 60.0);
    EXPECT_EQ(Call("ACOT", -1), -45.0); // arctan of 1/x, not an angle from 0 to 180
    // Equality is fair because halving a double is exact: the double nearest pi/2 is half the
    // double nearest pi.
    EXPECT_EQ(Call("RADASIN", 1), pi / 2);
    // A whole root or logarithm must come out whole, without an error in the last digit, although
    // 1/3 and the logarithms of 2 and 8 have no exact binary form.
    EXPECT_EQ(Call("ROOT", 27, 3), 3.0);
    EXPECT_EQ(Call("LOGN", 2, 8), 3.0);
    // The argument is pi/6 rounded to double, so its true sine is not exactly 0.5. The tolerance
    // of 1e-16 admits 0.5 and the next double below it, 5.6e-17 away, but not the next one above,
    // 1.1e-16 away.
    EXPECT_NEAR(Call("SINRAD", pi / 6), 0.5, 1e-16);
    EXPECT_EQ(Call("COSHSQ", 0), 1.0);
    EXPECT_EQ(Call("SINHSQ", 0), 0.0);
    EXPECT_EQ(Call("TANH", 0), 0.0);
    EXPECT_EQ(Call("ACOSH", 1), 0.0);
    EXPECT_EQ(Call("COSEC", 30), 2.0);
    // The exact value is ln(1 + sqrt(2)), which no double holds, hence the comparison with a
    // tolerance.
    EXPECT_TRUE(Agrees(Call("ACOSECH", 1), "0.8813735870195430252326093249797923090282"));
    // The cosine of 90 degrees in floating point is tiny but not zero.
    EXPECT_GT(std::fabs(Call("SEC", 90)), 1e15);
    // Beyond 2^63 radians sine and cosine are 0.
    EXPECT_EQ(Call("SINRAD", 1e19), 0.0);
    EXPECT_EQ(Call("COSRAD", -1e19), 0.0);
    // The limit applies to the angle in radians. 1e21 degrees is about 1.7e19 radians, beyond 2^63
    // (about 9.2e18); 1e20 degrees, about 1.7e18 radians, would still lie below it.
    EXPECT_EQ(Call("SIN", 1e21), 0.0);
}

TEST(FunctionLibrary, RoundingSignAndSteps)
{
    const struct {
        const char *name;
        double x;
        double value;
    } cases[] = {
        {"ABS", -2.5, 2.5},   {"INT", -2.7, -2},    {"TRUNC", 2.7, 2},   {"CEIL", 2.5, 3},    {"CEIL", -2.5, -2},
        {"CEIL", 2, 2},       {"FLOOR", -2.5, -3},  {"FLOOR", -2, -2},   {"FLOOR", 2.5, 2},   {"SIGN", 0, 0},
        {"SIGN", -3, -1},     {"SIGN", 0.1, 1},     {"HEAV", 0, 1},      {"HEAV", -1e-300, 0}, {"ZERO", 0, 0},
        {"ZERO", -3, 1},      {"BLANC", 0, 0},      {"BLANC", 0.5, 0.5}, {"BLANC", 0.25, 0.5}, {"BLANC", -0.25, 0.5},
        {"BLANC", 7.25, 0.5}, {"PH", 0, 0},
    };
    // EXPECT_EQ takes -0 and +0 as equal, so these rows say nothing about the sign of a zero; the
    // signbit checks below do that.
    for (const auto &c : cases)
        EXPECT_EQ(Call(c.name, c.x), c.value) << c.name << "(" << c.x << ")";
    // The BLANC values fit the sum of s(2^n x)/2^n for n = 0, 1, 2 and so on, where s is the
    // distance to the nearest whole number. For 1/3 each distance is 1/3, and 1/3 * (1 + 1/2 + 1/4
    // + ...) is 2/3. For 0.25 the terms are 0.25 + 0.5/2 = 0.5. The double 1.0/3 is not exactly a
    // third, hence the tolerance.
    EXPECT_NEAR(Call("BLANC", 1.0 / 3), 2.0 / 3, 1e-15);
    // A zero result has no sign, so it never shows as "-0".
    EXPECT_FALSE(std::signbit(Call("INT", -0.5)));
    // The C function ceil gives -0 for -0.5, so the sign has to be removed after rounding up.
    EXPECT_FALSE(std::signbit(Call("CEIL", -0.5)));
    EXPECT_FALSE(std::signbit(Call("NEG", 0)));
}

TEST(FunctionLibrary, IntegerFunctions)
{
    EXPECT_EQ(Call("MOD", 7, 3), 1);
    // The remainder takes the sign of the dividend, as with the C++ operator: -7 = -2 * 3 - 1. The
    // sign of the divisor has no effect, so MOD(7, -3) is 1.
    EXPECT_EQ(Call("MOD", -7, 3), -1);
    EXPECT_EQ(Call("MOD", 7.9, 3.9), 1);
    EXPECT_EQ(Call("MOD", 7, -3), 1);
    EXPECT_EQ(Call("IDIV", 7, 2), 3);
    EXPECT_EQ(Call("IDIV", -7, 2), -3);
    // Both arguments lose their fractions before the division: 7 / 2 gives 3. Dividing first would
    // give 7.9 / 2.9 = 2.72 and so 2.
    EXPECT_EQ(Call("IDIV", 7.9, 2.9), 3);
    // The quotient 2^63 is one more than the largest signed 64-bit integer, so a plain integer
    // division would overflow, which is undefined in C++. The result is still expected to be
    // right, and a double holds 2^63 exactly.
    EXPECT_EQ(Call("IDIV", -9223372036854775808.0, -1), 9223372036854775808.0);
    // The remainder needs the same care: in C++ it is undefined whenever the matching quotient
    // does not fit, even though the answer is simply 0.
    EXPECT_EQ(Call("MOD", -9223372036854775808.0, -1), 0);
    EXPECT_EQ(Call("MAX", 2, 3), 3);
    EXPECT_EQ(Call("MAX", 3, 2), 3);
    EXPECT_EQ(Call("MIN", 2, 3), 2);
    EXPECT_EQ(Call("MIN", 3, -2), -2);
    EXPECT_EQ(Call("IPOW", 2, -1), 0.5);
    // The exponent is cut to its whole part, 10, so the result is 1024 and not 2 to the power
    // 10.9.
    EXPECT_EQ(Call("IPOW", 2, 10.9), 1024);
    EXPECT_EQ(Call("INTPOWER", -3, 3), -27);
    EXPECT_EQ(Call("IPOW", 0, 0), 1);
    EXPECT_EQ(Call("POWER", 0, 0), 1);
    EXPECT_EQ(Call("POWER", 0, 2.5), 0);
    EXPECT_EQ(Call("POWER", -2, -2), 0.25);
    // ldexp builds 2^1000 exactly, so the power must be exact to the last bit as well.
    EXPECT_EQ(Call("POWER", 2, 1000), std::ldexp(1.0, 1000));
    // A large negative exponent underflows to 0 silently.
    EXPECT_EQ(Call("IPOW", 10, -400), 0);
    // e^-20000 is about 1e-8686, too small even for the 80-bit format, while 10^-400 above fits
    // there and vanishes only when stored as a double. Both must be silent.
    EXPECT_EQ(Call("EXP", -20000), 0);
}

TEST(FunctionLibrary, DomainChecksGiveTheirMessages)
{
    // The common tail of the divide-by-zero messages. Texts are matched character for character,
    // spelling included, so rewording one in the library needs the same edit here.
    const std::string divide = " operation. Data results in a divide-by-zero condition!";
    const struct {
        const char *name;
        double x;
        // A std::string and not a char pointer, because many rows build their text by joining a
        // literal with divide.
        std::string message;
    } one[] = {
        {"COT", 0, "Illegal cot" + divide},
        {"COTRAD", 0, "Illegal cotrad" + divide},
        {"COTSQ", 0, "Illegal cotsq" + divide},
        {"COTSQRAD", -0.0, "Illegal cotsqrad" + divide},
        {"COTCUBE", 0, "Illegal cotcube" + divide},
        {"COTCUBERAD", 0, "Illegal cotcuberad" + divide},
        {"SECRAD", 1e19, "Illegal secrad" + divide},
        {"SEC", 1e21, "Illegal sec" + divide},
        {"SECSQ", -1e21, "Illegal secsq" + divide},
        {"SECSQRAD", 1e19, "Illegal secsqrad" + divide},
        {"SECCUBE", 1e21, "Illegal seccube" + divide},
        {"SECCUBERAD", 1e19, "Illegal seccuberad" + divide},
        {"COSEC", 0, "Illegal cosec" + divide},
        {"COSECRAD", 0, "Illegal cosecrad" + divide},
        {"COSECSQ", 0, "Illegal cosecsq" + divide},
        {"COSECSQRAD", 0, "Illegal cosecsqrad" + divide},
        {"COSECCUBE", 0, "Illegal coseccube" + divide},
        {"COSECCUBERAD", 1e19, "Illegal coseccuberad" + divide},
        {"ASIN", 1.5, "Illegal asin operation. Cannot determine inverse sine of value greater then 1 or less than -1!"},
        {"ASIN", -1.5, "Illegal asin operation. Cannot determine inverse sine of value greater then 1 or less than -1!"},
        {"RADASIN", 2, "Illegal radasin operation. Cannot determine inverse sine of value greater than 1 or less then -1!"},
        {"ACOS", 1.5, "Illegal acos operation. Cannot determine inverse cosine of value greater then 1 or less than -1!"},
        {"RADACOS", -2, "Illegal radacos operation. Cannot determine inverse cosine of value greater then 1 or less than -1!"},
        {"ACOT", 0, "Illegal acot" + divide},
        {"RADACOT", 0, "Illegal radacot" + divide},
        {"ASEC", 0.5, "Illegal asec operation. Cannot determine inverse secant of value between -1 and 1!"},
        {"RADASEC", -0.5, "Illegal radacsec operation. Cannot determine inverse secant of value between -1 and 1!"},
        {"ACOSEC", 0.5, "Illegal acosec operation. Cannot determine inverse cosecant of value between -1 and 1!"},
        {"RADACOSEC", 0, "Illegal radacosec operation. Cannot determine inverse cosecant of value between -1 and 1!"},
        {"COTH", 0, "Illegal coth" + divide},
        {"COTHSQ", 0, "Illegal cothsq" + divide},
        {"COTHCUBE", 0, "Illegal cothcube" + divide},
        {"COSECH", 0, "Illegal cosech" + divide},
        {"COSECHSQ", 0, "Illegal cosechsq" + divide},
        {"COSECHCUBE", 0, "Illegal cosechcube" + divide},
        {"ACOSH", -1, "Illegal asinh operation. Cannot determine inverse hyperbolic cosine of negative number."},
        {"ATANH", 2, "Illegal atanh operation. Cannot determine inverse hyperbolic tangent of value greater than 1 or less than -1!"},
        {"ATANH", -2, "Illegal atanh operation. Cannot determine inverse hyperbolic tangent of value greater than 1 or less than -1!"},
        {"ATANH", 1, "Illegal atahh operation. Data results in a divide-by-zero condition!"},
        {"ASECH", -0.5, "Illegal asech operation. Cannot determine inverse hyperbolic secant of value greater than 1 or less then 0!"},
        {"ASECH", 1.5, "Illegal asech operation. Cannot determine inverse hyperbolic secant of value greater than 1 or less then 0!"},
        {"ASECH", 0, "Illegal asech" + divide},
        {"ACOSECH", 0, "Illegal acosech" + divide},
        {"ACOTH", 1, "Illegal acoth" + divide},
        {"LN", 0, "Illegal ln operation. Cannot determine logarithm of zero or a negative number!"},
        {"LN", -1, "Illegal ln operation. Cannot determine logarithm of zero or a negative number!"},
        {"LOG", 0, "Illegal log operation. Cannot determine logarithm of zero or a negative number!"},
        {"LOG2", -3, "Illegal log2 operation. Cannot determine logarithm of zero or a negative number!"},
        {"SQRT", -1, "Can't take square root of negative number. Gives imaginary result!"},
    };
    // The secant rows depend on cosine being exactly 0 beyond 2^63 radians: SECRAD(1e19) then has
    // a zero divisor. SEC(90) is no such case, as its cosine is tiny but not zero. The -0.0 row
    // shows that a zero of either sign is rejected.
    for (const auto &c : one)
        EXPECT_EQ(ErrorOf(c.name, c.x), c.message) << c.name << "(" << c.x << ")";

    const struct {
        const char *name;
        double a;
        double b;
        std::string message;
    } two[] = {
        {"DIVIS", 1, 0, "Illegal '/' operation. Data results in a divide-by-zero condition!"},
        {"IDIV", 7, 0, "Illegal idiv" + divide},
        {"ROOT", 0, 3, "Illegal root operation. Cannot determine root of negative number. Result is imaginary!"},
        {"ROOT", -8, 3, "Illegal root operation. Cannot determine root of negative number. Result is imaginary!"},
        {"ROOT", -8, 0, "Illegal root operation. Cannot determine root of negative number. Result is imaginary!"},
        {"ROOT", 8, 0, "Illegal root operation. Data results in a divide-by-zero condition!"},
        {"LOGN", -2, 8, "Illegal logn operation. Cannot determine logarithm to a base of zero or a negative number!"},
        {"LOGN", 0, 8, "Illegal logn operation. Cannot determine logarithm to a base of zero or a negative number!"},
        {"LEG", 3, 5, "Illegal leg" + divide},
        {"LEG", -5, 3, "Value 1 must be larger than value 2 for the 'leg' function!"},
        {"LEG", 5, 5, "Value 1 must be larger than value 2 for the 'leg' function!"},
        {"ARG", 0, 1, "Illegal arg" + divide},
    };
    // ROOT(-8, 0) breaks two rules and must report the negative number, while ROOT(8, 0) reports
    // the division. This fixes the order of the checks: the first argument before the degree.
    for (const auto &c : two)
        EXPECT_EQ(ErrorOf(c.name, c.a, c.b), c.message) << c.name << "(" << c.a << "," << c.b << ")";

    // ErrorOf sees only the text, so the class of the exception is checked separately.
    EXPECT_THROW(Call("SQRT", -1), EParserError);
    EXPECT_EQ(DivideByZeroMessage("COTRAD"), "Illegal cotrad operation. Data results in a divide-by-zero condition!");
}

TEST(FunctionLibrary, PolesOfCotAndCosecAreErrorsNotFixedValues)
{
    // Near the pole the true value, at the pole an error.
    EXPECT_TRUE(Agrees(Call("COT", 1e-10), "572957795130.8232087679809663949862185380851317303438"));
    // In degrees, cosec x and cot x near 0 are close to 57.29578/x, so 1e-12 gives about 5.7e13
    // and 1e-10 about 5.7e11. A routine that returned one fixed large number around the pole would
    // fail here.
    EXPECT_TRUE(Agrees(Call("COSEC", 1e-12), "57295779513082.3208767981554210505225183866391810260435"));
    EXPECT_EQ(ErrorOf("COT", 0.0), "Illegal cot operation. Data results in a divide-by-zero condition!");
    EXPECT_EQ(ErrorOf("COSEC", 0.0), "Illegal cosec operation. Data results in a divide-by-zero condition!");
}

TEST(FunctionLibrary, FloatingPointFaultsStopWithTheirTexts)
{
    const std::string invalid = "Invalid floating point operation";
    const std::string zero = "Floating point division by zero";
    const std::string overflow = "Floating point overflow";
    // ACOSH answers in two ways: -1 gets the function's own message in the test above, while 0.5,
    // not negative but still below 1, surfaces as a floating-point fault.
    EXPECT_EQ(ErrorOf("ACOSH", 0.5), invalid);
    // At -1 the logarithm in ln((1 + x)/(1 - x))/2 is taken of 0, a pole that IEEE 754 counts as
    // division by zero. At +1 the function's own message comes first.
    EXPECT_EQ(ErrorOf("ATANH", -1.0), zero);
    // By the formula ln((x + 1)/(x - 1))/2, 0.5 leads to ln(-3), which is invalid, and -1 to
    // ln(0), a division by zero.
    EXPECT_EQ(ErrorOf("ACOTH", 0.5), invalid);
    EXPECT_EQ(ErrorOf("ACOTH", 0.0), invalid);
    EXPECT_EQ(ErrorOf("ACOTH", -1.0), zero);
    // e^1000 is about 2e434, which fits the 80-bit format and overflows only when stored as a
    // double; e^20000 on the next line overflows the wider format too. Both must give the same
    // error.
    EXPECT_EQ(ErrorOf("EXP", 1000.0), overflow);
    EXPECT_EQ(ErrorOf("EXP", 20000.0), overflow);
    EXPECT_EQ(ErrorOf("SINH", 1000.0), overflow);
    EXPECT_EQ(ErrorOf("COSH", -1000.0), overflow);
    EXPECT_EQ(ErrorOf("SECH", 20000.0), overflow); // e^x itself overflows the 80-bit range
    EXPECT_EQ(ErrorOf("SQR", 1e200), overflow);
    EXPECT_EQ(ErrorOf("PH", 1.7e308), overflow);
    EXPECT_EQ(ErrorOf("PROD", 1e308, 10.0), overflow);
    EXPECT_EQ(ErrorOf("SUM", 1e308, 1e308), overflow);
    EXPECT_EQ(ErrorOf("DIVIS", 1e-300, 1e300), "no error"); // underflow is silent
    EXPECT_EQ(ErrorOf("POWER", 0.0, -1.0), zero);
    EXPECT_EQ(ErrorOf("POWER", 0.0, -0.5), zero);
    // A negative base needs a whole exponent, and the double 1.0/3 is not whole. The real cube
    // root, -2, is not looked for.
    EXPECT_EQ(ErrorOf("POWER", -8.0, 1.0 / 3), invalid);
    EXPECT_EQ(ErrorOf("POWER", 10.0, 400.0), overflow);
    EXPECT_EQ(ErrorOf("POWER", 2.0, 1e10), overflow);
    EXPECT_EQ(ErrorOf("IPOW", 0.0, -1.0), zero);
    // The logarithm of the base 1 is 0, so the quotient of logarithms divides by zero. On the next
    // line the pole is ln(0) itself.
    EXPECT_EQ(ErrorOf("LOGN", 1.0, 8.0), zero);
    EXPECT_EQ(ErrorOf("LOGN", 2.0, 0.0), zero);
    EXPECT_EQ(ErrorOf("LOGN", 2.0, -8.0), invalid);
    EXPECT_THROW(Call("LOGN", 1, 8), EZeroDivide);
    EXPECT_THROW(Call("EXP", 1000), EOverflow);
    EXPECT_THROW(Call("ACOSH", 0.5), EInvalidOp);
    // Integer division by zero.
    EXPECT_EQ(ErrorOf("MOD", 7.0, 0.5), "Division by zero");
    EXPECT_EQ(ErrorOf("MOD", 7.0, 0.0), "Division by zero");
    // A divisor of 0.5 is not zero, so it gets past the check that gives IDIV(7, 0) its own
    // message, and becomes 0 only when its fraction is dropped.
    EXPECT_EQ(ErrorOf("IDIV", 7.0, 0.5), "Division by zero");
    EXPECT_THROW(Call("MOD", 7, 0), EDivByZero);
    // Whole parts beyond the integer types.
    EXPECT_EQ(ErrorOf("IDIV", 1e19, 2.0), invalid);
    EXPECT_EQ(ErrorOf("MOD", 1e300, 7.0), invalid);
    EXPECT_EQ(ErrorOf("MOD", 7.0, -1e19), invalid);
    // IPOW reports an invalid operation for an exponent its integer type cannot hold, whereas
    // POWER with the same arguments reports an overflow. On the next line -3e9 is refused although
    // any power of 1 is 1.
    EXPECT_EQ(ErrorOf("IPOW", 2.0, 1e10), invalid);
    EXPECT_EQ(ErrorOf("INTPOWER", 1.0, -3e9), invalid);
    EXPECT_EQ(ErrorOf("RNDLIM", 1e30), invalid);
}

TEST(FunctionLibrary, NoInfinityOrNanLeavesARoutine)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Copying an infinity or adding 1 to it raises no floating-point flag, so such a result can
    // only be recognised by its value. An infinite result is reported as overflow and a NaN as an
    // invalid operation.
    EXPECT_EQ(ErrorOf("ABS", -inf), "Floating point overflow");
    EXPECT_EQ(ErrorOf("NEG", nan), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf("SUM", inf, 1.0), "Floating point overflow");
    // Infinity times 0 is NaN, so the error is the invalid operation and not the overflow of the
    // line above.
    EXPECT_EQ(ErrorOf("PROD", inf, 0.0), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf("BLANC", inf), "Invalid floating point operation");
}

TEST(FunctionLibrary, RandomNumbers)
{
    std::set<double> limited;
    bool varied = false;
    // -1 lies outside the range of RANDOM and marks that there is no earlier draw to compare with
    // yet.
    double previous = -1;
    // With even, independent draws, the chance that one of the six values of RNDLIM(6) is missing
    // after 600 rounds is about 1e-47, so the check on the full set below does not fail by bad
    // luck.
    for (int i = 0; i < 600; ++i) {
        const double r = Call("RANDOM", 0);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        varied = varied || (previous >= 0 && r != previous);
        previous = r;
        const double n = Call("RND", 10.9);
        EXPECT_GE(n, 0.0);
        // The bound is 10 and not 10.9: the limit counts only with its whole part.
        EXPECT_LT(n, 10.0);
        const double k = Call("RNDLIM", 6);
        EXPECT_EQ(k, std::trunc(k));
        limited.insert(k);
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(limited, (std::set<double>{0, 1, 2, 3, 4, 5}));
    // A limit of 1 leaves 0 as the one possible value; zero and negative limits give 0 as well and
    // raise no error.
    EXPECT_EQ(Call("RNDLIM", 1), 0);
    EXPECT_EQ(Call("RNDLIM", 0), 0);
    EXPECT_EQ(Call("RNDLIM", -5), 0);
}

// The parser component's run drops the sign of intermediate zeros (see
// PreparedRun): no routine may give another value or error for -0 than for +0.
// The random functions are left out, as each call draws anew.
TEST(FunctionLibrary, TheSignOfAZeroArgumentChangesNothing)
{
    // What a call gave: its value's bits, or its error.
    const auto outcome = [](auto call) -> std::string {
        try {
            const double v = call();
            // The bits are compared because == takes -0 and +0 as equal. As text, a value and an
            // error message share one type, so a call that returns and one that raises also count
            // as different.
            return std::to_string(std::bit_cast<std::uint64_t>(v));
        } catch (const std::exception &e) {
            return e.what();
        }
    };
    const std::set<std::string> drawing = {"RANDOM", "RND", "RNDLIM"};
    for (const LibraryFunction &f : OneArgumentFunctions()) {
        if (drawing.count(f.name))
            continue;
        // The calls are passed as lambdas so that they run inside the try block of outcome, where
        // an error becomes part of the comparison.
        EXPECT_EQ(outcome([&] { return Call(f.name, -0.0); }), outcome([&] { return Call(f.name, 0.0); }))
            << f.name;
    }
    // The partners include both zeros, both signs, and sizes that push a product or quotient out
    // of the range of a double.
    const double others[] = {0.0, -0.0, 1.0, -1.0, 2.5, -3.5, 1e-300, 1e300};
    for (const LibraryFunction &f : TwoArgumentFunctions())
        for (const double other : others) {
            EXPECT_EQ(outcome([&] { return Call(f.name, -0.0, other); }),
                      outcome([&] { return Call(f.name, 0.0, other); }))
                << f.name << "(0, " << other << ")";
            // The zero is tried in the second place too, since the two places can differ. The C
            // function atan2, for example, gives pi for (0.0, -1) but -pi for (-0.0, -1).
            EXPECT_EQ(outcome([&] { return Call(f.name, other, -0.0); }),
                      outcome([&] { return Call(f.name, other, 0.0); }))
                << f.name << "(" << other << ", 0)";
        }
}

// A value that rounds to a zero of either sign in the cell is stored as +0,
// however small it was in extended precision; the least double stays.
TEST(FunctionLibrary, ResultsRoundingToZeroLoseTheirSign)
{
    // This is 2^-1074, about 4.9e-324. Its half cannot be a double but is exact in the 80-bit
    // format, so the rounding happens when the result is stored.
    const double least = std::numeric_limits<double>::denorm_min();
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    EXPECT_EQ(bits(Call("PROD", -least, 0.5)), 0u) << "half the least double ties to the even 0";
    EXPECT_EQ(bits(Call("PROD", least, 0.5)), 0u);
    // 0.75 * 2^-1074 lies nearer to 2^-1074 than to 0, so the result is the least double and keeps
    // its minus sign.
    EXPECT_EQ(bits(Call("PROD", -least, 0.75)), bits(-least)) << "more than half rounds away from 0";
    // About -5e-624: far from zero in the 80-bit format, but zero once stored. A routine that
    // tested for zero before rounding would leave -0 here.
    EXPECT_EQ(bits(Call("DIVIS", -least, 1e300)), 0u);
    // IEEE multiplication gives -0 for -1 * 0, so the sign must also be dropped when the zero is
    // exact.
    EXPECT_EQ(bits(Call("PROD", -1.0, 0.0)), 0u);
    EXPECT_EQ(bits(Call("NEG", 0.0)), 0u);
    // The counterpart to the lines above: a negative result that does not round to zero must keep
    // its sign, however small it is.
    EXPECT_EQ(bits(Call("PROD", -least, 1.0)), bits(-least));
}
