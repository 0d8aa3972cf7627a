#include "calculators/roads/traffic_marking.h"

#include "platform/number_format.h"

#include <algorithm>
#include <cmath>

namespace velmar::roads {

namespace {

bool oneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}

// A field that holds 0, and one that holds anything else or nothing: a step
// that needs a figure other than 0 runs for an empty field too, so the figures
// that need it are emptied.
bool isZero(Number n)
{
    return n && *n == 0;
}
bool notZero(Number n)
{
    return !isZero(n);
}

// a / b; a divisor of 0 counts as 0 (the figure computed from it shows 0).
Number quotient(Number a, Number b)
{
    if (isZero(b))
        return a ? Number(0) : Number();
    return a / b;
}

} // namespace

bool trafficComputedAlone(const char *name)
{
    return QLatin1String(name) == QLatin1String("PCostperFt") || QLatin1String(name) == QLatin1String("PCostperMeter")
           || QLatin1String(name) == QLatin1String("PCTC");
}

ProjectCaptions projectCaptions(ProjectMaterial material)
{
    if (material == ProjectMaterial::Thermoplastic)
        return {"Thermo cost per lb.", "lb. per mile + bead cost per lb.", "lb. per lb.", "Thermo cost per kg",
                "kg per km + bead cost per kg", "kg per kg", "Thermoplastic", 55, 445};
    return {"Paint cost per gal.", "gal. per mile + bead cost per lb.", "lb. per gal.", "Paint cost per liter",
            "liters per km + bead cost per kg", "kg per L", "Paint", 82, 489};
}

void TrafficMarking::begin(Sheet &s)
{
    m_s = &s;
    m_written.clear();
}

Number TrafficMarking::at(const QString &name) const
{
    const auto it = m_written.constFind(name);
    if (it == m_written.cend())
        return (*m_s)[name];
    return *it ? Number(shownValue(**it, m_s->decimals(name))) : Number();
}

void TrafficMarking::put(const QString &name, Number value)
{
    m_written.insert(name, value);
    m_s->set(name, value);
}

void TrafficMarking::keyUp(Sheet &s, const QString &n)
{
    begin(s);
    // The width and thickness groups of the two material pages.
    const QString page = n.left(1), unit = n.mid(1);
    const int thickness = unit == QLatin1String("inT") ? 0 : unit == QLatin1String("mT") ? 1 : 2;
    if (oneOf(n, {"PinW", "PcmW", "TinW", "TcmW"})) {
        widthKeyed(page, unit == QLatin1String("inW"));
        (page == QLatin1String("P") ? m_paintWidth : m_thermoWidth) = true;
        page == QLatin1String("P") ? calcPaint() : calcThermo();
    } else if (oneOf(n, {"PinT", "PmT", "PmmT", "TinT", "TmT", "TmmT"})) {
        thicknessKeyed(page, thickness);
        (page == QLatin1String("P") ? m_paintThickness : m_thermoThickness) = true;
        page == QLatin1String("P") ? calcPaint() : calcThermo();
    } else if (oneOf(n, {"Pgalpermile", "Pftpergal", "PlmperL", "PLperKm", "PGalUKperKm", "PMeterperUKGal"}))
        paintCoverage(n);
    else if (oneOf(n, {"PCostperGal", "PCostperUKGal"})) {
        m_paintAnchor = Anchor::Gallon;
        paintCosts(Anchor::Gallon, n == QLatin1String("PCostperUKGal") ? CostKey::UKGallon : CostKey::USGallon);
    } else if (n == QLatin1String("PCostperLiter")) {
        m_paintAnchor = Anchor::Litre;
        paintCosts(Anchor::Litre, CostKey::Other);
    } else if (n == QLatin1String("PCostperFt")) {
        m_paintAnchor = Anchor::Foot;
        paintCosts(Anchor::Foot, CostKey::Other);
    } else if (n == QLatin1String("PCostperMeter")) {
        m_paintAnchor = Anchor::Metre;
        paintCosts(Anchor::Metre, CostKey::Other);
    } else if (oneOf(n, {"PBLbperUSGal", "PBLbperUKGal", "PBKgperL", "PBCostperLb", "PBCostperKg"}))
        paintBeads(n);
    else if (oneOf(n, {"Tlbpermile", "Tftperlb", "TKgperKm", "TLMperKg"}))
        thermoCoverage(n);
    else if (oneOf(n, {"TCostperLb", "TCostperKg", "TCostperFt", "TCostperMeter"})) {
        m_thermoAnchor = n == QLatin1String("TCostperLb")   ? Anchor::Pound
                         : n == QLatin1String("TCostperKg") ? Anchor::Kilogram
                         : n == QLatin1String("TCostperFt") ? Anchor::Foot
                                                            : Anchor::Metre;
        thermoCosts(m_thermoAnchor);
    } else if (oneOf(n, {"TBLbperLb", "TBKgperKg", "TBCostperLb", "TBCostperKg"}))
        thermoBeads(n);
    else if (n.startsWith(QLatin1String("PCTL")) || n.startsWith(QLatin1String("PCLSk")))
        projectLength(n);
    else if (oneOf(n, {"PCCostperGal", "PCGalperMi", "PCBCperLb", "PCBLbperGal"}))
        calcTotalCost();   // the total follows the price and rates it is made of
}

