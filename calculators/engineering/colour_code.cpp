#include "calculators/engineering/colour_code.h"

#include "platform/number_format.h"

#include <cmath>

namespace velmar::engineering {

namespace {

using namespace colours;

constexpr std::array<Rgb, 10> figureColours{Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};

constexpr std::array<ColourButton, 51> buttons = [] {
    std::array<ColourButton, 51> b{};
    int i = 0;
    for (int d = 0; d < 10; ++d)
        b[i++] = {1 + d, Palette::FirstFigure, figureColours[d]};
    for (int d = 0; d < 10; ++d)
        b[i++] = {11 + d, Palette::SecondFigure, figureColours[d]};
    constexpr Rgb multipliers[12] = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Silver, Gold, Grey, White};
    for (int k = 0; k < 12; ++k)
        b[i++] = {21 + k, Palette::Multiplier, multipliers[k]};
    constexpr Rgb tolerances[9] = {Silver, Black, Silver, Orange, Green, Grey, Gold, Brown, Red};
    for (int k = 0; k < 9; ++k)
        b[i++] = {33 + k, Palette::Tolerance, tolerances[k]};
    for (int d = 0; d < 10; ++d)
        b[i++] = {43 + d, Palette::Temperature, figureColours[d]};
    return b;
}();

// Multipliers of buttons 21..32: resistor (IEC 60062), capacitor (ceramic code;
// 0 where the capacitor has no such band and its multiplier band stays black).
struct Multiplier {
    long double resistor, capacitor;
};
constexpr Multiplier multipliers[12] = {
    {1, 1},          {10, 10},        {100, 100},       {1000, 1000}, {1e4L, 0}, {1e5L, 0},
    {1e6L, 0},       {1e7L, 0},       {0.01L, 0},       {0.1L, 0},    {1e8L, 0.01L}, {1e9L, 0.1L},
};

// Tolerance buttons 33..41: resistor tolerance, capacitor tolerance (for 10 pF
// and more), and which bands the button paints.
struct Tolerance {
    const char *resistor;
    const char *capacitor;
    bool showsResistorBand;   // false: the "N" button, no fourth band
    bool capacitorBandBlack;  // the capacitor has no band of this colour
};
constexpr Tolerance tolerances[9] = {
    {"20", "20", false, true},    // N: no tolerance band
    {"20", "20", true, false},    // black: IEC gives the resistor none; as no band
    {"10", "20", true, true},     // silver
    {"0.05", "10", true, false},  // orange
    {"0.5", "5", true, false},    // green
    {"0.01", "0.25", true, false},// grey
    {"5", "20", true, true},      // gold
    {"1", "1", true, false},      // brown
    {"2", "2", true, false},      // red
};

constexpr const char *temperatureCoefficients[10] = {"0",    "-30",  "-80",  "-150", "-220",
                                                     "-330", "-470", "-750", "+30",  "+500"};

} // namespace

const std::array<ColourButton, 51> &colourButtons()
{
    return buttons;
}

const ColourButton *colourButton(int number)
{
    for (const ColourButton &b : buttons)
        if (b.number == number)
            return &b;
    return nullptr;
}

QString formatBandValue(long double value, QChar groupSeparator, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    QString s = QString::fromStdString(formatFixed(value, 18, 2, '.'));
    if (s.contains(QLatin1Char('E')))
        return s;
    QString sign;
    if (s.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        s.remove(0, 1);
    }
    QString whole = s.section(QLatin1Char('.'), 0, 0);
    QString fraction = s.section(QLatin1Char('.'), 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    for (int pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, groupSeparator);
    return sign + whole + (fraction.isEmpty() ? QString() : QString(decimalSeparator) + fraction);
}

QString capacitorToleranceText(const QString &tolerance, long double picofarads)
{
    if (picofarads >= 10)
        return tolerance;
    if (tolerance == QLatin1String("20"))
        return QStringLiteral("2.0");
    if (tolerance == QLatin1String("1"))
        return QStringLiteral("0.1");
    if (tolerance == QLatin1String("5"))
        return QStringLiteral("0.5");
    if (tolerance == QLatin1String("10"))
        return QStringLiteral("1.0");
    return tolerance;
}

Rgb ColourCode::band(const QString &name) const
{
    const int index = name.mid(1).toInt() - 1;
    if (name.startsWith(QLatin1Char('R')) && index >= 0 && index < 4)
        return m_r[std::size_t(index)];
    if (name.startsWith(QLatin1Char('C')) && index >= 0 && index < 5)
        return m_c[std::size_t(index)];
    return Body;
}

void ColourCode::pick(int number)
{
    const ColourButton *b = colourButton(number);
    if (!b)
        return;
    switch (b->palette) {
    case Palette::FirstFigure:
        m_r[0] = m_c[1] = b->colour;
        m_first = number - 1;
        break;
    case Palette::SecondFigure:
        m_r[1] = m_c[2] = b->colour;
        m_second = number - 11;
        break;
    case Palette::Multiplier: {
        const Multiplier &m = multipliers[number - 21];
        m_r[2] = b->colour;
        m_c[3] = m.capacitor != 0 ? b->colour : Black;
        m_resistMultiplier = m.resistor;
        m_capMultiplier = m.capacitor != 0 ? m.capacitor : 1;
        break;
    }
    case Palette::Tolerance: {
        const Tolerance &t = tolerances[number - 33];
        m_r4Shown = t.showsResistorBand;
        if (t.showsResistorBand)
            m_r[3] = b->colour;
        m_c[4] = t.capacitorBandBlack ? Black : b->colour;
        m_resistTolerance = QString::fromLatin1(t.resistor);
        m_capTolerance = QString::fromLatin1(t.capacitor);
        break;
    }
    case Palette::Temperature:
        m_c[0] = b->colour;
        m_cco = QString::fromLatin1(temperatureCoefficients[number - 43]);
        return;   // the values are not shown again
    }
    update();
}

void ColourCode::update()
{
    const long double n = m_first * 10 + m_second;
    m_rValue = formatBandValue(n * m_resistMultiplier, m_group, m_decimal);
    m_rTol = m_resistTolerance;
    const long double pf = n * m_capMultiplier;
    m_cValue = formatBandValue(pf, m_group, m_decimal);
    m_cTol = capacitorToleranceText(m_capTolerance, pf);
}

Report colourCodeReport(const FieldTexts &t)
{
    const QString rValue = t["RValue"], rTol = t["RTol"], cValue = t["CValue"], cTol = t["CTol"],
                  ccoValue = t["CCoValue"];
    const QString resistor = " Resistor value: " + rValue + " Ohms \u00b1 " + rTol + " (% Tolerance)";
    const QString capacitor = " Capacitor value: " + cValue + " pF \u00b1 " + cTol + " (% Tolerance)";
    const QString coefficient = " Capacitor temperature coefficient (ppm/\u00baC): " + ccoValue;
    Report r;
    r.clipboard = {" RESISTOR/CAPACITOR VALUES ", resistor, capacitor, coefficient};
    r.file = {" RESISTOR/CAPACITOR VALUES ", resistor, " ", capacitor, coefficient};
    r.printer = {"RESISTOR/CAPACITOR VALUES", resistor, " ", capacitor, coefficient};
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::engineering
