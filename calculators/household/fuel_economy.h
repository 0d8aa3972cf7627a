#pragma once
// Fuel economy: a distance and the fuel used give the economy, and any one
// economy figure gives all the others (miles per gallon, kilometres per litre,
// gallons per mile, litres per kilometre, gallons per N miles, litres per M
// kilometres), for US or UK gallons.

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::household {

using health::ShownFields;

enum class GallonKind { US, UK };

// The factors of one gallon kind: litres per gallon G, gallons per litre H and
// kilometres per litre for 1 mile per gallon F.
struct GallonFactors {
    long double litresPerGallon;
    long double gallonsPerLitre;
    long double kmPerLitreForOneMpg;
};
GallonFactors gallonFactors(GallonKind kind);

inline constexpr long double KilometresPerMile = 1.609344L;
inline constexpr long double MilesPerKilometre = 0.621371192237L;
inline constexpr long double FuelDistanceDefault = 100;

// True while a field's text reads as zero but may still become another number as
// the user goes on typing ("0", "0.", "-0.0" in a field of three decimals); a
// zero that is complete ("0.000") or a field being left (`leaving`) is not.
bool zeroStillBeingTyped(const QString &text, int decimals, bool leaving);

class FuelEconomy {
public:
    FuelEconomy();

    // A key released in `field` (not Tab) with `typed` shown there. A zero value
    // clears the window unless `stillTyping` (see zeroStillBeingTyped).
    void keyUp(const QString &field, long double typed, bool stillTyping = false);
    // Every field to 0 and the two distances to 100.
    void clear();
    void setGallonKind(GallonKind kind) { m_kind = kind; }
    GallonKind gallonKind() const { return m_kind; }

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }

private:
    void ratioStep(long double d, long double g, long double k, long double l);
    void economyEntered(const QString &field, long double e);
    // The economy from gallons per N miles x (N not 0), or litres per M km y (M not 0).
    void fromGallonsPerDistance(long double x);
    void fromLitresPerDistance(long double y);

    ShownFields m_fields;
    GallonKind m_kind = GallonKind::US;
};

// Copy and Print lines from the shown texts of GalType and the twelve fields.
Report fuelEconomyReport(const FieldTexts &t);

} // namespace velmar::household