// ---- Paint page -------------------------------------------------------------------------

// The width and thickness groups of both material pages (prefix "P" or "T"):
// the other fields of the group from the one keyed.
void TrafficMarking::widthKeyed(const QString &page, bool inches)
{
    const QString in = page + QStringLiteral("inW"), cm = page + QStringLiteral("cmW");
    if (inches)
        put(cm, at(in) * 2.54L);
    else
        put(in, at(cm) / 2.54L);
}

void TrafficMarking::thicknessKeyed(const QString &page, int which)
{
    const QString in = page + QStringLiteral("inT"), mil = page + QStringLiteral("mT"), mm = page + QStringLiteral("mmT");
    switch (which) {
    case 0:
        put(mil, at(in) * 1000);
        put(mm, at(in) * 25.4L);
        break;
    case 1:
        put(in, at(mil) / 1000);
        put(mm, at(in) * 25.4L);
        break;
    default:
        put(in, at(mm) / 25.4L);
        put(mil, at(mm) / 25.4L * 1000);
        break;
    }
}

void TrafficMarking::paintCoverage(const QString &keyed)
{
    // F feet per US gallon, G US gallons per mile, U UK gallons per km,
    // M metres per UK gallon, L litres per km, R metres per litre.
    auto fromG = [this] {   // F and M from G
        if (notZero(v("Pgalpermile"))) {
            set("Pftpergal", 5280 / v("Pgalpermile"));
            set("PMeterperUKGal", v("Pftpergal") / UKGallonsPerUSGallon * 0.3048L);
        } else {
            set("Pftpergal", 0);
            set("PMeterperUKGal", 0);
        }
    };
    auto litres = [this] { set("PLperKm", v("Pgalpermile") * LitresPerKmPerGallonPerMile); };
    auto metresPerLitre = [this] { set("PlmperL", quotient(1000, v("PLperKm"))); };
    auto ukFromG = [this] { set("PGalUKperKm", v("Pgalpermile") * UKGallonsPerUSGallon / KilometresPerMile); };

    if (keyed == QLatin1String("Pftpergal")) {
        if (notZero(v("Pftpergal"))) {
            set("Pgalpermile", 5280 / v("Pftpergal"));
            ukFromG();
            set("PMeterperUKGal", v("Pftpergal") / UKGallonsPerUSGallon * 0.3048L);
        } else {
            set("Pgalpermile", 0);
            set("PGalUKperKm", 0);
            set("PMeterperUKGal", 0);
        }
        litres();
        metresPerLitre();
    } else if (keyed == QLatin1String("Pgalpermile")) {
        fromG();
        litres();
        ukFromG();
        metresPerLitre();
    } else if (keyed == QLatin1String("PGalUKperKm")) {
        set("Pgalpermile", v("PGalUKperKm") / UKGallonsPerUSGallon * KilometresPerMile);
        fromG();
        litres();
        metresPerLitre();
    } else if (keyed == QLatin1String("PMeterperUKGal")) {
        if (notZero(v("PMeterperUKGal"))) {
            set("PGalUKperKm", 1000 / v("PMeterperUKGal"));
            set("Pgalpermile", v("PGalUKperKm") / UKGallonsPerUSGallon * KilometresPerMile);
            set("Pftpergal", quotient(5280, v("Pgalpermile")));
        } else {
            set("Pgalpermile", 0);
            set("PGalUKperKm", 0);
            set("Pftpergal", 0);
        }
        litres();
        metresPerLitre();
    } else if (keyed == QLatin1String("PLperKm")) {
        set("Pgalpermile", v("PLperKm") / LitresPerKmPerGallonPerMile);
        ukFromG();
        fromG();
        metresPerLitre();
    } else {   // PlmperL
        set("PLperKm", quotient(1000, v("PlmperL")));
        set("Pgalpermile", v("PLperKm") / LitresPerKmPerGallonPerMile);
        ukFromG();
        fromG();
    }
    m_paintCoverage = true;
    calcPaint();
}

