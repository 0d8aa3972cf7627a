#!/usr/bin/python3
"""Makes the inorganic-chemicals data and the abbreviations table from their source tables.

From data/src/inorganic.tsv (one compound a line, in list order) it writes
  data/INORG.STO                              seven lines a compound, Windows-1252, CR LF
  reference/chemicals/inorganic_list.cpp     the picker's list, entry k = record k of INORG.STO
so the file and the list come from one table and cannot drift apart. From
data/src/abbreviations.tsv it writes
  reference/chemicals/abbreviation_pairs.cpp the term and abbreviation pairs

Formula weights are computed from the formulas with the standard atomic weights that
python3-periodictable ships (elements without a standard atomic weight take the mass
number of their longest-lived isotope, as periodic tables print it in brackets).

Texts are written in the code points of the font "Chemical": a digit after an element
or ")" is a subscript (0xE7..0xEF for 1..9, 0xF0 for 0), "*" is the centred dot of a
hydrate (0x95).

The script checks what the program relies on and stops with a message when a check
fails: the rows the windows must show at their places, every line within 255 bytes
(the longest text a line of the record or an entry may hold), no line end or tab in a
field, every text encodable in Windows-1252, the formula of every compound readable,
seven lines a record and the file's size.

Run: /usr/bin/python3 scripts/make_inorganic.py   (needs python3-periodictable)
"""

import os
import re
import sys

import periodictable

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
INORGANIC_SOURCE = os.path.join(ROOT, "data", "src", "inorganic.tsv")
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


def check_line(data, where):
    if len(data) > LINE_CAPACITY:
        fail("%s: %d bytes, more than %d" % (where, len(data), LINE_CAPACITY))
    if any(b in data for b in (b"\r", b"\n", b"\t")):
        fail("%s: a line end or tab inside the text" % where)


TOKEN = re.compile(r"([A-Z][a-z]?)|(\d+)|(\()|(\))|(\*)|(\s+or\s+)")


def parse_formula(formula, where):
    """The formula's weight and its text in the code points of the font "Chemical".
    Of two formulas joined by " or ", the weight is the first one's."""
    text = b""
    stack = [0.0]
    after = None          # what the last token was: "element", "close", "dot" or None
    last_value = 0.0      # weight of the last element or closed group, for its count
    coefficient = 1       # the count before a hydrate's water
    hydrate = False
    first_weight = None
    pos = 0
    while pos < len(formula):
        m = TOKEN.match(formula, pos)
        if not m:
            fail("%s: cannot read the formula %r at %r" % (where, formula, formula[pos:]))
        element, digits, open_, close, dot, alternative = m.groups()
        pos = m.end()
        if element:
            try:
                mass = periodictable.elements.symbol(element).mass
            except ValueError:
                fail("%s: no element %r in %r" % (where, element, formula))
            if not mass:
                fail("%s: no atomic weight for %r" % (where, element))
            stack[-1] += mass
            last_value = mass
            text += element.encode("ascii")
            after = "element"
        elif digits:
            n = int(digits)
            if after in ("element", "close"):
                stack[-1] += last_value * (n - 1)
                text += b"".join(SUBSCRIPT[d] for d in digits)
                after = "count"
            elif after == "dot":
                coefficient = n
                text += digits.encode("ascii")
                after = "coefficient"
            else:
                fail("%s: a number where none belongs in %r" % (where, formula))
        elif open_:
            stack.append(0.0)
            text += b"("
            after = None
        elif close:
            if len(stack) < 2:
                fail("%s: unbalanced parenthesis in %r" % (where, formula))
            group = stack.pop()
            stack[-1] += group
            last_value = group
            text += b")"
            after = "close"
        elif dot:
            if hydrate or len(stack) != 1:
                fail("%s: misplaced hydrate dot in %r" % (where, formula))
            stack.append(0.0)   # the water part, multiplied by its coefficient at the end
            hydrate = True
            text += HYDRATE_DOT
            after = "dot"
        elif alternative:
            total = close_hydrate(stack, hydrate, coefficient, formula, where)
            if first_weight is None:
                first_weight = total
            stack, hydrate, coefficient, after = [0.0], False, 1, None
            text += b" or "
    total = close_hydrate(stack, hydrate, coefficient, formula, where)
    if first_weight is None:
        first_weight = total
    if first_weight <= 0:
        fail("%s: empty formula" % where)
    return first_weight, text


