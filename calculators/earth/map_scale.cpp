#include "calculators/earth/map_scale.h"

#include "calculators/earth/earth_fields.h"

#include <cmath>

namespace velmar {

namespace {

constexpr MapSeries Series[MapSeriesCount] = {
    {"User Defined", 0},
    {"Aviation Planning Chart  1:3,400,000", 3400000},
    {"Jet Navigation Chart  1:2,000,000", 2000000},
    {"Joint Operations Graphic (terminal area chart - VTA)  1:250,000", 250000},
    {"Operational Navigation Chart (WAC)  1:1,000,000", 1000000},
    {"Tactical Pilotage chart (sectional - VNC)  1:500,000", 500000},
    {"U.S. Army Map Series  1:250,000", 250000},
    {"USGS 1 degree by 2 degrees or 3 degrees  1:250,000", 250000},
    {"USGS 15' Quads  1:62,500", 62500},
    {"USGS 30 by 60 minute  1:100,000", 100000},
    {"USGS 30' Quads  1:1,000,000", 1000000},
    {"USGS 7' Quads  1:24,000", 24000},
    {"USGS 7.5 minute  1:24,000", 24000},
    {"USGS 7.5 minute 1:25,000", 25000},
    {"USGS 7.5 x 15 minute  1:25,000", 25000},
    {"USGS Alaska Maps  1:63,360", 63360},
    {"USGS Antarctica Maps  1:250,000", 250000},
    {"USGS Antarctica Maps 1:500,000", 500000},
    {"USGS County Maps  1:50,000", 50000},
    {"USGA County Maps  1:100,000", 100000},
    {"USGS-DMA 15 minute  1:50,000", 50000},
    {"USGS Nation-Wide Maps  1:2,000,000", 2000000},
    {"USGS Puerto Rico 7.5 minute  1:20,000", 20000},
    {"USGS State Maps  1:500,000", 500000},
    {"USGS State Maps  1:1,000,000", 1000000},
    {"USGS U.S. Sectional Maps  1:2,000,000", 2000000},
    {" ", -1},
};

QString scaleText(long double value)
{
    // Fixed notation with 4 decimals (at most 15 significant digits), then a space.
    return earthFieldText(value, 4) + QLatin1Char(' ');
}

} // namespace

const MapSeries *mapSeries()
{
    return Series;
}

QStringList mapSeriesItems()
{
    QStringList items;
    for (const MapSeries &s : Series)
        items << QString::fromLatin1(s.item);
    return items;
}

MapDistances mapDistances(long double scale, long double inches, long double centimetres)
{
    MapDistances d;
    if (inches > 0) {
        d.statuteMiles = shownFieldValue(scale * inches / InchesPerStatuteMile, 4);
        d.statutePerInch = shownFieldValue(d.statuteMiles / inches, 4);
        d.nauticalMiles = shownFieldValue(scale * inches / InchesPerNauticalMile, 4);
        d.nauticalPerInch = shownFieldValue(d.nauticalMiles / inches, 4);
        d.kilometres = shownFieldValue(scale * centimetres / 100 / 1000, 4);
        // Centimetres are inches x 2.54, so c > 0 here unless rounded to 0.00.
        d.kilometresPerCm = centimetres != 0 ? shownFieldValue(d.kilometres / centimetres, 4) : 0;
    }
    if (scale > 0) {
        d.inchesPerStatuteMile = scaleText(InchesPerStatuteMile / scale);
        d.inchesPerNauticalMile = scaleText(InchesPerNauticalMile / scale);
        d.centimetresPerKilometre = scaleText(CentimetresPerKilometre / scale);
    } else {
        d.inchesPerStatuteMile = d.inchesPerNauticalMile = d.centimetresPerKilometre = MapInfinity;
    }
    return d;
}

QStringList fractionItems()
{
    return {QStringLiteral("1/128"), QStringLiteral("1/64"), QStringLiteral("1/32"), QStringLiteral("1/16"),
            QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("1/2")};
}

int fractionDenominator(const QString &text)
{
    const int i = fractionItems().indexOf(text);
    return i >= 0 ? (128 >> i) : 1;
}

QString fractionText(long double inches, int denominator)
{
    if (inches == 0)
        return QStringLiteral("0");
    const long double whole = std::trunc(inches);
    const long double f = inches - whole;
    const int d = denominator > 0 ? denominator : 1;
    // The largest n with n / d not above f (0 for f below 1/d or negative).
    long double n = f > 0 ? std::floor(f * d) : 0;
    if (n / d > f)
        n -= 1;
    if (n < 0)
        n = 0;
    const long double r = f - n / d;
    return earthFieldText(whole, 0) + QLatin1Char(' ') + earthFieldText(n, 0) + QLatin1Char('/') + QString::number(d) +
           QStringLiteral(" (") + earthFieldText(r, 6) + QLatin1Char(')');
}

QString cleanFractionInput(const QString &text)
{
    QString t = text;
    const int open = t.indexOf(QLatin1Char('('));
    if (open >= 0)
        t = t.left(open);
    if (t.endsWith(QLatin1Char(' ')) && open >= 0)
        t.chop(1);   // the blank before the remainder
    QString clean;
    for (QChar c : t)
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            if (!(c == QLatin1Char(' ') && clean.endsWith(QLatin1Char(' '))))
                clean += c;
    return clean;
}

std::optional<long double> parseFractionalInches(const QString &text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const int slash = text.indexOf(QLatin1Char('/'));
    const QString before = slash >= 0 ? text.left(slash) : text;
    const QString after = slash >= 0 ? text.mid(slash + 1) : QString();
    if (after.contains(QLatin1Char('/')) || after.contains(QLatin1Char(' ')))
        return std::nullopt;
    QString wholeText, numeratorText = before;
    bool wholeRead = false;
    const int space = before.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        wholeText = before.left(space);
        numeratorText = before.mid(space + 1);
        wholeRead = true;
        if (numeratorText.contains(QLatin1Char(' ')) || wholeText.isEmpty())
            return std::nullopt;
    }
    auto integer = [](const QString &s, long double &v) {
        if (s.isEmpty()) {
            v = 0;
            return true;
        }
        if (s.size() > 15)
            return false;
        bool ok = false;
        v = s.toLongLong(&ok);
        return ok;
    };
    long double whole = 0, numerator = 0, denominator = 0;
    if (!integer(wholeText, whole) || !integer(numeratorText, numerator) || !integer(after, denominator))
        return std::nullopt;
    long double inches = wholeRead ? whole : 0;
    if (numerator != 0 && denominator != 0)
        inches += numerator / denominator;
    return inches;
}

