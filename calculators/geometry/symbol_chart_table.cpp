/*
 * Holds the chart's content as one constant table and derives everything else from it: the heading
 * list, the flat name list and, independently of the table, the whole-number arithmetic that turns
 * pixel heights into scroll bar positions. The painter and the two list functions read the same
 * table in the same order, so a change to an entry reaches all of them.
 */
#include "calculators/geometry/symbol_chart_table.h"

#include <algorithm>

namespace velmar::geometry {

using namespace symbol_chart;

// The order of entries is the order on the chart: a section fills its left column from the top,
// then its right. Adding or removing an entry can therefore move others between columns and
// changes the chart's used height, which must stay within SymbolChartHeight.
const std::vector<Section> &symbol_chart::symbolChartTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers need no copy. The strings are literals, so the bare pointers stay valid as
    // well. Entries without a fourth value take the count of 1; it matters for the pole switches,
    // breakers and ticks, whose drawing repeats that many times.
    static const std::vector<Section> table = {
        {"Ceiling and Wall Outlets",
         {{Kind::Outlet, "", "Outlet"},
          {Kind::Outlet, "D", "Drop cord"},
          {Kind::Outlet, "J", "Junction box"},
          {Kind::Outlet, "F", "Fan outlet"},
          {Kind::Outlet, "L", "Lamp holder"},
          {Kind::Outlet, "B", "Blanked outlet"},
          {Kind::Outlet, "PS", "Pull switch"},
          {Kind::Outlet, "X", "Exit light"},
          {Kind::Outlet, "V", "Vapor discharge switch"},
          {Kind::Outlet, "C", "Clock outlet"},
          {Kind::Outlet, "LPS", "Lamp holder with pull switch"}}},
        {"Convenience Outlets",
         {{Kind::Convenience, "", "Duplex convenience outlet"},
          {Kind::Convenience, "S", "Switch and convenience outlet"},
          {Kind::Convenience, "1", "Single convenience outlet"},
          {Kind::Convenience, "3", "Triplex convenience outlet"},
          {Kind::Convenience, "R", "Range outlet"},
          {Kind::Convenience, "WP", "Weatherproof outlet"},
          {Kind::Convenience, "RA", "Radio outlet"},
          {Kind::Special, "", "Special purpose outlet"},
          {Kind::Floor, "", "Floor outlet"},
          {Kind::LightingPanel, "", "Lighting panel"},
          {Kind::PowerPanel, "", "Power panel"}}},
        {"Switch Outlets",
         {{Kind::Switch, "", "Single pole switch"},
          {Kind::Switch, "2", "Double pole switch"},
          {Kind::Switch, "3", "Three way switch"},
          {Kind::Switch, "4", "Four way switch"},
          {Kind::Switch, "D", "Automatic door switch"},
          {Kind::Switch, "K", "Key operated switch"},
          {Kind::Switch, "P", "Switch and pilot light"},
          {Kind::Switch, "WP", "Weather proof switch"},
          {Kind::Switch, "WF", "Weather proof fused switch"},
          {Kind::Switch, "E", "Electrolier switch"},
          {Kind::Switch, "CB", "Circuit breaker"},
          {Kind::Switch, "WCB", "Weather proof circuit breaker"},
          {Kind::Switch, "MC", "Momentary contact switch"},
          {Kind::Switch, "F", "Fused switch"},
          {Kind::Switch, "RC", "Remote control switch"}}},
        {"Control Switches and Contacts",
         {{Kind::Contact, "foot", "Foot switch"},
          {Kind::Contact, "float", "Liquid level switch"},
          {Kind::Contact, "T", "Timed contact"},
          {Kind::Contact, "flag", "Flow switch"},
          {Kind::Contact, "", "Single break contact"},
          {Kind::Contact, "double", "Double break contact"},
          {Kind::Contact, "bellows", "Vacuum switch"},
          {Kind::Contact, "HOA", "Hand-off-automatic switch"},
          {Kind::Contact, "temp", "Temperature actuated switch"},
          {Kind::Contact, "limit", "Limit switch"},
          {Kind::Contact, "mushroom", "Momentary contact, mushroom head"},
          {Kind::Contact, "two", "Two position contact"},
          {Kind::PoleSwitch, "", "One-pole switch", 1},
          {Kind::PoleSwitch, "", "Two-pole switch", 2},
          {Kind::PoleSwitch, "", "Three-pole switch", 3},
          {Kind::Breaker, "", "One-pole circuit breaker", 1},
          {Kind::Breaker, "", "Two-pole circuit breaker", 2},
          {Kind::Breaker, "", "Three-pole circuit breaker", 3}}},
        {"Conductors",
         {{Kind::Crossing, "", "Conductors not connected"},
          {Kind::Joint, "", "Conductors connected"},
          {Kind::Ticks, "", "Number of conductors in conduit or raceway", 3},
          {Kind::Thick, "", "Power cable"},
          {Kind::Dashed, "", "Control cable"},
          {Kind::HomeRun, "", "Home run to panel"},
          {Kind::Underground, "", "Underground"},
          {Kind::Dashed, "floor", "Concealed in floor"}}},
        {"Components",
         {{Kind::CurrentTransformer, "", "Current transformer"},
          {Kind::PotentialTransformer, "", "Potential transformer"},
          {Kind::Solenoid, "", "Solenoid"},
          {Kind::Capacitor, "", "Capacitor"},
          {Kind::Heater, "", "Thermal overload heaters"},
          {Kind::Blowout, "", "Blowout coil"},
          {Kind::ClosedContact, "", "Normally closed contact"},
          {Kind::Coil, "", "Coil"},
          {Kind::Ground, "", "Ground"},
          {Kind::Battery, "", "Battery"},
          {Kind::Machine, "M", "Motor"},
          {Kind::Machine, "G", "Generator"},
          {Kind::Transformer, "", "Transformer"},
          {Kind::Machine, "A", "Instrument (A ammeter, V voltmeter)"},
          {Kind::Controller, "", "Controller"},
          {Kind::Isolator, "", "Isolating switch"}}},
    };
    return table;
}

