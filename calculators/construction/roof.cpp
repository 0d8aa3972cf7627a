#include "calculators/construction/roof.h"

#include "calculators/construction/construction_numbers.h"
#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar::construction {

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double RadiansPerDegree = Pi / 180;
constexpr long double CentimetersPerInch = 2.54L;
constexpr long double MetersPerInch = 0.0254L;

struct SideNames {
    const char *inches, *feet, *centimeters, *meters, *wholeFeet, *fraction;
};
constexpr SideNames Rise{"RiIn", "RiFt", "RiCm", "RiM", "RiFrFt", "RiFrIn"};
constexpr SideNames Run{"RuIn", "RuFt", "RuCm", "RuM", "RuFrFt", "RuFrIn"};

const SideNames &namesOf(RoofSide side)
{
    return side == RoofSide::Rise ? Rise : Run;
}

// The other three units from the inches.
void fromInches(Sheet &s, const SideNames &n)
{
    s.set(n.feet, s[n.inches] / 12);
    s.set(n.centimeters, s[n.inches] * CentimetersPerInch);
    s.set(n.meters, s[n.inches] * MetersPerInch);
}

QString digitsError(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

// A run of digits as a number; false for an empty run, anything but digits or
// more digits than a number holds.
bool digitsValue(const QString &digits, long double &value)
{
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    value = 0;
    for (QChar c : digits) {
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

} // namespace

long double roofAngle(long double rise, long double run)
{
    return std::atan(rise / run) / RadiansPerDegree;
}

RoofDegreesMinutes degreesAndMinutes(long double decimalDegrees)
{
    const WholeAndPart dm = splitCarried(decimalDegrees, 60, 0);
    return {dm.whole, dm.part};
}

RoofFraction fractionalNotation(long double inches, int denominator)
{
    if (inches == 0)
        return {0, QStringLiteral("0")};
    const long double whole = std::trunc(inches);
    const long double part = inches - whole;
    const long double d = denominator > 0 ? denominator : 1;
    // The largest n >= 0 with n / d <= part.
    long double n = part > 0 ? std::floor(part * d) : 0;
    if ((n + 1) / d <= part)
        n += 1;
    while (n > 0 && n / d > part)
        n -= 1;
    const long double remainder = part - n / d;
    const long double feet = std::trunc(whole / 12);
    const long double rest = whole - feet * 12;
    return {feet + 0, QString::fromStdString(formatReportNumber(rest, userDecimalSeparator())) + QLatin1Char(' ')
                          + QString::fromStdString(formatFieldValue(n, 0)) + QLatin1Char('/')
                          + QString::number(int(d)) + QStringLiteral(" (")
                          + QString::fromStdString(formatFieldValue(remainder, 6, userDecimalSeparator()))
                          + QLatin1Char(')')};
}

namespace {

// The degrees and minutes of an angle group.
void setAngleGroup(Sheet &s, const char *degrees, const char *minutes, Number decimalDegrees)
{
    if (!decimalDegrees) {
        s.clear({degrees, minutes});
        return;
    }
    const RoofDegreesMinutes dm = degreesAndMinutes(*decimalDegrees);
    s.set(degrees, dm.degrees);
    s.set(minutes, dm.minutes);
}

// Both angle groups from the angle from the horizontal.
void setAngles(Sheet &s, Number fromHorizontal)
{
    s.set("AfHDecDeg", fromHorizontal);
    setAngleGroup(s, "AfHDeg", "AfHMin", fromHorizontal);
    s.set("AfVDecDeg", 90 - fromHorizontal);
    setAngleGroup(s, "AfVDeg", "AfVMin", 90 - fromHorizontal);
}

// The denominator of the precision chosen (1 when none is).
int denominatorOf(const Sheet &s)
{
    const int index = s.index("FracSelect");
    return index >= 0 && index < int(std::size(RoofPrecisions)) ? 128 >> index : 1;
}

// The side's fractional notation from its inches.
void fraction(Sheet &s, RoofSide side)
{
    const SideNames &n = namesOf(side);
    const Number inches = s[n.inches];
    if (!inches) {
        s.clear(n.wholeFeet);
        s.setText(QString::fromLatin1(n.fraction), QString());
        return;
    }
    const RoofFraction f = fractionalNotation(*inches, denominatorOf(s));
    s.set(n.wholeFeet, f.feet);
    s.setText(QString::fromLatin1(n.fraction), f.inches);
}

// The third group from the two entered; false when the rise of a vertical
// roof was asked for.
bool calcRoof(Sheet &s, const RoofEntries &e)
{
    bool ok = true;
    // Rise and run give the angle; a run of 0 gives 0 in every angle field.
    if (e.rise && e.run) {
        const Number run = s["RuIn"];
        if (run && *run == 0) {
            for (const char *name : {"AfHDeg", "AfHMin", "AfHDecDeg", "AfVDeg", "AfVMin", "AfVDecDeg"})
                s.set(name, 0);
        } else {
            setAngles(s, apply(roofAngle, s["RiIn"], run));
        }
    }
    // Rise and angle give the run: rise / tan(angle); an angle of 0 gives 0.
    if (e.rise && e.angle) {
        const Number angle = s["AfHDecDeg"];
        s.set("RuIn", angle && *angle == 0 ? Number(0) : apply([](long double rise, long double degrees) {
            const long double a = degrees * RadiansPerDegree;
            return rise * std::cos(a) / std::sin(a);
        }, s["RiIn"], angle));
        fromInches(s, Run);
        fraction(s, RoofSide::Run);
    }
    // Run and angle give the rise: tan(angle) x run; none at 90 degrees.
    if (e.run && e.angle) {
        const Number angle = s["AfHDecDeg"];
        const bool vertical = angle && std::fabs(std::cos(*angle * RadiansPerDegree)) < 1e-15L;
        ok = !vertical;
        s.set("RiIn", vertical ? Number() : apply([](long double run, long double degrees) {
            const long double a = degrees * RadiansPerDegree;
            return std::sin(a) / std::cos(a) * run;
        }, s["RuIn"], angle));
        fromInches(s, Rise);
        fraction(s, RoofSide::Rise);
    }
    return ok;
}

} // namespace

bool roofKeyUp(Sheet &s, RoofEntries &e, const QString &name)
{
    const QByteArray n = name.toLatin1();
    const bool rise = n.startsWith("Ri");
    if (rise || n.startsWith("Ru")) {
        const SideNames &side = rise ? Rise : Run;
        if (n.endsWith("In")) {
            fromInches(s, side);
        } else if (n.endsWith("Ft")) {
            s.set(side.inches, s[side.feet] * 12);
            s.set(side.centimeters, s[side.inches] * CentimetersPerInch);
            s.set(side.meters, s[side.inches] * MetersPerInch);
        } else if (n.endsWith("Cm")) {
            s.set(side.inches, s[side.centimeters] / CentimetersPerInch);
            s.set(side.feet, s[side.centimeters] / CentimetersPerInch / 12);
            s.set(side.meters, s[side.centimeters] / 100);
        } else {
            s.set(side.inches, s[side.meters] / MetersPerInch);
            s.set(side.feet, s[side.meters] / MetersPerInch / 12);
            s.set(side.centimeters, s[side.meters] * 100);
        }
        (rise ? e.rise : e.run) = true;
        fraction(s, rise ? RoofSide::Rise : RoofSide::Run);
        return calcRoof(s, e);
    }

    // The angle: both groups completed from the one typed in, its minutes from
    // the unrounded angle (0.01 degree is 0.6 minute).
    const bool fromHorizontal = n.startsWith("AfH");
    const char *dec = fromHorizontal ? "AfHDecDeg" : "AfVDecDeg";
    const char *deg = fromHorizontal ? "AfHDeg" : "AfVDeg";
    const char *min = fromHorizontal ? "AfHMin" : "AfVMin";
    const Number typed = n.endsWith("DecDeg") ? s[dec] : s[min] / 60 + s[deg];
    setAngles(s, fromHorizontal ? typed : 90 - typed);
    e.angle = true;
    return calcRoof(s, e);
}

QString roofFractionKeyUp(Sheet &s, RoofSide side, bool tab)
{
    const SideNames &names = namesOf(side);
    QString t = s.text(QString::fromLatin1(names.fraction));
    // The bracketed remainder is left out; the Tab that comes into the field
    // (or into its whole feet) takes it off the text.
    const qsizetype bracket = t.indexOf(QLatin1Char('('));
    if (bracket >= 0) {
        t = t.left(bracket);
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        if (tab)
            s.setText(QString::fromLatin1(names.fraction), t);
    }
    if (t.isEmpty() || t.startsWith(QLatin1Char('/')))
        return {};

    // Whole inches, a space, the numerator, "/", the denominator.
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? t : t.left(slash);
    const QString tail = slash < 0 ? QString() : t.mid(slash + 1);
    long double whole = 0;
    long double numerator = 0;
    long double denominatorValue = 0;
    bool hasDenominator = false;
    const qsizetype space = head.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        const QString wholeText = head.left(space);
        const QString numeratorText = head.mid(space + 1);
        if (!digitsValue(wholeText, whole))
            return digitsError(wholeText);
        if (!numeratorText.isEmpty() && !digitsValue(numeratorText, numerator))
            return digitsError(numeratorText);
    } else if (!head.isEmpty() && !digitsValue(head, numerator)) {
        return digitsError(head);
    }
    if (!tail.isEmpty()) {
        if (!digitsValue(tail, denominatorValue))
            return digitsError(tail);
        hasDenominator = true;
    }
    // A lone number without a space is a numerator still waiting for its "/".
    Number inches = s[names.wholeFeet] * 12 + whole;
    if (numerator != 0 && hasDenominator && denominatorValue != 0)
        inches += numerator / denominatorValue;
    s.set(names.inches, inches);
    s.set(names.feet, s[names.inches] / 12);
    s.set(names.centimeters, s[names.inches] * CentimetersPerInch);
    s.set(names.meters, s[names.inches] * MetersPerInch);
    return {};
}

Report roofReport(const FieldTexts &t)
{
    auto line = [&t](const char *label, const char *name) { return QString::fromLatin1(label) + generalText(t[name]); };
    const QStringList lines = {
        QStringLiteral(" ANGLE/PITCH OF ROOF"),
        QStringLiteral(" "),
        line(" Rise in inches, in.: ", "RiIn"),
        line(" Rise in feet, ft.: ", "RiFt"),
        line(" Rise in centimeters, cm: ", "RiCm"),
        line(" Rise in meters, m: ", "RiM"),
        line(" Rise in fractional notation: ", "RiFrFt") + QStringLiteral(" feet") + t["RiFrIn"] + QStringLiteral(" inches"),
        line(" Run in inches, in.: ", "RuIn"),
        line(" Run in feet, ft.: ", "RuFt"),
        line(" Run in centimeters, cm: ", "RuCm"),
        line(" Run in meters, m: ", "RuM"),
        line(" Run in fractional notation: ", "RuFrFt") + QStringLiteral(" feet") + t["RuFrIn"] + QStringLiteral(" inches"),
        line(" Angle from Horizontal, degrees decimal: ", "AfHDecDeg"),
        QStringLiteral(" Angle from Horizontal, degrees, \u00B0: ") + generalText(t["AfHDeg"]),
        line(" Angle from Horizontal, minutes, ': ", "AfHMin"),
        line(" Angle from Vertical, degrees decimal: ", "AfVDecDeg"),
        QStringLiteral(" Angle from Vertical, degrees, \u00B0: ") + generalText(t["AfVDeg"]),
        line(" Angle from Vertical, minutes, ': ", "AfVMin"),
    };
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::construction
