#!/usr/bin/python3
"""Writes data/ELEMENTS.STO, the element records of the data sheet.

One record of 1467 bytes per element, atomic numbers 1 to 103 in order; every
field is a length byte followed by its characters (Windows-1252), the unused
rest of the field filled with zeros:

    atomic number 3, name 15, atomic weight 10, symbol 3, oxidation states 23,
    density 10, melting point 10, boiling point 10, then 25 text lines of 54.

Sources (all shipped by Debian packages):
  - python3-periodictable: atomic weights, densities and their notes,
    oxidation states;
  - python3-pymatgen (its pymatgen/core/periodic_table.json): melting and
    boiling points in kelvin (current handbook values);
  - bodr (/usr/share/bodr/elements.xml): melting and boiling points where the
    pymatgen table has none, electron configurations, discovery years,
    discoverers and countries, and the origins of the names;
  - the element rows of the inorganic-chemicals list (data/INORG.STO, written by
    scripts/make_inorganic.py from the CRC Handbook's table, with bodr and
    python3-periodictable deciding where the list's own figures differed from it):
    where its density, melting or boiling point and the figure above disagree by
    more than the two figures' last digits (a density also by more than five
    degrees of expansion, the sheet being at 20 °C and the list near room
    temperature), the sheet takes the list's figure, so that the two tables agree.
Names and symbols are the program's own list (American spellings Aluminum,
Cesium, Sulfur). A figure no source gives is left empty.

Run:  /usr/bin/python3 scripts/make_elements.py [path/to/periodic_table.json]
(after scripts/make_inorganic.py, whose INORG.STO it reads)
The json is looked for in the installed pymatgen when no path is given
(apt-get install python3-pymatgen, or unpack that package's .deb and name the
file). The script stops when any text does not fit its field or the file does
not come out at 103 x 1467 bytes.
"""

import decimal
import json
import os
import sys
import textwrap
import xml.etree.ElementTree as ET

import periodictable

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_reference_figures as figures   # noqa: E402  (the readers of INORG.STO and the comparison)

RECORD = 1467
COUNT = 103
# (field, size in bytes including the length byte)
FIELDS = [("number", 4), ("name", 16), ("weight", 11), ("symbol", 4),
          ("oxidation", 24), ("density", 11), ("melting", 11), ("boiling", 11)]
LINES = 25
LINE_SIZE = 55

# The program's element list: atomic number, name, symbol.
NAMES = """H Hydrogen|He Helium|Li Lithium|Be Beryllium|B Boron|C Carbon|N Nitrogen|O Oxygen|
F Fluorine|Ne Neon|Na Sodium|Mg Magnesium|Al Aluminum|Si Silicon|P Phosphorus|S Sulfur|
Cl Chlorine|Ar Argon|K Potassium|Ca Calcium|Sc Scandium|Ti Titanium|V Vanadium|Cr Chromium|
Mn Manganese|Fe Iron|Co Cobalt|Ni Nickel|Cu Copper|Zn Zinc|Ga Gallium|Ge Germanium|As Arsenic|
Se Selenium|Br Bromine|Kr Krypton|Rb Rubidium|Sr Strontium|Y Yttrium|Zr Zirconium|Nb Niobium|
Mo Molybdenum|Tc Technetium|Ru Ruthenium|Rh Rhodium|Pd Palladium|Ag Silver|Cd Cadmium|
In Indium|Sn Tin|Sb Antimony|Te Tellurium|I Iodine|Xe Xenon|Cs Cesium|Ba Barium|La Lanthanum|
Ce Cerium|Pr Praseodymium|Nd Neodymium|Pm Promethium|Sm Samarium|Eu Europium|Gd Gadolinium|
Tb Terbium|Dy Dysprosium|Ho Holmium|Er Erbium|Tm Thulium|Yb Ytterbium|Lu Lutetium|Hf Hafnium|
Ta Tantalum|W Tungsten|Re Rhenium|Os Osmium|Ir Iridium|Pt Platinum|Au Gold|Hg Mercury|
Tl Thallium|Pb Lead|Bi Bismuth|Po Polonium|At Astatine|Rn Radon|Fr Francium|Ra Radium|
Ac Actinium|Th Thorium|Pa Protactinium|U Uranium|Np Neptunium|Pu Plutonium|Am Americium|
Cm Curium|Bk Berkelium|Cf Californium|Es Einsteinium|Fm Fermium|Md Mendelevium|No Nobelium|
Lr Lawrencium"""

COUNTRIES = {"de": "Germany", "dk": "Denmark", "es": "Spain", "fi": "Finland", "fr": "France",
             "it": "Italy", "ru": "Russia", "se": "Sweden", "uk": "United Kingdom",
             "us": "United States"}

BODR = "/usr/share/bodr/elements.xml"


def fail(message):
    sys.exit("make_elements.py: " + message)