void TrafficMarking::calcPaint()
{
    const Number W = v("PinW"), T = v("PmT"), C = v("Pftpergal");
    if (notZero(W) && m_paintWidth && notZero(T) && m_paintThickness) {
        set("Pftpergal", quotient(GallonCubicFeet, (W / 12) * (T / 12000)));
        set("PMeterperUKGal", v("Pftpergal") / UKGallonsPerUSGallon * 0.3048L);
        set("Pgalpermile", quotient(5280, v("Pftpergal")));
        set("PGalUKperKm", quotient(1000, v("PMeterperUKGal")));
        set("PLperKm", v("Pgalpermile") * LitresPerUSGallon / KilometresPerMile);
        set("PlmperL", quotient(1000, v("PLperKm")));
    } else if (notZero(W) && m_paintWidth && notZero(C) && m_paintCoverage) {
        set("PmT", quotient(1604.1666L, (W / 12) * C));
        set("PinT", v("PmT") / 1000);
        set("PmmT", v("PinT") * 25.4L);
    } else if (notZero(T) && m_paintThickness && notZero(C) && m_paintCoverage) {
        set("PinW", quotient(1.6041666L, (T / 12000) * C));
        set("PcmW", v("PinW") * 2.54L);
    } else {
        return;
    }
    // PDoCost: the costs again from the anchored field.
    if (m_paintAnchor != Anchor::None)
        paintCosts(m_paintAnchor, CostKey::None);
}

