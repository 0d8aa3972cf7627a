#include "calculators/engineering/permeability.h"

namespace velmar::engineering {

Permeability::Permeability()
    : m_f{{"WVTgph", 5},           {"WVTGrPH", 5},           {"PermeancegPasm", 5},
          {"Permeance1Perm", 1},   {"PermeabilitygPasm", 5}, {"Permeability1PermInch", 1}}
{
    // Metric values of a few perm are far below the fields' last decimal.
    for (const auto &f : m_f.fields())
        m_f.setExponentWhenTiny(f.name);
}

void Permeability::follow(const char *typedField, long double typed, const char *other, long double otherValue)
{
    m_f.setTyped(typedField, typed);
    m_f.set(other, otherValue);
}

void Permeability::WVTgphKeyUp(long double typed)
{
    follow("WVTgph", typed, "WVTGrPH", typed * GrainsFactor);
}

void Permeability::WVTGrPHKeyUp(long double typed)
{
    follow("WVTGrPH", typed, "WVTgph", typed / GrainsFactor);
}

void Permeability::PermeancegPasmKeyUp(long double typed)
{
    follow("PermeancegPasm", typed, "Permeance1Perm", typed * PermFactor);
}

void Permeability::Permeance1PermKeyUp(long double typed)
{
    follow("Permeance1Perm", typed, "PermeancegPasm", typed / PermFactor);
}

void Permeability::PermeabilitygPasmKeyUp(long double typed)
{
    follow("PermeabilitygPasm", typed, "Permeability1PermInch", typed * PermInchFactor);
}

void Permeability::Permeability1PermInchKeyUp(long double typed)
{
    follow("Permeability1PermInch", typed, "PermeabilitygPasm", typed / PermInchFactor);
}

Report permeabilityReport(const FieldTexts &t)
{
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    auto both = [&t](const QString &a, const QString &b) {
        long double x = 0, y = 0;
        return readFieldText(t[a], x) && readFieldText(t[b], y) && x != 0 && y != 0;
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
