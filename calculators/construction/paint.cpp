#include "calculators/construction/paint.h"

#include <cmath>
#include <limits>

namespace velmar {

using construction::Sheet;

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
// values of the moment, so it sees what the steps before it wrote.
void quantityStep(Sheet &s, const PaintChecks &c)
{
    if (c.quantity && s["SqFtEdit"] != 0 && s["MilsEdit"] != 0) {
        s.set("GallonsEdit", s["SqFtEdit"] * s["MilsEdit"] * CoverageFactor);
        s.set("GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
        s.set("LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
    }
}

void thicknessStep(Sheet &s, const PaintChecks &c)
{
    if (c.thickness && s["SqFtEdit"] != 0 && s["GallonsEdit"] != 0) {
        s.set("MilsEdit", perCoverage(s["GallonsEdit"], s["SqFtEdit"]));
        s.set("mmEdit", s["MilsEdit"] * MillimetersPerMil);
    }
}

void areaStep(Sheet &s, const PaintChecks &c)
{
    if (c.area && s["MilsEdit"] != 0 && s["GallonsEdit"] != 0) {
        s.set("SqFtEdit", perCoverage(s["GallonsEdit"], s["MilsEdit"]));
        s.set("SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
    }
}

// Dry film from the wet film in mils, and from the wet film in millimetres.
void dryFromMils(Sheet &s)
{
    const long double solids = s["VolumeSolidsEdit"];
    s.set("DryFilmMilsEdit", s["MilsEdit"] * solids / 100);
    s.set("DryFilmMMEdit", s["MilsEdit"] * MillimetersPerMil * solids / 100);
}

void dryFromMillimeters(Sheet &s)
{
    const long double solids = s["VolumeSolidsEdit"];
    s.set("DryFilmMMEdit", s["mmEdit"] * solids / 100);
    s.set("DryFilmMilsEdit", s["mmEdit"] / MillimetersPerMil * solids / 100);
}

// Wet film from a dry film in mils; undefined at 0 % solids.
void wetFromDry(Sheet &s, long double dryMils)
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

Sheet paintSheet()
{
    Sheet s{{"SqFtEdit", 1},        {"SqMetersEdit", 3},    {"MilsEdit", 3},
            {"mmEdit", 3},          {"GallonsEdit", 2},     {"GallonsUKEdit", 2},
            {"LitersEdit", 1},      {"VolumeSolidsEdit", 1}, {"DryFilmMilsEdit", 3},
            {"DryFilmMMEdit", 3}};
    s.setTyped(QStringLiteral("VolumeSolidsEdit"), 100);
    return s;
}

void clearPaint(Sheet &s)
{
    s.setAll(0);
    s.set("VolumeSolidsEdit", 100);
}

bool paintKeyUp(Sheet &s, const QString &typed, PaintChecks c)
{
    if (typed == QLatin1String("SqFtEdit") || typed == QLatin1String("SqMetersEdit")) {
        if (typed == QLatin1String("SqFtEdit"))
            s.set("SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
        else
            s.set("SqFtEdit", s["SqMetersEdit"] / SquareMetersPerSquareFoot);
        quantityStep(s, c);
        thicknessStep(s, c);
        dryFromMils(s);
    } else if (typed == QLatin1String("MilsEdit")) {
        quantityStep(s, c);
        areaStep(s, c);
        s.set("mmEdit", s["MilsEdit"] * MillimetersPerMil);
        dryFromMils(s);
    } else if (typed == QLatin1String("mmEdit")) {
        s.set("MilsEdit", s["mmEdit"] / MillimetersPerMil);
        quantityStep(s, c);
        areaStep(s, c);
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
        thicknessStep(s, c);
        areaStep(s, c);
        dryFromMillimeters(s);
    } else if (typed == QLatin1String("DryFilmMilsEdit") || typed == QLatin1String("DryFilmMMEdit")) {
        if (typed == QLatin1String("DryFilmMilsEdit"))
            s.set("DryFilmMMEdit", s["DryFilmMilsEdit"] * MillimetersPerMil);
        else
            s.set("DryFilmMilsEdit", s["DryFilmMMEdit"] / MillimetersPerMil);
        wetFromDry(s, s["DryFilmMilsEdit"]);
        areaStep(s, c);
        thicknessStep(s, c);
        quantityStep(s, c);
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
            quantityStep(s, c);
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