void TrafficMarking::paintCosts(Anchor anchor, CostKey keyed)
{
    const Number F = v("Pftpergal"), R = v("PlmperL");
    // The bead cost per US gallon and per litre of paint.
    auto beadsPerGallon = [this] { return v("PBCostperLb") * v("PBLbperUSGal"); };
    auto beadsPerLitre = [this] { return v("PBCostperKg") * v("PBKgperL"); };
    switch (anchor) {
    case Anchor::Gallon:
        // A keyed price converts into the other gallon; the recomputation
        // after a change of coverage or beads leaves the two as they are.
        if (keyed == CostKey::UKGallon)
            set("PCostperGal", v("PCostperUKGal") * UKGallonsPerUSGallon);
        else if (keyed == CostKey::USGallon)
            set("PCostperUKGal", v("PCostperGal") / UKGallonsPerUSGallon);
        set("PCostperFt", quotient(v("PCostperGal") + beadsPerGallon(), F));
        set("PCostperLiter", v("PCostperGal") / LitresPerUSGallon);
        set("PCostperMeter", quotient(v("PCostperLiter") + beadsPerLitre(), R));
        break;
    case Anchor::Litre:
        set("PCostperMeter", quotient(v("PCostperLiter") + beadsPerLitre(), R));
        set("PCostperFt", v("PCostperMeter") / FeetPerMetre);
        set("PCostperGal", v("PCostperLiter") * LitresPerUSGallon);
        set("PCostperUKGal", v("PCostperGal") / UKGallonsPerUSGallon);
        break;
    case Anchor::Foot:
        set("PCostperGal", isZero(F) ? Number(0) : v("PCostperFt") * F - beadsPerGallon());
        set("PCostperUKGal", v("PCostperGal") / UKGallonsPerUSGallon);
        set("PCostperLiter", v("PCostperGal") / LitresPerUSGallon);
        set("PCostperMeter", v("PCostperFt") * FeetPerMetre);
        break;
    case Anchor::Metre:
        set("PCostperLiter", isZero(R) ? Number(0) : v("PCostperMeter") * R - beadsPerLitre());
        set("PCostperGal", v("PCostperLiter") * LitresPerUSGallon);
        set("PCostperUKGal", v("PCostperGal") / UKGallonsPerUSGallon);
        set("PCostperFt", v("PCostperMeter") / FeetPerMetre);
        break;
    default:
        break;
    }
}

void TrafficMarking::paintBeads(const QString &n)
{
    if (n == QLatin1String("PBLbperUSGal")) {
        set("PBLbperUKGal", v("PBLbperUSGal") / UKGallonsPerUSGallon);
        set("PBKgperL", v("PBLbperUSGal") * KilogramsPerPound / LitresPerUSGallon);
    } else if (n == QLatin1String("PBLbperUKGal")) {
        set("PBLbperUSGal", v("PBLbperUKGal") * UKGallonsPerUSGallon);
        set("PBKgperL", v("PBLbperUKGal") * KilogramsPerPound / LitresPerUKGallon);
    } else if (n == QLatin1String("PBKgperL")) {
        set("PBLbperUSGal", v("PBKgperL") * PoundsPerKilogram / USGallonsPerLitre);
        set("PBLbperUKGal", v("PBKgperL") * PoundsPerKilogram / UKGallonsPerLitre);
    } else if (n == QLatin1String("PBCostperLb")) {
        set("PBCostperKg", v("PBCostperLb") / KilogramsPerPound);
    } else {
        set("PBCostperLb", v("PBCostperKg") * KilogramsPerPound);
    }
    if (m_paintAnchor != Anchor::None)
        paintCosts(m_paintAnchor, CostKey::None);
}

// ---- Thermoplastic page -----------------------------------------------------------------

void TrafficMarking::thermoCoverage(const QString &n)
{
    // P pounds per mile, L feet per pound, K kilograms per km, N metres per kg.
    if (n == QLatin1String("Tftperlb")) {
        set("Tlbpermile", quotient(5280, v("Tftperlb")));
        set("TKgperKm", v("Tlbpermile") * KgPerKmPerPoundPerMile);
        set("TLMperKg", quotient(1000, v("TKgperKm")));
    } else if (n == QLatin1String("Tlbpermile")) {
        set("Tftperlb", quotient(5280, v("Tlbpermile")));
        set("TKgperKm", v("Tlbpermile") * KgPerKmPerPoundPerMile);
        set("TLMperKg", quotient(1000, v("TKgperKm")));
    } else if (n == QLatin1String("TKgperKm")) {
        set("Tlbpermile", v("TKgperKm") / KgPerKmPerPoundPerMile);
        set("Tftperlb", quotient(5280, v("Tlbpermile")));
        set("TLMperKg", quotient(1000, v("TKgperKm")));
    } else {
        set("TKgperKm", quotient(1000, v("TLMperKg")));
        set("Tlbpermile", v("TKgperKm") / KgPerKmPerPoundPerMile);
        set("Tftperlb", quotient(5280, v("Tlbpermile")));
    }
    m_thermoCoverage = true;
    calcThermo();
}

