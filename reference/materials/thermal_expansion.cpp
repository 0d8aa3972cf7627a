#include "reference/materials/thermal_expansion.h"

#include "reference/materials/thermal_expansion_table.h"

#include <cstring>

namespace velmar::materials {

namespace {

struct TypeText {
    const char *text;
    const char *title;
    const char *before;   // heading: before + name + after
    const char *after;
};

constexpr TypeText Types[ExpansionTypeCount] = {
    {"Alloys", "Coefficient of Linear Expansion per °C", "for ", " alloy"},
    {"Elements, Crystalline", "Coefficient of Linear Expansion per °C", "for crystalline element ", ""},
    {"Elements, Cubical Expansion", "Coefficient of Cubical Expansion per °C", "for element ", ""},
    {"Elements, Polycrystalline", "Coefficient of Linear Expansion per °C", "for polycrystalline element ", ""},
    {"Gasses, Constant Pressure", "Coefficient of Expansion per °C", "for ", " gas at constant pressure"},
    {"Gasses, Constant Volume", "Coefficient of Expansion per °C", "for ", " gas at constant volume"},
    {"Liquids", "Coefficient of Expansion per °C", "for liquid ", ""},
    {"Miscellaneous", "Coefficient of Linear Expansion per °C", "for ", ", a miscellaneous material"},
};

// Consecutive rows of one material carry the same name (not necessarily the
// same pointer).
bool sameMaterial(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

bool validType(int type)
{
    return type >= 0 && type < ExpansionTypeCount;
}

} // namespace

QStringList expansionTypes()
{
    QStringList list;
    for (const TypeText &t : Types)
        list << QString::fromUtf8(t.text);
    return list;
}

QStringList expansionMaterials(int type)
{
    QStringList list;
    const char *last = nullptr;
    for (const ExpansionRow &row : expansionRows())
        if (row.type == type && !sameMaterial(row.material, last)) {
            list << QString::fromUtf8(row.material);
            last = row.material;
        }
    return list;
}

QList<ExpansionPair> expansionPairs(int type, int index)
{
    QList<ExpansionPair> pairs;
    if (!validType(type) || index < 0)
        return pairs;
    int material = -1;
    const char *last = nullptr;
    for (const ExpansionRow &row : expansionRows()) {
        if (row.type != type)
            continue;
        if (!sameMaterial(row.material, last)) {
            ++material;
            last = row.material;
        }
        if (material == index)
            pairs.append({QString::fromUtf8(row.condition), QString::fromUtf8(row.coefficient)});
        else if (material > index)
            break;
    }
    return pairs;
}

QString expansionTitle(int type)
{
    return validType(type) ? QString::fromUtf8(Types[type].title) : QString();
}

QString expansionHeading(int type, const QString &material)
{
    if (!validType(type))
        return {};
    return QString::fromUtf8(Types[type].before) + material + QString::fromUtf8(Types[type].after);
}

namespace {

QString pairName(const char *prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k + 1);
}

void hideFurtherPairs(Sheet &s)
{
    for (int k = 1; k < MaxExpansionPairs; ++k) {
        s.setText(pairName("EL", k), QString());
        s.setText(pairName("EE", k), QString());
    }
}

} // namespace

void expansionTypeChosen(Sheet &s)
{
    const int type = s.index("ExpCombo");
    s.setItems("CoeffExpListBox", expansionMaterials(type), 0);
    expansionMaterialChosen(s);
}

void expansionTypeTyped(Sheet &s)
{
    hideFurtherPairs(s);
    s.setItems("CoeffExpListBox", {});
}

void expansionMaterialChosen(Sheet &s)
{
    hideFurtherPairs(s);
    const QStringList materials = s.items("CoeffExpListBox");
    if (materials.isEmpty())
        return;   // typed text chose no type
    const int type = s.index("ExpCombo");
    const int row = s.index("CoeffExpListBox");
    s.setText("L1", expansionTitle(type));
    s.setText("L2", expansionHeading(type, row >= 0 ? materials[row] : QString()));
    const QList<ExpansionPair> pairs = expansionPairs(type, row);
    for (int k = 0; k < pairs.size() && k < MaxExpansionPairs; ++k) {
        s.setText(pairName("EL", k), pairs[k].condition);
        s.setText(pairName("EE", k), pairs[k].coefficient);
    }
}

Report thermalExpansionReport(const QString &title, const QString &heading, const QList<ExpansionPair> &pairs)
{
    QStringList lines = {QStringLiteral(" THERMAL EXPANSION"), QStringLiteral("  ") + title,
                         QStringLiteral("  ") + heading};
    for (int k = 0; k < pairs.size() && k < MaxExpansionPairs; ++k) {
        if (k > 0)
            lines << QStringLiteral(" ");
        lines << QStringLiteral("   ") + pairs[k].condition << QStringLiteral("   ") + pairs[k].coefficient;
    }
    // convert.txt and a ".txt" print file are read without the font Chemical:
    // there the exponent marks are the Unicode superscripts they draw as
    // ("10²ö" would read as ten squared). The printer prints in Chemical.
    QStringList plain;
    for (const QString &line : lines)
        plain << chemicalToUnicode(line);
    return Report{.clipboard = lines, .file = plain, .printer = lines, .textFile = plain, .leadIn = LeadIn::None};
}

} // namespace velmar::materials
