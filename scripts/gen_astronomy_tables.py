#!/usr/bin/python3
"""Writes calculators/earth/astronomy/astronomy_tables.cpp.

The periodic-term tables of the astronomy routines are published figures of the
classic astronomical-algorithms book (Meeus). Debian's python3-pymeeus package
carries most of them, partly as data lists and partly as the literal figures of
long sums; this script reads the figures from there and writes them as C++
integer tables. The 24 periodic terms for the instants of equinoxes and solstices
are not in that package; they are written out below from the book's table.

Run it again only when a table has to be regenerated:
    scripts/gen_astronomy_tables.py            # writes the C++ file
    scripts/gen_astronomy_tables.py --check    # also compares the equinox terms
                                               # with the package's full theory
The generated file is committed, so building needs neither this script nor the
package.
"""

import ast
import inspect
import os
import sys
import textwrap
from fractions import Fraction

sys.path.append("/usr/lib/python3/dist-packages")

try:
    from pymeeus import Coordinates as _coordinates
    from pymeeus import Moon as _moon_module
except ImportError:  # pragma: no cover - depends on the machine
    sys.exit("python3-pymeeus is needed: apt-get install -y python3-pymeeus")

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "calculators", "earth", "astronomy",
                      "astronomy_tables.cpp")

# Periodic terms of the equinox and solstice correction: amplitude A, and the
# angles B and C (degrees) of A cos(B + C T).
SEASON_TERMS = [
    (485, "324.96", "1934.136"),
    (203, "337.23", "32964.467"),
    (199, "342.08", "20.186"),
    (182, "27.85", "445267.112"),
    (156, "73.14", "45036.886"),
    (136, "171.52", "22518.443"),
    (77, "222.54", "65928.934"),
    (74, "296.72", "3034.906"),
    (70, "243.58", "9037.513"),
    (58, "119.81", "33718.147"),
    (52, "297.17", "150.678"),
    (50, "21.02", "2281.226"),
    (45, "247.54", "29929.562"),
    (44, "325.15", "31555.956"),
    (29, "60.93", "4443.417"),
    (18, "155.12", "67555.328"),
    (17, "288.79", "4562.452"),
    (16, "198.04", "62894.029"),
    (14, "199.76", "31436.921"),
    (12, "95.39", "14577.848"),
    (12, "287.11", "31931.756"),
    (12, "320.81", "34777.259"),
    (9, "227.73", "1222.114"),
    (8, "15.45", "16859.074"),
]


# ---------------------------------------------------------------------------
# Reading the figures of a literal sum of sine terms.
#
# A sum such as  -0.4072 * sin(Mp) + 0.17241 * E * sin(M) + (0.0502 - 0.00013
# * t) * sin(M)  is expanded into terms, each with a coefficient polynomial in
# t, a power of E and the integer multipliers of the angles in the sine.


class Term:
    def __init__(self, poly=None, epower=0, angle=None):
        self.poly = poly if poly is not None else {0: Fraction(1)}
        self.epower = epower
        self.angle = angle  # None or dict name -> Fraction multiplier

    def times(self, other):
        if self.angle is not None and other.angle is not None:
            raise ValueError("product of two sines")
        poly = {}
        for p1, c1 in self.poly.items():
            for p2, c2 in other.poly.items():
                poly[p1 + p2] = poly.get(p1 + p2, Fraction(0)) + c1 * c2
        angle = self.angle if self.angle is not None else other.angle
        return Term(poly, self.epower + other.epower, angle)

    def negated(self):
        return Term({p: -c for p, c in self.poly.items()}, self.epower,
                    self.angle)


def _constant(node):
    # Fractions from the literal text keep the published decimals exact.
    return Fraction(repr(node.value))


def _linear(node):
    """Angle argument of a sine: integer combination of angle names."""
    if isinstance(node, ast.Name):
        return {node.id: Fraction(1)}
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return {k: -v for k, v in _linear(node.operand).items()}
    if isinstance(node, ast.BinOp):
        if isinstance(node.op, (ast.Add, ast.Sub)):
            left, right = _linear(node.left), _linear(node.right)
            sign = 1 if isinstance(node.op, ast.Add) else -1
            for k, v in right.items():
                left[k] = left.get(k, Fraction(0)) + sign * v
            return left
        if isinstance(node.op, ast.Mult):
            if isinstance(node.left, ast.Constant):
                factor, rest = _constant(node.left), node.right
            elif isinstance(node.right, ast.Constant):
                factor, rest = _constant(node.right), node.left
            else:
                raise ValueError("non-linear angle")
            return {k: factor * v for k, v in _linear(rest).items()}
    raise ValueError("unexpected angle expression: " + ast.dump(node))


