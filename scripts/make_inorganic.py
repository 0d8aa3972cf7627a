#!/usr/bin/python3
"""Makes the inorganic-chemicals data and the abbreviations table from their source tables.

From the list's own rows, data/src/inorganic.tsv, joined with the CRC table of inorganic
compounds, data/src/crc_inorganic.csv (see "The CRC table" below, and the choices of
data/src/inorganic_choices.tsv where the two differ), it writes
  data/INORG.STO                              seven lines a compound, Windows-1252, CR LF
  reference/chemicals/inorganic_list.cpp     the picker's list, entry k = record k of INORG.STO,
                                              and the CAS number of each entry's compound
so the file and the list come from one merged table and cannot drift apart. From
data/src/abbreviations.tsv it writes
  reference/chemicals/abbreviation_pairs.cpp the term and abbreviation pairs

Formula weights are computed from the formulas with the current standard atomic weights
(scripts/standard_atomic_weights.py, as the element sheet shows them); elements without
a standard atomic weight take the mass number of their longest-lived isotope from
python3-periodictable, as periodic tables print it in brackets.

Texts are written in the code points of the font "Chemical": a digit after an element
or a closing bracket is a subscript (0xE7..0xEF for 1..9, 0xF0 for 0), "*" is the
centred dot of a hydrate or adduct (0x95), and the count that may start a part after it
("2.5H2O") stays in ordinary digits.

The script checks what the program relies on and stops with a message when a check
fails: the rows the windows must show at their places, every line within 255 bytes
(the longest text a line of the record or an entry may hold), no line end or tab in a
field, every text encodable in Windows-1252, the formula of every compound readable, no
entry twice, a choice for every figure in which the list and the CRC table differ, seven
lines a record and the file's size. It prints how many CRC rows it took and why it left
the others out.

Run: /usr/bin/python3 scripts/make_inorganic.py   (needs python3-periodictable)
"""

import csv
import os
import re
import sys
import unicodedata
from decimal import Decimal

import periodictable

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import standard_atomic_weights   # noqa: E402

STANDARD_WEIGHTS = standard_atomic_weights.standard_weights()

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
INORGANIC_SOURCE = os.path.join(ROOT, "data", "src", "inorganic.tsv")
CRC_SOURCE = os.path.join(ROOT, "data", "src", "crc_inorganic.csv")
CHOICES_SOURCE = os.path.join(ROOT, "data", "src", "inorganic_choices.tsv")
CORRECTIONS_SOURCE = os.path.join(ROOT, "data", "src", "inorganic_corrections.tsv")
ABBREVIATION_SOURCE = os.path.join(ROOT, "data", "src", "abbreviations.tsv")
STO = os.path.join(ROOT, "data", "INORG.STO")
LIST_CPP = os.path.join(ROOT, "reference", "chemicals", "inorganic_list.cpp")
PAIRS_CPP = os.path.join(ROOT, "reference", "chemicals", "abbreviation_pairs.cpp")

LINE_CAPACITY = 255
SUBSCRIPT = {str(d): bytes([0xE7 + d - 1]) for d in range(1, 10)}
SUBSCRIPT["0"] = b"\xF0"
HYDRATE_DOT = b"\x95"

# The rows the windows must show at their places (the inorganic list's last row is
# checked as the last, wherever it stands).
INORGANIC_ROWS = {
    0: b"Actinium [ Ac ]",
    1: b"Actinium bromide [ AcBr\xE9 ]",
    9: b"Actinium sulfide [ Ac\xE8S\xE9 ]",
    10: b"Aluminum [ Al ]",
    14: b"Aluminum chlorate [ Al(ClO\xE9)\xE9\x956H\xE8O ]",
    16: b"Aluminum chloride [ AlCl\xE9 or Al\xE8Cl\xEC ]",
}
INORGANIC_LAST = b"Zirconium disulfide [ ZrS\xE8 ]"
ABBREVIATION_ROWS = {
    0: (b"1 per meter", b"m\xB2\xF1"),
    16: (b"American Chemical Society", b"ACS"),
    139: (b"cubic meter", b"cu m or m\xF3"),
    157: (b"degree Celsius", b"\xB0C"),
    309: (b"inch of water", b"in H\xE8O"),
    535: (b"pound sterling", b"\xA3"),
    613: (b"square meter", b"m\xF2"),
    675: (b"watt per meter kelvin", b"W/(m\xB7K)"),
    684: (b"zusammen", b"(Z)-"),
}
ABBREVIATION_COUNT = 685
SIGNS = {"{^2}": b"\xF2", "{^3}": b"\xF3", "{^1}": b"\xF1", "{^-}": b"\xB2", "{_2}": b"\xE8"}