Report mapScaleReport(const FieldTexts &t)
{
    auto number = [&](const char *name) { return earthGeneralTextOf(t[name]); };
    const QString scaleLine = t["ScaleBoxItem"] == QLatin1String("0")
                                  ? QStringLiteral(" ") + t["ScaleBox"] + QStringLiteral("  1:") + number("Scale")
                                  : QStringLiteral(" ") + t["ScaleBox"];
    const QStringList lines = {
        QStringLiteral(" MAP SCALE CALCULATION"),
        QStringLiteral(" "),
        QStringLiteral(" --- Map Scale ---"),
        scaleLine,
        QStringLiteral(" --- Measured Distance on Map ---"),
        QStringLiteral(" Inches, In: ") + number("InEdit"),
        QStringLiteral(" Centimeters, cm: ") + number("CmEdit"),
        QStringLiteral(" Fractional Notation Inches, In: ") + t["FInEdit"],
        QStringLiteral(" --- Distance Data ---"),
        QStringLiteral(" Statute Miles, mi: ") + number("SM"),
        QStringLiteral(" Statute Miles per Inch, mi/in: ") + number("SMperIn"),
        QStringLiteral(" Nautical Miles, mi: ") + number("NM"),
        QStringLiteral(" Nautical Miles per inch, mi/in: ") + number("NMperIn"),
        QStringLiteral(" Kilometers, km: ") + number("Km"),
        QStringLiteral(" Kilometers per Centimeter, km/cm: ") + number("KmperCm"),
        QStringLiteral(" Inches Equal to 1 Statute Mile: ") + t["IntoSM"],
        QStringLiteral(" Inches Equal to 1 Nautical Mile: ") + t["IntoNM"],
        QStringLiteral(" Centimeters equal to 1 kilometer: ") + t["CmtoKm"],
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar
