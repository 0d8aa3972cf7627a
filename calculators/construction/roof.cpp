#include "calculators/construction/roof.h"

#include "platform/number_format.h"

#include <cmath>
#include <limits>

namespace velmar {

using construction::generalText;

namespace {

constexpr long double RoofNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double RadiansPerDegree = Pi / 180;
constexpr long double CentimetersPerInch = 2.54L;
constexpr long double MetersPerInch = 0.0254L;

struct SideNames {
    const char *inches, *feet, *centimeters, *meters, *wholeFeet;
};
constexpr SideNames Rise{"RiIn", "RiFt", "RiCm", "RiM", "RiFrFt"};
constexpr SideNames Run{"RuIn", "RuFt", "RuCm", "RuM", "RuFrFt"};

const SideNames &namesOf(RoofSide side)
{
    return side == RoofSide::Rise ? Rise : Run;
}

// The other three units from the inches as shown.
void fromInches(construction::ConstructionSheet &s, const SideNames &n)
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
    const construction::WholeAndPart dm = construction::splitCarried(decimalDegrees, 60, 0);
    return {dm.whole, dm.part};
}

RoofFraction fractionalNotation(long double inches, int denominator)
{
    if (!std::isfinite(inches))
        return {RoofNaN, QString()};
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

QStringList fractionPrecisions()
{
    return {QStringLiteral("1/128"), QStringLiteral("1/64"), QStringLiteral("1/32"), QStringLiteral("1/16"),
            QStringLiteral("1/8"),   QStringLiteral("1/4"),  QStringLiteral("1/2")};
}

int roofFractionDenominator(const QString &precision)
{
    const int index = int(fractionPrecisions().indexOf(precision.trimmed()));
    return index < 0 ? 1 : 128 >> index;
}

Roof::Roof()
    : sheet{{"RiIn", 2},   {"RiFt", 2},    {"RiCm", 2},      {"RiM", 2},    {"RiFrFt", 0},   {"RuIn", 2},
            {"RuFt", 2},   {"RuCm", 2},    {"RuM", 2},       {"RuFrFt", 0}, {"AfHDeg", 0},   {"AfHMin", 0},
            {"AfHDecDeg", 2}, {"AfVDeg", 0}, {"AfVMin", 0},  {"AfVDecDeg", 2}}
{
}

void Roof::setAngleGroup(const char *degrees, const char *minutes, long double decimalDegrees)
{
    const RoofDegreesMinutes dm = degreesAndMinutes(decimalDegrees);
    sheet.set(degrees, dm.degrees);
    sheet.set(minutes, dm.minutes);
}

bool Roof::keyUp(const QString &name)
{
    construction::ConstructionSheet &s = sheet;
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
        (rise ? riseEntered : runEntered) = true;
        fraction(rise ? RoofSide::Rise : RoofSide::Run);
        return calcRoof();
    }

    // The angle: both groups completed from the one typed in.
    const bool fromHorizontal = n.startsWith("AfH");
    const char *dec = fromHorizontal ? "AfHDecDeg" : "AfVDecDeg";
    const char *deg = fromHorizontal ? "AfHDeg" : "AfVDeg";
    const char *min = fromHorizontal ? "AfHMin" : "AfVMin";
    const char *otherDec = fromHorizontal ? "AfVDecDeg" : "AfHDecDeg";
    const char *otherDeg = fromHorizontal ? "AfVDeg" : "AfHDeg";
    const char *otherMin = fromHorizontal ? "AfVMin" : "AfHMin";
    long double typed = 0;
    if (n.endsWith("DecDeg")) {
        typed = s[dec];
        setAngleGroup(deg, min, typed);
    } else {
        typed = s[min] / 60 + s[deg];
        s.set(dec, typed);
    }
    s.set(otherDec, 90 - typed);
    setAngleGroup(otherDeg, otherMin, 90 - typed);
    angleDegrees = fromHorizontal ? typed : 90 - typed;
    angleEntered = true;
    return calcRoof();
}

bool Roof::calcRoof()
{
    construction::ConstructionSheet &s = sheet;
    bool ok = true;
    // Rise and run give the angle.
    if (riseEntered && runEntered) {
        if (s["RuIn"] != 0) {
            angleDegrees = roofAngle(s["RiIn"], s["RuIn"]);
            s.set("AfHDecDeg", angleDegrees);
            setAngleGroup("AfHDeg", "AfHMin", angleDegrees);
            s.set("AfVDecDeg", 90 - angleDegrees);
            setAngleGroup("AfVDeg", "AfVMin", 90 - angleDegrees);
        } else {
            angleDegrees = 0;
            for (const char *name : {"AfHDeg", "AfHMin", "AfHDecDeg", "AfVDeg", "AfVMin", "AfVDecDeg"})
                s.set(name, 0);
        }
    }
    // Rise and angle give the run: rise / tan(angle).
    if (riseEntered && angleEntered) {
        const long double a = angleDegrees * RadiansPerDegree;
        const long double sine = std::sin(a);
        if (angleDegrees != 0 && sine != 0) {
            s.set("RuIn", s["RiIn"] * std::cos(a) / sine);
            fromInches(s, Run);
        } else {
            for (const char *name : {"RuIn", "RuFt", "RuCm", "RuM"})
                s.set(name, 0);
        }
        fraction(RoofSide::Run);
    }
    // Run and angle give the rise: tan(angle) x run; none at 90 degrees.
    if (runEntered && angleEntered) {
        const long double a = angleDegrees * RadiansPerDegree;
        const long double cosine = std::cos(a);
        const bool vertical = std::fabs(cosine) < 1e-15L;
        ok = !vertical;
        s.set("RiIn", vertical ? RoofNaN : std::sin(a) / cosine * s["RuIn"]);
        fromInches(s, Rise);
        fraction(RoofSide::Rise);
    }
    return ok;
}

void Roof::fraction(RoofSide side)
{
    const SideNames &n = namesOf(side);
    const RoofFraction f = fractionalNotation(sheet[n.inches], denominator);
    sheet.set(n.wholeFeet, f.feet);
    (side == RoofSide::Rise ? riseFraction : runFraction) = f.inches;
}

void Roof::fractionKeyUp(RoofSide side, bool tabKey, RoofFractionText &typed, QString *error)
{
    QString &t = typed.text;
    // The bracketed remainder goes when the field is tabbed into or edited.
    if (tabKey && t.endsWith(QLatin1Char(')'))) {
        t.chop(11);
        typed.caret = int(t.size());
    }
    if (t.contains(QLatin1Char('('))) {
        t.chop(11);
        typed.caret = std::min(typed.caret, int(t.size()));
    }
    if (t.isEmpty() || t.startsWith(QLatin1Char('/')))
        return;
    const QChar last = t.back();
    if (last != QLatin1Char(' ') && last != QLatin1Char('/') && !(last >= QLatin1Char('0') && last <= QLatin1Char('9'))
        && typed.caret > 0) {
        t.remove(typed.caret - 1, 1);
        typed.caret -= 1;
        if (t.isEmpty())
            return;
    }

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
        if (!digitsValue(wholeText, whole)) {
            *error = digitsError(wholeText);
            return;
        }
        if (!numeratorText.isEmpty() && !digitsValue(numeratorText, numerator)) {
            *error = digitsError(numeratorText);
            return;
        }
    } else if (!head.isEmpty() && !digitsValue(head, numerator)) {
        *error = digitsError(head);
        return;
    }
    if (!tail.isEmpty()) {
        if (!digitsValue(tail, denominatorValue)) {
            *error = digitsError(tail);
            return;
        }
        hasDenominator = true;
    }
    // A lone number without a space is a numerator still waiting for its "/".
    const SideNames &n = namesOf(side);
    long double inches = sheet[n.wholeFeet] * 12 + whole;
    if (numerator != 0 && hasDenominator && denominatorValue != 0)
        inches += numerator / denominatorValue;
    sheet.set(n.inches, inches);
    sheet.set(n.feet, sheet[n.inches] / 12);
    sheet.set(n.centimeters, sheet[n.inches] * CentimetersPerInch);
    sheet.set(n.meters, sheet[n.inches] * MetersPerInch);
}

void Roof::clear()
{
    riseEntered = runEntered = angleEntered = false;
    angleDegrees = 0;
    sheet.setAll(0);
    riseFraction.clear();
    runFraction.clear();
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

} // namespace velmar
