#!/usr/bin/python3
"""Writes data/GAUGE.STO, the data file of the wire and sheet gauge window and
of the twist-drill and tap-drill-fit windows.

    /usr/bin/python3 scripts/make_gauges.py data/GAUGE.STO

Layout (text, one value a line, CR LF, "." as decimal separator):
  lines 1 to 750    57 gauge records of 13 lines: record 0 on lines 1-13, record k
                    (k = 1..56) on lines 13k+2 .. 13k+14; line 14 and lines 743-750
                    belong to no record and are written empty.
                    A record: caption; inches of Brown & Sharpe, Birmingham (also
                    Stubs wire), Washburn & Moen, British Imperial, Stubs steel,
                    U.S. Standard plate; then the same six in centimetres.
  lines 751 on      drill records of 3 lines: designation, diameter in inches,
                    screw size the drill is the tap drill for (or empty).

Sources of the figures (see data/README.md):
  - Brown & Sharpe (American Wire Gauge): d = 0.005 in x 92^((36 - n)/39)
    (ASTM B258); rounded as that standard asks: 4 significant figures but no
    closer than 0.0001 in up to gauge 43, to the nearest 0.00001 in from 44 on.
  - British Imperial Standard Wire Gauge (1883): the piecewise-linear table of
    GNU units (brwiregauge), read from /usr/share/units/definitions.units when it
    is there and otherwise from the copy below; both must agree.
  - U.S. Standard gauge for sheet and plate iron and steel (Act of Congress,
    1893): weight in ounces per square foot, thickness = weight / 480 lb/ft^3
    (the act's wrought-iron density), the same table as GNU units' plategauge;
    gauge 0000000 (320 oz, 1/2 inch) heads the act's table. Gauges 0000000 to 38.
  - Birmingham (Stubs iron wire) gauge 00000 to 36, Washburn & Moen (U.S. steel
    wire) gauge 0000000 to 50 and Stubs steel wire gauge 1 to 50: the published
    tables as Machinery's Handbook prints them, the same figures as the wire
    gauge schedules of Debian's python3-fluids (fluids/piping.py: BWG, SWG,
    SSWG), which the script compares them with when that file is there (or
    FLUIDS_PIPING names it). Stubs steel defines no gauge below 1, so gauges
    0000000 to 0 have empty Stubs steel lines.
  - Drills: number drills 80 to 1 and letter drills A to Z of the ASME B94.11M
    twist-drill standard (the same figures as GNU units' drillgauge and drillA ..
    drillZ), fractional drills as exact fractions of an inch; after the 138
    drills of the list, fractional drills by 1/64 in up to 1 3/4 in, by 1/32 in
    up to 2 1/4 in and by 1/16 in up to 3 in.

The script checks what it writes: the gauge section fits lines 1-750, every
record has 13 lines, the drill designations follow the list in order, the
diameters never decrease and reach 3 inches, and the file ends where expected.
"""
import ast
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction
import math
import os
import re
import sys

GAUGE_SECTION_LINES = 750
GAUGE_RECORD_LINES = 13
DRILL_RECORD_LINES = 3

GAUGES = ["0000000", "000000", "00000", "0000", "000", "00", "0"] + [str(n) for n in range(1, 51)]


def gauge_number(name):
    """The gauge as a number: "00" is -1, "0000000" is -6."""
    if set(name) == {"0"}:
        return 1 - len(name)
    return int(name)


# ---- British Imperial Standard Wire Gauge: breakpoints of the linear table --------
SWG_BREAKPOINTS = [(-6, "0.5"), (-5, "0.464"), (-3, "0.4"), (-2, "0.372"), (3, "0.252"), (6, "0.192"),
                   (10, "0.128"), (14, "0.08"), (19, "0.04"), (23, "0.024"), (26, "0.018"), (28, "0.0148"),
                   (30, "0.0124"), (39, "0.0052"), (49, "0.0012"), (50, "0.001")]


def units_table(name):
    """The (gauge, value) rows of a table of GNU units' definitions, or None."""
    path = "/usr/share/units/definitions.units"
    if not os.path.exists(path):
        return None
    text = open(path, encoding="utf-8").read()
    m = re.search(r"^" + re.escape(name) + r"\[[^\]]*\]\s*\\\n((?:[ \t]+-?\d+[ \t]+[\d.]+[ \t]*\\?\n)+)",
                  text, re.M)
    if not m:
        return None
    rows = []
    for line in m.group(1).splitlines():
        g, v = line.replace("\\", "").split()
        rows.append((int(g), v))
    return rows


