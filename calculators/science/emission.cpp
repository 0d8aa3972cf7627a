#include "calculators/science/emission.h"

#include "calculators/science/formula_weight.h"
#include "core/report.h"
#include "platform/cp1252.h"

namespace velmar::science {

namespace {

constexpr long double MolarVolume = 24.04L;     // L/mol, ideal gas at 20 °C and 1 atm
constexpr long double AirMolarMass = 28.9644L;  // g/mol, dry air (U.S. Standard Atmosphere 1976)
constexpr long double GrainInMg = 64.79891L;
constexpr long double PoundInMg = 453592.37L;
constexpr long double CubicFootInM3 = 0.028316846592L;

// f of a weight-per-volume unit from its size in milligrams per cubic metre.
constexpr long double perVolume(long double mgPerM3)
{
    return 0.001L / mgPerM3;
}

// The molecular weight, when there is one above zero.
Number molecularWeight(const Sheet &s)
{
    const Number mw = s["ForWtEdit"];
    return mw && *mw > 0 ? mw : Number();
}

const EmissionUnit *chosenUnit(const Sheet &s)
{
    const int unit = s.index("WtConcCombo");
    return unit >= 0 && unit < EmissionUnitCount ? &EmissionUnits[std::size_t(unit)] : nullptr;
}

// The volume fields from parts per billion.
void setVolumes(Sheet &s, Number ppb)
{
    for (std::size_t i = 0; i < VolumeFields.size(); ++i)
        s.set(VolumeFields[i], ppb / PpbPer[i]);
}

void volumesFromConcentration(Sheet &s)
{
    const EmissionUnit *u = chosenUnit(s);
    setVolumes(s, u ? s["WtConcEdit"] * u->v / molecularWeight(s) / u->f : Number());
}

void concentrationFromVolumes(Sheet &s)
{
    const EmissionUnit *u = chosenUnit(s);
    s.set("WtConcEdit", u ? s["ppbEdit"] * molecularWeight(s) / u->v * u->f : Number());
}

bool volumeTyped(const Sheet &s)
{
    for (const char *name : VolumeFields)
        if (s.isTyped(QString::fromLatin1(name)))
            return true;
    return false;
}

// The side the user did not type follows the other.
void emissionConvert(Sheet &s)
{
    if (volumeTyped(s))
        concentrationFromVolumes(s);
    else
        volumesFromConcentration(s);
}

} // namespace

const std::array<EmissionUnit, EmissionUnitCount> EmissionUnits = {{
    {"grains per cubic centimeter (gr/cm\u00f3)", MolarVolume, perVolume(GrainInMg * 1e6L)},
    {"grams per cubic centimeter (gm/cm\u00f3)", MolarVolume, perVolume(1e9L)},
    {"grams per cubic foot (gm/ft\u00f3)", MolarVolume, perVolume(1000 / CubicFootInM3)},
    {"kilograms per cubic meter (kg/m\u00f3)", MolarVolume, perVolume(1e6L)},
    {"microgram per cubic meter (\u00b5g/m\u00f3)", MolarVolume, perVolume(0.001L)},
    {"microgram per liter (\u00b5g/L)", MolarVolume, perVolume(1)},
    {"milligram per liter (mg/L)", MolarVolume, perVolume(1000)},
    {"milligrams per cubic meter (mg/m\u00f3)", MolarVolume, perVolume(1)},
    {"parts per billion (ppb) (weight)", AirMolarMass, 1},
    {"parts per million (ppm) (weight)", AirMolarMass, 0.001L},
    {"parts per thousand (ppt) (weight)", AirMolarMass, 0.000001L},
    {"pounds per 1000 cubic feet (lbs./1000 ft\u00f3)", MolarVolume, perVolume(PoundInMg / (1000 * CubicFootInM3))},
    {"pounds per cubic foot (lbs./ft\u00f3)", MolarVolume, perVolume(PoundInMg / CubicFootInM3)},
}};

const std::array<const char *, EmissionUnitCount> EmissionUnitTexts = [] {
    std::array<const char *, EmissionUnitCount> texts{};
    for (int i = 0; i < EmissionUnitCount; ++i)
        texts[std::size_t(i)] = EmissionUnits[std::size_t(i)].text;
    return texts;
}();

QString emissionFormulaTyped(Sheet &s)
{
    QString error;
    const QString formula = s.text("FormulaEdit");
    const Number weight = formulaTextWeight(formula, error);
    if (!formulaSymbolError(toWindows1252(formula).toStdString()).empty()) {
        s.set("ForWtEdit", Number());
        emissionConvert(s);
    }
    if (!error.isEmpty())
        return error;
    // A formula of no known atom has no weight.
    s.set("ForWtEdit", weight && *weight > 0 ? weight : Number());
    emissionConvert(s);
    return {};
}

void emissionWeightTyped(Sheet &s)
{
    s.setText("FormulaEdit", QString());
    emissionConvert(s);
}

void emissionConcentrationTyped(Sheet &s)
{
    volumesFromConcentration(s);
}

void emissionVolumeTyped(Sheet &s, VolumeField field)
{
    setVolumes(s, s[VolumeFields[std::size_t(field)]] * PpbPer[std::size_t(field)]);
    concentrationFromVolumes(s);
}

void emissionUnitChosen(Sheet &s)
{
    emissionConvert(s);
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

} // namespace velmar::science
