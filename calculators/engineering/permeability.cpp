/*
 * Converts each vapour quantity between its two units as one of them is typed, and builds the
 * report from the texts the fields show. Both work by field name: the conversion walks the
 * VapourPairs table, while the report names its pairs itself.
 */
#include "calculators/engineering/permeability.h"

#include "calculators/engineering/engineering_numbers.h"
#include "platform/number_format.h"
#include "core/report.h"

namespace velmar::engineering {

// The factor is inch-pound per metric, so a metric entry is multiplied and an inch-pound one
// divided: 10 g/h·m² x 1.433713 = 14.33713 grains/h·ft². Only the twin is written, never the typed
// field, and an empty or out-of-range entry empties the twin.
void vapourKeyUp(Sheet &s, const QString &field)
{
    for (const VapourPair &p : VapourPairs) {
        if (field == QLatin1String(p.metric))
            s.set(p.inchPound, s[p.metric] * p.factor);
        else if (field == QLatin1String(p.inchPound))
            s.set(p.metric, s[p.inchPound] / p.factor);
    }
}

Report permeabilityReport(const FieldTexts &t)
{
    auto n = [&t](const char *name) { return reportNumber(t[name]); };
    // A pair is reported when both its fields show a number other than 0.
    auto both = [&t](const char *a, const char *b) {
        const QChar sep = QLatin1Char(userDecimalSeparator());
        long double x = 0, y = 0;
        // A small value shown as 5.7213E-8 still reads as a number other than 0, so its pair is
        // listed.
        return Sheet::readNumber(t[a], sep, x) && Sheet::readNumber(t[b], sep, y) && x != 0 && y != 0;
    };
    QStringList l{" VAPOR TRANSMISSION", " "};
    if (both("WVTgph", "WVTGrPH"))
        l << " ***** Water Vapor Transmission ***** "
          << " grams per hour per square meter (g/h\u00b7m\u00b2): " + n("WVTgph")
          << " grains per hour per square foot (grains/h\u00b7ft\u00b2): " + n("WVTGrPH") << " ";
    if (both("PermeancegPasm", "Permeance1Perm"))
        l << " ***** Permeance ***** "
          << " grams per Pascal per second per square meter (g/Pa\u00b7s\u00b7m\u00b2): " + n("PermeancegPasm")
          << " 1 Perm (inch-pound): " + n("Permeance1Perm") << " ";
    if (both("PermeabilitygPasm", "Permeability1PermInch"))
        l << " ***** Permeability ***** "
          << " grams per Pascal per second per meter (g/Pa\u00b7s\u00b7m): " + n("PermeabilitygPasm")
          << " 1 Perm inch: " + n("Permeability1PermInch") << " ";
    Report r;
    r.clipboard = l;
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