QStringList symbolChartSections()
{
    QStringList list;
    for (const Section &s : symbolChartTable())
        list << QString::fromLatin1(s.heading);
    return list;
}

// Flattens the sections into one list without their headings, 79 names for the present table.
// Positions in it run on across sections: the first name of the second section has index 11.
QStringList symbolChartNames()
{
    QStringList list;
    for (const Section &s : symbolChartTable())
        for (const Symbol &symbol : s.symbols)
            list << QString::fromLatin1(symbol.name);
    return list;
}

int chartCeilDiv(int a, int b)
{
    // A zero step gives 0 instead of a division by zero, so a caller gets an empty scroll range.
    if (b == 0)
        return 0;
    // Adding b - 1 before dividing rounds a positive a up: 1682 by 8 is 1689 / 8 = 211, while an
    // exact 16 by 8 stays 2 (23 / 8). With a positive b, a negative a gives zero or less: -20 by 8
    // is -13 / 8 = -1.
    return (a + b - 1) / b;   // whole numbers, the quotient truncated toward zero
}

// Counts scroll positions, not pixels. An image of 2000 in a panel of 318 hides 1682 pixels, which
// takes 211 steps of 8. Rounding up lets the last step reach the bottom edge, here passing it by 6
// pixels.
int chartScrollMaximum(int imageHeight, int panelHeight, int step)
{
    // An image shorter than its panel makes the difference negative; the lower bound of 0 then
    // leaves a bar with nothing to scroll.
    return std::max(0, chartCeilDiv(imageHeight - panelHeight, step));
}

// The page step is the range divided by the step, in scroll positions, and does not depend on the
// panel's height. A range of 211 with step 8 gives 218 / 8 = 27 positions, or 216 pixels per page.
int chartScrollLargeChange(int maximum, int step)
{
    return chartCeilDiv(maximum, step);
}

} // namespace velmar::geometry
