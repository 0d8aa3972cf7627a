#!/usr/bin/env python3
"""Checks what the Calculation window shows between exactly defined units.

For every unit table, the units whose reference row (data/src/units/<table>.tsv)
has the tolerance 0 are exactly defined: a `ref` row's factor column is the
exact size ("0.44704", "127/1500000", "2^40"), a `ratio` row's is its stated
multiple of another exactly defined unit. This script reads those sizes as
fractions, independently of the shipped factors, and asks the program
(velmar_unit_texts, built with the tests) for
  - every unit's shipped factor, which must be the long double nearest to the
    exact size;
  - the text the Calculation window shows (its own formatting, fifteen decimal
    places) when 1, 3, 0.3, 12 and -5 are typed into the From field, for every
    ordered pair of those units that the To list offers;
and compares each text with the exact result written by the window's rules.
A result lying within a hair of a rounding boundary (where the last bit of
the long double arithmetic decides) may show either neighbour.

Usage: scripts/check_unit_texts.py path/to/velmar_unit_texts
Exits 1 and lists the faults (at most 40 a kind) when any is found.
"""

import multiprocessing
import os
import pathlib
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from long_double import from_hex, nearest  # noqa: E402

UNITS = pathlib.Path(__file__).resolve().parent.parent / "data/src/units"
VALUES = ["1", "3", "0.3", "12", "-5"]
SMALLEST_SHOWN = Fraction(5, 10**16)   # below it the window writes the exponent form
TIE_MARGIN = Fraction(1, 1000)         # of a unit of the last digit shown
TIE_NUMERATOR_2, TIE_DENOMINATOR = 2 * TIE_MARGIN.numerator, TIE_MARGIN.denominator
WORKERS = max(1, min(2, os.cpu_count() or 1))


def factor_expression(text):
    """The value of "0.44704", "1609.344/3600", "2^40": numbers and powers
    joined by "*" and "/", read left to right."""
    value, op, term = Fraction(1), "*", ""
    for ch in text + "*":
        if ch in "*/":
            base, _, exponent = term.partition("^")
            t = Fraction(base) ** int(exponent or 1)
            value = value * t if op == "*" else value / t
            op, term = ch, ""
        else:
            term += ch
    return value


def exact_sizes():
    """{table: {unit: Fraction}} of the exactly defined units."""
    sizes = {}
    for path in sorted(UNITS.glob("*.tsv")):
        refs, ratios = {}, []
        for line in path.read_text(encoding="utf-8").splitlines():
            fields = line.split("\t")
            if line.startswith("#") or fields[0] == "unit" or len(fields) < 5 or fields[4] != "0":
                continue
            if fields[1] == "ref":
                refs[fields[0]] = factor_expression(fields[3])
            elif fields[1] == "ratio":
                multiple, other = fields[2].split(" * ", 1)
                ratios.append((fields[0], factor_expression(multiple), other))
        while True:
            found = [(u, m * refs[o]) for u, m, o in ratios if o in refs and u not in refs]
            if not found:
                break
            refs.update(found)
        sizes[path.stem] = refs
    return sizes


# The results are fractions num/den (den > 0) kept as two integers: the check
# reads about a million texts, and integer arithmetic keeps it to seconds.

def rounded(num, den, decimals):
    """num/den rounded to `decimals` decimals (halves away from zero), as the
    set of integers (in units of 10^-decimals) the window may show: both
    neighbours when the value lies within TIE_MARGIN of a tie."""
    sign = -1 if num < 0 else 1
    num = abs(num)
    if decimals >= 0:
        num *= 10 ** decimals
    else:
        den *= 10 ** -decimals
    whole, rest = divmod(num, den)
    # rest/den against 1/2, with a margin of TIE_MARGIN
    distance = 2 * rest - den
    if abs(distance) * TIE_DENOMINATOR < den * TIE_NUMERATOR_2:
        return {sign * whole, sign * (whole + 1)}
    return {sign * (whole + (distance > 0))}


def exponent_of(num, den):
    """k with 10^(k-1) <= |num/den| < 10^k."""
    num = abs(num)
    k = len(str(num)) - len(str(den))
    while num >= den * 10 ** k if k >= 0 else num * 10 ** -k >= den:
        k += 1
    while (num < den * 10 ** (k - 1)) if k - 1 >= 0 else (num * 10 ** (1 - k) < den):
        k -= 1
    return k


