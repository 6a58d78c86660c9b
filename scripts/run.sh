#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine with what building and running need,
# builds the three programs and starts the analysis program on the bundled
# sample table, or on FILE. A relative FILE is taken from the folder run.sh
# is started from.
#   scripts/run.sh [FILE]
set -euo pipefail
file=""
if [ $# -gt 0 ]; then
  case "$1" in
    /*) file=$1 ;;
    *) file=$PWD/$1 ;;
  esac
  if [ ! -f "$file" ]; then
    echo "run.sh: there is no file $file" >&2
    exit 1
  fi
fi
# The programs are window programs, which cannot start without a display:
# say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
run.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), and the programs open windows.
  Start run.sh from a desktop session (over ssh: ssh -X), or under a virtual display:
    apt-get install xvfb xauth, then: xvfb-run -a scripts/run.sh [FILE]
  The batch modes need no display: TORVELL_system --render, TORVELL_converter --convert,
  Plot_studio --tabulate and --digitize (README.md, "Using the programs"), built into build/bin/ by
    scripts/install-deps.sh build && scripts/build.sh build -DTORVELL_TESTS=OFF -DTORVELL_BENCHMARKS=OFF
EOF
  exit 1
fi
cd "$(dirname "$0")/.."
file=${file:-$PWD/examples/oscillation.tsdb}
scripts/install-deps.sh build
# Only the programs: tests and benchmarks are not needed to run them, nor
# the libraries they use. A build/ already configured (by scripts/test.sh,
# with tests) keeps its options.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DTORVELL_TESTS=OFF -DTORVELL_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)" --target TORVELL_system TORVELL_converter Plot_studio TORVELL_setup torvell_compressed
# The installation step: the user's options, captions in the locale's
# language; options already there are left alone.
build/bin/TORVELL_setup
exec build/bin/TORVELL_system "$file"
