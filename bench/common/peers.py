#!/usr/bin/env python3
"""Times one peer on the CSV files of bench/common/compare-tables:
    peers.py loadtxt|read_csv CSV RUNS       the "," file with "." decimals
    peers.py loadtxt-eu|read_csv-eu CSV RUNS the ";" file with "," decimals
                                             and a quoted header
    peers.py to_csv CSV OUT RUNS             reads CSV once, then writes it
                                             to OUT as pandas writes CSV
prints "SECONDS PEAK_BYTES", the best of RUNS and the process's peak
resident memory (the interpreter and the library included)."""
import resource
import sys
import time


def reader(peer, path):
    if peer == "loadtxt":
        import numpy as np
        return lambda: np.loadtxt(path, delimiter=",", skiprows=1)
    if peer == "loadtxt-eu":
        import numpy as np
        # loadtxt has no decimal-mark option: a converter turns each field.
        return lambda: np.loadtxt(path, delimiter=";", skiprows=1, encoding="utf-8",
                                  converters=lambda s: float(s.replace(",", ".")))
    import pandas as pd
    if peer == "read_csv":
        return lambda: pd.read_csv(path)
    if peer == "read_csv-eu":
        return lambda: pd.read_csv(path, sep=";", decimal=",")
    raise SystemExit(f"unknown peer {peer}")


def best_of(runs, work):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
        del result
    return best


def main():
    peer = sys.argv[1]
    if peer == "to_csv":
        import pandas as pd
        path, out, runs = sys.argv[2], sys.argv[3], int(sys.argv[4])
        frame = pd.read_csv(path)
        best = best_of(runs, lambda: frame.to_csv(out, index=False))
    else:
        best = best_of(int(sys.argv[3]), reader(peer, sys.argv[2]))
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
    print(f"{best:.4f} {peak}")


main()
