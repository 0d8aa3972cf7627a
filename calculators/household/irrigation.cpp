#include "calculators/household/irrigation.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

const char *const RateFields[RateVolumeUnits][RateTimeUnits] = {
    {"GPHEdit", "GPMEdit", "GPSEdit"},
    {"CMPHEdit", "CMPMEdit", "CMPSEdit"},
    {"LPHEdit", "LPMEdit", "LPSEdit"},
    {"CFPHEdit", "CFPMEdit", "CFPSEdit"},
    {"GUKPHEdit", "GUKPMEdit", "GUKPSEdit"},
};

namespace {

// Litres of each volume unit: US gallon (231 cubic inches), cubic metre, litre,
// cubic foot (0.3048 m cubed), UK gallon.
constexpr long double LitresPerUnit[RateVolumeUnits] = {3.785411784L, 1000, 1, 28.316846592L, 4.54609L};

} // namespace

long double rateVolumeFactor(int from, int to)
{
    return from == to ? 1 : LitresPerUnit[from] / LitresPerUnit[to];
}

namespace {

constexpr long double SecondsPer[RateTimeUnits] = {3600, 60, 1};

constexpr long double AcresPerHectare = 2.4710538L;
constexpr long double SquareFeetPerAcre = 43560;
constexpr long double SquareMetersPerAcre = 4046.8564L;
constexpr long double SquareFeetPerHectare = 107639.1L;
constexpr long double AcresPerSquareFoot = 0.000022956841L;
constexpr long double SquareMetersPerSquareFoot = 0.09290304L;
constexpr long double AcresPerSquareMeter = 0.00024710538L;
constexpr long double SquareFeetPerSquareMeterOfArea = 10.76391L;

} // namespace

namespace {

void rateFrom(Sheet &s, int unit, int time, Number value)
{
    for (int u = 0; u < RateVolumeUnits; ++u)
        for (int t = 0; t < RateTimeUnits; ++t) {
            if (u == unit && t == time)
                continue;
            const Number volume = u == unit ? value : value * rateVolumeFactor(unit, u);
            s.set(QString::fromLatin1(RateFields[u][t]), volume * SecondsPer[t] / SecondsPer[time]);
        }
}

void areaFrom(Sheet &s, const QString &field, Number v)
{
    if (field == QLatin1String("AEdit")) {
        s.set("HEdit", v / AcresPerHectare);
        s.set("SFEdit", v * SquareFeetPerAcre);
        s.set("SMEdit", v * SquareMetersPerAcre);
    } else if (field == QLatin1String("HEdit")) {
        s.set("AEdit", v * AcresPerHectare);
        s.set("SFEdit", v * SquareFeetPerHectare);
        s.set("SMEdit", v * 10000);
    } else if (field == QLatin1String("SFEdit")) {
        s.set("AEdit", v * AcresPerSquareFoot);
        s.set("HEdit", v * AcresPerSquareFoot / AcresPerHectare);
        s.set("SMEdit", v * SquareMetersPerSquareFoot);
    } else {
        s.set("AEdit", v * AcresPerSquareMeter);
        s.set("HEdit", v * 0.0001L);
        s.set("SFEdit", v * SquareFeetPerSquareMeterOfArea);
    }
}

void amountFrom(Sheet &s, const QString &field, Number v)
{
    if (field == QLatin1String("IWEdit")) {
        s.set("FWEdit", v / 12);
        s.set("CWEdit", v * CentimetersPerInch);
    } else if (field == QLatin1String("FWEdit")) {
        s.set("IWEdit", v * 12);
        s.set("CWEdit", v * 30.48L);
    } else {
        s.set("FWEdit", v * FeetPerCentimeter);
        s.set("IWEdit", v / CentimetersPerInch);
    }
}

void timeFrom(Sheet &s, const QString &field, Number v)
{
    if (field == QLatin1String("ISEdit")) {
        s.set("IMEdit", v / 60);
        s.set("IHEdit", v / SecondsPerHour);
    } else if (field == QLatin1String("IMEdit")) {
        s.set("IHEdit", v / 60);
        s.set("ISEdit", v * 60);
    } else {
        s.set("IMEdit", v * 60);
        s.set("ISEdit", v * SecondsPerHour);
    }
}

bool isIn(const QString &field, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (field == QLatin1String(name))
            return true;
    return false;
}

// Three significant figures, rounded down (a range's most).
long double roundedDown(long double v)
{
    const long double scale = std::pow(10.0L, std::floor(std::log10(v)) - 2);
    return std::floor(v / scale) * scale;
}

} // namespace

long double irrigationMost(const QString &field)
{
    for (int u = 0; u < RateVolumeUnits; ++u)
        for (int t = 0; t < RateTimeUnits; ++t)
            if (field == QLatin1String(RateFields[u][t]))
                return roundedDown(MostCubicMetersPerHour * rateVolumeFactor(1, u) * SecondsPer[t] / SecondsPer[0]);
    const long double mostSquareMeters = MostHectares * 10000;
    if (field == QLatin1String("AEdit"))
        return roundedDown(MostHectares * AcresPerHectare);
    if (field == QLatin1String("HEdit"))
        return MostHectares;
    if (field == QLatin1String("SFEdit"))
        return roundedDown(mostSquareMeters * SquareFeetPerSquareMeterOfArea);
    if (field == QLatin1String("SMEdit"))
        return mostSquareMeters;
    if (field == QLatin1String("IWEdit"))
        return roundedDown(MostCentimetersWater / CentimetersPerInch);
    if (field == QLatin1String("FWEdit"))
        return roundedDown(MostCentimetersWater * FeetPerCentimeter);
    if (field == QLatin1String("CWEdit"))
        return MostCentimetersWater;
    if (field == QLatin1String("IHEdit"))
        return MostHours;
    if (field == QLatin1String("IMEdit"))
        return MostHours * 60;
    return MostHours * SecondsPerHour;
}

