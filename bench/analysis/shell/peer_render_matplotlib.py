#!/usr/bin/python3
"""The peer of compare-render: matplotlib (Agg) drawing the points of a
render's CSV files to PNG pictures of the same sizes, one figure a file, each
series a line, as our charts draw them.

    peer_render_matplotlib.py OUTDIR NAME... (NAME.csv and NAME.png in OUTDIR)

The files are read first (pandas), outside the time taken: what is timed is
the drawing and the writing of the pictures alone. Prints that time in
seconds and the points drawn."""
import os
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pandas  # noqa: E402
import struct  # noqa: E402


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def main():
    folder, names = sys.argv[1], sys.argv[2:]
    charts = []
    for name in names:
        table = pandas.read_csv(os.path.join(folder, name + ".csv"))
        series = []
        for k in range(0, table.shape[1], 2):
            x = table.iloc[:, k].dropna().to_numpy()
            y = table.iloc[:, k + 1].dropna().to_numpy()
            series.append((x, y))
        charts.append((name, png_size(os.path.join(folder, name + ".png")), series))
    points = sum(len(x) for _, _, series in charts for x, _ in series)
    out = os.path.join(folder, "peer")
    os.makedirs(out, exist_ok=True)
    start = time.perf_counter()
    for name, (width, height), series in charts:
        figure = plt.figure(figsize=(width / 100, height / 100), dpi=100)
        axes = figure.add_subplot()
        for x, y in series:
            axes.plot(x, y, linewidth=1)
        axes.grid(True, linestyle="--")
        figure.savefig(os.path.join(out, name + ".png"), dpi=100)
        plt.close(figure)
    print("%.3f %d" % (time.perf_counter() - start, points))


if __name__ == "__main__":
    main()
