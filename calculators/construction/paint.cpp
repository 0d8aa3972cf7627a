#include "calculators/construction/paint.h"

#include <cmath>
#include <limits>

namespace velmar {

using construction::ConstructionSheet;

namespace {

constexpr long double PaintNaN = std::numeric_limits<long double>::quiet_NaN();

// Gallons per square foot and mil: A x W x F gallons.
constexpr long double CoverageFactor = FeetPerMil * USGallonsPerCubicFoot;

// x / (y x F); undefined (an empty field) when y is 0.
long double perCoverage(long double x, long double y)
{
    const long double d = y * CoverageFactor;
    return d == 0 ? PaintNaN : x / d;
}

// The three steps the handlers share, each testing its conditions with the
// values of the moment, so it sees what the steps before it wrote. An input
// that the key has just set to 0 takes the computed quantity to 0 with it
// (0 sq ft need no paint), so no figure of earlier inputs stays on show.
enum class PaintTyped { Area, Thickness, Quantity, Solids };

void quantityStep(ConstructionSheet &s, const PaintChecks &c, PaintTyped typed)
{
    if (!c.quantity)
        return;
    if (s["SqFtEdit"] != 0 && s["MilsEdit"] != 0)
        s.set("GallonsEdit", s["SqFtEdit"] * s["MilsEdit"] * CoverageFactor);
    else if ((s["SqFtEdit"] == 0 && typed == PaintTyped::Area) || (s["MilsEdit"] == 0 && typed == PaintTyped::Thickness))
        s.set("GallonsEdit", 0);
    else
        return;
    s.set("GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
    s.set("LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
}

void thicknessStep(ConstructionSheet &s, const PaintChecks &c, PaintTyped typed)
{
    if (!c.thickness)
        return;
    if (s["SqFtEdit"] != 0 && s["GallonsEdit"] != 0)
        s.set("MilsEdit", perCoverage(s["GallonsEdit"], s["SqFtEdit"]));
    else if ((s["SqFtEdit"] == 0 && typed == PaintTyped::Area) || (s["GallonsEdit"] == 0 && typed == PaintTyped::Quantity))
        s.set("MilsEdit", 0);
    else
        return;
    s.set("mmEdit", s["MilsEdit"] * MillimetersPerMil);
}

void areaStep(ConstructionSheet &s, const PaintChecks &c, PaintTyped typed)
{
    if (!c.area)
        return;
    if (s["MilsEdit"] != 0 && s["GallonsEdit"] != 0)
        s.set("SqFtEdit", perCoverage(s["GallonsEdit"], s["MilsEdit"]));
    else if ((s["MilsEdit"] == 0 && typed == PaintTyped::Thickness) || (s["GallonsEdit"] == 0 && typed == PaintTyped::Quantity))
        s.set("SqFtEdit", 0);
    else
        return;
    s.set("SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
}

// Dry film from the wet film in mils, and from the wet film in millimetres.
void dryFromMils(ConstructionSheet &s)
{
    const long double solids = s["VolumeSolidsEdit"];
    s.set("DryFilmMilsEdit", s["MilsEdit"] * solids / 100);
    s.set("DryFilmMMEdit", s["MilsEdit"] * MillimetersPerMil * solids / 100);
}

void dryFromMillimeters(ConstructionSheet &s)
{
    const long double solids = s["VolumeSolidsEdit"];
    s.set("DryFilmMMEdit", s["mmEdit"] * solids / 100);
    s.set("DryFilmMilsEdit", s["mmEdit"] / MillimetersPerMil * solids / 100);
}

// Wet film from a dry film in mils; undefined at 0 % solids.
void wetFromDry(ConstructionSheet &s, long double dryMils)
{
    const long double solids = s["VolumeSolidsEdit"];
    const long double wet = solids == 0 ? PaintNaN : dryMils * 100 / solids;
    s.set("MilsEdit", wet);
    s.set("mmEdit", wet * MillimetersPerMil);
}

} // namespace

long double paintGallons(long double squareFeet, long double mils)
{
    return squareFeet * mils * CoverageFactor;
}

long double coveragePerGallon(long double mils)
{
    return perCoverage(1, mils);
}

ConstructionSheet paintSheet()
{
    ConstructionSheet s{{"SqFtEdit", 1},        {"SqMetersEdit", 3},    {"MilsEdit", 3},
            {"mmEdit", 3},          {"GallonsEdit", 2},     {"GallonsUKEdit", 2},
            {"LitersEdit", 1},      {"VolumeSolidsEdit", 1}, {"DryFilmMilsEdit", 3},
            {"DryFilmMMEdit", 3}};
    s.setTyped(QStringLiteral("VolumeSolidsEdit"), 100);
    return s;
}

void clearPaint(ConstructionSheet &s)
{
    s.setAll(0);
    s.set("VolumeSolidsEdit", 100);
}

bool paintKeyUp(ConstructionSheet &s, const QString &typed, PaintChecks c)
{
    if (typed == QLatin1String("SqFtEdit") || typed == QLatin1String("SqMetersEdit")) {
        if (typed == QLatin1String("SqFtEdit"))
            s.set("SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
        else
            s.set("SqFtEdit", s["SqMetersEdit"] / SquareMetersPerSquareFoot);
        quantityStep(s, c, PaintTyped::Area);
        thicknessStep(s, c, PaintTyped::Area);
        dryFromMils(s);
    } else if (typed == QLatin1String("MilsEdit")) {
        quantityStep(s, c, PaintTyped::Thickness);
        areaStep(s, c, PaintTyped::Thickness);
        s.set("mmEdit", s["MilsEdit"] * MillimetersPerMil);
        dryFromMils(s);
    } else if (typed == QLatin1String("mmEdit")) {
        s.set("MilsEdit", s["mmEdit"] / MillimetersPerMil);
        quantityStep(s, c, PaintTyped::Thickness);
        areaStep(s, c, PaintTyped::Thickness);
        dryFromMillimeters(s);
    } else if (typed == QLatin1String("GallonsEdit") || typed == QLatin1String("GallonsUKEdit")
               || typed == QLatin1String("LitersEdit")) {
        if (typed == QLatin1String("GallonsEdit")) {
            s.set("GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
            s.set("LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
        } else if (typed == QLatin1String("GallonsUKEdit")) {
            s.set("GallonsEdit", s["GallonsUKEdit"] / UKGallonsPerUSGallon);
            s.set("LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
        } else {
            s.set("GallonsEdit", s["LitersEdit"] / LitersPerUSGallon);
            s.set("GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
        }
        thicknessStep(s, c, PaintTyped::Quantity);
        areaStep(s, c, PaintTyped::Quantity);
        dryFromMillimeters(s);
    } else if (typed == QLatin1String("DryFilmMilsEdit") || typed == QLatin1String("DryFilmMMEdit")) {
        if (typed == QLatin1String("DryFilmMilsEdit"))
            s.set("DryFilmMMEdit", s["DryFilmMilsEdit"] * MillimetersPerMil);
        else
            s.set("DryFilmMilsEdit", s["DryFilmMMEdit"] / MillimetersPerMil);
        wetFromDry(s, s["DryFilmMilsEdit"]);
        areaStep(s, c, PaintTyped::Thickness);
        thicknessStep(s, c, PaintTyped::Thickness);
        quantityStep(s, c, PaintTyped::Thickness);
    } else if (typed == QLatin1String("VolumeSolidsEdit")) {
        const bool zero = s["VolumeSolidsEdit"] == 0;
        if (zero)
            s.set("VolumeSolidsEdit", 100);
        // The dry film is held when the area or the quantity is computed, and
        // follows the wet film when the thickness is.
        if (c.area && s["MilsEdit"] != 0 && s["GallonsEdit"] != 0) {
            wetFromDry(s, s["DryFilmMilsEdit"]);
            s.set("SqFtEdit", perCoverage(s["GallonsEdit"], s["MilsEdit"]));
            s.set("SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
        }
        if (c.thickness && s["GallonsEdit"] != 0 && s["SqFtEdit"] != 0) {
            s.set("MilsEdit", perCoverage(s["GallonsEdit"], s["SqFtEdit"]));
            s.set("mmEdit", s["MilsEdit"] * MillimetersPerMil);
            s.set("DryFilmMilsEdit", s["MilsEdit"] * s["VolumeSolidsEdit"] / 100);
            s.set("DryFilmMMEdit", s["DryFilmMilsEdit"] * MillimetersPerMil);
        }
        if (c.quantity && s["SqFtEdit"] != 0 && s["MilsEdit"] != 0) {
            wetFromDry(s, s["DryFilmMilsEdit"]);
            quantityStep(s, c, PaintTyped::Solids);
        }
        return zero;
    }
    return false;
}

Report paintReport(const FieldTexts &t)
{
    using construction::generalText;
    const QStringList data = {
        QStringLiteral(" Square feet: ") + generalText(t["SqFtEdit"]),
        QStringLiteral(" Wet film thickness, mils.: ") + generalText(t["MilsEdit"]),
        QStringLiteral(" Gallons (US) required: ") + generalText(t["GallonsEdit"]),
        QStringLiteral(" Gallons (UK) required: ") + generalText(t["GallonsUKEdit"]),
        QStringLiteral(" Square meters: ") + generalText(t["SqMetersEdit"]),
        QStringLiteral(" Wet film thickness, mm.: ") + generalText(t["mmEdit"]),
        QStringLiteral(" Liters required: ") + generalText(t["LitersEdit"]),
        QStringLiteral(" Percent volume solids: ") + generalText(t["VolumeSolidsEdit"]),
        QStringLiteral(" Dry film thickness, mils.: ") + generalText(t["DryFilmMilsEdit"]),
        QStringLiteral(" Dry film thickness, mm.: ") + generalText(t["DryFilmMMEdit"]),
    };
    const QStringList titled = QStringList{QStringLiteral("PAINT CALCULATION"), QStringLiteral(" ")} + data;
    return Report{.clipboard = QStringList{QStringLiteral(" PAINT CALCULATION")} + data,
                  .file = titled,
                  .printer = titled,
                  .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar
