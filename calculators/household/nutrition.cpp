#include "calculators/household/nutrition.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::household {

const PortionCount PortionCounts[20] = {
    {"Cup", 161},     {"Ounce", 102},  {"Whole", 64},    {"Tablespoon", 61}, {"Slice", 18},
    {"Each", 16},     {"12 Ounce", 8}, {"Teaspoon", 7},  {"10 Whole", 6},    {"Stalk", 2},
    {"Link", 2},      {"Piece", 2},    {"Spear", 1},     {"Cube", 1},        {"Large", 1},
    {"5 Each", 1},    {"Package", 1},  {"10 Each", 1},   {"10 Small", 1},    {"1 Ounce", 1},
};

const FigureLabel FigureLabels[18] = {
    {"FoodSizeDataLabel", "Portion size:", " Portion size: "},
    {"PortionWeightDataLabel", "Portion weight, g:", " Portion weight, grams: "},
    {"PortionWeightOZDataLabel", "Portion weight, oz.:", " Portion weight, ounces: "},
    {"CalperPortionDtaLabel", "Calories per portion:", " Calories per portion: "},
    {"kJperPortionDtaLabel", "kilojoules per portion:", " kilojoules per portion: "},
    {"CarbperPortionDtaLabel", "Carbohydrates per portion, g:", " Carbohydrates per portion, g: "},
    {"ProperPortionDtaLabel", "Protein per portion, g:", " Protein per portion, g: "},
    {"FatperPortionDtaLabel", "Fat per portion, g:", " Fat per portion, g: "},
    {"CalperGramDtaLabel", "Calories per gram:", " Calories per gram: "},
    {"kJperGramDtaLabel", "kilojoules per gram:", " kilojoules per gram: "},
    {"CarbperGramDtaLabel", "Carbohydrates per gram:", " Carbohydrates per gram: "},
    {"ProperGramDtaLabel", "Protein per gram:", " Protein per gram: "},
    {"FatperGramDtaLabel", "Fat per gram:", " Fat per gram: "},
    {"CalperOunceDtaLabel", "Calories per ounce:", " Calories per ounce: "},
    {"kJperOunceDtaLabel", "kilojoules per ounce:", " kilojoules per ounce: "},
    {"CarbperOunceDtaLabel", "Carbohydrates per ounce:", " Carbohydrates per ounce: "},
    {"ProperOunceDtaLabel", "Protein per ounce:", " Protein per ounce: "},
    {"FatperOunceDtaLabel", "Fat per ounce:", " Fat per ounce: "},
};

FoodChoice &selectedFood()
{
    static FoodChoice choice;
    return choice;
}

bool readFigure(const QString &text, QChar separator, long double &value)
{
    const std::string s = text.trimmed().toStdString();
    return parseNumber(s, char(separator.unicode()), value) == ParseStatus::Ok
           || parseNumber(s, '.', value) == ParseStatus::Ok;
}

namespace {

QString generalFigure(long double v, QChar separator)
{
    if (!std::isfinite(v))
        return QString();
    return QString::fromStdString(formatGeneral(v, 4, char(separator.unicode())));
}

} // namespace

FieldTexts nutritionFigures(const QString &data, QChar separator)
{
    FieldTexts t;
    for (const FigureLabel &l : FigureLabels)
        t.set(QString::fromLatin1(l.name), QString());
    QStringList fields = data.split(QLatin1Char(','));
    if (fields.size() != 6)
        return t;
    if (separator == QLatin1Char(','))
        for (QString &f : fields)
            f.replace(QLatin1Char('.'), QLatin1Char(','));
    long double g = 0, k = 0;
    if (!readFigure(fields[1], separator, g) || !readFigure(fields[2], separator, k))
        return t;
    t.set("FoodSizeDataLabel", fields[0]);
    t.set("PortionWeightDataLabel", fields[1]);
    const QString ouncesText = QString::fromStdString(formatFixed(g * OuncesPerGram, 18, 2, char(separator.unicode())));
    t.set("PortionWeightOZDataLabel", ouncesText);
    // The later figures divide by the ounces as shown (two decimals).
    long double o = 0;
    readFigure(ouncesText, separator, o);
    const auto perGram = [g, separator](long double v) { return g == 0 ? QString() : generalFigure(v / g, separator); };
    const auto perOunce = [o, separator](long double v) { return o == 0 ? QString() : generalFigure(v / o, separator); };
    t.set("CalperPortionDtaLabel", fields[2]);
    t.set("CalperGramDtaLabel", perGram(k));
    t.set("CalperOunceDtaLabel", perOunce(k));
    t.set("kJperPortionDtaLabel", generalFigure(k * KilojoulesPerKilocalorie, separator));
    t.set("kJperGramDtaLabel", perGram(k * KilojoulesPerKilocalorie));
    t.set("kJperOunceDtaLabel", perOunce(k * KilojoulesPerKilocalorie));
    const char *const names[3][3] = {{"CarbperPortionDtaLabel", "CarbperGramDtaLabel", "CarbperOunceDtaLabel"},
                                     {"ProperPortionDtaLabel", "ProperGramDtaLabel", "ProperOunceDtaLabel"},
                                     {"FatperPortionDtaLabel", "FatperGramDtaLabel", "FatperOunceDtaLabel"}};
    for (int i = 0; i < 3; ++i) {
        long double v = 0;
        if (!readFigure(fields[3 + i], separator, v))
            continue;
        t.set(names[i][0], fields[3 + i]);
        t.set(names[i][1], perGram(v));
        t.set(names[i][2], perOunce(v));
    }
    return t;
}

Report nutritionReport(const FieldTexts &t)
{
    const QString food = t["CalDtaFoodLabel"];
    QStringList lines{QStringLiteral("----- ") + food + QStringLiteral(" -----")};
    for (const FigureLabel &l : FigureLabels)
        lines.append(QString::fromLatin1(l.reportText) + t[l.name]);
    QStringList printed{QStringLiteral("----- Nutritional Value of Common Food Items -----"),
                        QStringLiteral("Food Item: ") + food};
    for (const FigureLabel &l : FigureLabels)
        printed.append(QString::fromLatin1(l.caption) + QLatin1Char(' ') + t[l.name]);
    return Report{.clipboard = lines, .printer = printed, .leadIn = LeadIn::Standard};
}

void showFood(Sheet &s, const FoodChoice &choice)
{
    s.setText("CalDtaFoodLabel", choice.name);
    const FieldTexts figures = nutritionFigures(choice.data, s.separator());
    for (const FigureLabel &l : FigureLabels)
        s.setText(QString::fromLatin1(l.name), figures[l.name]);
}

const std::vector<const char *> &foodNames()
{
    static const std::vector<const char *> names = [] {
        std::vector<const char *> all;
        for (const Food &food : foods())
            all.push_back(food.name);
        return all;
    }();
    return names;
}

} // namespace velmar::household
