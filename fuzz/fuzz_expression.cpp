// The expression compiler and evaluator: any text, up to and beyond the
// 255-character limit, compiles to a formula whose value can be taken, or gives
// one of the compiler's errors, within a time bound. The first byte chooses a
// variable named "#" (a name that is not an identifier, which turns off the
// compiler's narrow search) and the regional number format.

#include "fuzz/fuzz_support.h"

#include "tools/function_library.h"
#include "tools/parser_component.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int selector = data[0];
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    TCustomParser2 parser;
    std::string error;
    parser.SetOnParserError([&](TCustomParser2 &, const EMathParserError &e) { error = e.what(); });
    parser.SetPascalNumberformat(!(selector & 1));
    if (selector & 2)
        parser.AssignVariable("#", 2.5);
    parser.AssignVariable("A", selector & 4 ? 0.0 : 1.5);

    // The processor time of this thread, so a machine busy with other work does
    // not pass for a slow compiler.
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto start = cpuNow();
    parser.SetExpression(text);
    const auto took = cpuNow() - start;
    // Far above the few milliseconds the longest admitted text takes, also
    // under the sanitizers.
    fuzz::check(took < std::chrono::seconds(2), "compile time", text);

    if (!error.empty()) {
        fuzz::check(!parser.HasCompiledFormula(), "nothing compiled survives an error");
    } else if (!text.empty()) {
        fuzz::check(text.size() <= kMaxExpressionLength, "a text over the limit compiled", text);
        // A value, or one of the evaluator's errors; never "nan" or "inf".
        try {
            const long double v = parser.Value();
            fuzz::check(std::isfinite(v), "a value is finite", text);
        } catch (const EMathError &) {
        } catch (const EParserError &) {
        }
    }
    return 0;
}
