#!/usr/bin/python3
"""Checks the figures of the reference tables against each other and against the
laws they must obey, row by row, and fails with every row it finds.

    /usr/bin/python3 scripts/check_reference_figures.py            # check
    /usr/bin/python3 scripts/check_reference_figures.py --list     # every row found, also the settled ones

It reads what the program ships, needs nothing beyond Python's standard library, and
runs in the test suite:
  data/INORG.STO and reference/chemicals/inorganic_list.cpp   the inorganic chemicals
  data/ELEMENTS.STO                                           the element data sheet
  data/src/element_discoveries.tsv                            a second source of the discoveries
  reference/materials/material_density_table.cpp              the material densities
  reference/materials/thermal_expansion_table.cpp             the thermal expansion table

The checks:
  melting        a melting point at or above the boiling, sublimation or decomposition
                 point of the same row, whatever the figures say beside the number (a
                 melting point under pressure above a sublimation point at 1 atm is
                 named in SETTLED);
  hydrate        a hydrate denser than its anhydrous salt of the same table, or whose
                 water takes less than WATER_VOLUME_BOUND cm³ per mole; a hydrate that
                 melts at or above its anhydrous salt's melting point; a name that says
                 "n-hydrate" over a formula without n H2O, and the reverse;
  formula        a formula whose atom counts disagree with the name's ("tetrafluoride",
                 "trichloride", a mixed halide's plain "chloride" counting one, the
                 chloride of a Roman-numeral cation balancing its charge);
  gas            a gas whose density per litre disagrees with its formula weight over
                 the molar volume (24.465 L/mol at 25 °C, 22.414 L/mol at 0 °C) by
                 more than 5 %;
  density        a density of 0 or below; one material name with two figures;
  composition    an alloy whose stated composition does not add up to 100 % (±1);
  element        an element's density, melting or boiling point on the element sheet
                 that disagrees with the element's row of the inorganic list, or its
                 density with the element's row of the material density table, by more
                 than the stated precision of the two figures;
  state          a gas at room temperature (the list's boiling point below 20 °C) shown
                 with a density in g/cm³ that names no condition; a row of the material
                 table "(gas, STP)" whose substance boils above 0 °C, or whose density is
                 a liquid's;
  configuration  an electron configuration of the element sheet that does not count
                 the element's electrons, or that differs from the filling order
                 (1s 2s 2p 3s 3p 4s 3d ...) where the element is not one of the known
                 exceptions, or from the exception's ground state where it is;
  discovery      a discovery line of the element sheet whose year or discoverer the
                 second source, data/src/element_discoveries.tsv, does not give;
  expansion      an element of the expansion table whose coefficient falls as the
                 temperature rises above room temperature.

A row a check finds and that is kept as it is on purpose is named in SETTLED below
with the reason; the script fails on any other row it finds, and on a settled row
the check no longer finds.
"""
import os
import re
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INORG_STO = os.path.join(ROOT, "data/INORG.STO")
INORG_LIST = os.path.join(ROOT, "reference/chemicals/inorganic_list.cpp")
ELEMENTS_STO = os.path.join(ROOT, "data/ELEMENTS.STO")
DENSITY_TABLE = os.path.join(ROOT, "reference/materials/material_density_table.cpp")
EXPANSION_TABLE = os.path.join(ROOT, "reference/materials/thermal_expansion_table.cpp")
DISCOVERIES = os.path.join(ROOT, "data/src/element_discoveries.tsv")

