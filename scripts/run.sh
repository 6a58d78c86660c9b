#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and starts the analysis program
# on the bundled sample table (or on the file given).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
file=${1:-examples/oscillation.tsdb}
# The installation step: the user's options, captions in the locale's
# language; options already there are left alone.
build/bin/TORVELL_setup
exec build/bin/TORVELL_system "$(realpath "$file")"
