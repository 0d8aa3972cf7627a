#include "calculators/science/depth_of_field.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar {

const std::array<DofEntry, DofFormatCount> DofFormats = {{
    {"APS", 0.025L}, {"35 mm", 0.033L}, {"6 x 6 cm", 0.06L}, {"6 x 7 cm", 0.065L},
    {"6 x 45 cm", 0.05L}, {"4 x 5 in", 0.15L}, {"8 x 10 in", 0.3L}, {"Digital", 0.022L},
}};

const std::array<DofEntry, DofFocalCount> DofFocalLengths = {{
    {"17 mm ", 17}, {"20 mm ", 20}, {"24 mm ", 24}, {"28 mm ", 28}, {"35 mm ", 35}, {"50 mm ", 50},
    {"70 mm ", 70}, {"80 mm ", 80}, {"100 mm", 100}, {"135 mm", 135}, {"150 mm", 150}, {"200 mm", 200},
    {"210 mm", 210}, {"300 mm", 300}, {"350 mm", 350}, {"400 mm", 400},
}};

const std::array<DofEntry, DofApertureCount> DofApertures = {{
    {"F 1.4", 1.4L}, {"F 1.8", 1.8L}, {"F 2  ", 2}, {"F 2.8", 2.8L}, {"F 4  ", 4}, {"F 5.6", 5.6L},
    {"F 8  ", 8}, {"F 11 ", 11}, {"F 16 ", 16}, {"F 22 ", 22}, {"F 32 ", 32}, {"F 45 ", 45},
    {"F 64 ", 64}, {"F 90 ", 90},
}};

namespace {

const QString Infinity = QStringLiteral("Infinity");
const QString Infinite = QStringLiteral("Infinite");

// Fixed notation from at most 10 significant digits.
QString resultText(long double v, int decimals)
{
    return QString::fromStdString(formatFixed(v, 10, decimals, userDecimalSeparator()));
}

// Everything from the hyperfocal distance h, the distance s and the focal
// length f, all in millimetres.
DofTexts limits(long double h, long double s, long double f)
{
    DofTexts t;
    t.hyperMeters = resultText(h / 1000, 2);
    t.hyperFeet = resultText(h / 1000 * FeetPerMeterDof, 2);

    // A limit from its denominator: none ("Infinity") when the denominator is not
    // above zero or the limit comes out negative.
    auto limit = [&](long double denominator, QString &meters, QString &feet) {
        const long double d = denominator > 0 ? s * h / denominator / 1000 : -1;
        if (d < 0) {
            meters = feet = Infinity;
        } else {
            meters = resultText(d, 3);
            feet = resultText(d * FeetPerMeterDof, 3);
        }
    };
    limit(h + s - f, t.nearMeters, t.nearFeet);
    limit(h - s + f, t.farMeters, t.farFeet);   // not above zero: the subject is at or beyond H + f

    long double farShown = 0, nearShown = 0;
    if (readFieldText(t.farMeters, farShown) && readFieldText(t.nearMeters, nearShown)
        && farShown - nearShown >= 0) {
        const long double depth = farShown - nearShown;
        t.depthMeters = resultText(depth, 3);
        t.depthFeet = resultText(depth * FeetPerMeterDof, 3);
    } else {
        t.depthMeters = t.depthFeet = Infinite;
    }
    return t;
}

// The results of a distance in metres: no limits for a negative distance.
DofResult dofResults(long double h, long double meters, long double f)
{
    if (meters < 0) {
        DofTexts t = limits(h, 0, f);
        t.nearMeters = t.nearFeet = t.farMeters = t.farFeet = t.depthMeters = t.depthFeet = QString();
        return {t, QStringLiteral("The distance to the subject cannot be negative.")};
    }
    return {limits(h, meters * 1000, f), {}};
}

} // namespace

DofTexts dofOpeningTexts()
{
    const QString zero = resultText(0, 3);
    return {"27.09", "8.26", zero, zero, zero, zero, zero, zero};
}

DofTexts dofClearedTexts()
{
    const QString zero2 = resultText(0, 2);
    const QString zero3 = resultText(0, 3);
    return {zero2, zero2, zero3, zero3, zero3, zero3, zero2, zero2};
}

DofResult depthOfFieldFilm(int format, int focal, int aperture, long double meters)
{
    if (format < 0 || format >= DofFormatCount || focal < 0 || focal >= DofFocalCount || aperture < 0
        || aperture >= DofApertureCount)
        return {{}, QStringLiteral("Choose a format, a focal length and an aperture from the lists.")};
    const long double f = DofFocalLengths[focal].value;
    const long double n = DofApertures[aperture].value;
    const long double c = DofFormats[format].value;
    return dofResults(f * f / (n * c), meters, f);
}

DofResult depthOfFieldDigital(int aperture, long double meters, long double actualFocal, long double equivalentFocal)
{
    if (aperture < 0 || aperture >= DofApertureCount)
        return {{}, QStringLiteral("Choose an aperture from the list.")};
    if (!(actualFocal > 0) || !(equivalentFocal > 0))
        return {{}, QStringLiteral("Enter the actual and the equivalent focal length of the lens.")};
    const long double multiplier = equivalentFocal / actualFocal;
    const long double n = DofApertures[aperture].value;
    const long double c = 0.03L / multiplier;
    const long double h = actualFocal * actualFocal / (n * c);
    // The limits are those of the lens on the camera: its actual focal length.
    return dofResults(h, meters, actualFocal);
}

Report depthOfFieldReport(bool digital, const FieldTexts &t)
{
    QStringList lines = {" Format of negative: " + t["FormatBox"]};
    if (digital) {
        lines << " Actual lens focal length, mm: " + t["LMFAFLEnter"];
        lines << " Equivalent lens focal length, mm: " + t["LMFEFLEnter"];
    } else {
        lines << " Focal length of lens: " + t["FocalBox"];
    }
    lines << " Aperture: " + t["AperBox"] << " Distanct to subject, ft.: " + t["DSFEnter"]
          << " Distance to subject, m: " + t["DSMEnter"] << " Depth of field, ft.: " + t["DofFFEnter"]
          << " Depth of field, m: " + t["DofFMEnter"] << " Hyperfocal distance, ft.: " + t["HDFEnter"]
          << " Hyperfocal distance, m: " + t["HDMEnter"] << " Near limit of focus, ft.: " + t["NLFEnter"]
          << " Near limit of focus, m: " + t["NLMEnter"] << " Far limit of focus, ft.: " + t["FLFEnter"]
          << " Far limit of focus, m: " + t["FLMEnter"];
    Report r;
    r.clipboard = QStringList{" DEPTH OF FIELD"} + lines;
    r.file = QStringList{" -------- DEPTH OF FIELD --------"} + lines;
    r.printer = r.clipboard;
    r.leadIn = LeadIn::None;
    return r;
}

Report depthOfFieldWindowReport(const FieldTexts &t)
{
    return depthOfFieldReport(t["FormatBox"] == QLatin1String(DofFormats[DofDigital].text), t);
}

} // namespace velmar
