#pragma once
// The constant tables of the ASCII and key-code window (ascii_tables.cpp).

#include "tools/ascii_codes.h"

#include <span>

namespace velmar::tools {

// The glyph of each code of code page 437 (0 for code 0).
std::span<const char16_t, 256> cp437Glyphs();
// The key table, by rising code.
std::span<const KeyName> keyTable();
// Left, right and middle mouse buttons.
std::span<const KeyName> mouseTable();

} // namespace velmar::tools
