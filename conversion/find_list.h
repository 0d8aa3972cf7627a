#pragma once
// The list of every unit that Find searches: the 26 unit lists of the main window
// in button order (Custom is not searchable), then the six lists of the menu
// windows. It is written to FindDlg.sto, one name a line, in 32 blocks; the k-th
// line of a block is the k-th unit of its category's list. FindDlg.sto is made
// from these tables when the program is built, so it always matches them.

#include "conversion/unit_table.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmar {

struct FindBlock {
    int code;                          // 1 to 32
    std::string_view title;            // shown in the Find dialog's title
    int categoryId;                    // the category the Calculation window opens on
    std::span<const Unit> (*units)();  // the category's unit table
    std::string_view caption;          // Calculation window caption of codes 27 to 32
};

inline constexpr int FindBlockCount = 32;
inline constexpr int FindLineCount = 2243;

// The 32 blocks in code order.
std::span<const FindBlock> findBlocks();
// The block of a code, or null.
const FindBlock *findBlock(int code);

// The lines of FindDlg.sto: every unit name of every block, in order. Three names
// are spelt in Find as they always have been, unlike their lists: "avenzada
// (Spanish)" (Area), "microohm centimeter " with a trailing blank
// (Electricity/Magnetism) and "mo (Japanese) (mass)" without one (Mass).
std::vector<std::string> findListLines();

// The file's text: the lines, each ended by a line feed, in UTF-8.
std::string findListFileText();

// The tag of line `line` (1-based): its block's code and its place in the block
// from 1; {0, 0} for a line outside the blocks.
struct FindTag {
    int code = 0;
    int position = 0;
};
FindTag findTagOfLine(int line);

} // namespace velmar
