#include "calculators/roads/road_materials.h"

#include <functional>

namespace velmar::roads {

namespace {

// The size of one unit of each field of a group kind, in the group's first unit
// (feet, long tons, pounds per cubic foot, gallons per square yard, gallons).
long double unitSize(GroupKind kind, int i)
{
    switch (kind) {
    case GroupKind::Length: {
        const long double feet[] = {1, 1.0L / 12, 1 / 0.3048L, 1 / 30.48L};
        return feet[i];
    }
    case GroupKind::Amount: {
        const long double longTons[] = {1, 1 / ShortTonsPerLongTon, 1 / MegagramsPerLongTon, 1 / MegagramsPerLongTon};
        return longTons[i];
    }
    case GroupKind::Density: {
        const long double perCubicFoot[] = {1, CubicMetresPerCubicFoot / KilogramsPerPoundExact, 1.0L / 27};
        return perCubicFoot[i];
    }
    case GroupKind::Rate: {
        const long double perSquareYard[] = {1, SquareMetresPerSquareYard / LitresPerGallonExact, 9};
        return perSquareYard[i];
    }
    case GroupKind::Material: {
        const long double gallons[] = {1, 1 / LitresPerGallonExact};
        return gallons[i];
    }
    }
    return 1;
}

// The densities a window opens with (and Clear restores).
constexpr long double AsphaltDensity = 150, AsphaltDensityYard = 4050, AsphaltDensityMetric = 2402.8L;
constexpr int AggregateOpeningDensity = AggregateDensity[0][0];

} // namespace

const RoadGroup *roadGroupOf(const QString &field)
{
    for (const RoadGroup &g : RoadGroups)
        for (const RoadField &f : g.fields)
            if (field == QLatin1String(f.name))
                return &g;
    return nullptr;
}

std::optional<int> aggregatePreset(int type, int size)
{
    if (type < 0 || type >= CustomType || size < 0 || size >= CustomSize)
        return std::nullopt;
    return AggregateDensity[type][size];
}

int sizeAfterTypeChange(int type, int size)
{
    if (type == CustomType)
        return CustomSize;
    return size == CustomSize ? 0 : size;
}

int typeAfterSizeChange(int type, int size)
{
    if (size == CustomSize)
        return CustomType;
    return type == CustomType ? 0 : type;
}

RoadMaterials::RoadMaterials()
{
    for (const RoadGroup &g : RoadGroups)
        for (const RoadField &f : g.fields)
            m_f.add(QString::fromLatin1(f.name), f.decimals);
    clear();
    m_f.takeWritten();
}

void RoadMaterials::type(const QString &name, long double value)
{
    m_f.setTyped(name, value);
    keyUp(name);
}

void RoadMaterials::keyUp(const QString &name)
{
    const RoadGroup *g = roadGroupOf(name);
    if (!g)
        return;
    int typed = 0;
    for (int i = 0; i < int(g->fields.size()); ++i)
        if (name == QLatin1String(g->fields[i].name))
            typed = i;
    // Every other field from the typed value (never from a sibling just written).
    const long double inFirstUnit = m_f[name] * unitSize(g->kind, typed);
    for (int i = 0; i < int(g->fields.size()); ++i)
        if (i != typed)
            m_f.set(g->fields[i].name, inFirstUnit / unitSize(g->kind, i));
}

void RoadMaterials::write(const char *name, long double value)
{
    m_f.set(name, value);
    keyUp(QString::fromLatin1(name));
}

void RoadMaterials::setAggregateDensity(int poundsPerCubicFoot)
{
    write("AgPpCF", poundsPerCubicFoot);
}

std::pair<int, int> RoadMaterials::aggregateTypeChosen(int type, int size)
{
    size = sizeAfterTypeChange(type, size);
    if (const auto preset = aggregatePreset(type, size))
        setAggregateDensity(*preset);
    return {type, size};
}

std::pair<int, int> RoadMaterials::aggregateSizeChosen(int type, int size)
{
    type = typeAfterSizeChange(type, size);
    if (const auto preset = aggregatePreset(type, size))
        setAggregateDensity(*preset);
    return {type, size};
}

QString RoadMaterials::solve(RoadPage page, const std::function<bool(const char *)> &ticked)
{
    // Each case: its check box, its guard (the fields that may not be 0, each
    // with the message naming it), its result.
    struct Guard {
        std::initializer_list<const char *> fields;
        const char *message;
    };
    auto failed = [this](std::initializer_list<Guard> guards) -> QString {
        for (const Guard &g : guards)
            for (const char *f : g.fields)
                if (v(f) == 0)
                    return QString::fromLatin1(g.message);
        return {};
    };
    struct Case {
        const char *checkBox;
        std::initializer_list<Guard> guards;
        std::function<void()> result;
    };
    auto run = [&](std::initializer_list<Case> cases) -> QString {
        for (const Case &c : cases) {
            if (!ticked(c.checkBox))
                continue;
            const QString message = failed(c.guards);
            if (!message.isEmpty())
                return message;
            c.result();
        }
        return {};
    };

    switch (page) {
    case RoadPage::Asphalt: {
        // W width ft, L length ft, T thickness in, D density lb/ft3, A long tons.
        const auto W = [this] { return v("AsFW"); };
        const auto L = [this] { return v("AsFL"); };
        const auto T = [this] { return v("AsIT"); };
        const auto D = [this] { return v("AsPpCF"); };
        const auto A = [this] { return v("AsTlA"); };
        const char *density = "Density of mix cannot equal 0!";
        return run({
            {"AsMCk", {{{"AsPpCF"}, density}}, [&] { write("AsTlA", W() * L() * T() / 12 * D() / 2240); }},
            {"AsLCk", {{{"AsFW", "AsPpCF", "AsIT"}, "Width , density, or thickness cannot equal 0"}},
             [&] { write("AsFL", A() * 2240 * 12 / (T() * W() * D())); }},
            {"AsTCk", {{{"AsFW", "AsPpCF", "AsFL"}, "Width, density, or length cannot equal 0!"}},
             [&] { write("AsIT", A() * 2240 * 12 / (L() * W() * D())); }},
            {"AsWCk", {{{"AsFL", "AsIT"}, "Length or thickness cannot equal 0!"}, {{"AsPpCF"}, density}},
             [&] { write("AsFW", A() * 2240 * 12 / (T() * L() * D())); }},
            {"AsDCk", {{{"AsFW", "AsFL", "AsIT"}, "Width, length, or thickness cannot equal 0!"}},
             [&] { write("AsPpCF", A() * 2240 * 12 / (T() * L() * W())); }},
        });
    }
    case RoadPage::Aggregate: {
        // Y density lb/yd3; V volume yd3.
        const auto W = [this] { return v("AgFW"); };
        const auto L = [this] { return v("AgFL"); };
        const auto T = [this] { return v("AgIT"); };
        const auto Y = [this] { return v("AgPpCY"); };
        const auto A = [this] { return v("AgTlA"); };
        const auto V = [&] { return W() * L() * T() / 12 / 27; };
        const char *density = "Density of aggregate cannot equal 0!";
        return run({
            {"AgACk", {}, [&] { write("AgTlA", V() * Y() / 2240); }},
            {"AgLCk", {{{"AgFW", "AgIT"}, "Width or thickness cannot equal 0!"}, {{"AgPpCY"}, density}},
             [&] { write("AgFL", A() * 2240 / Y() * 27 * 12 / (T() * W())); }},
            {"AgTCk", {{{"AgFW", "AgFL"}, "Width or length cannot equal 0!"}, {{"AgPpCY"}, density}},
             [&] { write("AgIT", A() * 2240 / Y() * 27 * 12 / (L() * W())); }},
            {"AgWCk", {{{"AgFL", "AgIT"}, "Length or thickness cannot equal 0!"}, {{"AgPpCY"}, density}},
             [&] { write("AgFW", A() * 2240 / Y() * 27 * 12 / (T() * L())); }},
            {"AgDCk", {{{"AgFW", "AgFL", "AgIT"}, "Width, length, or thickness cannot equal 0!"}},
             [&] { write("AgPpCY", A() * 2240 / V()); }},
        });
    }
    case RoadPage::Cutback: {
        const auto L = [this] { return v("CEFL"); };
        const auto W = [this] { return v("CEFW"); };
        const auto R = [this] { return v("CEGpSY"); };
        const auto G = [this] { return v("CEG"); };
        return run({
            {"CEMCk", {}, [&] { write("CEG", R() * W() * L() / 9); }},
            {"CERCk", {{{"CEFL", "CEFW"}, "Length or width cannot equal 0!"}},
             [&] { write("CEGpSY", G() * 9 / (W() * L())); }},
            {"CEWCk", {{{"CEFL", "CEGpSY"}, "Length or rate cannot equal 0!"}},
             [&] { write("CEFW", G() * 9 / (R() * L())); }},
            {"CELCk", {{{"CEFW", "CEGpSY"}, "Width or rate cannot equal 0!"}},
             [&] { write("CEFL", G() * 9 / (R() * W())); }},
        });
    }
    }
    return {};
}

void RoadMaterials::clear()
{
    for (const QString &name : m_f.names())
        m_f.set(name, 0);
    m_f.set("AsPpCF", AsphaltDensity);
    m_f.set("AsPpCY", AsphaltDensityYard);
    m_f.set("AsKpCM", AsphaltDensityMetric);
    setAggregateDensity(AggregateOpeningDensity);
}

// ---- Report -----------------------------------------------------------------------------

Report roadMaterialsReport(const FieldTexts &t)
{
    const QString page = t["RoadMatTabs"];
    QStringList lines;
    auto add = [&](const char *label, const char *field) { lines << QString::fromLatin1(label) + t[field]; };
    // The twelve placement lines of the asphalt and aggregate pages.
    auto placement = [&](const char *p) {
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
