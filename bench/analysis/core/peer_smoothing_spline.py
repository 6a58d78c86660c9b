#!/usr/bin/env python3
"""The peer's half of compare-smoothing-spline: on the series that
smoothing_spline_compare wrote into FOLDER, times scipy's
make_smoothing_spline with its own choice of lambda by generalised
cross-validation, finds that lambda (the one whose fixed-lambda curve is
scipy's automatic curve), has ours draw the curve at it, and prints one
line: values, our time, scipy's, their ratio (above 1: ours is faster),
both lambdas and their relative difference, the largest difference of
our curve at scipy's lambda from scipy's, and the largest differences of
ours and of scipy's from the same curve computed in long double (Reinsch's
band, factorised in numpy's long double), each a fraction of the range of
scipy's curve.
  peer_smoothing_spline.py FOLDER OURS_PROGRAM
"""
import subprocess
import sys
import time

import numpy as np
from scipy.interpolate import make_smoothing_spline
from scipy.optimize import minimize_scalar


def best_seconds(runs, work):
    best, result = float("inf"), None
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
    return best, result


def long_double_curve(x, y, lam):
    """The smoothing spline's values at the knots in long double: the band
    R + lam Q'Q factorised as L D L' and solved for Q'y, then y - lam Q gamma."""
    L = np.longdouble
    x, y, lam = x.astype(L), y.astype(L), L(lam)
    h = np.diff(x)
    m = x.size - 2
    above, below = 1 / h[:-1], 1 / h[1:]
    on = -(above + below)
    r0, r1 = (h[:-1] + h[1:]) / 3, np.append(h[1:-1] / 6, L(0))
    p0 = above * above + on * on + below * below
    p1 = np.append(on[:-1] * above[1:] + below[:-1] * on[1:], L(0))
    p2 = np.append(below[:-2] * above[2:], [L(0), L(0)])
    qy = (y[2:] - y[1:-1]) / h[1:] - (y[1:-1] - y[:-2]) / h[:-1]
    a0, a1, a2 = list(r0 + lam * p0), list(r1 + lam * p1), list(lam * p2)
    d, l1, l2 = [L(0)] * m, [L(0)] * (m + 2), [L(0)] * (m + 2)
    for k in range(m):
        dk, ak = a0[k], a1[k]
        if k >= 1:
            dk -= l1[k - 1] * l1[k - 1] * d[k - 1]
            ak -= l2[k - 1] * l1[k - 1] * d[k - 1]
        if k >= 2:
            dk -= l2[k - 2] * l2[k - 2] * d[k - 2]
        d[k], l1[k], l2[k] = dk, ak / dk, a2[k] / dk
    z = list(qy) + [L(0), L(0)]
    for k in range(1, m):
        z[k] -= l1[k - 1] * z[k - 1] + (l2[k - 2] * z[k - 2] if k >= 2 else 0)
    for k in range(m - 1, -1, -1):
        z[k] = z[k] / d[k] - l1[k] * z[k + 1] - l2[k] * z[k + 2]
    gamma = np.array(z[:m], dtype=L)
    q_gamma = np.zeros(x.size, dtype=L)
    q_gamma[:-2] += above * gamma
    q_gamma[1:-1] += on * gamma
    q_gamma[2:] += below * gamma
    return (y - lam * q_gamma).astype(float)


def main(folder, program):
    seconds = {}
    with open(f"{folder}/ours.txt") as lines:
        for line in lines:
            _, name, value = line.split()
            seconds[name] = float(value)
    y = np.fromfile(f"{folder}/y.bin", dtype="<f8")
    x = np.arange(y.size, dtype=float) * 1e-3  # the times of smoothing_spline_compare
    scipy_seconds, spline = best_seconds(3, lambda: make_smoothing_spline(x, y))
    curve = spline(x)

    # scipy keeps its lambda to itself: it is the one whose curve is the
    # automatic one, found on the logarithm of lambda from ours outwards.
    def distance(log_lambda):
        return float(np.max(np.abs(make_smoothing_spline(x, y, lam=10.0 ** log_lambda)(x) - curve)))
    ours_lambda = seconds["lambda"]
    centre = np.log10(ours_lambda)
    found = minimize_scalar(distance, bounds=(centre - 2, centre + 2), method="bounded",
                            options={"xatol": 1e-7})
    scipy_lambda = 10.0 ** found.x

    subprocess.run([program, "at", folder, str(y.size), repr(scipy_lambda)], check=True)
    at_scipy = np.fromfile(f"{folder}/at_value.bin", dtype="<f8")
    spread = float(np.ptp(curve))
    curve_error = float(np.max(np.abs(at_scipy - curve))) / spread
    reference = long_double_curve(x, y, scipy_lambda)
    ours_error = float(np.max(np.abs(at_scipy - reference))) / spread
    scipy_error = float(np.max(np.abs(make_smoothing_spline(x, y, lam=scipy_lambda)(x) - reference))) / spread
    mine = seconds["auto"]
    print(f"{y.size:>9} {mine:>9.4g} {scipy_seconds:>9.4g} {scipy_seconds / mine:>10.3g} {ours_lambda:>11.5g}"
          f" {scipy_lambda:>11.5g} {abs(ours_lambda / scipy_lambda - 1):>10.2g} {curve_error:>11.2g}"
          f" {ours_error:>10.2g} {scipy_error:>10.2g}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
