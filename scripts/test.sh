#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, checks the sources' layout, builds and
# runs every test, then checks the tree as installed.
# Then builds with clang and address, undefined-behaviour and leak
# sanitizers and runs the tests again, unless TORVELL_SANITIZE=0, and gives
# each fuzz target a few seconds on its seeds when clang and its fuzzer
# runtime are there. JOBS sets the parallelism (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export JOBS=${JOBS:-$(nproc)}

scripts/format.sh --check

scripts/build.sh build -DTORVELL_TESTS=ON -DTORVELL_BENCHMARKS=ON
ctest --test-dir build --output-on-failure --parallel "$JOBS"
scripts/install-check.sh build

if [ "${TORVELL_SANITIZE:-1}" != 0 ]; then
  scripts/build.sh build-sanitize -DTORVELL_SANITIZE=ON -DTORVELL_TESTS=ON -DTORVELL_BENCHMARKS=OFF \
    -DCMAKE_CXX_COMPILER=clang++
  # shellcheck source=scripts/sanitizer-options.sh
  . scripts/sanitizer-options.sh
  ctest --test-dir build-sanitize --output-on-failure --parallel "$JOBS"
fi

if scripts/fuzz.sh --check; then
  FUZZ_JOBS="$JOBS" scripts/fuzz.sh "${TORVELL_FUZZ_SECONDS:-5}"
else
  echo "Skipping the fuzz smoke run: clang++ with the libFuzzer runtime (clang, libclang-rt-14-dev) is not installed"
fi
