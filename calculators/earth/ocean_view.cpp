#include "calculators/earth/ocean_view.h"

#include "calculators/earth/earth_fields.h"

#include <cmath>

namespace velmar {

Heights heightsFrom(HeightUnit typed, long double v)
{
    Heights h;
    switch (typed) {
    case HeightUnit::Inches:
        h = {v, v / 12, v * 2.54L, v * 0.0254L};
        break;
    case HeightUnit::Feet: {
        const long double in = shownFieldValue(v * 12, 1);
        h = {in, v, in * 2.54L, in * 0.0254L};
        break;
    }
    case HeightUnit::Centimetres: {
        const long double in = shownFieldValue(v / 2.54L, 1);
        h = {in, in / 12, v, v / 100};
        break;
    }
    case HeightUnit::Metres: {
        const long double in = shownFieldValue(v / 0.0254L, 1);
        h = {in, in / 12, v * 100, v};
        break;
    }
    }
    return {shownFieldValue(h.inches, 1), shownFieldValue(h.feet, 3), shownFieldValue(h.centimetres, 1), shownFieldValue(h.metres, 3)};
}

Distances distancesFrom(DistanceUnit typed, long double v)
{
    long double sm = 0;
    Distances d;
    switch (typed) {
    case DistanceUnit::Feet: sm = shownFieldValue(v * MilesPerFoot, 4); break;
    case DistanceUnit::StatuteMiles: sm = v; break;
    case DistanceUnit::InternationalNautical:
    case DistanceUnit::USNautical: sm = shownFieldValue(v / NauticalPerStatute, 4); break;
    case DistanceUnit::Metres: sm = shownFieldValue(v / MetresPerMile, 4); break;
    case DistanceUnit::Kilometres: sm = shownFieldValue(v / KilometresPerMile, 4); break;
    }
    d.statuteMiles = sm;
    d.feet = typed == DistanceUnit::Feet ? v : shownFieldValue(sm * 5280, 1);
    d.nauticalIM = typed == DistanceUnit::InternationalNautical ? v : shownFieldValue(sm * NauticalPerStatute, 4);
    d.nauticalNM = typed == DistanceUnit::USNautical ? v : shownFieldValue(sm * NauticalPerStatute, 4);
    d.metres = typed == DistanceUnit::Metres       ? v
               : typed == DistanceUnit::Kilometres ? shownFieldValue(v * 1000, 3)
                                                   : shownFieldValue(sm * MetresPerMile, 3);
    d.kilometres = typed == DistanceUnit::Kilometres ? v
                   : typed == DistanceUnit::Metres   ? shownFieldValue(v / 1000, 4)
                                                     : shownFieldValue(sm * KilometresPerMile, 4);
    return d;
}

std::optional<long double> horizonMiles(long double inches)
{
    if (inches < 0)
        return std::nullopt;
    return HorizonFactor * std::sqrt(inches / 12);
}

std::optional<long double> heightForDistance(long double totalMiles, long double otherMiles)
{
    const long double own = totalMiles - otherMiles;
    if (own < 0)
        return std::nullopt;
    const long double r = own / HorizonFactor;
    return r * r * 12;
}

Report oceanReport(const FieldTexts &t)
{
    auto n = [&](const char *name) { return earthGeneralTextOf(t[name]); };
    const QStringList lines = {
        QStringLiteral(" OCEAN VIEWING DISTANCE"),
        QStringLiteral(" "),
        QStringLiteral(" --- Viewing Height ---"),
        QStringLiteral(" Inches, In.: ") + n("ViewIn"),
        QStringLiteral(" Feet, ft.: ") + n("ViewFt"),
        QStringLiteral(" Centimeters, cm: ") + n("ViewCm"),
        QStringLiteral(" Meters, m: ") + n("ViewM"),
        QStringLiteral(" --- Height of Veiwed Object ---"),
        QStringLiteral(" Inches, In.: ") + n("ViewedIn"),
        QStringLiteral(" Feet, ft.: ") + n("ViewedFt"),
        QStringLiteral(" Centimeters, cm: ") + n("ViewedCm"),
        QStringLiteral(" Meters, m: ") + n("ViewedM"),
        QStringLiteral(" --- Maximum Distance ---"),
        QStringLiteral(" Feet, ft.: ") + n("MDFt"),
        QStringLiteral(" Statute Miles, mi: ") + n("MDSM"),
        QStringLiteral(" U.S. Nautical Miles, mi: ") + n("MDNM"),
        QStringLiteral(" International Nautical Miles, mi: ") + n("MDIM"),
        QStringLiteral(" Meters, m: ") + n("MDM"),
        QStringLiteral(" Kilometers, km: ") + n("MDKm"),
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar
