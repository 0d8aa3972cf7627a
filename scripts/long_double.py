"""The x87 80-bit long double as exact fractions: its hexadecimal text ("%La")
read exactly, and the long double nearest to a fraction (round half to even)."""

from fractions import Fraction

MANTISSA_BITS = 64


def from_hex(text):
    """The exact value of a "%La" text such as "0x9.c0ebedfa43fe5c9p-5"."""
    sign = -1 if text.startswith("-") else 1
    text = text.lstrip("+-")
    if not text.lower().startswith("0x"):
        raise ValueError(f"not a hexadecimal float: {text!r}")
    mantissa, _, exponent = text[2:].lower().partition("p")
    whole, _, fraction = mantissa.partition(".")
    value = Fraction(int(whole + fraction or "0", 16), 16 ** len(fraction))
    return sign * value * Fraction(2) ** int(exponent or 0)


def nearest(value):
    """The long double nearest to `value` (normal range), as a fraction."""
    value = Fraction(value)
    if value == 0:
        return value
    sign = -1 if value < 0 else 1
    value = abs(value)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    # value = m * 2^(exponent - 63) with 2^63 <= m < 2^64
    scale = Fraction(2) ** (exponent - (MANTISSA_BITS - 1))
    scaled = value / scale
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    return sign * m * scale
