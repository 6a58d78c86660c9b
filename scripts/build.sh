#!/usr/bin/env bash
# Configures and builds the whole tree in parallel and incrementally.
#   scripts/build.sh [BUILD_DIR] [extra cmake options...]
# A BUILD_DIR is configured when it is new and again whenever options are
# given, so the options hold whatever configured it before (scripts/run.sh
# configures build/ without tests; scripts/test.sh asks for them).
# JOBS sets the build's parallelism (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ ! -f "$dir/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}"