def element_names():
    result = []
    for item in NAMES.replace("\n", "").split("|"):
        symbol, name = item.split(" ")
        result.append((symbol, name))
    if len(result) != COUNT:
        fail("the name list has %d elements" % len(result))
    return result


def read_bodr():
    ns = {"c": "http://www.xml-cml.org/schema"}
    atoms = {}
    for atom in ET.parse(BODR).getroot().findall("c:atom", ns):
        values = {}
        for child in atom:
            key = child.get("dictRef")
            if key:
                values[key] = (child.text or child.get("value") or "").strip()
        number = int(values["bo:atomicNumber"])
        if 1 <= number <= COUNT:
            atoms[number] = values
    return atoms


def pymatgen_table(argv):
    path = argv[1] if len(argv) > 1 else None
    if not path:
        try:
            import pymatgen.core
            path = os.path.join(os.path.dirname(pymatgen.core.__file__), "periodic_table.json")
        except ImportError:
            fail("name the periodic_table.json of python3-pymatgen")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def celsius(kelvin_text):
    """Kelvin text (as the source writes it) to degrees Celsius with as many
    decimals as the kelvin figure has."""
    k = decimal.Decimal(kelvin_text)
    places = max(0, -k.as_tuple().exponent)
    c = k - decimal.Decimal("273.15")
    return str(c.quantize(decimal.Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP))


def temperature(pymatgen_text, bodr_text, what, notes):
    """The field text of a melting or boiling point, and its source."""
    text = (pymatgen_text or "").strip()
    approximate = False
    for lead in ("maybe about ", "about "):
        if text.startswith(lead):
            text = text[len(lead):]
            approximate = True
    if text.startswith("(white P) "):
        text = text[len("(white P) "):]
        notes.append("%s of white phosphorus." % what.capitalize())
    if text.endswith(" K"):
        figure = text[:-2]
        try:
            decimal.Decimal(figure)
        except decimal.InvalidOperation:
            figure = None
        if figure is not None:
            if approximate:
                notes.append("%s is an estimate." % what.capitalize())
                return "~" + celsius(figure), "pymatgen"
            return celsius(figure), "pymatgen"
    if bodr_text:
        return celsius(bodr_text), "bodr"
    return "", ""


def oxidation_states(ions, capacity):
    plain = ",".join(str(i) for i in ions)
    if len(plain) <= capacity:
        return plain
    # Runs of three or more consecutive positive states written "a to b".
    parts = []
    i = 0
    while i < len(ions):
        j = i
        while j + 1 < len(ions) and ions[j + 1] == ions[j] + 1 and ions[i] > 0:
            j += 1
        if j - i >= 2:
            parts.append("%d to %d" % (ions[i], ions[j]))
        else:
            parts.extend(str(x) for x in ions[i:j + 1])
        i = j + 1
    return ",".join(parts)


def density(element, notes):
    value = element.density
    caveat = (element.density_caveat or "").strip()
    if value is None:
        return ""
    text = ("%.6g" % value)
    if caveat.startswith("T="):
        at = caveat[2:].split(",")[0].strip()
        t = float(at)
        if 15 <= t <= 30:
            if t != 20:
                notes.append("Density at %s °C." % at)
            return text
        notes.append("Density of the liquid at %s °C: %s g/cm³." % (at, text))
        return ""
    if caveat in ("calculated", "estimated", "approximate"):
        notes.append("Density %s." % caveat)
    elif caveat.startswith("1.9-2.3 (graphite)"):
        notes.append("Density of graphite (1.9 to 2.3 g/cm³).")
    elif caveat:
        notes.append("Density %s g/cm³ by source." % caveat)
    return text


def atomic_weight(element):
    mass = element.mass
    if float(mass).is_integer():
        # No stable isotope: the mass number of the most stable one, bracketed.
        return "[%d]" % int(mass)
    return repr(float(mass))


def configuration(text):
    if not text:
        return ""
    first, _, rest = text.partition(" ")
    if first in ("He", "Ne", "Ar", "Kr", "Xe", "Rn"):
        return "[%s] %s" % (first, rest)
    return text


def discovery(values):
    year = values.get("bo:discoveryDate", "")
    who = [w.strip() for w in values.get("bo:discoverers", "").split(";") if w.strip()]
    countries = [COUNTRIES[c] for c in values.get("bo:discoveryCountry", "").split(",") if c in COUNTRIES]
    if values.get("bo:discoveryCountry") == "ancient" or year == "0":
        return "Known since ancient times."
    text = "Discovered"
    if year:
        text += " in " + year
    if who:
        text += " by " + ", ".join(who)
    if countries:
        text += " (" + ", ".join(countries) + ")"
    return text.rstrip(".") + "." if text != "Discovered" else ""


