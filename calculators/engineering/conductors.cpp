#include "calculators/engineering/conductors.h"

#include <Qt>

#include <limits>

namespace velmar::engineering {

namespace {

constexpr ConductorMaterial materials[] = {
    {"Aluminum", 2.824L},
    {"Antimony", 41.7L},
    {"Bismuth", 120},
    {"Brass", 6.67L},
    {"Cadmium", 7.6L},
    {"Climax", 87},
    {"Cobalt", 9.8L},
    {"Constantan", 49},
    {"Copper (annealed)", 1.7241L},
    {"Copper (hard drawn)", 1.771L},
    {"Excello", 92},
    {"German silver (18.2% Ni)", 33},
    {"Gold", 2.44L},
    {"Iron (99.99%)", 10},
    {"Lead", 22},
    {"Magnesium", 4.6L},
    {"Manganin", 44},
    {"Mercury", 95.783L},
    {"Molybdenum (hard drawn)", 5.7L},
    {"Monel metal", 42},
    {"Nichrome", 100},
    {"Nickel", 7.8L},
    {"Palladium", 11},
    // Sea water's 0.25 is in ohm-metres (about 4 S/m), 10^8 times the unit of
    // this list: 0.25 in units of 1e-8 ohm-metre would conduct better than silver.
    {"Sea water", 25000000.0L},
    {"Silver", 1.59L},
    {"Steel (B.B.)", 11.9L},
    {"Steel (E.B.B.)", 10.4L},
    {"Steel (manganese)", 70},
    {"Steel (Siemens-Martin)", 18},
    {"Steel (stainless)", 9.09L},
    {"Tantalum", 15.5L},
    {"Tin", 11.5L},
    {"Tungsten (hard drawn)", 5.6L},
    {"Zinc", 5.8L},
};

constexpr WireGauge gauges[] = {
    {"0000", 211600, 0.1662L},     {"000", 167800, 0.1318L},      {"00", 133100, 0.1045L},
    {"0", 105500, 0.08289L},       {"1", 83690, 0.06573L},        {"2", 66370, 0.05213L},
    {"3", 52630, 0.04134L},        {"4", 41740, 0.03278L},        {"5", 33100, 0.026L},
    {"6", 26250, 0.02062L},        {"7", 20820, 0.01635L},        {"8", 16510, 0.01297L},
    {"9", 13090, 0.01028L},        {"10", 10380, 0.008155L},      {"11", 8234, 0.006467L},
    {"12", 6530, 0.005129L},       {"13", 5178, 0.004067L},       {"14", 4107, 0.003225L},
    {"15", 3257, 0.002558L},       {"16", 2583, 0.002028L},       {"17", 2048, 0.001609L},
    {"18", 1624, 0.001276L},       {"19", 1288, 0.001012L},       {"20", 1022, 0.0008023L},
    {"21", 810.1L, 0.0006363L},    {"22", 642.5L, 0.0005046L},    {"23", 509.5L, 0.0004001L},
    {"24", 404, 0.0003173L},       {"25", 320.4L, 0.0002517L},    {"26", 254.1L, 0.0001996L},
    {"27", 201.5L, 0.0001583L},    {"28", 159.8L, 0.0001255L},    {"29", 126.7L, 0.00009954L},
    {"30", 100.5L, 0.00007894L},   {"31", 79.7L, 0.0000626L},     {"32", 63.21L, 0.00004964L},
    {"33", 50.13L, 0.00003937L},   {"34", 39.75L, 0.00003122L},   {"35", 31.52L, 0.00002476L},
    {"36", 25, 0.00001963L},       {"37", 19.83L, 0.00001557L},   {"38", 15.72L, 0.00001235L},
    {"39", 12.47L, 0.000009793L},  {"40", 9.888L, 0.000007766L},  {"41", 7.842L, 0.000006159L},
    {"42", 6.219L, 0.000004884L},  {"43", 4.932L, 0.000003873L},  {"44", 3.911L, 0.000003072L},
    {"1 mil", 1, 0.000000785L},
};

constexpr long double ConductorNaN = std::numeric_limits<long double>::quiet_NaN();

} // namespace

std::span<const ConductorMaterial> conductorMaterials()
{
    return materials;
}

std::span<const WireGauge> wireGauges()
{
    return gauges;
}

Conductors::Conductors()
    : m_f{{"ResistivityEdit", 4}, {"CirMilEdit", 3}, {"SqInEdit", 9}, {"ResMeterEdit", 4},
          {"ResFeetEdit", 4},     {"ResInchEdit", 4}, {"ResEdit", 8}, {"ConEdit", 8}}
{
}

bool Conductors::keyRuns(int qtKey, long double fieldValue)
{
    if (fieldValue != 0)
        return true;
    return qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete;
}

void Conductors::pickMaterial(int index)
{
    if (index < 0 || index >= int(std::size(materials)))
        return;
    m_material = QString::fromLatin1(materials[index].name);
    m_f.set("ResistivityEdit", materials[index].resistivity);
    m_resistivity = true;
    Calculate();
}

void Conductors::pickGauge(int index)
{
    if (index < 0 || index >= int(std::size(gauges)))
        return;
    m_gauge = QString::fromLatin1(gauges[index].name);
    m_f.set("CirMilEdit", gauges[index].circularMils);
    m_f.set("SqInEdit", gauges[index].squareInches);
    m_area = true;
    Calculate();
}

void Conductors::ResistivityEditKeyUp(long double typed)
{
    m_f.setTyped("ResistivityEdit", typed);
    m_material = QStringLiteral("User Defined");
    m_resistivity = true;
    Calculate();
}

void Conductors::CirMilEditKeyUp(long double typed)
{
    m_f.setTyped("CirMilEdit", typed);
    m_gauge = QStringLiteral("none");
    m_f.set("SqInEdit", typed * SquareInchesPerCircularMil);
    m_area = true;
    Calculate();
}

void Conductors::SqInEditKeyUp(long double typed)
{
    m_f.setTyped("SqInEdit", typed);
    m_gauge = QStringLiteral("none");
    m_f.set("CirMilEdit", typed / SquareInchesPerCircularMil);
    m_area = true;
    Calculate();
}

void Conductors::ResMeterEditKeyUp(long double typed)
{
    m_f.setTyped("ResMeterEdit", typed);
    m_f.set("ResFeetEdit", typed * FeetPerMeter);
    m_f.set("ResInchEdit", typed * InchesPerMeter);
    m_length = true;
    Calculate();
}

void Conductors::ResFeetEditKeyUp(long double typed)
{
    m_f.setTyped("ResFeetEdit", typed);
    m_f.set("ResMeterEdit", typed / FeetPerMeter);
    m_f.set("ResInchEdit", typed * 12);
    m_length = true;
    Calculate();
}

void Conductors::ResInchEditKeyUp(long double typed)
{
    m_f.setTyped("ResInchEdit", typed);
    m_f.set("ResMeterEdit", typed / InchesPerMeter);
    m_f.set("ResFeetEdit", typed / 12);
    m_length = true;
    Calculate();
}

void Conductors::ResEditKeyUp(long double typed)
{
    m_f.setTyped("ResEdit", typed);
    m_f.set("ConEdit", typed != 0 ? 1 / typed : 0);
    m_resistance = true;
    Calculate();
}

void Conductors::ConEditKeyUp(long double typed)
{
    m_f.setTyped("ConEdit", typed);
    m_f.set("ResEdit", typed != 0 ? 1 / typed : 0);
    m_resistance = true;
    Calculate();
}

void Conductors::clear()
{
    m_material = m_gauge = QStringLiteral("None");
    m_f.setAll(0);
    m_resistivity = m_area = m_length = m_resistance = false;
}

// Each step runs Clear and reports false when one of its inputs shows 0 (or
// nothing), which ends the calculation.
bool Conductors::stepA()
{
    const long double rho = m_f["ResistivityEdit"], L = m_f["ResMeterEdit"], A = m_f["CirMilEdit"];
    if (!known(rho) || !known(L) || !known(A)) {
        clear();
        return false;
    }
    m_f.set("ResEdit", (rho * ResistivityUnit * L) / (A * SquareMetersPerCircularMil));
    // A resistance that rounds away to 0 at the field's decimals has no
    // conductance to show.
    const long double R = m_f["ResEdit"];
    m_f.set("ConEdit", R != 0 ? 1 / R : ConductorNaN);
    return true;
}

bool Conductors::stepB()
{
    const long double R = m_f["ResEdit"], A = m_f["CirMilEdit"], rho = m_f["ResistivityEdit"];
    if (!known(R) || !known(A) || !known(rho)) {
        clear();
        return false;
    }
    m_f.set("ResMeterEdit", (A * SquareMetersPerCircularMil * R) / (rho * ResistivityUnit));
    m_f.set("ResFeetEdit", m_f["ResMeterEdit"] * FeetPerMeter);
    m_f.set("ResInchEdit", m_f["ResMeterEdit"] * InchesPerMeter);
    return true;
}

bool Conductors::stepC()
{
    const long double L = m_f["ResMeterEdit"], rho = m_f["ResistivityEdit"], R = m_f["ResEdit"];
    if (!known(L) || !known(rho) || !known(R)) {
        clear();
        return false;
    }
    m_gauge = QStringLiteral("None");
    m_f.set("CirMilEdit", (rho * ResistivityUnit * L) / R / SquareMetersPerCircularMil);
    m_f.set("SqInEdit", m_f["CirMilEdit"] * SquareInchesPerCircularMil);
    return true;
}

bool Conductors::stepD()
{
    const long double R = m_f["ResEdit"], A = m_f["CirMilEdit"], L = m_f["ResMeterEdit"];
    if (!known(R) || !known(A) || !known(L)) {
        clear();
        return false;
    }
    m_material = QStringLiteral("None");
    m_f.set("ResistivityEdit", (A * SquareMetersPerCircularMil * R) / L / ResistivityUnit);
    return true;
}

void Conductors::Calculate()
{
    if (m_resistivity) {
        if (m_area && m_length && !stepA())
            return;
        if (m_area && m_resistance && !stepB())
            return;
        if (m_length && m_resistance && !stepC())
            return;
    }
    if (m_area && m_length && m_resistance)
        stepD();
}

Report conductorsReport(const FieldTexts &t)
{
    const QString materialText = t["ConductorDropDown"], gaugeText = t["GaugeCombo"];
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    Report r;
    r.clipboard = {" RESISTANCE/CONDUCTANCE",
                        " ------ Conductor Type ------",
                        materialText,
                        " Resistivity: " + n("ResistivityEdit") + "E-08 ohm-meter",
                        " ------ Cross Sectional Area ------",
                        gaugeText + "A.W.G.",
                        n("CirMilEdit") + " circular mils",
                        n("SqInEdit") + " square inches",
                        " ------ Conductor Length ------",
                        n("ResMeterEdit") + " meters",
                        n("ResFeetEdit") + " feet",
                        n("ResInchEdit") + " inches",
                        " ------ Resistance/Conductance ------",
                        n("ResEdit") + " ohms resistance",
                        n("ConEdit") + " siemens conductance"};
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
