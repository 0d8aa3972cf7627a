#!/usr/bin/python3
"""Writes data/rates.dta, the sample rate file of the Exchange Rates window.

The figures are the values of one unit of each currency in U.S. dollars from the
FloatRates table (U.S. dollar base) of 2022-09-05, as Debian's `units` package
(GNU units 2.22) ships them in /usr/share/units/currency.units. They are copied
as written there; the U.S. dollar, the table's base, is 1.

    /usr/bin/python3 scripts/gen_rates.py > data/rates.dta
"""
import re
import sys

UNITS_FILE = "/usr/share/units/currency.units"
SIGNATURE = "VELMAR EXCHANGE RATE DATA - FILE FORMAT VERSION 1."
DATE_LINE = "Rates of 5 September 2022 (value in U.S. dollars)"

# ISO 4217 code, the display text (country and currency), the name in currency.units.
CURRENCIES = [
    ("ARS", "Argentina Peso", "argentinapeso"),
    ("AUD", "Australia Dollar", "australiadollar"),
    ("BHD", "Bahrain Dinar", "bahraindinar"),
    ("BDT", "Bangladesh Taka", "bangladeshtaka"),
    ("BRL", "Brazil Real", "brazilreal"),
    ("BGN", "Bulgaria Lev", "bulgarialev"),
    ("CAD", "Canada Dollar", "canadadollar"),
    ("CLP", "Chile Peso", "chilepeso"),
    ("CNY", "China Yuan Renminbi", "chinayuan"),
    ("COP", "Colombia Peso", "colombiapeso"),
    ("CZK", "Czech Republic Koruna", "czechiakoruna"),
    ("DKK", "Denmark Krone", "denmarkkrone"),
    ("EGP", "Egypt Pound", "egyptpound"),
    ("EUR", "Euro Area Euro", "euro"),
    ("HKD", "Hong Kong Dollar", "hongkongdollar"),
    ("HUF", "Hungary Forint", "hungaryforint"),
    ("ISK", "Iceland Krona", "icelandkrona"),
    ("INR", "India Rupee", "indiarupee"),
    ("IDR", "Indonesia Rupiah", "indonesiarupiah"),
    ("ILS", "Israel New Shekel", "israelnewshekel"),
    ("JPY", "Japan Yen", "japanyen"),
    ("JOD", "Jordan Dinar", "jordandinar"),
    ("KES", "Kenya Shilling", "kenyaschilling"),
    ("KRW", "Korea (South) Won", "southkoreawon"),
    ("KWD", "Kuwait Dinar", "kuwaitdinar"),
    ("MYR", "Malaysia Ringgit", "malaysiaringgit"),
    ("MXN", "Mexico Peso", "mexicopeso"),
    ("MAD", "Morocco Dirham", "moroccodirham"),
    ("NZD", "New Zealand Dollar", "newzealanddollar"),
    ("NGN", "Nigeria Naira", "nigerianaira"),
    ("NOK", "Norway Krone", "norwaykrone"),
    ("OMR", "Oman Rial", "omanrial"),
    ("PKR", "Pakistan Rupee", "pakistanrupee"),
    ("PEN", "Peru Sol", "perunuevosol"),
    ("PHP", "Philippines Peso", "philippinepeso"),
    ("PLN", "Poland Zloty", "polandzloty"),
    ("QAR", "Qatar Riyal", "qatarrial"),
    ("RON", "Romania Leu", "romanianewlei"),
    ("SAR", "Saudi Arabia Riyal", "saudiarabiariyal"),
    ("SGD", "Singapore Dollar", "singaporedollar"),
    ("ZAR", "South Africa Rand", "southafricarand"),
    ("SEK", "Sweden Krona", "swedenkrona"),
    ("CHF", "Switzerland Franc", "swissfranc"),
    ("TWD", "Taiwan New Dollar", "taiwandollar"),
    ("THB", "Thailand Baht", "thailandbaht"),
    ("TRY", "Turkey Lira", "turkeylira"),
    ("AED", "United Arab Emirates Dirham", "uaedirham"),
    ("GBP", "United Kingdom Pound", "ukpound"),
    ("USD", "United States Dollar", None),
    ("VND", "Viet Nam Dong", "vietnamdong"),
]


def main():
    assert len(SIGNATURE) == 50
    figures = {}
    with open(UNITS_FILE, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^(\S+)\s+([0-9.e+-]+) USD\s*$", line)
            if m:
                figures[m.group(1)] = m.group(2)
    out = [SIGNATURE,
           "Exchange rates: the value of one unit of each currency in U.S. dollars.",
           "Source: the FloatRates daily table (U.S. dollar base) of 2022-09-05,",
           "as shipped in currency.units of GNU units 2.22 (Debian package units).",
           "Figures are copied as written there; the U.S. dollar is the base.",
           "A sample: download the latest rates before relying on them.",
           "", "", "", "",
           "Country/Currency                   Rate",
           DATE_LINE]
    for code, name, unit in CURRENCIES:
        text = f"{name:<30} {code}"
        assert len(text) <= 35 and not re.search(r"[0-9]", text)
        out.append(f"{text:<35}{figures[unit] if unit else '1'}")
    assert len(out) == 12 + len(CURRENCIES)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
