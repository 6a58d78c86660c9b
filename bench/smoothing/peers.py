#!/usr/bin/env python3
"""Times numpy's least-squares fit and scipy's natural cubic spline on the
series that smoothing_compare wrote, compares their values with ours and
prints one line per comparison, NAME ours_seconds peer_seconds ratio,
each followed by a line of differences."""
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


def rms(values):
    return float(np.sqrt(np.mean(np.square(values))))


def main():
    folder = sys.argv[1]
    ours = {}
    with open(f"{folder}/ours.txt") as lines:
        for line in lines:
            _, name, seconds = line.split()
            ours[name] = float(seconds)

    y = load(folder, "y")
    n = y.size
    x = np.arange(n, dtype=float)
    span = float(y.max() - y.min())

    for m in (7, 10):
        def fit():
            p = Polynomial.fit(x, y, m)
            return p(x), p.deriv()(x)

        seconds, (value, deriv) = best_seconds(15, fit)
        our_value = load(folder, f"lsm{m}_value")
        our_deriv = load(folder, f"lsm{m}_deriv")
        name = f"lsm_m{m}_vs_numpy_Polynomial_fit"
        print(f"{name} {ours[f'lsm_m{m}']:.6g} {seconds:.6g} {ours[f'lsm_m{m}'] / seconds:.3g}")
        print(f"  max_abs_diff value {np.max(np.abs(our_value - value)):.3g}"
              f" deriv {np.max(np.abs(our_deriv - deriv)):.3g}"
              f" rms_residual ours {rms(y - our_value):.6g} numpy {rms(y - value):.6g}"
              f" (data range {span:.6g})")

    u = np.arange(1, 50 * (n - 1) + 1, dtype=float) / 50

    def interpolate():
        spline = CubicSpline(x, y, bc_type="natural")
        return spline(u), spline(u, 1)

    seconds, (value, deriv) = best_seconds(5, interpolate)
    our_value = load(folder, "spline_value")
    our_deriv = load(folder, "spline_deriv")
    print(f"spline_vs_scipy_CubicSpline_natural {ours['spline']:.6g} {seconds:.6g}"
          f" {ours['spline'] / seconds:.3g}")
    value_diff = np.max(np.abs(our_value - value))
    print(f"  max_abs_diff value {value_diff:.3g} ({value_diff / span:.3g} of the data range)"
          f" deriv {np.max(np.abs(our_deriv - deriv)):.3g} points {u.size}")
    print(f"spline_vs_floor_two_arrays {ours['spline']:.6g} {ours['floor']:.6g}"
          f" {ours['spline'] / ours['floor']:.3g}")


if __name__ == "__main__":
    main()