def interpolate(points, g):
    for (g0, v0), (g1, v1) in zip(points, points[1:]):
        if g0 <= g <= g1:
            return Fraction(v0) + (Fraction(v1) - Fraction(v0)) * Fraction(g - g0, g1 - g0)
    return None


def swg(g):
    return interpolate(SWG_BREAKPOINTS, g)


# ---- U.S. Standard gauge (1893): ounces per square foot -----------------------------
PLATE_OUNCES = [(-6, "320"), (-5, "300"), (1, "180"), (14, "50"), (16, "40"), (17, "36"), (20, "24"),
                (26, "12"), (31, "7"), (36, "4.5"), (38, "4")]


def plate(g):
    oz = interpolate(PLATE_OUNCES, g)
    if oz is None:
        return None
    # pounds per square foot / pounds per cubic foot = feet; times 12 = inches
    return oz / 16 / 480 * 12


# ---- Birmingham (Stubs iron wire) gauge --------------------------------------------
BIRMINGHAM = {
    -4: "0.500", -3: "0.454", -2: "0.425", -1: "0.380", 0: "0.340", 1: "0.300", 2: "0.284", 3: "0.259",
    4: "0.238", 5: "0.220", 6: "0.203", 7: "0.180", 8: "0.165", 9: "0.148", 10: "0.134", 11: "0.120",
    12: "0.109", 13: "0.095", 14: "0.083", 15: "0.072", 16: "0.065", 17: "0.058", 18: "0.049", 19: "0.042",
    20: "0.035", 21: "0.032", 22: "0.028", 23: "0.025", 24: "0.022", 25: "0.020", 26: "0.018", 27: "0.016",
    28: "0.014", 29: "0.013", 30: "0.012", 31: "0.010", 32: "0.009", 33: "0.008", 34: "0.007", 35: "0.005",
    36: "0.004",
}

# ---- Washburn & Moen (U.S. steel wire) gauge ---------------------------------------
WASHBURN_MOEN = {
    -6: "0.4900", -5: "0.4615", -4: "0.4305", -3: "0.3938", -2: "0.3625", -1: "0.3310", 0: "0.3065",
    1: "0.2830", 2: "0.2625", 3: "0.2437", 4: "0.2253", 5: "0.2070", 6: "0.1920", 7: "0.1770", 8: "0.1620",
    9: "0.1483", 10: "0.1350", 11: "0.1205", 12: "0.1055", 13: "0.0915", 14: "0.0800", 15: "0.0720",
    16: "0.0625", 17: "0.0540", 18: "0.0475", 19: "0.0410", 20: "0.0348", 21: "0.0318", 22: "0.0286",
    23: "0.0258", 24: "0.0230", 25: "0.0204", 26: "0.0181", 27: "0.0173", 28: "0.0162", 29: "0.0150",
    30: "0.0140", 31: "0.0132", 32: "0.0128", 33: "0.0118", 34: "0.0104", 35: "0.0095", 36: "0.0090",
    37: "0.0085", 38: "0.0080", 39: "0.0075", 40: "0.0070", 41: "0.0066", 42: "0.0062", 43: "0.0060",
    44: "0.0058", 45: "0.0055", 46: "0.0052", 47: "0.0050", 48: "0.0048", 49: "0.0046", 50: "0.0044",
}

# ---- Stubs steel wire gauge (gauges 1 to 50 of the list; the table goes on to 80) --
STUBS_STEEL = {
    1: "0.227", 2: "0.219", 3: "0.212", 4: "0.207", 5: "0.204", 6: "0.201", 7: "0.199", 8: "0.197",
    9: "0.194", 10: "0.191", 11: "0.188", 12: "0.185", 13: "0.182", 14: "0.180", 15: "0.178", 16: "0.175",
    17: "0.172", 18: "0.168", 19: "0.164", 20: "0.161", 21: "0.157", 22: "0.155", 23: "0.153", 24: "0.151",
    25: "0.148", 26: "0.146", 27: "0.143", 28: "0.139", 29: "0.134", 30: "0.127", 31: "0.120", 32: "0.115",
    33: "0.112", 34: "0.110", 35: "0.108", 36: "0.106", 37: "0.103", 38: "0.101", 39: "0.099", 40: "0.097",
    41: "0.095", 42: "0.092", 43: "0.088", 44: "0.085", 45: "0.081", 46: "0.079", 47: "0.077", 48: "0.075",
    49: "0.072", 50: "0.069",
}