void TrafficMarking::gravityChanged(Sheet &s)
{
    begin(s);
    calcThermo();
}

void TrafficMarking::calcThermo()
{
    const Number W = v("TinW"), T = v("TmT"), S = v("ThermoSpin");
    if (notZero(W) && m_thermoWidth && notZero(T) && m_thermoThickness) {
        set("Tlbpermile", T / 1000 * W * S * PoundsPerMileInchSquare);
        set("Tftperlb", quotient(5280, v("Tlbpermile")));
        set("TKgperKm", v("Tlbpermile") * KgPerKmPerPoundPerMile);
        set("TLMperKg", quotient(1000, v("TKgperKm")));
    } else if (notZero(W) && m_thermoWidth && notZero(v("Tftperlb")) && m_thermoCoverage) {
        set("TmT", quotient(v("Tlbpermile"), S * W * PoundsPerMileInchSquare) * 1000);
        set("TinT", v("TmT") / 1000);
        set("TmmT", v("TinT") * 25.4L);
    } else if (notZero(T) && m_thermoThickness && notZero(v("Tftperlb")) && m_thermoCoverage) {
        set("TinW", quotient(v("Tlbpermile"), T / 1000 * S * PoundsPerMileInchSquare));
        set("TcmW", v("TinW") * 2.54L);
    } else {
        return;
    }
    // TDoCost.
    if (m_thermoAnchor != Anchor::None)
        thermoCosts(m_thermoAnchor);
}

void TrafficMarking::thermoCosts(Anchor anchor)
{
    const Number L = v("Tftperlb"), N = v("TLMperKg");
    // The bead cost per pound and per kilogram of thermoplastic.
    auto beadsPerPound = [this] { return v("TBCostperLb") * v("TBLbperLb"); };
    auto beadsPerKilogram = [this] { return v("TBCostperKg") * v("TBKgperKg"); };
    switch (anchor) {
    case Anchor::Pound:
        set("TCostperKg", v("TCostperLb") / KilogramsPerPound);
        set("TCostperFt", quotient(v("TCostperLb") + beadsPerPound(), L));
        set("TCostperMeter", quotient(v("TCostperKg") + beadsPerKilogram(), N));
        break;
    case Anchor::Kilogram:
        set("TCostperLb", v("TCostperKg") * KilogramsPerPound);
        set("TCostperMeter", quotient(v("TCostperKg") + beadsPerKilogram(), N));
        set("TCostperFt", quotient(v("TCostperLb") + beadsPerPound(), L));
        break;
    case Anchor::Foot:
        set("TCostperLb", isZero(L) ? Number(0) : v("TCostperFt") * L - beadsPerPound());
        set("TCostperKg", v("TCostperLb") / KilogramsPerPound);
        set("TCostperMeter", v("TCostperFt") * FeetPerMetre);
        break;
    case Anchor::Metre:
        set("TCostperKg", isZero(N) ? Number(0) : v("TCostperMeter") * N - beadsPerKilogram());
        set("TCostperLb", v("TCostperKg") * KilogramsPerPound);
        set("TCostperFt", v("TCostperMeter") / FeetPerMetre);
        break;
    default:
        break;
    }
}

void TrafficMarking::thermoBeads(const QString &n)
{
    if (n == QLatin1String("TBLbperLb"))
        set("TBKgperKg", v("TBLbperLb"));
    else if (n == QLatin1String("TBKgperKg"))
        set("TBLbperLb", v("TBKgperKg"));
    else if (n == QLatin1String("TBCostperLb"))
        set("TBCostperKg", v("TBCostperLb") / KilogramsPerPound);
    else
        set("TBCostperLb", v("TBCostperKg") / PoundsPerKilogram);
    if (m_thermoAnchor != Anchor::None)
        thermoCosts(m_thermoAnchor);
}

// ---- Project page -----------------------------------------------------------------------