# Rows the checks find and that stay as they are, by check and the row's key (the
# key the findings print), with the reason.
SETTLED = {
    "melting": {
        "Aluminum chloride (7446-70-0)":
            "a true high-pressure figure: the chloride sublimes at 180 °C at 1 atm and melts at 192.6 °C only "
            "under the pressure of its own vapour (about 2.5 atm); the window's own list fixes this entry",
        "Arsenic (7440-38-2)":
            "a true high-pressure figure, which says so: arsenic sublimes at 603 °C and melts at 817 °C at 28 atm",
        "Uranium hexafluoride (7783-81-5)":
            "a true high-pressure figure, which says so: the triple point, 64.05 °C at 1.5 atm, above the "
            "sublimation point at 1 atm, 56.5 °C",
        "element sheet Arsenic":
            "the sheet says \"Sublimes at 603 °C; melts only under pressure.\": 817 °C is the melting point at 28 atm",
    },
    "hydrate": {
        "Hydrogen chloride dihydrate (13465-05-9)":
            "hydrogen chloride is a molecular gas, not a salt: its hydrates are ionic solids (H3O+ Cl-) that melt "
            "far above it, as the CRC table gives them",
        "Strontium iodide hexahydrate (73796-25-5)":
            "the CRC table's 4.40, which the encyclopaedia's data box repeats (citing the CRC); each water would "
            "add 4.5 cm³/mol, but no source at hand gives another figure",
        "Uranium(VI) oxide monohydrate (12326-21-5)":
            "the CRC table's 7.05 against its 7.3 for UO3, which names none of the oxide's several forms "
            "(5.9 to 8.7 g/cm³): the pair does not tell the water's volume",
        "Aluminum chlorate (list row 14)":
            "the window's own list fixes this entry at its place, with this name over the hexahydrate's formula",
        "Calcium chloride monohydrate (13477-29-7)":
            "both figures are the CRC table's; the water still adds volume (57.6 against 51.6 cm³ per mole of "
            "salt), and no source at hand contradicts 2.24",
        "Hydrazine monohydrate (7803-57-8)":
            "two liquids, both figures the CRC table's (the hydrate 1.03, hydrazine 1.0036 at 25 °C); the water "
            "adds 16.7 cm³/mol, about what liquid water takes (18)",
        "Lithium hydroxide monohydrate (1310-66-3)":
            "the CRC table's 1.51 against the list's 1.46 (the CRC's own 1.45); the water adds 11.4 cm³/mol, "
            "within what the table's other hydrates give, and no source at hand contradicts it",
    },
    "element": {
        "density list 383 Neptunium":
            "the material table's 20.45 is alpha-neptunium's (GNU units); the CRC table's 20.2 and "
            "python3-periodictable's 20.25 (xraydb 20.2) are older figures of no stated form; no three agree",
    },
    # The second source (npm node-periodic-table and periodic-table) credits another step
    # of a discovery made in stages, or names a place or a laboratory, where the sheet's
    # line names the discoverers.
    "discovery": {
        "element sheet Boron": "1807 in the second source; Gay-Lussac, Thenard and Davy reported boron in 1808",
        "element sheet Fluorine": "the second source credits Ampere's proposal of the element (1810, not 1670); "
                                  "Moissan isolated it in 1886",
        "element sheet Aluminum": "alum was known since antiquity; the metal was first made by Oersted in 1825",
        "element sheet Silicon": "1854 is Deville's crystalline silicon; Berzelius isolated it in 1823",
        "element sheet Calcium": "lime was known since antiquity; Davy isolated the metal in 1808",
        "element sheet Scandium": "Nilson's discovery of 1879 (the second source's 1876 predates it)",
        "element sheet Vanadium": "the second source's 1803 for del Rio's find, which the line gives as 1801",
        "element sheet Chromium": "chromium compounds were known earlier; Vauquelin found the element in 1797",
        "element sheet Manganese": "Bergman and Scheele recognised the element in 1774, Gahn isolated it",
        "element sheet Cobalt": "cobalt blue was known since antiquity; Brandt found the metal about 1735",
        "element sheet Zinc": "zinc was smelted in India long before Marggraf's isolation of 1746",
        "element sheet Ruthenium": "1827 is Osann's report; Claus showed it an element in 1844",
        "element sheet Cadmium": "Hermann found cadmium in the same year, 1817, as Stromeyer",
        "element sheet Promethium": "the second source credits later work (1947); Marinsky, Glendenin and "
                                    "Coryell identified it in 1945",
        "element sheet Samarium": "1853 is Marignac's observation of its spectral lines; Lecoq de Boisbaudran "
                                  "isolated it in 1879",
        "element sheet Holmium": "Delafontaine and Soret observed it in 1878 beside Cleve's find",
        "element sheet Erbium": "Mosander's work of 1842 and 1843",
        "element sheet Rhenium": "Ogawa's 'nipponium' of 1908 was recognised as rhenium much later; Noddack, "
                                 "Tacke and Berg reported it in 1925",
        "element sheet Osmium": "Tennant found it in 1803 and reported it in 1804",
        "element sheet Iridium": "Tennant found it in 1803 and reported it in 1804",
        "element sheet Platinum": "platinum was worked in pre-Columbian America; de Ulloa described it in 1735",
        "element sheet Actinium": "Giesel found it independently in 1902",
        "element sheet Protactinium": "Crookes isolated 'uranium X' in 1900 without knowing it an element",
        "element sheet Berkelium": "the second source names the laboratory of the discoverers",
        "element sheet Californium": "the second source names the laboratory of the discoverers",
        "element sheet Einsteinium": "the second source names the laboratory of the discoverers",
        "element sheet Fermium": "the second source names the laboratory of the discoverers",
        "element sheet Mendelevium": "the second source names the laboratory of the discoverers",
        "element sheet Lawrencium": "the second source names the laboratory of the discoverers",
        "element sheet Nobelium": "contested: Dubna's work of 1957 and later, Berkeley's of 1958",
    },
}


def fail(message):
    sys.exit("check_reference_figures.py: " + message)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


# ---- Readers --------------------------------------------------------------------------
def c_strings(text):
    """The byte strings of the C++ string literals of `text` (escapes: \\" \\\\ and
    three-digit octal)."""
    out = []
    for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', text):
        raw, data, k = m.group(1), bytearray(), 0
        while k < len(raw):
            if raw[k] == "\\":
                if raw[k + 1] in '"\\':
                    data.append(ord(raw[k + 1]))
                    k += 2
                else:
                    data.append(int(raw[k + 1:k + 4], 8))
                    k += 4
            else:
                data.extend(raw[k].encode("utf-8"))
                k += 1
        out.append(bytes(data))
    return out


def text_block(source, name):
    """The texts of the block `name` of a generated list: string literals one
    after another up to the semicolon, each text ended by a NUL."""
    literals = source.split("char %s[] =" % name, 1)[1]
    literals = literals[:re.search(r'"\s*;', literals).end()]
    texts = b"".join(c_strings(literals)).split(b"\0")
    if texts[-1] != b"":
        fail("the block %s does not end with a NUL" % name)
    return texts[:-1]


