#!/usr/bin/python3
"""Writes the data lines of the nutrition table from the USDA's food composition data.

Source: USDA National Nutrient Database for Standard Reference, Release 24 (SR24,
public domain), as Debian's package `cronometer` (0.9.9+dfsg1-1) ships it in
usr/share/cronometer/usda_sr24.jar: one file usda_sr24/NNNNN.xml per food (NNNNN
the NDB number), holding the food's household measures (<measure amount name grams/>)
and its nutrients per 100 g (<nutrient amount name/>; "Energy" in kcal, "Carbs"
carbohydrate by difference, "Protein", "Fat" total lipid, all in grams).

data/src/nutrition_sr24.tsv names, for each of the 457 foods in list order, the SR24
food (NDB number) and the measure that gives its portion weight:
  row  food  portion  ndb  measure  line  note
- portion: the portion text of the data line.
- measure: a measure of that SR24 food as "<amount> <name>" exactly as SR24 writes it
  ("1.0 cup, diced", "0.5 cup", "10.0 grapes"), optionally followed by " * k" or " / k"
  (twelve fluid ounces, three teaspoons to the tablespoon, sixteen tablespoons to the
  cup); a measure SR24 gives twice is told apart by "#1", "#2". The weight is the
  measure's grams / amount (* or / k). "oz" is the ounce as the table writes it, 28 g.
- line: "sr24" for a line written from SR24, "table" for a line of the program's own
  table, which is kept as it stands and only compared with SR24 (see --compare).
The portion figures are the SR24 figures per 100 g times the portion weight / 100, with
the weight rounded to 0.1 g first, so the window's per-gram figures are SR24's.

Written: calculators/household/nutrition_foods.cpp (the names and data lines, the
"table" lines taken from the file as it stands).

Checks (the script stops with a message when one fails): the mapping holds the 457 names
in the table's order; every SR24 food and measure exists and has the four figures; every
line has six fields without a comma inside one; the portion texts and how many lines use
each; numbers written "142" or "20.0" (a blank before the weight only in row 23); weight
2.6 to 810 g, energy 0 to 1699 kcal, carbohydrate 0 to 260.1 g, protein 0 to 64.9 g and
fat 0 to 133.2 g.

Getting the SR24 folder (Debian or Ubuntu with the package lists updated):
  /usr/bin/python3 scripts/make_nutrition.py --fetch /tmp/sr24
runs `apt-get download cronometer`, `dpkg -x` and unpacks usda_sr24.jar into
/tmp/sr24/usda_sr24. Then:
  /usr/bin/python3 scripts/make_nutrition.py --sr24 /tmp/sr24/usda_sr24
  /usr/bin/python3 scripts/make_nutrition.py --sr24 /tmp/sr24/usda_sr24 --check     (writes nothing)
  /usr/bin/python3 scripts/make_nutrition.py --sr24 /tmp/sr24/usda_sr24 --compare   (table lines vs SR24)
--sr24 also takes the jar itself.
"""

import argparse
import collections
import decimal
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
MAPPING = os.path.join(ROOT, "data", "src", "nutrition_sr24.tsv")
FOODS_CPP = os.path.join(ROOT, "calculators", "household", "nutrition_foods.cpp")

FOOD_COUNT = 457
OUNCE_GRAMS = decimal.Decimal(28)

PORTION_COUNTS = {
    "Cup": 161, "Ounce": 102, "Whole": 64, "Tablespoon": 61, "Slice": 18, "Each": 16,
    "12 Ounce": 8, "Teaspoon": 7, "10 Whole": 6, "Stalk": 2, "Link": 2, "Piece": 2,
    "Spear": 1, "Cube": 1, "Large": 1, "5 Each": 1, "Package": 1, "10 Each": 1,
    "10 Small": 1, "1 Ounce": 1,
}

