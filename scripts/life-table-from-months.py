#!/usr/bin/env python3
"""Those alive at each whole age, from a table of further life expectancy in
months at whole ages (the unisex table the President of GUS publishes each
March in Monitor Polski for pensions), for prawo/tablice/.

Deaths spread evenly over each year of age (the reading survival.cpp takes
between two birthdays) make the years lived in a year of age the mean of those
alive at its two ends, so that with e(x) in months

    l(x) e(x) = 6 (l(x) + l(x+1)) + l(x+1) e(x+1)
    l(x+1) / l(x) = (e(x) - 6) / (e(x+1) + 6).

Exact fractions, the cumulative share rounded half up once per age (no
rounding carried from age to age).

Reads lines "AGE | MONTHS" (decimal comma; # comments skipped) from standard
input; prints "AGE | ALIVE" lines, the first age's alive being RADIX.
Usage: scripts/life-table-from-months.py [RADIX] < months.txt
"""
import sys
from fractions import Fraction


def main():
    radix = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    rows = []
    for line in sys.stdin:
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        age, months = (part.strip() for part in line.split("|"))
        rows.append((int(age), Fraction(months.replace(",", "."))))
    for (a, _), (b, _) in zip(rows, rows[1:]):
        if b != a + 1:
            sys.exit(f"age {b} after {a}: ages rise by one")
    share = Fraction(1)
    for i, (age, _) in enumerate(rows):
        if i > 0:
            before, here = rows[i - 1][1], rows[i][1]
            share *= (before - 6) / (here + 6)
        alive = radix * share
        whole = (alive.numerator * 2 + alive.denominator) // (alive.denominator * 2)
        print(f"{age} | {whole:,}".replace(",", " "))


if __name__ == "__main__":
    main()
