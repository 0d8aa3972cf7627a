#include "calculators/household/tire_gear.h"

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

// a / b, or 0 when b is 0.
long double quotientOrZero(long double a, long double b)
{
    return b == 0 ? 0 : a / b;
}

} // namespace

long double sidewallInches(long double widthMm, long double aspectPercent)
{
    return widthMm * aspectPercent / 100 * 2 / 25.4L;
}

TireGear::TireGear()
    : m_fields{{"GRMPH", 0}, {"GRKPH", 0},  {"GRTDIn", 1}, {"GRTDCm", 1}, {"GRRPM", 0}, {"GRTR", 2},  {"ASAS", 0},
               {"ASIS", 0},  {"ASOTD", 1},  {"ASNTD", 1},  {"MTSW", 0},   {"MTAR", 0},  {"MTRD", 0},  {"MTTD", 1},
               {"MTTDcm", 1}, {"CRTR", 2},  {"CRTCR", 2},  {"CRAR", 2},   {"CRCR", 2}}
{
}

void TireGear::clear()
{
    m_fields.setAllToZero();
    m_entered.fill(false);
}

void TireGear::keyUp(const QString &field, long double typed)
{
    auto &f = m_fields;
    const FieldQuantity *fq = nullptr;
    for (const FieldQuantity &x : FieldQuantities)
        if (field == QLatin1String(x.field))
            fq = &x;
    if (!fq)
        return;
    f.beginKeyUp(field, typed);
    const int q = int(fq->quantity);
    m_entered[q] = true;
    if (field == QLatin1String("GRMPH"))
        f.set("GRKPH", typed * KmPerMile);
    else if (field == QLatin1String("GRKPH"))
        f.set("GRMPH", typed * MilesPerKm);
    else if (field == QLatin1String("GRTDIn"))
        f.set("GRTDCm", typed * CmPerInch);
    else if (field == QLatin1String("GRTDCm"))
        f.set("GRTDIn", typed * InchesPerCm);
    else if (field == QLatin1String("MTTD"))
        f.set("MTTDcm", typed * CmPerInch);
    else if (field == QLatin1String("MTTDcm"))
        f.set("MTTD", typed / CmPerInch);
    if (typed == 0)
        m_entered[q] = false;
    if (q < 4)
        gearRatio();
    else if (q < 8)
        actualSpeed();
    else if (q < 12)
        metricTire();
    else
        crawlRatio();
    f.endKeyUp();
}

void TireGear::gearRatio()
{
    using Q = TireQuantity;
    auto &f = m_fields;
    const long double s = f["GRMPH"], d = f["GRTDIn"], n = f["GRRPM"], r = f["GRTR"];
    if (has(Q::Speed, Q::Diameter, Q::Rpm)) {
        f.set("GRTR", quotientOrZero(d * n, s * GearConstant));
    } else if (has(Q::Speed, Q::Diameter, Q::Ratio)) {
        f.set("GRRPM", quotientOrZero(s * r * GearConstant, d));
    } else if (has(Q::Speed, Q::Rpm, Q::Ratio)) {
        f.set("GRTDIn", r == 0 ? 0 : s * r * GearConstant / n);
        f.set("GRTDCm", f["GRTDIn"] * CmPerInch);
    } else if (has(Q::Diameter, Q::Rpm, Q::Ratio)) {
        f.set("GRMPH", r == 0 ? 0 : d * n / (r * GearConstant));
        f.set("GRKPH", f["GRMPH"] * KmPerMile);
    }
}

void TireGear::actualSpeed()
{
    using Q = TireQuantity;
    auto &f = m_fields;
    const long double a = f["ASAS"], i = f["ASIS"], o = f["ASOTD"], m = f["ASNTD"];
    if (has(Q::Actual, Q::Indicated, Q::OldDiameter))
        f.set("ASNTD", quotientOrZero(o * a, i));
    else if (has(Q::Actual, Q::Indicated, Q::NewDiameter))
        f.set("ASOTD", quotientOrZero(i * m, a));
    else if (has(Q::Actual, Q::OldDiameter, Q::NewDiameter))
        f.set("ASIS", quotientOrZero(o * a, m));
    else if (has(Q::Indicated, Q::NewDiameter, Q::OldDiameter))
        f.set("ASAS", quotientOrZero(i * m, o));
}

void TireGear::metricTire()
{
    using Q = TireQuantity;
    auto &f = m_fields;
    const long double w = f["MTSW"], p = f["MTAR"], q = f["MTRD"], t = f["MTTD"];
    if (has(Q::Width, Q::Aspect, Q::Rim)) {
        f.set("MTTD", sidewallInches(w, p) + q);
        f.set("MTTDcm", f["MTTD"] * CmPerInch);
    } else if (has(Q::Width, Q::Aspect, Q::TireDiameter)) {
        f.set("MTRD", t - sidewallInches(w, p));
    } else if (has(Q::Width, Q::Rim, Q::TireDiameter)) {
        f.set("MTAR", w == 0 ? 0 : (t - q) * 25.4L / (w * 2) * 100);
    } else if (has(Q::Aspect, Q::TireDiameter, Q::Rim)) {
        f.set("MTSW", p == 0 ? 0 : (t - q) * 25.4L / (p * 2 / 100));
    }
}

void TireGear::crawlRatio()
{
    using Q = TireQuantity;
    auto &f = m_fields;
    const long double tr = f["CRTR"], tc = f["CRTCR"], ax = f["CRAR"], cr = f["CRCR"];
    if (has(Q::Transmission, Q::TransferCase, Q::Axle))
        f.set("CRCR", tr * tc * ax);
    else if (has(Q::Transmission, Q::TransferCase, Q::Crawl))
        f.set("CRAR", quotientOrZero(cr, tr * tc));
    else if (has(Q::Transmission, Q::Axle, Q::Crawl))
        f.set("CRTCR", quotientOrZero(cr, tr * ax));
    else if (has(Q::TransferCase, Q::Axle, Q::Crawl))
        f.set("CRTR", quotientOrZero(cr, tc * ax));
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
