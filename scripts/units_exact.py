"""Exact sizes of GNU units expressions, as fractions.

Reads the definitions file of GNU units (Debian package `units`,
/usr/share/units/definitions.units) and evaluates an expression of its language
("3 USmile", "1|16 yard", "kgf s^2/m", "(100|3 inch)^2") with Python's
fractions instead of the program's double-precision floating point, so that a
unit defined exactly (a ratio of SI units, a stated multiple of another unit)
gets its exact size. Irrational figures (pi, roots) are carried to 50 digits.

Only the part of the language the unit reference files use is read: numbers,
"a|b", "^" and "**" with rational exponents, products by juxtaposition and "*",
quotients by "/" and "per" (juxtaposition binds tighter than "/"), sums,
parentheses, plurals, prefixes and a trailing digit as the exponent ("cm3").
Nonlinear units and functions other than sqrt are refused (ValueError).

The measured constants that CODATA 2022 revised since the definitions file was
written are replaced by their 2022 values (CODATA_2022).
"""

import decimal
import pathlib
import re
from fractions import Fraction

DEFINITIONS = pathlib.Path("/usr/share/units/definitions.units")

# 50 digits of pi (the definitions file holds 21).
PI = Fraction("3.1415926535897932384626433832795028841971693993751")

# CODATA 2022 (Tiesinga et al., "CODATA recommended values of the fundamental
# physical constants: 2022", physics.nist.gov/constants), for the measured
# constants the definitions file gives from an earlier adjustment.
CODATA_2022 = {
    "atomicmassunit": "1.66053906892e-27 kg",
    "atomicmassunit_SI": "1.66053906892e-27",
    "m_e": "9.1093837139e-31 kg",
    "electronmass": "9.1093837139e-31 kg",
    "electronmass_SI": "9.1093837139e-31",
    "m_p": "1.67262192595e-27 kg",
    "protonmass": "1.67262192595e-27 kg",
    "m_n": "1.67492750056e-27 kg",
    "neutronmass": "1.67492750056e-27 kg",
    "G": "6.67430e-11 N m^2 / kg^2",
    "alpha": "7.2973525643e-3",
    "Rinfinity": "10973731.568157 /m",
}

DIMENSIONLESS_PRIMITIVES = {"radian", "sr"}


def _decimal(x):
    return decimal.Decimal(x.numerator) / decimal.Decimal(x.denominator)


def _log2(x):
    with decimal.localcontext() as context:
        context.prec = 60
        return Fraction(_decimal(x).ln() / decimal.Decimal(2).ln())


def _tan(x):
    """tan by the series of sine and cosine, 60 digits (arguments below 1)."""
    if abs(x) >= 1:
        raise ValueError("tan of an argument of 1 or more is not read")
    sine, cosine, term, n = Fraction(0), Fraction(0), Fraction(1), 0
    while n < 80:
        cosine += term if n % 4 == 0 else -term if n % 4 == 2 else 0
        term = term * x / (n + 1)
        n += 1
        sine += term if n % 4 == 1 else -term if n % 4 == 3 else 0
    result = sine / cosine
    return Fraction(round(result * 10**60), 10**60)


FUNCTIONS = {"sqrt": None, "log2": _log2, "tan": _tan}


class Quantity:
    """A size (a fraction) and its dimensions in primitive units."""

    __slots__ = ("value", "dims")

    def __init__(self, value, dims=None):
        self.value = Fraction(value)
        self.dims = {k: v for k, v in (dims or {}).items() if v}

    def __mul__(self, other):
        dims = dict(self.dims)
        for k, v in other.dims.items():
            dims[k] = dims.get(k, 0) + v
        return Quantity(self.value * other.value, dims)

    def __truediv__(self, other):
        dims = dict(self.dims)
        for k, v in other.dims.items():
            dims[k] = dims.get(k, 0) - v
        return Quantity(self.value / other.value, dims)

    def power(self, exponent):
        exponent = Fraction(exponent)
        dims = {}
        for k, v in self.dims.items():
            d = v * exponent
            if d.denominator != 1:
                raise ValueError("a root of a unit whose dimension is no power")
            dims[k] = int(d)
        if exponent.denominator == 1:
            return Quantity(self.value ** int(exponent), dims)
        with decimal.localcontext() as context:
            context.prec = 60
            root = decimal.Decimal(self.value.numerator) / decimal.Decimal(self.value.denominator)
            value = (root.ln() * decimal.Decimal(exponent.numerator) / decimal.Decimal(exponent.denominator)).exp()
        return Quantity(Fraction(value), dims)

    def conformable(self, other):
        return self.dims == other.dims

    def _exponent(self):
        if self.dims:
            raise ValueError("an exponent with dimensions")
        return self.value


TOKEN = re.compile(r"""\s*(?:
    (?P<number>(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)
  | (?P<op>\*\*|[-+*/|^()])
  | (?P<name>[^\s\d\-+*/|^()][^\s\-+*/|^()]*)
)""", re.VERBOSE)


def tokens(text):
    result = []
    position = 0
    text = text.strip()
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match or match.end() == position:
            raise ValueError(f"cannot read {text[position:]!r}")
        position = match.end()
        kind = match.lastgroup
        word = match.group(kind)
        if kind == "name" and word == "per":
            kind, word = "op", "/"
        result.append((kind, word))
    return result