def _expand(node):
    if isinstance(node, ast.Constant):
        return [Term({0: _constant(node)})]
    if isinstance(node, ast.Name):
        if node.id == "t":
            return [Term({1: Fraction(1)})]
        if node.id == "E":
            return [Term(epower=1)]
        raise ValueError("unexpected name " + node.id)
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return [t.negated() for t in _expand(node.operand)]
    if isinstance(node, ast.Call) and isinstance(node.func, ast.Name):
        if node.func.id != "sin":
            raise ValueError("only sine terms expected")
        return [Term(angle=_linear(node.args[0]))]
    if isinstance(node, ast.BinOp):
        if isinstance(node.op, ast.Add):
            return _expand(node.left) + _expand(node.right)
        if isinstance(node.op, ast.Sub):
            return _expand(node.left) + [t.negated()
                                         for t in _expand(node.right)]
        if isinstance(node.op, ast.Mult):
            return [a.times(b) for a in _expand(node.left)
                    for b in _expand(node.right)]
    raise ValueError("unexpected expression: " + ast.dump(node))


def _sums_assigned_to(function, name):
    """The non-trivial right-hand sides assigned to `name`, in source order."""
    tree = ast.parse(textwrap.dedent(inspect.getsource(function)))
    found = []
    for node in ast.walk(tree):
        if (isinstance(node, ast.Assign) and len(node.targets) == 1
                and isinstance(node.targets[0], ast.Name)
                and node.targets[0].id == name
                and not isinstance(node.value, ast.Constant)):
            found.append(node)
    found.sort(key=lambda n: n.lineno)
    return [_merged(_expand(n.value)) for n in found]


def _merged(terms):
    """Joins the parts of one term, e.g. a coefficient and its rate in t."""
    merged = {}
    for term in terms:
        angle = tuple(sorted((k, v) for k, v in (term.angle or {}).items()
                             if v != 0))
        key = (term.epower, angle)
        if key in merged:
            for p, c in term.poly.items():
                merged[key].poly[p] = merged[key].poly.get(p, Fraction(0)) + c
        else:
            merged[key] = term
    return list(merged.values())


def _multiplier(term, name):
    value = term.angle.get(name, Fraction(0))
    if value.denominator != 1:
        raise ValueError("fractional multiplier")
    return int(value)


def _scaled(value, unit):
    scaled = value / unit
    if scaled.denominator != 1:
        raise ValueError("%s is not a whole number of %s" % (value, unit))
    return int(scaled)


# ---------------------------------------------------------------------------
# The tables.


def nutation_rows():
    args = _coordinates.NUTATION_ARG_TABLE
    sines = _coordinates.NUTATION_SINE_COEF_TABLE
    cosines = _coordinates.NUTATION_COSINE_COEF_TABLE
    rows = []
    for i in range(31):
        s, st = sines[i]
        c, ct = cosines[i]
        rows.append(tuple(args[i]) + (
            int(s), _scaled(Fraction(repr(st)), Fraction(1, 10)),
            int(c), _scaled(Fraction(repr(ct)), Fraction(1, 10))))
    return rows


def moon_longitude_distance_rows():
    return [tuple(int(v) for v in row)
            for row in _moon_module.PERIODIC_TERMS_LR_TABLE]


def moon_latitude_rows():
    return [tuple(int(v) for v in row)
            for row in _moon_module.PERIODIC_TERMS_B_TABLE]


def phase_rows():
    """New moon, full moon and quarter corrections, in units of 0.00001 day."""
    sums = _sums_assigned_to(_moon_module.Moon.moon_phase, "corr")
    if len(sums) != 3:
        raise ValueError("expected three phase corrections")
    tables = []
    for terms in sums:
        rows = []
        for term in terms:
            if set(term.poly) != {0}:
                raise ValueError("phase terms have no rate")
            rows.append((_multiplier(term, "Mr"), _multiplier(term, "Mprimer"),
                         _multiplier(term, "Fr"), _multiplier(term, "Omegar"),
                         term.epower,
                         _scaled(term.poly[0], Fraction(1, 100000))))
        tables.append(rows)
    return tables


def perigee_apogee_rows():
    """Perigee and apogee corrections: coefficient in 0.0001 day, rate in
    0.00001 day per century."""
    sums = _sums_assigned_to(_moon_module.Moon.moon_perigee_apogee, "corr")
    if len(sums) != 2:
        raise ValueError("expected perigee and apogee corrections")
    tables = []
    for terms in sums:
        rows = []
        for term in terms:
            if term.epower:
                raise ValueError("no E factor expected")
            rows.append((_multiplier(term, "Dr"), _multiplier(term, "Mr"),
                         _multiplier(term, "Fr"),
                         _scaled(term.poly.get(0, Fraction(0)),
                                 Fraction(1, 10000)),
                         _scaled(term.poly.get(1, Fraction(0)),
                                 Fraction(1, 100000))))
        tables.append(rows)
    return tables


def check(name, rows, count, first, last):
    if len(rows) != count:
        raise SystemExit("%s: %d rows, expected %d" % (name, len(rows), count))
    if tuple(rows[0]) != first or tuple(rows[-1]) != last:
        raise SystemExit("%s: first or last row differs: %s / %s"
                         % (name, rows[0], rows[-1]))


