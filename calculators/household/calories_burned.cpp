#include "calculators/household/calories_burned.h"

namespace velmar::health {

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

CaloriesBurned::CaloriesBurned()
    : m_fields{{"PoundEdit", 1}, {"KiloEdit", 2}, {"OunceEdit", 0}, {"GramEdit", 1},
               {"HoursEdit", 2}, {"MinutesEdit", 0}, {"CalEdit", 0}, {"kJEdit", 0}}
{
}

void CaloriesBurned::setActivity(int index)
{
    m_activity = index;
    recompute();
}

void CaloriesBurned::keyUp(const QString &field, long double typed)
{
    ShownFields &f = m_fields;
    f.beginKeyUp(field, typed);
    if (field == QLatin1String("PoundEdit")) {
        const long double lb = f["PoundEdit"];
        f.set("KiloEdit", lb * KilogramsPerPound);
        f.set("OunceEdit", lb * OuncesPerPound);
        f.set("GramEdit", lb * GramsPerPound);
    } else if (field == QLatin1String("KiloEdit")) {
        const long double kg = f["KiloEdit"];
        f.set("PoundEdit", kg * PoundsPerKilogram);
        f.set("OunceEdit", kg * PoundsPerKilogram * OuncesPerPound);
        f.set("GramEdit", kg * GramsPerKilogram);
    } else if (field == QLatin1String("OunceEdit")) {
        const long double oz = f["OunceEdit"];
        f.set("PoundEdit", oz / OuncesPerPound);
        f.set("GramEdit", oz * GramsPerOunce);
        f.set("KiloEdit", oz * GramsPerOunce / GramsPerKilogram);
    } else if (field == QLatin1String("GramEdit")) {
        const long double g = f["GramEdit"];
        f.set("PoundEdit", g * PoundsPerGram);
        f.set("KiloEdit", g / GramsPerKilogram);
        f.set("OunceEdit", g * PoundsPerGram * OuncesPerPound);
    } else if (field == QLatin1String("HoursEdit")) {
        f.set("MinutesEdit", f["HoursEdit"] * MinutesPerHour);
    } else if (field == QLatin1String("MinutesEdit")) {
        f.set("HoursEdit", f["MinutesEdit"] / MinutesPerHour);
    } else if (field == QLatin1String("CalEdit")) {
        f.set("kJEdit", f["CalEdit"] * KilojoulesPerCalorie);
    } else if (field == QLatin1String("kJEdit")) {
        f.set("CalEdit", f["kJEdit"] / KilojoulesPerCalorie);
    }
    recompute();
    f.endKeyUp();
}

void CaloriesBurned::recompute()
{
    ShownFields &f = m_fields;
    const long double factor = exerciseFactor(m_activity);
    const long double p = f["PoundEdit"];
    const long double m = f["MinutesEdit"];
    const long double c = f["CalEdit"];
    m_message.clear();
    switch (m_type) {
    case CalcType::Weight:
        if (m == 0 || factor == 0) {
            // No activity: no weight burns the energy; the message says why.
            if (m != 0)
                m_message = QString::fromLatin1(CalBurnNoActivityText);
            for (const char *name : {"PoundEdit", "KiloEdit", "OunceEdit", "GramEdit"})
                f.set(name, 0);
        } else {
            f.set("PoundEdit", c / (m * factor));
            f.set("KiloEdit", c / (factor * m) * KilogramsPerPound);
            f.set("OunceEdit", f["KiloEdit"] * PoundsPerKilogram * OuncesPerPound);
            f.set("GramEdit", f["KiloEdit"] * GramsPerKilogram);
        }
        break;
    case CalcType::Time:
        if (p == 0 || factor == 0) {
            if (p != 0)
                m_message = QString::fromLatin1(CalBurnNoActivityText);
            f.set("MinutesEdit", 0);
            f.set("HoursEdit", 0);
        } else {
            f.set("MinutesEdit", c / (factor * p));
            f.set("HoursEdit", f["MinutesEdit"] / MinutesPerHour);
        }
        break;
    case CalcType::Energy:
        f.set("CalEdit", p * m * factor);
        f.set("kJEdit", p * m * factor * KilojoulesPerCalorie);
        break;
    }
}

void CaloriesBurned::clear()
{
    m_fields.setAllToZero();
    m_message.clear();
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

} // namespace velmar::health
