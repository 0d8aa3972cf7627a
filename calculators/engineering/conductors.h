#pragma once
// Resistance and conductance of conductors: R = rho L / A for a uniform
// conductor. From any three of resistivity, cross-sectional area, length and
// resistance the fourth is computed; the conductance is 1 / R.
//
// Units: resistivity in 1e-8 ohm-metre, area in circular mils (one circular
// mil is pi/4 square mil, 5.0670748e-10 m2, 7.854e-7 in2), length in metres,
// feet and inches, resistance in ohms, conductance in siemens.

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

#include <span>

namespace velmar::engineering {

struct ConductorMaterial {
    const char *name;
    long double resistivity;   // 1e-8 ohm-metre
};
struct WireGauge {
    const char *name;          // A.W.G. ("0000" .. "44", "1 mil")
    long double circularMils;
    long double squareInches;  // as tabled, not computed from the circular mils
};
std::span<const ConductorMaterial> conductorMaterials();   // 34, sorted by name
std::span<const WireGauge> wireGauges();                   // 49, thickest first

// A circular mil is the area of a circle one mil (0.001 in, 0.0000254 m) across;
// the foot is 0.3048 m and the inch 0.0254 m exactly. Shortened factors
// (7.854e-7 sq in, 3.2808399 ft, 39.370079 in) would show wrong last digits.
inline constexpr long double CircularMilPi = 3.14159265358979323846264338327950288L;
inline constexpr long double SquareMetersPerCircularMil = CircularMilPi / 4 * 0.0254L * 0.0254L * 1e-6L;
inline constexpr long double ResistivityUnit = 1e-8L;
inline constexpr long double SquareInchesPerCircularMil = CircularMilPi / 4 * 1e-6L;
inline constexpr long double FeetPerMeter = 1 / 0.3048L;
inline constexpr long double InchesPerMeter = 1 / 0.0254L;

class Conductors {
public:
    Conductors();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // What the two lists show: a material or gauge name, or "None", "none",
    // "User Defined".
    QString materialText() const { return m_material; }
    QString gaugeText() const { return m_gauge; }

    // Whether a released key runs a field's handler. A field showing 0 holds no
    // entry yet: then only Backspace and Delete (which may have just erased an
    // entry) run it; Tab, Shift, arrows, "0" and the decimal point of either
    // keyboard do not.
    static bool keyRuns(int qtKey, long double fieldValue);

    // A pick in a list writes the picked values, marks the quantity entered and
    // calculates.
    void pickMaterial(int index);
    void pickGauge(int index);

    void ResistivityEditKeyUp(long double typed);
    void CirMilEditKeyUp(long double typed);
    void SqInEditKeyUp(long double typed);
    void ResMeterEditKeyUp(long double typed);
    void ResFeetEditKeyUp(long double typed);
    void ResInchEditKeyUp(long double typed);
    void ResEditKeyUp(long double typed);
    void ConEditKeyUp(long double typed);

    void Calculate();
    // Clear: both lists "None", every field 0, nothing entered.
    void clear();

    bool resistivityEntered() const { return m_resistivity; }
    bool areaEntered() const { return m_area; }
    bool lengthEntered() const { return m_length; }
    bool resistanceEntered() const { return m_resistance; }

private:
    bool stepA();
    bool stepB();
    bool stepC();
    bool stepD();

    Fields m_f;
    QString m_material = QStringLiteral("None");
    QString m_gauge = QStringLiteral("None");
    bool m_resistivity = false, m_area = false, m_length = false, m_resistance = false;
};

// The report from the shown texts: the two lists ("ConductorDropDown",
// "GaugeCombo") and the numeric fields.
Report conductorsReport(const FieldTexts &t);

} // namespace velmar::engineering
