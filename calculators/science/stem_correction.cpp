#include "calculators/science/stem_correction.h"

namespace velmar {

bool stemScaleIsCelsius(const QString &scaleText)
{
    return scaleText == QLatin1String(StemScales[0]);
}

StemCorrection stemCorrection(long double degreesOut, long double reading, long double stemTemperature,
                              bool celsiusSelected)
{
    const long double k = celsiusSelected ? StemFactorCelsius : StemFactorFahrenheit;
    StemCorrection r;
    r.correction = shownAs(degreesOut * k * (reading - stemTemperature), StemResultDecimals);
    r.trueTemperature = shownAs(reading + r.correction, StemResultDecimals);
    return r;
}

Report stemCorrectionReport(const FieldTexts &t)
{
    const QString scale = t["TempCorrDropDown"];
    const bool isItem = scale == QLatin1String(StemScales[0]) || scale == QLatin1String(StemScales[1]);
    Report r;
    r.clipboard = {
        " EMERGENT STEM CORRECTION",
        " Temperature scale: " + (isItem ? scale : QString()),
        " Degrees of mercury above liquid level: " + reportNumber(t["DALEdit"]),
        " Actual temperature reading of thermometer: " + reportNumber(t["ATREdit"]),
        " Average temperature of emergent stem: " + reportNumber(t["ATSEdit"]),
        " Stem correction: " + reportNumber(t["SCEdit"]),
        " True temperature after correction: " + reportNumber(t["TTEdit"]),
    };
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar
