#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds and runs every test.
# Then does the same with address and undefined-behaviour sanitizers,
# unless TORVELL_SANITIZE=0.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

if [ "${TORVELL_SANITIZE:-1}" != 0 ]; then
  scripts/build.sh build-sanitize -DTORVELL_SANITIZE=ON -DTORVELL_BENCHMARKS=OFF
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
fi
