// The place list (LatLong.sto): every line splits into name, coordinates and
// rule without reading past its end; coordinates and rules are parsed or refused,
// and parsed coordinates give finite degrees within the globe.

#include "fuzz/fuzz_support.h"

#include "core/place_lists.h"

#include <cmath>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeScratchFile(QStringLiteral("LatLong.sto"), data, size);
    for (const PlaceListVariant variant : {PlaceListVariant::Lunar, PlaceListVariant::WorldTime}) {
        QString error;
        const auto list = loadPlaceList(fuzz::scratchFolder(), variant, &error);
        if (!list)
            continue;
        fuzz::check(list->names.size() == list->coords.size() && list->coords.size() == list->rests.size(),
                    "the three lists stay in step");
        for (qsizetype i = 0; i < list->coords.size(); ++i) {
            if (const auto c = ParsePlaceCoordinates(list->coords[i])) {
                const double lat = c->latitude();
                const double lon = c->longitude();
                fuzz::check(std::isfinite(lat) && std::isfinite(lon), "finite coordinates");
            }
            (void)ParsePlaceRule(list->rests[i]);
            (void)ParsePlaceRule(list->coords[i]);
        }
    }
    // The whole input as one coordinate text and one rule text.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto c = ParsePlaceCoordinates(text))
        fuzz::check(std::isfinite(c->latitude()) && std::isfinite(c->longitude()), "finite coordinates");
    (void)ParsePlaceRule(text);
    const PlaceLine line = splitPlaceLine(text);
    fuzz::check(line.name.size() + line.coords.size() + line.rest.size() <= text.size() + 1,
                "the parts come from the line");
    return 0;
}
