#!/usr/bin/env python3
"""Recomputes every `ref` row of the unit reference files (data/src/units/*.tsv,
all 32 tables) from its definition and lists the rows that disagree.

A row's definition is a GNU units expression ("3 USmile", "1|16 yard",
"kgf s^2/m"); its factor is the definition's size in the table's base unit (in a
mixed table, the base unit of its group: every group's base is the coherent SI
unit of its quantity, except Concentration's milligram per liter). The
definition is evaluated exactly, with fractions, from GNU units' own definitions
file (scripts/units_exact.py, with the CODATA 2022 values of the measured
constants), and
  - a row of tolerance 0 (an exact definition) must give exactly the figure of
    its factor column ("0.44704", "127/1500000", "2^40"), or, where the
    definition holds pi or a root, agree with it to 24 digits;
  - any other row must agree within its relative tolerance.
Each definition is also given to the `units` program itself, whose
double-precision figure must agree with the exact one to 1e-13: that checks the
exact reading against the program that defines the language.

Needs the Debian package `units`. Usage: scripts/check_unit_references.py
[table ...]; exits 1 when a row disagrees or cannot be evaluated.
"""

import concurrent.futures
import pathlib
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_unit_texts import factor_expression  # noqa: E402
from units_exact import Database  # noqa: E402

UNITS = pathlib.Path(__file__).resolve().parent.parent / "data/src/units"
# Base units that are not the coherent SI unit of their quantity.
SCALE = {"concentration": Fraction(1, 1000)}   # mg/L in kg/m^3
IRRATIONAL = Fraction(1, 10**24)
PROGRAM_AGREEMENT = 1e-13


def gnu_units(expression):
    """The size of `expression` in SI base units by the `units` program, or None."""
    result = subprocess.run(["units", "-t", "-d", "15", expression], capture_output=True,
                            text=True, check=False)
    text = result.stdout.strip().rsplit("= ", 1)[-1]
    try:
        return float(text.split()[0]) if result.returncode == 0 else None
    except (IndexError, ValueError):
        return None


def rows(table):
    path = UNITS / f"{table}.tsv"
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("\t")
        if line.startswith("#") or fields[0] == "unit" or len(fields) < 5 or fields[1] != "ref":
            continue
        yield number, fields


def check(table, database, pool):
    """The faults of one table's reference file, one text a row; and its row count."""
    faults, pending, count = [], [], 0
    scale = SCALE.get(table, Fraction(1))
    for number, fields in rows(table):
        unit, _, definition, factor, tolerance = fields[:5]
        where = f"{table}.tsv:{number}: {unit!r}"
        count += 1
        database.revised.clear()
        database.cache.clear()
        try:
            size = database.evaluate(definition)
            shipped = factor_expression(factor)
        except (ValueError, ZeroDivisionError) as error:
            faults.append(f"{where}: cannot evaluate {definition!r} or {factor!r}: {error}")
            continue
        expected = size.value / scale
        off = abs(shipped / expected - 1)
        if tolerance == "0":
            if shipped != expected and off > IRRATIONAL:
                faults.append(f"{where}: {definition!r} is exactly {float(expected)!r}, the file {factor}")
        elif off > Fraction(tolerance):
            faults.append(f"{where}: {definition!r} is {float(expected)!r}, the file {factor} "
                          f"({float(off):.1e} off, tolerance {tolerance})")
        if not database.revised:   # the program holds older values of the revised constants
            pending.append((where, definition, size.value, pool.submit(gnu_units, definition)))
    for where, definition, exact, future in pending:
        figure = future.result()
        if figure is None:
            faults.append(f"{where}: the units program cannot evaluate {definition!r}")
        elif abs(figure / float(exact) - 1) > PROGRAM_AGREEMENT:
            faults.append(f"{where}: the units program gives {figure!r} for {definition!r}, "
                          f"read exactly {float(exact)!r}")
    return faults, count


def main(tables):
    tables = tables or sorted(p.stem for p in UNITS.glob("*.tsv"))
    database = Database()
    faults, count = [], 0
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        for table in tables:
            found, n = check(table, database, pool)
            faults += found
            count += n
    print("\n".join(faults) if faults else
          f"all {count} ref rows of {len(tables)} tables agree with their definitions")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