def fail(message):
    sys.exit("make_inorganic.py: " + message)


def cp1252(text, where):
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        fail("%s: not Windows-1252: %r" % (where, text))


# Code points the font "Chemical" draws as signs: subscripts 1 to 9 and 0, the
# superscripts 1, 2, 3 and 6 and the superscript minus.
CHEMICAL_SIGN_CODES = set(range(0xE7, 0xF4)) | {0xF6, 0xB2}


def chemical_letters(text, where):
    """Windows-1252 bytes of `text` for the font "Chemical": a letter whose code
    point the font draws as a sign (the e acute of Reaumur is its subscript 3)
    is written without its accent."""
    out = b""
    for ch in text:
        code = cp1252(ch, where)
        if code[0] in CHEMICAL_SIGN_CODES:
            base = unicodedata.normalize("NFD", ch)[0]
            if not base.isascii() or not base.isalpha():
                fail("%s: %r is a sign of the font Chemical" % (where, ch))
            code = base.encode("ascii")
        out += code
    return out


def check_line(data, where):
    if len(data) > LINE_CAPACITY:
        fail("%s: %d bytes, more than %d" % (where, len(data), LINE_CAPACITY))
    if any(b in data for b in (b"\r", b"\n", b"\t")):
        fail("%s: a line end or tab inside the text" % where)


TOKEN = re.compile(r"([A-Z][a-z]?)|(\d+(?:\.\d+)?)|([(\[])|([)\]])|(\*)|(\s+or\s+)")


def parse_formula(formula, where):
    """The formula's weight and its text in the code points of the font "Chemical".

    A formula is one or more parts joined by "*" (the centred dot of a hydrate or an
    adduct); a part may start with a count ("3Al2O3*2SiO2", "CdCl2*2.5H2O"), which
    multiplies the whole part and is written in ordinary digits. Round and square
    brackets group. Of two formulas joined by " or ", the weight is the first one's."""
    text = b""
    weights = []          # the weight of each formula joined by " or "
    total = 0.0           # the parts closed so far
    stack = [0.0]         # the open groups of the current part
    opened = []           # the bracket that opened each group
    after = "start"       # the last token: start, element, close, count, coefficient
    last_value = 0.0      # weight of the last element or closed group, for its count
    coefficient = 1.0     # the count before the current part
    pos = 0

    def close_part():
        if len(stack) != 1:
            fail("%s: unbalanced bracket in %r" % (where, formula))
        if after in ("start", "coefficient"):
            fail("%s: an empty part in %r" % (where, formula))
        return coefficient * stack[0]

    while pos < len(formula):
        m = TOKEN.match(formula, pos)
        if not m:
            fail("%s: cannot read the formula %r at %r" % (where, formula, formula[pos:]))
        element, digits, open_, close, dot, alternative = m.groups()
        pos = m.end()
        if element:
            try:
                mass = periodictable.elements.symbol(element).mass
                mass = float(STANDARD_WEIGHTS.get(element, mass))
            except ValueError:
                fail("%s: no element %r in %r" % (where, element, formula))
            if not mass:
                fail("%s: no atomic weight for %r" % (where, element))
            stack[-1] += mass
            last_value = mass
            text += element.encode("ascii")
            after = "element"
        elif digits:
            if after in ("element", "close") and "." not in digits:
                stack[-1] += last_value * (int(digits) - 1)
                text += b"".join(SUBSCRIPT[d] for d in digits)
                after = "count"
            elif after == "start":
                coefficient = float(digits)
                if coefficient <= 0:
                    fail("%s: a count of 0 in %r" % (where, formula))
                text += digits.encode("ascii")
                after = "coefficient"
            else:
                fail("%s: a number where none belongs in %r" % (where, formula))
        elif open_:
            stack.append(0.0)
            opened.append(open_)
            text += open_.encode("ascii")
            after = "open"
        elif close:
            if len(stack) < 2 or {"(": ")", "[": "]"}[opened.pop()] != close:
                fail("%s: unbalanced bracket in %r" % (where, formula))
            if after == "open":
                fail("%s: an empty group in %r" % (where, formula))
            group = stack.pop()
            stack[-1] += group
            last_value = group
            text += close.encode("ascii")
            after = "close"
        elif dot:
            total += close_part()
            stack, coefficient, after = [0.0], 1.0, "start"
            text += HYDRATE_DOT
        elif alternative:
            weights.append(total + close_part())
            total, stack, coefficient, after = 0.0, [0.0], 1.0, "start"
            text += b" or "
    weights.append(total + close_part())
    return weights[0], text


