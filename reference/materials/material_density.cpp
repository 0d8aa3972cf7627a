#include "reference/materials/material_density.h"

#include <algorithm>

namespace velmar::materials {

namespace {

QString fixedText(long double value, int width, int decimals)
{
    // Computed in extended precision, shown from the double it rounds to.
    return QString::asprintf("%*.*f", width, decimals, static_cast<double>(value));
}

} // namespace

std::array<QString, 5> densityTexts(long double d)
{
    if (!densityKnown(d)) {
        const QString u = QStringLiteral("unknown");
        return {u, u, u, u, u};
    }
    if (d == 0)
        return {QStringLiteral("Fairy"), QStringLiteral("Tales"), QStringLiteral("Come"), QStringLiteral("CAN"),
                QStringLiteral("True!!")};
    return {
        fixedText(d, 7, 4),
        fixedText(d * 1000, 5, 2),
        fixedText(1000 / (d * 1000), 2, 4),
        fixedText(d * PoundsPerCubicFootPerGram, 4, 2),
        fixedText((1 / d) * CubicFeetPerTonPerGram, 6, 2),
    };
}

void DensityPicks::toggle(int row)
{
    const auto at = std::find(m_rows.begin(), m_rows.end(), row);
    if (at != m_rows.end()) {
        m_rows.erase(at);
        return;
    }
    m_rows.push_back(row);
    if (m_rows.size() > 2)
        m_rows.erase(m_rows.begin());
}

bool DensityPicks::isSelected(int row) const
{
    return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end();
}

DensityHandOver &densityHandOver()
{
    static DensityHandOver handOver;
    return handOver;
}

QString pairRefusal(const Material &first, const Material &second)
{
    for (const Material *m : {&first, &second}) {
        const QString name = QString::fromUtf8(m->name).trimmed();
        if (!densityKnown(m->density))
            return QStringLiteral("The density of %1 is not known, so it cannot be compared.").arg(name);
        if (m->density == 0)
            return QStringLiteral("%1 has a density of 0 in this table, so it cannot be compared.").arg(name);
    }
    return {};
}

Comparison compareDensities(const QString &firstName, double d1, const QString &secondName, double d2)
{
    Comparison c;
    if (d1 < d2)
        c.comparison = firstName + QStringLiteral(" has a lower density than ") + secondName;
    else if (d1 > d2)
        c.comparison = firstName + QStringLiteral(" has a higher density than ") + secondName;
    else
        c.comparison = firstName + QStringLiteral(" has the same density as ") + secondName;
    c.ratio = d2 != 0 ? static_cast<long double>(d1) / static_cast<long double>(d2) : 0;
    c.ratioLine1 = firstName + QStringLiteral(" has a density that is");
    c.ratioText = QString::asprintf("%8.8f", static_cast<double>(c.ratio));
    c.ratioLine3 = QStringLiteral(" times that of ") + secondName;
    return c;
}

long double secondVolume(long double firstVolume, long double ratio)
{
    return firstVolume * ratio;
}

std::optional<long double> firstVolume(long double secondVolume, long double ratio)
{
    if (ratio == 0)
        return std::nullopt;
    return secondVolume / ratio;
}

void showDensityFigures(Sheet &s, const DensityHandOver &h, QChar separator)
{
    s.setText("Label1", h.selectedName);
    // DensityText1, 2, 4, 3, 5, left to right.
    const char *const labels[5] = {"Label19", "Label20", "Label22", "Label21", "Label23"};
    for (int i = 0; i < 5; ++i) {
        QString text = h.densityTexts[std::size_t(i)];
        if (separator == QLatin1Char(','))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        s.setText(QString::fromLatin1(labels[i]), text);
    }
}

namespace {

// The volume fields of the two materials, unit by unit.
constexpr const char *VolumeRows[4][2] = {
    {"FromCIEdit", "ToCIEdit"}, {"FromCFEdit", "ToCFEdit"}, {"FromCCEdit", "ToCCEdit"}, {"FromCMEdit", "ToCMEdit"}};

} // namespace

void showComparison(Sheet &s, const DensityHandOver &h, const Comparison &c)
{
    s.setText("FromLabel", h.selectedName);
    s.setText("ToLabel", h.selectedData);
    s.setText("FromGroup", QStringLiteral(" ") + h.selectedName + QStringLiteral(" "));
    s.setText("ToGroup", QStringLiteral(" ") + h.selectedData + QStringLiteral(" "));
    s.setText("ComparisonLabel", c.comparison);
    s.setText("CompareRatioLabel1", c.ratioLine1);
    s.setText("CompareRatioLabel2", c.ratioText);
    s.setText("CompareRatioLabel3", c.ratioLine3);
    for (const auto &row : VolumeRows) {
        s.set(row[0], 1);
        s.set(row[1], Number(1) * c.ratio);
    }
}

void volumeTyped(Sheet &s, const QString &field, long double ratio)
{
    for (const auto &row : VolumeRows) {
        if (field == QLatin1String(row[0]))
            s.set(row[1], apply(secondVolume, s[row[0]], ratio));
        else if (field == QLatin1String(row[1]) && ratio != 0)
            s.set(row[0], s[row[1]] / ratio);
    }
}

Report singleDensityReport(const FieldTexts &t)
{
    const QString title = t["Label1"];
    const QStringList body = {
        QStringLiteral("------------ Weight per Unit Volume -------------"),
        t["Label19"] + QStringLiteral(" gram per cubic centimeter, g/cm³"),
        t["Label20"] + QStringLiteral(" kilogram per cubic meter, kg/m³"),
        t["Label21"] + QStringLiteral(" pound per cubic foot, lb/ft³"),
        QStringLiteral(" "),
        QStringLiteral("------------ Volume per Unit Weight ------------"),
        t["Label22"] + QStringLiteral(" cubic meter  per tonne, m³/tonne"),
        t["Label23"] + QStringLiteral(" cubic foot per ton, ft³/ton"),
    };
    const QString spaces = QStringLiteral("            ");
    Report r;
    r.clipboard = QStringList{QStringLiteral(" "), spaces + QStringLiteral("****** ") + title +
                                                       QStringLiteral(" ******") + spaces,
                              QStringLiteral(" ")} +
                  body;
    r.file = QStringList{spaces + QStringLiteral("++++++ ") + title + QStringLiteral(" ++++++") + spaces,
                         QStringLiteral(" ")} +
             body;
    r.printer = QStringList{spaces + QStringLiteral("****** ") + title + QStringLiteral("  ******") + spaces,
                            QStringLiteral(" ")} +
                body;
    r.leadIn = LeadIn::Standard;
    return r;
}

Report densityComparisonReport(const FieldTexts &t)
{
    const QString g1 = t["FromGroup"];
    const QString g2 = t["ToGroup"];
    QStringList lines = {
        QStringLiteral(" "),
        QStringLiteral("            ****** MATERIAL DENSITY COMPARISON ******            "),
        QStringLiteral(" ") + t["FromLabel"] + QStringLiteral(" COMPARED TO ") + t["ToLabel"],
        QStringLiteral(" "),
        QStringLiteral(" ") + t["ComparisonLabel"],
        QStringLiteral(" ") + t["CompareRatioLabel1"] + QStringLiteral(" ") + t["CompareRatioLabel2"] +
            QStringLiteral(" ") + t["CompareRatioLabel3"],
    };
    const char *const rows[4][3] = {
        {"FromCIEdit", "ToCIEdit", " cubic inches, in³ of"},
        {"FromCFEdit", "ToCFEdit", " cubic feet, ft³ of"},
        {"FromCCEdit", "ToCCEdit", " cubic centimeters, cm³ of"},
        {"FromCMEdit", "ToCMEdit", " cubic meters, m³ of"},
    };
    for (const auto &row : rows) {
        const QString unit = QString::fromUtf8(row[2]);
        lines << QStringLiteral(" ") + t[row[0]] + unit + g1 << QStringLiteral("     EQUATES TO MASS OF")
              << QStringLiteral(" ") + t[row[1]] + unit + g2;
    }
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::materials