def plain_chemical(data):
    """Bytes in the code points of the font "Chemical" as plain text: subscript
    digits back to digits, the centred dot to "*"."""
    text = ""
    for b in data:
        if 0xE7 <= b <= 0xEF:
            text += chr(ord("1") + b - 0xE7)
        elif b == 0xF0:
            text += "0"
        elif b == 0x95:
            text += "*"
        else:
            text += bytes([b]).decode("cp1252")
    return text


def inorganic_rows():
    """The inorganic list: one dict per entry (name, formula, weight, density, mp, bp,
    cas, key), entry k being record k of INORG.STO."""
    source = read_text(INORG_LIST)
    entries = text_block(source, "Entries")
    cas_numbers = [c.decode("ascii") for c in text_block(source, "CasNumbers")]
    lines = read_bytes(INORG_STO).split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    if len(lines) != 7 * len(entries) or len(cas_numbers) != len(entries):
        fail("INORG.STO has %d lines for %d entries and %d CAS numbers" % (len(lines), len(entries), len(cas_numbers)))
    rows = []
    for k, entry in enumerate(entries):
        record = [line.decode("cp1252") for line in lines[7 * k:7 * k + 7]]
        name = record[0]
        shown = plain_chemical(entry)
        if not shown.startswith(name):
            fail("list entry %d %r does not start with its record's name %r" % (k, shown, name))
        formula = shown[len(name):].strip().strip("[]{}").strip()
        rows.append({"position": k, "name": name, "formula": formula, "weight": record[1], "density": record[4],
                     "mp": record[5], "bp": record[6], "cas": cas_numbers[k],
                     "key": "%s (%s)" % (name, cas_numbers[k] or "list row %d" % k)})
    return rows


ELEMENT_RECORD = 1467
ELEMENT_FIELDS = [("number", 4), ("name", 16), ("weight", 11), ("symbol", 4), ("oxidation", 24),
                  ("density", 11), ("mp", 11), ("bp", 11)]


def element_sheets():
    """The records of ELEMENTS.STO, one dict per element (its fields and text lines)."""
    data = read_bytes(ELEMENTS_STO)
    if len(data) % ELEMENT_RECORD:
        fail("ELEMENTS.STO is %d bytes, no whole number of records" % len(data))
    sheets = []
    for start in range(0, len(data), ELEMENT_RECORD):
        record, offset, sheet = data[start:start + ELEMENT_RECORD], 0, {}
        for field, size in ELEMENT_FIELDS + [("line%d" % k, 55) for k in range(25)]:
            length = min(record[offset], size - 1)
            sheet[field] = record[offset + 1:offset + 1 + length].decode("cp1252")
            offset += size
        sheet["lines"] = [sheet.pop("line%d" % k) for k in range(25)]
        sheet["key"] = sheet["name"]
        sheets.append(sheet)
    return sheets


def density_rows():
    """(position, name, density or None when unknown) of the material density list."""
    text = read_text(DENSITY_TABLE)
    rows = []
    for m in re.finditer(r'\{"((?:[^"\\]|\\.)*)", (UnknownDensity|-?[0-9.]+L?)\}', text):
        value = None if m.group(2) == "UnknownDensity" else float(m.group(2).rstrip("L"))
        rows.append((len(rows) + 1, m.group(1).replace('\\"', '"'), value))
    if len(rows) != 637:
        fail("%d rows in the density table, 637 expected" % len(rows))
    return rows


def expansion_rows():
    """(type index, material, condition, coefficient) of the expansion table."""
    text = read_text(EXPANSION_TABLE)
    rows = [(int(m.group(1)), m.group(2), m.group(3), m.group(4))
            for m in re.finditer(r'\{(\d), "([^"]*)", "([^"]*)", "([^"]*)"\}', text)]
    if not rows:
        fail("no rows in the expansion table")
    return rows


# ---- Formulas and figures -------------------------------------------------------------
def atom_counts(formula):
    """Element -> number of atoms of a plain formula: "*" joins parts (a part may start
    with a count, "0.5H2O"), brackets group; of "A or B" only A. None when the formula
    cannot be read."""
    total = {}
    for part in formula.split(" or ")[0].split("*"):
        m = re.match(r"(\d+(?:\.\d+)?)?(.*)$", part.strip())
        factor = float(m.group(1) or 1)
        stack, body = [{}], m.group(2)
        for token in re.finditer(r"([A-Z][a-z]?)(\d*)|([(\[])|([)\]])(\d*)|(.)", body):
            symbol, count, opening, closing, group_count, other = token.groups()
            if other:
                return None
            if symbol:
                stack[-1][symbol] = stack[-1].get(symbol, 0) + int(count or 1)
            elif opening:
                stack.append({})
            elif closing:
                if len(stack) < 2:
                    return None
                group = stack.pop()
                for s, n in group.items():
                    stack[-1][s] = stack[-1].get(s, 0) + n * int(group_count or 1)
        if len(stack) != 1 or not stack[0]:
            return None
        for s, n in stack[0].items():
            total[s] = total.get(s, 0) + factor * n
    return total


