#!/usr/bin/env python3
"""Times the peers on the series that smoothing_compare wrote and prints
one line per comparison beside ours:
  lsm FOLDER:    numpy's Polynomial.fit at every degree 1 .. 10, with the
                 largest differences of our fitted values and derivatives
                 from numpy's, each as a fraction of the spread of numpy's;
  offset FOLDER: the same on small changes on a large offset, each fit's
                 error against a long-double reference beside numpy's and
                 the best a double can do (half an ulp of the data), values
                 as fractions of the data's range, derivatives of the
                 larger of their spread and largest magnitude;
  spline FOLDER: scipy's natural CubicSpline against our repeated spline
                 and our first of a run, and the floor of writing the two
                 output arrays fresh.
Every ratio is the peer's time divided by ours: above 1 means ours is faster.
"""
import sys
import time

import numpy as np
from numpy.polynomial import Polynomial
from scipy.interpolate import CubicSpline


def best_seconds(runs, work):
    best = float("inf")
    result = None
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
    return best, result


def load(folder, name):
    return np.fromfile(f"{folder}/{name}.bin", dtype="<f8")


def ours(folder):
    seconds = {}
    with open(f"{folder}/ours.txt") as lines:
        for line in lines:
            _, name, value = line.split()
            seconds[name] = float(value)
    return seconds


def relative_difference(mine, theirs):
    """The largest difference as a fraction of the spread of theirs (of
    their largest magnitude where they are constant, as a line's slope)."""
    spread = float(np.ptp(theirs)) or float(np.max(np.abs(theirs))) or 1.0
    return float(np.max(np.abs(mine - theirs))) / spread


def least_squares(folder):
    seconds = ours(folder)
    y = load(folder, "y")
    x = np.arange(y.size, dtype=float)
    for m in range(1, 11):
        def fit():
            p = Polynomial.fit(x, y, m)
            return p(x), p.deriv()(x)

        numpy_seconds, (value, deriv) = best_seconds(5, fit)
        mine = seconds[f"lsm_m{m}"]
        value_error = relative_difference(load(folder, f"lsm{m}_value"), value)
        deriv_error = relative_difference(load(folder, f"lsm{m}_deriv"), deriv)
        print(f"{y.size:>9} {m:>6} {mine:>9.4g} {numpy_seconds:>9.4g} {numpy_seconds / mine:>10.3g}"
              f" {value_error:>11.2g} {deriv_error:>11.2g}")


def reference_fits(y, degree):
    """The fits of degree 1 .. degree in long double, by the polynomials
    orthogonal over the samples (Stieltjes' recurrence), over the data less
    their first value, which is exact; yields (values, derivatives)."""
    n = y.size
    centre = np.longdouble(n - 1) / 2
    t = (np.arange(n, dtype=np.longdouble) - centre) / centre
    data = y.astype(np.longdouble) - np.longdouble(y[0])
    p, previous = np.ones(n, dtype=np.longdouble), np.zeros(n, dtype=np.longdouble)
    dp, dprevious = np.zeros(n, dtype=np.longdouble), np.zeros(n, dtype=np.longdouble)
    fit, slope = np.zeros(n, dtype=np.longdouble), np.zeros(n, dtype=np.longdouble)
    norm, previous_norm = np.longdouble(n), np.longdouble(1)
    for j in range(degree + 1):
        coefficient = np.sum(data * p) / norm
        fit += coefficient * p
        slope += coefficient * dp
        if j > 0:
            yield fit + np.longdouble(y[0]), slope / centre
        a = np.sum(t * p * p) / norm
        b = norm / previous_norm if j > 0 else np.longdouble(0)
        p, previous = (t - a) * p - b * previous, p
        dp, dprevious = previous + (t - a) * dp - b * dprevious, dp
        previous_norm, norm = norm, np.sum(p * p)


def offset(folder):
    y = load(folder, "y")
    x = np.arange(y.size, dtype=float)
    data_range = float(np.ptp(y))
    largest = float(np.max(np.abs(y)))
    floor = (np.nextafter(largest, np.inf) - largest) / 2 / data_range
    for m, (value, deriv) in enumerate(reference_fits(y, 10), start=1):
        p = Polynomial.fit(x, y, m)
        scale = max(np.ptp(deriv), np.max(np.abs(deriv)))
        errors = []
        for mine_value, mine_deriv in ((load(folder, f"lsm{m}_value"), load(folder, f"lsm{m}_deriv")),
                                       (p(x), p.deriv()(x))):
            errors.append(float(np.max(np.abs(mine_value - value))) / data_range)
            errors.append(float(np.max(np.abs(mine_deriv - deriv)) / scale))
        print(f"{y.size:>9} {y[0]:>8.0e} {m:>6} {errors[0]:>10.2g} {errors[2]:>10.2g} {errors[1]:>10.2g}"
              f" {errors[3]:>10.2g} {floor:>8.2g}")


def spline(folder):
    seconds = ours(folder)
    y = load(folder, "y")
    n = y.size
    x = np.arange(n, dtype=float)
    u = np.arange(1, 50 * (n - 1) + 1, dtype=float) / 50

    def interpolate():
        s = CubicSpline(x, y, bc_type="natural")
        return s(u), s(u, 1)

    scipy_seconds, (value, deriv) = best_seconds(5, interpolate)
    mine = seconds["spline"]
    value_error = relative_difference(load(folder, "spline_value"), value)
    deriv_error = relative_difference(load(folder, "spline_deriv"), deriv)
    first = seconds["spline_first"]
    print(f"{n:>9} {u.size:>9} {mine:>9.4g} {first:>9.4g} {scipy_seconds:>9.4g} {scipy_seconds / mine:>10.3g}"
          f" {scipy_seconds / first:>11.3g} {seconds['floor']:>9.4g} {seconds['floor'] / mine:>10.3g}"
          f" {value_error:>9.2g} {deriv_error:>9.2g}")


if __name__ == "__main__":
    {"lsm": least_squares, "offset": offset, "spline": spline}[sys.argv[1]](sys.argv[2])
