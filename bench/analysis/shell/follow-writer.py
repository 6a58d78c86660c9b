#!/usr/bin/python3
"""A logger for the follow benchmark: appends ROWS_PER_S rows of COLUMNS
tab-separated values to PATH for SECONDS, the first column the time the
row was written (seconds since the epoch), the others sine waves.

    follow-writer.py PATH ROWS_PER_S COLUMNS SECONDS

Up to 2,000 rows a second each row is written and flushed on its own, as a
logger writes; faster, the rows of each 10 ms go out in one write. Prints
the rows written."""
import math
import os
import sys
import time


def main():
    path, rate, columns, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_APPEND, 0o644)
    os.write(fd, ("\t".join(["written"] + ["c%d" % k for k in range(1, columns)]) + "\n").encode())
    batch = 1 if rate <= 2000 else max(1, rate // 100)
    start = time.time()
    written = 0
    while True:
        now = time.time()
        if now - start >= seconds:
            break
        due = int((now - start) * rate) + 1
        if due - written < batch and batch > 1:
            time.sleep(0.002)
            continue
        if due <= written:
            time.sleep(min(0.0005, 1.0 / rate))
            continue
        lines = []
        for i in range(written, due):
            stamp = time.time()
            values = ["%.4f" % math.sin(0.001 * i * k) for k in range(1, columns)]
            lines.append("%.6f\t%s\n" % (stamp, "\t".join(values)))
        if batch == 1:
            for line in lines:
                os.write(fd, line.encode())
        else:
            os.write(fd, "".join(lines).encode())
        written = due
    os.close(fd)
    print("rows_written %d" % written)


if __name__ == "__main__":
    main()