def water_part(formula):
    """(the formula without its water of crystallisation, the number of waters) of a
    formula "salt*nH2O"; (formula, 0) without one."""
    parts = formula.split("*")
    waters = [p for p in parts if re.fullmatch(r"(\d+(?:\.\d+)?)?H2O", p)]
    if len(parts) < 2 or len(waters) != 1:
        return formula, 0
    count = re.fullmatch(r"(\d+(?:\.\d+)?)?H2O", waters[0]).group(1)
    return "*".join(p for p in parts if p is not waters[0]), float(count or 1)


NUMBER = re.compile(r"\s*~?(-?\d+(?:\.\d+)?)")


def figure(text):
    """(value, qualified) of a figure's text: its leading number, and whether the text
    says more than the number (decomposes, sublimes, a pressure, a temperature, a
    unit). (None, False) without a number."""
    m = NUMBER.match(text)
    if not m:
        return None, False
    return float(m.group(1)), text[m.end():].strip() != ""


def last_digit(text):
    """The unit of the last digit a figure's text gives (1 for "1414", 0.01 for
    "-38.83")."""
    m = NUMBER.match(text)
    digits = m.group(1)
    return 10.0 ** -(len(digits.split(".")[1]) if "." in digits else 0)


def precision(*texts):
    """The coarser of the last-digit units of figures' texts."""
    return max(last_digit(t) for t in texts)


# Multiplying prefixes of a name's words ("tetrafluoride"); an "a" or "o" ending
# falls before a vowel ("pentoxide", "monoxide").
PREFIXES = {"mono": 1, "di": 2, "tri": 3, "tetra": 4, "penta": 5, "hexa": 6, "hepta": 7, "octa": 8,
            "nona": 9, "deca": 10, "undeca": 11, "dodeca": 12}
# Anions named by one word whose element count the prefix gives.
SIMPLE_ANIONS = {"fluoride": "F", "chloride": "Cl", "bromide": "Br", "iodide": "I", "oxide": "O", "sulfide": "S",
                 "selenide": "Se", "telluride": "Te", "nitride": "N", "phosphide": "P", "arsenide": "As",
                 "boride": "B", "carbide": "C", "silicide": "Si", "hydride": "H"}
HALOGEN_WORDS = {"F": "fluor", "Cl": "chlor", "Br": "brom", "I": "iod", "O": "ox", "S": "thi", "H": "hydr"}
WATER_PREFIXES = dict(PREFIXES, hemi=0.5, sesqui=1.5, hemipenta=2.5, trideca=13, tetradeca=14, pentadeca=15,
                      hexadeca=16, octadeca=18, eicosa=20, tetracosa=24)
ROMAN = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7, "VIII": 8}
MOLAR_VOLUMES = {"25": 24.465, "0": 22.414}   # L/mol of an ideal gas at 1 atm


def prefixed_word(word):
    """(count, anion element) of a word like "tetrafluoride" or "pentoxide", (1, element)
    of a bare anion word, or None."""
    word = word.lower()
    for anion, element in SIMPLE_ANIONS.items():
        if word == anion:
            return 1, element
        for prefix, count in PREFIXES.items():
            if word == prefix + anion or (prefix[-1] in "ao" and anion[0] in "aeiou" and word == prefix[:-1] + anion):
                return count, element
    return None


# ---- The checks -----------------------------------------------------------------------
# Each returns [(key, what is wrong)].

def check_melting(inorganic, sheets):
    """A melting point at or above the point where the row boils, sublimes or
    decomposes. What the texts say beside the numbers does not excuse it: a
    decomposition point below the melting point means the compound is gone before it
    melts, and a melting point under pressure above a sublimation point at 1 atm is a
    true high-pressure figure, which SETTLED names."""
    found = []
    for r in inorganic:
        mp, _ = figure(r["mp"])
        bp, _ = figure(r["bp"])
        if mp is not None and bp is not None and mp >= bp:
            found.append((r["key"], "melts at %s °C, at or above %s °C" % (r["mp"], r["bp"])))
    for s in sheets:
        mp, _ = figure(s["mp"])
        bp, _ = figure(s["bp"])
        if mp is not None and bp is not None and mp >= bp:
            found.append(("element sheet " + s["key"], "melts at %s °C, at or above %s °C" % (s["mp"], s["bp"])))
    return found


# The volume one water of crystallisation adds to its salt, (hydrate's molar volume -
# salt's molar volume) / waters, over the table's 120 pairs of a hydrate and its
# anhydrous salt with plain densities: median 14.0 cm³/mol (liquid water 18.0, ice
# 19.6), the lowest pairs 3.9 (uranium(VI) oxide monohydrate), 4.5 (strontium iodide
# hexahydrate), 4.7, 6.0, 6.9. A water under a third of the median is no water a
# crystal can hold.
WATER_VOLUME_BOUND = 4.7


def molar_volume(row):
    """cm³/mol of a row with a plain density and a formula weight, else None."""
    density, qualified = figure(row["density"])
    try:
        weight = float(row["weight"])
    except ValueError:
        return None
    if density is None or qualified or density <= 0:
        return None
    return weight / density