def weight_text(weight):
    text = "%.3f" % weight
    return text.rstrip("0").rstrip(".")


def write_text_list(f, name, starts_name, texts, per_line):
    """Writes the block `name` of the texts, each ended by a NUL, `per_line` texts to
    a source line, and the array `starts_name` of the offset at which each starts."""
    starts = []
    offset = 0
    for text in texts:
        starts.append(offset)
        offset += len(text) + 1
    lines = [" ".join(c_string(text + b"\0") for text in texts[start:start + per_line])
             for start in range(0, len(texts), per_line)]
    f.write("constexpr char %s[] =\n    %s;\n" % (name, "\n    ".join(lines)))
    f.write("constexpr std::uint32_t %s[] = {\n" % starts_name)
    for start in range(0, len(starts), 10):
        f.write("    %s,\n" % ", ".join(str(s) for s in starts[start:start + 10]))
    f.write("};\n")
    f.write("static_assert(sizeof %s == %d);\n\n" % (name, offset + 1))


def c_string(data):
    """A C++ string literal of single bytes: ASCII as it is, others as three-digit
    octal escapes (which never run on into the next character)."""
    out = []
    for b in data:
        if b in (0x22, 0x5C):
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F:
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def read_table(path, columns):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) not in columns:
                fail("%s:%d: %d columns" % (path, number, len(fields)))
            rows.append((number, fields))
    return rows


# ---- The CRC table ----------------------------------------------------------------
# data/src/crc_inorganic.csv: the compounds of the CRC Handbook table "Physical
# Constants of Inorganic Compounds" (name, CAS number, density, melting and boiling
# point), with a formula for most and where the formula comes from; see
# data/README.md. Its rows join the list's own rows (data/src/inorganic.tsv): a row
# of the list that names a CAS number takes that CRC row's figures where it has
# none; where both have a figure and they differ, data/src/inorganic_choices.tsv
# says which is kept. A CRC row no list row names is added when its formula is
# sourced or confirmed by a second source and not flagged.

GREEK = {"α": "alpha", "β": "beta", "γ": "gamma", "δ": "delta"}
# The formula sources whose formula was written from the name by a rule and then
# confirmed by a second source, or taken from a source as it is.
SOURCED = {"scattable", "name-embedded", "cas", "pubchem", "name+cas", "name+pubchem"}
GAS_FLAG = "density-is-gas"
# Where a figure of the list and one of the CRC table count as different.
DENSITY_TOLERANCE = 0.01      # relative
TEMPERATURE_TOLERANCE = 2.0   # degrees Celsius


# The fields of a CRC row that inorganic_corrections.tsv may correct, by its name there.
CORRECTED_FIELDS = {"formula": "formula", "density": "density_g_cm3", "mp": "mp_C", "bp": "bp_C"}


def read_corrections():
    """(CAS, field) -> (the copy's figure, the figure taken, or "" for unknown, line)."""
    corrections = {}
    for number, fields in read_table(CORRECTIONS_SOURCE, (5,)):
        cas, field, copied, taken, reason = fields
        if field not in CORRECTED_FIELDS or not copied or not taken or not reason:
            fail("inorganic_corrections.tsv:%d: a correction needs a field, both figures and a reason" % number)
        if (cas, field) in corrections:
            fail("inorganic_corrections.tsv:%d: %s %s corrected twice" % (number, cas, field))
        corrections[(cas, field)] = (copied, "" if taken == "unknown" else taken, number)
    return corrections


