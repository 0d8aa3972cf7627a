#include "calculators/engineering/electricity.h"

#include "calculators/engineering/engineering_numbers.h"
#include "core/report.h"

#include <algorithm>
#include <cmath>

namespace velmar::engineering {

QStringList electricityPageFields(ElecPage page)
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

namespace {

// A value counts as known when the field holds a number other than 0.
bool known(Number v)
{
    return v && *v != 0;
}

ElecPage pageShown(const Sheet &s)
{
    return ElecPage(std::clamp(s.index("ElecPageControl"), 0, 5));
}

bool solveEnergy(Sheet &s)
{
    const Number H = s["HoursUsedEnter"], kW = s["KWUsedEnter"], c = s["CostPerKWHEnter"],
                 D = s["CostforUsedEnter"];
    if (known(H) && known(kW) && known(c))
        s.set("CostforUsedEnter", kW * H * c / 100);
    else if (known(H) && known(kW) && known(D))
        s.set("CostPerKWHEnter", D * 100 / (kW * H));
    else if (known(H) && known(c) && known(D))
        s.set("KWUsedEnter", D * 100 / (H * c));
    else if (known(kW) && known(c) && known(D))
        s.set("HoursUsedEnter", D * 100 / (kW * c));
    else
        return false;
    return true;
}

Number squareRoot(Number v)
{
    return v && *v >= 0 ? Number(std::sqrt(*v)) : Number();
}

bool solveOhm(Sheet &s)
{
    const Number V = s["VoltsEnter"], I = s["AmpsEnter"], R = s["OhmsEnter"], P = s["WattsEnter"];
    // Where a case writes two results, the second follows from the first as written.
    if (known(V) && known(I)) {
        s.set("OhmsEnter", V / I);
        s.set("WattsEnter", V * I);
    } else if (known(V) && known(R)) {
        s.set("AmpsEnter", V / R);
        s.set("WattsEnter", V * s["AmpsEnter"]);
    } else if (known(V) && known(P)) {
        s.set("AmpsEnter", P / V);
        s.set("OhmsEnter", V / s["AmpsEnter"]);
    } else if (known(I) && known(R)) {
        s.set("VoltsEnter", I * R);
        s.set("WattsEnter", s["VoltsEnter"] * I);
    } else if (known(I) && known(P)) {
        s.set("VoltsEnter", P / I);
        s.set("OhmsEnter", s["VoltsEnter"] / I);
    } else if (known(R) && known(P)) {
        s.set("AmpsEnter", squareRoot(P / R));
        s.set("VoltsEnter", s["AmpsEnter"] * R);
    } else {
        return false;
    }
    return true;
}

bool solveDirectCurrent(Sheet &s)
{
    const Number Eff = s["HPDCEffEnter"], V = s["HPDCVoltsEnter"], I = s["HPDCAmpsEnter"], HP = s["HPDCHPEnter"];
    if (known(Eff) && known(V) && known(I))
        s.set("HPDCHPEnter", V * I * Eff / WattsPerHorsepower);
    else if (known(Eff) && known(V) && known(HP))
        s.set("HPDCAmpsEnter", HP * WattsPerHorsepower / (V * Eff));
    else if (known(Eff) && known(I) && known(HP))
        s.set("HPDCVoltsEnter", HP * WattsPerHorsepower / (I * Eff));
    else if (known(V) && known(I) && known(HP))
        s.set("HPDCEffEnter", HP * WattsPerHorsepower / (V * I));
    else
        return false;
    return true;
}

// A phase page: its fields' prefix ("HPSP") and its phase factor.
bool solvePhase(Sheet &s, const QString &prefix, long double k)
{
    const QString eff = prefix + "EffEnter", pf = prefix + "PFEnter", volts = prefix + "VoltsEnter",
                  amps = prefix + "AmpsEnter", hp = prefix + "HPEnter";
    const Number Eff = s[eff], PF = s[pf], V = s[volts], I = s[amps], HP = s[hp];
    if (known(Eff) && known(V) && known(I) && known(HP))
        s.set(pf, HP * WattsPerHorsepower / (k * V * I * Eff));
    else if (known(Eff) && known(V) && known(I) && known(PF))
        s.set(hp, k * V * I * Eff * PF / WattsPerHorsepower);
    else if (known(Eff) && known(V) && known(HP) && known(PF))
        s.set(amps, HP * WattsPerHorsepower / (k * V * Eff * PF));
    else if (known(Eff) && known(I) && known(HP) && known(PF))
        s.set(volts, HP * WattsPerHorsepower / (k * I * Eff * PF));
    else if (known(V) && known(I) && known(HP) && known(PF))
        s.set(eff, HP * WattsPerHorsepower / (k * V * I * PF));
    else
        return false;
    return true;
}

} // namespace

QString electricitySolve(Sheet &s)
{
    const ElecPage page = pageShown(s);
    bool solved = false;
    switch (page) {
    case ElecPage::EnergyCost: solved = solveEnergy(s); break;
    case ElecPage::EMF: solved = solveOhm(s); break;
    case ElecPage::HPDC: solved = solveDirectCurrent(s); break;
    case ElecPage::HPSP: solved = solvePhase(s, QStringLiteral("HPSP"), 1); break;
    case ElecPage::HPTP: solved = solvePhase(s, QStringLiteral("HPTP"), 2); break;
    case ElecPage::HPThP: solved = solvePhase(s, QStringLiteral("HPThP"), SqrtThree); break;
    }
    // Too little known: the page's own help line says what Solve needs.
    constexpr const char *helpLabels[] = {"EnergyCostHelpLabel", "OhmHelpLabel", "HPDCHelpLabel",
                                          "HPSPHelpLabel", "HPTPHelpLabel", "HPThPHelpLabel"};
    return solved ? QString() : s.text(QString::fromLatin1(helpLabels[int(page)]));
}

void electricityClearPage(Sheet &s)
{
    for (const QString &name : electricityPageFields(pageShown(s)))
        s.set(name, 0);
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
