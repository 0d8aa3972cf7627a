#include "calculators/construction/paint.h"

#include "calculators/construction/construction_numbers.h"

namespace velmar::construction {

namespace {

// Gallons per square foot and mil: A x W x F gallons.
constexpr long double CoverageFactor = FeetPerMil * USGallonsPerCubicFoot;

// Which box of each group is ticked (the first box of a group counts).
struct PaintChecks {
    bool area = false;        // SqFtBut
    bool thickness = false;   // MilsBut
    bool quantity = false;    // GallonsBut
};

PaintChecks checksOf(const Sheet &s)
{
    return {.area = s.isOn("SqFtBut"), .thickness = s.isOn("MilsBut"),
            .quantity = s.isOn("GallonsBut")};
}

bool nonZero(Number n)
{
    return n && *n != 0;
}

// Writes a figure; a figure that cannot be had empties a field the window
// computed, but never one the user typed.
void put(Sheet &s, const char *name, Number value)
{
    if (!value && s.isTyped(QString::fromLatin1(name)))
        return;
    s.set(name, value);
}

// The three steps the handlers share, each testing its conditions with the
// values of the moment, so it sees what the steps before it wrote. A step runs
// when both of its inputs hold a number other than 0; and when the key has
// just set one of them to 0 or emptied it, so no figure of earlier inputs
// stays on show (0 sq ft need no paint; a film over 0 sq ft has no thickness).
enum class PaintTyped { Area, Thickness, Quantity, Solids };

bool stepRuns(Number a, PaintTyped aKind, Number b, PaintTyped bKind, PaintTyped typed)
{
    return (nonZero(a) && nonZero(b)) || (typed == aKind && !nonZero(a)) || (typed == bKind && !nonZero(b));
}

void quantityStep(Sheet &s, const PaintChecks &c, PaintTyped typed)
{
    const Number area = s["SqFtEdit"], wet = s["MilsEdit"];
    if (!c.quantity || !stepRuns(area, PaintTyped::Area, wet, PaintTyped::Thickness, typed))
        return;
    put(s, "GallonsEdit", area * wet * CoverageFactor);
    put(s, "GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
    put(s, "LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
}

void thicknessStep(Sheet &s, const PaintChecks &c, PaintTyped typed)
{
    const Number area = s["SqFtEdit"], gallons = s["GallonsEdit"];
    if (!c.thickness || !stepRuns(area, PaintTyped::Area, gallons, PaintTyped::Quantity, typed))
        return;
    put(s, "MilsEdit", gallons / (area * CoverageFactor));
    put(s, "mmEdit", s["MilsEdit"] * MillimetersPerMil);
}

void areaStep(Sheet &s, const PaintChecks &c, PaintTyped typed)
{
    const Number wet = s["MilsEdit"], gallons = s["GallonsEdit"];
    if (!c.area || !stepRuns(wet, PaintTyped::Thickness, gallons, PaintTyped::Quantity, typed))
        return;
    put(s, "SqFtEdit", gallons / (wet * CoverageFactor));
    put(s, "SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
}

// Dry film from the wet film in mils, and from the wet film in millimetres.
void dryFromMils(Sheet &s)
{
    const Number solids = s["VolumeSolidsEdit"];
    put(s, "DryFilmMilsEdit", s["MilsEdit"] * solids / 100);
    put(s, "DryFilmMMEdit", s["MilsEdit"] * MillimetersPerMil * solids / 100);
}

void dryFromMillimeters(Sheet &s)
{
    const Number solids = s["VolumeSolidsEdit"];
    put(s, "DryFilmMMEdit", s["mmEdit"] * solids / 100);
    put(s, "DryFilmMilsEdit", s["mmEdit"] / MillimetersPerMil * solids / 100);
}

// Wet film from a dry film in mils.
void wetFromDry(Sheet &s, Number dryMils)
{
    const Number wet = dryMils * 100 / s["VolumeSolidsEdit"];
    put(s, "MilsEdit", wet);
    put(s, "mmEdit", wet * MillimetersPerMil);
}

void solidsKeyUp(Sheet &s, const PaintChecks &c)
{
    // No solids to work with: nothing follows until the field holds them again.
    if (!s["VolumeSolidsEdit"])
        return;
    // The dry film is held when the area or the quantity is computed, and
    // follows the wet film when the thickness is.
    if (c.area && nonZero(s["MilsEdit"]) && nonZero(s["GallonsEdit"])) {
        wetFromDry(s, s["DryFilmMilsEdit"]);
        put(s, "SqFtEdit", s["GallonsEdit"] / (s["MilsEdit"] * CoverageFactor));
        put(s, "SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
    }
    if (c.thickness && nonZero(s["GallonsEdit"]) && nonZero(s["SqFtEdit"])) {
        put(s, "MilsEdit", s["GallonsEdit"] / (s["SqFtEdit"] * CoverageFactor));
        put(s, "mmEdit", s["MilsEdit"] * MillimetersPerMil);
        put(s, "DryFilmMilsEdit", s["MilsEdit"] * s["VolumeSolidsEdit"] / 100);
        put(s, "DryFilmMMEdit", s["DryFilmMilsEdit"] * MillimetersPerMil);
    }
    if (c.quantity && nonZero(s["SqFtEdit"]) && nonZero(s["MilsEdit"])) {
        wetFromDry(s, s["DryFilmMilsEdit"]);
        quantityStep(s, c, PaintTyped::Solids);
    }
}

constexpr const char *GroupBoxes[3][3] = {
    {"SqFtBut", "SqMBut", nullptr},
    {"MilsBut", "MMBut", nullptr},
    {"GallonsBut", "LitersBut", "GallonsUKBut"},
};

} // namespace

long double paintGallons(long double squareFeet, long double mils)
{
    return squareFeet * mils * CoverageFactor;
}

long double coveragePerGallon(long double mils)
{
    return 1 / (mils * CoverageFactor);
}

PaintGroup paintGroupOf(const QString &checkBox)
{
    for (int g = 0; g < 3; ++g)
        for (const char *box : GroupBoxes[g])
            if (box && checkBox == QLatin1String(box))
                return PaintGroup(g);
    return PaintGroup::Quantity;
}

void choosePaintGroup(Sheet &s, PaintGroup group)
{
    for (int g = 0; g < 3; ++g) {
        const bool chosen = g == int(group);
        if (!chosen && !s.isOn(QString::fromLatin1(GroupBoxes[g][0])))
            continue;
        for (const char *box : GroupBoxes[g])
            if (box)
                s.setOn(QString::fromLatin1(box), chosen);
    }
}

void paintKeyUp(Sheet &s, const QString &typed)
{
    const PaintChecks c = checksOf(s);
    if (typed == QLatin1String("SqFtEdit") || typed == QLatin1String("SqMetersEdit")) {
        if (typed == QLatin1String("SqFtEdit"))
            put(s, "SqMetersEdit", s["SqFtEdit"] * SquareMetersPerSquareFoot);
        else
            put(s, "SqFtEdit", s["SqMetersEdit"] / SquareMetersPerSquareFoot);
        quantityStep(s, c, PaintTyped::Area);
        thicknessStep(s, c, PaintTyped::Area);
        dryFromMils(s);
    } else if (typed == QLatin1String("MilsEdit")) {
        quantityStep(s, c, PaintTyped::Thickness);
        areaStep(s, c, PaintTyped::Thickness);
        put(s, "mmEdit", s["MilsEdit"] * MillimetersPerMil);
        dryFromMils(s);
    } else if (typed == QLatin1String("mmEdit")) {
        put(s, "MilsEdit", s["mmEdit"] / MillimetersPerMil);
        quantityStep(s, c, PaintTyped::Thickness);
        areaStep(s, c, PaintTyped::Thickness);
        dryFromMillimeters(s);
    } else if (typed == QLatin1String("GallonsEdit") || typed == QLatin1String("GallonsUKEdit")
               || typed == QLatin1String("LitersEdit")) {
        if (typed == QLatin1String("GallonsEdit")) {
            put(s, "GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
            put(s, "LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
        } else if (typed == QLatin1String("GallonsUKEdit")) {
            put(s, "GallonsEdit", s["GallonsUKEdit"] / UKGallonsPerUSGallon);
            put(s, "LitersEdit", s["GallonsEdit"] * LitersPerUSGallon);
        } else {
            put(s, "GallonsEdit", s["LitersEdit"] / LitersPerUSGallon);
            put(s, "GallonsUKEdit", s["GallonsEdit"] * UKGallonsPerUSGallon);
        }
        thicknessStep(s, c, PaintTyped::Quantity);
        areaStep(s, c, PaintTyped::Quantity);
        dryFromMillimeters(s);
    } else if (typed == QLatin1String("DryFilmMilsEdit") || typed == QLatin1String("DryFilmMMEdit")) {
        if (typed == QLatin1String("DryFilmMilsEdit"))
            put(s, "DryFilmMMEdit", s["DryFilmMilsEdit"] * MillimetersPerMil);
        else
            put(s, "DryFilmMilsEdit", s["DryFilmMMEdit"] / MillimetersPerMil);
        wetFromDry(s, s["DryFilmMilsEdit"]);
        areaStep(s, c, PaintTyped::Thickness);
        thicknessStep(s, c, PaintTyped::Thickness);
        quantityStep(s, c, PaintTyped::Thickness);
    } else if (typed == QLatin1String("VolumeSolidsEdit")) {
        solidsKeyUp(s, c);
    }
}

Report paintReport(const FieldTexts &t)
{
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

} // namespace velmar::construction