def awg(g):
    """Diameter in inches, rounded as ASTM B258 asks."""
    d = Decimal(repr(0.005 * 92 ** ((36 - g) / 39)))
    if g >= 44:
        return d.quantize(Decimal("0.00001"), ROUND_HALF_UP)
    digits = 4 - 1 - math.floor(math.log10(d))
    places = min(digits, 4)
    return d.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)


def inch_text(value, min_decimals=3):
    """A Fraction or Decimal in inches, written exactly (at least `min_decimals` decimals)."""
    d = Decimal(value.numerator) / Decimal(value.denominator) if isinstance(value, Fraction) else Decimal(value)
    d = d.normalize()
    text = format(d, "f")
    if "." not in text:
        text += "."
    decimals = len(text.split(".")[1])
    return text + "0" * max(0, min_decimals - decimals)


def cm_text(inches_text):
    """Centimetres of an inch text, to 4 significant figures."""
    if not inches_text:
        return ""
    cm = Decimal(inches_text) * Decimal("2.54")
    places = 4 - 1 - math.floor(math.log10(cm))
    return format(cm.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP), "f")


def gauge_record(name):
    g = gauge_number(name)
    bs = format(awg(g), "f")
    birmingham = BIRMINGHAM.get(g, "")
    wm = WASHBURN_MOEN.get(g, "")
    s = swg(g)
    # the table is written to 0.001 in down to gauge 26 and to 0.0001 in from 27 on
    imperial = inch_text(s, 4 if g >= 27 else 3) if s is not None else ""
    stubs_steel = STUBS_STEEL.get(g, "")
    p = plate(g)
    plate_text = inch_text(p) if p is not None else ""
    inches = [bs, birmingham, wm, imperial, stubs_steel, plate_text]
    return [name] + inches + [cm_text(v) for v in inches]


# ---- Drills ------------------------------------------------------------------------
NUMBER_DRILLS = {
    1: "0.2280", 2: "0.2210", 3: "0.2130", 4: "0.2090", 5: "0.2055", 6: "0.2040", 7: "0.2010", 8: "0.1990",
    9: "0.1960", 10: "0.1935", 11: "0.1910", 12: "0.1890", 13: "0.1850", 14: "0.1820", 15: "0.1800",
    16: "0.1770", 17: "0.1730", 18: "0.1695", 19: "0.1660", 20: "0.1610", 21: "0.1590", 22: "0.1570",
    23: "0.1540", 24: "0.1520", 25: "0.1495", 26: "0.1470", 27: "0.1440", 28: "0.1405", 29: "0.1360",
    30: "0.1285", 31: "0.1200", 32: "0.1160", 33: "0.1130", 34: "0.1110", 35: "0.1100", 36: "0.1065",
    37: "0.1040", 38: "0.1015", 39: "0.0995", 40: "0.0980", 41: "0.0960", 42: "0.0935", 43: "0.0890",
    44: "0.0860", 45: "0.0820", 46: "0.0810", 47: "0.0785", 48: "0.0760", 49: "0.0730", 50: "0.0700",
    51: "0.0670", 52: "0.0635", 53: "0.0595", 54: "0.0550", 55: "0.0520", 56: "0.0465", 57: "0.0430",
    58: "0.0420", 59: "0.0410", 60: "0.0400", 61: "0.0390", 62: "0.0380", 63: "0.0370", 64: "0.0360",
    65: "0.0350", 66: "0.0330", 67: "0.0320", 68: "0.0310", 69: "0.0292", 70: "0.0280", 71: "0.0260",
    72: "0.0250", 73: "0.0240", 74: "0.0225", 75: "0.0210", 76: "0.0200", 77: "0.0180", 78: "0.0160",
    79: "0.0145", 80: "0.0135",
}
LETTER_DRILLS = {
    "A": "0.2340", "B": "0.2380", "C": "0.2420", "D": "0.2460", "E": "0.2500", "F": "0.2570", "G": "0.2610",
    "H": "0.2660", "I": "0.2720", "J": "0.2770", "K": "0.2810", "L": "0.2900", "M": "0.2950", "N": "0.3020",
    "O": "0.3160", "P": "0.3230", "Q": "0.3320", "R": "0.3390", "S": "0.3480", "T": "0.3580", "U": "0.3680",
    "V": "0.3770", "W": "0.3860", "X": "0.3970", "Y": "0.4040", "Z": "0.4130",
}

