#pragma once
// The chart of electrical and architectural drawing symbols as a table:
// sections of symbols, each with its name and the way it is drawn, the chart's
// design size and the arithmetic of its scroll bar. The drawing is
// symbol_chart.h's.

#include <QString>
#include <QStringList>

#include <vector>

namespace velmar::geometry {

inline constexpr int SymbolChartWidth = 450;
inline constexpr int SymbolChartHeight = 2000;

namespace symbol_chart {

// How a symbol is drawn in its 80 x 32 box.
enum class Kind {
    Outlet,        // ceiling outlet: a circle with letters; the wall form beside it
    Convenience,   // a circle with two strokes through it, and letters
    Special,       // special purpose outlet: a triangle in a circle
    Floor,         // a circle in a square
    LightingPanel, // a rectangle, half filled
    PowerPanel,    // a rectangle, cross-hatched
    Switch,        // S with a subscript
    Contact,       // two terminals and a blade, with a mark
    ClosedContact, // two terminals, blade and a slash
    Breaker,       // a blade with an arc, poles given by the count
    PoleSwitch,    // ganged blades, poles given by the count
    Crossing,      // two wires crossing without a joint
    Joint,         // two wires joined by a dot
    Ticks,         // a run with short ticks for its conductors
    Thick,         // a heavy line
    Dashed,        // a dashed line
    HomeRun,       // a line ending in an arrow
    Underground,   // dash-dot line
    CurrentTransformer,
    PotentialTransformer,
    Solenoid,
    Capacitor,
    Heater,
    Blowout,
    Coil,
    Ground,
    Battery,
    Machine,       // a circle with a letter (motor, generator, instrument)
    Transformer,
    Controller,
    Isolator,
};

struct Symbol {
    Kind kind;
    const char *mark;   // letters in or beside the symbol
    const char *name;
    int count = 1;
};

struct Section {
    const char *heading;
    std::vector<Symbol> symbols;
};

// The sections, top to bottom.
const std::vector<Section> &symbolChartTable();

} // namespace symbol_chart

// Section headings and symbol names, top to bottom.
QStringList symbolChartSections();
QStringList symbolChartNames();

// The scroll bar of the chart: whole-number ceiling a / b as (a + b − 1) / b,
// truncated toward zero; the range is 0 .. max(0, ceil((image − panel) / step)),
// the large change ceil(range / step).
inline constexpr int ChartScrollStep = 8;
int chartCeilDiv(int a, int b);
int chartScrollMaximum(int imageHeight, int panelHeight, int step = ChartScrollStep);
int chartScrollLargeChange(int maximum, int step = ChartScrollStep);

} // namespace velmar::geometry
