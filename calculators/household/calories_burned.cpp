#include "calculators/household/calories_burned.h"

#include "calculators/household/body_measures.h"

namespace velmar::household {

namespace {
constexpr long double OuncesPerPound = 16;
constexpr long double GramsPerPound = 453.59237L;
constexpr long double GramsPerOunce = 28.349523125L;
constexpr long double PoundsPerGram = 0.0022046226L;
constexpr long double GramsPerKilogram = 1000;
constexpr long double MinutesPerHour = 60;
} // namespace

double exerciseFactor(int index)
{
    return index >= 0 && index < ActivityCount ? Activities[index].factor : 0;
}

const std::vector<const char *> &activityNames()
{
    static const std::vector<const char *> names = [] {
        std::vector<const char *> all;
        for (const Activity &a : Activities)
            all.push_back(a.name);
        return all;
    }();
    return names;
}

void caloriesRecompute(Sheet &s)
{
    const long double factor = exerciseFactor(s.index("TypeBox"));
    const Number p = s["PoundEdit"];
    const Number m = s["MinutesEdit"];
    const Number c = s["CalEdit"];
    QString message;
    switch (CalcType(s.index("CalcTypeGroup"))) {
    case CalcType::Weight:
        // No minutes, or no activity: no weight burns the energy.
        if (factor == 0 && m && *m != 0)
            message = QString::fromLatin1(CalBurnNoActivityText);
        s.set("PoundEdit", c / (m * factor));
        s.set("KiloEdit", c / (m * factor) * KilogramsPerPound);
        s.set("OunceEdit", s["KiloEdit"] * PoundsPerKilogram * OuncesPerPound);
        s.set("GramEdit", s["KiloEdit"] * GramsPerKilogram);
        break;
    case CalcType::Time:
        if (factor == 0 && p && *p != 0)
            message = QString::fromLatin1(CalBurnNoActivityText);
        s.set("MinutesEdit", c / (p * factor));
        s.set("HoursEdit", s["MinutesEdit"] / MinutesPerHour);
        break;
    case CalcType::Energy:
        s.set("CalEdit", p * m * factor);
        s.set("kJEdit", p * m * factor * KilojoulesPerCalorie);
        break;
    }
    s.setText("NoActivityLabel", message);
}

void caloriesKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("PoundEdit")) {
        const Number lb = s["PoundEdit"];
        s.set("KiloEdit", lb * KilogramsPerPound);
        s.set("OunceEdit", lb * OuncesPerPound);
        s.set("GramEdit", lb * GramsPerPound);
    } else if (field == QLatin1String("KiloEdit")) {
        const Number kg = s["KiloEdit"];
        s.set("PoundEdit", kg * PoundsPerKilogram);
        s.set("OunceEdit", kg * PoundsPerKilogram * OuncesPerPound);
        s.set("GramEdit", kg * GramsPerKilogram);
    } else if (field == QLatin1String("OunceEdit")) {
        const Number oz = s["OunceEdit"];
        s.set("PoundEdit", oz / OuncesPerPound);
        s.set("GramEdit", oz * GramsPerOunce);
        s.set("KiloEdit", oz * GramsPerOunce / GramsPerKilogram);
    } else if (field == QLatin1String("GramEdit")) {
        const Number g = s["GramEdit"];
        s.set("PoundEdit", g * PoundsPerGram);
        s.set("KiloEdit", g / GramsPerKilogram);
        s.set("OunceEdit", g * PoundsPerGram * OuncesPerPound);
    } else if (field == QLatin1String("HoursEdit")) {
        s.set("MinutesEdit", s["HoursEdit"] * MinutesPerHour);
    } else if (field == QLatin1String("MinutesEdit")) {
        s.set("HoursEdit", s["MinutesEdit"] / MinutesPerHour);
    } else if (field == QLatin1String("CalEdit")) {
        s.set("kJEdit", s["CalEdit"] * KilojoulesPerCalorie);
    } else if (field == QLatin1String("kJEdit")) {
        s.set("CalEdit", s["kJEdit"] / KilojoulesPerCalorie);
    }
    caloriesRecompute(s);
}

void caloriesCleared(Sheet &s)
{
    s.setText("NoActivityLabel", QString());
}

Report caloriesBurnedReport(const FieldTexts &t)
{
    const QString sp = QStringLiteral(" ");
    const QStringList lines{
        QStringLiteral(" CALORIC CONSUMPTION"),
        QStringLiteral(" ******** ") + t["TypeBox"] + QStringLiteral(" ********"),
        QStringLiteral(" Your Weight"),
        sp + t["KiloEdit"] + QStringLiteral(" kilograms, kg"),
        sp + t["GramEdit"] + QStringLiteral(" grams, gm"),
        sp + t["PoundEdit"] + QStringLiteral(" pounds, lbs (avdp.)"),
        sp + t["OunceEdit"] + QStringLiteral(" ounces, oz (avdp.)"),
        QStringLiteral(" Exercise Time"),
        sp + t["HoursEdit"] + QStringLiteral(" hours, hr"),
        sp + t["MinutesEdit"] + QStringLiteral(" minutes, min"),
        QStringLiteral(" Calories Consumed"),
        sp + t["CalEdit"] + QStringLiteral(" calories (burned), Cal"),
        sp + t["kJEdit"] + QStringLiteral(" kilojoules (burned), kJ"),
    };
    Report r;
    r.clipboard = lines;
    r.printer = lines;
    r.file = QStringList{QStringLiteral(" -------- CALORIC CONSUMPTION --------"), lines[1]} + lines.mid(3);
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::household