# The drill list of the twist-drill window, in its order.
DRILL_LIST = (
    "80 79 1/64 78 77 76 75 74 73 72 71 70 69 68 1/32 67 66 65 64 63 62 61 60 59 58 57 56 3/64 55 54 53 1/16 "
    "52 51 50 49 48 5/64 47 46 45 44 43 42 3/32 41 40 39 38 37 36 7/64 35 34 33 32 31 1/8 30 29 28 9/64 27 "
    "26 25 24 23 5/32 22 21 20 19 18 11/64 17 16 15 14 13 3/16 12 11 10 9 8 7 13/64 6 5 4 3 7/32 2 1 A 15/64 "
    "B C D E 1/4 F G 17/64 H I J K 9/32 L M 19/64 N 5/16 O P 21/64 Q R 11/32 S T 23/64 U 3/8 V W 25/64 X Y "
    "13/32 Z 27/64 7/16 29/64 15/32 31/64 1/2").split()

# Screw sizes and the drill that is their tap drill.
TAP_DRILLS = {
    "3/64": "0-80", "53": "1-64,1-72", "50": "2-56,2-64", "47": "3-48", "45": "3-56", "44": "4-36",
    "43": "4-40", "42": "4-48", "38": "5-40,1/8-40", "37": "5-44", "36": "6-32", "33": "6-40",
    "29": "8-32,8-36", "26": "3/16-24", "25": "10-24", "21": "10-32", "20": "3/16-32", "16": "12-24",
    "14": "12-28", "7": "1/4-20,14-24", "4": "1/4-24", "3": "1/4-28", "F": "5/16-18", "I": "5/16-24",
    "5/16": "3/8-16", "21/64": "1/8 pipe", "Q": "3/8-24", "U": "7/16-14", "25/64": "7/16-20",
    "27/64": "1/4 pipe", "29/64": "1/2-20", "31/64": "9/16-12",
}


def fraction_text(f):
    whole, rest = divmod(f, 1)
    if rest == 0:
        return str(whole)
    frac = "%d/%d" % (rest.numerator, rest.denominator)
    return frac if whole == 0 else "%d-%s" % (whole, frac)


def diameter_text(value):
    """A drill diameter: at least 4 decimals, exact."""
    d = Decimal(value.numerator) / Decimal(value.denominator) if isinstance(value, Fraction) else Decimal(value)
    text = format(d.normalize(), "f")
    if "." not in text:
        text += "."
    return text + "0" * max(0, 4 - len(text.split(".")[1]))


def drill_diameter(name):
    if name in LETTER_DRILLS:
        return LETTER_DRILLS[name]
    if "/" in name:
        return diameter_text(Fraction(name))
    return NUMBER_DRILLS[int(name)]


def larger_fractional_drills():
    """Fractional drills after 1/2 inch: by 1/64 to 1 3/4, 1/32 to 2 1/4, 1/16 to 3."""
    sizes = []
    f = Fraction(1, 2)
    for step, upto in ((Fraction(1, 64), Fraction(7, 4)), (Fraction(1, 32), Fraction(9, 4)),
                       (Fraction(1, 16), Fraction(3))):
        while f + step <= upto:
            f += step
            sizes.append(f)
    return sizes


def drill_records():
    records = [[name, drill_diameter(name), TAP_DRILLS.get(name, "")] for name in DRILL_LIST]
    records += [[fraction_text(f), diameter_text(f), ""] for f in larger_fractional_drills()]
    return records


# ---- Checks ----------------------------------------------------------------------
def check(condition, message):
    if not condition:
        sys.exit("make_gauges.py: " + message)


def cross_check_with_units():
    table = units_table("brwiregauge")
    if table is not None:
        check(table == [(g, v) for g, v in SWG_BREAKPOINTS],
              "the Imperial gauge breakpoints differ from GNU units' brwiregauge")
    plates = units_table("plategauge")
    if plates is not None:
        check(plates == [(g, v) for g, v in PLATE_OUNCES[1:]],
              "the U.S. Standard plate weights differ from GNU units' plategauge")
    drills = units_table("drillgauge")
    if drills is not None:
        for g, v in drills:
            if g in NUMBER_DRILLS:
                check(Decimal(v) == Decimal(NUMBER_DRILLS[g]), "drill %d differs from GNU units" % g)
        # the drills GNU units leaves out lie on straight lines between its rows
        for g in NUMBER_DRILLS:
            v = interpolate([(a, b) for a, b in drills], g)
            check(v is not None and v == Fraction(NUMBER_DRILLS[g]), "drill %d is off GNU units' line" % g)


