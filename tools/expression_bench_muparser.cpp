// muparser as a peer of the expression bench; a comparison only, nothing of
// Velmar is built against it. Compiled once against Debian's muparser (double
// precision, its default) and, where asked for, once more against a build of
// muparser's sources with MUP_BASETYPE long double whose namespace is renamed
// to mu_ld (compiled with -Dmu=mu_ld and VELMAR_BENCH_LONG_DOUBLE), so both
// builds live in one program (see scripts/expression-bench).
//
// In the long double build the functions the bench's formulas call are defined
// anew with the C library's long double functions: muparser's own call the
// double ones for every value type.
#include "tools/expression_bench_engines.h"

#include <muParser.h>

#include <cmath>

namespace velmar::bench {

namespace {

using Value = mu::value_type;

#ifdef VELMAR_BENCH_LONG_DOUBLE
Value Sin(Value v) { return sinl(v); }
Value Cos(Value v) { return cosl(v); }
Value Exp(Value v) { return expl(v); }
Value Ln(Value v) { return logl(v); }
Value Sqrt(Value v) { return sqrtl(v); }
Value Abs(Value v) { return fabsl(v); }
#endif

class MuparserEngine : public BenchEngine {
public:
    MuparserEngine()
    {
        for (std::size_t i = 0; i < std::size(kBenchVariables); ++i) {
            values_[i] = kBenchVariables[i].value;
            const char lower = static_cast<char>(kBenchVariables[i].name - 'A' + 'a');
            parser_.DefineVar(std::string(1, lower), &values_[i]);
        }
#ifdef VELMAR_BENCH_LONG_DOUBLE
        parser_.DefineFun("sin", Sin);
        parser_.DefineFun("cos", Cos);
        parser_.DefineFun("exp", Exp);
        parser_.DefineFun("ln", Ln);
        parser_.DefineFun("sqrt", Sqrt);
        parser_.DefineFun("abs", Abs);
#endif
    }

    const char *name() const override
    {
#ifdef VELMAR_BENCH_LONG_DOUBLE
        return "muparser long double";
#else
        return "muparser double";
#endif
    }

    bool set(const BenchFormula &formula, std::string &error) override
    {
        try {
            parser_.SetExpr(formula.muparser);
            parser_.Eval(); // muparser compiles on the first evaluation
        } catch (const mu::Parser::exception_type &e) {
            error = e.GetMsg();
            return false;
        }
        inputs_ = 0;
        for (const char *v = formula.inputs; *v; ++v)
            for (std::size_t i = 0; i < std::size(kBenchVariables); ++i)
                if (kBenchVariables[i].name == *v)
                    cells_[inputs_++] = &values_[i];
        return true;
    }

    [[gnu::noinline]] double evaluate(const BenchInputs &inputs, long count, Chain chain) override
    {
        const auto eval = [this] { return parser_.Eval(); };
        return chain == Chain::Independent ? EvaluationLoop<Chain::Independent>(cells_, inputs, count, eval)
                                           : EvaluationLoop<Chain::Dependent>(cells_, inputs, count, eval);
    }

    long double value(const BenchInputs &inputs, int row) override
    {
        for (int v = 0; v < inputs_; ++v)
            *cells_[v] = inputs.rows[row][v];
        return parser_.Eval();
    }

private:
    mu::Parser parser_;
    Value values_[std::size(kBenchVariables)] = {};
    Value *cells_[kMaxInputs] = {};
    int inputs_ = 0;
};

} // namespace

#ifdef VELMAR_BENCH_LONG_DOUBLE
std::unique_ptr<BenchEngine> makeMuparserLongDouble() { return std::make_unique<MuparserEngine>(); }
#else
std::unique_ptr<BenchEngine> makeMuparserDouble() { return std::make_unique<MuparserEngine>(); }
#endif

} // namespace velmar::bench
