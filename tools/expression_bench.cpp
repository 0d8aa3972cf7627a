// Times compiling and evaluating formulas with the parser component, so the
// engine's speed can be compared with other expression engines:
//   velmar_expression_bench [repetitions]
// Prints, per formula, the mean time of one compile (writing Expression) and of
// one evaluation (reading Value), then the mean and the slowest compile among
// long formulas of awkward shapes (up to 255 characters, the longest the
// Function Parser admits).
//
// Built where muparser (Debian's libmuparser-dev) is found, it then evaluates
// short and long formulas with both engines in the same run (muparser in double
// precision, its default) and prints the times and their ratio. By hand:
//   g++ -std=c++20 -O1 -DNDEBUG -DVELMAR_BENCH_MUPARSER -I. tools/expression_bench.cpp
//       <build>/tools/libvelmar_tools.a -lmuparser -o expression_bench
// muparser is a comparison only: nothing of Velmar is built against it.

#include "tools/awkward_formulas.h"
#include "tools/parser_component.h"

#ifdef VELMAR_BENCH_MUPARSER
#include <muParser.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace velmar;
using Clock = std::chrono::steady_clock;

namespace {

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::string Fill(const std::string &unit, const std::string &end)
{
    std::string t;
    while (t.size() + unit.size() + end.size() <= 255)
        t += unit;
    return t + end;
}

std::string Balanced(int depth)
{
    if (depth == 0)
        return "A";
    const std::string half = Balanced(depth - 1);
    std::string t;
    t += '(';
    t += half;
    t += '+';
    t += half;
    t += ')';
    return t;
}

#ifdef VELMAR_BENCH_MUPARSER
// The fastest of five rounds of `count` evaluations, in nanoseconds each.
template <typename F>
double EvaluationTime(F evaluate, int count, double &sum)
{
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            sum += evaluate();
        best = std::min(best, Microseconds(Clock::now() - start) * 1000.0 / count);
    }
    return best;
}