def text_lines(element, values, notes):
    lines = []
    config = configuration(values.get("bo:electronicConfiguration", ""))
    if config:
        lines.append("Electron configuration: " + config)
    if atomic_weight(element).startswith("["):
        lines.append("Mass number of its most stable isotope in brackets.")
    lines.extend(notes)
    found = discovery(values)
    if found:
        lines.extend(textwrap.wrap(found, LINE_SIZE - 1))
    origin = values.get("bo:nameOrigin", "")
    if origin:
        lines.extend(textwrap.wrap("Name: " + origin, LINE_SIZE - 1))
    return lines


def field(text, size, what, number):
    data = text.encode("cp1252")
    if len(data) > size - 1:
        fail("element %d: %s %r is longer than %d characters" % (number, what, text, size - 1))
    return bytes([len(data)]) + data + bytes(size - 1 - len(data))


def listed_elements():
    """Symbol -> the element's row of the inorganic list (INORG.STO), the CRC side."""
    sheets = [{"symbol": symbol, "name": name} for symbol, name in element_names()]
    return {sheet["symbol"]: row for sheet, row in figures.element_rows(figures.inorganic_rows(), sheets)}


def listed_figure(field, ours, row, symbol, notes, what):
    """The list's figure of a field where ours disagrees with it (the number, and a
    note where the list says the element sublimes), else None."""
    if row is None or not figures.element_figures_differ(field, ours, row[field], symbol):
        return None
    _, qualified = figures.figure(row[field])
    text = figures.NUMBER.match(row[field]).group(1)
    if qualified:
        if row[field].endswith("(sublimes)"):
            notes.append("Sublimes at %s °C." % text)
        else:
            fail("the inorganic list's %s of %s is %r" % (what, row["name"], row[field]))
    return text


def main(argv):
    names = element_names()
    bodr = read_bodr()
    pymatgen = pymatgen_table(argv)
    listed = listed_elements()
    out = bytearray()
    sources = {"pymatgen": 0, "bodr": 0, "": 0, "list": 0}
    for number in range(1, COUNT + 1):
        symbol, name = names[number - 1]
        element = periodictable.elements[number]
        if element.symbol != symbol:
            fail("element %d is %s in periodictable, %s here" % (number, element.symbol, symbol))
        values = bodr[number]
        pm = pymatgen[symbol]
        notes = []
        row = listed.get(symbol)
        density_notes = []
        dens = density(element, density_notes)
        taken = listed_figure("density", dens, row, symbol, notes, "density")
        if taken is None:
            notes.extend(density_notes)
        else:
            dens = taken   # periodictable's notes are about its own figure
        melting_notes = []
        melting, source = temperature(pm.get("Melting point"), values.get("bo:meltingpoint"),
                                      "melting point", melting_notes)
        taken = listed_figure("mp", melting, row, symbol, notes, "melting point")
        if taken is None:
            notes.extend(melting_notes)
        else:
            melting, source = taken, "list"
        sources[source] += 1
        boiling_notes = []
        boiling, source = temperature(pm.get("Boiling point"),
                                      values.get("bo:boilingpoint"), "boiling point", boiling_notes)
        if source == "bodr" and melting and float(boiling) <= float(melting.lstrip("~")):
            boiling, source = "", ""   # not above the melting point: no boiling point
        taken = listed_figure("bp", boiling, row, symbol, notes, "boiling point")
        if taken is None:
            notes.extend(boiling_notes)
        else:
            boiling, source = taken, "list"
        sources[source] += 1
        try:
            if melting and boiling and float(melting.lstrip("~")) > float(boiling.lstrip("~")):
                notes[:] = [n for n in notes if not n.startswith("Sublimes at")]
                notes.append("Sublimes at %s °C; melts only under pressure." % boiling)
        except ValueError:
            pass
        record = {
            "number": str(number),
            "name": name,
            "weight": atomic_weight(element),
            "symbol": symbol,
            "oxidation": oxidation_states(list(element.ions), 23),
            "density": dens,
            "melting": melting,
            "boiling": boiling,
        }
        data = b"".join(field(record[key], size, key, number) for key, size in FIELDS)
        lines = text_lines(element, values, notes)
        if len(lines) > LINES:
            fail("element %d has %d text lines" % (number, len(lines)))
        lines += [""] * (LINES - len(lines))
        data += b"".join(field(line, LINE_SIZE, "text line", number) for line in lines)
        if len(data) != RECORD:
            fail("element %d: record of %d bytes" % (number, len(data)))
        out += data
    if len(out) != COUNT * RECORD:
        fail("file of %d bytes" % len(out))
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "ELEMENTS.STO")
    with open(target, "wb") as f:
        f.write(out)
    print("ELEMENTS.STO: %d records, %d bytes; temperatures from pymatgen %d, bodr %d, the inorganic list %d, "
          "none %d" % (COUNT, len(out), sources["pymatgen"], sources["bodr"], sources["list"], sources[""]))


if __name__ == "__main__":
    main(sys.argv)