def season_check():
    """Compares the mean instant plus the 24 terms with the package's full
    theory for 1951..2050 and prints the largest difference in seconds."""
    import math
    from pymeeus.Sun import Sun
    means = {
        "spring": (2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057),
        "summer": (2451716.56767, 365241.62603, 0.00325, 0.00888, -0.0003),
        "autumn": (2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078),
        "winter": (2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032),
    }
    worst = 0.0
    for year in range(1951, 2051):
        for target, c in means.items():
            y = (year - 2000) / 1000.0
            jde0 = c[0] + c[1] * y + c[2] * y**2 + c[3] * y**3 + c[4] * y**4
            t = (jde0 - 2451545.0) / 36525.0
            w = math.radians(35999.373 * t - 2.47)
            dl = 1 + 0.0334 * math.cos(w) + 0.0007 * math.cos(2 * w)
            s = sum(a * math.cos(math.radians(float(b) + float(cc) * t))
                    for a, b, cc in SEASON_TERMS)
            jde = jde0 + 0.00001 * s / dl
            full = Sun.get_equinox_solstice(year, target).jde()
            worst = max(worst, abs(jde - full) * 86400.0)
    print("equinox terms: largest difference from the full theory "
          "1951-2050: %.1f s" % worst)
    if worst > 60:
        raise SystemExit("equinox terms do not reproduce the full theory")


def _format_rows(rows):
    return "\n".join("    {" + ", ".join(str(v) for v in row) + "},"
                     for row in rows)


def main():
    nutation = nutation_rows()
    check("nutation", nutation, 31, (0, 0, 0, 0, 1, -171996, -1742, 92025, 89),
          (0, 1, 0, 0, 1, -15, 0, 9, 0))
    lr = moon_longitude_distance_rows()
    check("moon longitude/distance", lr, 60, (0, 0, 1, 0, 6288774, -20905355),
          (2, 0, -1, -2, 0, 8752))
    lat = moon_latitude_rows()
    check("moon latitude", lat, 60, (0, 0, 0, 1, 5128122), (2, -2, 0, 1, 107))
    new, full, quarter = phase_rows()
    check("new moon", new, 25, (0, 1, 0, 0, 0, -40720),
          (0, 4, 0, 0, 0, 2))
    check("full moon", full, 25, (0, 1, 0, 0, 0, -40614),
          (0, 4, 0, 0, 0, 2))
    check("quarters", quarter, 25, (0, 1, 0, 0, 0, -62801),
          (1, 3, 0, 0, 0, -2))
    perigee, apogee = perigee_apogee_rows()
    check("apogee", apogee, 32, (2, 0, 0, 4392, 0), (1, -1, 0, -3, 0))
    if (0, 1, 0, 456, -11) not in apogee:
        raise SystemExit("apogee: term of M differs")
    check("perigee", perigee, len(perigee), (2, 0, 0, -16769, 0),
          (1, -1, 0, -4, 0))
    check("seasons", SEASON_TERMS, 24, (485, "324.96", "1934.136"),
          (8, "15.45", "16859.074"))
    if "--check" in sys.argv:
        season_check()

    text = f"""\
// Generated by scripts/gen_astronomy_tables.py from published figures of the
// astronomical-algorithms book; do not edit by hand.
#include "astronomy_tables.h"

namespace moon::tables {{

const std::array<NutationRow, {len(nutation)}> kNutation = {{{{
{_format_rows(nutation)}
}}}};

const std::array<MoonLongitudeDistanceRow, {len(lr)}> kMoonLongitudeDistance = {{{{
{_format_rows(lr)}
}}}};

const std::array<MoonLatitudeRow, {len(lat)}> kMoonLatitude = {{{{
{_format_rows(lat)}
}}}};

const std::array<PhaseRow, {len(new)}> kNewMoonTerms = {{{{
{_format_rows(new)}
}}}};

const std::array<PhaseRow, {len(full)}> kFullMoonTerms = {{{{
{_format_rows(full)}
}}}};

const std::array<PhaseRow, {len(quarter)}> kQuarterTerms = {{{{
{_format_rows(quarter)}
}}}};

const std::array<PerigeeApogeeRow, {len(perigee)}> kPerigeeTerms = {{{{
{_format_rows(perigee)}
}}}};

const std::array<PerigeeApogeeRow, {len(apogee)}> kApogeeTerms = {{{{
{_format_rows(apogee)}
}}}};

const std::array<SeasonRow, {len(SEASON_TERMS)}> kSeasonTerms = {{{{
{_format_rows((a, b + "L", c + "L") for a, b, c in SEASON_TERMS)}
}}}};

}}  // namespace moon::tables
"""
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("wrote %s (perigee terms: %d)" % (os.path.normpath(OUTPUT),
                                              len(perigee)))


if __name__ == "__main__":
    main()
