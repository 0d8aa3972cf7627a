#pragma once
// Vapour transmission: three water-vapour quantities of building materials in
// metric and inch-pound units. Each pair converts as the user types.
//   1 g/(h m2)     = 1.43 grains/(h ft2)   (15.432 grains/g over 10.764 ft2/m2)
//   1 g/(Pa s m2)  = 1.75e7 perm           (1 perm = 5.72e-11 kg/(Pa s m2))
//   1 g/(Pa s m)   = 6.88e8 perm inch      (1 perm inch = 1 perm x 0.0254 m)

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

inline constexpr long double GrainsFactor = 1.43L;
inline constexpr long double PermFactor = 17500000;
inline constexpr long double PermInchFactor = 688000000;

class Permeability {
public:
    Permeability();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    void WVTgphKeyUp(long double typed);
    void WVTGrPHKeyUp(long double typed);
    void PermeancegPasmKeyUp(long double typed);
    void Permeance1PermKeyUp(long double typed);
    void PermeabilitygPasmKeyUp(long double typed);
    void Permeability1PermInchKeyUp(long double typed);
    void clear() { m_f.setAll(0); }

private:
    void follow(const char *typedField, long double typed, const char *other, long double otherValue);

    Fields m_f;
};

Report permeabilityReport(const FieldTexts &t);

} // namespace velmar::engineering
