#include "calculators/household/tire_gear.h"

#include "calculators/household/body_measures.h"

namespace velmar::household {

namespace {

// Road speed in miles per hour = tire diameter (in) x rpm / (ratio x 336);
// 336 stands for 63360 in per mile / (60 min per hour x pi).
constexpr long double GearConstant = 336;
constexpr long double KmPerMile = 1.609344L;
constexpr long double MilesPerKm = 0.621371L;
constexpr long double CmPerInch = 2.54L;
constexpr long double InchesPerCm = 0.3937008L;

struct FieldQuantity {
    const char *field;
    TireQuantity quantity;
};

constexpr FieldQuantity FieldQuantities[] = {
    {"GRMPH", TireQuantity::Speed},         {"GRKPH", TireQuantity::Speed},
    {"GRTDIn", TireQuantity::Diameter},     {"GRTDCm", TireQuantity::Diameter},
    {"GRRPM", TireQuantity::Rpm},           {"GRTR", TireQuantity::Ratio},
    {"ASAS", TireQuantity::Actual},         {"ASIS", TireQuantity::Indicated},
    {"ASOTD", TireQuantity::OldDiameter},   {"ASNTD", TireQuantity::NewDiameter},
    {"MTSW", TireQuantity::Width},          {"MTAR", TireQuantity::Aspect},
    {"MTRD", TireQuantity::Rim},            {"MTTD", TireQuantity::TireDiameter},
    {"MTTDcm", TireQuantity::TireDiameter}, {"CRTR", TireQuantity::Transmission},
    {"CRTCR", TireQuantity::TransferCase},  {"CRAR", TireQuantity::Axle},
    {"CRCR", TireQuantity::Crawl},
};

const FieldQuantity *fieldQuantity(const QString &field)
{
    for (const FieldQuantity &x : FieldQuantities)
        if (field == QLatin1String(x.field))
            return &x;
    return nullptr;
}

// The field whose value stands for a quantity (the speed in mph, diameters in inches).
const char *valueField(TireQuantity q)
{
    for (const FieldQuantity &x : FieldQuantities)
        if (x.quantity == q)
            return x.field;
    return nullptr;
}

} // namespace

long double sidewallInches(long double widthMm, long double aspectPercent)
{
    return widthMm * aspectPercent / 100 * 2 / 25.4L;
}

bool tireEntered(const Sheet &s, TireQuantity q)
{
    bool typed = false;
    for (const FieldQuantity &x : FieldQuantities)
        typed = typed || (x.quantity == q && s.isTyped(QString::fromLatin1(x.field)));
    const Number v = s[valueField(q)];
    return typed && v && *v != 0;
}

namespace {

using Q = TireQuantity;

bool has(const Sheet &s, Q a, Q b, Q c)
{
    return tireEntered(s, a) && tireEntered(s, b) && tireEntered(s, c);
}

// Empties what a case found before when its quantity is no longer entered.
void emptyFound(Sheet &s, std::initializer_list<std::pair<Q, std::initializer_list<const char *>>> found)
{
    for (const auto &[q, names] : found)
        if (!tireEntered(s, q))
            emptyComputed(s, names);
}

void gearRatio(Sheet &s)
{
    const Number speed = s["GRMPH"], d = s["GRTDIn"], n = s["GRRPM"], r = s["GRTR"];
    if (has(s, Q::Speed, Q::Diameter, Q::Rpm)) {
        s.set("GRTR", d * n / (speed * GearConstant));
    } else if (has(s, Q::Speed, Q::Diameter, Q::Ratio)) {
        s.set("GRRPM", speed * r * GearConstant / d);
    } else if (has(s, Q::Speed, Q::Rpm, Q::Ratio)) {
        s.set("GRTDIn", speed * r * GearConstant / n);
        s.set("GRTDCm", s["GRTDIn"] * CmPerInch);
    } else if (has(s, Q::Diameter, Q::Rpm, Q::Ratio)) {
        s.set("GRMPH", d * n / (r * GearConstant));
        s.set("GRKPH", s["GRMPH"] * KmPerMile);
    } else {
        emptyFound(s, {{Q::Ratio, {"GRTR"}}, {Q::Rpm, {"GRRPM"}}, {Q::Diameter, {"GRTDIn", "GRTDCm"}},
                       {Q::Speed, {"GRMPH", "GRKPH"}}});
    }
}

void actualSpeed(Sheet &s)
{
    const Number a = s["ASAS"], i = s["ASIS"], o = s["ASOTD"], m = s["ASNTD"];
    if (has(s, Q::Actual, Q::Indicated, Q::OldDiameter))
        s.set("ASNTD", o * a / i);
    else if (has(s, Q::Actual, Q::Indicated, Q::NewDiameter))
        s.set("ASOTD", i * m / a);
    else if (has(s, Q::Actual, Q::OldDiameter, Q::NewDiameter))
        s.set("ASIS", o * a / m);
    else if (has(s, Q::Indicated, Q::NewDiameter, Q::OldDiameter))
        s.set("ASAS", i * m / o);
    else
        emptyFound(s, {{Q::NewDiameter, {"ASNTD"}}, {Q::OldDiameter, {"ASOTD"}}, {Q::Indicated, {"ASIS"}},
                       {Q::Actual, {"ASAS"}}});
}

void metricTire(Sheet &s)
{
    const Number w = s["MTSW"], p = s["MTAR"], q = s["MTRD"], t = s["MTTD"];
    const Number sidewall = apply(sidewallInches, w, p);
    if (has(s, Q::Width, Q::Aspect, Q::Rim)) {
        s.set("MTTD", sidewall + q);
        s.set("MTTDcm", s["MTTD"] * CmPerInch);
    } else if (has(s, Q::Width, Q::Aspect, Q::TireDiameter)) {
        s.set("MTRD", t - sidewall);
    } else if (has(s, Q::Width, Q::Rim, Q::TireDiameter)) {
        s.set("MTAR", (t - q) * 25.4L / (w * 2) * 100);
    } else if (has(s, Q::Aspect, Q::TireDiameter, Q::Rim)) {
        s.set("MTSW", (t - q) * 25.4L / (p * 2 / 100));
    } else {
        emptyFound(s, {{Q::TireDiameter, {"MTTD", "MTTDcm"}}, {Q::Rim, {"MTRD"}}, {Q::Aspect, {"MTAR"}},
                       {Q::Width, {"MTSW"}}});
    }
}

void crawlRatio(Sheet &s)
{
    const Number tr = s["CRTR"], tc = s["CRTCR"], ax = s["CRAR"], cr = s["CRCR"];
    if (has(s, Q::Transmission, Q::TransferCase, Q::Axle))
        s.set("CRCR", tr * tc * ax);
    else if (has(s, Q::Transmission, Q::TransferCase, Q::Crawl))
        s.set("CRAR", cr / (tr * tc));
    else if (has(s, Q::Transmission, Q::Axle, Q::Crawl))
        s.set("CRTCR", cr / (tr * ax));
    else if (has(s, Q::TransferCase, Q::Axle, Q::Crawl))
        s.set("CRTR", cr / (tc * ax));
    else
        emptyFound(s, {{Q::Crawl, {"CRCR"}}, {Q::Axle, {"CRAR"}}, {Q::TransferCase, {"CRTCR"}},
                       {Q::Transmission, {"CRTR"}}});
}

} // namespace

void tireKeyUp(Sheet &s, const QString &field)
{
    const FieldQuantity *fq = fieldQuantity(field);
    if (!fq)
        return;
    const Number typed = s[field];
    if (field == QLatin1String("GRMPH"))
        s.set("GRKPH", typed * KmPerMile);
    else if (field == QLatin1String("GRKPH"))
        s.set("GRMPH", typed * MilesPerKm);
    else if (field == QLatin1String("GRTDIn"))
        s.set("GRTDCm", typed * CmPerInch);
    else if (field == QLatin1String("GRTDCm"))
        s.set("GRTDIn", typed * InchesPerCm);
    else if (field == QLatin1String("MTTD"))
        s.set("MTTDcm", typed * CmPerInch);
    else if (field == QLatin1String("MTTDcm"))
        s.set("MTTD", typed / CmPerInch);
    const int q = int(fq->quantity);
    if (q < 4)
        gearRatio(s);
    else if (q < 8)
        actualSpeed(s);
    else if (q < 12)
        metricTire(s);
    else
        crawlRatio(s);
}

Report tireGearReport(const FieldTexts &t)
{
    const QString page = t["TirePageControl"];
    QStringList lines;
    auto add = [&](const char *label, const char *name) { lines.append(QString::fromLatin1(label) + t[name]); };
    if (page == QLatin1String("ActualSpeed")) {
        lines.append(QStringLiteral(" ACTUAL SPEED CALCULATION"));
        add(" Actual speed: ", "ASAS");
        add(" Indicated speed: ", "ASIS");
        add(" Original tire diameter: ", "ASOTD");
        add(" New tire diameter: ", "ASNTD");
    } else if (page == QLatin1String("MetricTire")) {
        lines.append(QStringLiteral(" METRIC TIRE CONVERSION"));
        add(" Section width in centimeters: ", "MTSW");
        add(" Aspect ratio: ", "MTAR");
        add(" Rim diameter in inches: ", "MTRD");
        add(" Tire diameter in inches: ", "MTTD");
        add(" Tire diameter in centimeters: ", "MTTDcm");
    } else if (page == QLatin1String("CrawlRatio")) {
        lines.append(QStringLiteral(" CRAWL RATIO"));
        add(" Transmission ratio: ", "CRTR");
        add(" Transfer case ratio: ", "CRTCR");
        add(" Axle ratio: ", "CRAR");
        add(" Crawl ratio: ", "CRCR");
    } else {
        lines.append(QStringLiteral(" GEAR RATIO"));
        add(" Miles per hour, mph: ", "GRMPH");
        add(" Kilometers per hour, kph : ", "GRKPH");
        add(" Tire diameter, in.: ", "GRTDIn");
        add(" Tire diameter, cm.: ", "GRTDCm");
        add(" Revolutions per minute, rpm: ", "GRRPM");
        add(" Differential ratio: ", "GRTR");
    }
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::household
