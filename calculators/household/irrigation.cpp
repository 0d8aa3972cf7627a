#include "calculators/household/irrigation.h"

#include "platform/number_format.h"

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
constexpr long double SquareFeetPerSquareMeter = 10.76391L;

} // namespace

Irrigation::Irrigation()
    : m_fields{{"GPHEdit", 2},  {"GPMEdit", 2},   {"GPSEdit", 2},   {"CMPHEdit", 2},  {"CMPMEdit", 2},
               {"CMPSEdit", 2}, {"LPHEdit", 2},   {"LPMEdit", 2},   {"LPSEdit", 2},   {"CFPHEdit", 2},
               {"CFPMEdit", 2}, {"CFPSEdit", 2},  {"GUKPHEdit", 2}, {"GUKPMEdit", 2}, {"GUKPSEdit", 2},
               {"AEdit", 2},    {"HEdit", 2},     {"SFEdit", 2},    {"SMEdit", 2},    {"IWEdit", 2},
               {"FWEdit", 2},   {"CWEdit", 2},    {"IHEdit", 2},    {"IMEdit", 2},    {"ISEdit", 2}}
{
}

void Irrigation::rateFrom(int unit, int time, long double value)
{
    for (int u = 0; u < RateVolumeUnits; ++u)
        for (int t = 0; t < RateTimeUnits; ++t) {
            if (u == unit && t == time)
                continue;
            const long double volume = u == unit ? value : value * rateVolumeFactor(unit, u);
            m_fields.set(QString::fromLatin1(RateFields[u][t]), volume * SecondsPer[t] / SecondsPer[time]);
        }
}

void Irrigation::areaFrom(const QString &field, long double v)
{
    auto &f = m_fields;
    if (field == QLatin1String("AEdit")) {
        f.set("HEdit", v / AcresPerHectare);
        f.set("SFEdit", v * SquareFeetPerAcre);
        f.set("SMEdit", v * SquareMetersPerAcre);
    } else if (field == QLatin1String("HEdit")) {
        f.set("AEdit", v * AcresPerHectare);
        f.set("SFEdit", v * SquareFeetPerHectare);
        f.set("SMEdit", v * 10000);
    } else if (field == QLatin1String("SFEdit")) {
        f.set("AEdit", v * AcresPerSquareFoot);
        f.set("HEdit", v * AcresPerSquareFoot / AcresPerHectare);
        f.set("SMEdit", v * SquareMetersPerSquareFoot);
    } else {
        f.set("AEdit", v * AcresPerSquareMeter);
        f.set("HEdit", v * 0.0001L);
        f.set("SFEdit", v * SquareFeetPerSquareMeter);
    }
}

void Irrigation::amountFrom(const QString &field, long double v)
{
    auto &f = m_fields;
    if (field == QLatin1String("IWEdit")) {
        f.set("FWEdit", v / 12);
        f.set("CWEdit", v * CentimetersPerInch);
    } else if (field == QLatin1String("FWEdit")) {
        f.set("IWEdit", v * 12);
        f.set("CWEdit", v * 30.48L);
    } else {
        f.set("FWEdit", v * FeetPerCentimeter);
        f.set("IWEdit", v / CentimetersPerInch);
    }
}

void Irrigation::timeFrom(const QString &field, long double v)
{
    auto &f = m_fields;
    if (field == QLatin1String("ISEdit")) {
        f.set("IMEdit", v / 60);
        f.set("IHEdit", v / SecondsPerHour);
    } else if (field == QLatin1String("IMEdit")) {
        f.set("IHEdit", v / 60);
        f.set("ISEdit", v * 60);
    } else {
        f.set("IMEdit", v * 60);
        f.set("ISEdit", v * SecondsPerHour);
    }
}

void Irrigation::keyUp(const QString &field, long double typed)
{
    m_fields.beginKeyUp(field, typed);
    bool rate = false;
    for (int u = 0; u < RateVolumeUnits && !rate; ++u)
        for (int t = 0; t < RateTimeUnits && !rate; ++t)
            if (field == QLatin1String(RateFields[u][t])) {
                rateFrom(u, t, typed);
                rate = true;
            }
    if (!rate) {
        if (field == QLatin1String("AEdit") || field == QLatin1String("HEdit") || field == QLatin1String("SFEdit")
            || field == QLatin1String("SMEdit"))
            areaFrom(field, typed);
        else if (field == QLatin1String("IWEdit") || field == QLatin1String("FWEdit")
                 || field == QLatin1String("CWEdit"))
            amountFrom(field, typed);
        else
            timeFrom(field, typed);
    }
    m_fields.endKeyUp();
}

bool Irrigation::solve()
{
    auto &f = m_fields;
    const long double r = f["LPHEdit"];
    const long double a = f["SFEdit"];
    const long double d = f["CWEdit"];
    const long double t = f["ISEdit"];
    if (r != 0 && a != 0 && d != 0) {
        f.set("ISEdit", (a * d * FeetPerCentimeter) / (r * CubicFeetPerLiter / SecondsPerHour));
        timeFrom(QStringLiteral("ISEdit"), f["ISEdit"]);
    } else if (r != 0 && a != 0 && t != 0) {
        f.set("CWEdit", (t / SecondsPerHour * r * CubicFeetPerLiter) / (a * FeetPerCentimeter));
        amountFrom(QStringLiteral("CWEdit"), f["CWEdit"]);
    } else if (r != 0 && d != 0 && t != 0) {
        f.set("SFEdit", (t / SecondsPerHour * r * CubicFeetPerLiter) / (d * FeetPerCentimeter));
        areaFrom(QStringLiteral("SFEdit"), f["SFEdit"]);
    } else if (a != 0 && d != 0 && t != 0) {
        f.set("LPHEdit", (a * d * FeetPerCentimeter) / (t * CubicFeetPerLiter / SecondsPerHour));
        rateFrom(2, 0, f["LPHEdit"]);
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
