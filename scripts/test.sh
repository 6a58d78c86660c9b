#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds and runs every test, then checks
# the tree as installed.
# Then does the same with address and undefined-behaviour sanitizers,
# unless TORVELL_SANITIZE=0, and gives each fuzz target a few seconds on its
# seeds when clang and its fuzzer runtime are there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"
scripts/install-check.sh build

if [ "${TORVELL_SANITIZE:-1}" != 0 ]; then
  scripts/build.sh build-sanitize -DTORVELL_SANITIZE=ON -DTORVELL_BENCHMARKS=OFF
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
fi

if scripts/fuzz.sh --check; then
  FUZZ_JOBS="$jobs" scripts/fuzz.sh "${TORVELL_FUZZ_SECONDS:-5}"
else
  echo "Skipping the fuzz smoke run: clang++ with the libFuzzer runtime (clang, libclang-rt-14-dev) is not installed"
fi
