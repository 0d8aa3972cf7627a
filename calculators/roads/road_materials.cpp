/*
 * Computes asphalt, aggregate and cutback quantities on a sheet of named fields and writes the
 * report of the page shown. Each quantity is a group of fields in several units, and unitSize
 * gives the factors that tie them together. A typed or computed value goes through roadKeyUp,
 * which converts it to the group's first unit and from there to the others. Solve therefore works
 * in one unit per quantity and lets write bring the rest into step. The aggregate lists feed the
 * same path by setting a preset density.
 */
#include "calculators/roads/road_materials.h"

#include "core/invalid_fields.h"

#include <cmath>
#include <functional>

namespace velmar::roads {

namespace {

// The preset of the first type and first size, 145, so that clearRoad can reset the lists and the
// density to a matching state.
constexpr int AggregateOpeningDensity = AggregateDensity[0][0];

// The position of a field in its group.
int positionIn(const RoadGroup &g, const QString &field)
{
    // The position found is also the index unitSize expects, so the field tables and its factor
    // arrays must keep the same order.
    for (int i = 0; i < int(g.fields.size()); ++i)
        if (field == QLatin1String(g.fields[i].name))
            return i;
    return -1;
}

// Writes a result and its group's other fields from it, as the window reads it back.
void write(Sheet &s, const char *name, Number value)
{
    // The value must be in the sheet first, because roadKeyUp reads it from there to fill the
    // other units.
    s.set(name, value);
    roadKeyUp(s, QString::fromLatin1(name));
}

// Enters through the pounds per cubic foot field: 145 there gives 145 x 27 = 3915 lb/yd3 and about
// 2322.7 kg/m3.
void setAggregateDensity(Sheet &s, int poundsPerCubicFoot)
{
    write(s, "AgPpCF", poundsPerCubicFoot);
}

} // namespace

// Multiplying by the factor turns a value in unit i into the first unit, and dividing goes the
// other way. The index must be a position in a group of that kind, as the arrays are read without
// a range check.
long double unitSize(GroupKind kind, int i)
{
    switch (kind) {
    case GroupKind::Length: {
        const long double feet[] = {1, 1.0L / 12, 1 / 0.3048L, 1 / 30.48L};
        return feet[i];
    }
    case GroupKind::Amount: {
        // Megagrams and metric tons are the same mass, so the last two factors are equal.
        const long double longTons[] = {1, 1 / ShortTonsPerLongTon, 1 / MegagramsPerLongTon, 1 / MegagramsPerLongTon};
        return longTons[i];
    }
    case GroupKind::Density: {
        // Pounds per cubic yard comes last, as in the tab order; a cubic yard is 27 cubic feet, so
        // 27 lb/yd3 make 1 lb/ft3.
        const long double perCubicFoot[] = {1, CubicMetresPerCubicFoot / KilogramsPerPoundExact, 1.0L / 27};
        return perCubicFoot[i];
    }
    case GroupKind::Rate: {
        // The last factor is above 1: a gallon on each square foot is nine gallons on a square
        // yard.
        const long double perSquareYard[] = {1, SquareMetresPerSquareYard / LitresPerGallonExact, 9};
        return perSquareYard[i];
    }
    case GroupKind::Material: {
        const long double gallons[] = {1, 1 / LitresPerGallonExact};
        return gallons[i];
    }
    }
    // Reached only by a value outside the named kinds, and leaves a quantity unconverted.
    return 1;
}

long double mostOf(const RoadGroup &group, int i)
{
    // Whole units, so the message names a plain number (30,480 cm, not 30,479
    // from the last bit of 1,000 / (1 / 30.48)).
    const long double most = group.most / unitSize(group.kind, i);
    // A limit within one part in 10^12 of a whole number is taken as that number. Others are
    // rounded down so as not to pass the group's most: 1,000 ft is 304.8 m, which gives 304.
    const long double whole = std::round(most);
    return std::fabs(most - whole) <= most * 1e-12L ? whole : std::floor(most);
}

// Searches the groups in order. The pointer leads into the constant table, so the caller may keep
// it and must not free it.
const RoadGroup *roadGroupOf(const QString &field)
{
    for (const RoadGroup &g : RoadGroups)
        if (positionIn(g, field) >= 0)
            return &g;
    return nullptr;
}

// CustomType and CustomSize equal the table's row and column counts, so one test turns away
// Custom, -1 and anything past the end. Type 1 with size 2 gives 110. New types or sizes must go
// before Custom, and the constants must move with them.
std::optional<int> aggregatePreset(int type, int size)
{
    if (type < 0 || type >= CustomType || size < 0 || size >= CustomSize)
        return std::nullopt;
    return AggregateDensity[type][size];
}

// Keeps the lists in step, so that Custom in one means Custom in the other. Type 6 forces size 4;
// a named type with size 4 falls back to size 0; any other size stays, including -1 for no choice.
int sizeAfterTypeChange(int type, int size)
{
    if (type == CustomType)
        return CustomSize;
    return size == CustomSize ? 0 : size;
}

// The mirror of sizeAfterTypeChange: size 4 forces type 6, and a named size beside type 6 falls
// back to type 0.
int typeAfterSizeChange(int type, int size)
{
    if (size == CustomSize)
        return CustomType;
    return type == CustomType ? 0 : type;
}

// Typing 24 in the inches of a width gives 24 / 12 = 2 ft, from which the metres become 0.6096 and
// the centimetres 60.96. The typed field itself is not rewritten, so the text under the caret is
// left alone. A field outside the groups is ignored.
void roadKeyUp(Sheet &s, const QString &field)
{
    const RoadGroup *g = roadGroupOf(field);
    if (!g)
        return;
    const int typed = positionIn(*g, field);
    // Every other field from this one (never from a sibling just written).
    const Number inFirstUnit = s[field] * unitSize(g->kind, typed);
    for (int i = 0; i < int(g->fields.size()); ++i)
        if (i != typed)
            s.set(g->fields[i].name, inFirstUnit / unitSize(g->kind, i));
}

void aggregateTypeChosen(Sheet &s)
{
    const int type = s.index("AgType");
    const int size = sizeAfterTypeChange(type, s.index("AgSize"));
    s.setIndex("AgSize", size);
    // Custom has no preset, so the density already shown stays for the user to change.
    if (const auto preset = aggregatePreset(type, size))
        setAggregateDensity(s, *preset);
}

// Choosing Screenings while the type is Custom moves the type to Granite and sets 106 lb/ft3.
void aggregateSizeChosen(Sheet &s)
{
    const int size = s.index("AgSize");
    const int type = typeAfterSizeChange(s.index("AgType"), size);
    s.setIndex("AgType", type);
    if (const auto preset = aggregatePreset(type, size))
        setAggregateDensity(s, *preset);
}

// Picks the cases of the page shown and runs the ticked ones in the order listed. Results are
// written as they are found, so a later ticked case uses them, and a guard that fails returns its
// message at once while leaving earlier results in place. With nothing found and no invalid field,
// the text of Label53 is returned instead of an empty string.
QString solveRoad(Sheet &s)
{
    // Each case: its check box, its guard (the fields that may not be 0, each
    // with the message naming it), its result. An empty field leaves the
    // result as it was.
    struct Guard {
        // These lists only refer to temporaries that last until the call to run ends, so a Case
        // must not be kept beyond it.
        std::initializer_list<const char *> fields;
        const char *message;
    };
    struct Case {
        const char *checkBox;
        std::initializer_list<Guard> guards;
        const char *result;
        std::function<Number()> value;   // read when the case runs, after the cases before it
    };
    // Reads the sheet at each call; a value saved beforehand would miss what an earlier case
    // wrote.
    const auto v = [&s](const char *name) { return s[name]; };
    auto run = [&](std::initializer_list<Case> cases) -> QString {
        bool found = false;
        for (const Case &c : cases) {
            if (!s.isOn(QString::fromLatin1(c.checkBox)))
                continue;
            // Guards come before the formula because their fields are its divisors. Only a known 0
            // fails; an empty field passes and leaves the result unknown.
            for (const Guard &g : c.guards)
                for (const char *f : g.fields)
                    if (v(f).known() && *v(f) == 0)
                        return QString::fromLatin1(g.message);
            // Nothing found from a field left empty (the one to find next):
            // the group keeps what it shows; beside a field that holds no
            // number it shows nothing.
            const Number result = c.value();
            if (result.known() || holdsInvalidField(s))
                write(s, c.result, result);
            // One result is enough to hold back the hint, even if another ticked case found
            // nothing.
            found = found || result.known();
        }
        // No group chosen, or too little entered to find it: the window's
        // hint says what Solve needs (a field holding nonsense has had its
        // own message).
        return found || holdsInvalidField(s) ? QString() : s.text("Label53");
    };

    // The page index is compared with RoadPage, so the tabs must stay in the order of that enum.
    const int page = s.index("RoadMatTabs");
    if (page == int(RoadPage::Asphalt)) {
        // W width ft, L length ft, T thickness in, D density lb/ft3, A long tons.
        const auto W = [&] { return v("AsFW"); };
        const auto L = [&] { return v("AsFL"); };
        const auto T = [&] { return v("AsIT"); };
        const auto D = [&] { return v("AsPpCF"); };
        const auto A = [&] { return v("AsTlA"); };
        const char *density = "Density of mix cannot equal 0!";
        // Thickness is in inches and a long ton is 2240 lb. For 10 ft by 100 ft by 3 in at 150
        // lb/ft3: 250 ft3, 37,500 lb, about 16.74 long tons. The other formulas solve the same
        // equation for one factor. Width, length and thickness need no guard in the first case, as
        // a 0 there just gives 0 tons.
        return run({
            {"AsMCk", {{{"AsPpCF"}, density}}, "AsTlA", [&] { return W() * L() * T() / 12 * D() / 2240; }},
            {"AsLCk", {{{"AsFW", "AsPpCF", "AsIT"}, "Width , density, or thickness cannot equal 0"}}, "AsFL",
             [&] { return A() * 2240 * 12 / (T() * W() * D()); }},
            {"AsTCk", {{{"AsFW", "AsPpCF", "AsFL"}, "Width, density, or length cannot equal 0!"}}, "AsIT",
             [&] { return A() * 2240 * 12 / (L() * W() * D()); }},
            {"AsWCk", {{{"AsFL", "AsIT"}, "Length or thickness cannot equal 0!"}, {{"AsPpCF"}, density}}, "AsFW",
             [&] { return A() * 2240 * 12 / (T() * L() * D()); }},
            {"AsDCk", {{{"AsFW", "AsFL", "AsIT"}, "Width, length, or thickness cannot equal 0!"}}, "AsPpCF",
             [&] { return A() * 2240 * 12 / (T() * L() * W()); }},
        });
    }
    if (page == int(RoadPage::Aggregate)) {
        // Y density lb/yd3; V volume yd3.
        const auto W = [&] { return v("AgFW"); };
        const auto L = [&] { return v("AgFL"); };
        const auto T = [&] { return v("AgIT"); };
        const auto Y = [&] { return v("AgPpCY"); };
        const auto A = [&] { return v("AgTlA"); };
        // Feet x feet x inches / 12 is cubic feet, and / 27 makes cubic yards to match the
        // density: 10 x 100 x 3 gives about 9.26 yd3.
        const auto V = [&] { return W() * L() * T() / 12 / 27; };
        const char *density = "Density of aggregate cannot equal 0!";
        // The inverse cases go from tons to pounds, to cubic yards, to cubic feet, and then divide
        // by the two known sides. The 27 is needed here because the density is per cubic yard,
        // unlike on the asphalt page.
        return run({
            {"AgACk", {}, "AgTlA", [&] { return V() * Y() / 2240; }},
            {"AgLCk", {{{"AgFW", "AgIT"}, "Width or thickness cannot equal 0!"}, {{"AgPpCY"}, density}}, "AgFL",
             [&] { return A() * 2240 / Y() * 27 * 12 / (T() * W()); }},
            {"AgTCk", {{{"AgFW", "AgFL"}, "Width or length cannot equal 0!"}, {{"AgPpCY"}, density}}, "AgIT",
             [&] { return A() * 2240 / Y() * 27 * 12 / (L() * W()); }},
            {"AgWCk", {{{"AgFL", "AgIT"}, "Length or thickness cannot equal 0!"}, {{"AgPpCY"}, density}}, "AgFW",
             [&] { return A() * 2240 / Y() * 27 * 12 / (T() * L()); }},
            {"AgDCk", {{{"AgFW", "AgFL", "AgIT"}, "Width, length, or thickness cannot equal 0!"}}, "AgPpCY",
             [&] { return A() * 2240 / V(); }},
        });
    }
    // Reached for any page other than the first two.
    const auto L = [&] { return v("CEFL"); };
    const auto W = [&] { return v("CEFW"); };
    const auto R = [&] { return v("CEGpSY"); };
    const auto G = [&] { return v("CEG"); };
    // The sides are in feet and the rate is per square yard, hence the 9. A strip of 10 ft by 900
    // ft is 1000 yd2, which at 0.25 gal/yd2 takes 250 gallons.
    return run({
        {"CEMCk", {}, "CEG", [&] { return R() * W() * L() / 9; }},
        {"CERCk", {{{"CEFL", "CEFW"}, "Length or width cannot equal 0!"}}, "CEGpSY", [&] { return G() * 9 / (W() * L()); }},
        {"CEWCk", {{{"CEFL", "CEGpSY"}, "Length or rate cannot equal 0!"}}, "CEFW", [&] { return G() * 9 / (R() * L()); }},
        {"CELCk", {{{"CEFW", "CEGpSY"}, "Width or rate cannot equal 0!"}}, "CEFL", [&] { return G() * 9 / (R() * W()); }},
    });
}

// The loop zeroes the densities too, so their starting values must be set after it. The check
// boxes are not touched.
void clearRoad(Sheet &s)
{
    for (const RoadGroup &g : RoadGroups)
        for (const RoadField &f : g.fields)
            s.set(f.name, 0);
    // The three asphalt densities are set from constants, not converted: 150 x 27 is 4050 exactly,
    // while the metric one is already rounded to one decimal.
    s.set("AsPpCF", AsphaltDensity);
    s.set("AsPpCY", AsphaltDensityYard);
    s.set("AsKpCM", AsphaltDensityMetric);
    // The lists back to their first entries, and the density with them.
    s.setIndex("AgType", 0);
    s.setIndex("AgSize", 0);
    // Goes through write, so the other two aggregate densities follow from 145.
    setAggregateDensity(s, AggregateOpeningDensity);
}

// ---- Report -----------------------------------------------------------------------------

Report roadMaterialsReport(const FieldTexts &t)
{
    // The report gets the page's name here, not the index solveRoad uses.
    const QString page = t["RoadMatTabs"];
    QStringList lines;
    auto add = [&](const char *label, const char *field) { lines << QString::fromLatin1(label) + t[field]; };
    // The twelve placement lines of the asphalt and aggregate pages.
    auto placement = [&](const char *p) {
        // The field name is the prefix and a suffix joined, such as Ag and FW for AgFW, so both
        // pages must name their placement fields alike.
        const QString prefix = QString::fromLatin1(p);
        const struct {
            const char *label, *suffix;
        } rows[] = {
            {" Width of placment, feet: ", "FW"},           {" Width of placment, inches: ", "IW"},
            {" Width of placement, meters: ", "MW"},        {" Width of placement, centimeters: ", "CW"},
            {" Thickness of placement, feet: ", "FT"},      {" Thickness of placement, inches: ", "IT"},
            {" Thickness of placement, meters: ", "MT"},    {" Thickness of placement, centimeters: ", "CT"},
            {" Length of placement, feet: ", "FL"},         {" Length of placement, inches: ", "IL"},
            {" Length of placement, meters: ", "ML"},       {" Length of placement, centimeters: ", "CL"},
        };
        for (const auto &r : rows)
            lines << QString::fromLatin1(r.label) + t[prefix + QString::fromLatin1(r.suffix)];
    };
    if (page == QLatin1String(AggregatePageName)) {
        lines << QStringLiteral(" AGGREGATE CALCULATION");
        add(" Aggregate type: ", "AgType");
        add(" Aggregate size: ", "AgSize");
        add(" Aggregate pounds per cubic foot:  ", "AgPpCF");
        add(" Aggregate pounds per cubic yard: ", "AgPpCY");
        add(" Aggregate kilograms per cubic meter: ", "AgKpCM");
        placement("Ag");
        add(" Aggregate required, long tons: ", "AgTlA");
        add(" Aggregate required, short tons: ", "AgTsA");
        add(" Aggregate required, megagrams: ", "AgMA");
        add(" Aggregate required, metric tons: ", "AgTmA");
    } else if (page == QLatin1String(CutbackPageName)) {
        lines << QStringLiteral(" CUTBACK AND EMULSION CALCULATION");
        add(" Length of application, feet: ", "CEFL");
        add(" Length of application, inches: ", "CEIL");
        add(" Length of application, meters: ", "CEML");
        add(" Length of application, centimeters: ", "CECL");
        add(" Width of application, feet: ", "CEFW");
        add(" Width of application, inches: ", "CEIW");
        add(" Width of application, meters: ", "CEMW");
        add(" Width of application, centimeters: ", "CECW");
        add(" Rate of application, gallons per square yard: ", "CEGpSY");
        add(" Rate of application, liters per square meter: ", "CELpSM");
        add(" Rate of application, gallons per square foot: ", "CEGpSF");
        add(" Amount of material required, gallons: ", "CEG");
        add(" Amount of material required, liters: ", "CEL");
    } else {
        // Also the outcome for a page name that matches neither of the other two.
        lines << QStringLiteral(" ASPHALT MIXTURE CALCULATION");
        add(" Pounds per cubic foot:  ", "AsPpCF");
        add(" Pounds per cubic yard: ", "AsPpCY");
        add(" Kilograms per cubic meter: ", "AsKpCM");
        placement("As");
        add(" Mix required, long tons: ", "AsTlA");
        add(" Mix required, short tons: ", "AsTsA");
        add(" Mix required, megagrams: ", "AsMA");
        add(" Mix required, metric tons: ", "AsTmA");
    }
    // Copy writes the report straight after what convert.txt holds: no lead-in.
    return Report{.clipboard = lines, .leadIn = LeadIn::None};
}

} // namespace velmar::roads
