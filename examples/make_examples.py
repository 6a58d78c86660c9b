#!/usr/bin/env python3
"""Writes the sample tables and the sample project beside this script.

oscillation.tsdb holds whole numbers only, so that it opens alike whether the
user's decimal separator is "." or ","; series.txt is a text series whose
values the analysis program rewrites into the user's separator itself.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def write_lines(name, lines):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def oscillation():
    rng = random.Random(503)
    rows = 400
    times = [10 * i for i in range(rows)]  # ms
    columns = {
        "Time, ms": times,
        "Damped oscillation, um": [round(1000 * math.exp(-t / 1500) * math.cos(2 * math.pi * t / 400))
                                   for t in times],
        "Noisy series, mV": [round(500 * math.sin(2 * math.pi * t / 1600) + rng.gauss(0, 60))
                             for t in times],
        "Beat, mV": [round(300 * math.sin(2 * math.pi * t / 230) + 300 * math.sin(2 * math.pi * t / 250))
                     for t in times],
    }
    body = []
    for name, values in columns.items():
        body.append(name)
        body.extend(str(v) for v in values)
    counts = [str(len(columns)), str(rows + 1)]
    write_lines("oscillation.tsdb", counts + body)
    return counts, body


def oscillation_project(counts, body):
    """The oscillation table with four graphs and both portraits."""
    graphs = [
        # column, smoothing (1 No, 2 LSM, 3 Spline), derivative, degree label
        (1, 1, 0, "7"),
        (1, 3, 0, "7"),
        (2, 2, 0, "9"),
        (3, 3, 1, "7"),
    ]
    settings = []
    for graph in graphs:
        settings.extend(str(v) for v in graph)
    settings.extend(["-1"] * (24 - len(settings)))
    settings += ["1", "2", "7"]        # phase: damped oscillation, spline
    settings += ["1", "3", "2", "7"]   # pseudo-phase: beat against damped oscillation, spline
    write_lines("oscillation.tsp", counts + settings + body)


def series():
    lines = ["Sine wave"]
    lines.extend(f"{math.sin(2 * math.pi * i / 50):.4f}" for i in range(200))
    write_lines("series.txt", lines)


if __name__ == "__main__":
    oscillation_project(*oscillation())
    series()