// Short and long formulas in both engines' spelling: the same operations on the
// same variables (muparser's functions work in radians, Velmar's SIN and COS in
// degrees: the values differ there, the work does not).
void compareWithMuparser(TParser &parser, int repetitions)
{
    struct Pair {
        std::string velmar;
        std::string muparser;
        bool isLong;
    };
    const auto lower = [](std::string t) {
        for (char &c : t)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return t;
    };
    std::vector<Pair> pairs;
    for (const char *f : {"X*0.3048", "A+B", "SIN(A)*2+B^2", "SQRT(X^2+Y^2)", "A*X^3+B*X^2+C*X+D",
                          "MAX(MIN(A,B),C)/(1+EXP(-X))", "SIN(COS(SQRT(EXP(ABS(X)))))",
                          "((((A+B)*C-D)/E+M)*N-O)/P+Q^2.5"})
        pairs.push_back({f, lower(f), false});
    // The filled formulas repeat one term, which Velmar computes once per
    // evaluation (muparser each time); the last formula repeats nothing.
    for (const std::string &f : {Fill("(A*X+B*Y)*(C-D)+", "E"), Fill("(A-X)^2+(B-Y)^2-", "C"),
                                 Fill("(SIN(A)+COS(B))*X+", "E"), Fill("SQRT(ABS(X-A))+", "1"),
                                 std::string("SIN(A)+COS(B)*X-TAN(C)/Y+SQRT(ABS(D))*EXP(-E)-LN(M+1)*ATAN(N)+COSH(O)/P-"
                                             "SINH(Q)*R+LOG(S+2)-SQRT(T+U)*COS(V)+SIN(W)^2-Z")})
        pairs.push_back({f, lower(f), true});

    double values[26] = {};
    mu::Parser mp;
    for (char name = 'A'; name <= 'Z'; ++name) {
        if (std::string("ABCDEMNOPQRSTUVWXYZ").find(name) == std::string::npos)
            continue;
        values[name - 'A'] = 0.25 + (name - 'A') * 0.125;
        mp.DefineVar(std::string(1, static_cast<char>(name - 'A' + 'a')), &values[name - 'A']);
    }
    // Velmar's letters take the same values.
    for (const char name : std::string("ABCDEMNOPQRSTUVWXYZ"))
        parser.AssignVariable(std::string(1, name), values[name - 'A']);

    std::printf("\n%-44s %12s %12s %8s\n", "evaluation beside muparser (double)", "velmar ns", "muparser ns", "ratio");
    double sum = 0;
    double shortWorst = 0, longWorst = 0;
    const int count = repetitions * 10;
    for (const Pair &p : pairs) {
        try {
            parser.SetExpression(p.velmar);
        } catch (const EMathParserError &e) {
            std::printf("%-44.44s refused: %s\n", p.velmar.c_str(), e.what());
            continue;
        }
        mp.SetExpr(p.muparser);
        sum += mp.Eval();   // muparser compiles on its first evaluation
        const double v = EvaluationTime([&] { return static_cast<double>(parser.Value()); }, count, sum);
        const double m = EvaluationTime([&] { return mp.Eval(); }, count, sum);
        const double ratio = v / m;
        (p.isLong ? longWorst : shortWorst) = std::max(p.isLong ? longWorst : shortWorst, ratio);
        std::string shown = p.velmar.size() > 40 ? p.velmar.substr(0, 37) + "..." : p.velmar;
        std::printf("%-44s %12.1f %12.1f %8.2f\n", shown.c_str(), v, m, ratio);
    }
    std::printf("slowest ratio: short formulas %.2f, long formulas %.2f (checksum %g)\n", shortWorst, longWorst, sum);
}
#endif

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const std::vector<std::string> typical = {
        "SIN(A)*2+B^2",
        "SQRT(X^2+Y^2)",
        "A*X^3+B*X^2+C*X+D",
        "MAX(MIN(A,B),C)/(1+EXP(-X))",
        "-(A+B)/(C-D)*ROOT(27,3)",
        "HYPOT(X-A,Y-B)*COS(T)+LN(1+ABS(Z))",
        "((((A+B)*C-D)/E+M)*N-O)/P+Q^2.5",
    };

    TParser parser;
    parser.SetA(1.5);
    parser.SetB(2.5);
    parser.SetC(3.5);
    parser.SetD(-4.5);
    parser.SetE(5.5);
    parser.SetM(1);
    parser.SetN(2);
    parser.SetO(3);
    parser.SetP(4);
    parser.SetQ(1.25);
    parser.SetT(0.75);
    parser.SetX(0.5);
    parser.SetY(-0.25);
    parser.SetZ(7);

    std::printf("%-40s %12s %12s %16s\n", "formula", "compile us", "evaluate ns", "value");
    for (const std::string &f : typical) {
        auto start = Clock::now();
        for (int i = 0; i < repetitions; ++i)
            parser.SetExpression(f);
        const double compile = Microseconds(Clock::now() - start) / repetitions;
        long double value = 0;
        start = Clock::now();
        for (int i = 0; i < repetitions * 10; ++i)
            value += parser.Value();
        const double evaluate = Microseconds(Clock::now() - start) * 1000.0 / (repetitions * 10.0);
        std::printf("%-40s %12.3f %12.1f %16.9Lg\n", f.c_str(), compile, evaluate, value / (repetitions * 10));
    }

#ifdef VELMAR_BENCH_MUPARSER
    compareWithMuparser(parser, repetitions);
#endif

    // Long formulas of awkward shapes, valid or not.
    std::vector<std::string> awkward = {
        Fill("A-", "A"),   Fill("A/", "A"),       Fill("A-B*", "C"), Fill("-A*", "B"),
        Fill("A^", "B"),   Fill("1E-1-", "A"),    Fill("MAX(A,", "B"), Fill("A-(", "A"),
        Fill("SIN(", "A"), Balanced(6),           std::string(127, '(') + "A" + std::string(127, ')'),
    };
    std::mt19937 random(1);
    for (int i = 0; i < 2000; ++i)
        awkward.push_back(randomAwkwardFormula(random));
    double slowest = 0;
    double total = 0;
    std::string slowestText;
    for (const std::string &f : awkward) {
        // The median of five compiles, so a first touch of fresh memory does not count.
        double times[5];
        for (double &time : times) {
            const auto start = Clock::now();
            try {
                parser.SetExpression(f);
            } catch (const EMathParserError &) {
            }
            time = Microseconds(Clock::now() - start);
        }
        std::sort(std::begin(times), std::end(times));
        const double took = times[2];
        total += took;
        if (took > slowest) {
            slowest = took;
            slowestText = f;
        }
    }
    std::printf("\n%zu long formulas: mean compile %.1f us, slowest %.1f us:\n%s\n", awkward.size(),
                total / awkward.size(), slowest, slowestText.c_str());
    return 0;
}
