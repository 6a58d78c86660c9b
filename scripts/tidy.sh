#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of
# the tree, in parallel, and lists what it finds (file:line: message
# [check]), or nothing. Not part of scripts/test.sh: it takes minutes.
#   scripts/tidy.sh [BUILD_DIR]    (default build; built once if missing, as
#                                   its compile_commands.json says how each
#                                   file is compiled and moc's files are made)
# JOBS sets how many files are checked at once (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14) ||
  { echo "tidy.sh: run-clang-tidy is not installed (apt-get install clang-tidy)" >&2; exit 1; }
[ -f "$build/compile_commands.json" ] || scripts/build.sh "$build"
log=$build/tidy.log
# The tree's own sources and headers only, not what moc and rcc write into
# the build.
rooms="^$PWD/(tvcalc|common|desktop|analysis|converter|plotstudio|tests|bench)/"
"$runner" -quiet -p "$build" -j "${JOBS:-$(nproc)}" -header-filter "$rooms" "$rooms" >"$log" 2>&1 || true
# Each finding once (a header's are met in every file that includes it),
# without the colours run-clang-tidy asks for.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | { grep -E "$rooms.*:[0-9]+:[0-9]+: (warning|error): " || true; } | sed "s|^$PWD/||" | sort -u)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy.sh: $(wc -l <<<"$findings") findings (the whole output is in $log)" >&2
  exit 1
fi
echo "tidy.sh: no findings"