def crc_rows():
    """The CRC rows with the corrections of inorganic_corrections.tsv applied, and
    the same by CAS number."""
    with open(CRC_SOURCE, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    by_cas = {}
    for row in rows:
        if row["cas"] in by_cas:
            fail("crc_inorganic.csv: the CAS number %s stands twice" % row["cas"])
        by_cas[row["cas"]] = row
    for (cas, field), (copied, taken, number) in read_corrections().items():
        row = by_cas.get(cas)
        column = CORRECTED_FIELDS[field]
        given = None
        if row and row[column]:
            given = plain_formula(row) if field == "formula" else number_text(row[column])
        if given != copied:
            fail("inorganic_corrections.tsv:%d: the CRC table's %s of %s is %r, not %r"
                 % (number, field, cas, given, copied))
        row[column] = taken.replace("*", "·") if field == "formula" else taken
    return rows, by_cas


def plain_formula(row):
    """The CRC row's formula in the table's own form ("*" for the centred dot)."""
    return row["formula"].replace("·", "*")


def crc_name(row):
    """The CRC name as the list writes it: Greek letters spelt out, and a formula
    the name repeats in brackets at its end left out (the entry shows it)."""
    name = row["name"]
    for letter, word in GREEK.items():
        name = name.replace(letter, word)
    m = re.fullmatch(r"(.*\S) [\[(]([^\])]*)[\])]", name)
    if m and m.group(2).replace(" ", "") == plain_formula(row).replace("*", ""):
        name = m.group(1)
    return name


# ---- Confirming a formula written from the name -----------------------------------
# Some CRC rows carry a formula written from their name by a rule and confirmed by
# no source. Such a formula is taken when it is confirmed here in one of three ways:
#   - the name is an element's name and the formula its symbol (python3-periodictable);
#   - the row is a gas whose density per litre at 25 °C is its molar mass over the
#     ideal gas's 24.465 L/mol, within 0.5 %;
#   - the name states the cation's charge (a Roman numeral, or a metal of one charge
#     only) and names one common anion and perhaps the water of a hydrate, and the
#     formula written from it once more, by the table below, has the same elements in
#     the same numbers.

FIXED_CHARGE = {
    "Lithium": 1, "Sodium": 1, "Potassium": 1, "Rubidium": 1, "Cesium": 1, "Silver": 1,
    "Beryllium": 2, "Magnesium": 2, "Calcium": 2, "Strontium": 2, "Barium": 2, "Radium": 2,
    "Zinc": 2, "Cadmium": 2, "Aluminum": 3, "Scandium": 3, "Yttrium": 3, "Lanthanum": 3,
}
ANIONS = {
    "fluoride": ("F", 1), "chloride": ("Cl", 1), "bromide": ("Br", 1), "iodide": ("I", 1),
    "oxide": ("O", 2), "sulfide": ("S", 2), "selenide": ("Se", 2), "telluride": ("Te", 2),
    "nitride": ("N", 3), "hydride": ("H", 1), "hydroxide": ("OH", 1), "cyanide": ("CN", 1),
    "azide": ("N3", 1), "amide": ("NH2", 1), "nitrate": ("NO3", 1), "nitrite": ("NO2", 1),
    "chlorate": ("ClO3", 1), "chlorite": ("ClO2", 1), "perchlorate": ("ClO4", 1),
    "bromate": ("BrO3", 1), "iodate": ("IO3", 1), "formate": ("CHO2", 1), "acetate": ("C2H3O2", 1),
    "carbonate": ("CO3", 2), "oxalate": ("C2O4", 2), "sulfate": ("SO4", 2), "sulfite": ("SO3", 2),
    "selenate": ("SeO4", 2), "selenite": ("SeO3", 2), "tellurite": ("TeO3", 2), "chromate": ("CrO4", 2),
    "dichromate": ("Cr2O7", 2), "molybdate": ("MoO4", 2), "tungstate": ("WO4", 2), "dithionate": ("S2O6", 2),
    "hexafluorosilicate": ("SiF6", 2), "hydrogen phosphate": ("HPO4", 2), "hypophosphite": ("H2PO2", 1),
    "tetrafluoroborate": ("BF4", 1), "phosphate": ("PO4", 3), "arsenate": ("AsO4", 3),
}
WATERS = {"hemi": 0.5, "mono": 1, "sesqui": 1.5, "di": 2, "tri": 3, "tetra": 4, "penta": 5, "hexa": 6,
          "hepta": 7, "octa": 8, "nona": 9, "deca": 10, "dodeca": 12}
ROMAN = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7, "VIII": 8}