def close_hydrate(stack, hydrate, coefficient, formula, where):
    if hydrate:
        water = stack.pop()
        stack[-1] += coefficient * water
    if len(stack) != 1:
        fail("%s: unbalanced parenthesis in %r" % (where, formula))
    return stack[0]


def weight_text(weight):
    text = "%.3f" % weight
    return text.rstrip("0").rstrip(".")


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


def make_inorganic():
    records = []
    entries = []
    for number, fields in read_table(INORGANIC_SOURCE, (7, 8)):
        where = "inorganic.tsv:%d" % number
        name, formula, colour, form, density, melting, boiling = fields[:7]
        weight, formula_text = parse_formula(formula, where)
        if len(fields) == 8:
            entry = cp1252(fields[7], where)
            # The entry's own spelling still names the compound and its formula.
            plain = entry.replace(b" ", b"").replace(b"[", b"").replace(b"]", b"")
            expected = (cp1252(name, where) + formula.encode("ascii")).replace(b" ", b"")
            if plain != expected:
                fail("%s: the list entry %r does not name %s %s" % (where, fields[7], name, formula))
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

    for index, entry in INORGANIC_ROWS.items():
        if index >= len(entries) or entries[index] != entry:
            fail("list row %d is %r, not %r" % (index, entries[index] if index < len(entries) else None, entry))
    if entries[-1] != INORGANIC_LAST:
        fail("the last list row is %r, not %r" % (entries[-1], INORGANIC_LAST))
    if len(set(entries)) != len(entries):
        fail("an entry stands twice in the list")

    data = b"".join(line + b"\r\n" for record in records for line in record)
    lines = data.split(b"\r\n")[:-1]
    if len(lines) != 7 * len(records):
        fail("INORG.STO has %d lines for %d records" % (len(lines), len(records)))
    if len(data) != sum(len(line) + 2 for record in records for line in record):
        fail("INORG.STO has the wrong size")
    with open(STO, "wb") as f:
        f.write(data)

    with open(LIST_CPP, "w", encoding="ascii", newline="\n") as f:
        f.write("// Generated by scripts/make_inorganic.py from data/src/inorganic.tsv; do not edit.\n")
        f.write("// Entry k of the inorganic-chemicals list is record k of INORG.STO (same table).\n")
        f.write("// Windows-1252 bytes in the code points of the font \"Chemical\".\n\n")
        f.write('#include "reference/chemicals/inorganic.h"\n\n')
        f.write("namespace velmar::chemicals {\n\n")
        f.write("namespace {\n\n")
        f.write("constexpr const char *Entries[] = {\n")
        for entry in entries:
            f.write("    %s,\n" % c_string(entry))
        f.write("};\n\n} // namespace\n\n")
        f.write("std::span<const char *const> inorganicEntries()\n{\n    return Entries;\n}\n\n")
        f.write("} // namespace velmar::chemicals\n")
    return len(records), len(data)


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
                raw += cp1252(rest[0], where)
                rest = rest[1:]
        term_bytes = cp1252(term, where)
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
    count, size = make_inorganic()
    print("wrote %s: %d records, %d bytes" % (os.path.relpath(STO, ROOT), count, size))
    print("wrote %s" % os.path.relpath(LIST_CPP, ROOT))
    print("wrote %s: %d pairs" % (os.path.relpath(PAIRS_CPP, ROOT), make_abbreviations()))


if __name__ == "__main__":
    main()
