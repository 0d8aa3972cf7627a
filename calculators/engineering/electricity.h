#pragma once
// Electrical calculations: the cost of the energy used, Ohm's law and the
// horsepower of a motor on direct current and on single-, two- and
// three-phase supply. Solve fills in what is missing from what is known; a
// value counts as known when it is not 0.

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

enum class ElecPage { EnergyCost = 0, EMF, HPDC, HPSP, HPTP, HPThP };

inline constexpr long double WattsPerHorsepower = 746;
inline constexpr long double SqrtThree = 1.7320508075688772935274463415058723669L;

class Electricity {
public:
    Electricity();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // The component names of a page's fields, in the page's tab order.
    static QStringList pageFields(ElecPage page);

    // Solves the page: the first case whose inputs are all known writes its
    // results; none fits: nothing changes. A result without a finite value
    // (a root of a negative, a division by a value that rounded away to 0)
    // leaves its field empty.
    void solve(ElecPage page);
    // Sets every field of the page to 0.
    void clear(ElecPage page);

private:
    void solveEnergy();
    void solveOhm();
    void solveDirectCurrent();
    void solvePhase(const char *eff, const char *pf, const char *volts, const char *amps, const char *hp,
                    long double k);
    long double read(const char *name) const;

    Fields m_f;
};

// The component name of a page ("EnergyCost", "EMF", "HPDC" ...) and back
// (EnergyCost for a name that is none of them).
const char *elecPageName(ElecPage page);
ElecPage elecPageFromName(const QString &name);

// The report of the page from the shown texts of its fields.
Report electricityReport(ElecPage page, const FieldTexts &t);
// The same for the active page of "ElecPageControl".
Report electricityReport(const FieldTexts &t);

} // namespace velmar::engineering
