#include "calculators/science/stem_correction.h"

#include "core/report.h"

namespace velmar::science {

Number stemCorrection(Number degreesOut, Number reading, Number stemTemperature, bool celsius)
{
    return degreesOut * (celsius ? StemFactorCelsius : StemFactorFahrenheit) * (reading - stemTemperature);
}

void stemTyped(Sheet &s)
{
    const bool celsius = s.index("TempCorrDropDown") == 0;
    const Number correction = stemCorrection(s["DALEdit"], s["ATREdit"], s["ATSEdit"], celsius);
    s.set("SCEdit", correction);
    s.set("TTEdit", s["ATREdit"] + correction);
}

Report stemCorrectionReport(const FieldTexts &t)
{
    Report r;
    r.clipboard = {
        " EMERGENT STEM CORRECTION",
        " Temperature scale: " + t["TempCorrDropDown"],
        " Degrees of mercury above liquid level: " + reportNumber(t["DALEdit"]),
        " Actual temperature reading of thermometer: " + reportNumber(t["ATREdit"]),
        " Average temperature of emergent stem: " + reportNumber(t["ATSEdit"]),
        " Stem correction: " + reportNumber(t["SCEdit"]),
        " True temperature after correction: " + reportNumber(t["TTEdit"]),
    };
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::science
