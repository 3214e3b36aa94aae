#!/usr/bin/env python3
"""Prints the golden figures of tst_series: for each curve, an FNV-1a hash of
its 1000 values' bit patterns and its value at the 101st sample; then those
of tst_describe's sumFigures_data(): for each sum, its highest and lowest
value in the formula's units and the x where it reaches them, as a listener
hears them.

Usage: golden_values.py N...   (the program's term counts, 1 2 3 4 5 15 30)

An independent transcription of the series in Python, whose floats are IEEE
doubles and whose math.sin is the C library's sin; keep every literal and the
order of each product as they are. Run it and paste the lines into
goldenValues_data() and sumFigures_data() when the series or the choices of
term counts change.
"""
import math
import struct
import sys

PI = 3.141592654


def samples():
    i = -50.0
    while i <= 50.0:
        yield i
        i += 0.1


def component(c, i):
    m = 2 * c - 1
    amplitude = (-1.0 if c % 2 == 0 else 1.0) * 30.0 / float(m * m)
    return amplitude * math.sin(((2 * m) * PI * 0.02) * i)


def partial_sum(n, i):
    s = 30.0 * math.sin(((2 * PI) * 0.02) * i)
    for k in range(2, n + 1):
        m = 2 * k - 1
        q = ((1.0 if k % 2 == 1 else -1.0) / float(m * m)) * 30.0
        s = s + q * math.sin(((float(m * 2) * PI) * 0.02) * i)
    return s


def golden(index, values):
    h = 0xCBF29CE484222325
    for v in values:
        for byte in struct.pack("<d", v):
            h = ((h ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return '{%d, {0x%016xULL, %r}},' % (index, h, values[100])


# x from -2 pi to 2 pi in halves of pi, as a German listener hears it.
HALVES_OF_PI = {
    -4: 'minus zwei Pi', -3: 'minus drei halbe Pi', -2: 'minus Pi', -1: 'minus ein halbes Pi', 0: 'null',
    1: 'ein halbes Pi', 2: 'Pi', 3: 'drei halbe Pi', 4: 'zwei Pi',
}
MINUS = '\\u2212'


def spoken_value(v):
    """To hundredths, a decimal comma, no trailing zeros, a real minus sign."""
    digits = ('%.2f' % abs(v)).rstrip('0').rstrip('.').replace('.', ',')
    return (MINUS if v < 0 and digits != '0' else '') + digits


def spoken_positions(positions):
    words = []
    for i in positions:
        halves = 2 * (2 * PI * 0.02 * i) / PI
        assert abs(halves - round(halves)) < 1e-9, i
        words.append(HALVES_OF_PI[round(halves)])
    return ', '.join(words[:-1]) + ' und ' + words[-1] if len(words) > 1 else words[0]


def figures(n):
    positions = list(samples())
    values = [partial_sum(n, i) for i in positions]
    cells = []
    for extreme in (max(values), min(values)):
        at = [i for i, v in zip(positions, values) if math.isclose(v, extreme, rel_tol=1e-12)]
        cells += [spoken_value(extreme / 30.0), spoken_positions(at)]
    return '{%d, {"%s", "%s", "%s", "%s"}},' % ((n,) + tuple(cells))


term_counts = [int(n) for n in sys.argv[1:]]
if not term_counts:
    sys.exit('usage: golden_values.py N...  (the program\'s term counts)')
print('// tst_series: goldenValues_data(), components')
for c in range(1, 8):
    print(golden(c, [component(c, i) for i in samples()]))
print('// tst_series: goldenValues_data(), sums')
for n in term_counts:
    print(golden(n, [partial_sum(n, i) for i in samples()]))
print('// tst_describe: sumFigures_data()')
for n in term_counts:
    print(figures(n))
