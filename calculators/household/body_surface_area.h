#pragma once
// Body surface area by one of five published formulas: the area from height
// and weight, the weight from height and area, the height from weight and area.

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::health {

enum class BsaFormula { Boyd = 0, DuBois = 1, GehanGeorge = 2, Haycock = 3, Mosteller = 4 };

inline constexpr int BsaFormulaCount = 5;
// The formula list's items, by index.
QString bsaFormulaName(int index);

// Area in square metres of a height in centimetres and a weight in kilograms
// (NaN where the formula has no real value).
long double bodySurfaceArea(BsaFormula formula, long double centimeters, long double kilograms);

// The real power of the inverse formulas: b^p for b > 0, 0 for b = 0, and for
// b < 0: 1 when p = 0, else |b|^p x cos(2 pi x frac(p / 2)).
long double realPower(long double base, long double exponent);

class BodySurfaceArea {
public:
    BodySurfaceArea();

    void keyUp(const QString &field, long double typed);
    // A change of the selected formula (0..4; anything else is taken as 0).
    void setFormula(int index);
    int formula() const { return int(m_formula); }
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }
    // "Data calculates to an improbable value!" is shown.
    bool improbableShown() const { return m_improbable; }

    // Boyd's searches give up after this many steps (an area they cannot reach).
    static constexpr int MaxSearchSteps = 100000;

private:
    void recompute();
    void solveWeight(long double cm, long double area);
    void solveHeight(long double kg, long double area);
    void showHeight(long double cm);

    ShownFields m_fields;
    BsaFormula m_formula = BsaFormula::Boyd;
    bool m_heightKnown = false;
    bool m_weightKnown = false;
    bool m_areaKnown = false;
    bool m_improbable = false;
};

inline constexpr const char *BsaImprobableText = "Data calculates to an improbable value!";

// Copy and Print lines from the shown texts of lbEdit, kgEdit, FtEdit, InEdit,
// cmEdit, BSAftEdit, BSAmEdit and Formula.
Report bodySurfaceAreaReport(const FieldTexts &t);

} // namespace velmar::health
