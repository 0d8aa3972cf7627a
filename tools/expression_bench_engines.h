#pragma once
// The engines the expression bench times side by side: Velmar's parser
// component, and where the bench is built with them, muparser in double and in
// long double precision (expression_bench_muparser.cpp, built once for each).
//
// Every engine is timed in the loop a caller runs: write the formula's
// variables through their cells, evaluate, keep the result in a double. The
// loop is one template (EvaluationLoop), so each engine runs the same code
// around its own evaluation.

#include <cstddef>
#include <memory>
#include <string>

namespace velmar::bench {

// One formula in each engine's spelling: Velmar's SINRAD and COSRAD are
// muparser's sin and cos (both in radians), so both compute the same thing.
struct BenchFormula {
    const char *name;
    std::string velmar;
    std::string muparser;
    const char *inputs; // the variables the formula reads (upper case), written before each evaluation
};

// The variables every formula may use, with the same values in every engine.
struct BenchVariable {
    char name; // upper case; muparser's is the lower-case letter
    double value;
};
inline constexpr BenchVariable kBenchVariables[] = {
    {'A', 1.5}, {'B', 2.5}, {'C', 3.5}, {'M', 0.25}, {'S', 1.75}, {'X', 0.5},
};

// The values written into the variables: kInputRows rows, one value per
// variable of the formula in the order of BenchFormula::inputs; evaluation i
// takes row i % kInputRows.
inline constexpr int kInputRows = 16;
inline constexpr int kMaxInputs = 8;
struct BenchInputs {
    int count = 0; // variables per row
    double rows[kInputRows][kMaxInputs] = {};
};

// How evaluations follow one another: independent of each other (throughput),
// or each written variable waiting for the result before (latency: the value
// written is the row's value plus r - r, which is 0 for the finite r before).
enum class Chain { Independent, Dependent };

// The caller's loop over `count` evaluations: write the variables through
// `cells`, evaluate, add the result to a double. Returns the sum, so no
// evaluation is left out.
template <Chain kChain, class Cell, class Evaluate>
[[gnu::always_inline]] inline double EvaluationLoop(Cell *const *cells, const BenchInputs &inputs, long count,
                                                    Evaluate evaluate)
{
    double sum = 0;
    double last = 0;
    int row = 0;
    for (long i = 0; i < count; ++i) {
        const double carry = kChain == Chain::Dependent ? last - last : 0.0;
        for (int v = 0; v < inputs.count; ++v)
            *cells[v] = kChain == Chain::Dependent ? inputs.rows[row][v] + carry : inputs.rows[row][v];
        last = static_cast<double>(evaluate());
        sum += last;
        row = row + 1 == kInputRows ? 0 : row + 1;
    }
    return sum;
}

class BenchEngine {
public:
    virtual ~BenchEngine() = default;
    virtual const char *name() const = 0;
    // Compiles the formula and finds the cells of its inputs; false (with the
    // reason in `error`) when the engine refuses it.
    virtual bool set(const BenchFormula &formula, std::string &error) = 0;
    // The sum of `count` evaluations of the formula set last, in the loop above.
    virtual double evaluate(const BenchInputs &inputs, long count, Chain chain) = 0;
    // One evaluation in the engine's own precision, with the inputs of `row`.
    virtual long double value(const BenchInputs &inputs, int row) = 0;
};

std::unique_ptr<BenchEngine> makeVelmarEngine();
// Null where the bench was built without that peer.
std::unique_ptr<BenchEngine> makeMuparserDouble();
std::unique_ptr<BenchEngine> makeMuparserLongDouble();

} // namespace velmar::bench
