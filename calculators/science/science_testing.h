#pragma once
// Test support of the chemistry and physics windows (tests only).

#include <string>

namespace velmar::testing {

// The line of 48 asterisks that separates entries in convert.txt.
inline std::string stars()
{
    return std::string(48, '*');
}

} // namespace velmar::testing
