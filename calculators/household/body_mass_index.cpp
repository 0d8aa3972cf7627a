#include "calculators/household/body_mass_index.h"

#include "calculators/household/body_measures.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

namespace {
constexpr long double SquareCentimetersPerSquareMeter = 10000;
}

BmiRanking bmiRanking(long double shownIndex)
{
    // In tenths, so the bounds are exact whatever the binary value of "24.9".
    const long double tenths = std::nearbyintl(shownIndex * 10);
    if (tenths <= 185)
        return {QStringLiteral("UNDERWEIGHT"), design::Colour::Red};
    if (tenths <= 249)
        return {QStringLiteral("ACCEPTABLE WEIGHT"), design::Colour::Green};
    if (tenths <= 299)
        return {QStringLiteral("OVERWEIGHT"), design::Colour::Maroon};
    return {QStringLiteral("OBESE"), design::Colour::Red};
}

QString bmiBeyondRangeText(const QString &shownIndex)
{
    return QStringLiteral("The weight and height give a body mass index of %1, more than %2, the highest the "
                          "index can be. Please check the weight and the height.")
        .arg(shownIndex)
        .arg(MostIndex);
}

QString bmiKeyUp(Sheet &s, const QString &field)
{
    if (!weightKeyUp(s, field, "LbEdit", "KgEdit"))
        heightKeyUp(s, field);

    const bool weight = entered(s, {"LbEdit", "KgEdit"}, "KgEdit");
    const bool height = entered(s, {"FtEdit", "InEdit", "cmEdit"}, "cmEdit");
    const bool index = entered(s, {"BMIEdit"}, "BMIEdit");
    const Number kg = s["KgEdit"];
    const Number cm = s["cmEdit"];
    const Number bmi = s["BMIEdit"];
    // A figure found from the other two that no person has (a height of 7 m
    // from 50 kg at an index of 1, a weight of a ton) is not shown: the
    // window says the data give nonsense.
    const auto outside = [](Number value, double least, double most) {
        return value && *value != 0 && (*value < least || *value > most);
    };
    bool nonsense = false;
    QString message;
    if (height && weight) {
        const Number found = kg / (cm * cm) * SquareCentimetersPerSquareMeter;
        nonsense = outside(found, 0, MostIndex);
        if (nonsense) {
            emptyComputed(s, {"BMIEdit"});
            message = bmiBeyondRangeText(Sheet::numberText(*found, 1, s.separator()));
        } else
            s.set("BMIEdit", found);
    } else if (height && index) {
        const Number found = bmi / SquareCentimetersPerSquareMeter * cm * cm;
        nonsense = outside(found, LeastKilograms, MostKilograms);
        if (nonsense) {
            emptyComputed(s, {"KgEdit", "LbEdit"});
        } else {
            s.set("KgEdit", found);
            s.set("LbEdit", s["KgEdit"] / KilogramsPerPound);
        }
    } else if (weight && index) {
        const Number found =
            apply([](long double square) { return std::sqrt(square); }, kg * SquareCentimetersPerSquareMeter / bmi);
        nonsense = outside(found, LeastCentimeters, MostCentimeters);
        if (nonsense) {
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        } else {
            s.set("cmEdit", found);
            showFeetInches(s);
        }
    } else {
        // What an earlier case found from inputs that are gone no longer holds.
        emptyComputed(s, {"BMIEdit"});
        if (!height)
            emptyComputed(s, {"cmEdit", "FtEdit", "InEdit"});
        if (!weight)
            emptyComputed(s, {"KgEdit", "LbEdit"});
    }

    // The ranking of the index shown; none without an index.
    const Number shown = s["BMIEdit"];
    const bool ranked = shown && *shown != 0;
    const BmiRanking ranking = bmiRanking(ranked ? shownValue(*shown, 1) : 0);
    s.setText("BMIRank", ranked ? ranking.text : QString());
    s.setColour("BMIRank", ranking.colour);
    s.setText("Label1", nonsense || (shown && *shown < 0) ? QString::fromLatin1(BmiNonsenseText) : QString());
    return message;
}

void bmiCleared(Sheet &s)
{
    s.setText("BMIRank", QString());
    s.setText("Label1", QString());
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

} // namespace velmar::household