def atom_counts(formula):
    """Element -> number of atoms of a plain formula ("*" joins parts, a part may
    start with a count)."""
    counts = {}
    for part in formula.split("*"):
        m = re.match(r"(\d+(?:\.\d+)?)?(.*)", part)
        factor = float(m.group(1) or 1)
        for symbol, number in periodictable.formula(m.group(2)).atoms.items():
            counts[str(symbol)] = counts.get(str(symbol), 0) + factor * number
    return counts


def formula_from_name(name):
    """The formula a name of the kind "Cobalt(II) nitrate hexahydrate" states, as atom
    counts, or None when the name is not of that kind."""
    m = re.fullmatch(r"([A-Z][a-z]+)(?:\(([IVX]+)\))? (.+?)(?: (\w+)hydrate)?", name)
    if not m or m.group(3) not in ANIONS:
        return None
    metal, roman, anion, water = m.groups()
    try:
        symbol = periodictable.elements.name(metal.lower()).symbol
    except (ValueError, AttributeError):
        return None
    charge = ROMAN.get(roman) if roman else FIXED_CHARGE.get(metal)
    if not charge or (water is not None and water not in WATERS):
        return None
    group, anion_charge = ANIONS[anion]
    # the smallest whole numbers of cations and anions whose charges balance
    cations, anions = anion_charge, charge
    for d in range(min(cations, anions), 1, -1):
        if cations % d == 0 and anions % d == 0:
            cations, anions = cations // d, anions // d
    counts = {symbol: cations}
    for element, number in periodictable.formula(group).atoms.items():
        counts[str(element)] = counts.get(str(element), 0) + anions * number
    if water:
        counts["H"] = counts.get("H", 0) + 2 * WATERS[water]
        counts["O"] = counts.get("O", 0) + WATERS[water]
    return counts


def formula_confirmed(row):
    """How a formula written from the name is confirmed here, or None."""
    formula = plain_formula(row)
    try:
        element = periodictable.elements.symbol(formula)
    except ValueError:
        element = None
    if element is not None and element.name == row["name"].lower().replace("aluminum", "aluminium"):
        return "element"
    if GAS_FLAG in row["formula_check"] and row["density_g_cm3"]:
        weight, _ = parse_formula(formula, row["name"])
        if abs(float(row["density_g_cm3"]) * 1000 * 24.465 / weight - 1) <= 0.005:
            return "gas density"
    stated = formula_from_name(row["name"])
    if stated is not None and stated == atom_counts(formula):
        return "name"
    return None


def refusal(row):
    """Why a CRC row is not taken into the list, or None."""
    if not row["formula"]:
        return "no formula"
    if "DIFFERS" in row["formula_check"]:
        return "formula flagged"
    source = row["formula_source"]
    if source == "name" and ("agrees-with-cas" in row["formula_check"] or formula_confirmed(row)):
        return None
    if source not in SOURCED:
        return "formula not confirmed"
    return None


def number_text(value):
    """A decimal text of a number of the CSV, without float noise."""
    text = format(Decimal(value).normalize(), "f")
    return text


def crc_texts(row):
    """The density, melting and boiling point texts of a CRC row as the sheet shows
    them. A gas's density is per litre at 25 °C and 1 atm in the table."""
    density = row["density_g_cm3"]
    if density and not re.fullmatch(r"-?\d+(\.\d+)?", density):
        pass   # a corrected figure with its condition ("3.44 (liquid at 15 °C)")
    elif density and GAS_FLAG in row["formula_check"]:
        density = number_text(Decimal(density) * 1000) + " g/L at 25 °C"
    elif density:
        density = number_text(density)
    return {"density": density, "mp": row["mp_C"] and number_text(row["mp_C"]),
            "bp": row["bp_C"] and number_text(row["bp_C"])}


