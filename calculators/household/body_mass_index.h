#pragma once
// Body mass index: weight, height and the index (kg/m²), each found from the
// other two, and the index's ranking.

#include "calculators/household/health_fields.h"
#include "core/report.h"

namespace velmar::health {

enum class RankColour { Red, Green, Maroon };

struct BmiRanking {
    QString text;
    RankColour colour = RankColour::Red;
};

// The ranking of an index as shown (one decimal).
BmiRanking bmiRanking(long double shownIndex);

class BodyMassIndex {
public:
    BodyMassIndex();

    // A key released in a field (not Tab or Shift) with `typed` shown in it.
    void keyUp(const QString &field, long double typed);
    void clear();

    ShownFields &fields() { return m_fields; }
    const ShownFields &fields() const { return m_fields; }
    const BmiRanking &ranking() const { return m_ranking; }
    // "Data calculates to nonsense value!" is shown.
    bool nonsenseShown() const { return m_nonsense; }

private:
    void recompute();

    ShownFields m_fields;
    bool m_weightKnown = false;
    bool m_heightKnown = false;
    bool m_indexKnown = false;
    bool m_nonsense = false;
    BmiRanking m_ranking{QStringLiteral("Underweight"), RankColour::Red};
};

inline constexpr const char *BmiNonsenseText = "Data calculates to nonsense value!";

// Copy and Print lines from the shown texts of LbEdit, KgEdit, FtEdit, InEdit,
// cmEdit, BMIEdit and BMIRank.
Report bodyMassIndexReport(const FieldTexts &t);

} // namespace velmar::health
