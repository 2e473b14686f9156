#!/usr/bin/env python3
"""Truncation of the reversed conformal-latitude series that CYLKRUG's inverse uses,
phi = chi + sum_{j=1..6} d_j(n) sin(2 j chi) with d_j to n^6 (cylazim/cylkrug.h), against the
exact conformal latitude tan chi = sinh(asinh(tan phi) - e atanh(e sin phi)) in 40-digit
arithmetic, over latitudes 0-90 degrees. Needs mpmath (Debian: python3-mpmath). Prints the worst
difference in radians for each n; it falls as n^7 when every coefficient is right."""
from fractions import Fraction as F

from mpmath import asinh, atan, atanh, mp, mpf, nstr, pi, sin, sinh, sqrt, tan

mp.dps = 40
# d_j = sum_k D[j][k] n^(k+1)
D = [[F(2), F(-2, 3), F(-2), F(116, 45), F(26, 45), F(-2854, 675)],
     [0, F(7, 3), F(-8, 5), F(-227, 45), F(2704, 315), F(2323, 945)],
     [0, 0, F(56, 15), F(-136, 35), F(-1262, 105), F(73814, 2835)],
     [0, 0, 0, F(4279, 630), F(-332, 35), F(-399572, 14175)],
     [0, 0, 0, 0, F(4174, 315), F(-144838, 6237)],
     [0, 0, 0, 0, 0, F(601676, 22275)]]


def worst(n):
    n = mpf(n)
    e = sqrt(4 * n) / (1 + n)
    d = [sum(mpf(c.numerator) / c.denominator * n ** (k + 1) for k, c in enumerate(row))
         for row in D]
    w = 0
    for i in range(1, 180):
        phi = (pi / 2) * i / 180
        chi = atan(sinh(asinh(tan(phi)) - e * atanh(e * sin(phi))))
        w = max(w, abs(chi + sum(dj * sin(2 * (j + 1) * chi) for j, dj in enumerate(d)) - phi))
    return w


for n in ['0.05', '0.025', '0.0125', '0.0018', '0.0016792']:
    w = worst(n)
    print(f'n = {n:9}  worst {nstr(w, 3):10}  / n^7 = {nstr(w / mpf(n) ** 7, 4)}')