def leading_number(text):
    m = re.match(r"\s*(-?\d+(?:\.\d+)?)", text)
    return float(m.group(1)) if m else None


def figures_differ(field, listed, crc):
    """Whether a figure of the list and the CRC table's differ. A list's gas density
    is the normal density at 0 °C, the table's is at 25 °C: the list's figure
    counts as the same when it lies within 2.5 % of the ideal gas's at 0 °C
    (the caller checks that), so here only figures of one kind are compared."""
    a, b = leading_number(listed), leading_number(crc)
    if a is None or b is None:
        return False
    if field == "density":
        if ("g/L" in listed) != ("g/L" in crc):
            return True
        return abs(a - b) > DENSITY_TOLERANCE * abs(a)
    return abs(a - b) > TEMPERATURE_TOLERANCE


def normal_gas_density(formula, listed):
    """Whether a list's gas density (g/L) is a density at 0 °C and 1 atm: within
    2.5 % of the molar mass over 22.414 L/mol."""
    value = leading_number(listed)
    weight, _ = parse_formula(formula, "gas")
    return value is not None and abs(value / (weight / 22.414) - 1) <= 0.025


def read_choices():
    choices = {}
    for number, fields in read_table(CHOICES_SOURCE, (6,)):
        cas, field, listed, crc, kept, reason = fields
        if field not in ("density", "mp", "bp") or kept not in ("list", "CRC") or not reason:
            fail("inorganic_choices.tsv:%d: a choice needs a field, list or CRC, and a reason" % number)
        if (cas, field) in choices:
            fail("inorganic_choices.tsv:%d: %s %s chosen twice" % (number, cas, field))
        choices[(cas, field)] = (listed, crc, kept, number)
    return choices


LIST_FIELDS = {"density": 4, "mp": 5, "bp": 6}


def merged_rows():
    """The rows of the list, each (name, formula, colour, form, density, mp, bp,
    entry, cas), and the CRC rows refused with their reasons."""
    rows, by_cas = crc_rows()
    choices = read_choices()
    used_choices = set()
    merged = []
    named = set()
    for number, fields in read_table(INORGANIC_SOURCE, (9,)):
        where = "inorganic.tsv:%d" % number
        fields = list(fields)
        cas = fields[8]
        if cas:
            if cas not in by_cas:
                fail("%s: no CRC row has the CAS number %s" % (where, cas))
            if cas in named:
                fail("%s: the CAS number %s names two rows" % (where, cas))
            named.add(cas)
            texts = crc_texts(by_cas[cas])
            for field, column in LIST_FIELDS.items():
                listed, crc = fields[column], texts[field]
                if not listed:
                    fields[column] = crc
                    continue
                if not crc:
                    continue
                if field == "density" and "g/L" in listed and normal_gas_density(fields[1].split(" or ")[0], listed):
                    continue
                if not figures_differ(field, listed, crc) and "g/L" not in listed:
                    continue
                choice = choices.get((cas, field))
                if choice is None:
                    fail("%s: %s, the list's %s %r and the CRC table's %r differ; "
                         "inorganic_choices.tsv says nothing" % (where, fields[0], field, listed, crc))
                if choice[:2] != (listed, crc):
                    fail("inorganic_choices.tsv:%d: chooses between %r and %r, the figures are now %r and %r"
                         % (choice[3], choice[0], choice[1], listed, crc))
                used_choices.add((cas, field))
                fields[column] = listed if choice[2] == "list" else crc
        merged.append(fields)
    unused = set(choices) - used_choices
    if unused:
        fail("inorganic_choices.tsv: choices for figures that do not differ: %s" % sorted(unused))

    refused = []
    added = []
    for row in rows:
        if row["cas"] in named:
            continue
        reason = refusal(row)
        if reason:
            refused.append((row, reason))
            continue
        texts = crc_texts(row)
        added.append([crc_name(row), plain_formula(row), row["colour"], row["form"], texts["density"],
                      texts["mp"], texts["bp"], "", row["cas"]])
    # A name and formula that several CRC rows share (the aluminum silicate minerals,
    # say) cannot be told apart in the list: none of them is taken.
    seen = {}
    for fields in merged + added:
        key = (fields[0].casefold(), fields[1])
        seen[key] = seen.get(key, 0) + 1
    kept = []
    for fields in added:
        if seen[(fields[0].casefold(), fields[1])] > 1:
            refused.append((by_cas[fields[8]], "the same name and formula as another row"))
        else:
            kept.append(fields)
    listed = {fields[8] for fields in merged + kept}
    for cas, field in read_corrections():
        if cas not in listed:
            fail("inorganic_corrections.tsv: %s %s is corrected, but the list does not hold the compound" % (cas, field))
    return merged, kept, refused


