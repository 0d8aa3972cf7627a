#include "calculators/engineering/electricity.h"

#include <cmath>

namespace velmar::engineering {

Electricity::Electricity()
    : m_f{{"HoursUsedEnter", 2}, {"KWUsedEnter", 2}, {"CostPerKWHEnter", 4}, {"CostforUsedEnter", 2},
          {"VoltsEnter", 9},     {"AmpsEnter", 9},   {"OhmsEnter", 9},       {"WattsEnter", 9},
          {"HPDCEffEnter", 4},   {"HPDCVoltsEnter", 4}, {"HPDCAmpsEnter", 4}, {"HPDCHPEnter", 4},
          {"HPSPEffEnter", 4},   {"HPSPPFEnter", 4}, {"HPSPVoltsEnter", 4},  {"HPSPAmpsEnter", 4}, {"HPSPHPEnter", 4},
          {"HPTPEffEnter", 4},   {"HPTPPFEnter", 4}, {"HPTPVoltsEnter", 4},  {"HPTPAmpsEnter", 4}, {"HPTPHPEnter", 4},
          {"HPThPEffEnter", 4},  {"HPThPPFEnter", 4}, {"HPThPVoltsEnter", 4}, {"HPThPAmpsEnter", 4}, {"HPThPHPEnter", 4}}
{
}

QStringList Electricity::pageFields(ElecPage page)
{
    switch (page) {
    case ElecPage::EnergyCost:
        return {"HoursUsedEnter", "KWUsedEnter", "CostPerKWHEnter", "CostforUsedEnter"};
    case ElecPage::EMF:
        return {"VoltsEnter", "AmpsEnter", "OhmsEnter", "WattsEnter"};
    case ElecPage::HPDC:
        return {"HPDCVoltsEnter", "HPDCEffEnter", "HPDCAmpsEnter", "HPDCHPEnter"};
    case ElecPage::HPSP:
        return {"HPSPVoltsEnter", "HPSPAmpsEnter", "HPSPHPEnter", "HPSPEffEnter", "HPSPPFEnter"};
    case ElecPage::HPTP:
        return {"HPTPVoltsEnter", "HPTPAmpsEnter", "HPTPHPEnter", "HPTPEffEnter", "HPTPPFEnter"};
    case ElecPage::HPThP:
        return {"HPThPVoltsEnter", "HPThPAmpsEnter", "HPThPHPEnter", "HPThPEffEnter", "HPThPPFEnter"};
    }
    return {};
}

long double Electricity::read(const char *name) const
{
    // An empty field (an undefined earlier result) counts as not known.
    const long double v = m_f[name];
    return v == v ? v : 0;
}

void Electricity::clear(ElecPage page)
{
    for (const QString &name : pageFields(page))
        m_f.set(name, 0);
}

void Electricity::solve(ElecPage page)
{
    switch (page) {
    case ElecPage::EnergyCost: solveEnergy(); break;
    case ElecPage::EMF: solveOhm(); break;
    case ElecPage::HPDC: solveDirectCurrent(); break;
    case ElecPage::HPSP: solvePhase("HPSPEffEnter", "HPSPPFEnter", "HPSPVoltsEnter", "HPSPAmpsEnter", "HPSPHPEnter", 1); break;
    case ElecPage::HPTP: solvePhase("HPTPEffEnter", "HPTPPFEnter", "HPTPVoltsEnter", "HPTPAmpsEnter", "HPTPHPEnter", 2); break;
    case ElecPage::HPThP:
        solvePhase("HPThPEffEnter", "HPThPPFEnter", "HPThPVoltsEnter", "HPThPAmpsEnter", "HPThPHPEnter", SqrtThree);
        break;
    }
}

void Electricity::solveEnergy()
{
    const long double H = read("HoursUsedEnter"), kW = read("KWUsedEnter"), c = read("CostPerKWHEnter"),
                      D = read("CostforUsedEnter");
    if (known(H) && known(kW) && known(c))
        m_f.set("CostforUsedEnter", kW * H * c / 100);
    else if (known(H) && known(kW) && known(D))
        m_f.set("CostPerKWHEnter", D * 100 / (kW * H));
    else if (known(H) && known(c) && known(D))
        m_f.set("KWUsedEnter", D * 100 / (H * c));
    else if (known(kW) && known(c) && known(D))
        m_f.set("HoursUsedEnter", D * 100 / (kW * c));
}

namespace {

// a / b, or no value when b is 0.
long double divide(long double a, long double b)
{
    return b != 0 ? a / b : std::numeric_limits<long double>::quiet_NaN();
}

} // namespace

void Electricity::solveOhm()
{
    const long double V = read("VoltsEnter"), I = read("AmpsEnter"), R = read("OhmsEnter"), P = read("WattsEnter");
    auto readBack = [this](const char *name) { return m_f[name]; };
    if (known(V) && known(I)) {
        m_f.set("OhmsEnter", V / I);
        m_f.set("WattsEnter", V * I);
    } else if (known(V) && known(R)) {
        m_f.set("AmpsEnter", V / R);
        m_f.set("WattsEnter", V * readBack("AmpsEnter"));
    } else if (known(V) && known(P)) {
        m_f.set("AmpsEnter", P / V);
        m_f.set("OhmsEnter", divide(V, readBack("AmpsEnter")));
    } else if (known(I) && known(R)) {
        m_f.set("VoltsEnter", I * R);
        m_f.set("WattsEnter", readBack("VoltsEnter") * I);
    } else if (known(I) && known(P)) {
        m_f.set("VoltsEnter", P / I);
        m_f.set("OhmsEnter", readBack("VoltsEnter") / I);
    } else if (known(R) && known(P)) {
        const long double q = P / R;
        m_f.set("AmpsEnter", q >= 0 ? std::sqrt(q) : std::numeric_limits<long double>::quiet_NaN());
        m_f.set("VoltsEnter", readBack("AmpsEnter") * R);
    }
}

void Electricity::solveDirectCurrent()
{
    const long double Eff = read("HPDCEffEnter"), V = read("HPDCVoltsEnter"), I = read("HPDCAmpsEnter"),
                      HP = read("HPDCHPEnter");
    if (known(Eff) && known(V) && known(I))
        m_f.set("HPDCHPEnter", V * I * Eff / WattsPerHorsepower);
    else if (known(Eff) && known(V) && known(HP))
        m_f.set("HPDCAmpsEnter", HP * WattsPerHorsepower / (V * Eff));
    else if (known(Eff) && known(I) && known(HP))
        m_f.set("HPDCVoltsEnter", HP * WattsPerHorsepower / (I * Eff));
    else if (known(V) && known(I) && known(HP))
        m_f.set("HPDCEffEnter", HP * WattsPerHorsepower / (V * I));
}

void Electricity::solvePhase(const char *eff, const char *pf, const char *volts, const char *amps, const char *hp,
                             long double k)
{
    const long double Eff = read(eff), PF = read(pf), V = read(volts), I = read(amps), HP = read(hp);
    if (known(Eff) && known(V) && known(I) && known(HP))
        m_f.set(pf, HP * WattsPerHorsepower / (k * V * I * Eff));
    else if (known(Eff) && known(V) && known(I) && known(PF))
        m_f.set(hp, k * V * I * Eff * PF / WattsPerHorsepower);
    else if (known(Eff) && known(V) && known(HP) && known(PF))
        m_f.set(amps, HP * WattsPerHorsepower / (k * V * Eff * PF));
    else if (known(Eff) && known(I) && known(HP) && known(PF))
        m_f.set(volts, HP * WattsPerHorsepower / (k * I * Eff * PF));
    else if (known(V) && known(I) && known(HP) && known(PF))
        m_f.set(eff, HP * WattsPerHorsepower / (k * V * I * PF));
}

const char *elecPageName(ElecPage page)
{
    constexpr const char *names[] = {"EnergyCost", "EMF", "HPDC", "HPSP", "HPTP", "HPThP"};
    return names[int(page)];
}

ElecPage elecPageFromName(const QString &name)
{
    for (int i = 0; i < 6; ++i)
        if (name == QLatin1String(elecPageName(ElecPage(i))))
            return ElecPage(i);
    return ElecPage::EnergyCost;
}

Report electricityReport(const FieldTexts &t)
{
    return electricityReport(elecPageFromName(t["ElecPageControl"]), t);
}

Report electricityReport(ElecPage page, const FieldTexts &t)
{
    auto n = [&t](const QString &name) { return reportNumber(t[name]); };
    QStringList l;
    auto horsepower = [&](const QString &title, const QString &prefix, bool withPF) {
        l << title << " Percent Efficiency (%EFF): " + n((prefix + "EffEnter"))
          << " Volts (V): " + n((prefix + "VoltsEnter"))
          << " Amperes (A): " + n((prefix + "AmpsEnter"))
          << " Horsepower (HP): " + n((prefix + "HPEnter"));
        if (withPF)
            l << " Power Factor (PF): " + n((prefix + "PFEnter"));
    };
    switch (page) {
    case ElecPage::EnergyCost:
        l << " ENERGY COST" << " Hours of electrical use (H): " + n("HoursUsedEnter")
          << " Kilowatts of electricity used (KW): " + n("KWUsedEnter")
          << " Cost per Kilowatt-Hour, cents: " + n("CostPerKWHEnter")
          << " Cost for Electricity Used, dollars: " + n("CostforUsedEnter");
        break;
    case ElecPage::EMF:
        l << " OHM'S LAW" << " Volts (Electromotive force): " + n("VoltsEnter")
          << " Amperes (current): " + n("AmpsEnter") << " Ohms (Resistance): " + n("OhmsEnter")
          << " Watts (Power): " + n("WattsEnter");
        break;
    case ElecPage::HPDC: horsepower(" HORSEPOWER (Direct Current)", "HPDC", false); break;
    case ElecPage::HPSP: horsepower(" HORSEPOWER (Single Phase)", "HPSP", true); break;
    case ElecPage::HPTP: horsepower(" HORSEPOWER (Two Phase, Two Conductor)", "HPTP", true); break;
    case ElecPage::HPThP: horsepower(" HORSEPOWER (Three Phase)", "HPThP", true); break;
    }
    Report r;
    r.clipboard = l;
    r.leadIn = LeadIn::Standard;
    return r;
}

} // namespace velmar::engineering
