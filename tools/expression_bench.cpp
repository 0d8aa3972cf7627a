// Times compiling and evaluating formulas with the parser component, so the
// engine's speed can be compared with other expression engines:
//   velmar_expression_bench [repetitions]
// Prints, per formula, the mean time of one compile (writing Expression) and of
// one evaluation (reading Value), then the mean and the slowest compile among
// long formulas of awkward shapes (up to 255 characters, the longest the
// Function Parser admits).

#include "tools/awkward_formulas.h"
#include "tools/parser_component.h"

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
