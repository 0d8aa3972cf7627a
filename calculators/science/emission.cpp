#include "calculators/science/emission.h"

namespace velmar {

namespace {

constexpr long double MolarVolume = 24.04L;     // L/mol, ideal gas at 20 °C and 1 atm
constexpr long double MolarMassOfAir = 28.9644L; // g/mol, dry air (U.S. Standard Atmosphere 1976)
constexpr long double GrainInMg = 64.79891L;
constexpr long double PoundInMg = 453592.37L;
constexpr long double CubicFootInM3 = 0.028316846592L;

// f of a weight-per-volume unit from its size in milligrams per cubic metre.
constexpr long double perVolume(long double mgPerM3)
{
    return 0.001L / mgPerM3;
}

} // namespace

const std::array<EmissionUnit, EmissionUnitCount> EmissionUnits = {{
    {u"grains per cubic centimeter (gr/cm\u00f3)", MolarVolume, perVolume(GrainInMg * 1e6L)},
    {u"grams per cubic centimeter (gm/cm\u00f3)", MolarVolume, perVolume(1e9L)},
    {u"grams per cubic foot (gm/ft\u00f3)", MolarVolume, perVolume(1000 / CubicFootInM3)},
    {u"kilograms per cubic meter (kg/m\u00f3)", MolarVolume, perVolume(1e6L)},
    {u"microgram per cubic meter (\u00b5g/m\u00f3)", MolarVolume, perVolume(0.001L)},
    {u"microgram per liter (\u00b5g/L)", MolarVolume, perVolume(1)},
    {u"milligram per liter (mg/L)", MolarVolume, perVolume(1000)},
    {u"milligrams per cubic meter (mg/m\u00f3)", MolarVolume, perVolume(1)},
    {u"parts per billion (ppb) (weight)", MolarMassOfAir, 1},
    {u"parts per million (ppm) (weight)", MolarMassOfAir, 0.001L},
    {u"parts per thousand (ppt) (weight)", MolarMassOfAir, 0.000001L},
    {u"pounds per 1000 cubic feet (lbs./1000 ft\u00f3)", MolarVolume, perVolume(PoundInMg / (1000 * CubicFootInM3))},
    {u"pounds per cubic foot (lbs./ft\u00f3)", MolarVolume, perVolume(PoundInMg / CubicFootInM3)},
}};

void emissionConvert(EmissionValues &e)
{
    if (e.mw == 0)
        return;
    const bool selected = e.unit >= 0 && e.unit < EmissionUnitCount;
    if (e.tableFlag) {
        if (selected) {
            const EmissionUnit &u = EmissionUnits[e.unit];
            e.conc = shownAs(e.ppb * e.mw / u.v * u.f, WtConcDecimals);
        }
        return;
    }
    if (selected) {
        const EmissionUnit &u = EmissionUnits[e.unit];
        e.ppb = shownAs(e.conc * u.v / e.mw / u.f, PpbDecimals);
    }
    e.pph = shownAs(e.ppb / 10000000, PphDecimals);
    e.ppt = shownAs(e.ppb / 1000000, PptDecimals);
    e.ppm = shownAs(e.ppb / 1000, PpmDecimals);
}

void emissionWeightSideEdited(EmissionValues &e)
{
    e.tableFlag = false;
    emissionConvert(e);
}

void emissionVolumeEdited(EmissionValues &e, VolumeField field, long double v)
{
    // Each volume unit in parts per billion.
    constexpr long double PerPpb[] = {10000000, 1000000, 1000, 1};
    long double *fields[] = {&e.pph, &e.ppt, &e.ppm, &e.ppb};
    constexpr int Decimals[] = {PphDecimals, PptDecimals, PpmDecimals, PpbDecimals};
    e.tableFlag = true;
    const int edited = int(field);
    for (int i = 0; i < 4; ++i)
        *fields[i] = i == edited ? v : shownAs(v * PerPpb[edited] / PerPpb[i], Decimals[i]);
    emissionConvert(e);
}

Report emissionReport(const FieldTexts &t)
{
    const QStringList body = {
        " Weight concentration: ",
        " " + reportNumber(t["WtConcEdit"]) + " " + t["WtConcCombo"],
        " Chemical formula of air pollutant: " + t["FormulaEdit"],
        " Molecular weight of pollutant: " + reportNumber(t["ForWtEdit"]),
        QString::fromUtf8(" Volume concentration @ 20 \u00b0C: "),
        " Parts per hundred (pph): " + reportNumber(t["pphEdit"]),
        " Parts per thousand (ppt): " + reportNumber(t["pptEdit"]),
        " Parts per million (ppm): " + reportNumber(t["ppmEdit"]),
        " Parts per billion (ppb): " + reportNumber(t["ppbEdit"]),
    };
    Report r;
    r.clipboard = QStringList{" EMISSION FACTORS for ATMOSPHERIC POLLUTANTS"} + body;
    r.file = QStringList{"EMISSION FACTORS for ATMOSPHERIC POLLUTANTS", " "} + body;
    r.printer = r.file;
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar
