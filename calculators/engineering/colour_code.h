#pragma once
// Resistor and capacitor colour code: the bands picked from five palettes of
// colour buttons give a resistor's value and tolerance (four bands) and a
// ceramic capacitor's value in picofarads, tolerance and temperature
// coefficient (five bands).
//
// The resistor follows IEC 60062: figures black 0 .. white 9; multipliers
// black 1 .. violet 10^7, grey 10^8, white 10^9, gold 0.1, silver 0.01;
// tolerances brown 1 %, red 2 %, orange 0.05 %, green 0.5 %, grey 0.01 %,
// gold 5 %, silver 10 %, no band 20 %. The capacitor follows the colour code
// of ceramic capacitors with a temperature-coefficient band: multipliers up
// to orange 1000, grey 0.01 and white 0.1; its tolerance is in percent from
// 10 pF up and in picofarads below (black 2.0, brown 0.1, green 0.5, grey
// 0.25, orange 1.0).

#include "core/report.h"

#include <QString>

#include <array>

namespace velmar::design {
class Builder;
}

namespace velmar::engineering {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

namespace colours {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Brown{128, 64, 64};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Orange{255, 128, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Violet{128, 0, 128};
inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Gold{251, 218, 30};
inline constexpr Rgb Body{158, 70, 37};   // resistor and capacitor bodies
} // namespace colours

enum class Palette { FirstFigure, SecondFigure, Multiplier, Tolerance, Temperature };

struct ColourButton {
    int number;        // ColourButton<number>
    Palette palette;
    Rgb colour;
};
// The 51 colour buttons (1..41 and 43..52), in palette order.
const std::array<ColourButton, 51> &colourButtons();
// The button, or null when there is no such number.
const ColourButton *colourButton(int number);

// "#,###0.##": thousands grouped, at most two decimals (rounded), no trailing zeros.
QString formatBandValue(long double value, QChar groupSeparator = QLatin1Char(','),
                        QChar decimalSeparator = QLatin1Char('.'));

class ColourCode {
public:
    // A click on ColorButton<number>: paints bands, sets the selection and
    // (except for a temperature coefficient) shows the values again.
    void pick(int number);

    // Band colours: "R1".."R4", "C1".."C5"; the body colour until painted.
    Rgb band(const QString &name) const;
    bool resistorToleranceBandShown() const { return m_r4Shown; }

    // The displays; all empty before the first pick.
    QString RValue() const { return m_rValue; }
    QString RTol() const { return m_rTol; }
    QString CValue() const { return m_cValue; }
    QString CTol() const { return m_cTol; }
    QString CCoValue() const { return m_cco; }

    void setSeparators(QChar group, QChar decimal) { m_group = group; m_decimal = decimal; }

private:
    void update();

    std::array<Rgb, 4> m_r{colours::Body, colours::Body, colours::Body, colours::Body};
    std::array<Rgb, 5> m_c{colours::Body, colours::Body, colours::Body, colours::Body, colours::Body};
    bool m_r4Shown = true;
    int m_first = 0, m_second = 0;
    long double m_resistMultiplier = 1, m_capMultiplier = 1;
    QString m_resistTolerance = QStringLiteral("0");
    QString m_capTolerance = QStringLiteral("0");   // as for 10 pF and more
    QString m_rValue, m_rTol, m_cValue, m_cTol, m_cco;
    QChar m_group = QLatin1Char(','), m_decimal = QLatin1Char('.');
};

// The capacitor tolerance shown for a tolerance text (as for 10 pF and more) at
// a capacitance in pF: below 10 pF the band means picofarads.
QString capacitorToleranceText(const QString &tolerance, long double picofarads);

// The report from the display texts ("RValue", "RTol", "CValue", "CTol", "CCoValue").
Report colourCodeReport(const FieldTexts &t);

// The window's design table, made at run time (a button for every colour of
// the palettes), with the Tab order made with it.
const design::Builder &colourCodeTable();

} // namespace velmar::engineering
