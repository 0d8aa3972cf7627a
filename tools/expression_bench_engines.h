#pragma once
// The engines the expression bench times side by side: Velmar's parser
// component, and where the bench is built with them, muparser in double and in
// long double precision (expression_bench_muparser.cpp, built once for each).

#include <memory>
#include <string>

namespace velmar::bench {

// One formula in each engine's spelling: Velmar's SINRAD and COSRAD are
// muparser's sin and cos (both in radians), so both compute the same thing.
struct BenchFormula {
    const char *name;
    std::string velmar;
    std::string muparser;
};

// The variables every formula may use, with the same values in every engine.
struct BenchVariable {
    char name; // upper case; muparser's is the lower-case letter
    double value;
};
inline constexpr BenchVariable kBenchVariables[] = {
    {'A', 1.5}, {'B', 2.5}, {'C', 3.5}, {'M', 0.25}, {'S', 1.75}, {'X', 0.5},
};

class BenchEngine {
public:
    virtual ~BenchEngine() = default;
    virtual const char *name() const = 0;
    // Compiles the formula; false (with the reason in `error`) when the engine refuses it.
    virtual bool set(const BenchFormula &formula, std::string &error) = 0;
    // The sum of `count` evaluations of the formula set last (so none is left out).
    virtual double evaluate(long count) = 0;
    // One evaluation in the engine's own precision.
    virtual long double value() = 0;
};

std::unique_ptr<BenchEngine> makeVelmarEngine();
// Null where the bench was built without that peer.
std::unique_ptr<BenchEngine> makeMuparserDouble();
std::unique_ptr<BenchEngine> makeMuparserLongDouble();

} // namespace velmar::bench
