#!/usr/bin/python3
"""Writes a project of the sample project's layout (examples/oscillation.tsp:
four graphs and both portraits over four columns) at any number of rows.

    render-project.py ROWS OUT.tsp [--layout splines|lsm|table]

splines: the sample's own analyses (natural splines on three graphs and both
portraits, least squares of degree 9 on one); lsm: the same with least
squares of degree 7 in place of every spline; table: the table alone, no
analysis (what opening the table takes)."""
import argparse
import math
import random


def columns(rows):
    rng = random.Random(503)
    span = 10.0 * rows
    times = [10 * i for i in range(rows)]
    return {
        "Time, ms": times,
        "Damped oscillation, um": [round(1000 * math.exp(-3 * t / span) * math.cos(2 * math.pi * t / 400))
                                   for t in times],
        "Noisy series, mV": [round(500 * math.sin(2 * math.pi * t / 1600) + rng.gauss(0, 60)) for t in times],
        "Beat, mV": [round(300 * math.sin(2 * math.pi * t / 230) + 300 * math.sin(2 * math.pi * t / 250))
                     for t in times],
    }


def settings(layout):
    spline, portrait_spline = {"splines": (3, 2), "lsm": (2, 1)}.get(layout, (None, None))
    if spline is None:
        return ["-1"] * 24 + ["-1", "1", "7"] + ["-1", "-1", "1", "7"]
    graphs = [(1, 1, 0, "7"), (1, spline, 0, "7"), (2, 2, 0, "9"), (3, spline, 1, "7")]
    lines = [str(v) for graph in graphs for v in graph]
    lines += ["-1"] * (24 - len(lines))
    lines += ["1", str(portrait_spline), "7"]
    lines += ["1", "3", str(portrait_spline), "7"]
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("rows", type=int)
    parser.add_argument("out")
    parser.add_argument("--layout", choices=["splines", "lsm", "table"], default="splines")
    args = parser.parse_args()
    table = columns(args.rows)
    lines = [str(len(table)), str(args.rows + 1)] + settings(args.layout)
    for name, values in table.items():
        lines.append(name)
        lines.extend(map(str, values))
    with open(args.out, "w", encoding="utf-8", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


if __name__ == "__main__":
    main()