# Field 2 to 6: weight, energy, carbohydrate, protein, fat.
RANGES = [(decimal.Decimal("2.6"), decimal.Decimal(810)), (0, 1699), (0, decimal.Decimal("260.1")),
          (0, decimal.Decimal("64.9")), (0, decimal.Decimal("133.2"))]
NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9])?$")
BLANK_BEFORE_WEIGHT_ROW = 23

NUTRIENTS = ("Energy", "Carbs", "Protein", "Fat")


class Fail(Exception):
    pass


def fail(message):
    raise Fail(message)


# --- SR24 -------------------------------------------------------------------------

class Sr24:
    """The SR24 food files of a folder or of usda_sr24.jar."""

    def __init__(self, path):
        self.path = path
        self.jar = zipfile.ZipFile(path) if os.path.isfile(path) else None
        self.cache = {}

    def food(self, ndb):
        if ndb in self.cache:
            return self.cache[ndb]
        if not re.fullmatch(r"\d{5}", ndb):
            fail("not an NDB number: %r" % ndb)
        try:
            if self.jar:
                data = self.jar.read("usda_sr24/%s.xml" % ndb)
            else:
                with open(os.path.join(self.path, ndb + ".xml"), "rb") as f:
                    data = f.read()
        except (KeyError, OSError):
            fail("SR24 has no food %s (looked in %s)" % (ndb, self.path))
        root = ET.fromstring(data)
        measures = [(m.get("amount") + " " + m.get("name"), decimal.Decimal(m.get("amount")),
                     decimal.Decimal(m.get("grams"))) for m in root.findall("measure")]
        nutrients = {n.get("name"): decimal.Decimal(n.get("amount")) for n in root.findall("nutrient")}
        food = {"name": root.get("name"), "measures": measures, "nutrients": nutrients}
        self.cache[ndb] = food
        return food


def fetch(workdir):
    """apt-get download cronometer; dpkg -x; unzip usda_sr24.jar into workdir/usda_sr24."""
    os.makedirs(workdir, exist_ok=True)
    subprocess.run(["apt-get", "download", "cronometer"], cwd=workdir, check=True)
    debs = sorted(glob.glob(os.path.join(workdir, "cronometer_*_all.deb")))
    if not debs:
        fail("apt-get download left no cronometer_*_all.deb in " + workdir)
    unpacked = os.path.join(workdir, "deb")
    subprocess.run(["dpkg", "-x", debs[-1], unpacked], check=True)
    jar = os.path.join(unpacked, "usr", "share", "cronometer", "usda_sr24.jar")
    with zipfile.ZipFile(jar) as z:
        members = [n for n in z.namelist() if n.startswith("usda_sr24/")]
        z.extractall(workdir, members)
    folder = os.path.join(workdir, "usda_sr24")
    print("SR24 unpacked into", folder, "(%d files)" % len(members))
    return folder


# --- numbers --------------------------------------------------------------------

def rounded(value, places):
    quantum = decimal.Decimal(1).scaleb(-places)
    return value.quantize(quantum, rounding=decimal.ROUND_HALF_UP)


def weight_text(grams):
    w = rounded(grams, 1)
    return str(w.to_integral_value()) if w == w.to_integral_value() else str(w)


def energy_text(kcal):
    # Whole kilocalories; a small portion below 10 kcal keeps one decimal.
    if rounded(kcal, 0) >= 10:
        return str(rounded(kcal, 0))
    e = rounded(kcal, 1)
    return "0" if e == 0 else str(e)


def grams_text(grams):
    g = rounded(grams, 1)
    return "0" if g == 0 else str(g)


# --- the mapping and the table ------------------------------------------------------

