// Times evaluating and compiling formulas with the parser component, beside
// muparser where the bench is built with it:
//
//   velmar_expression_bench [rounds]
//       The eight bench formulas, evaluated by every engine built in, in the
//       loop a caller runs (expression_bench_engines.h): the formula's variables
//       written through their cells with values that change from one
//       evaluation to the next, the result kept in a double. Two tables:
//       throughput (evaluations independent of each other) and latency (each
//       evaluation's variables wait for the result before). One round
//       evaluates each formula with each engine (their order turning from round
//       to round) for about 2 ms of the thread's processor time; the tables give
//       the median of the rounds in nanoseconds per evaluation and Velmar's time
//       as a ratio to each peer's. Processor time of the thread, not wall time,
//       so other programs on the machine disturb it less; pin the bench to one
//       core (taskset -c N). Then each engine's value of each formula, the time
//       of one compile of each, and the compile times of long formulas of
//       awkward shapes (up to 255 characters, the longest the Function Parser
//       admits).
//
//   velmar_expression_bench run ENGINE FORMULA COUNT [latency]
//       Evaluates one formula COUNT times with one engine (velmar, double, long)
//       in the throughput loop (or the latency loop) and nothing else, for
//       counting instructions:
//         valgrind --tool=callgrind --collect-atstart=no
//                  --toggle-collect='*Engine*evaluate*' ... run velmar 0 100000
//       (the loop's instructions divided by COUNT).
//
// Built in the normal build with Velmar alone. The muparser peers are built only
// when asked for (cmake -DVELMAR_BENCH_MUPARSER=ON, and for the long double
// build -DVELMAR_MUPARSER_LONG_DOUBLE=<folder>); scripts/expression-bench makes
// the long double build from Debian's sources and runs the bench.

#include "tools/awkward_formulas.h"
#include "tools/expression_bench_engines.h"
#include "tools/parser_component.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace velmar::bench {

namespace {

// The thread's processor time in nanoseconds.
double ThreadNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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
    return "(" + half + "+" + half + ")";
}