def fluids_wire_schedules():
    """The wire gauge schedules of python3-fluids as {name: {gauge: inches}}, or None.

    fluids numbers the gauges above 0 by their fractions (1/2 for 00, 1/3 for 000 ...);
    they are turned into this script's numbers (00 is -1, 0000000 is -6)."""
    path = os.environ.get("FLUIDS_PIPING", "/usr/lib/python3/dist-packages/fluids/piping.py")
    if not os.path.exists(path):
        return None
    values = {}
    for node in ast.parse(open(path, encoding="utf-8").read()).body:
        if (isinstance(node, ast.Assign) and len(node.targets) == 1 and isinstance(node.targets[0], ast.Name)
                and node.targets[0].id.endswith(("_integers", "_inch"))):
            # plain lists, or a list plus list(range(n))
            values[node.targets[0].id] = eval(compile(ast.Expression(node.value), path, "eval"),
                                              {"__builtins__": {}, "list": list, "range": range})
    above_zero = {0.5: -1, 0.33: -2, 0.25: -3, 0.2: -4, 0.167: -5, 0.143: -6}
    schedules = {}
    for name in ("BWG", "SWG", "SSWG"):
        gauges, inches = values[name + "_integers"], values[name + "_inch"]
        check(len(gauges) == len(inches), "fluids' %s table is ragged" % name)
        schedules[name] = {above_zero.get(g, g): v for g, v in zip(gauges, inches)}
    return schedules


def cross_check_with_fluids():
    schedules = fluids_wire_schedules()
    if schedules is None:
        print("make_gauges.py: fluids/piping.py not found; the Birmingham, Washburn & Moen and Stubs steel "
              "tables were not compared", file=sys.stderr)
        return
    listed = {gauge_number(name) for name in GAUGES}
    for name, ours in (("BWG", BIRMINGHAM), ("SWG", WASHBURN_MOEN), ("SSWG", STUBS_STEEL)):
        theirs = {g: v for g, v in schedules[name].items() if g in listed}
        check(sorted(theirs) == sorted(ours), "%s: the gauges differ from fluids' table" % name)
        for g, v in ours.items():
            check(Decimal(v) == Decimal(repr(theirs[g])), "%s gauge %d: %s here, %r in fluids" % (name, g, v, theirs[g]))


def build_lines():
    lines = [""] * GAUGE_SECTION_LINES
    check(len(GAUGES) == 57, "57 gauges expected")
    for k, name in enumerate(GAUGES):
        record = gauge_record(name)
        check(len(record) == GAUGE_RECORD_LINES, "gauge record %s has %d lines" % (name, len(record)))
        first = 0 if k == 0 else 13 * k + 1   # 0-based line index
        check(first + GAUGE_RECORD_LINES <= GAUGE_SECTION_LINES, "gauge %s runs past line 750" % name)
        lines[first:first + GAUGE_RECORD_LINES] = record
    check(lines[13] == "", "line 14 belongs to no record")

    records = drill_records()
    check(len(DRILL_LIST) == 138, "138 drills expected in the list")
    check([r[0] for r in records[:138]] == DRILL_LIST, "drill designations out of order")
    diameters = [Decimal(r[1]) for r in records]
    check(all(a <= b for a, b in zip(diameters, diameters[1:])), "drill diameters decrease somewhere")
    check(diameters[-1] >= 3, "the drills must reach 3 inches")
    check(sorted(TAP_DRILLS) == sorted(r[0] for r in records if r[2]), "tap drills lost")
    for r in records:
        lines += r
    check(len(lines) == GAUGE_SECTION_LINES + DRILL_RECORD_LINES * len(records), "file length")
    return lines


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    cross_check_with_units()
    cross_check_with_fluids()
    lines = build_lines()
    check(all(line.isascii() and "\n" not in line for line in lines), "lines must be plain ASCII")
    with open(sys.argv[1], "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("ascii"))


if __name__ == "__main__":
    main()
