#pragma once
// Volatile organic compounds: the VOC content of a coating less water and
// exempt compounds, and the yearly emissions from the coating used.
//
// One relation ties the six quantities together:
//   V (100 - W P / 8.32 - E P / R) = P (100 - S - W - E)
// with S % solids by weight, P lb/gal of the coating, E % exempt compounds by
// weight, R lb/gal of the exempt reducer, W % water by weight (water at
// 8.32 lb/gal) and V the VOC content in lb/gal less water and exempt
// compounds. The window solves it for the one quantity chosen.

#include "calculators/engineering/engineering_fields.h"
#include "core/report.h"

namespace velmar::engineering {

enum class VocChoice { None = -1, VOC = 0, Solids, WeightCoating, WeightReducer, Exempt, Water };

inline constexpr long double PoundsPerGallonWater = 8.32L;
inline constexpr long double LitersPerGallon = 3.785411784L;
inline constexpr long double KilogramsPerPound = 0.45359237L;
// 1 lb/gal is 0.45359237 kg in 3.785411784 L: 0.1198264 kg/L (0.11982976 would
// show 12.5 lb/gal as 1.4979 kg/L instead of 1.4978).
inline constexpr long double KgPerLiterFromLbPerGal = KilogramsPerPound / LitersPerGallon;
inline constexpr long double LbPerGalFromKgPerLiter = LitersPerGallon / KilogramsPerPound;

inline constexpr const char *VocCannotCalculate = "Data entered will not calculate!  Check your data and retry.";
inline constexpr const char *VocNonsenseLong =
    "Data entered calculates to nonsense value.  You may show more water in paint than allowed by solids "
    "content and weight per gallon of paint or you may show a % exempt content of coating that is greater "
    "than the % volatile content. Check your data and retry.";
inline constexpr const char *VocNonsense = "Data entered calculates to nonsense value. Check your data and retry.";

class Voc {
public:
    Voc();

    Fields &fields() { return m_f; }
    const Fields &fields() const { return m_f; }

    // The chosen quantity (the one checked box, or none).
    VocChoice choice() const { return m_choice; }
    void setChoice(VocChoice c) { m_choice = c; }

    // Solve: the chosen block, then the emissions. Returns the messages to
    // show, in order.
    QStringList solve();

    // The kilogram-per-litre twins.
    void LbpGPtEditKeyUp(long double typed);
    void KgpLPtEditKeyUp(long double typed);
    void LbpGERedEditKeyUp(long double typed);
    void KgpLERedEditKeyUp(long double typed);
    void VOClbpGalEditKeyUp(long double typed);
    void VOCKgpLEditKeyUp(long double typed);
    // Usage and emissions.
    void GUpYEditKeyUp(long double typed);
    void LUpYEditKeyUp(long double typed);
    QStringList LbEpYEditKeyUp(long double typed);
    QStringList KgEpYEditKeyUp(long double typed);
    // A value typed into a field that has no handler of its own.
    void setTyped(const QString &field, long double typed) { m_f.setTyped(field, typed); }

    // Clear: the nine coating fields 0; the yearly fields and the choice stay.
    void clear();

private:
    // False (with the message added) when the block has no finite result.
    bool runBlock(QStringList &messages);
    void emissions();
    void usageFromEmissions();
    // A typed value and the twin field that follows it.
    void follow(const char *typedField, long double typed, const char *twin, long double twinValue);
    QStringList emissionsTyped(const char *typedField, long double typed, const char *twin, long double twinValue);

    Fields m_f;
    VocChoice m_choice = VocChoice::VOC;
};

Report vocReport(const FieldTexts &t);

} // namespace velmar::engineering