std::string Lower(std::string t)
{
    for (char &c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// The 202-character polynomial: twelve powers of X, no term repeated.
const char kPolynomial[] =
    "1.0625*X^12-2.375*X^11+3.4375*X^10-4.0625*X^9+5.125*X^8-6.1875*X^7+7.25*X^6-8.3125*X^5+9.375*X^4-"
    "10.4375*X^3+11.5*X^2-12.5625*X+13.65625-0.0078125*X^13+0.015625*X^14-0.03125*X^15+0.0625*X^16-0.1875*X^17";

std::vector<BenchFormula> Formulas()
{
    static_assert(sizeof(kPolynomial) - 1 == 202, "the polynomial is 202 characters long");
    return {
        {"feet to metres", "X*0.3048", "x*0.3048", "X"},
        {"Fahrenheit to Celsius", "(X-32)*5/9", "(x-32)*5/9", "X"},
        {"a-b ratio", "(A-B)/(A+B)", "(a-b)/(a+b)", "AB"},
        {"min-max", "MAX(MIN(A,B),C)/(1+EXP(-X))", "max(min(a,b),c)/(1+exp(-x))", "ABCX"},
        {"trig", "SINRAD(A)*2+COSRAD(B)^2", "sin(a)*2+cos(b)^2", "AB"},
        {"gauss", "EXP(-(X-M)^2/(2*S^2))/(S*SQRT(2*PI))", "exp(-(x-m)^2/(2*s^2))/(s*sqrt(2*3.141592653589793))",
         "XMS"},
        {"nested", "SINRAD(COSRAD(SQRT(EXP(ABS(X)))))", "sin(cos(sqrt(exp(abs(x)))))", "X"},
        {"202-character polynomial", kPolynomial, Lower(kPolynomial), "X"},
    };
}

// The values written into a formula's variables: row k holds each variable's
// bench value scaled by 1 + (k - 8) / 64, so the values vary from one
// evaluation to the next as a caller's do, and every formula stays finite.
BenchInputs InputsOf(const BenchFormula &formula)
{
    BenchInputs inputs;
    for (const char *v = formula.inputs; *v; ++v) {
        double base = 0;
        for (const BenchVariable &b : kBenchVariables)
            if (b.name == *v)
                base = b.value;
        for (int k = 0; k < kInputRows; ++k)
            inputs.rows[k][inputs.count] = base * (1 + (k - 8) / 64.0);
        ++inputs.count;
    }
    return inputs;
}

class VelmarEngine : public BenchEngine {
public:
    VelmarEngine()
    {
        for (const BenchVariable &v : kBenchVariables)
            parser_.AssignVariable(std::string(1, v.name), v.value);
    }
    const char *name() const override { return "velmar"; }
    bool set(const BenchFormula &formula, std::string &error) override
    {
        try {
            parser_.SetExpression(formula.velmar);
        } catch (const EMathParserError &e) {
            error = e.what();
            return false;
        }
        // The cells as a caller keeps them: AssignVariable hands each one out.
        inputs_ = 0;
        for (const char *v = formula.inputs; *v; ++v)
            cells_[inputs_++] = parser_.AssignVariable(std::string(1, *v), 0);
        return true;
    }
    [[gnu::noinline]] double evaluate(const BenchInputs &inputs, long count, Chain chain) override
    {
        const auto value = [this] { return parser_.Value(); };
        return chain == Chain::Independent ? EvaluationLoop<Chain::Independent>(cells_, inputs, count, value)
                                           : EvaluationLoop<Chain::Dependent>(cells_, inputs, count, value);
    }
    long double value(const BenchInputs &inputs, int row) override
    {
        for (int v = 0; v < inputs_; ++v)
            *cells_[v] = inputs.rows[row][v];
        return parser_.Value();
    }

private:
    TParser parser_;
    double *cells_[kMaxInputs] = {};
    int inputs_ = 0;
};

std::vector<std::unique_ptr<BenchEngine>> Engines()
{
    std::vector<std::unique_ptr<BenchEngine>> engines;
    for (auto make : {&makeVelmarEngine, &makeMuparserDouble, &makeMuparserLongDouble})
        if (auto e = make())
            engines.push_back(std::move(e));
    return engines;
}

// Evaluations of about 2 ms of processor time for each engine and formula.
long Calibrate(BenchEngine &engine, const BenchInputs &inputs)
{
    long count = 1000;
    for (;;) {
        const double start = ThreadNanoseconds();
        engine.evaluate(inputs, count, Chain::Independent);
        const double took = ThreadNanoseconds() - start;
        if (took > 2e5 || count > 100000000)
            return std::max(1000L, static_cast<long>(count * 2e6 / std::max(took, 1.0)));
        count *= 10;
    }
}

void TimeEvaluations(const std::vector<BenchFormula> &formulas,
                     std::vector<std::unique_ptr<BenchEngine>> &engines, int rounds)
{
    const std::size_t nf = formulas.size();
    const std::size_t ne = engines.size();
    constexpr Chain kChains[] = {Chain::Independent, Chain::Dependent};
    std::vector<std::vector<long>> counts(nf, std::vector<long>(ne, 0));
    // times[chain][formula][engine]: one entry per round
    std::vector<std::vector<std::vector<std::vector<double>>>> times(
        2, std::vector<std::vector<std::vector<double>>>(nf, std::vector<std::vector<double>>(ne)));
    std::vector<std::vector<bool>> usable(nf, std::vector<bool>(ne, false));
    std::vector<BenchInputs> inputs;
    for (const BenchFormula &f : formulas)
        inputs.push_back(InputsOf(f));
    for (std::size_t f = 0; f < nf; ++f)
        for (std::size_t e = 0; e < ne; ++e) {
            std::string error;
            usable[f][e] = engines[e]->set(formulas[f], error);
            if (!usable[f][e])
                std::printf("%s refuses %s: %s\n", engines[e]->name(), formulas[f].name, error.c_str());
            else
                counts[f][e] = Calibrate(*engines[e], inputs[f]);
        }
    double checksum = 0;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t f = 0; f < nf; ++f)
            for (int c = 0; c < 2; ++c)
                for (std::size_t k = 0; k < ne; ++k) {
                    const std::size_t e = (k + round) % ne;
                    if (!usable[f][e])
                        continue;
                    std::string error;
                    engines[e]->set(formulas[f], error);
                    const double start = ThreadNanoseconds();
                    checksum += engines[e]->evaluate(inputs[f], counts[f][e], kChains[c]);
                    times[c][f][e].push_back((ThreadNanoseconds() - start) / counts[f][e]);
                }

    for (int c = 0; c < 2; ++c) {
        std::printf("%s, ns per evaluation (median of %d interleaved rounds, thread processor time)\n",
                    c == 0 ? "\nthroughput (independent evaluations)" : "\nlatency (each waits for the one before)",
                    rounds);
        std::printf("%-26s", "formula");
        for (const auto &engine : engines)
            std::printf(" %21s", engine->name());
        for (std::size_t e = 1; e < ne; ++e) // "muparser double" gives "x double"
            std::printf(" %12s", ("x " + std::string(engines[e]->name()).substr(9)).c_str());
        std::printf("\n");
        for (std::size_t f = 0; f < nf; ++f) {
            std::printf("%-26s", formulas[f].name);
            std::vector<double> median(ne, 0);
            for (std::size_t e = 0; e < ne; ++e) {
                median[e] = usable[f][e] ? Median(times[c][f][e]) : 0;
                std::printf(" %21.2f", median[e]);
            }
            for (std::size_t e = 1; e < ne; ++e)
                std::printf(" %11.2fx", median[e] > 0 ? median[0] / median[e] : 0.0);
            std::printf("\n");
        }
    }
    std::printf("(checksum %g)\n", checksum);
}

// Each engine's value of each formula, and how far a peer's is from Velmar's
// (Velmar stores every step in a double, muparser long double keeps 64 bits).
void ShowValues(const std::vector<BenchFormula> &formulas, std::vector<std::unique_ptr<BenchEngine>> &engines)
{
    std::printf("\nvalues (relative difference to Velmar's)\n");
    for (const BenchFormula &f : formulas) {
        std::printf("%-26s", f.name);
        long double mine = 0;
        for (std::size_t e = 0; e < engines.size(); ++e) {
            std::string error;
            if (!engines[e]->set(f, error)) {
                std::printf(" %28s", "refused");
                continue;
            }
            const long double v = engines[e]->value(InputsOf(f), 0);
            if (e == 0) {
                mine = v;
                std::printf(" %28.21Lg", v);
            } else {
                std::printf(" %18.21Lg (%7.1Le)", v, mine != 0 ? (v - mine) / mine : v);
            }
        }
        std::printf("\n");
    }
}

// One compile of each formula: the median of 101, in microseconds (muparser
// compiles on the first evaluation after the text is set).
void TimeCompiles(const std::vector<BenchFormula> &formulas, std::vector<std::unique_ptr<BenchEngine>> &engines)
{
    std::printf("\ncompile, us (median of 101)\n");
    for (const BenchFormula &f : formulas) {
        std::printf("%-26s", f.name);
        for (auto &engine : engines) {
            std::vector<double> t;
            std::string error;
            for (int i = 0; i < 101; ++i) {
                const double start = ThreadNanoseconds();
                engine->set(f, error);
                t.push_back((ThreadNanoseconds() - start) / 1000);
            }
            std::printf(" %21.2f", Median(t));
        }
        std::printf("\n");
    }
}

void TimeAwkwardCompiles()
{
    std::vector<std::string> awkward = {
        Fill("A-", "A"),   Fill("A/", "A"),    Fill("A-B*", "C"),   Fill("-A*", "B"),
        Fill("A^", "B"),   Fill("1E-1-", "A"), Fill("MAX(A,", "B"), Fill("A-(", "A"),
        Fill("SIN(", "A"), Balanced(6),        std::string(127, '(') + "A" + std::string(127, ')'),
    };
    std::mt19937 random(1);
    for (int i = 0; i < 2000; ++i)
        awkward.push_back(randomAwkwardFormula(random));
    TParser parser;
    double slowest = 0;
    double total = 0;
    std::string slowestText;
    for (const std::string &f : awkward) {
        // The median of five compiles, so a first touch of fresh memory does not count.
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            const double start = ThreadNanoseconds();
            try {
                parser.SetExpression(f);
            } catch (const EMathParserError &) {
            }
            times.push_back((ThreadNanoseconds() - start) / 1000);
        }
        const double took = Median(times);
        total += took;
        if (took > slowest) {
            slowest = took;
            slowestText = f;
        }
    }
    std::printf("\n%zu long formulas: mean compile %.1f us, slowest %.1f us:\n%s\n", awkward.size(),
                total / awkward.size(), slowest, slowestText.c_str());
}

