#include "calculators/earth/map_scale.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::earth {

namespace {

constexpr MapSeries Series[MapSeriesCount] = {
    {MapSeriesItems[0], 0},
    {MapSeriesItems[1], 3400000},
    {MapSeriesItems[2], 2000000},
    {MapSeriesItems[3], 250000},
    {MapSeriesItems[4], 1000000},
    {MapSeriesItems[5], 500000},
    {MapSeriesItems[6], 250000},
    {MapSeriesItems[7], 250000},
    {MapSeriesItems[8], 62500},
    {MapSeriesItems[9], 100000},
    {MapSeriesItems[10], 1000000},
    {MapSeriesItems[11], 24000},
    {MapSeriesItems[12], 24000},
    {MapSeriesItems[13], 25000},
    {MapSeriesItems[14], 25000},
    {MapSeriesItems[15], 63360},
    {MapSeriesItems[16], 250000},
    {MapSeriesItems[17], 500000},
    {MapSeriesItems[18], 50000},
    {MapSeriesItems[19], 100000},
    {MapSeriesItems[20], 50000},
    {MapSeriesItems[21], 2000000},
    {MapSeriesItems[22], 20000},
    {MapSeriesItems[23], 500000},
    {MapSeriesItems[24], 1000000},
    {MapSeriesItems[25], 2000000},
    {MapSeriesItems[26], -1},
};

// A field's shown number in the shortest general form ("2.00" gives 2).
QString mapGeneralForm(const QString &shown)
{
    const char separator = userDecimalSeparator();
    long double v = 0;
    if (!Sheet::readNumber(shown, QLatin1Char(separator), v))
        return shown;
    return QString::fromStdString(formatReportNumber(v, separator));
}

// The distances and the map lengths of a mile and a kilometre (CalcDistance),
// from the scale, inches and centimetres as shown.
void calcMapDistance(Sheet &s)
{
    const Number scale = s["Scale"];
    const Number in = s["InEdit"];
    const Number cm = s["CmEdit"];
    const bool hasScale = scale.known() && *scale > 0;
    const char *results[] = {"SM", "SMperIn", "NM", "NMperIn", "Km", "KmperCm", "IntoSM", "IntoNM", "CmtoKm"};
    if (!hasScale) {
        for (const char *name : results)
            s.clear(QString::fromLatin1(name));
        return;
    }
    if (in.known() && *in <= 0) {
        // No distance measured: every distance is zero.
        for (const char *name : {"SM", "SMperIn", "NM", "NMperIn", "Km", "KmperCm"})
            s.set(name, 0);
    } else {
        s.set("SM", scale * in / InchesPerStatuteMile);
        s.set("SMperIn", s["SM"] / in);
        s.set("NM", scale * in / InchesPerNauticalMile);
        s.set("NMperIn", s["NM"] / in);
        s.set("Km", scale * cm / 100 / 1000);
        s.set("KmperCm", s["Km"] / cm);
    }
    s.set("IntoSM", InchesPerStatuteMile / scale);
    s.set("IntoNM", InchesPerNauticalMile / scale);
    s.set("CmtoKm", CentimetresPerKilometre / scale);
}

// The decimal inches in fractional notation in FInEdit (FractionCalc).
void calcMapFraction(Sheet &s)
{
    const Number in = s["InEdit"];
    if (!in.known()) {
        s.setText("FInEdit", QString());
        return;
    }
    const QString precision = s.text("FracSelect");
    s.setText("FInEdit",
              fractionText(*in, fractionDenominator(precision), s.separator().toLatin1()));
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

QStringList fractionItems()
{
    QStringList items;
    for (const char *item : FractionItems)
        items << QString::fromLatin1(item);
    return items;
}

int fractionDenominator(const QString &text)
{
    const int i = fractionItems().indexOf(text);
    return i >= 0 ? (128 >> i) : 1;
}

QString fractionText(long double inches, int denominator, char separator)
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
    return QString::number(qlonglong(whole)) + QLatin1Char(' ') + QString::number(qlonglong(n)) + QLatin1Char('/') +
           QString::number(d) + QStringLiteral(" (") + QString::fromStdString(formatFieldValue(r, 6, separator)) +
           QLatin1Char(')');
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

void mapSeriesChosen(Sheet &s)
{
    const int item = s.index("ScaleBox");
    if (item >= 0 && item < MapSeriesCount && Series[item].scale >= 0)
        s.set("Scale", Series[item].scale);
    calcMapDistance(s);
}

void mapScaleTyped(Sheet &s)
{
    s.setIndex("ScaleBox", 0);
    calcMapDistance(s);
}

void mapInchesTyped(Sheet &s)
{
    s.set("CmEdit", s["InEdit"] * 2.54L);
    calcMapFraction(s);
    calcMapDistance(s);
}

void mapCentimetresTyped(Sheet &s)
{
    s.set("InEdit", s["CmEdit"] / 2.54L);
    calcMapFraction(s);
    calcMapDistance(s);
}

void mapFractionTyped(Sheet &s)
{
    // What the field shows after the fraction (" (remainder)") is no part of it;
    // a text holding anything but digits, blanks and "/" changes nothing.
    QString typed = s.text("FInEdit");
    const int open = int(typed.indexOf(QLatin1Char('(')));
    if (open >= 0) {
        typed = typed.left(open);
        if (typed.endsWith(QLatin1Char(' ')))
            typed.chop(1);   // the blank before the remainder
    }
    const QString clean = cleanFractionInput(typed);
    QString plain = typed;
    plain.remove(QLatin1Char(' '));
    QString cleanPlain = clean;
    cleanPlain.remove(QLatin1Char(' '));
    if (plain != cleanPlain)
        return;
    const std::optional<long double> inches = parseFractionalInches(clean);
    if (!inches)
        return;
    s.set("InEdit", *inches);
    s.set("CmEdit", s["InEdit"] * 2.54L);
    calcMapDistance(s);
}

void mapPrecisionChosen(Sheet &s)
{
    calcMapFraction(s);
}

void mapScaleCleared(Sheet &s)
{
    s.setIndex("ScaleBox", 0);
    s.setText("FInEdit", QString());
}

Report mapScaleReport(const FieldTexts &t)
{
    auto number = [&](const char *name) { return mapGeneralForm(t[name]); };
    // A scale typed or User Defined chosen: the list's text and the scale.
    const QString scaleLine = t["ScaleBox"] == QLatin1String(MapSeriesItems[0])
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
        QStringLiteral(" Inches Equal to 1 Statute Mile: ") + t["IntoSM"] + QLatin1Char(' '),
        QStringLiteral(" Inches Equal to 1 Nautical Mile: ") + t["IntoNM"] + QLatin1Char(' '),
        QStringLiteral(" Centimeters equal to 1 kilometer: ") + t["CmtoKm"] + QLatin1Char(' '),
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::earth
