/*
 * Computes depth of field from list positions and typed distances. dofCompute reads the sheet and
 * picks the film or the digital calculation; both work out a hyperfocal distance and hand it to
 * dofLimits, which turns it into eight texts that go back to the sheet. A typed distance first
 * updates its twin in the other unit. The report functions work from the shown texts alone and
 * calculate nothing.
 */
#include "calculators/science/depth_of_field.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::science {

// The position in the list box is the index into this table, and likewise for the two tables
// below, so their order matters. "Digital" must stay at DofDigital.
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

// Two words for one condition: a limit is at "Infinity", a depth is "Infinite".
const QString DofInfinity = QStringLiteral("Infinity");
const QString DofInfinite = QStringLiteral("Infinite");

// Fixed notation from at most 10 significant digits.
QString dofResultText(long double v, int decimals)
{
    return QString::fromStdString(formatFixed(v, 10, decimals, userDecimalSeparator()));
}

// Everything from the hyperfocal distance h, the distance s and the focal
// length f, all in millimetres.
DofTexts dofLimits(long double h, Number s, long double f)
{
    // Every text starts empty, so leaving early without a usable distance still shows the
    // hyperfocal distance, which does not depend on the subject.
    DofTexts t;
    t.hyperMeters = dofResultText(h / 1000, 2);
    t.hyperFeet = dofResultText(h / 1000 * FeetPerMeterDof, 2);
    if (!s || *s < 0)
        return t;

    // A limit from its denominator: infinite when the denominator is not above
    // zero (the subject at or beyond H + f for the far limit).
    auto limit = [&](long double denominator) -> Number {
        // An empty Number stands for infinity here. With f = 50, N = 8 and c = 0.033, H is 2500 /
        // 0.264 = 9469.7 mm. A subject at 5000 mm gives 47348485 / 14419.7, or 3.284 m, as the
        // near limit and 47348485 / 4519.7, or 10.476 m, as the far one. At 10000 mm the far
        // denominator is -480.3, so the limit is infinite.
        return denominator > 0 ? Number(*s * h / denominator / 1000) : Number();
    };
    auto show = [](Number limit, QString &meters, QString &feet) {
        meters = limit ? dofResultText(*limit, 3) : DofInfinity;
        feet = limit ? dofResultText(*limit * FeetPerMeterDof, 3) : DofInfinity;
    };
    const Number nearLimit = limit(h + *s - f), farLimit = limit(h - *s + f);
    show(nearLimit, t.nearMeters, t.nearFeet);
    show(farLimit, t.farMeters, t.farFeet);
    // Relies on a subtraction with an empty far limit staying empty, which is then shown as
    // infinite depth. In the example above the depth is 7.192 m.
    const Number depth = farLimit - nearLimit;
    t.depthMeters = depth ? dofResultText(*depth, 3) : DofInfinite;
    t.depthFeet = depth ? dofResultText(*depth * FeetPerMeterDof, 3) : DofInfinite;
    return t;
}

// Same order as the texts array in dofCompute, feet before metres in each pair; the two are
// matched by index.
constexpr const char *DofResultFields[] = {"HDFEnter", "HDMEnter", "NLFEnter", "NLMEnter",
                                           "FLFEnter", "FLMEnter", "DofFFEnter", "DofFMEnter"};

} // namespace

DofTexts depthOfFieldFilm(int format, int focal, int aperture, Number meters)
{
    // An index outside its table, such as -1 for no selection, yields empty texts for every result
    // instead of reading past the table.
    if (format < 0 || format >= DofFormatCount || focal < 0 || focal >= DofFocalCount || aperture < 0
        || aperture >= DofApertureCount)
        return {};
    const long double f = DofFocalLengths[std::size_t(focal)].value;
    const long double n = DofApertures[std::size_t(aperture)].value;
    const long double c = DofFormats[std::size_t(format)].value;
    return dofLimits(f * f / (n * c), meters * 1000, f);
}

DofTexts depthOfFieldDigital(int aperture, Number meters, Number actualFocal, Number equivalentFocal)
{
    // Written as !(x > 0) so that a NaN is refused along with zero and negative lengths; both
    // lengths end up in a division.
    if (aperture < 0 || aperture >= DofApertureCount || !actualFocal || !equivalentFocal || !(*actualFocal > 0)
        || !(*equivalentFocal > 0))
        return {};
    const long double a = *actualFocal;
    const long double multiplier = *equivalentFocal / a;
    const long double n = DofApertures[std::size_t(aperture)].value;
    // An actual 10 mm lens equivalent to 50 mm has a multiplier of 5 and so a circle of 0.006 mm.
    // At F 2.8 that gives H = 100 / 0.0168, about 5952 mm.
    const long double c = 0.03L / multiplier;
    // The limits are those of the lens on the camera: its actual focal length.
    return dofLimits(a * a / (n * c), meters * 1000, a);
}

bool dofDigital(const Sheet &s)
{
    return s.index("FormatBox") == DofDigital;
}

void dofCompute(Sheet &s)
{
    const int aperture = s.index("AperBox");
    const DofTexts t = dofDigital(s) ? depthOfFieldDigital(aperture, s["DSMEnter"], s["LMFAFLEnter"], s["LMFEFLEnter"])
                                     : depthOfFieldFilm(s.index("FormatBox"),
                                                        s.index("FocalBox"), aperture, s["DSMEnter"]);
    const QString texts[] = {t.hyperFeet, t.hyperMeters, t.nearFeet, t.nearMeters,
                             t.farFeet,   t.farMeters,   t.depthFeet, t.depthMeters};
    for (int i = 0; i < 8; ++i)
        s.setText(QString::fromLatin1(DofResultFields[i]), texts[i]);
}

void dofDistanceTyped(Sheet &s, bool feet)
{
    // The other unit has to be set before dofCompute runs, because the calculation reads metres
    // only: 10 ft must first become 3.048 m.
    if (feet)
        s.set("DSMEnter", s["DSFEnter"] * 0.3048L);
    else
        s.set("DSFEnter", s["DSMEnter"] / 0.3048L);
    dofCompute(s);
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
    // The file differs from the clipboard and the printer in its heading alone.
    Report r;
    r.clipboard = QStringList{" DEPTH OF FIELD"} + lines;
    r.file = QStringList{" -------- DEPTH OF FIELD --------"} + lines;
    r.printer = r.clipboard;
    r.leadIn = LeadIn::None;
    return r;
}

Report depthOfFieldWindowReport(const FieldTexts &t)
{
    // Only texts are available here, not the list's index, so the shown entry is compared with the
    // table's own text.
    return depthOfFieldReport(t["FormatBox"] == QLatin1String(DofFormats[DofDigital].text), t);
}

} // namespace velmar::science