def sort_key(fields):
    """Alphabetical by the name, leaving out leading locants, cis- and trans- and
    brackets ("2-Silyltrisilane" stands under S, "(Dimethylamino)..." under D)."""
    name = re.sub(r"^(?:[\d,]+-|cis-|trans-|[(\[])+", "", fields[0])
    return (name.casefold(), fields[1])


def first_word(fields):
    return re.split(r"[ (]", sort_key(fields)[0], 1)[0]


def list_order(merged, added):
    """The list's own first rows, up to "Aluminum chloride", keep their places and
    its last row, "Zirconium disulfide", stays last; every other row stands in
    alphabetical order, so the rows of one first word stand together. The few rows
    whose first word would come after the last row's are put before its group."""
    fixed = max(INORGANIC_ROWS) + 1
    head, last = merged[:fixed], merged[-1]
    rest = sorted(merged[fixed:-1] + added, key=sort_key)
    first = first_word(head[-1])
    if any(first_word(fields) < first for fields in rest):
        fail("rows sort before the list's fixed first rows: %s"
             % [fields[0] for fields in rest if first_word(fields) < first])
    final = first_word(last)
    after = [fields for fields in rest if first_word(fields) > final]
    rest = [fields for fields in rest if first_word(fields) <= final]
    group = next(k for k, fields in enumerate(rest) if first_word(fields) == final)
    return head + rest[:group] + after + rest[group:] + [last]


def make_inorganic():
    merged, added, refused = merged_rows()
    records = []
    entries = []
    keys = []
    for fields in list_order(merged, added):
        name, formula, colour, form, density, melting, boiling, entry_text, cas = fields
        where = "%s (%s)" % (name, cas or "the list's own row")
        weight, formula_text = parse_formula(formula, where)
        if entry_text:
            entry = cp1252(entry_text, where)
            # The entry's own spelling still names the compound and its formula.
            plain = entry.replace(b" ", b"").replace(b"[", b"").replace(b"]", b"")
            expected = (cp1252(name, where) + formula.encode("ascii")).replace(b" ", b"")
            if plain != expected:
                fail("%s: the list entry %r does not name %s %s" % (where, entry_text, name, formula))
            # Its digits are subscripts as everywhere else.
            entry = entry.replace(formula.encode("ascii"), formula_text)
        else:
            entry = cp1252(name, where) + b" [ " + formula_text + b" ]"
        record = [cp1252(name, where), weight_text(weight).encode("ascii")]
        record += [cp1252(text, where) for text in (colour, form, density, melting, boiling)]
        for line in record:
            check_line(line, where)
        check_line(entry, where)
        records.append(record)
        entries.append(entry)
        keys.append(cas)

    for index, entry in INORGANIC_ROWS.items():
        if index >= len(entries) or entries[index] != entry:
            fail("list row %d is %r, not %r" % (index, entries[index] if index < len(entries) else None, entry))
    if entries[-1] != INORGANIC_LAST:
        fail("the last list row is %r, not %r" % (entries[-1], INORGANIC_LAST))
    if len(set(entries)) != len(entries):
        fail("an entry stands twice in the list: %s"
             % sorted({e for e in entries if entries.count(e) > 1})[:5])

    data = b"".join(line + b"\r\n" for record in records for line in record)
    lines = data.split(b"\r\n")[:-1]
    if len(lines) != 7 * len(records):
        fail("INORG.STO has %d lines for %d records" % (len(lines), len(records)))
    if len(data) != sum(len(line) + 2 for record in records for line in record):
        fail("INORG.STO has the wrong size")
    with open(STO, "wb") as f:
        f.write(data)

    with open(LIST_CPP, "w", encoding="ascii", newline="\n") as f:
        f.write("// Generated by scripts/make_inorganic.py from data/src/inorganic.tsv and\n")
        f.write("// data/src/crc_inorganic.csv; do not edit.\n")
        f.write("// Entry k of the inorganic-chemicals list is record k of INORG.STO (same table).\n")
        f.write("// Windows-1252 bytes in the code points of the font \"Chemical\".\n\n")
        f.write('#include "reference/chemicals/inorganic.h"\n\n#include <iterator>\n\n')
        f.write("namespace velmar::chemicals {\n\n")
        f.write("namespace {\n\n")
        f.write("// Each list is one block of texts, each ended by a NUL, and the offset in\n")
        f.write("// the block at which each text starts (see TextList).\n")
        write_text_list(f, "Entries", "EntryStarts", entries, 1)
        write_text_list(f, "CasNumbers", "CasNumberStarts", [key.encode("ascii") for key in keys], 6)
        f.write("static_assert(std::size(EntryStarts) == std::size(CasNumberStarts));\n\n} // namespace\n\n")
        f.write("TextList inorganicEntries()\n{\n    return {Entries, EntryStarts};\n}\n\n")
        f.write("TextList inorganicCasNumbers()\n{\n    return {CasNumbers, CasNumberStarts};\n}\n\n")
        f.write("} // namespace velmar::chemicals\n")
    reasons = {}
    for row, reason in refused:
        reasons[reason] = reasons.get(reason, 0) + 1
    return len(records), len(data), len(added), reasons