void TrafficMarking::projectLength(const QString &n)
{
    // Long lengths: feet, miles, metres, kilometres (solid "PCTLSoL", skip "PCTLSkL").
    if (n.startsWith(QLatin1String("PCTL"))) {
        const QString g = n.startsWith(QLatin1String("PCTLSoL")) ? QStringLiteral("PCTLSoL") : QStringLiteral("PCTLSkL");
        const QString ft = g + QStringLiteral("Ft"), mi = g + QStringLiteral("Mi"), m = g + QStringLiteral("M"),
                      km = g + QStringLiteral("Km");
        const Number x = at(n);
        if (n == ft) {
            put(mi, x / 5280);
            put(m, x * 0.3048L);
            put(km, x * 0.3048L / 1000);
        } else if (n == mi) {
            put(ft, x * 5280);
            put(m, x * 5280 * 0.3048L);
            put(km, x * 5280 * 0.3048L / 1000);
        } else if (n == m) {
            put(ft, x / 0.3048L);
            put(km, x / 1000);
            put(mi, x / 5280 / 0.3048L);
        } else {
            put(ft, x * 1000 / 0.3048L);
            put(m, x * 1000);
            put(mi, x / 5280 / 0.3048L * 1000);
        }
    } else {
        // Short lengths: feet, inches, metres, centimetres (gap "PCLSk", dash "PCLSkL").
        const QString g = n.startsWith(QLatin1String("PCLSkL")) ? QStringLiteral("PCLSkL") : QStringLiteral("PCLSk");
        const QString ft = g + QStringLiteral("Ft"), in = g + QStringLiteral("In"), m = g + QStringLiteral("M"),
                      cm = g + QStringLiteral("Cm");
        const Number x = at(n);
        if (n == ft) {
            put(in, x * 12);
            put(m, x * 0.3048L);
            put(cm, x * 0.3048L * 100);
        } else if (n == in) {
            put(ft, x / 12);
            put(m, x / 12 * 0.3048L);
            put(cm, x / 12 * 0.3048L * 100);
        } else if (n == m) {
            put(ft, x / 0.3048L);
            put(in, x / 0.3048L * 12);
            put(cm, x * 100);
        } else {
            put(ft, x / 100 / 0.3048L);
            put(in, x / 100 / 0.3048L * 12);
            put(m, x / 100);
        }
    }
    calcTotalCost();
}

void TrafficMarking::calcTotalCost()
{
    Number gap = v("PCLSkFt");
    if (isZero(gap))
        gap = 1e-8L;   // keeps the skip fraction defined when gap and dash are both 0
    const Number dash = v("PCLSkLFt");
    const Number miles = v("PCTLSkLMi") * quotient(dash, gap + dash) + v("PCTLSoLMi");
    const Number perMile = v("PCGalperMi") * (v("PCCostperGal") + v("PCBLbperGal") * v("PCBCperLb"));
    set("PCTC", miles * perMile);
}

void TrafficMarking::importFigures(const char *const sources[8])
{
    static const char *const targets[8] = {"PCCostperGal", "PCCostperL", "PCGalperMi", "PCLperKm",
                                           "PCBCperLb",    "PCBCperKg",  "PCBLbperGal", "PCBKgperL"};
    for (int i = 0; i < 8; ++i)
        set(targets[i], v(sources[i]));
    calcTotalCost();
}

void TrafficMarking::importClicked(Sheet &s, const QString &box)
{
    static const char *const paint[8] = {"PCostperGal", "PCostperLiter", "Pgalpermile", "PLperKm",
                                         "PBCostperLb", "PBCostperKg",   "PBLbperUSGal", "PBKgperL"};
    static const char *const thermo[8] = {"TCostperLb",  "TCostperKg",  "Tlbpermile", "TKgperKm",
                                          "TBCostperLb", "TBCostperKg", "TBLbperLb",  "TBKgperKg"};
    begin(s);
    const bool isPaint = box == QLatin1String("PaintCk");
    if (!s.isOn(box)) {
        clearProjectRates();
        return;
    }
    // At most one box is ticked.
    s.setOn(isPaint ? QStringLiteral("ThermoCK") : QStringLiteral("PaintCk"), false);
    m_material = isPaint ? ProjectMaterial::Paint : ProjectMaterial::Thermoplastic;
    importFigures(isPaint ? paint : thermo);
    showCaptions();
}