def hydrate_pairs(inorganic):
    """(hydrate, its anhydrous salt, waters) of every hydrate whose salt the table holds."""
    anhydrous = {}
    for r in inorganic:
        salt, waters = water_part(r["formula"])
        counts = atom_counts(salt)
        if not waters and counts is not None:
            anhydrous.setdefault(tuple(sorted(counts.items())), []).append(r)
    pairs = []
    for r in inorganic:
        salt, waters = water_part(r["formula"])
        counts = atom_counts(salt)
        if waters and counts is not None:
            pairs += [(r, a, waters) for a in anhydrous.get(tuple(sorted(counts.items())), [])]
    return pairs


def water_volume(hydrate, salt, waters):
    """cm³/mol that each water adds to its salt, None without plain densities."""
    volume, other_volume = molar_volume(hydrate), molar_volume(salt)
    if volume is None or other_volume is None:
        return None
    return (volume - other_volume) / waters


def check_hydrates(inorganic):
    found = []
    for r in inorganic:
        salt, waters = water_part(r["formula"])
        m = re.search(r"(\w*)hydrate\b", r["name"])
        if m and m.group(1).lower() not in ("", "an"):
            named = WATER_PREFIXES.get(m.group(1).lower())
            if named != waters:
                found.append((r["key"], "the name says %shydrate, the formula %s holds %g H2O"
                              % (m.group(1), r["formula"], waters)))
        elif m is None and waters:
            found.append((r["key"], "the formula %s holds %g H2O, the name says no hydrate" % (r["formula"], waters)))
    for r, a, waters in hydrate_pairs(inorganic):
        density, qualified = figure(r["density"])
        mp, _ = figure(r["mp"])
        other_mp, _ = figure(a["mp"])
        if mp is not None and other_mp is not None and mp >= other_mp:
            found.append((r["key"], "melts at %s °C, at or above its anhydrous salt's %s °C (%s)"
                          % (r["mp"], a["mp"], a["key"])))
        if density is None or qualified:
            continue
        other, other_qualified = figure(a["density"])
        if other is not None and not other_qualified and density - other > precision(r["density"], a["density"]):
            found.append((r["key"], "density %s, above its anhydrous salt's %s (%s)"
                          % (r["density"], a["density"], a["key"])))
        per_water = water_volume(r, a, waters)
        if per_water is not None and per_water < WATER_VOLUME_BOUND:
            found.append((r["key"], "each water adds %.1f cm³/mol to its salt (%s), under %g"
                          % (per_water, a["key"], WATER_VOLUME_BOUND)))
    return found


def check_formulas(inorganic):
    """Atom counts against the name, and gas densities against the formula weight."""
    found = []
    symbols = {r["name"]: r["formula"] for r in inorganic if re.fullmatch(r"[A-Z][a-z]?", r["formula"])}
    for r in inorganic:
        salt, _ = water_part(r["formula"])
        counts = atom_counts(salt)
        if counts is None:
            found.append((r["key"], "the formula %r cannot be read" % r["formula"]))
            continue
        words = r["name"].replace(",", " ").split()
        anions = [(w, prefixed_word(w)) for w in words]
        anions = [(w, a) for w, a in anions if a]
        # Prefixed anion words give their element's count, and a bare one beside
        # them one, all in the proportion of the formula's (so Al2Cl6 is a trichloride).
        if any(w.lower() not in SIMPLE_ANIONS for w, _ in anions):
            ratios = set()
            for w, (count, element) in anions:
                if any(HALOGEN_WORDS.get(element, "-") in other.lower() and other is not w for other in words):
                    ratios = set()   # the element stands in a complex ion too ("hexafluoroarsenate")
                    break
                ratios.add(counts.get(element, 0) / count)
            if len(ratios) > 1 or any(x <= 0 or x != int(x) for x in ratios):
                found.append((r["key"], "the name counts %s, the formula is %s"
                              % (", ".join(w for w, _ in anions), r["formula"])))
        # The halide of a cation whose charge the name states balances it.
        m = re.fullmatch(r"(\w+)\(([IVX]+)\) (fluoride|chloride|bromide|iodide)", r["name"])
        if m and m.group(1) in symbols and m.group(2) in ROMAN:
            metal, anion = symbols[m.group(1)], SIMPLE_ANIONS[m.group(3)]
            if set(counts) != {metal, anion} or counts[anion] != ROMAN[m.group(2)] * counts[metal]:
                found.append((r["key"], "the name says a %s(%s) %s, the formula is %s"
                              % (m.group(1), m.group(2), m.group(3), r["formula"])))
        gas = re.fullmatch(r"(\d+(?:\.\d+)?) g/L at (25|0) °C", r["density"])
        if gas:
            ideal = float(r["weight"]) / MOLAR_VOLUMES[gas.group(2)]
            if abs(float(gas.group(1)) / ideal - 1) > 0.05:
                found.append((r["key"], "a gas of %s g/L at %s °C, the formula weight %s gives %.3f g/L"
                              % (gas.group(1), gas.group(2), r["weight"], ideal)))
        elif "g/L" in r["density"]:
            found.append((r["key"], "a gas density of no stated temperature: %r" % r["density"]))
    return found


