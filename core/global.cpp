#include "core/global.h"

namespace velmar {

namespace {

#define VELMAR_NOT_A_COLOUR(...)
#define VELMAR_COUNT_COLOUR(variable, defaultValue) +1
constexpr int ColourCount = 0 VELMAR_CENTRAL_SETTINGS(VELMAR_NOT_A_COLOUR, VELMAR_COUNT_COLOUR, VELMAR_NOT_A_COLOUR);
#undef VELMAR_COUNT_COLOUR
static_assert(ColourCount == 42, "the colour menu and the schemes know forty-two colours");

} // namespace

const std::array<ColorSetting, 42> &colorSettings()
{
#define VELMAR_COLOUR_ROW(variable, defaultValue) {#variable, defaultValue, &variable},
    static const std::array<ColorSetting, 42> table = {{
        VELMAR_CENTRAL_SETTINGS(VELMAR_NOT_A_COLOUR, VELMAR_COLOUR_ROW, VELMAR_NOT_A_COLOUR)
    }};
#undef VELMAR_COLOUR_ROW
#undef VELMAR_NOT_A_COLOUR
    return table;
}

} // namespace velmar