void irrigationKeyUp(Sheet &s, const QString &field)
{
    const Number typed = s[field];
    for (int u = 0; u < RateVolumeUnits; ++u)
        for (int t = 0; t < RateTimeUnits; ++t)
            if (field == QLatin1String(RateFields[u][t])) {
                rateFrom(s, u, t, typed);
                return;
            }
    if (isIn(field, {"AEdit", "HEdit", "SFEdit", "SMEdit"}))
        areaFrom(s, field, typed);
    else if (isIn(field, {"IWEdit", "FWEdit", "CWEdit"}))
        amountFrom(s, field, typed);
    else
        timeFrom(s, field, typed);
}

bool irrigationSolve(Sheet &s)
{
    const Number r = s["LPHEdit"];
    const Number a = s["SFEdit"];
    const Number d = s["CWEdit"];
    const Number t = s["ISEdit"];
    const auto known = [](Number v) { return v && *v != 0; };
    if (known(r) && known(a) && known(d)) {
        s.set("ISEdit", (a * d * FeetPerCentimeter) / (r * CubicFeetPerLiter / SecondsPerHour));
        timeFrom(s, QStringLiteral("ISEdit"), s["ISEdit"]);
    } else if (known(r) && known(a) && known(t)) {
        s.set("CWEdit", (t / SecondsPerHour * r * CubicFeetPerLiter) / (a * FeetPerCentimeter));
        amountFrom(s, QStringLiteral("CWEdit"), s["CWEdit"]);
    } else if (known(r) && known(d) && known(t)) {
        s.set("SFEdit", (t / SecondsPerHour * r * CubicFeetPerLiter) / (d * FeetPerCentimeter));
        areaFrom(s, QStringLiteral("SFEdit"), s["SFEdit"]);
    } else if (known(a) && known(d) && known(t)) {
        s.set("LPHEdit", (a * d * FeetPerCentimeter) / (t * CubicFeetPerLiter / SecondsPerHour));
        rateFrom(s, 2, 0, s["LPHEdit"]);
    } else {
        return false;
    }
    return true;
}

namespace {

// A field's shown text in the general number format (12.50 -> 12.5, 0.00 -> 0),
// keeping the decimal separator the field shows (12,50 -> 12,5).
QString general(const QString &shown)
{
    long double v = 0;
    if (parseNumber(shown.toStdString(), '.', v) == ParseStatus::Ok)
        return QString::fromStdString(formatGeneral(v, 15));
    if (parseNumber(shown.toStdString(), ',', v) == ParseStatus::Ok)
        return QString::fromStdString(formatGeneral(v, 15, ','));
    return shown;
}

} // namespace

Report irrigationReport(const FieldTexts &t)
{
    auto line = [&t](const char *label, const char *name) {
        return QString::fromLatin1(label) + general(t[name]);
    };
    const QStringList data = {
        QStringLiteral(" --- Rate of Water Delivery --- "),
        line(" Gallons (US) per hour: ", "GPHEdit"),
        line(" Gallons (US) per minute: ", "GPMEdit"),
        line(" Gallons (US) per second: ", "GPSEdit"),
        line(" Gallons (UK) per hour: ", "GUKPHEdit"),
        line(" Gallons (UK) per minute: ", "GUKPMEdit"),
        line(" Gallons (UK) per second: ", "GUKPSEdit"),
        line(" Cubic meters per hour: ", "CMPHEdit"),
        line(" Cubic meters per minute: ", "CMPMEdit"),
        line(" Cubic meters per second: ", "CMPSEdit"),
        line(" Liters per hour: ", "LPHEdit"),
        line(" Liters per minute: ", "LPMEdit"),
        line(" Liters per second: ", "LPSEdit"),
        line(" Cubic feet per hour: ", "CFPHEdit"),
        line(" Cubic feet per minute: ", "CFPMEdit"),
        line(" Cubic feet per second: ", "CFPSEdit"),
        QStringLiteral(" "),
        QStringLiteral(" --- Area to Water --- "),
        line(" Acres: ", "AEdit"),
        line(" Hectares: ", "HEdit"),
        line(" Square feet: ", "SFEdit"),
        line(" Square meters: ", "SMEdit"),
        QStringLiteral(" "),
        QStringLiteral(" --- Amount of Water to Apply --- "),
        line(" Inches: ", "IWEdit"),
        line(" Feet: ", "FWEdit"),
        line(" Centimeters: ", "CWEdit"),
        QStringLiteral(" --- Irrigation Time --- "),
        line(" Hours: ", "IHEdit"),
        line(" Minutes: ", "IMEdit"),
        line(" Seconds: ", "ISEdit"),
    };
    return Report{
        .clipboard = QStringList{QStringLiteral(" IRRIGATION CALCULATION")} + data,
        .file = QStringList{QStringLiteral(" IRRIGATION CALCULATION ")} + data,
        .printer = QStringList{QStringLiteral(" IRRIGATION CALCULATION ")} + data,
        .leadIn = LeadIn::Standard,
    };
}

} // namespace velmar::household
