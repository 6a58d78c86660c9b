#!/usr/bin/env python3
"""Times one peer reading the CSV form of bench/compare-tables' table:
    peers.py loadtxt|read_csv CSV RUNS
prints "SECONDS PEAK_BYTES", the best of RUNS reads and the process's peak
resident memory (the interpreter and the library included)."""
import resource
import sys
import time


def main():
    peer, path, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if peer == "loadtxt":
        import numpy as np

        def read():
            return np.loadtxt(path, delimiter=",", skiprows=1)
    else:
        import pandas as pd

        def read():
            return pd.read_csv(path)
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        table = read()
        best = min(best, time.perf_counter() - start)
        del table
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
    print(f"{best:.4f} {peak}")


main()