void TrafficMarking::showCaptions()
{
    const ProjectCaptions c = projectCaptions(m_material);
    const struct {
        const char *label, *text;
    } captions[] = {{"Label54", c.label54}, {"Label56", c.label56}, {"Label63", c.label63}, {"Label58", c.label58},
                    {"Label59", c.label59}, {"Label65", c.label65}, {"Label61", c.material}, {"Label66", c.material}};
    for (const auto &x : captions)
        m_s->setText(QString::fromLatin1(x.label), QString::fromLatin1(x.text));
}

void TrafficMarking::clearProjectRates()
{
    for (const char *name : {"PCCostperGal", "PCCostperL", "PCGalperMi", "PCLperKm", "PCBCperLb", "PCBCperKg",
                             "PCBLbperGal", "PCBKgperL"})
        set(name, 0);
    calcTotalCost();   // no total of the rates just cleared stays on screen
}

void TrafficMarking::clear()
{
    m_paintWidth = m_paintThickness = m_paintCoverage = false;
    m_thermoWidth = m_thermoThickness = m_thermoCoverage = false;
    m_paintAnchor = m_thermoAnchor = Anchor::None;
}

// ---- Report -----------------------------------------------------------------------------

Report trafficMarkingReport(const FieldTexts &t)
{
    const QString page = t["TrafficMarkingPC"];
    QStringList lines;
    auto add = [&](const char *label, const char *field) { lines << QString::fromUtf8(label) + t[field]; };
    auto widthAndThickness = [&](const char *inW, const char *cmW, const char *inT, const char *mT, const char *mmT) {
        lines << QStringLiteral(" *** Width ***");
        add(" Inches (in.): ", inW);
        add(" Centimeters (cm): ", cmW);
        lines << QStringLiteral(" *** Thickness ***");
        add(" Inches (in.): ", inT);
        add(" mils: ", mT);
        add(" millimeters (mm): ", mmT);
    };
    if (page == QLatin1String("Paint")) {
        lines << QStringLiteral(" TRAFFIC MARKING WITH PAINT");
        widthAndThickness("PinW", "PcmW", "PinT", "PmT", "PmmT");
        lines << QStringLiteral(" *** Coverage ***");
        add(" Gallons (US) per mile: ", "Pgalpermile");
        add(" Gallons (UK) per kilometer: ", "PGalUKperKm");
        add(" Lineal feet per US gallon: ", "Pftpergal");
        add(" Lineal meters per UK gallon: ", "PMeterperUKGal");
        add(" Liters per kilometer: ", "PLperKm");
        add(" Lineal meters per liter: ", "PlmperL");
        lines << QStringLiteral(" *** Bead Usage ***");
        add(" Lb. per US Gal.: ", "PBLbperUSGal");
        add(" Lb. per UK Gal.: ", "PBLbperUKGal");
        add(" Kg. per Liter: ", "PBKgperL");
        lines << QStringLiteral(" *** Cost ***");
        add(" Cost per US Gallon: ", "PCostperGal");
        add(" Cost per UK Gallon: ", "PCostperUKGal");
        add(" Bead Cost per Pound: ", "PBCostperLb");
        add(" Bead Cost per Kilogram: ", "PBCostperKg");
        add(" Cost per Foot: ", "PCostperFt");
        add(" Cost per Liter: ", "PCostperLiter");
        add(" Cost per Meter: ", "PCostperMeter");
    } else if (page == QLatin1String("Thermo")) {
        lines << QStringLiteral(" TRAFFIC MARKING WITH THERMOPLASTIC");
        widthAndThickness("TinW", "TcmW", "TinT", "TmT", "TmmT");
        lines << QStringLiteral(" *** Coverage ***");
        add(" Pounds per mile: ", "Tlbpermile");
        add(" Lineal feet per pound: ", "Tftperlb");
        add(" Kilograms per kilometer: ", "TKgperKm");
        add(" Lineal meters per kilogram: ", "TLMperKg");
        lines << QStringLiteral(" *** Bead Usage ***");
        add(" Lb. per Lb.: ", "TBLbperLb");
        add(" Kg per Kg: ", "TBKgperKg");
        lines << QStringLiteral(" *** Cost ***");
        add(" Cost per Pound: ", "TCostperLb");
        add(" Cost per Kilogram: ", "TCostperKg");
        add(" Bead Cost per Pound: ", "TBCostperLb");
        add(" Bead Cost per Kilogram: ", "TBCostperKg");
        add(" Cost per Foot: ", "TCostperFt");
        add(" Cost per Meter: ", "TCostperMeter");
    } else {
        const QString c = t["Label61"];
        lines << QStringLiteral(" ") + c + QStringLiteral("SRIPING PROJECT COST");
        auto longLengths = [&](const char *heading, const char *ft, const char *mi, const char *m, const char *km) {
            lines << QString::fromLatin1(heading);
            add(" Feet, ft.: ", ft);
            add(" Miles, mi.: ", mi);
            add(" Meters, m: ", m);
            add(" Kilometers, km: ", km);
        };
        longLengths(" *** Total Length of Solid Line ***", "PCTLSoLFt", "PCTLSoLMi", "PCTLSoLM", "PCTLSoLKm");
        longLengths(" *** Total Length of Skip Line ***", "PCTLSkLFt", "PCTLSkLMi", "PCTLSkLM", "PCTLSkLKm");
        lines << QStringLiteral(" *** Skip Geometry ***");
        lines << QStringLiteral("   --- Length of Line ---");
        add("   Feet, ft.: ", "PCLSkLFt");
        add("   Inches, in.: ", "PCLSkLIn");
        add("   Meters, m: ", "PCLSkLM");
        add("   Centimeters, cm: ", "PCLSkLCm");
        lines << QStringLiteral("   --- Length of Skip ---");
        add("   Feet, ft.: ", "PCLSkFt");
        add("   Inches, in.: ", "PCLSkIn");
        add("   fMeters, m: ", "PCLSkM");
        add("   Centimeters, cm: ", "PCLSkCm");
        lines << QStringLiteral(" *** Cost of Project ***");
        if (c == QLatin1String("Paint")) {
            add(" Paint cost per gallon: ", "PCCostperGal");
            add(" Paint gallons per mile ", "PCGalperMi");
            add(" Bead cost per pound ", "PCBCperLb");
            add(" Pounds of beads used per gallon ", "PCBLbperGal");
            add(" Paint cost per liter: ", "PCCostperL");
            add(" Paint liters per kilometer: ", "PCLperKm");
            add(" Bead cost per kilogram: ", "PCBCperKg");
            add(" Kilograms of beads used per liter: ", "PCBKgperL");
        } else if (c == QLatin1String("Thermoplastic")) {
            add(" Thermoplastic cost per pound: ", "PCCostperGal");
            add(" Thermoplastic pounds per mile ", "PCGalperMi");
            add(" Bead cost per pound ", "PCBCperLb");
            add(" Pounds of beads used per pound of thermoplastic ", "PCBLbperGal");
            add(" Thermoplastic cost per kilogram: ", "PCCostperL");
            add(" Thermoplastic kilograms per kilogram: ", "PCLperKm");
            add(" Bead cost per kilogram: ", "PCBCperKg");
            add(" Kilograms of beads used per kilogram of thermoplasic: ", "PCBKgperL");
        }
        lines << QStringLiteral(" ");
        lines << QStringLiteral(" Total Cost for ") + c + QStringLiteral(" Project: ") + t["PCTC"];
    }
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::roads
