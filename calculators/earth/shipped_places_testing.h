#pragma once
// The place lists as the openers fill them from the shipped place file
// (data/LatLong.sto), for window tests that need real places and zones. Make
// it after EarthWindowSetUp and before the window.

#include "core/place_lists.h"

#include <QStringList>

namespace velmar::zones {

class ShippedPlaceLists {
public:
    explicit ShippedPlaceLists(PlaceListVariant variant)
    {
        if (const std::optional<PlaceList> list = loadPlaceList(QStringLiteral(VELMAR_DATA_DIR), variant)) {
            shippedNames = list->names;
            LocationCoords = list->coords;
            LocationRest = list->rests;
        }
    }
    QStringList shippedNames;   // what the opener puts into the place box
};

} // namespace velmar::zones
