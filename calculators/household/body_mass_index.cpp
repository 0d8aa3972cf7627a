#include "calculators/household/body_mass_index.h"

#include <cmath>

namespace velmar::health {

namespace {
constexpr long double SquareCentimetersPerSquareMeter = 10000;
}

BmiRanking bmiRanking(long double shownIndex)
{
    // In tenths, so the bounds are exact whatever the binary value of "24.9".
    const long double tenths = std::nearbyintl(shownIndex * 10);
    if (tenths <= 185)
        return {QStringLiteral("UNDERWEIGHT"), RankColour::Red};
    if (tenths <= 249)
        return {QStringLiteral("ACCEPTABLE WEIGHT"), RankColour::Green};
    if (tenths <= 299)
        return {QStringLiteral("OVERWEIGHT"), RankColour::Maroon};
    return {QStringLiteral("OBESE"), RankColour::Red};
}

BodyMassIndex::BodyMassIndex()
    : m_fields{{"LbEdit", 0}, {"KgEdit", 1}, {"FtEdit", 0}, {"InEdit", 0}, {"cmEdit", 0}, {"BMIEdit", 1}}
{
}

void BodyMassIndex::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    if (weightKeyUp(f, field, QStringLiteral("LbEdit"), QStringLiteral("KgEdit"))) {
        m_weightKnown = f["KgEdit"] != 0;
    } else if (heightKeyUp(f, field)) {
        m_heightKnown = f["cmEdit"] != 0;
    } else if (field == QLatin1String("BMIEdit")) {
        m_indexKnown = f["BMIEdit"] != 0;
    }
    recompute();
    f.endKeyUp();
}

void BodyMassIndex::recompute()
{
    ShownFields &f = m_fields;
    const long double kg = f["KgEdit"];
    const long double cm = f["cmEdit"];
    const long double index = f["BMIEdit"];
    if (m_heightKnown && m_weightKnown && cm != 0) {
        f.set("BMIEdit", kg / (cm * cm) * SquareCentimetersPerSquareMeter);
        m_nonsense = f["BMIEdit"] < 0;
    } else if (m_heightKnown && !m_weightKnown && m_indexKnown) {
        f.set("KgEdit", index / SquareCentimetersPerSquareMeter * cm * cm);
        f.set("LbEdit", f["KgEdit"] / KilogramsPerPound);
    } else if (!m_heightKnown && m_weightKnown && m_indexKnown && index != 0) {
        const long double square = kg * SquareCentimetersPerSquareMeter / index;
        if (square < 0) {
            // No height gives a negative square: no height is shown.
            m_nonsense = true;
            for (const char *name : {"cmEdit", "FtEdit", "InEdit"})
                f.set(name, NAN);
            return;
        }
        m_nonsense = false;
        f.set("cmEdit", std::sqrt(square));
        showFeetInches(f);
    } else {
        return;
    }
    if (!f.isEmpty("BMIEdit"))
        m_ranking = bmiRanking(f["BMIEdit"]);
}

void BodyMassIndex::clear()
{
    m_fields.setAllToZero();
    m_weightKnown = m_heightKnown = m_indexKnown = false;
    m_nonsense = false;
}

Report bodyMassIndexReport(const FieldTexts &t)
{
    const QString q = QStringLiteral("\"");
    const QString rank = QStringLiteral(" Body Mass Index Ranking = ") + q + t["BMIRank"] + q;
    Report r;
    r.clipboard = QStringList{
        QStringLiteral(" BODY MASS INDEX"),
        QStringLiteral(" "),
    } + weightReportLines(t, "LbEdit", "KgEdit", 4) + QStringList{QStringLiteral(" ")} + heightReportLines(t, false) + QStringList{
        QStringLiteral(" "),
        QStringLiteral(" Body Mass Index (BMI) = ") + t["BMIEdit"],
        QStringLiteral(" "),
        rank,
    };
    r.file = QStringList{
        QStringLiteral("Body Mass Index"),
        QStringLiteral(" "),
    } + weightReportLines(t, "LbEdit", "KgEdit", 5) + QStringList{QStringLiteral(" ")} + heightReportLines(t, true) + QStringList{
        QStringLiteral(" "),
        QStringLiteral(" *** Body Mass Index ***"),
        QStringLiteral("     Body Mass Index (BMI) = ") + t["BMIEdit"],
        QStringLiteral(" "),
        rank,
    };
    r.printer = QStringList{QStringLiteral(" ")} + r.file;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::health