def check_densities(inorganic, sheets, densities, expansions):
    found = []
    for position, name, value in densities:
        if value is not None and value <= 0:
            found.append(("density list %d %s" % (position, name), "density %g" % value))
    for r in inorganic:
        value, _ = figure(r["density"])
        if value is not None and value <= 0:
            found.append((r["key"], "density %r" % r["density"]))
    for s in sheets:
        value, _ = figure(s["density"])
        if value is not None and value <= 0:
            found.append(("element sheet " + s["key"], "density %r" % s["density"]))
    by_name = {}
    for position, name, value in densities:
        by_name.setdefault(name.strip().casefold(), []).append((position, value))
    for name, rows in sorted(by_name.items()):
        if len({value for _, value in rows}) > 1:
            found.append(("density list " + " and ".join(str(p) for p, _ in rows) + " " + name,
                          "one name, %s" % " and ".join("unknown" if v is None else "%g" % v for _, v in rows)))
    pairs = {}
    for type_index, material, condition, coefficient in expansions:
        pairs.setdefault((type_index, material, condition), set()).add(coefficient)
    for (type_index, material, condition), coefficients in sorted(pairs.items()):
        if len(coefficients) > 1:
            found.append(("expansion %d %s, %s" % (type_index, material, condition),
                          "two coefficients: %s" % " and ".join(sorted(coefficients))))
    return found


def check_compositions(densities, expansions):
    """Compositions that name every part ("70% Cu-30% Ni", "(90/10)") add up to 100 %."""
    found = []
    for type_index, material, condition, _ in expansions:
        for composition in re.findall(r"\d+(?:\.\d+)?% [A-Z][a-z]?(?:-\d+(?:\.\d+)?% (?:[A-Z][a-z]?|other))+",
                                      condition):
            total = sum(float(x) for x in re.findall(r"(\d+(?:\.\d+)?)%", composition))
            if abs(total - 100) > 1:
                found.append(("expansion %d %s, %s" % (type_index, material, condition),
                              "%s adds up to %g %%" % (composition, total)))
    for position, name, _ in densities:
        for parts in re.findall(r"\((\d+(?:/\d+)+)\)", name):
            total = sum(float(x) for x in parts.split("/"))
            if abs(total - 100) > 1:
                found.append(("density list %d %s" % (position, name), "%s adds up to %g %%" % (parts, total)))
    return found


# The list's row of an element whose sheet tells one form of several.
SHEET_FORMS = {"C": "Carbon (graphite)"}
# Densities of the sheet (at 20 °C) and of the list (near room temperature, often at
# 25 °C) may lie further apart than their digits by what five degrees of expansion
# change: 5 K times the cubic coefficient, for the two liquid elements the
# coefficients of the expansion table's liquids (mercury 0.182, bromine 1.132 x
# 10^-3 per K), for the solids 1.5 x 10^-3 (three times 100 x 10^-6 per K, above
# the linear coefficient of every solid element of that table).
DENSITY_TEMPERATURE = {"Hg": 5 * 0.182e-3, "Br": 5 * 1.132e-3}
SOLID_DENSITY_TEMPERATURE = 5 * 3 * 100e-6


def element_rows(inorganic, sheets):
    """(sheet, the list's row of the same element) of every element the list holds."""
    by_name = {}
    for r in inorganic:
        m = re.fullmatch(r"([A-Z][a-z]?)\d*", r["formula"])
        if m:
            by_name.setdefault(m.group(1), []).append(r)
    pairs = []
    for s in sheets:
        rows = [r for r in by_name.get(s["symbol"], [])
                if r["name"] == SHEET_FORMS.get(s["symbol"], r["name"])
                and (r["name"] == s["name"] or r["name"].startswith(s["name"] + " ("))]
        if len(rows) > 1:
            fail("the element %s has %d rows in the inorganic list" % (s["symbol"], len(rows)))
        if rows:
            pairs.append((s, rows[0]))
    return pairs


def element_figures_differ(field, sheet_text, list_text, symbol):
    """Whether the sheet's and the list's figure of a field differ by more than their
    stated precision (a gas's density per litre is not compared)."""
    a, _ = figure(sheet_text)
    b, _ = figure(list_text)
    if a is None or b is None or "g/L" in list_text:
        return False
    allowed = precision(sheet_text, list_text)
    if field == "density":
        allowed += DENSITY_TEMPERATURE.get(symbol, SOLID_DENSITY_TEMPERATURE) * abs(b)
    return abs(a - b) > allowed + 1e-9


def check_elements(inorganic, sheets, densities=()):
    """The element sheet against the inorganic list's element rows, and the material
    table's element rows ("Iridium", "Aluminum (pure)", "Helium (gas, STP)") against
    both: one element, one figure, within the digits and the few degrees apart at
    which the tables give them."""
    found = []
    listed = {}
    for s, r in element_rows(inorganic, sheets):
        listed[s["symbol"]] = r
        for field in ("density", "mp", "bp"):
            if element_figures_differ(field, s[field], r[field], s["symbol"]):
                found.append(("element sheet " + s["key"], "%s %s, the inorganic list's %s %s"
                              % (field, s[field], r["name"], r[field])))
    by_name = {}
    for position, name, value in densities:
        base = re.sub(r" \((pure|gas, STP)\)$", "", name.strip())
        by_name.setdefault(base.casefold(), []).append((position, name, value))
    for s in sheets:
        for position, name, value in by_name.get(s["name"].casefold(), []):
            if value is None:
                continue
            ours = repr(float(value))
            if name.endswith("(gas, STP)"):   # g/cm³ against the list's g/L at 0 °C
                ours, theirs = "%.10g" % (value * 1000), [listed.get(s["symbol"], {}).get("density", "")]
                if not theirs[0].endswith("g/L at 0 °C"):
                    continue
            else:
                theirs = [s["density"], listed.get(s["symbol"], {}).get("density", "")]
            for other in theirs:
                a, _ = figure(ours)
                b, _ = figure(other)
                if a is None or b is None or (not name.endswith("(gas, STP)") and "g/L" in other):
                    continue
                allowed = precision(ours, other) + DENSITY_TEMPERATURE.get(s["symbol"], SOLID_DENSITY_TEMPERATURE) * b
                if abs(a - b) > allowed + 1e-9:
                    found.append(("density list %d %s" % (position, name), "%s g/cm³, the element's %s elsewhere"
                                  % (ours if not name.endswith("(gas, STP)") else "%g" % value, other)))
    return found


