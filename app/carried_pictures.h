#pragma once
// The pictures the program carries, drawn when it was built (make_pictures.cpp
// writes them; see picture_painting.h): pixels in QImage's ARGB32
// premultiplied form, row after row.

#include <cstdint>

namespace velmar::carried {

struct Picture {
    int width;
    int height;
    const std::uint32_t *pixels;
};

extern const Picture kEmblems[5];           // the sizes of kEmblemSizes
extern const Picture kTitlePicture;
extern const Picture kButtonGlyph;
extern const Picture kSpeedButtonGlyphs[6]; // in the order of kSpeedButtonNames

} // namespace velmar::carried