def read_mapping(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 7:
                fail("%s:%d: %d fields, not 7" % (path, number, len(fields)))
            row, food, portion, ndb, measure, use, note = fields
            if use not in ("sr24", "table"):
                fail("%s:%d: line is %r, not sr24 or table" % (path, number, use))
            rows.append({"row": int(row), "food": food, "portion": portion, "ndb": ndb,
                         "measure": measure, "use": use, "note": note})
    if [r["row"] for r in rows] != list(range(1, FOOD_COUNT + 1)):
        fail("%s: the rows are not 1 to %d in order" % (path, FOOD_COUNT))
    return rows


FOOD_ENTRY = re.compile(r'^    \{"((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"\},$')


def unescape(text):
    return text.replace('\\"', '"').replace("\\\\", "\\")


def escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def read_table(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = FOOD_ENTRY.match(line.rstrip("\n"))
            if m:
                entries.append((unescape(m.group(1)), unescape(m.group(2))))
    if len(entries) != FOOD_COUNT:
        fail("%s: %d food entries, not %d" % (path, len(entries), FOOD_COUNT))
    return entries


def portion_grams(food, measure, ndb):
    if measure == "oz":
        return OUNCE_GRAMS
    m = re.fullmatch(r"(.+?)(?: ([*/]) (\d+))?", measure)
    text, op, k = m.group(1), m.group(2), m.group(3)
    index = None
    hm = re.fullmatch(r"(.+)#(\d+)", text)
    if hm:
        text, index = hm.group(1), int(hm.group(2))
    found = [(amount, grams) for name, amount, grams in food["measures"] if name == text]
    if not found:
        fail("SR24 %s (%s) has no measure %r; it has: %s"
             % (ndb, food["name"], text, "; ".join(n for n, _, _ in food["measures"])))
    if index is None and len(found) > 1:
        fail("SR24 %s has the measure %r %d times; write %s#1 .. #%d"
             % (ndb, text, len(found), text, len(found)))
    amount, grams = found[(index or 1) - 1]
    if amount <= 0 or grams <= 0:
        fail("SR24 %s: measure %r has no weight" % (ndb, text))
    grams = grams / amount
    if op == "*":
        grams *= int(k)
    elif op == "/":
        grams /= int(k)
    return grams


def sr24_line(sr, r):
    food = sr.food(r["ndb"])
    missing = [n for n in NUTRIENTS if n not in food["nutrients"]]
    if missing:
        fail("SR24 %s (%s) lacks %s" % (r["ndb"], food["name"], ", ".join(missing)))
    weight = weight_text(portion_grams(food, r["measure"], r["ndb"]))
    w = decimal.Decimal(weight) / 100
    n = food["nutrients"]
    return ",".join([r["portion"], weight, energy_text(n["Energy"] * w), grams_text(n["Carbs"] * w),
                     grams_text(n["Protein"] * w), grams_text(n["Fat"] * w)])


def check_lines(names, lines):
    counts = collections.Counter()
    for row, (name, line) in enumerate(zip(names, lines), 1):
        where = "row %d (%s): %r" % (row, name, line)
        fields = line.split(",")
        if len(fields) != 6:
            fail(where + ": not six fields")
        if fields[0] not in PORTION_COUNTS:
            fail(where + ": portion %r is not one of the table's" % fields[0])
        counts[fields[0]] += 1
        for i, text in enumerate(fields[1:]):
            if i == 0 and row == BLANK_BEFORE_WEIGHT_ROW:
                text = text[1:] if text.startswith(" ") else fail(where + ": the blank before the weight is gone")
            if not NUMBER.match(text):
                fail(where + ": field %d %r is not written as 142 or 20.0" % (i + 2, text))
            low, high = RANGES[i]
            if not low <= decimal.Decimal(text) <= high:
                fail(where + ": field %d %s is outside %s to %s" % (i + 2, text, low, high))
    for portion, want in PORTION_COUNTS.items():
        if counts[portion] != want:
            fail("portion %r is used by %d lines, not %d" % (portion, counts[portion], want))


def write_table(path, names, lines):
    out = [
        '#include "calculators/household/nutrition.h"',
        "",
        "// Written by scripts/make_nutrition.py from data/src/nutrition_sr24.tsv and the USDA",
        "// National Nutrient Database for Standard Reference, Release 24; edit the mapping and",
        "// run the script rather than editing the lines (data/README.md, \"Household calculators\").",
        "",
        "namespace velmar::household {",
        "",
        "namespace {",
        "",
        "// The list in its fixed order, with each food's data line.",
        "constexpr Food Foods[FoodCount] = {",
    ]
    out += ['    {"%s", "%s"},' % (escape(n), escape(l)) for n, l in zip(names, lines)]
    out += [
        "};",
        "",
        "} // namespace",
        "",
        "std::span<const Food> foods()",
        "{",
        "    return Foods;",
        "}",
        "",
        "} // namespace velmar::household",
        "",
    ]
    text = "\n".join(out)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


# --- comparing the table's own lines with SR24 --------------------------------------

def compare(sr, mapping, table):
    """Per gram: kcal, carbohydrate, protein, fat of each kept line against SR24."""
    print("row  ndb    line -> per gram (kcal carb prot fat) table | SR24 | verdict")
    for r, (name, line) in zip(mapping, table):
        if r["use"] != "table":
            continue
        f = line.split(",")
        g = decimal.Decimal(f[1].strip())
        mine = [decimal.Decimal(x) / g for x in f[2:]]
        if r["ndb"] == "-":
            print("%3d  -      %-32s no single SR24 food (%s)" % (r["row"], line, r["note"]))
            continue
        food = sr.food(r["ndb"])
        n = food["nutrients"]
        theirs = [n[k] / 100 for k in NUTRIENTS]
        # Agree: every figure within 15 % or 2 g (20 kcal) per 100 g.
        agree = all(abs(a - b) <= max(decimal.Decimal("0.15") * b, decimal.Decimal("0.02") * (10 if i == 0 else 1))
                    for i, (a, b) in enumerate(zip(mine, theirs)))
        sr_weight = weight_text(portion_grams(food, r["measure"], r["ndb"])) if r["measure"] != "oz" else "28"
        print("%3d  %s  %-32s %s | %s | %s; SR24 portion %s g (%s)" % (
            r["row"], r["ndb"], line, " ".join("%.3f" % v for v in mine),
            " ".join("%.3f" % v for v in theirs), "agrees" if agree else "DIFFERS", sr_weight, food["name"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sr24", help="the usda_sr24 folder, or usda_sr24.jar")
    ap.add_argument("--fetch", metavar="DIR", help="download cronometer and unpack SR24 into DIR")
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    ap.add_argument("--compare", action="store_true", help="compare the table's own lines with SR24")
    args = ap.parse_args()
    try:
        folder = fetch(args.fetch) if args.fetch else args.sr24
        if not folder:
            fail("give --sr24 FOLDER (or --fetch DIR)")
        sr = Sr24(folder)
        mapping = read_mapping(MAPPING)
        table = read_table(FOODS_CPP)
        names = [n for n, _ in table]
        for r, name in zip(mapping, names):
            if r["food"] != name:
                fail("row %d: the mapping names %r, the table %r" % (r["row"], r["food"], name))
        lines = []
        for r, (name, line) in zip(mapping, table):
            if r["use"] == "table":
                if not line:
                    fail("row %d (%s): marked as the table's own line, but the table holds none" % (r["row"], name))
                if line.split(",")[0] != r["portion"]:
                    fail("row %d: the mapping's portion %r is not the table's %r" % (r["row"], r["portion"], line))
                lines.append(line)
            else:
                lines.append(sr24_line(sr, r))
        check_lines(names, lines)
        if args.compare:
            compare(sr, mapping, table)
        if not args.check:
            write_table(FOODS_CPP, names, lines)
            print("wrote", os.path.relpath(FOODS_CPP, ROOT))
        print("%d lines: %d from SR24, %d of the table's own; all checks passed"
              % (len(lines), sum(r["use"] == "sr24" for r in mapping), sum(r["use"] == "table" for r in mapping)))
    except Fail as e:
        print("make_nutrition.py:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
