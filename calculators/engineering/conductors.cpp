/*
 * Solves resistance = resistivity * length / area for whichever of the four quantities the user
 * has not entered. A pick from a list or a key typed into a field first brings the other units of
 * that quantity into line, then conductorsCalculate() decides which quantities are known and works
 * out or empties the rest. All state lives in the Sheet: the field states and the two list
 * positions tell entered values from computed ones. A list showing a text that is none of its
 * items, such as "None", means that nothing is picked there.
 */
#include "calculators/engineering/conductors.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

#include <vector>

namespace velmar::engineering {

namespace {

// Resistivities are in units of 1e-8 ohm-metre, the unit of ResistivityEdit. An entry's position
// is also its index in the drop-down list, because the names are taken from this table in order.
constexpr ConductorMaterial materials[] = {
    {"Aluminum", 2.824L},
    {"Antimony", 41.7L},
    {"Bismuth", 120},
    {"Brass", 6.67L},
    {"Cadmium", 7.6L},
    {"Climax", 87},
    {"Cobalt", 9.8L},
    {"Constantan", 49},
    {"Copper (annealed)", 1.7241L},
    {"Copper (hard drawn)", 1.771L},
    {"Excello", 92},
    {"German silver (18.2% Ni)", 33},
    {"Gold", 2.44L},
    {"Iron (99.99%)", 10},
    {"Lead", 22},
    {"Magnesium", 4.6L},
    {"Manganin", 44},
    {"Mercury", 95.783L},
    {"Molybdenum (hard drawn)", 5.7L},
    {"Monel metal", 42},
    {"Nichrome", 100},
    {"Nickel", 7.8L},
    {"Palladium", 11},
    // Sea water's 0.25 is in ohm-metres (about 4 S/m), 10^8 times the unit of
    // this list: 0.25 in units of 1e-8 ohm-metre would conduct better than silver.
    {"Sea water", 25000000.0L},
    {"Silver", 1.59L},
    {"Steel (B.B.)", 11.9L},
    {"Steel (E.B.B.)", 10.4L},
    {"Steel (manganese)", 70},
    {"Steel (Siemens-Martin)", 18},
    // Austenitic (18 % Cr, 8 % Ni) stainless steel at 20 C: 6.9e-7 ohm-metre, as the
    // encyclopaedia's resistivity table gives it; CINDAS report 45 (Ho and Chu, 1977)
    // measured AISI 304 at about 7.2e-7. Stainless conducts far worse than iron.
    {"Steel (stainless)", 69},
    {"Tantalum", 15.5L},
    {"Tin", 11.5L},
    {"Tungsten (hard drawn)", 5.6L},
    {"Zinc", 5.8L},
};

// Each entry holds the gauge name, the area in circular mils and the area in square inches. Both
// areas are rounded figures: 211600 circular mils work out at about 0.16619 square inches, listed
// as 0.1662. Computing one from the other would give slightly different digits.
constexpr WireGauge gauges[] = {
    {"0000", 211600, 0.1662L},     {"000", 167800, 0.1318L},      {"00", 133100, 0.1045L},
    {"0", 105500, 0.08289L},       {"1", 83690, 0.06573L},        {"2", 66370, 0.05213L},
    {"3", 52630, 0.04134L},        {"4", 41740, 0.03278L},        {"5", 33100, 0.026L},
    {"6", 26250, 0.02062L},        {"7", 20820, 0.01635L},        {"8", 16510, 0.01297L},
    {"9", 13090, 0.01028L},        {"10", 10380, 0.008155L},      {"11", 8234, 0.006467L},
    {"12", 6530, 0.005129L},       {"13", 5178, 0.004067L},       {"14", 4107, 0.003225L},
    {"15", 3257, 0.002558L},       {"16", 2583, 0.002028L},       {"17", 2048, 0.001609L},
    {"18", 1624, 0.001276L},       {"19", 1288, 0.001012L},       {"20", 1022, 0.0008023L},
    {"21", 810.1L, 0.0006363L},    {"22", 642.5L, 0.0005046L},    {"23", 509.5L, 0.0004001L},
    {"24", 404, 0.0003173L},       {"25", 320.4L, 0.0002517L},    {"26", 254.1L, 0.0001996L},
    {"27", 201.5L, 0.0001583L},    {"28", 159.8L, 0.0001255L},    {"29", 126.7L, 0.00009954L},
    {"30", 100.5L, 0.00007894L},   {"31", 79.7L, 0.0000626L},     {"32", 63.21L, 0.00004964L},
    {"33", 50.13L, 0.00003937L},   {"34", 39.75L, 0.00003122L},   {"35", 31.52L, 0.00002476L},
    {"36", 25, 0.00001963L},       {"37", 19.83L, 0.00001557L},   {"38", 15.72L, 0.00001235L},
    {"39", 12.47L, 0.000009793L},  {"40", 9.888L, 0.000007766L},  {"41", 7.842L, 0.000006159L},
    {"42", 6.219L, 0.000004884L},  {"43", 4.932L, 0.000003873L},  {"44", 3.911L, 0.000003072L},
    {"1 mil", 1, 0.000000785L},
};

} // namespace

std::span<const ConductorMaterial> conductorMaterials()
{
    return materials;
}

std::span<const WireGauge> wireGauges()
{
    return gauges;
}

std::span<const char *const> conductorMaterialNames()
{
    // The returned span only points at the names, so the vector behind it has to outlive the call.
    // It is filled once, on first use, in table order, which lets a list index serve as a table
    // index.
    static const std::vector<const char *> names = [] {
        std::vector<const char *> v;
        for (const ConductorMaterial &m : materials)
            v.push_back(m.name);
        return v;
    }();
    return names;
}

std::span<const char *const> wireGaugeNames()
{
    // Held for the life of the program for the same reason as the material names, and in the order
    // of the gauge table.
    static const std::vector<const char *> names = [] {
        std::vector<const char *> v;
        for (const WireGauge &g : gauges)
            v.push_back(g.name);
        return v;
    }();
    return names;
}

namespace {

QStringList namesOf(std::span<const char *const> list)
{
    QStringList names;
    for (const char *name : list)
        names << QString::fromLatin1(name);
    return names;
}

// Makes a list show `text`: its item, or a text that is none of its items, which
// then stands (chosen) after them.
void showInList(Sheet &s, const QString &list, const QStringList &items, const QString &text)
{
    // The extra text lands at index items.size(), one past the last real item. With 34 materials
    // "None" sits at index 34, which picked() then rejects. As the list is rebuilt from the plain
    // items each time, an earlier extra text does not pile up.
    const int index = int(items.indexOf(text));
    if (index >= 0)
        s.setItems(list, items, index);
    else
        s.setItems(list, items + QStringList{text}, int(items.size()));
}

void showMaterial(Sheet &s, const char *text)
{
    showInList(s, QStringLiteral("ConductorDropDown"), namesOf(conductorMaterialNames()), QString::fromLatin1(text));
}

void showGauge(Sheet &s, const char *text)
{
    showInList(s, QStringLiteral("GaugeCombo"), namesOf(wireGaugeNames()), QString::fromLatin1(text));
}

// The material or gauge picked (its index), or -1 when the list shows another text.
int picked(const Sheet &s, const char *list, std::size_t count)
{
    // The upper bound matters as much as the lower: the extra text has a valid list index but no
    // entry in the table.
    const int index = s.index(QString::fromLatin1(list));
    return index >= 0 && std::size_t(index) < count ? index : -1;
}

// Tells whether the user entered one of these fields. Invalid text counts too, so that a
// half-typed number is not overwritten by a result. Computed values do not count, otherwise a
// result would pass for an input in the next calculation.
bool typedInto(const Sheet &s, std::initializer_list<const char *> fields)
{
    for (const char *f : fields) {
        const FieldState state = s.state(QString::fromLatin1(f));
        if (state == FieldState::Typed || state == FieldState::Invalid)
            return true;
    }
    return false;
}

// A field the user did not type that no longer follows from anything: emptied,
// unless it still holds its start (0), which stands for nothing entered.
void emptyUnlessAtStart(Sheet &s, const char *field)
{
    const QString name = QString::fromLatin1(field);
    const Number v = s[name];
    // The value is tested for presence before it is read. A computed 0 stays as it is, while
    // anything else in the field is replaced by an empty number.
    if (!(s.state(name) == FieldState::Computed && v && *v == 0))
        s.set(name, Number());
}

// The three length fields from the length in metres.
void setLength(Sheet &s, Number meters)
{
    // Metres go in first, because feet and inches are then derived from what that field holds. An
    // empty length empties all three.
    s.set("ResMeterEdit", meters);
    s.set("ResFeetEdit", s["ResMeterEdit"] * FeetPerMeter);
    s.set("ResInchEdit", s["ResMeterEdit"] * InchesPerMeter);
}

void setArea(Sheet &s, Number circularMils)
{
    // Circular mils lead here; the square inches are read off the field just written, so the two
    // lines cannot be swapped.
    s.set("CirMilEdit", circularMils);
    s.set("SqInEdit", s["CirMilEdit"] * SquareInchesPerCircularMil);
}

void setResistance(Sheet &s, Number ohms)
{
    s.set("ResEdit", ohms);
    // Conductance is the reciprocal: 4 ohms give 0.25 siemens. A resistance of 0 or an empty one
    // has no reciprocal, and the field is left empty.
    s.set("ConEdit", 1 / s["ResEdit"]);
}

} // namespace

// Takes over the resistivity of the material picked and recalculates. The field is filled by the
// program and not typed, so the calculation knows the resistivity as given through the list index.
void conductorMaterialPicked(Sheet &s)
{
    const int index = picked(s, "ConductorDropDown", conductorMaterials().size());
    if (index < 0)
        return;   // the text after the items, "None" or "User Defined": nothing changes
    const ConductorMaterial &m = conductorMaterials()[std::size_t(index)];
    showMaterial(s, m.name);   // the text of an earlier "None" goes from the list
    s.set("ResistivityEdit", m.resistivity);
    // Comes last, since it reads both the list and the field set above.
    conductorsCalculate(s);
}

void conductorGaugePicked(Sheet &s)
{
    const int index = picked(s, "GaugeCombo", wireGauges().size());
    if (index < 0)
        return;
    // Reached only with an index inside the table, so the access needs no further check.
    const WireGauge &g = wireGauges()[std::size_t(index)];
    showGauge(s, g.name);
    // The square inches are the table's own, not computed from the circular mils.
    s.set("CirMilEdit", g.circularMils);
    s.set("SqInEdit", g.squareInches);
    conductorsCalculate(s);
}

// Handles a key typed into one field: the other units of the same quantity follow it, then the
// remaining quantities are worked out. A field not named here goes straight to the calculation.
void conductorKeyUp(Sheet &s, const QString &field)
{
    if (field == QLatin1String("ResistivityEdit")) {
        // A typed resistivity no longer belongs to the material shown, so the list gives up its
        // item. The quantity still counts as known, now because its field is typed.
        showMaterial(s, ListUserDefined);
    } else if (field == QLatin1String("CirMilEdit")) {
        // Drops the gauge before converting, for a typed area need not match any gauge. Unlike a
        // gauge pick, this computes the second unit by the factor.
        showGauge(s, ListNoneTyped);
        s.set("SqInEdit", s["CirMilEdit"] * SquareInchesPerCircularMil);
    } else if (field == QLatin1String("SqInEdit")) {
        showGauge(s, ListNoneTyped);
        s.set("CirMilEdit", s["SqInEdit"] / SquareInchesPerCircularMil);
    } else if (field == QLatin1String("ResMeterEdit")) {
        s.set("ResFeetEdit", s["ResMeterEdit"] * FeetPerMeter);
        s.set("ResInchEdit", s["ResMeterEdit"] * InchesPerMeter);
    } else if (field == QLatin1String("ResFeetEdit")) {
        // Both others are derived from the feet just typed, not from each other: 3 feet give 36
        // inches directly, with no detour through metres.
        s.set("ResMeterEdit", s["ResFeetEdit"] / FeetPerMeter);
        s.set("ResInchEdit", s["ResFeetEdit"] * 12);
    } else if (field == QLatin1String("ResInchEdit")) {
        s.set("ResMeterEdit", s["ResInchEdit"] / InchesPerMeter);
        s.set("ResFeetEdit", s["ResInchEdit"] / 12);
    } else if (field == QLatin1String("ResEdit")) {
        // Only the partner is written. The field being typed in is left alone, so the user's text
        // is not replaced under the cursor.
        s.set("ConEdit", 1 / s["ResEdit"]);
    } else if (field == QLatin1String("ConEdit")) {
        s.set("ResEdit", 1 / s["ConEdit"]);
    }
    conductorsCalculate(s);
}

// Finds which quantities are given and computes a missing one from the other three. With all four
// given nothing is changed; with two or more missing, those are emptied, so no result of an
// earlier input is left standing. Annealed copper, gauge 10 and 100 metres give 1.7241e-8 * 100 /
// 5.26e-6, about 0.328 ohms.
void conductorsCalculate(Sheet &s)
{
    // All four flags are settled before anything is written, because the steps below change the
    // fields and lists they are read from. An area or resistivity can be given by typing or by a
    // list pick, a length or resistance by typing alone.
    const bool rho = typedInto(s, {"ResistivityEdit"}) || picked(s, "ConductorDropDown", conductorMaterials().size()) >= 0;
    const bool area = typedInto(s, {"CirMilEdit", "SqInEdit"}) || picked(s, "GaugeCombo", wireGauges().size()) >= 0;
    const bool length = typedInto(s, {"ResMeterEdit", "ResFeetEdit", "ResInchEdit"});
    const bool resistance = typedInto(s, {"ResEdit", "ConEdit"});
    // Each quantity the user did not enter follows from the other three (empty
    // when one of them is 0 or empty and the result has no value), or, when they
    // are not all entered, is emptied.
    const Number resistivity = s["ResistivityEdit"] * ResistivityUnit, meters = s["ResMeterEdit"],
                 squareMeters = s["CirMilEdit"] * SquareMetersPerCircularMil, ohms = s["ResEdit"];
    // Empties the fields of one quantity, each judged by itself.
    auto cannotFollow = [&s](std::initializer_list<const char *> fields) {
        for (const char *f : fields)
            emptyUnlessAtStart(s, f);
    };
    // At most one of these four blocks computes anything, since each needs the other three
    // quantities to be given. Their order therefore does not affect the result.
    if (!resistance) {
        if (rho && area && length)
            setResistance(s, resistivity * meters / squareMeters);
        else
            cannotFollow({"ResEdit", "ConEdit"});
    }
    // The same equation turned round: length = area * resistance / resistivity, in metres.
    if (!length) {
        if (rho && area && resistance)
            setLength(s, squareMeters * ohms / resistivity);
        else
            cannotFollow({"ResMeterEdit", "ResFeetEdit", "ResInchEdit"});
    }
    // The gauge list is set to "None" even when an area can be computed, as a result is not looked
    // up among the gauges. The last division turns square metres back into circular mils.
    if (!area) {
        showGauge(s, ListNone);
        if (rho && length && resistance)
            setArea(s, resistivity * meters / ohms / SquareMetersPerCircularMil);
        else
            cannotFollow({"CirMilEdit", "SqInEdit"});
    }
    // Dividing by ResistivityUnit brings the result to the scale of the field and the table, so
    // copper reads about 1.7 and not 1.7e-8.
    if (!rho) {
        showMaterial(s, ListNone);
        if (area && length && resistance)
            s.set("ResistivityEdit", squareMeters * ohms / meters / ResistivityUnit);
        else
            cannotFollow({"ResistivityEdit"});
    }
}

// Resets the two lists only. They must leave their items, or a gauge or material picked earlier
// would still count as given in the next calculation.
void conductorsClear(Sheet &s)
{
    showMaterial(s, ListNone);
    showGauge(s, ListNone);
}

Report conductorsReport(const FieldTexts &t)
{
    const QString materialText = t["ConductorDropDown"], gaugeText = t["GaugeCombo"];
    // Looks up a field's text by name and passes it through reportNumber(); the two list texts are
    // used as they stand.
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    Report r;
    // The resistivity text gets "E-08" appended and is not rescaled, because the field already
    // counts in that unit: 1.7241 becomes 1.7241E-08 ohm-meter.
    r.clipboard = {" RESISTANCE/CONDUCTANCE",
                        " ------ Conductor Type ------",
                        materialText,
                        " Resistivity: " + n("ResistivityEdit") + "E-08 ohm-meter",
                        " ------ Cross Sectional Area ------",
                        gaugeText + "A.W.G.",
                        n("CirMilEdit") + " circular mils",
                        n("SqInEdit") + " square inches",
                        " ------ Conductor Length ------",
                        n("ResMeterEdit") + " meters",
                        n("ResFeetEdit") + " feet",
                        n("ResInchEdit") + " inches",
                        " ------ Resistance/Conductance ------",
                        n("ResEdit") + " ohms resistance",
                        n("ConEdit") + " siemens conductance"};
    r.leadIn = LeadIn::ThreeSpaces;
    return r;
}

} // namespace velmar::engineering
