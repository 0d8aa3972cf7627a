#!/usr/bin/python3
"""Makes data/CHEMICAL.ttf, the font "Chemical", from DejaVu Sans.

Texts in the font "Chemical" are single-byte Windows-1252 strings in which some
code points draw chemical signs instead of their usual letters:

    0xE7 .. 0xEF   subscript digits 1 .. 9
    0xF0           subscript 0
    0x95           centred dot of a hydrate
    0xF2, 0xF3     superscript 2, 3
    0xF6           superscript 6
    0xB2           superscript minus sign

Every other character draws as in DejaVu Sans. The program holds such texts as
Unicode strings decoded from Windows-1252, so the glyphs are placed at the Unicode
code points of those bytes (0x95 decodes to U+2022; U+0095 is mapped as well for
texts decoded as Latin-1). Only the characters of Windows-1252 are kept, which
keeps the file small.

Run: /usr/bin/python3 scripts/make_chemical_font.py   (needs python3-fontforge)
"""

import os
import sys

import fontforge

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
TARGET = os.path.join(HERE, "..", "data", "CHEMICAL.ttf")

# Unicode code point of the byte -> code point of the DejaVu glyph drawn there.
SUBSCRIPTS = {0xE7 + i: 0x2081 + i for i in range(9)}  # subscript 1 .. 9
SIGNS = {
    0xF0: 0x2080,   # subscript 0
    0x2022: 0x22C5, # 0x95: centred dot (dot operator)
    0x0095: 0x22C5,
    0xF2: 0x00B2,   # superscript 2
    0xF3: 0x00B3,   # superscript 3
    0xF6: 0x2076,   # superscript 6
    0xB2: 0x207B,   # superscript minus
}
MAPPING = {**SUBSCRIPTS, **SIGNS}


def windows1252_code_points():
    points = set()
    for byte in range(0x20, 0x100):
        try:
            points.add(ord(bytes([byte]).decode("cp1252")))
        except UnicodeDecodeError:
            pass
    return points


def main():
    font = fontforge.open(SOURCE)
    keep = windows1252_code_points() | set(MAPPING.values()) | {0x0095}

    # Substitutions and kerning refer to glyphs that are dropped below.
    for lookup in font.gsub_lookups + font.gpos_lookups:
        font.removeLookup(lookup)

    # Keep the glyphs of Windows-1252 and the signs; drop everything else.
    font.selection.none()
    for cp in sorted(keep):
        if cp in font:
            font.selection.select(("more", "unicode"), cp)
    for name in (".notdef", ".null", "nonmarkingreturn"):
        if name in font:
            font.selection.select(("more",), name)
    font.selection.invert()
    for glyph in list(font.selection.byGlyphs):
        font.removeGlyph(glyph)

    # Draw the signs at their code points; a code point that is itself the source
    # of another sign (0xB2, superscript 2) is replaced last.
    sources = set(MAPPING.values())
    order = sorted(MAPPING.items(), key=lambda item: (item[0] in sources, item[0]))
    for target, source in order:
        if source not in font:
            sys.exit("DejaVu Sans has no glyph U+%04X" % source)
        font.selection.select(("unicode",), source)
        font.copy()
        if target in font:
            font.removeGlyph(target)
        glyph = font.createChar(target, "chem%04X" % target)
        font.selection.select(("unicode",), target)
        font.paste()
        glyph.glyphname = "chem%04X" % target

    font.familyname = "Chemical"
    font.fontname = "Chemical"
    font.fullname = "Chemical"
    font.appendSFNTName("English (US)", "Family", "Chemical")
    font.appendSFNTName("English (US)", "Fullname", "Chemical")
    font.appendSFNTName("English (US)", "PostScriptName", "Chemical")
    font.appendSFNTName("English (US)", "Preferred Family", "Chemical")
    font.appendSFNTName("English (US)", "UniqueID", "Velmar Chemical 1.0")
    font.appendSFNTName("English (US)", "Descriptor",
                        "Chemical signs for Velmar, made from DejaVu Sans.")
    font.generate(os.path.normpath(TARGET))
    print("wrote", os.path.normpath(TARGET))


if __name__ == "__main__":
    main()