def general(num, den, k, precision=15):
    """The general form(s) of num/den, whose exponent is k: 15 significant
    digits, trailing zeros dropped, fixed from 0.0001 up to 15 digits before
    the separator."""
    texts = set()
    for n in rounded(num, den, precision - k):
        digits = str(abs(n))
        kk = k + (len(digits) - precision)
        digits = digits.rstrip("0") or "0"
        sign = "-" if n < 0 else ""
        if -3 <= kk <= precision:
            if kk <= 0:
                texts.add(sign + "0." + "0" * -kk + digits)
            elif len(digits) <= kk:
                texts.add(sign + digits + "0" * (kk - len(digits)))
            else:
                texts.add(sign + digits[:kk] + "." + digits[kk:])
        else:
            mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
            texts.add(f"{sign}{mantissa}E{kk - 1}")
    return texts


def window_texts(num, den):
    """The texts the window may show for the exact result num/den
    (DecimalPlaces 15, no thousands separator): c, the characters of the
    general form before the separator (0 when the separator or "E" is its
    second character), leaves d = 15 - c decimals; the value is rounded to d
    decimals or 15 significant digits, whichever keeps fewer, and padded
    with zeros to d decimals; results below 5e-16, and those of 1e15 and more,
    take the general form."""
    k = exponent_of(num, den)
    if abs(num) * SMALLEST_SHOWN.denominator < den * SMALLEST_SHOWN.numerator:
        return general(num, den, k)
    texts = set()
    for g in general(num, den, k):
        c = 0 if len(g) > 1 and g[1] in ".E" else len(g.split(".")[0])
        d = max(0, min(15, 15 - c))
        places = min(d, 15 - k)
        if places < 0:
            texts |= general(num, den, k)
            continue
        for n in rounded(num, den, places):
            digits = str(abs(n)).rjust(places + 1, "0")
            whole = digits[: len(digits) - places]
            if len(whole) > 15:
                texts |= general(num, den, k)
                continue
            decimals = (digits[len(digits) - places:] + "0" * d)[:d]
            texts.add(("-" if n < 0 else "") + whole + ("." + decimals if d else ""))
    return texts


def check_texts(lines, sizes):
    """The faults of the window's texts, and the counts of pairs, texts and ties."""
    values = [(Fraction(v).numerator, Fraction(v).denominator, v) for v in VALUES]
    faults, pairs, texts, ties = [], 0, 0, 0
    known = {}   # the texts of one ratio, which many pairs share
    for line in lines:
        table, source, target, kind, *shown = line.split("\t")
        if kind != "1":
            continue
        pairs += 1
        ratio = sizes[table][source] / sizes[table][target]
        if ratio not in known:
            p, q = ratio.numerator, ratio.denominator
            known[ratio] = [window_texts(a * p, b * q) for a, b, _ in values]
        for (_, _, value), text, expected in zip(values, shown, known[ratio]):
            texts += 1
            ties += len(expected) > 1
            if text not in expected:
                faults.append(f"{table}: {value} {source!r} -> {target!r}: shows {text}, "
                              f"exactly {' or '.join(sorted(expected))}")
    return faults, pairs, texts, ties


def main(tool):
    sizes = exact_sizes()
    faults = {"factor": [], "text": []}
    shipped = {}
    out = subprocess.run([tool, "factors"], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        table, unit, hexadecimal, _ = line.split("\t")
        shipped[(table, unit)] = from_hex(hexadecimal)
    for table, units in sizes.items():
        for unit, size in units.items():
            if (table, unit) not in shipped:
                faults["factor"].append(f"{table}: {unit!r} has an exact row but is no unit of the table")
            elif shipped[(table, unit)] != nearest(size):
                s = shipped[(table, unit)]
                faults["factor"].append(f"{table}: {unit!r}: shipped {float(s)!r}, off the exact "
                                        f"{float(size)!r} by {float(abs(s / size - 1)):.2e}")
    request = "".join(f"{t}\t{u}\n" for t, units in sizes.items() for u in units)
    out = subprocess.run([tool, "texts", *VALUES], input=request, capture_output=True, text=True,
                         check=True).stdout
    lines = out.splitlines()
    # In blocks, so that the pairs of one table, which share ratios, stay together.
    size = len(lines) // WORKERS + 1
    chunks = [lines[i:i + size] for i in range(0, len(lines), size)]
    with multiprocessing.Pool(WORKERS) as pool:
        results = pool.starmap(check_texts, [(chunk, sizes) for chunk in chunks])
    pairs = texts = ties = 0
    for found, p, t, n in results:
        faults["text"] += found
        pairs, texts, ties = pairs + p, texts + t, ties + n
    count = sum(len(f) for f in faults.values())
    for kind, found in faults.items():
        for f in found[:40]:
            print(f)
        if len(found) > 40:
            print(f"... and {len(found) - 40} more {kind} faults")
    print(f"{sum(len(u) for u in sizes.values())} exactly defined units in {len(sizes)} tables; "
          f"{pairs} pairs, {texts} texts compared ({ties} near a rounding tie); {count} faults")
    return 1 if count else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