def make_abbreviations():
    pairs = []
    for number, (term, abbreviation) in read_table(ABBREVIATION_SOURCE, (2,)):
        where = "abbreviations.tsv:%d" % number
        raw = b""
        rest = abbreviation
        while rest:
            for sign, code in SIGNS.items():
                if rest.startswith(sign):
                    raw += code
                    rest = rest[len(sign):]
                    break
            else:
                if rest[0] == "{":
                    fail("%s: unknown sign in %r" % (where, abbreviation))
                raw += chemical_letters(rest[0], where)
                rest = rest[1:]
        term_bytes = chemical_letters(term, where)
        for text in (term_bytes, raw):
            if not text:
                fail("%s: empty text" % where)
            check_line(text, where)
        pairs.append((term_bytes, raw))
    if len(pairs) != ABBREVIATION_COUNT:
        fail("%d abbreviations, not %d" % (len(pairs), ABBREVIATION_COUNT))
    for index, pair in ABBREVIATION_ROWS.items():
        if pairs[index] != pair:
            fail("abbreviation row %d is %r, not %r" % (index, pairs[index], pair))
    terms = [term for term, _ in pairs]
    if len(set(terms)) != len(terms):
        fail("a term stands twice")

    with open(PAIRS_CPP, "w", encoding="ascii", newline="\n") as f:
        f.write("// Generated by scripts/make_inorganic.py from data/src/abbreviations.tsv; do not edit.\n")
        f.write("// Windows-1252 bytes in the code points of the font \"Chemical\".\n\n")
        f.write('#include "reference/chemicals/abbreviations.h"\n\n#include <iterator>\n\n')
        f.write("namespace velmar::chemicals {\n\n")
        f.write("namespace {\n\n")
        f.write("constexpr AbbreviationPair Pairs[] = {\n")
        for term, abbreviation in pairs:
            f.write("    {%s, %s},\n" % (c_string(term), c_string(abbreviation)))
        f.write("};\n")
        f.write("static_assert(std::size(Pairs) == AbbreviationCount);\n\n} // namespace\n\n")
        f.write("std::span<const AbbreviationPair> abbreviationPairs()\n{\n    return Pairs;\n}\n\n")
        f.write("} // namespace velmar::chemicals\n")
    return len(pairs)


def main():
    count, size, added, refused = make_inorganic()
    print("wrote %s: %d records (%d from the CRC table), %d bytes" % (os.path.relpath(STO, ROOT), count, added, size))
    for reason, n in sorted(refused.items()):
        print("  CRC rows not taken, %s: %d" % (reason, n))
    print("wrote %s" % os.path.relpath(LIST_CPP, ROOT))
    print("wrote %s: %d pairs" % (os.path.relpath(PAIRS_CPP, ROOT), make_abbreviations()))


if __name__ == "__main__":
    main()