ROOM = 20.0   # °C: the lists' densities are near room temperature


def check_states(inorganic, densities):
    """A gas shown with a liquid's density and no condition, and a substance that is
    no gas at 0 °C and 1 atm shown as one."""
    found = []
    by_name = {}
    for r in inorganic:
        by_name.setdefault(r["name"].casefold(), r)
        bp, _ = figure(r["bp"])
        density, qualified = figure(r["density"])
        if bp is not None and bp < ROOM and density is not None and not qualified:
            found.append((r["key"], "boils at %s °C, a gas at room temperature, shown with %s g/cm³ of no stated "
                          "condition" % (r["bp"], r["density"])))
    for position, name, value in densities:
        m = re.fullmatch(r"(.*) \(gas, STP\)", name.strip())
        if not m or value is None:
            continue
        key = "density list %d %s" % (position, name)
        if value > 0.01:
            found.append((key, "%g g/cm³ is a liquid's or a solid's density, not a gas's at STP" % value))
        row = by_name.get(m.group(1).casefold())
        bp, _ = figure(row["bp"]) if row else (None, False)
        if bp is not None and bp > 0:
            found.append((key, "%s boils at %s °C: no gas at 0 °C and 1 atm" % (row["name"], row["bp"])))
    return found


# Subshells in the order they fill (Madelung), and the neutral atoms whose ground
# state departs from it (NIST Atomic Spectra Database, ground states of the neutral
# atoms; pymatgen's "Electronic structure" agrees for every element to 103).
FILLING = "1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d 7p".split()
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}
NOBLE_GASES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}
GROUND_STATE_EXCEPTIONS = {
    "Cr": "[Ar] 3d5 4s1", "Cu": "[Ar] 3d10 4s1", "Nb": "[Kr] 4d4 5s1", "Mo": "[Kr] 4d5 5s1",
    "Ru": "[Kr] 4d7 5s1", "Rh": "[Kr] 4d8 5s1", "Pd": "[Kr] 4d10", "Ag": "[Kr] 4d10 5s1",
    "La": "[Xe] 5d1 6s2", "Ce": "[Xe] 4f1 5d1 6s2", "Gd": "[Xe] 4f7 5d1 6s2", "Pt": "[Xe] 4f14 5d9 6s1",
    "Au": "[Xe] 4f14 5d10 6s1", "Ac": "[Rn] 6d1 7s2", "Th": "[Rn] 6d2 7s2", "Pa": "[Rn] 5f2 6d1 7s2",
    "U": "[Rn] 5f3 6d1 7s2", "Np": "[Rn] 5f4 6d1 7s2", "Cm": "[Rn] 5f7 6d1 7s2", "Lr": "[Rn] 5f14 7s2 7p1",
}


def filled(electrons):
    """Subshell -> electrons of the filling order for so many electrons."""
    shells = {}
    for shell in FILLING:
        if electrons <= 0:
            break
        shells[shell] = min(electrons, CAPACITY[shell[1]])
        electrons -= shells[shell]
    return shells


def configuration_shells(text):
    """Subshell -> electrons of a configuration text ("[Kr] 4d4 5s1"), the noble gas
    core as the filling order gives it; None when the text cannot be read."""
    shells = {}
    for part in text.split():
        m = re.fullmatch(r"\[([A-Z][a-z])\]|(\d[spdf])(\d+)", part)
        if not m or (m.group(1) and m.group(1) not in NOBLE_GASES):
            return None
        if m.group(1):
            for shell, n in filled(NOBLE_GASES[m.group(1)]).items():
                shells[shell] = shells.get(shell, 0) + n
        else:
            shells[m.group(2)] = shells.get(m.group(2), 0) + int(m.group(3))
    return shells


def check_configurations(sheets):
    found = []
    for s in sheets:
        lines = [line for line in s["lines"] if line.startswith("Electron configuration: ")]
        key = "element sheet " + s["key"]
        if not lines:
            found.append((key, "no electron configuration"))
            continue
        text = lines[0][len("Electron configuration: "):]
        shells = configuration_shells(text)
        number = int(s["number"])
        if shells is None:
            found.append((key, "the configuration %r cannot be read" % text))
            continue
        if sum(shells.values()) != number or any(n > CAPACITY[shell[1]] for shell, n in shells.items()):
            found.append((key, "%s holds %d electrons, the element %d" % (text, sum(shells.values()), number)))
            continue
        expected = GROUND_STATE_EXCEPTIONS.get(s["symbol"])
        expected_shells = configuration_shells(expected) if expected else filled(number)
        if shells != expected_shells:
            found.append((key, "%s, the ground state is %s" % (text, expected or " ".join(
                "%s%d" % item for item in expected_shells.items()))))
    return found


