#include "conversion/unit_table.h"

namespace velmar {

namespace {
// The atomic unit of force: Hartree energy over Bohr radius, CODATA 2022
// (4.3597447222060E-18 J / 5.29177210544E-11 m).
constexpr long double AtomicUnitOfForce = 8.2387235038E-8L;
// One gram-force in newtons; a prefixed gram-force is the prefix times this.
constexpr long double GramForce = 0.00980665L;
} // namespace

// Force: newtons (group 1) and force per mass in newtons per kilogram (group 2).
// Prefixed newtons carry the factor of their prefix.
std::span<const Unit> forceUnits()
{
    static constexpr Unit units[] = {
        {"A. U. of force", AtomicUnitOfForce, 1},
        {"centigram-force (cgf)", 1E-2L * GramForce, 1},
        {"centinewton (cN)", 1E-2L, 1},
        {"crinal", 0.1L, 1},
        {"decigram-force (dgf)", 1E-1L * GramForce, 1},
        {"decinewton (dN)", 1E-1L, 1},
        {"dekagram-force (dagf)", 0.0980665L, 1},
        {"dekanewton (daN)", 1E1L, 1},
        {"dyne (force)", 0.00001L, 1},
        {"exagram-force (Egf)", 1E18L * GramForce, 1},
        {"exanewton (EN)", 1E18L, 1},
        {"femtogram-force (fgf)", 1E-15L * GramForce, 1},
        {"femtonewton (fN)", 1E-15L, 1},
        {"gigagram-force (Ggf)", 1E9L * GramForce, 1},
        {"giganewton (GN)", 1E9L, 1},
        {"gram-force (gf)", GramForce, 1},
        {"hectogram-force (hgf)", 1E2L * GramForce, 1},
        {"hectonewton (hN)", 1E2L, 1},
        {"Joule per centimeter", 100L, 1},
        {"kilogram-force (kgf)", 9.80665L, 1},
        {"kilogram-meter per second squared", 1L, 1},
        {"kilonewton (kN)", 1E3L, 1},
        {"kilopond (kp)", 9.80665L, 1},
        {"kip (1000 lbf)", 4448.2216152605L, 1},
        {"megagram-force (Mgf)", 1E6L * GramForce, 1},
        {"meganewton (MN)", 1E6L, 1},
        {"microgram-force (µgf)", 9.80665e-9L, 1},
        {"micronewton (µN)", 1E-6L, 1},
        {"milligram-force (mgf)", 1E-3L * GramForce, 1},
        {"millinewton (mN)", 1E-3L, 1},
        {"nanogram-force (ngf)", 1E-9L * GramForce, 1},
        {"nanonewton (nN)", 1E-9L, 1},
        {"newton (N)", 1L, 1},
        {"newton per kilogram (N/kg)", 1L, 2},
        {"ounce-force (ozf)", 0.27801385095378125L, 1},
        {"petagram-force (Pgf)", 1E15L * GramForce, 1},
        {"petanewton (PN)", 1E15L, 1},
        {"picogram-force (pgf)", 1E-12L * GramForce, 1},
        {"piconewton (pN)", 1E-12L, 1},
        {"pound-force (lbf)", 4.4482216152605L, 1},
        {"pound-force foot per inch", 53.378659383126L, 1},
        {"pound-force per pound (thrust/weight [mass] ratio) (lbf/lb)", 9.80665L, 2},
        {"poundal", 0.138254954376L, 1},
        {"slug foot per second squared", 4.4482216152605L, 1},
        {"slug force", 1744886100131775293.0L / 12192000000000000, 1},
        {"square foot-inch of mercury (0°C)", 314.6049965952L, 1},
        {"square foot inch of mercury (15.56°C)", 313.719630624L, 1},
        {"teragram-force (Tgf)", 1E12L * GramForce, 1},
        {"teranewton (TN)", 1E12L, 1},
        {"ton-force (2000 lbf)", 8896.443230521L, 1},
        {"ton-force (long)", 9964.01641818352L, 1},
        {"ton-force (metric)", 9806.65L, 1},
        {"yoctogram-force (ygf)", 1E-24L * GramForce, 1},
        {"yoctonewton (yN)", 1E-24L, 1},
        {"yottagram-force (Ygf)", 1E24L * GramForce, 1},
        {"yottanewton (YN)", 1E24L, 1},
        {"zeptogram-force (zgf)", 9.80665e-24L, 1},
        {"zeptonewton (zN)", 1E-21L, 1},
        {"zettagram-force (Zgf)", 1E21L * GramForce, 1},
        {"zettanewton (ZN)", 1E21L, 1},
    };
    return units;
}

} // namespace velmar
