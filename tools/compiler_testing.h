#pragma once
// What the compiler tests compile formulas with, as the parser component does:
// the letters A to Z as variables over 26 cells, and the library's one- and
// two-argument functions.

#include "tools/expression_compiler.h"
#include "tools/function_library.h"

#include <string>

namespace velmar::testing {

struct LibraryNames {
    LibraryNames()
    {
        for (int i = 0; i < 26; ++i)
            variables_[std::string(1, static_cast<char>('A' + i))] = &cells_[i];
        for (const LibraryFunction &f : OneArgumentFunctions())
            one_[f.name] = f.routine;
        for (const LibraryFunction &f : TwoArgumentFunctions())
            two_[f.name] = f.routine;
    }

    double cells_[26] = {};
    VariableTable variables_;
    FunctionTable one_;
    FunctionTable two_;
};

} // namespace velmar::testing