def read_discoveries(path=DISCOVERIES):
    """Symbol -> (year or "Ancient", discoverer) of the second source."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, symbol, year, who = line.rstrip("\n").split("\t")
            table[symbol] = (year, who)
    return table


def folded(text):
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii").casefold()


def check_discoveries(sheets, discoveries):
    """The year and the discoverer's surname of the second source stand in the
    sheet's discovery line."""
    found = []
    for s in sheets:
        if s["symbol"] not in discoveries:
            continue
        year, who = discoveries[s["symbol"]]
        text = folded(" ".join(s["lines"]).split("Name: ")[0])
        key = "element sheet " + s["key"]
        if year == "Ancient":
            if "ancient" not in text:
                found.append((key, "the second source: known since ancient times"))
            continue
        if not re.search(r"\b%s\b" % re.escape(year), text):
            found.append((key, "the second source's year is %s" % year))
        surname = re.sub(r"\s*\(.*\)", "", who).split()[-1] if who.strip() else ""
        if surname and folded(surname) not in text:
            found.append((key, "the second source names %s" % who))
    return found


ELEMENT_TYPES = (1, 2, 3)   # the crystalline, cubical and polycrystalline elements
ROOM_TEMPERATURE = 20.0


def condition_temperature(condition):
    """(direction, temperature in °C) of a condition: the mean of a range, room
    temperature as 20 °C; None without a temperature."""
    direction = condition.split(",")[0] if condition.lower().startswith(("parallel", "perpendicular")) else ""
    values = [float(t) for t in re.findall(r"(-?\d+(?:\.\d+)?)°C", condition)]
    if not values and "room temperature" in condition.lower():
        values = [ROOM_TEMPERATURE]
    if not values:
        return None
    return direction, sum(values[:2]) / len(values[:2])


def coefficient_value(text):
    m = re.match(r"(-?\d+(?:\.\d+)?) X 10", text)
    return float(m.group(1)) if m else None


def check_expansions(expansions):
    found = []
    series = {}
    for type_index, material, condition, coefficient in expansions:
        if type_index not in ELEMENT_TYPES:
            continue
        at = condition_temperature(condition)
        value = coefficient_value(coefficient)
        if at is None or value is None or at[1] < ROOM_TEMPERATURE:
            continue
        series.setdefault((type_index, material, at[0]), []).append((at[1], value, condition, coefficient))
    for (type_index, material, _), points in sorted(series.items()):
        points.sort()
        for (t1, v1, c1, k1), (t2, v2, c2, k2) in zip(points, points[1:]):
            if t2 > t1 and v2 < v1:
                found.append(("expansion %d %s, %s" % (type_index, material, c2),
                              "%s at %s, below the %s at %s" % (k2, c2, k1, c1)))
    return found


CHECKS = ["melting", "hydrate", "formula", "density", "composition", "element", "expansion", "state",
          "configuration", "discovery"]


def findings():
    """check -> [(key, what is wrong)] over the shipped tables."""
    inorganic, sheets = inorganic_rows(), element_sheets()
    densities, expansions = density_rows(), expansion_rows()
    return {
        "melting": check_melting(inorganic, sheets),
        "hydrate": check_hydrates(inorganic),
        "formula": check_formulas(inorganic),
        "density": check_densities(inorganic, sheets, densities, expansions),
        "composition": check_compositions(densities, expansions),
        "element": check_elements(inorganic, sheets, densities),
        "expansion": check_expansions(expansions),
        "state": check_states(inorganic, densities),
        "configuration": check_configurations(sheets),
        "discovery": check_discoveries(sheets, read_discoveries()),
    }


def main():
    listing = sys.argv[1:] == ["--list"]
    if sys.argv[1:] not in ([], ["--list"]):
        sys.exit(__doc__)
    unsettled, stale = [], []
    found = findings()
    for check in CHECKS:
        settled = SETTLED.get(check, {})
        keys = {key for key, _ in found[check]}
        for key, what in found[check]:
            reason = settled.get(key)
            if listing:
                print("%-11s %s: %s%s" % (check, key, what, "" if reason is None else "\n            kept: " + reason))
            if reason is None:
                unsettled.append("%s: %s: %s" % (check, key, what))
        stale += ["%s: %s" % (check, key) for key in settled if key not in keys]
    for line in unsettled:
        print("check_reference_figures.py: " + line, file=sys.stderr)
    for line in stale:
        print("check_reference_figures.py: settled, but no longer found: " + line, file=sys.stderr)
    total = sum(len(rows) for rows in found.values())
    if unsettled or stale:
        sys.exit("check_reference_figures.py: %d rows found that are not settled, %d settled rows not found"
                 % (len(unsettled), len(stale)))
    print("check_reference_figures.py: %d checks, %d rows found, all settled" % (len(CHECKS), total))


if __name__ == "__main__":
    main()
