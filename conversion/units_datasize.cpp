#include "conversion/menu_unit_tables.h"

namespace velmar {

// Data size: factors in bits. The plain kilo ... exa units are powers of 1024, the
// units named with a power of ten of bytes are decimal; both are exact.
std::span<const Unit> dataSizeUnits()
{
    static constexpr Unit units[] = {
        {"bit", 1L},
        {"block", 4096L},
        {"byte", 8L},
        {"CD-ROM", 5448466432L},
        {"double-word", 32L},
        {"DVD (double layer, double side)", 136000000000.0L},
        {"DVD (double layer, single side)", 68000000000.0L},
        {"DVD (single layer, double side)", 75200000000.0L},
        {"DVD (single layer, single side)", 37600000000.0L},
        {"exabit", 0x1p60L},
        {"exabyte", 0x1p63L},
        {"exabyte (10^18 bytes)", 8e18L},
        {"floppy diskette (3.5\", double density)", 5830656L},
        {"floppy diskette (3.5\", extra high density)", 23322624L},
        {"floppy diskette (3.5\", high density)", 11661312L},
        {"floppy diskette (5.25\", double density)", 2915328L},
        {"floppy diskette (5.25\", high density)", 9711616L},
        {"gigabit", 1073741824L},
        {"gigabyte", 8589934592L},
        {"gigabyte (10^9 bytes)", 8000000000L},
        {"hartley", 3.321928094887362347870319L},
        {"kilobit", 1024L},
        {"kilobyte", 8192L},
        {"kilobyte (10^3 bytes)", 8000L},
        {"megabit", 1048576L},
        {"megabyte", 8388608L},
        {"megabyte (10^6 bytes)", 8000000L},
        {"nibble", 4L},
        {"petabit", 0x1p50L},
        {"petabyte", 0x1p53L},
        {"petabyte (10^15 bytes)", 8e15L},
        {"quadruple-word", 64L},
        {"terabit", 0x1p40L},
        {"terabyte", 0x1p43L},
        {"terabyte (10^12 bytes)", 8000000000000L},
        {"word", 16L},
        {"Zip disk", 803454976L},
    };
    return units;
}

} // namespace velmar
