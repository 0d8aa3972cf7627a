#pragma once
// Formulas of awkward shapes for timing the compiler: random mixes of operands,
// operators, one- and two-argument calls and brackets, balanced and at most 255
// characters long. Shared by the compile-time test and the benchmark.

#include <random>
#include <string>

namespace velmar {

inline std::string randomAwkwardFormula(std::mt19937 &random)
{
    static const char *const operands[] = {"A", "B", "1", "1E-1", "-2", "PI", "X"};
    static const char *const operators[] = {"+", "-", "*", "/", "^", "*-", ","};
    static const char *const openers[] = {"(", "SIN(", "MAX(", "-(", "ROOT("};
    std::string t;
    int open = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        std::string piece;
        while (random() % 3 == 0 && open < 40) {
            piece += openers[random() % 5];
            ++open;
        }
        piece += operands[random() % 7];
        while (open > 0 && random() % 3 == 0) {
            piece += ")";
            --open;
        }
        if (t.size() + piece.size() + open + 2 > 255)
            break;
        t += piece;
        t += operators[random() % 7];
    }
    t += 'A';
    t.append(static_cast<std::size_t>(open), ')');
    return t;
}

} // namespace velmar