int RunOne(const char *engineName, const char *formula, const char *count, Chain chain)
{
    std::unique_ptr<BenchEngine> engine;
    if (std::strcmp(engineName, "velmar") == 0)
        engine = makeVelmarEngine();
    else if (std::strcmp(engineName, "double") == 0)
        engine = makeMuparserDouble();
    else if (std::strcmp(engineName, "long") == 0)
        engine = makeMuparserLongDouble();
    const std::vector<BenchFormula> formulas = Formulas();
    const int index = std::atoi(formula);
    if (!engine || index < 0 || index >= static_cast<int>(formulas.size())) {
        std::fprintf(stderr, "no such engine or formula (0 to %zu)\n", formulas.size() - 1);
        return 2;
    }
    std::string error;
    if (!engine->set(formulas[index], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%g\n", engine->evaluate(InputsOf(formulas[index]), std::atol(count), chain));
    return 0;
}

} // namespace

std::unique_ptr<BenchEngine> makeVelmarEngine() { return std::make_unique<VelmarEngine>(); }
#ifndef VELMAR_BENCH_MUPARSER
std::unique_ptr<BenchEngine> makeMuparserDouble() { return nullptr; }
#endif
#ifndef VELMAR_BENCH_MUPARSER_LONG_DOUBLE
std::unique_ptr<BenchEngine> makeMuparserLongDouble() { return nullptr; }
#endif

} // namespace velmar::bench

int main(int argc, char **argv)
{
    using namespace velmar::bench;
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "run") == 0)
        return RunOne(argv[2], argv[3], argv[4],
                      argc == 6 && std::strcmp(argv[5], "latency") == 0 ? Chain::Dependent : Chain::Independent);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::vector<BenchFormula> formulas = Formulas();
    std::vector<std::unique_ptr<BenchEngine>> engines = Engines();
    TimeEvaluations(formulas, engines, rounds);
    ShowValues(formulas, engines);
    TimeCompiles(formulas, engines);
    TimeAwkwardCompiles();
    return 0;
}