class Database:
    def __init__(self, path=DEFINITIONS, english="US"):
        self.units = {}
        self.prefixes = {}
        self.cache = {}
        self.revised = set()   # the CODATA 2022 constants that evaluations used
        self._read(path, english)
        for name, definition in CODATA_2022.items():
            if name in self.units:
                self.units[name] = definition

    def _read(self, path, english):
        skipping = []
        pending = ""
        for raw in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
            line = pending + raw
            pending = ""
            if line.endswith("\\"):
                pending = line[:-1] + " "
                continue
            line = line.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line.startswith("!"):
                words = line[1:].split()
                command = words[0] if words else ""
                if command == "var":
                    variable, values = words[1], words[2:]
                    value = {"UNITS_ENGLISH": english, "UNITS_SYSTEM": "default"}.get(variable, "")
                    skipping.append(value not in values)
                elif command == "varnot":
                    variable, values = words[1], words[2:]
                    value = {"UNITS_ENGLISH": english, "UNITS_SYSTEM": "default"}.get(variable, "")
                    skipping.append(value in values)
                elif command == "locale":
                    skipping.append(words[1] != "en_US")
                elif command in ("endvar", "endlocale"):
                    skipping.pop()
                continue
            if any(skipping) or line[0].isspace():
                continue
            parts = line.split(None, 1)
            if len(parts) < 2:
                continue
            name, definition = parts[0], parts[1].strip()
            if "(" in name or "[" in name:
                continue   # functions and tables
            if name.endswith("-"):
                self.prefixes[name[:-1]] = definition
            else:
                self.units[name] = definition

    # ---- names ---------------------------------------------------------------
    def _defined(self, name):
        if name in CODATA_2022:
            self.revised.add(name)
        if name == "pi":
            return Quantity(PI)
        definition = self.units[name]
        if definition.startswith("!"):
            if name in DIMENSIONLESS_PRIMITIVES or definition.startswith("!dimensionless"):
                return Quantity(1)
            return Quantity(1, {name: 1})
        return self.evaluate(definition)

    def _plain(self, name):
        if name in self.units:
            return self._defined(name)
        for strip, add in (("s", ""), ("es", ""), ("ies", "y")):
            if len(name) > 2 and name.endswith(strip) and name[: -len(strip)] + add in self.units:
                return self._defined(name[: -len(strip)] + add)
        return None

    def unit(self, name):
        if name in self.cache:
            return self.cache[name]
        found = self._plain(name)
        if found is None:
            for prefix in sorted(self.prefixes, key=len, reverse=True):
                if name.startswith(prefix):
                    rest = name[len(prefix):]
                    base = Quantity(1) if not rest else self._plain(rest)
                    if base is not None:
                        found = self.evaluate(self.prefixes[prefix]) * base
                        break
        if found is None and name[-1].isdigit() and len(name) > 1 and not name[-2].isdigit():
            base = self.unit(name[:-1])
            found = base.power(int(name[-1]))
        if found is None:
            raise ValueError(f"unknown unit {name!r}")
        self.cache[name] = found
        return found

    # ---- expressions ---------------------------------------------------------
    def evaluate(self, text):
        self._tokens = tokens(text)
        self._at = 0
        result = self._sum()
        if self._at != len(self._tokens):
            raise ValueError(f"cannot read {text!r} at {self._tokens[self._at][1]!r}")
        return result

    def _peek(self):
        return self._tokens[self._at] if self._at < len(self._tokens) else (None, None)

    def _take(self):
        token = self._tokens[self._at]
        self._at += 1
        return token

    def _sum(self):
        result = self._product()
        while self._peek() in (("op", "+"), ("op", "-")):
            sign = self._take()[1]
            other = self._product()
            if not result.conformable(other):
                raise ValueError("a sum of units that are not conformable")
            result = Quantity(result.value + other.value if sign == "+" else result.value - other.value,
                              result.dims)
        return result

    def _product(self):
        result = self._juxtaposition()
        while self._peek() in (("op", "*"), ("op", "/")):
            op = self._take()[1]
            other = self._juxtaposition()
            result = result * other if op == "*" else result / other
        return result

    def _starts_factor(self):
        kind, word = self._peek()
        return kind in ("number", "name") or (kind, word) == ("op", "(")

    def _juxtaposition(self):
        if self._peek() == ("op", "/"):   # "/s": the reciprocal
            self._take()
            return Quantity(1) / self._juxtaposition()
        if self._peek() == ("op", "-"):
            self._take()
            result = Quantity(-1) * self._power()
        else:
            result = self._power()
        while self._starts_factor():
            result = result * self._power()
        return result

    def _power(self):
        base = self._primary()
        if self._peek() in (("op", "^"), ("op", "**")):
            self._take()
            if self._peek() == ("op", "-"):
                self._take()
                exponent = -self._power()._exponent()
            else:
                exponent = self._power()._exponent()
            return base.power(exponent)
        return base

    def _primary(self):
        kind, word = self._take()
        if kind == "number":
            value = Quantity(Fraction(word))
            if self._peek() == ("op", "|"):
                self._take()
                kind2, word2 = self._take()
                if kind2 != "number":
                    raise ValueError("'|' divides numbers only")
                value = Quantity(Fraction(word) / Fraction(word2))
            return value
        if (kind, word) == ("op", "("):
            saved = self._sum()
            if self._take() != ("op", ")"):
                raise ValueError("a parenthesis is not closed")
            return saved
        if kind == "name":
            if word in FUNCTIONS and self._peek() == ("op", "("):
                argument = self._primary()
                if argument.dims:
                    raise ValueError(f"{word} of a quantity with dimensions")
                if word == "sqrt":
                    return argument.power(Fraction(1, 2))
                return Quantity(FUNCTIONS[word](argument.value))
            if self._peek() == ("op", "("):
                raise ValueError(f"function {word!r} is not read")
            # A unit's definition is read with the same reader: keep this expression's place.
            saved = (self._tokens, self._at)
            try:
                return self.unit(word)
            finally:
                self._tokens, self._at = saved
        raise ValueError(f"unexpected {word!r}")
