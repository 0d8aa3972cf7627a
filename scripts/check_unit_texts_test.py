#!/usr/bin/env python3
"""Tests of scripts/check_unit_texts.py: the window's format written from exact
results, the reading of reference factors and of long doubles, and faults found
in texts the program might show."""

import pathlib
import sys
import unittest
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_unit_texts as check  # noqa: E402
from long_double import from_hex, nearest  # noqa: E402


def texts(value):
    x = Fraction(value)
    return check.window_texts(x.numerator, x.denominator)


class WindowFormat(unittest.TestCase):
    def test_the_windows_own_examples(self):
        cases = {
            "1234.56789": "1234.56789000000", "5.5": "5.500000000000000", "-0.5": "-0.5000000000000",
            "1e20": "1E20", "1.609344": "1.609344000000000", "1055.05585262": "1055.05585262000",
            "1099511627776": "1099511627776.00", "3": "3.00000000000000", "-8.04672": "-8.0467200000000",
            "0.00001": "0.000010000000000", "1.23456789e-10": "0.000000000123457", "1e-17": "1E-17",
            "-40.2336": "-40.233600000000", "123456789012345": "123456789012345", "1e15": "1E15",
        }
        for value, shown in cases.items():
            with self.subTest(value=value):
                self.assertEqual(texts(value), {shown})

    def test_rounding_is_half_away_from_zero_and_a_tie_allows_both_neighbours(self):
        self.assertEqual(texts("1.2345678901234451"), {"1.234567890123450"})
        self.assertEqual(texts("1.2345678901234449"), {"1.234567890123440"})
        self.assertEqual(texts("-1.2345678901234451"), {"-1.2345678901234"})
        self.assertEqual(texts("-1.234567890123451"), {"-1.2345678901235"})
        self.assertEqual(texts("1.234567890123445"), {"1.234567890123440", "1.234567890123450"})
        # A whole number shows one decimal fewer: its general form is one character.
        self.assertEqual(texts("2.0000000000000006"), {"2.00000000000000"})

    def test_a_carry_into_a_new_digit(self):
        self.assertEqual(texts("9.9999999999999999"), {"10.0000000000000"})


class Reading(unittest.TestCase):
    def test_factor_expressions(self):
        self.assertEqual(check.factor_expression("0.44704"), Fraction(44704, 100000))
        self.assertEqual(check.factor_expression("1609.344/3600"), Fraction(1609344, 3600000))
        self.assertEqual(check.factor_expression("2^40"), 2 ** 40)
        self.assertEqual(check.factor_expression("127/1500000*3"), Fraction(381, 1500000))

    def test_long_doubles(self):
        self.assertEqual(from_hex("0x9.c0ebedfa43fe5c9p-5"), nearest(Fraction("0.3048")))
        self.assertEqual(from_hex("0x8p-3"), 1)
        self.assertEqual(nearest(Fraction(1, 3)), Fraction(12297829382473034411, 2 ** 65))   # 64 bits
        self.assertEqual(nearest(2 ** 64 + 1), 2 ** 64)   # a tie goes to the even neighbour
        self.assertEqual(nearest(2 ** 64 + 3), 2 ** 64 + 4)


class Faults(unittest.TestCase):
    SIZES = {"velocity": {"mile per hour": Fraction("0.44704"), "kilometer per hour": Fraction(1, Fraction("3.6"))}}

    def run_line(self, *shown, kind="1"):
        line = "\t".join(["velocity", "mile per hour", "kilometer per hour", kind, *shown])
        return check.check_texts([line], self.SIZES)

    def test_right_texts_pass_and_a_wrong_digit_is_named(self):
        right = ["1.609344000000000", "4.828032000000000", "0.482803200000000", "19.3121280000000",
                 "-8.0467200000000"]
        faults, pairs, count, _ = self.run_line(*right)
        self.assertEqual((faults, pairs, count), ([], 1, 5))
        wrong = ["1.609344000000360"] + right[1:]
        faults, _, _, _ = self.run_line(*wrong)
        self.assertEqual(len(faults), 1)
        self.assertIn("shows 1.609344000000360, exactly 1.609344000000000", faults[0])

    def test_other_kinds_are_not_read(self):
        self.assertEqual(self.run_line("x", "x", "x", "x", "x", kind="2")[:2], ([], 0))


if __name__ == "__main__":
    unittest.main()
