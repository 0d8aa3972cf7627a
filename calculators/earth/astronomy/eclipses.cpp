/*
 * Decides whether a new or full moon brings an eclipse and of what kind. FollowingEclipse steps
 * through lunations and calls EclipseAtLunation, which computes the phase instant and the shadow
 * geometry and passes the latter to the solar or lunar classifier. The date argument is both input
 * and output: it is overwritten with the phase instant even when the result is ekNone.
 */
#include "calculators/earth/astronomy/eclipses.h"

#include "calculators/earth/astronomy/lunar_events.h"

#include <cmath>

namespace velmar::moon {

TEclipseKind ClassifySolarEclipse(const EclipseGeometry &g)
{
    const long double gamma = std::fabs(g.gamma);
    const long double u = g.u;
    if (gamma < 0.9972L) {
        if (u < 0)
            return ekTotal;
        if (u > 0.0047L)
            return ekCircular;
        // The hybrid limit shrinks away from the centre: at gamma 0.6 it is 0.00464 * 0.8 =
        // 0.00371, so u = 0.003 is hybrid and 0.004 annular.
        return u < 0.00464L * std::sqrt(1 - g.gamma * g.gamma) ? ekCircularTotal : ekCircular;
    }
    if (gamma > 1.5433L + u)
        return ekNone;
    return gamma >= 0.9972L + std::fabs(u) ? ekPartial : ekNoncentral;
}

TEclipseKind ClassifyLunarEclipse(const EclipseGeometry &g)
{
    const long double gamma = std::fabs(g.gamma);
    const long double umbral = (1.0128L - g.u - gamma) / 0.545L;
    if (umbral >= 1)
        return ekTotal;
    if (umbral > 0)
        return ekPartial;
    // Reached only without an umbral phase. With gamma 1.1 and u 0, umbral is -0.16 and penumbral
    // 0.84, giving ekHalfShadow.
    const long double penumbral = (1.5573L + g.u - gamma) / 0.545L;
    return penumbral > 0 ? ekHalfShadow : ekNone;
}

TEclipseKind EclipseAtLunation(TDateTime &d, bool solar)
{
    const TLunarPhaseElements el = LunarPhaseElements(d, solar ? lpNewMoon : lpFullMoon);
    const long double k = el.k;
    const long double t = k / 1236.85L;
    const long double e = el.E, m = el.M, mp = el.MPrime, f = el.F, node = el.Omega;

    // Beyond about 21 degrees from a node no eclipse is possible, so the periodic corrections are
    // skipped and d gets the uncorrected instant.
    if (std::fabs(SinD(f)) > 0.36L) {
        d = UniversalFromDynamical(el.JDE);
        return ekNone;
    }

    const long double f1 = f - 0.02665L * SinD(node);
    const long double a1 = 299.77L + 0.107408L * k - 0.009173L * t * t;

    long double jde = el.JDE;
    jde += solar ? -0.4075L * SinD(mp) + 0.1721L * e * SinD(m)
                 : -0.4065L * SinD(mp) + 0.1727L * e * SinD(m);
    jde += 0.0161L * SinD(2 * mp) - 0.0097L * SinD(2 * f1) + 0.0073L * e * SinD(mp - m)
           - 0.005L * e * SinD(mp + m) - 0.0023L * SinD(mp - 2 * f1) + 0.0021L * e * SinD(2 * m)
           + 0.0012L * SinD(mp + 2 * f1) + 0.0006L * e * SinD(2 * mp + m) - 0.0004L * SinD(3 * mp)
           - 0.0003L * e * SinD(m + 2 * f1) + 0.0003L * SinD(a1) - 0.0002L * e * SinD(m - 2 * f1)
           - 0.0002L * e * SinD(2 * mp - m) - 0.0002L * SinD(node);

    const long double p = 0.207L * e * SinD(m) + 0.0024L * e * SinD(2 * m) - 0.0392L * SinD(mp)
                          + 0.0116L * SinD(2 * mp) - 0.0073L * e * SinD(mp + m)
                          + 0.0067L * e * SinD(mp - m) + 0.0118L * SinD(2 * f1);
    const long double q = 5.2207L - 0.0048L * e * CosD(m) + 0.002L * e * CosD(2 * m)
                          - 0.3299L * CosD(mp) - 0.006L * e * CosD(mp + m)
                          + 0.0041L * e * CosD(mp - m);
    const long double w = std::fabs(CosD(f1));

    EclipseGeometry g;
    // The sign of gamma survives here; the classifiers take its absolute value.
    g.gamma = (p * CosD(f1) + q * SinD(f1)) * (1 - 0.0048L * w);
    g.u = 0.0059L + 0.0046L * e * CosD(m) - 0.0182L * CosD(mp) + 0.0004L * CosD(2 * mp)
          - 0.0005L * CosD(m + mp);

    d = UniversalFromDynamical(jde);
    return solar ? ClassifySolarEclipse(g) : ClassifyLunarEclipse(g);
}

TEclipseKind FollowingEclipse(TDateTime &d, bool solar)
{
    TDateTime t = d - 56;
    TEclipseKind kind = ekNone;
    // Two or three steps reach the date; the bound guards against dates for
    // which no instant can be computed.
    for (int step = 0; step < 12 && t < d; ++step) {
        // EclipseAtLunation replaces t with a phase instant, so the next step starts from that
        // phase; 28 days is shorter than a lunation.
        t += 28;
        kind = EclipseAtLunation(t, solar);
    }
    d = t;
    return kind;
}

}  // namespace velmar::moon
